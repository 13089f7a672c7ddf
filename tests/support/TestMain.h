#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "app/Startup.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"

// Points the user's folders (settings file, data folder, caches) into a new, empty folder,
// so that no test program reads or writes the files of the account it runs under, and no run
// sees what an earlier run left behind, whether CTest or a developer starts it.
inline void VeltranoUseTestHome(const QTemporaryDir& home)
{
    const QByteArray root = QDir(home.path()).absolutePath().toLocal8Bit();
    qputenv("HOME", root);
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
}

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
        QTemporaryDir home;                                                              \
        if (!home.isValid())                                                             \
            return 1;                                                                    \
        VeltranoUseTestHome(home);                                                       \
        App app(argc, argv);                                                             \
        Startup::Initialise(app);                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                         \
        Platform::setInteractive(false);                                                 \
        Window1::UpdateURLDefault = QStringLiteral("http://127.0.0.1:9/vlnr_version.txt"); \
        TestObject tc;                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                       \
        return QTest::qExec(&tc, argc, argv);                                            \
    }
