#pragma once

#include <QColor>
#include <QRectF>

class QAbstractButton;
class QKeyEvent;
class QPainter;
class QWidget;

// What the program's self-drawn buttons, boxes and switches share for the keyboard: they
// are reached with Tab but never take the focus from a click (a click leaves it in the
// field the user types in), show a ring while they hold it, and Space or Return presses
// them.
namespace FocusRing {

// Tab focus only: the focus policy every self-drawn control starts with.
void takeTabFocusOnly(QAbstractButton* button);

// The ring, inside `area`, in `colour`.
void draw(QPainter& painter, const QRectF& area, qreal radius, const QColor& colour);

// Return or Enter presses the button as a click does (Space is Qt's own); true when the
// key was taken. In a window whose Return confirms it, a check box, radio button or switch
// leaves Return to the window and answers Space alone.
bool pressOnReturn(QAbstractButton* button, QKeyEvent* event);
// Marks a window whose Return confirms it.
void leaveReturnToWindow(QWidget* window);

} // namespace FocusRing
