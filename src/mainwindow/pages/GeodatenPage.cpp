/*
 * Turns two typed coordinates and a chosen map service into a link that can be opened as a test or
 * become the payload of the code. The row of the service popup drives the page: it selects the
 * texts, the zoom and the visible options, and it is cast to the provider when the link is made.
 * The fields themselves hold the input; composeLink reads them afresh at each press of a button
 * and reports a bad coordinate. CreateControls has to run before anything else uses the controls,
 * since their pointers are null until then.
 */
#include "mainwindow/pages/GeodatenPage.h"

#include <algorithm>
#include <iterator>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/App.h"
#include "forms/PageRows.h"
#include "generation/LocalText.h"
#include "generation/content/MapLinks.h"
#include "mainwindow/Window1.h"
#include "mainwindow/Window1_PagesData.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;
using namespace PageRows;

// Makes no controls; the pointers stay null until CreateControls is called with the root widget.
GeodatenPage::GeodatenPage(QWidget* parent)
    : ContentPage(parent)
{
}

// Builds the page from one table, in which each row names the member that receives the control.
// The starting state matches the first map service with empty coordinates: both buttons are
// disabled and the options that only OpenFreeMap uses are hidden. The title and the description
// have no text in the table, so applyLanguage has to follow the build. Title and subtitle share
// the handler of the longitude field, which only looks at the coordinates.
void GeodatenPage::CreateControls(QWidget* root)
{
    using P = GeodatenPage;
    // clang-format off
    build(*this, root, {
        label(&P::lblGeoText, "lblGeoText", here, 43, 532, 765, 37, L | T | R, 0)
            .multiline(),
        label(&P::lblGeoTitel, "lblGeoTitel", here, 43, 500, 765, 20, L | T, 1)
            .font(0, Bold),
        field(&P::txtBreitengrad, "txtBreitengrad", here, 43, 581, 282, 22, L | T | R, 4)
            .cue(QT_TR_NOOP("Breitengrad / Latitude"))
            .on(&QLineEdit::textChanged, &P::txtBreitengrad_TextChanged),
        field(&P::txtLaengengrad, "txtLaengengrad", here, 43, 615, 282, 22, L | T | R, 5)
            .cue(QT_TR_NOOP("Längengrad / Longitude"))
            .on(&QLineEdit::textChanged, &P::txtLaengengrad_TextChanged),
        plain(&P::popZoomfaktor, "popZoomfaktor", here, 446, 615, 80, 20, T | R, 6)
            .rows(PagesData::zoomRows(), 0).labelledBy(&P::Label28),
        // The map options read German in both languages.
        label(&P::Label28, "Label28", here, 334, 615, 100, 20, T | R, 7)
            .text(QStringLiteral("Zoomfaktor:")).align(Qt::AlignRight),
        plain(&P::popAnbieter, "popAnbieter", here, 354, 581, 172, 20, T | R, 8)
            .name(QT_TR_NOOP("Anbieter"))
            .rows(PagesData::geoProviders(), 0)
            .on(&QComboBox::currentIndexChanged, &P::popAnbieter_SelectionChanged),
        icon(&P::canHelpGeodaten, "canHelpGeodaten", here, 330, 584, T | R, 9,
             "questionmark2x")
            .name(QT_TR_NOOP("Wie bekomme ich die Geodaten?"))
            .onMouseDown(&P::canHelpTweet_MouseDown)
            .onMouseEnter(&P::canHelpGeodaten_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        plain(&P::pbGeoTest, "pbGeoTest", here, 538, 563, 129, 22, T | R, 10)
            .text(QT_TR_NOOP("Testen"))
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbGeoTest_Pressed),
        plain(&P::pbGeoGEN, "pbGeoGEN", here, 679, 563, 129, 22, T | R, 11)
            .text(QT_TR_NOOP("Generieren"))
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbGeoGEN_Pressed),
        plain(&P::chkOptIn, "chkOptIn", here, 587, 615, 70, 20, T | R, 12)
            .rows({"Ja", "Nein"}, 0)
            .hidden()
            .on(&QComboBox::currentIndexChanged, &P::chkOptIn_SelectionChanged),
        label(&P::Label29, "Label29", here, 532, 615, 43, 20, T | R, 13)
            .text(QStringLiteral("OptIn:"))
            .align(Qt::AlignRight)
            .hidden(),
        field(&P::txtTitel, "txtTitel", here, 43, 649, 282, 22, L | T | R, 14)
            .cue(QStringLiteral("Titel"))
            .hidden()
            .on(&QLineEdit::textChanged, &P::txtLaengengrad_TextChanged),
        field(&P::txtUntertitel, "txtUntertitel", here, 354, 649, 454, 22, T | R, 15)
            .cue(QStringLiteral("Untertitel"))
            .hidden()
            .on(&QLineEdit::textChanged, &P::txtLaengengrad_TextChanged),
        plain(&P::popKartenstil, "popKartenstil", here, 711, 617, 97, 20, T | R, 16)
            .rows(PagesData::mapStyles(), 0)
            .hidden(),
        label(&P::Label34, "Label34", here, 669, 617, 30, 20, T | R, 17)
            .text(QStringLiteral("Stil:"))
            .align(Qt::AlignRight)
            .hidden(),
    });
    // clang-format on
    applyLanguage();
}

