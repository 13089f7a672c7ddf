/*
 * Checks the application object as startup leaves it, then drives its menu commands by item name
 * and watches what comes out. HandleMenu is the way in for the command tests. What a command does
 * is read from a scoped test platform, which gathers opened addresses and shown messages, or from
 * a counting opener registered in place of a window. The application object and the menu bar are
 * single instances shared by the slots, so whatever one slot registers there is still present for
 * the next.
 */
#include <QAction>
#include <QMenu>
#include <QTest>

#include <stdexcept>

#include "app/App.h"
#include "app/FileTypes.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/MenuBar1.h"
#include "platform/Platform.h"
#include "startup/Startup.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"

// Qt Test runs the private slots in the order they are declared, and a slot with a _data partner
// once for each row of it. The order matters here: the defaults are read before the slots that
// register openers and handlers.
class TestApp : public QObject
{
    Q_OBJECT

private slots:
    // Only reads the trace, so the startup steps must have run before the first slot. The list
    // comparison fixes both the set of steps and their order: a new step, or two swapped ones,
    // fails here.
    void startupOrder()
    {
        QCOMPARE(Startup::Trace(), QStringList({"FileTypes", "App", "MenuHandlers"}));
        QVERIFY(App::instance() != nullptr);
        QCOMPARE(App::instance()->MenuBar(), MenuBar1::instance());
    }

    void defaults()
    {
        // No test before this one changes the application object's state.
        const App& app = *App::instance();
        QCOMPARE(app.Sprache, QStringLiteral("DE"));
        QCOMPARE(app.Code().style().scale, 7);
        QCOMPARE(app.Code().style().level, 0);
        // QCOMPARE allows doubles a tolerance relative to the smaller value, so against 0.0 only
        // an exact zero passes.
        QCOMPARE(app.Bewertung, 0.0);
        QVERIFY(app.settAutoUpdate);
        QVERIFY(app.settToolTippQR);
        QVERIFY(app.settScaleUeberschreiben);
        QVERIFY(!app.settBewertungszufall);
        QVERIFY(!app.settLoeschen);
        QVERIFY(!app.settLetztePosition);
        QVERIFY(!app.settNotifiFull);
        QVERIFY(!app.CheckerQRuebernehmen);
        QVERIFY(app.Werbetext1.isEmpty());
        QVERIFY(app.QRinfo.isEmpty());
        QVERIFY(app.Zuletzt.isEmpty());
        QVERIFY(!app.p);
        // The four numbers below repeat this string part by part: 7, 8, 1 and 1. A new version has
        // to change the string and the matching number together.
        QCOMPARE(app.ShortVersion, QStringLiteral("7.8.1.1"));
        QCOMPARE(app.MajorVersion, 7);
        QCOMPARE(app.MinorVersion, 8);
        QCOMPARE(app.BugVersion, 1);
        QCOMPARE(app.NonReleaseVersion, 1);
        QCOMPARE(app.StageCode, 3);
        QCOMPARE(app.PackageInfo, QStringLiteral("Erstellen Sie QR-Codes."));
    }

    void buildMoment()
    {
        const App& app = *App::instance();
        QDateTime a = app.Erstellungsdatum();
        const QDateTime b = app.Erstellungsdatum();
        // QDateTime built from a date and a time is in local time, and equality compares moments.
        // A build moment given in UTC would match only where the local offset is zero.
        QCOMPARE(a, QDateTime(QDate(2026, 9, 19), QTime(17, 16, 6)));
        a = a.addDays(3); // a caller's change does not reach the next call
        QCOMPARE(app.Erstellungsdatum(), b);
    }

