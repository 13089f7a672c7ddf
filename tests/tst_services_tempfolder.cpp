#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

    // A start removes the folders of runs that have ended (killed or crashed, their lock let
    // go), with what they downloaded; a live run's folder, a folder whose run has not yet
    // taken its lock and anything else in the system folder stay.
    void leftoversOfEndedRunsAreRemoved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withLock");
        QTest::addColumn<bool>("lockHeld");
        QTest::addColumn<bool>("removed");
        QTest::newRow("run ended") << "veltrano-a1B2c3" << true << false << true;
        QTest::newRow("run alive") << "veltrano-d4E5f6" << true << true << false;
        QTest::newRow("run still making it") << "veltrano-g7H8i9" << false << false << false;
        QTest::newRow("another program's") << "ortsplan-a1B2c3" << true << false << false;
    }
    void leftoversOfEndedRunsAreRemoved()
    {
        QFETCH(QString, name);
        QFETCH(bool, withLock);
        QFETCH(bool, lockHeld);
        QFETCH(bool, removed);
        qputenv("TMPDIR", m_tmpdir);
        const QString own = TempFolder::path();
        QVERIFY(!own.isEmpty());
        const QDir system(QDir::tempPath());
        const QString folder = system.filePath(name);
        const auto clear = qScopeGuard([folder] { QDir(folder).removeRecursively(); });
        QVERIFY(system.mkpath(name + QStringLiteral("/.run")));
        QFile download(QDir(folder).filePath(QStringLiteral("vlnr_version.txt")));
        QVERIFY(download.open(QIODevice::WriteOnly));
        download.write("7.9.0.0");
        download.close();
        int lock = -1;
        const auto unlock = qScopeGuard([&lock] {
            if (lock >= 0)
                ::close(lock);
        });
        if (withLock) {
            QFile file(QDir(folder).filePath(QStringLiteral(".run/lock")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            if (lockHeld) {
                lock = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_CLOEXEC);
                QVERIFY(lock >= 0);
                QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
            }
        }

        TempFolder::removeLeftovers();
        QCOMPARE(!QFileInfo::exists(folder), removed);
        QVERIFY(QFileInfo(own).isDir());
        QCOMPARE(TempFolder::path(), own);
    }
};

VELTRANO_TEST_MAIN(TestServicesTempFolder)
#include "tst_services_tempfolder.moc"
