#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "generation/DecodeResult.h"

// What one test of the checker found, worked out beside the window.
struct CheckerFinding
{
    int procedure = 0;   // 1 or 2
    DecodeResult result; // what the reader read
    QImage snapshot;     // test 1: the zone as it was read
    bool failed = false; // the test broke off; result is unset
    QString failure;     // why, as the failure said it
};

// Runs the checker's tests off the user-interface thread and hands back only the finding of
// the latest request: one that a newer request overtook, or that was dropped, never arrives.
// At most two tests run at once; a request beyond that waits, and a newer one replaces it,
// so switching the procedure back and forth on a large picture queues up nothing. Made as a
// child of its window, it goes with it: a test still running then ends unseen.
class CheckerRunner : public QObject
{
    Q_OBJECT

public:
    using Work = std::function<CheckerFinding()>;

    explicit CheckerRunner(QObject* parent = nullptr);

    // procedure: 1 or 2, handed back in the finding whatever the work does.
    void start(int procedure, Work work);
    // The finding still to come (and a request still waiting) is not wanted any more.
    void drop();
    // True until the latest request has been answered or dropped.
    bool busy() const { return m_answered != m_ticket; }

signals:
    void finished(const CheckerFinding& finding);

private:
    struct Request
    {
        int procedure;
        Work work;
        quint64 ticket;
    };
    void launch(Request request);
    void ended(const CheckerFinding& finding, quint64 ticket);
    static CheckerFinding guarded(int procedure, const Work& work);

    static constexpr int MaxRunning = 2;
    quint64 m_ticket = 0;
    quint64 m_answered = 0;
    int m_running = 0;
    std::optional<Request> m_waiting;
};
