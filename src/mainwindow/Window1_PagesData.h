#pragma once

#include <QColor>
#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

// Read-only data of the content pages: popup rows, design values and colours.
namespace PagesData {

// Text colours of the small labels.
inline const QColor CounterGrey{0x80, 0x80, 0x80}; // template and character counters
inline const QColor CaptionGrey{0x81, 0x81, 0x81}; // caption of the purpose code
inline const QColor NoteRed{0xFF, 0x26, 0x00};     // note beside the PayPal.Me amount

// The 23 ISO 4217 currencies of the PayPal and bank-transfer pages, "EUR" first.
QStringList currencies();
// "Kein" (no zoom), then "1" to "23".
QStringList zoomRows();
// Map services of the coordinates page and of the address page.
QStringList geoProviders();
QStringList routeProviders();
// Map styles of the product's own map page.
QStringList mapStyles();
// The EPC purpose codes: an empty row (no code), then 73 rows "CODE – (Beschreibung)  ";
// the first four characters of a row are its code. The EPC data file stores the row
// index, so neither order nor number may change.
QStringList purposeCodeRows();

} // namespace PagesData
