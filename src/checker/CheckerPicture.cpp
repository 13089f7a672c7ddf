/*
 * Turns a file, raw bytes, an image or pasted and dropped data into a picture, or says why not.
 * Files and bytes meet in readFrom, which checks the size in the header before it decodes;
 * fromMime tries the encoded formats through fromData and then Qt's own image through fromImage.
 * The picture in a Result is filled only with the outcome Read.
 */
#include "checker/CheckerPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>

namespace {

using CheckerPicture::Outcome;
using CheckerPicture::Result;

// The product is formed in 64 bits: 50000 by 50000 is 2.5 billion, more than an int holds.
bool tooLarge(const QSize& size)
{
    return size.width() > CheckerPicture::MaxSide || size.height() > CheckerPicture::MaxSide
           || qint64(size.width()) * size.height() > CheckerPicture::MaxPixels;
}

// Whether decoding the picture would need more memory than Qt lets a reader take: such a
// picture is too large, not unreadable.
bool overAllocationLimit(const QImageReader& reader, const QSize& size)
{
    const int limitMB = QImageReader::allocationLimit();
    // Zero or less means that Qt sets no limit.
    if (limitMB <= 0)
        return false;
    // Counts at least 32 bits per pixel, also when the format is unknown. A picture of 10000 by
    // 8000 then needs 320,000,000 bytes and exceeds a limit of 256 MB, which is 268,435,456.
    const int bits = qMax(32, int(QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel()));
    return qint64(size.width()) * size.height() * (bits / 8) > qint64(limitMB) * 1024 * 1024;
}

Result readFrom(QIODevice* device)
{
    QImageReader reader(device);
    // Applies the orientation stored in the picture, so width and height may be swapped against
    // the header.
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {Outcome::NotAPicture, {}};
    // The header's size is checked before a single pixel is decoded.
    const QSize size = reader.size();
    if (size.isValid() && (tooLarge(size) || overAllocationLimit(reader, size)))
        return {Outcome::TooLarge, {}};
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return {Outcome::NotAPicture, {}};
    // Measured again after decoding, since a header without a valid size skipped the first check.
    if (picture.width() > CheckerPicture::MaxSide || picture.height() > CheckerPicture::MaxSide)
        return {Outcome::TooLarge, {}};
    return {Outcome::Read, picture};
}

// Encoded picture formats that pasted or dropped data may carry, besides Qt's own.
QStringList encodedFormats(const QMimeData* data)
{
    QStringList formats;
    for (const QString& format : data->formats()) {
        if (format.startsWith(QLatin1String("image/")))
            formats << format;
    }
    return formats;
}

} // namespace

CheckerPicture::Result CheckerPicture::fromFile(const QString& path)
{
    const QFileInfo info(path);
    // Also turns away folders and missing files.
    if (!info.isFile())
        return {Outcome::NotAPicture, {}};
    // Checked before the file is opened, so a huge one is not read at all.
    if (info.size() > MaxFileBytes)
        return {Outcome::TooLarge, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Outcome::NotAPicture, {}};
    return readFrom(&file);
}

CheckerPicture::Result CheckerPicture::fromData(const QByteArray& data)
{
    if (data.size() > MaxFileBytes)
        return {Outcome::TooLarge, {}};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return readFrom(&buffer);
}

CheckerPicture::Result CheckerPicture::fromImage(const QImage& picture)
{
    if (picture.isNull())
        return {Outcome::NotAPicture, {}};
    if (tooLarge(picture.size()))
        return {Outcome::TooLarge, {}};
    return {Outcome::Read, picture};
}

// Looks only at the formats on offer and decodes nothing, so fromMime can still answer
// NotAPicture.
bool CheckerPicture::carriesPicture(const QMimeData* data)
{
    return data && (data->hasImage() || !encodedFormats(data).isEmpty());
}

CheckerPicture::Result CheckerPicture::fromMime(const QMimeData* data)
{
    if (!data)
        return {Outcome::NotAPicture, {}};
    // The first encoded picture that reads (or is refused as too large) answers.
    Result last;
    for (const QString& format : encodedFormats(data)) {
        const QByteArray bytes = data->data(format);
        if (bytes.isEmpty())
            continue;
        last = fromData(bytes);
        // An unreadable format lets the next one try. TooLarge ends the search, so the same
        // picture is not tried again in another form.
        if (last.outcome != Outcome::NotAPicture)
            return last;
    }
    // Reached only if no encoded format gave an answer.
    if (data->hasImage())
        return fromImage(qvariant_cast<QImage>(data->imageData()));
    return last;
}
