// Preloaded (LD_PRELOAD) into a Qt program to time its start-up from outside its code:
// the time from the process's exec to its first window drawn on the screen, and its resident
// memory a while after that. The program itself is not changed, so the program and the bare
// window are measured the same way.
//
// STARTUP_PROBE_T0_NS: CLOCK_MONOTONIC in nanoseconds, read by the starter just before exec.
// STARTUP_PROBE_REPORT: the file that gets the one report line; then the process ends.
// STARTUP_PROBE_REST_MS: how long after the first frame the memory is read (3000).
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// One line of /proc/self/status in kB ("VmRSS", "RssAnon", "RssFile").
qint64 statusKb(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

class FirstFrameWatch : public QObject
{
public:
    explicit FirstFrameWatch(QObject* parent)
        : QObject(parent)
    {
    }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (m_exposedNs == 0 && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(target);
            if (window && window->isExposed()) {
                m_exposedNs = monotonicNs();
                // A widget window draws its first frame while it handles the expose event;
                // the queued call runs once that is done.
                QMetaObject::invokeMethod(this, &FirstFrameWatch::frameDrawn, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void frameDrawn()
    {
        m_drawnNs = monotonicNs();
        bool ok = false;
        int restMs = qEnvironmentVariableIntValue("STARTUP_PROBE_REST_MS", &ok);
        if (!ok)
            restMs = 3000;
        QTimer::singleShot(restMs, this, &FirstFrameWatch::report);
    }

    void report()
    {
        const qint64 t0 = qgetenv("STARTUP_PROBE_T0_NS").toLongLong();
        const QByteArray line = QByteArray("exposed_ms ") + QByteArray::number((m_exposedNs - t0) / 1e6, 'f', 1)
                                + " drawn_ms " + QByteArray::number((m_drawnNs - t0) / 1e6, 'f', 1) + " rss_kb "
                                + QByteArray::number(statusKb("VmRSS")) + " anon_kb "
                                + QByteArray::number(statusKb("RssAnon")) + " file_kb "
                                + QByteArray::number(statusKb("RssFile")) + '\n';
        QFile out(qEnvironmentVariable("STARTUP_PROBE_REPORT"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(line);
        out.close();
        // Ends here, without the program's own quitting (which may save settings), so every
        // run starts alike.
        std::fflush(nullptr);
        _exit(0);
    }

    qint64 m_exposedNs = 0;
    qint64 m_drawnNs = 0;
};

void watchApplication()
{
    if (qEnvironmentVariableIsEmpty("STARTUP_PROBE_REPORT"))
        return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstFrameWatch(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchApplication)
