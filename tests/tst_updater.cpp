// The update window against a server on this machine: the published version decides the
// page; 404, garbage, an oversized answer and a silent server end the search with a message;
// the installer comes down with progress into the private temporary folder, appears only
// whole, and is never started by the program.
#include "support/FileSizeLimit.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWindow>

#include <optional>

#include "app/App.h"
#include "assets/Assets.h"
#include "dialogs/updater/UpdateReply.h"
#include "dialogs/updater/frmUpdate.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "platform/TempFolder.h"
#include "settings/RaziduzoSettings.h"
#include "support/CaptionFit.h"
#include "support/LocalHttpServer.h"
#include "support/MappedFiles.h"
#include "support/RevealTestPlatform.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/PagePanel.h"

namespace {

// A fixed pattern, so a test can compare the saved file byte by byte: 7, 38, 69 and so on,
// wrapping at 256 (index 8 gives 255, index 9 gives 30). As 31 is odd, the values repeat only
// after 256 bytes, and a lost or doubled piece of another length shows up.
QByteArray installerBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + 7) & 0xff);
    return bytes;
}

// A file that cannot be opened reads as empty, so comparing the result with a non-empty installer
// also fails when the file is absent.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The downloads of a test: every file of the temporary folder but the main window's own.
QStringList downloads()
{
    // Hidden files are listed too, so a partial download under a name with a leading dot would
    // count as a leftover. Folders are not listed.
    QStringList files = QDir(TempFolder::path()).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral("vlnr_version.txt"));
    return files;
}

} // namespace

// Each test gets its own server and a reset platform from init(), publishes an answer, opens the
// window and waits for settled() before it looks at a page. The download tests start from
// readyToDownload() and then click. Routes and the update address must be set before the window
// opens, because opening starts the version check. The platform records boxes, sounds and revealed
// files instead of the desktop.
class TestUpdater : public QObject
{
    Q_OBJECT

    RevealTestPlatform m_platform;

    // The message boxes' texts as the user reads them.
    QStringList boxes() const
    {
        // Rich text is reduced to its plain text, so the tests can compare sentences without
        // markup.
        QStringList plain;
        for (const QString& text : m_platform.messages)
            plain << (Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text);
        return plain;
    }
    // Becomes null by itself when the window is destroyed; the tests take that as the proof that
    // it has closed.
    QPointer<frmUpdate> m_window;
    std::unique_ptr<LocalHttpServer> m_server;

    // Writes into the main window's settings. The update address counts from the next open(),
    // while the installer address may still be changed in an open window, up to the click on the
    // download button.
    void setSetting(const char* key, const QString& value)
    {
        Window1::instance()->mySettings->SetValue(QString::fromLatin1(key), value);
    }

    // A new window against the local server, with the version the server publishes.
    frmUpdate* openWith(const QByteArray& version, int status = 200)
    {
        // The route must stand before open(), since the check asks the server as soon as the
        // window opens.
        m_server->route("/vlnr_version.txt", HttpAnswer{status, version});
        return open();
    }
    frmUpdate* open()
    {
        frmUpdate::openModal(App::instance()->Services());
        m_window = frmUpdate::instance(App::instance()->Services());
        // QVERIFY contains a plain return and cannot be used in a function that returns a value.
        // Failure is passed on as a null pointer, which the callers check with QVERIFY.
        if (!QTest::qWaitForWindowExposed(m_window))
            return nullptr;
        return m_window;
    }
    bool settled()
    {
        // Waits until the check has ended, with whatever result. The 20 seconds lie well above the
        // 500 ms of the silent-server tests and below the normal 60 seconds, so a check that hangs
        // fails here. The window must exist.
        return QTest::qWaitFor([this] { return !m_window->CheckPending(); }, 20000);
    }

    // A window on its new-version page, with the installer at the given answer.
    frmUpdate* readyToDownload(const HttpAnswer& installer, const QByteArray& path = "/vlnr.exe")
    {
        // The same path serves as route and as the end of the address, so a percent-encoded path
        // reaches the server just as the test wrote it.
        m_server->route(path, installer);
        setSetting("settInstallerURL", m_server->url(QString::fromLatin1(path)));
        if (!openWith("7.8.1.2") || !settled() || m_window->PagePanel1->SelectedPanelIndex() != frmUpdate::NewVersion)
            return nullptr;
        return m_window;
    }

