#pragma once

// How the readers' own command-line tools see a picture: each computes its grey from the
// colours with its own form of the BT.601 weights (zxing-cpp 306/601/117 of 1024, ZBar
// 77/150/29 of 256). Tests read pictures through these greys, so their verdict does not rest
// on the program's own conversion.
#include <QImage>
#include <QPainter>
#include <QString>

#include "generation/CheckVerdict.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"

namespace ToolReading {

template <int R, int G, int B, int Shift>
QImage toolGrey(const QImage& picture)
{
    // Transparent parts lie on white, as a viewer shows them.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    QImage grey(flat.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < flat.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < flat.width(); ++x)
            out[x] = uchar((R * qRed(in[x]) + G * qGreen(in[x]) + B * qBlue(in[x]) + (1 << (Shift - 1))) >> Shift);
    }
    return grey;
}

struct Reading
{
    bool zxing = false;
    bool zbar = false;
    bool both() const { return zxing && zbar; }
};

// Whether each reader reads exactly `expected` (the payload as encoded) from the picture.
inline Reading read(const QImage& picture, const QString& expected)
{
    return {CheckVerdict::matches(QrDecoder::decode(toolGrey<306, 601, 117, 10>(picture)), expected),
            CheckVerdict::matches(ZBarDecoder::decode(toolGrey<77, 150, 29, 8>(picture)), expected)};
}

} // namespace ToolReading
