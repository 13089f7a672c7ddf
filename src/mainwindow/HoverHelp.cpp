/*
 * Looks up a control's tooltip item in the shared controller on each call and shows or hides it,
 * keeping no pointer between calls; only the help icon's path can make an item.
 */
#include "mainwindow/HoverHelp.h"

#include <QString>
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

void showHelpItem(RaziduzoTooltip* tooltips, QWidget* control, const QString& text, int maximumWidth)
{
    control->setCursor(Qt::PointingHandCursor);
    if (!tooltips)
        return;
    RaziduzoTooltip::ItemPtr item = tooltips->Item(control);
    if (item) {
        // An empty text that is not null still replaces the old one; maximumWidth counts only when
        // the item is made.
        if (!text.isNull())
            item->setText(text);
    } else {
        if (text.isNull())
            return;
        item = std::make_shared<RaziduzoTooltipItem>(control, text, maximumWidth);
        tooltips->Add(item);
    }
    item->Show();
}
