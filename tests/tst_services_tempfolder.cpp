#include <QDir>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "platform/TempFolder.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"

// Runs in a program of its own: the private temporary folder is made once per run, and
// these cases need a run in which it could not be made at first.
class TestServicesTempFolder : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    QByteArray m_tmpdir;

private slots:
    void initTestCase()
    {
        m_platform.intWhenEmpty = TestPlatform::lowest;
        Platform::setInstance(&m_platform);
        m_tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QDir(QString::fromLocal8Bit(m_tmpdir)).filePath("missing/deeper").toLocal8Bit());
    }

    void cleanupTestCase()
    {
        qputenv("TMPDIR", m_tmpdir);
        Platform::setInstance(nullptr);
    }

    void noFolderIsReported()
    {
        QVERIFY(TempFolder::path().isEmpty());
        QVERIFY(!TempFolder::errorString().isEmpty());
        QVERIFY(Window1::VersionFilePath().isEmpty());
    }

    void updateCheckWithoutFolderSaysWhy()
    {
        Window1* window = Window1::instance();
        m_platform.messages.clear();
        window->Updatecheck();
        QCOMPARE(m_platform.messages, QStringList{TempFolder::errorString()});
        QVERIFY(!window->UpdatecheckRunning());
        // The poll is not stopped by the failure, and its tick stays silent.
        QVERIFY(window->Timer1->isActive());
        window->Timer1_Action();
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY(window->Timer1->isActive());
    }

    void folderIsMadeOnceItCanBe()
    {
        qputenv("TMPDIR", m_tmpdir);
        const QString folder = TempFolder::path();
        QVERIFY(!folder.isEmpty());
        QVERIFY(TempFolder::errorString().isEmpty());
        QCOMPARE(TempFolder::path(), folder);
        QCOMPARE(Window1::VersionFilePath(), QDir(folder).filePath("vlnr_version.txt"));
    }
};

VELTRANO_TEST_MAIN(TestServicesTempFolder)
#include "tst_services_tempfolder.moc"
