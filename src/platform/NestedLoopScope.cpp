#include "platform/NestedLoopScope.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>

#include <utility>

#include "platform/AccessibleActionGate.h"

namespace {

// The hold on one window: a child of the window that filters its events, made when a scope
// first holds the window and gone with it.
class WindowHold : public QObject
{
public:
    static WindowHold* of(QWidget* window)
    {
        WindowHold*& hold = holds()[window];
        if (!hold)
            hold = new WindowHold(window);
        return hold;
    }
    static const WindowHold* find(const QWidget* window) { return holds().value(window); }

    ~WindowHold() override { holds().remove(m_window); }

    bool open() const { return m_scopes > 0; }

    void enter() { ++m_scopes; }

    void leave()
    {
        if (--m_scopes > 0 || !(m_closeWanted || m_deleteWanted))
            return;
        // Queued: the handler that opened the scope goes on after the loop has returned.
        QMetaObject::invokeMethod(this, &WindowHold::release, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || m_scopes == 0)
            return false;
        if (event->type() == QEvent::Close) {
            m_closeWanted = true;
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::DeferredDelete) {
            m_deleteWanted = true;
            return true;
        }
        return false;
    }

private:
    explicit WindowHold(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    static QHash<const QWidget*, WindowHold*>& holds()
    {
        static QHash<const QWidget*, WindowHold*> all;
        return all;
    }

    void release()
    {
        // Another dialog opened meanwhile; its end releases the window.
        if (m_scopes > 0)
            return;
        const bool close = std::exchange(m_closeWanted, false);
        const bool remove = std::exchange(m_deleteWanted, false);
        if (close)
            m_window->close();
        // The close may have ended in a deletion already; this one joins it.
        if (remove)
            QCoreApplication::postEvent(m_window, new QDeferredDeleteEvent);
    }

    QWidget* m_window;
    int m_scopes = 0;
    bool m_closeWanted = false;
    bool m_deleteWanted = false;
};

int g_openScopes = 0;

struct Waiting
{
    QPointer<QObject> context;
    std::function<void()> call;
};

QList<Waiting>& waiting()
{
    static QList<Waiting> calls;
    return calls;
}

// Queued, like a held close: the handler that opened the last scope goes on first.
void runWaiting()
{
    QMetaObject::invokeMethod(
        qApp,
        [] {
            if (g_openScopes > 0)
                return;
            const QList<Waiting> due = std::exchange(waiting(), {});
            for (const Waiting& one : due) {
                if (one.context)
                    one.call();
            }
        },
        Qt::QueuedConnection);
}

} // namespace

NestedLoopScope::NestedLoopScope(QWidget* from)
{
    ++g_openScopes;
    // Whatever the loop delivers from the accessibility bus to the windows it covers is
    // refused from now on; the gate is put in front of the bridge once it is there.
    AccessibleActionGate::install();
    // A dialog without a parent still runs over the window the user works in.
    QWidget* widget = from ? from : QApplication::activeWindow();
    for (QWidget* window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        WindowHold::of(window)->enter();
        m_windows << window;
    }
}

NestedLoopScope::~NestedLoopScope()
{
    for (const QPointer<QWidget>& window : std::as_const(m_windows)) {
        if (window)
            WindowHold::of(window)->leave();
    }
    if (--g_openScopes == 0 && !waiting().isEmpty())
        runWaiting();
}

bool NestedLoopScope::anyOpen()
{
    return g_openScopes > 0;
}

void NestedLoopScope::whenAllEnded(QObject* context, std::function<void()> call)
{
    waiting().append({context, std::move(call)});
    if (g_openScopes == 0)
        runWaiting();
}

bool NestedLoopScope::holds(const QWidget* window)
{
    const WindowHold* hold = window ? WindowHold::find(window) : nullptr;
    return hold && hold->open();
}
