#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Reads a picture that the user hands to the checker (a file or bytes of one). Pictures
// are read through QImageReader, whose allocation limit stays in force; files and pictures
// far larger than any photo of a code are refused before they are decoded.
namespace CheckerPicture {

enum class Outcome { Read, NotAPicture, TooLarge };

struct Result
{
    Outcome outcome = Outcome::NotAPicture;
    QImage picture; // null unless outcome is Read
};

// A file larger than this is not read at all.
constexpr qint64 MaxFileBytes = 50LL * 1024 * 1024;
// Nor a picture with more pixels than this, or a side longer than MaxSide.
constexpr qint64 MaxPixels = 50LL * 1000 * 1000;
constexpr int MaxSide = 20000;

Result fromFile(const QString& path);
Result fromData(const QByteArray& data);

} // namespace CheckerPicture
