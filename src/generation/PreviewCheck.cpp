#include "generation/PreviewCheck.h"

#include <QPainter>
#include <cstring>

#include "generation/BothReaders.h"
#include "generation/PreviewBuffers.h"
#include "generation/PreviewRunner.h"

namespace {

// Reads the picture as the user gets it and notes whether both readers find the payload.
void readBack(PreviewCheck::Outcome& outcome)
{
    if (PreviewRunner::overtaken())
        return; // a newer picture is on its way; nobody waits for this verdict
    const BothReaders::Reading reading = BothReaders::read(outcome.shot, outcome.expected,
                                                           [] { return PreviewRunner::overtaken(); });
    outcome.result = reading.zxing;
    outcome.zbar = reading.zbar;
    outcome.matches = reading.exact;
    outcome.checked = true;
}

} // namespace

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
    readBack(outcome);
    return outcome;
}

PreviewCheck::Outcome PreviewCheck::encodeAndCheck(const QString& payload, const QrStyle& style, const QSize& shownSize,
                                                   const QList<Layer>& layers)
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
        return check({payload, outcome.code, layers});
    // Nothing lies on the code: the preview shows the bare picture.
    outcome.shot = outcome.code;
    readBack(outcome);
    return outcome;
}
