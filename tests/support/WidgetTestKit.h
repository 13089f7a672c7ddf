#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include "platform/Platform.h"

// Helpers for the tests of self-drawn, animated widgets: time that moves only when the test
// says so, timers fired by hand, and optional screenshots for looking at the result.

// A clock for the animations; install it with Platform::setInstance.
class FakeClock : public Platform
{
public:
    double micro = 1'000'000;
    double microseconds() override { return micro; }
    void advance(double ms) { micro += ms * 1000.0; }
};

// Runs a due timer's handler now, as its timeout would. False when the timer is not running.
inline bool fire(QTimer* timer)
{
    if (!timer || !timer->isActive())
        return false;
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    return true;
}

// Saves the widget as NAME.png into the folder named by VELTRANO_SCREENSHOTS, when set.
inline void saveScreenshot(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELTRANO_SCREENSHOTS");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        widget.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}
