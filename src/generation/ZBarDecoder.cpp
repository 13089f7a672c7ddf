#include "generation/ZBarDecoder.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>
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

// The grey that ZBar's command-line tool hands the library: zbarimg reads a file through
// ImageMagick, whose grey is Rec. 709 luma of the sRGB values, rounded. ZBar's own
// conversion weighs red and blue more heavily and would judge coloured parts (a red logo
// among them) otherwise than the tool does.
std::vector<unsigned char> toolGrey(const QImage& rgb)
{
    // The products come from a table, so no fused multiply-add moves a rounding: this gives
    // ImageMagick's byte for every one of the 2^24 colours.
    static const auto weighted = [] {
        std::array<std::array<double, 256>, 3> table{};
        for (int v = 0; v < 256; ++v) {
            table[0][size_t(v)] = 0.212656 * v;
            table[1][size_t(v)] = 0.715158 * v;
            table[2][size_t(v)] = 0.072186 * v;
        }
        return table;
    }();
    const size_t width = size_t(rgb.width());
    std::vector<unsigned char> grey(width * size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        unsigned char* out = grey.data() + size_t(y) * width;
        for (size_t x = 0; x < width; ++x) {
            const double luma = weighted[0][size_t(qRed(in[x]))] + weighted[1][size_t(qGreen(in[x]))]
                                + weighted[2][size_t(qBlue(in[x]))];
            out[x] = (unsigned char)std::lround(luma);
        }
    }
    return grey;
}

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

    const std::vector<unsigned char> grey = toolGrey(rgb);
    std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanner(zbar_image_scanner_create());
    std::unique_ptr<zbar_image_t, ImageDeleter> image(zbar_image_create());
    if (!scanner || !image) {
        out.errorText = QStringLiteral("ZBar could not start");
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
    zbar_image_set_data(image.get(), grey.data(), (unsigned long)grey.size(), nullptr);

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
