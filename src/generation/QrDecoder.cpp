// zxing-cpp 1.4 moves text() to UTF-8 only when asked to.
#define ZX_USE_UTF8 1

#include "generation/QrDecoder.h"

#include <QPainter>
#include <ZXing/GTIN.h>
#include <ZXing/ReadBarcode.h>
#include <algorithm>
#include <exception>

// Format_RGB32 lies in memory as blue, green, red, unused on the machines we build for.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the decoders are handed 32-bit pixels in little-endian order");

namespace {

QPoint point(const ZXing::PointI& p)
{
    return QPoint(p.x, p.y);
}

QString fromStd(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

QImage QrDecoder::flattened(const QImage& picture)
{
    if (picture.isNull())
        return {};
    if (!picture.hasAlphaChannel())
        return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    QImage flat(picture.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat;
}

DecodeResult QrDecoder::decode(const QImage& picture)
{
    return decode(picture, Options());
}

DecodeResult QrDecoder::decode(const QImage& picture, const Options& options)
{
    DecodeResult out;
    const QImage rgb = flattened(picture);
    if (rgb.isNull() || rgb.width() == 0 || rgb.height() == 0) {
        out.errorText = QStringLiteral("empty picture");
        return out;
    }

    ZXing::DecodeHints hints;
    // Every kind but Micro QR: this library build aborts the whole program (a failed
    // assertion, not an exception) in its Micro QR reader on some pictures, and losing the
    // user's work is worse than not naming a Micro QR symbol.
    hints.setFormats(ZXing::BarcodeFormat::LinearCodes | ZXing::BarcodeFormat::Aztec | ZXing::BarcodeFormat::DataMatrix
                     | ZXing::BarcodeFormat::MaxiCode | ZXing::BarcodeFormat::PDF417 | ZXing::BarcodeFormat::QRCode);
    if (options.readEanAddOn)
        hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    // The library's own luminance from the colours, not Qt's grey, which weighs colours
    // otherwise and so disagrees with the library's own tools on coloured codes.
    const ZXing::ImageView view(rgb.constBits(), rgb.width(), rgb.height(), ZXing::ImageFormat::BGRX,
                                int(rgb.bytesPerLine()));
    ZXing::Result result;
    // Some detectors of the library throw on odd pictures (out_of_range from the Aztec
    // one); such a picture is simply not read.
    try {
        // All codes in the picture, as the library's command-line tool asks: the search for
        // a single one takes another way through the QR detector and gives up on some codes
        // that the tool reads. The first found is the answer, as the tool lists it first;
        // with add-ons asked for, the first that has one, since the linear reader also
        // lists the code alone from the rows that miss its add-on.
        ZXing::Results results = ZXing::ReadBarcodes(view, hints);
        auto chosen = results.begin();
        if (options.readEanAddOn) {
            const auto withAddOn = std::find_if(results.begin(), results.end(), [](const ZXing::Result& r) {
                return !ZXing::GTIN::EanAddOn(r).empty();
            });
            if (withAddOn != results.end())
                chosen = withAddOn;
        }
        if (chosen != results.end())
            result = std::move(*chosen);
    } catch (const std::exception& error) {
        out.errorText = QStringLiteral("the decoder failed: ") + QString::fromLocal8Bit(error.what());
        return out;
    } catch (...) {
        out.errorText = QStringLiteral("the decoder failed");
        return out;
    }

    out.valid = result.isValid();
    out.format = int(result.format());
    out.formatName = formatName(out.format);
    out.text = fromStd(result.text());
    if (const ZXing::Error& error = result.error()) {
        out.errorText = fromStd(ZXing::ToString(error));
        out.details.errorType = int(error.type());
        out.details.errorMessage = fromStd(error.msg());
        out.details.errorLocation = fromStd(error.location());
    }
    out.details.symbologyIdentifier = fromStd(result.symbologyIdentifier());
    out.details.hasECI = result.hasECI();
    out.details.isMirrored = result.isMirrored();
    out.details.ecLevel = fromStd(result.ecLevel());
    out.details.sequenceId = fromStd(result.sequenceId());
    out.details.orientation = result.orientation();
    const ZXing::Position& position = result.position();
    out.details.topLeft = point(position.topLeft());
    out.details.topRight = point(position.topRight());
    out.details.bottomLeft = point(position.bottomLeft());
    out.details.bottomRight = point(position.bottomRight());
    return out;
}

QString QrDecoder::formatName(int format)
{
    return QString::fromLatin1(ZXing::ToString(static_cast<ZXing::BarcodeFormat>(format)));
}
