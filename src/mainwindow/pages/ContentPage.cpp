#include "mainwindow/pages/ContentPage.h"

#include "mainwindow/ControlTable.h"
#include "widgets/PagePanel.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"

ContentPage::ContentPage(QWidget* parent)
    : QWidget(parent)
{
}

void ContentPage::takePlace(PagePanel* panel, int index)
{
    panel->setPage(index, this);
    ControlTable::adoptPage(panel, this);
}

void ContentPage::setTooltips(RaziduzoTooltip* tooltips)
{
    m_tooltips = tooltips;
}

void ContentPage::txtName_MouseMove(QWidget* sender, int, int)
{
    if (!m_tooltips)
        return;
    if (RaziduzoTooltip::ItemPtr item = m_tooltips->Item(sender))
        item->Show();
}

void ContentPage::txtName_MouseEnter(QWidget* sender)
{
    txtName_MouseMove(sender, 0, 0);
}

void ContentPage::txtName_MouseExit(QWidget* sender)
{
    if (!m_tooltips)
        return;
    if (RaziduzoTooltip::ItemPtr item = m_tooltips->Item(sender))
        item->Hide();
}

void ContentPage::canHelpTweet_MouseExit(QWidget* sender)
{
    txtName_MouseExit(sender);
}

void ContentPage::txtName_Opening(QWidget*) {}
void ContentPage::canEinfLinks_MouseExit(QWidget*) {}
