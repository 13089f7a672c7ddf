#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

// Encoders of the formats Qt does not write, each taking an opaque picture and giving the
// file's bytes, or empty bytes and the reason in reason.
class RasterEncoders
{
    Q_DECLARE_TR_FUNCTIONS(RasterEncoders)

public:
    // GIF through giflib: the exact colours when the picture has at most 256 of them (a code
    // always does), otherwise giflib's median-cut palette.
    static QByteArray gif(const QImage& picture, QString& reason);

    // Radiance HDR through stb_image_write: the picture's sRGB values as linear light, so
    // that a reader that maps HDR back to screen values gets the colours that were shown.
    static QByteArray hdr(const QImage& picture, QString& reason);

    // Uncompressed true-colour TGA through stb_image_write: 32 bits when the picture has an
    // alpha channel, else 24. Uncompressed, because many readers (Qt's own among them) take
    // no run-length-encoded TGA.
    static QByteArray tga(const QImage& picture, QString& reason);
};
