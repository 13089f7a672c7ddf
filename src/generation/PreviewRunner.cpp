#include "generation/PreviewRunner.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

PreviewRunner::PreviewRunner(QObject* parent) : QObject(parent) {}

void PreviewRunner::start(Work work, bool quick)
{
    const quint64 ticket = ++m_ticket;
    if (quick && m_running == 0) {
        m_waiting.reset();
        runHere(work, ticket);
        return;
    }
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
    watcher->setFuture(
        QtConcurrent::run([cost = m_lastCost, work = std::move(work)] { return guarded(work, *cost); }));
}

void PreviewRunner::runHere(const Work& work, quint64 ticket)
{
    ++m_running;
    const PreviewCheck::Outcome outcome = guarded(work, *m_lastCost);
    QMetaObject::invokeMethod(
        this, [this, outcome, ticket] { ended(outcome, ticket); }, Qt::QueuedConnection);
}

PreviewCheck::Outcome PreviewRunner::guarded(const Work& work, std::atomic<double>& cost)
{
    QElapsedTimer timer;
    timer.start();
    PreviewCheck::Outcome outcome;
    // Nothing thrown by the work may reach the event loop.
    try {
        outcome = work();
    } catch (...) {
        outcome = {};
        outcome.failed = true;
    }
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
    m_answered = ticket;
    emit finished(outcome);
}
