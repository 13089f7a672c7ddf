// The two map pages driven as a user drives them: the coordinate page's map choice with its
// captions and options, the buttons that follow the coordinates, the map link written into
// the code or opened in the browser, refused coordinates, the privacy notice of the opt-in;
// and the address page's place and route links with the heading that follows provider and
// mode.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "mainwindow/MenuBar1.h"
#include "support/FormKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "support/WidgetTestKit.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/TabPanel.h"
#include "widgets/tooltip/RaziduzoTooltip.h"

using namespace FormKit;

namespace {

// These are the numbers that showPage() takes: 5 brings up the page with the coordinates and 6 the
// one with the postal address.
constexpr int kGeodatenPage = 5;
constexpr int kOrtungPage = 6;

// A message dialog as one line: icon|title|message|action|alternate|cancel.
QString dialogLine(const TestPlatform::Dialog& d)
{
    // The icon fills %1 in a call of its own; the five texts then go in together, so that a
    // percent sign with a digit inside one of them is not taken for a further placeholder. The
    // test of the notice splits the line at '|' again, which works only while no text contains
    // that character.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(int(d.icon))
        .arg(d.title, d.message, d.action, d.alternate, d.cancel);
}

QComboBox* popup(const char* name)
{
    return find<QComboBox>(name);
}

QLineEdit* edit(const char* name)
{
    return find<QLineEdit>(name);
}

CustomButton* button(const char* name)
{
    return find<CustomButton>(name);
}

// The pages of this test live in the first tab, whose caption changes with the chosen map service.
QString tabCaption()
{
    return window()->TabPanel1->TabCaption(0);
}

// Returns the text of the popup, not its row: row 2 reads "3". Tests select by row and compare by
// text, so the two numbers differ by one.
QString currentScale()
{
    return windowControl<QComboBox>("PopupMenu1")->currentText();
}

// The six options of the product's map page, shown ('+') or hidden ('-').
QString siteOptions()
{
    // The string follows the order of the names below, one character each, so "++++++" means all
    // six are shown. isHidden() asks whether the widget itself was hidden, whereas isVisible()
    // would also be false whenever a parent is not on the screen.
    QString shown;
    for (const char* name : {"Label29", "chkOptIn", "Label34", "popKartenstil", "txtTitel", "txtUntertitel"})
        shown += find<QWidget>(name)->isHidden() ? QLatin1Char('-') : QLatin1Char('+');
    return shown;
}

// Selects a row so that the handlers of the popup run even if that row is already selected.
void choose(const char* name, int row)
{
    QComboBox* box = popup(name);
    // QComboBox sends no change signal when it is given the row it already has. Going through -1
    // forces one: a popup at row 0 asked for row 0 goes 0, -1, 0. The handlers therefore also see
    // the state with nothing selected.
    if (box->currentIndex() == row)
        box->setCurrentIndex(-1);
    box->setCurrentIndex(row);
}

// The complete German notice, compared word for word with the message of the dialog. Its first
// line repeats the dialog's title, and an empty line separates the paragraphs.
const QString OptInNoticeGerman = QStringLiteral(
    "Opt-In ist deaktiviert\n\n"
    "Die externe Kartenansicht wird beim Aufruf des QR-Codes sofort geladen.\n\n"
    "Dabei wird unmittelbar eine Verbindung zu den für die Kartenbereitstellung eingesetzten externen Servern "
    "hergestellt. Die IP-Adresse des aufrufenden Geräts wird dabei technisch an diese Server übermittelt.\n\n"
    "Aus Datenschutzgründen empfehlen wir, das Opt-In aktiviert zu lassen. Dann wird die externe Kartenansicht erst "
    "geladen, nachdem der Nutzer „Karte laden“ ausgewählt hat.\n\n"
    "Die Entscheidung über die Verwendung dieser Einstellung und deren datenschutzrechtliche Zulässigkeit liegt beim "
    "Ersteller bzw. Betreiber des QR-Codes. Der Veltrano und dessen Entwickler übernehmen keine Verantwortung für die "
    "konkrete Einbindung und Nutzung durch Dritte.");

} // namespace

// All tests share one window and one test platform, which records opened links and dialogs. Text
// fields and popups keep their values from one test to the next, so a test either sets what it
// depends on or puts back what it changed. The order of the slots is the order in which they run.
class TestMapsPages : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();

