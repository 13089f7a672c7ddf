/*
 * Answers lookups by kind text or by enum value from one constant table. Results are pointers,
 * references or a span into that table, so they stay valid for the whole run and no caller frees
 * them. The table and ExportKind must grow together.
 */
#include "export/ExportFormat.h"

#include <QFileInfo>
#include <QString>

namespace {

// Titles and suggested names stay German whatever the interface language.
// clang-format off
constexpr ExportFormat kFormats[] = {
    {ExportKind::Jpeg, "JPEG", "Speichern als JPEG-Datei", "Mein QR Code.jpeg", "image/jpeg"},
    {ExportKind::Png, "PNG", "Speichern als PNG-Datei", "Mein QR Code.png", "image/png"},
    {ExportKind::Tiff, "TIFF", "Speichern als TIFF-Datei", "Mein QR Code.tiff", "image/x-tiff"},
    {ExportKind::Bmp, "BMP", "Speichern als BMP-Datei", "Mein QR Code.bmp", "image/x-bmp"},
    {ExportKind::Gif, "GIF", "Speichern als GIF-Datei", "Mein QR Code.gif", "image/gif"},
    {ExportKind::Hdr, "HDR", "Speichern als HDR-Datei", "Mein QR Code.hdr", "image/hdr"},
    {ExportKind::WebP, "WebP", "Speichern als WebP-Datei", "Mein QR Code.webp", "image/webp"},
    {ExportKind::Tga, "TGA", "Speichern als TGA-Datei", "Mein QR Code.tga", "image/x-targa"},
    {ExportKind::Svg, "SVG", "Speichern als SVG-Datei", "Mein QR Code.svg", "image/svg+xml"},
    {ExportKind::Eps, "EPS", "Speichern als EPS-Datei", "Mein QR Code.eps", "application/postscript"},
};
// clang-format on

} // namespace

const ExportFormat* ExportFormat::find(QStringView name)
{
    for (const ExportFormat& format : kFormats)
        if (name.compare(QLatin1String(format.name), Qt::CaseInsensitive) == 0)
            return &format;
    // An empty name ends here too, so test the result before using it.
    return nullptr;
}

const ExportFormat& ExportFormat::of(ExportKind kind)
{
    for (const ExportFormat& format : kFormats)
        if (format.kind == kind)
            return format;
    // Undefined behaviour if reached: every ExportKind value needs its row in the table.
    Q_UNREACHABLE();
}

QString ExportFormat::defaultSuffix() const
{
    // Takes what follows the last dot, without the dot: "Mein QR Code.jpeg" gives "jpeg".
    return QFileInfo(QString::fromUtf8(suggestedName)).suffix();
}

std::span<const ExportFormat> ExportFormat::all()
{
    // A view in table order, Jpeg first and Eps last; nothing is copied.
    return kFormats;
}
