/*
 * Turns a picture into the bytes of one raster format and passes them to FileSaver. encode first
 * lays the picture on white where the format keeps no alpha, then sends it to Qt's writer or to
 * RasterEncoders. Empty bytes are the sign of failure, with the cause in reason; save relies on
 * that and turns to the file only once the whole encoding is in memory.
 */
#include "export/PictureWriter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include "export/FileSaver.h"
#include "export/RasterEncoders.h"

namespace {

bool keepsAlpha(ExportKind kind)
{
    // GIF is not among them, although the format knows a transparent colour: RasterEncoders::gif
    // writes none.
    return kind == ExportKind::Png || kind == ExportKind::Tiff || kind == ExportKind::WebP || kind == ExportKind::Tga;
}

// Formats without an alpha channel see transparent parts on white, as the decoders and
// the preview's background do, instead of the black that dropping alpha would leave.
QImage forFormat(const QImage& picture, ExportKind kind)
{
    if (keepsAlpha(kind) || !picture.hasAlphaChannel())
        return picture;
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat;
}

QByteArray throughQt(const QImage& picture, const char* format, int quality, QString& reason)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A quality of -1 leaves the choice to the format's own handler.
    writer.setQuality(quality);
    if (!writer.write(picture)) {
        reason = writer.errorString();
        // Drops whatever the writer had already put into out, so that a partial encoding cannot
        // pass for a finished one.
        return {};
    }
    return out;
}

} // namespace

QByteArray PictureWriter::encode(const QImage& picture, ExportKind kind, QString& reason)
{
    if (picture.isNull()) {
        reason = tr("Es gibt kein Bild, das gespeichert werden kann.");
        return {};
    }
    const QImage image = forFormat(picture, kind);
    switch (kind) {
    case ExportKind::Jpeg:
        return throughQt(image, "jpeg", 100, reason);
    case ExportKind::Png:
        return throughQt(image, "png", -1, reason);
    case ExportKind::Tiff:
        return throughQt(image, "tiff", -1, reason);
    case ExportKind::Bmp:
        return throughQt(image, "bmp", -1, reason);
    case ExportKind::WebP:
        return throughQt(image, "webp", 100, reason); // 100 is lossless
    case ExportKind::Gif:
        return RasterEncoders::gif(image, reason);
    case ExportKind::Hdr:
        return RasterEncoders::hdr(image, reason);
    case ExportKind::Tga:
        return RasterEncoders::tga(image, reason);
    // The vector kinds leave the switch for the refusal below; VectorWriter makes them from the
    // payload instead.
    case ExportKind::Svg:
    case ExportKind::Eps:
        break;
    }
    reason = tr("Ein Vektorformat wird nicht aus einem Bild geschrieben.");
    return {};
}

QString PictureWriter::save(const QImage& picture, ExportKind kind, const QString& path)
{
    QString reason;
    const QByteArray bytes = encode(picture, kind, reason);
    if (bytes.isEmpty())
        return FileSaver::failure(path, reason);
    return FileSaver::save(path, bytes);
}
