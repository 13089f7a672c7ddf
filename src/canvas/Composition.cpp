/*
 * Works out the layout and paints the pixels of a picture that carries a code. A margin derived
 * from the preview width sets the background size, and centred then places the code on it. The
 * picture functions return new images, or a null one for unusable input. paintFill colours its
 * gradient lines through gradientColour, and drawPair repeats its second colour until pairPasses
 * accepts it.
 */
#include "canvas/Composition.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace Composition {

int margin(int previewWidth, qint64 percent)
{
    // The product is formed in 64 bits so that a large percentage does not overflow int. 333 at 15
    // percent gives 4995, then 49.95, then 49.
    const qint64 product = qint64(previewWidth) * percent;
    return int(std::trunc(double(product) / 100.0));
}

QSize backgroundSize(const QSize& snapshot, int margin)
{
    // Each axis grows by one margin, so a centred code has half of it on either side: 400 and 60
    // give 460, 30 per side.
    return QSize(snapshot.width() + margin, snapshot.height() + margin);
}

int centred(int backgroundStart, int backgroundExtent, int codeExtent)
{
    // The halves stay fractional until the single cut. Start 20, extent 100 and code 51 give 44.5,
    // so 44; halving in integers would give 45.
    return int(std::trunc(double(backgroundStart) + double(backgroundExtent) / 2.0 - double(codeExtent) / 2.0));
}

QImage stretched(const QImage& source, const QSize& size)
{
    if (source.isNull() || size.isEmpty())
        return {};
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return {};
    // A new QImage holds uninitialised pixels, and a source with alpha would blend with them.
    result.fill(Qt::transparent);
    QPainter g(&result);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRect(QPoint(0, 0), size), source, source.rect());
    return result;
}

QImage quarterTurn(const QImage& picture, bool clockwise)
{
    if (picture.isNull())
        return {};
    // A turn by a right angle is a plain rearrangement of the pixels in Qt; nothing is
    // resampled, so four turns give the picture back bit for bit.
    QTransform turn;
    // Qt's y axis points down, so a positive angle turns clockwise.
    turn.rotate(clockwise ? 90 : -90);
    return picture.transformed(turn);
}

QImage proportionalScale(const QImage& picture, int w, int h)
{
    if (picture.isNull() || w <= 0 || h <= 0)
        return {};
    // The smaller ratio keeps both sides inside the box, and it may enlarge: 400 x 300 into 100 x
    // 100 takes 0.25 and gives 100 x 75.
    const double factor = std::min(double(h) / picture.height(), double(w) / picture.width());
    const int newWidth = int(std::trunc(picture.width() * factor));
    const int newHeight = int(std::trunc(picture.height() * factor));
    // A very flat picture can lose a side: 1000 x 2 into 100 x 100 has a height of 0.2, cut to 0.
    if (newWidth <= 0 || newHeight <= 0)
        return {};
    QImage result(newWidth, newHeight, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return {};
    result.fill(Qt::transparent);
    QPainter g(&result);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(result.rect(), picture, picture.rect());
    return result;
}

QColor gradientColour(const QColor& colour1, const QColor& colour2, int i, int n, bool reverse)
{
    // n must not be 0, which paintFill rules out before calling. For i in 0..n each channel stays
    // between its two ends: 191 to 39 at i = 1 of 4 gives 153.
    const double quotient = double(i) / double(n);
    const double t = reverse ? 1.0 - quotient : quotient;
    const auto channel = [t](int a, int b) { return int(std::trunc(double(b - a) * t + double(a))); };
    return QColor(channel(colour1.red(), colour2.red()), channel(colour1.green(), colour2.green()),
                  channel(colour1.blue(), colour2.blue()));
}

void paintFill(QPainter& g, const QSizeF& size, const Fill& fill)
{
    if (fill.einfarbig) {
        g.fillRect(QRectF(QPointF(0, 0), size), fill.colour1);
        return;
    }
    if (!fill.verlauf)
        return;
    const int w = int(std::trunc(size.width()));
    const int h = int(std::trunc(size.height()));
    for (int pass = 0; pass < 4; ++pass) {
        if (!fill.directions[size_t(pass)])
            continue;
        const bool horizontalLines = pass == 0 || pass == 3; // O and U run down the rows
        // R and U mirror L and O: colour 1 belongs to the right or bottom edge.
        const bool reverse = pass == 2 || pass == 3;
        const int n = horizontalLines ? h : w;
        // A surface with no extent along the gradient has nothing to paint.
        if (n <= 0)
            continue;
        // One line per row or column, i = 0 .. n; the last one falls just outside.
        for (int i = 0; i <= n; ++i) {
            const QColor colour = gradientColour(fill.colour1, fill.colour2, i, n, reverse);
            if (horizontalLines)
                g.fillRect(QRect(0, i, w, 1), colour);
            else
                g.fillRect(QRect(i, 0, 1, h), colour);
        }
    }
}

double luma(const QColor& colour)
{
    return 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue();
}

double distance(const QColor& a, const QColor& b)
{
    const double dr = double(b.red() - a.red());
    const double dg = double(b.green() - a.green());
    const double db = double(b.blue() - a.blue());
    return std::sqrt(dr * dr + dg * dg + db * db);
}

bool pairPasses(int mode, const QColor& colour1, const QColor& colour2)
{
    switch (mode) {
    case 1:
        return std::abs(luma(colour1) - luma(colour2)) > 100.0;
    case 2:
        return distance(colour1, colour2) > 180.0;
    case 3:
        // Pure red and pure blue lie about 361 apart but differ in luma by only 47, so they pass
        // mode 2 and fail here.
        return distance(colour1, colour2) > 180.0 && std::abs(luma(colour1) - luma(colour2)) > 80.0;
    default:
        return true;
    }
}

RandomPair drawPair(const std::function<int(int, int)>& random, bool withDirection)
{
    RandomPair pair;
    pair.mode = random(0, 3);
    if (withDirection)
        pair.direction = random(0, 3);
    // Separate statements fix the order of the draws, which C++ leaves open for constructor
    // arguments.
    const auto colour = [&random] {
        const int r = random(0, 255);
        const int g = random(0, 255);
        const int b = random(0, 255);
        return QColor(r, g, b);
    };
    pair.colour1 = colour();
    // Black or white passes every test against any colour 1, so the loop always ends.
    do
        pair.colour2 = colour();
    while (!pairPasses(pair.mode, pair.colour1, pair.colour2));
    return pair;
}

QString directionLetter(int index)
{
    // The position is also the pass number in paintFill, so both orders must change together.
    static const char* letters[] = {"O", "L", "R", "U"};
    return index >= 0 && index < 4 ? QString::fromLatin1(letters[index]) : QString();
}

int directionIndex(const QString& letter)
{
    for (int i = 0; i < 4; ++i)
        if (directionLetter(i) == letter)
            return i;
    return -1;
}

} // namespace Composition
