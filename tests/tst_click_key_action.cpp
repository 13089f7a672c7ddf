// Every press does what the click does. The walk visits every window the program opens by
// name, every page and tab of the main window, and every tab, stacked page, section and
// mode inside them; for each control on show it compares what a mouse click at its middle
// changes with what the keyboard (the focus as Tab gives it, then Space or Return) and a
// screen reader's action over the accessibility bus change, and where a right click opens
// something, with the Menu key, Shift+F10 and the ShowMenu action. A click near either end
// of a control that does something else than its middle (a split button's arrow) is a part
// of its own: a menu it opens opens from the Menu key, Shift+F10, Alt+Down and ShowMenu too,
// anything else from some key and some action. The keys and the bus meet a control that
// no pointer has passed over, as a keyboard's or a screen reader's user does. What changed
// is told by facts (values, check states, texts, what opened, the clipboard, the code, what
// was handed to the desktop); any difference fails, naming the control and the window. An
// action the bus offers that does nothing fails too.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>

#include "app/App.h"
#include "assets/Assets.h"
#include "canvas/frmLeinwand.h"
#include "checker/frmChecker.h"
#include "dialogs/updater/frmUpdate.h"
#include "mainwindow/Window1.h"
#include "mainwindow/panels/InputPanel.h"
#include "settings/RaziduzoSettings.h"
#include "support/AccessibilityBus.h"
#include "support/EffectWalk.h"
#include "support/FormKit.h"
#include "support/Keyboard.h"
#include "support/QuietWindow.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/TestShare.h"
#include "support/UseLanguage.h"
#include "support/WindowsByName.h"
#include "widgets/PagePanel.h"
#include "widgets/RaziduzoAccordion.h"
#include "widgets/RaziduzoHTMLLabel.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

using namespace EffectWalk;

namespace {

// The accessibility bus, as a screen reader on this desktop reaches it.
QDBusConnection readerBus()
{
    static const QString name = QStringLiteral("click-key-action-reader");
    if (!QDBusConnection(name).isConnected())
        QDBusConnection::connectToBus(AccessibilityBus::address(), name);
    return QDBusConnection(name);
}

QString programOnBus()
{
    static QString program;
    if (program.isEmpty())
        program = AccessibilityBus::programOn(readerBus());
    return program;
}

// The control's action of that name, done through the bus as a screen reader does it.
bool doActionOverTheBus(QWidget* control, const QString& action)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    const int index = int(actionsOf(control).indexOf(action));
    if (!face || index < 0)
        return false;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(face));
    const QDBusMessage reply = AccessibilityBus::waitedCall(
        readerBus(), AccessibilityBus::method(programOnBus(), path, QStringLiteral("org.a11y.atspi.Action"),
                                              QStringLiteral("DoAction"), {index}));
    return reply.type() == QDBusMessage::ReplyMessage;
}

// A way into a view of a window: a tab or page shown, every section opened, or a click on
// a control that shows controls of its own (a mode, a procedure).
struct Step
{
    enum Kind { Show, OpenSections, Click } kind;
    QString path;
    int index = 0;
};

// What one input changed, and a word on how far it got.
struct Outcome
{
    QStringList changes;
    QString problem; // the input could not be given at all
    Facts before, after;

    // Two inputs did the same when every fact that was the same before each is the same after
    // each; a fact that the window opened anew did not bring back alike says nothing.
    bool operator==(const Outcome& other) const
    {
        QSet<QString> keys;
        for (const Facts* facts : {&before, &after, &other.before, &other.after})
            for (auto it = facts->keyBegin(); it != facts->keyEnd(); ++it)
                keys.insert(*it);
        const QString none = QStringLiteral("-");
        for (const QString& key : std::as_const(keys)) {
            if (before.value(key, none) != other.before.value(key, none))
                continue;
            if (after.value(key, none) != other.after.value(key, none))
                return false;
        }
        return true;
    }
    bool operator!=(const Outcome& other) const { return !(*this == other); }

    // The facts this input changed that began otherwise for `other`: on those the two cannot
    // be compared.
    QStringList startedOtherwise(const Outcome& other) const
    {
        QStringList keys;
        const QString none = QStringLiteral("-");
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.value(it.key(), none) != it.value()
                && before.value(it.key(), none) != other.before.value(it.key(), none))
                keys << it.key();
        }
        return keys;
    }
};

enum class Input { Click, RightClick, Space, Return, MenuKey, ShiftF10, AltDown, Action, ToggleAction, MenuAction };

QString inputName(Input input)
{
    switch (input) {
    case Input::Click:
        return QStringLiteral("click");
    case Input::RightClick:
        return QStringLiteral("right click");
    case Input::Space:
        return QStringLiteral("Space");
    case Input::Return:
        return QStringLiteral("Return");
    case Input::MenuKey:
        return QStringLiteral("Menu key");
    case Input::ShiftF10:
        return QStringLiteral("Shift+F10");
    case Input::AltDown:
        return QStringLiteral("Alt+Down");
    case Input::Action:
        return QStringLiteral("bus action");
    case Input::ToggleAction:
        return QStringLiteral("bus Toggle");
    case Input::MenuAction:
        return QStringLiteral("bus ShowMenu");
    }
    return {};
}

// A keyboard's or a screen reader's input: given with the pointer elsewhere.
bool withoutPointer(Input input)
{
    return input != Input::Click && input != Input::RightClick;
}

bool isSwitcher(const QWidget* w)
{
    return qobject_cast<const PagePanel*>(w) || qobject_cast<const TabPanel*>(w) || qobject_cast<const QTabWidget*>(w)
           || qobject_cast<const QStackedWidget*>(w) || qobject_cast<const RaziduzoAccordion*>(w);
}

int viewsOf(QWidget* w)
{
    if (auto* pages = qobject_cast<PagePanel*>(w))
        return pages->PanelCount();
    if (auto* tabs = qobject_cast<TabPanel*>(w))
        return tabs->count();
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        return tabs->count();
    if (auto* stack = qobject_cast<QStackedWidget*>(w))
        return stack->count();
    return 1;
}

QWidget* viewWidget(QWidget* w, int index)
{
    if (auto* pages = qobject_cast<PagePanel*>(w))
        return pages->page(index);
    if (auto* tabs = qobject_cast<TabPanel*>(w))
        return tabs->page(index);
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        return tabs->widget(index);
    if (auto* stack = qobject_cast<QStackedWidget*>(w))
        return stack->widget(index);
    return w;
}

