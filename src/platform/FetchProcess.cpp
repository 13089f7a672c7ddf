#include "platform/FetchProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>

#include "platform/SystemReason.h"

FetchProcess::FetchProcess(QObject* parent)
    : QObject(parent)
{
    // The application's last act before its objects go; a hidden window is never destroyed.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &FetchProcess::stop);
}

FetchProcess::~FetchProcess()
{
    stop();
}

void FetchProcess::start(const QUrl& address, const QString& target, qint64 mostBytes, int timeoutMs,
                         std::function<void(const Result&)> done)
{
    stop();
    m_done = std::move(done);
    m_process = new QProcess(this);
    m_process->setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("veltrano-fetch")));
    // The helper learns who started it, so it can end when this program goes, however that
    // ends (killed or crashed, with no chance to stop it).
    m_process->setArguments({address.toString(QUrl::FullyEncoded), target, QString::number(mostBytes),
                             QString::number(timeoutMs), QString::number(QCoreApplication::applicationPid())});
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::finished, this, [this, target](int exitCode, QProcess::ExitStatus exitStatus) {
        Result result;
        const QString detail = QString::fromUtf8(m_process->readAllStandardOutput()).trimmed();
        if (exitStatus == QProcess::NormalExit && exitCode >= int(FetchStatus::Written)
            && exitCode <= int(FetchStatus::NotWritten)) {
            result.status = FetchStatus(exitCode);
            if (result.status == FetchStatus::HttpStatus) {
                result.httpStatus = detail.toInt();
            } else if (result.status == FetchStatus::NoAnswer) {
                const qsizetype space = detail.indexOf(QLatin1Char(' '));
                result.networkError = detail.left(space).toInt();
                result.reason = space < 0 ? QString() : detail.mid(space + 1);
            } else if (result.status == FetchStatus::NotWritten) {
                // A line this program does not know still means no file: a fault of no
                // known kind.
                result.fault = FileFault::fromLine(detail).value_or(FileFault());
                // Qt names a folder in the file's place in its own words, which the helper
                // cannot pass on.
                if (!result.fault.error && QFileInfo(target).isDir())
                    result.fault.error = EISDIR;
            } else {
                result.reason = detail;
            }
        } else {
            result.reason = SystemReason::ofMessage(m_process->errorString());
        }
        finish(result);
    });
    // A helper that never started says so only here.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish({FetchStatus::NotStarted, 0, 0, SystemReason::ofMessage(m_process->errorString()), {}});
    });
    m_process->start();
}

qint64 FetchProcess::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void FetchProcess::finish(const Result& result)
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    m_process->deleteLater();
    m_process = nullptr;
    // Cleared first: the caller may start again, or delete this, from its handler.
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(result);
}

void FetchProcess::stop()
{
    if (!m_process)
        return;
    m_done = nullptr;
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished();
    }
    delete m_process;
    m_process = nullptr;
}