namespace {

using MapLinks::MapProvider;

// Per provider row: the input tab's caption, the page's title and its description, each
// German (the translation source) and English.
struct ProviderTexts
{
    // Kept as untranslated source text and translated at each use, so a change of language needs
    // no new table. The order of the rows is the order of the service popup and of MapProvider,
    // because the same row number serves all three.
    const char* tab;
    const char* title;
    const char* description;
};

// clang-format off
const ProviderTexts kProviderTexts[] = {
    {QT_TRANSLATE_NOOP("GeodatenPage", "Google Maps (Geodaten)"),
     QT_TRANSLATE_NOOP("GeodatenPage", "Geodaten: Google Maps"),
     QT_TRANSLATE_NOOP("GeodatenPage", "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Google Maps "
                                        "darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein.")},
    {QT_TRANSLATE_NOOP("GeodatenPage", "Apple Karten (Geodaten)"),
     QT_TRANSLATE_NOOP("GeodatenPage", "Geodaten: Apple Karten"),
     QT_TRANSLATE_NOOP("GeodatenPage", "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Apple Karten "
                                        "(bspw. iPhone/iPad od. Mac) darstellt. Bitte geben Sie dazu einmal den "
                                        "Breiten- und Längengrad ein.")},
    {QT_TRANSLATE_NOOP("GeodatenPage", "OpenStreetMap (Geodaten)"),
     QT_TRANSLATE_NOOP("GeodatenPage", "Geodaten: OpenStreetMap"),
     QT_TRANSLATE_NOOP("GeodatenPage", "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in OpenStreetMap "
                                        "darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein.")},
    {QT_TRANSLATE_NOOP("GeodatenPage", "OpenFreeMap (Geodaten)"),
     QT_TRANSLATE_NOOP("GeodatenPage", "Geodaten: OpenFreeMap mit verschiedenen Darstellungen"),
     QT_TRANSLATE_NOOP("GeodatenPage", "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in OpenFreeMap "
                                        "darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein.")},
};
// clang-format on

QString local(const char* text)
{
    // The context has to be the one used in the QT_TRANSLATE_NOOP marks above, or the lookup finds
    // no translation and returns the German source.
    return QCoreApplication::translate("GeodatenPage", text);
}

// Taken from the table, so the range checks below follow when a service is added; with the four
// present rows, the valid rows are 0 to 3.
constexpr int kProviderCount = int(std::size(kProviderTexts));
constexpr int kSiteZoomRow = MapLinks::DefaultSiteZoom; // row n of the zoom popup is zoom n
// Row of "Nein" in the popup built with the rows "Ja", "Nein"; it must follow if their order
// changes.
constexpr int kOptInNo = 1;

} // namespace

void GeodatenPage::startWithFirstProvider(const QString& language)
{
    // The texts are written here directly because choosing row 0 below sends no change when row 0
    // is already current, and then popAnbieter_SelectionChanged does not run. The zoom is switched
    // off directly for the same reason.
    LocalText{QStringLiteral("Geodaten: Google Maps"), QStringLiteral("Geodata: Google Maps")}.writeIn(
        language, [this](const QString& title) { lblGeoTitel->setText(title); });
    LocalText{QStringLiteral("Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Google Maps darstellt. "
                             "Bitte geben Sie dazu einmal den Breiten- und Längengrad ein."),
              QStringLiteral("Create a QR-Code that displays an address directly in Google Maps. Please enter the "
                             "latitude and longitude once.")}
        .writeIn(language, [this](const QString& description) { lblGeoText->setText(description); });
    if (popAnbieter->count() > 0)
        popAnbieter->setCurrentIndex(0);
    popZoomfaktor->setEnabled(false);
}

