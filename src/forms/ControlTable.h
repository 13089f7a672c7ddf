#pragma once

// Building a window's controls from a table of records.
//
// A window describes each of its controls by one row: the typed member that receives the
// control, its name, where it lies, its place and size in WINDOW coordinates, its edge
// locks, its settings and its event handlers. build() makes the controls row by row, in
// table order:
//   1. a new control of the member's type, child of its parent, named after the row;
//   2. stored in the member;
//   3. placed (window coordinates converted to the parent's) and anchored;
//   4. the row's settings applied, in the order written;
//   5. its events bound to the owner's handlers, in the order written.
// A row whose parent does not exist yet throws std::runtime_error and ends the build;
// the controls made so far stay.
//
// Example (inside a member function of a page class, so private members are reachable):
//
//     using namespace ControlTable;
//     build(*this, root, {
//         ctl(&TextPage::TextArea1, "TextArea1", here, 32, 497, 788, 151, L | T | R | B)
//             .on(&QPlainTextEdit::textChanged, &TextPage::TextArea1_TextChanged),
//         ctl(&Window1::lblPfad, "lblPfad", tab(3), 143, 515, 388, 20, L | T | R)
//             .text("Pfad").font(10).disabled()
//             .onMouseEnter(&Window1::lblPfad_MouseEnter),
//         ctl(&Window1::Timer1, "Timer1", nonVisual)
//             .with([](QTimer* t) { t->start(3000); })
//             .on(&QTimer::timeout, &Window1::Timer1_Action),
//     });
//
// Parents: `content` (the window's content area), `here` (the owner itself: a page or panel
// class that holds its controls), `in(&Page::GroupBox1)` (a control the owner made before),
// `in(&Window1::TabPanel1, 4)` (a page of a panel the owner made before), `nonVisual` (a member
// without a place, owned by the owner). Rows of test fixtures may also
// name `tab(n)` and `page(n)` (counted from 1; tab n of "TabPanel1", page n of "PagePanel1"
// unless another panel is named) and `in("GroupBox3")`, which are looked up at build time.
//
// Kinds: the control's class is the member's type. The main window uses
//   label QLabel, text field QLineEdit, text area QPlainTextEdit, popup menu QComboBox,
//   combo box QComboBox (.editable()), slider QSlider, group box QGroupBox, canvas Canvas,
//   tab panel TabPanel, page panel PagePanel, custom button CustomButton, custom check box
//   CustomCheckBox, custom radio button CustomRadioButton, picture button PictureButton,
//   oval Oval, up-down arrows UpDownArrows, date control QDateEdit, time control QTimeEdit,
//   image viewer QLabel, colour picker ColorPicker, timer QTimer.
//
// Handlers are owner member functions whose first parameter is the control (or a base
// class of it), followed by the event's arguments:
//   .on(signal, handler)   any Qt signal of the control; the handler may take fewer of the
//                          signal's arguments (Qt drops the rest)
//   .forward(signal, h)    a signal whose first argument is already its sender; h takes
//                          the signal's arguments as they are
//   .onMouseDown(h)        bool h(T*, int x, int y); true takes the press (on a TabPanel
//                          also a press on one of its tabs)
//   .onMouseMove(h)        void h(T*, int x, int y)
//   .onMouseEnter(h), .onMouseExit(h)   void h(T*)
//   .onKeyDown(h)          bool h(T*, QKeyEvent* key); true swallows the key
//   .onOpening(h)          void h(T*); runs once, in creation order, when the owner calls
//                          runOpening() (before its own opening)
//
// Anchoring: a control keeps the distance of each locked edge to the same edge of its
// parent as the parent changes size (locked left and right it stretches; right only it
// moves; neither, it stays). Distances are those of the table, so repeated resizes never
// drift. Pages of a TabPanel or PagePanel are anchored on all four edges.

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "forms/AccessibleControls.h"
#include "widgets/Pressable.h"

