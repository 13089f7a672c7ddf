#include "platform/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/SystemReason.h"

namespace TempFolder {

namespace {
std::unique_ptr<QTemporaryDir> g_folder;
QString g_error;

const QString kPattern = QStringLiteral("veltrano-XXXXXX");
// The run's lock lies in a folder of its own, so no downloaded file can take its name.
const QString kLockFolder = QStringLiteral(".run");
const QString kLock = QStringLiteral(".run/lock");

// Locks the folder for this run until the process ends, however it ends. The lock gets its
// name only once it is held, so a start that looks meanwhile never takes the folder for
// one whose run has gone. Not passed on to the programs this one starts.
bool lockForThisRun(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.mkdir(kLockFolder))
        return false;
    const QByteArray staged = QFile::encodeName(dir.filePath(kLock + QStringLiteral(".new")));
    const int lock = ::open(staged.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (lock < 0)
        return false;
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0
        || ::rename(staged.constData(), QFile::encodeName(dir.filePath(kLock)).constData()) != 0) {
        ::close(lock);
        return false;
    }
    // Left open on purpose: the lock is the sign that this run lives.
    return true;
}

// True when the folder carries the lock of a run and nothing holds it any more.
bool runHasEnded(const QString& folder)
{
    const QByteArray lockPath = QFile::encodeName(QDir(folder).filePath(kLock));
    const int lock = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock < 0)
        return false;
    const bool ended = ::flock(lock, LOCK_EX | LOCK_NB) == 0;
    ::close(lock);
    return ended;
}

// The message names the folder and what the program keeps there, so the user can tell
// which setting of the system stops it ("Read-only file system" alone says neither).
void fail(const QString& where, const QString& reason)
{
    g_error = QCoreApplication::translate("TempFolder",
                                          "Im temporären Ordner „%1“ kann der Ordner für heruntergeladene "
                                          "Dateien (Update-Prüfung, Installationsprogramm) nicht angelegt "
                                          "werden: %2")
                  .arg(QDir::toNativeSeparators(where), reason);
}

} // namespace

QString path()
{
    if (g_folder)
        return g_folder->path();
    // Qt answers an empty path when the system's temporary folder does not exist; the
    // folder must then not land in the working directory instead.
    const QString system = QDir::tempPath();
    if (system.isEmpty() || !QFileInfo(system).isDir()) {
        fail(system.isEmpty() ? qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")) : system,
             QCoreApplication::translate("TempFolder", "Der Ordner ist nicht vorhanden."));
        return QString();
    }
    auto folder = std::make_unique<QTemporaryDir>(QDir(system).filePath(kPattern));
    if (!folder->isValid()) {
        fail(system, SystemReason::ofMessage(folder->errorString()));
        return QString();
    }
    // mkdtemp already makes the folder 0700; say so explicitly rather than rely on it.
    if (!QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        fail(system, QCoreApplication::translate("TempFolder", "Die Rechte des Ordners lassen sich nicht auf "
                                                               "den Besitzer beschränken."));
        return QString();
    }
    if (!lockForThisRun(folder->path())) {
        fail(system, SystemReason::text(errno));
        return QString();
    }
    g_error.clear();
    g_folder = std::move(folder);
    return g_folder->path();
}

QString filePath(const QString& fileName)
{
    const QString folder = path();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

QString errorString()
{
    return g_error;
}

void removeLeftovers()
{
    const QString system = QDir::tempPath();
    if (system.isEmpty())
        return;
    const QString own = g_folder ? QFileInfo(g_folder->path()).absoluteFilePath() : QString();
    QString pattern = kPattern;
    pattern.replace(QLatin1Char('X'), QLatin1Char('?'));
    // Real folders of this user only: a link or another user's folder is never followed.
    const QFileInfoList folders = QDir(system).entryInfoList({pattern}, QDir::Dirs | QDir::NoSymLinks
                                                                            | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& folder : folders) {
        if (folder.ownerId() != ::getuid() || folder.absoluteFilePath() == own)
            continue;
        if (runHasEnded(folder.absoluteFilePath()))
            QDir(folder.absoluteFilePath()).removeRecursively();
    }
}

} // namespace TempFolder
