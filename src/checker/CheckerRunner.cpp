/*
 * Runs decoder work on pool threads and passes on the newest answer alone. Each request gets a
 * rising ticket that travels with its watcher; back in the object's thread, ended() compares it
 * with the latest one. The worker runs guarded(), which touches no member, so the counters need no
 * lock.
 */
#include "checker/CheckerRunner.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

CheckerRunner::CheckerRunner(QObject* parent)
    : QObject(parent)
{
}

void CheckerRunner::start(int procedure, Work work)
{
    Request request{procedure, std::move(work), ++m_ticket};
    if (m_running >= MaxRunning) {
        m_waiting = std::move(request);
        return;
    }
    m_waiting.reset();
    launch(std::move(request));
}

void CheckerRunner::drop()
{
    m_waiting.reset();
    // Tests still running now hold an older ticket, and busy() turns false at once.
    m_answered = ++m_ticket;
}

void CheckerRunner::launch(Request request)
{
    ++m_running;
    const quint64 ticket = request.ticket;
    auto* watcher = new QFutureWatcher<CheckerFinding>(this);
    connect(watcher, &QFutureWatcher<CheckerFinding>::finished, this, [this, watcher, ticket] {
        const CheckerFinding finding = watcher->result();
        watcher->deleteLater();
        ended(finding, ticket);
    });
    // The work holds copies of all it reads: it may outlive the window.
    watcher->setFuture(QtConcurrent::run(
        [procedure = request.procedure, work = std::move(request.work)] { return guarded(procedure, work); }));
}

CheckerFinding CheckerRunner::guarded(int procedure, const Work& work)
{
    CheckerFinding finding;
    // Nothing thrown by a reader may reach the event loop; the window says what it was.
    try {
        finding = work();
    } catch (const std::exception& e) {
        finding = {};
        finding.failed = true;
        finding.failure = QString::fromUtf8(e.what());
    } catch (...) {
        finding = {};
        finding.failed = true;
    }
    // Set last, since the work or a catch branch may have replaced the whole finding.
    finding.procedure = procedure;
    return finding;
}

void CheckerRunner::ended(const CheckerFinding& finding, quint64 ticket)
{
    --m_running;
    // An overtaken test frees its slot too: with 1 and 2 running and 4 waiting in place of 3, the
    // end of 1 launches 4 and reports nothing.
    if (m_waiting) {
        Request next = std::move(*m_waiting);
        m_waiting.reset();
        launch(std::move(next));
    }
    if (ticket != m_ticket)
        return; // overtaken or dropped
    m_answered = ticket;
    emit finished(finding);
}
