#include "generation/LogoLegibility.h"

#include "generation/CheckVerdict.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"

bool LogoLegibility::readable(const QImage& drawn, const QString& expected)
{
    if (drawn.isNull())
        return false;
    // One grey copy for both; the quicker decoder first, so most failures cost one read.
    const QImage grey = QrDecoder::toGrey(drawn);
    return CheckVerdict::matches(QrDecoder::decode(grey), expected)
           && CheckVerdict::matches(ZBarDecoder::decode(grey), expected);
}
