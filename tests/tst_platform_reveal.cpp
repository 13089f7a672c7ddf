// Showing a file in the file manager: the desktop's file-manager service is asked to show it
// selected, and where that service is missing, fails or never answers, the folder opens
// instead; the caller learns whether anything opened. A private message bus with a stand-in
// file manager, answering from a thread of its own as a separate program would, plays the
// desktop.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "platform/Platform.h"
#include "support/DesktopLaunchers.h"
#include "support/FakeLauncher.h"
#include "support/TestMain.h"

namespace {

const char* const Service = "org.freedesktop.FileManager1";
const char* const ObjectPath = "/org/freedesktop/FileManager1";

// A bus with nothing on it but what the test puts there: no service is started on demand.
const char* const BusConfig = "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig>\n"
                              "  <type>session</type>\n"
                              "  <listen>unix:dir=%1</listen>\n"
                              "  <policy context=\"default\">\n"
                              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                              "    <allow eavesdrop=\"true\"/>\n"
                              "    <allow own=\"*\"/>\n"
                              "  </policy>\n"
                              "</busconfig>\n";

} // namespace

// The file manager's side of the call, as the desktop's own answers it or fails.
class FakeFileManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    enum class Reply { Shown, Failed, Never };
    Reply reply = Reply::Shown;
    QList<QStringList> shown;
    QStringList startupIds;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        shown << uris;
        startupIds << startupId;
        if (reply == Reply::Failed)
            sendErrorReply(QDBusError::Failed, QStringLiteral("cannot show"));
        else if (reply == Reply::Never)
            setDelayedReply(true);
    }
};

class TestPlatformReveal : public QObject
{
    Q_OBJECT

