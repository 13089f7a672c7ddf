// Feeds arbitrary bytes to the .vln document reader: it must refuse or accept, never
// crash, and what it accepts must save and read back unchanged.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "export/VlnDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const VlnDocument::Read read = VlnDocument::fromBytes(bytes);
    if (!read.ok() && !read.text.isEmpty())
        std::abort();
    if (read.ok() && VlnDocument::fromBytes(VlnDocument::toBytes(read.text)).text != read.text)
        std::abort();
    return 0;
}
