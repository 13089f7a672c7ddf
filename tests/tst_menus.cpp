// Every command of the menu bar and every entry of the toolbar, driven the way a user
// drives it, and what each one leads to.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

#include "app/App.h"
#include "checker/RadioGroup.h"
#include "checker/frmChecker.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Toolbar_QR.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "support/DialogTestKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/Canvas.h"
#include "widgets/TabPanel.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"

namespace {

// What a command is seen to do.
enum class Effect {
    Export,   // hands the kind to the export dispatch
    Template, // hands the kind to the content templates
    WebPage,  // opens the address of that web page
    Window,   // opens that window
    Handler,  // runs the handler (its work is observed by that handler's own tests)
    Quit,     // lays the quit confirmation over the window
    Toggle,   // switches that view item's check mark
};

// The languages the walk runs in; each must give every caption of the tables below.
const QStringList kLanguages = {QStringLiteral("DE"), QStringLiteral("EN")};

// What one command left behind, filled by the two App signal connections and by the window
// recorders set up in initTestCase. The tests compare whole lists, so a command that reports
// twice, or reports something extra, fails just as one that reports nothing.
struct Observed
{
    // Each entry is target, a space, then kind, joined in the commandForwarded connection. Kinds
    // may contain spaces themselves, as in "VorlageQR PP Zahlung", so an entry is compared whole
    // and not split.
    QStringList forwarded; // "MenExport PNG", "VorlageQR Text"
    QStringList handlers;  // item -> handler, as the dispatch ran them
    // Names from kWindows, appended by the recorders that stand in for the real openers. A window
    // outside that list opens for real and leaves no entry here.
    QStringList windows;   // windows opened
};

// Every window a command may open; each records that it was opened.
const char* const kWindows[] = {
    "frmUpdate",
    "frmEinstellungen",
    "frmNeu",
    "frmBetatester",
    "frmAbout",
    "frmBewertung",
    "frmLeinwand",
    "frmSprache",
    "frmShorter",
    "frmLinksverwaltung",
    "frmWerbetextsammlung",
    "frmWerkzeuge",
    "frmPrompt",
};

} // namespace

// The macro has to stand at global scope after the enum is complete, which is why the unnamed
// namespace is closed above and opened again below. With it, Effect can be a test data column and
// be read back with QFETCH.
Q_DECLARE_METATYPE(Effect)

