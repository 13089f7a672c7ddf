#include "generation/PreviewRunner.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

PreviewRunner::PreviewRunner(QObject* parent) : QObject(parent) {}

void PreviewRunner::start(Work work)
{
    const quint64 ticket = ++m_ticket;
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
    watcher->setFuture(QtConcurrent::run([work = std::move(work)]() -> PreviewCheck::Outcome {
        // Nothing thrown on the worker may reach the event loop.
        try {
            return work();
        } catch (...) {
            PreviewCheck::Outcome failed;
            failed.failed = true;
            return failed;
        }
    }));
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
