#include "mainwindow/pages/GeodatenPage.h"

#include <algorithm>
#include <iterator>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "app/App.h"
#include "generation/content/MapLinks.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/FormActions.h"
#include "mainwindow/pages/PageRows.h"
#include "platform/Platform.h"
#include "widgets/BoundedTextArea.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/DateControl.h"
#include "widgets/PictureButton.h"
#include "widgets/TabPanel.h"
#include "widgets/TimeControl.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;
using namespace PageRows;

GeodatenPage::GeodatenPage(QWidget* parent)
    : ContentPage(parent)
{
}

void GeodatenPage::createControls(QWidget* root)
{
    using P = GeodatenPage;
    build(*this, root, {
        label(&P::lblGeoText, "lblGeoText", here, 43, 532, 765, 37, L | T | R, 0)
            .text("Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Google Maps "
                  "darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein.")
            .multiline(),
        label(&P::lblGeoTitel, "lblGeoTitel", here, 43, 500, 765, 20, L | T, 1)
            .text("Geo-Daten: Google Maps").font(0, Bold),
        field(&P::txtBreitengrad, "txtBreitengrad", here, 43, 581, 282, 22, L | T | R, 4)
            .cue("Breitengrad / Latitude")
            .on(&QLineEdit::textChanged, &P::txtBreitengrad_TextChanged),
        field(&P::txtLaengengrad, "txtLaengengrad", here, 43, 615, 282, 22, L | T | R, 5)
            .cue("Längengrad / Longitude")
            .on(&QLineEdit::textChanged, &P::txtLaengengrad_TextChanged),
        plain(&P::popZoomfaktor, "popZoomfaktor", here, 446, 615, 80, 20, T | R, 6)
            .rows(PagesData::zoomRows(), 0),
        label(&P::Label28, "Label28", here, 334, 615, 100, 20, T | R, 7)
            .text("Zoomfaktor:").align(Qt::AlignRight),
        plain(&P::popAnbieter, "popAnbieter", here, 354, 581, 172, 20, T | R, 8)
            .rows(PagesData::geoProviders(), 0)
            .on(&QComboBox::currentIndexChanged, &P::popAnbieter_SelectionChanged),
        icon(&P::canHelpGeodaten, "canHelpGeodaten", here, 330, 584, T | R, 9,
             "questionmark2x")
            .onMouseDown(&P::canHelpTweet_MouseDown)
            .onMouseEnter(&P::canHelpGeodaten_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        plain(&P::pbGeoTest, "pbGeoTest", here, 538, 563, 129, 22, T | R, 10)
            .text("Testen")
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbGeoTest_Pressed),
        plain(&P::pbGeoGEN, "pbGeoGEN", here, 679, 563, 129, 22, T | R, 11)
            .text("Generieren")
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbGeoGEN_Pressed),
        plain(&P::chkOptIn, "chkOptIn", here, 587, 615, 70, 20, T | R, 12)
            .rows({"Ja", "Nein"}, 0)
            .hidden()
            .on(&QComboBox::currentIndexChanged, &P::chkOptIn_SelectionChanged),
        label(&P::Label29, "Label29", here, 532, 615, 43, 20, T | R, 13)
            .text("OptIn:")
            .align(Qt::AlignRight)
            .hidden(),
        field(&P::txtTitel, "txtTitel", here, 43, 649, 282, 22, L | T | R, 14)
            .cue("Titel")
            .hidden()
            .on(&QLineEdit::textChanged, &P::txtLaengengrad_TextChanged),
        field(&P::txtUntertitel, "txtUntertitel", here, 354, 649, 454, 22, T | R, 15)
            .cue("Untertitel")
            .hidden()
            .on(&QLineEdit::textChanged, &P::txtLaengengrad_TextChanged),
        plain(&P::popKartenstil, "popKartenstil", here, 711, 617, 97, 20, T | R, 16)
            .rows(PagesData::mapStyles(), 0)
            .hidden(),
        label(&P::Label34, "Label34", here, 669, 617, 30, 20, T | R, 17)
            .text("Stil:")
            .align(Qt::AlignRight)
            .hidden(),
    });
}