    QTemporaryDir m_busFolder;
    QProcess m_bus;
    QString m_address;
    QThread m_fileManagerThread;
    FakeFileManager m_fileManager;
    QList<QUrl> m_openedFolders;

public slots:
    void openFolder(const QUrl& url) { m_openedFolders << url; }

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(m_busFolder.isValid());
        const QString config = m_busFolder.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString::fromLatin1(BusConfig).arg(m_busFolder.path()).toUtf8());
        file.close();
        m_bus.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForStarted());
        QTRY_VERIFY(m_bus.canReadLine());
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
        // Before anything asks for the session bus: the program finds it by this variable.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openFolder");
        // The program waits for the file manager's answer, so the file manager must answer
        // from elsewhere than the program's own thread.
        m_fileManager.moveToThread(&m_fileManagerThread);
        m_fileManagerThread.start();
    }

    void cleanupTestCase()
    {
        m_fileManagerThread.quit();
        m_fileManagerThread.wait();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDBusConnection::disconnectFromBus(QStringLiteral("filemanager"));
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.kill();
            m_bus.waitForFinished();
        }
    }

    void init()
    {
        m_openedFolders.clear();
        m_fileManager.shown.clear();
        m_fileManager.startupIds.clear();
    }

    // A file name with a blank and an umlaut reaches the file manager as one proper file URI.
    void fileIsShownSelected_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("folderOpens");
        QTest::addColumn<bool>("folderCanOpen");
        QTest::addColumn<bool>("shown");
        QTest::newRow("file manager shows it") << true << int(FakeFileManager::Reply::Shown) << false << true << true;
        QTest::newRow("file manager fails") << true << int(FakeFileManager::Reply::Failed) << true << true << true;
        QTest::newRow("no file manager") << false << int(FakeFileManager::Reply::Shown) << true << true << true;
        QTest::newRow("file manager never answers")
            << true << int(FakeFileManager::Reply::Never) << true << true << true;
        QTest::newRow("nothing can open it") << false << int(FakeFileManager::Reply::Shown) << false << false << false;
        QTest::newRow("file manager fails, folder cannot open")
            << true << int(FakeFileManager::Reply::Failed) << false << false << false;
    }
    void fileIsShownSelected()
    {
        QFETCH(bool, present);
        QFETCH(int, reply);
        QFETCH(bool, folderOpens);
        QFETCH(bool, folderCanOpen);
        QFETCH(bool, shown);

        // No launcher on this desktop: Qt's own hand-off opens the folder.
        QTemporaryDir noLauncher;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(noLauncher.path()));
        const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
        // A handler that cannot take the link: the desktop reports that the folder did not open.
        if (!folderCanOpen)
            QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "noFileManagerHere");
        const auto restoreFolders = qScopeGuard(
            [this] { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openFolder"); });

        QDBusConnection fileManager = QDBusConnection::connectToBus(m_address, QStringLiteral("filemanager"));
        QVERIFY(fileManager.isConnected());
        if (present) {
            m_fileManager.reply = FakeFileManager::Reply(reply);
            QVERIFY(
                fileManager.registerObject(QLatin1String(ObjectPath), &m_fileManager, QDBusConnection::ExportAllSlots));
            QVERIFY(fileManager.registerService(QLatin1String(Service)));
        }
        const auto leave = qScopeGuard([&] {
            fileManager.unregisterService(QLatin1String(Service));
            fileManager.unregisterObject(QLatin1String(ObjectPath));
        });

        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath(QStringLiteral("Meine Liste ä.csv"));
        // Where the file manager or the desktop took it, the caller learns so before the call returns.
        int opened = 0;
        QCOMPARE(Platform::instance().revealFile(file, {}, [&opened] { ++opened; }), shown);
        QCOMPARE(opened, shown ? 1 : 0);

        if (present)
            QTRY_COMPARE(m_fileManager.shown.size(), 1);
        if (folderOpens) {
            // Before the call returns: a file manager that never answers is given up after a
            // few seconds.
            QCOMPARE(m_openedFolders.size(), 1);
            QCOMPARE(m_openedFolders.first(), QUrl::fromLocalFile(folder.path()));
        } else {
            // The answer takes a few milliseconds; nothing follows it.
            QTest::qWait(300);
            QVERIFY(m_openedFolders.isEmpty());
        }
        if (present) {
            const QStringList uris = m_fileManager.shown.first();
            QCOMPARE(uris.size(), 1);
            QVERIFY2(!uris.first().contains(QLatin1Char(' ')), qPrintable(uris.first()));
            QCOMPARE(QUrl(uris.first(), QUrl::StrictMode).toLocalFile(), file);
            QCOMPARE(m_fileManager.startupIds, QStringList{QString()});
        }
    }

    // Without a file manager on the bus the desktop's launcher gets the folder; when it
    // ends with the status of "nothing to open it with", at once or a little later, or cannot
    // start, the path is shown to copy, as when nothing opened at once.
    void folderTheLauncherCannotOpenIsShownToCopy_data() { launcherEndings(); }
    void folderTheLauncherCannotOpenIsShownToCopy()
    {
        QFETCH(int, exitStatus);
        QFETCH(int, seconds);
        QFETCH(int, answerTime);
        QFETCH(bool, told);
        FakeLauncher launcher(exitStatus, seconds);
        QVERIFY(launcher.isValid());
        DesktopNotingMessages desktop;
        Platform::setInstance(&desktop);
        Platform::setLauncherAnswerTime(std::chrono::milliseconds(answerTime));
        const auto restore = qScopeGuard([] {
            Platform::setInstance(nullptr);
            Platform::setLauncherAnswerTime(Platform::DefaultLauncherAnswerTime);
        });

        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath(QStringLiteral("Meine Liste ä.csv"));
        Platform::revealFileOrTell(file);
        QTRY_COMPARE_WITH_TIMEOUT(FakeLauncher::running(), 0, 20000);
        QCoreApplication::processEvents();
        if (exitStatus >= 0)
            QCOMPARE(launcher.targets(), QStringList{QDir(folder.path()).absolutePath()});
        QVERIFY(m_openedFolders.isEmpty());
        if (!told) {
            QCOMPARE(desktop.messages, QStringList());
            return;
        }
        QTRY_COMPARE(desktop.messages.size(), 1);
        QVERIFY2(desktop.messages.constFirst().endsWith(QDir::toNativeSeparators(file)),
                 qPrintable(desktop.messages.constFirst()));
    }

    // A caller that says the folder is open hears so only once the launcher has answered, and
    // hears one answer: that it opened (it ended well, or still ran after the answer time, and
    // is told so then) or that it failed.
    void launcherAnswersOnce_data() { launcherEndings(); }
    void launcherAnswersOnce()
    {
        QFETCH(int, exitStatus);
        QFETCH(int, seconds);
        QFETCH(int, answerTime);
        QFETCH(bool, told);
        FakeLauncher launcher(exitStatus, seconds);
        QVERIFY(launcher.isValid());
        DesktopNotingMessages desktop;
        Platform::setInstance(&desktop);
        Platform::setLauncherAnswerTime(std::chrono::milliseconds(answerTime));
        const auto restore = qScopeGuard([] {
            Platform::setInstance(nullptr);
            Platform::setLauncherAnswerTime(Platform::DefaultLauncherAnswerTime);
        });

        QTemporaryDir folder;
        QStringList answers;
        const bool started = Platform::instance().revealFile(
            QDir(folder.path()).filePath(QStringLiteral("Installer.exe")),
            [&answers] { answers << QStringLiteral("failed"); },
            [&answers] {
                answers << (FakeLauncher::running() > 0 ? QStringLiteral("opened, launcher running")
                                                        : QStringLiteral("opened"));
            });
        QCOMPARE(answers, QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(FakeLauncher::running(), 0, 20000);
        QCoreApplication::processEvents();
        if (!started) {
            QVERIFY(told);
            QCOMPARE(answers, QStringList());
            return;
        }
        // The launcher's end has been taken in: nothing follows the one answer, also not a
        // status it ends with after the answer time.
        const QString answer = told                          ? QStringLiteral("failed")
                               : seconds * 1000 > answerTime ? QStringLiteral("opened, launcher running")
                                                             : QStringLiteral("opened");
        QCOMPARE(answers, QStringList{answer});
        QCOMPARE(desktop.messages, QStringList());
    }
};

VELTRANO_TEST_MAIN(TestPlatformReveal)
#include "tst_platform_reveal.moc"
