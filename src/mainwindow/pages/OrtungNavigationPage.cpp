/*
 * Builds a form for a street address and turns it into a map link, either to show the place or to
 * start a route there. Provider and mode are read straight from the popup and the two radio
 * buttons; their change handlers only rewrite the heading and explanation. Both push buttons go
 * through composeLink(), which reads the fields at the moment of the press: one makes the link the
 * payload, the other opens it. CreateControls() has to run before the other methods, which use the
 * control pointers without checking them.
 */
#include "mainwindow/pages/OrtungNavigationPage.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/App.h"
#include "forms/PageRows.h"
#include "generation/LocalText.h"
#include "generation/content/MapLinks.h"
#include "mainwindow/Window1_PagesData.h"
#include "platform/Platform.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;
using namespace PageRows;

OrtungNavigationPage::OrtungNavigationPage(QWidget* parent)
    : ContentPage(parent)
{
}

// The rows place controls by left, top, width and height, so edges that should line up have to
// agree in sum: the street field ends at 43 + 282 = 325 and the town field at 131 + 194 = 325.
void OrtungNavigationPage::CreateControls(QWidget* root)
{
    using P = OrtungNavigationPage;
    // clang-format off
    build(*this, root, {
        label(&P::lblOrtungText, "lblOrtungText", here, 43, 532, 765, 37, L | T | R, 0)
            // German in both languages, like the texts the provider and mode set later.
            .text(QStringLiteral("Erstellen Sie einen QR-Code, welcher direkt auf eine von Ihnen "
                                 "eingegebene Adresse verweist."))
            .multiline(),
        label(&P::lblOrtungTitel, "lblOrtungTitel", here, 43, 500, 432, 20, L | T, 1)
            .text(QStringLiteral("Ortung und Navigation")).font(0, Bold),
        field(&P::txtOrtungStrasse, "txtOrtungStrasse", here, 43, 581, 282, 22,
              L | T | R, 2)
            .cue(QT_TR_NOOP("Straße inkl. Hausnummer"))
            .on(&QLineEdit::textChanged, &P::txtName_Opening),
        field(&P::txtOrtungPLZ, "txtOrtungPLZ", here, 43, 615, 86, 22, L | T, 3)
            .cue(QT_TR_NOOP("PLZ"))
            .on(&QLineEdit::textChanged, &P::txtName_Opening),
        field(&P::txtOrtungOrt, "txtOrtungOrt", here, 131, 615, 194, 22, L | T | R, 8)
            .cue(QT_TR_NOOP("Ort"))
            .on(&QLineEdit::textChanged, &P::txtName_Opening),
        field(&P::txtOrtungLand, "txtOrtungLand", here, 43, 649, 282, 22, L | T | R, 9)
            .cue(QT_TR_NOOP("Land"))
            .on(&QLineEdit::textChanged, &P::txtName_Opening),
        plain(&P::popOrtungAnbieter, "popOrtungAnbieter", here, 346, 581, 172, 20,
              T | R, 10)
            .name(QT_TR_NOOP("Anbieter"))
            .rows(PagesData::routeProviders(), 0)
            .on(&QComboBox::currentIndexChanged, &P::popOrtungAnbieter_SelectionChanged),
        plain(&P::pbOrtungGEN, "pbOrtungGEN", here, 679, 563, 129, 22, T | R, 12)
            .text(QT_TR_NOOP("Generieren"))
            .on(&QAbstractButton::clicked, &P::pbOrtungGEN_Pressed),
        plain(&P::pbOrtungTest, "pbOrtungTest", here, 538, 563, 129, 22, T | R, 13)
            .text(QT_TR_NOOP("Testen"))
            .on(&QAbstractButton::clicked, &P::pbOrtungTest_Pressed),
        plain(&P::placeLink, "RGortung1", here, 346, 615, 205, 22, R | B, 14)
            .text(QT_TR_NOOP("Ort anzeigen"))
            .checked()
            .on(&CustomRadioButton::ValueChanged, &P::placeLink_ValueChanged),
        plain(&P::routeFromHere, "RGortung2", here, 346, 649, 205, 22, R | B, 15)
            .text(QT_TR_NOOP("Navigation vom Standort"))
            .on(&CustomRadioButton::ValueChanged, &P::routeFromHere_ValueChanged),
    });
    // clang-format on
}

// The heading and explanation that follow provider and mode are German in both languages.
void OrtungNavigationPage::startWithFirstProvider(const QString& language)
{
    if (popOrtungAnbieter->count() > 0)
        popOrtungAnbieter->setCurrentIndex(0);
    // Provider and mode are set before the texts are written, because a change to either can run a
    // handler that fills the same two labels with its tr() text. Written earlier, the wording for
    // `language` could be replaced by it.
    placeLink->setValue(true);
    const QString name = popOrtungAnbieter->currentText();
    LocalText{QStringLiteral("Ort in ") + name + QStringLiteral(" anzeigen"),
              QStringLiteral("Place in ") + name + QStringLiteral(" show")}
        .writeIn(language, [this](const QString& title) { lblOrtungTitel->setText(title); });
    LocalText{QStringLiteral("Erstellen Sie einen QR-Code, welcher direkt auf eine von Ihnen eingegebene Adresse "
                             "verweist (in ")
                  + name + QStringLiteral(")."),
              QStringLiteral("Create a QR-Code that links directly to an address you have entered (in ") + name
                  + QStringLiteral(").")}
        .writeIn(language, [this](const QString& description) { lblOrtungText->setText(description); });
}