namespace {
// Every command of the menu bar: item, the handler bound to it, what it is seen to do.
struct MenuCase
{
    // The action's object name in the menu bar. Choose takes it, and everyCommandIsWalked matches
    // it against the names found in the bar.
    const char* item;
    // Mostly the item's name with "_Action" added, but not throughout: PDFPDFnurQR runs
    // ExportQRCodePDFnurQR_Action and MapsOrtungundNavigation runs
    // QRVorlagenOrtungundNavigation_Action. The name is therefore written out and not derived.
    const char* handler;
    Effect effect;
    // Read according to the effect: the kind for Export and Template, the key given to
    // App::WebAddress for WebPage, the window's name for Window, the handler's name for Handler
    // and the item to switch for Toggle. Quit does not use it and leaves it empty.
    const char* argument;
};
// Three tests read this table: menuCommands runs each row in both languages, the test without a
// browser picks out the WebPage rows, and everyCommandIsWalked compares the item names with the
// bar. A command added to the bar or taken from it therefore needs the same change here. Some
// names hold umlauts, so the strings are read with QString::fromUtf8.
const MenuCase kMenuCases[] = {
    {"DateiNeu", "DateiNeu_Action", Effect::Window, "frmNeu"},
    {"BetaÖffnen", "BetaÖffnen_Action", Effect::Handler, "BetaÖffnen_Action"},
    {"BetaSpeichernunter", "BetaSpeichernunter_Action", Effect::Handler, "BetaSpeichernunter_Action"},
    {"DateiÖffnen", "DateiÖffnen_Action", Effect::Handler, "DateiÖffnen_Action"},
    {"DateiSpeichernunter", "DateiSpeichernunter_Action", Effect::Handler, "DateiSpeichernunter_Action"},
    {"ExportQRJPEG", "ExportQRJPEG_Action", Effect::Export, "JPEG"},
    {"ExportQRPNG", "ExportQRPNG_Action", Effect::Export, "PNG"},
    {"ExportQRTIFF", "ExportQRTIFF_Action", Effect::Export, "TIFF"},
    {"ExportQRBMP", "ExportQRBMP_Action", Effect::Export, "BMP"},
    {"ExportQRCodeGIF", "ExportQRCodeGIF_Action", Effect::Export, "GIF"},
    {"ExportQRCodeHDR", "ExportQRCodeHDR_Action", Effect::Export, "HDR"},
    {"ExportQRwebp", "ExportQRwebp_Action", Effect::Export, "WebP"},
    {"ExportQRtga", "ExportQRtga_Action", Effect::Export, "TGA"},
    {"ExportQRSVG", "ExportQRSVG_Action", Effect::Export, "SVG"},
    {"ExportQRCodeSVGgerastert", "ExportQRCodeSVGgerastert_Action", Effect::Export, "SVGgerastert"},
    {"ExportQRCodeEPS", "ExportQRCodeEPS_Action", Effect::Export, "EPS"},
    {"ExportQRCodeBase64", "ExportQRCodeBase64_Action", Effect::Export, "Base64"},
    {"ExportQRCodeMarkDown", "ExportQRCodeMarkDown_Action", Effect::Export, "MarkDown"},
    {"ExportQRCodeWord", "ExportQRCodeWord_Action", Effect::Export, "Word"},
    {"PDFPDFmitBeschreibung", "PDFPDFmitBeschreibung_Action", Effect::Export, "PDF"},
    {"PDFPDFnurQR", "ExportQRCodePDFnurQR_Action", Effect::Export, "PDF2"},
    {"DateiSeiteneinrichtung", "DateiSeiteneinrichtung_Action", Effect::Handler, "DateiSeiteneinrichtung_Action"},
    {"DateiDrucken", "DateiDrucken_Action", Effect::Handler, "DateiDrucken_Action"},
    {"Update", "Update_Action", Effect::Window, "frmUpdate"},
    {"DateiBeenden", "DateiBeenden_Action", Effect::Quit, ""},
    {"QRVorlagenKopieren", "QRVorlagenKopieren_Action", Effect::Handler, "QRVorlagenKopieren_Action"},
    {"QRVorlagenText", "QRVorlagenText_Action", Effect::Template, "Text"},
    {"QRVorlagenLink", "QRVorlagenLink_Action", Effect::Template, "Link"},
    {"QRVorlagenTwitterTweet", "QRVorlagenTwitterTweet_Action", Effect::Template, "Tweet"},
    {"QRVorlagenKontaktvCard", "QRVorlagenKontaktvCard_Action", Effect::Template, "Kontakt"},
    {"QRVorlagenWiFiWLAN", "QRVorlagenWiFiWLAN_Action", Effect::Template, "WIFI"},
    {"QRVorlagenTermin", "QRVorlagenTermin_Action", Effect::Template, "Termin"},
    {"MapsGeodatenKarten", "MapsGeodatenKarten_Action", Effect::Template, "Geodaten"},
    {"MapsOrtungundNavigation", "QRVorlagenOrtungundNavigation_Action", Effect::Template, "OrtungNavigation"},
    {"PayPalZahlung", "PayPalZahlung_Action", Effect::Template, "PP Zahlung"},
    {"PayPalSpende", "PayPalSpende_Action", Effect::Template, "PP Spende"},
    {"PayPalMe", "PayPalMe_Action", Effect::Template, "PP Me"},
    {"QRVorlagenIBAN", "QRVorlagenIBAN_Action", Effect::Template, "IBAN"},
    {"QRVorlagenGiroCodeEPCQRCode", "QRVorlagenGiroCodeEPCQRCode_Action", Effect::Template, "GiroCode"},
    {"QRVorlagenTOTPCode", "QRVorlagenTOTPCode_Action", Effect::Template, "TOTP"},
    {"QRVorlagenPDFUploadKomprimierung", "QRVorlagenPDFUploadKomprimierung_Action", Effect::Template, "PDFtools"},
    {"QRVorlagenVorgefertigteWerkzeuge", "QRVorlagenVorgefertigteWerkzeuge_Action", Effect::Template,
     "VorgefertigteTools"},
    {"QRVorlagenQRCodeprogrammieren", "QRVorlagenQRCodeprogrammieren_Action", Effect::Template, "QR Proggen"},
    {"AnsichtBedienelemneeunteneinausblenden", "AnsichtBedienelemneeunteneinausblenden_Action", Effect::Toggle,
     "AnsichtBedienelemneeunteneinausblenden"},
    {"AnsichtFensterimmerimVordergrundhalten", "AnsichtFensterimmerimVordergrundhalten_Action", Effect::Toggle,
     "AnsichtFensterimmerimVordergrundhalten"},
    {"EinstellungenEinstellungen", "EinstellungenEinstellungen_Action", Effect::Window, "frmEinstellungen"},
    {"Hilfe", "Hilfe_Action", Effect::WebPage, "Hilfe"},
    {"Wasistneu", "Wasistneu_Action", Effect::WebPage, "Wasistneu"},
    {"Cop", "Cop_Action", Effect::Window, "frmAbout"},
    {"Betatester", "Betatester_Action", Effect::Window, "frmBetatester"},
    {"Bewertung", "Bewertung_Action", Effect::Window, "frmBewertung"},
    {"Supportforum", "Supportforum_Action", Effect::WebPage, "Supportforum"},
    {"Website", "Website_Action", Effect::WebPage, "Website"},
    {"Videoanleitungen", "Videoanleitungen_Action", Effect::WebPage, "Videoanleitungen"},
    {"KostenlosenNewsletter", "KostenlosenNewsletter_Action", Effect::WebPage, "KostenlosenNewsletter"},
    {"FacebookSeite", "FacebookSeite_Action", Effect::WebPage, "FacebookSeite"},
    {"InstagramSeite", "InstagramSeite_Action", Effect::WebPage, "InstagramSeite"},
    {"Kaffeespende", "Kaffeespende_Action", Effect::WebPage, "Kaffeespende"},
};
} // namespace

