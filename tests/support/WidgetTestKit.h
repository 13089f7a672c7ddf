#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include "platform/Platform.h"
#include "support/Shots.h"
#include "support/TestPlatform.h"

// Helpers for the tests of self-drawn, animated widgets: time that moves only when the test
// says so, timers fired by hand, and optional screenshots for looking at the result.

// Runs a due timer's handler now, as its timeout would. False when the timer is not running.
inline bool fire(QTimer* timer)
{
    if (!timer || !timer->isActive())
        return false;
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    return true;
}

// Mouse events as the window system delivers them: a left-button press or release, or a
// move with no button held, at a point of the widget.
inline void Send(QWidget* w, QEvent::Type type, QPoint pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The pointer arrives over the widget / leaves it.
inline void Enter(QWidget* w)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(w, &e);
}

inline void Leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}
