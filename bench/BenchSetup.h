#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

#include "mainwindow/Window1.h"
#include "platform/Platform.h"

// A benchmark run starts like a first start of the program, on its own empty home folder,
// answers no dialog and never reaches the product's update server. A benchmark that starts
// others names the home they share in VELTRANO_BENCH_HOME.
class BenchHome
{
public:
    BenchHome()
    {
        const QByteArray given = qgetenv("VELTRANO_BENCH_HOME");
        const QByteArray root = given.isEmpty() ? QDir(m_home.path()).absolutePath().toLocal8Bit() : given;
        qputenv("HOME", root);
        qputenv("XDG_DATA_HOME", root + "/.local/share");
        qputenv("XDG_CONFIG_HOME", root + "/.config");
        qputenv("XDG_CACHE_HOME", root + "/.cache");
    }
    // Call once the application object exists.
    static void quiet()
    {
        Platform::setInteractive(false);
        Window1::UpdateURLDefault = QStringLiteral("http://127.0.0.1:9/vlnr_version.txt");
    }

private:
    QTemporaryDir m_home;
};

// Median milliseconds of the given work over the given rounds, after one warm-up run
// (plugins loaded, caches filled).
inline double medianMs(int rounds, const std::function<void()>& work)
{
    std::vector<double> times;
    QElapsedTimer timer;
    work();
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Runs the event loop until the window's verdict is that of its latest state.
inline void settlePreview(Window1* window)
{
    while (window->CheckPending()) {
        QEventLoop loop;
        QObject::connect(window, &Window1::CheckShown, &loop, &QEventLoop::quit);
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
