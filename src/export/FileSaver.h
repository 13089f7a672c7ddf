#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

#include "platform/FileFault.h"

// Puts finished bytes into a file in one step (through AtomicFile): the whole content or,
// when anything fails, nothing at all; a file of that name from before stays whole. Every
// export and document ends here, so a full disk or a read-only folder never leaves half a
// file behind.
class FileSaver
{
    Q_DECLARE_TR_FUNCTIONS(FileSaver)

public:
    // Empty on success, else a message for the user naming the file and the reason.
    static QString save(const QString& path, const QByteArray& bytes);
    // The same save; nothing on success, else what stopped it.
    static std::optional<FileFault> attempt(const QString& path, const QByteArray& bytes);
    // The message for a save that stopped so.
    static QString message(const QString& path, const FileFault& fault);

    // The message for a file that could not be written, for callers that fail before
    // they reach save (an encoder that gave up).
    static QString failure(const QString& path, const QString& reason);

    // Why a file that another library wrote stopped at `size` bytes: the process's
    // file-size limit (ulimit -f) when it reached that, else a full disk.
    static QString cutShortCause(qint64 size);
};
