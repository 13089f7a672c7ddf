// The writer every save goes through: the old file stays byte for byte until the new one is
// whole, the temporary beside it carries the program's mark and goes whatever happens, and
// a save of the file clears what a killed save of it left, never what a running one holds.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "export/FileSaver.h"
#include "platform/AtomicFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestMain.h"

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

using Stat = struct stat;

mode_t modeOf(const QString& path)
{
    Stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

// Everything in the folder but the file itself.
QStringList besides(const QString& path)
{
    QStringList names = QFileInfo(path).absoluteDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                | QDir::NoDotAndDotDot);
    names.removeAll(QFileInfo(path).fileName());
    return names;
}

// Started as a program of its own with this variable set to a path: saves that file up to
// half, says so on its standard output, and waits there to be killed.
const char* const HoldVariable = "VELTRANO_TEST_HOLD_SAVE";

void holdASaveWhenAsked()
{
    const QByteArray held = qgetenv(HoldVariable);
    if (held.isEmpty())
        return;
    AtomicFile file(QFile::decodeName(held));
    if (file.open() && file.write("half of it") == 10) {
        std::fputs("held\n", stdout);
        std::fflush(stdout);
    }
    for (;;)
        ::pause();
}

class Umask
{
public:
    explicit Umask(mode_t mask)
        : m_old(::umask(mask))
    {
    }
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString path(const QString& name = QStringLiteral("Datei.txt")) const { return m_folder.filePath(name); }

private slots:
    void init()
    {
        QDir folder(m_folder.path());
        folder.removeRecursively();
        QVERIFY(QDir().mkpath(m_folder.path()));
    }