namespace {

using MapLinks::MapProvider;

// Per provider row: the input tab's caption, the page's title and its description, each
// German (the translation source) and English.
struct ProviderTexts
{
    const char* tab[2];
    const char* title[2];
    const char* description[2];
};

const ProviderTexts kProviderTexts[] = {
    {{QT_TRANSLATE_NOOP("GeodatenPage", "Google Maps (Geodaten)"), "Google Maps (Geodata)"},
     {QT_TRANSLATE_NOOP("GeodatenPage", "Geodaten: Google Maps"), "Geodata: Google Maps"},
     {QT_TRANSLATE_NOOP("GeodatenPage", "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Google Maps "
                                        "darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein."),
      "Create a QR-Code that displays an address directly in Google Maps. Please enter the latitude and longitude "
      "once."}},
    {{QT_TRANSLATE_NOOP("GeodatenPage", "Apple Karten (Geodaten)"), "Apple Maps (Geodata)"},
     {QT_TRANSLATE_NOOP("GeodatenPage", "Geodaten: Apple Karten"), "Geodata: Apple Maps"},
     {QT_TRANSLATE_NOOP("GeodatenPage", "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Apple Karten "
                                        "(bspw. iPhone/iPad od. Mac) darstellt. Bitte geben Sie dazu einmal den "
                                        "Breiten- und Längengrad ein."),
      "Create a QR-Code that displays an address directly in Apple Maps (e.g. iPhone/iPad or Mac). Please enter the "
      "latitude and longitude once."}},
    {{QT_TRANSLATE_NOOP("GeodatenPage", "OpenStreetMap (Geodaten)"), "OpenStreetMap (Geodata)"},
     {QT_TRANSLATE_NOOP("GeodatenPage", "Geodaten: OpenStreetMap"), "Geodata: OpenStreetMap"},
     {QT_TRANSLATE_NOOP("GeodatenPage", "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in OpenStreetMap "
                                        "darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein."),
      "Create a QR-Code that displays an address directly in OpenStreetMap. Please enter the latitude and longitude "
      "once."}},
    {{QT_TRANSLATE_NOOP("GeodatenPage", "OpenFreeMap (Geodaten)"), "OpenFreeMap (Geodata)"},
     {QT_TRANSLATE_NOOP("GeodatenPage", "Geodaten: OpenFreeMap mit verschiedenen Darstellungen"),
      "Geodata: OpenFreeMap with different representations"},
     {QT_TRANSLATE_NOOP("GeodatenPage", "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in OpenFreeMap "
                                        "darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein."),
      "Create a QR-Code that displays an address directly in OpenFreeMap. Please enter the latitude and longitude "
      "once."}},
};

QString local(const char* const (&text)[2])
{
    return ContentPage::local(QCoreApplication::translate("GeodatenPage", text[0]), QString::fromUtf8(text[1]));
}

constexpr int kProviderCount = int(std::size(kProviderTexts));
constexpr int kSiteZoomRow = MapLinks::DefaultSiteZoom; // row n of the zoom popup is zoom n
constexpr int kOptInNo = 1;

} // namespace

void GeodatenPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && pbGeoGEN)
        applyLanguage();
    ContentPage::changeEvent(event);
}

// What the window's language sets on this page; titles, descriptions and the popups' rows
// keep the language they were written in.
void GeodatenPage::applyLanguage()
{
    const QString latitude = local(tr("Breitengrad / Latitude"), QStringLiteral("Latitude"));
    if (latitude.isNull())
        return;
    txtBreitengrad->setPlaceholderText(latitude);
    txtLaengengrad->setPlaceholderText(local(tr("Längengrad / Longitude"), QStringLiteral("Longitude")));
    pbGeoTest->setText(local(tr("Testen"), QStringLiteral("Testing")));
    pbGeoGEN->setText(local(tr("Generieren"), QStringLiteral("Generate")));
}

QString GeodatenPage::composeLink()
{
    const int provider = popAnbieter->currentIndex();
    if (provider < 0 || provider >= kProviderCount)
        return {};
    MapLinks::CoordinateForm form;
    form.provider = MapProvider(provider);
    form.latitude = txtBreitengrad->text();
    form.longitude = txtLaengengrad->text();
    form.zoom = std::max(0, popZoomfaktor->currentIndex());
    form.style = popKartenstil->currentText();
    form.optIn = chkOptIn->currentIndex() != kOptInNo;
    form.title = txtTitel->text();
    form.subtitle = txtUntertitel->text();
    form.siteOrigin = FormActions::serviceAddress(QStringLiteral("settKartenURL"), form.siteOrigin);
    const MapLinks::CoordinateLink link = MapLinks::coordinateLink(form);
    if (link.ok())
        return link.link;
    const bool latitude = link.error == MapLinks::CoordinateError::Latitude;
    toast(ToastControl::Warning, local(tr("Koordinaten prüfen"), QStringLiteral("Check the coordinates")),
          latitude ? local(tr("Der Breitengrad muss eine Zahl zwischen -90 und 90 sein, zum Beispiel 48.1374."),
                           QStringLiteral("The latitude must be a number between -90 and 90, for example 48.1374."))
                   : local(tr("Der Längengrad muss eine Zahl zwischen -180 und 180 sein, zum Beispiel 11.5755."),
                           QStringLiteral("The longitude must be a number between -180 and 180, for example "
                                          "11.5755.")));
    (latitude ? txtBreitengrad : txtLaengengrad)->setFocus();
    return {};
}

// Both buttons need both coordinates; title and subtitle are optional.
void GeodatenPage::txtBreitengrad_TextChanged(QLineEdit*)
{
    const bool both = !txtBreitengrad->text().isEmpty() && !txtLaengengrad->text().isEmpty();
    pbGeoTest->setEnabled(both);
    pbGeoGEN->setEnabled(both);
}

