// Quitting when the settings cannot be written: the user is told, and the program still
// ends as asked. A program of its own, since it ends the event loop for good.
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "support/QuitTestPlatform.h"
#include "support/TestMain.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"

namespace {
} // namespace

class TestServicesQuitError : public QObject
{
    Q_OBJECT

    TestPlatform m_platform = quitTestPlatform();

private slots:
    void initTestCase() { Platform::setInstance(&m_platform); }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void settingsErrorIsShownAndTheProgramStillQuits()
    {
        Window1* window = Window1::instance();
        window->Timer1->stop();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(m_platform.messages.isEmpty());

        // A folder where the settings file should be: no save can replace it.
        const QString path = window->mySettings->FilePath();
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));

        const int exitCode = runUntilQuit(this, [this, window] {
            RaziduzoModalInstance* overlay = askToQuitNow(m_platform, window);
            QVERIFY(overlay);
            QTest::keyClick(overlay, Qt::Key_Enter);
        });
        QCOMPARE(exitCode, 0);

        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY2(m_platform.messages.first().startsWith(QStringLiteral("Fehler mit den Settings.")),
                 qPrintable(m_platform.messages.first()));
        QVERIFY(!window->isVisible());
        QDir(path).removeRecursively();
    }
};

VELTRANO_TEST_MAIN(TestServicesQuitError)
#include "tst_services_quit_error.moc"
