// Ctrl+Q and the answer typed straight after it, while the question still fades in: the
// answer counts at once. Keys go in through the window, to whatever has the keyboard, as a
// user's keyboard sends them. A program of its own, since "Ja" ends the event loop for good.
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "support/OverlayAnimation.h"
#include "support/QuitTestPlatform.h"
#include "support/TestMain.h"
#include "widgets/TabPanel.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"

class TestServicesQuitKeys : public QObject
{
    Q_OBJECT

    TestPlatform m_platform = quitTestPlatform();
    Window1* m_window = nullptr;

    RaziduzoModalInstance* overlay() const
    {
        return m_window->modalAppBeenden->ModalWithName(QStringLiteral("okcancel"));
    }
    void runAnimation() { OverlayAnimation::run(overlay(), m_platform); }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&m_platform);
        m_window = Window1::instance();
        m_window->Timer1->stop();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // Quitting comes last: the program ends there.
    void answerTypedAtOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("quits");
        QTest::newRow("Escape stays") << int(Qt::Key_Escape) << false;
        QTest::newRow("Return quits") << int(Qt::Key_Return) << true;
    }
    void answerTypedAtOnce()
    {
        QFETCH(int, key);
        QFETCH(bool, quits);
        // Each answer is typed to a window with no question on show.
        QVERIFY(!overlay() || !overlay()->isVisible());
        QWindow* keyboard = m_window->windowHandle();
        const auto askAndAnswer = [keyboard, key] {
            QTest::keyClick(keyboard, Qt::Key_Q, Qt::ControlModifier);
            QTest::keyClick(keyboard, Qt::Key(key));
        };
        if (quits) {
            const int exitCode = runUntilQuit(this, askAndAnswer);
            QCOMPARE(exitCode, 0);
            QVERIFY(!m_window->isVisible());
            return;
        }
        askAndAnswer();
        QVERIFY(overlay());
        // The question was answered: it leaves, and the window is the user's again.
        runAnimation();
        QVERIFY(!overlay()->isVisible());
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->TabPanel1->isEnabled());
        QVERIFY(App::instance()->settToolTippQR);
    }
};

VELTRANO_TEST_MAIN(TestServicesQuitKeys)
#include "tst_services_quit_keys.moc"
