/*
 * Runs a one-way conversion: txtURL is the input, btnEncoder passes its text through
 * UrlEncoding::encode, and txtURLencoded holds the result. The copy and open icons read that
 * result area when clicked, so later typing in txtURL does not reach them without a new
 * conversion. The text of txtURL also decides whether the encoder button is enabled, by way of
 * textChanged, which covers typed and pasted addresses alike. The controls come from one table
 * that has to be built before a page is selected or texts are set.
 */
#include "tools/url/frmWerkzeuge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QUrl>

#include "app/App.h"
#include "assets/Assets.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "settings/ServiceAddresses.h"
#include "tools/editor/SingleWindow.h"
#include "tools/url/UrlEncoding.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/PagePanel.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

namespace {

const QColor kHeaderText(204, 204, 204);

// A small canvas that shows an icon and acts as a button.
void iconButton(Canvas* icon, const char* picture)
{
    icon->setBackdrop(Assets::picture(QString::fromLatin1(picture)).image());
    icon->setCursor(Qt::PointingHandCursor);
}

// QLabel guesses by default whether a text is rich text; with PlainText a "<" or "&" in a
// translation is shown as it is written.
void plainLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
}

} // namespace

frmWerkzeuge::frmWerkzeuge(RaziduzoSettings* settings)
    : UrlToolDialog("frmWerkzeuge", QSize(720, 440))
    , m_settings(settings)
{
    // The controls come first: selecting the page and setting the texts both go through pointers
    // that the table fills.
    CreateControls();
    // The page index counts from 0 here, while the table places the encoder's controls on page 1
    // of PagePanel1; both mean the same page.
    PagePanel1->setSelectedPanelIndex(0);
    retranslateUi();
}

frmWerkzeuge* frmWerkzeuge::instance(RaziduzoSettings* settings)
{
    return SingleWindow<frmWerkzeuge>::instance(settings);
}

// The blank in the path is not allowed in a URL, so the example shows the kind of input the
// encoder is for.
QString frmWerkzeuge::exampleAddress()
{
    return QStringLiteral("https://www.example.com/mein bereich");
}

