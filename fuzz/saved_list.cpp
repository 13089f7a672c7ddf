// Feeds arbitrary bytes to the saved-list reader. Whatever rows it reads must come back the
// same after being written again.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "tools/lists/SavedListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<SavedListFile::Row> rows = SavedListFile::parse(bytes);
    if (SavedListFile::parse(SavedListFile::serialise(rows)) != rows)
        __builtin_trap();
    return 0;
}
