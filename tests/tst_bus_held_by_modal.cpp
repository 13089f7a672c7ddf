// Whatever the mouse and the keys cannot reach takes no changing request from the
// accessibility bus either. With a menu open in front (one a button opens, one of the menu
// bar), a window shown modal without a loop of its own, or the quit question over the main
// window, an assistive tool asks over the real bus for everything the bridge offers on every
// control below: every action, a new value, a new text, a caret, a selection, the focus, also
// in the shapes the bridge takes through its properties interface, and the items of the
// closed menus. Nothing changes, nothing opens and nothing is said; what is in front still
// takes the tool's requests, and the controls below answer again once it has gone. A press
// the bridge took just before a window came in front is not carried out under it.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "support/AccessibilityBus.h"
#include "support/BusRequests.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/TabPanel.h"
#include "widgets/modal/RaziduzoModalInstance.h"

namespace {

const QString Payload = QStringLiteral("https://example.org/alles-bleibt-wie-es-ist");
const QString Action = QStringLiteral("org.a11y.atspi.Action");
const QString Editable = QStringLiteral("org.a11y.atspi.EditableText");

// Content pages of the input tab, from 0.
constexpr int NoPage = -1;
constexpr int TextPageIndex = 0;
constexpr int ContactPage = 2;
constexpr int EpcPage = 11;

Window1* window()
{
    return Window1::instance();
}

QPlainTextEdit* mainText()
{
    return window()->textPage()->payloadArea();
}

// What is in front of the main window now.
enum class Front { ButtonMenu, MenuBarMenu, ModalWindow, QuitQuestion };

RaziduzoModalInstance* quitQuestion()
{
    for (auto* overlay : window()->findChildren<RaziduzoModalInstance*>()) {
        if (overlay->isVisible())
            return overlay;
    }
    return nullptr;
}

// The index of an action the bridge lists on an object.
int actionIndex(QAccessibleInterface* iface, const QString& name)
{
    return iface && iface->actionInterface() ? int(iface->actionInterface()->actionNames().indexOf(name)) : -1;
}

} // namespace

class TestBusHeldByModal : public QObject
{
    Q_OBJECT

private:
    TestPlatform fake;
    std::unique_ptr<AccessibilityBus::Presser> presser;