namespace ControlTable {

// Edge locks.
enum Lock : int { L = 1, T = 2, R = 4, B = 8 };

// Font styles for .font().
enum FontStyle : int { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

struct Parent
{
    enum class Kind { Window, Tab, Page, Control, None };
    Kind kind = Kind::Window;
    int number = 0;             // tab or page, from 1
    const char* name = nullptr; // the panel or the control
};

inline constexpr Parent content{Parent::Kind::Window, 0, nullptr};
inline constexpr Parent nonVisual{Parent::Kind::None, 0, nullptr};
constexpr Parent tab(int n, const char* panel = "TabPanel1")
{
    return {Parent::Kind::Tab, n, panel};
}
constexpr Parent page(int n, const char* panel = "PagePanel1")
{
    return {Parent::Kind::Page, n, panel};
}
constexpr Parent in(const char* control)
{
    return {Parent::Kind::Control, 0, control};
}

// The owner itself, for a page or panel class that is a widget and holds its own controls.
struct Here
{
};
inline constexpr Here here{};

// A control the owner made before, named by its member: `in(&Page::GroupBox1)`.
template <typename Owner, typename G>
struct Inside
{
    G* Owner::*member;
};
template <typename Owner, typename G>
constexpr Inside<Owner, G> in(G* Owner::*member)
{
    return {member};
}

// Page `number` (from 1) of a tab or page panel the owner made before:
// `in(&Window1::TabPanel1, 4)`.
template <typename Owner, typename G>
struct OnPage
{
    G* Owner::*panel;
    int number;
};
template <typename Owner, typename G>
constexpr OnPage<Owner, G> in(G* Owner::*panel, int number)
{
    return {panel, number};
}

// --- placement and anchoring (usable on their own) ---

// Marks the widget whose top left corner is window coordinate (0, 0) and gives the size
// the layout tables assume for it.
void setContentRoot(QWidget* root, const QSize& designSize);
// Window coordinates of a widget's own top left corner, from the placed geometry of the
// widget and its ancestors up to the content root.
QPoint windowOrigin(const QWidget* widget);
// The widget's current geometry in window coordinates.
QRect windowGeometry(const QWidget* widget);
// Puts a widget (already given its parent) at a rectangle in window coordinates.
void place(QWidget* widget, const QRect& windowRect);
// Locks the widget's edges to its parent's (Lock flags), with the distances it has now
// inside its parent's table size.
void anchor(QWidget* widget, int locks);
// Takes the widget's present geometry as its new table geometry, keeping its locks
// (after something other than a resize of the parent moved it, e.g. a splitter).
void rememberGeometry(QWidget* widget);
// Lays out the anchored widgets below a container for its present size.
void relayout(QWidget* container);
// Resizes a container without moving or stretching its anchored children: their locks
// count from the new size on (a preview that grows to make room for what lies on it).
void resizeAlone(QWidget* container, const QSize& size);
// Orders the keyboard focus below `root`. Among the controls of one parent, those whose rows
// give a tab index take the focus by it (lower first, equal ones as the user reads); the others
// keep their places as the user reads, line by line from the top, each line from the left. A
// group, page or tab panel takes its controls' turn where it stands among its own siblings.
void applyTabOrder(QWidget* root);
// A control's place in the keyboard order among the controls of its parent (applyTabOrder).
void setTabIndex(QWidget* control, int index);

// --- events that Qt delivers as events, not signals ---

class EventHub : public QObject
{
public:
    explicit EventHub(QWidget* widget);
    static EventHub* of(QWidget* widget);

