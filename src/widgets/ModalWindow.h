#pragma once

#include <QWidget>

// Shows a secondary window modal over the whole program without a nested event loop: the
// caller goes on at once, and the window deletes itself when it closes. Whatever the window
// produces reaches the program through the model, the main window or a signal, never as a
// return value. A nested loop would let a menu or a timer re-enter its caller half-way.
inline void showModalWindow(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
}
