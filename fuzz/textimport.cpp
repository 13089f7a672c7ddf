// Feeds arbitrary bytes to the text-file import of the Text page.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "generation/content/TextPageTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TextPageTools::Import read = TextPageTools::importBytes(bytes);
    // Either a text or a message, never both and never neither.
    if (read.ok() == !read.error.isEmpty() || (!read.ok() && !read.text.isEmpty()))
        __builtin_trap();
    if (read.ok() && bytes.size() > TextPageTools::MaximumImportBytes)
        __builtin_trap();
    return 0;
}
