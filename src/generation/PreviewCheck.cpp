#include "generation/PreviewCheck.h"

#include <QColor>
#include <QPainter>
#include <cstring>
#include <vector>

#include "generation/CheckVerdict.h"
#include "generation/PreviewBuffers.h"
#include "generation/QrDecoder.h"

namespace {

constexpr int SmallestModule = 3;

inline int luma(QRgb p)
{
    return (qRed(p) * 77 + qGreen(p) * 150 + qBlue(p) * 29) >> 8;
}

// Reads the copy and notes whether it holds the payload as encoded.
void readBack(PreviewCheck::Outcome& outcome, const QImage& copy)
{
    outcome.result = QrDecoder::decode(copy);
    outcome.matches = CheckVerdict::matches(outcome.result, outcome.expected);
    outcome.checked = true;
}

} // namespace

int PreviewCheck::shrinkFactor(int moduleSize)
{
    for (int factor = moduleSize / SmallestModule; factor > 1; --factor) {
        if (moduleSize % factor == 0)
            return factor;
    }
    return 1;
}

QImage PreviewCheck::compose(const QImage& code, const QList<Layer>& layers)
{
    // In the form a pixmap takes over without a copy.
    QImage shot = code.convertToFormat(QImage::Format_RGB32);
    if (layers.isEmpty() || shot.isNull())
        return shot;
    // Drawn on a copy of its own; the code picture stays as it is.
    if (QImage own = PreviewBuffers::image(shot.width(), shot.height(), QImage::Format_RGB32); !own.isNull()) {
        const size_t lineBytes = size_t(shot.width()) * sizeof(QRgb);
        for (int y = 0; y < shot.height(); ++y)
            std::memcpy(own.scanLine(y), shot.constScanLine(y), lineBytes);
        shot = std::move(own);
    }
    QPainter painter(&shot);
    for (const Layer& layer : layers) {
        if (layer.picture.isNull())
            continue;
        QPoint place = layer.place;
        if (layer.centred) {
            const QSize size = layer.picture.deviceIndependentSize().toSize();
            place = QPoint((shot.width() - size.width()) / 2, (shot.height() - size.height()) / 2);
        }
        painter.drawImage(place, layer.picture);
    }
    return shot;
}

QImage PreviewCheck::decodeCopy(const QImage& shot, int moduleSize)
{
    const QImage rgb = shot.format() == QImage::Format_RGB32 || shot.format() == QImage::Format_ARGB32
                           ? shot
                           : shot.convertToFormat(QImage::Format_RGB32);
    const int factor = shrinkFactor(moduleSize);
    const int width = rgb.width() / factor;
    const int height = rgb.height() / factor;
    QImage grey = PreviewBuffers::image(width, height, QImage::Format_Grayscale8);
    if (grey.isNull())
        return grey;
    const int area = factor * factor;
    std::vector<int> sums(size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int dy = 0; dy < factor; ++dy) {
            const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y * factor + dy));
            for (int x = 0; x < width; ++x) {
                int sum = 0;
                for (int dx = 0; dx < factor; ++dx)
                    sum += luma(in[x * factor + dx]);
                sums[size_t(x)] += sum;
            }
        }
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < width; ++x)
            out[x] = uchar(sums[size_t(x)] / area);
    }
    return grey;
}

QImage PreviewCheck::decodeCopy(const QrEncoder::Modules& modules, const QrStyle& style)
{
    // Every block of the shrunk copy lies inside one module, so its mean is that module's
    // own grey.
    const int module = 2 * style.scale;
    const int side = module / shrinkFactor(module);
    QImage grey = PreviewBuffers::image((modules.columns + 2 * style.border) * side,
                                        (modules.rows + 2 * style.border) * side, QImage::Format_Grayscale8);
    if (grey.isNull())
        return grey;
    const uchar light = uchar(luma(QColor(style.background).rgb()));
    const uchar dark = uchar(luma(QColor(style.foreground).rgb()));
    grey.fill(light);
    for (int row = 0; row < modules.rows; ++row) {
        const int top = (row + style.border) * side;
        uchar* first = grey.scanLine(top);
        for (int column = 0; column < modules.columns; ++column) {
            if (modules.isDark(row, column))
                std::memset(first + (column + style.border) * side, dark, size_t(side));
        }
        for (int y = top + 1; y < top + side; ++y)
            std::memcpy(grey.scanLine(y), first, size_t(grey.width()));
    }
    return grey;
}

PreviewCheck::Outcome PreviewCheck::encode(const QString& payload, const QrStyle& style)
{
    Outcome outcome;
    outcome.expected = QrEncoder::prepare(payload);
    QrEncoder::Picture picture = QrEncoder::raster(payload, style);
    if (picture.ok())
        outcome.code = std::move(picture.image);
    else
        outcome.error = picture.error;
    return outcome;
}

PreviewCheck::Outcome PreviewCheck::check(const Job& job)
{
    Outcome outcome;
    outcome.expected = QrEncoder::prepare(job.payload);
    outcome.code = job.code;
    outcome.shot = compose(job.code, job.layers);
    readBack(outcome, decodeCopy(outcome.shot, job.moduleSize));
    return outcome;
}

PreviewCheck::Outcome PreviewCheck::encodeAndCheck(const QString& payload, const QrStyle& style,
                                                   const QSize& shownSize, const QList<Layer>& layers)
{
    Outcome outcome;
    outcome.expected = QrEncoder::prepare(payload);
    QrEncoder::Picture picture = QrEncoder::raster(payload, style);
    if (!picture.ok()) {
        outcome.error = picture.error;
        return outcome;
    }
    outcome.code = std::move(picture.image);
    if (outcome.code.size() != shownSize)
        return outcome;
    if (!layers.isEmpty())
        return check({payload, 2 * style.scale, outcome.code, layers});
    // Nothing lies on the code: the preview shows the bare picture.
    outcome.shot = outcome.code;
    readBack(outcome, decodeCopy(picture.modules, style));
    return outcome;
}
