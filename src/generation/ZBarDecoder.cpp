#include "generation/ZBarDecoder.h"

#include <memory>
#include <zbar.h>

// zbar.h puts its C API into this namespace under C++.
using namespace zbar;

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
        out.errorText = QStringLiteral("empty picture");
        return out;
    }

    std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanner(zbar_image_scanner_create());
    std::unique_ptr<zbar_image_t, ImageDeleter> colour(zbar_image_create());
    if (!scanner || !colour) {
        out.errorText = QStringLiteral("ZBar could not start");
        return out;
    }
    if (qrOnly) {
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
        zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    } else {
        zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    }
    // ZBar computes its own grey from the colours, as its command-line tool does; Qt's grey
    // weighs colours otherwise. 32-bit rows have no padding, so the picture goes in as it is.
    zbar_image_set_format(colour.get(), zbar_fourcc('B', 'G', 'R', '4'));
    zbar_image_set_size(colour.get(), unsigned(rgb.width()), unsigned(rgb.height()));
    // No clean-up handler: the pixels belong to the picture, which outlives the image.
    zbar_image_set_data(colour.get(), rgb.constBits(), (unsigned long)(rgb.sizeInBytes()), nullptr);
    std::unique_ptr<zbar_image_t, ImageDeleter> image(
        zbar_image_convert(colour.get(), zbar_fourcc('Y', '8', '0', '0')));
    if (!image) {
        out.errorText = QStringLiteral("ZBar could not take the picture");
        return out;
    }

    const int found = zbar_scan_image(scanner.get(), image.get());
    if (found < 0) {
        out.errorText = QStringLiteral("ZBar could not scan the picture");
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
