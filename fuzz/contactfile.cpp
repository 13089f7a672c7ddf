// Feeds arbitrary bytes to the contact data file reader. Whatever it accepts must come
// back unchanged after being written again.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "generation/content/ContactFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ContactFile::Read read = ContactFile::parse(bytes);
    if (!read.ok())
        return 0;
    // A value with a character XML cannot hold would not survive a save; the writer
    // refuses such data, so only the rest has to round-trip.
    const ContactFile::Read again = ContactFile::parse(ContactFile::serialise(read.data));
    if (!again.ok() || !(again.data == read.data))
        __builtin_trap();
    return 0;
}
