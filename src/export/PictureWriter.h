#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include "export/ExportFormat.h"

// Writes a picture of the preview as a file of one of the raster kinds (JPEG, PNG, TIFF,
// BMP, GIF, HDR, WebP, TGA), pixel for pixel at the picture's size. JPEG is written at the
// highest quality and WebP losslessly, since a code must keep its sharp edges; the other
// formats with their encoders' defaults.
class PictureWriter
{
    Q_DECLARE_TR_FUNCTIONS(PictureWriter)

public:
    // The file's bytes in memory; empty, and the reason in reason, when encoding failed.
    static QByteArray encode(const QImage& picture, ExportKind kind, QString& reason);

    // Encodes, then writes the file in one step (see FileSaver). Empty on success, else the
    // message for the user, naming the file and the reason; no file is left half written.
    static QString save(const QImage& picture, ExportKind kind, const QString& path);
};
