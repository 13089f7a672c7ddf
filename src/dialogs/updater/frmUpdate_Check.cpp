// The version check: one request for the published version, read in memory and evaluated
// as soon as it is complete; a silent server ends the wait after TimeoutMs.
#include "dialogs/updater/frmUpdate.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "app/App.h"
#include "platform/NetworkFetch.h"
#include "platform/Platform.h"
#include "platform/ReplyLimit.h"
#include "widgets/PagePanel.h"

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
    m_versionTooLarge = false;
    m_versionTimedOut = false;
    m_versionRedirectRefused = false;
    // A redirect may not lead the check to another server.
    QNetworkReply* reply = NetworkFetch::get(*FileDownloader, address, NetworkFetch::Redirects::SameOrigin, 3,
                                             [this](const QUrl&) { m_versionRedirectRefused = true; });
    m_versionReply = reply;
    // A longer answer is broken off as soon as it shows rather than read to its end.
    limitReplySize(reply, UpdateReply::MaxBytes, [this] { m_versionTooLarge = true; });
    connect(reply, &QNetworkReply::finished, this, &frmUpdate::versionReply_Finished);
    Timer1->start(TimeoutMs);
}

void frmUpdate::Timer1_Action()
{
    if (!m_versionReply)
        return;
    m_versionTimedOut = true;
    m_versionReply->abort();
}

void frmUpdate::versionReply_Finished()
{
    QNetworkReply* reply = m_versionReply;
    if (!reply)
        return;
    m_versionReply = nullptr;
    reply->deleteLater();
    Timer1->stop();
    if (m_closing)
        return;
    if (m_versionTimedOut) {
        checkFailed(tr("Der Update-Server hat nicht rechtzeitig geantwortet."));
        return;
    }
    if (m_versionRedirectRefused) {
        checkFailed(tr("Der Update-Server leitet an einen anderen Server weiter; das ist nicht erlaubt."));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_versionTooLarge) {
        showResult({UpdateReply::Outcome::TooLarge, {}});
        return;
    }
    if (reply->error() != QNetworkReply::NoError && (status == 0 || status == 200)) {
        // No answer, or one broken off: no connection, a failed certificate, a broken line.
        checkFailed(tr("Keine Verbindung zum Update-Server:") + QLatin1Char(' ') + reply->errorString());
        return;
    }
    const QByteArray body = reply->read(UpdateReply::MaxBytes + 1);
    const QString installed = App::instance() ? App::instance()->ShortVersion : QString();
    showResult(UpdateReply::evaluate(status, body, installed));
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
        checkFailed(tr("Der Update-Server kennt die Versionsangabe nicht "
                       "(er antwortet mit einem Fehler)."));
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
}
