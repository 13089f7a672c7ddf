#include "support/FileSizeLimit.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

#include "app/App.h"
#include "app/VersionText.h"
#include "export/FileSaver.h"
#include "mainwindow/Window1.h"
#include "platform/FetchProcess.h"
#include "platform/Platform.h"
#include "platform/TempFolder.h"
#include "settings/RaziduzoSettings.h"
#include "support/LocalHttpServer.h"
#include "support/MappedFiles.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"

namespace {

// The address of the version file on a local server.
QString versionUrl(const LocalHttpServer& server, const QString& host = QStringLiteral("127.0.0.1"),
                   const QString& scheme = QStringLiteral("http"))
{
    return QStringLiteral("%1://%2:%3/vlnr_version.txt").arg(scheme, host).arg(server.port());
}

// The start of an endless answer, with no length given, after which the line is held open
// until release(), as a broken or hostile server would.
HttpAnswer endless(const QByteArray& start)
{
    return HttpAnswer{200, start, false, int(start.size())};
}

// An address of this machine that is not a loopback one, or none.
QHostAddress outwardAddress()
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address;
    }
    return {};
}

// A port on which nothing listens.
QString deadUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/vlnr_version.txt").arg(port);
}

// The download runs in a process of its own, which starts slowly under the sanitizers.
constexpr int kDownloadWaitMs = 30000;

const QString kNormalTitle = QStringLiteral("Veltrano V7.8.1.1  (Linux)");
const QString kAnnouncedTitle = QStringLiteral("Veltrano V7.8.1.1  (Linux)  - Update vorhanden!");

} // namespace

