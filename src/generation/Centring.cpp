/*
 * Both placements subtract half the picture from half the space in doubles and truncate once at
 * the end: widths 100 and 205 give -52.5, hence -52.
 */
#include "generation/Centring.h"

namespace {

int truncated(double value)
{
    return static_cast<int>(value); // C++ conversion truncates toward zero
}

} // namespace

int Centring::centredLeft(int windowWidth, int pictureWidth)
{
    return truncated(windowWidth / 2.0 - pictureWidth / 2.0);
}

QPoint Centring::centredOver(const QRect& preview, const QSize& logo)
{
    return QPoint(truncated(preview.left() + preview.width() / 2.0 - logo.width() / 2.0),
                  truncated(preview.top() + preview.height() / 2.0 - logo.height() / 2.0));
}
