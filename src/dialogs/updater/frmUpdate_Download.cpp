// The installer: downloaded into the private temporary folder with progress, written
// through the program's save file so that only a complete, successful download appears. The program
// never starts it: "Install" opens the folder that holds it.
#include "dialogs/updater/frmUpdate.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressBar>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "app/Language.h"
#include "dialogs/updater/NetworkFault.h"
#include "platform/AtomicFile.h"
#include "platform/NetworkFetch.h"
#include "platform/Platform.h"
#include "platform/TempFolder.h"
#include "settings/ServiceAddresses.h"
#include "widgets/CustomButton.h"

namespace {

const QString kFallbackName = QStringLiteral("vlnr.exe");

// The file name the download is saved under: the address's last path segment, never a way
// out of the folder.
QString targetName(const QUrl& address)
{
    const QString name = address.fileName(QUrl::FullyDecoded);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QChar(0)))
        return kFallbackName;
    return name;
}

// A message box that shows the text exactly as written (file names and server texts are
// never read as markup).
void tell(QWidget* parent, const QString& text, Platform::Icon icon)
{
    Platform::instance().messageBox(parent, QString(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), icon);
}

} // namespace

void frmUpdate::pbDownload_Pressed(CustomButton*)
{
    Download(ServiceAddresses::value(m_services.settings, ServiceAddresses::InstallerURL));
}

void frmUpdate::Download(const QString& url)
{
    // One transfer at a time: two must never write the same file.
    if (m_downloadReply)
        return;
    const QUrl address(url);
    if (!NetworkFetch::addressAllowed(address)) {
        downloadFailed(tr("Die Adresse des Installationsprogramms ist nicht erlaubt: "
                          "Es werden nur https-Adressen verwendet."));
        return;
    }
    const QString target = TempFolder::filePath(targetName(address));
    if (target.isEmpty()) {
        downloadFailed(TempFolder::errorString());
        return;
    }
    m_installer = std::make_unique<AtomicFile>(target);
    // Each chunk's write says at once whether it reached the disk.
    if (!m_installer->open()) {
        const QString reason = m_installer->reason();
        m_installer.reset();
        downloadFailed(reason);
        return;
    }
    m_downloadFault.clear();
    m_downloadTimedOut = false;
    m_received = 0;
    // The installer comes from the address's own host: a redirect elsewhere is refused
    // before anything is asked there.
    QNetworkReply* reply = NetworkFetch::get(*FileDownloader, address, NetworkFetch::Redirects::SameHost, 5,
                                             [this](const QUrl& hop) {
                                                 m_downloadFault = tr("Der Download wird an einen anderen Server "
                                                                      "weitergeleitet (%1); das ist nicht erlaubt.")
                                                                       .arg(hop.host());
                                             });
    m_downloadReply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &frmUpdate::FileDownloader_ReadyRead);
    connect(reply, &QNetworkReply::finished, this, &frmUpdate::FileDownloader_Finished);
    pbDownload->setEnabled(false);
    pbInstall->setEnabled(false);
    DownloadProgress->setRange(0, 100);
    DownloadProgress->setValue(0);
    DownloadTimer->start(TimeoutMs);
}