class TestServicesUpdate : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    Window1* m_window = nullptr;
    int m_updateWindows = 0;

    void setUpdateUrl(const QString& url)
    {
        m_window->mySettings->SetValue(QStringLiteral("settUpdateURL"), url);
        QCOMPARE(m_window->UpdateURL(), url);
    }

    void writeVersionFile(const QByteArray& content)
    {
        QFile file(Window1::VersionFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private slots:
    void initTestCase()
    {
        m_platform.intWhenEmpty = TestPlatform::lowest;
        Platform::setInstance(&m_platform);
        App::RegisterWindow(QStringLiteral("frmUpdate"), [this] { ++m_updateWindows; });
        m_window = Window1::instance();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->UpdatecheckRunning(), kDownloadWaitMs);
        // Ticks are driven by hand below; the real timer must not interfere.
        m_window->Timer1->stop();
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        QFile::remove(Window1::VersionFilePath());
        m_window->setWindowTitle(kNormalTitle);
        m_updateWindows = 0;
        m_window->Timer1->start();
    }

    void versionComparison_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << "7.8.1.1" << false;
        QTest::newRow("last number higher") << "7.8.1.2" << true;
        QTest::newRow("minor higher") << "7.9.0.0" << true;
        QTest::newRow("two-digit minor") << "7.10.0.0" << true;
        QTest::newRow("two-digit bug") << "7.8.10.0" << true;
        QTest::newRow("major higher") << "8.0.0.0" << true;
        QTest::newRow("older") << "7.8.0.9" << false;
        QTest::newRow("older major") << "6.99.99.99" << false;
        QTest::newRow("leading zero") << "7.08.1.2" << true;
        QTest::newRow("trailing CR LF") << "7.9.0.0\r\n" << true;
        QTest::newRow("trailing LF") << "7.9.0.0\n" << true;
        QTest::newRow("byte-order mark") << QStringLiteral("\uFEFF7.9.0.0") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("white space only") << " \r\n" << false;
        QTest::newRow("error page") << "<!DOCTYPE html><html>502 Bad Gateway</html>" << false;
        // A part that one version lacks counts as 0, as in the update window.
        QTest::newRow("three numbers") << "7.9.0" << true;
        QTest::newRow("five numbers") << "7.9.0.0.1" << true;
        QTest::newRow("three numbers, older") << "7.8.1" << false;
        QTest::newRow("five numbers, trailing zero") << "7.8.1.1.0" << false;
        QTest::newRow("five numbers, newer") << "7.8.1.1.1" << true;
        QTest::newRow("letters") << "7.9.0.0beta" << false;
        QTest::newRow("empty part") << "7..0.0" << false;
        QTest::newRow("sign") << "7.+9.0.0" << false;
        QTest::newRow("two lines") << "7.9.0.0\n7.9.0.0" << false;
    }
    void versionComparison()
    {
        QFETCH(QString, published);
        QFETCH(bool, newer);
        QCOMPARE(VersionText::IsNewer(published, QStringLiteral("7.8.1.1")), newer);
    }

    void versionFileIsPrivate()
    {
        const QFileInfo file(Window1::VersionFilePath());
        QCOMPARE(file.fileName(), QStringLiteral("vlnr_version.txt"));
        const QFileInfo folder(file.absolutePath());
        QVERIFY(folder.isDir());
        // A folder of its own inside the system's temporary folder, not the shared one.
        QCOMPARE(folder.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        QVERIFY(folder.absoluteFilePath() != QFileInfo(QDir::tempPath()).absoluteFilePath());
        QCOMPARE(folder.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(TempFolder::path(), folder.absoluteFilePath()); // once per run
    }

    void updateCheckAgainstServer_data()
    {
        QTest::addColumn<int>("status"); // 0: nothing listens
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("fileStays");
        QTest::addColumn<bool>("polling");
        QTest::newRow("newer") << 200 << QByteArray("7.9.0.0") << true << false << false;
        QTest::newRow("newer, two digits") << 200 << QByteArray("7.10.0.0\r\n") << true << false << false;
        QTest::newRow("newer, three numbers") << 200 << QByteArray("7.9.0\n") << true << false << false;
        QTest::newRow("same") << 200 << QByteArray("7.8.1.1") << false << true << false;
        QTest::newRow("older") << 200 << QByteArray("7.7.9.9") << false << true << false;
        QTest::newRow("garbage") << 200 << QByteArray("<html><body>Wartung</body></html>") << false << true << false;
        QTest::newRow("empty") << 200 << QByteArray() << false << true << false;
        // No usable answer leaves no file: the poll goes on looking for one.
        QTest::newRow("not found") << 404 << QByteArray("<html>9.9.9.9 not found</html>") << false << false << true;
        // Not a version text: only its first bytes must never be taken for one.
        QTest::newRow("huge body") << 200 << QByteArray("7.9.0.0").append(QByteArray(100000, ' ')) << false << false
                                   << true;
        QTest::newRow("server down") << 0 << QByteArray() << false << false << true;
    }
    void updateCheckAgainstServer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, announced);
        QFETCH(bool, fileStays);
        QFETCH(bool, polling);

        std::unique_ptr<LocalHttpServer> server;
        if (status) {
            server = std::make_unique<LocalHttpServer>();
            server->route("*", HttpAnswer{status, body});
            setUpdateUrl(versionUrl(*server));
        } else {
            setUpdateUrl(deadUrl());
        }
        m_window->Updatecheck();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->UpdatecheckRunning(), kDownloadWaitMs);
        if (server) {
            QVERIFY(!server->requested.isEmpty());
            QCOMPARE(server->requested.last(), QByteArray("/vlnr_version.txt"));
        }
        QCOMPARE(QFile::exists(Window1::VersionFilePath()), fileStays || announced);

        m_window->Timer1_Action();
        QCOMPARE(m_window->windowTitle(), announced ? kAnnouncedTitle : kNormalTitle);
        QCOMPARE(m_updateWindows, announced ? 1 : 0);
        QCOMPARE(QFile::exists(Window1::VersionFilePath()), fileStays);
        QCOMPARE(m_window->Timer1->isActive(), polling);
        QVERIFY(m_platform.messages.isEmpty()); // a failed check is silent
    }

    void redirectToAnotherServerIsNotFollowed()
    {
        LocalHttpServer elsewhere;
        elsewhere.route("*", HttpAnswer{200, "7.9.0.0"});
        LocalHttpServer server;
        HttpAnswer redirect{302, QByteArray()};
        redirect.headers = "Location: " + versionUrl(elsewhere).toUtf8() + "\r\n";
        server.route("*", redirect);
        setUpdateUrl(versionUrl(server));
        m_window->Updatecheck();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->UpdatecheckRunning(), kDownloadWaitMs);
        QCOMPARE(server.requested.size(), 1);
        QCOMPARE(elsewhere.requested.size(), 0);
        QVERIFY(!QFile::exists(Window1::VersionFilePath()));
        m_window->Timer1_Action();
        QCOMPARE(m_window->windowTitle(), kNormalTitle);
        QVERIFY(m_window->Timer1->isActive());
    }

    // The download runs in a helper process: an https check, even one that reaches nobody,
    // loads no TLS library into the program, which would keep it for the whole run.
    void checkLeavesNoTlsInTheProgram()
    {
        QString https = deadUrl();
        https.replace(QStringLiteral("http://"), QStringLiteral("https://"));
        setUpdateUrl(https);
        m_window->Updatecheck();
        QVERIFY(m_window->UpdatecheckRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->UpdatecheckRunning(), kDownloadWaitMs);
        QVERIFY(!QFile::exists(Window1::VersionFilePath()));
        const QByteArray mapped = mappedFiles();
        QVERIFY(!mapped.contains("libssl"));
        QVERIFY(!mapped.contains("libcrypto"));
        QVERIFY(!mapped.contains("tls/libq"));
    }

    void onlyHttpsOrThisMachine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("local file") << "file";
        QTest::newRow("plain http to another host") << "outward";
        QTest::newRow("ftp") << "ftp";
        QTest::newRow("no scheme") << "bare";
    }
    void onlyHttpsOrThisMachine()
    {
        QFETCH(QString, kind);
        const QHostAddress outward = outwardAddress();
        LocalHttpServer server{QHostAddress(QHostAddress::AnyIPv4)};
        server.route("*", HttpAnswer{200, "7.9.0.0"});
        QTemporaryDir folder;
        const QString published = folder.filePath("vlnr_version.txt");
        QFile file(published);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("7.9.0.0");
        file.close();

        if (kind == "file") {
            setUpdateUrl(QUrl::fromLocalFile(published).toString());
        } else if (kind == "outward") {
            if (outward.isNull())
                QSKIP("this machine has no address besides the loopback one");
            setUpdateUrl(versionUrl(server, outward.toString()));
        } else if (kind == "ftp") {
            setUpdateUrl(versionUrl(server, QStringLiteral("127.0.0.1"), QStringLiteral("ftp")));
        } else {
            setUpdateUrl(QStringLiteral("127.0.0.1:%1/vlnr_version.txt").arg(server.port()));
        }
        m_window->Updatecheck();
        // Refused before any download starts, so no request can be on its way.
        QVERIFY(!m_window->UpdatecheckRunning());
        QCOMPARE(server.requested.size(), 0);
        QVERIFY(!QFile::exists(Window1::VersionFilePath()));
        m_window->Timer1_Action();
        QCOMPARE(m_window->windowTitle(), kNormalTitle);
        QCOMPARE(m_updateWindows, 0);
        QVERIFY(m_platform.messages.isEmpty());
    }

    void endlessBodyIsCutOffAtTheLimit()
    {
        // The first bytes would even read as a newer version; the rest never ends.
        LocalHttpServer server;
        server.route("*", endless("7.9.0.0" + QByteArray(400, ' ')));
        setUpdateUrl(versionUrl(server));
        m_window->Updatecheck();
        // Broken off on arrival, not when the transfer timeout strikes a minute later.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->UpdatecheckRunning(), kDownloadWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(server.closed, 1, kDownloadWaitMs);
        QVERIFY(!QFile::exists(Window1::VersionFilePath()));
        m_window->Timer1_Action();
        QCOMPARE(m_window->windowTitle(), kNormalTitle);
    }

    // A tick while the version is still arriving finds no file: what has come so far
    // would already read as a newer version, but only the finished download counts.
    void tickDuringTheDownloadFindsNoFile()
    {
        LocalHttpServer server;
        server.route("*", endless("7.9.0.0"));
        setUpdateUrl(versionUrl(server));
        m_window->Updatecheck();
        // The helper has asked, and the server holds its answer.
        QTRY_VERIFY_WITH_TIMEOUT(!server.requested.isEmpty(), kDownloadWaitMs);
        QVERIFY(m_window->UpdatecheckRunning());
        m_window->Timer1_Action();
        QVERIFY(!QFile::exists(Window1::VersionFilePath()));
        QCOMPARE(m_window->windowTitle(), kNormalTitle);
        QVERIFY(m_window->Timer1->isActive());
        // The server ends the answer: now the whole text is there and is acted on.
        server.release();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->UpdatecheckRunning(), kDownloadWaitMs);
        QVERIFY(QFile::exists(Window1::VersionFilePath()));
        m_window->Timer1_Action();
        QCOMPARE(m_window->windowTitle(), kAnnouncedTitle);
        QCOMPARE(m_updateWindows, 1);
    }

    // A disk that fills up while the version file is written keeps no cut-off version.
    void fullDiskKeepsNoVersionFile()
    {
        LocalHttpServer server;
        server.route("*", HttpAnswer{200, QByteArray("7.9.0.0")});
        setUpdateUrl(versionUrl(server));
        {
            FileSizeLimit limit(3);
            m_window->Updatecheck();
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->UpdatecheckRunning(), kDownloadWaitMs);
        }
        QVERIFY(!QFile::exists(Window1::VersionFilePath()));
        // Nor the half-written file it was written under.
        const QFileInfo version(Window1::VersionFilePath());
        QCOMPARE(version.dir().entryList({version.fileName() + QLatin1Char('*')}, QDir::Files), QStringList());
        m_window->Timer1_Action();
        QCOMPARE(m_window->windowTitle(), kNormalTitle);
    }

    // The helper has no translations: a file it cannot write is worded by the program, in
    // the interface's language. The superuser too is refused a file below a file and in the
    // system's device folder (read-only on some systems, without permission on others).
    void helperThatCannotWriteSaysWhyInTheLanguage_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("messages"); // one of them; %1 the file
        const QString german = QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: ");
        const QString english = QStringLiteral("The file “%1” could not be saved: ");
        QTest::newRow("below a file, German")
            << "file"
            << "DE" << QStringList{german + QStringLiteral("ein Teil des Pfades ist kein Ordner")};
        QTest::newRow("below a file, English")
            << "file"
            << "EN" << QStringList{english + QStringLiteral("a part of the path is not a folder")};
        QTest::newRow("device folder, German")
            << "/sys"
            << "DE"
            << QStringList{german + QStringLiteral("keine Berechtigung"),
                           german + QStringLiteral("der Datenträger ist schreibgeschützt")};
        QTest::newRow("device folder, English") << "/sys"
                                                << "EN"
                                                << QStringList{english + QStringLiteral("no permission"),
                                                               english + QStringLiteral("the drive is read-only")};
    }
    void helperThatCannotWriteSaysWhyInTheLanguage()
    {
        QFETCH(QString, where);
        QFETCH(QString, language);
        QFETCH(QStringList, messages);
        QTemporaryDir folder;
        QString target = QStringLiteral("/sys/vlnr_version.txt");
        if (where == QLatin1String("file")) {
            QFile blocker(folder.filePath(QStringLiteral("a file")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            target = folder.filePath(QStringLiteral("a file/vlnr_version.txt"));
        }
        useLanguage(language);
        LocalHttpServer server;
        server.route("*", HttpAnswer{200, QByteArray("7.9.0.0")});
        FetchProcess fetch(nullptr);
        std::optional<FetchProcess::Result> result;
        fetch.start(QUrl(versionUrl(server)), target, 100, kDownloadWaitMs,
                    [&result](const FetchProcess::Result& done) { result = done; });
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), kDownloadWaitMs);
        QCOMPARE(result->status, FetchStatus::NotWritten);
        const QString message = FileSaver::message(target, result->fault);
        QVERIFY2(std::any_of(messages.begin(), messages.end(),
                             [&](const QString& one) { return one.arg(QDir::toNativeSeparators(target)) == message; }),
                 qPrintable(message));
        QVERIFY(!QFile::exists(target));
    }

    void tickBeforeTheFileArrivesChangesNothing()
    {
        m_window->Timer1_Action();
        m_window->Timer1_Action();
        QVERIFY(m_window->Timer1->isActive());
        QCOMPARE(m_window->windowTitle(), kNormalTitle);
        QCOMPARE(m_updateWindows, 0);
    }

    void announcementIsGermanInEnglishToo()
    {
        useLanguage(QStringLiteral("EN"));
        writeVersionFile("7.9.0.0");
        m_window->Timer1_Action();
        useLanguage(QStringLiteral("DE"));
        QCOMPARE(m_window->windowTitle(), kAnnouncedTitle);
    }

    void updateMenuChecksAndOpensUpdateWindow()
    {
        LocalHttpServer server;
        server.route("*", HttpAnswer{200, "7.8.1.1"});
        setUpdateUrl(versionUrl(server));
        // The command is handled: its window is up.
        QVERIFY(App::instance()->Update_Action());
        QCOMPARE(m_updateWindows, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->UpdatecheckRunning(), kDownloadWaitMs);
        QVERIFY(QFile::exists(Window1::VersionFilePath()));
    }
};

VELTRANO_TEST_MAIN(TestServicesUpdate)
#include "tst_services_update.moc"
