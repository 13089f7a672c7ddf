#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "startup/Startup.h"

// Points the user's folders (settings file, data folder, caches, the temporary and runtime
// folders) into a new, empty folder of this process's own, so that no test program reads or
// writes the files of the account it runs under, no run sees what an earlier run left behind,
// and two runs at the same time (two ctest in one build folder) never touch each other's
// files, whether CTest or a developer starts it. The folder goes when the program ends.
class VeltranoTestHome
{
public:
    VeltranoTestHome()
    {
        if (!m_home.isValid())
            return;
        const QDir root(m_home.path());
        const QByteArray path = root.absolutePath().toLocal8Bit();
        m_valid = root.mkpath(QStringLiteral(".local/share")) && root.mkpath(QStringLiteral("tmp"))
                  && root.mkpath(QStringLiteral("run"))
                  && QFile::setPermissions(root.filePath(QStringLiteral("run")),
                                           QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", path);
        qputenv("XDG_DATA_HOME", path + "/.local/share");
        qputenv("XDG_CONFIG_HOME", path + "/.config");
        qputenv("XDG_CACHE_HOME", path + "/.cache");
        qputenv("XDG_RUNTIME_DIR", path + "/run");
        qputenv("TMPDIR", path + "/tmp");
    }
    bool isValid() const { return m_valid; }

private:
    QTemporaryDir m_home;
    bool m_valid = false;
};

// QTEST_GUILESS_MAIN and QTEST_MAIN in a home of the test's own (see above), for the tests
// that need no application object of the program's.
#define VELTRANO_PLAIN_TEST_MAIN(TestObject, AppClass) \
    int main(int argc, char** argv)                    \
    {                                                  \
        VeltranoTestHome home;                         \
        if (!home.isValid())                           \
            return 1;                                  \
        AppClass app(argc, argv);                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);       \
        TestObject tc;                                 \
        QTEST_SET_MAIN_SOURCE_PATH                     \
        return QTest::qExec(&tc, argc, argv);          \
    }

// Like QTEST_MAIN, but with the program's own application object, started the way the
// program starts it (file types, version data, menu bar and bindings), without opening
// the main window.
//
// Nobody answers dialogs in a test run, so the desktop's dialogs return at once as if
// cancelled (the main window's opening may show the rating prompt); and the update check
// of the opening goes to a port on this machine where nothing listens, never to the
// product's server.
#define VELTRANO_TEST_MAIN(TestObject) VELTRANO_TEST_MAIN_AFTER(TestObject, [] {})

// The same, with `beforeStart` run once the application object exists and before the
// program's start: what the start finds (a settings file, say) is put in place there.
#define VELTRANO_TEST_MAIN_AFTER(TestObject, beforeStart)                                  \
    int main(int argc, char** argv)                                                        \
    {                                                                                      \
        VeltranoTestHome home;                                                             \
        if (!home.isValid())                                                               \
            return 1;                                                                      \
        App app(argc, argv);                                                               \
        beforeStart();                                                                     \
        Startup::Initialise(app);                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        Platform::setInteractive(false);                                                   \
        Window1::UpdateURLDefault = QStringLiteral("http://127.0.0.1:9/vlnr_version.txt"); \
        TestObject tc;                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        return QTest::qExec(&tc, argc, argv);                                              \
    }