void OrtungNavigationPage::showPlaceTexts()
{
    const QString provider = popOrtungAnbieter->currentText();
    lblOrtungTitel->setText(tr("Ort in %1 anzeigen").arg(provider));
    lblOrtungText->setText(
        tr("Erstellen Sie einen QR-Code, welcher direkt auf eine von Ihnen eingegebene Adresse verweist (in %1).")
            .arg(provider));
}

// The heading is the same for both values of `fromLocation`; only the explanation differs. Picking
// the route button passes true, while changing the provider with the route already chosen passes
// false and so gives the shorter explanation.
void OrtungNavigationPage::showRouteTexts(bool fromLocation)
{
    const QString provider = popOrtungAnbieter->currentText();
    lblOrtungTitel->setText(tr("Navigation zur Adresse (mit %1)").arg(provider));
    lblOrtungText->setText(fromLocation ? tr("Erstellen Sie einen QR-Code, welcher eine direkte Navigation, ausgehend "
                                             "von Ihrem Standort, auf eine von Ihnen eingegebene Adresse anbietet "
                                             "(in %1).")
                                              .arg(provider)
                                        : tr("Erstellen Sie einen QR-Code, welcher eine direkte Navigation auf eine "
                                             "von Ihnen eingegebene Adresse anbietet (in %1).")
                                              .arg(provider));
}

QString OrtungNavigationPage::composeLink()
{
    const int provider = popOrtungAnbieter->currentIndex();
    // The popup gives -1 when no row is selected, and only rows 0 and 1 lead to a link. This exit
    // is silent; the toast is kept for a missing address. The range check also guards the cast to
    // AddressProvider below.
    if ((!placeLink->Value() && !routeFromHere->Value()) || provider < 0 || provider > 1)
        return {};
    const MapLinks::Address address{txtOrtungStrasse->text(), txtOrtungPLZ->text(), txtOrtungOrt->text(),
                                    txtOrtungLand->text()};
    // The four parts are joined before trimming, so one filled field is enough: a town alone
    // passes, while four fields holding nothing but spaces count as empty. The trimming serves
    // this test only; the parts go on as typed.
    if ((address.street + address.postcode + address.town + address.country).trimmed().isEmpty()) {
        toast(ToastControl::Warning, tr("Keine Adresse"), tr("Bitte geben Sie eine Adresse ein."));
        txtOrtungStrasse->setFocus();
        return {};
    }
    // The popup row is cast directly to the enum, so the rows of PagesData::routeProviders() must
    // stay in the order of MapLinks::AddressProvider. If Place is not chosen, the check above has
    // made sure that Route is.
    return MapLinks::addressLink(MapLinks::AddressProvider(provider),
                                 placeLink->Value() ? MapLinks::AddressMode::Place : MapLinks::AddressMode::Route,
                                 address);
}

// With neither radio button on, the labels keep their texts.
void OrtungNavigationPage::popOrtungAnbieter_SelectionChanged(QComboBox*, int)
{
    if (placeLink->Value())
        showPlaceTexts();
    else if (routeFromHere->Value())
        showRouteTexts(false);
}

void OrtungNavigationPage::pbOrtungGEN_Pressed(CustomButton*)
{
    const QString link = composeLink();
    // An empty link means composeLink() has turned the input down, so the scale and the payload
    // stay as they were.
    if (link.isEmpty())
        return;
    presetScale(MapLinks::scaleRow(placeLink->Value() ? MapLinks::AddressMode::Place : MapLinks::AddressMode::Route));
    setPayload(link);
}

void OrtungNavigationPage::pbOrtungTest_Pressed(CustomButton*)
{
    const QString link = composeLink();
    // The link is already percent-encoded text, so it is parsed with fromEncoded(): an escape such
    // as %20 is read as an escape and its percent sign is not encoded a second time.
    if (!link.isEmpty())
        Platform::openLink(QUrl::fromEncoded(link.toUtf8()), Platform::LinkSchemes::Web, this);
}

// The value is tested because the signal reports a change, which can also be the button going off.
// Without the test, the button being left could write its texts over those of the button just
// chosen.
void OrtungNavigationPage::placeLink_ValueChanged(CustomRadioButton* sender, bool)
{
    if (sender->Value())
        showPlaceTexts();
}

void OrtungNavigationPage::routeFromHere_ValueChanged(CustomRadioButton* sender, bool)
{
    if (sender->Value())
        showRouteTexts(true);
}
