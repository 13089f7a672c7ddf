#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <utility>

#include "widgets/ScreenFit.h"

// Shows a secondary window modal over the whole program without a nested event loop: the
// caller goes on at once, and the window deletes itself when it closes. Whatever the window
// produces reaches the program through the model, the main window or a signal, never as a
// return value. A nested loop would let a menu or a timer re-enter its caller half-way.
// A window that is open already is only brought to the front. It opens within the screen.
// A close that comes while one of its handlers runs a dialog waits until that handler is
// done (platform/NestedLoopScope.h).
inline void showModalWindow(QWidget* window)
{
    ScreenFit::fitWhenShown(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
}

// The Esc key closes the window and is taken; any other key is left alone.
inline bool closesOnEsc(QWidget* window, const QKeyEvent* key)
{
    if (key->key() != Qt::Key_Escape)
        return false;
    window->close();
    return true;
}

// A new window built from the arguments and shown as showModalWindow shows it.
template <typename Window, typename... Args>
Window* openModalWindow(Args&&... args)
{
    auto* window = new Window(std::forward<Args>(args)...);
    showModalWindow(window);
    return window;
}
