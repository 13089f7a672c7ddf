// No command out of the keyboard's or a screen reader's reach: the tool bar is one Tab stop
// that the arrow keys walk and Space, Return (and Down, for a drop-down) press; F10 and Alt
// alone lead into the menu bar; the settings window's section headers are Tab stops that open
// and close their sections, and whatever takes the focus is scrolled into view; the Word
// window's page settings open from the keyboard; and every control of every window and page
// that answers a click is a Tab stop with a press action. Keys go to the focused control as
// the keyboard sends them; presses go through the desktop's accessibility bus (the test runs
// with the bus, see tests/support/with-accessibility-bus.sh), as a screen reader sends them.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "app/App.h"
#include "app/Language.h"
#include "dialogs/settings/frmEinstellungen.h"
#include "export/word/frmWord.h"
#include "forms/ControlTable.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Toolbar_QR.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "support/AccessibilityBus.h"
#include "support/FormKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "support/WindowsByName.h"
#include "tools/editor/MenuBarProgrammieren.h"
#include "widgets/RaziduzoAccordion.h"
#include "widgets/RaziduzoAccordionHeader.h"
#include "widgets/TabPanel.h"

using namespace FormKit;

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QStringList actionsOf(QObject* object)
{
    QAccessibleInterface* face = accessible(object);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QStringList();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

// Runs `work` once a menu has opened: a tool-bar menu runs a loop of its own, and the key
// that opened it returns only when it has closed.
void whenMenuOpens(std::function<void(QMenu*)> work)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, work] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            poll->stop();
            poll->deleteLater();
            work(menu);
        }
    });
    poll->start();
}

// The accessibility bus, as a screen reader on this desktop reaches it.
QDBusConnection readerBus()
{
    static const QString name = QStringLiteral("keyboard-reach-reader");
    if (!QDBusConnection(name).isConnected())
        QDBusConnection::connectToBus(AccessibilityBus::address(), name);
    return QDBusConnection(name);
}

// A call over the bus to this program's own bridge, answered while the test waits.
QDBusMessage callProgram(const QString& path, const QString& interface, const QString& method,
                         const QVariantList& arguments)
{
    const QDBusConnection bus = readerBus();
    return AccessibilityBus::waitedCall(
        bus, AccessibilityBus::method(AccessibilityBus::programOn(bus), path, interface, method, arguments));
}

// The control's action of that name, done as a screen reader does it: through the bus.
bool doActionOverTheBus(QWidget* control, const QString& action)
{
    QAccessibleInterface* face = accessible(control);
    if (!face)
        return false;
    const int index = actionsOf(control).indexOf(action);
    if (index < 0)
        return false;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(face));
    const QDBusMessage reply = callProgram(path, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"),
                                           {index});
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool isQtInput(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)
           || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w)
           || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QMenuBar*>(w)
           || qobject_cast<const QMenu*>(w);
}

bool showsFinger(const QWidget* w)
{
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

bool hasClickHandler(const QWidget* w)
{
    for (QObject* child : w->children()) {
        if (auto* hub = dynamic_cast<ControlTable::EventHub*>(child))
            return !hub->mouseDown.empty();
    }
    return false;
}

// A control that answers a click, told by what the user sees and what its window bound: a
// link label, a click handler of its row, the pointing hand over it at rest or once the
// pointer enters it (on the control or on its window).
bool answersClick(QWidget* w)
{
    if (isQtInput(w))
        return false;
    // The parts of Qt's own controls (a scroll area's viewport, a combo box's list).
    for (QWidget* up = w->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (isQtInput(up))
            return false;
    }
    // A panel whose tabs take the click is reached through its tab bar.
    for (const QTabBar* tabs : w->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        if (tabs->focusPolicy() & Qt::TabFocus)
            return false;
    }
    // The preview opens its menu with the right button only; the commands of that menu are
    // in the menu bar and the tool bar.
    if (w->objectName() == QLatin1String("Canvas1") && qobject_cast<Window1*>(w->window()))
        return false;
    if (w->inherits("LinkLabel") || hasClickHandler(w) || showsFinger(w))
        return true;
    QWidget* window = w->window();
    const bool windowFingerBefore = showsFinger(window);
    const QPointF middle = QRectF(w->rect()).center();
    QEnterEvent enter(middle, w->mapTo(window, middle), w->mapToGlobal(middle));
    QApplication::sendEvent(w, &enter);
    const bool finger = showsFinger(w) || (!windowFingerBefore && showsFinger(window));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
    return finger;
}

QString describe(const QWidget* w, const QString& problem)
{
    return QStringLiteral("%1 %2 (%3): %4")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->window()->objectName(), problem);
}

