/*
 * Each request takes the next ticket and publishes it through an atomic, so work still running can
 * tell that it is stale. The work runs on a pool thread or, when quick and alone, on the caller's;
 * both ways pass through guarded() and come back to ended() by way of the event loop. ended()
 * frees the slot, launches the waiting request and emits the answer only if its ticket is still
 * the latest.
 */
#include "generation/PreviewRunner.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

namespace {

// The piece of work running on this thread: its ticket and its runner's latest one.
thread_local const std::atomic<quint64>* t_latest = nullptr;
thread_local quint64 t_ticket = 0;

} // namespace

PreviewRunner::PreviewRunner(QObject* parent)
    : QObject(parent)
{
}

PreviewRunner::~PreviewRunner()
{
    // Tickets start at one, so no running work holds this one.
    *m_latest = 0;
}

bool PreviewRunner::overtaken()
{
    return t_latest && t_latest->load() != t_ticket;
}

void PreviewRunner::start(Work work, bool quick)
{
    const quint64 ticket = ++m_ticket;
    *m_latest = ticket;
    if (quick && m_running == 0) {
        m_waiting.reset();
        runHere(work, ticket);
        return;
    }
    // With 1 and 2 running, 3 waits and 4 takes its place; when 1 ends, 4 is launched and 1's
    // answer is dropped, since the latest ticket is 4.
    if (m_running >= MaxRunning) {
        m_waiting.emplace(std::move(work), ticket);
        return;
    }
    m_waiting.reset();
    launch(std::move(work), ticket);
}

void PreviewRunner::launch(Work work, quint64 ticket)
{
    ++m_running;
    auto* watcher = new QFutureWatcher<PreviewCheck::Outcome>(this);
    connect(watcher, &QFutureWatcher<PreviewCheck::Outcome>::finished, this, [this, watcher, ticket] {
        const PreviewCheck::Outcome outcome = watcher->result();
        watcher->deleteLater();
        ended(outcome, ticket);
    });
    // The closure shares ownership of the two atomics and does not touch the runner, which may be
    // gone before the worker ends.
    watcher->setFuture(QtConcurrent::run([cost = m_lastCost, latest = m_latest, ticket, work = std::move(work)] {
        return guarded(work, *cost, latest.get(), ticket);
    }));
}

void PreviewRunner::runHere(const Work& work, quint64 ticket)
{
    // Stays counted until the queued ended(), so a second quick request in the same turn goes to a
    // worker.
    ++m_running;
    const PreviewCheck::Outcome outcome = guarded(work, *m_lastCost, m_latest.get(), ticket);
    QMetaObject::invokeMethod(
        this, [this, outcome, ticket] { ended(outcome, ticket); }, Qt::QueuedConnection);
}

PreviewCheck::Outcome PreviewRunner::guarded(const Work& work, std::atomic<double>& cost,
                                             const std::atomic<quint64>* latest, quint64 ticket)
{
    QElapsedTimer timer;
    timer.start();
    t_latest = latest;
    t_ticket = ticket;
    PreviewCheck::Outcome outcome;
    // Nothing thrown by the work may reach the event loop.
    try {
        outcome = work();
    } catch (...) {
        outcome = {};
        outcome.failed = true;
    }
    t_latest = nullptr;
    cost = double(timer.nsecsElapsed()) / 1e6;
    return outcome;
}

void PreviewRunner::ended(const PreviewCheck::Outcome& outcome, quint64 ticket)
{
    --m_running;
    if (m_waiting) {
        auto [work, waitingTicket] = std::move(*m_waiting);
        m_waiting.reset();
        launch(std::move(work), waitingTicket);
    }
    if (ticket != m_ticket)
        return; // overtaken
    // Set before the signal, so that busy() is already false in its receivers.
    m_answered = ticket;
    emit finished(outcome);
}
