#include "mainwindow/pages/ContentPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QUrl>

#include "app/App.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/HoverHelp.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/StylePanel.h"
#include "platform/Platform.h"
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
    if (m_tooltips)
        tooltipsReady();
}

RaziduzoTooltip* ContentPage::tooltips() const
{
    return m_tooltips;
}

Window1* ContentPage::mainWindow() const
{
    return qobject_cast<Window1*>(window());
}

void ContentPage::setPayload(const QString& payload)
{
    if (Window1* w = mainWindow())
        w->textPage()->payloadArea()->setPlainText(payload);
}

void ContentPage::presetScale(int row)
{
    if (!App::instance()->settScaleUeberschreiben)
        return;
    if (Window1* w = mainWindow())
        w->stylePanel()->chooseScaleRow(row);
}

void ContentPage::toast(int kind, const QString& title, const QString& message)
{
    if (title.isNull())
        return;
    if (Window1* w = mainWindow())
        w->Toast(kind, title, message);
}

void ContentPage::savedToast()
{
    toast(3, tr("Gespeichert"),
          tr("Die von Ihnen angelegte Datei wurde gespeichert."));
}

void ContentPage::message(const QString& text, bool warning)
{
    Platform::instance().messageBox(this, QString(), text,
                                    warning ? Platform::Icon::Warning : Platform::Icon::Information);
}

void ContentPage::readAloud(const QString& text)
{
    Platform& platform = Platform::instance();
    if (!platform.speechAvailable()) {
        message(tr("Vorlesen ist nicht möglich: Auf diesem System ist keine Sprachausgabe eingerichtet."));
        return;
    }
    platform.speak(text, App::instance()->Sprache.toUpper());
}

void ContentPage::openHelpPage(const QString& path)
{
    QUrl url(App::WebAddress(QStringLiteral("Hilfe")));
    url.setPath(path);
    Platform::openLink(url, Platform::LinkSchemes::Web, this);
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

bool ContentPage::txtName_MouseDown(QWidget* sender, int, int)
{
    hideHoverItem(m_tooltips, sender);
    return false;
}

void ContentPage::canHelpTweet_MouseExit(QWidget* sender)
{
    if (QWidget* w = window())
        w->unsetCursor();
    txtName_MouseExit(sender);
}

void ContentPage::helpIconEnter(QWidget* icon, const QString& text, int maximumWidth)
{
    showHelpItem(m_tooltips, icon, text, maximumWidth);
}

void ContentPage::txtName_Opening(QWidget*) {}
void ContentPage::canEinfLinks_MouseExit(QWidget*) {}