// The controls on show that answer a click but not the keyboard or a screen reader's press.
QStringList clickOnlyControls(QWidget* window)
{
    QStringList problems;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisible() || !w->isEnabled() || !answersClick(w))
            continue;
        if (!(w->focusPolicy() & Qt::TabFocus))
            problems << describe(w, QStringLiteral("no Tab stop"));
        const QStringList actions = actionsOf(w);
        if (!actions.contains(QAccessibleActionInterface::pressAction())
            && !actions.contains(QAccessibleActionInterface::showMenuAction()))
            problems << describe(w, QStringLiteral("no press action"));
    }
    return problems;
}

} // namespace

class TestKeyboardReach : public QObject
{
    Q_OBJECT

    ScopedTestPlatform* m_platform = nullptr;
    Window1* m_window = nullptr;
    WindowsByName m_windows;

    Toolbar_QR* toolbar() const { return m_window->Toolbar_QR1; }
    QToolButton* button(QAction* item) const { return qobject_cast<QToolButton*>(toolbar()->widgetForAction(item)); }

    // The focus where the user types: in the payload, the caret at its end.
    void typeInPayload()
    {
        // A window closed just before hands the activation back a moment later: ask again
        // while it has not come.
        const auto focused = [this] {
            if (!m_window->isActiveWindow())
                m_window->activateWindow();
            else if (QApplication::focusWidget() != payloadArea())
                payloadArea()->setFocus(Qt::MouseFocusReason);
            return m_window->isActiveWindow() && QApplication::focusWidget() == payloadArea();
        };
        QTRY_VERIFY_WITH_TIMEOUT(focused(), 15000);
    }

    // Tab from where the focus is until it lands in the tool bar; the tool-bar stops passed
    // on the way round the whole window.
    QToolButton* tabIntoToolbar()
    {
        for (int i = 0; i < 120; ++i) {
            pressKey(Qt::Key_Tab);
            if (auto* found = qobject_cast<QToolButton*>(QApplication::focusWidget());
                found && found->parentWidget() == toolbar())
                return found;
        }
        return nullptr;
    }