void frmUpdate::FileDownloader_ReadyRead()
{
    QNetworkReply* reply = m_downloadReply;
    if (!reply || !m_installer)
        return;
    DownloadTimer->start(TimeoutMs);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        // An error page is no installer: it is not written anywhere.
        reply->readAll();
        return;
    }
    const QByteArray chunk = reply->readAll();
    if (chunk.isEmpty())
        return;
    if (m_received + chunk.size() > MaxInstallerBytes) {
        m_downloadFault = tr("Die Datei ist größer als erwartet.");
        reply->abort();
        return;
    }
    if (m_installer->write(chunk) != chunk.size()) {
        m_downloadFault = m_installer->reason();
        reply->abort();
        return;
    }
    m_received += chunk.size();
    // Shown from the data itself: the reply's own progress signal comes at most every
    // tenth of a second.
    FileDownloader_ReceivingProgressed(m_received, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

void frmUpdate::FileDownloader_ReceivingProgressed(qint64 received, qint64 total)
{
    if (m_closing)
        return;
    if (total <= 0) {
        // The server did not say how much is coming: a busy bar and the amount so far.
        DownloadProgress->setRange(0, 0);
        const QLocale locale(Language::current() == QLatin1String("EN") ? QLocale::English : QLocale::German);
        lblFortschritt->setText(locale.formattedDataSize(received, 1, QLocale::DataSizeTraditionalFormat));
        return;
    }
    const double percent = std::clamp(double(received) / double(total) * 100.0, 0.0, 100.0);
    DownloadProgress->setRange(0, 100);
    DownloadProgress->setValue(int(std::lround(percent)));
    lblFortschritt->setText(QString::number(std::lround(percent)) + QLatin1Char('%'));
}

void frmUpdate::DownloadTimer_Action()
{
    if (!m_downloadReply)
        return;
    m_downloadTimedOut = true;
    m_downloadReply->abort();
}

void frmUpdate::FileDownloader_Finished()
{
    QNetworkReply* reply = m_downloadReply;
    if (!reply)
        return;
    // The last data may come with the end, under the same checks as the rest.
    if (!m_closing)
        FileDownloader_ReadyRead();
    m_downloadReply = nullptr;
    reply->deleteLater();
    DownloadTimer->stop();
    std::unique_ptr<AtomicFile> installer = std::move(m_installer);
    if (m_closing) {
        if (installer)
            installer->cancel();
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString fault = m_downloadFault;
    if (fault.isEmpty() && m_downloadTimedOut)
        fault = tr("Der Server hat nicht rechtzeitig geantwortet.");
    if (fault.isEmpty() && status != 0 && status != 200)
        fault = tr("Der Server meldet den Fehler %1.").arg(status);
    if (fault.isEmpty() && reply->error() != QNetworkReply::NoError)
        fault = NetworkFault::text(reply->error(), reply->request().url().host());
    if (fault.isEmpty() && installer && !installer->commit())
        fault = installer->reason();
    if (!fault.isEmpty() || !installer) {
        if (installer)
            installer->cancel();
        downloadFailed(fault);
        return;
    }
    FileDownloader_FileReceived(installer->fileName());
}

void frmUpdate::FileDownloader_FileReceived(const QString& path)
{
    DownloadProgress->setRange(0, 100);
    DownloadProgress->setValue(DownloadProgress->maximum());
    lblFortschritt->setText(QStringLiteral("100%"));
    lblPfad->setText(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    pbInstall->setEnabled(true);
    pbDownload->setEnabled(false);
}

void frmUpdate::downloadFailed(const QString& reason)
{
    showReady();
    const QString failed = tr("Der Download ist fehlgeschlagen.");
    tell(this, reason.isEmpty() ? failed : failed + QLatin1Char('\n') + reason, Platform::Icon::Warning);
}

void frmUpdate::showReady()
{
    DownloadProgress->setRange(0, 100);
    DownloadProgress->setValue(0);
    const QString waiting = tr("Downloadfortschritt");
    lblFortschritt->setText(waiting.isNull() ? QStringLiteral("Download Fortschritt") : waiting);
    lblPfad->setText(QStringLiteral("Pfad"));
    pbDownload->setEnabled(true);
    pbInstall->setEnabled(false);
}

void frmUpdate::pbInstall_Pressed(CustomButton*)
{
    const QString path = QDir::fromNativeSeparators(lblPfad->text());
    if (!QFileInfo(path).isFile()) {
        showReady();
        tell(this,
             tr("Das heruntergeladene Installationsprogramm ist nicht mehr "
                "da. Bitte laden Sie es erneut herunter."),
             Platform::Icon::Warning);
        return;
    }
    // A downloaded program is never run by this program: the user starts it from its
    // folder, after looking at it. When nothing opened, at once or when the launcher gives
    // up, the path is shown to copy instead.
    const QString notOpened = tr("Veltrano startet heruntergeladene Programme nicht selbst, und der Ordner mit dem "
                                 "Installationsprogramm ließ sich nicht öffnen. Kopieren Sie die Datei von hier an "
                                 "einen Ort Ihrer Wahl: Der Ordner wird beim Beenden von Veltrano gelöscht.\n\n%1")
                                  .arg(QDir::toNativeSeparators(path));
    // That the folder is open is said once the launcher has answered, so a launcher that
    // gives up is said alone, never over a box that calls the folder open.
    const QString opened = tr("Veltrano startet heruntergeladene Programme nicht selbst. Der Ordner mit dem "
                              "Installationsprogramm „%1“ ist jetzt geöffnet. Kopieren Sie die Datei von dort an "
                              "einen Ort Ihrer Wahl: Der Ordner wird beim Beenden von Veltrano gelöscht.")
                               .arg(QFileInfo(path).fileName());
    QPointer<frmUpdate> self(this);
    if (!Platform::instance().revealFile(
            path, [self, notOpened] { tell(self, notOpened, Platform::Icon::Warning); },
            [self, opened] { tell(self, opened, Platform::Icon::Information); }))
        tell(this, notOpened, Platform::Icon::Warning);
}

void frmUpdate::abortTransfers()
{
    Timer1->stop();
    DownloadTimer->stop();
    if (m_versionFetch) {
        // Its end would come to a window that is going.
        m_versionFetch->stop();
        m_versionFetch->deleteLater();
        m_versionFetch = nullptr;
    }
    if (m_downloadReply)
        m_downloadReply->abort();
    if (m_installer) {
        m_installer->cancel();
        m_installer.reset();
    }
}
