/*
 * Both overloads share one template that prepares a transparent square and leaves only the draw
 * call, which differs for images and pixmaps, to a lambda.
 */
#include "generation/LogoPicture.h"

#include <QPainter>

namespace {

template <typename Source, typename Draw>
QImage stretched(const Source& source, int side, Draw draw)
{
    // A side of zero or less gives a null image, as does a failed allocation.
    QImage square(qMax(side, 0), qMax(side, 0), QImage::Format_ARGB32_Premultiplied);
    if (square.isNull())
        return square;
    // A new QImage holds uninitialised pixels, which would show through transparent parts of the
    // source.
    square.fill(Qt::transparent);
    if (source.isNull())
        return square;
    QPainter painter(&square);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    draw(painter, square.rect(), source);
    return square;
}

} // namespace

QImage LogoPicture::fitted(const QImage& source, int side)
{
    // The source's own rectangle, so a device pixel ratio does not shrink what is drawn.
    return stretched(source, side,
                     [](QPainter& p, const QRect& target, const QImage& s) { p.drawImage(target, s, s.rect()); });
}

QImage LogoPicture::fitted(const QPixmap& source, int side)
{
    return stretched(source, side,
                     [](QPainter& p, const QRect& target, const QPixmap& s) { p.drawPixmap(target, s, s.rect()); });
}
