#include "widgets/Pressable.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "platform/AccessibleActionGate.h"
#include "widgets/ApplicationWatch.h"
#include "widgets/Canvas.h"
#include "widgets/ChildHelper.h"
#include "widgets/FocusRing.h"
#include "widgets/PlainText.h"

namespace Pressable {

namespace {

constexpr char kMarked[] = "pressable";
const QString kKeysName = QStringLiteral("PressableKeys");

bool isPressKey(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The keys that open a context menu on this desktop.
bool isMenuKey(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier)
           || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

// The keys, the ring and the press of one control.
class Keys : public QObject
{
public:
    Keys(QWidget* control, std::function<void()> press)
        : QObject(control)
        , press(std::move(press))
        , m_control(control)
    {
        setObjectName(kKeysName);
        control->installEventFilter(this);
    }

    static Keys* of(const QWidget* control) { return childHelper<Keys>(control, kKeysName); }

    bool takes(const QKeyEvent* key) const { return isPressKey(key) || (menu && isMenuKey(key)); }

    std::function<void()> press;
    // Set for a control whose press opens its context menu.
    std::function<void(const QPoint&)> menu;
    // What the control says it is, with what it shows now; unset: its name as usual.
    std::function<QString()> name;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_control)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!takes(key) || !m_control->isEnabled())
                return false;
            key->accept();
            if (!key->isAutoRepeat())
                Pressable::press(m_control);
            return true;
        }
        case QEvent::KeyRelease:
            return takes(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            m_control->update();
            return false;
        case QEvent::Paint: {
            tellNewName();
            if (!m_control->hasFocus())
                return false;
            // The control paints itself first; the ring goes over it.
            static_cast<QObject*>(m_control)->event(event);
            QPainter painter(m_control);
            FocusRing::draw(painter, m_control->rect(), 2, m_control->palette().color(QPalette::Highlight));
            return true;
        }
        default:
            return false;
        }
    }

private:
    // A label tells nobody when its text changes, but repaints after each change: a name
    // that follows what the control shows is compared then, and a screen reader told of a
    // new one (it keeps a name it has read until it hears that it changed).
    void tellNewName()
    {
        if (!name)
            return;
        const QString now = name();
        if (now == m_toldName)
            return;
        m_toldName = now;
        QAccessibleEvent changed(m_control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }

    QWidget* m_control;
    QString m_toldName;
};

// The keys that open the menu of any menu button: a context menu's keys, and Down, with Alt or
// without, as on any drop-down.
bool isMenuButtonKey(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return isMenuKey(key)
           || (key->key() == Qt::Key_Down && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier));
}

const QString kMenuPartName = QStringLiteral("PressableMenuPart");

// The menu part of a button beside its own press: what opens the menu.
class MenuPart : public QObject
{
public:
    MenuPart(QAbstractButton* button, std::function<void(const QPoint&)> open)
        : QObject(button)
        , m_open(std::move(open))
        , m_button(button)
    {
        setObjectName(kMenuPartName);
    }

    static MenuPart* of(const QWidget* control) { return childHelper<MenuPart>(control, kMenuPartName); }

    void open()
    {
        if (m_button->isEnabled())
            m_open(menuPlace(m_button));
    }

private:
    std::function<void(const QPoint&)> m_open;
    QAbstractButton* m_button;
};

QMenu* menuOf(const QToolButton* button)
{
    if (button->menu())
        return button->menu();
    return button->defaultAction() ? button->defaultAction()->menu() : nullptr;
}

// A menu button: a button with a menu part, a tool-bar button with a drop-down menu, a push
// button with a menu. Every one opens its menu by the same keys and actions.
bool isMenuButton(const QWidget* control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button)
        return false;
    if (MenuPart::of(button))
        return true;
    if (const auto* tool = qobject_cast<const QToolButton*>(button))
        return menuOf(tool) != nullptr;
    const auto* push = qobject_cast<const QPushButton*>(button);
    return push && push->menu();
}

// A menu button whose press is opening its menu: one with no press of its own beside it.
bool pressOpensMenu(const QWidget* control)
{
    if (MenuPart::of(control))
        return false;
    const auto* tool = qobject_cast<const QToolButton*>(control);
    return !tool || tool->popupMode() == QToolButton::InstantPopup;
}

// The keys that open the menu of this menu button.
bool opensMenu(const QKeyEvent* key, const QWidget* control)
{
    return isMenuButtonKey(key) || (isPressKey(key) && pressOpensMenu(control));
}

// Opens the menu of a menu button at the button, as its arrow (or its click) does.
void openMenu(QWidget* control)
{
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button || !button->isEnabled())
        return;
    if (MenuPart* part = MenuPart::of(button))
        part->open();
    else if (auto* tool = qobject_cast<QToolButton*>(button); tool && menuOf(tool))
        tool->showMenu();
    else if (auto* push = qobject_cast<QPushButton*>(button); push && push->menu())
        push->showMenu();
}

