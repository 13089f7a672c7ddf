#pragma once

#include <QString>
#include <QVariantList>

class QWidget;

// Whatever the mouse and the keys cannot reach now takes no changing request from the
// accessibility bus either: a control whose window is blocked by a modal window, anything
// below an open pop-up or menu, a window under an in-window cover (the quit question), and
// the windows a dialog's loop, a menu or a drag runs over (NestedLoopScope). Qt's modality
// holds back the mouse and the keys; a screen reader's press, toggle, value, text, selection
// or focus request would otherwise run a covered window's handler, often inside the loop in
// front. The gate stands in front of Qt's bridge on that bus, so every control of every
// window passes it, and it asks at each request: a covered object is only read, everything
// else is refused as on a disabled control, while the dialog's (or menu's) own controls keep
// working. So is a control that is disabled or not on show (on a hidden tab page), and a
// read-only field refuses whatever would change its text. A call whose arguments are not
// those of its member gets an error, whoever it is for.
namespace AccessibleActionGate {

// Watches the windows from now on and puts the gate in front of the bridge as soon as the
// bridge is on the bus; called at start-up, before any window is made. Again and again
// harmless.
void install();

// How Qt's bridge dispatches a call: a call on the properties interface goes to the
// interface its first argument names, as its member and second argument together
// (Get + "Name" is GetName, Set + "CurrentValue" is SetCurrentValue, and so are any
// other two words).
struct Dispatch
{
    QString interface;
    QString function;
};
Dispatch dispatchOf(const QString& interface, const QString& member, const QVariantList& arguments);

// Whether a call has the arguments Qt's bridge reads. The bridge takes them by position
// without looking, so a call short of one ends the program; the gate answers such a call
// itself, before anything else, and nothing changes.
enum class Shape {
    Fits,      // as its member takes them; a member the bridge does not list, with what it reads
    Malformed, // not the member's arguments: refused as invalid
    NotServed, // as the member takes them, but the bridge would read one more than it carries
    Unknown,   // the properties interface has no such member: the bridge would still run one
};
Shape shapeOf(const QString& interface, const QString& member, const QVariantList& arguments);

// Whether a call goes on to the bridge: always for an object that is reachable; for a
// covered one only what reads, as the bridge would dispatch it.
bool forwards(const QString& interface, const QString& member, const QVariantList& arguments, bool covered);

// True while the mouse and the keys can reach the widget: none of the above is in front of
// it. The items of a closed menu are reached through what the menu hangs from.
bool reachable(const QWidget* widget);

// True while the widget takes what changes it: it is reachable, enabled and on show (not on
// a hidden page). What the mouse and the keys cannot change takes no changing request either.
bool takesChanges(const QWidget* widget);

// The widget covers the window it lies in while it is visible: of that window, only what
// lies inside it is reachable then.
void markCover(QWidget* cover);

} // namespace AccessibleActionGate
