// Feeds arbitrary bytes to the .vlnr document reader: it must refuse or accept, never
// crash, hang or hand out a half-read document.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "export/VlnrDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const VlnrDocument::Read read = VlnrDocument::fromXml(bytes);
    if (!read.ok() && !(read.document == VlnrDocument()))
        std::abort();
    if (read.ok()) {
        // What was read must save and read back as the same document: the reader refuses
        // whatever the writer would.
        QString reason;
        const QByteArray again = read.document.toXml(reason);
        if (again.isEmpty())
            std::abort();
        const VlnrDocument::Read reread = VlnrDocument::fromXml(again);
        if (!reread.ok() || !(reread.document == read.document))
            std::abort();
    }
    return 0;
}
