#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "app/AppServices.h"
#include "dialogs/CommandWindow.h"
#include "dialogs/updater/UpdateReply.h"
#include "platform/FetchProcess.h"

class AtomicFile;
class Canvas;
class CustomButton;
class PagePanel;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QTimer;

// The update window: asks the update server for the published version when it opens and
// shows one of four pages (searching, a newer version, no update, a newer version
// installed than published). A newer version's installer can be downloaded, with
// progress, into the program's private temporary folder. The program never runs what it
// downloaded: "Install" opens the folder that holds the installer and says so.
class frmUpdate : public CommandWindow
{
    Q_OBJECT

public:
    static constexpr int DesignWidth = 638;
    static constexpr int DesignHeight = 355;

    // Pages of PagePanel1.
    enum Page { Searching = 0, NewVersion = 1, NoUpdate = 2, FutureVersion = 3 };

    // The services give the version file's address and, in the settings, the installer's.
    explicit frmUpdate(const AppServices& services, QWidget* parent = nullptr);
    ~frmUpdate() override;

    // The open update window, or a new one (which starts its check).
    static frmUpdate* instance(const AppServices& services);
    // Opens it modally (the Update menu command, the main window's update poll).
    static void openModal(const AppServices& services);

    // How long the version check may take in all, and a download may go without any data
    // from the server, before they fail with a message.
    static inline int TimeoutMs = 60000;
    // The largest installer the window accepts; a longer download fails.
    static inline qint64 MaxInstallerBytes = 512LL * 1024 * 1024;

    // Fetches the address into the private temporary folder, under the address's last
    // path segment; the file appears whole or not at all.
    void Download(const QString& url);

    bool CheckPending() const { return m_versionFetch != nullptr; }
    bool DownloadPending() const { return m_downloadReply != nullptr; }

    // --- controls, in the order they are made ---
    QNetworkAccessManager* FileDownloader = nullptr;
    PagePanel* PagePanel1 = nullptr;
    QLabel* lblVersionServer = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersionLokal = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblPfad = nullptr;
    QProgressBar* DownloadProgress = nullptr;
    QLabel* lblFortschritt = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    CustomButton* PushButton3 = nullptr;
    CustomButton* pbDownload = nullptr;
    CustomButton* pbInstall = nullptr;
    CustomButton* PushButton1 = nullptr;
    Canvas* canUpdateVorhanden = nullptr;
    Canvas* canUpdateOK = nullptr;
    CustomButton* CustomButton1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label7 = nullptr;
    Canvas* canUpdateOK1 = nullptr;
    // Why the version check failed, under the searching page's heading.
    QLabel* lblFehler = nullptr;
    // Closes the window once the search has failed; it takes the focus then, so the keyboard
    // can leave a window that ignores Esc.
    CustomButton* pbFehlerOK = nullptr;
    // Ends the wait for the version when its download does not end by itself.
    QTimer* Timer1 = nullptr;
    // Ends a download that has stopped receiving data.
    QTimer* DownloadTimer = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppServices m_services;
    void Layout();
    void CreateControls();
    void Event_Opening();
    void setTexts();
    void choosePictures();

    // --- the version check (frmUpdate_Check.cpp) ---
    void startCheck();
    void versionFetch_Finished(const FetchProcess::Result& result);
    void Timer1_Action();
    void showResult(const UpdateReply& reply);
    void checkFailed(const QString& reason);

    // --- the installer (frmUpdate_Download.cpp) ---
    void pbDownload_Pressed(CustomButton* sender);
    void pbInstall_Pressed(CustomButton* sender);
    // PushButton1, PushButton3, CustomButton1 and pbFehlerOK: one close routine.
    void CloseButton_Pressed(CustomButton* sender);
    void FileDownloader_ReadyRead();
    void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);
    void FileDownloader_Finished();
    void DownloadTimer_Action();
    void FileDownloader_FileReceived(const QString& path);
    void downloadFailed(const QString& reason);
    void showReady();
    void abortTransfers();

    // The transfers under way; each is cleared when it finishes (an abort finishes it too).
    FetchProcess* m_versionFetch = nullptr;

    QNetworkReply* m_downloadReply = nullptr;
    std::unique_ptr<AtomicFile> m_installer;
    qint64 m_received = 0;
    QString m_downloadFault;
    bool m_downloadTimedOut = false;

    bool m_closing = false;
};