private slots:
    // The platform is put in place before the window is opened, so that whatever the window asks
    // of it from the start goes to the recording one. Dialogs are answered at once with their main
    // button; a real one would wait for a user.
    void initTestCase()
    {
        platform.dialogAnswer = Platform::Answer::Action;
        Platform::setInstance(&platform);
        open();
    }

    // The platform is a member of this object. The global pointer to it has to be reset before the
    // object is destroyed, or it would dangle.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // Qt Test calls this before each row of a data table too, not just once per test function.
    // Each row therefore starts in German, with the scale preset switched on and with no links,
    // dialogs or toasts left from the row before.
    void init()
    {
        useLanguage(QStringLiteral("DE"));
        // scaleStaysWhenTheSettingIsOff() switches this off and leaves it so; the tests after it
        // depend on it being set again here.
        App::instance()->settScaleUeberschreiben = true;
        platform.forget();
        platform.dialogs.clear();
        clearToasts();
        window()->TabPanel1->setSelectedPanelIndex(0);
    }

    void cleanup() { settle(); }

    // The map choice: tab caption, title, description, the zoom popup and the map page's options.
    void providerChoice_data()
    {
        // Of the description only the beginning is given, which is enough to tell the services and
        // languages apart. The last column has the form that siteOptions() returns.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("provider");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("descriptionStart");
        QTest::addColumn<bool>("zoomEnabled");
        QTest::addColumn<QString>("zoom");
        QTest::addColumn<QString>("options");
        // The test has just set the zoom to 12 under Apple Maps. Google must nevertheless show
        // "Kein" in a disabled popup, since a zoom left on display would promise something that
        // has no effect here.
        QTest::newRow("Google") << "DE" << 0 << "Google Maps (Geodaten)"
                                << "Geodaten: Google Maps"
                                << "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Google Maps" << false
                                << "Kein"
                                << "------";
        QTest::newRow("Apple") << "DE" << 1 << "Apple Karten (Geodaten)"
                               << "Geodaten: Apple Karten"
                               << "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Apple Karten (bspw."
                               << true << "12"
                               << "------";
        QTest::newRow("OpenStreetMap") << "DE" << 2 << "OpenStreetMap (Geodaten)"
                                       << "Geodaten: OpenStreetMap"
                                       << "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in OpenStreetMap"
                                       << true << "12"
                                       << "------";
        // The map page comes with a zoom of 16 of its own and does not take over the 12 chosen
        // under Apple Maps. It is the one choice that shows the six further options.
        QTest::newRow("map page") << "DE" << 3 << "OpenFreeMap (Geodaten)"
                                  << "Geodaten: OpenFreeMap mit verschiedenen Darstellungen"
                                  << "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in OpenFreeMap" << true
                                  << "16"
                                  << "++++++";
        // The entry "Kein" is expected in German in the English window as well: the entries of the
        // zoom popup are not translated.
        QTest::newRow("Google, English") << "EN" << 0 << "Google Maps (Geodata)"
                                         << "Geodata: Google Maps"
                                         << "Create a QR-Code that displays an address directly in Google Maps."
                                         << false << "Kein"
                                         << "------";
        QTest::newRow("Apple, English") << "EN" << 1 << "Apple Maps (Geodata)"
                                        << "Geodata: Apple Maps"
                                        << "Create a QR-Code that displays an address directly in Apple Maps (e.g."
                                        << true << "12"
                                        << "------";
        QTest::newRow("map page, English")
            << "EN" << 3 << "OpenFreeMap (Geodata)"
            << "Geodata: OpenFreeMap with different representations"
            << "Create a QR-Code that displays an address directly in OpenFreeMap." << true << "16"
            << "++++++";
    }
    // Starts from Apple Maps with a known zoom, changes to the service of the row, and then
    // compares everything on the page that depends on that choice.
    void providerChoice()
    {
        QFETCH(QString, language);
        QFETCH(int, provider);
        QFETCH(QString, tab);
        QFETCH(QString, title);
        QFETCH(QString, descriptionStart);
        QFETCH(bool, zoomEnabled);
        QFETCH(QString, zoom);
        QFETCH(QString, options);
        showPage(kGeodatenPage);
        // The language is set before the map is chosen, so the texts compared below are those that
        // the choice writes in that language.
        useLanguage(language);
        // A zoom chosen for Apple Maps survives the change to OpenStreetMap and back.
        choose("popAnbieter", 1);
        popup("popZoomfaktor")->setCurrentIndex(12);
        // In the Apple rows this selects the service that is already selected. Because choose()
        // goes through -1, the handler runs again, and the zoom of 12 has to survive that too.
        choose("popAnbieter", provider);
        QCOMPARE(tabCaption(), tab);
        QCOMPARE(find<QLabel>("lblGeoTitel")->text(), title);
        // On a failure the second argument prints the whole description, since QVERIFY2 alone
        // would only report that the beginning did not match.
        QVERIFY2(find<QLabel>("lblGeoText")->text().startsWith(descriptionStart),
                 qPrintable(find<QLabel>("lblGeoText")->text()));
        QCOMPARE(popup("popZoomfaktor")->isEnabled(), zoomEnabled);
        QCOMPARE(popup("popZoomfaktor")->currentText(), zoom);
        QCOMPARE(siteOptions(), options);
        saveScreenshot(*window(), QStringLiteral("maps_") + QString::fromUtf8(QTest::currentDataTag()));
    }

    // The template names the first tab as the choice of its map service does, whatever
    // service was chosen before, and a later change of page keeps that name.
    void templateNamesTheTabAsTheMapChoiceDoes_data()
    {
        // The column "before" is the map service selected when the template is chosen. The
        // template leads to Google Maps, so the expected caption is Google's in each row, also
        // where Apple was selected.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("tab");
        QTest::newRow("German, Google before") << "DE" << 0 << "Google Maps (Geodaten)";
        QTest::newRow("English, Google before") << "EN" << 0 << "Google Maps (Geodata)";
        QTest::newRow("English, Apple before") << "EN" << 1 << "Google Maps (Geodata)";
    }
    void templateNamesTheTabAsTheMapChoiceDoes()
    {
        QFETCH(QString, language);
        QFETCH(int, before);
        QFETCH(QString, tab);
        showPage(kGeodatenPage);
        useLanguage(language);
        // Leaves a known service selected and then turns to another page, so the template has to
        // bring back the coordinate page and set the service itself.
        choose("popAnbieter", before);
        showPage(0);
        QVERIFY(MenuBar1::instance()->Choose(QStringLiteral("MapsGeodatenKarten")));
        QCOMPARE(tabCaption(), tab);
        saveScreenshot(*window(), QStringLiteral("maps_template_") + QString::fromUtf8(QTest::currentDataTag()));
        // Away to Apple and back to Google: now the caption is written by the map choice and no
        // longer by the template. Both ways must give the same text.
        choose("popAnbieter", 1);
        choose("popAnbieter", 0);
        QCOMPARE(tabCaption(), tab);
        // Leaving the page and returning to it must not bring back a general caption in place of
        // the one with the service.
        showPage(0);
        showPage(kGeodatenPage);
        QCOMPARE(tabCaption(), tab);
    }

    // The hidden options keep their values; another language code changes no text.
    void hiddenOptionsKeepTheirValues()
    {
        // Fills in two of the map page's options, hides them by choosing Google, and looks at them
        // again after a change of language.
        showPage(kGeodatenPage);
        choose("popAnbieter", 3);
        edit("txtTitel")->setText(QStringLiteral("Treffpunkt"));
        popup("popKartenstil")->setCurrentIndex(3);
        choose("popAnbieter", 0);
        QCOMPARE(siteOptions(), QStringLiteral("------"));
        // There are no French texts, so the heading compared below has to be the German one.
        useLanguage(QStringLiteral("FR"));
        choose("popAnbieter", 3);
        QCOMPARE(siteOptions(), QStringLiteral("++++++"));
        QCOMPARE(edit("txtTitel")->text(), QStringLiteral("Treffpunkt"));
        QCOMPARE(popup("popKartenstil")->currentText(), QStringLiteral("Dark"));
        // A code without texts of its own shows the German ones.
        QCOMPARE(find<QLabel>("lblGeoTitel")->text(),
                 QStringLiteral("Geodaten: OpenFreeMap mit verschiedenen Darstellungen"));
        // The window is shared, so the title and the map style are put back; the later row "map
        // page with title" expects style=positron in its link.
        edit("txtTitel")->clear();
        popup("popKartenstil")->setCurrentIndex(0);
    }

    void buttonsFollowTheCoordinates_data()
    {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both") << "48.1"
                              << "11.5"
                              << "" << true;
        // The buttons only ask whether both fields hold some text, and a single space is enough.
        // Whether it is a usable coordinate is decided when a button is pressed, as
        // refusedCoordinates() shows.
        QTest::newRow("a space and a letter") << " "
                                              << "x"
                                              << "" << true;
        // A title does not make up for a missing coordinate, neither here nor in the row without
        // both.
        QTest::newRow("latitude only, with a title") << "48.1"
                                                     << ""
                                                     << "Titel" << false;
        QTest::newRow("longitude only") << ""
                                        << "11.5"
                                        << "" << false;
        QTest::newRow("none") << ""
                              << ""
                              << "Titel" << false;
    }
    void buttonsFollowTheCoordinates()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, title);
        QFETCH(bool, enabled);
        showPage(kGeodatenPage);
        edit("txtBreitengrad")->setText(latitude);
        edit("txtLaengengrad")->setText(longitude);
        edit("txtTitel")->setText(title);
        // The subtitle is changed and cleared after the coordinates are in place. An edit in a
        // field that does not matter for the buttons must leave their state as the coordinates
        // determine it.
        edit("txtUntertitel")->setText(QStringLiteral("x"));
        edit("txtUntertitel")->clear();
        QCOMPARE(button("pbGeoTest")->isEnabled(), enabled);
        QCOMPARE(button("pbGeoGEN")->isEnabled(), enabled);
        edit("txtTitel")->clear();
    }

    // Generate writes the link with the scale preset; test opens the very same link.
    void coordinateLinks_data()
    {
        // The zoom column is a row of the zoom popup; row 0 stands for no zoom and the later rows
        // read like their number. The provider is likewise a row of its popup, from Google at 0 to
        // the map page at 3.
        QTest::addColumn<int>("provider");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("scale"); // empty: as it was
        QTest::newRow("Google") << 0 << "48.1374"
                                << "11.5755" << 0 << ""
                                << "https://www.google.com/maps/search/?api=1&query=48.1374%2C11.5755"
                                << "";
        // With both a comma and a sign typed, the link must hold 48.1374,11.5755. Apple's preset
        // is row 5 of the scale popup, which reads "6".
        QTest::newRow("Apple, comma and sign") << 1 << " 48,1374 "
                                               << "+11,5755" << 0 << ""
                                               << "http://maps.apple.com/?q=48.1374,11.5755&t=m"
                                               << "6";
        QTest::newRow("Apple, zoomed") << 1 << "48.1374"
                                       << "11.5755" << 12 << ""
                                       << "http://maps.apple.com/?q=48.1374,11.5755&z=12&t=m"
                                       << "6";
        QTest::newRow("OpenStreetMap, zoomed, southern") << 2 << "-33.8688"
                                                         << "151.2093" << 12 << ""
                                                         << "https://www.openstreetmap.org/#map=12/-33.8688/151.2093"
                                                         << "6";
        // The title holds an accent, spaces, '&', '#' and '/', which all have to survive the way
        // from the text field to the link as parts of one value.
        QTest::newRow("map page with title") << 3 << "48.1374"
                                             << "11.5755" << 16 << "Café & Bar #1 / Süd"
                                             << "https://www.veltrano.example/map/?lat=48.1374&lon=11.5755&zoom=16"
                                                "&style=positron&title=Caf%C3%A9%20%26%20Bar%20%231%20%2F%20S%C3%BCd"
                                                "&subtitle=&optin=yes"
                                             << "6";
    }
    void coordinateLinks()
    {
        QFETCH(int, provider);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(int, zoom);
        QFETCH(QString, title);
        QFETCH(QString, link);
        QFETCH(QString, scale);
        showPage(kGeodatenPage);
        // Row 2 reads "3", a scale that none of the presets gives. A changed scale can therefore
        // be told from one left alone.
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(2);
        settle();
        // The map goes first and the zoom second: choosing a service sets the zoom popup to a
        // value of its own, for instance 16 on the map page, and would overwrite a zoom chosen
        // earlier.
        choose("popAnbieter", provider);
        popup("popZoomfaktor")->setCurrentIndex(zoom);
        type(edit("txtBreitengrad"), latitude);
        type(edit("txtLaengengrad"), longitude);
        edit("txtTitel")->setText(title);

        // Testing a link must not touch the code. The text before the press is kept so that it can
        // be compared with the text after it.
        const QString before = payload();
        press(button("pbGeoTest"));
        QCOMPARE(platform.opened.size(), 1);
        // The fully encoded form keeps the percent sequences of the link. The default form would
        // show some of them decoded, and the comparison with the table would fail.
        QCOMPARE(platform.opened.first().toString(QUrl::FullyEncoded), link);
        QCOMPARE(payload(), before);
        QCOMPARE(currentScale(), QStringLiteral("3"));

        // Only now may the scale change, to the preset of the service, or stay at "3" for Google,
        // which has none.
        press(button("pbGeoGEN"));
        QCOMPARE(currentScale(), scale.isEmpty() ? QStringLiteral("3") : scale);
        verifyPreviewReads(link);
        // A link that worked is not announced: neither button may have raised a toast.
        QCOMPARE(toastCount(), 0);
        edit("txtTitel")->clear();
    }

    // Takes OpenStreetMap because it has a scale preset: with the setting on, the scale would
    // change to "6". With the setting off it has to stay at "3", while the link is written as
    // usual.
    void scaleStaysWhenTheSettingIsOff()
    {
        App::instance()->settScaleUeberschreiben = false;
        showPage(kGeodatenPage);
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(2);
        choose("popAnbieter", 2);
        // Set after the service was chosen, which may have put another zoom into the popup.
        // Without a zoom the link takes the form with mlat and mlon.
        popup("popZoomfaktor")->setCurrentIndex(0);
        type(edit("txtBreitengrad"), QStringLiteral("48.1"));
        type(edit("txtLaengengrad"), QStringLiteral("11.5"));
        press(button("pbGeoGEN"));
        QCOMPARE(payload(), QStringLiteral("https://www.openstreetmap.org/?mlat=48.1&mlon=11.5"));
        QCOMPARE(currentScale(), QStringLiteral("3"));
    }

    // A coordinate that is no number, or off the globe, is refused with a message.
    void refusedCoordinates_data()
    {
        // Each message names the field at fault, its range and an example. The rows cover a number
        // out of range and a text that is no number for both fields.
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("message");
        QTest::newRow("latitude beyond the pole") << "91"
                                                  << "11.5"
                                                  << "Der Breitengrad muss eine Zahl zwischen -90 und 90 sein, zum "
                                                     "Beispiel 48.1374.";
        QTest::newRow("latitude as words") << "Nord"
                                           << "11.5"
                                           << "Der Breitengrad muss eine Zahl zwischen -90 und 90 sein, zum Beispiel "
                                              "48.1374.";
        QTest::newRow("longitude with degree sign") << "48.1"
                                                    << "11.5°"
                                                    << "Der Längengrad muss eine Zahl zwischen -180 und 180 sein, zum "
                                                       "Beispiel 11.5755.";
        QTest::newRow("longitude out of range") << "48.1"
                                                << "-200"
                                                << "Der Längengrad muss eine Zahl zwischen -180 und 180 sein, zum "
                                                   "Beispiel 11.5755.";
    }
    void refusedCoordinates()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, message);
        showPage(kGeodatenPage);
        choose("popAnbieter", 0);
        // A known text in the payload field. If it is still there at the end, the refused
        // coordinates have not overwritten what the user had.
        FormKit::payloadArea()->setPlainText(QStringLiteral("vorher"));
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(2);
        type(edit("txtBreitengrad"), latitude);
        type(edit("txtLaengengrad"), longitude);
        // Both buttons go through the same check. The toasts are cleared before each press, so the
        // message found belongs to this button and not to the one before.
        for (const char* name : {"pbGeoGEN", "pbGeoTest"}) {
            clearToasts();
            press(button(name));
            QCOMPARE(toastMessage(QStringLiteral("Koordinaten prüfen")), message);
        }
        // Checked once after both presses: no link was opened, and the text and the scale of the
        // code are unchanged.
        QVERIFY(platform.opened.isEmpty());
        QCOMPARE(payload(), QStringLiteral("vorher"));
        QCOMPARE(currentScale(), QStringLiteral("3"));
    }

    // Switching the opt-in off brings up the notice, switching it on does not. Switching it off
    // again brings it up once more, this time in English.
    void optInNotice()
    {
        showPage(kGeodatenPage);
        choose("popAnbieter", 3);
        // Row 1 is "Nein". It is set directly and not through choose(), whose detour over -1 could
        // start the handler an additional time and spoil the count of the dialogs.
        popup("chkOptIn")->setCurrentIndex(1);
        QCOMPARE(platform.dialogs.size(), 1);
        // The parts are icon, title, message, main button, second button and cancel button, in the
        // order that dialogLine() joins them.
        const QStringList parts = dialogLine(platform.dialogs.first()).split(QLatin1Char('|'));
        QCOMPARE(parts.at(0), QString::number(int(Platform::Icon::Warning)));
        QCOMPARE(parts.at(1), QStringLiteral("Opt-In ist deaktiviert"));
        QCOMPARE(parts.at(2), OptInNoticeGerman);
        QCOMPARE(parts.at(3), QStringLiteral("OK"));
        // The notice informs and does not undo the choice: after the dialog the popup still says
        // "Nein".
        QCOMPARE(popup("chkOptIn")->currentText(), QStringLiteral("Nein"));
        popup("chkOptIn")->setCurrentIndex(0);
        // The count is still 1, so going back to "Ja" has raised no second dialog.
        QCOMPARE(platform.dialogs.size(), 1);
        useLanguage(QStringLiteral("EN"));
        popup("chkOptIn")->setCurrentIndex(1);
        QCOMPARE(platform.dialogs.size(), 2);
        // The beginning is enough to prove the language. The leading 1 is the number of the
        // warning icon, and the title appears twice because the message repeats it as its first
        // line.
        QVERIFY(dialogLine(platform.dialogs.last())
                    .startsWith(QStringLiteral("1|Opt-in is disabled|Opt-in is disabled\n\nThe "
                                               "external map will be loaded immediately")));
        // The link now says no.
        type(edit("txtBreitengrad"), QStringLiteral("1"));
        type(edit("txtLaengengrad"), QStringLiteral("2"));
        press(button("pbGeoGEN"));
        // optin is the last key of the link, so the end of the text is all that needs checking.
        // Map page and opt-in are still as chosen above.
        QVERIFY2(payload().endsWith(QStringLiteral("&optin=no")), qPrintable(payload()));
        // Back to the default, because the choice outlives this test in the shared window.
        popup("chkOptIn")->setCurrentIndex(0);
    }

    // The icon shows its tooltip in the language that holds when the pointer enters it, and opens
    // a help page when clicked.
    void helpIcon()
    {
        showPage(kGeodatenPage);
        Canvas* icon = find<Canvas>("canHelpGeodaten");
        RaziduzoTooltip* tooltips = window()->tooltipController;
        useLanguage(QStringLiteral("EN"));
        Enter(icon);
        RaziduzoTooltip::ItemPtr item = tooltips->Item(icon);
        QVERIFY(item);
        QCOMPARE(item->Text(), QStringLiteral("How do I get the geodata?"));
        QCOMPARE(icon->cursor().shape(), Qt::PointingHandCursor);
        Leave(icon);
        useLanguage(QStringLiteral("DE"));
        Enter(icon);
        // The second visit must reuse the tooltip of the first and only give it the new text. A
        // new item for each visit would pile up tooltips for the same icon.
        QCOMPARE(tooltips->Item(icon), item);
        QCOMPARE(item->Text(), QStringLiteral("Wie bekomme ich die Geodaten?"));
        Leave(icon);
        // A click consists of both events at the same point inside the icon. The size below counts
        // one opened link, so press and release together may open it only once.
        Send(icon, QEvent::MouseButtonPress, QPoint(4, 4));
        Send(icon, QEvent::MouseButtonRelease, QPoint(4, 4));
        QCOMPARE(platform.opened.size(), 1);
        QCOMPARE(platform.opened.first().scheme(), QStringLiteral("https"));
    }

    // Heading and explanation follow provider and mode, German in either language.
    void addressHeadings()
    {
        // Goes round provider and mode in such an order that each step changes only one of them:
        // route with Google, route with Apple, place with Apple. The heading has to follow either
        // change.
        showPage(kOrtungPage);
        useLanguage(QStringLiteral("EN"));
        choose("popOrtungAnbieter", 0);
        auto* place = find<CustomRadioButton>("RGortung1");
        auto* route = find<CustomRadioButton>("RGortung2");
        // The click goes to the left end of the radio button at half its height, not to the
        // centre, which may lie beyond a short caption.
        QTest::mouseClick(route, Qt::LeftButton, Qt::NoModifier, QPoint(6, route->height() / 2));
        QVERIFY(route->Value());
        // Choosing one of the two modes has to release the other, since the link is built for
        // exactly one of them.
        QVERIFY(!place->Value());
        QCOMPARE(find<QLabel>("lblOrtungTitel")->text(), QStringLiteral("Navigation zur Adresse (mit Google Maps)"));
        // The two providers are described differently: Google's text says that the route starts
        // from the user's location, and Apple's leaves that out. Neither text can be made from the
        // other by exchanging the name.
        QCOMPARE(find<QLabel>("lblOrtungText")->text(),
                 QStringLiteral("Erstellen Sie einen QR-Code, welcher eine direkte Navigation, ausgehend von Ihrem "
                                "Standort, auf eine von Ihnen eingegebene Adresse anbietet (in Google Maps)."));
        choose("popOrtungAnbieter", 1);
        QCOMPARE(find<QLabel>("lblOrtungTitel")->text(), QStringLiteral("Navigation zur Adresse (mit Apple Karten)"));
        QCOMPARE(find<QLabel>("lblOrtungText")->text(),
                 QStringLiteral("Erstellen Sie einen QR-Code, welcher eine direkte Navigation auf eine von Ihnen "
                                "eingegebene Adresse anbietet (in Apple Karten)."));
        QTest::mouseClick(place, Qt::LeftButton, Qt::NoModifier, QPoint(6, place->height() / 2));
        QVERIFY(place->Value());
        QCOMPARE(find<QLabel>("lblOrtungTitel")->text(), QStringLiteral("Ort in Apple Karten anzeigen"));
        QCOMPARE(find<QLabel>("lblOrtungText")->text(),
                 QStringLiteral("Erstellen Sie einen QR-Code, welcher direkt auf eine von Ihnen eingegebene Adresse "
                                "verweist (in Apple Karten)."));
    }

    void addressLinks_data()
    {
        // The column "route" picks the mode: false is the place, true the way there. The scale
        // depends on the mode and not on the provider: "6" for a place, "5" for a route, the rows
        // 5 and 4 that scaleRow() returns.
        QTest::addColumn<int>("provider");
        QTest::addColumn<bool>("route");
        QTest::addColumn<QStringList>("address");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("scale");
        const QStringList ems = {"Große Gasse 5", "123", "Bad Ems", "Deutschland"};
        QTest::newRow("Google place") << 0 << false << ems
                                      << "https://www.google.de/maps/search/Gro%C3%9Fe%20Gasse%205,123%20Bad%20Ems,"
                                         "Deutschland"
                                      << "6";
        QTest::newRow("Apple place") << 1 << false << ems
                                     << "http://maps.apple.com/?q=123%20Bad%20Ems%20Gro%C3%9Fe%20Gasse%205%20"
                                        "Deutschland"
                                     << "6";
        QTest::newRow("Google route") << 0 << true << ems
                                      << "https://www.google.com/maps/dir/?api=1&destination=Gro%C3%9Fe%20Gasse%205,"
                                         "123%20Bad%20Ems,Deutschland"
                                      << "5";
        // The plus signs in this link separate the fields and stay plain, while the characters
        // typed into the street are percent-encoded. A reader can tell the one from the other.
        QTest::newRow("Apple route, '&', '#', '/'")
            << 1 << true << QStringList{"Hof & Garten #3/4", "1010", "Wien", "Österreich"}
            << "http://maps.apple.com/?daddr=Hof%20%26%20Garten%20%233%2F4+1010+Wien+%C3%96sterreich&dirflg=d&t=m"
            << "5";
    }
    // Enters an address as a user would, then presses the test button and the generate button in
    // turn. Both must lead to the same link, but only the second may change the code.
    void addressLinks()
    {
        QFETCH(int, provider);
        QFETCH(bool, route);
        QFETCH(QStringList, address);
        QFETCH(QString, link);
        QFETCH(QString, scale);
        showPage(kOrtungPage);
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(2);
        settle();
        choose("popOrtungAnbieter", provider);
        auto* mode = find<CustomRadioButton>(route ? "RGortung2" : "RGortung1");
        QTest::mouseClick(mode, Qt::LeftButton, Qt::NoModifier, QPoint(6, mode->height() / 2));
        // Makes sure that the click has taken effect. Otherwise a wrong link further down would
        // point to the building of links instead of the missed radio button.
        QVERIFY(mode->Value());
        // The order matches the lists in the table: street, postcode, town, country. The loop
        // pairs fields and texts by their index.
        const char* fields[] = {"txtOrtungStrasse", "txtOrtungPLZ", "txtOrtungOrt", "txtOrtungLand"};
        for (int i = 0; i < 4; ++i)
            type(edit(fields[i]), address.at(i));

        const QString before = payload();
        // The test button comes first, while the scale is still "3" and the old text is in place,
        // so any side effect of it would show.
        press(button("pbOrtungTest"));
        QCOMPARE(platform.opened.size(), 1);
        QCOMPARE(platform.opened.first().toString(QUrl::FullyEncoded), link);
        QCOMPARE(payload(), before);
        QCOMPARE(currentScale(), QStringLiteral("3"));

        press(button("pbOrtungGEN"));
        QCOMPARE(currentScale(), scale);
        verifyPreviewReads(link);
        saveScreenshot(*window(), QStringLiteral("address_") + QString::fromUtf8(QTest::currentDataTag()));
    }

    void emptyAddressIsRefused()
    {
        showPage(kOrtungPage);
        FormKit::payloadArea()->setPlainText(QStringLiteral("vorher"));
        // A space in each field instead of no text: fields that hold nothing but spaces count as
        // empty and must not give a link made of separators.
        for (const char* name : {"txtOrtungStrasse", "txtOrtungPLZ", "txtOrtungOrt", "txtOrtungLand"})
            edit(name)->setText(QStringLiteral(" "));
        for (const char* name : {"pbOrtungGEN", "pbOrtungTest"}) {
            // Without this, the toast of the first button could satisfy the check for the second
            // one.
            clearToasts();
            press(button(name));
            QCOMPARE(toastMessage(QStringLiteral("Keine Adresse")),
                     QStringLiteral("Bitte geben Sie eine Adresse ein."));
        }
        QVERIFY(platform.opened.isEmpty());
        QCOMPARE(payload(), QStringLiteral("vorher"));
    }

    // What the window's language sets on the two pages.
    void languageOfCaptions()
    {
        // The captions are renewed when a page receives a LanguageChange event, so the test sends
        // one to both pages itself. sendEvent() delivers at once and does not take ownership, so
        // one event on the stack serves for all the calls.
        QEvent change(QEvent::LanguageChange);
        useLanguage(QStringLiteral("EN"));
        // The pages are reached as the parents of one of their text fields.
        for (QWidget* page :
             {find<QWidget>("txtBreitengrad")->parentWidget(), find<QWidget>("txtOrtungOrt")->parentWidget()})
            QCoreApplication::sendEvent(page, &change);
        QCOMPARE(edit("txtBreitengrad")->placeholderText(), QStringLiteral("Latitude"));
        QCOMPARE(edit("txtLaengengrad")->placeholderText(), QStringLiteral("Longitude"));
        QCOMPARE(edit("txtOrtungStrasse")->placeholderText(), QStringLiteral("Street incl. house number"));
        QCOMPARE(edit("txtOrtungPLZ")->placeholderText(), QStringLiteral("ZIP"));
        QCOMPARE(find<CustomRadioButton>("RGortung2")->text(), QStringLiteral("Navigation from location"));
        QCOMPARE(button("pbGeoTest")->text(), QStringLiteral("Testing"));
        QCOMPARE(button("pbOrtungGEN")->text(), QStringLiteral("Generate"));
        // This label keeps its German text in English as well; the check holds on to that.
        QCOMPARE(find<QLabel>("Label28")->text(), QStringLiteral("Zoomfaktor:"));
        // The way back is tested too: the German captions have to be written again and not merely
        // be the ones from the start.
        useLanguage(QStringLiteral("DE"));
        for (QWidget* page :
             {find<QWidget>("txtBreitengrad")->parentWidget(), find<QWidget>("txtOrtungOrt")->parentWidget()})
            QCoreApplication::sendEvent(page, &change);
        QCOMPARE(edit("txtBreitengrad")->placeholderText(), QStringLiteral("Breitengrad / Latitude"));
        QCOMPARE(find<CustomRadioButton>("RGortung1")->text(), QStringLiteral("Ort anzeigen"));
        QCOMPARE(button("pbGeoGEN")->text(), QStringLiteral("Generieren"));
    }
};

// As the class is defined in this .cpp file, the moc output included on the next line has to
// follow it.
VELTRANO_TEST_MAIN(TestMapsPages)
#include "tst_maps_pages.moc"
