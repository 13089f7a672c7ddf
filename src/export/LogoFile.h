#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include "assets/PictureLimits.h"

// Reads a logo picture from a file the user chose, the settings remember or a document
// names. A path from a file that anyone may have written must not reach beyond a regular
// picture file on this machine: no device, pipe or folder, no network share, no relative
// path. Files over MaxFileBytes and pictures over MaxSide a side are refused before they
// are decoded; the format is told from the bytes, not from the file name.
class LogoFile
{
    Q_DECLARE_TR_FUNCTIONS(LogoFile)

public:
    static constexpr int MaxSide = 8192;
    static_assert(qint64(MaxSide) * MaxSide <= PictureLimits::MaxPixels,
                  "a logo stays within the program's picture limit");
    static constexpr qint64 MaxFileBytes = PictureLimits::MaxFileBytes;

    // Why nothing was loaded; callers that word their own messages tell them apart.
    enum class Problem { None, NotLocal, Missing, NotAFile, TooLarge, CannotOpen, NotAPicture };

    struct Loaded
    {
        QImage image;  // null when refused
        QString error; // empty when loaded
        Problem problem = Problem::None;
        bool ok() const { return problem == Problem::None; }
    };

    static Loaded load(const QString& path);
    // The picture held in `bytes` (the whole content of a file).
    static Loaded fromData(const QByteArray& bytes);

private:
    // `shown` names the file in the messages; empty for bytes from elsewhere.
    static Loaded decode(const QByteArray& bytes, const QString& shown);
};
