#include <QDir>
#include <QScopeGuard>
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

    // The message names the folder that failed and what the program keeps there.
    void noFolderIsReported_data()
    {
        QTest::addColumn<QString>("systemFolder");
        QTest::newRow("missing") << QDir(QString::fromLocal8Bit(m_tmpdir)).filePath("missing/deeper");
        // Refuses new folders to every user, the superuser too.
        QTest::newRow("refuses new folders") << QStringLiteral("/sys");
    }
    void noFolderIsReported()
    {
        QFETCH(QString, systemFolder);
        const QByteArray missing = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] { qputenv("TMPDIR", missing); });
        qputenv("TMPDIR", systemFolder.toLocal8Bit());
        QVERIFY(TempFolder::path().isEmpty());
        const QString error = TempFolder::errorString();
        QVERIFY2(error.startsWith(QStringLiteral("Im temporären Ordner „%1“ kann der Ordner für heruntergeladene "
                                                 "Dateien (Update-Prüfung, Installationsprogramm) nicht angelegt "
                                                 "werden: ")
                                      .arg(QDir::toNativeSeparators(systemFolder))),
                 qPrintable(error));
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
