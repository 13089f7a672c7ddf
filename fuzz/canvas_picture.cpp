// Feeds arbitrary bytes to the canvas designer's reader of outside pictures, as a download
// of the online library and as a local file would reach it, fits what comes out into a
// background as the designer does, and reads the code on it with both readers.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "canvas/BackgroundPicture.h"
#include "canvas/Composition.h"

namespace {

void fit(const BackgroundPicture::Result& read)
{
    if (!read.ok())
        return;
    FuzzSupport::readCodeWith(Composition::proportionalScale(read.picture, 420, 420), false);
    Composition::quarterTurn(Composition::stretched(read.picture, QSize(64, 48)), true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::ensureApplication();
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    fit(BackgroundPicture::decode(bytes, BackgroundPicture::onlineFormats()));
    fit(BackgroundPicture::fromFile(FuzzSupport::writeScratchFile(QStringLiteral("picture"), bytes)));
    return 0;
}
