#pragma once

#include <QTest>

#include "app/App.h"
#include "app/Startup.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"

// Like QTEST_MAIN, but with the program's own application object, started the way the
// program starts it (file types, version data, menu bar and bindings), without opening
// the main window.
//
// Nobody answers dialogs in a test run, so the desktop's dialogs return at once as if
// cancelled (the main window's opening may show the rating prompt); and the update check
// of the opening goes to a port on this machine where nothing listens, never to the
// product's server.
#define VELTRANO_TEST_MAIN(TestObject)                                                   \
    int main(int argc, char** argv)                                                      \
    {                                                                                    \
        App app(argc, argv);                                                             \
        Startup::Initialise(app);                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                         \
        Platform::setInteractive(false);                                                 \
        Window1::UpdateURLDefault = QStringLiteral("http://127.0.0.1:9/vlnr_version.txt"); \
        TestObject tc;                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                       \
        return QTest::qExec(&tc, argc, argv);                                            \
    }