// The controls on the page give their y from the top of the window: the icons at 353 lie outside
// the panel's own height of 300, but inside its span from 85 to 385. PagePanel1 and canHeader
// stand in the table before the controls placed on them. btnEncoder starts disabled because txtURL
// starts empty; from then on txtURL_TextChanged decides.
void frmWerkzeuge::CreateControls()
{
    using namespace ControlTable;
    using W = frmWerkzeuge;
    // clang-format off
    build(*this, this, {
        ctl(&W::Button1, "Button1", content, 523, 398, 177, 22, 0)
            .with([](CustomButton* button) { button->setAutoDefault(false); })
            .disabled(),
        ctl(&W::Button2, "Button2", content, 20, 398, 128, 22, 0)
            .with([](CustomButton* button) { button->setAutoDefault(false); })
            .on(&QAbstractButton::clicked, &W::Button2_Pressed),
        ctl(&W::PagePanel1, "PagePanel1", content, 0, 85, 720, 300, 0)
            .with([](PagePanel* panel) { panel->setPanelCount(2); }),
        ctl(&W::lblBeschreibungURLencoder, "lblBeschreibungURLencoder", in(&W::PagePanel1, 1), 20, 105, 680, 101, 0)
            .with(plainLabel)
            .multiline()
            .textColor(Qt::black),
        ctl(&W::txtURL, "txtURL", in(&W::PagePanel1, 1), 20, 212, 542, 22, 0)
            .with([](QLineEdit* field) { FixedDialog::whiteField(field); })
            .onKeyDown(&W::txtURL_KeyDown)
            .on(&QLineEdit::textChanged, &W::txtURL_TextChanged),
        ctl(&W::txtURLencoded, "txtURLencoded", in(&W::PagePanel1, 1), 20, 265, 680, 84, 0)
            .with([](QPlainTextEdit* area) {
                FixedDialog::whiteField(area);
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            })
            .onKeyDown(&W::txtURLencoded_KeyDown),
        ctl(&W::canShowCodierteURL, "canShowCodierteURL", in(&W::PagePanel1, 1), 658, 353, 16, 16, 0)
            .with([](Canvas* icon) { iconButton(icon, "externallink2x"); })
            .onMouseDown(&W::canShowCodierteURL_MouseDown),
        ctl(&W::canHelpURLencoder, "canHelpURLencoder", in(&W::PagePanel1, 1), 684, 353, 16, 16, 0)
            .with([](Canvas* icon) { iconButton(icon, "questionmark2x"); })
            .onMouseDown(&W::canHelpURLencoder_MouseDown),
        ctl(&W::canEinfURL, "canEinfURL", in(&W::PagePanel1, 1), 574, 215, 16, 16, 0)
            .with([](Canvas* icon) { iconButton(icon, "ClipboardCheck"); })
            .onMouseDown(&W::canEinfURL_MouseDown),
        ctl(&W::canCodierungKopieren, "canCodierungKopieren", in(&W::PagePanel1, 1), 632, 353, 16, 16, 0)
            .with([](Canvas* icon) { iconButton(icon, "clipboard2x"); })
            .onMouseDown(&W::canCodierungKopieren_MouseDown),
        ctl(&W::btnEncoder, "btnEncoder", in(&W::PagePanel1, 1), 595, 212, 105, 22, 0)
            .with([](PictureButton* button) {
                button->setIcon(Assets::picture(u"gpt_urlencoder").icon());
                button->setIconSize(QSize(16, 16));
                button->setAutoDefault(false);
            })
            .disabled()
            .on(&QAbstractButton::clicked, &W::btnEncoder_Pressed),
        ctl(&W::Label1, "Label1", in(&W::PagePanel1, 1), 20, 245, 680, 20, 0)
            .with(plainLabel)
            .font(11)
            .textColor(QColor(128, 128, 128)),
        ctl(&W::NotificationProvider1, "NotificationProvider1")
            .with([](ToastControl* toasts) { toasts->Placement = 1; }),
        ctl(&W::canHeader, "canHeader", content, 0, 0, 720, 85, 0),
        ctl(&W::lblHeaderText, "lblHeaderText", in(&W::canHeader), 92, 26, 609, 55, 0)
            .with(plainLabel)
            .multiline()
            .textColor(kHeaderText),
        ctl(&W::lblHeaderTitel, "lblHeaderTitel", in(&W::canHeader), 92, 5, 609, 20, 0)
            .with(plainLabel)
            .font(0, Bold)
            .textColor(kHeaderText),
        ctl(&W::canHeaderIcon, "canHeaderIcon", in(&W::canHeader), 10, 7, 70, 70, 0)
            .with([](Canvas* icon) { icon->setBackdrop(Assets::picture(u"encoder_header").image()); }),
    });
    // clang-format on
    connect(canHeader, &Canvas::Paint, this, &frmWerkzeuge::canHeader_Paint);
    txtURL->setFocus();
}

// Sets captions, hints and the placeholder only; the contents of txtURL and txtURLencoded are left
// alone, so a typed address and its result survive a repeated call.
void frmWerkzeuge::retranslateUi()
{
    setWindowTitle(tr("Werkzeuge: URL-Encoder"));
    lblHeaderTitel->setText(tr("URL-Encoder"));
    // The example address goes in through %1, so it is not part of the text to translate and stays
    // the same in each language.
    lblBeschreibungURLencoder->setText(
        tr("Fügen Sie hier eine Internetadresse (URL) ein, zum Beispiel: %1").arg(exampleAddress())
        + QStringLiteral("\n\n")
        + tr("Der URL-Encoder prüft Ihre Eingabe auf ungültige oder problematische Zeichen (z. B. "
             "Leerzeichen) und ersetzt diese automatisch durch technisch korrekte Zeichen. So stellen Sie "
             "sicher, dass Ihre URL auf allen Geräten und in allen Browsern richtig funktioniert – "
             "besonders hilfreich bei langen oder komplexen Webadressen."));
    txtURL->setPlaceholderText(tr("Fügen Sie hier eine URL ein..."));
    Label1->setText(tr("Hier erscheint die gültige URL:"));
    Button1->setText(tr("Übernehmen"));
    Button2->setText(tr("Abbrechen"));
    lblHeaderText->setText(tr("Ein URL-Encoder überprüft eine Webadresse auf ungültige Zeichen. Diese werden "
                              "automatisch durch sichere, standardisierte Zeichen ersetzt, um eine fehlerfreie "
                              "Übertragung zu gewährleisten."));
    btnEncoder->setText(tr("Encoden"));
    canShowCodierteURL->setToolTip(tr("Gültige URL im Browser öffnen."));
    canHelpURLencoder->setToolTip(tr("Hilfe zum URL-Encoder."));
    canEinfURL->setToolTip(tr("Link aus der Zwischenablage einfügen."));
    canCodierungKopieren->setToolTip(tr("Die gültige URL wird an die Zwischenablage übergeben."));
}

