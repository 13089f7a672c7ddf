#pragma once

#include <QImage>

#include "generation/DecodeResult.h"

// A second, independent decoder: ZBar, through its C API. Kept apart from the zxing-cpp
// decoder because ZBar's C++ headers clash with zxing-cpp's names.
class ZBarDecoder
{
public:
    // The first code ZBar finds in the picture. format holds zxing-cpp's flag of the same
    // kind (QR Code 8192), or 0 for kinds that zxing-cpp does not name; formatName is
    // ZBar's own name ("QR-Code").
    static DecodeResult decode(const QImage& picture);
    // The same, looking for QR codes only: the legibility verdict asks for nothing else,
    // and the other kinds' line scanners cost most of ZBar's time.
    static DecodeResult decodeQr(const QImage& picture);

    // The grey that ZBar's command-line tool hands the library for a Format_RGB32 picture:
    // zbarimg reads a file through ImageMagick, whose grey is the rounded Rec. 709 luma of
    // the sRGB values. ZBar's own conversion weighs red and blue more heavily and would
    // judge coloured parts (a red logo among them) otherwise than the tool does. A
    // Grayscale8 picture whose lines follow each other without padding, as ZBar takes it;
    // null for any other format.
    static QImage toolGrey(const QImage& rgb);

private:
    static DecodeResult decode(const QImage& picture, bool qrOnly);
};
