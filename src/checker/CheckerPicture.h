#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "assets/PictureLimits.h"

class QMimeData;

// Reads a picture that the user hands to the checker (a file, bytes of one, or a pasted or
// dropped picture). Pictures are read through QImageReader, whose allocation limit stays in
// force; files and pictures far larger than any photo of a code are refused before they are
// decoded.
namespace CheckerPicture {

enum class Outcome { Read, NotAPicture, TooLarge };

struct Result
{
    Outcome outcome = Outcome::NotAPicture;
    QImage picture; // null unless outcome is Read
};

// A file larger than this is not read at all.
constexpr qint64 MaxFileBytes = PictureLimits::MaxFileBytes;
// Nor a picture with more pixels than the program takes anywhere, or a side longer than
// MaxSide.
constexpr qint64 MaxPixels = PictureLimits::MaxPixels;
constexpr int MaxSide = 20000;

Result fromFile(const QString& path);
Result fromData(const QByteArray& data);
// A picture someone else decoded already (a pasted or dropped one), held to the same limits.
Result fromImage(const QImage& picture);

// Whether pasted or dropped data carry a picture of their own (a file alone is no picture).
bool carriesPicture(const QMimeData* data);
// That picture: read from its encoded bytes where the data carry them, so the checker's
// limits apply before anything is decoded; otherwise the picture the data hold.
Result fromMime(const QMimeData* data);

} // namespace CheckerPicture