void GeodatenPage::changeEvent(QEvent* event)
{
    // A language change can reach the widget before CreateControls has run; the test for the
    // button keeps applyLanguage from using null labels.
    if (event->type() == QEvent::LanguageChange && pbGeoGEN)
        applyLanguage();
    ContentPage::changeEvent(event);
}

QString GeodatenPage::tabCaption() const
{
    // A popup without a selection reports row -1, which the clamp turns into 0, so the caption of
    // the first service is returned instead of reading before the table.
    return ::local(kProviderTexts[std::clamp(popAnbieter->currentIndex(), 0, kProviderCount - 1)].tab);
}

// The title and description of the chosen map service in the new language.
void GeodatenPage::applyLanguage()
{
    // Unlike popAnbieter_SelectionChanged, this leaves the tab caption, the zoom and the options
    // alone; a change of language must not reset what the user chose.
    const int row = std::clamp(popAnbieter->currentIndex(), 0, kProviderCount - 1);
    lblGeoTitel->setText(::local(kProviderTexts[row].title));
    lblGeoText->setText(::local(kProviderTexts[row].description));
}

QString GeodatenPage::composeLink()
{
    const int provider = popAnbieter->currentIndex();
    // Without a valid service there is nothing to compose. The empty result makes both buttons do
    // nothing, and no toast appears in this case.
    if (provider < 0 || provider >= kProviderCount)
        return {};
    MapLinks::CoordinateForm form;
    form.provider = MapProvider(provider);
    form.latitude = txtBreitengrad->text();
    form.longitude = txtLaengengrad->text();
    // No selection counts as zoom 0. The row number itself is the zoom, so row 15 gives zoom 15.
    form.zoom = std::max(0, popZoomfaktor->currentIndex());
    form.style = popKartenstil->currentText();
    // Only row 1 switches the opt-in off; row 0 and a missing selection (-1) both leave it on, the
    // more private of the two choices.
    form.optIn = chkOptIn->currentIndex() != kOptInNo;
    form.title = txtTitel->text();
    form.subtitle = txtUntertitel->text();
    // The origin that a new CoordinateForm starts with is the fallback, so an unset or unsuitable
    // setting leaves it unchanged.
    form.siteOrigin = serviceAddress(QStringLiteral("settKartenURL"), form.siteOrigin);
    const MapLinks::CoordinateLink link = MapLinks::coordinateLink(form);
    if (link.ok())
        return link.link;
    // An error that is not about the latitude is reported as one about the longitude. The same
    // flag picks the message and the field that gets the focus, so the two agree. A latitude of
    // 95, for instance, names the range -90 to 90 and puts the caret in the latitude field.
    const bool latitude = link.error == MapLinks::CoordinateError::Latitude;
    toast(ToastControl::Warning, tr("Koordinaten prüfen"),
          latitude ? tr("Der Breitengrad muss eine Zahl zwischen -90 und 90 sein, zum Beispiel 48.1374.")
                   : tr("Der Längengrad muss eine Zahl zwischen -180 und 180 sein, zum Beispiel 11.5755."));
    (latitude ? txtBreitengrad : txtLaengengrad)->setFocus();
    return {};
}

// Both buttons need both coordinates; title and subtitle are optional.
void GeodatenPage::txtBreitengrad_TextChanged(QLineEdit*)
{
    // Tests only that something was typed, not that it is a number: "abc" with "11.5" enables both
    // buttons, and composeLink then rejects the latitude when one is pressed. Emptying either
    // field disables both again.
    const bool both = !txtBreitengrad->text().isEmpty() && !txtLaengengrad->text().isEmpty();
    pbGeoTest->setEnabled(both);
    pbGeoGEN->setEnabled(both);
}

void GeodatenPage::txtLaengengrad_TextChanged(QLineEdit* sender)
{
    // One rule serves all four text fields. A change of title or subtitle merely repeats the test,
    // with the same outcome.
    txtBreitengrad_TextChanged(sender);
}