    // The bound rows are commands handled by the application object. The last three are names that
    // must have no handler there: an edit command, a separator and an entry that only opens a
    // sub-menu.
    void menuBindings_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("bound");
        QTest::newRow("export") << "ExportQRPNG" << true;
        QTest::newRow("pdf only code") << "PDFPDFnurQR" << true;
        QTest::newRow("hidden twin") << "ExportQRCodePDFnurQR" << true;
        QTest::newRow("maps") << "MapsOrtungundNavigation" << true;
        QTest::newRow("indexed") << "QRVorlagenTOTPCode" << true;
        // Qt Test turns a plain string cell into a QString as UTF-8, so the source has to stay
        // saved in UTF-8 for this name to match.
        QTest::newRow("umlaut") << "DateiÖffnen" << true;
        QTest::newRow("beta note") << "BetaWarumBeta" << true;
        QTest::newRow("edit menu") << "EditCopy" << false;
        QTest::newRow("separator") << "UntitledSeparator" << false;
        QTest::newRow("sub-menu") << "DateiExportQR" << false;
    }
    void menuBindings()
    {
        QFETCH(QString, item);
        QFETCH(bool, bound);
        // Asks only whether a handler exists; HandleMenu would run the command.
        QCOMPARE(App::instance()->HasMenuHandler(item), bound);
    }

    void everyCommandItemHasAHandler()
    {
        MenuBar1* bar = MenuBar1::instance();
        int commands = 0;
        // findChildren searches the whole tree below the bar, so actions owned by nested sub-menus
        // are reached too, not just the top entries.
        for (QAction* action : bar->findChildren<QAction*>()) {
            if (action->isSeparator() || action->menu() || action->objectName().isEmpty())
                continue;
            // The edit commands have no handler in the application object, as the EditCopy row
            // above shows. The test goes by the name's prefix, so any new command whose name
            // starts with Edit is passed over here as well.
            if (action->objectName().startsWith(QLatin1String("Edit")))
                continue;
            ++commands;
            QVERIFY2(App::instance()->HasMenuHandler(action->objectName()), qPrintable(action->objectName()));
        }
        // Without this count the test would pass with nothing checked if the search found no
        // actions or the filters dropped them all.
        QVERIFY(commands > 0);
    }

    void webPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::newRow("website") << "Website"
                                 << "http"
                                 << ""
                                 << "";
        QTest::newRow("help") << "Hilfe"
                              << "https"
                              << "/VLNR"
                              << "";
        QTest::newRow("what is new") << "Wasistneu"
                                     << "https"
                                     << "/VLNR/x/C3D52159-812C-4B16-A4CB-80541433DA6A"
                                     << "";
        // The expected path holds the escapes as they go out. Encoding the address a second time
        // would turn %E2 into %25E2 and fail the row.
        QTest::newRow("donation, encoded once")
            << "Kaffeespende"
            << "https"
            << "/VLNR/b/CF21960B-F545-41AA-A1A9-261558F1A04D/%E2%98%95%EF%B8%8F-Kaffeespende"
            << "";
        QTest::newRow("forum") << "Supportforum"
                               << "https"
                               << "/forum/index.php"
                               << "board/1-veltrano/";
        QTest::newRow("videos") << "Videoanleitungen"
                                << "https"
                                << "/showcase/10000001"
                                << "";
        QTest::newRow("newsletter") << "KostenlosenNewsletter"
                                    << "https"
                                    << "/f/0a1b2c3d"
                                    << "";
    }
    void webPages()
    {
        QFETCH(QString, item);
        QFETCH(QString, scheme);
        QFETCH(QString, path);
        QFETCH(QString, query);
        // Has to exist before the command runs, so that the address lands in its list. It is local
        // to the slot, so the count of one below holds for a single row.
        ScopedTestPlatform platform;
        QVERIFY(App::instance()->HandleMenu(item));
        QCOMPARE(platform.opened.size(), 1);
        const QUrl url = platform.opened.first();
        QCOMPARE(url.scheme(), scheme);
        // The host is only required to be present; a changed host passes, while a changed scheme,
        // path or query does not.
        QVERIFY(!url.host().isEmpty());
        QCOMPARE(QString::fromLatin1(url.path(QUrl::FullyEncoded).toLatin1()), path);
        QCOMPARE(url.query(QUrl::FullyEncoded), query);
    }

    // A command whose window this program does not have is not reported as handled.
    void windowCommandWithoutItsWindow()
    {
        QVERIFY(App::instance()->HasMenuHandler(QStringLiteral("Betatester")));
        // Every window is there by now: take one away for the test.
        const App::WindowOpener opener = App::RegisterWindow(QStringLiteral("frmBetatester"), {});
        // The result is kept and checked only after the opener is back: a failing QVERIFY leaves
        // the slot at once and would leave the window missing for the tests that follow. The
        // handler itself is still bound, so the false comes from the window's absence and not from
        // an unknown item.
        const bool handled = App::instance()->HandleMenu(QStringLiteral("Betatester"));
        App::RegisterWindow(QStringLiteral("frmBetatester"), opener);
        QVERIFY(!handled);
    }

    // Pairs an item with the name its window is registered under. The one cannot be derived from
    // the other: Cop opens frmAbout.
    void windowCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("result");
        QTest::newRow("settings") << "EinstellungenEinstellungen"
                                  << "frmEinstellungen" << true;
        QTest::newRow("new code") << "DateiNeu"
                                  << "frmNeu" << true;
        QTest::newRow("beta testers") << "Betatester"
                                      << "frmBetatester" << true;
        QTest::newRow("about") << "Cop"
                               << "frmAbout" << true;
        QTest::newRow("rating") << "Bewertung"
                                << "frmBewertung" << true;
    }
    void windowCommands()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(bool, result);
        int opened = 0;
        // Takes the place of the registered opener, so the command raises a counter instead of
        // showing a window. The handler must look the opener up when it is called for this to be
        // seen.
        App::RegisterWindow(window, [&opened] { ++opened; });
        QCOMPARE(App::instance()->HandleMenu(item), result);
        QCOMPARE(App::instance()->HandleMenu(item), result);
        QCOMPARE(opened, 2); // each choice opens the window anew
        // The counting opener refers to a local variable that ends with this call, so one that
        // does nothing replaces it. The earlier opener is not put back: a test added further down
        // that needs the real window has to register it itself.
        App::RegisterWindow(window, [] {});
    }

    // Two rows because a throw of 42 is not caught by a handler for std::exception; the dispatch
    // must cover both.
    void failingHandlerIsReported_data()
    {
        QTest::addColumn<bool>("standardException");
        QTest::newRow("std::exception") << true;
        QTest::newRow("anything else") << false;
    }
    void failingHandlerIsReported()
    {
        // A handler's exception would otherwise leave the menu's slot and the event loop.
        QFETCH(bool, standardException);
        ScopedTestPlatform platform;
        App* app = App::instance();
        // The name belongs to the test alone, and the flag is captured by value because the
        // handler outlives this call. The return type is spelled out since a body that only throws
        // would otherwise be deduced as returning void.
        app->AddMenuHandler(QStringLiteral("TestFailing"), [standardException]() -> bool {
            if (standardException)
                throw std::runtime_error("disk full");
            throw 42;
        });
        // Starts as true so that only a false returned by HandleMenu passes the check below.
        bool result = true;
        try {
            result = app->HandleMenu(QStringLiteral("TestFailing"));
        } catch (...) {
            QFAIL("the exception left the menu dispatch");
        }
        QVERIFY(!result);
        QCOMPARE(platform.messages.size(), 1);
        QVERIFY(platform.messages.first().startsWith(QStringLiteral("Der Befehl konnte nicht ausgeführt werden: ")));
        // A thrown 42 carries no text, so for that row only the fixed beginning of the message is
        // checked.
        if (standardException)
            QVERIFY(platform.messages.first().endsWith(QStringLiteral("disk full")));
    }

    // The kind picks what the step does: 0 returns normally, 1 throws a std::exception, 2 throws
    // an int. An empty shown text stands for no message at all.
    void failingStartupStepIsShownOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("step works") << 0 << true << "";
        QTest::newRow("std::exception") << 1 << false << "no window";
        QTest::newRow("anything else") << 2 << false << "unbekannter Fehler";
    }
    void failingStartupStepIsShownOnce()
    {
        QFETCH(int, kind);
        QFETCH(bool, succeeds);
        QFETCH(QString, shown);
        ScopedTestPlatform platform;
        const bool result = Startup::RunReported([kind] {
            if (kind == 1)
                throw std::runtime_error("no window");
            if (kind == 2)
                throw 42;
        });
        QCOMPARE(result, succeeds);
        // Comparing whole lists checks the number of messages along with the text. Kind 2 must
        // give exactly one entry, "unbekannter Fehler"; kind 0 must give an empty list. Unlike a
        // failing menu command, the reason stands here without an introduction.
        QCOMPARE(platform.messages, shown.isEmpty() ? QStringList() : QStringList{shown});
    }

    void shortcuts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("keys");
        // Item name and its keys; an empty string says that the item must have no shortcut, so one
        // added by accident fails too.
        const char* rows[][2] = {
            {"DateiNeu", "Ctrl+N"},
            {"DateiSeiteneinrichtung", "Ctrl+Shift+P"},
            {"DateiDrucken", "Ctrl+P"},
            {"Update", "F12"},
            {"DateiBeenden", "Ctrl+Q"},
            {"EditUndo", "Ctrl+Z"},
            {"EditCut", "Ctrl+X"},
            {"EditCopy", "Ctrl+C"},
            {"EditPaste", "Ctrl+V"},
            {"EditClear", ""},
            {"EditSelectAll", "Ctrl+A"},
            {"QRVorlagenKopieren", "Ctrl+Shift+C"},
            {"QRVorlagenText", ""},
            {"QRVorlagenQRCodeprogrammieren", "Ctrl+Alt+P"},
            {"AnsichtBedienelemneeunteneinausblenden", "Ctrl+Alt+A"},
            {"AnsichtFensterimmerimVordergrundhalten", "Ctrl+Alt+V"},
            {"EinstellungenEinstellungen", "Ctrl+,"},
            {"Hilfe", "F1"},
            {"Cop", "Ctrl+I"},
            {"Supportforum", "Ctrl+F1"},
            {"Website", ""},
            {"ExportQRPNG", ""},
            {"BetaÖffnen", ""},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
    }
    void shortcuts()
    {
        QFETCH(QString, item);
        QFETCH(QString, keys);
        QAction* action = MenuBar1::instance()->Item(item);
        QVERIFY(action);
        // The keys are compared as parsed sequences, not as text. In "Ctrl+," the comma at the end
        // is read as the key itself; elsewhere a comma separates the strokes of a longer sequence.
        QCOMPARE(action->shortcut(), QKeySequence(keys));
    }

    void fileMenuShape()
    {
        QMenu* file = MenuBar1::instance()->Menu(QStringLiteral("Datei"));
        QVERIFY(file);
        // actions() counts separators and sub-menu entries along with the commands, so even one
        // added separator changes this number and the one below.
        QCOMPARE(file->actions().size(), 15);
        QMenu* exports = MenuBar1::instance()->Menu(QStringLiteral("DateiExportQR"));
        QCOMPARE(exports->actions().size(), 19);
        QStringList tops;
        // Gathers the titles in the bar's order, so moving a menu fails as well as renaming it.
        // The German texts expected below hold only while the language is still the default DE.
        for (QAction* a : MenuBar1::instance()->actions())
            tops << a->text();
        // The texts the window shows in German, each with its access key.
        QCOMPARE(tops, QStringList({"&Datei", "&Bearbeiten", "QR-&Vorlagen", "&Ansicht", "&Einstellungen", "&?"}));
    }
};

VELTRANO_TEST_MAIN(TestApp)
#include "tst_app.moc"
