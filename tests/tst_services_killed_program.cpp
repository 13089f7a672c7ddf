// The real program killed while its update check waits for a slow server: the download
// helper ends with it instead of waiting for its own time limit, and the next start clears
// away the temporary folder the killed run could not remove.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <sys/types.h>

#include "settings/RaziduzoSettings.h"
#include "support/ChildProcesses.h"
#include "support/LocalHttpServer.h"
#include "support/TestMain.h"

namespace {

// The program's own temporary folders in the system temporary folder (this test's).
QStringList runFolders()
{
    const QDir system(QDir::tempPath());
    QStringList folders;
    for (const QString& name : system.entryList({QStringLiteral("veltrano-??????")}, QDir::Dirs))
        folders << system.filePath(name);
    return folders;
}

} // namespace

class TestServicesKilledProgram : public QObject
{
    Q_OBJECT

    // The program as the user starts it, in this test's home (same settings file and
    // temporary folder), on no screen.
    static void startProgram(QProcess& program)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Veltrano")));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.start();
    }

private slots:
    void killedProgramTakesItsHelperAlong()
    {
        // A server that takes the version request and holds its answer.
        LocalHttpServer server;
        server.route("*", HttpAnswer{200, "7.9.0.0", true, -1, false});
        {
            RaziduzoSettings settings(QStringLiteral("Veltrano.xml"));
            settings.SetValue(QStringLiteral("settUpdateURL"), server.url(QStringLiteral("/vlnr_version.txt")));
            QVERIFY(settings.Save());
        }
        QVERIFY(runFolders().isEmpty());

        QProcess program;
        const auto endProgram = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished();
        });
        startProgram(program);
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        // The opening's check asks once the window has shown its first frame.
        QTRY_VERIFY_WITH_TIMEOUT(!server.requested.isEmpty(), 60000);
        const QList<qint64> helpers = ChildProcesses::named(program.processId(), "veltrano-fetch");
        QCOMPARE(helpers.size(), 1);
        const QStringList folders = runFolders();
        QCOMPARE(folders.size(), 1);

        // Killed: the program can neither stop its helper nor remove its folder.
        QCOMPARE(::kill(pid_t(program.processId()), SIGKILL), 0);
        QVERIFY(program.waitForFinished());
        // The helper's own limit is a minute; it goes with the program instead.
        QTRY_VERIFY_WITH_TIMEOUT(!ChildProcesses::running(helpers.first()), 20000);
        QVERIFY(QFileInfo(folders.first()).isDir());

        // The next start removes the folder of the run that is gone, and only that one.
        server.requested.clear();
        startProgram(program);
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folders.first()), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!server.requested.isEmpty(), 60000);
        QCOMPARE(runFolders().size(), 1);
        QVERIFY(runFolders().first() != folders.first());
    }

    // A second start while the program runs clears away the folder of a run that has ended,
    // and leaves the running program's folder, with what it downloaded, where it is.
    void runningProgramsFolderSurvivesAnotherStart()
    {
        LocalHttpServer server;
        server.route("*", HttpAnswer{200, "7.9.0.0", true, -1, false});
        {
            RaziduzoSettings settings(QStringLiteral("Veltrano.xml"));
            settings.SetValue(QStringLiteral("settUpdateURL"), server.url(QStringLiteral("/vlnr_version.txt")));
            QVERIFY(settings.Save());
        }
        const QStringList before = runFolders();
        // A run that ended without removing its folder: its lock is there, and nothing holds it.
        const QDir system(QDir::tempPath());
        const QString ended = system.filePath(QStringLiteral("veltrano-eNdEd1"));
        QVERIFY(system.mkpath(QStringLiteral("veltrano-eNdEd1/.run")));
        QFile endedLock(QDir(ended).filePath(QStringLiteral(".run/lock")));
        QVERIFY(endedLock.open(QIODevice::WriteOnly));
        endedLock.close();
        const auto clear = qScopeGuard([ended] { QDir(ended).removeRecursively(); });

        QProcess running;
        QProcess second;
        const auto endPrograms = qScopeGuard([&running, &second] {
            for (QProcess* program : {&running, &second}) {
                program->kill();
                program->waitForFinished();
            }
        });
        startProgram(running);
        QVERIFY2(running.waitForStarted(), qPrintable(running.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(!server.requested.isEmpty(), 60000);
        QStringList own = runFolders();
        for (const QString& folder : before)
            own.removeAll(folder);
        own.removeAll(ended);
        QCOMPARE(own.size(), 1);

        // The second start clears away leftovers before its window opens and asks.
        const qsizetype asked = server.requested.size();
        startProgram(second);
        QVERIFY2(second.waitForStarted(), qPrintable(second.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(server.requested.size() > asked, 60000);
        QVERIFY(!QFileInfo::exists(ended));
        QVERIFY(QFileInfo(own.first()).isDir());
        QCOMPARE(running.state(), QProcess::Running);
    }
};

VELTRANO_TEST_MAIN(TestServicesKilledProgram)
#include "tst_services_killed_program.moc"
