#pragma once

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include "support/Keyboard.h"

// Brings the program back to rest after a row of a table test: no list or menu open, no
// modal window, no menu bar holding the keys, and `window` active again. A row that failed
// with a menu open then fails alone, and the next row starts as the first one did.
inline bool quietWindow(QWidget* window)
{
    // Keys still held back would land in the next row.
    if (!keysArrived())
        return false;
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
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
    }
    return !QApplication::activePopupWidget() && !QApplication::activeModalWidget();
}
