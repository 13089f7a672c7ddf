#pragma once

#include <QCoreApplication>
#include <QFileDevice>
#include <QString>

// The system's reason for a failed file operation, in the program's own words and the
// user's language. The C library names a reason in its own language (mostly English,
// "Read-only file system"), whatever the program's texts are, so every message that tells
// why a file or folder failed takes its reason from here.
class SystemReason
{
    Q_DECLARE_TR_FUNCTIONS(SystemReason)

public:
    // The reason for a system error number (errno).
    static QString text(int error);
    // Why the device's last operation failed: the system's reason where it named one, else
    // Qt's own words (translated with Qt's texts), else the kind of failure. Empty when the
    // device saw no error.
    static QString of(const QFileDevice& device);
    // The same for a failure of the program's own call on the device, with errno taken
    // right after that call (see number()).
    static QString of(const QFileDevice& device, int errorAtCall);
    // A reason as Qt words it (the system's text, perhaps after a prefix of Qt's own);
    // the text itself where it names no reason of the system.
    static QString ofMessage(const QString& message);
    // The system's error number behind the device's last failure; 0 when its text names none.
    static int number(const QFileDevice& device);
    // The same, for a failure of the program's own call on the device, with errno taken
    // right after that call: that number where the device failed for it, else the one its
    // text names (a failure in Qt's own words leaves a stale errno behind).
    static int number(const QFileDevice& device, int errorAtCall);
    // The kind of failure, for a device whose text named no reason.
    static QString ofKind(QFileDevice::FileError kind);
    // Why the existing file may not be replaced (a read-only drive, no permission), as the
    // system's error number; 0 when it may be, or is not there. A save (QSaveFile) refuses
    // such a file before it opens anything, in Qt's own sentence naming the file, so no
    // errno of its own tells the cause.
    static int replaceRefused(const QString& path);

private:
    // The error number whose system text ends the message; 0 when none does.
    static int numberIn(const QString& message);
};
