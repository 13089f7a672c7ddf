#include "export/FileSaver.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <sys/resource.h>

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
// cause: a file-size limit (ulimit -f) is not a full disk.
QString shortWriteReason(QSaveFile& file, const QByteArray& bytes, qint64 written)
{
    errno = 0;
    const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
    const int cause = errno;
    const QString done = FileSaver::tr("Nur %1 von %2 Bytes konnten geschrieben werden").arg(written).arg(bytes.size());
    if (more >= 0 && written + more == bytes.size())
        return {};
    if (cause == EFBIG)
        return done + sizeLimitCause();
    if (cause == ENOSPC || cause == EDQUOT)
        return done + fullDiskCause();
    return done + QStringLiteral(": ") + (cause ? SystemReason::text(cause) : SystemReason::of(file));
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

QString FileSaver::save(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes beside the target and renames on commit; without a fallback to
    // writing in place, a folder that refuses the temporary file refuses the save.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered save flushes on commit and forgets a failed flush there, so a
    // full disk would leave a cut-off file that commit calls written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(path, SystemReason::of(file));
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const QString reason = written < 0 ? SystemReason::of(file) : shortWriteReason(file, bytes, written);
        if (!reason.isEmpty()) {
            file.cancelWriting();
            return failure(path, reason);
        }
    }
    if (!file.commit())
        return failure(path, SystemReason::of(file));
    return {};
}
