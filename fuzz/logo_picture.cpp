// Feeds arbitrary bytes to the reader of logo pictures, as bytes and as a file the user
// chose, fits what comes out into the logo's square as the logo tab does, and reads the code
// with the logo on it with both readers, as the check does.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "export/LogoFile.h"
#include "generation/LogoPicture.h"

namespace {

void fit(const LogoFile::Loaded& read)
{
    if (!read.ok())
        return;
    FuzzSupport::readCodeWith(LogoPicture::fitted(read.image, 37), true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::ensureApplication();
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    fit(LogoFile::fromData(bytes));
    fit(LogoFile::load(FuzzSupport::writeScratchFile(QStringLiteral("logo"), bytes)));
    return 0;
}
