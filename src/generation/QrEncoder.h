#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QImage>
#include <QString>

#include "generation/LocalText.h"
#include "generation/QrStyle.h"

// Turns a payload into a QR Code with libzint: a raster picture for the preview, or an SVG
// or EPS document for the vector export. Nothing is kept between calls; each one makes and
// frees its own symbol.
class QrEncoder
{
public:
    // Why an encoding failed: libzint's code and its own error text, and a message for the
    // user in both languages. Code 0 with empty texts means no failure.
    struct Error
    {
        enum Code {
            None = 0,
            EmptyPayload = -1, // refused before libzint is asked
            TooLong = 5,       // libzint's codes from here on
            InvalidData = 6,
            InvalidCheck = 7,
            InvalidOption = 8,
            EncodingProblem = 9,
            FileAccess = 10,
            Memory = 11,
            FileWrite = 12,
        };
        int code = None;
        QString zintText; // libzint's own words, e.g. "Error 561: Input too long ..."
        LocalText title;
        LocalText message;

        bool isError() const { return code != None; }
        // libzint's name for the code ("ErrorTooLong"), empty for codes it does not name.
        QString codeName() const;
    };

    // The code's modules without the border, row by row.
    struct Modules
    {
        int columns = 0;
        int rows = 0;
        QBitArray dark;
    };

    struct Picture
    {
        QImage image; // RGB32, null on failure
        Error error;
        Modules modules; // what the picture shows, module by module
        bool ok() const { return !error.isError() && !image.isNull(); }
    };

    enum class VectorFormat { Svg, Eps };
    struct Vector
    {
        QByteArray data; // the document libzint wrote, empty on failure
        Error error;
        bool ok() const { return !error.isError() && !data.isEmpty(); }
    };

    // The preview picture. An empty payload is refused; a payload of blanks or line ends
    // only is encoded. The picture is (modules + 2 x border) x 2 x scale pixels square.
    static Picture raster(const QString& payload, const QrStyle& style);

    // The same code as a vector document, with the border as quiet zone.
    static Vector vector(const QString& payload, const QrStyle& style, VectorFormat format);

    // The payload as it is encoded: every line end (CR LF, a lone CR, a lone LF) becomes
    // CR LF, as scanners on every system expect; nothing else changes.
    static QString prepare(const QString& payload);
};
