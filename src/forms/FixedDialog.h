#pragma once

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QString>

#include <utility>

#include "forms/ControlTable.h"

// The frame and controls of the program's small fixed-size dialogs (Word export, its page
// settings, the code checker): positions are given in window coordinates.
class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;

namespace FixedDialog {

// A movable modal dialog with a close box only, whose content area has the given size and
// cannot be resized.
void setUp(QDialog* dialog, const char* name, const QString& title, QSize size);

// Tab runs through the window's controls in reading order from its first showing on
// (setUp does this; a window made otherwise calls it itself).
void tabInReadingOrder(QWidget* window);

// Return or Enter that no control takes presses `confirm`; Escape closes the window unless
// it keeps its own rule for Escape (EscapeKey::AsItIs). A window that shows with the focus on
// another push button starts on `confirm`, so Return confirms from the start.
enum class EscapeKey { Closes, AsItIs };
void answerKeys(QWidget* window, QAbstractButton* confirm, EscapeKey escape = EscapeKey::Closes);

// Black text on white, whatever the system's colours: the look of the text fields.
void whiteField(QWidget* field);

// A new control, named, at a rectangle in window coordinates.
template <typename T, typename... Args>
T* make(QWidget* parent, const char* name, const QRect& place, Args&&... args)
{
    T* w = new T(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromUtf8(name));
    ControlTable::place(w, place);
    return w;
}

// A label of plain text (typed text is never markup), centred vertically.
QLabel* label(QWidget* parent, const char* name, const QRect& place, const QString& text, Qt::Alignment align,
              const QColor& colour = Qt::black);
// A text field in the look of whiteField, holding a text.
QLineEdit* field(QWidget* parent, const char* name, const QRect& place, const QString& text);
// A sunken horizontal line.
QFrame* separator(QWidget* parent, const char* name, const QRect& place);

} // namespace FixedDialog
