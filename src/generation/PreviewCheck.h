#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QString>

#include "generation/DecodeResult.h"
#include "generation/QrEncoder.h"
#include "generation/QrStyle.h"

// The work behind the live preview that may take long: encoding the code, laying the
// logo and the text line on it as the preview draws them, and reading the result back.
// Arguments are copies taken on the user-interface thread, so both steps can run on any
// thread while the user goes on typing.
class PreviewCheck
{
public:
    // A picture that lies on the code in the preview (the logo, the text line).
    struct Layer
    {
        QImage picture;
        QPoint place;         // top left on the code picture
        bool centred = false; // centred on the code picture instead
    };

    // Where the text line reaches beyond the code, on any side, the picture grows to hold
    // it; the space around the code takes the code's background colour.
    struct Room
    {
        QMargins around; // of the code, in pixels; none: the picture is the code's size
        QColor colour = Qt::white;
    };
    // The room a line needs that lies at `line` (on the code's coordinates, its top left at
    // 0, 0): as far as the line reaches beyond the code, and no further than the line may lie.
    static QMargins roomFor(const QSize& code, const QRect& line);

    // The preview as the user sees it: the code picture and what lies on it.
    struct Job
    {
        QString payload; // as typed; the code must read as its encoded form
        QImage code;
        QList<Layer> layers;
        Room room;
    };

    struct Outcome
    {
        QrEncoder::Error error; // encoding refused; nothing below is set
        QImage code;            // the bare code picture
        QImage shot;            // the code as the preview shows it, layers included
        DecodeResult result;    // zxing-cpp's reading of the shot
        DecodeResult zbar;      // ZBar's reading of the shot
        QString expected;       // the payload as encoded
        bool matches = false;   // both read exactly the payload
        bool checked = false;   // shot, result and matches are set
        bool failed = false;    // the work broke off; nothing is known
    };

    // The code picture of the payload (code, or error).
    static Outcome encode(const QString& payload, const QrStyle& style);
    // Lays the layers on the code and reads the whole picture back with both readers (shot,
    // result, zbar, matches).
    static Outcome check(const Job& job);
    // Both in one: the new code is also checked with the layers when it comes out as large
    // as `shownSize` (so the layers lie on it where they lie now); otherwise it only is
    // encoded, and the caller checks it once it is laid out.
    static Outcome encodeAndCheck(const QString& payload, const QrStyle& style, const QSize& shownSize,
                                  const QList<Layer>& layers, const Room& room);

    // The code with its layers, as the preview canvas draws it, with the room around it.
    // Layers are placed on the code's coordinates. Null when there is no memory for it.
    static QImage compose(const QImage& code, const QList<Layer>& layers, const Room& room);
    static QImage compose(const QImage& code, const QList<Layer>& layers);
};
