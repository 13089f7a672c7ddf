#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the preview and the logo go. Halves are taken in floating point and the result is
// truncated toward zero, not rounded and not floored: -52.5 gives -52.
class Centring
{
public:
    // Left edge of a picture of the given width centred in a window of the given width.
    // No bound: a window narrower than the picture gives a negative left edge.
    static int centredLeft(int windowWidth, int pictureWidth);

    // Top-left corner of a logo of the given size centred over the preview rectangle
    // (both in window coordinates).
    static QPoint centredOver(const QRect& preview, const QSize& logo);
};
