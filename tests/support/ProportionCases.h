#pragma once

// Pictures of the preview in the shapes the exports meet: a square code, a code with a text
// line (the picture taller than wide, the strip on either side), and a large code that is
// wider than a page; and how to measure the rectangle a picture was drawn into.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSizeF>
#include <QString>

#include "generation/QrEncoder.h"

namespace ProportionCases {

// 605 characters: a code that, at a large scale, is wider than a Letter or A4 page.
inline QString largePayload()
{
    QString text;
    for (int i = 0; text.size() < 605; ++i)
        text += QStringLiteral("Zeile %1: Veltrano-Testdaten fuer grosse Codes. ").arg(i);
    return text.left(605);
}

enum class Strip { None, Below, Above };

// The code of the payload at the scale, with a white strip of the given height for a text
// line on one side.
inline QImage codePicture(const QString& payload, int scale, Strip strip = Strip::None, int stripHeight = 40)
{
    QrStyle style;
    style.scale = scale;
    const QImage code = QrEncoder::raster(payload, style).image;
    if (strip == Strip::None)
        return code.convertToFormat(QImage::Format_RGB32);
    QImage picture(code.width(), code.height() + stripHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, strip == Strip::Above ? stripHeight : 0, code);
    painter.setPen(Qt::black);
    const QRect line(0, strip == Strip::Above ? 0 : code.height(), code.width(), stripHeight);
    painter.drawText(line, Qt::AlignCenter, QStringLiteral("Text"));
    return picture;
}

// The rectangle of a picture that anything was drawn on (alpha above zero).
inline QRect drawnArea(const QImage& picture)
{
    QRect area;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) > 0)
                area |= QRect(x, y, 1, 1);
    }
    return area;
}

// Whether a rectangle drawn from a picture of this size keeps its proportions, allowing
// the rounding of whole pixels at its edges (a pixel or two of the drawn size).
inline bool keepsProportions(const QSizeF& drawn, const QSize& picture, double pixels = 2)
{
    if (drawn.isEmpty() || picture.isEmpty())
        return false;
    const double expectedHeight = drawn.width() * picture.height() / picture.width();
    return qAbs(drawn.height() - expectedHeight) <= pixels;
}

} // namespace ProportionCases
