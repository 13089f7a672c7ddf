// The code editor's menu bar: its items, and who answers them.
#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include <memory>
#include <stdexcept>

#include "app/App.h"
#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "tools/editor/MenuBarProgrammieren.h"

// The tests share the one menu bar that instance() returns, so a test has to leave no handler of
// its own behind. Window handlers end with the object they were added for; a function registered
// with App has to be replaced by hand.
class TestMenusEditor : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

    MenuBarProgrammieren* bar() const { return MenuBarProgrammieren::instance(); }

private slots:
    void initTestCase() { Platform::setInstance(&m_platform); }
    // The platform is a member of this object, so the global pointer to it is cleared before the
    // member goes.
    void cleanupTestCase() { Platform::setInstance(nullptr); }
    // failingWindowHandlerIsReported counts messages and expects exactly one, so those of earlier
    // tests are dropped first.
    void init() { m_platform.messages.clear(); }

    void items_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries"); // name|caption|shortcut|icon? ("-" separators)
        // Each entry has four parts, and an empty one stands for nothing set:
        // "EditUndo|&Rückgängig|Ctrl+Z|" has a shortcut but no icon, and a separator is always
        // "name|-||".
        QTest::newRow("file") << "DateiMenu"
                              << QStringList{
                                     "DateiNeu|&Neu||icon",          "UntitledSeparator|-||",
                                     "DateiÖffnen|Ö&ffnen...||icon", "DateiSpeichernunter|&Speichern unter...||icon",
                                     "UntitledSeparator0|-||",       "DateiDrucken|&Drucken||icon",
                                     "UntitledSeparator1|-||",       "DateiFensterschließen|Fens&ter schließen||icon"};
        QTest::newRow("edit") << "EditMenu"
                              << QStringList{"EditUndo|&Rückgängig|Ctrl+Z|",
                                             "EditSeparator1|-||",
                                             "EditCut|Aus&schneiden|Ctrl+X|",
                                             "EditCopy|&Kopieren|Ctrl+C|",
                                             "EditPaste|&Einfügen|Ctrl+V|",
                                             "EditClear|&Löschen||",
                                             "EditSeparator2|-||",
                                             "EditSelectAll|&Alles auswählen|Ctrl+A|",
                                             "UntitledSeparator2|-||",
                                             "BearbeitenSuchenundersetzen|Suchen &und ersetzen|Ctrl+Shift+E|icon"};
    }
    void items()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        QMenu* shown = bar()->Menu(menu);
        QVERIFY(shown);
        QStringList seen;
        // The actions come in menu order, separators included, so the comparison at the end also
        // fails on a moved, missing or extra item.
        for (QAction* entry : shown->actions()) {
            QVERIFY(entry->isVisible());
            QVERIFY(!entry->isChecked());
            // All four parts are joined even when empty, so the number of bars stays the same and
            // the text can be compared with the table as it is.
            seen << QStringList{entry->objectName(), entry->isSeparator() ? QStringLiteral("-") : entry->text(),
                                entry->shortcut().toString(),
                                entry->icon().isNull() ? QString() : QStringLiteral("icon")}
                        .join(QLatin1Char('|'));
        }
        QCOMPARE(seen, entries);
    }

    void oneBarForTheRun()
    {
        MenuBarProgrammieren* first = bar();
        QCOMPARE(bar(), first);
        QStringList tops;
        // Only the bar's own level is read here; the items inside the two menus are checked by
        // items().
        for (QAction* menu : first->actions())
            tops << menu->objectName();
        QCOMPARE(tops, QStringList({"DateiMenu", "EditMenu"}));
    }

    // The editor window's handler answers its items; the application's handler of the same
    // name is never reached while the window is there, and is again once it has gone.
    void windowHandlerComesFirst()
    {
        int opened = 0;
        // The application answers DateiNeu by opening the window registered as frmNeu, so this
        // counter shows when the choice got past the window's handler.
        App::RegisterWindow(QStringLiteral("frmNeu"), [&opened] { ++opened; });
        auto window = std::make_unique<QObject>();
        int emptied = 0;
        // A plain QObject is enough to stand for the window: the handler is tied to its lifetime,
        // not to its type.
        bar()->AddMenuHandler(window.get(), QStringLiteral("DateiNeu"), [&emptied] {
            ++emptied;
            return true;
        });
        QVERIFY(bar()->Choose(QStringLiteral("DateiNeu")));
        QCOMPARE(emptied, 1);
        QCOMPARE(opened, 0);
        // Destroying the owner is all that ends the handler; nothing removes it by name. The same
        // choice must then leave emptied at 1 and raise opened to 1.
        window.reset();
        QVERIFY(bar()->Choose(QStringLiteral("DateiNeu")));
        QCOMPARE(emptied, 1);
        QCOMPARE(opened, 1);
        // The registered function refers to the local counter, so an empty one takes its place
        // before the counter goes out of scope.
        App::RegisterWindow(QStringLiteral("frmNeu"), {});
    }

    void failingWindowHandlerIsReported()
    {
        QObject window;
        bar()->AddMenuHandler(&window, QStringLiteral("DateiDrucken"),
                              []() -> bool { throw std::runtime_error("no printer"); });
        // QFAIL returns from the test, so an exception that escapes Choose is told apart from one
        // that was caught but not reported, which the message count below would show.
        try {
            bar()->Choose(QStringLiteral("DateiDrucken"));
        } catch (...) {
            QFAIL("the exception left the menu");
        }
        QCOMPARE(m_platform.messages.size(), 1);
        // Only the end is compared: the message may open with any wording as long as the
        // exception's own text closes it.
        QVERIFY(m_platform.messages.first().endsWith(QStringLiteral("no printer")));
    }

    void editEntriesActOnTheFocusedField()
    {
        QMainWindow window;
        auto* field = new QLineEdit(QStringLiteral("Mein Code"));
        window.setCentralWidget(field);
        window.show();
        // A field holds the keyboard focus only in an active window, and the edit items act on the
        // focused field, so the test waits for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QVERIFY(bar()->Choose(QStringLiteral("EditSelectAll")));
        QCOMPARE(field->selectedText(), QStringLiteral("Mein Code"));
        QVERIFY(bar()->Choose(QStringLiteral("EditCut")));
        QVERIFY(field->text().isEmpty());
        // The cut is a single undo step, so one EditUndo brings the whole text back.
        QVERIFY(bar()->Choose(QStringLiteral("EditUndo")));
        QCOMPARE(field->text(), QStringLiteral("Mein Code"));
    }
};

VELTRANO_TEST_MAIN(TestMenusEditor)
#include "tst_menus_editor.moc"
