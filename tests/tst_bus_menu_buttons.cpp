// Every menu button of the program follows one rule: the tool bar's drop-down buttons, the
// designer's "Speichern" and "Leinwände online", the contact page's "vCard Datei...", the
// GiroCode page's "Datei..." and the checker's "Einfügen". A screen reader's show-menu
// action is answered at once and the menu is on show; the Menu key, Shift+F10, Alt+Down and
// Down open the menu, and so do Space and Return where pressing the button is opening its
// menu; and a row of the open menu pressed over the bus closes the menu as a click does, so
// the next request to the window is answered. Down on a button without a menu opens nothing
// and presses nothing.

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/App.h"
#include "checker/SplitButton.h"
#include "mainwindow/Window1.h"
#include "mainwindow/panels/InputPanel.h"
#include "support/AccessibilityBus.h"
#include "support/BusRequests.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/TabPanel.h"

namespace {

const QString Action = QStringLiteral("org.a11y.atspi.Action");

// Content pages of the input tab, from 0.
constexpr int NoPage = -1;
constexpr int ContactPage = 2;
constexpr int EpcPage = 11;

Window1* window()
{
    return Window1::instance();
}

// The fake desktop, but with the menus a control pops up itself on show, as on the desktop.
class ShownMenus : public TestPlatform
{
public:
    QAction* showPopUp(QMenu& menu, const QPoint& at) override { return menu.exec(at); }
};

QMenu* menuOf(QAbstractButton* button)
{
    if (auto* split = qobject_cast<SplitButton*>(button))
        return split->Menu();
    if (auto* push = qobject_cast<QPushButton*>(button))
        return push->menu();
    if (auto* tool = qobject_cast<QToolButton*>(button))
        return tool->menu() ? tool->menu() : (tool->defaultAction() ? tool->defaultAction()->menu() : nullptr);
    return nullptr;
}

struct MenuButton
{
    const char* row;
    const char* window; // the window the button lies in
    int page;           // the content page it lies on
    const char* button;
    int plainRow;      // a row of its menu
    const char* opens; // the window that row opens, if any
    bool pressOpens;   // its press is opening the menu (a split button's is its own)
};

const MenuButton MenuButtons[] = {
    {"tool bar, Vorlagen", "main", NoPage, "tbQRButton", 5, "", true},
    {"tool bar, Export", "main", NoPage, "tbExportButton", 0, "", true},
    // Every row of the tools menu opens a window.
    {"tool bar, Werkzeuge", "main", NoPage, "tbWerkzeugeButton", 5, "frmPDFtools frmPDFtools", true},
    {"designer, Speichern", "designer", NoPage, "PictureButton4", 0, "", true},
    {"designer, Leinwände online", "designer", NoPage, "pbOnline", 0, "", true},
    {"Kontakt, vCard Datei", "main", ContactPage, "pbVCDatei", 0, "", true},
    {"GiroCode, Datei", "main", EpcPage, "pbEPCDatei", 0, "", true},
    {"checker, Einfügen", "checker", NoPage, "Button4", 2, "", false},
};

// Buttons without a menu beside the menu buttons above; a tool-bar button by its item's name.
struct PlainButton
{
    const char* row;
    const char* window;
    int page;
    const char* button;
};

const PlainButton PlainButtons[] = {
    {"tool bar, Kopieren", "main", NoPage, "tbKopieren"},
    {"tool bar, Leinwände", "main", NoPage, "tbLeinwand"},
    {"designer, Bild wählen", "designer", NoPage, "PictureButton2"},
    {"Kontakt, erzeugen", "main", ContactPage, "pbKontaktGEN"},
    {"GiroCode, erzeugen", "main", EpcPage, "pbGiroCodeGEN"},
    {"checker, Öffnen", "checker", NoPage, "Button3"},
};

void placeColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
}

void menuButtonColumns()
{
    placeColumns();
    QTest::addColumn<int>("plainRow");
    QTest::addColumn<QString>("opens");
}

