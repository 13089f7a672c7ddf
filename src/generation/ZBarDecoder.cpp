#include "generation/ZBarDecoder.h"

#include <QByteArray>
#include <cstring>
#include <exception>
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
    DecodeResult out;
    const QImage grey = QrDecoder::toGrey(picture);
    if (grey.isNull() || grey.width() == 0 || grey.height() == 0) {
        out.errorText = QStringLiteral("empty picture");
        return out;
    }

    // ZBar wants the grey rows packed one after the other; QImage pads them to 4 bytes.
    const int width = grey.width();
    const int height = grey.height();
    // ZBar itself is plain C; the copy is the one step that can throw (a picture too big
    // for memory), and nothing may leave the decoder.
    QByteArray packed;
    try {
        packed = QByteArray(qsizetype(width) * height, Qt::Uninitialized);
    } catch (const std::exception& error) {
        out.errorText = QStringLiteral("ZBar could not take the picture: ") + QString::fromLocal8Bit(error.what());
        return out;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(packed.data() + qsizetype(y) * width, grey.constScanLine(y), size_t(width));

    std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanner(zbar_image_scanner_create());
    std::unique_ptr<zbar_image_t, ImageDeleter> image(zbar_image_create());
    if (!scanner || !image) {
        out.errorText = QStringLiteral("ZBar could not start");
        return out;
    }
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image.get(), unsigned(width), unsigned(height));
    // No clean-up handler: the buffer belongs to us and outlives the image.
    zbar_image_set_data(image.get(), packed.constData(), (unsigned long)(packed.size()), nullptr);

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
