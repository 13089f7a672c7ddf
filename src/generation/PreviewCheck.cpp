#include "generation/PreviewCheck.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "generation/BothReaders.h"
#include "generation/PreviewBuffers.h"
#include "generation/PreviewRunner.h"
#include "generation/TextLine.h"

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

QMargins PreviewCheck::roomFor(const QSize& code, const QRect& line)
{
    if (code.isEmpty() || line.isEmpty())
        return {};
    // Beyond the reach, a line lies nowhere: the picture holds no more than the reach.
    const QRect held = line.intersected(TextLine::reach(code));
    if (held.isEmpty())
        return {};
    return QMargins(std::max(0, -held.left()), std::max(0, -held.top()), std::max(0, held.right() + 1 - code.width()),
                    std::max(0, held.bottom() + 1 - code.height()));
}

QImage PreviewCheck::compose(const QImage& code, const QList<Layer>& layers, const Room& room)
{
    // In the form a pixmap takes over without a copy.
    QImage shot = code.convertToFormat(QImage::Format_RGB32);
    const QMargins around(std::max(0, room.around.left()), std::max(0, room.around.top()),
                          std::max(0, room.around.right()), std::max(0, room.around.bottom()));
    const bool roomAround = !around.isNull();
    if ((layers.isEmpty() && !roomAround) || shot.isNull())
        return shot;
    // Drawn on a copy of its own; the code picture stays as it is.
    const QSize whole = shot.size().grownBy(around);
    if (QImage own = PreviewBuffers::image(whole.width(), whole.height(), QImage::Format_RGB32); !own.isNull()) {
        // The picture has no transparency: the room takes the colour as an opaque one.
        const QRgb fill = room.colour.rgb() | 0xff000000u;
        const size_t lineBytes = size_t(shot.width()) * sizeof(QRgb);
        for (int y = 0; y < own.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(own.scanLine(y));
            const int codeLine = y - around.top();
            if (codeLine < 0 || codeLine >= shot.height()) {
                std::fill_n(line, own.width(), fill);
                continue;
            }
            std::fill_n(line, around.left(), fill);
            std::memcpy(line + around.left(), shot.constScanLine(codeLine), lineBytes);
            std::fill_n(line + around.left() + shot.width(), around.right(), fill);
        }
        shot = std::move(own);
    } else if (roomAround) {
        return {}; // no memory for the whole picture
    }
    QPainter painter(&shot);
    const QPoint corner(around.left(), around.top());
    for (const Layer& layer : layers) {
        if (layer.picture.isNull())
            continue;
        QPoint place = layer.place;
        if (layer.centred) {
            const QSize size = layer.picture.deviceIndependentSize().toSize();
            place = QPoint((code.width() - size.width()) / 2, (code.height() - size.height()) / 2);
        }
        painter.drawImage(place + corner, layer.picture);
    }
    return shot;
}

QImage PreviewCheck::compose(const QImage& code, const QList<Layer>& layers)
{
    return compose(code, layers, Room());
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
    outcome.shot = compose(job.code, job.layers, job.room);
    readBack(outcome);
    return outcome;
}

PreviewCheck::Outcome PreviewCheck::encodeAndCheck(const QString& payload, const QrStyle& style, const QSize& shownSize,
                                                   const QList<Layer>& layers, const Room& room)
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
    if (!layers.isEmpty() || !room.around.isNull())
        return check({payload, outcome.code, layers, room});
    // Nothing lies on the code: the preview shows the bare picture.
    outcome.shot = outcome.code;
    readBack(outcome);
    return outcome;
}
