// The update check: a background download of the published version file, and the poll
// timer that evaluates it once it has arrived.
#include "forms/ControlTable.h"
#include "mainwindow/Window1.h"

#include <QFile>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <exception>

#include "app/App.h"
#include "app/VersionText.h"
#include "platform/FetchProcess.h"
#include "platform/NetworkFetch.h"
#include "platform/Platform.h"
#include "platform/TempFolder.h"
#include "settings/RaziduzoSettings.h"

namespace {
const QString kVersionFile = QStringLiteral("vlnr_version.txt");
const QString kUpdateUrlKey = QStringLiteral("settUpdateURL");
constexpr int kPollPeriodMs = 3000;
constexpr int kDownloadTimeoutMs = 60000;
// A version text is a few dozen bytes; anything much larger is not one and is not kept
// (veltrano-fetch is told both limits).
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
    // A check under way already fetches the same file (F12 pressed again, or during the
    // opening's own check): a second helper would only race it.
    if (UpdatecheckRunning())
        return;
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
    // The download runs in the helper beside the program (FetchProcess). Like any other
    // failed check, a helper that does not start, or a download that fails, stays silent.
    auto* fetch = new FetchProcess(this);
    fetch->start(address, target, kMaxVersionBytes, kDownloadTimeoutMs,
                 [fetch](const FetchProcess::Result&) { fetch->deleteLater(); });
    App::instance()->DoEvents(-1);
}

bool Window1::UpdatecheckRunning() const
{
    const QList<FetchProcess*> fetches = findChildren<FetchProcess*>(Qt::FindDirectChildrenOnly);
    return std::any_of(fetches.begin(), fetches.end(), [](const FetchProcess* fetch) { return fetch->running(); });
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
