// Picture effects of the HTML label: blur, scaling, mask pictures and averages.
#include "widgets/RaziduzoHTMLLabel.h"

#include <QPainter>
#include <array>
#include <cmath>

namespace {

// A mask grey level of 127 leaves a picture about half opaque.
constexpr double HalfOpacity = 128.0 / 255.0;

// A picture of the screen's kind: opaque until a mask makes it otherwise.
QImage opaquePicture(const QSize& size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    return picture;
}

// A 32-bit picture, transparent before anything is drawn into it.
QImage picture32(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

void drawScaled(QImage& target, const QImage& source)
{
    QPainter g(&target);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(QRect(QPoint(0, 0), target.size()), source);
}

void drawHalfOpaque(QImage& target, const QImage& source, QPoint at)
{
    QPainter g(&target);
    g.setOpacity(HalfOpacity);
    g.drawImage(at, source);
}

} // namespace

QImage RaziduzoHTMLLabel::Blur(const QImage& source, int radius, int mode, int axes, bool overlaySource)
{
    if (radius == 0)
        return source;
    if (source.isNull())
        return {};

    QImage work = opaquePicture(source.size());
    {
        QPainter g(&work);
        g.drawImage(0, 0, source);
    }

    if (mode > 0 && radius > 1) {
        // Large radii are blurred on a smaller copy: far fewer passes over far fewer pixels.
        const int k = int(std::lround(radius * 0.4));
        const int r = radius - k;
        QImage result;
        if (mode == 2 && radius > 5) {
            QImage q = Resize(work, 25);
            q = Blur(q, int(r * 0.5), 0, axes, false);
            q = Resize(q, 200);
            q = Blur(q, int(qMax(radius * 0.4, 1.0)), 0, axes, false);
            result = Resize(q, source.width(), source.height(), 0);
        } else {
            QImage q = Resize(work, 50);
            q = Blur(q, r, 0, axes, false);
            result = Resize(q, source.width(), source.height(), 0);
            if (mode == 1)
                result = Blur(result, 1, 0, axes, false);
        }
        if (overlaySource)
            drawHalfOpaque(result, source, QPoint(0, 0));
        return result;
    }

    // Each pass mixes every pixel half and half with its neighbour at the pass's offset;
    // the largest offsets come first.
    for (int n = std::abs(radius); n >= 1; --n) {
        const std::array<QPoint, 4> passes = axes != 0 ? std::array<QPoint, 4>{QPoint(-n, 0), QPoint(n, 0),
                                                                               QPoint(0, -n), QPoint(0, n)}
                                                       : std::array<QPoint, 4>{QPoint(-n, -n), QPoint(-n, n),
                                                                               QPoint(n, n), QPoint(n, -n)};
        for (const QPoint& offset : passes) {
            const QImage copy = work;
            drawHalfOpaque(work, copy, offset);
        }
    }
    if (overlaySource)
        drawHalfOpaque(work, source, QPoint(0, 0));
    return work;
}

QImage RaziduzoHTMLLabel::Resize(const QImage& source, int percent)
{
    return Resize(source, percent, 0);
}

QImage RaziduzoHTMLLabel::Resize(const QImage& source, int percent, int method)
{
    if (source.isNull() || percent == 100)
        return source;
    const double f = percent / 100.0;
    const double w = source.width() * f;
    const double h = source.height() * f;
    // A side that would shrink below one pixel (or a negative percentage) cannot be drawn.
    if (w == 0 || h == 0 || int(w) < 1 || int(h) < 1)
        return source;

    QImage result = picture32(int(w), int(h));
    if (method == 2 && percent < 100) {
        drawScaled(result, percent < 26 ? Blur(source, 2, 2, 1, false) : Blur(source, 1, 1, 1, false));
    } else if (method == 2 && percent > 100) {
        drawScaled(result, source);
        const QImage blurred = Blur(result, 1, 1, 1, false);
        QPainter g(&result);
        g.drawImage(0, 0, blurred);
    } else if (method == 1 && percent < 100) {
        // Sampling by strips: rows first, then columns. The rows are gathered in a copy,
        // so the caller's picture stays as it was.
        const double rx = double(source.width()) / result.width();
        const double ry = double(source.height()) / result.height();
        QImage rows = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter g(&rows);
            g.setCompositionMode(QPainter::CompositionMode_Source);
            for (int i = 0; i <= result.height(); ++i) {
                const QImage strip = rows.copy(0, int(i * ry), rows.width(), 1);
                g.drawImage(0, i, strip);
            }
        }
        QPainter g(&result);
        g.setCompositionMode(QPainter::CompositionMode_Source);
        for (int j = 0; j <= result.width(); ++j)
            g.drawImage(j, 0, rows.copy(int(j * rx), 0, 1, result.height()));
    } else if (method == 3 && percent < 100) {
        const double rx = double(source.width()) / result.width();
        const double ry = double(source.height()) / result.height();
        const QImage from = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < result.height(); ++i) {
            for (int j = 0; j < result.width(); ++j)
                result.setPixel(j, i, from.pixel(int(j * rx), int(i * ry)));
        }
    } else {
        drawScaled(result, source);
    }
    return result;
}

QImage RaziduzoHTMLLabel::Resize(const QImage& source, int width, int height, int sizing)
{
    if (source.isNull())
        return {};
    int w = 0;
    int h = 0;
    switch (sizing) {
    case 0:
        w = width;
        h = height;
        break;
    case 1:
        w = int(source.width() * (width / 100.0));
        h = int(source.height() * (height / 100.0));
        break;
    case 2:
        // Fit into the box, keeping the proportions, only ever shrinking. An empty box
        // has no fitting size.
        if (width <= 0 || height <= 0)
            return source;
        w = source.width();
        h = source.height();
        while (w > width || h > height) {
            const double factor = w > width ? double(width) / w : double(height) / h;
            w = int(w * factor);
            h = int(h * factor);
        }
        break;
    case 4:
        return {};
    default:
        break;
    }
    if (w <= 0 || h <= 0)
        return source;
    QImage result = picture32(w, h);
    drawScaled(result, source);
    return result;
}

QImage RaziduzoHTMLLabel::MaskOfMask(const QImage& mask)
{
    if (mask.isNull())
        return {};
    // The picture's own grey levels become its transparency: black opaque, white clear.
    QImage result = mask.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), 255 - qGray(p));
        }
    }
    return result;
}

qint64 RaziduzoHTMLLabel::Average(const QList<qint64>& values)
{
    if (values.isEmpty())
        return 0;
    double sum = 0;
    for (const qint64 v : values)
        sum += double(v);
    return qint64(sum / double(values.size()));
}

QColor RaziduzoHTMLLabel::AverageColors(const QList<QColor>& colors)
{
    if (colors.isEmpty())
        return QColor(Qt::black);
    qint64 r = 0;
    qint64 g = 0;
    qint64 b = 0;
    for (const QColor& c : colors) {
        r += c.red();
        g += c.green();
        b += c.blue();
    }
    const qint64 n = colors.size();
    return QColor(int(r / n), int(g / n), int(b / n));
}
