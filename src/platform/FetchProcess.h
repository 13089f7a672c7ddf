#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

#include "platform/FetchStatus.h"
#include "platform/FileFault.h"

class QProcess;

// One download by the helper program veltrano-fetch beside the program, so that the program
// itself never loads the network and TLS libraries for it (they would stay resident for the
// whole run). The helper writes the file whole or not at all and says how it went.
//
// The helper lives no longer than the program: it is ended when the application quits (a
// main window that is only hidden at the end would otherwise leave it waiting for a slow
// server up to its timeout), when its owner, the parent, goes, and by the system when the
// program ends any other way (killed, crashed).
class FetchProcess : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        FetchStatus status = FetchStatus::NotStarted;
        int httpStatus = 0;   // the server's answer, for FetchStatus::HttpStatus
        int networkError = 0; // QNetworkReply::NetworkError, for FetchStatus::NoAnswer
        QString reason;       // what went wrong: the helper's English text for FetchStatus::NoAnswer,
                              // the system's reason when the helper did not run as it should
        FileFault fault;      // why the file was not written, for FetchStatus::NotWritten
    };

    explicit FetchProcess(QObject* parent);
    ~FetchProcess() override;

    // Fetches the address (vetted by the caller) into the target file, at most mostBytes,
    // all of it within timeoutMs. `done` runs once when the helper has ended, also when it
    // could not start, and never after stop().
    void start(const QUrl& address, const QString& target, qint64 mostBytes, int timeoutMs,
               std::function<void(const Result&)> done);

    bool running() const { return m_process != nullptr; }
    // The helper's process id while it runs, else 0.
    qint64 processId() const;

    // Ends the helper at once, without a word to `done`.
    void stop();

private:
    void finish(const Result& result);

    QProcess* m_process = nullptr;
    std::function<void(const Result&)> m_done;
};
