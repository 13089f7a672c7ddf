// Feeds arbitrary bytes to the EPC data file reader. Whatever it accepts must come back
// unchanged after being written again.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "generation/content/EpcFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const EpcFile::Read read = EpcFile::parse(bytes);
    if (!read.ok())
        return 0;
    const EpcFile::Read again = EpcFile::parse(EpcFile::serialise(read.form));
    if (!again.ok() || !(again.form == read.form))
        __builtin_trap();
    return 0;
}