// The description the control was given (a tooltip may keep one language in both), else the
// tooltip where it says more than the name.
QString descriptionBeside(const QWidget* control, const QString& name)
{
    if (!control->accessibleDescription().isEmpty())
        return control->accessibleDescription();
    const QString tip = plainText(control->toolTip());
    return tip == name ? QString() : tip;
}

// A press by a screen reader runs after the bus has had its answer: what it opens may run a
// loop of its own. Meanwhile another press may have opened a window in front; a control
// that cannot be reached then is not pressed.
void pressLater(QWidget* control, const std::function<void(QWidget*)>& work)
{
    QPointer<QWidget> target(control);
    QTimer::singleShot(0, control, [target, work] {
        if (target && target->isEnabled() && AccessibleActionGate::reachable(target))
            work(target);
    });
}

// A control that a press action presses: named by the name it was given, else by what it
// shows, else by its tooltip; described by a tooltip that says more than the name.
class PressFace : public QAccessibleWidget
{
public:
    PressFace(QWidget* control, QAccessible::Role role)
        : QAccessibleWidget(control, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            const QString shown = caption();
            return shown.isEmpty() ? plainText(widget()->toolTip()) : shown;
        }
        if (t == QAccessible::Description)
            return descriptionBeside(widget(), text(QAccessible::Name));
        return QAccessibleWidget::text(t);
    }

protected:
    // What the control shows as its text.
    virtual QString caption() const = 0;
};

// A control made pressable: a button (a link for a link label) that its press action presses;
// one whose press opens its context menu is a menu button.
class PressInterface : public PressFace
{
public:
    explicit PressInterface(QWidget* control)
        : PressFace(control, control->inherits("LinkLabel") ? QAccessible::Link : QAccessible::Button)
    {
    }

    QAccessible::Role role() const override
    {
        return opensMenu() ? QAccessible::ButtonMenu : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        const Keys* keys = Keys::of(widget());
        if (t == QAccessible::Name && keys && keys->name)
            return keys->name();
        return PressFace::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.hasPopup = opensMenu();
        const QVariant expanded = widget()->property("expanded");
        if (expanded.isValid()) {
            s.expandable = true;
            s.expanded = expanded.toBool();
            s.collapsed = !expanded.toBool();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (!widget()->isEnabled())
            return names;
        if (opensMenu())
            names.prepend(showMenuAction());
        names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || (action == showMenuAction() && opensMenu()))
            pressLater(widget(), [](QWidget* control) { Pressable::press(control); });
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    QString caption() const override
    {
        auto* label = qobject_cast<const QLabel*>(widget());
        return label ? plainText(label->text()) : QString();
    }

private:
    bool opensMenu() const
    {
        const Keys* keys = Keys::of(widget());
        return keys && keys->menu;
    }
};

// A button the kit gives its own interface: named by its caption, its state that of the
// button, with a pop-up where it opens a menu.
class ButtonFace : public PressFace
{
public:
    explicit ButtonFace(QWidget* button)
        : PressFace(button, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.pressed = button()->isDown();
        s.hasPopup = opensMenu();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        return s;
    }

protected:
    virtual bool opensMenu() const = 0;

    QString caption() const override
    {
        QString shown = button()->text();
        shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return shown;
    }

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A tool-bar button: pressed by its press action; one with a drop-down menu opens it, by its
// press action as by a click, and by the action that shows a menu.
class ToolButtonInterface : public ButtonFace
{
public:
    explicit ToolButtonInterface(QWidget* button)
        : ButtonFace(button)
    {
    }

    QAccessible::Role role() const override { return menuOf(tool()) ? QAccessible::ButtonMenu : QAccessible::Button; }

    QStringList actionNames() const override
    {
        QStringList names;
        if (!widget()->isEnabled())
            return names;
        names << pressAction();
        if (menuOf(tool()))
            names << showMenuAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == showMenuAction()) {
            const bool menu = menuOf(tool()) != nullptr;
            if (action == showMenuAction() && !menu)
                return;
            pressLater(widget(), [menu](QWidget* control) {
                if (menu)
                    openMenu(control);
                else
                    static_cast<QToolButton*>(control)->click();
            });
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

protected:
    bool opensMenu() const override { return menuOf(tool()) != nullptr; }

private:
    QToolButton* tool() const { return static_cast<QToolButton*>(widget()); }
};

// A button with a menu part: its press action clicks it as before, its show-menu action opens
// that part's menu.
class MenuPartInterface : public ButtonFace
{
public:
    explicit MenuPartInterface(QWidget* button)
        : ButtonFace(button)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction() << showMenuAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            // A click at once: a click deferred once more would not ask again whether the
            // button can still be reached.
            pressLater(widget(), [](QWidget* control) { static_cast<QAbstractButton*>(control)->click(); });
        } else if (action == showMenuAction()) {
            pressLater(widget(), &openMenu);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

protected:
    bool opensMenu() const override { return true; }
};

// A push button with a menu: its press and show-menu actions open the menu, answered before
// it opens (Qt's own would answer only once the menu has closed). Should the menu be taken
// away later, it is a plain button again.
class MenuButtonInterface : public ButtonFace
{
public:
    explicit MenuButtonInterface(QWidget* button)
        : ButtonFace(button)
    {
    }