    // Works without a window too, as after a test that closed it itself. The wait is needed
    // because the window may be destroyed only after the event loop has run again.
    void closeWindow()
    {
        if (m_window)
            m_window->close();
        QTRY_VERIFY(m_window.isNull());
    }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&m_platform);
        // The main window's timer stays stopped for the whole run, so its timeouts cannot come in
        // between the steps of a test.
        Window1::instance()->Timer1->stop();
    }

    // The platform is a member of this object, so the pointer to it is withdrawn before the object
    // is destroyed.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // A new server knows no routes and has an empty list of requests, so what one test asked
        // for cannot satisfy another.
        m_server = std::make_unique<LocalHttpServer>();
        setSetting("settUpdateURL", m_server->url(QStringLiteral("/vlnr_version.txt")));
        setSetting("settInstallerURL", m_server->url(QStringLiteral("/vlnr.exe")));
        // Most of the expected texts below are German; tests of other languages switch before they
        // open the window.
        useLanguage(QStringLiteral("DE"));
        // The assignment clears the recorded boxes, sounds and revealed files but keeps the
        // object's address, so the pointer given to Platform::setInstance() stays valid. Settings
        // such as intWhenEmpty must follow it, or it would overwrite them.
        m_platform = RevealTestPlatform();
        m_platform.intWhenEmpty = TestPlatform::lowest;
        // A file left by a test that stopped half way would otherwise break the later comparisons
        // with an empty list.
        for (const QString& file : downloads())
            QFile::remove(QDir(TempFolder::path()).filePath(file));
    }

    void cleanup()
    {
        // The window goes first, while its server still exists. A failed wait inside closeWindow()
        // returns from that function only, so the steps below still run.
        closeWindow();
        m_server.reset();
        // The two limits are static and outlive the window. Without this, the 500 ms or the 1000
        // bytes of one test would apply to the tests after it.
        frmUpdate::TimeoutMs = 60000;
        frmUpdate::MaxInstallerBytes = 512LL * 1024 * 1024;
    }

    // --- the version check ---

    // The check runs in the helper beside the program: an https check, even one that
    // reaches nobody, loads no TLS library into the program, which would keep it for the
    // whole run. First, before anything else of this program could have loaded one.
    void checkLeavesNoTlsInTheProgram()
    {
        // The system picks a free port for the probe; once the probe is closed, nothing listens
        // there and a connection is refused at once.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QString dead = QStringLiteral("https://127.0.0.1:%1/vlnr_version.txt").arg(probe.serverPort());
        probe.close();
        setSetting("settUpdateURL", dead);
        QVERIFY(open());
        QVERIFY(settled());
        // Makes sure that the https check was really tried and failed at the connection, since a
        // check that never started would leave no TLS library either.
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmUpdate::Searching));
        QVERIFY2(m_window->lblFehler->text().contains(QStringLiteral("Keine Verbindung")),
                 qPrintable(m_window->lblFehler->text()));
        // Taken after the check has ended, so whatever it might have loaded is in the list.
        const QByteArray mapped = mappedFiles();
        QVERIFY(!mapped.contains("libssl"));
        QVERIFY(!mapped.contains("libcrypto"));
        // Qt keeps its TLS backends as plugins in a folder named tls, with file names that begin
        // with libq.
        QVERIFY(!mapped.contains("tls/libq"));
    }

    // The outcomes are carried as int, so the table needs no meta type for the enum. The last
    // column is the version text as the reply gives it back, empty for each refused reply.
    void replyEvaluation_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("version");
        using O = UpdateReply::Outcome;
        QTest::newRow("newer") << 200 << QByteArray("7.8.1.2") << int(O::Newer) << "7.8.1.2";
        QTest::newRow("same") << 200 << QByteArray("7.8.1.1") << int(O::Same) << "7.8.1.1";
        // Compared as text, 7.10 would come before 7.8, since '1' is less than '8'; as numbers, 10
        // is greater than 8.
        QTest::newRow("numbers, not text") << 200 << QByteArray("7.10.0.0") << int(O::Newer) << "7.10.0.0";
        QTest::newRow("older") << 200 << QByteArray("7.8.0.9") << int(O::Older) << "7.8.0.9";
        // The part 08 is read as the number 8, so the versions are equal, and the text comes back
        // without the zero.
        QTest::newRow("leading zero") << 200 << QByteArray("7.08.1.1") << int(O::Same) << "7.8.1.1";
        QTest::newRow("line end") << 200 << QByteArray("7.9.0.0\r\n") << int(O::Newer) << "7.9.0.0";
        // The body alone would be a valid newer version: the status is judged before the body.
        QTest::newRow("not found") << 404 << QByteArray("7.9.0.0") << int(O::BadStatus) << "";
        QTest::newRow("server error") << 500 << QByteArray("") << int(O::BadStatus) << "";
        QTest::newRow("redirect not followed") << 301 << QByteArray("") << int(O::BadStatus) << "";
        QTest::newRow("error page") << 200 << QByteArray("<html>502 Bad Gateway</html>") << int(O::NotVersion) << "";
        QTest::newRow("empty") << 200 << QByteArray() << int(O::NotVersion) << "";
        // A part that one version lacks counts as 0.
        QTest::newRow("three numbers") << 200 << QByteArray("7.8.1") << int(O::Older) << "7.8.1";
        // The fifth part is 0, which equals the missing one of 7.8.1.1. The returned text still
        // keeps all five parts.
        QTest::newRow("five numbers, trailing zero") << 200 << QByteArray("7.8.1.1.0") << int(O::Same) << "7.8.1.1.0";
        QTest::newRow("five numbers, newer") << 200 << QByteArray("7.8.1.1.1") << int(O::Newer) << "7.8.1.1.1";
        QTest::newRow("one number") << 200 << QByteArray("8") << int(O::Newer) << "8";
        // Fits a signed 64-bit number, whose maximum is 9223372036854775807, but not a 32-bit one.
        QTest::newRow("large part") << 200 << QByteArray("7.8.1.900000000000000000") << int(O::Newer)
                                    << "7.8.1.900000000000000000";
        // Exactly one more than the signed 64-bit maximum: the text is refused, not wrapped to a
        // negative number.
        QTest::newRow("part past 64 bits")
            << 200 << QByteArray("7.8.1.9223372036854775808") << int(O::NotVersion) << "";
        QTest::newRow("empty part") << 200 << QByteArray("7..1.1") << int(O::NotVersion) << "";
        QTest::newRow("final point") << 200 << QByteArray("7.8.1.1.") << int(O::NotVersion) << "";
        QTest::newRow("signed part") << 200 << QByteArray("7.8.-1.1") << int(O::NotVersion) << "";
        // The length is given because the bytes contain a zero, at which a QByteArray made from
        // the literal alone would end.
        QTest::newRow("binary") << 200 << QByteArray("\xff\xfe\x00\x37", 4) << int(O::NotVersion) << "";
        // 257 sevens would be no valid number either, so the outcome shows that the size is judged
        // before the text is parsed.
        QTest::newRow("too large") << 200 << QByteArray(257, '7') << int(O::TooLarge) << "";
    }
    void replyEvaluation()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        QFETCH(QString, version);
        // The evaluation needs neither window nor server: status, body and the program's own
        // version go in, so each row can be compared with 7.8.1.1.
        const UpdateReply reply = UpdateReply::evaluate(status, body, QStringLiteral("7.8.1.1"));
        QCOMPARE(int(reply.outcome), outcome);
        QCOMPARE(reply.version, version);
    }

    void menuCommandOpensTheWindow()
    {
        m_server->route("/vlnr_version.txt", HttpAnswer{200, "7.8.1.1"});
        MenuBar1::instance()->Choose(QStringLiteral("Update"));
        // The menu command hands back no window, so it is searched among the top-level windows.
        // Storing it in m_window lets settled() and cleanup() work on it.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<frmUpdate*>(w))
                m_window = found;
        }
        QVERIFY(m_window);
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->windowModality(), Qt::ApplicationModal);
        // The command must open one window and not, for example, a second one beside a window made
        // earlier.
        int windows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += qobject_cast<frmUpdate*>(w) ? 1 : 0;
        QCOMPARE(windows, 1);
        QVERIFY(settled());
        QVERIFY(m_server->requested.contains("/vlnr_version.txt"));
    }

    void frameAtOpening()
    {
        // The values after the body, as these tests use them: whether the length is announced,
        // after how many bytes to pause until release() (-1: no pause), whether to answer at all,
        // and further header lines. Here the server stays silent, so the window is still searching
        // while it is examined.
        m_server->route("/vlnr_version.txt", HttpAnswer{200, "7.8.1.1", true, -1, false});
        QVERIFY(open());
        QCOMPARE(m_window->size(), QSize(638, 355));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Online-Update"));
        QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(m_window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmUpdate::Searching));
        QVERIFY(m_window->CheckPending());
        QCOMPARE(m_window->lblVersionLokal->text(), QStringLiteral("7.8.1.1"));
        QVERIFY(!m_window->pbInstall->isEnabled());
        QVERIFY(m_window->lblPfad->isHidden());
        // No key closes it.
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::keyClick(m_window, Qt::Key_Return);
        // The pointer is tested first: had a key closed the window, it would be null by now.
        QVERIFY(m_window && m_window->isVisible());
        saveScreenshot(*m_window, QStringLiteral("updater_searching"));
    }

    void publishedVersionChoosesThePage_data()
    {
        QTest::addColumn<QByteArray>("published");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("shown");
        QTest::newRow("same") << QByteArray("7.8.1.1") << int(frmUpdate::NoUpdate) << "7.8.1.1";
        QTest::newRow("newer") << QByteArray("7.8.1.2") << int(frmUpdate::NewVersion) << "7.8.1.2";
        QTest::newRow("two-digit part") << QByteArray("7.10.0.0\n") << int(frmUpdate::NewVersion) << "7.10.0.0";
        // Older refers to the published version: the program itself is ahead of the server, hence
        // the page for a version of the future.
        QTest::newRow("older") << QByteArray("7.8.0.9") << int(frmUpdate::FutureVersion) << "7.8.0.9";
        QTest::newRow("leading zero") << QByteArray("7.08.1.1") << int(frmUpdate::NoUpdate) << "7.8.1.1";
        QTest::newRow("fourth part missing") << QByteArray("7.8.1") << int(frmUpdate::FutureVersion) << "7.8.1";
        QTest::newRow("fifth part zero") << QByteArray("7.8.1.1.0\r\n") << int(frmUpdate::NoUpdate) << "7.8.1.1.0";
    }
    // Goes through the whole window, where replyEvaluation() tests the comparison alone: the same
    // kinds of answer must also choose the page, the labels and the sound.
    void publishedVersionChoosesThePage()
    {
        QFETCH(QByteArray, published);
        QFETCH(int, page);
        QFETCH(QString, shown);
        QVERIFY(openWith(published));
        QVERIFY(settled());
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), page);
        QCOMPARE(m_window->lblVersionServer->text(), shown);
        QCOMPARE(m_window->lblVersionLokal->text(), QStringLiteral("7.8.1.1"));
        // The sound of a new version, and only of one.
        QCOMPARE(m_platform.sounds, page == frmUpdate::NewVersion ? QStringList{"sonar-ping.mp3"} : QStringList());
        QVERIFY(boxes().isEmpty());
        // Nothing is written for the check.
        QCOMPARE(downloads(), QStringList());
        // The name carries the page number, so rows that end on the same page share one name.
        saveScreenshot(*m_window, QStringLiteral("updater_page_%1").arg(page));
    }

    void failedSearchSaysWhy_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QByteArray>("location"); // a redirect's target on this server; empty: none
        const QString unknown = QStringLiteral("kennt die Versionsangabe nicht (er antwortet mit einem Fehler)");
        const QString failing = QStringLiteral("Auf dem Update-Server ist ein Fehler aufgetreten");
        QTest::newRow("not found") << 404 << QByteArray("<html>Not Found</html>") << true << unknown << QByteArray();
        // A server's ordinary error pages are longer than any version text.
        const QByteArray page = "<!DOCTYPE html><html><head><title>Fehler</title></head><body><h1>Fehler</h1><p>"
                                + QByteArray(1200, 'x') + "</p></body></html>";
        // The page has more than 1200 bytes, far above the 257 that count as too large. The reason
        // must still be the status, not the size.
        QTest::newRow("404 page") << 404 << page << true << unknown << QByteArray();
        QTest::newRow("500 page") << 500 << page << true << failing + " (Status 500)" << QByteArray();
        QTest::newRow("503, short") << 503 << QByteArray("busy") << true << failing + " (Status 503)" << QByteArray();
        QTest::newRow("garbage") << 200 << QByteArray("<html>Wartung</html>") << true << "keine Versionsangabe"
                                 << QByteArray();
        // Too much text and text that is no version give the user the same reason.
        QTest::newRow("over the cap") << 200 << QByteArray(100000, '7') << true << "keine Versionsangabe"
                                      << QByteArray();
        // The body would be a valid newer version, but it is never sent; what ends the search is
        // the time limit.
        QTest::newRow("silent server") << 200 << QByteArray("7.9.0.0") << false << "nicht rechtzeitig" << QByteArray();
        // The same server, so no redirect is refused: the redirects themselves are the cause.
        const QString redirects = QStringLiteral("Der Update-Server leitet die Anfrage weiter, ohne die Versionsangabe "
                                                 "zu liefern.");
        QTest::newRow("redirect to itself")
            << 302 << QByteArray() << true << redirects << QByteArray("/vlnr_version.txt");
        // The version address leads to /kreis.txt and that one back again, so the check has to
        // stop by itself.
        QTest::newRow("redirects in a circle") << 301 << QByteArray() << true << redirects << QByteArray("/kreis.txt");
    }
    void failedSearchSaysWhy()
    {
        // The row's status and body are served at both addresses; only their redirect targets
        // differ.
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, answer);
        QFETCH(QString, reason);
        QFETCH(QByteArray, location);
        // Short only where the server stays silent: a server that answers is never cut off
        // on a slow machine.
        if (!answer)
            frmUpdate::TimeoutMs = 500;
        // A header line has to end with CR and LF. Rows without a target add no line at all.
        const QByteArray moved = location.isEmpty() ? QByteArray() : "Location: " + location + "\r\n";
        m_server->route("/vlnr_version.txt", HttpAnswer{status, body, true, -1, answer, moved});
        // Asked only in the row with the circle; in the other rows nothing leads here.
        m_server->route("/kreis.txt", HttpAnswer{status, body, true, -1, answer, "Location: /vlnr_version.txt\r\n"});
        QVERIFY(open());
        QVERIFY(settled());
        // The search has ended on the searching page, with its reason under the heading.
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmUpdate::Searching));
        QCOMPARE(m_window->Label5->text(), QStringLiteral("Die Suche ist fehlgeschlagen."));
        QVERIFY(m_window->lblFehler->isVisible());
        QVERIFY2(m_window->lblFehler->text().contains(reason), qPrintable(m_window->lblFehler->text()));
        QVERIFY(m_platform.sounds.isEmpty());
        // The failure text is longer than the normal caption and varies with the reason, so each
        // row also checks that it fits. An empty string means that no caption is too large.
        QCOMPARE(CaptionFit::windowMisfits(m_window->PagePanel1->page(frmUpdate::Searching)), QString());
    }

    // The version comes from the server the check asked: a redirect to another host is
    // refused before that host is asked; one on the same server is followed.
    void versionCheckStaysOnItsServer_data()
    {
        QTest::addColumn<bool>("toOtherHost");
        QTest::newRow("same server") << false;
        QTest::newRow("127.0.0.2") << true;
    }
    void versionCheckStaysOnItsServer()
    {
        QFETCH(bool, toOtherHost);
        LocalHttpServer other{QHostAddress(QStringLiteral("127.0.0.2"))};
        // Port 0 would mean that the server does not listen, and then its empty request list would
        // prove nothing.
        QVERIFY(other.port() != 0);
        // The other host would offer a valid newer version, so a followed redirect could not pass
        // for a failed search.
        other.route("*", HttpAnswer{200, "7.8.1.2"});
        m_server->route("/moved.txt", HttpAnswer{200, "7.8.1.2"});
        // Both targets are absolute addresses, so the rows differ in the host and not in the form
        // of the redirect.
        const QByteArray target = toOtherHost ? "http://127.0.0.2:" + QByteArray::number(other.port()) + "/moved.txt"
                                              : m_server->base().toLatin1() + "/moved.txt";
        m_server->route("/vlnr_version.txt", HttpAnswer{302, "moved", true, -1, true, "Location: " + target + "\r\n"});
        QVERIFY(open());
        QVERIFY(settled());
        // Holds in both rows: the foreign host must not even see a request, not merely have its
        // answer ignored.
        QVERIFY(other.requested.isEmpty());
        if (!toOtherHost) {
            QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmUpdate::NewVersion));
            return;
        }
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmUpdate::Searching));
        QCOMPARE(m_window->lblFehler->text(),
                 QStringLiteral("Der Update-Server leitet an einen anderen Server weiter; das ist nicht erlaubt."));
    }

    void noServerOrForbiddenAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reason");
        // Used to find a port where nothing listens: the system assigns a free one, and closing
        // the probe gives it up again.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const QString dead = QStringLiteral("http://127.0.0.1:%1/vlnr_version.txt").arg(probe.serverPort());
        probe.close();
        QTest::newRow("nothing listens") << dead << "Keine Verbindung";
        // Plain http is accepted for this machine, as the other tests rely on, but not for another
        // host.
        QTest::newRow("plain http elsewhere") << "http://update.veltrano.example/vlnr_version.txt"
                                              << "nicht erlaubt";
        // The address is the local machine, so what gets refused is the scheme.
        QTest::newRow("other scheme") << "ftp://127.0.0.1/vlnr_version.txt"
                                      << "nicht erlaubt";
    }
    void noServerOrForbiddenAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, reason);
        // Replaces the address that init() set, and has to come before open(), which starts the
        // check.
        setSetting("settUpdateURL", address);
        QVERIFY(open());
        QVERIFY(settled());
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmUpdate::Searching));
        QVERIFY2(m_window->lblFehler->text().contains(reason), qPrintable(m_window->lblFehler->text()));
    }

    // A server that cannot be reached is named with the reason in the interface's language:
    // a port where nothing listens and a host that does not exist, read off the window.
    void unreachableServerInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reason");
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const QString dead = QStringLiteral("http://127.0.0.1:%1/vlnr_version.txt").arg(probe.serverPort());
        probe.close();
        // The ending .invalid is reserved and never resolves. The address uses https because plain
        // http to another host would be refused before any lookup, with a different reason.
        const QString nohost = QStringLiteral("https://nohost.invalid/vlnr_version.txt");
        QTest::newRow("refused, German")
            << "DE" << dead << "Keine Verbindung zum Update-Server: Der Server 127.0.0.1 hat die Verbindung abgelehnt.";
        QTest::newRow("refused, English")
            << "EN" << dead << "No connection to the update server: The server 127.0.0.1 refused the connection.";
        QTest::newRow("unknown host, German")
            << "DE" << nohost << "Keine Verbindung zum Update-Server: Der Server nohost.invalid wurde nicht gefunden.";
        QTest::newRow("unknown host, English")
            << "EN" << nohost << "No connection to the update server: The server nohost.invalid was not found.";
    }
    void unreachableServerInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, address);
        QFETCH(QString, reason);
        // Chosen before the window opens, replacing the German that init() set.
        useLanguage(language);
        setSetting("settUpdateURL", address);
        QVERIFY(open());
        QVERIFY(settled());
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmUpdate::Searching));
        // Compares the whole sentence, so an untranslated system text added to it would fail the
        // test.
        QCOMPARE(m_window->lblFehler->text(), reason);
    }

    // An answer the helper cannot keep: the reason comes in the interface's language, though
    // the helper has no translations. A folder in the version file's place, and a file size
    // limit (the helper inherits it) that stops the write part way.
    void unwritableVersionFileInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("sizeLimit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder, German") << "DE" << false << "das ist ein Ordner, keine Datei";
        QTest::newRow("folder, English") << "EN" << false << "it is a folder, not a file";
        QTest::newRow("size limit, German")
            << "DE" << true
            << "Nur 3 von 7 Bytes konnten geschrieben werden; die Datei wäre größer, als die Grenze für "
               "Dateigrößen erlaubt.";
        QTest::newRow("size limit, English")
            << "EN" << true
            << "Only 3 of 7 bytes could be written; the file would be larger than the file-size limit allows.";
    }
    void unwritableVersionFileInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, sizeLimit);
        QFETCH(QString, reason);
        useLanguage(language);
        // The file in which the check keeps the server's answer. Its name differs from
        // vlnr_version.txt, so downloads() would list it if it were left behind.
        const QString target = TempFolder::filePath(QStringLiteral("vlnr_version2.txt"));
        // Runs also when a QVERIFY leaves the test early, so the folder cannot disturb the next
        // row. rmdir() removes only an empty folder and has no effect where none was made.
        const auto removeFolder = qScopeGuard([&target] { QDir().rmdir(target); });
        // With a folder of that name in place the file cannot be created. downloads() lists files
        // only, so the folder does not disturb the check at the end.
        if (!sizeLimit)
            QVERIFY(QDir().mkdir(target));
        m_server->route("/vlnr_version.txt", HttpAnswer{200, "7.8.1.2"});
        {
            // The limit is made only in its own rows and ends with this block. It must be set
            // before open(), because the helper inherits it when it starts, and be lifted before
            // the test goes on to other work.
            std::optional<FileSizeLimit> limit;
            if (sizeLimit)
                limit.emplace(3);
            QVERIFY(open());
            QVERIFY(settled());
        }
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmUpdate::Searching));
        const QString saved = language == QLatin1String("DE")
                                  ? QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: %2")
                                  : QStringLiteral("The file “%1” could not be saved: %2");
        // Both values are passed in one arg() call, so a percent sign followed by a digit in the
        // path is not taken for the second placeholder.
        QCOMPARE(m_window->lblFehler->text(), saved.arg(QDir::toNativeSeparators(target), reason));
        // No cut-off file is left.
        QCOMPARE(downloads(), QStringList());
    }

    // The installer's server that refuses the connection: the message box says so in the
    // interface's language.
    void refusedDownloadInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("German")
            << "DE"
            << "Der Download ist fehlgeschlagen.\nDer Server 127.0.0.1 hat die Verbindung abgelehnt.";
        QTest::newRow("English") << "EN"
                                 << "The download has failed.\nThe server 127.0.0.1 refused the connection.";
    }
    void refusedDownloadInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, message);
        useLanguage(language);
        // The version check needs a working server, so the window is first brought to the download
        // page in the normal way.
        QVERIFY(readyToDownload(HttpAnswer{200, installerBytes(4096)}));
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        // Changed in the open window: the address that counts is the one in the settings at the
        // click, now a port where nothing listens.
        setSetting("settInstallerURL", QStringLiteral("http://127.0.0.1:%1/vlnr.exe").arg(probe.serverPort()));
        probe.close();
        QTest::mouseClick(m_window->pbDownload, Qt::LeftButton);
        QTRY_VERIFY(!m_window->DownloadPending());
        // One failure, one box: a second message for the same download would fail here.
        QCOMPARE(boxes().size(), 1);
        // A line break of the box reads as a line separator.
        QCOMPARE(boxes().first().replace(QChar::LineSeparator, QLatin1Char('\n')), message);
        QCOMPARE(downloads(), QStringList());
    }

    void textsOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // Label5, Label3, Label2, Label1, lblFortschritt,
                                                // PushButton1, pbInstall, pbDownload, Label6
        QTest::newRow("DE") << "DE"
                            << QStringList{"Nach neuer Version wird gesucht...",
                                           "Neue Version gefunden. 🥳",
                                           "Verwendete Version:",
                                           "Neue Version 🚀:",
                                           "Downloadfortschritt",
                                           "Abbrechen",
                                           "Installieren",
                                           "Download",
                                           "Keine Aktualisierung vorhanden."};
        QTest::newRow("EN") << "EN"
                            << QStringList{"We are looking for a new version...",
                                           "New version found. 🥳",
                                           "Version used:",
                                           "New version 🚀:",
                                           "Download progress",
                                           "Cancel",
                                           "Install",
                                           "Download",
                                           "No update available."};
        // A code the program has no texts for shows the German ones.
        QTest::newRow("other code") << "FR"
                                    << QStringList{"Nach neuer Version wird gesucht...",
                                                   "Neue Version gefunden. 🥳",
                                                   "Verwendete Version:",
                                                   "Neue Version 🚀:",
                                                   "Downloadfortschritt",
                                                   "Abbrechen",
                                                   "Installieren",
                                                   "Download",
                                                   "Keine Aktualisierung vorhanden."};
    }
    void textsOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        useLanguage(language);
        // The silent server keeps the window on its searching texts; any answer could replace the
        // caption of Label5 before it is read.
        m_server->route("/vlnr_version.txt", HttpAnswer{200, "", true, -1, false});
        QVERIFY(open());
        frmUpdate* w = m_window;
        // The list stands in parentheses because QCOMPARE is a macro and would take the commas
        // between the braces as separators of its own arguments. Labels on pages that are not
        // shown can be read as well.
        QCOMPARE((QStringList{w->Label5->text(), w->Label3->text(), w->Label2->text(), w->Label1->text(),
                              w->lblFortschritt->text(), w->PushButton1->text(), w->pbInstall->text(),
                              w->pbDownload->text(), w->Label6->text()}),
                 texts);
        // Page 3 and the OK buttons keep their texts in every language.
        QCOMPARE(w->Label8->text(), QStringLiteral("Wow, Sie haben eine Version der Zukunft."));
        QCOMPARE(w->PushButton3->text(), QStringLiteral("OK"));
        QCOMPARE(w->CustomButton1->text(), QStringLiteral("OK"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Online-Update"));
        if (language == QLatin1String("EN"))
            QCOMPARE(w->Label4->text(),
                     QStringLiteral("You are using the latest version.\n\nThere is currently no update."));
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("DE") << "DE";
        QTest::newRow("EN") << "EN";
    }
    void captionsFit()
    {
        QFETCH(QString, language);
        useLanguage(language);
        // With no answer from the server, the check cannot switch the page while the loop goes
        // through them.
        m_server->route("/vlnr_version.txt", HttpAnswer{200, "", true, -1, false});
        QVERIFY(open());
        for (int page = 0; page < m_window->PagePanel1->PanelCount(); ++page) {
            // Each page is selected before it is measured, including those that a single check
            // would never show together.
            m_window->PagePanel1->setSelectedPanelIndex(page);
            QCOMPARE(CaptionFit::windowMisfits(m_window->PagePanel1->page(page)), QString());
        }
    }

    void picturesAreDrawnAtRandom()
    {
        // The two numbers are used in this order, and the picture names count from 1: the draw 3
        // gives update0_4, the draw 2 gives update_vorhanden_3. The third picture is not drawn by
        // lot.
        m_platform.ints = {3, 2};
        m_server->route("/vlnr_version.txt", HttpAnswer{200, "", true, -1, false});
        QVERIFY(open());
        QCOMPARE(m_window->canUpdateOK->Backdrop(), Assets::picture(u"update0_4").image());
        QCOMPARE(m_window->canUpdateVorhanden->Backdrop(), Assets::picture(u"update_vorhanden_3").image());
        QCOMPARE(m_window->canUpdateOK1->Backdrop(), Assets::picture(u"update_daumen_hoch").image());
        // Two missing pictures would also compare equal, as null images; this makes sure that a
        // real one was loaded.
        QVERIFY(!m_window->canUpdateOK->Backdrop().isNull());
    }

    void closeButtonsCloseTheWindow_data()
    {
        QTest::addColumn<QByteArray>("published");
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel of page 1") << QByteArray("7.8.1.2") << "PushButton1";
        QTest::newRow("OK of page 2") << QByteArray("7.8.1.1") << "PushButton3";
        QTest::newRow("OK of page 3") << QByteArray("7.0.0.0") << "CustomButton1";
        QTest::newRow("OK after a failed search") << QByteArray("<html>Wartung</html>") << "pbFehlerOK";
    }
    void closeButtonsCloseTheWindow()
    {
        QFETCH(QByteArray, published);
        QFETCH(QString, button);
        QVERIFY(openWith(published));
        QVERIFY(settled());
        // The column holds the button's object name; a name that does not exist gives null, which
        // the next line catches before the click.
        auto* pressed = m_window->findChild<CustomButton*>(button);
        // Being visible shows that the right page is in front, since a button on another page
        // would be found but not visible.
        QVERIFY(pressed && pressed->isVisible());
        QTest::mouseClick(pressed, Qt::LeftButton);
        QTRY_VERIFY(m_window.isNull());
    }

    // A search that failed leaves the window to the keyboard: its closing button takes the
    // focus, Space or Return there closes the window, and Escape, which the window never
    // takes, leaves it open. The keys come to the window as the window system sends them.
    void failedSearchClosesFromTheKeyboard_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("address"); // empty: the local server's
        QTest::addColumn<int>("key");
        const QByteArray missing("<html>Not Found</html>");
        QTest::newRow("not found, space") << 404 << missing << QString() << int(Qt::Key_Space);
        QTest::newRow("not found, return") << 404 << missing << QString() << int(Qt::Key_Return);
        QTest::newRow("garbage, space") << 200 << QByteArray("<html>Wartung</html>") << QString() << int(Qt::Key_Space);
        // Refused before the window shows.
        QTest::newRow("forbidden address, return")
            << 200 << QByteArray() << "ftp://127.0.0.1/vlnr_version.txt" << int(Qt::Key_Return);
    }
    void failedSearchClosesFromTheKeyboard()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, address);
        QFETCH(int, key);
        // An empty address keeps the one that init() set for the local server.
        if (!address.isEmpty())
            setSetting("settUpdateURL", address);
        m_server->route("/vlnr_version.txt", HttpAnswer{status, body});
        QVERIFY(open());
        QVERIFY(settled());
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmUpdate::Searching));
        // Qt reports a focus widget only while one of its windows is active, so the window is
        // activated and waited for first.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QWidget* focus = QApplication::focusWidget();
        // The focus must lie inside this window and on something visible; if not, the message
        // names the widget that has it.
        QVERIFY2(focus && m_window->isAncestorOf(focus) && focus->isVisible(),
                 qPrintable(focus ? focus->objectName() : QStringLiteral("no focus")));
        QVERIFY(qobject_cast<CustomButton*>(focus));
        // Keys sent to the QWindow pass through Qt's own delivery: shortcuts first, then the
        // widget with the focus. Sent straight to the button, they would prove nothing about where
        // the focus is.
        QWindow* shown = m_window->windowHandle();
        // The button has the focus, and Escape must neither close the window nor move that focus
        // away.
        QTest::keyClick(shown, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(m_window && m_window->isVisible());
        QCOMPARE(QApplication::focusWidget(), focus);
        QTest::keyClick(shown, Qt::Key(key));
        QTRY_VERIFY(m_window.isNull());
    }

    // --- the installer ---

    void downloadShowsProgressAndKeepsTheWholeFile()
    {
        const QByteArray installer = installerBytes(2048);
        // The server announces 2048 bytes, sends 512 and then waits for release(). That holds the
        // download at 512 / 2048 = 25 % for as long as the test needs to look at it.
        QVERIFY(readyToDownload(HttpAnswer{200, installer, true, 512}));
        QCOMPARE(m_window->DownloadProgress->value(), 0);
        QCOMPARE(m_window->lblFortschritt->text(), QStringLiteral("Downloadfortschritt"));
        QTest::mouseClick(m_window->pbDownload, Qt::LeftButton);
        // The value arrives with the data, so it is waited for; the label checked next has to
        // agree with it.
        QTRY_COMPARE(m_window->DownloadProgress->value(), 25);
        QCOMPARE(m_window->lblFortschritt->text(), QStringLiteral("25%"));
        // While it runs, neither button can be pressed, and nothing is there yet.
        QVERIFY(!m_window->pbDownload->isEnabled());
        // Installing is locked until the file is whole, and the final name must not exist before
        // that either.
        QVERIFY(!m_window->pbInstall->isEnabled());
        QVERIFY(!QFileInfo::exists(TempFolder::filePath(QStringLiteral("vlnr.exe"))));
        // Lets the server send the remaining 1536 bytes.
        m_server->release();
        QTRY_VERIFY(!m_window->DownloadPending());
        const QString saved = TempFolder::filePath(QStringLiteral("vlnr.exe"));
        QCOMPARE(readFile(saved), installer);
        // Just the one file: a temporary one used during the download must be gone after the
        // finished file has appeared.
        QCOMPARE(downloads(), QStringList{"vlnr.exe"});
        QCOMPARE(m_window->DownloadProgress->value(), 100);
        QCOMPARE(m_window->lblFortschritt->text(), QStringLiteral("100%"));
        QCOMPARE(m_window->lblPfad->text(), QDir::toNativeSeparators(saved));
        // The label holds the path but stays hidden; other tests read the path from it.
        QVERIFY(m_window->lblPfad->isHidden());
        QVERIFY(m_window->pbInstall->isEnabled());
        // After a success the roles are swapped: installing is possible, downloading again is not.
        QVERIFY(!m_window->pbDownload->isEnabled());
        QVERIFY(boxes().isEmpty());
        saveScreenshot(*m_window, QStringLiteral("updater_downloaded"));
    }

    void unknownSizeShowsABusyBar()
    {
        const QByteArray installer = installerBytes(3000);
        // The length is not announced, so no percentage can be worked out; the server pauses after
        // 300 of the 3000 bytes.
        QVERIFY(readyToDownload(HttpAnswer{200, installer, false, 300}));
        QTest::mouseClick(m_window->pbDownload, Qt::LeftButton);
        // Without a total, the label shows the amount received instead of a percentage.
        QTRY_VERIFY(m_window->lblFortschritt->text().contains(QLatin1String("300")));
        // QProgressBar shows a busy indicator when its minimum and maximum are both 0.
        QCOMPARE(m_window->DownloadProgress->minimum(), 0);
        QCOMPARE(m_window->DownloadProgress->maximum(), 0);
        m_server->release();
        QTRY_VERIFY(!m_window->DownloadPending());
        QCOMPARE(readFile(TempFolder::filePath(QStringLiteral("vlnr.exe"))), installer);
        // The range must return to 100 at the end, or the bar would go on showing itself as busy.
        QCOMPARE(m_window->DownloadProgress->maximum(), 100);
        QCOMPARE(m_window->DownloadProgress->value(), 100);
        QVERIFY(m_window->pbInstall->isEnabled());
    }

    void failedDownloadLeavesNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<QString>("reason");
        // A cap of 1 means that the row leaves the normal limit as it is.
        QTest::newRow("not found") << 404 << true << qint64(1) << "404";
        QTest::newRow("silent server") << 200 << false << qint64(1) << "nicht rechtzeitig";
        QTest::newRow("larger than the cap") << 200 << true << qint64(1000) << "größer als erwartet";
    }
    void failedDownloadLeavesNothing()
    {
        QFETCH(int, status);
        QFETCH(bool, answer);
        QFETCH(qint64, cap);
        QFETCH(QString, reason);
        // The short limit also applies to the version check that comes first; that one is answered
        // at once, so only the silent installer runs into it.
        if (!answer)
            frmUpdate::TimeoutMs = 500;
        // Set before the download starts. In the third row the 4096 bytes exceed the cap of 1000;
        // cleanup() restores the normal value.
        frmUpdate::MaxInstallerBytes = cap > 1 ? cap : frmUpdate::MaxInstallerBytes;
        QVERIFY(readyToDownload(HttpAnswer{status, installerBytes(4096), true, -1, answer}));
        QTest::mouseClick(m_window->pbDownload, Qt::LeftButton);
        QTRY_VERIFY(!m_window->DownloadPending());
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxes().first().contains(QStringLiteral("Der Download ist fehlgeschlagen.")));
        QVERIFY2(boxes().first().contains(reason), qPrintable(boxes().first()));
        QCOMPARE(downloads(), QStringList());
        // Ready for another try.
        QVERIFY(m_window->pbDownload->isEnabled());
        // No file was saved, so there is nothing to install, and the progress is back at 0 for the
        // next attempt.
        QVERIFY(!m_window->pbInstall->isEnabled());
        QCOMPARE(m_window->DownloadProgress->value(), 0);
    }

    // A disk that fills up during the download: it fails and keeps no cut-off installer.
    void fullDiskLeavesNothing()
    {
        // The version check is over before the limit begins, so the limit meets the installer
        // alone.
        QVERIFY(readyToDownload(HttpAnswer{200, installerBytes(4096)}));
        {
            // The file may grow to 1000 of its 4096 bytes. The block ends the limit again, also
            // when the wait below fails and returns, so that later writes of this program are not
            // affected.
            FileSizeLimit limit(1000);
            QTest::mouseClick(m_window->pbDownload, Qt::LeftButton);
            QTRY_VERIFY(!m_window->DownloadPending());
        }
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxes().first().contains(QStringLiteral("Der Download ist fehlgeschlagen.")));
        QCOMPARE(downloads(), QStringList());
        QVERIFY(!m_window->pbInstall->isEnabled());
    }

    void forbiddenInstallerAddress()
    {
        QVERIFY(readyToDownload(HttpAnswer{200, installerBytes(10)}));
        // Changed only after the window is ready, so the page is reached normally and the refusal
        // comes from the click.
        setSetting("settInstallerURL", QStringLiteral("http://download.veltrano.example/vlnr.exe"));
        QTest::mouseClick(m_window->pbDownload, Qt::LeftButton);
        // Checked without waiting: the address is refused during the click itself, before a
        // download begins.
        QVERIFY(!m_window->DownloadPending());
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxes().first().contains(QStringLiteral("nicht erlaubt")));
        // The earlier, allowed address must not be used as a substitute.
        QVERIFY(!m_server->requested.contains("/vlnr.exe"));
    }

    // The installer comes from its own host: a redirect to another one is refused before
    // that host is asked, and nothing is saved; one on the same server is followed.
    void installerStaysOnItsHost_data()
    {
        QTest::addColumn<bool>("toOtherHost");
        QTest::newRow("same server") << false;
        QTest::newRow("127.0.0.2") << true;
    }
    void installerStaysOnItsHost()
    {
        QFETCH(bool, toOtherHost);
        LocalHttpServer other{QHostAddress(QStringLiteral("127.0.0.2"))};
        QVERIFY(other.port() != 0);
        const QByteArray installer = installerBytes(4096);
        // This host would deliver a complete installer, so an empty folder afterwards can only
        // come from the refusal.
        other.route("*", HttpAnswer{200, installer});
        m_server->route("/mirror/vlnr.exe", HttpAnswer{200, installer});
        const QByteArray target = toOtherHost ? "http://127.0.0.2:" + QByteArray::number(other.port()) + "/vlnr.exe"
                                              : m_server->base().toLatin1() + "/mirror/vlnr.exe";
        // The version check is answered directly; only the installer's address answers with the
        // redirect.
        QVERIFY(readyToDownload(HttpAnswer{302, "moved", true, -1, true, "Location: " + target + "\r\n"}));
        QTest::mouseClick(m_window->pbDownload, Qt::LeftButton);
        QTRY_VERIFY(!m_window->DownloadPending());
        // Applies to both rows, as no request may reach the other host at all.
        QVERIFY(other.requested.isEmpty());
        if (!toOtherHost) {
            QCOMPARE(readFile(TempFolder::filePath(QStringLiteral("vlnr.exe"))), installer);
            QVERIFY(boxes().isEmpty());
            return;
        }
        QCOMPARE(downloads(), QStringList());
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxes().first().startsWith(QStringLiteral("Der Download ist fehlgeschlagen.")));
        // Unlike the message of the version check, this one names the host to which the redirect
        // leads.
        QVERIFY2(boxes().first().endsWith(QStringLiteral("Der Download wird an einen anderen Server weitergeleitet "
                                                         "(127.0.0.2); das ist nicht erlaubt.")),
                 qPrintable(boxes().first()));
        QVERIFY(m_window->pbDownload->isEnabled());
        QVERIFY(!m_window->pbInstall->isEnabled());
    }

    void savedUnderTheAddressesLastSegment_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("installer") << QByteArray("/files/vlnr.exe") << "vlnr.exe";
        // The file name is the decoded one: %20 becomes a blank.
        QTest::newRow("encoded blank") << QByteArray("/files/Veltrano%20Setup.exe") << "Veltrano Setup.exe";
        // An address that ends in a slash has no last segment, so the fixed name vlnr.exe is used.
        QTest::newRow("no name") << QByteArray("/files/") << "vlnr.exe";
        // The last segment decodes to a/../../escape.exe. Used as a path, it would lead out of the
        // temporary folder, so only what follows the last slash may become the name.
        QTest::newRow("encoded way out") << QByteArray("/x/a%2F..%2F..%2Fescape.exe") << "escape.exe";
    }
    void savedUnderTheAddressesLastSegment()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, name);
        QVERIFY(readyToDownload(HttpAnswer{200, "installer"}, path));
        QTest::mouseClick(m_window->pbDownload, Qt::LeftButton);
        QTRY_VERIFY(!m_window->DownloadPending());
        QVERIFY2(boxes().isEmpty(), qPrintable(boxes().join('\n')));
        // The label shows the path with the system's separators; they are turned back before
        // QFileInfo takes it apart.
        const QFileInfo saved(QDir::fromNativeSeparators(m_window->lblPfad->text()));
        QCOMPARE(saved.fileName(), name);
        // The name alone is not enough: the file must also lie directly in the temporary folder,
        // not above it or in a folder below.
        QCOMPARE(saved.absolutePath(), QFileInfo(TempFolder::path()).absoluteFilePath());
        QCOMPARE(downloads(), QStringList{name});
    }

    // The box comes once the desktop's launcher has answered and says what it answered: the
    // folder is open, or it did not open (at once or when the launcher gave up), with the
    // path to copy instead.
    void installOpensTheFolderAndRunsNothing_data()
    {
        QTest::addColumn<int>("launcher"); // -1: nothing starts; 0: it gives up; 1: it opens the folder
        QTest::addColumn<QString>("said");
        const QString notOpened = QStringLiteral("der Ordner mit dem Installationsprogramm ließ sich nicht öffnen.");
        QTest::newRow("folder opens") << 1 << "Der Ordner mit dem Installationsprogramm „vlnr.exe“ ist jetzt geöffnet.";
        QTest::newRow("launcher gives up") << 0 << notOpened;
        QTest::newRow("nothing opens") << -1 << notOpened;
    }
    void installOpensTheFolderAndRunsNothing()
    {
        QFETCH(int, launcher);
        QFETCH(QString, said);
        const bool folderOpens = launcher > 0;
        // Only -1 makes the platform refuse at once. With 0 and 1 the launcher starts, and the
        // test decides below how it ends.
        m_platform.revealWorks = launcher >= 0;
        QVERIFY(readyToDownload(HttpAnswer{200, installerBytes(100)}));
        QTest::mouseClick(m_window->pbDownload, Qt::LeftButton);
        QTRY_VERIFY(!m_window->DownloadPending());
        const QString saved = TempFolder::filePath(QStringLiteral("vlnr.exe"));
        QTest::mouseClick(m_window->pbInstall, Qt::LeftButton);
        // The platform is asked to show the file in its folder, also in the row where nothing
        // starts. The program itself is handed to nothing that would run it.
        QCOMPARE(m_platform.revealed, QStringList{saved});
        if (launcher >= 0) {
            // While the launcher has not answered, the result is unknown and no box may claim one.
            QVERIFY2(boxes().isEmpty(), qPrintable(boxes().join('\n')));
            if (folderOpens)
                m_platform.launchersOpen();
            else
                m_platform.launchersFail();
        }
        // In each of the three rows exactly one box has come by now: from the click itself for -1,
        // from the launcher's answer for 0 and 1.
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxes().first().contains(QStringLiteral("startet heruntergeladene Programme nicht selbst")));
        QVERIFY2(boxes().first().contains(said), qPrintable(boxes().first()));
        // The path is expected exactly when the folder did not open; with an open folder the user
        // does not need it.
        QCOMPARE(boxes().first().contains(QDir::toNativeSeparators(saved)), !folderOpens);
        // The program runs on, the window stays, the file stays.
        QVERIFY(m_window && m_window->isVisible());
        QVERIFY(QFileInfo::exists(saved));

        // Gone meanwhile: said so, and the window is ready to download again.
        QVERIFY(QFile::remove(saved));
        // Emptied so that the count below covers only the box of the second click.
        m_platform.messages.clear();
        QTest::mouseClick(m_window->pbInstall, Qt::LeftButton);
        // Still the one entry of the first click: with the file missing, no folder is opened.
        QCOMPARE(m_platform.revealed.size(), 1);
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxes().first().contains(QStringLiteral("nicht mehr da")));
        QVERIFY(m_window->pbDownload->isEnabled());
        QVERIFY(!m_window->pbInstall->isEnabled());
    }

    void cancelDuringTheDownloadLeavesNoFile()
    {
        // Pauses after 1000 of 4096 bytes, about 24 %, so the download is certain to be unfinished
        // when it is cancelled.
        QVERIFY(readyToDownload(HttpAnswer{200, installerBytes(4096), true, 1000}));
        QTest::mouseClick(m_window->pbDownload, Qt::LeftButton);
        // Some data must have arrived before the click, or the test would cancel a download that
        // has nothing to clean up yet.
        QTRY_VERIFY(m_window->DownloadProgress->value() > 0);
        QTest::mouseClick(m_window->PushButton1, Qt::LeftButton);
        QTRY_VERIFY(m_window.isNull());
        // Every connection has ended: nothing can arrive any more.
        QTRY_COMPARE(m_server->closed, m_server->requested.size());
        // Lets the paused answer go on after its connection has ended; even then no file may
        // appear.
        m_server->release();
        QCOMPARE(downloads(), QStringList());
        QVERIFY(boxes().isEmpty());
    }
};

VELTRANO_TEST_MAIN(TestUpdater)
#include "tst_updater.moc"
