#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/SystemReason.h"

namespace {

const QString kMark = QStringLiteral(".vlnr-save-");
constexpr int kRandomLetters = 6;
// The longest file name the system takes, in bytes.
constexpr qsizetype kNameMax = NAME_MAX;

using Stat = struct stat;

const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The temporary's name without its random letters: the file's name and the mark. A name so
// long that the temporary's would not fit is shortened, so a long name saves as it did.
QByteArray strayStem(const QString& fileName)
{
    QString name = fileName;
    const qsizetype room = kNameMax - QFile::encodeName(kMark).size() - kRandomLetters;
    while (!name.isEmpty() && QFile::encodeName(name).size() > room) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return QFile::encodeName(name + kMark);
}

bool isStrayName(const char* name, const QByteArray& stem)
{
    const qsizetype size = qsizetype(std::strlen(name));
    if (size != stem.size() + kRandomLetters || std::strncmp(name, stem.constData(), size_t(stem.size())) != 0)
        return false;
    for (qsizetype i = stem.size(); i < size; ++i) {
        if (!isLetterOrDigit(name[i]))
            return false;
    }
    return true;
}

// The file a link in the target's place names, followed as far as links go.
QString replacedFile(const QString& target)
{
    QFileInfo info(target);
    int depth = 128;
    while (info.isSymLink() && --depth > 0)
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : target;
}

// Qt's own words where a save is refused before anything is made, in the user's language
// through Qt's translations (given through a variable, as they are Qt's texts, not ours).
QString qtWords(const char* text)
{
    const char* context = "QSaveFile";
    return QCoreApplication::translate(context, text);
}

mode_t modeOf(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto& [permission, bit] : bits) {
        if (permissions.testFlag(permission))
            mode |= bit;
    }
    return mode;
}

} // namespace

AtomicFile::AtomicFile(const QString& target)
    : m_target(target)
{
    m_fault.kind = QFileDevice::NoError;
}

AtomicFile::~AtomicFile()
{
    cancel();
}

void AtomicFile::fail(QFileDevice::FileError kind, int error, const QString& words)
{
    m_fault = FileFault{};
    m_fault.kind = kind;
    m_fault.error = error;
    m_fault.words = error ? QString() : words;
}

QString AtomicFile::reason() const
{
    if (m_fault.kind == QFileDevice::NoError)
        return {};
    if (m_fault.error)
        return SystemReason::text(m_fault.error);
    return m_fault.words.isEmpty() ? SystemReason::ofKind(m_fault.kind) : m_fault.words;
}

bool AtomicFile::open()
{
    if (isOpen())
        return false;
    m_fault = FileFault{};
    m_fault.kind = QFileDevice::NoError;
    m_writeFailed = false;
    m_final = replacedFile(m_target);
    const QFileInfo existing(m_final);
    if (existing.isDir()) {
        fail(QFileDevice::WriteError, 0, qtWords("Filename refers to a directory"));
        errno = EISDIR;
        return false;
    }
    if (existing.exists()) {
        if (const int refused = SystemReason::replaceRefused(m_final)) {
            fail(QFileDevice::WriteError, refused,
                 qtWords("Existing file %1 is not writable").arg(QDir::toNativeSeparators(m_final)));
            errno = refused;
            return false;
        }
    }

    const QByteArray stem = QFile::encodeName(existing.absolutePath() + QLatin1Char('/'))
                            + strayStem(existing.fileName());
    // Until the existing file's rights are copied at the end, no one else may read the new
    // content; a new file gets the usual rights from the start.
    const mode_t mode = existing.exists() ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = stem;
        for (int i = 0; i < kRandomLetters; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            const int cause = errno;
            fail(QFileDevice::OpenError, cause);
            errno = cause;
            return false;
        }
        // Held until the save ends, however the program ends: a lock nobody holds marks a
        // temporary whose save is gone. A file system without locks only keeps its strays.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
        // A cleanup that took the file before the lock has removed it: another name.
        Stat own{};
        Stat named{};
        if (::fstat(fd, &own) != 0 || ::lstat(name.constData(), &named) != 0 || own.st_dev != named.st_dev
            || own.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        if (!m_file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            const int cause = SystemReason::number(m_file);
            ::unlink(name.constData());
            ::close(fd);
            fail(QFileDevice::OpenError, cause, SystemReason::of(m_file));
            return false;
        }
        m_temporary = name;
        return true;
    }
    fail(QFileDevice::OpenError, EEXIST);
    errno = EEXIST;
    return false;
}

qint64 AtomicFile::write(const char* data, qint64 size)
{
    if (!isOpen() || m_writeFailed)
        return -1;
    errno = 0;
    const qint64 written = m_file.write(data, size);
    const int cause = errno;
    if (m_file.error() != QFileDevice::NoError) {
        m_writeFailed = true;
        m_fault = FileFault::of(m_file, cause);
    }
    errno = cause;
    return written;
}

bool AtomicFile::commit()
{
    if (!isOpen())
        return false;
    if (m_writeFailed) {
        const FileFault fault = m_fault;
        dropTemporary();
        m_fault = fault;
        return false;
    }
    const int fd = m_file.handle();
    QFileDevice::FileError kind = QFileDevice::NoError;
    int cause = 0;
    QString words;
    if (!m_file.flush()) {
        kind = QFileDevice::WriteError;
        cause = SystemReason::number(m_file);
        words = SystemReason::of(m_file);
    } else if (::fsync(fd) != 0) {
        // A full disk or a failing drive can first show here.
        kind = QFileDevice::WriteError;
        cause = errno;
    } else {
        Stat replaced{};
        const mode_t mode = m_permissions                                                    ? modeOf(*m_permissions)
                            : ::stat(QFile::encodeName(m_final).constData(), &replaced) == 0 ? replaced.st_mode & 07777
                                                                                             : mode_t(0);
        // A file system without rights (a FAT stick) refuses this; the file is saved all the same.
        if (m_permissions || mode != 0)
            ::fchmod(fd, mode);
        // Still locked while it moves, so no cleanup takes it for a stray.
        if (::rename(m_temporary.constData(), QFile::encodeName(m_final).constData()) != 0) {
            kind = QFileDevice::RenameError;
            cause = errno;
        }
    }
    if (kind != QFileDevice::NoError) {
        dropTemporary();
        fail(kind, cause, words);
        errno = cause;
        return false;
    }
    m_file.close();
    m_temporary.clear();
    removeStrays(m_final);
    return true;
}

void AtomicFile::cancel()
{
    if (isOpen())
        dropTemporary();
}

void AtomicFile::dropTemporary()
{
    m_file.close();
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

QStringList AtomicFile::removeStrays(const QString& target)
{
    const QFileInfo file(replacedFile(target));
    const QByteArray stem = strayStem(file.fileName());
    const int folder = ::open(QFile::encodeName(file.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return {};
    DIR* entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return {};
    }
    QStringList removed;
    while (const dirent* entry = ::readdir(entries)) {
        if (!isStrayName(entry->d_name, stem))
            continue;
        // A link or a folder under that name is no temporary of ours.
        const int fd = ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        Stat held{};
        Stat named{};
        // Only the user's own regular files, and only when no running save holds them.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0
            && named.st_dev == held.st_dev && named.st_ino == held.st_ino && ::unlinkat(folder, entry->d_name, 0) == 0)
            removed << QFile::decodeName(entry->d_name);
        ::close(fd);
    }
    ::closedir(entries);
    return removed;
}
