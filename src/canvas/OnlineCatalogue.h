#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The online backgrounds: 137 pictures in 13 groups on the picture server, each known by
// its caption (the same in every language) and a path below the server's picture folder.
namespace OnlineCatalogue {

// The menu rows in order: the captions, with "-" for the separator between two groups.
QStringList menuRows();
// The path of the caption's picture below the picture folder ("spezial/herbst/herbst_1.webp"),
// letter case of the caption ignored; empty for a text that is no caption.
QString relativePath(const QString& caption);

// Folders of the pictures on the main and on the fallback server.
inline constexpr const char* MainFolder = "/sharing/qr_leinwand/";
inline constexpr const char* FallbackFolder = "/qr_leinwand/";

// The full address of a picture on the main server: base, folder, path.
QString pictureAddress(const QString& base, const QString& relativePath);
// The same picture on the fallback server: the main base and folder at the start replaced
// by the fallback's. An address that does not start with them is returned unchanged.
QString fallbackAddress(const QString& address, const QString& base, const QString& fallbackBase);

} // namespace OnlineCatalogue
