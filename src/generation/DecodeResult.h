#pragma once

#include <QPoint>
#include <QString>
#include <ZXing/BarcodeFormat.h>

// The kind of a code as the number both decoders report and the check compares: zxing-cpp's
// format flag, never a hand-copied value.
constexpr int formatFlag(ZXing::BarcodeFormat format)
{
    return static_cast<int>(format);
}

// What a decoder read from a picture. Both decoders fill the first five fields; the
// details are those zxing-cpp reports and stay at their defaults for ZBar.
struct DecodeResult
{
    bool valid = false; // a code was found and read
    QString text;       // its content
    int format = 0;     // formatFlag() of the kind read; 0 (None) when none
    QString formatName; // the decoder's own name of the format ("QRCode", "QR-Code")
    QString errorText;  // why nothing was read; empty when there was simply no code

    struct Details
    {
        QString symbologyIdentifier; // "]Q1" and the like
        bool hasECI = false;
        bool isMirrored = false;
        QString ecLevel;
        QString sequenceId;
        int orientation = 0; // degrees
        int errorType = 0;   // 0 none, 1 format, 2 checksum, 3 unsupported
        QString errorMessage;
        QString errorLocation;
        QPoint topLeft, topRight, bottomLeft, bottomRight;
    };
    Details details;
};