void GeodatenPage::popAnbieter_SelectionChanged(QComboBox*, int row)
{
    // Qt reports row -1 when a popup loses its selection; the texts and options then stay as they
    // were.
    if (row < 0 || row >= kProviderCount)
        return;
    const ProviderTexts& texts = kProviderTexts[row];
    // The popup already has its new row when it reports the change, so tabCaption returns the new
    // caption. A page shown on its own has no window and no tab to rename.
    if (Window1* window = mainWindow())
        window->TabPanel1->setTabCaption(0, tabCaption());
    lblGeoTitel->setText(::local(texts.title));
    lblGeoText->setText(::local(texts.description));
    const MapProvider provider = MapProvider(row);
    // Google Maps takes no zoom here, so its popup is reset to row 0 and locked. OpenFreeMap
    // starts at its default zoom each time it is chosen. The other two services only unlock the
    // popup and keep its row: going from OpenFreeMap to OpenStreetMap keeps the zoom, while coming
    // from Google Maps starts at 0.
    if (provider == MapProvider::Google) {
        popZoomfaktor->setEnabled(false);
        popZoomfaktor->setCurrentIndex(0);
    } else {
        popZoomfaktor->setEnabled(true);
        if (provider == MapProvider::OpenFreeMap)
            popZoomfaktor->setCurrentIndex(kSiteZoomRow);
    }
    // Hiding does not clear the options. Their values return when OpenFreeMap is chosen again, and
    // composeLink copies them into the form for the other services too.
    const bool site = provider == MapProvider::OpenFreeMap;
    for (QWidget* option :
         {static_cast<QWidget*>(Label29), static_cast<QWidget*>(chkOptIn), static_cast<QWidget*>(Label34),
          static_cast<QWidget*>(popKartenstil), static_cast<QWidget*>(txtTitel), static_cast<QWidget*>(txtUntertitel)})
        option->setVisible(site);
}

bool GeodatenPage::canHelpTweet_MouseDown(Canvas*, int, int)
{
    openHelpPage(QStringLiteral("/VLNR/b/E678B082-9A37-4470-A78F-0E6EAAB7F7EC/Eingabe"));
    return false;
}

void GeodatenPage::canHelpGeodaten_MouseEnter(Canvas* sender)
{
    helpIconEnter(sender, tr("Wie bekomme ich die Geodaten?"), 600);
}

void GeodatenPage::pbGeoTest_Pressed(CustomButton*)
{
    const QString link = composeLink();
    // The link is read as already encoded, so its percent escapes are taken as they stand. Testing
    // changes neither the payload nor the scale.
    if (!link.isEmpty())
        Platform::openLink(QUrl::fromEncoded(link.toUtf8()), Platform::LinkSchemes::Web, this);
}

void GeodatenPage::pbGeoGEN_Pressed(CustomButton*)
{
    const QString link = composeLink();
    // composeLink has already told the user about a bad coordinate; returning here leaves the
    // present code and its scale untouched.
    if (link.isEmpty())
        return;
    // The scale is set before the payload, because the payload is what makes the window regenerate
    // the code. A negative row means that the service has no preset, and the present scale stays.
    const int row = MapLinks::scaleRow(MapProvider(popAnbieter->currentIndex()));
    if (row >= 0)
        presetScale(row);
    setPayload(link);
}

void GeodatenPage::chkOptIn_SelectionChanged(QComboBox*, int row)
{
    // The notice appears only on switching to "Nein"; going back to "Ja" is silent.
    if (row != kOptInNo)
        return;
    const QString message = tr("Opt-In ist deaktiviert");
    if (message.isNull())
        return;
    const QStringList explanation = {
        tr("Die externe Kartenansicht wird beim Aufruf des QR-Codes sofort geladen."),
        tr("Dabei wird unmittelbar eine Verbindung zu den für die Kartenbereitstellung eingesetzten externen "
           "Servern hergestellt. Die IP-Adresse des aufrufenden Geräts wird dabei technisch an diese Server "
           "übermittelt."),
        tr("Aus Datenschutzgründen empfehlen wir, das Opt-In aktiviert zu lassen. Dann wird die externe "
           "Kartenansicht erst geladen, nachdem der Nutzer „Karte laden“ ausgewählt hat."),
        tr("Die Entscheidung über die Verwendung dieser Einstellung und deren datenschutzrechtliche "
           "Zulässigkeit liegt beim Ersteller bzw. Betreiber des QR-Codes. Der Veltrano und dessen Entwickler "
           "übernehmen keine Verantwortung für die konkrete Einbindung und Nutzung durch Dritte."),
    };
    // The dialog only informs: its result is not used, and the opt-in stays off after it closes.
    // The title is repeated as the first paragraph of the text, with blank lines between the
    // paragraphs.
    Platform::instance().messageDialog(this, Platform::Icon::Warning, message,
                                       message + QStringLiteral("\n\n") + explanation.join(QStringLiteral("\n\n")),
                                       QStringLiteral("OK"), QString(), QString());
}
