// The version check: one request for the published version, fetched by the helper beside the
// program into the private temporary folder and evaluated as soon as the helper has ended; a
// silent server ends the wait after TimeoutMs.
#include "dialogs/updater/frmUpdate.h"

#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QUrl>

#include "app/App.h"
#include "dialogs/updater/NetworkFault.h"
#include "export/FileSaver.h"
#include "platform/FetchProcess.h"
#include "platform/NetworkFetch.h"
#include "platform/Platform.h"
#include "platform/TempFolder.h"
#include "widgets/CustomButton.h"
#include "widgets/PagePanel.h"

namespace {
const QString kVersionFile = QStringLiteral("vlnr_version2.txt");
// The helper's own start comes on top of the time the server has: it is slow on a loaded
// machine, and it ends a silent request itself after TimeoutMs.
constexpr int kHelperStartMs = 30000;

// Why the server answered with another status than success. The helper follows a redirect
// on the same server a few times; a redirect status at the end means the server went on
// redirecting (in a loop, say) and never sent the file.
QString statusFailure(int httpStatus)
{
    if (httpStatus >= 300 && httpStatus <= 399)
        return frmUpdate::tr("Der Update-Server leitet die Anfrage weiter, ohne die Versionsangabe zu liefern.");
    if (httpStatus >= 500 && httpStatus <= 599)
        return frmUpdate::tr("Auf dem Update-Server ist ein Fehler aufgetreten (Status %1). Bitte versuchen Sie "
                             "es später noch einmal.")
            .arg(httpStatus);
    return frmUpdate::tr("Der Update-Server kennt die Versionsangabe nicht "
                         "(er antwortet mit einem Fehler).");
}
} // namespace

void frmUpdate::startCheck()
{
    // The same address as the main window's own check.
    const QUrl address(m_services.UpdateAddress());
    // The answer decides whether the user is sent to download a program: https only, plain
    // http from this machine alone.
    if (!NetworkFetch::addressAllowed(address)) {
        checkFailed(tr("Die Adresse des Update-Servers ist nicht erlaubt: Es "
                       "werden nur https-Adressen verwendet."));
        return;
    }
    const QString target = TempFolder::filePath(kVersionFile);
    if (target.isEmpty()) {
        checkFailed(TempFolder::errorString());
        return;
    }
    // The helper keeps the network and TLS libraries out of the program, and holds the
    // check to its own server: a redirect elsewhere is refused.
    m_versionFetch = new FetchProcess(this);
    m_versionFetch->start(address, target, UpdateReply::MaxBytes, TimeoutMs,
                          [this](const FetchProcess::Result& result) { versionFetch_Finished(result); });
    Timer1->start(TimeoutMs + kHelperStartMs);
}

void frmUpdate::Timer1_Action()
{
    // A helper that has not ended by itself long after its own time limit.
    if (!m_versionFetch)
        return;
    versionFetch_Finished({FetchStatus::TimedOut, 0, 0, QString(), {}});
}

void frmUpdate::versionFetch_Finished(const FetchProcess::Result& result)
{
    FetchProcess* fetch = m_versionFetch;
    if (!fetch)
        return;
    m_versionFetch = nullptr;
    fetch->stop();
    fetch->deleteLater();
    Timer1->stop();
    const QString target = TempFolder::filePath(kVersionFile);
    QByteArray body;
    if (result.status == FetchStatus::Written) {
        QFile file(target);
        if (file.open(QIODevice::ReadOnly))
            body = file.read(UpdateReply::MaxBytes + 1);
        file.close();
        // Read once: the folder keeps no copy for a later window to take for a fresh answer.
        file.remove();
    }
    if (m_closing)
        return;
    switch (result.status) {
    case FetchStatus::Written:
        showResult(UpdateReply::evaluate(200, body, App::instance() ? App::instance()->ShortVersion : QString()));
        return;
    case FetchStatus::TimedOut:
        checkFailed(tr("Der Update-Server hat nicht rechtzeitig geantwortet."));
        return;
    case FetchStatus::RedirectRefused:
        checkFailed(tr("Der Update-Server leitet an einen anderen Server weiter; das ist nicht erlaubt."));
        return;
    case FetchStatus::TooLarge:
        showResult({UpdateReply::Outcome::TooLarge, {}});
        return;
    case FetchStatus::HttpStatus:
        checkFailed(statusFailure(result.httpStatus));
        return;
    case FetchStatus::NotWritten:
        // The answer came but could not be kept.
        checkFailed(FileSaver::message(target, result.fault));
        return;
    case FetchStatus::NoAnswer:
        // No answer, or one broken off: no connection, a failed certificate, a broken line.
        checkFailed(tr("Keine Verbindung zum Update-Server:") + QLatin1Char(' ')
                    + NetworkFault::text(result.networkError, QUrl(m_services.UpdateAddress()).host()));
        return;
    case FetchStatus::BadArguments:
    case FetchStatus::NotStarted:
        // The helper did not run as it should: the system's reason.
        checkFailed(tr("Keine Verbindung zum Update-Server:") + QLatin1Char(' ') + result.reason);
        return;
    }
}

void frmUpdate::showResult(const UpdateReply& reply)
{
    using Outcome = UpdateReply::Outcome;
    switch (reply.outcome) {
    case Outcome::Newer:
        lblVersionServer->setText(reply.version);
        showReady();
        PagePanel1->setSelectedPanelIndex(NewVersion);
        Platform::instance().playSound(QStringLiteral("sonar-ping.mp3"));
        return;
    case Outcome::Same:
        lblVersionServer->setText(reply.version);
        PagePanel1->setSelectedPanelIndex(NoUpdate);
        return;
    case Outcome::Older:
        lblVersionServer->setText(reply.version);
        PagePanel1->setSelectedPanelIndex(FutureVersion);
        return;
    case Outcome::BadStatus:
        // The helper hands over a success only; another status is said by its class above.
        checkFailed(statusFailure(0));
        return;
    case Outcome::NotVersion:
    case Outcome::TooLarge:
        checkFailed(tr("Die Antwort des Update-Servers ist keine Versionsangabe."));
        return;
    }
}

void frmUpdate::checkFailed(const QString& reason)
{
    // The searching page stays, saying that the search has ended and why.
    PagePanel1->setSelectedPanelIndex(Searching);
    Label5->setText(tr("Die Suche ist fehlgeschlagen."));
    lblFehler->setText(reason);
    lblFehler->show();
    pbFehlerOK->show();
    pbFehlerOK->setFocus(Qt::OtherFocusReason);
}
