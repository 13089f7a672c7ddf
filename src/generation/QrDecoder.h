#pragma once

#include <QImage>
#include <QString>

#include "generation/DecodeResult.h"

// Reads one barcode of any kind from a picture with zxing-cpp, at the picture's own size
// and with the reader's default options.
class QrDecoder
{
public:
    struct Options
    {
        // Also read the two- or five-digit add-on of an EAN/UPC code when there is one.
        bool readEanAddOn = false;
    };

    static DecodeResult decode(const QImage& picture);
    static DecodeResult decode(const QImage& picture, const Options& options);

    // zxing-cpp's name of a format flag: "QRCode" for 8192, "None" for 0.
    static QString formatName(int format);

    // The picture as the decoders take it: 32-bit RGB with transparent parts laid on white
    // (a code saved with a transparent background has transparent black behind its
    // modules, which would otherwise read as all black). Each decoder computes its own
    // grey from it, as its command-line tool does, so a verdict here is the tool's verdict.
    static QImage flattened(const QImage& picture);
};
