// No command out of the keyboard's or a screen reader's reach: the tool bar is one Tab stop
// that the arrow keys walk and Space, Return (and Down, for a drop-down) press; F10 and Alt
// alone lead into the menu bar; the settings window's section headers are Tab stops that open
// and close their sections, and whatever takes the focus is scrolled into view; the Word
// window's page settings open from the keyboard; every control of every window and page
// that answers a click is a Tab stop with a press action; and a press from the keyboard or
// the bus does what the click does (the colour captions' copy menu, the web tools' icons,
// the rating's stars, a control that takes the pointing hand only on hover). Keys go to the
// focused control as the keyboard sends them; presses go through the desktop's accessibility bus (the test runs
// with the bus, see tests/support/with-accessibility-bus.sh), as a screen reader sends them.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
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
#include "dialogs/about/frmBewertung.h"
#include "dialogs/settings/frmEinstellungen.h"
#include "export/word/frmWord.h"
#include "forms/ControlTable.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Toolbar_QR.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "support/AccessibilityBus.h"
#include "support/FormKit.h"
#include "support/Keyboard.h"
#include "support/QuietWindow.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "support/WindowsByName.h"
#include "tools/editor/MenuBarProgrammieren.h"
#include "tools/webtools/frmFertigeTools.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomSwitch.h"
#include "widgets/PagePanel.h"
#include "widgets/RaziduzoAccordion.h"
#include "widgets/RaziduzoAccordionHeader.h"
#include "widgets/RaziduzoRating.h"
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
    keyboardClick(target, key, modifiers);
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

// The test platform, which also notes where a menu was asked to open.
class ReachPlatform : public ScopedTestPlatform
{
public:
    QPoint menuAt;
    QAction* showPopUp(QMenu& menu, const QPoint& at) override
    {
        menuAt = at;
        return ScopedTestPlatform::showPopUp(menu, at);
    }
};

// The controls whose name the program said had changed, while a test listens.
QList<QPointer<QObject>> g_renamed;
QAccessible::UpdateHandler g_bridgeHandler = nullptr;
void noteRenames(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged)
        g_renamed << event->object();
    if (g_bridgeHandler)
        g_bridgeHandler(event);
}

// How a user reaches a control's press.
enum class Route { Click, Space, Return, MenuKey, ShiftF10, BusPress, BusShowMenu };

// A press and release of a mouse button through the window system, in the control's middle
// (or at `at`), as a user's click arrives.
void clickAt(QWidget* control, Qt::MouseButton button, QPoint at = {})
{
    QWidget* top = control->window();
    if (at.isNull())
        at = control->rect().center();
    QTest::mouseClick(top->windowHandle(), button, {}, control->mapTo(top, at));
}

// Tab from wherever the focus is, as the user does, until the control holds it.
bool tabTo(QWidget* control)
{
    control->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(control->window()))
        return false;
    for (int step = 0; step < 60 && QApplication::focusWidget() != control; ++step)
        keyboardClick(QApplication::focusWidget() ? QApplication::focusWidget() : control->window(), Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

// A control that shows the pointing hand only while the pointer is over it, as hover
// handlers set it, and notes the clicks it takes.
template <typename Base>
class PointsOnHover : public Base
{
public:
    int clicks = 0;

protected:
    void enterEvent(QEnterEvent* event) override
    {
        Base::enterEvent(event);
        this->setCursor(Qt::PointingHandCursor);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            ++clicks;
    }
};

} // namespace

Q_DECLARE_METATYPE(Route)

class TestKeyboardReach : public QObject
{
    Q_OBJECT

    ReachPlatform* m_platform = nullptr;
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
        m_platform = new ReachPlatform;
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

