// The opening with automatic update checks and the rating prompt switched off by the user.
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"

class TestServicesOpeningOff : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.intWhenEmpty = TestPlatform::lowest;
        Platform::setInstance(&m_platform);
    }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void switchedOffAtOpening()
    {
        // A server that takes connections and never answers: a request would stay open.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        {
            RaziduzoSettings stored;
            stored.SetValue(QStringLiteral("settAutoUpdateCheck"), false);
            stored.SetValue(QStringLiteral("settBewertung"), true);
            stored.SetValue(QStringLiteral("settUpdateURL"),
                            QStringLiteral("http://127.0.0.1:%1/vlnr_version.txt").arg(server.serverPort()));
        }
        Window1* window = Window1::instance();
        // Nothing follows the first frame either.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!App::instance()->settAutoUpdate);
        QVERIFY(!window->Timer1->isActive());
        QVERIFY(!window->UpdatecheckRunning());
        QCOMPARE(m_platform.intBounds.size(), 0);
        QCOMPARE(window->windowTitle(), QStringLiteral("Veltrano V7.8.1.1  (Linux)"));
    }
};

VELTRANO_TEST_MAIN(TestServicesOpeningOff)
#include "tst_services_opening_off.moc"
