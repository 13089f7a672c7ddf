#pragma once

#include <QImage>
#include <QPixmap>

// The logo as it lies on the code: a square of its own, fully transparent where the source
// is, with the whole source stretched over the whole square. Proportions are not kept, so a
// wide picture is squeezed; made once per picture and size, never while painting.
namespace LogoPicture {

QImage fitted(const QImage& source, int side);
QImage fitted(const QPixmap& source, int side);

} // namespace LogoPicture
