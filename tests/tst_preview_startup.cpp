// The first code at start-up: a damaged settings file makes the opening show a message box,
// which runs its own event loop (and the window may be resized meanwhile) before the
// sample payload is in place. Nobody may be told there is no input.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

class TestPreviewStartup : public QObject
{
    Q_OBJECT

private:
    TestPlatform fake;

private slots:
    void noNoInputNoteBesideTheSample()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY(QDir().mkpath(folder));
        // The settings file is named after the program file.
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QFile damaged(QDir(folder).filePath(program + QStringLiteral(".xml")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("settBewertung=True\r\n"); // not XML at all
        damaged.close();
        // The desktop's message box runs a loop of its own, in which the window may change.
        fake.duringMessage = [](QWidget* parent) {
            if (parent)
                parent->resize(parent->size() + QSize(40, 0));
            QTest::qWait(300);
        };
        Platform::setInstance(&fake);

        Window1* window = Window1::instance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(!window->CheckPending(), 30000);
        QVERIFY(!fake.messages.isEmpty()); // the box did run

        QStringList titles;
        for (QFrame* note : window->NotificationProvider1->Notes()) {
            for (QLabel* label : note->findChildren<QLabel*>())
                titles << label->text();
        }
        QVERIFY2(!titles.contains(QStringLiteral("Keine Eingabe")), qPrintable(titles.join(QLatin1Char('|'))));
        QCOMPARE(window->TabPanel1->TabCaption(4), QStringLiteral("Überprüfung: OK"));
        QCOMPARE(window->CheckedText(), QStringLiteral("Mein erster QR-Code!"));
        Platform::setInstance(nullptr);
    }
};

VELTRANO_TEST_MAIN(TestPreviewStartup)
#include "tst_preview_startup.moc"
