#include "export/FileSaver.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString FileSaver::failure(const QString& path, const QString& reason)
{
    return tr("Die Datei „%1“ konnte nicht gespeichert werden: %2")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason);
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
        return failure(path, file.errorString());
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const QString reason = written < 0 ? file.errorString()
                                           : tr("Nur %1 von %2 Bytes konnten geschrieben werden; "
                                                "ist der Datenträger voll?")
                                                 .arg(written)
                                                 .arg(bytes.size());
        file.cancelWriting();
        return failure(path, reason);
    }
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}
