/*
 * Reads a composition in up to four forms to learn whether its code works and, if not, why. judge
 * first reads the picture and its JPEG form; when the picture itself fails, it reads the code
 * alone on white, then the composition with a white ring around the code. The first test that
 * settles the cause ends the search.
 */
#include "canvas/CompositionCheck.h"

#include <QPainter>

#include "export/PictureWriter.h"
#include "generation/BothReaders.h"

namespace CompositionCheck {

namespace {

// A light margin wide enough for any code: four modules of the smallest code (21 modules)
// are a fifth of its side; a quarter leaves room to spare.
int quietZone(const QRect& place)
{
    // A place 136 wide gets 34 pixels; one 20 wide gets the minimum of 8.
    return std::max(8, std::max(place.width(), place.height()) / 4);
}

QImage onWhite(const QImage& code, int margin)
{
    QImage alone(code.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter g(&alone);
    g.drawImage(margin, margin, code);
    return alone;
}

// The composition with a light margin laid around the code, the code itself as it is.
QImage withMargin(const QImage& picture, const QRect& place, int margin)
{
    // The canvas grows on every side so that the ring fits even around a code touching the
    // picture's edge.
    QImage ringed(picture.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    ringed.fill(Qt::white);
    QPainter g(&ringed);
    g.drawImage(margin, margin, picture);
    const QRect code = place.translated(margin, margin);
    g.fillRect(code.adjusted(-margin, -margin, margin, margin), Qt::white);
    // The pixels come from the composition, not from the clean code picture, so poor contrast
    // survives and can be told from a missing margin.
    g.drawImage(code.topLeft(), picture, place);
    return ringed;
}

} // namespace

QImage asJpeg(const QImage& picture)
{
    QString reason;
    // Bytes that do not decode give a null picture; the reason is dropped.
    return QImage::fromData(PictureWriter::encode(picture, ExportKind::Jpeg, reason), "JPEG");
}

Verdict judge(const QImage& picture, const QImage& code, const QRect& place, const QString& expected,
              const std::function<bool()>& stop)
{
    Verdict verdict;
    // An empty std::function throws when called, so it is tested first. After a stop the cause is
    // still None, so complete has to be checked before it.
    const auto stopped = [&stop] { return stop && stop(); };
    verdict.picture = BothReaders::readsExactly(picture, expected);
    if (stopped())
        return verdict;
    verdict.jpeg = BothReaders::readsExactly(asJpeg(picture), expected);
    if (verdict.picture && verdict.jpeg) {
        verdict.complete = true;
        return verdict;
    }
    if (verdict.picture) {
        verdict.cause = Cause::Jpeg;
        verdict.complete = true;
        return verdict;
    }
    if (stopped())
        return verdict;
    const int margin = quietZone(place);
    if (!BothReaders::readsExactly(onWhite(code, margin), expected)) {
        verdict.cause = Cause::Size;
    } else {
        if (stopped())
            return verdict;
        // Only the part of the code that lies on the picture can be copied back into the ring.
        const QRect onPicture = place.intersected(picture.rect());
        verdict.cause = BothReaders::readsExactly(withMargin(picture, onPicture, margin), expected) ? Cause::Margin
                                                                                                    : Cause::Contrast;
    }
    verdict.complete = true;
    return verdict;
}

} // namespace CompositionCheck