QTestData& menuButtonRow(const MenuButton& button, const QString& suffix = {})
{
    return QTest::newRow(qPrintable(QString::fromUtf8(button.row) + suffix))
           << QString::fromLatin1(button.window) << button.page << QString::fromLatin1(button.button) << button.plainRow
           << QString::fromUtf8(button.opens);
}

} // namespace

class TestBusMenuButtons : public QObject
{
    Q_OBJECT

private:
    ShownMenus fake;
    std::unique_ptr<AccessibilityBus::Presser> presser;

    // The row's button, in its window on show.
    QAbstractButton* button()
    {
        QFETCH(QString, window);
        QFETCH(int, page);
        QFETCH(QString, button);
        QWidget* holder = ::window();
        ::window()->TabPanel1->setSelectedPanelIndex(0);
        if (page != NoPage)
            ::window()->inputPanel()->showPage(page);
        if (window == QLatin1String("designer")) {
            auto* bar = ::window()->findChild<QToolBar*>();
            QAction* item = ::window()->findChild<QAction*>(QStringLiteral("tbLeinwand"));
            if (!bar || !item)
                return nullptr;
            QWidget* start = bar->widgetForAction(item);
            QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        } else if (window == QLatin1String("checker")) {
            ::window()->OpenChecker(false, 0);
        }
        if (window != QLatin1String("main")) {
            if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }))
                return nullptr;
            holder = QApplication::activeModalWidget();
            if (!QTest::qWaitForWindowExposed(holder))
                return nullptr;
        }
        auto* found = holder->findChild<QAbstractButton*>(button);
        if (!found) {
            if (auto* bar = holder->findChild<QToolBar*>())
                found = qobject_cast<QAbstractButton*>(bar->widgetForAction(holder->findChild<QAction*>(button)));
        }
        if (!found || !QTest::qWaitFor([found] { return found->isVisible() && found->isEnabled(); }))
            return nullptr;
        return found;
    }

    // The button's window active and the button holding the focus, as Tab leaves it.
    static QWidget* focusOn(QWidget* control)
    {
        QWidget* top = control->window();
        top->activateWindow();
        if (!QTest::qWaitForWindowActive(top))
            return nullptr;
        control->setFocus(Qt::TabFocusReason);
        if (!QTest::qWaitFor([control] { return QApplication::focusWidget() == control; }))
            return nullptr;
        return top;
    }

