#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

#include <utility>

#include "mainwindow/ControlTable.h"

// The frame and controls of the program's small fixed-size dialogs (Word export, its page
// settings, the code checker): positions are given in window coordinates.
namespace FixedDialog {

// A movable modal dialog with a close box only, whose content area has the given size and
// cannot be resized.
void setUp(QDialog* dialog, const char* name, const QString& title, QSize size);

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

} // namespace FixedDialog
