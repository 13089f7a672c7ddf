#include "export/FileSaver.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <sys/resource.h>

#include "platform/AtomicFile.h"
#include "platform/SystemReason.h"

namespace {

QString sizeLimitCause()
{
    return FileSaver::tr("; die Datei wäre größer, als die Grenze für Dateigrößen erlaubt.");
}

QString fullDiskCause()
{
    return FileSaver::tr("; ist der Datenträger voll?");
}

// Why a write stopped part way. The rest is tried once more, so that the system names the
// cause: a file-size limit (ulimit -f) is not a full disk. Nothing when the rest went.
std::optional<FileFault> shortWrite(AtomicFile& file, const QByteArray& bytes, qint64 written)
{
    errno = 0;
    const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
    const int cause = errno;
    if (more >= 0 && written + more == bytes.size())
        return std::nullopt;
    FileFault fault = file.fault();
    if (cause) {
        fault.error = cause;
        fault.words.clear();
    }
    fault.written = written;
    fault.size = bytes.size();
    return fault;
}

// Why the file could not be opened for the save. Over an existing file that may not be
// replaced the system says why, as it does for a new name in the same folder (a read-only
// drive, no permission), not Qt's sentence with the file's name again.
FileFault openFault(const AtomicFile& file, const QString& path)
{
    FileFault fault = file.fault();
    if (fault.error)
        return fault;
    if (const int refused = SystemReason::replaceRefused(path)) {
        fault.error = refused;
        fault.words.clear();
    }
    return fault;
}

} // namespace

QString FileSaver::failure(const QString& path, const QString& reason)
{
    return tr("Die Datei „%1“ konnte nicht gespeichert werden: %2")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason);
}

QString FileSaver::cutShortCause(qint64 size)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size >= qint64(limit.rlim_cur))
        return sizeLimitCause();
    return fullDiskCause();
}

QString FileSaver::message(const QString& path, const FileFault& fault)
{
    const QString reason = fault.error              ? SystemReason::text(fault.error)
                           : !fault.words.isEmpty() ? fault.words
                                                    : SystemReason::ofKind(fault.kind);
    if (fault.written < 0)
        return failure(path, reason);
    const QString done = tr("Nur %1 von %2 Bytes konnten geschrieben werden").arg(fault.written).arg(fault.size);
    if (fault.error == EFBIG)
        return failure(path, done + sizeLimitCause());
    if (fault.error == ENOSPC || fault.error == EDQUOT)
        return failure(path, done + fullDiskCause());
    return failure(path, done + QStringLiteral(": ") + reason);
}

QString FileSaver::save(const QString& path, const QByteArray& bytes)
{
    const std::optional<FileFault> fault = attempt(path, bytes);
    return fault ? message(path, *fault) : QString();
}

std::optional<FileFault> FileSaver::attempt(const QString& path, const QByteArray& bytes)
{
    AtomicFile file(path);
    if (!file.open())
        return openFault(file, path);
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const std::optional<FileFault> fault = written < 0 ? file.fault() : shortWrite(file, bytes, written);
        if (fault) {
            file.cancel();
            return fault;
        }
    }
    if (!file.commit())
        return file.fault();
    return std::nullopt;
}