    std::vector<std::function<bool(int, int)>> mouseDown;
    std::vector<std::function<void(int, int)>> mouseMove;
    std::vector<std::function<void()>> mouseEnter;
    std::vector<std::function<void()>> mouseExit;
    std::vector<std::function<bool(QKeyEvent*)>> keyDown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
};

// The one place where an exception from a control's handler stops: the user is told what
// failed (a message box through the platform layer) and the event loop never sees it. A
// handler that failed answers its result type's default, so a MouseDown or KeyDown lets the
// control act as usual.
void reportFailure(const QString& what);
template <typename F>
auto guarded(F&& handler) -> decltype(handler())
{
    try {
        return handler();
    } catch (const std::exception& e) {
        reportFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        reportFailure(QString());
    }
    if constexpr (!std::is_void_v<decltype(handler())>)
        return {};
}

// Queues a control's Opening handler under the content root.
void queueOpening(QWidget* root, std::function<void()> handler);
// Runs the queued Opening handlers once, in creation order.
void runOpening(QWidget* root);

// Finds the widget a row names as its parent; throws when it does not exist.
QWidget* resolveParent(QWidget* root, const Parent& parent, const char* child);
// Gives a page of a tab or page panel its place inside the panel (once) and locks it to
// the panel's four edges.
void adoptPage(QWidget* panel, QWidget* pageWidget);
// Settings every control of a kind starts with (horizontal sliders from 1 to 100, …).
void applyKindDefaults(QObject* object);
void setFont(QWidget* widget, int points, int style);
void setTextColor(QWidget* widget, const QColor& color);
void setBackgroundColor(QWidget* widget, const QColor& color);
// Runs the work once, when the widget first receives an event of the type: before the event
// is handled, or (afterIt) queued until it has been.
void onceOnEvent(QWidget* widget, QEvent::Type type, std::function<void()> work, bool afterIt = false);
// Runs the work when the widget is first shown, at once when it shows already.
void whenFirstShown(QWidget* widget, std::function<void()> work);

// --- texts in the program's language ---

// A row's caption, cue text, tooltip or popup rows given as a German source text
// (QT_TR_NOOP in the owner's member function) is shown through the owner class's
// translation and kept on the control, so retranslate() can show it again in the language
// installed later. Texts the user edits (text areas, editable combo boxes) are never kept:
// a switch of language must not overwrite what was typed.
enum class TextRole { Text, Cue, Tooltip };
void setTranslated(QObject* control, TextRole role, const char* context, const char* source);
// Rows of a popup from source texts. Later translations rename the rows in place: the
// selected row stays, and no selection signal fires.
void setTranslatedRows(QComboBox* popup, const char* context, const std::vector<const char*>& sources);
// Shows every kept text of `root` and the controls below it in the current language.
void retranslate(QWidget* root);

// --- the rows ---

template <typename Owner>
struct Record
{
    const char* name = nullptr;
    // nullptr for a control without a place
    std::function<QWidget*(Owner&, QWidget* root)> parent;
    QRect rect;
    int locks = 0;
    std::function<QObject*(Owner&, QWidget* parent)> make;
    std::vector<std::function<void(QObject*)>> settings;
    std::vector<std::function<void(Owner&, QObject*, QWidget* root)>> events;
    // Run once every row is made (a setting that names another row's control).
    std::vector<std::function<void(Owner&, QObject*)>> finish;
};

template <typename Owner, typename T>
class Row
{
public:
    Row(T* Owner::*member, const char* name, const Parent& parent, QRect rect, int locks)
        : Row(member, name, rect, locks)
    {
        if (parent.kind != Parent::Kind::None)
            m_record.parent = [parent, name](Owner&, QWidget* root) { return resolveParent(root, parent, name); };
    }
    Row(T* Owner::*member, const char* name, Here, QRect rect, int locks)
        : Row(member, name, rect, locks)
    {
        m_record.parent = [](Owner& owner, QWidget*) -> QWidget* { return &owner; };
    }
    template <typename G>
    Row(T* Owner::*member, const char* name, Inside<Owner, G> parent, QRect rect, int locks)
        : Row(member, name, rect, locks)
    {
        m_record.parent = [parent, name](Owner& owner, QWidget*) -> QWidget* {
            QWidget* widget = owner.*parent.member;
            if (!widget)
                throw std::runtime_error(std::string(name) + ": its parent is not made yet");
            return widget;
        };
    }

