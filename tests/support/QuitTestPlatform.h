#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "support/OverlayAnimation.h"
#include "support/TestPlatform.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"

// The platform of the quit tests: a clock that moves only when told, the lowest random
// number, message boxes and sounds recorded.
inline TestPlatform quitTestPlatform()
{
    TestPlatform platform = TestPlatform::withStillClock();
    platform.intWhenEmpty = TestPlatform::lowest;
    return platform;
}

// Asks to quit through the menu command and lets the question fade in on the fake clock;
// the overlay, or nullptr when none came.
inline RaziduzoModalInstance* askToQuitNow(TestPlatform& platform, Window1* window)
{
    App::instance()->DateiBeenden_Action();
    RaziduzoModalInstance* overlay = window->modalAppBeenden->ModalWithName(QStringLiteral("okcancel"));
    if (!overlay)
        return nullptr;
    OverlayAnimation::run(overlay, platform);
    return overlay;
}

// Runs the step from the event loop and returns the loop's exit code once the program has
// quit; a guard ends the loop with 99 if it never does.
inline int runUntilQuit(QObject* context, const std::function<void()>& step)
{
    QTimer::singleShot(0, context, step);
    App* app = App::instance();
    QTimer::singleShot(20000, app, [app] { app->exit(99); });
    return app->exec();
}
