/*
 * Turns failed file operations into short reasons for the user. The path runs from a device or
 * message to an error number, found by comparing the message's end with the system's own texts,
 * and from there to a translated sentence. Where no number is found, the message itself or the
 * general kind of failure serves instead. A number of 0 means "none found" throughout, so it is
 * tested before a text is asked for.
 */
#include "platform/SystemReason.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

// Takes an errno value. One without a case still gives a sentence: 200 becomes "Fehler 200 des
// Systems". So would 0, which is why the callers here sort it out first.
QString SystemReason::text(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return tr("keine Berechtigung");
    case EROFS:
        return tr("der Datenträger ist schreibgeschützt");
    case ENOSPC:
        return tr("der Datenträger ist voll");
    case EDQUOT:
        return tr("der zugeteilte Speicherplatz ist aufgebraucht");
    case EFBIG:
        return tr("die Datei wäre größer, als die Grenze für Dateigrößen erlaubt");
    case ENOENT:
        return tr("die Datei oder der Ordner ist nicht vorhanden");
    case ENOTDIR:
        return tr("ein Teil des Pfades ist kein Ordner");
    case EISDIR:
        return tr("das ist ein Ordner, keine Datei");
    case EEXIST:
        return tr("ein Eintrag dieses Namens ist schon vorhanden");
    case ENOTEMPTY:
        return tr("der Ordner ist nicht leer");
    case ENAMETOOLONG:
        return tr("der Name ist zu lang");
    case ELOOP:
        return tr("der Pfad enthält zu viele Verknüpfungen");
    case EMFILE:
    case ENFILE:
        return tr("zu viele Dateien sind geöffnet");
    case EIO:
        return tr("der Datenträger meldet einen Lese- oder Schreibfehler");
    case EBUSY:
    case ETXTBSY:
        return tr("die Datei wird gerade benutzt");
    case EXDEV:
        return tr("die Datei lässt sich nicht auf einen anderen Datenträger verschieben");
    case ENOMEM:
        return tr("nicht genug Arbeitsspeicher");
    case ENXIO:
    case ENODEV:
        return tr("das Gerät ist nicht vorhanden");
    case EAGAIN:
        return tr("die Datei ist gerade gesperrt");
    case EINTR:
        return tr("der Vorgang wurde unterbrochen");
    default:
        return tr("Fehler %1 des Systems").arg(error);
    }
}

int SystemReason::numberIn(const QString& message)
{
    // Qt words a system error with the C library's text (or its own translation of it), so
    // the number is found again by that text; the longest match wins over one that only
    // ends the same way.
    int found = 0;
    // Equal lengths are skipped as well, so of two numbers with the same text the lower one stays.
    qsizetype foundSize = 0;
    for (int error = 1; error < 256; ++error) {
        const QString system = qt_error_string(error);
        if (system.isEmpty() || system.size() <= foundSize || !message.endsWith(system))
            continue;
        // The text must be the whole message or follow a space, colon or opening bracket;
        // otherwise it could match the tail of a longer word. In "x.txt: Permission denied" a
        // space stands before "Permission denied", so that text's number is taken.
        const qsizetype before = message.size() - system.size();
        if (before == 0 || message.at(before - 1).isSpace() || message.at(before - 1) == QLatin1Char(':')
            || message.at(before - 1) == QLatin1Char('(')) {
            found = error;
            foundSize = system.size();
        }
    }
    return found;
}

QString SystemReason::ofMessage(const QString& message)
{
    // Trimmed for the search only, as a trailing line break would defeat endsWith; a message
    // without a known number goes back unchanged.
    const int error = numberIn(message.trimmed());
    return error ? text(error) : message;
}

// Tries the number first, then the device's own wording, then the kind of failure. Empty when the
// device reports no error.
QString SystemReason::of(const QFileDevice& device)
{
    if (device.error() == QFileDevice::NoError)
        return {};
    const QString message = device.errorString().trimmed();
    if (const int error = numberIn(message))
        return text(error);
    // Qt's own wording ("Filename refers to a directory") comes in the user's language
    // with Qt's translations; only a device that names nothing (in the words a fresh
    // device has) gets the kind of failure.
    if (!message.isEmpty() && message != QBuffer().errorString())
        return message;
    return ofKind(device.error());
}

// With errorAtCall, the errno kept from the failed call, the number need not be searched for if
// the message confirms it.
QString SystemReason::of(const QFileDevice& device, int errorAtCall)
{
    const int error = number(device, errorAtCall);
    return error ? text(error) : of(device);
}

// 0 stands both for no error and for an error whose message names no known number, so it is no
// proof of success.
int SystemReason::number(const QFileDevice& device)
{
    return device.error() == QFileDevice::NoError ? 0 : numberIn(device.errorString().trimmed());
}

int SystemReason::number(const QFileDevice& device, int errorAtCall)
{
    if (device.error() == QFileDevice::NoError)
        return 0;
    // Qt words the failure of a system call with this very text.
    if (errorAtCall > 0 && device.errorString().trimmed().endsWith(qt_error_string(errorAtCall)))
        return errorAtCall;
    return number(device);
}

// The switch has no default label, so compilers can warn when the enumeration gains a kind; the
// kinds that say nothing specific leave it for the general sentence.
QString SystemReason::ofKind(QFileDevice::FileError kind)
{
    switch (kind) {
    case QFileDevice::ReadError:
        return tr("die Datei ließ sich nicht lesen");
    case QFileDevice::WriteError:
        return tr("die Datei ließ sich nicht schreiben");
    case QFileDevice::ResourceError:
        return tr("dem System fehlen die Mittel dafür (Speicher, Dateien)");
    case QFileDevice::OpenError:
        return tr("die Datei ließ sich nicht öffnen");
    case QFileDevice::AbortError:
        return tr("der Vorgang wurde abgebrochen");
    case QFileDevice::TimeOutError:
        return tr("der Vorgang dauerte zu lange");
    case QFileDevice::RemoveError:
        return tr("die Datei ließ sich nicht löschen");
    case QFileDevice::RenameError:
        return tr("die Datei ließ sich nicht umbenennen");
    case QFileDevice::PositionError:
    case QFileDevice::ResizeError:
        return tr("die Datei ließ sich nicht bearbeiten");
    case QFileDevice::PermissionsError:
        return tr("keine Berechtigung");
    case QFileDevice::CopyError:
        return tr("die Datei ließ sich nicht kopieren");
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError:
    case QFileDevice::NoError:
        break;
    }
    return tr("ein unbekannter Fehler des Systems");
}

// The errno that denies writing to an existing entry, or 0 when it is writable or can't be found.
// Nothing is opened or changed.
int SystemReason::replaceRefused(const QString& path)
{
    const QByteArray native = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    errno = 0;
    // The order matters: the second call runs only if the entry exists, and the return below is
    // reached only if that call failed, so errno is its reason, such as EACCES or EROFS. Another
    // system call in between could overwrite it.
    if (::access(native.constData(), F_OK) != 0 || ::access(native.constData(), W_OK) == 0)
        return 0;
    return errno;
}
