#include "checker/CheckerPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

using CheckerPicture::Outcome;
using CheckerPicture::Result;

Result readFrom(QIODevice* device)
{
    QImageReader reader(device);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {Outcome::NotAPicture, {}};
    // The header's size is checked before a single pixel is decoded.
    const QSize size = reader.size();
    if (size.isValid()
        && (size.width() > CheckerPicture::MaxSide || size.height() > CheckerPicture::MaxSide
            || qint64(size.width()) * size.height() > CheckerPicture::MaxPixels))
        return {Outcome::TooLarge, {}};
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return {Outcome::NotAPicture, {}};
    if (picture.width() > CheckerPicture::MaxSide || picture.height() > CheckerPicture::MaxSide)
        return {Outcome::TooLarge, {}};
    return {Outcome::Read, picture};
}

} // namespace

CheckerPicture::Result CheckerPicture::fromFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {Outcome::NotAPicture, {}};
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
