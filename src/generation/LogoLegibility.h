#pragma once

#include <QImage>
#include <QString>

// Whether a code with a logo on it can still be read, for the automatic logo-size test.
// A size counts only when two independent decoders (zxing-cpp and ZBar) both read the
// picture as drawn, at its full size, as the payload: a logo one decoder still reads
// around is often too large for a phone's camera.
namespace LogoLegibility {

// `expected` is the payload as the code holds it (QrEncoder::prepare).
bool readable(const QImage& drawn, const QString& expected);

} // namespace LogoLegibility
