#include "mainwindow/pages/ContentPage.h"

#include "mainwindow/ControlTable.h"
#include "mainwindow/HoverHelp.h"
#include "widgets/PagePanel.h"
#include "widgets/tooltip/RaziduzoTooltip.h"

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
    showHoverItem(m_tooltips, sender);
}

void ContentPage::txtName_MouseEnter(QWidget* sender)
{
    txtName_MouseMove(sender, 0, 0);
}

void ContentPage::txtName_MouseExit(QWidget* sender)
{
    hideHoverItem(m_tooltips, sender);
}

void ContentPage::canHelpTweet_MouseExit(QWidget* sender)
{
    txtName_MouseExit(sender);
}

void ContentPage::txtName_Opening(QWidget*) {}
void ContentPage::canEinfLinks_MouseExit(QWidget*) {}
