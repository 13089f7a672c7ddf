#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "generation/DecodeResult.h"

// The one test of whether a code is readable: zxing-cpp and ZBar each read exactly the
// payload from the picture as the user gets it (full size, with logo and text line, as it
// is copied, saved and printed). One reader alone is not enough: a code that only one of
// two independent readers reads often fails on a phone. The preview's check, the
// automatic logo test and the canvas all ask here.
namespace BothReaders {

struct Reading
{
    DecodeResult zxing;
    DecodeResult zbar;
    bool exact = false; // both read a QR code holding exactly the payload
};

// Both readers, both results kept (for showing what was read). `expected` is the payload
// as the code holds it (QrEncoder::prepare).
// `stop`, when given, is asked between the two readers: a reading nobody waits for any more
// ends after the first (and is then not exact).
Reading read(const QImage& picture, const QString& expected, const std::function<bool()>& stop = {});
// The same verdict; stops after the first reader that fails.
bool readsExactly(const QImage& picture, const QString& expected);

} // namespace BothReaders
