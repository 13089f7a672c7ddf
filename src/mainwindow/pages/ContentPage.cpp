/*
 * Gives the content pages their common ground: a page is placed in a panel, hands its payload and
 * scale to the one code model of the App, and reaches the user through toasts, message boxes,
 * speech and tooltips. The main window is looked up through the widget tree at each use, so toasts
 * and stored service addresses depend on the page already sitting inside it. Hover handlers share
 * one tooltip object, which has to be set from outside first. Links typed by the user are checked
 * before they are opened.
 */
#include "mainwindow/pages/ContentPage.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QUrl>

#include "app/App.h"
#include "forms/ControlTable.h"
#include "generation/QrCodeModel.h"
#include "generation/content/LinkCheck.h"
#include "mainwindow/HoverHelp.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "widgets/PagePanel.h"
#include "widgets/ToastControl.h"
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
    // Stored before tooltipsReady() runs, so that the hook can already use tooltips(); passing
    // null clears the pointer without calling the hook.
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
    // Null while the page's top-level widget is not a Window1, for instance before it is placed;
    // callers test for that.
    return qobject_cast<Window1*>(window());
}

void ContentPage::setPayload(const QString& payload)
{
    App::instance()->Code().setPayload(TextPage::asTyped(payload));
}

void ContentPage::presetScale(int row)
{
    if (!App::instance()->settScaleUeberschreiben)
        return;
    // Rows count from 0 and scales from 1, so row 0 sets scale 1. Without the overwrite setting
    // the user's scale stays.
    App::instance()->Code().setScale(row + 1);
}

void ContentPage::toast(int kind, const QString& title, const QString& message)
{
    // Only a null title suppresses the toast; an empty but non-null string still shows one.
    if (title.isNull())
        return;
    if (Window1* w = mainWindow())
        w->Toast(kind, title, message);
}

void ContentPage::savedToast()
{
    toast(3, tr("Gespeichert"), tr("Die von Ihnen angelegte Datei wurde gespeichert."));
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
    // Replaces just the path; scheme and host stay those of the configured help address.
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
    // False is returned although the tooltip was hidden.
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

void ContentPage::openTestLink(const QString& link)
{
    const LinkCheck::Openable openable = LinkCheck::openable(link);
    if (!openable.ok()) {
        toast(ToastControl::Warning, LinkCheck::refusedTitle(), openable.error);
        return;
    }
    Platform::openLink(openable.url, Platform::LinkSchemes::Web, this);
}

QString ContentPage::serviceAddress(const QString& key, const QString& fallback) const
{
    Window1* w = mainWindow();
    RaziduzoSettings* store = w ? w->mySettings : nullptr;
    // Without a main window or settings the fallback is used, and it is returned unchecked, as
    // given.
    const QString value = store ? store->GetValue(key, fallback).toString().trimmed() : fallback;
    const QUrl url(value, QUrl::StrictMode);
    // The address starts every link of a payment code: it must be a web origin the payer
    // can trust, never another scheme.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()
        || !(url.path().isEmpty() || url.path() == QLatin1String("/")) || url.hasQuery() || url.hasFragment())
        return fallback;
    // At most the single slash of an empty path is left here; it is cut so that callers can append
    // a path starting with its own.
    QString origin = value;
    while (origin.endsWith(QLatin1Char('/')))
        origin.chop(1);
    return origin;
}

void ContentPage::rewrite(QLineEdit* field, const QString& text)
{
    // Equal text leaves the caret alone. It also ends the recursion when a text-changed handler
    // calls this, since the second pass finds nothing to change.
    if (field->text() == text)
        return;
    field->setText(text);
    field->setCursorPosition(int(text.size()));
}

void ContentPage::upperCase(QLineEdit* field)
{
    const QString upper = field->text().toUpper();
    if (field->text() == upper)
        return;
    // setText moves the caret to the end, so it is saved and put back: typing in the middle, at
    // position 2 of "abcd", goes on at position 2 of "ABCD".
    const int caret = field->cursorPosition();
    field->setText(upper);
    field->setCursorPosition(caret);
}

void ContentPage::pointWithTip(QWidget* icon, const QString& tip)
{
    icon->setCursor(Qt::PointingHandCursor);
    icon->setToolTip(tip);
}