    QAccessible::Role role() const override { return opensMenu() ? QAccessible::ButtonMenu : QAccessible::Button; }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            names << pressAction();
            if (opensMenu())
                names << showMenuAction();
        }
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == showMenuAction())
            pressLater(widget(), [](QWidget* control) {
                if (isMenuButton(control))
                    openMenu(control);
                else
                    static_cast<QAbstractButton*>(control)->click();
            });
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    bool opensMenu() const override { return isMenuButton(widget()); }
};

// A push button may get its menu after something asked for its interface (a caption set
// first tells screen readers): whoever asks next gets the one with the menu.
void fitFace(QPushButton* button)
{
    if (!button->menu() || is(button) || MenuPart::of(button))
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    if (face && !dynamic_cast<MenuButtonInterface*>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

QAccessibleInterface* factory(const QString& className, QObject* object);

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (is(widget))
        return new PressInterface(widget);
    if (qobject_cast<QAbstractButton*>(widget) && MenuPart::of(widget))
        return new MenuPartInterface(widget);
    if (className == QLatin1String("QToolButton") && qobject_cast<QToolBar*>(widget->parentWidget()))
        return new ToolButtonInterface(widget);
    if (auto* push = qobject_cast<QPushButton*>(widget); push && push->menu())
        return new MenuButtonInterface(widget);
    return nullptr;
}

// A label or picture that shows the pointing hand takes a click; so does a link label.
bool showsItTakesClicks(const QWidget* control)
{
    if (control->isWindow() || qobject_cast<const QAbstractButton*>(control))
        return false;
    if (control->inherits("LinkLabel"))
        return true;
    if (!qobject_cast<const QLabel*>(control) && !qobject_cast<const Canvas*>(control))
        return false;
    return control->testAttribute(Qt::WA_SetCursor) && control->cursor().shape() == Qt::PointingHandCursor;
}

// Looks at each control as it is first polished, and again whenever its cursor changes: a
// hover handler may give it the pointing hand only once the pointer is over it.
class PolishWatch : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* control = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::CursorChange:
            if (!Keys::of(control) && showsItTakesClicks(control))
                make(control);
            return false;
        case QEvent::KeyPress: {
            // Every menu button opens its menu by the same keys, wherever it lies.
            auto* key = static_cast<QKeyEvent*>(event);
            if (!isMenuButton(control) || !opensMenu(key, control) || !control->isEnabled())
                return false;
            key->accept();
            if (!key->isAutoRepeat())
                openMenu(control);
            return true;
        }
        case QEvent::KeyRelease:
            return isMenuButton(control) && opensMenu(static_cast<QKeyEvent*>(event), control);
        case QEvent::ActionAdded:
            // A push button's new menu comes with its action.
            if (auto* push = qobject_cast<QPushButton*>(control))
                fitFace(push);
            return false;
        default:
            return false;
        }
    }
};

QPointer<PolishWatch> g_watch;

} // namespace

void make(QWidget* control, std::function<void()> press)
{
    if (Keys* keys = Keys::of(control)) {
        keys->press = std::move(press);
        return;
    }
    const bool wasMarked = control->property(kMarked).toBool();
    control->setProperty(kMarked, true);
    // The keyboard reaches it; a click leaves the focus where it was.
    control->setFocusPolicy(Qt::TabFocus);
    new Keys(control, std::move(press));
    // Whoever asked before (a screen reader, the label's own text change) gets the pressable
    // interface the next time.
    if (!wasMarked) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (face && !dynamic_cast<PressInterface*>(face))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
}

void makeMenu(QWidget* control, std::function<void(const QPoint&)> open, std::function<QString()> name)
{
    make(control);
    Keys* keys = Keys::of(control);
    keys->menu = std::move(open);
    keys->name = std::move(name);
}

void addMenuPart(QAbstractButton* button, std::function<void(const QPoint&)> open)
{
    if (MenuPart::of(button))
        return;
    new MenuPart(button, std::move(open));
    // Whoever asked before gets the interface with the menu part the next time.
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        face && !dynamic_cast<MenuPartInterface*>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

QPoint menuPlace(const QWidget* control)
{
    return control->mapToGlobal(QPoint(0, control->height()));
}

bool is(const QWidget* control)
{
    return control->property(kMarked).toBool() || control->inherits("LinkLabel");
}

void press(QWidget* control)
{
    if (!control || !control->isEnabled())
        return;
    const Keys* keys = Keys::of(control);
    if (keys && keys->menu)
        keys->menu(menuPlace(control));
    else if (keys && keys->press)
        keys->press();
    else
        clickInMiddle(control);
}

void clickInMiddle(QWidget* control)
{
    QPointer<QWidget> self(control);
    const QPointF middle = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(middle);
    QMouseEvent down(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &down);
    if (!self)
        return;
    QMouseEvent up(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &up);
}

void install()
{
    // Qt asks the factory installed last first; the application object has installed the one
    // for Qt's own widgets while it was made, so this one comes before it.
    if (watchApplication(g_watch))
        QAccessible::installFactory(factory);
}

} // namespace Pressable
