#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/FileFault.h"

// The one way the program saves a file: written beside it under a temporary name, flushed
// to the disk, then put in its place in one step, so a reader finds the old file or the
// whole new one, never half of either. A failed or cancelled save removes its temporary
// and leaves the old file byte for byte.
//
// The temporary is named "<file name>.vlnr-save-" and six letters or digits, a name no user
// gives a copy, and is locked for as long as its save runs. A temporary that a killed save
// left is removed by the next save of the same file (removeStrays()); nothing else beside
// the file is ever touched.
//
// A link in the file's place is followed, and the file it names is replaced; an existing
// file keeps its permissions, a new one gets the usual ones (0666 less the umask).
class AtomicFile
{
public:
    explicit AtomicFile(const QString& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Makes the temporary; false, with fault(), when the file cannot be saved there.
    bool open();
    bool isOpen() const { return m_file.isOpen(); }
    // Unbuffered: the count says what reached the file. -1 on a failure (fault(); errno
    // holds the system's number); a short count without one when the disk ran full on the
    // way, which the next write of the rest names.
    qint64 write(const char* data, qint64 size);
    qint64 write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // The rights of the saved file, in place of the existing file's.
    void setPermissions(QFileDevice::Permissions permissions) { m_permissions = permissions; }
    // Puts the written file in the target's place; false, with fault(), when it stays as
    // it was. Refused after a failed write.
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancel();

    // The name the file was asked for.
    QString fileName() const { return m_target; }
    // What stopped the save; kind NoError while nothing did.
    const FileFault& fault() const { return m_fault; }
    // The same in the user's language; empty while nothing stopped it.
    QString reason() const;

    // Removes what killed saves of `target` left beside it: regular files of the user's with
    // the temporary's name that no running save holds. Gives the names removed.
    static QStringList removeStrays(const QString& target);

private:
    void fail(QFileDevice::FileError kind, int error, const QString& words = QString());
    void dropTemporary();

    QString m_target;
    // The file that is replaced: the target, or the file a link there names.
    QString m_final;
    QByteArray m_temporary;
    QFile m_file;
    FileFault m_fault;
    bool m_writeFailed = false;
    std::optional<QFileDevice::Permissions> m_permissions;
};