// A control a user's Tab reaches: a Tab stop of its own, or a button of a tool bar, which is
// one stop that the arrow keys walk.
bool tabReaches(QWidget* w)
{
    if (w->focusPolicy() & Qt::TabFocus)
        return true;
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->autoExclusive() && w->parentWidget()) {
        for (auto* sibling : w->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            if (sibling->autoExclusive() && (sibling->focusPolicy() & Qt::TabFocus))
                return true;
        }
    }
    if (qobject_cast<QToolButton*>(w) && qobject_cast<QToolBar*>(w->parentWidget())) {
        for (QWidget* sibling : w->parentWidget()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
            if (sibling->focusPolicy() & Qt::TabFocus)
                return true;
        }
    }
    return false;
}

} // namespace

class TestClickKeyAction : public QObject
{
    Q_OBJECT

    ScopedTestPlatform* m_platform = nullptr;
    WindowsByName m_windows;
    OpeningWatch m_watch;

    // The window under test and the part of it this row walks.
    QString m_name;
    int m_page = -1, m_tab = -1;
    bool m_frame = false;
    QPointer<QWidget> m_window;
    QList<Step> m_steps;
    QStringList m_faults;
    QSet<QString> m_compared, m_switchersSeen, m_revealersSeen;
    // The controls the pointer has passed over since the window was opened.
    QSet<QString> m_hovered;
    // The controls that other slices compare.
    QSet<QString> m_passed;
    // A long walk is shared among several test functions: this one takes the controls of
    // its slice.
    int m_slice = 0, m_slices = 1;
    int m_answering = 0, m_views = 0, m_rebuilds = 0;

    // The program's files (settings, saved lists) as the row found them.
    QMap<QString, QByteArray> m_files;

    static QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

