// The update check: a background download of the published version file, and the poll
// timer that evaluates it once it has arrived.
#include "forms/ControlTable.h"
#include "mainwindow/Window1.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <exception>

#include "app/App.h"
#include "mainwindow/VersionText.h"
#include "platform/NetworkFetch.h"
#include "platform/Platform.h"
#include "platform/TempFolder.h"
#include "settings/RaziduzoSettings.h"

namespace {
const QString kVersionFile = QStringLiteral("vlnr_version.txt");
const QString kUpdateUrlKey = QStringLiteral("settUpdateURL");
constexpr int kPollPeriodMs = 3000;
constexpr int kDownloadTimeoutMs = 60000;
// A version text is a few dozen bytes; anything much larger is not one and is not kept.
constexpr qint64 kMaxVersionBytes = 256;
} // namespace

QTimer* Window1::CreateTimer1()
{
    // Runs from the window's creation; the opening stops it when automatic checks are off.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(kPollPeriodMs);
    connect(timer, &QTimer::timeout, this, &Window1::Timer1_Action);
    timer->start();
    return timer;
}

void Window1::stopUpdatePoll()
{
    // Automatic checks are off: the poll never runs in this run.
    Timer1->stop();
}

QString Window1::UpdateURL()
{
    return mySettings ? mySettings->GetValue(kUpdateUrlKey, UpdateURLDefault).toString() : UpdateURLDefault;
}

QString Window1::VersionFilePath()
{
    return TempFolder::filePath(kVersionFile);
}

void Window1::Updatecheck()
{
    const QString target = VersionFilePath();
    if (target.isEmpty()) {
        Platform::instance().messageBox(this, QString(), TempFolder::errorString(), Platform::Icon::Warning);
        return;
    }
    const QUrl address(UpdateURL());
    // The version decides whether the user is sent to download something, so it comes over
    // https only (plain http from this machine alone, a test server). Like any other failed
    // check, a refused address stays silent: no file, no announcement.
    if (!NetworkFetch::addressAllowed(address)) {
        qWarning("Update check skipped: the address is neither https nor on this machine.");
        return;
    }
    if (!m_updateNetwork)
        m_updateNetwork = new QNetworkAccessManager(this);
    QNetworkRequest request{address};
    request.setTransferTimeout(kDownloadTimeoutMs);
    // A redirect may not lead the check to another server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(3);
    QNetworkReply* reply = m_updateNetwork->get(request);
    ++m_updateDownloads;
    // An oversized answer is broken off as soon as it shows, not buffered to the end: the
    // small read buffer stops the transfer one byte past the limit, and that byte aborts it.
    reply->setReadBufferSize(kMaxVersionBytes + 1);
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxVersionBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > kMaxVersionBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, target] { UpdateDownload_Finished(reply, target); });
    App::instance()->DoEvents(-1);
}

void Window1::UpdateDownload_Finished(QNetworkReply* reply, const QString& target)
{
    reply->deleteLater();
    --m_updateDownloads;
    // A failed transfer leaves no file: the poll then simply finds nothing. An error
    // page is not kept either, so it can never pass for a version.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        return;
    // Written under another name and renamed when complete, so the poll reads either
    // no file or the whole text.
    const QByteArray body = reply->read(kMaxVersionBytes + 1);
    if (body.size() > kMaxVersionBytes)
        return;
    QSaveFile file(target);
    // Unbuffered, so that a short write shows here and never ends in a cut-off file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    if (file.write(body) != body.size()) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

void Window1::Timer1_Action()
{
    try {
        QFile file(VersionFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return; // not there yet: try again on the next tick
        // Read with the same bound as the download: the folder is private, but a tick must
        // never pull a huge file into memory.
        const QString published = QString::fromUtf8(file.read(kMaxVersionBytes));
        file.close();

        App* app = App::instance();
        if (!VersionText::IsNewer(published, app->ShortVersion)) {
            // Same, older, or no version at all: nothing to announce; the file stays.
            Timer1->stop();
            app->DoEvents(-1);
            return;
        }
        if (!file.remove())
            return; // the next tick reads the file again and retries
        // Stopped before pending events run, so no second tick can start meanwhile.
        Timer1->stop();
        app->DoEvents(-1);
        setWindowTitle(TitleText() + QStringLiteral("  - Update vorhanden!"));
        App::OpenWindow(QStringLiteral("frmUpdate"));
    } catch (const std::exception& e) {
        // The poll stops rather than fail again every few seconds; the user is told once.
        Timer1->stop();
        ControlTable::reportFailure(QString::fromUtf8(e.what()));
    }
}