    QDBusPendingCall pressOverBus(QWidget* control)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        return presser->call(iface, Action, QStringLiteral("DoAction"),
                             {actionIndex(iface, QAccessibleActionInterface::pressAction())});
    }

    // The main text takes a new text over the bus again, and gets its own back.
    void mainTextAnswersAgain()
    {
        const QString again = QStringLiteral("https://example.org/wieder-erreichbar");
        QDBusPendingCall call = presser->call(QAccessible::queryAccessibleInterface(mainText()), Editable,
                                              QStringLiteral("SetTextContents"), {again});
        QTRY_VERIFY(call.isFinished());
        QVERIFY2(call.reply().arguments().value(0).toBool(), "the main text was refused with nothing in front");
        QCOMPARE(mainText()->toPlainText(), again);
        mainText()->setPlainText(Payload);
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 60000);
    }

    // Opens the front, asks for everything below it, answers the front's own control and
    // checks that nothing below changed and that it answers again once the front has gone.
    void nothingBelowTakesARequest(Front front, const QString& opener, int page = NoPage)
    {
        QList<QPointer<QWidget>> covered{window()};
        QStringList stateBefore;
        QStringList windowsBefore;
        QStringList stateUnder;
        QStringList windowsUnder;
        QStringList saidUnder;
        QList<BusRequests::Request> requests;
        QDBusPendingCall own = QDBusPendingCall::fromError(QDBusError());
        QPointer<QWidget> inFront;

        // Once the front is there: the requests on everything below and one on the front's
        // own control; once all are answered, the state below is taken again.
        // A dialog or menu a request opened is noted and sent away, so that its loop ends;
        // once the state below is taken, what the front's own control opens goes as well.
        QStringList opened;
        bool noting = true;
        QList<QPointer<QWidget>> there;
        QTimer sweeper;
        sweeper.setInterval(5);
        connect(&sweeper, &QTimer::timeout, this, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                const bool holds = qobject_cast<QDialog*>(top) || qobject_cast<QMenu*>(top) || top->isModal();
                if (!top->isVisible() || !holds || top == inFront || there.contains(top))
                    continue;
                if (noting)
                    opened << QString::fromLatin1(top->metaObject()->className()) + QLatin1Char(' ')
                                  + top->objectName();
                if (auto* dialog = qobject_cast<QDialog*>(top))
                    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
                else
                    QMetaObject::invokeMethod(top, &QWidget::close, Qt::QueuedConnection);
            }
        });
        const auto ask = [&](const std::function<bool(const QObject*)>& isFront) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible())
                    there << top;
            }
            sweeper.start();
            stateBefore = BusRequests::stateOfAll(covered);
            windowsBefore = BusRequests::shownWindows();
            for (const QPointer<QWidget>& top : covered)
                requests << BusRequests::requestEverything(*presser, top, isFront);
        };
        const auto answered = [&] { return BusRequests::allAnswered(requests); };
        const auto takeStateUnder = [&] {
            stateUnder = BusRequests::stateOfAll(covered);
            windowsUnder = BusRequests::shownWindows();
            saidUnder = fake.messages + fake.fileCaptions;
            for (const QUrl& url : std::as_const(fake.opened))
                saidUnder << url.toString();
            noting = false;
        };

        switch (front) {
        case Front::ButtonMenu: {
            // "window/button": the tool bar button that opens the window, the button in it.
            QWidget* holder = window();
            if (page != NoPage)
                showPage(page);
            if (opener.contains(QLatin1Char('/'))) {
                auto* bar = window()->findChild<QToolBar*>();
                QAction* item = window()->findChild<QAction*>(opener.section(QLatin1Char('/'), 0, 0));
                QVERIFY(bar && item);
                QWidget* start = bar->widgetForAction(item);
                QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
                QTRY_VERIFY(holder = QApplication::activeModalWidget());
                QVERIFY(QTest::qWaitForWindowExposed(holder));
                covered << holder;
                // The designer checks its code's readability once it opens; the check ends first.
                if (auto* readability = holder->findChild<QLabel*>(QStringLiteral("lblLesbarkeit")))
                    QTRY_VERIFY_WITH_TIMEOUT(
                        !readability->text().isEmpty() && !readability->text().endsWith(QChar(0x2026)), 60000);
            }
            auto* button = holder->findChild<QAbstractButton*>(opener.section(QLatin1Char('/'), -1));
            QVERIFY(button);
            QTRY_VERIFY(button->isVisible() && button->isEnabled());
            // The menu runs its own loop inside the click; the tool works from a timer.
            enum class Step { AwaitMenu, AwaitAnswers, AwaitOwn, Closing, Done } step = Step::AwaitMenu;
            QTimer user;
            user.setInterval(5);
            connect(&user, &QTimer::timeout, this, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (step == Step::AwaitOwn && own.isFinished())
                    step = Step::Closing;
                if (step == Step::Closing) {
                    // An item pressed over the bus closes its menu as a click does; one left
                    // open the user closes once it takes keys again (the designer's online load
                    // holds its button and the button's menu until the load ends).
                    if (!menu)
                        step = Step::Done;
                    else if (menu->isEnabled())
                        QTest::keyClick(menu, Qt::Key_Escape);
                    return;
                }
                if (!menu || step == Step::Done || step == Step::AwaitOwn)
                    return;
                if (step == Step::AwaitMenu) {
                    inFront = menu;
                    ask({});
                    step = Step::AwaitAnswers;
                    return;
                }
                if (!answered())
                    return;
                takeStateUnder();
                step = Step::AwaitOwn;
                // The menu's own first plain item still takes a press.
                const QList<QAction*> items = menu->actions();
                const auto plain = std::find_if(items.cbegin(), items.cend(), [](const QAction* item) {
                    return !item->isSeparator() && !item->menu() && item->isEnabled() && item->isVisible();
                });
                QAccessibleInterface* menuFace = QAccessible::queryAccessibleInterface(menu);
                const int index = int(plain - items.cbegin());
                own = presser->call(menuFace->child(index), Action, QStringLiteral("DoAction"), {0});
            });
            user.start();
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QTRY_VERIFY_WITH_TIMEOUT(step == Step::Done && own.isFinished(), 120000);
            user.stop();
            QVERIFY2(own.reply().arguments().value(0).toBool(), "the menu's own item was refused");
            QTRY_VERIFY(!QApplication::activePopupWidget());
            break;
        }
        case Front::MenuBarMenu: {
            QMenuBar* bar = window()->menuBar();
            QAction* title = bar->actions().value(opener.toInt());
            QVERIFY(title && title->menu());
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
            QTRY_VERIFY(QApplication::activePopupWidget() == title->menu());
            inFront = title->menu();
            ask({});
            QTRY_VERIFY_WITH_TIMEOUT(answered(), 120000);
            takeStateUnder();
            // The open menu's first plain item still takes a press; the user closes the menu.
            QMenu* menu = title->menu();
            const QList<QAction*> items = menu->actions();
            const auto plain = std::find_if(items.cbegin(), items.cend(), [](const QAction* item) {
                return !item->isSeparator() && !item->menu() && item->isEnabled() && item->isVisible();
            });
            QVERIFY(plain != items.cend());
            own = presser->call(QAccessible::queryAccessibleInterface(menu)->child(int(plain - items.cbegin())), Action,
                                QStringLiteral("DoAction"), {0});
            QTRY_VERIFY(own.isFinished());
            if (QApplication::activePopupWidget() == menu)
                QTest::keyClick(menu, Qt::Key_Escape);
            break;
        }
        case Front::ModalWindow: {
            QWidget* below = nullptr;
            if (opener == QLatin1String("Checker")) {
                window()->OpenChecker(false, 0);
            } else {
                window()->MenExport(opener);
                QTRY_VERIFY(below = QApplication::activeModalWidget());
                QVERIFY(QTest::qWaitForWindowExposed(below));
                auto* settings = below->findChild<QWidget*>(QStringLiteral("lblSeitenränder"));
                QVERIFY(settings);
                QTest::mouseClick(settings, Qt::LeftButton, {}, settings->rect().center());
                covered << below;
            }
            QTRY_VERIFY(QApplication::activeModalWidget() && QApplication::activeModalWidget() != below);
            inFront = QApplication::activeModalWidget();
            QVERIFY(QTest::qWaitForWindowExposed(inFront));
            ask({});
            QTRY_VERIFY_WITH_TIMEOUT(answered(), 120000);
            takeStateUnder();
            QVERIFY2(inFront, "the window in front went under the requests");
            // The window in front takes the focus on one of its controls.
            QWidget* control = nullptr;
            for (QWidget* child : inFront->findChildren<QWidget*>()) {
                if (child->isVisible() && child->isEnabled() && child->focusPolicy() & Qt::TabFocus) {
                    control = child;
                    break;
                }
            }
            QVERIFY(control);
            own = presser->call(QAccessible::queryAccessibleInterface(control),
                                QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"));
            QTRY_VERIFY(own.isFinished());
            QTRY_COMPARE(QApplication::focusWidget(), control);
            break;
        }
        case Front::QuitQuestion: {
            window()->QuitRequest();
            QTRY_VERIFY(quitQuestion() && !quitQuestion()->IsAnimating());
            RaziduzoModalInstance* overlay = quitQuestion();
            inFront = overlay;
            ask([overlay](const QObject* object) { return object == overlay; });
            QTRY_VERIFY_WITH_TIMEOUT(answered(), 120000);
            takeStateUnder();
            // Its second button answers "no", pressed over the bus.
            auto* no = overlay->findChildren<QAbstractButton*>(QStringLiteral("buttonAction")).value(1);
            QVERIFY(no);
            own = pressOverBus(no);
            QTRY_VERIFY(own.isFinished());
            QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), 10000);
            break;
        }
        }

        sweeper.stop();
        QVERIFY(!requests.isEmpty());
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1String("; "))));
        const QStringList taken = BusRequests::taken(requests);
        QVERIFY2(taken.isEmpty(), qPrintable(QStringLiteral("%1 of %2 requests taken, first: %3")
                                                 .arg(taken.size())
                                                 .arg(requests.size())
                                                 .arg(taken.mid(0, 8).join(QLatin1String("; ")))));
        QVERIFY2(stateUnder == stateBefore, qPrintable(BusRequests::difference(stateBefore, stateUnder)));
        QCOMPARE(windowsUnder, windowsBefore);
        QVERIFY2(saidUnder.isEmpty(), qPrintable(saidUnder.join(QLatin1Char('\n'))));
        QVERIFY2(!own.isError() && own.reply().arguments().value(0).toBool(), "what is in front was refused");

        cleanup();
        mainTextAnswersAgain();
    }

    // Page `index` of the input tab is on show, so that its controls take clicks.
    static void showPage(int index)
    {
        window()->TabPanel1->setSelectedPanelIndex(0);
        window()->inputPanel()->showPage(index);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        const QString missing = BusRequests::showOnTheBus(presser, &fake);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        mainText()->setPlainText(Payload);
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 60000);
        fake.forget();
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    }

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
        if (RaziduzoModalInstance* overlay = quitQuestion()) {
            QTRY_VERIFY(!overlay->IsAnimating());
            overlay->Hide();
            QTRY_VERIFY(!overlay->isVisible());
        }
        showPage(TextPageIndex);
    }

    // A menu Qt opens itself from a button, in the button's click.
    void underAButtonsMenu_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page"); // the content page the button is on
        QTest::newRow("Export") << "tbExportButton" << NoPage;
        QTest::newRow("Vorlagen") << "tbQRButton" << NoPage;
        QTest::newRow("Werkzeuge") << "tbWerkzeugeButton" << NoPage;
        QTest::newRow("designer, Speichern") << "tbLeinwand/PictureButton4" << NoPage;
        QTest::newRow("designer, Leinwände online") << "tbLeinwand/pbOnline" << NoPage;
        QTest::newRow("Kontakt, vCard-Datei") << "pbVCDatei" << ContactPage;
        QTest::newRow("GiroCode, Datei") << "pbEPCDatei" << EpcPage;
    }
    void underAButtonsMenu()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        nothingBelowTakesARequest(Front::ButtonMenu, button, page);
    }

    void underTheMenuBarsMenu() { nothingBelowTakesARequest(Front::MenuBarMenu, QStringLiteral("0")); }

    // A window shown modal without a loop of its own, over the main window (and the window
    // that opened it).
    void underAModalWindow_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("Word export and its page settings") << "Word";
        QTest::newRow("checker") << "Checker";
    }
    void underAModalWindow()
    {
        QFETCH(QString, opener);
        nothingBelowTakesARequest(Front::ModalWindow, opener);
    }

    void underTheQuitQuestion() { nothingBelowTakesARequest(Front::QuitQuestion, QString()); }

    // Two presses sent back to back reach the program in one turn of its loop: the first
    // opens a window in front, the second must not be carried out under it.
    void aPressTakenBeforeAWindowOpensIsDroppedUnderIt_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("Qt's own press of a push button, Leeren") << "PushButton1";
        QTest::newRow("a tool bar button's press, Kopieren") << "tbKopieren";
    }

    void aPressTakenBeforeAWindowOpensIsDroppedUnderIt()
    {
        QFETCH(QString, second);
        auto* checker = qobject_cast<QToolBar*>(window()->findChild<QToolBar*>());
        QVERIFY(checker);
        QAction* check = window()->findChild<QAction*>(QStringLiteral("tbDropper"));
        QVERIFY(check);
        QWidget* opener = checker->widgetForAction(check);
        QWidget* other = window()->findChild<QWidget*>(second);
        if (!other) {
            QAction* item = window()->findChild<QAction*>(second);
            QVERIFY(item);
            other = checker->widgetForAction(item);
        }
        QVERIFY(opener && other);
        QVERIFY(other->isVisible() && other->isEnabled());
        const QList<QPointer<QWidget>> below{window()};
        const QStringList before = BusRequests::stateOfAll(below);

        QDBusPendingCall first = pressOverBus(opener);
        QDBusPendingCall then = pressOverBus(other);
        QTRY_VERIFY(first.isFinished() && then.isFinished());
        QTRY_VERIFY(QApplication::activeModalWidget());
        QPointer<QWidget> opened = QApplication::activeModalWidget();
        // Every press waiting to be carried out has had its turn: those due at once, and a
        // button held down until its click.
        bool turnCame = false;
        QTimer::singleShot(0, this, [&turnCame] { turnCame = true; });
        QTRY_VERIFY(turnCame && !qobject_cast<QAbstractButton*>(other)->isDown());
        QCOMPARE(QApplication::activeModalWidget(), opened.data());
        const QStringList under = BusRequests::stateOfAll(below);
        QVERIFY2(under == before, qPrintable(BusRequests::difference(before, under)));
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
    }
};

VELTRANO_TEST_MAIN(TestBusHeldByModal)
#include "tst_bus_held_by_modal.moc"
