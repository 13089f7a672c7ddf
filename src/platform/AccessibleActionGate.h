#pragma once

class QWidget;

// While a dialog, a menu or a drag runs (any NestedLoopScope is open), the windows it covers
// take no input. The mouse and the keys are held back by Qt's modality; an assistive tool's
// press, toggle, value, text, selection or focus request over the accessibility bus is not,
// and would run a covered window's handler inside the dialog's loop. The gate stands in front
// of Qt's bridge on that bus, so every control of every window passes it: such a request to a
// covered control is refused as on a disabled one, while reading goes on and the dialog's
// (or menu's) own controls keep working.
namespace AccessibleActionGate {

// Puts the gate in front of the bridge once the bridge is on the bus; again and again
// harmless.
void install();

// True while a scope is open and the widget is not inside the dialog or menu in front (the
// active modal window or popup), or that window is itself held by a scope (a drag from it).
bool coveredByDialog(const QWidget* widget);

} // namespace AccessibleActionGate
