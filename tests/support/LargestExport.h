#pragma once

// The largest picture file the main window exports: the largest code (177 modules a side) at
// the largest scale and border, as an uncompressed TIFF through the program's own writer.
// TIFF, BMP and TGA store every pixel of the code in three bytes, the other kinds compress
// it; TIFF adds the most besides, so its file is the largest (7880 x 7880 pixels, 178 MiB).
#include <QDir>
#include <QFile>
#include <QString>

#include "export/PictureWriter.h"
#include "generation/QrEncoder.h"

namespace LargestExport {

constexpr int Side = (177 + 2 * 10) * 2 * 20;

// Lower-case text goes into the code byte by byte, and more than 2809 bytes need the
// largest code at the lowest error correction.
inline QString payload()
{
    return QStringLiteral("veltrano prueft den code ").repeated(116);
}

// Writes the file into the folder and answers its path; empty when the code or the file
// could not be made.
inline QString write(const QString& folder)
{
    QrStyle style;
    style.scale = 20;
    style.border = 10;
    style.level = 0;
    const QImage picture = QrEncoder::raster(payload(), style).image;
    if (picture.width() != Side || picture.height() != Side)
        return {};
    const QString path = QDir(folder).filePath(QStringLiteral("largest.tiff"));
    if (!PictureWriter::save(picture, ExportKind::Tiff, path).isEmpty())
        return {};
    return path;
}

} // namespace LargestExport
