#pragma once

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include "support/Keyboard.h"

// Gives `window` the keyboard back as a window manager does when a window in front of it
// closes. The test display has no window manager, and without one the server's focus and
// Qt's can part: Qt's own requests are dated with the last X event the program saw, and a
// request older than the server's last change of focus is dropped; and a window that has the
// server's focus already hears nothing when asked again. So the focus goes to no window and
// back, both dated "now", and the window hears it arrive.
inline bool activateWindow(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return false;
    if (handle->isActive())
        return true;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        xcb_connection_t* connection = x11->connection();
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(handle->winId()),
                            XCB_CURRENT_TIME);
        xcb_flush(connection);
    } else {
        window->activateWindow();
    }
    return QTest::qWaitForWindowActive(window);
}

// Brings the program back to rest after a row of a table test: no list or menu open, no
// modal window, no menu bar holding the keys, and `window` active again. A row that failed
// with a menu open then fails alone, and the next row starts as the first one did.
inline bool quietWindow(QWidget* window)
{
    // Keys still held back would land in the next row.
    if (!keysArrived()) {
        qWarning("quietWindow: keys are still held back");
        return false;
    }
    for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i) {
        QApplication::activePopupWidget()->close();
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < 8 && QApplication::activeModalWidget(); ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QCoreApplication::processEvents();
    }
    // A menu bar in its keyboard mode keeps the focus and takes the arrows and letters; it
    // leaves that mode when it loses the focus. No keys for it: a screen reader's bridge
    // would hold them back and let them come in the next row.
    for (auto* bar : window->findChildren<QMenuBar*>()) {
        if (bar->hasFocus())
            bar->clearFocus();
        bar->setActiveAction(nullptr);
    }
    if (!activateWindow(window)) {
        const QWindow* focus = QGuiApplication::focusWindow();
        qWarning("quietWindow: %s does not become active; the focus is on %s", qPrintable(window->objectName()),
                 focus ? qPrintable(focus->objectName()) : "no window");
        return false;
    }
    return !QApplication::activePopupWidget() && !QApplication::activeModalWidget();
}
