#pragma once

#include <QString>

// Map links of the two map pages: a place by its coordinates for four maps, and a place or
// the route to it by its postal address for two. The generate and the test button of a page
// both use these, so the browser opens exactly what the code holds. Every typed part is
// percent-encoded as UTF-8 ("ß" stays "ß", written "%C3%9F"), so no field can add a query
// parameter, a fragment or a path of its own.
namespace MapLinks {

// Rows of the coordinate page's provider popup.
enum class MapProvider { Google, Apple, OpenStreetMap, OpenFreeMap };

struct CoordinateForm
{
    MapProvider provider = MapProvider::Google;
    QString latitude;
    QString longitude;
    int zoom = 0; // 0: none chosen
    // Only the product's own map page reads these.
    QString style = QStringLiteral("Positron");
    bool optIn = true;
    QString title;
    QString subtitle;
    QString siteOrigin = QStringLiteral("https://www.veltrano.example"); // scheme and host
};

// The zoom of the product's map page when none is chosen.
inline constexpr int DefaultSiteZoom = 16;

// Why coordinates were refused.
enum class CoordinateError { None, Latitude, Longitude };

struct CoordinateLink
{
    QString link; // empty when refused
    CoordinateError error = CoordinateError::None;
    bool ok() const { return error == CoordinateError::None; }
};

// A coordinate as it goes into a link: trimmed, a decimal comma as a point, a leading "+"
// dropped; null unless it is a plain decimal number within ±limit.
QString coordinate(const QString& typed, double limit);

CoordinateLink coordinateLink(const CoordinateForm& form);

// Rows of the address page's provider popup.
enum class AddressProvider { Google, Apple };
enum class AddressMode { Place, Route };

struct Address
{
    QString street; // with the house number
    QString postcode;
    QString town;
    QString country;
};

QString addressLink(AddressProvider provider, AddressMode mode, const Address& address);

// The scale row a generate button presets while the settings let it (row n is scale n + 1);
// -1 where the scale stays as it is.
int scaleRow(MapProvider provider);
int scaleRow(AddressMode mode);

} // namespace MapLinks
