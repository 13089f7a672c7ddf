/*
 * Encodes the picture to PNG in memory before offering it; if encoding fails, the clipboard data
 * carries the image alone.
 */
#include "export/ClipboardPicture.h"

#include <QBuffer>

std::unique_ptr<QMimeData> ClipboardPicture::mimeData(const QImage& picture)
{
    auto data = std::make_unique<QMimeData>();
    data->setImageData(picture);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (picture.save(&buffer, "PNG"))
        data->setData(QStringLiteral("image/png"), png);
    return data;
}
