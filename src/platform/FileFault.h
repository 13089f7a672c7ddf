#pragma once

#include <QFileDevice>
#include <QString>

#include <optional>

// What stopped a file from being written, in numbers: a process without the program's texts
// (the download helper) passes them on as one line, and the program words them in the
// user's language (FileSaver::message).
struct FileFault
{
    int error = 0; // the system's errno; 0 when it named none
    QFileDevice::FileError kind = QFileDevice::UnspecifiedError;
    qint64 written = -1; // a write that stopped part way: the bytes it wrote, else -1
    qint64 size = 0;     // ... of this many
    QString words;       // Qt's own words where the system named no number; never passed on

    // The fault of a failed call on the device, with errno taken right after the call.
    static FileFault of(const QFileDevice& device, int errorAtCall);

    // "<errno> <kind> <written> <size>"
    QString line() const;
    // The fault of such a line; nothing for any other line.
    static std::optional<FileFault> fromLine(const QString& line);
};
