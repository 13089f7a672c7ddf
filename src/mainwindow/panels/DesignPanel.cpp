#include "mainwindow/panels/DesignPanel.h"

#include <QUrl>

#include "app/App.h"
#include "generation/LocalText.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/HoverHelp.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/TabPanel.h"
#include "widgets/tooltip/RaziduzoTooltip.h"

DesignPanel::DesignPanel(QWidget* parent)
    : QWidget(parent)
{
}

void DesignPanel::takePlace(TabPanel* panel, int index)
{
    panel->setPage(index, this);
    ControlTable::adoptPage(panel, this);
}

void DesignPanel::setTooltips(RaziduzoTooltip* tooltips)
{
    m_tooltips = tooltips;
}

void DesignPanel::txtName_MouseMove(QWidget* sender, int, int)
{
    showHoverItem(m_tooltips, sender);
}

void DesignPanel::canHelpTweet_MouseExit(QWidget* sender)
{
    hideHoverItem(m_tooltips, sender);
}

void DesignPanel::canEinfLinks_MouseExit(QWidget*) {}
void DesignPanel::txtName_Opening(QWidget*) {}

void DesignPanel::canPromptGen_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, QStringLiteral("KI-Prompt-Generator öffnen"), QStringLiteral("Open AI Prompt Generator"), 600);
}

void DesignPanel::hoverTooltip(QWidget* control, const QString& german, const QString& english, int maximumWidth)
{
    showHelpItem(m_tooltips, control, LocalText{german, english}.in(App::instance()->Sprache), maximumWidth);
}

void DesignPanel::openHelpPage(const QString& path)
{
    // The help site's host is the one of the help menu's page, a setting.
    QUrl url(App::WebAddress(QStringLiteral("Hilfe")));
    url.setPath(path);
    Platform::openLink(url);
}

void DesignPanel::toast(int kind, const QString& title, const QString& message, int width)
{
    emit toastRequested(kind, title, message, width);
}
