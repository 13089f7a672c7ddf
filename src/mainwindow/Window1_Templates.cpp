// Content templates: a template command brings the window to its content page and prepares
// it, or opens a tool window; at start-up the page or tab used last comes back.
#include "mainwindow/Window1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimeEdit>

#include "app/App.h"
#include "generation/LocalText.h"
#include "mainwindow/pages/LinkPage.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "platform/Platform.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/PagePanel.h"
#include "widgets/RaziduzoHTMLLabel.h"
#include "widgets/TabPanel.h"

namespace {

// The pages keep their controls private; a template reaches them by their object names,
// which are fixed. A control that is not there is left out.
template <typename T>
T* control(const QWidget* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

QString language()
{
    return App::instance()->Sprache.toUpper();
}

// Writes a text of the current language; with a language that has none, nothing.
template <typename Setter>
void writeLocal(const LocalText& text, Setter set)
{
    const QString chosen = text.in(language());
    if (!chosen.isNull())
        set(chosen);
}

void caretToEnd(QLineEdit* field)
{
    field->setCursorPosition(int(field->text().size()));
}

void caretToEnd(QPlainTextEdit* area)
{
    QTextCursor caret = area->textCursor();
    caret.movePosition(QTextCursor::End);
    area->setTextCursor(caret);
}

// The event page's four pickers at the clock's present moment, each read on its own.
void pickersToNow(const QWidget* window)
{
    Platform& platform = Platform::instance();
    if (auto* picker = control<QDateEdit>(window, "DateStart"))
        picker->setDate(platform.now().date());
    if (auto* picker = control<QDateEdit>(window, "DateEnde"))
        picker->setDate(platform.now().date());
    if (auto* picker = control<QTimeEdit>(window, "TimeStart"))
        picker->setTime(platform.now().time());
    if (auto* picker = control<QTimeEdit>(window, "TimeEnde"))
        picker->setTime(platform.now().time());
}

// The compact labels the event payload is built from: dates as yyyyMMdd, times as HHmm00.
void compactLabelsFromPickers(const QWidget* window)
{
    const auto date = [window](const char* picker, const char* label) {
        auto* from = control<QDateEdit>(window, picker);
        auto* to = control<QLabel>(window, label);
        if (from && to)
            to->setText(from->date().toString(QStringLiteral("yyyyMMdd")));
    };
    const auto time = [window](const char* picker, const char* label) {
        auto* from = control<QTimeEdit>(window, picker);
        auto* to = control<QLabel>(window, label);
        if (from && to)
            to->setText(from->time().toString(QStringLiteral("HHmm")) + QStringLiteral("00"));
    };
    date("DateStart", "engBeginn");
    time("TimeStart", "engBeginnZeit");
    date("DateEnde", "engEnd");
    time("TimeEnde", "engEndZeit");
    for (const char* name : {"DateStart", "DateEnde", "TimeStart", "TimeEnde"})
        if (auto* picker = control<QWidget>(window, name))
            picker->update();
}

void prepareText(Window1* window)
{
    QPlainTextEdit* payload = window->textPage()->payloadArea();
    writeLocal({QStringLiteral("Mein erster QR-Code!"), QStringLiteral("My first QR code!")},
               [payload](const QString& text) { payload->setPlainText(text); });
    payload->setFocus();
}

// Any neutral host serves as the example of the link help.
const QString kExampleHost = QStringLiteral("www.example.com");

void prepareLink(Window1* window)
{
    auto* field = control<QLineEdit>(window, "txtLinks");
    if (field)
        field->setFocus();
    if (auto* help = control<RaziduzoHTMLLabel>(window, "lblHilfstextLink"))
        writeLocal({QStringLiteral("Geben Sie nach dem <b>https://</b> eine URL ein, welche direkt nach dem "
                                   "Scannen des Codes geöffnet werden soll. <br><br>Beispiel:<br><b>https://")
                        + kExampleHost + QStringLiteral(" </b>"),
                    QStringLiteral("After <b>https://</b>, enter a URL that should be opened directly after "
                                   "scanning the code. <br><br>Example:<br><b>https://")
                        + kExampleHost + QStringLiteral(" </b>")},
                   [help](const QString& text) { help->setText(text); });
    // Row 22 is the plain web address ("Internet").
    if (auto* templates = control<QComboBox>(window, "cmbLinks"); templates && templates->count() > 22)
        templates->setCurrentIndex(22);
    for (const char* icon : {"pbLinktest", "pbKuerzen"})
        if (auto* widget = control<QWidget>(window, icon))
            widget->setVisible(true);
    if (field) {
        field->setFocus();
        field->setText(QStringLiteral("https://"));
        caretToEnd(field);
    }
    if (auto* page = window->findChild<LinkPage*>())
        page->resetLongLinkTip();
}

void prepareTweet(Window1* window)
{
    if (auto* tweet = control<QWidget>(window, "txtTweet"))
        tweet->setFocus();
}

void prepareTermin(Window1* window)
{
    pickersToNow(window);
}

void prepareGeodaten(Window1* window)
{
    if (auto* title = control<QLabel>(window, "lblGeoTitel"))
        writeLocal({QStringLiteral("Geodaten: Google Maps"), QStringLiteral("Geodata: Google Maps")},
                   [title](const QString& text) { title->setText(text); });
    if (auto* body = control<QLabel>(window, "lblGeoText"))
        writeLocal({QStringLiteral("Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Google Maps "
                                   "darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein."),
                    QStringLiteral("Create a QR-Code that displays an address directly in Google Maps. Please "
                                   "enter the latitude and longitude once.")},
                   [body](const QString& text) { body->setText(text); });
    if (auto* provider = control<QComboBox>(window, "popAnbieter"); provider && provider->count() > 0)
        provider->setCurrentIndex(0);
    if (auto* zoom = control<QWidget>(window, "popZoomfaktor"))
        zoom->setEnabled(false);
}

void prepareOrtungNavigation(Window1* window)
{
    auto* provider = control<QComboBox>(window, "popOrtungAnbieter");
    if (provider && provider->count() > 0)
        provider->setCurrentIndex(0);
    if (auto* place = control<CustomRadioButton>(window, "RGortung1"))
        place->setValue(true);
    const QString name = provider ? provider->currentText() : QString();
    if (auto* title = control<QLabel>(window, "lblOrtungTitel"))
        writeLocal({QStringLiteral("Ort in ") + name + QStringLiteral(" anzeigen"),
                    QStringLiteral("Place in ") + name + QStringLiteral(" show")},
                   [title](const QString& text) { title->setText(text); });
    if (auto* body = control<QLabel>(window, "lblOrtungText"))
        writeLocal({QStringLiteral("Erstellen Sie einen QR-Code, welcher direkt auf eine von Ihnen eingegebene "
                                   "Adresse verweist (in ")
                        + name + QStringLiteral(")."),
                    QStringLiteral("Create a QR-Code that links directly to an address you have entered (in ")
                        + name + QStringLiteral(").")},
                   [body](const QString& text) { body->setText(text); });
}

struct ContentTemplate
{
    const char* kind; // as App::Zuletzt keeps it
    int page;         // of PagePanel1
    LocalText caption; // of the input tab; no English text: the same in every language
    void (*prepare)(Window1*);
};

const ContentTemplate kContentTemplates[] = {
    {"Text", 0, {QStringLiteral("Eingabe"), QStringLiteral("Input")}, prepareText},
    {"Link", 1, {QStringLiteral("Links"), QStringLiteral("Links")}, prepareLink},
    {"Tweet", 13, {QStringLiteral("X (ehemals Twitter) Tweet"), QStringLiteral("X (formerly Twitter) Tweet")},
     prepareTweet},
    {"Kontakt", 2, {QStringLiteral("Kontakt"), QStringLiteral("Contact")}, nullptr},
    {"WIFI", 3, {QStringLiteral("WiFi"), {}}, nullptr},
    {"Termin", 4, {QStringLiteral("Termin"), QStringLiteral("Date")}, prepareTermin},
    {"Geodaten", 5, {QStringLiteral("Google Maps (Geodaten)"), QStringLiteral("Google Maps (geodata)")},
     prepareGeodaten},
    {"OrtungNavigation", 6, {QStringLiteral("Ortung und Navigation"), QStringLiteral("Localisation and navigation")},
     prepareOrtungNavigation},
    {"PP Zahlung", 7, {QStringLiteral("PayPal Zahlungen"), QStringLiteral("PayPal Payments")}, nullptr},
    {"PP Spende", 8, {QStringLiteral("PayPal Spende"), QStringLiteral("PayPal Donation")}, nullptr},
    {"PP Me", 9, {QStringLiteral("PayPal.Me"), QStringLiteral("PayPal.Me")}, nullptr},
    {"IBAN", 10, {QStringLiteral("IBAN"), {}}, nullptr},
    {"GiroCode", 11, {QStringLiteral("GiroCode"), {}}, nullptr},
    {"TOTP", 12, {QStringLiteral("TOTP"), {}}, nullptr},
};

bool untranslated(const LocalText& caption)
{
    return caption.en.isNull();
}

// The tool windows the tools menu opens; each comes up on its own start page.
struct ToolTemplate
{
    const char* kind;
    const char* window;
};
const ToolTemplate kToolTemplates[] = {
    {"PDFtools", "frmPDFtools"},
    {"VorgefertigteTools", "frmFertigeTools"},
    {"QR Proggen", "frmProgrammieren"},
    {"QR Proggen2", "frmProgrammierenMitCode"},
};

bool sameKind(const QString& name, const char* kind)
{
    return name.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

} // namespace

void Window1::VorlageQR(const QString& name)
{
    for (const ContentTemplate& row : kContentTemplates) {
        if (!sameKind(name, row.kind))
            continue;
        TabPanel1->setSelectedPanelIndex(0);
        m_input->showPage(row.page);
        if (untranslated(row.caption))
            TabPanel1->setTabCaption(0, row.caption.de);
        else
            writeLocal(row.caption, [this](const QString& text) { TabPanel1->setTabCaption(0, text); });
        if (row.prepare)
            row.prepare(this);
        App::instance()->Zuletzt = QString::fromUtf8(row.kind);
        return;
    }
    for (const ToolTemplate& row : kToolTemplates) {
        if (sameKind(name, row.kind)) {
            App::OpenWindow(QString::fromUtf8(row.window));
            return;
        }
    }
}

void Window1::ZuletztAufgerufen(const QString& name)
{
    struct Place
    {
        const char* name;
        int tab;
        int page; // -1: the tab alone
    };
    static const Place places[] = {
        {"Text", 0, 0},       {"Eingabe", 0, -1},          {"Farben und Größe", 1, -1},
        {"Logo im QR", 2, -1}, {"Text im QR", 3, -1},       {"Link", 0, 1},
        {"Tweet", 0, 13},     {"Kontakt", 0, 2},           {"WIFI", 0, 3},
        {"Termin", 0, 4},     {"Geodaten", 0, 5},          {"OrtungNavigation", 0, 6},
        {"PP Zahlung", 0, 7}, {"PP Spende", 0, 8},         {"PP Me", 0, 9},
        {"IBAN", 0, 10},      {"GiroCode", 0, 11},         {"TOTP", 0, 12},
    };
    for (const Place& place : places) {
        if (name.compare(QString::fromUtf8(place.name), Qt::CaseInsensitive) != 0)
            continue;
        TabPanel1->setSelectedPanelIndex(place.tab);
        if (place.page >= 0)
            m_input->showPage(place.page);
        if (place.page == 0) {
            QPlainTextEdit* payload = textPage()->payloadArea();
            payload->setFocus();
            caretToEnd(payload);
        } else if (place.page == 4) {
            pickersToNow(this);
            compactLabelsFromPickers(this);
        }
        return;
    }
}