// Runs commands on the one real main window while a test platform and recording window openers
// catch what would leave it. A test triggers an action, the signals and fakes fill m_seen and
// m_platform, and verifyEffect compares them with the row's expectation. The window lives through
// the whole run, so a test that changes it, a flag or an opener has to put that back for the next
// one.
class TestMenus : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // Taken from Window1::instance() in initTestCase and shared by the whole run. It is null
    // before that, so toolbar() and useLanguage() cannot be used earlier.
    Window1* m_window = nullptr;
    // Emptied by init() before each test row, so what a row finds here comes from that row or from
    // the language switch just before it.
    Observed m_seen;
    // The program's own openers of the windows faked here, put back at the end.
    QHash<QString, App::WindowOpener> m_realOpeners;

    // The program's own toolbar, looked up through m_window on each call.
    Toolbar_QR* toolbar() const { return m_window->Toolbar_QR1; }

    // The walk's language, put on the window as the user would.
    void useLanguage(const QString& language)
    {
        // Skipped when the language is already the current one, so a run of German rows does not
        // set the window's captions again. An English row starts in German, because init() puts
        // that back, and switches here.
        if (App::instance()->Sprache != language)
            m_window->Sprache(language);
    }

    // Forgets what was recorded but leaves the recorders and connections in place, so it can also
    // be called in the middle of a test to measure a second press, as failingButtonIsReported
    // does.
    void clearSeen()
    {
        m_seen = {};
        m_platform.opened.clear();
        m_platform.messages.clear();
    }

    // The entry of a drop-down menu that shows that caption, sub-menus included.
    QAction* entryOf(QAction* dropDown, const QString& caption) const
    {
        // The search goes through all descendants, so it reaches the entries of sub-menus and also
        // the head of a sub-menu, whose action is a child of that sub-menu. entriesWithoutAnAction
        // relies on this to find "PDF" and "PayPal".
        const QList<QAction*> entries = dropDown->menu()->findChildren<QAction*>();
        for (QAction* entry : entries) {
            // The ampersand that marks a mnemonic is taken out before comparing, so "&Text" is
            // found as "Text". The match is exact: "PDF" finds the sub-menu head and not "PDF nur
            // QR". With equal captions the first one found wins.
            if (QString(entry->text()).remove(QLatin1Char('&')) == caption && !entry->isSeparator())
                return entry;
        }
        // A caption that is not there gives null, which toolbarMenuEntries turns into a failure
        // naming the caption.
        return nullptr;
    }

    // Checks what the command did against the expected effect.
    void verifyEffect(Effect effect, const QString& argument, const QString& item)
    {
        // The check macros return from this function alone, not from the test that called it.
        // Callers therefore use verifyEffect as their last statement, so nothing runs on after a
        // failed check.
        switch (effect) {
        case Effect::Export:
            // The whole list is compared, so exactly one forward is allowed. The row PDFPDFnurQR
            // with the argument "PDF2" expects the single entry "MenExport PDF2".
            QCOMPARE(m_seen.forwarded, QStringList{QStringLiteral("MenExport ") + argument});
            break;
        case Effect::Template:
            QCOMPARE(m_seen.forwarded, QStringList{QStringLiteral("VorlageQR ") + argument});
            break;
        case Effect::WebPage:
            // The count is checked first because first() needs a list that is not empty, and
            // because a page opened twice should fail as well.
            QCOMPARE(m_platform.opened.size(), 1);
            // The expected address comes from App::WebAddress too, so this checks that the command
            // opened the page of that key, not how the address itself is written. toUtf8 and
            // fromEncoded take it as already percent-encoded.
            QCOMPARE(m_platform.opened.first(), QUrl::fromEncoded(App::WebAddress(argument).toUtf8()));
            break;
        case Effect::Window:
            QCOMPARE(m_seen.windows, QStringList{argument});
            break;
        case Effect::Handler:
            // The entry is built from item and argument, so this case needs the item's name.
            // Callers that pass an empty item must not have Handler rows.
            QCOMPARE(m_seen.handlers, QStringList{item + QStringLiteral(" -> ") + argument});
            break;
        case Effect::Quit: {
            // The question is an overlay inside the main window, so it is looked up by name on
            // modalAppBeenden and not among the top-level windows.
            RaziduzoModalInstance* overlay = m_window->modalAppBeenden->ModalWithName(QStringLiteral("okcancel"));
            QVERIFY(overlay);
            QVERIFY(!overlay->isHidden());
            // Answered with Esc once it is up; the window's controls come back once the
            // question has gone.
            QTRY_VERIFY_WITH_TIMEOUT(overlay->Container()->isVisible(), 10000);
            // Escape declines the question, so the program keeps running and the rows after this
            // one still have their window.
            QTest::keyClick(overlay, Qt::Key_Escape);
            // Both the toolbar and a button on it must be enabled again. Triggering a disabled
            // action does nothing, so a row that started too early would see no effect at all.
            QTRY_VERIFY_WITH_TIMEOUT(toolbar()->isEnabled() && toolbar()->tbRefresh->isEnabled(), 10000);
            break;
        }
        case Effect::Toggle: {
            // The caller has already chosen the item once, so the check mark must now be on, which
            // means the item has to start unchecked. The second Choose takes it off again: the
            // German row goes off, on, off, and the English row finds the same start.
            QAction* toggle = MenuBar1::instance()->Item(argument);
            QVERIFY(toggle->isChecked());
            QVERIFY(MenuBar1::instance()->Choose(argument)); // and back
            QVERIFY(!toggle->isChecked());
            break;
        }
        }
        // Reached after every effect, since a command that did its work must not have shown a
        // message as well. The messages themselves become the failure text, one to a line.
        QVERIFY2(m_platform.messages.isEmpty(), qPrintable(m_platform.messages.join(QLatin1Char('\n'))));
    }

    // Commands whose window is real (the Word export) open it modal; the walks only check
    // that the command arrives, so such a window is closed as soon as it shows.
    void closeRealWindows(QTimer& closer)
    {
        // A window run with exec() does not return until it is closed, so code after the trigger
        // could not close it. The timer still fires inside that nested loop and does it from
        // there. The check for QDialog leaves other modal widgets alone.
        connect(&closer, &QTimer::timeout, this, [] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->inherits("QDialog"))
                modal->close();
        });
        // The timer repeats every 50 ms, so a second dialog that follows the first is closed too.
        // It belongs to the calling test and stops when that test returns.
        closer.start(50);
    }