void GeodatenPage::txtLaengengrad_TextChanged(QLineEdit* sender)
{
    txtBreitengrad_TextChanged(sender);
}

void GeodatenPage::popAnbieter_SelectionChanged(QComboBox*, int row)
{
    if (row < 0 || row >= kProviderCount)
        return;
    const ProviderTexts& texts = kProviderTexts[row];
    const QString tab = ::local(texts.tab);
    if (!tab.isNull()) {
        if (Window1* window = mainWindow())
            window->TabPanel1->setTabCaption(0, tab);
        lblGeoTitel->setText(::local(texts.title));
        lblGeoText->setText(::local(texts.description));
    }
    const MapProvider provider = MapProvider(row);
    if (provider == MapProvider::Google) {
        popZoomfaktor->setEnabled(false);
        popZoomfaktor->setCurrentIndex(0);
    } else {
        popZoomfaktor->setEnabled(true);
        if (provider == MapProvider::OpenFreeMap)
            popZoomfaktor->setCurrentIndex(kSiteZoomRow);
    }
    const bool site = provider == MapProvider::OpenFreeMap;
    for (QWidget* option : {static_cast<QWidget*>(Label29), static_cast<QWidget*>(chkOptIn),
                            static_cast<QWidget*>(Label34), static_cast<QWidget*>(popKartenstil),
                            static_cast<QWidget*>(txtTitel), static_cast<QWidget*>(txtUntertitel)})
        option->setVisible(site);
}

bool GeodatenPage::canHelpTweet_MouseDown(Canvas*, int, int)
{
    openHelpPage(QStringLiteral("/VLNR/b/E678B082-9A37-4470-A78F-0E6EAAB7F7EC/Eingabe"));
    return false;
}

void GeodatenPage::canHelpGeodaten_MouseEnter(Canvas* sender)
{
    helpIconEnter(sender, tr("Wie bekomme ich die Geodaten?"), QStringLiteral("How do I get the geodata?"), 600);
}

void GeodatenPage::pbGeoTest_Pressed(CustomButton*)
{
    const QString link = composeLink();
    if (!link.isEmpty())
        Platform::openLink(QUrl::fromEncoded(link.toUtf8()), Platform::LinkSchemes::Web, this);
}

void GeodatenPage::pbGeoGEN_Pressed(CustomButton*)
{
    const QString link = composeLink();
    if (link.isEmpty())
        return;
    const int row = MapLinks::scaleRow(MapProvider(popAnbieter->currentIndex()));
    if (row >= 0)
        presetScale(row);
    setPayload(link);
}

void GeodatenPage::chkOptIn_SelectionChanged(QComboBox*, int row)
{
    if (row != kOptInNo)
        return;
    const QString message = local(tr("Opt-In ist deaktiviert"), QStringLiteral("Opt-in is disabled"));
    if (message.isNull())
        return;
    const QStringList explanation = {
        local(tr("Die externe Kartenansicht wird beim Aufruf des QR-Codes sofort geladen."),
              QStringLiteral("The external map will be loaded immediately when the QR code is opened.")),
        local(tr("Dabei wird unmittelbar eine Verbindung zu den für die Kartenbereitstellung eingesetzten externen "
                 "Servern hergestellt. Die IP-Adresse des aufrufenden Geräts wird dabei technisch an diese Server "
                 "übermittelt."),
              QStringLiteral("This immediately establishes a connection to the external servers used to provide the "
                             "map. The IP address of the accessing device is technically transmitted to these "
                             "servers.")),
        local(tr("Aus Datenschutzgründen empfehlen wir, das Opt-In aktiviert zu lassen. Dann wird die externe "
                 "Kartenansicht erst geladen, nachdem der Nutzer „Karte laden“ ausgewählt hat."),
              QStringLiteral("For privacy reasons, we recommend keeping the opt-in enabled. In this case, the "
                             "external map is only loaded after the user selects “Load map”.")),
        local(tr("Die Entscheidung über die Verwendung dieser Einstellung und deren datenschutzrechtliche "
                 "Zulässigkeit liegt beim Ersteller bzw. Betreiber des QR-Codes. Der Veltrano und dessen Entwickler "
                 "übernehmen keine Verantwortung für die konkrete Einbindung und Nutzung durch Dritte."),
              QStringLiteral("The creator or operator of the QR code is responsible for the use of this setting and "
                             "for ensuring that its use complies with applicable data protection requirements. "
                             "Veltrano and its developer are not responsible for the specific integration and use by "
                             "third parties.")),
    };
    Platform::instance().messageDialog(this, Platform::Icon::Warning, message,
                                       message + QStringLiteral("\n\n") + explanation.join(QStringLiteral("\n\n")),
                                       QStringLiteral("OK"), QString(), QString());
}
