/*
 * Turns a path or a block of bytes into a decoded picture, or into a worded refusal with its
 * Problem value. load checks the form of the path, then what the file system reports, then the
 * bytes it read, and hands them to decode; fromData goes straight to decode with no name to show.
 * Each check returns at once, so their order decides which reason the user sees. The side limit
 * sits in decode and so holds for both routes.
 */
#include "export/LogoFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/ReadAtMost.h"
#include "platform/SystemReason.h"

namespace {

// "//server/share" and "\\server\share" reach out to another machine.
bool isNetworkPath(const QString& path)
{
    return path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1String("\\\\"));
}

LogoFile::Loaded refused(LogoFile::Problem problem, const QString& error)
{
    return {{}, error, problem};
}

bool tooLarge(const QSize& size)
{
    // An invalid size, which a reader gives when it cannot tell the size before decoding, does not
    // count as too large. The limit itself is allowed: 8192 × 8192 passes, 8193 × 1 does not.
    return size.isValid() && (size.width() > LogoFile::MaxSide || size.height() > LogoFile::MaxSide);
}

} // namespace

LogoFile::Loaded LogoFile::load(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Must come before QFileInfo, since merely asking about a network path can contact the other
    // machine. The network test is needed besides isAbsolutePath, which accepts "//server/share".
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || isNetworkPath(path))
        return refused(Problem::NotLocal, tr("„%1“ ist kein Pfad einer Datei auf diesem Rechner.").arg(shown));
    const QFileInfo info(path);
    if (!info.exists())
        return refused(Problem::Missing, tr("Die Logo-Datei „%1“ existiert nicht.").arg(shown));
    // A pipe or device has to be turned away before open, which could block on it.
    if (!info.isFile())
        return refused(Problem::NotAFile, tr("„%1“ ist keine gewöhnliche Datei.").arg(shown));
    if (info.size() > MaxFileBytes)
        return refused(Problem::TooLarge,
                       tr("Die Datei „%1“ ist größer als %2 MB.").arg(shown).arg(MaxFileBytes >> 20));

    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return refused(Problem::CannotOpen,
                       tr("Die Datei „%1“ konnte nicht geöffnet werden: %2").arg(shown, SystemReason::of(file)));
    // Read at most one byte past the limit: a file that grew since it was measured is
    // still refused without holding more than that in memory. The memory grows with the
    // file; a small logo does not take the limit's worth up front.
    const QByteArray bytes = readAtMost(file, MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes)
        return refused(Problem::TooLarge,
                       tr("Die Datei „%1“ ist größer als %2 MB.").arg(shown).arg(MaxFileBytes >> 20));
    if (file.error() != QFileDevice::NoError)
        return refused(Problem::CannotOpen,
                       tr("Die Datei „%1“ konnte nicht gelesen werden: %2").arg(shown, SystemReason::of(file)));
    return decode(bytes, shown);
}

LogoFile::Loaded LogoFile::fromData(const QByteArray& bytes)
{
    return decode(bytes, QString());
}

LogoFile::Loaded LogoFile::decode(const QByteArray& bytes, const QString& shown)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const auto notAPicture = [&](const QString& why) {
        const QString error = shown.isEmpty() ? tr("Die Daten sind kein lesbares Bild.")
                                              : tr("Die Datei „%1“ ist kein lesbares Bild.").arg(shown);
        return refused(Problem::NotAPicture, why.isEmpty() ? error : error + QLatin1Char(' ') + why);
    };
    const auto tooLargeAt = [&](const QSize& size) {
        const QString pixels = tr("%1 × %2 Pixel").arg(size.width()).arg(size.height());
        return refused(Problem::TooLarge, shown.isEmpty() ? tr("Das Bild ist zu groß (%1).").arg(pixels)
                                                          : tr("Das Bild „%1“ ist zu groß (%2).").arg(shown, pixels));
    };
    if (!reader.canRead())
        return notAPicture(QString());
    // Asked before read, so that a small file announcing huge dimensions is refused without its
    // pixels being decoded.
    if (tooLarge(reader.size()))
        return tooLargeAt(reader.size());
    const QImage image = reader.read();
    if (image.isNull())
        return notAPicture(reader.errorString());
    // Catches the pictures whose size was still unknown above.
    if (tooLarge(image.size()))
        return tooLargeAt(image.size());
    return {image, {}, Problem::None};
}
