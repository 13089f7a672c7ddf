// zxing-cpp 1.4 moves text() to UTF-8 only when asked to.
#define ZX_USE_UTF8 1

#include "generation/QrDecoder.h"

#include <QCoreApplication>
#include <QPainter>
#include <ZXing/ReadBarcode.h>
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

ZXing::Result first(ZXing::Results results)
{
    return results.empty() ? ZXing::Result() : std::move(results.front());
}

// This build of the library aborts the whole program (a failed assertion, not an
// exception) when its search for every code finds one linear code twice, as it does in
// most pictures of a large bar code (once in the picture and once in its reduced copy), and
// in its Micro QR reader on some pictures. So the search for every code is asked for the
// two-dimensional kinds only, whose duplicates it tells apart by place, and a linear code is
// looked for one at a time, which never compares two. Micro QR is left out: losing the
// user's work is worse than not naming a Micro QR symbol.
ZXing::Result readFirst(const ZXing::ImageView& view, const QrDecoder::Options& options)
{
    ZXing::DecodeHints matrix;
    matrix.setFormats(ZXing::BarcodeFormat::Aztec | ZXing::BarcodeFormat::DataMatrix | ZXing::BarcodeFormat::MaxiCode
                      | ZXing::BarcodeFormat::PDF417 | ZXing::BarcodeFormat::QRCode);
    // All of them, as the library's command-line tool asks: the search for a single one
    // takes another way through the QR detector and gives up on some codes that the tool
    // reads. The first found is the answer, as the tool lists it first.
    if (ZXing::Result found = first(ZXing::ReadBarcodes(view, matrix)); found.isValid())
        return found;

    ZXing::DecodeHints linear;
    linear.setFormats(ZXing::BarcodeFormat::LinearCodes);
    linear.setMaxNumberOfSymbols(1);
    if (options.readEanAddOn) {
        // A code with its add-on first: the rows that miss the add-on also read as the code
        // alone, and one at a time that might be the one found.
        linear.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Require);
        if (ZXing::Result found = first(ZXing::ReadBarcodes(view, linear)); found.isValid())
            return found;
        linear.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    }
    return first(ZXing::ReadBarcodes(view, linear));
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
        out.errorText = QCoreApplication::translate("QrDecoder", "Das Bild ist leer.");
        return out;
    }

    // The library's own luminance from the colours, not Qt's grey, which weighs colours
    // otherwise and so disagrees with the library's own tools on coloured codes.
    const ZXing::ImageView view(rgb.constBits(), rgb.width(), rgb.height(), ZXing::ImageFormat::BGRX,
                                int(rgb.bytesPerLine()));
    ZXing::Result result;
    // Some detectors of the library throw on odd pictures (out_of_range from the Aztec
    // one); such a picture is simply not read.
    try {
        result = readFirst(view, options);
    } catch (const std::exception& error) {
        out.errorText = QCoreApplication::translate("QrDecoder", "Das Lesen ist fehlgeschlagen: %1")
                            .arg(QString::fromLocal8Bit(error.what()));
        return out;
    } catch (...) {
        out.errorText = QCoreApplication::translate("QrDecoder", "Das Lesen ist fehlgeschlagen.");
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