    static QMap<QString, QByteArray> filesNow()
    {
        QMap<QString, QByteArray> files;
        QDirIterator each(dataFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (each.hasNext()) {
            QFile file(each.next());
            if (file.open(QIODevice::ReadOnly))
                files.insert(file.fileName(), file.readAll());
        }
        return files;
    }

    // What an input saved goes too, so that a window opened anew reads what the first did.
    void putFilesBack()
    {
        const QMap<QString, QByteArray> now = filesNow();
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (!m_files.contains(it.key()))
                QFile::remove(it.key());
        }
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
            if (now.value(it.key()) == it.value() && now.contains(it.key()))
                continue;
            QFile file(it.key());
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(it.value());
        }
    }

    bool isMain() const { return m_name.startsWith(QLatin1String("Window1")); }

    QWidget* scope() const
    {
        if (!m_window)
            return nullptr;
        if (isMain() && m_page >= 0)
            return Window1::instance()->inputPanel()->page(m_page);
        if (isMain() && m_tab >= 0)
            return Window1::instance()->TabPanel1->page(m_tab);
        return m_window;
    }

    bool inScope(QWidget* w) const
    {
        QWidget* root = scope();
        if (!root || !(w == root || root->isAncestorOf(w)))
            return false;
        // The frame row walks what lies outside the tab panel.
        return !(m_frame && Window1::instance()->TabPanel1->isAncestorOf(w));
    }

    void settle()
    {
        QCoreApplication::processEvents();
        // A press over the bus is an animated click, released a moment later.
        if (m_window) {
            QList<QPointer<QAbstractButton>> buttons;
            for (QAbstractButton* button : m_window->findChildren<QAbstractButton*>())
                buttons << button;
            for (const QPointer<QAbstractButton>& held : std::as_const(buttons)) {
                if (held && held->isDown())
                    QVERIFY(QTest::qWaitFor([&] { return !held || !held->isDown(); }, 5000));
            }
        }
        if (Window1::exists())
            QVERIFY(QTest::qWaitFor([&] { return !Window1::instance()->CheckPending(); }, 30000));
        if (auto* designer = qobject_cast<frmLeinwand*>(m_window.data())) {
            QVERIFY(
                QTest::qWaitFor([&] { return designer->readability() != frmLeinwand::Readability::Checking; }, 30000));
        }
        if (auto* update = qobject_cast<frmUpdate*>(m_window.data()))
            QVERIFY(QTest::qWaitFor([&] { return !update->CheckPending() && !update->DownloadPending(); }, 30000));
        if (auto* checker = qobject_cast<frmChecker*>(m_window.data()))
            QVERIFY(QTest::qWaitFor([&] { return !checker->checking(); }, 30000));
        QCoreApplication::processEvents();
    }

    void activate(QWidget* window)
    {
        window->show();
        window->raise();
        window->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window, 10000);
    }

    // Opens the window afresh and goes back into the view the walk is in.
    bool open()
    {
        m_hovered.clear();
        if (isMain()) {
            Window1* main = Window1::instance();
            main->Timer1->stop();
            m_window = main;
            activate(main);
            settle();
            // A window made anew loads the settings once it shows, which puts it on its first page.
            for (int i = 0; i < 3; ++i) {
                showRowsView(main);
                settle();
            }
        } else {
            activate(Window1::instance());
            m_window = m_windows.open(m_name, Window1::instance(), 30000);
            if (!m_window)
                return false;
            activate(m_window);
        }
        settle();
        for (const Step& step : std::as_const(m_steps)) {
            if (!apply(step))
                return false;
        }
        return true;
    }

    void closeWindow()
    {
        if (m_window && !isMain())
            QVERIFY(m_windows.close(m_window));
        m_window = nullptr;
    }

    void showRowsView(Window1* main)
    {
        if (m_page >= 0)
            FormKit::showPage(m_page);
        main->TabPanel1->setSelectedPanelIndex(m_tab >= 0 ? m_tab : 0);
    }

    bool rebuild()
    {
        ++m_rebuilds;
        // The code outlives the main window: it goes back to the new code each row starts on.
        if (Window1::exists()) {
            Window1::instance()->ResetToNewCode();
            settle();
        }
        if (isMain()) {
            Window1::discard();
            QCoreApplication::processEvents();
        } else {
            closeWindow();
        }
        putFilesBack();
        // What the program keeps in memory between its windows (the rating given, the last
        // tab) comes back from the settings as they were.
        Window1* main = Window1::instance();
        if (main->mySettings)
            main->mySettings->Load();
        main->SettingsLaden();
        settle();
        if (!open())
            return false;
        // A window made anew after another was dropped leaves its payload area empty while the
        // code keeps its text; the user's window shows that text from its opening.
        QPlainTextEdit* area = Window1::instance()->textPage()->payloadArea();
        if (area->toPlainText().isEmpty() && !App::instance()->Code().payload().isEmpty()) {
            area->setPlainText(App::instance()->Code().payload());
            settle();
            if (isMain()) {
                showRowsView(Window1::instance());
                settle();
            }
        }
        return true;
    }

    void stepAnimations()
    {
        m_platform->micro += 1'000'000;
        for (RaziduzoAccordion* accordion : m_window->findChildren<RaziduzoAccordion*>())
            accordion->animAction();
        QCoreApplication::processEvents();
    }

    bool apply(const Step& step)
    {
        QWidget* w = widgetAtPath(m_window, step.path);
        if (!w)
            return false;
        switch (step.kind) {
        case Step::Show:
            if (auto* pages = qobject_cast<PagePanel*>(w))
                pages->setSelectedPanelIndex(step.index);
            else if (auto* tabs = qobject_cast<TabPanel*>(w))
                tabs->setSelectedPanelIndex(step.index);
            else if (auto* tabWidget = qobject_cast<QTabWidget*>(w))
                tabWidget->setCurrentIndex(step.index);
            else if (auto* stack = qobject_cast<QStackedWidget*>(w))
                stack->setCurrentIndex(step.index);
            break;
        case Step::OpenSections:
            if (auto* accordion = qobject_cast<RaziduzoAccordion*>(w))
                accordion->ExpandAll();
            stepAnimations();
            break;
        case Step::Click:
            m_watch.start(m_window);
            click(w, Qt::LeftButton);
            settle();
            m_watch.closeLeftOpen();
            m_watch.stop();
            unhover();
            break;
        }
        settle();
        // A click that shows a mode may hide the control itself (a page's own button).
        if (step.kind == Step::Click)
            return m_window != nullptr;
        QWidget* shown = viewWidget(w, step.index);
        return shown && shown->isVisible();
    }

    // --- what is on show ---

    Facts snapshot()
    {
        Facts facts;
        // A window that closed is one fact, not the loss of each of its controls.
        const bool onShow = m_window && m_window->isVisible();
        facts.insert(QStringLiteral("window under test"),
                     onShow ? QStringLiteral("on show") : QStringLiteral("closed"));
        // The controls' facts begin with their path, which begins with a class name.
        if (onShow) {
            for (QWidget* w : m_window->findChildren<QWidget*>()) {
                if (!w->isWindow() && !insidePlaceOrTextInput(w))
                    factsOfControl(w, m_window, facts);
            }
        }
        QStringList shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !isTransient(w))
                shown << describeWindow(w);
        }
        shown.sort();
        facts.insert(QStringLiteral("windows on show"), shown.join(QLatin1Char('|')));
        // The designer's mode and colours are painted, not held by a control. Its picture is
        // left out: it is made from the main window's preview, which a window opened anew
        // does not capture alike.
        if (auto* designer = qobject_cast<frmLeinwand*>(m_window.data()); designer && onShow) {
            const frmLeinwand::Model& model = designer->model();
            facts.insert(QStringLiteral("composition mode"),
                         QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(model.Leinwand_einfarbig)
                             .arg(model.Leinwand_verlauf)
                             .arg(model.Hintergrund.name(), model.Hintergrund2.name(), model.Ausrichtung));
        }
        factsOfPlatform(*m_platform, facts);
        factsOfClipboard(facts);
        if (Window1::exists()) {
            facts.insert(QStringLiteral("code"), App::instance()->Code().payload());
            facts.insert(QStringLiteral("toasts"), FormKit::toastTexts().join(QLatin1Char('|')));
        }
        return facts;
    }

    // What the values of the window's own controls were, to put them back after an input.
    struct Value
    {
        QPointer<QWidget> control;
        QVariant value;
    };
    QList<Value> values()
    {
        QList<Value> kept;
        // A window over the main one may change the code there too.
        QList<QWidget*> all = m_window->findChildren<QWidget*>();
        if (!isMain() && Window1::exists())
            all += Window1::instance()->findChildren<QWidget*>();
        for (QWidget* w : std::as_const(all)) {
            if (insidePlaceOrTextInput(w))
                continue;
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
                kept << Value{w, button->isChecked()};
            else if (auto* field = qobject_cast<QLineEdit*>(w))
                kept << Value{w, field->text()};
            else if (auto* area = qobject_cast<QPlainTextEdit*>(w))
                kept << Value{w, area->toPlainText()};
            else if (auto* box = qobject_cast<QComboBox*>(w))
                kept << Value{w, box->currentIndex()};
            else if (auto* slider = qobject_cast<QAbstractSlider*>(w); slider && !qobject_cast<QScrollBar*>(w))
                kept << Value{w, slider->value()};
            else if (auto* stack = qobject_cast<QStackedWidget*>(w))
                kept << Value{w, stack->currentIndex()};
        }
        return kept;
    }
    void restore(const QList<Value>& kept)
    {
        for (const Value& each : kept) {
            QWidget* w = each.control;
            if (!w)
                continue;
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                if (button->isChecked() != each.value.toBool())
                    button->setChecked(each.value.toBool());
            } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
                if (field->text() != each.value.toString())
                    field->setText(each.value.toString());
            } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
                if (area->toPlainText() != each.value.toString())
                    area->setPlainText(each.value.toString());
            } else if (auto* box = qobject_cast<QComboBox*>(w)) {
                if (box->currentIndex() != each.value.toInt())
                    box->setCurrentIndex(each.value.toInt());
            } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
                if (slider->value() != each.value.toInt())
                    slider->setValue(each.value.toInt());
            } else if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
                if (stack->currentIndex() != each.value.toInt())
                    stack->setCurrentIndex(each.value.toInt());
            }
        }
        // The designer's background is painted, held by no control: it goes back to the picture
        // the designer opens on, as its opening makes it (whether that is all is checked after).
        if (auto* designer = qobject_cast<frmLeinwand*>(m_window.data()))
            designer->Leinwand(Assets::picture(u"lw1").image());
        if (Window1::exists())
            Window1::instance()->NotificationProvider1->CloseAll();
        closeNotes();
        settle();
    }

    // Back to the view as it was before the walk's last input: the values put back, and where
    // that is not enough, the window opened anew.
    void backTo(const Facts& reference, const QList<Value>& kept)
    {
        if (m_window && snapshot() == reference)
            return;
        if (m_window) {
            restore(kept);
            if (isMain())
                showRowsView(Window1::instance());
            settle();
            arm();
            const Facts now = snapshot();
            if (now == reference)
                return;
            if (qEnvironmentVariableIsSet("VELTRANO_WALK_DEBUG"))
                qInfo("not restored: %s", qPrintable(differences(reference, now).join(QLatin1Char('\n'))));
        }
        if (!rebuild())
            m_faults << QStringLiteral("%1: the view could not be reached again").arg(m_name);
        else if (qEnvironmentVariableIsSet("VELTRANO_WALK_DEBUG"))
            qInfo("opened anew: %s", qPrintable(differences(reference, snapshot()).join(QLatin1Char('\n'))));
    }

    void closeNotes()
    {
        if (!m_window)
            return;
        for (ToastControl* toasts : m_window->findChildren<ToastControl*>())
            toasts->CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void arm()
    {
        // What is still on its way belongs to what came before, and so do the notes still on
        // show, which go by the clock in the middle of a later input.
        settle();
        closeNotes();
        settle();
        m_platform->forget();
        m_platform->dialogAnswer = Platform::Answer::Cancel;
        m_platform->askAnswer = false;
        m_platform->colourAnswer = QColor();
        m_platform->menuChoice.clear();
        // Every input draws the same secret, so that inputs differ only in what they do.
        m_platform->secureBytes = QByteArray(4096, '\x5a');
        QGuiApplication::clipboard()->setText(QStringLiteral("clipboard before the input"));
        QCoreApplication::processEvents();
    }

    // --- the user's inputs ---

    // Where a click on the control lands: its middle, or the place of one of its parts.
    static QPoint clickPlace(QWidget* w, const QPoint& part)
    {
        return w->mapTo(w->window(), part.x() >= 0 ? part : w->rect().center());
    }

    // A click where the user clicks: the middle of the control (or one of its parts), through
    // the window. The pointer is over that place before the click (see hover), so the click
    // does not move it.
    void click(QWidget* w, Qt::MouseButton button, const QPoint& part = {-1, -1})
    {
        m_hovered.insert(pathOf(w, m_window));
        const QPoint at = clickPlace(w, part);
        QPointer<QWindow> handle = w->window()->windowHandle();
        QTest::mouseMove(handle, at);
        QTest::mouseClick(handle, button, Qt::NoModifier, at);
    }

    // Hovering is not clicking: every click begins and ends with the pointer over its place,
    // so that what only the pointer's coming shows (a preview) is the same for each.
    void hover(QWidget* w, const QPoint& part = {-1, -1})
    {
        m_hovered.insert(pathOf(w, m_window));
        QTest::mouseMove(w->window()->windowHandle(), clickPlace(w, part));
        settle();
    }

    // The pointer taken away again, so that no hover stays for the next control.
    void unhover()
    {
        if (!m_window || !m_window->isVisible())
            return;
        // Onto a bare part of the window: a pointer that leaves the window altogether may not
        // tell the control it left.
        QPoint away(-40, -40);
        const int wide = m_window->width(), high = m_window->height();
        for (const QPoint at : {QPoint(1, 1), QPoint(wide - 2, 1), QPoint(1, high - 2), QPoint(wide - 2, high - 2),
                                QPoint(wide / 2, 1), QPoint(wide / 2, high - 2), QPoint(1, high / 2)}) {
            QWidget* hit = m_window->childAt(at);
            if (!hit || (isBackground(hit) && !tabReaches(hit))) {
                away = at;
                break;
            }
        }
        if (QWindow* handle = m_window->windowHandle())
            QTest::mouseMove(handle, away);
        settle();
    }

    // The focus as a user's Tab gives it; empty, or why it could not be given.
    QString focusAsTabDoes(QWidget* w)
    {
        if (!tabReaches(w))
            return QStringLiteral("Tab does not reach it");
        QWidget* window = w->window();
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000))
                return QStringLiteral("its window does not become active");
        }
        // A set of exclusive buttons is one Tab stop, the chosen one, and so is a grid of
        // tiles; the arrow keys move among them (and choose, in a set of exclusive buttons).
        QWidget* stop = exclusiveStop(w);
        if (!stop)
            stop = w;
        stop->setFocus(Qt::TabFocusReason);
        if (!QTest::qWaitFor([window] { return QApplication::focusWidget() && QApplication::focusWidget() != window; },
                             2000))
            return QStringLiteral("it does not take the focus");
        QPointer<QWidget> landed = QApplication::focusWidget();
        // A grid of tiles takes Tab on the tile last used; the arrow keys go on from there.
        if (stop == w && landed && landed != w && landed->window() == window)
            return arrowsReach(landed, w) ? QString() : QStringLiteral("the arrow keys do not reach it in its grid");
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            if (QApplication::focusWidget() == w)
                break;
            if (!landed || !w->parentWidget() || !w->parentWidget()->isAncestorOf(landed))
                break;
            landed->setFocus(Qt::TabFocusReason);
            QWidget* before = nullptr;
            for (int i = 0; i < 100 && QApplication::focusWidget() != w && QApplication::focusWidget() != before; ++i) {
                before = QApplication::focusWidget();
                keyboardClick(before, key);
            }
        }
        if (QApplication::focusWidget() != w)
            return stop == w ? QStringLiteral("it does not take the focus")
                             : QStringLiteral("the arrow keys do not reach it in its set");
        return {};
    }

    // Moves the focus from `from` to `target` with the arrow keys alone, trying first the keys
    // that lead towards it; true when it got there.
    static bool arrowsReach(QWidget* from, QWidget* target)
    {
        QWidget* window = target->window();
        const auto distance = [window, target](QWidget* at) {
            const QPoint d = at->mapTo(window, at->rect().center()) - target->mapTo(window, target->rect().center());
            return d.manhattanLength();
        };
        QList<QPointer<QWidget>> open{from};
        QSet<QWidget*> seen{from};
        for (int visits = 0; !open.isEmpty() && visits < 200; ++visits) {
            const auto nearest = std::min_element(open.begin(), open.end(), [&distance](const auto& a, const auto& b) {
                return !b || (a && distance(a) < distance(b));
            });
            QPointer<QWidget> at = *nearest;
            open.erase(nearest);
            if (!at)
                continue;
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
                at->setFocus(Qt::OtherFocusReason);
                keyboardClick(at, key);
                QWidget* to = QApplication::focusWidget();
                if (to == target)
                    return true;
                if (to && to->window() == window && !seen.contains(to)) {
                    seen.insert(to);
                    open << to;
                }
            }
        }
        return false;
    }

    // The Tab stop of the exclusive set `w` belongs to, when `w` itself is none.
    static QWidget* exclusiveStop(QWidget* w)
    {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button || (button->focusPolicy() & Qt::TabFocus) || !button->autoExclusive() || !w->parentWidget())
            return nullptr;
        for (auto* sibling : w->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            if (sibling != w && sibling->autoExclusive() && sibling->isVisible()
                && (sibling->focusPolicy() & Qt::TabFocus))
                return sibling;
        }
        return nullptr;
    }

    // The place inside the control that the next click trial clicks; none: its middle.
    QPoint m_part{-1, -1};

    QString give(Input input, QWidget* w)
    {
        switch (input) {
        case Input::Click:
            click(w, Qt::LeftButton, m_part);
            return {};
        case Input::RightClick:
            click(w, Qt::RightButton);
            return {};
        case Input::Space:
        case Input::Return:
        case Input::MenuKey:
        case Input::ShiftF10:
        case Input::AltDown: {
            if (const QString refused = focusAsTabDoes(w); !refused.isEmpty())
                return refused;
            if (input == Input::Space)
                keyboardClick(w, Qt::Key_Space);
            else if (input == Input::Return)
                keyboardClick(w, Qt::Key_Return);
            else if (input == Input::ShiftF10)
                keyboardClick(w, Qt::Key_F10, Qt::ShiftModifier);
            else if (input == Input::AltDown)
                keyboardClick(w, Qt::Key_Down, Qt::AltModifier);
            else {
                // The desktop turns the Menu key into a context-menu request at the focus.
                QPointer<QWidget> focus = w;
                keyboardClick(w, Qt::Key_Menu);
                if (focus) {
                    const QPoint at = focus->rect().center();
                    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
                    QApplication::sendEvent(focus, &request);
                }
            }
            return {};
        }
        case Input::Action:
        case Input::ToggleAction:
        case Input::MenuAction: {
            const QStringList offered = actionsOf(w);
            QString action;
            if (input == Input::MenuAction) {
                if (offered.contains(QAccessibleActionInterface::showMenuAction()))
                    action = QAccessibleActionInterface::showMenuAction();
            } else if (input == Input::ToggleAction) {
                if (offered.contains(QAccessibleActionInterface::toggleAction()))
                    action = QAccessibleActionInterface::toggleAction();
            } else if (offered.contains(QAccessibleActionInterface::pressAction())) {
                action = QAccessibleActionInterface::pressAction();
            } else if (offered.contains(QAccessibleActionInterface::toggleAction())) {
                action = QAccessibleActionInterface::toggleAction();
            } else if (offered.contains(QAccessibleActionInterface::showMenuAction())) {
                // A button whose click opens its menu offers that alone.
                action = QAccessibleActionInterface::showMenuAction();
            }
            if (action.isEmpty())
                return QStringLiteral("no such action over the bus");
            if (!doActionOverTheBus(w, action))
                return QStringLiteral("the bus did not carry out %1").arg(action);
            return {};
        }
        }
        return {};
    }

    Outcome trial(const QString& path, Input input, const Facts& reference, const QList<Value>& kept,
                  const QPoint& part = {-1, -1})
    {
        Outcome outcome;
        arm();
        // A keyboard's user and a screen reader's meet a control no pointer has passed over: a
        // hover may make it a Tab stop or give it an action of its own.
        if (withoutPointer(input) && m_hovered.contains(path) && !rebuild())
            m_faults << QStringLiteral("%1: the view could not be reached again").arg(m_name);
        backTo(reference, kept);
        QWidget* w = m_window ? widgetAtPath(m_window, path) : nullptr;
        if (!w || !w->isVisible()) {
            outcome.problem = QStringLiteral("not on show again");
            return outcome;
        }
        if (!withoutPointer(input))
            hover(w, part);
        m_part = part;
        arm();
        const Facts before = snapshot();
        m_watch.start(m_window);
        outcome.problem = give(input, w);
        m_part = {-1, -1};
        settle();
        m_watch.closeLeftOpen();
        m_watch.stop();
        settle();
        Facts after = snapshot();
        if (!m_watch.opened.isEmpty())
            after.insert(QStringLiteral("opened"), m_watch.opened.join(QLatin1Char('|')));
        unhover();
        Facts was = before;
        if (after.value(QStringLiteral("window under test")) == QLatin1String("closed")) {
            for (auto it = was.begin(); it != was.end();)
                it = it.key().contains(QLatin1Char('#')) ? was.erase(it) : std::next(it);
        }
        outcome.changes = differences(was, after);
        outcome.before = was;
        outcome.after = after;
        return outcome;
    }

    // A control a click at its middle reaches: nothing of its own or of another lies there.
    bool clickReaches(QWidget* w)
    {
        QWidget* window = w->window();
        return window->childAt(w->mapTo(window, w->rect().center())) == w;
    }

    void bringIntoView(QWidget* w)
    {
        for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up))
                area->ensureWidgetVisible(w, 0, 0);
        }
        QCoreApplication::processEvents();
    }

    QString fault(const QString& path, const QString& what, const QStringList& changes = {}) const
    {
        QWidget* w = m_window ? widgetAtPath(m_window, path) : nullptr;
        QString line = QStringLiteral("%1, %2: %3").arg(m_name, w ? nameOf(w) : path, what);
        for (const QString& change : changes)
            line += QStringLiteral("\n      ") + change;
        return line;
    }

    // Click, keys and action on one control, each from the same state.
    // The fault when `other` began where `reference` did not, on what `reference` changed.
    bool comparable(const QString& path, const Outcome& reference, const Outcome& other, Input input)
    {
        const QStringList keys = reference.startedOtherwise(other);
        if (keys.isEmpty())
            return true;
        m_faults << fault(
            path,
            QStringLiteral("the window did not come back to where the input began before the %1").arg(inputName(input)),
            keys);
        return false;
    }

    void compare(const QString& path, QStringList& revealers)
    {
        QWidget* w = widgetAtPath(m_window, path);
        if (!w)
            return;
        bringIntoView(w);
        if (!w->isVisible() || !clickReaches(w)) {
            if (qEnvironmentVariableIsSet("VELTRANO_WALK_DEBUG")) {
                QWidget* hit = w->window()->childAt(w->mapTo(w->window(), w->rect().center()));
                qInfo("not clicked: %s visible %d, hit %s", qPrintable(path), int(w->isVisible()),
                      hit ? qPrintable(pathOf(hit, m_window)) : "none");
            }
            return;
        }
        // A note that goes by the clock is closed before each input, and with it its controls.
        arm();
        w = m_window ? widgetAtPath(m_window, path) : nullptr;
        if (!w || !w->isVisible())
            return;
        m_compared.insert(path);
        const Facts reference = snapshot();
        const QList<Value> kept = values();
        // The next control begins where this one did, however this one's walk ends.
        struct Back
        {
            std::function<void()> go;
            ~Back() { go(); }
        } back{[this, &reference, &kept] { backTo(reference, kept); }};
        // What the keyboard and a screen reader find, before the pointer has passed over it.
        const QStringList offered = actionsOf(w);
        const bool offersPress = offered.contains(QAccessibleActionInterface::pressAction())
                                 || offered.contains(QAccessibleActionInterface::toggleAction());
        const bool offersMenu = offered.contains(QAccessibleActionInterface::showMenuAction());
        const bool offersBoth = offered.contains(QAccessibleActionInterface::toggleAction())
                                && offered.contains(QAccessibleActionInterface::pressAction());
        const bool chosen = alreadyChosen(w);
        // A button's press is its click: when the click does nothing here, so does the press.
        const bool isButton = qobject_cast<QAbstractButton*>(w) != nullptr;
        const bool reachable = tabReaches(w);
        const bool background = isBackground(w);
        const QList<QPoint> parts = partPlaces(w);
        // The trials open the window anew where they must: `w` may be gone from here on.
        w = nullptr;

        // Each input once, the keyboard's and the screen reader's first: a control that only
        // a passing pointer makes a Tab stop, or gives an action, fails them.
        QMap<Input, Outcome> given;
        const auto outcomeOf = [&](Input input) -> const Outcome& {
            if (!given.contains(input)) {
                Outcome refused;
                refused.before = refused.after = reference;
                if (input == Input::Space || input == Input::Return || input == Input::MenuKey
                    || input == Input::ShiftF10 || input == Input::AltDown) {
                    if (!reachable)
                        refused.problem = QStringLiteral("Tab does not reach it");
                } else if (input == Input::Action) {
                    if (!offersPress && !offersMenu)
                        refused.problem = QStringLiteral("no such action over the bus");
                } else if (input == Input::ToggleAction || input == Input::MenuAction) {
                    if (!offered.contains(input == Input::ToggleAction ? QAccessibleActionInterface::toggleAction()
                                                                       : QAccessibleActionInterface::showMenuAction()))
                        refused.problem = QStringLiteral("no such action over the bus");
                }
                given.insert(input, refused.problem.isEmpty() ? trial(path, input, reference, kept) : refused);
            }
            return given[input];
        };
        if (reachable)
            outcomeOf(Input::Space);
        for (const Input input : {Input::Action, Input::ToggleAction, Input::MenuAction})
            outcomeOf(input);

        const Outcome clicked = trial(path, Input::Click, reference, kept);
        // A press on a caption or a bare panel reaches the panel below it, whose click means a
        // place (the input tab goes back to its first page); no control answers it.
        if (background && !offersPress && !offersMenu && !reachable)
            return;
        if (!clicked.changes.isEmpty())
            ++m_answering;
        for (const QString& change : clicked.changes) {
            if (change.contains(QLatin1String(" shown: \"no\" -> \"yes\"")))
                revealers << path;
        }
        const Outcome right = trial(path, Input::RightClick, reference, kept);
        // A right click counts where it opens a menu; elsewhere it reaches the panel below.
        const bool rightOpensMenu = opensMenu(right);
        // A control whose menu is all it does (a colour value's copy menu) opens nothing on a
        // left click; its keys and its press open that menu, as the right click does.
        const bool menuOnly = clicked.changes.isEmpty() && rightOpensMenu;
        const Outcome& pressed = menuOnly ? right : clicked;
        const QString pressedName = menuOnly ? QStringLiteral("right click") : QStringLiteral("click");
        if (!pressed.changes.isEmpty() || offersPress || reachable) {
            const Outcome* key = &outcomeOf(Input::Space);
            if (key->problem.isEmpty() && *key != pressed && !pressed.changes.isEmpty())
                key = &outcomeOf(Input::Return);
            if (!comparable(path, pressed, *key, Input::Space)) {
            } else if (*key != pressed)
                m_faults << fault(path,
                                  QStringLiteral("the %1 and Space/Return differ%2").arg(pressedName, problemOf(*key)),
                                  QStringList{pressedName + QLatin1Char(':')} + pressed.changes
                                      + QStringList{QStringLiteral("key:")} + key->changes);
        }
        if (!pressed.changes.isEmpty() || offersPress) {
            const Outcome& acted = outcomeOf(Input::Action);
            if (!comparable(path, pressed, acted, Input::Action)) {
            } else if (acted != pressed)
                m_faults << fault(
                    path, QStringLiteral("the %1 and the bus action differ%2").arg(pressedName, problemOf(acted)),
                    QStringList{pressedName + QLatin1Char(':')} + pressed.changes
                        + QStringList{QStringLiteral("action:")} + acted.changes);
            else if (acted.changes.isEmpty() && acted.problem.isEmpty() && !chosen && !isButton
                     && !pressesFromAnotherChoice(path))
                m_faults << fault(path, QStringLiteral("the bus offers an action that does nothing"));
            // A Toggle is a click too.
            if (offersBoth) {
                const Outcome& toggled = outcomeOf(Input::ToggleAction);
                if (comparable(path, pressed, toggled, Input::ToggleAction) && toggled != pressed
                    && !(toggled.changes.isEmpty() && chosen))
                    m_faults << fault(path, QStringLiteral("the %1 and the bus Toggle differ").arg(pressedName),
                                      QStringList{pressedName + QLatin1Char(':')} + pressed.changes
                                          + QStringList{QStringLiteral("Toggle:")} + toggled.changes);
            }
        }

        // Every part that answers a click of its own (a split button's arrow): its menu opens
        // from the keys and the action that open a menu; anything else from some key and some
        // action of the control.
        bool partOpensMenu = false;
        for (const QPoint& place : parts) {
            const Outcome part = trial(path, Input::Click, reference, kept, place);
            if (part.changes.isEmpty() || part == clicked)
                continue;
            const QString partName = QStringLiteral("click at %1,%2").arg(place.x()).arg(place.y());
            if (opensMenu(part)) {
                partOpensMenu = true;
                for (const Input input : {Input::MenuKey, Input::ShiftF10, Input::AltDown, Input::MenuAction}) {
                    const Outcome& other = outcomeOf(input);
                    if (comparable(path, part, other, input) && other != part)
                        m_faults << fault(
                            path,
                            QStringLiteral("the %1 and %2 differ%3").arg(partName, inputName(input), problemOf(other)),
                            QStringList{partName + QLatin1Char(':')} + part.changes
                                + QStringList{QStringLiteral("%1:").arg(inputName(input))} + other.changes);
                }
                continue;
            }
            const auto sameAs = [&](std::initializer_list<Input> inputs) {
                return std::any_of(inputs.begin(), inputs.end(), [&](Input input) { return outcomeOf(input) == part; });
            };
            if (!sameAs({Input::Space, Input::Return, Input::AltDown, Input::MenuKey, Input::ShiftF10}))
                m_faults << fault(path, QStringLiteral("no key does what the %1 does").arg(partName), part.changes);
            if (!sameAs({Input::Action, Input::ToggleAction, Input::MenuAction}))
                m_faults << fault(path, QStringLiteral("no bus action does what the %1 does").arg(partName),
                                  part.changes);
        }

        if (!rightOpensMenu || right == clicked) {
            if (offersMenu && !partOpensMenu && outcomeOf(Input::MenuAction).changes.isEmpty())
                m_faults << fault(path, QStringLiteral("the bus offers ShowMenu, which does nothing"));
            return;
        }
        for (const Input input : {Input::MenuKey, Input::ShiftF10, Input::MenuAction}) {
            const Outcome& other = outcomeOf(input);
            if (!comparable(path, right, other, input)) {
            } else if (other != right)
                m_faults << fault(
                    path, QStringLiteral("the right click and %1 differ%2").arg(inputName(input), problemOf(other)),
                    QStringList{QStringLiteral("right click:")} + right.changes
                        + QStringList{QStringLiteral("%1:").arg(inputName(input))} + other.changes);
        }
    }

    static QString problemOf(const Outcome& outcome)
    {
        return outcome.problem.isEmpty() ? QString() : QStringLiteral(" (") + outcome.problem + QLatin1Char(')');
    }

    // Whether an input opened a menu.
    static bool opensMenu(const Outcome& outcome)
    {
        return std::any_of(outcome.changes.cbegin(), outcome.changes.cend(), [](const QString& change) {
            return (change.startsWith(QLatin1String("menus:")) && !change.endsWith(QLatin1String("\"0: \"")))
                   || (change.startsWith(QLatin1String("opened:")) && change.contains(QLatin1String("menu ")));
        });
    }

    // The places where a part of a control of its own would lie: near both ends of its longer
    // side (an arrow, a clear button), where a click still reaches the control itself. A
    // place that does what the middle does is no part of its own; the probe tells them apart.
    static QList<QPoint> partPlaces(QWidget* w)
    {
        // As far in as the middle of the narrow parts controls have.
        constexpr int Inset = 8;
        constexpr int Shortest = 5 * Inset;
        QList<QPoint> places;
        const QRect area = w->rect();
        const bool wide = area.width() >= area.height();
        if ((wide ? area.width() : area.height()) < Shortest)
            return places;
        const QList<QPoint> ends = wide ? QList<QPoint>{{Inset, area.center().y()},
                                                        {area.width() - Inset, area.center().y()}}
                                        : QList<QPoint>{{area.center().x(), Inset},
                                                        {area.center().x(), area.height() - Inset}};
        QWidget* window = w->window();
        for (const QPoint& at : ends) {
            if (window->childAt(w->mapTo(window, at)) == w)
                places << at;
        }
        return places;
    }

    // A tile whose choice holds already (the picture a window opens on) rightly changes nothing
    // when pressed: true when, once another tile of its set is chosen, its click and its bus
    // action do the same, and something.
    bool pressesFromAnotherChoice(const QString& path)
    {
        QWidget* w = m_window ? widgetAtPath(m_window, path) : nullptr;
        if (!w || !w->parentWidget())
            return false;
        QString other;
        for (QObject* sibling : w->parentWidget()->children()) {
            auto* tile = qobject_cast<QWidget*>(sibling);
            if (tile && tile != w && tile->metaObject() == w->metaObject() && tile->isVisible() && clickReaches(tile)) {
                other = pathOf(tile, m_window);
                break;
            }
        }
        if (other.isEmpty())
            return false;
        m_steps << Step{Step::Click, other, 0};
        bool same = false;
        if (apply(m_steps.constLast())) {
            arm();
            const Facts reference = snapshot();
            const QList<Value> kept = values();
            const Outcome clicked = trial(path, Input::Click, reference, kept);
            const Outcome acted = trial(path, Input::Action, reference, kept);
            same = !clicked.changes.isEmpty() && acted == clicked;
        }
        m_steps.removeLast();
        return same;
    }

    // A caption without a link, or a bare panel or page, that shows no pointing hand.
    static bool isBackground(QWidget* w)
    {
        const QByteArray kind = w->metaObject()->className();
        if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor)
            return false;
        if (auto* label = qobject_cast<QLabel*>(w); label && kind == "QLabel")
            return !label->text().contains(QLatin1String("<a "), Qt::CaseInsensitive);
        if (auto* html = qobject_cast<RaziduzoHTMLLabel*>(w))
            return !html->Text().contains(QLatin1String("<a "), Qt::CaseInsensitive);
        return kind == "QWidget" || kind == "QFrame" || w->inherits("ContentPage");
    }

    // A checked button of an exclusive set: pressing it again rightly changes nothing.
    static bool alreadyChosen(QWidget* w)
    {
        auto* button = qobject_cast<QAbstractButton*>(w);
        return button && button->isCheckable() && button->isChecked() && (button->autoExclusive() || button->group());
    }

    QStringList candidates()
    {
        QStringList found;
        for (QWidget* w : m_window->findChildren<QWidget*>()) {
            if (w->isWindow() || !w->isVisible() || !w->isEnabled() || w->rect().isEmpty() || !inScope(w)
                || isPlaceOrTextInput(w) || insidePlaceOrTextInput(w) || qobject_cast<QScrollBar*>(w))
                continue;
            const QString path = pathOf(w, m_window);
            if (!m_compared.contains(path) && !m_passed.contains(path))
                found << path;
        }
        return found;
    }

    // A slice takes its share of the controls of each view that a switch shows, and the whole
    // of each view that a click of one of its own controls shows.
    bool inSlice(const QString& path) const
    {
        const bool shownByClick = std::any_of(m_steps.cbegin(), m_steps.cend(),
                                              [](const Step& step) { return step.kind == Step::Click; });
        return m_slices == 1 || shownByClick || qChecksum(path.toUtf8()) % m_slices == quint16(m_slice);
    }

    // Walks the view the steps lead to, then every view it leads to.
    void walkView(int depth)
    {
        ++m_views;
        QStringList revealers;
        for (const QString& path : candidates()) {
            if (m_window && widgetAtPath(m_window, path)) {
                if (inSlice(path))
                    compare(path, revealers);
                else
                    m_passed.insert(path);
            }
            if (!m_window)
                return;
        }
        backToStart();
        // The tabs, pages and sections on show.
        QStringList switchers;
        for (QWidget* w : m_window->findChildren<QWidget*>()) {
            if (isSwitcher(w) && w->isVisible() && inScope(w) && w != scope()) {
                const QString path = pathOf(w, m_window);
                if (!m_switchersSeen.contains(path))
                    switchers << path;
            }
        }
        for (const QString& path : std::as_const(switchers)) {
            m_switchersSeen.insert(path);
            QWidget* w = widgetAtPath(m_window, path);
            if (!w)
                continue;
            if (qobject_cast<RaziduzoAccordion*>(w)) {
                into(Step{Step::OpenSections, path, 0}, depth);
                continue;
            }
            // Each view opens the window anew: `w` is gone after the first.
            const int count = viewsOf(w);
            for (int i = 0; i < count; ++i)
                into(Step{Step::Show, path, i}, depth);
        }
        // The modes a click shows.
        if (depth >= 2)
            return;
        for (const QString& path : std::as_const(revealers)) {
            if (m_revealersSeen.contains(path))
                continue;
            m_revealersSeen.insert(path);
            into(Step{Step::Click, path, 0}, depth + 1);
        }
    }

    void into(const Step& step, int depth)
    {
        m_steps << step;
        if (!rebuild()) {
            m_faults << QStringLiteral("%1: could not reach the view after %2").arg(m_name, step.path);
        } else {
            walkView(depth);
        }
        m_steps.removeLast();
        backToStart();
    }

    void backToStart()
    {
        if (!m_window && !rebuild())
            m_faults << QStringLiteral("%1: the window could not be opened again").arg(m_name);
    }

    // The walk is shared among several test functions, each well within QtTest's time for
    // one function with all its rows: the main window's pages and tabs, the other windows in
    // groups, and the designer, whose controls each take long, in slices.
    static void addColumns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("slice");
        QTest::addColumn<int>("slices");
    }

    // The windows other than the main window and the designer, in name order.
    static QStringList smallWindows()
    {
        QStringList names = App::RegisteredWindows()
                            + QStringList{QStringLiteral("frmWord"), QStringLiteral("frmWordSettings"),
                                          QStringLiteral("frmChecker"), QStringLiteral("frmMehrFelder"),
                                          QStringLiteral("frmNameHilfe")};
        names.removeAll(QStringLiteral("frmLeinwand"));
        names.sort();
        return names;
    }

    static void addWindows(int group, int groups)
    {
        addColumns();
        const QStringList names = smallWindows();
        for (int i = 0; i < names.size(); ++i) {
            if (i * groups / names.size() == group)
                QTest::addRow("%s", qPrintable(names.at(i))) << names.at(i) << -1 << -1 << 0 << 1;
        }
    }

    static constexpr int WindowGroups = 5;
    static constexpr int DesignerSlices = 8;

    void walkRow()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(int, tab);
        QFETCH(int, slice);
        QFETCH(int, slices);
        m_name = name;
        m_page = page;
        m_tab = tab;
        m_slice = slice;
        m_slices = slices;
        m_frame = page < 0 && tab < 0 && isMain();
        m_steps.clear();
        m_faults.clear();
        m_compared.clear();
        m_passed.clear();
        m_switchersSeen.clear();
        m_revealersSeen.clear();
        m_answering = m_views = m_rebuilds = 0;
        // Each row starts on the new code, as the program opens.
        Window1::instance()->ResetToNewCode();
        FormKit::settle();
        Window1::instance()->SettingsSpeichern();
        FormKit::settle();
        m_files = filesNow();
        // The main window starts as it opens, which is where it comes back to when it is
        // opened anew after an input.
        QVERIFY2(isMain() ? rebuild() : open(), qPrintable(QStringLiteral("%1 did not open").arg(name)));
        walkView(0);
        qInfo("%s: %d controls compared in %d views, %d of them answer a click (%d rebuilds)", QTest::currentDataTag(),
              int(m_compared.size()), m_views, m_answering, m_rebuilds);
        QVERIFY(!m_compared.isEmpty());
        // Each fault in full; the failure names how many there were.
        for (const QString& each : std::as_const(m_faults))
            qWarning("%s", qPrintable(each));
        QVERIFY2(m_faults.isEmpty(), qPrintable(QStringLiteral("%1 controls differ, the first: %2")
                                                    .arg(m_faults.size())
                                                    .arg(m_faults.value(0).section(QLatin1Char('\n'), 0, 0))));
    }

    // A slice of the designer's controls; the time limit holds for a function with all its
    // rows, so each slice is a function of its own.
    static void addDesignerSlice(int slice)
    {
        addColumns();
        QTest::addRow("frmLeinwand, slice %d of %d", slice + 1, DesignerSlices)
            << "frmLeinwand" << -1 << -1 << slice << DesignerSlices;
    }