private slots:
    void initTestCase()
    {
        const QString missing = BusRequests::showOnTheBus(presser, &fake);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init() { fake.forget(); }

    // What a row opened goes, so that the next starts with the main window alone.
    void cleanup()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window() && top->isVisible())
                top->close();
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
        window()->TabPanel1->setSelectedPanelIndex(0);
        window()->inputPanel()->showPage(0);
    }

    void showMenuIsAnsweredAtOnce_data()
    {
        menuButtonColumns();
        for (const MenuButton& each : MenuButtons)
            menuButtonRow(each);
    }
    void showMenuIsAnsweredAtOnce()
    {
        QAbstractButton* opener = button();
        QVERIFY(opener);
        QPointer<QMenu> menu = menuOf(opener);
        QVERIFY(menu);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(opener);
        const int index = BusRequests::actionIndex(iface, QAccessibleActionInterface::showMenuAction());
        QVERIFY2(index >= 0, "the button lists no show-menu action");

        // The menu runs its own loop; the one who waits looks from a timer whether the answer
        // came while the menu is on show, and then closes it.
        bool seen = false;
        bool answeredWhileShown = false;
        QDBusPendingCall call = presser->call(iface, Action, QStringLiteral("DoAction"), {index});
        QTimer look;
        look.setInterval(5);
        connect(&look, &QTimer::timeout, this, [&] {
            if (!menu || !menu->isVisible())
                return;
            seen = true;
            if (!call.isFinished())
                return;
            answeredWhileShown = !call.isError() && call.reply().arguments().value(0).toBool();
            menu->close();
        });
        look.start();
        QTRY_VERIFY_WITH_TIMEOUT(call.isFinished() && seen && menu && !menu->isVisible(), 60000);
        look.stop();
        QVERIFY2(answeredWhileShown,
                 qPrintable(QStringLiteral("no answer while the menu was on show: %1").arg(call.error().message())));
    }

    void keysOpenTheMenu_data()
    {
        menuButtonColumns();
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const MenuButton& each : MenuButtons) {
            menuButtonRow(each, QStringLiteral(", Menu")) << int(Qt::Key_Menu) << int(Qt::NoModifier);
            menuButtonRow(each, QStringLiteral(", Shift+F10")) << int(Qt::Key_F10) << int(Qt::ShiftModifier);
            menuButtonRow(each, QStringLiteral(", Alt+Down")) << int(Qt::Key_Down) << int(Qt::AltModifier);
            menuButtonRow(each, QStringLiteral(", Down")) << int(Qt::Key_Down) << int(Qt::NoModifier);
            menuButtonRow(each, QStringLiteral(", keypad Down")) << int(Qt::Key_Down) << int(Qt::KeypadModifier);
            if (!each.pressOpens)
                continue;
            menuButtonRow(each, QStringLiteral(", Space")) << int(Qt::Key_Space) << int(Qt::NoModifier);
            menuButtonRow(each, QStringLiteral(", Return")) << int(Qt::Key_Return) << int(Qt::NoModifier);
            menuButtonRow(each, QStringLiteral(", Enter")) << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }
    void keysOpenTheMenu()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QAbstractButton* opener = button();
        QVERIFY(opener);
        QPointer<QMenu> menu = menuOf(opener);
        QVERIFY(menu);
        QWidget* top = focusOn(opener);
        QVERIFY(top);

        // The menu runs its own loop inside the key; it is closed once it is seen.
        bool seen = false;
        QTimer look;
        look.setInterval(5);
        connect(&look, &QTimer::timeout, this, [&] {
            if (menu && menu->isVisible() && QApplication::activePopupWidget() == menu) {
                seen = true;
                menu->close();
            }
        });
        look.start();
        QTest::keyClick(top->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY2(seen, "the key opened no menu");
        look.stop();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Down keeps to menu buttons: on any other button it moves the focus on as Tab does, or
    // leaves it, and neither presses the button nor opens anything.
    void downOnAPlainButton_data()
    {
        placeColumns();
        for (const PlainButton& each : PlainButtons)
            QTest::newRow(each.row) << QString::fromLatin1(each.window) << each.page
                                    << QString::fromLatin1(each.button);
    }
    void downOnAPlainButton()
    {
        QAbstractButton* plain = button();
        QVERIFY(plain);
        QVERIFY(!menuOf(plain));
        QWidget* top = focusOn(plain);
        QVERIFY(top);
        QTest::keyClick(top->windowHandle(), Qt::Key_Tab);
        QPointer<QWidget> tabbed = QApplication::focusWidget();
        QVERIFY(focusOn(plain));

        BusRequests::OpenedWindows opened;
        QSignalSpy pressed(plain, &QAbstractButton::pressed);
        QSignalSpy clicked(plain, &QAbstractButton::clicked);
        bool popUp = false;
        QTimer look;
        look.setInterval(5);
        connect(&look, &QTimer::timeout, this, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popUp = true;
                popup->close();
            }
        });
        look.start();
        QTest::keyClick(top->windowHandle(), Qt::Key_Down);
        // Whatever the key queued runs first.
        QCoreApplication::processEvents();
        look.stop();
        QVERIFY2(!popUp, "Down opened a menu");
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(opened.opened.join(QLatin1String("; ")), QString());
        QVERIFY(QApplication::activeWindow() == top);
        QWidget* now = QApplication::focusWidget();
        QVERIFY2(now == plain || now == tabbed,
                 qPrintable(QStringLiteral("Down moved the focus to %1, Tab to %2")
                                .arg(now ? now->objectName() : QStringLiteral("nothing"),
                                     tabbed ? tabbed->objectName() : QStringLiteral("nothing"))));
    }

    void aRowPressedClosesItsMenu_data()
    {
        menuButtonColumns();
        for (const MenuButton& each : MenuButtons)
            menuButtonRow(each);
    }
    void aRowPressedClosesItsMenu()
    {
        QFETCH(int, plainRow);
        QFETCH(QString, opens);
        QAbstractButton* opener = button();
        QVERIFY(opener);
        QPointer<QMenu> menu = menuOf(opener);
        QVERIFY(menu);
        QPointer<QWidget> top = opener->window();
        BusRequests::OpenedWindows opened;

        // The menu runs its own loop inside the click that opens it; the tool works from a
        // timer: it presses the row, then, once that is answered, asks the window for the
        // focus on one of its controls. A menu left open is closed at the end.
        enum class Step { AwaitMenu, AwaitRow, AwaitTurn, AskNext, AwaitNext, Done } step = Step::AwaitMenu;
        QDBusPendingCall row = QDBusPendingCall::fromError(QDBusError());
        QDBusPendingCall next = QDBusPendingCall::fromError(QDBusError());
        QPointer<QWidget> nextControl;
        bool openAtNext = false;
        QTimer user;
        user.setInterval(5);
        connect(&user, &QTimer::timeout, this, [&] {
            switch (step) {
            case Step::AwaitMenu: {
                if (!menu || !menu->isVisible())
                    return;
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
                row = presser->call(face->child(plainRow), Action, QStringLiteral("DoAction"), {0});
                step = Step::AwaitRow;
                return;
            }
            case Step::AwaitRow:
                // What the press does comes after its answer: the loop goes round once more.
                if (!row.isFinished())
                    return;
                step = Step::AwaitTurn;
                QTimer::singleShot(0, this, [&step] { step = Step::AskNext; });
                return;
            case Step::AwaitTurn:
                return;
            case Step::AskNext:
                // A window the row opened has gone first.
                if (!top || (QApplication::activeModalWidget() && QApplication::activeModalWidget() != top))
                    return;
                nextControl = BusRequests::firstTabStop(top, opener);
                if (!nextControl) {
                    step = Step::Done;
                    return;
                }
                next = presser->call(QAccessible::queryAccessibleInterface(nextControl),
                                     QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"));
                step = Step::AwaitNext;
                return;
            case Step::AwaitNext:
                if (!next.isFinished())
                    return;
                openAtNext = menu && menu->isVisible();
                step = Step::Done;
                return;
            case Step::Done:
                if (menu && menu->isVisible() && menu->isEnabled())
                    menu->close();
                return;
            }
        });
        user.start();
        // Where a user clicks to open it: a split button's menu part lies at its right end.
        const QPoint at = qobject_cast<SplitButton*>(opener)
                              ? QPoint(opener->width() - SplitButton::ArrowWidth / 2, opener->height() / 2)
                              : opener->rect().center();
        QTest::mouseClick(opener, Qt::LeftButton, {}, at);
        QTRY_VERIFY_WITH_TIMEOUT(step == Step::Done && (!menu || !menu->isVisible()), 60000);
        user.stop();
        QVERIFY2(!row.isError() && row.reply().arguments().value(0).toBool(), "the row was refused");
        QCOMPARE(opened.opened.join(QLatin1String("; ")), opens);
        QVERIFY2(nextControl, "the window has no control to ask");
        QVERIFY2(!openAtNext, "the menu stayed open after its row was pressed");
        QVERIFY2(
            !next.isError() && next.reply().arguments().value(0).toBool(),
            qPrintable(QStringLiteral("the window refused the next request, to %1").arg(nextControl->objectName())));
        // The focus within the window: the window need not be the active one.
        QTRY_COMPARE(nextControl->window()->focusWidget(), nextControl.data());
    }
};

VELTRANO_TEST_MAIN(TestBusMenuButtons)
#include "tst_bus_menu_buttons.moc"