    template <typename G>
    Row(T* Owner::*member, const char* name, OnPage<Owner, G> parent, QRect rect, int locks)
        : Row(member, name, rect, locks)
    {
        m_record.parent = [parent, name](Owner& owner, QWidget*) -> QWidget* {
            G* panel = owner.*parent.panel;
            QWidget* pageWidget = panel ? panel->page(parent.number - 1) : nullptr;
            if (!pageWidget)
                throw std::runtime_error(std::string(name) + ": its page is not made yet");
            adoptPage(panel, pageWidget);
            return pageWidget;
        };
    }

private:
    Row(T* Owner::*member, const char* name, QRect rect, int locks)
    {
        m_record.name = name;
        m_record.rect = rect;
        m_record.locks = locks;
        m_record.make = [member](Owner& owner, QWidget* parentWidget) -> QObject* {
            T* object;
            if constexpr (std::is_base_of_v<QWidget, T>)
                object = new T(parentWidget);
            else
                object = new T(&owner);
            owner.*member = object;
            return object;
        };
    }

public:
    operator Record<Owner>() const { return m_record; }

    // Any setting not covered below.
    Row& with(std::function<void(T*)> setting)
    {
        m_record.settings.push_back([setting](QObject* o) { setting(static_cast<T*>(o)); });
        return *this;
    }

