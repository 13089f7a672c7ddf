// The map links as data: coordinates (a comma or a point, signs, limits) for the four maps,
// and postal addresses for the place and route links of two providers, with the characters
// that would break a link if they were not encoded.
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include "generation/content/MapLinks.h"
#include "support/TestMain.h"

using namespace MapLinks;

// Qt Test keeps the cells of a data table as meta types, so a type of the project's own has to be
// declared before addColumn() and QFETCH() use it. The macro specialises a template and therefore
// stands at global scope, outside namespace MapLinks and ahead of the class whose tables use the
// types.
Q_DECLARE_METATYPE(MapLinks::MapProvider)
Q_DECLARE_METATYPE(MapLinks::AddressProvider)
Q_DECLARE_METATYPE(MapLinks::AddressMode)

class TestMaps : public QObject
{
    Q_OBJECT

private slots:
    // The limit tells the two axes apart: 90 for a latitude, 180 for a longitude, both ends
    // included. The expected value is the typed text with only outer spaces and a plus sign
    // removed and a comma turned into a point. "-90.0" stays "-90.0" and ".5" stays ".5", so a
    // coordinate() that printed a parsed double again would fail here.
    void coordinates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QString>("inLink"); // null: refused
        QTest::newRow("point") << "48.1374" << 90.0 << "48.1374";
        QTest::newRow("decimal comma") << "48,1374" << 90.0 << "48.1374";
        QTest::newRow("spaces around") << "  11.5755 \t" << 180.0 << "11.5755";
        QTest::newRow("negative") << "-33.8688" << 90.0 << "-33.8688";
        // A bare plus sign in a query is read as a space by many servers, so the sign must go
        // while a minus sign has to stay.
        QTest::newRow("plus sign dropped") << "+151.2093" << 180.0 << "151.2093";
        QTest::newRow("whole number") << "48" << 90.0 << "48";
        QTest::newRow("leading point") << ".5" << 90.0 << ".5";
        QTest::newRow("north pole") << "90" << 90.0 << "90";
        QTest::newRow("south pole") << "-90.0" << 90.0 << "-90.0";
        QTest::newRow("date line") << "-180" << 180.0 << "-180";
        // One step of the fourth decimal place past the limit. Together with "north pole", which
        // is accepted at exactly 90, it pins the comparison down from both sides.
        QTest::newRow("beyond the pole") << "90.0001" << 90.0 << QString();
        QTest::newRow("beyond the date line") << "180.5" << 180.0 << QString();
        QTest::newRow("far out of range") << "-1000" << 180.0 << QString();
        QTest::newRow("letters") << "Nord" << 90.0 << QString();
        // The narrow literals in these rows reach the QString columns decoded as UTF-8, so the
        // degree sign arrives as one character and must be refused as such.
        QTest::newRow("degree sign") << "48.1374°" << 90.0 << QString();
        QTest::newRow("two separators") << "48,137,4" << 90.0 << QString();
        QTest::newRow("space inside") << "48 1374" << 90.0 << QString();
        QTest::newRow("exponent") << "4.8e1" << 90.0 << QString();
        QTest::newRow("infinity") << "inf" << 90.0 << QString();
        QTest::newRow("not a number") << "nan" << 90.0 << QString();
        // If this text were copied into a link, the ampersand would end the coordinate and start a
        // second key.
        QTest::newRow("query characters") << "48&zoom=1" << 90.0 << QString();
        QTest::newRow("only a sign") << "-" << 90.0 << QString();
        QTest::newRow("blank") << "   " << 90.0 << QString();
        QTest::newRow("empty") << "" << 90.0 << QString();
    }
    // Runs one typed text through coordinate() and expects either the text for the link or a null
    // string as the refusal.
    void coordinates()
    {
        QFETCH(QString, typed);
        QFETCH(double, limit);
        QFETCH(QString, inLink);
        const QString result = coordinate(typed, limit);
        // QCOMPARE treats a null and an empty QString as equal, so the refusal needs this check of
        // its own. Without it, an empty but non-null result would pass for a refused coordinate.
        QCOMPARE(result.isNull(), inLink.isNull());
        QCOMPARE(result, inLink);
    }

    // A zoom of 0 means that the link names no zoom. Any other value changes the form of the link,
    // not just one number: Google gets another path and a map_action key, Apple a z key between q
    // and t, and OpenStreetMap moves zoom and position into the fragment.
    void coordinateLinks_data()
    {
        QTest::addColumn<MapProvider>("provider");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("link");
        const QString lat = QStringLiteral("48.1374");
        const QString lon = QStringLiteral("11.5755");
        // The links are compared as text, so the encoding counts too: the comma between the
        // coordinates is %2C for Google and stays a plain comma for Apple.
        QTest::newRow("google") << MapProvider::Google << lat << lon << 0
                                << "https://www.google.com/maps/search/?api=1&query=48.1374%2C11.5755";
        QTest::newRow("google, zoomed") << MapProvider::Google << lat << lon << 12
                                        << "https://www.google.com/maps/@?api=1&map_action=map&center=48.1374%2C11.5755"
                                           "&zoom=12";
        QTest::newRow("apple") << MapProvider::Apple << lat << lon << 0
                               << "http://maps.apple.com/?q=48.1374,11.5755&t=m";
        QTest::newRow("apple, zoomed") << MapProvider::Apple << lat << lon << 7
                                       << "http://maps.apple.com/?q=48.1374,11.5755&z=7&t=m";
        QTest::newRow("openstreetmap") << MapProvider::OpenStreetMap << lat << lon << 0
                                       << "https://www.openstreetmap.org/?mlat=48.1374&mlon=11.5755";
        // Zoom, latitude and longitude are separated by slashes behind the '#', in that order. The
        // mlat and mlon keys of the form without a zoom are gone.
        QTest::newRow("openstreetmap, zoomed") << MapProvider::OpenStreetMap << lat << lon << 12
                                               << "https://www.openstreetmap.org/#map=12/48.1374/11.5755";
        // Typed as people type them: a decimal comma, spaces, a sign.
        QTest::newRow("comma and spaces") << MapProvider::Apple << " 48,1374"
                                          << "11,5755 " << 0 << "http://maps.apple.com/?q=48.1374,11.5755&t=m";
        // The form takes the texts as typed, so coordinateLink() itself has to turn "-33,8688"
        // into "-33.8688". The caller does not prepare them.
        QTest::newRow("southern and western")
            << MapProvider::Google << "-33,8688"
            << "-70.6693" << 0 << "https://www.google.com/maps/search/?api=1&query=-33.8688%2C-70.6693";
        // Both values lie exactly on their limits and must be accepted: "-90" is kept as it is,
        // while "+180" loses its sign and becomes 180 in the link.
        QTest::newRow("the extremes") << MapProvider::OpenStreetMap << "-90"
                                      << "+180" << 23 << "https://www.openstreetmap.org/#map=23/-90/180";
    }
    // Style, title and opt-in are left at the defaults of CoordinateForm, because the links of
    // these three providers show none of them.
    void coordinateLinks()
    {
        QFETCH(MapProvider, provider);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(int, zoom);
        QFETCH(QString, link);
        CoordinateForm form;
        form.provider = provider;
        form.latitude = latitude;
        form.longitude = longitude;
        form.zoom = zoom;
        const CoordinateLink built = coordinateLink(form);
        QVERIFY(built.ok());
        QCOMPARE(built.link, link);
        // Strict mode rejects characters that a URL may not hold unencoded, such as a space, where
        // the tolerant mode would quietly repair them. It catches a wrongly encoded link even if
        // the expected text in the table has the same mistake.
        QVERIFY(QUrl(built.link, QUrl::StrictMode).isValid());
    }

    // The product's map page: every key always present, title and subtitle encoded.
    void siteMapLinks_data()
    {
        // Each row gives only the part of the link that varies. Style names are typed with
        // capitals and expected in lower case, and an empty title or subtitle still leaves its key
        // behind with an empty value.
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("optIn");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("query"); // after "lat=48.1374&lon=11.5755"
        // For this provider a zoom of 0 does not drop the key as it does for the others: the link
        // then carries zoom=16.
        QTest::newRow("defaults") << 0 << "Positron" << true << ""
                                  << ""
                                  << "&zoom=16&style=positron&title=&subtitle=&optin=yes";
        QTest::newRow("3D without opt-in") << 9 << "3D" << false << ""
                                           << ""
                                           << "&zoom=9&style=3d&title=&subtitle=&optin=no";
        QTest::newRow("umlauts and sharp s") << 16 << "Liberty" << true << "Café Müller"
                                             << "Große Straße"
                                             << "&zoom=16&style=liberty&title=Caf%C3%A9%20M%C3%BCller"
                                                "&subtitle=Gro%C3%9Fe%20Stra%C3%9Fe&optin=yes";
        // Each of these characters has a meaning in a link: '&' starts a new key, '#' the
        // fragment, '=' splits key from value, and '+' can be read as a space. All of them must
        // arrive percent-encoded inside the value.
        QTest::newRow("characters of a link") << 16 << "Dark" << true << "A&B #1 / 2"
                                              << "x=1?y+z"
                                              << "&zoom=16&style=dark&title=A%26B%20%231%20%2F%202"
                                                 "&subtitle=x%3D1%3Fy%2Bz&optin=yes";
        QTest::newRow("trimmed") << 16 << "Fiord" << true << "  Treffpunkt "
                                 << " \t"
                                 << "&zoom=16&style=fiord&title=Treffpunkt&subtitle=&optin=yes";
    }
    // Fills the form for the map page and checks the link twice: as text against the table, and
    // read back through QUrlQuery as a receiver would parse it.
    void siteMapLinks()
    {
        QFETCH(int, zoom);
        QFETCH(QString, style);
        QFETCH(bool, optIn);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, query);
        CoordinateForm form;
        form.provider = MapProvider::OpenFreeMap;
        // The comma and the outer spaces are deliberate. The expected link has lat=48.1374, so the
        // coordinates must be tidied on this provider's path as well.
        form.latitude = QStringLiteral(" 48,1374 ");
        form.longitude = QStringLiteral("11.5755");
        form.zoom = zoom;
        form.style = style;
        form.optIn = optIn;
        form.title = title;
        form.subtitle = subtitle;
        // The page's origin is handed in with the form, and the link must start with exactly this
        // value, followed by /map/.
        form.siteOrigin = QStringLiteral("https://maps.example.org");
        const CoordinateLink built = coordinateLink(form);
        QVERIFY(built.ok());
        QCOMPARE(built.link, QStringLiteral("https://maps.example.org/map/?lat=48.1374&lon=11.5755") + query);
        // A reader of the link gets back exactly what was typed, and no key more.
        const QUrlQuery keys{QUrl(built.link)};
        // The seven keys are lat, lon, zoom, style, title, subtitle and optin. With an unencoded
        // ampersand, the title "A&B #1 / 2" would be cut after the A and add an eighth key.
        QCOMPARE(keys.queryItems().size(), 7);
        // QUrlQuery does not turn '+' into a space, so the subtitle "x=1?y+z" comes back unchanged
        // only because its plus sign was written as %2B. The comparison trims the typed text since
        // the link holds it trimmed.
        QCOMPARE(keys.queryItemValue(QStringLiteral("title"), QUrl::FullyDecoded), title.trimmed());
        QCOMPARE(keys.queryItemValue(QStringLiteral("subtitle"), QUrl::FullyDecoded), subtitle.trimmed());
        QVERIFY(!QUrl(built.link).hasFragment());
    }

    void refusedCoordinates_data()
    {
        // The expected error is stored as an int, so CoordinateError needs no meta type
        // declaration and a failed comparison prints its number.
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<int>("error");
        QTest::newRow("latitude out of range") << "91"
                                               << "11" << int(CoordinateError::Latitude);
        QTest::newRow("latitude no number") << "Nord"
                                            << "11" << int(CoordinateError::Latitude);
        QTest::newRow("latitude blank") << " "
                                        << "11" << int(CoordinateError::Latitude);
        QTest::newRow("longitude out of range") << "48"
                                                << "-180.01" << int(CoordinateError::Longitude);
        QTest::newRow("longitude no number") << "48"
                                             << "11°" << int(CoordinateError::Longitude);
        // The latitude is reported first when both fields are wrong, so the user is told about one
        // field at a time, from the top.
        QTest::newRow("both wrong: latitude first") << "x"
                                                    << "y" << int(CoordinateError::Latitude);
    }
    void refusedCoordinates()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(int, error);
        // The check of the coordinates must not depend on the provider, so each row is run for all
        // four of them. The remaining fields of the form keep their defaults.
        for (const MapProvider provider :
             {MapProvider::Google, MapProvider::Apple, MapProvider::OpenStreetMap, MapProvider::OpenFreeMap}) {
            CoordinateForm form;
            form.provider = provider;
            form.latitude = latitude;
            form.longitude = longitude;
            const CoordinateLink built = coordinateLink(form);
            QCOMPARE(int(built.error), error);
            // A refusal comes with an empty link, so a caller has no half-built link to put into a
            // code.
            QVERIFY(built.link.isEmpty());
        }
    }

    // The providers put the four fields together differently. Google takes street, "postcode town"
    // and country with commas between them. Apple's place link starts with postcode and town, then
    // street and country, all joined by encoded spaces. Apple's route link keeps the order of the
    // fields and joins them with plain plus signs.
    void addressLinks_data()
    {
        QTest::addColumn<AddressProvider>("provider");
        QTest::addColumn<AddressMode>("mode");
        QTest::addColumn<QStringList>("address"); // street, postcode, town, country
        QTest::addColumn<QString>("link");
        const QStringList ems = {"Große Gasse 5", "123", "Bad Ems", "Deutschland"};
        QTest::newRow("google place") << AddressProvider::Google << AddressMode::Place << ems
                                      << "https://www.google.de/maps/search/Gro%C3%9Fe%20Gasse%205,123%20Bad%20Ems,"
                                         "Deutschland";
        QTest::newRow("apple place") << AddressProvider::Apple << AddressMode::Place << ems
                                     << "http://maps.apple.com/?q=123%20Bad%20Ems%20Gro%C3%9Fe%20Gasse%205%20"
                                        "Deutschland";
        QTest::newRow("google route") << AddressProvider::Google << AddressMode::Route << ems
                                      << "https://www.google.com/maps/dir/?api=1&destination=Gro%C3%9Fe%20Gasse%205,"
                                         "123%20Bad%20Ems,Deutschland";
        QTest::newRow("apple route") << AddressProvider::Apple << AddressMode::Route << ems
                                     << "http://maps.apple.com/?daddr=Gro%C3%9Fe%20Gasse%205+123+Bad%20Ems+"
                                        "Deutschland&dirflg=d&t=m";
        // The town holds a comma of its own. It has to become %2C, while the commas that Google's
        // links put between the parts stay plain; otherwise "Innere Stadt" would look like a part
        // of its own.
        const QStringList odd = {"Hof & Garten #3/4", "1010", "Wien, Innere Stadt", "Österreich"};
        QTest::newRow("google route, '&', '#', '/' and ','")
            << AddressProvider::Google << AddressMode::Route << odd
            << "https://www.google.com/maps/dir/?api=1&destination=Hof%20%26%20Garten%20%233%2F4,1010%20"
               "Wien%2C%20Innere%20Stadt,%C3%96sterreich";
        QTest::newRow("apple place, '&', '#', '/'")
            << AddressProvider::Apple << AddressMode::Place << odd
            << "http://maps.apple.com/?q=1010%20Wien%2C%20Innere%20Stadt%20Hof%20%26%20Garten%20%233%2F4%20"
               "%C3%96sterreich";
        QTest::newRow("google place, '/' stays in its part")
            << AddressProvider::Google << AddressMode::Place << odd
            << "https://www.google.de/maps/search/Hof%20%26%20Garten%20%233%2F4,1010%20Wien%2C%20Innere%20Stadt,"
               "%C3%96sterreich";
        // Each field is trimmed before it is joined. The empty country still gets its separator,
        // so the destination ends in a plus sign directly before &dirflg.
        QTest::newRow("spaces around the fields")
            << AddressProvider::Apple << AddressMode::Route << QStringList{" Am Markt 1 ", " 12345", "Berlin ", ""}
            << "http://maps.apple.com/?daddr=Am%20Markt%201+12345+Berlin+"
               "&dirflg=d&t=m";
    }
    void addressLinks()
    {
        QFETCH(AddressProvider, provider);
        QFETCH(AddressMode, mode);
        QFETCH(QStringList, address);
        QFETCH(QString, link);
        // The list in the table follows the order of the members of Address: street, postcode,
        // town, country. Swapping two entries in a row would still compile.
        const Address fields{address.at(0), address.at(1), address.at(2), address.at(3)};
        const QString built = addressLink(provider, mode, fields);
        QCOMPARE(built, link);
        const QUrl url(built, QUrl::StrictMode);
        QVERIFY(url.isValid());
        // No typed character can start a fragment or another query key.
        QVERIFY(!url.hasFragment());
        // Reading the address back from the query is done for two of the four kinds. Google's
        // place link carries the address in its path and has no query, and in Apple's route link
        // the separating plus signs would stay in the decoded text.
        if (provider == AddressProvider::Google && mode == AddressMode::Route) {
            const QUrlQuery keys(url);
            QCOMPARE(keys.queryItems().size(), 2);
            QCOMPARE(keys.queryItemValue(QStringLiteral("destination"), QUrl::FullyDecoded),
                     fields.street.trimmed() + QLatin1Char(',') + fields.postcode.trimmed() + QLatin1Char(' ')
                         + fields.town.trimmed() + QLatin1Char(',') + fields.country.trimmed());
        }
        if (provider == AddressProvider::Apple && mode == AddressMode::Place) {
            const QUrlQuery keys(url);
            QCOMPARE(keys.queryItems().size(), 1);
            // The fields are joined here as they stand in the table, without trimming; the rows
            // for Apple's place link have no spaces around their fields.
            QCOMPARE(keys.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
                     QStringList({fields.postcode, fields.town, fields.street, fields.country}).join(QLatin1Char(' ')));
        }
    }

    // scaleRow() returns the row to select in the window's scale popup, not the scale itself. The
    // rows count from 0 and the scales from 1, so row 5 is scale 6 and row 4 is scale 5. The page
    // tests check the same numbers from the user's side.
    void scaleRows()
    {
        // -1 stands for no preset: with Google coordinates the scale stays as the user has set it.
        QCOMPARE(scaleRow(MapProvider::Google), -1);
        QCOMPARE(scaleRow(MapProvider::Apple), 5);
        QCOMPARE(scaleRow(MapProvider::OpenStreetMap), 5);
        QCOMPARE(scaleRow(MapProvider::OpenFreeMap), 5);
        QCOMPARE(scaleRow(AddressMode::Place), 5);
        QCOMPARE(scaleRow(AddressMode::Route), 4);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output must be included after
// it, as on the next line. Without that include, the meta object of the class would be undefined
// when linking.
VELTRANO_TEST_MAIN(TestMaps)
#include "tst_maps.moc"
