#include "generation/BothReaders.h"

#include "generation/CheckVerdict.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"

namespace BothReaders {

Reading read(const QImage& picture, const QString& expected, const std::function<bool()>& stop)
{
    Reading reading;
    // Flattened once; each reader then takes it without a copy.
    const QImage rgb = QrDecoder::flattened(picture);
    reading.zxing = QrDecoder::decode(rgb);
    if (stop && stop())
        return reading;
    reading.zbar = ZBarDecoder::decodeQr(rgb);
    reading.exact = CheckVerdict::matches(reading.zxing, expected) && CheckVerdict::matches(reading.zbar, expected);
    return reading;
}

bool readsExactly(const QImage& picture, const QString& expected)
{
    if (picture.isNull())
        return false;
    const QImage rgb = QrDecoder::flattened(picture);
    // The quicker reader first, so most failures cost one read.
    return CheckVerdict::matches(QrDecoder::decode(rgb), expected)
           && CheckVerdict::matches(ZBarDecoder::decodeQr(rgb), expected);
}

} // namespace BothReaders
