#include "export/LogoFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

// "//server/share" and "\\server\share" reach out to another machine.
bool isNetworkPath(const QString& path)
{
    return path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1String("\\\\"));
}

} // namespace

LogoFile::Loaded LogoFile::load(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || isNetworkPath(path))
        return {{}, tr("„%1“ ist kein Pfad einer Datei auf diesem Rechner.").arg(shown)};
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, tr("Die Logo-Datei „%1“ existiert nicht.").arg(shown)};
    if (!info.isFile())
        return {{}, tr("„%1“ ist keine gewöhnliche Datei.").arg(shown)};

    QImageReader reader(info.absoluteFilePath());
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return {{}, tr("Die Datei „%1“ ist kein lesbares Bild.").arg(shown)};
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxSide || size.height() > MaxSide))
        return {{}, tr("Das Bild „%1“ ist zu groß (%2 × %3 Pixel).").arg(shown).arg(size.width()).arg(size.height())};
    QImage image = reader.read();
    if (image.isNull())
        return {{}, tr("Die Datei „%1“ konnte nicht gelesen werden: %2").arg(shown, reader.errorString())};
    if (image.width() > MaxSide || image.height() > MaxSide)
        return {{}, tr("Das Bild „%1“ ist zu groß (%2 × %3 Pixel).").arg(shown).arg(image.width()).arg(image.height())};
    return {image, {}};
}
