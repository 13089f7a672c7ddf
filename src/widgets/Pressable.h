#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QPoint;
class QWidget;

// Whatever does something when clicked answers the keyboard and a screen reader as well: it
// is a Tab stop that a click never focuses (the focus stays where the user types), a ring
// shows while it holds the focus, Space or Return press it, and a screen reader finds a press
// action on it. Pressing it does what a click in its middle does, unless the control says
// otherwise.
//
// Labels with a link, and labels and pictures that show the pointing hand, are made so as
// they are first polished or whenever they take the pointing hand later (a hover handler
// that sets it); a control whose click the kit cannot see is made so by its window.
// Tool-bar buttons get a press action. Every menu button (a tool-bar button with a drop-down
// menu, a push button with a menu, a button with a menu part) opens its menu at the button
// by the Menu key, Shift+F10, Down and Alt+Down, by Space and Return where pressing it is
// opening its menu, and by a screen reader's show-menu action, which is answered before the
// menu opens.
namespace Pressable {

// Makes the control pressable; `press` replaces the click in its middle.
void make(QWidget* control, std::function<void()> press = {});
// Makes a control whose right click opens a menu: Space, Return, the Menu key and Shift+F10
// open the same menu at the control, and so do a screen reader's press and show-menu
// actions. `open` shows the menu at a point on the screen (the owner's right click calls it
// at the pointer); `name` says what the control is with what it shows now.
void makeMenu(QWidget* control, std::function<void(const QPoint& global)> open, std::function<QString()> name = {});
// Gives a button with a menu part beside its own press (a split button's arrow) that part's
// keys and action: a menu button's keys open the menu at the button, and so does a screen
// reader's show-menu action, while Space, Return and the press action stay the button's
// click. `open` shows the menu at a point on the screen (the arrow's click calls it).
void addMenuPart(QAbstractButton* button, std::function<void(const QPoint& global)> open);
// Where a menu opened from the keyboard shows: below the control, at its left edge.
QPoint menuPlace(const QWidget* control);
// True for a control made pressable, or of a kind that always is (a link label).
bool is(const QWidget* control);
// What Space, Return and the press action do to the control.
void press(QWidget* control);
// A press and release of the left button in the middle of the control, delivered as the
// mouse delivers them, so that whoever listens to its clicks hears one.
void clickInMiddle(QWidget* control);

// Installs the rule once (the polish watch and the accessibility interfaces), once the
// application object exists and before any window is made; later calls do nothing.
void install();

} // namespace Pressable
