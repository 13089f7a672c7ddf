// Start-up to the first shown main window, the way the program starts: file types,
// application object, menu bar, bindings, then the main window with its opening.
// Prints the time from entering main() to the window being exposed, then quits without
// saving (so repeated runs start alike). Run under a display (xvfb-run -a).
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

#include "BenchSetup.h"
#include "app/App.h"
#include "app/Startup.h"
#include "mainwindow/Window1.h"

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    BenchHome home;
    App app(argc, argv);
    BenchHome::quiet();
    const qint64 platform = clock.nsecsElapsed();
    Startup::Initialise(app);
    const qint64 initialised = clock.nsecsElapsed();
    Startup::OpenMainWindow();
    const qint64 opened = clock.nsecsElapsed();
    if (!QTest::qWaitForWindowExposed(Window1::instance(), 10000)) {
        std::fprintf(stderr, "main window was not shown\n");
        return 1;
    }
    const qint64 shown = clock.nsecsElapsed();
    std::printf("platform_ms %.1f  file_types_app_menu_ms %.1f  window_opening_ms %.1f  "
                "until_shown_ms %.1f\n",
                platform / 1e6, (initialised - platform) / 1e6, (opened - initialised) / 1e6,
                (shown - opened) / 1e6);
    std::printf("startup_to_window_ms %.1f\n", shown / 1e6);
    return 0;
}
