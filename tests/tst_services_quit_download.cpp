// Quitting while the update check's download helper still waits for a slow server: the
// helper ends with the program, not when its own time limit runs out a minute later. A
// program of its own, since it ends the event loop for good.
#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "support/ChildProcesses.h"
#include "support/LocalHttpServer.h"
#include "support/OverlayAnimation.h"
#include "support/QuitTestPlatform.h"
#include "support/TestMain.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"

namespace {

// The download helpers this program has started and that have not ended: their process ids.
QList<qint64> runningHelpers()
{
    return ChildProcesses::named(qint64(getpid()), "veltrano-fetch");
}

} // namespace

class TestServicesQuitDownload : public QObject
{
    Q_OBJECT

    TestPlatform m_platform = quitTestPlatform();

private slots:
    void initTestCase() { Platform::setInstance(&m_platform); }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void quittingEndsTheDownloadHelper()
    {
        Window1* window = Window1::instance();
        window->Timer1->stop();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // A server that takes the request and holds its answer. The opening's own check,
        // which follows the first frame, may ask it too.
        LocalHttpServer server;
        server.route("*", HttpAnswer{200, "7.9.0.0", true, -1, false});
        window->mySettings->SetValue(QStringLiteral("settUpdateURL"), server.url(QStringLiteral("/vlnr_version.txt")));
        // A check under way is not started again, so the opening's check (to no server) ends first.
        QTRY_VERIFY_WITH_TIMEOUT(!window->UpdatecheckRunning(), 30000);
        window->Updatecheck();
        QTRY_VERIFY_WITH_TIMEOUT(!server.requested.isEmpty(), 30000);
        QCOMPARE(runningHelpers().size(), 1);
        QVERIFY(window->UpdatecheckRunning());

        // F12 again while the check waits: the same helper goes on, no second one starts.
        window->Updatecheck();
        window->Updatecheck();
        QCOMPARE(runningHelpers().size(), 1);

        // Ctrl+Q, answered with Return.
        const int exitCode = runUntilQuit(this, [this, window] {
            window->activateWindow();
            QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
            RaziduzoModalInstance* overlay = window->modalAppBeenden->ModalWithName(QStringLiteral("okcancel"));
            QVERIFY(overlay);
            OverlayAnimation::run(overlay, m_platform);
            QTest::keyClick(overlay, Qt::Key_Return);
        });
        QCOMPARE(exitCode, 0);
        QVERIFY(!window->isVisible());
        // The helper is gone well before its own time limit of a minute.
        QTRY_COMPARE_WITH_TIMEOUT(runningHelpers(), QList<qint64>(), 20000);
    }
};

VELTRANO_TEST_MAIN(TestServicesQuitDownload)
#include "tst_services_quit_download.moc"