private slots:
    // The order counts: the test platform goes in before the window is created, so calls made
    // during its construction already reach the fake. The connections and recorders come after the
    // window has settled, so its start does not fill the lists.
    void initTestCase()
    {
        // Hands over the address of a member, so the program uses it only as long as this object
        // lives. cleanupTestCase takes it out again.
        Platform::setInstance(&m_platform);
        m_window = Window1::instance();
        // Stopped so that it cannot fire between the steps of a test and change the window while
        // it is being measured.
        m_window->Timer1->stop();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The window may still have a check running after it is shown. Waiting up to 30 seconds
        // for it keeps its work out of the first test.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
        App* app = App::instance();
        // Joins target and kind into the form verifyEffect expects. verifyEffect does not wait for
        // this list, so the signal has to arrive before the trigger returns.
        connect(app, &App::commandForwarded, this, [this](const QString& target, const QString& kind) {
            m_seen.forwarded << target + QLatin1Char(' ') + kind;
        });
        // Writes "item -> handler", for example "Hilfe -> Hilfe_Action", the form the tests
        // compare as plain text.
        connect(app, &App::menuHandlerRunning, this, [this](const QString& item, const QString& handler) {
            m_seen.handlers << item + QStringLiteral(" -> ") + handler;
        });
        // These commands are checked for arriving at their window; the windows themselves
        // are driven by their own tests. The real ones are kept and put back.
        for (const char* window : kWindows) {
            // Made a QString here because the recorder keeps its own copy in the capture and goes
            // on using it long after the loop has moved to the next name.
            const QString name = QString::fromUtf8(window);
            // RegisterWindow puts the recorder in place and returns the opener it replaced, so one
            // call both fakes the window and saves the real one.
            m_realOpeners.insert(name, App::RegisterWindow(name, [this, name] { m_seen.windows << name; }));
        }
    }

    void cleanupTestCase()
    {
        // Uses the openers saved at the start, so it does not matter which recorder a test
        // registered last: failingButtonIsReported and windowNotThereYet put in new ones without
        // touching this map.
        for (auto it = m_realOpeners.cbegin(); it != m_realOpeners.cend(); ++it)
            App::RegisterWindow(it.key(), it.value());
        // The test platform is a member of this object, so the program must let go of it before
        // the object is destroyed.
        Platform::setInstance(nullptr);
    }

    // Qt Test calls this before each data row, not just once for each test function, so rows do
    // not see one another's entries.
    void init()
    {
        // The lists are emptied before the language is set, so a message shown by the switch
        // itself stays in them and counts against the row.
        clearSeen();
        useLanguage(QStringLiteral("DE"));
    }

    // A real window that a command opened (the editor, the embedded-picture and PDF
    // exports) shows without a nested loop and stays: it is closed here, so the next
    // command starts from the main window alone.
    void cleanup()
    {
        // topLevelWidgets() returns a list of its own, so closing a window during the loop does
        // not disturb it.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != m_window && window->isVisible() && window->inherits("QDialog"))
                window->close();
        }
        // Waits until the close has taken hold. A modal window still up would block input to the
        // main window in the next row.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // --- the menu bar ---

    void menuCommands_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<QString>("argument");
        // The language is the outer loop, so all German rows run before the English ones. It is
        // also part of the row's name, as in "DE DateiNeu", which keeps the names apart.
        for (const QString& language : kLanguages) {
            for (const MenuCase& row : kMenuCases) {
                QTest::addRow("%s %s", qPrintable(language), row.item)
                    << language << QString::fromUtf8(row.item) << QString::fromUtf8(row.handler) << row.effect
                    << QString::fromUtf8(row.argument);
            }
        }
    }
    void menuCommands()
    {
        QFETCH(QString, language);
        QFETCH(QString, item);
        QFETCH(QString, handler);
        QFETCH(Effect, effect);
        QFETCH(QString, argument);
        useLanguage(language);
        // Started before the command is chosen, because Choose may not return until a modal window
        // has been closed.
        QTimer closer;
        closeRealWindows(closer);
        QVERIFY(MenuBar1::instance()->Choose(item));
        // This checks the binding for every effect, not just for Handler rows. PDFPDFnurQR, for
        // example, must give the single entry "PDFPDFnurQR -> ExportQRCodePDFnurQR_Action".
        QCOMPARE(m_seen.handlers, QStringList{item + QStringLiteral(" -> ") + handler});
        // The handler has been compared by now, so the list is set to the form verifyEffect reads.
        // For a Handler row, whose argument is the handler's own name, what verifyEffect adds is
        // the check that no message was shown.
        m_seen.handlers.clear();
        if (effect == Effect::Handler)
            m_seen.handlers << item + QStringLiteral(" -> ") + argument;
        verifyEffect(effect, argument, item);
    }

    // Without a browser, a web page of the menus or the toolbar says so, with its address to
    // copy, instead of nothing happening.
    void webPagesNoBrowserTakesAreShownToCopy_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("toolbarButton");
        // Takes the WebPage rows from the menu table, so a new web page in the menus is covered
        // here without a further entry.
        for (const MenuCase& row : kMenuCases) {
            if (row.effect == Effect::WebPage)
                QTest::addRow("menu %s", row.item)
                    << QString::fromUtf8(row.item) << QString::fromUtf8(row.argument) << false;
        }
        // The toolbar buttons have names of their own and lead to the same pages as the menu
        // commands, so button and page are given separately.
        QTest::newRow("toolbar forum") << "tbForum"
                                       << "Supportforum" << true;
        QTest::newRow("toolbar help") << "tbHilfe"
                                      << "Hilfe" << true;
    }
    void webPagesNoBrowserTakesAreShownToCopy()
    {
        QFETCH(QString, item);
        QFETCH(QString, page);
        QFETCH(bool, toolbarButton);
        // Makes the test platform report that no browser took the address, while it still records
        // the attempt in opened.
        m_platform.openUrlWorks = false;
        if (toolbarButton)
            toolbar()->item(item)->trigger();
        else
            QVERIFY(MenuBar1::instance()->Choose(item));
        // Put back before the comparisons, because a failed one ends the test at once and later
        // tests use the same platform.
        m_platform.openUrlWorks = true;
        const QUrl address = QUrl::fromEncoded(App::WebAddress(page).toUtf8());
        // The browser must still have been tried, once and with the right address, before the
        // message replaces it.
        QCOMPARE(m_platform.opened, QList<QUrl>{address});
        QCOMPARE(m_platform.messages.size(), 1);
        // Looks for the fully encoded form, so what the user copies is an address with its special
        // characters still percent-encoded. The message may hold other text around it.
        QVERIFY2(m_platform.messages.constFirst().contains(address.toString(QUrl::FullyEncoded)),
                 qPrintable(m_platform.messages.constFirst()));
    }

    // The table above holds every command of the bar, and nothing else.
    void everyCommandIsWalked()
    {
        QStringList walked;
        for (const MenuCase& row : kMenuCases)
            walked << QString::fromUtf8(row.item);
        QStringList inBar;
        // Walks all actions below the bar, at any depth, and leaves out what is not a command of
        // its own: unnamed actions, separators and sub-menu heads. The entries whose names start
        // with "Edit" are left out too, since editEntriesActOnTheFocusedField drives them.
        for (QAction* action : MenuBar1::instance()->findChildren<QAction*>()) {
            const QString name = action->objectName();
            if (name.isEmpty() || action->isSeparator() || action->menu() || name.startsWith(QLatin1String("Edit")))
                continue;
            inBar << name;
        }
        // Both lists are sorted because the order in the bar does not matter here. Duplicates stay
        // in, so a row entered twice in the table fails as well as a missing one.
        walked.sort();
        inBar.sort();
        QCOMPARE(walked, inBar);
    }

    // Presses the real key, so it covers the way from the shortcut to the command, which Choose
    // skips. F1 must both run the help handler and open one page.
    void shortcutReachesItsCommand()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_window->activateWindow();
        QTest::keyClick(m_window, Qt::Key_F1);
        QCOMPARE(m_platform.opened.size(), 1);
        QCOMPARE(m_seen.handlers, QStringList{QStringLiteral("Hilfe -> Hilfe_Action")});
    }

    // The prompt builder's shortcut works without opening the tools menu.
    void toolbarEntryShortcut()
    {
        // A window shortcut takes effect only in the active window, so the key press has to wait
        // for that.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClick(m_window, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_seen.windows, QStringList{QStringLiteral("frmPrompt")});
    }

    // The brackets in "before" give the selection and are not part of the text. "ab[]c" is the
    // text "abc" with nothing selected, so that row shows that it is "select all" that makes the
    // selection which is then deleted.
    void editEntriesActOnTheFocusedField_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("before"); // text with the selection in brackets
        QTest::addColumn<QString>("after");
        QTest::newRow("select all, then delete") << "EditSelectAll"
                                                 << "ab[]c"
                                                 << "";
        QTest::newRow("delete removes the selection only") << "EditClear"
                                                           << "a[b]c"
                                                           << "ac";
        QTest::newRow("cut") << "EditCut"
                             << "a[b]c"
                             << "ac";
    }
    void editEntriesActOnTheFocusedField()
    {
        QFETCH(QString, item);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // A field in a window of its own, outside the main window. The edit entries must act on
        // whatever field has the focus, not on a particular one of the program's.
        QLineEdit field;
        const int from = before.indexOf(QLatin1Char('['));
        // One is taken off because the opening bracket before it will be gone from the text. In
        // "a[b]c" the brackets stand at 1 and 3, so from is 1, to is 2 and one character, "b", is
        // selected. In "ab[]c" they stand at 2 and 3, so both are 2 and the length is 0.
        const int to = before.indexOf(QLatin1Char(']')) - 1;
        field.setText(QString(before).remove(QLatin1Char('[')).remove(QLatin1Char(']')));
        field.show();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        field.setFocus();
        // Set last, after the text and the focus, since setting the text drops a selection and
        // taking the focus may change one.
        field.setSelection(from, to - from);
        QVERIFY(MenuBar1::instance()->Choose(item));
        // Selecting changes no text, so this row first checks the selection and then deletes it
        // through the menu. After that the comparison with "after" fits all rows.
        if (item == QLatin1String("EditSelectAll")) {
            QCOMPARE(field.selectedText(), field.text());
            QVERIFY(MenuBar1::instance()->Choose(QStringLiteral("EditClear")));
        }
        QCOMPARE(field.text(), after);
        QVERIFY(m_seen.handlers.isEmpty()); // no handler of the program takes part
    }

    // --- the toolbar ---

    void toolbarItems()
    {
        // The table gives the toolbar from left to right, with German captions, as init() has set
        // that language.
        struct Item
        {
            const char* name;
            const char* caption; // "" for separators and the space
            bool dropDown;
        };
        const Item items[] = {
            {"tbRefresh", "Aktualisieren", false},
            {"ToolItem2", "", false},
            {"tbQR", "Vorlagen", true},
            {"tbKopieren", "Kopieren", false},
            {"tbDropper", "Überprüfung", false},
            {"ToolItem3", "", false},
            {"tbExport", "Export", true},
            {"tbWerkzeuge", "Werkzeuge", true},
            {"tbLeinwand", "Leinwände", false},
            {"ToolItem4", "", false},
            {"ToolItem1", "", false},
            {"tbSprache", "Sprache", false},
            {"tbForum", "Supportforum", false},
            {"tbHilfe", "Hilfe", false},
        };
        const QList<QAction*> actions = toolbar()->actions();
        // Checked before the loop, which uses the position of an action as the index into items. A
        // toolbar with more actions than the table would otherwise read past its end.
        QCOMPARE(actions.size(), int(std::size(items)));
        for (int i = 0; i < actions.size(); ++i) {
            const Item& item = items[i];
            QAction* action = actions.at(i);
            QCOMPARE(action->objectName(), QString::fromUtf8(item.name));
            // Looking an item up by name must give the very action that stands at this place,
            // since the other tests reach the buttons through item().
            QCOMPARE(toolbar()->item(QString::fromUtf8(item.name)), action);
            QVERIFY(action->isEnabled());
            QCOMPARE(action->text(), QString::fromUtf8(item.caption));
            // Icon and caption go together: an item with a caption must have an icon, and one with
            // an empty caption, a separator or the space, must have none.
            QCOMPARE(!action->icon().isNull(), *item.caption != 0);
            QCOMPARE(action->menu() != nullptr, item.dropDown);
        }
        // Separators and the space both have an empty caption in the table, so the loop cannot
        // tell them apart. One of each is checked here.
        QVERIFY(toolbar()->ToolItem2->isSeparator());
        QVERIFY(!toolbar()->ToolItem1->isSeparator()); // the space
    }

    // Language, forum and help stand at the right end, however wide the window is.
    void lastButtonsStandAtTheRightEnd()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Two widths are needed: at a single one, buttons with a fixed position could happen to
        // stand at the right end.
        for (int width : {850, 1200}) {
            m_window->resize(width, m_window->height());
            QTRY_COMPARE(m_window->width(), width);
            QWidget* help = toolbar()->widgetForAction(toolbar()->tbHilfe);
            QWidget* refresh = toolbar()->widgetForAction(toolbar()->tbRefresh);
            // right() is the last pixel inside the button, so one that ends flush in a toolbar 850
            // wide has right() at 849 and a distance of 1. Anything up to 15 is accepted as
            // margin. The check is retried because the layout may follow the resize later.
            QTRY_VERIFY(toolbar()->width() - help->geometry().right() < 16);
            // Refresh must still stand at the left, so the free room lies between the two groups
            // and the whole row has not just moved to the right.
            QVERIFY(refresh->geometry().left() < 16);
            saveScreenshot(*m_window, QStringLiteral("toolbar_%1").arg(width));
        }
    }

    // Checks the order and grouping of the top level. A sub-menu such as "PDF", "Karten" or
    // "PayPal" counts as one entry here, and what its entries do is checked in toolbarMenuEntries.
    void dropDownMenus_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("entries"); // top level; "-" a separator
        QTest::newRow("export") << "tbExport" << QStringList{"JPEG",
                                                             "PNG",
                                                             "TIFF",
                                                             "BMP",
                                                             "GIF",
                                                             "HDR",
                                                             "WebP",
                                                             "TGA",
                                                             "-",
                                                             "SVG (!)",
                                                             "SVG (gerastert)",
                                                             "EPS (!)",
                                                             "-",
                                                             "Base64",
                                                             "MarkDown",
                                                             "-",
                                                             "Word",
                                                             "-",
                                                             "PDF"};
        QTest::newRow("templates") << "tbQR"
                                   << QStringList{"Text",
                                                  "Links",
                                                  "X (ehemals Twitter) Tweet",
                                                  "Kontakt (vCard)",
                                                  "WiFi (WLAN)",
                                                  "Termin",
                                                  "-",
                                                  "Karten",
                                                  "-",
                                                  "PayPal",
                                                  "-",
                                                  "IBAN / BIC Bankdaten",
                                                  "GiroCode (EPC-QR-Code)",
                                                  "TOTP Code",
                                                  "-",
                                                  "PDF Upload und Komprimierung",
                                                  "-",
                                                  "Vorgefertigte Werkzeuge",
                                                  "-",
                                                  "QR-Code programmieren"};
        QTest::newRow("tools") << "tbWerkzeuge" << QStringList{"URL-Kürzer",  "Linkverwaltung",   "Werbetextverwaltung",
                                                               "URL-Encoder", "Prompt-Generator", "Meine PDFs (Cloud)",
                                                               "-",           "Code bearbeiten"};
    }
    void dropDownMenus()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, entries);
        QMenu* menu = toolbar()->item(button)->menu();
        QVERIFY(menu);
        QStringList shown;
        // actions() gives the direct entries in the order shown, unlike the deep search in
        // entryOf.
        for (QAction* entry : menu->actions())
            shown << (entry->isSeparator() ? QStringLiteral("-") : QString(entry->text()).remove(QLatin1Char('&')));
        QCOMPARE(shown, entries);
    }

    // Covers the entries inside sub-menus as well, and names each by its visible caption, so a
    // wrong or missing translation fails the row too.
    void toolbarMenuEntries_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<QString>("argument");
        struct Row
        {
            const char* button;
            const char* caption;
            Effect effect;
            const char* argument;
            const char* english;
        };
        // Captions and arguments do not always pair up one to one. "PDF Upload und Komprimierung"
        // and "Meine PDFs (Cloud)" both lead to "PDFtools", while "QR-Code programmieren" gives
        // "QR Proggen" and "Code bearbeiten" gives "QR Proggen2".
        const Row rows[] = {
            {"tbExport", "JPEG", Effect::Export, "JPEG", "JPEG"},
            {"tbExport", "PNG", Effect::Export, "PNG", "PNG"},
            {"tbExport", "TIFF", Effect::Export, "TIFF", "TIFF"},
            {"tbExport", "BMP", Effect::Export, "BMP", "BMP"},
            {"tbExport", "GIF", Effect::Export, "GIF", "GIF"},
            {"tbExport", "HDR", Effect::Export, "HDR", "HDR"},
            {"tbExport", "WebP", Effect::Export, "WebP", "WebP"},
            {"tbExport", "TGA", Effect::Export, "TGA", "TGA"},
            {"tbExport", "SVG (!)", Effect::Export, "SVG", "SVG (!)"},
            {"tbExport", "SVG (gerastert)", Effect::Export, "SVGgerastert", "SVG (rasterized)"},
            {"tbExport", "EPS (!)", Effect::Export, "EPS", "EPS (!)"},
            {"tbExport", "Base64", Effect::Export, "Base64", "Base64"},
            {"tbExport", "MarkDown", Effect::Export, "MarkDown", "MarkDown"},
            {"tbExport", "Word", Effect::Export, "Word", "Word"},
            {"tbExport", "PDF mit Beschreibung", Effect::Export, "PDF", "PDF with description"},
            {"tbExport", "PDF nur QR", Effect::Export, "PDF2", "PDF only QR"},
            {"tbQR", "Text", Effect::Template, "Text", "Text"},
            {"tbQR", "Links", Effect::Template, "Link", "Links"},
            {"tbQR", "X (ehemals Twitter) Tweet", Effect::Template, "Tweet", "X (formerly Twitter) Tweet"},
            {"tbQR", "Kontakt (vCard)", Effect::Template, "Kontakt", "Contact (vCard)"},
            {"tbQR", "WiFi (WLAN)", Effect::Template, "WIFI", "WiFi (WLAN)"},
            {"tbQR", "Termin", Effect::Template, "Termin", "Date"},
            {"tbQR", "Geodaten (Karten)", Effect::Template, "Geodaten", "Geodata (maps)"},
            {"tbQR", "Ortung und Navigation", Effect::Template, "OrtungNavigation", "Localisation and navigation"},
            {"tbQR", "PayPal: Zahlung", Effect::Template, "PP Zahlung", "PayPal: Payment"},
            {"tbQR", "PayPal: Spende", Effect::Template, "PP Spende", "PayPal: Donation"},
            {"tbQR", "PayPal: Me", Effect::Template, "PP Me", "PayPal: Me"},
            {"tbQR", "IBAN / BIC Bankdaten", Effect::Template, "IBAN", "IBAN / BIC Bank details"},
            {"tbQR", "GiroCode (EPC-QR-Code)", Effect::Template, "GiroCode", "GiroCode (EPC-QR-Code)"},
            {"tbQR", "TOTP Code", Effect::Template, "TOTP", "TOTP Code"},
            {"tbQR", "PDF Upload und Komprimierung", Effect::Template, "PDFtools", "PDF upload and compression"},
            {"tbQR", "Vorgefertigte Werkzeuge", Effect::Template, "VorgefertigteTools", "Pre-made tools"},
            {"tbQR", "QR-Code programmieren", Effect::Template, "QR Proggen", "Programming a QR code"},
            {"tbWerkzeuge", "URL-Kürzer", Effect::Window, "frmShorter", "URL Shorter"},
            {"tbWerkzeuge", "Linkverwaltung", Effect::Window, "frmLinksverwaltung", "Link management"},
            {"tbWerkzeuge", "Werbetextverwaltung", Effect::Window, "frmWerbetextsammlung", "Advertising management"},
            {"tbWerkzeuge", "URL-Encoder", Effect::Window, "frmWerkzeuge", "URL Encoder"},
            {"tbWerkzeuge", "Prompt-Generator", Effect::Window, "frmPrompt", "Prompt generator"},
            {"tbWerkzeuge", "Meine PDFs (Cloud)", Effect::Template, "PDFtools", "My PDFs (Cloud)"},
            {"tbWerkzeuge", "Code bearbeiten", Effect::Template, "QR Proggen2", "Edit code"},
        };
        for (const QString& language : kLanguages) {
            for (const Row& row : rows) {
                // Any language but "EN" takes the German caption, so a third entry in kLanguages
                // would need a caption column of its own here.
                const char* caption = language == QLatin1String("EN") ? row.english : row.caption;
                QTest::addRow("%s %s %s", qPrintable(language), row.button, caption)
                    << language << QString::fromUtf8(row.button) << QString::fromUtf8(caption) << row.effect
                    << QString::fromUtf8(row.argument);
            }
        }
    }
    void toolbarMenuEntries()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(Effect, effect);
        QFETCH(QString, argument);
        // Has to come before the lookup, because the caption searched for is the one in this row's
        // language.
        useLanguage(language);
        QAction* entry = entryOf(toolbar()->item(button), caption);
        QVERIFY2(entry, qPrintable(caption));
        QTimer closer;
        closeRealWindows(closer);
        entry->trigger();
        // The item is left empty because only the Handler case reads it, and no row of this table
        // has that effect.
        verifyEffect(effect, argument, QString());
    }

    // Sub-menu heads and separators run nothing, and an entry counts only in its own menu.
    void entriesWithoutAnAction()
    {
        // These captions belong to the heads of sub-menus. Their actions can be triggered like any
        // other, so the program has to ignore them without forwarding anything or showing a
        // message.
        entryOf(toolbar()->tbExport, QStringLiteral("PDF"))->trigger();
        entryOf(toolbar()->tbQR, QStringLiteral("PayPal"))->trigger();
        for (QAction* entry : toolbar()->tbQR->menu()->actions()) {
            if (entry->isSeparator())
                entry->trigger();
        }
        // The template menu's "Text" reported as a choice of the tools button.
        emit toolbar()->MenuItemSelected(toolbar(), toolbar()->tbWerkzeuge,
                                         entryOf(toolbar()->tbQR, QStringLiteral("Text")));
        QVERIFY(m_seen.forwarded.isEmpty());
        QVERIFY(m_seen.windows.isEmpty());
        QVERIFY(m_platform.messages.isEmpty());
    }

    // Holds the buttons whose effect the shared checks can judge. Refresh and the checker button
    // change the window or open the checker instead, so they have tests of their own below, and
    // the drop-downs are covered above.
    void pushButtons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<QString>("argument");
        struct Row
        {
            const char* button;
            Effect effect;
            const char* argument;
        };
        const Row rows[] = {
            {"tbKopieren", Effect::Handler, "QRVorlagenKopieren_Action"},
            {"tbLeinwand", Effect::Window, "frmLeinwand"},
            {"tbSprache", Effect::Window, "frmSprache"},
            {"tbForum", Effect::WebPage, "Supportforum"},
            {"tbHilfe", Effect::WebPage, "Hilfe"},
        };
        for (const QString& language : kLanguages) {
            for (const Row& row : rows) {
                QTest::addRow("%s %s", qPrintable(language), row.button)
                    << language << QString::fromUtf8(row.button) << row.effect << QString::fromUtf8(row.argument);
            }
        }
    }
    void pushButtons()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QFETCH(Effect, effect);
        QFETCH(QString, argument);
        useLanguage(language);
        toolbar()->item(button)->trigger();
        // The copy button runs the handler of the menu item QRVorlagenKopieren, so the entry
        // carries that item's name and not the button's. The row is checked here in full and does
        // not go through verifyEffect.
        if (effect == Effect::Handler) {
            QCOMPARE(m_seen.handlers, QStringList{QStringLiteral("QRVorlagenKopieren -> ") + argument});
            QVERIFY(m_platform.messages.isEmpty());
            return;
        }
        m_seen.handlers.clear(); // forum and help run the menu commands of those names
        verifyEffect(effect, argument, QString());
    }

    // Refresh lays the code out again in the window as it is now (and makes it again
    // when the payload or the look changed).
    void refreshLaysOutTheCodeAgain()
    {
        // Earlier commands may still be making their code; measure the one that stays.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
        QWidget* preview = m_window->Canvas1;
        // The place the layout gave the preview, taken as the reference. Moving it 40 pixels aside
        // next makes the refresh visible: without that, the comparison below would hold even if
        // the button did nothing.
        const int centred = preview->x();
        preview->move(centred + 40, preview->y());
        toolbar()->tbRefresh->trigger();
        QTRY_COMPARE(preview->x(), centred);
        QVERIFY(m_platform.messages.isEmpty());
    }

    // The checker gets the preview picture itself; what the clipboard holds stays there.
    void checkerTakesThePreviewDirectly()
    {
        App* app = App::instance();
        // With the flag on, the press has to hand the preview over to the checker.
        // checkerWithoutThePreview covers the same press with it off.
        app->CheckerQRuebernehmen = true;
        QApplication::clipboard()->setText(QStringLiteral("the user's own text"));
        // Emptied first, so a picture found there later can only have come from this press.
        m_window->ImageWell1->clear();
        // Taken before the press, so it shows the preview as it was when the checker was asked
        // for.
        const QImage preview = m_window->PreviewSnapshot();
        toolbar()->tbDropper->trigger();
        // Switched back right after the press and before the first check that could end the test,
        // so the flag does not stay on for the tests that follow.
        app->CheckerQRuebernehmen = false;
        // The checker opens without waiting for its user.
        QPointer<frmChecker> checker;
        // The macro repeats its expression until it is true, so each try looks for the window
        // again and keeps the result in checker. The extra brackets mark the assignment as meant.
        QTRY_VERIFY((checker = openedWindow<frmChecker>()));
        // The picture is copied out while the checker is open, because the window may be gone
        // after closeModalWindows. The QImage keeps its pixels by itself.
        const QImage tested = checker->picture();
        QCOMPARE(checker->RadioGroup1->SelectedIndex(), 0);
        QVERIFY(closeModalWindows());
        QCOMPARE(tested.size(), preview.size());
        // Comparing images takes the pixel format into account, so the checker's picture is first
        // brought to RGB32, the format the snapshot is compared in.
        QCOMPARE(tested.convertToFormat(QImage::Format_RGB32), preview);
        QCOMPARE(m_window->ImageWell1->pixmap().toImage().convertToFormat(QImage::Format_RGB32), preview);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("the user's own text"));
        QVERIFY(m_platform.messages.isEmpty());
    }

    // The same press with the flag off: the checker must still open, but ImageWell1 has to stay as
    // empty as it was made here.
    void checkerWithoutThePreview()
    {
        App::instance()->CheckerQRuebernehmen = false;
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
        m_window->ImageWell1->clear();
        toolbar()->tbDropper->trigger();
        QTRY_VERIFY(openedWindow<frmChecker>());
        QVERIFY(closeModalWindows());
        QVERIFY(m_window->ImageWell1->pixmap().isNull());
    }

    // A failing command is shown, and the next press works as usual.
    void failingButtonIsReported()
    {
        // Replaces the recorder with an opener that throws, to stand for a window that fails while
        // opening.
        App::RegisterWindow(QStringLiteral("frmLeinwand"), [] { throw std::runtime_error("no canvas"); });
        // An exception that came out of trigger() would pass through Qt's signal code. It is
        // caught here so that it becomes a failure with a clear text.
        try {
            toolbar()->tbLeinwand->trigger();
        } catch (...) {
            QFAIL("the exception left the toolbar");
        }
        QCOMPARE(m_platform.messages.size(), 1);
        // Only the end is compared, so the program may put its own words before the text of the
        // exception.
        QVERIFY(m_platform.messages.first().endsWith(QStringLiteral("no canvas")));
        // The recorder goes back in, not the real opener, which stays in m_realOpeners until the
        // end. The lists are then cleared so that the message just checked does not count against
        // the second press.
        App::RegisterWindow(QStringLiteral("frmLeinwand"), [this] { m_seen.windows << QStringLiteral("frmLeinwand"); });
        clearSeen();
        toolbar()->tbLeinwand->trigger();
        QCOMPARE(m_seen.windows, QStringList{QStringLiteral("frmLeinwand")});
    }

    // A window that is not there yet leaves its button without effect and without a word.
    void windowNotThereYet()
    {
        // An empty function stands for a window with no opener. The press has to notice that and
        // not call it, since calling an empty std::function throws.
        App::RegisterWindow(QStringLiteral("frmSprache"), {});
        toolbar()->tbSprache->trigger();
        QVERIFY(m_platform.messages.isEmpty());
        App::RegisterWindow(QStringLiteral("frmSprache"), [this] { m_seen.windows << QStringLiteral("frmSprache"); });
    }

    // Anything else than the push buttons is not a press.
    void pressOfAnotherItemDoesNothing()
    {
        // The signal is emitted by hand, as if a drop-down button and a separator had been
        // pressed, to reach the program's reaction to Pressed with items it has no command for.
        // All four records must stay empty.
        emit toolbar()->Pressed(toolbar(), toolbar()->tbExport);
        emit toolbar()->Pressed(toolbar(), toolbar()->ToolItem2);
        QVERIFY(m_seen.handlers.isEmpty());
        QVERIFY(m_seen.windows.isEmpty());
        QVERIFY(m_seen.forwarded.isEmpty());
        QVERIFY(m_platform.opened.isEmpty());
    }
};

// The moc output is included after this line because the class with Q_OBJECT is defined in this
// source file and not in a header.
VELTRANO_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
