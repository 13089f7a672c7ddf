// Preloaded (LD_PRELOAD) into a Qt program to time its start-up from outside its code:
// the time from the process's exec to its first window drawn on the screen, and its resident
// memory a while after that. The program itself is not changed, so the program and the bare
// window are measured the same way.
//
// STARTUP_PROBE_T0_NS: CLOCK_MONOTONIC in nanoseconds, read by the starter just before exec.
// STARTUP_PROBE_REPORT: the file that gets the one report line; then the process ends.
// STARTUP_PROBE_REST_MS: how long after the first frame the memory is read (3000).
//
// The first frame counts as drawn when the window's backing store first sends its picture to
// the X server after the window was exposed: the probe stands in front of the two calls Qt's
// X11 backing store sends pictures with. Work the program does once that frame is out (a
// tooltip opened because the pointer happens to rest on the window) is not start-up.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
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

// Set by the watch once a window is exposed; the first picture sent after that is the frame.
std::atomic<bool> g_exposed{false};
std::atomic<qint64> g_firstFlushNs{0};

void noteFlush()
{
    qint64 none = 0;
    if (g_exposed.load())
        g_firstFlushNs.compare_exchange_strong(none, monotonicNs());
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
                g_exposed = true;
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
        // Without a picture sent (another platform plugin), the end of the expose handling.
        m_drawnNs = g_firstFlushNs.load() != 0 ? g_firstFlushNs.load() : monotonicNs();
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

// The X11 calls, declared here so the probe needs no X development headers. Each notes the
// time and hands the call on to libxcb, which Qt's platform plugin has loaded by then (into a
// scope of its own, so it is looked up by name).
void* realCall(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    void* function = handle ? dlsym(handle, name) : nullptr;
    if (!function) {
        std::fprintf(stderr, "startup_probe: %s not found in %s\n", name, library);
        _exit(3);
    }
    return function;
}

extern "C" {

struct XcbVoidCookie
{
    unsigned int sequence;
};

XcbVoidCookie xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t totalWidth, uint16_t totalHeight,
                                uint16_t srcX, uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight, int16_t dstX,
                                int16_t dstY, uint8_t depth, uint8_t format, uint8_t sendEvent, uint32_t shmseg,
                                uint32_t offset)
{
    using Real = XcbVoidCookie (*)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                                   uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    static const auto real = reinterpret_cast<Real>(realCall("libxcb-shm.so.0", "xcb_shm_put_image"));
    noteFlush();
    return real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY, depth, format,
                sendEvent, shmseg, offset);
}

XcbVoidCookie xcb_copy_area(void* c, uint32_t srcDrawable, uint32_t dstDrawable, uint32_t gc, int16_t srcX,
                            int16_t srcY, int16_t dstX, int16_t dstY, uint16_t width, uint16_t height)
{
    using Real = XcbVoidCookie (*)(void*, uint32_t, uint32_t, uint32_t, int16_t, int16_t, int16_t, int16_t, uint16_t,
                                   uint16_t);
    static const auto real = reinterpret_cast<Real>(realCall("libxcb.so.1", "xcb_copy_area"));
    noteFlush();
    return real(c, srcDrawable, dstDrawable, gc, srcX, srcY, dstX, dstY, width, height);
}

} // extern "C"
