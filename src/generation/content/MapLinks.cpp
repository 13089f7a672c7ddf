/*
 * Turns typed coordinates or a postal address into a link for the chosen map, with no state kept
 * between calls. coordinateLink() passes first the latitude and then the longitude through
 * coordinate() and stops at the first refusal, so its switch over the providers sees only checked
 * numbers. addressLink() refuses nothing: it trims and encodes the four parts and joins them as
 * the provider and mode call for. The scaleRow() overloads stand apart from both and only map a
 * choice to a popup row.
 */
#include "generation/content/MapLinks.h"

#include <QRegularExpression>

#include "generation/content/Escaping.h"

using Escaping::percentEncoded;

namespace MapLinks {

namespace {

const QString kGoogle = QStringLiteral("https://www.google.com");
const QString kGoogleGerman = QStringLiteral("https://www.google.de");
// Apple's map links are the plain http ones: the phones open them in the map app either way.
const QString kApple = QStringLiteral("http://maps.apple.com");
const QString kOpenStreetMap = QStringLiteral("https://www.openstreetmap.org");

// A space between two typed parts of one value.
const QString kSpace = QStringLiteral("%20");

} // namespace

QString coordinate(const QString& typed, double limit)
{
    QString text = typed.trimmed();
    // Replaced before the check, so a grouped number fails it: "1,234.5" becomes "1.234.5", whose
    // second point does not match.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // Plain decimals only: no exponent, no "inf", no grouping, which a map would misread.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!number.match(text).hasMatch())
        return {};
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Both limits are allowed themselves: 90 and -90 pass as latitudes.
    if (!ok || value < -limit || value > limit)
        return {};
    if (text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    // The text goes back and not the double, so the digits stay as typed: " +48,50 " gives
    // "48.50".
    return text;
}

CoordinateLink coordinateLink(const CoordinateForm& form)
{
    CoordinateLink result;
    // With both values wrong, only the latitude is reported. The checked numbers go into the links
    // unencoded, since only digits, a point and a minus can be left in them.
    const QString lat = coordinate(form.latitude, 90);
    if (lat.isNull()) {
        result.error = CoordinateError::Latitude;
        return result;
    }
    const QString lon = coordinate(form.longitude, 180);
    if (lon.isNull()) {
        result.error = CoordinateError::Longitude;
        return result;
    }
    const QString zoom = QString::number(form.zoom);
    // A negative zoom counts as none chosen, like 0.
    const bool zoomed = form.zoom > 0;
    switch (form.provider) {
    case MapProvider::Google:
        // The map view takes a zoom but sets no pin; without a zoom the search form marks the
        // place.
        result.link = zoomed
                          ? kGoogle + QStringLiteral("/maps/@?api=1&map_action=map&center=") + lat
                                + QStringLiteral("%2C") + lon + QStringLiteral("&zoom=") + zoom
                          : kGoogle + QStringLiteral("/maps/search/?api=1&query=") + lat + QStringLiteral("%2C") + lon;
        break;
    case MapProvider::Apple:
        result.link = kApple + QStringLiteral("/?q=") + lat + QLatin1Char(',') + lon
                      + (zoomed ? QStringLiteral("&z=") + zoom : QString()) + QStringLiteral("&t=m");
        break;
    case MapProvider::OpenStreetMap:
        // The "#map=" fragment only moves the view, while mlat and mlon set a marker.
        result.link = zoomed ? kOpenStreetMap + QStringLiteral("/#map=") + zoom + QLatin1Char('/') + lat
                                   + QLatin1Char('/') + lon
                             : kOpenStreetMap + QStringLiteral("/?mlat=") + lat + QStringLiteral("&mlon=") + lon;
        break;
    case MapProvider::OpenFreeMap:
        // siteOrigin is put in as it stands, so it must come without a slash at its end.
        result.link = form.siteOrigin + QStringLiteral("/map/?lat=") + lat + QStringLiteral("&lon=") + lon
                      + QStringLiteral("&zoom=") + (zoomed ? zoom : QString::number(DefaultSiteZoom))
                      + QStringLiteral("&style=") + percentEncoded(form.style.trimmed().toLower())
                      + QStringLiteral("&title=") + percentEncoded(form.title.trimmed()) + QStringLiteral("&subtitle=")
                      + percentEncoded(form.subtitle.trimmed()) + QStringLiteral("&optin=")
                      + (form.optIn ? QStringLiteral("yes") : QStringLiteral("no"));
        break;
    }
    return result;
}

QString addressLink(AddressProvider provider, AddressMode mode, const Address& address)
{
    // An empty part becomes an empty text, but its separators stay in the link.
    const QString s = percentEncoded(address.street.trimmed());
    const QString p = percentEncoded(address.postcode.trimmed());
    const QString o = percentEncoded(address.town.trimmed());
    const QString l = percentEncoded(address.country.trimmed());
    const QString comma = QStringLiteral(",");
    if (provider == AddressProvider::Google) {
        const QString where = s + comma + p + kSpace + o + comma + l;
        return mode == AddressMode::Place ? kGoogleGerman + QStringLiteral("/maps/search/") + where
                                          : kGoogle + QStringLiteral("/maps/dir/?api=1&destination=") + where;
    }
    if (mode == AddressMode::Place)
        return kApple + QStringLiteral("/?q=") + p + kSpace + o + kSpace + s + kSpace + l;
    const QString plus = QStringLiteral("+");
    // These plus signs are separators added after the encoding and read as blanks in a query;
    // encoding the joined text would turn them into "%2B".
    return kApple + QStringLiteral("/?daddr=") + s + plus + p + plus + o + plus + l + QStringLiteral("&dirflg=d&t=m");
}

int scaleRow(MapProvider provider)
{
    return provider == MapProvider::Google ? -1 : 5;
}

int scaleRow(AddressMode mode)
{
    return mode == AddressMode::Place ? 5 : 4;
}

} // namespace MapLinks