    // Walks the bar with the arrow keys to the button of `item`.
    void arrowTo(QAction* item)
    {
        for (int i = 0; i < 12 && QApplication::focusWidget() != button(item); ++i)
            pressKey(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button(item)));
    }

    QWidget* modalNamed(const QString& name)
    {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->objectName() == name ? modal : nullptr;
    }

    void closeModal(const QString& name)
    {
        QPointer<QWidget> shown = modalNamed(name);
        if (shown)
            shown->close();
        QTRY_VERIFY(!shown || !shown->isVisible());
    }

    void stepAnimation(frmEinstellungen* settings)
    {
        m_platform->micro += 1'000'000;
        settings->RaziduzoAccordion1->animAction();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        m_platform = new ScopedTestPlatform;
        m_platform->intWhenEmpty = TestPlatform::lowest; // no rating prompt at the opening
        m_platform->micro = 1'000'000;
        m_window = Window1::instance();
        m_window->Timer1->stop();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        settle();
    }

    void cleanupTestCase()
    {
        useLanguage(QStringLiteral("DE"));
        delete m_platform;
    }

    void init()
    {
        m_platform->forget();
        useLanguage(QStringLiteral("DE"));
        showPage(0);
        m_window->TabPanel1->setSelectedPanelIndex(0);
    }

    void cleanup()
    {
        for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // --- the tool bar ---

    // Once round the window with Tab, the bar is one stop: the button last used.
    void toolbarIsOneTabStop()
    {
        typeInPayload();
        QToolButton* first = tabIntoToolbar();
        QVERIFY(first);
        QCOMPARE(first, button(toolbar()->tbRefresh));
        int stops = 1;
        for (int i = 0; i < 120; ++i) {
            pressKey(Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (focus == first)
                break;
            if (focus && focus->parentWidget() == toolbar())
                ++stops;
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first));
        QCOMPARE(stops, 1);
        // The arrows move along it, round at its ends; Tab then comes back to where they left it.
        pressKey(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button(toolbar()->tbHilfe)));
        pressKey(Qt::Key_Right);
        pressKey(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button(toolbar()->tbQR)));
        saveScreenshot(*toolbar(), QStringLiteral("toolbar_focus"));
        typeInPayload();
        QCOMPARE(tabIntoToolbar(), button(toolbar()->tbQR));
        // A click on a button leaves the focus in the field.
        typeInPayload();
        QTest::mouseClick(button(toolbar()->tbRefresh), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(payloadArea()));
    }

    // The canvas designer and the language window open from their buttons with Return or
    // Space; the URL encoder from the tools' menu, opened with Space, Return or Down, by its
    // access key in either language.
    void toolbarOpensItsWindows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("accessKey");
        QTest::addColumn<QString>("window");
        QTest::newRow("Leinwände, Return") << "DE"
                                           << "tbLeinwand" << int(Qt::Key_Return) << 0 << "frmLeinwand";
        QTest::newRow("Sprache, Space") << "DE"
                                        << "tbSprache" << int(Qt::Key_Space) << 0 << "frmSprache";
        QTest::newRow("Canvases, Space") << "EN"
                                         << "tbLeinwand" << int(Qt::Key_Space) << 0 << "frmLeinwand";
        QTest::newRow("Werkzeuge, Down, E") << "DE"
                                            << "tbWerkzeuge" << int(Qt::Key_Down) << int(Qt::Key_E) << "frmWerkzeuge";
        QTest::newRow("Werkzeuge, Space, L")
            << "DE"
            << "tbWerkzeuge" << int(Qt::Key_Space) << int(Qt::Key_L) << "frmLinksverwaltung";
        QTest::newRow("Tools, Return, E") << "EN"
                                          << "tbWerkzeuge" << int(Qt::Key_Return) << int(Qt::Key_E) << "frmWerkzeuge";
    }
    void toolbarOpensItsWindows()
    {
        QFETCH(QString, language);
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(int, accessKey);
        QFETCH(QString, window);
        useLanguage(language);
        typeInPayload();
        QVERIFY(tabIntoToolbar());
        arrowTo(toolbar()->item(item));
        QString menuShown;
        if (accessKey) {
            whenMenuOpens([&menuShown, accessKey](QMenu* menu) {
                menuShown = menu->objectName();
                QTest::keyClick(menu, Qt::Key(accessKey));
            });
        }
        pressKey(Qt::Key(key));
        if (accessKey)
            QCOMPARE(menuShown, item + QStringLiteral("Menu"));
        QTRY_VERIFY_WITH_TIMEOUT(modalNamed(window), 30000);
        closeModal(window);
    }

    // Every entry of the three menus has a letter of its own, in both languages.
    void dropDownEntriesHaveAccessKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "DE";
        QTest::newRow("English") << "EN";
    }
    void dropDownEntriesHaveAccessKeys()
    {
        QFETCH(QString, language);
        useLanguage(language);
        QStringList faults;
        for (QAction* dropDown : {toolbar()->tbQR, toolbar()->tbExport, toolbar()->tbWerkzeuge}) {
            QVERIFY(dropDown->menu());
            QList<QMenu*> menus{dropDown->menu()};
            menus << dropDown->menu()->findChildren<QMenu*>();
            for (QMenu* menu : menus) {
                QSet<QString> seen;
                for (QAction* entry : menu->actions()) {
                    if (entry->isSeparator())
                        continue;
                    const QString letter = QKeySequence::mnemonic(entry->text()).toString().toLower();
                    if (letter.isEmpty() || seen.contains(letter))
                        faults << QStringLiteral("%1: '%2'").arg(dropDown->objectName(), entry->text());
                    seen.insert(letter);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A screen reader presses a button, and opens a drop-down's menu, through the bus.
    void toolbarThroughTheBus_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Leinwände, press") << "tbLeinwand" << QAccessibleActionInterface::pressAction() << "frmLeinwand";
        QTest::newRow("Sprache, press") << "tbSprache" << QAccessibleActionInterface::pressAction() << "frmSprache";
        QTest::newRow("Vorlagen, show menu") << "tbQR" << QAccessibleActionInterface::showMenuAction() << "tbQRMenu";
        QTest::newRow("Export, press") << "tbExport" << QAccessibleActionInterface::pressAction() << "tbExportMenu";
        QTest::newRow("Werkzeuge, show menu")
            << "tbWerkzeuge" << QAccessibleActionInterface::showMenuAction() << "tbWerkzeugeMenu";
    }
    void toolbarThroughTheBus()
    {
        QFETCH(QString, item);
        QFETCH(QString, action);
        QFETCH(QString, outcome);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QToolButton* target = button(toolbar()->item(item));
        QVERIFY(target);
        QVERIFY2(actionsOf(target).contains(action), qPrintable(actionsOf(target).join(QLatin1Char(','))));
        QString menuShown;
        const bool menu = outcome.endsWith(QLatin1String("Menu"));
        if (menu) {
            whenMenuOpens([&menuShown](QMenu* shown) {
                menuShown = shown->objectName();
                shown->close();
            });
        }
        QVERIFY(doActionOverTheBus(target, action));
        if (menu) {
            QTRY_COMPARE(menuShown, outcome);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(modalNamed(outcome), 30000);
            closeModal(outcome);
        }
    }

    // --- the menu bar ---

    // In the main window and in the code editor, which has a menu bar of its own.
    void f10OpensTheFirstMenu_data()
    {
        QTest::addColumn<bool>("editor");
        QTest::newRow("main window") << false;
        QTest::newRow("code editor") << true;
    }
    void f10OpensTheFirstMenu()
    {
        QFETCH(bool, editor);
        QPlainTextEdit* area = payloadArea();
        QMenu* first = MenuBar1::instance()->Menu("Datei");
        QPointer<QWidget> window = m_window;
        if (editor) {
            QVERIFY(App::OpenWindow(QStringLiteral("frmProgrammieren")));
            window = QApplication::activeModalWidget();
            QVERIFY(window && QTest::qWaitForWindowActive(window));
            area = window->findChild<QPlainTextEdit*>(QStringLiteral("txtProgrammierung"));
            first = MenuBarProgrammieren::instance()->Menu(QStringLiteral("DateiMenu"));
            area->setFocus(Qt::MouseFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(area));
        } else {
            typeInPayload();
        }
        const QString before = area->toPlainText();
        pressKey(Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(first));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (qobject_cast<QMenuBar*>(QApplication::focusWidget()))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(area->toPlainText(), before);
        if (editor)
            window->close();
    }

    // Alt pressed and let go alone marks the first title; the arrows move the mark, Down opens
    // the marked menu, Escape gives the keys back to the field.
    void altAloneMarksAMenuTitle()
    {
        typeInPayload();
        const QString before = payload();
        MenuBar1* bar = MenuBar1::instance();
        const QRect title = bar->actionGeometry(bar->Menu("Datei")->menuAction());
        const QImage unmarked = bar->grab(title).toImage();
        QTest::keyPress(payloadArea(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(payloadArea(), Qt::Key_Alt);
        QTRY_COMPARE(bar->activeAction(), bar->Menu("Datei")->menuAction());
        QVERIFY(!QApplication::activePopupWidget());
        saveScreenshot(*bar, QStringLiteral("menubar_alt"));
        // The title shows it: it is drawn marked.
        QVERIFY(bar->grab(title).toImage() != unmarked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(bar->activeAction(), bar->Menu("EditMenu")->menuAction());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(bar->Menu("EditMenu")));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (qobject_cast<QMenuBar*>(QApplication::focusWidget()))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!bar->activeAction());
        QCOMPARE(payload(), before);
    }

    // --- the settings window ---

    // Tab reaches each section's header; Space or Return opens and closes its section; the
    // focused control is always in view, Shift+Tab from the first header included.
    void settingsHeadersAndScrolling()
    {
        QVERIFY(MenuBar1::instance()->Choose(QStringLiteral("EinstellungenEinstellungen")));
        QPointer<frmEinstellungen> settings;
        QTRY_VERIFY((settings = qobject_cast<frmEinstellungen*>(QApplication::activeModalWidget())));
        QVERIFY(QTest::qWaitForWindowActive(settings));
        stepAnimation(settings);
        RaziduzoAccordion* accordion = settings->RaziduzoAccordion1;
        RaziduzoAccordionHeader* general = accordion->Header(accordion->Item(0));
        RaziduzoAccordionHeader* file = accordion->Header(accordion->Item(1));
        QVERIFY(general && file);
        QCOMPARE(accessible(general)->text(QAccessible::Name), QStringLiteral("Allgemein"));
        QCOMPARE(accessible(file)->text(QAccessible::Name), QStringLiteral("Settings-Datei"));
        QVERIFY(actionsOf(file).contains(QAccessibleActionInterface::pressAction()));
        const auto inView = [accordion](QWidget* control) {
            const QRect area(control->mapTo(accordion, QPoint(0, 0)), control->size());
            return area.top() >= 0 && area.bottom() < accordion->height();
        };

        // Round the window with Tab: both headers are stops, and each stop shows.
        general->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(general));
        QStringList outOfView;
        bool reachedFile = false;
        for (int i = 0; i < 40 && !reachedFile; ++i) {
            pressKey(Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QCoreApplication::processEvents();
            if (accordion->isAncestorOf(focus) && !inView(focus))
                outOfView << focus->objectName();
            reachedFile = focus == file;
        }
        QVERIFY(reachedFile);
        saveScreenshot(*settings, QStringLiteral("settings_header_focus"));
        QVERIFY2(outOfView.isEmpty(), qPrintable(outOfView.join(QLatin1Char(','))));
        QCOMPARE(settings->scroller->value(), accordion->ScrollPosition());

        // Space opens the settings-file section; Tab goes into it, to its buttons.
        QVERIFY(!accordion->Item(1)->Expanded());
        pressKey(Qt::Key_Space);
        QVERIFY(accordion->Item(1)->Expanded());
        stepAnimation(settings);
        pressKey(Qt::Key_Tab);
        QWidget* inside = QApplication::focusWidget();
        QVERIFY(inside && accordion->Item(1)->ChildContainer()->isAncestorOf(inside));
        QCoreApplication::processEvents();
        QVERIFY(inView(inside));
        // Return closes it again from its header.
        pressKey(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(file));
        pressKey(Qt::Key_Return);
        QVERIFY(!accordion->Item(1)->Expanded());
        stepAnimation(settings);

        // Back to the top, then Shift+Tab from the first header: the last control of the
        // general section shows before Space could toggle it.
        settings->scroller->setValue(0);
        general->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(general));
        for (int i = 0; i < 3; ++i) {
            pressKey(Qt::Key_Tab, Qt::ShiftModifier);
            QWidget* focus = QApplication::focusWidget();
            QCoreApplication::processEvents();
            if (focus && accordion->isAncestorOf(focus))
                QVERIFY2(inView(focus), qPrintable(focus->objectName()));
        }
        QCOMPARE(settings->scroller->value(), accordion->ScrollPosition());

        // A screen reader's press opens a section too.
        QVERIFY(doActionOverTheBus(file, QAccessibleActionInterface::pressAction()));
        QTRY_VERIFY(accordion->Item(1)->Expanded());
        settings->close();
        QTRY_VERIFY(!settings || !settings->isVisible());
    }

    // A scroll area anywhere: the focus that comes in from outside it (Shift+Tab from the
    // field before it, round the window) brings the control it lands on into view.
    void focusScrollsIntoView()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("scrolled"));
        auto* field = new QLineEdit(&window);
        field->setGeometry(10, 10, 200, 24);
        auto* area = new QScrollArea(&window);
        area->setGeometry(10, 40, 220, 120);
        auto* inside = new QWidget;
        inside->resize(200, 30 * 40);
        QList<QPushButton*> buttons;
        for (int i = 0; i < 30; ++i) {
            auto* each = new QPushButton(QStringLiteral("Knopf %1").arg(i + 1), inside);
            each->setGeometry(0, i * 40, 180, 30);
            buttons << each;
        }
        area->setWidget(inside);
        window.resize(240, 170);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        pressKey(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(buttons.last()));
        const QRect shown = area->viewport()->rect();
        const QRect last(buttons.last()->mapTo(area->viewport(), QPoint(0, 0)), buttons.last()->size());
        QVERIFY2(shown.contains(last), qPrintable(QStringLiteral("%1 outside %2").arg(last.top()).arg(shown.height())));
    }

    // --- the Word window ---

    void wordPageSettingsFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Space") << "Space";
        QTest::newRow("Return") << "Return";
        QTest::newRow("press action") << "bus";
    }
    void wordPageSettingsFromTheKeyboard()
    {
        QFETCH(QString, how);
        QWidget* word = m_windows.open(QStringLiteral("frmWord"), m_window);
        QVERIFY(word);
        word->show();
        word->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(word));
        auto* label = word->findChild<QLabel*>(QStringLiteral("lblSeitenränder"));
        QVERIFY(label);
        auto* start = word->findChild<QLineEdit*>(QStringLiteral("txtTitel"));
        start->setFocus(Qt::MouseFocusReason);
        QWidget* before = nullptr;
        for (int i = 0; i < 20 && QApplication::focusWidget() != label; ++i) {
            before = QApplication::focusWidget();
            pressKey(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(label));
        saveScreenshot(*word, QStringLiteral("word_page_settings_focus"));
        // Its place in the window's Tab order: right after the format.
        auto* format = word->findChild<QComboBox*>(QStringLiteral("cmbFormat"));
        QVERIFY(before && (before == format || format->isAncestorOf(before)));
        if (how == QLatin1String("bus"))
            QVERIFY(doActionOverTheBus(label, QAccessibleActionInterface::pressAction()));
        else
            pressKey(how == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
        QTRY_VERIFY(modalNamed(QStringLiteral("frmWordSettings")));
        closeModal(QStringLiteral("frmWordSettings"));
        QVERIFY(m_windows.close(word));
    }

    // --- the rule: what answers a click answers the keyboard and a screen reader ---

    void mainWindowHasNoClickOnlyControl_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tab");
        for (int page = 0; page < 14; ++page)
            QTest::addRow("page %d", page + 1) << page << 0;
        for (int tab = 1; tab < 5; ++tab)
            QTest::addRow("tab %d", tab + 1) << 0 << tab;
    }
    void mainWindowHasNoClickOnlyControl()
    {
        QFETCH(int, page);
        QFETCH(int, tab);
        showPage(page);
        m_window->TabPanel1->setSelectedPanelIndex(tab);
        QCoreApplication::processEvents();
        const QStringList problems = clickOnlyControls(m_window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void windowsHaveNoClickOnlyControl_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = App::RegisteredWindows()
                                  + QStringList{QStringLiteral("frmWord"), QStringLiteral("frmWordSettings"),
                                                QStringLiteral("frmChecker"), QStringLiteral("frmMehrFelder"),
                                                QStringLiteral("frmNameHilfe")};
        for (const QString& name : names)
            QTest::addRow("%s", qPrintable(name)) << name;
    }
    void windowsHaveNoClickOnlyControl()
    {
        QFETCH(QString, name);
        QPointer<QWidget> window = m_windows.open(name, m_window, 30000);
        QVERIFY(window && window != m_window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QStringList problems = clickOnlyControls(window);
        // Every section of an accordion open, so that its controls are walked too.
        for (RaziduzoAccordion* accordion : window->findChildren<RaziduzoAccordion*>()) {
            for (int i = 0; i < accordion->ItemCount(); ++i) {
                RaziduzoAccordionHeader* header = accordion->Header(accordion->Item(i));
                if (!header || !(header->focusPolicy() & Qt::TabFocus)
                    || !actionsOf(header).contains(QAccessibleActionInterface::pressAction()))
                    problems << QStringLiteral("%1: section %2 has no header to press").arg(name).arg(i);
            }
            accordion->ExpandAll();
            m_platform->micro += 1'000'000;
            accordion->animAction();
            QCoreApplication::processEvents();
            problems << clickOnlyControls(window);
        }
        problems.removeDuplicates();
        QVERIFY(m_windows.close(window));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

VELTRANO_TEST_MAIN(TestKeyboardReach)
#include "tst_keyboard_reach.moc"
