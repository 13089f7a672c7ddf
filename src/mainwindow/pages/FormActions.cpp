/*
 * Carries out what the form pages need from the window and from their fields: filling the payload
 * area, choosing a scale row, showing toasts, opening checked links and reading a configured
 * service address. It keeps no state and goes through the one Window1 instance, which must exist
 * before any function that uses it is called. The field helpers are written to be called from a
 * field's own change handler.
 */
#include "mainwindow/pages/FormActions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

#include "app/App.h"
#include "generation/content/LinkCheck.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/StylePanel.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "widgets/ToastControl.h"

namespace FormActions {

void writePayload(const QString& payload)
{
    Window1::instance()->textPage()->payloadArea()->setPlainText(payload);
}

void presetScale(int row)
{
    if (App::instance()->settScaleUeberschreiben)
        Window1::instance()->stylePanel()->chooseScaleRow(row);
}

void toast(int kind, const QString& title, const QString& message)
{
    Window1::instance()->Toast(kind, title, message);
}

void openTestLink(const QString& link)
{
    const LinkCheck::Openable openable = LinkCheck::openable(link);
    if (!openable.ok()) {
        toast(ToastControl::Warning, LinkCheck::refusedTitle(), openable.error);
        return;
    }
    // Reached only with the address LinkCheck produced, not with the raw text the user gave.
    Platform::openLink(openable.url, Platform::LinkSchemes::Web, Window1::instance());
}

void rewrite(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    field->setText(text);
    field->setCursorPosition(int(text.size()));
}

void upperCase(QLineEdit* field)
{
    const QString upper = field->text().toUpper();
    // setText reports a change, and the handler that called this runs again; that second pass
    // finds equal text and stops here.
    if (field->text() == upper)
        return;
    const int caret = field->cursorPosition();
    field->setText(upper);
    field->setCursorPosition(caret);
}

void pointWithTip(QWidget* icon, const QString& tip)
{
    icon->setCursor(Qt::PointingHandCursor);
    icon->setToolTip(tip);
}

QString serviceAddress(const QString& key, const QString& fallback)
{
    RaziduzoSettings* store = Window1::instance()->mySettings;
    const QString value = store ? store->GetValue(key, fallback).toString().trimmed() : fallback;
    // Strict parsing makes a malformed address invalid instead of repairing it, so the fallback is
    // used.
    const QUrl url(value, QUrl::StrictMode);
    // The address starts every link of a payment code: it must be a web origin the payer
    // can trust, never another scheme.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()
        || !(url.path().isEmpty() || url.path() == QLatin1String("/")) || url.hasQuery() || url.hasFragment())
        return fallback;
    // A single closing slash passes the test above and is dropped here, so a path that begins with
    // a slash can follow directly.
    QString origin = value;
    while (origin.endsWith(QLatin1Char('/')))
        origin.chop(1);
    return origin;
}

} // namespace FormActions
