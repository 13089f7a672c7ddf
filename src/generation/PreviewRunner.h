#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "generation/PreviewCheck.h"

// Runs preview work off the user-interface thread and hands back only the result of the
// latest request: whatever a newer request overtook is dropped. At most two pieces of
// work run at once; a request beyond that waits, and a newer one replaces it, so typing
// fast never queues up work for states nobody will see.
class PreviewRunner : public QObject
{
    Q_OBJECT

public:
    using Work = std::function<PreviewCheck::Outcome()>;

    explicit PreviewRunner(QObject* parent = nullptr);
    // Work still running learns that it is overtaken: nobody waits for its answer.
    ~PreviewRunner() override;

    // quick: the caller knows the work takes about as long as a thread hand-off; it then
    // runs here at once when nothing else runs, and only its answer waits for the next
    // turn of the event loop, as a worker's would.
    void start(Work work, bool quick = false);
    // True until the latest request has been answered.
    bool busy() const { return m_answered != m_ticket; }
    // Milliseconds the last finished piece of work took; negative before the first.
    double lastCost() const { return *m_lastCost; }
    // Asked from inside a piece of work: true once a newer request has replaced it, so that
    // long work (reading a large picture twice) can stop early; its answer is dropped anyway.
    static bool overtaken();

signals:
    // On the thread that made the runner, for the latest request only.
    void finished(const PreviewCheck::Outcome& outcome);

private:
    void launch(Work work, quint64 ticket);
    void runHere(const Work& work, quint64 ticket);
    // Runs the work, on any thread, and notes its cost in `cost`, which outlives the runner
    // (a worker may still finish after the window is gone).
    static PreviewCheck::Outcome guarded(const Work& work, std::atomic<double>& cost,
                                         const std::atomic<quint64>* latest, quint64 ticket);
    void ended(const PreviewCheck::Outcome& outcome, quint64 ticket);

    static constexpr int MaxRunning = 2;
    quint64 m_ticket = 0;
    quint64 m_answered = 0;
    int m_running = 0;
    std::shared_ptr<std::atomic<double>> m_lastCost = std::make_shared<std::atomic<double>>(-1.0);
    // The latest ticket, for workers to compare theirs with; outlives the runner as the cost does.
    std::shared_ptr<std::atomic<quint64>> m_latest = std::make_shared<std::atomic<quint64>>(0);
    std::optional<std::pair<Work, quint64>> m_waiting;
};