private slots:
    void initTestCase()
    {
        m_platform = new ScopedTestPlatform;
        m_platform->intWhenEmpty = TestPlatform::lowest; // no rating prompt at the opening
        m_platform->micro = 1'000'000;
        m_platform->clock = QDateTime(QDate(2026, 3, 14), QTime(9, 5, 7), Qt::UTC);
        useLanguage(QStringLiteral("DE"));
        Window1* main = Window1::instance();
        main->Timer1->stop();
        activate(main);
        FormKit::settle();
        QVERIFY(!programOnBus().isEmpty());
    }

    void cleanupTestCase() { delete m_platform; }

    void init() { VELTRANO_SKIP_OTHER_SHARES(this); }

    void cleanup()
    {
        closeWindow();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w != Window1::instance() && !isTransient(w))
                OpeningWatch::closeWindow(w);
        }
        QCoreApplication::processEvents();
        QVERIFY(quietWindow(Window1::instance()));
    }

    void mainWindowFirstPages_data()
    {
        addColumns();
        QTest::addRow("main window, frame") << "Window1" << -1 << -1 << 0 << 1;
        for (int page = 0; page < 7; ++page)
            QTest::addRow("main window, page %d", page + 1) << "Window1" << page << -1 << 0 << 1;
    }
    void mainWindowFirstPages() { walkRow(); }

    void mainWindowLastPages_data()
    {
        addColumns();
        for (int page = 7; page < 14; ++page)
            QTest::addRow("main window, page %d", page + 1) << "Window1" << page << -1 << 0 << 1;
    }
    void mainWindowLastPages() { walkRow(); }

    void mainWindowFirstTabs_data()
    {
        addColumns();
        for (int tab = 1; tab < 3; ++tab)
            QTest::addRow("main window, tab %d", tab + 1) << "Window1" << -1 << tab << 0 << 1;
    }
    void mainWindowFirstTabs() { walkRow(); }

    void mainWindowLastTabs_data()
    {
        addColumns();
        for (int tab = 3; tab < 5; ++tab)
            QTest::addRow("main window, tab %d", tab + 1) << "Window1" << -1 << tab << 0 << 1;
    }
    void mainWindowLastTabs() { walkRow(); }

    void windowsGroup1_data() { addWindows(0, WindowGroups); }
    void windowsGroup1() { walkRow(); }
    void windowsGroup2_data() { addWindows(1, WindowGroups); }
    void windowsGroup2() { walkRow(); }
    void windowsGroup3_data() { addWindows(2, WindowGroups); }
    void windowsGroup3() { walkRow(); }
    void windowsGroup4_data() { addWindows(3, WindowGroups); }
    void windowsGroup4() { walkRow(); }
    void windowsGroup5_data() { addWindows(4, WindowGroups); }
    void windowsGroup5() { walkRow(); }

    void designerSlice1_data() { addDesignerSlice(0); }
    void designerSlice1() { walkRow(); }
    void designerSlice2_data() { addDesignerSlice(1); }
    void designerSlice2() { walkRow(); }
    void designerSlice3_data() { addDesignerSlice(2); }
    void designerSlice3() { walkRow(); }
    void designerSlice4_data() { addDesignerSlice(3); }
    void designerSlice4() { walkRow(); }
    void designerSlice5_data() { addDesignerSlice(4); }
    void designerSlice5() { walkRow(); }
    void designerSlice6_data() { addDesignerSlice(5); }
    void designerSlice6() { walkRow(); }
    void designerSlice7_data() { addDesignerSlice(6); }
    void designerSlice7() { walkRow(); }
    void designerSlice8_data() { addDesignerSlice(7); }
    void designerSlice8() { walkRow(); }
};

VELTRANO_TEST_MAIN(TestClickKeyAction)
#include "tst_click_key_action.moc"
