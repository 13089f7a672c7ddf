/*
 * Carries a write fault between processes as four numbers: of() gathers them from the failed
 * device, line() joins them and fromLine() checks them on the other side.
 */
#include "platform/FileFault.h"

#include <QStringList>

#include "platform/SystemReason.h"

FileFault FileFault::of(const QFileDevice& device, int errorAtCall)
{
    FileFault fault;
    fault.kind = device.error();
    fault.error = SystemReason::number(device, errorAtCall);
    // Words are only the fallback for a fault without a number; line() leaves them out.
    if (!fault.error)
        fault.words = SystemReason::of(device);
    return fault;
}

QString FileFault::line() const
{
    return QStringLiteral("%1 %2 %3 %4").arg(error).arg(int(kind)).arg(written).arg(size);
}

std::optional<FileFault> FileFault::fromLine(const QString& line)
{
    const QStringList fields = line.trimmed().split(QLatin1Char(' '));
    if (fields.size() != 4)
        return std::nullopt;
    bool ok[4] = {};
    FileFault fault;
    fault.error = fields[0].toInt(&ok[0]);
    const int kind = fields[1].toInt(&ok[1]);
    fault.written = fields[2].toLongLong(&ok[2]);
    fault.size = fields[3].toLongLong(&ok[3]);
    // Checked before the cast below, so kind is always within the enum. A partial write must fall
    // short of its size: "28 2 100 400" passes, "28 2 400 400" gives nothing.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || fault.error < 0 || kind < int(QFileDevice::NoError)
        || kind > int(QFileDevice::CopyError) || fault.written < -1 || fault.size < 0
        || (fault.written >= 0 && fault.written >= fault.size))
        return std::nullopt;
    fault.kind = QFileDevice::FileError(kind);
    return fault;
}