    void cleanup() { QVERIFY(quietWindow(m_window)); }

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
                keyboardClick(menu, Qt::Key(accessKey));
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
        keyboardClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (qobject_cast<QMenuBar*>(QApplication::focusWidget()))
            keyboardClick(QApplication::focusWidget(), Qt::Key_Escape);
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
        // As the keyboard sends it: to the window, Alt's own state not yet among the modifiers.
        QTest::keyPress(m_window->windowHandle(), Qt::Key_Alt);
        QTest::simulateEvent(m_window->windowHandle(), false, Qt::Key_Alt, Qt::AltModifier, QString(), false);
        QTRY_COMPARE(bar->activeAction(), bar->Menu("Datei")->menuAction());
        QVERIFY(!QApplication::activePopupWidget());
        saveScreenshot(*bar, QStringLiteral("menubar_alt"));
        // The title shows it: it is drawn marked.
        QVERIFY(bar->grab(title).toImage() != unmarked);
        keyboardClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(bar->activeAction(), bar->Menu("EditMenu")->menuAction());
        keyboardClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(bar->Menu("EditMenu")));
        keyboardClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (qobject_cast<QMenuBar*>(QApplication::focusWidget()))
            keyboardClick(QApplication::focusWidget(), Qt::Key_Escape);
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

    // --- a press does what the click does ---

    // Reaches the control by the route and presses it there; false when the route is not
    // open to it (no Tab stop, no such action).
    bool pressBy(Route route, QWidget* control)
    {
        switch (route) {
        case Route::Click:
            clickAt(control, Qt::LeftButton);
            return true;
        case Route::BusPress:
            return doActionOverTheBus(control, QAccessibleActionInterface::pressAction());
        case Route::BusShowMenu:
            return doActionOverTheBus(control, QAccessibleActionInterface::showMenuAction());
        default:
            break;
        }
        if (!tabTo(control))
            return false;
        const Qt::Key key = route == Route::Space     ? Qt::Key_Space
                            : route == Route::Return  ? Qt::Key_Return
                            : route == Route::MenuKey ? Qt::Key_Menu
                                                      : Qt::Key_F10;
        keyboardClick(control, key, route == Route::ShiftF10 ? Qt::ShiftModifier : Qt::NoModifier);
        return true;
    }

    // Brings the page of the main window's tab panel that holds the control to the front.
    void showTabOf(QWidget* control)
    {
        for (int tab = 0; tab < m_window->TabPanel1->count(); ++tab) {
            if (m_window->TabPanel1->page(tab)->isAncestorOf(control))
                m_window->TabPanel1->setSelectedPanelIndex(tab);
        }
        QCoreApplication::processEvents();
    }

    void colourCaptionsOpenTheirCopyMenu_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("copied");
        const struct
        {
            const char* caption;
            const char* copied;
        } captions[] = {{"lblFarbwert", "#FFFFFF"}, {"lblFarbwert2", "#000000"}, {"lblFarbwertText", "#FF80FF"}};
        const struct
        {
            const char* name;
            Route route;
        } routes[] = {
            {"right click", Route::Click},        {"Space", Route::Space},        {"Return", Route::Return},
            {"Menu key", Route::MenuKey},         {"Shift+F10", Route::ShiftF10}, {"bus press", Route::BusPress},
            {"bus show menu", Route::BusShowMenu}};
        for (const auto& caption : captions) {
            for (const auto& route : routes)
                QTest::addRow("%s, %s", caption.caption, route.name)
                    << caption.caption << route.route << caption.copied;
        }
    }
    // The same six notations, opened at the caption from the keyboard and the bus, and the
    // chosen one on the clipboard, as after a right click.
    void colourCaptionsOpenTheirCopyMenu()
    {
        QFETCH(QString, caption);
        QFETCH(Route, route);
        QFETCH(QString, copied);
        auto* lineSwitch = m_window->findChild<QWidget*>(QStringLiteral("CheckBox1"));
        auto* label = m_window->findChild<QLabel*>(caption);
        QVERIFY(label && lineSwitch);
        // The text line's caption answers while the line is on.
        QMetaObject::invokeMethod(lineSwitch, "setChecked", Q_ARG(bool, caption == QLatin1String("lblFarbwertText")));
        showTabOf(label);
        QVERIFY(label->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        m_platform->menuSeen.clear();
        m_platform->menuAt = {};
        m_platform->menuChoice = QStringLiteral("HEX-Farbwert kopieren");
        if (route == Route::Click)
            clickAt(label, Qt::RightButton);
        else
            QVERIFY(pressBy(route, label));
        QTRY_COMPARE(m_platform->menuSeen.size(), 6);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), copied);
        // The mouse's menu opens at the pointer, the others at the caption.
        if (route != Route::Click)
            QCOMPARE(m_platform->menuAt, label->mapToGlobal(QPoint(0, label->height())));
        QMetaObject::invokeMethod(lineSwitch, "setChecked", Q_ARG(bool, false));
    }

    void previewOpensItsMenu_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("tab"); // the tab brought to the front; -1: the code copied
        const struct
        {
            const char* name;
            Route route;
        } routes[] = {
            {"right click", Route::Click},        {"Space", Route::Space},        {"Return", Route::Return},
            {"Menu key", Route::MenuKey},         {"Shift+F10", Route::ShiftF10}, {"bus press", Route::BusPress},
            {"bus show menu", Route::BusShowMenu}};
        const struct
        {
            const char* entry;
            int tab;
        } entries[] = {{"QR-Code in die Zwischenablage kopieren", -1}, {"Farben und Größe", 1}, {"Text im QR-Code", 3}};
        for (const auto& route : routes) {
            for (const auto& entry : entries)
                QTest::addRow("%s, %s", route.name, entry.entry)
                    << route.route << QString::fromUtf8(entry.entry) << entry.tab;
        }
    }
    // The preview's six rows, opened in the middle of the code from the keyboard and the bus,
    // and the chosen one done as after a right click; a click never focuses the preview.
    void previewOpensItsMenu()
    {
        QFETCH(Route, route);
        QFETCH(QString, entry);
        QFETCH(int, tab);
        Canvas* preview = m_window->Canvas1;
        typeInPayload();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        m_platform->menuSeen.clear();
        m_platform->menuAt = {};
        m_platform->menuChoice = entry;
        if (route == Route::Click)
            clickAt(preview, Qt::RightButton);
        else
            QVERIFY(pressBy(route, preview));
        const QStringList rows = {QStringLiteral("QR-Code in die Zwischenablage kopieren"),
                                  QStringLiteral("QR-Code mit Leinwand"),
                                  QStringLiteral("Einstellungen"),
                                  QStringLiteral("Farben und Größe"),
                                  QStringLiteral("Logo im QR-Code"),
                                  QStringLiteral("Text im QR-Code")};
        QTRY_COMPARE(m_platform->menuSeen, rows);
        if (tab < 0)
            QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
        else
            QTRY_COMPARE(m_window->TabPanel1->SelectedPanelIndex(), tab);
        if (route == Route::Click) {
            QVERIFY(QApplication::focusWidget() != preview);
        } else {
            // The middle of what shows of the code, not the pointer nor the canvas's edge.
            const QWidget* viewport = m_window->findChild<QScrollArea*>(QStringLiteral("PreviewArea"))->viewport();
            const QRect shown = QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size())
                                & QRect(preview->mapToGlobal(QPoint(0, 0)), preview->size());
            QCOMPARE(m_platform->menuAt, shown.center());
        }
    }

    // Tab reaches the preview before the tab panel, and a ring shows on it while it holds
    // the focus.
    void previewIsATabStopBeforeTheTabPanel()
    {
        Canvas* preview = m_window->Canvas1;
        typeInPayload();
        QVERIFY(tabTo(preview));
        const QImage ringed = preview->grab().toImage();
        pressKey(Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next);
        QVERIFY2(m_window->TabPanel1->isAncestorOf(next), qPrintable(next->objectName()));
        QVERIFY(preview->grab().toImage() != ringed);
    }

    void colourCaptionsTellANewValue_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("background") << "lblFarbwert";
        QTest::newRow("foreground") << "lblFarbwert2";
    }
    // A screen reader keeps a name it has read until it hears that it changed: a caption
    // whose colour changes says so, and its name holds the new value.
    void colourCaptionsTellANewValue()
    {
        QFETCH(QString, caption);
        QWidget* label = m_window->findChild<QLabel*>(caption);
        QVERIFY(label);
        showTabOf(label);
        QrCodeModel& code = App::instance()->Code();
        const QColor back = code.style().background;
        const QColor fore = code.style().foreground;
        QVERIFY(accessible(label));
        g_renamed.clear();
        g_bridgeHandler = QAccessible::installUpdateHandler(noteRenames);
        code.setColours(QColor(0x12, 0x34, 0x56), QColor(0xAB, 0xCD, 0xEF));
        const bool told = QTest::qWaitFor([label] { return g_renamed.contains(label); });
        QAccessible::installUpdateHandler(g_bridgeHandler);
        const QString name = accessible(label)->text(QAccessible::Name);
        code.setColours(back, fore);
        QVERIFY(told);
        QVERIFY2(name.endsWith(caption == QLatin1String("lblFarbwert") ? QStringLiteral("&h00123456")
                                                                       : QStringLiteral("&h00ABCDEF")),
                 qPrintable(name));
    }

    void colourCaptionsSayWhatTheyShow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("background") << "DE"
                                    << "lblFarbwert"
                                    << "Hintergrundfarbe &h00FFFFFF";
        QTest::newRow("foreground") << "DE"
                                    << "lblFarbwert2"
                                    << "Vordergrundfarbe &h00000000";
        QTest::newRow("text line") << "DE"
                                   << "lblFarbwertText"
                                   << "Textfarbe &h00FF80FF";
        QTest::newRow("background, English") << "EN"
                                             << "lblFarbwert"
                                             << "Background color &h00FFFFFF";
        QTest::newRow("text line, English") << "EN"
                                            << "lblFarbwertText"
                                            << "Text color &h00FF80FF";
    }
    void colourCaptionsSayWhatTheyShow()
    {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QVERIFY(useLanguage(language));
        QWidget* label = m_window->findChild<QLabel*>(caption);
        QVERIFY(label);
        QCOMPARE(accessible(label)->text(QAccessible::Name), name);
    }

    void webToolIconsDoWhatTheirClickDoes_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<Route>("route");
        const struct
        {
            const char* name;
            Route route;
        } routes[] = {{"Space", Route::Space}, {"Return", Route::Return}, {"bus press", Route::BusPress}};
        const char* const tests[] = {"",          "pbFStest", "pbQRtest", "pbGTtest",
                                     "pbBMItest", "pbLItest", "pbPWtest", "pbHTtest"};
        for (int tool = WebToolLinks::FirstTool; tool <= WebToolLinks::LastTool; ++tool) {
            for (const auto& route : routes) {
                QTest::addRow("%s, %s", tests[tool], route.name) << tool << tests[tool] << route.route;
                const QString help = QStringLiteral("canHelpPrompt%1").arg(tool);
                QTest::addRow("%s, %s", qPrintable(help), route.name) << tool << help << route.route;
            }
        }
        for (const auto& route : routes)
            QTest::addRow("canHelpModus, %s", route.name)
                << int(WebToolLinks::ColourPalette) << "canHelpModus" << route.route;
    }
    // The test link opened, the help page or the palette's explanation shown: from the keys
    // and the bus exactly what a click gives.
    void webToolIconsDoWhatTheirClickDoes()
    {
        QFETCH(int, tool);
        QFETCH(QString, icon);
        QFETCH(Route, route);
        QPointer<QWidget> window = m_windows.open(QStringLiteral("frmFertigeTools"), m_window);
        auto* tools = frmFertigeTools::instance();
        QVERIFY(window && tools);
        tools->show();
        QVERIFY(QTest::qWaitForWindowExposed(tools));
        tools->popMenuTools->setCurrentIndex(tool);
        tools->btnGO->click();
        QTRY_COMPARE(tools->PagePanel1->SelectedPanelIndex(), tool);
        auto* control = tools->findChild<Canvas*>(icon);
        QVERIFY(control && control->isVisible());
        const auto effects = [this] { return m_platform->opened.size() + m_platform->messages.size(); };
        // The secret message is scrambled behind the same chance bytes each time.
        const QByteArray chance("\x00\x01\x02\x03\x04\x05\x06\x07", 8);

        m_platform->forget();
        m_platform->secureBytes = chance;
        clickAt(control, Qt::LeftButton);
        QTRY_COMPARE(effects(), 1);
        const QList<QUrl> clickOpened = m_platform->opened;
        const QStringList clickSaid = m_platform->messages;

        m_platform->forget();
        m_platform->secureBytes = chance;
        QVERIFY(pressBy(route, control));
        QTRY_COMPARE(effects(), 1);
        QCOMPARE(m_platform->opened, clickOpened);
        QCOMPARE(m_platform->messages, clickSaid);
        QVERIFY(m_windows.close(tools));
    }

    void webToolIconsSayWhatTheyDo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("test") << "DE" << int(WebToolLinks::Bmi) << "pbBMItest"
                              << "Link im Browser testen.";
        QTest::newRow("help") << "DE" << int(WebToolLinks::Bmi) << "canHelpPrompt4"
                              << "Hilfe zu den fertigen Tools.";
        QTest::newRow("palette help") << "DE" << int(WebToolLinks::ColourPalette) << "canHelpModus"
                                      << "Hilfe zu den Bedeutungen der Farbpaletten.";
        QTest::newRow("message") << "DE" << int(WebToolLinks::SecretText) << "txtPlaintext"
                                 << "Nachricht im Klartext";
        QTest::newRow("test, English") << "EN" << int(WebToolLinks::LoremIpsum) << "pbLItest"
                                       << "Test link in browser.";
        QTest::newRow("help, English") << "EN" << int(WebToolLinks::LoremIpsum) << "canHelpPrompt5"
                                       << "Help with the ready-made tools.";
        QTest::newRow("message, English") << "EN" << int(WebToolLinks::SecretText) << "txtPlaintext"
                                          << "Plain text message";
    }
    void webToolIconsSayWhatTheyDo()
    {
        QFETCH(QString, language);
        QFETCH(int, tool);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QVERIFY(useLanguage(language));
        QPointer<QWidget> window = m_windows.open(QStringLiteral("frmFertigeTools"), m_window);
        auto* tools = frmFertigeTools::instance();
        QVERIFY(window && tools);
        tools->show();
        QVERIFY(QTest::qWaitForWindowExposed(tools));
        tools->popMenuTools->setCurrentIndex(tool);
        tools->btnGO->click();
        QWidget* named = tools->findChild<QWidget*>(control);
        QVERIFY(named);
        QTRY_VERIFY(named->isVisible());
        QCOMPARE(accessible(named)->text(QAccessible::Name), name);
        QVERIFY(m_windows.close(tools));
    }

    void starsAnswerKeysAndReaders_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<QString>("route");
        QTest::addColumn<double>("stars");
        QTest::addColumn<QString>("subject");
        QTest::newRow("click") << -1.0 << "click" << 3.5 << "(3.5";
        QTest::newRow("Right seven times") << -1.0 << "Right Right Right Right Right Right Right" << 3.5 << "(3.5";
        QTest::newRow("Up and Down") << 2.0 << "Up Up Down" << 2.5 << "(2.5";
        QTest::newRow("Left") << 4.0 << "Left" << 3.5 << "(3.5";
        QTest::newRow("Left at none") << 0.0 << "Left" << 0.0 << "(0";
        QTest::newRow("End") << -1.0 << "End" << 5.0 << "(5";
        QTest::newRow("Home") << 4.5 << "Home" << 0.0 << "(0";
        QTest::newRow("screen reader") << -1.0 << "reader 3.5" << 3.5 << "(3.5";
        QTest::newRow("screen reader between steps") << 1.0 << "reader 4.3" << 4.5 << "(4.5";
        QTest::newRow("screen reader's increase") << 3.0 << "action Increase" << 3.5 << "(3.5";
        QTest::newRow("screen reader's decrease") << 4.0 << "action Decrease" << 3.5 << "(3.5";
    }
    // The stars set by the keys and by a screen reader as by a click, and mailed so.
    void starsAnswerKeysAndReaders()
    {
        QFETCH(double, before);
        QFETCH(QString, route);
        QFETCH(double, stars);
        QFETCH(QString, subject);
        App::instance()->Bewertung = before;
        QPointer<QWidget> window = m_windows.open(QStringLiteral("frmBewertung"), m_window);
        auto* rating = qobject_cast<frmBewertung*>(window.data());
        QVERIFY(rating);
        QVERIFY(QTest::qWaitForWindowExposed(rating));
        RaziduzoRating* control = rating->RaziduzoRating1;
        QCOMPARE(control->Value(), before);
        if (route == QLatin1String("click")) {
            // The fourth star's left half: 3.5.
            QWidget* top = control->window();
            QTest::mouseMove(top->windowHandle(), control->mapTo(top, QPoint(66, 16)));
            clickAt(control, Qt::LeftButton, QPoint(66, 16));
        } else if (route.startsWith(QLatin1String("reader "))) {
            const QString path = QStringLiteral("/org/a11y/atspi/accessible/")
                                 + QString::number(QAccessible::uniqueId(accessible(control)));
            const QDBusMessage reply = callProgram(
                path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"),
                 QVariant::fromValue(QDBusVariant(route.mid(7).toDouble()))});
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        } else if (route.startsWith(QLatin1String("action "))) {
            QVERIFY(doActionOverTheBus(control, route.mid(7)));
        } else {
            QVERIFY(tabTo(control));
            for (const QString& key : route.split(QLatin1Char(' '))) {
                const Qt::Key code = key == QLatin1String("Right")  ? Qt::Key_Right
                                     : key == QLatin1String("Left") ? Qt::Key_Left
                                     : key == QLatin1String("Up")   ? Qt::Key_Up
                                     : key == QLatin1String("Down") ? Qt::Key_Down
                                     : key == QLatin1String("Home") ? Qt::Key_Home
                                                                    : Qt::Key_End;
                keyboardClick(control, code);
            }
        }
        QTRY_COMPARE(control->Value(), stars);
        QAccessibleValueInterface* value = accessible(control)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), stars);
        // The mail carries the stars.
        m_platform->forget();
        rating->chkVeroeffentlicht->setValue(true);
        QTRY_VERIFY(rating->Button2->isEnabled());
        rating->Button2->click();
        QTRY_COMPARE(m_platform->opened.size(), 1);
        const QString mail = QUrl::fromPercentEncoding(m_platform->opened.first().toEncoded());
        QVERIFY2(mail.contains(QStringLiteral("Veltrano ") + subject + QLatin1Char(' ')), qPrintable(mail));
        QVERIFY(m_windows.close(rating));
    }

    void starsSayTheirValue_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("stars");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << "DE" << 3.5 << "Bewertung: 3,5 von 5 Sternen";
        QTest::newRow("German, whole") << "DE" << 4.0 << "Bewertung: 4 von 5 Sternen";
        QTest::newRow("English") << "EN" << 3.5 << "Rating: 3.5 of 5 stars";
    }
    void starsSayTheirValue()
    {
        QFETCH(QString, language);
        QFETCH(double, stars);
        QFETCH(QString, name);
        QVERIFY(useLanguage(language));
        App::instance()->Bewertung = -1;
        QPointer<QWidget> window = m_windows.open(QStringLiteral("frmBewertung"), m_window);
        auto* rating = qobject_cast<frmBewertung*>(window.data());
        QVERIFY(rating);
        QVERIFY(QTest::qWaitForWindowActive(rating));
        // Opened, the stars show their caption: the focus starts after them.
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == rating);
        QVERIFY(!rating->RaziduzoRating1->hasFocus());
        rating->RaziduzoRating1->setValue(stars);
        QAccessibleInterface* face = accessible(rating->RaziduzoRating1);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Value), name);
        QVERIFY(m_windows.close(rating));
    }

    void pressOnlyWhereAClickDoesSomething_data()
    {
        QTest::addColumn<bool>("takesClicks");
        QTest::addColumn<bool>("named");
        QTest::newRow("named picture") << false << true;
        QTest::newRow("picture") << false << false;
        QTest::newRow("icon button") << true << false;
        QTest::newRow("named icon button") << true << true;
    }
    // A screen reader is offered a press only where a press does something.
    void pressOnlyWhereAClickDoesSomething()
    {
        QFETCH(bool, takesClicks);
        QFETCH(bool, named);
        QWidget window;
        auto* picture = new PointsOnHover<Canvas>;
        picture->setParent(&window);
        picture->setGeometry(10, 10, 40, 40);
        if (named)
            picture->setAccessibleName(QStringLiteral("Logo"));
        if (takesClicks)
            picture->setPressable();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(actionsOf(picture).contains(QAccessibleActionInterface::pressAction()), takesClicks);
        QCOMPARE(accessible(picture)->role(), takesClicks ? QAccessible::Button : QAccessible::Graphic);
        if (named)
            QCOMPARE(accessible(picture)->text(QAccessible::Name), QStringLiteral("Logo"));
    }

    void pointingHandOnHoverMakesAPress_data()
    {
        QTest::addColumn<bool>("canvas");
        QTest::addColumn<Route>("route");
        QTest::newRow("label, Space") << false << Route::Space;
        QTest::newRow("label, bus press") << false << Route::BusPress;
        QTest::newRow("canvas, Return") << true << Route::Return;
        QTest::newRow("canvas, bus press") << true << Route::BusPress;
    }
    // A control that takes the pointing hand only once the pointer enters it answers the
    // keyboard and the bus from then on, as one that shows it from the start.
    void pointingHandOnHoverMakesAPress()
    {
        QFETCH(bool, canvas);
        QFETCH(Route, route);
        QWidget window;
        auto* field = new QLineEdit(&window);
        PointsOnHover<QLabel>* label = nullptr;
        PointsOnHover<Canvas>* picture = nullptr;
        QWidget* control = nullptr;
        if (canvas)
            control = picture = new PointsOnHover<Canvas>;
        else
            control = label = new PointsOnHover<QLabel>;
        control->setParent(&window);
        control->setGeometry(10, 40, 60, 20);
        if (label)
            label->setText(QStringLiteral("Mehr"));
        else
            control->setToolTip(QStringLiteral("Mehr"));
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        // The pointer passes over it.
        const QPointF middle = QRectF(control->rect()).center();
        QEnterEvent enter(middle, control->mapTo(&window, middle), control->mapToGlobal(middle));
        QApplication::sendEvent(control, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control, &leave);
        QVERIFY(control->testAttribute(Qt::WA_SetCursor));
        const auto clicks = [&] { return label ? label->clicks : picture->clicks; };
        clickAt(control, Qt::LeftButton);
        QCOMPARE(clicks(), 1);
        QVERIFY(pressBy(route, control));
        QTRY_COMPARE(clicks(), 2);
    }
};

VELTRANO_TEST_MAIN(TestKeyboardReach)
#include "tst_keyboard_reach.moc"
