// Any payload into the encoder, with a style from the first bytes: the preview picture and
// the vector documents. A picture that comes out shows a square code of a real QR size at
// exactly the style's module size and border, and the vector documents come out with it.
#include "FuzzSupport.h"
#include "generation/QrEncoder.h"
#include "generation/QrStyle.h"

namespace {

using FuzzSupport::check;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    if (input.size() < 3)
        return 0;
    QrStyle style;
    style.level = uchar(input.at(0)) % 4;
    style.scale = 1 + uchar(input.at(1)) % 3; // small pictures: the payload is what is fuzzed
    style.border = uchar(input.at(2)) % 11;
    const QString payload = QString::fromUtf8(input.mid(3));

    const QrEncoder::Picture picture = QrEncoder::raster(payload, style);
    check(picture.ok() != picture.error.isError());
    if (payload.isEmpty())
        check(picture.error.code == QrEncoder::Error::EmptyPayload);
    if (picture.ok()) {
        const QrEncoder::Modules& modules = picture.modules;
        check(modules.columns == modules.rows && modules.columns >= 21 && modules.columns <= 177
              && (modules.columns - 17) % 4 == 0);
        check(modules.dark.size() == modules.columns * modules.rows);
        const int side = (modules.columns + 2 * style.border) * 2 * style.scale;
        check(picture.image.width() == side && picture.image.height() == side);
    }

    for (const auto format : {QrEncoder::VectorFormat::Svg, QrEncoder::VectorFormat::Eps}) {
        const QrEncoder::Vector vector = QrEncoder::vector(payload, style, format);
        check(!picture.ok() || vector.ok());
    }
    return 0;
}
