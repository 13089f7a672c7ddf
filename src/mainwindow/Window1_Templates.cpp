// Content templates: a template command brings the window to its content page and prepares
// it, or opens a tool window; at start-up the page or tab used last comes back.
#include "mainwindow/Window1.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/App.h"
#include "generation/LocalText.h"
#include "mainwindow/pages/GeodatenPage.h"
#include "mainwindow/pages/LinkPage.h"
#include "mainwindow/pages/OrtungNavigationPage.h"
#include "mainwindow/pages/TerminPage.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/pages/TweetPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "widgets/TabPanel.h"

namespace {

QString language()
{
    // Upper case, so a code kept as "en" is handed on as "EN".
    return App::instance()->Sprache.toUpper();
}

// Fills the text page with the sample text for the current language, then puts the keyboard focus
// in the payload area. It runs from the "Text" row of the table below, after the page has been
// brought up.
void prepareText(Window1* window)
{
    TextPage* page = window->textPage();
    LocalText{QStringLiteral("Mein erster QR-Code!"), QStringLiteral("My first QR code!")}.writeIn(
        language(), [page](const QString& text) { page->setPayload(text); });
    page->payloadArea()->setFocus();
}

struct ContentTemplate
{
    // Compared without regard to case, but written to Zuletzt exactly as spelled here, so
    // ZuletztAufgerufen needs a row of the same name to find its way back.
    const char* kind; // as App::Zuletzt keeps it
    int page;         // of PagePanel1
    // Null where the page is shown just as it stands.
    void (*prepare)(Window1*);
};

// clang-format off
const ContentTemplate kContentTemplates[] = {
    {"Text", 0, prepareText},
    {"Link", 1, [](Window1* window) { window->inputPanel()->page<LinkPage>()->startAddress(language()); }},
    {"Tweet", 13, [](Window1* window) { window->inputPanel()->page<TweetPage>()->focusTweet(); }},
    {"Kontakt", 2, nullptr},
    {"WIFI", 3, nullptr},
    {"Termin", 4, [](Window1* window) { window->inputPanel()->page<TerminPage>()->pickersToNow(); }},
    {"Geodaten", 5,
     [](Window1* window) { window->inputPanel()->page<GeodatenPage>()->startWithFirstProvider(language()); }},
    {"OrtungNavigation", 6,
     [](Window1* window) { window->inputPanel()->page<OrtungNavigationPage>()->startWithFirstProvider(language()); }},
    {"PP Zahlung", 7, nullptr},
    {"PP Spende", 8, nullptr},
    {"PP Me", 9, nullptr},
    {"IBAN", 10, nullptr},
    {"GiroCode", 11, nullptr},
    {"TOTP", 12, nullptr},
};
// clang-format on

// The tool windows the tools menu opens; each comes up on its own start page.
struct ToolTemplate
{
    const char* kind;
    const char* window;
};
// clang-format off
const ToolTemplate kToolTemplates[] = {
    {"PDFtools", "frmPDFtools"},
    {"VorgefertigteTools", "frmFertigeTools"},
    {"QR Proggen", "frmProgrammieren"},
    {"QR Proggen2", "frmProgrammierenMitCode"},
};
// clang-format on

bool sameKind(const QString& name, const char* kind)
{
    // Latin-1 is enough here because the names in both template tables are plain ASCII.
    return name.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

} // namespace

// Looks through the content pages first, then the tool windows; the first match ends the search,
// and an unknown name changes nothing.
void Window1::VorlageQR(const QString& name)
{
    for (const ContentTemplate& row : kContentTemplates) {
        if (!sameKind(name, row.kind))
            continue;
        TabPanel1->setSelectedPanelIndex(0);
        m_input->showPage(row.page);
        if (row.prepare)
            row.prepare(this);
        // Stores the table's spelling, not the caller's: "link" is remembered as "Link". Tool
        // windows return below without touching Zuletzt, so the last content page stays
        // remembered.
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

// Brings back a tab or page by name without running the templates' prepare step, so returning to
// "Text" does not put the sample text in again. An empty or unknown name matches no row and leaves
// the window as it is.
void Window1::ZuletztAufgerufen(const QString& name)
{
    struct Place
    {
        const char* name;
        int tab;
        // The same page numbers as in kContentTemplates; the two tables must agree.
        int page; // -1: the tab alone
    };
    // clang-format off
    static const Place places[] = {
        {"Text", 0, 0},       {"Eingabe", 0, -1},          {"Farben und Größe", 1, -1},
        {"Logo im QR", 2, -1}, {"Text im QR", 3, -1},       {"Link", 0, 1},
        {"Tweet", 0, 13},     {"Kontakt", 0, 2},           {"WIFI", 0, 3},
        {"Termin", 0, 4},     {"Geodaten", 0, 5},          {"OrtungNavigation", 0, 6},
        {"PP Zahlung", 0, 7}, {"PP Spende", 0, 8},         {"PP Me", 0, 9},
        {"IBAN", 0, 10},      {"GiroCode", 0, 11},         {"TOTP", 0, 12},
    };
    // clang-format on
    for (const Place& place : places) {
        // Decoded as UTF-8, unlike in sameKind, because "Farben und Größe" has letters outside
        // ASCII.
        if (name.compare(QString::fromUtf8(place.name), Qt::CaseInsensitive) != 0)
            continue;
        TabPanel1->setSelectedPanelIndex(place.tab);
        // "Logo im QR" has -1, so tab 2 opens and the input panel keeps its current page.
        if (place.page >= 0)
            m_input->showPage(place.page);
        if (place.page == 0) {
            textPage()->focusAtEnd();
        } else if (place.page == 4) {
            // The appointment page starts from the present moment here too; the pickers are
            // relabelled after their values are set.
            TerminPage& event = *m_input->page<TerminPage>();
            event.pickersToNow();
            event.relabelPickers();
        }
        return;
    }
}
