#pragma once

#include <QString>
#include <QStringView>
#include <span>

// The kinds of export that end in a file of ours: pictures of the preview and the code
// again as a vector document. The export windows (Word, PDF, embedded pictures) are not
// here; they write their own files.
enum class ExportKind { Jpeg, Png, Tiff, Bmp, Gif, Hdr, WebP, Tga, Svg, Eps };

struct ExportFormat
{
    ExportKind kind;
    const char* name;          // the kind's text as the menus pass it ("WebP")
    const char* dialogTitle;   // German in every language, like the suggested name
    const char* suggestedName; // "Mein QR Code.jpeg"
    const char* fileTypeName;  // the registered file type the dialog filters by

    bool isVector() const { return kind == ExportKind::Svg || kind == ExportKind::Eps; }
    // The extension the save dialog gives a name typed without one: the suggested name's.
    QString defaultSuffix() const;

    // The row of a kind text, whatever its letter case ("png" is "PNG"); nullptr for every
    // other text, the window kinds included.
    static const ExportFormat* find(QStringView name);
    static const ExportFormat& of(ExportKind kind);
    static std::span<const ExportFormat> all();
};
