#pragma once

#include <QTest>

#include "app/App.h"
#include "app/Startup.h"

// Like QTEST_MAIN, but with the program's own application object, started the way the
// program starts it (file types, version data, menu bar and bindings), without opening
// the main window.
#define VELTRANO_TEST_MAIN(TestObject)                                                   \
    int main(int argc, char** argv)                                                      \
    {                                                                                    \
        App app(argc, argv);                                                             \
        Startup::Initialise(app);                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                         \
        TestObject tc;                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                       \
        return QTest::qExec(&tc, argc, argv);                                            \
    }