    // While the save runs, the old file is untouched and the new bytes lie in one temporary
    // beside it, named with the program's mark and no one else's to read; cancelling, a
    // failed write and the writer's end without a commit all leave the old file as it was
    // and nothing beside it.
    void oldFileStaysUntilTheNewOneIsWhole_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("commit") << "commit";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("write fails") << "write fails";
        QTest::newRow("writer goes") << "writer goes";
    }
    void oldFileStaysUntilTheNewOneIsWhole()
    {
        QFETCH(QString, end);
        const QByteArray old("the old content");
        QVERIFY(put(path(), old));
        QVERIFY(
            QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray fresh(40000, 'n');
        {
            AtomicFile file(path());
            QVERIFY(file.open());
            QCOMPARE(file.write(fresh.left(100)), qint64(100));
            const QStringList temporary = besides(path());
            QCOMPARE(temporary.size(), 1);
            QVERIFY2(QRegularExpression(QStringLiteral("^Datei\\.txt\\.vlnr-save-[A-Za-z0-9]{6}$"))
                         .match(temporary.first())
                         .hasMatch(),
                     qPrintable(temporary.first()));
            QCOMPARE(modeOf(m_folder.filePath(temporary.first())), mode_t(0600));
            QCOMPARE(bytesOf(path()), old);
            if (end == QLatin1String("commit")) {
                QCOMPARE(file.write(fresh.mid(100)), qint64(fresh.size() - 100));
                QVERIFY(file.commit());
            } else if (end == QLatin1String("cancel")) {
                file.cancel();
            } else if (end == QLatin1String("write fails")) {
                FileSizeLimit limit(1000);
                QCOMPARE(file.write(fresh.mid(100)), qint64(900));
                QCOMPARE(file.write(fresh.mid(1000)), qint64(-1));
                QCOMPARE(file.fault().error, EFBIG);
                QVERIFY(!file.commit());
                QCOMPARE(file.fault().error, EFBIG);
            }
            QVERIFY(!file.isOpen() || end == QLatin1String("writer goes"));
        }
        QCOMPARE(bytesOf(path()), end == QLatin1String("commit") ? fresh : old);
        QCOMPARE(besides(path()), QStringList());
        // The file keeps the rights it had.
        QCOMPARE(modeOf(path()), mode_t(0644));
    }

    // The rights the saved file gets: an existing file's own, the usual ones for a new file,
    // or the ones the caller asks for (the settings, owner only).
    void rightsOfTheSavedFile_data()
    {
        QTest::addColumn<int>("existing"); // -1: no file there
        QTest::addColumn<int>("asked");    // -1: none asked for
        QTest::addColumn<int>("expected");
        QTest::newRow("new file") << -1 << -1 << 0644;
        QTest::newRow("group may write") << 0664 << -1 << 0664;
        QTest::newRow("owner only") << 0600 << -1 << 0600;
        QTest::newRow("asked for, over a shared file") << 0644 << 0600 << 0600;
        QTest::newRow("asked for, new file") << -1 << 0600 << 0600;
    }
    void rightsOfTheSavedFile()
    {
        QFETCH(int, existing);
        QFETCH(int, asked);
        QFETCH(int, expected);
        const Umask mask(022);
        if (existing >= 0) {
            QVERIFY(put(path(), "old"));
            QCOMPARE(::chmod(QFile::encodeName(path()).constData(), mode_t(existing)), 0);
        }
        AtomicFile file(path());
        QVERIFY(file.open());
        if (asked >= 0)
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(file.write("new"), qint64(3));
        QVERIFY(file.commit());
        QCOMPARE(bytesOf(path()), QByteArray("new"));
        QCOMPARE(modeOf(path()), mode_t(expected));
    }

    // A link in the file's place stays a link, and the file it names is the one replaced.
    void linkIsFollowed()
    {
        QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere"))));
        const QString real = path(QStringLiteral("elsewhere/real.txt"));
        QVERIFY(put(real, "old"));
        QVERIFY(QFile::link(real, path()));
        QCOMPARE(FileSaver::save(path(), "new"), QString());
        QVERIFY(QFileInfo(path()).isSymLink());
        QCOMPARE(bytesOf(real), QByteArray("new"));
        QCOMPARE(besides(real), QStringList());
    }

    // A folder in the file's place is refused before anything is made, in Qt's words.
    void folderIsRefused()
    {
        QVERIFY(QDir().mkdir(path()));
        AtomicFile file(path());
        QVERIFY(!file.open());
        QVERIFY(!file.reason().isEmpty());
        QVERIFY(QFileInfo(path()).isDir());
        QCOMPARE(besides(path()), QStringList());
    }

    // A name as long as the system allows saves, and the next save clears its temporary,
    // whose name is shortened to fit.
    void longestNameSaves()
    {
        const QString name = QString(251, QLatin1Char('x')) + QStringLiteral(".txt");
        QCOMPARE(QFile::encodeName(name).size(), 255);
        AtomicFile left(path(name));
        QVERIFY(left.open());
        const QStringList temporary = besides(path(name));
        QCOMPARE(temporary.size(), 1);
        QVERIFY2(temporary.first().contains(QStringLiteral(".vlnr-save-")), qPrintable(temporary.first()));
        // What a killed save leaves: the same name, held by nobody.
        const QString stray = m_folder.filePath(temporary.first());
        QVERIFY(QFile::copy(stray, path(QStringLiteral("held"))));
        left.cancel();
        QVERIFY(QFile::rename(path(QStringLiteral("held")), stray));

        QCOMPARE(FileSaver::save(path(name), "whole"), QString());
        QCOMPARE(bytesOf(path(name)), QByteArray("whole"));
        QCOMPARE(besides(path(name)), QStringList());
    }

    // A save that still runs holds its temporary: another save of the same file, or the
    // start's cleanup, leaves it, and it completes.
    void runningSaveKeepsItsTemporary()
    {
        QVERIFY(put(path(), "old"));
        AtomicFile running(path());
        QVERIFY(running.open());
        QCOMPARE(running.write("from the running save"), qint64(21));
        QCOMPARE(AtomicFile::removeStrays(path()), QStringList());
        QCOMPARE(FileSaver::save(path(), "from another save"), QString());
        QCOMPARE(besides(path()).size(), 1);
        QVERIFY(running.commit());
        QCOMPARE(bytesOf(path()), QByteArray("from the running save"));
        QCOMPARE(besides(path()), QStringList());
    }

    // A program killed in the middle of a save: while it lives, its temporary stays through
    // other saves of the file; once it is gone, the next save removes what it left.
    void killedSaveIsClearedByTheNextSave()
    {
        QVERIFY(put(path(), "old"));
        QProcess holder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(HoldVariable), path());
        holder.setProcessEnvironment(environment);
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder.start(QCoreApplication::applicationFilePath(), {});
        const auto end = qScopeGuard([&holder] {
            holder.kill();
            holder.waitForFinished();
        });
        QVERIFY(holder.waitForStarted());
        while (!holder.canReadLine())
            QVERIFY2(holder.waitForReadyRead(), "the holding program never said it holds the save");
        QCOMPARE(holder.readLine(), QByteArray("held\n"));
        const QStringList left = besides(path());
        QCOMPARE(left.size(), 1);

        QCOMPARE(AtomicFile::removeStrays(path()), QStringList());
        QCOMPARE(FileSaver::save(path(), "saved while it runs"), QString());
        QCOMPARE(besides(path()), left);

        QCOMPARE(::kill(pid_t(holder.processId()), SIGKILL), 0);
        QVERIFY(holder.waitForFinished());
        QCOMPARE(besides(path()), left);
        QCOMPARE(FileSaver::save(path(), "saved after"), QString());
        QCOMPARE(bytesOf(path()), QByteArray("saved after"));
        QCOMPARE(besides(path()), QStringList());
    }
};

VELTRANO_TEST_MAIN_AFTER(TestAtomicFile, holdASaveWhenAsked)
#include "tst_atomic_file.moc"
