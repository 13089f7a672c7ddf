// Closing the window while the quit confirmation stands (the title bar's close box, Alt+F4)
// ends the program like "Ja" does and saves the user's settings as they were, not as the
// confirmation left them. A program of its own, since it ends the event loop for good.
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "support/QuitTestPlatform.h"
#include "support/TestMain.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"

class TestServicesQuitClose : public QObject
{
    Q_OBJECT

    TestPlatform m_platform = quitTestPlatform();

private slots:
    void initTestCase() { Platform::setInstance(&m_platform); }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void closingUnderTheQuestionKeepsTheTooltipChoice()
    {
        Window1* window = Window1::instance();
        window->Timer1->stop();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(App::instance()->settToolTippQR);

        const int exitCode = runUntilQuit(this, [this, window] {
            RaziduzoModalInstance* overlay = askToQuitNow(m_platform, window);
            QVERIFY(overlay);
            QVERIFY(overlay->Container()->isVisible());
            // The window system's close request, as the close box or Alt+F4 send it.
            window->windowHandle()->close();
        });
        QCOMPARE(exitCode, 0);

        QVERIFY(!window->isVisible());
        QVERIFY(m_platform.messages.isEmpty());
        RaziduzoSettings saved;
        QVERIFY(RaziduzoSettings::BooleanValue(saved.GetValue(QStringLiteral("settToolTippQR"))));
    }
};

VELTRANO_TEST_MAIN(TestServicesQuitClose)
#include "tst_services_quit_close.moc"