void frmWerkzeuge::Button2_Pressed(CustomButton*)
{
    close();
}

bool frmWerkzeuge::txtURL_KeyDown(QLineEdit* control, QKeyEvent* key)
{
    // The encoder's page is the only one with content; Esc closes only from there.
    if (PagePanel1->SelectedPanelIndex() != 0)
        return false;
    return closesOnEsc(control, key);
}

// Blanks alone do not count as input: a field with two spaces is trimmed to nothing and leaves the
// button disabled. The trimming serves this test only; btnEncoder_Pressed passes on the text as it
// stands in the field.
void frmWerkzeuge::txtURL_TextChanged(QLineEdit* control)
{
    btnEncoder->setEnabled(!control->text().trimmed().isEmpty());
}

bool frmWerkzeuge::txtURLencoded_KeyDown(QPlainTextEdit* control, QKeyEvent* key)
{
    return closesOnEsc(control, key);
}

bool frmWerkzeuge::canShowCodierteURL_MouseDown(Canvas*, int, int)
{
    openWebLink(txtURLencoded->toPlainText(), this);
    return false;
}

bool frmWerkzeuge::canHelpURLencoder_MouseDown(Canvas*, int, int)
{
    // m_settings is a QPointer and turns null when the settings store is destroyed, in which case
    // the default address is used.
    const QString address = ServiceAddresses::value(m_settings, ServiceAddresses::UrlEncoderHelpURL);
    // fromEncoded expects an address whose special characters are already percent-encoded, so the
    // stored address has to be in that form.
    Platform::openLink(QUrl::fromEncoded(address.toUtf8()), Platform::LinkSchemes::WebPages, this);
    return false;
}

bool frmWerkzeuge::canEinfURL_MouseDown(Canvas*, int, int)
{
    Platform::instance().playSound(QStringLiteral("vlnr_slowswoosh.mp3"));
    // Replaces the whole field. A clipboard without text gives an empty string, which empties the
    // field and, through txtURL_TextChanged, disables the encoder button.
    txtURL->setText(QGuiApplication::clipboard()->text());
    txtURL->setCursorPosition(int(txtURL->text().size()));
    return false;
}

bool frmWerkzeuge::canCodierungKopieren_MouseDown(Canvas*, int, int)
{
    const QString result = txtURLencoded->toPlainText();
    const App* app = App::instance();
    NotificationProvider1->Placement = 1;
    // Set before either toast and read anew at each click, so a changed setting applies to the
    // next message. Without an App the width is 300, the same as with settNotifiFull off.
    NotificationProvider1->NotificationWidth = app && app->settNotifiFull ? 0 : 300;
    // Nothing to copy: the clipboard keeps what it holds, and no success is claimed.
    if (result.trimmed().isEmpty()) {
        NotificationProvider1->TimedNotify(ToastControl::Information, tr("Zwischenablage"),
                                           tr("Es gibt noch keine gültige URL, die kopiert werden kann."), true, 10);
        return false;
    }
    QGuiApplication::clipboard()->setText(result);
    Platform::instance().playSound(QStringLiteral("notification-1.mp3"));
    NotificationProvider1->TimedNotify(ToastControl::Success, tr("Zwischenablage"),
                                       tr("Die gültige URL wurde an die Zwischenablage übergeben."), true, 10);
    return false;
}

void frmWerkzeuge::btnEncoder_Pressed(PictureButton*)
{
    // Replaces the earlier result as a whole. Later typing in txtURL does not touch it until the
    // button is pressed again.
    txtURLencoded->setPlainText(UrlEncoding::encode(txtURL->text()));
}

void frmWerkzeuge::canHeader_Paint(QPainter* g)
{
    paintHeader(*g, canHeader->size());
}
