#include "canvas/BackgroundPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "assets/PictureLimits.h"
#include "platform/NetworkFetch.h"
#include "platform/SystemReason.h"

namespace {

// Larger pictures are refused before decoding.
constexpr qint64 kMaxPixels = PictureLimits::MaxPixels;
constexpr int kMaxSide = 16384;
constexpr qint64 kMiB = 1024 * 1024;

// Qt refuses to decode a picture whose memory exceeds its allocation limit, and its default
// is smaller than a 32-bit background at the pixel limit above: the limit is raised to fit
// (never lowered, so a larger one set elsewhere stays).
void fitAllocationLimit()
{
    constexpr int needed = int(kMaxPixels * 4 / kMiB);
    if (QImageReader::allocationLimit() > 0 && QImageReader::allocationLimit() < needed)
        QImageReader::setAllocationLimit(needed);
}

// Whether Qt would refuse the decoded picture for its memory (a picture with 16 bits per
// channel takes twice as much as one with 8).
bool overAllocationLimit(const QImageReader& reader, const QSize& size)
{
    const int limit = QImageReader::allocationLimit();
    if (limit <= 0 || !size.isValid() || reader.imageFormat() == QImage::Format_Invalid)
        return false;
    const qint64 bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    return qint64(size.width()) * size.height() * bits / 8 > qint64(limit) * kMiB;
}

} // namespace

QStringList BackgroundPicture::onlineFormats()
{
    return {QStringLiteral("webp"), QStringLiteral("png"), QStringLiteral("jpeg")};
}

QStringList BackgroundPicture::localFormats()
{
    return {QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("bmp"),
            QStringLiteral("tiff")};
}

BackgroundPicture::Result BackgroundPicture::read(QIODevice& device, const QStringList& formats)
{
    Result result;
    // The format is told by the content, never by a name or header the sender chose.
    const QByteArray format = QImageReader::imageFormat(&device).toLower();
    device.seek(0);
    QString name = QString::fromLatin1(format);
    if (name == QLatin1String("jpg"))
        name = QStringLiteral("jpeg");
    if (name == QLatin1String("tif"))
        name = QStringLiteral("tiff");
    if (format.isEmpty() || !formats.contains(name)) {
        result.error = tr("Die Daten sind kein Bild in einem unterstützten Format.");
        return result;
    }
    fitAllocationLimit();
    QImageReader reader(&device, format);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid()
        && (size.width() > kMaxSide || size.height() > kMaxSide || qint64(size.width()) * size.height() > kMaxPixels
            || overAllocationLimit(reader, size))) {
        result.error = tr("Das Bild ist zu groß (%1 × %2 Pixel).").arg(size.width()).arg(size.height());
        return result;
    }
    QImage picture;
    if (!reader.read(&picture) || picture.isNull() || picture.width() > kMaxSide || picture.height() > kMaxSide) {
        result.error = tr("Das Bild konnte nicht gelesen werden: %1").arg(reader.errorString());
        return result;
    }
    result.picture = picture;
    return result;
}

BackgroundPicture::Result BackgroundPicture::decode(const QByteArray& bytes, const QStringList& formats)
{
    if (bytes.isEmpty())
        return {QImage(), tr("Der Server hat keine Daten geliefert.")};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, formats);
}

BackgroundPicture::Result BackgroundPicture::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QImage(), tr("Die Datei „%1“ konnte nicht geöffnet werden: %2").arg(path, SystemReason::of(file))};
    Result result = read(file, localFormats());
    if (!result.ok())
        result.error = tr("„%1“: %2").arg(path, result.error);
    return result;
}

bool BackgroundPicture::addressAllowed(const QUrl& address)
{
    return NetworkFetch::addressAllowed(address);
}
