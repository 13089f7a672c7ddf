// Feeds arbitrary bytes to the EPC data file reader. Whatever it accepts must come back
// unchanged after being written again, and the payment code built from it has its twelve
// lines whatever the values hold.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "generation/content/EpcFile.h"
#include "generation/content/EpcPayload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const EpcFile::Read read = EpcFile::parse(bytes);
    if (!read.ok())
        return 0;
    const QByteArray saved = EpcFile::serialise(read.form);
    const EpcFile::Read again = EpcFile::parse(saved);
    if (saved.isEmpty() || !again.ok() || !(again.form == read.form))
        __builtin_trap();

    const PayloadResult payment = EpcPayload::build(read.form);
    if (payment.ok() == payment.payload.isEmpty())
        __builtin_trap();
    if (payment.ok()
        && (payment.payload.count(QLatin1Char('\n')) != 11 || payment.payload.contains(QLatin1Char('\r'))
            || !payment.payload.startsWith(QStringLiteral("BCD\n002\n1\nSCT\n"))))
        __builtin_trap();
    return 0;
}
