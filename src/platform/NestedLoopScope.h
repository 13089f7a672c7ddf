#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

// No window is deleted while a dialog it opened, or any other nested event loop started from
// one of its handlers, is running. The handler that started the loop still runs on the
// window's stack below it (the dialog often lives there too), and the loop delivers whatever
// arrives meanwhile: a screen reader's press on the window's close button is not held back by
// the dialog's modality, and a close that went through would free the window under its own
// handler.
//
// Every such loop runs inside a scope of the widget it was opened from. While a scope is open,
// its window and every window above it (whose deletion would take it along) keep their
// close and their deletion for later: a close is refused and remembered, a deferred delete
// (also the one of a dialog's done() or reject(), which hide the window without a close
// event) is held. Once the last scope of a window has ended, the held close or deletion
// follows as soon as control is back in the event loop, that is after the handler returned.
class NestedLoopScope
{
public:
    // `from` is the widget whose handler starts the loop (a dialog's parent); without one,
    // the window the user works in.
    explicit NestedLoopScope(QWidget* from);
    ~NestedLoopScope();
    NestedLoopScope(const NestedLoopScope&) = delete;
    NestedLoopScope& operator=(const NestedLoopScope&) = delete;

    // True while a scope is open for the window or a window below it.
    static bool holds(const QWidget* window);
    // True while any scope is open anywhere.
    static bool anyOpen();
    // Runs the call once no scope is open any more, from the event loop after the handler
    // that opened the last one has returned; at once (queued the same way) when none is open.
    // Dropped when the context goes first.
    static void whenAllEnded(QObject* context, std::function<void()> call);

private:
    QList<QPointer<QWidget>> m_windows;
};
