#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "support/CaptionFit.h"

// Helpers for tests of the windows that commands open modal over the program.

// The window a command has just opened, as its class; nullptr when another one (or none) is up.
template <typename W>
W* openedWindow()
{
    return qobject_cast<W*>(QApplication::activeModalWidget());
}

// Captions of a window that do not fit; the window stays on show, as the measuring hides it.
inline QString visibleMisfits(QWidget* window)
{
    const QString found = CaptionFit::windowMisfits(window);
    window->show();
    return found;
}

// Closes every modal window still open and waits until each is gone.
inline bool closeModalWindows()
{
    while (QWidget* open = QApplication::activeModalWidget()) {
        QPointer<QWidget> closing = open;
        open->close();
        if (!QTest::qWaitFor([&closing] { return closing.isNull(); }))
            return false;
    }
    return true;
}
