#include "generation/ZBarDecoder.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <memory>
#include <zbar.h>

// zbar.h puts its C API into this namespace under C++.
using namespace zbar;

#include "generation/PreviewBuffers.h"
#include "generation/QrDecoder.h"

namespace {

struct ScannerDeleter
{
    void operator()(zbar_image_scanner_t* scanner) const { zbar_image_scanner_destroy(scanner); }
};
struct ImageDeleter
{
    void operator()(zbar_image_t* image) const { zbar_image_destroy(image); }
};

// ZBar's kinds with their zxing-cpp format flag, so both decoders speak of one kind alike.
struct KindRow
{
    zbar_symbol_type_t zbar;
    int format;
};
// clang-format off
constexpr KindRow Kinds[] = {
    {ZBAR_EAN8, formatFlag(ZXing::BarcodeFormat::EAN8)},
    {ZBAR_UPCE, formatFlag(ZXing::BarcodeFormat::UPCE)},
    {ZBAR_ISBN10, formatFlag(ZXing::BarcodeFormat::EAN13)},
    {ZBAR_UPCA, formatFlag(ZXing::BarcodeFormat::UPCA)},
    {ZBAR_EAN13, formatFlag(ZXing::BarcodeFormat::EAN13)},
    {ZBAR_ISBN13, formatFlag(ZXing::BarcodeFormat::EAN13)},
    {ZBAR_I25, formatFlag(ZXing::BarcodeFormat::ITF)},
    {ZBAR_DATABAR, formatFlag(ZXing::BarcodeFormat::DataBar)},
    {ZBAR_DATABAR_EXP, formatFlag(ZXing::BarcodeFormat::DataBarExpanded)},
    {ZBAR_CODABAR, formatFlag(ZXing::BarcodeFormat::Codabar)},
    {ZBAR_CODE39, formatFlag(ZXing::BarcodeFormat::Code39)},
    {ZBAR_PDF417, formatFlag(ZXing::BarcodeFormat::PDF417)},
    {ZBAR_QRCODE, formatFlag(ZXing::BarcodeFormat::QRCode)},
    {ZBAR_CODE93, formatFlag(ZXing::BarcodeFormat::Code93)},
    {ZBAR_CODE128, formatFlag(ZXing::BarcodeFormat::Code128)},
};
// clang-format on

int formatOf(zbar_symbol_type_t type)
{
    for (const KindRow& row : Kinds) {
        if (row.zbar == type)
            return row.format;
    }
    return formatFlag(ZXing::BarcodeFormat::None);
}

} // namespace

// ImageMagick's grey is Rec. 709 luma rounded to the nearest byte. Its weights have six
// decimals, so in millionths each channel's share is a whole number and the sum is exact;
// adding half a million before the division rounds as the library does (no colour lies on
// a half). Three small tables replace a floating-point product per channel and pixel.
QImage ZBarDecoder::toolGrey(const QImage& rgb)
{
    static const auto share = [] {
        std::array<std::array<std::uint32_t, 256>, 3> table{};
        for (std::uint32_t v = 0; v < 256; ++v) {
            table[0][v] = 212656u * v + 500000u; // the rounding's half rides on red
            table[1][v] = 715158u * v;
            table[2][v] = 72186u * v;
        }
        return table;
    }();
    if (rgb.isNull() || rgb.format() != QImage::Format_RGB32)
        return {};
    // Memory used again: touching fresh memory costs about as much as the grey itself.
    QImage grey = PreviewBuffers::packed(rgb.width(), rgb.height(), QImage::Format_Grayscale8);
    if (grey.isNull())
        return grey;
    const size_t width = size_t(rgb.width());
    uchar* out = grey.bits();
    for (int y = 0; y < rgb.height(); ++y, out += width) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (size_t x = 0; x < width; ++x) {
            const QRgb pixel = in[x];
            out[x] = uchar((share[0][qRed(pixel)] + share[1][qGreen(pixel)] + share[2][qBlue(pixel)]) / 1000000u);
        }
    }
    return grey;
}

DecodeResult ZBarDecoder::decode(const QImage& picture)
{
    return decode(picture, false);
}

DecodeResult ZBarDecoder::decodeQr(const QImage& picture)
{
    return decode(picture, true);
}

DecodeResult ZBarDecoder::decode(const QImage& picture, bool qrOnly)
{
    DecodeResult out;
    const QImage rgb = QrDecoder::flattened(picture);
    if (rgb.isNull() || rgb.width() == 0 || rgb.height() == 0) {
        out.errorText = QCoreApplication::translate("QrDecoder", "Das Bild ist leer.");
        return out;
    }

    const QImage grey = toolGrey(rgb);
    if (grey.isNull()) {
        out.errorText = QCoreApplication::translate("QrDecoder", "Für das Bild fehlt der Arbeitsspeicher.");
        return out;
    }
    std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanner(zbar_image_scanner_create());
    std::unique_ptr<zbar_image_t, ImageDeleter> image(zbar_image_create());
    if (!scanner || !image) {
        out.errorText = QCoreApplication::translate("QrDecoder", "ZBar ließ sich nicht starten.");
        return out;
    }
    if (qrOnly) {
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
        zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    } else {
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    }
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image.get(), unsigned(rgb.width()), unsigned(rgb.height()));
    // No clean-up handler: the grey is made before the image and outlives it.
    zbar_image_set_data(image.get(), grey.constBits(), (unsigned long)grey.sizeInBytes(), nullptr);

    const int found = zbar_scan_image(scanner.get(), image.get());
    if (found < 0) {
        out.errorText = QCoreApplication::translate("QrDecoder", "ZBar konnte das Bild nicht durchsuchen.");
        return out;
    }
    const zbar_symbol_t* symbol = zbar_image_first_symbol(image.get());
    if (found == 0 || !symbol)
        return out; // nothing found is no error of ZBar's: no text

    const zbar_symbol_type_t type = zbar_symbol_get_type(symbol);
    out.valid = true;
    out.text = QString::fromUtf8(zbar_symbol_get_data(symbol), qsizetype(zbar_symbol_get_data_length(symbol)));
    out.format = formatOf(type);
    out.formatName = QString::fromLatin1(zbar_get_symbol_name(type));
    return out;
}
