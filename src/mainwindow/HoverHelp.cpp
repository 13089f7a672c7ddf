#include "mainwindow/HoverHelp.h"

#include <QWidget>

#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"

void showHoverItem(RaziduzoTooltip* tooltips, QWidget* control)
{
    if (!tooltips)
        return;
    if (RaziduzoTooltip::ItemPtr item = tooltips->Item(control))
        item->Show();
}

void hideHoverItem(RaziduzoTooltip* tooltips, QWidget* control)
{
    if (!tooltips)
        return;
    if (RaziduzoTooltip::ItemPtr item = tooltips->Item(control))
        item->Hide();
}