    // Caption, text or group title, as a German source text that follows the language.
    Row& text(const char* source)
    {
        return with([source](T* w) { setTranslated(w, TextRole::Text, contextName(), source); });
    }
    // Caption, text or group title as it is (a name, a number).
    Row& text(const QString& value)
    {
        return with([value](T* w) {
            if constexpr (std::is_base_of_v<QGroupBox, T>)
                w->setTitle(value);
            else if constexpr (std::is_base_of_v<QPlainTextEdit, T>)
                w->setPlainText(value);
            else if constexpr (std::is_base_of_v<QComboBox, T>)
                w->setEditText(value);
            else
                w->setText(value);
        });
    }
    // Cue text of an empty field, as a German source text that follows the language.
    Row& cue(const char* source)
    {
        return with([source](T* w) { setTranslated(w, TextRole::Cue, contextName(), source); });
    }
    Row& cue(const QString& value)
    {
        return with([value](T* w) {
            if constexpr (std::is_base_of_v<QComboBox, T>) {
                if (w->lineEdit())
                    w->lineEdit()->setPlaceholderText(value);
                else
                    w->setPlaceholderText(value);
            } else {
                w->setPlaceholderText(value);
            }
        });
    }
    // Rows of a popup menu or combo box, and the one selected (-1 for none).
    Row& rows(const QStringList& values, int selected = 0)
    {
        return with([values, selected](T* w) {
            w->addItems(values);
            w->setCurrentIndex(selected);
        });
    }
    // Rows from German source texts that follow the language, and the one selected.
    Row& rows(std::initializer_list<const char*> sources, int selected)
    {
        std::vector<const char*> list(sources);
        return with([list, selected](T* w) {
            setTranslatedRows(w, contextName(), list);
            w->setCurrentIndex(selected);
        });
    }
    Row& editable()
    {
        return with([](T* w) { w->setEditable(true); });
    }
    Row& tooltip(const char* source)
    {
        return with([source](T* w) { setTranslated(w, TextRole::Tooltip, contextName(), source); });
    }
    Row& tooltip(const QString& value)
    {
        return with([value](T* w) { w->setToolTip(value); });
    }
    // What a screen reader calls the control, as a German source text that follows the
    // language: for a control whose visible hint is a hover note or a picture, not a label,
    // cue text or tooltip.
    Row& name(const char* source)
    {
        return with([source](T* w) { AccessibleControls::nameWith(w, contextName(), source); });
    }
    // Names the control after labels of the owner, in order (made before or after it).
    template <typename... Labels>
    Row& labelledBy(Labels Owner::*... labels)
    {
        m_record.finish.push_back([=](Owner& owner, QObject* o) {
            AccessibleControls::nameAfter(static_cast<T*>(o), {static_cast<QLabel*>(owner.*labels)...});
        });
        return *this;
    }
    Row& disabled()
    {
        return with([](T* w) { w->setEnabled(false); });
    }
    Row& hidden()
    {
        return with([](T* w) { w->setVisible(false); });
    }
    // Size in points (0: the system's size) and FontStyle flags.
    Row& font(int points, int style = Plain)
    {
        return with([points, style](T* w) { setFont(w, points, style); });
    }
    Row& align(Qt::Alignment alignment)
    {
        return with([alignment](T* w) {
            w->setAlignment((alignment & Qt::AlignHorizontal_Mask) | (w->alignment() & Qt::AlignVertical_Mask));
        });
    }
    Row& multiline()
    {
        return with([](T* w) {
            w->setWordWrap(true);
            w->setAlignment((w->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        });
    }
    // The text control behind the selection is made when the control first shows, so one
    // that starts hidden (the preview's text line) costs the start nothing for it.
    Row& selectable()
    {
        return with([](T* w) { whenFirstShown(w, [w] { w->setTextInteractionFlags(Qt::TextSelectableByMouse); }); });
    }
    Row& textColor(const QColor& color)
    {
        return with([color](T* w) { setTextColor(w, color); });
    }
    Row& background(const QColor& color)
    {
        return with([color](T* w) { setBackgroundColor(w, color); });
    }
    Row& checked(bool on = true)
    {
        return with([on](T* w) { w->setChecked(on); });
    }
    // Slider range and value.
    Row& range(int minimum, int maximum, int value)
    {
        return with([=](T* w) {
            w->setRange(minimum, maximum);
            w->setValue(value);
        });
    }
    // Place in the keyboard order among the controls of its parent (lower first); a group or
    // page that holds controls takes their turn at its own place (applyTabOrder).
    Row& tabIndex(int index)
    {
        return with([index](T* w) { setTabIndex(w, index); });
    }

    // A Qt signal of the control, to a handler h(T*, signal arguments...).
    template <typename Signal, typename C, typename Base, typename Result, typename... Args>
    Row& on(Signal signal, Result (C::*handler)(Base*, Args...))
    {
        static_assert(std::is_base_of_v<Base, T>, "the handler takes another kind of control");
        static_assert(std::is_base_of_v<C, Owner>, "the handler belongs to another class");
        m_record.events.push_back([signal, handler](Owner& owner, QObject* o, QWidget*) {
            T* control = static_cast<T*>(o);
            Owner* self = &owner;
            QObject::connect(control, signal, self, [self, control, handler](Args... args) {
                guarded([&] { (self->*handler)(control, args...); });
            });
        });
        return *this;
    }

    // A Qt signal that names its sender itself (its first argument), to a handler with the
    // same arguments.
    template <typename Signal, typename C, typename Result, typename... Args>
    Row& forward(Signal signal, Result (C::*handler)(Args...))
    {
        m_record.events.push_back([signal, handler](Owner& owner, QObject* o, QWidget*) {
            Owner* self = &owner;
            QObject::connect(static_cast<T*>(o), signal, self,
                             [self, handler](Args... args) { guarded([&] { (self->*handler)(args...); }); });
        });
        return *this;
    }

    template <typename C, typename Base>
    Row& onMouseDown(bool (C::*handler)(Base*, int, int))
    {
        // A canvas that answers a click is an icon button, pressed from the keyboard too.
        if constexpr (requires(T * c) { c->setPressable(); })
            with([](T* c) { c->setPressable(); });
        else if constexpr (std::is_base_of_v<QLabel, T>)
            with([](T* c) { Pressable::make(c); });
        return hub([handler](Owner* self, T* control, EventHub* h) {
            h->mouseDown.push_back(
                [=](int x, int y) { return guarded([&] { return (self->*handler)(control, x, y); }); });
        });
    }
    template <typename C, typename Base>
    Row& onMouseMove(void (C::*handler)(Base*, int, int))
    {
        return hub([handler](Owner* self, T* control, EventHub* h) {
            control->setMouseTracking(true);
            h->mouseMove.push_back([=](int x, int y) { guarded([&] { (self->*handler)(control, x, y); }); });
        });
    }
    template <typename C, typename Base>
    Row& onMouseEnter(void (C::*handler)(Base*))
    {
        return hub([handler](Owner* self, T* control, EventHub* h) {
            h->mouseEnter.push_back([=] { guarded([&] { (self->*handler)(control); }); });
        });
    }
    template <typename C, typename Base>
    Row& onMouseExit(void (C::*handler)(Base*))
    {
        return hub([handler](Owner* self, T* control, EventHub* h) {
            h->mouseExit.push_back([=] { guarded([&] { (self->*handler)(control); }); });
        });
    }
    template <typename C, typename Base>
    Row& onKeyDown(bool (C::*handler)(Base*, QKeyEvent*))
    {
        return hub([handler](Owner* self, T* control, EventHub* h) {
            h->keyDown.push_back(
                [=](QKeyEvent* key) { return guarded([&] { return (self->*handler)(control, key); }); });
        });
    }
    template <typename C, typename Base>
    Row& onOpening(void (C::*handler)(Base*))
    {
        static_assert(std::is_base_of_v<Base, T>, "the handler takes another kind of control");
        m_record.events.push_back([handler](Owner& owner, QObject* o, QWidget* root) {
            Owner* self = &owner;
            T* control = static_cast<T*>(o);
            queueOpening(root, [self, control, handler] { guarded([&] { (self->*handler)(control); }); });
        });
        return *this;
    }

private:
    // The class whose tr() translates the row's texts.
    static const char* contextName()
    {
        if constexpr (requires { Owner::staticMetaObject; })
            return Owner::staticMetaObject.className();
        else
            return "ControlTable";
    }

    Row& hub(std::function<void(Owner*, T*, EventHub*)> attach)
    {
        m_record.events.push_back([attach](Owner& owner, QObject* o, QWidget*) {
            T* control = static_cast<T*>(o);
            attach(&owner, control, EventHub::of(control));
        });
        return *this;
    }

    Record<Owner> m_record;
};

// A control with a place.
template <typename Owner, typename T, typename P>
Row<Owner, T> ctl(T* Owner::*member, const char* name, P parent, int left, int top, int width, int height, int locks)
{
    return Row<Owner, T>(member, name, parent, QRect(left, top, width, height), locks);
}

// A member without a place (timer, colour picker, controller).
template <typename Owner, typename T>
Row<Owner, T> ctl(T* Owner::*member, const char* name, Parent parent = nonVisual)
{
    return Row<Owner, T>(member, name, parent, QRect(), 0);
}

namespace detail {
void finishControl(QObject* object, const char* name, QWidget* parent, const QRect& rect, int locks);
}

// Makes the controls of the rows, in order, below the content root.
template <typename Owner>
void build(Owner& owner, QWidget* root, std::initializer_list<Record<std::type_identity_t<Owner>>> rows)
{
    std::vector<std::pair<const Record<Owner>*, QObject*>> finishing;
    for (const Record<Owner>& row : rows) {
        QWidget* parent = row.parent ? row.parent(owner, root) : nullptr;
        QObject* object = row.make(owner, parent);
        detail::finishControl(object, row.name, parent, row.rect, row.locks);
        for (const auto& setting : row.settings)
            setting(object);
        for (const auto& bind : row.events)
            bind(owner, object, root);
        if (!row.finish.empty())
            finishing.emplace_back(&row, object);
    }
    for (const auto& [row, object] : finishing) {
        for (const auto& step : row->finish)
            step(owner, object);
    }
}

} // namespace ControlTable
