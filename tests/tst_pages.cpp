// The 14 content pages and the text-line and logo-size controls of the styling tabs:
// every control's kind, page, place, edge locks, starting text and state, the keyboard
// order of each page, page switching, and the input rules of the fields.
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextCursor>

#include "forms/ControlTable.h"
#include "mainwindow/Window1.h"
#include "support/TestMain.h"
#include "support/WindowControls.h"
#include "widgets/BoundedTextArea.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/DateControl.h"
#include "widgets/PagePanel.h"
#include "widgets/PictureButton.h"
#include "widgets/TabPanel.h"
#include "widgets/TimeControl.h"

namespace {

using namespace ControlTable;

// Where a control lies: pages 1 to 14 of PagePanel1, tabs 3 and 4 of TabPanel1, or the
// position group on tab 4.
constexpr int Tab3 = 103;
// Tabs are 100 plus their one-based number, so expectedParent() subtracts 101 to get the panel's
// index: 104 becomes 3. Values above 14 also let pageSwitch() tell the styling tabs from the
// pages.
constexpr int Tab4 = 104;
// Controls inside GroupBox1 need a value of their own because their parent is the group, not the
// tab, and they move with the group when the panel is resized.
constexpr int Group = 200;

// kindMatches() turns each kind into a widget class. Two pairs share a class and differ in one
// property: Popup and Combo in whether the text can be edited, Button and MenuButton in whether a
// menu is attached.
enum Kind {
    Label,
    Field,
    Area,
    Popup,
    Combo,
    Button,
    MenuButton,
    Check,
    Radio,
    Icon,
    Picture,
    Slider,
    GroupBox,
    Date,
    Time
};

// Bits that are combined in Control::flags. A missing flag is checked as strictly as a set one: a
// control without Disabled must not have been disabled, and a label without Wraps must not wrap. A
// label with neither Right nor Centred must be left-aligned.
enum Flag : unsigned {
    None = 0,
    Disabled = 1, // disabled at creation
    Hidden = 2,   // hidden at creation
    On = 4,       // check box ticked, radio button selected
    BoldFont = 8,
    Wraps = 16,   // multi-line label
    Right = 32,   // right-aligned label
    Centred = 64, // centred label
};

// One row of the expected layout. The members from text onwards have defaults, so a row may stop
// early; a row that sets a later member, such as the tip, must spell out the ones before it, which
// is why icon rows carry "None, 0, 0" in between.
struct Control
{
    // The object name by which find() looks the control up. It also names the test row, and
    // members() demands that exactly one widget in the window bears it.
    const char* name;
    Kind kind;
    // One-based for the pages of PagePanel1, or one of the three constants above.
    int page;
    // In window coordinates, not relative to the parent, so a control inside the group is given
    // just like one lying directly on a page.
    QRect rect;
    // Edges from ControlTable, combined as bits. anchoredRect() works out from them how the
    // control moves or stretches when its panel grows.
    int locks;
    // A null pointer skips the text check, while an empty string demands that the control shows no
    // text.
    const char* text = nullptr; // text, caption or title; the cue text of fields and areas
    unsigned flags = None;
    // With 0 the control must have the same point size as the application font, so the check does
    // not depend on the platform's default.
    int points = 0;             // font size, 0 for the system's
    // Compared for labels alone; in icon rows the value just fills the place before the tip. A
    // label needs qRgb() here, because QColor::rgb() returns an opaque value and a bare 0 would be
    // transparent.
    QRgb color = qRgb(0, 0, 0); // text colour of a label
    // A null pointer is not a skipped check: the control must then have an empty tool tip.
    const char* tip = nullptr;  // help tag
};

// clang-format off
const Control kControls[] = {
    // "Text"
    {"chkWerbetextUebernehmen", Check, 1, {278, 653, 266, 22}, R | B, "Eingabe als \"Text im QR\" übernehmen"},
    {"pbVorlesen1", Button, 1, {556, 653, 80, 22}, R | B, "Import"},
    {"pbVorlesen", Button, 1, {648, 653, 80, 22}, R | B, "Vorlesen"},
    {"PushButton1", Button, 1, {740, 653, 80, 22}, R | B, "Leeren"},
    // "Link"
    {"lblLinkanzahl", Label, 2, {43, 494, 185, 15}, L | T, "49 Vorlagen verfügbar", Centred, 8, qRgb(0x80, 0x80, 0x80)},
    {"canEinfLinks", Icon, 2, {714, 512, 16, 16}, T | R, nullptr, None, 0, 0, "URL/Link aus der Zwischenablage einfügen."},
    {"canLinkliste", Icon, 2, {740, 512, 16, 16}, T | R, nullptr, None, 0, 0, "URL/Link speichern"},
    {"pbKuerzen", Icon, 2, {766, 512, 16, 16}, T | R, nullptr, None, 0, qRgb(0, 0, 0), "Link kürzen"},
    {"pbLinktest", Icon, 2, {792, 512, 16, 16}, T | R, nullptr, None, 0, qRgb(0, 0, 0), "Testen"},
    // "Kontakt"
    {"txtPLZ", Field, 3, {267, 597, 54, 22}, L | T, "PLZ"},
    {"txtTelefon", Field, 3, {538, 597, 129, 22}, T | R, "Telefon"},
    {"txtMobil", Field, 3, {679, 597, 129, 22}, T | R, "Mobil"},
    {"txtEMail", Field, 3, {538, 630, 129, 22}, T | R, "E-Mail"},
    {"txtHTTP", Field, 3, {679, 630, 129, 22}, T | R, "WWW"},
    {"chkSaveKontakte", Check, 3, {708, 500, 100, 22}, T | R, "Speichern"},
    {"pbKontaktMehr", Button, 3, {538, 563, 129, 22}, T | R, "Mehr Felder...", Disabled},
    {"pbKontaktGEN", Button, 3, {679, 563, 129, 22}, T | R, "Generieren"},
    {"RadioButton1", Radio, 3, {43, 567, 100, 22}, L | T, "ME Card", On},
    {"RadioButton2", Radio, 3, {155, 567, 100, 22}, L | T, "vCard 3"},
    {"RadioButton3", Radio, 3, {267, 567, 100, 22}, L | T, "vCard 4"},
    {"pbVCDatei", MenuButton, 3, {538, 500, 129, 22}, T | R, "vCard Datei...", None, 0, 0, "Hier können Sie Ihre eingegebenen Daten einzeln speichern."},
    // "WIFI"
    {"CheckBox4", Check, 4, {386, 624, 100, 22}, T | R, "Zeigen"},
    {"chkSSIDversteckt", Check, 4, {536, 624, 142, 22}, T | R, "SSID ist versteckt"},
    {"pbWIFIgen", Button, 4, {711, 624, 97, 22}, R | B, "Generieren", Disabled},
    // "Termin"
    {"Label13", Label, 5, {43, 532, 765, 37}, L | T | R, "Codieren Sie hier einen festgelegten Termin z. B. vor einer Veranstaltung. Der Endbenutzer scannt den QR-Code und kann den Termin im eigenen Kalender übernehmen.", Wraps},
    {"Label12", Label, 5, {43, 500, 233, 20}, L | T, "Termine / Kalendereintrag", BoldFont},
    {"txtTerminZusammen", Field, 5, {43, 581, 342, 22}, L | T | R, "Titel des Termins"},
    {"Label24", Label, 5, {397, 581, 55, 20}, T | R, "Beginn:", Right},
    {"Label25", Label, 5, {574, 581, 56, 20}, T | R, "Uhrzeit:", Right},
    {"Label26", Label, 5, {397, 615, 55, 20}, T | R, "Ende:", Right},
    {"Label27", Label, 5, {574, 615, 56, 20}, T | R, "Uhrzeit:", Right},
    {"txtTerminBeschreibung", Area, 5, {43, 615, 342, 48}, L | T | R, "Terminbeschreibung"},
    {"txtTerminWo", Field, 5, {464, 641, 242, 22}, T | R, "Ortschaft / Anschrift"},
    // the pickers' first values, never placeholders
    {"engBeginn", Label, 5, {407, 500, 61, 20}, L | T, "20240305", Hidden},
    {"engBeginnZeit", Label, 5, {480, 500, 61, 20}, L | T, "000000", Hidden},
    {"engEnd", Label, 5, {564, 500, 61, 20}, L | T, "20240305", Hidden},
    {"engEndZeit", Label, 5, {637, 500, 61, 20}, L | T, "000000", Hidden},
    {"TimeStart", Time, 5, {642, 581, 72, 23}, T | R},
    {"DateStart", Date, 5, {464, 581, 108, 23}, T | R},
    {"DateEnde", Date, 5, {464, 615, 108, 23}, T | R},
    {"TimeEnde", Time, 5, {642, 615, 72, 23}, T | R},
    {"pbTerminGen", Button, 5, {718, 641, 97, 22}, R | B, "Generieren"},
    {"chkFullDay", Check, 5, {718, 581, 90, 22}, T | R, "ganztägig"},
    // "Geodaten"
    {"lblGeoText", Label, 6, {43, 532, 765, 37}, L | T | R, "Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Google Maps darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein.", Wraps},
    {"lblGeoTitel", Label, 6, {43, 500, 765, 20}, L | T, "Geodaten: Google Maps", BoldFont},
    {"txtBreitengrad", Field, 6, {43, 581, 282, 22}, L | T | R, "Breitengrad / Latitude"},
    {"txtLaengengrad", Field, 6, {43, 615, 282, 22}, L | T | R, "Längengrad / Longitude"},
    {"popZoomfaktor", Popup, 6, {446, 615, 80, 20}, T | R, "Kein"},
    {"Label28", Label, 6, {334, 615, 100, 20}, T | R, "Zoomfaktor:", Right},
    {"popAnbieter", Popup, 6, {354, 581, 172, 20}, T | R, "Google Maps"},
    {"canHelpGeodaten", Icon, 6, {330, 584, 16, 16}, T | R},
    {"pbGeoTest", Button, 6, {538, 563, 129, 22}, T | R, "Testen", Disabled},
    {"pbGeoGEN", Button, 6, {679, 563, 129, 22}, T | R, "Generieren", Disabled},
    {"chkOptIn", Popup, 6, {587, 615, 70, 20}, T | R, "Ja", Hidden},
    {"Label29", Label, 6, {532, 615, 43, 20}, T | R, "OptIn:", Right | Hidden},
    {"txtTitel", Field, 6, {43, 649, 282, 22}, L | T | R, "Titel", Hidden},
    {"txtUntertitel", Field, 6, {354, 649, 454, 22}, T | R, "Untertitel", Hidden},
    {"popKartenstil", Popup, 6, {711, 617, 97, 20}, T | R, "Positron", Hidden},
    {"Label34", Label, 6, {669, 617, 30, 20}, T | R, "Stil:", Right | Hidden},
    // "OrtungNavigation"
    {"lblOrtungText", Label, 7, {43, 532, 765, 37}, L | T | R, "Erstellen Sie einen QR-Code, welcher direkt auf eine von Ihnen eingegebene Adresse verweist.", Wraps},
    {"lblOrtungTitel", Label, 7, {43, 500, 432, 20}, L | T, "Ortung und Navigation", BoldFont},
    {"txtOrtungStrasse", Field, 7, {43, 581, 282, 22}, L | T | R, "Straße inkl. Hausnummer"},
    {"txtOrtungPLZ", Field, 7, {43, 615, 86, 22}, L | T, "PLZ"},
    {"txtOrtungOrt", Field, 7, {131, 615, 194, 22}, L | T | R, "Ort"},
    {"txtOrtungLand", Field, 7, {43, 649, 282, 22}, L | T | R, "Land"},
    {"popOrtungAnbieter", Popup, 7, {346, 581, 172, 20}, T | R, "Google Maps"},
    {"pbOrtungGEN", Button, 7, {679, 563, 129, 22}, T | R, "Generieren"},
    {"pbOrtungTest", Button, 7, {538, 563, 129, 22}, T | R, "Testen"},
    {"RGortung1", Radio, 7, {346, 615, 205, 22}, R | B, "Ort anzeigen", On},
    {"RGortung2", Radio, 7, {346, 649, 205, 22}, R | B, "Navigation vom Standort"},
    // "PP Zahlung"
    {"Label6", Label, 8, {43, 500, 346, 20}, L | T, "PayPal Zahlungsaufforderung", BoldFont},
    {"Label7", Label, 8, {43, 532, 765, 20}, L | T | R, "Geben Sie hier die benötigten Daten ein, um einen QR-Code für eine Bezahlung per PayPal zu generieren.", Wraps},
    {"txtArtikelnr", Field, 8, {43, 597, 94, 22}, L | T, "Artikelnr."},
    {"txtPPArtikel", Field, 8, {149, 597, 659, 22}, L | T | R, "Artikelbeschreibung"},
    {"txtPPBetrag", Field, 8, {43, 631, 94, 22}, L | T, "Betrag"},
    {"cbWaehrung", Combo, 8, {149, 631, 89, 22}, L | T, "EUR"},
    {"txtPPEMail", Field, 8, {555, 631, 253, 22}, T | R, "PayPal E-Mail-Adresse des Empfängers"},
    {"chkSavePPZahlung", Check, 8, {708, 500, 100, 22}, T | R, "Speichern"},
    {"pbPPZahlungGEN", Button, 8, {679, 564, 129, 22}, T | R, "Generieren"},
    {"pbPPZahlungTest", Button, 8, {585, 564, 82, 22}, T | R, "Testen"},
    // "PP Spende"
    {"Label9", Label, 9, {43, 532, 765, 34}, L | T | R, "Geben Sie hier die benötigten Daten ein, um einen QR-Code für eine freie Spendenzahlung per PayPal zu generieren. Der Betrag wird dabei vom Spendenden entschieden.", Wraps},
    {"Label8", Label, 9, {43, 500, 346, 20}, L | T, "PayPal Spende", BoldFont},
    {"txtPPSpBeschreibung", Field, 9, {43, 597, 382, 22}, L | T | R, "Beschreibung"},
    {"txtPPSpVerwendungszweck", Field, 9, {437, 597, 371, 22}, T | R, "Verwendungszweck"},
    {"cbWaehrung2", Combo, 9, {43, 631, 106, 22}, L | T, "EUR"},
    {"txtPPEMail2", Field, 9, {161, 631, 264, 22}, L | T | R, "PayPal E-Mail-Adresse des Empfängers"},
    {"pbPPSpendeTest", Button, 9, {585, 564, 82, 22}, T | R, "Testen"},
    {"pbPPSpendeGEN", Button, 9, {679, 564, 129, 22}, T | R, "Generieren"},
    {"chkSavePPSpende", Check, 9, {708, 500, 100, 22}, T | R, "Speichern"},
    // "PP Me"
    {"Label10", Label, 10, {43, 532, 765, 36}, L | T | R, "Erzeugen Sie hier einen QR-Code über welchen Sie direkt eine Zahlung per PayPal enfordern können. Nutzen Sie dazu PayPal.Me.", Wraps},
    {"Label11", Label, 10, {43, 500, 346, 20}, L | T, "PayPal.Me", BoldFont},
    {"txtPPMEname", Field, 10, {43, 597, 316, 22}, L | T | R, "Ihr PayPal.Me Name"},
    {"txtPPMEBetrag", Field, 10, {43, 631, 132, 22}, L | T, "Betrag"},
    {"Label30", Label, 10, {187, 631, 446, 20}, L | T | R, "Wenn kein fester Betrag gewünscht ist, dieses Feld bitte leer lassen.", None, 10, qRgb(0xFF, 0x26, 0x00)},
    {"pbPPMEGEN", Button, 10, {679, 564, 129, 22}, T | R, "Generieren"},
    {"pbPPMETest", Button, 10, {585, 564, 82, 22}, T | R, "Testen"},
    // "IBAN"
    {"Label18", Label, 11, {43, 532, 765, 37}, L | T | R, "Geben Sie hier Ihre IBAN und BIC Bankdaten ein, wenn Sie beispielsweise einen QR-Code mit einem Spendenaufruf generieren wollen. Der User sieht dann die Überweisungsdaten.", Wraps},
    {"Label19", Label, 11, {43, 500, 281, 20}, L | T, "IBAN / BIC Bankdaten", BoldFont},
    {"txtKtoInhaber", Field, 11, {43, 581, 291, 22}, L | T | R, "Kontoinhaber"},
    {"txtVerwendungszweck", Field, 11, {346, 581, 321, 22}, T | R, "Verwendungszweck"},
    {"txtIBAN", Field, 11, {43, 615, 291, 22}, L | T | R, "IBAN"},
    {"txtBIC", Field, 11, {346, 615, 170, 22}, T | R, "BIC"},
    {"txtIBANbetrag", Field, 11, {43, 649, 104, 22}, L | T | R, "Betrag"},
    {"cbWaehrungIBAN", Combo, 11, {159, 649, 89, 22}, T | R, "EUR"},
    {"chkSaveIBAN", Check, 11, {708, 500, 100, 20}, T | R, "Speichern"},
    {"pbPPSpendeGEN1", Button, 11, {679, 564, 129, 22}, T | R, "Generieren"},
    // "GiroCode"
    {"Label20", Label, 12, {43, 532, 765, 47}, L | T | R, "SEPA-Überweisungen per EPC-QR-Code (European Payments Council) erstellen. Nicht benötigte Felder leer lassen. Entweder Referenz oder Verwendungszweck angeben.", Wraps},
    {"Label21", Label, 12, {43, 500, 281, 20}, L | T, "GiroCode (EPC-QR-Code)", BoldFont},
    {"txtKtoInhaberGC", Field, 12, {43, 581, 281, 22}, L | T | R, "Name des Empfängers"},
    {"txtVerwendungszweckGC", Field, 12, {346, 581, 321, 22}, T | R, "Verwendungszweck"},
    {"txtIBANGC", Field, 12, {43, 615, 281, 22}, L | T | R, "IBAN Empfänger"},
    {"txtBICGC", Field, 12, {346, 615, 170, 22}, T | R, "BIC Empfänger"},
    {"txtIBANbetragGC", Field, 12, {528, 615, 139, 22}, T | R, "Betrag in Euro"},
    {"txtKtoReferenzGC", Field, 12, {43, 649, 281, 22}, L | T | R, "Referenz (nur, falls vorhanden)"},
    {"txtHinweisGC", Field, 12, {346, 649, 321, 22}, T | R, "Hinweis an den Nutzer (max. 70 Zeichen (optional))"},
    {"pbGiroCodeGEN", Button, 12, {679, 564, 129, 22}, T | R, "Generieren"},
    {"comZweckcodeGC", Popup, 12, {679, 649, 139, 22}, R | B, ""},
    {"lblEPCverwendungsschl", Label, 12, {681, 632, 137, 16}, T | R, "Verwendungsschlüssel:", None, 10, qRgb(0x81, 0x81, 0x81)},
    {"canHelpEPC", Icon, 12, {679, 615, 16, 16}, T | R},
    {"pbEPCDatei", MenuButton, 12, {538, 500, 129, 22}, T | R, "Datei...", None, 0, 0, "Hier können Sie Ihre eingegebenen Daten einzeln speichern."},
    {"chkSaveEPC", Check, 12, {707, 500, 100, 22}, T | R, "Speichern"},
    {"canEinfIBAN", Icon, 12, {326, 615, 16, 16}, T | R, nullptr, None, 0, 0, "IBAN aus der Zwischenablage einfügen und formatieren."},
    // "TOTP"
    {"Label22", Label, 13, {43, 532, 765, 37}, L | T | R, "Hier haben Sie die Möglichkeit, einen QR-Code für sog. Time-based One-time Password (TOTP) zu generieren. Geben Sie dazu die E-Mail-Adresse und den statischen Sicherheitsschlüssel ein.", Wraps},
    {"Label23", Label, 13, {43, 500, 281, 20}, L | T, "TOTP Code", BoldFont},
    {"txtTOTPmail", Field, 13, {43, 597, 291, 22}, L | T | R, "E-Mail-Adresse"},
    {"txtTOTPherausgeber", Field, 13, {43, 631, 291, 22}, L | T | R, "Herausgeber"},
    {"txtTOTPschluessel", Field, 13, {386, 598, 281, 22}, T | R, "Sicherheitsschlüssel"},
    {"pbTOTPgen", Button, 13, {679, 564, 129, 22}, T | R, "Generieren"},
    {"CheckBox3", Check, 13, {679, 597, 100, 22}, T | R, "Zeigen"},
    // "Tweet"
    {"Label32", Label, 14, {43, 532, 765, 28}, L | T | R, "Geben Sie hier einen Text ein, welcher nach dem Abscannen vom Nutzer auf X (ehemals Twitter) gepostet werden kann.", Wraps},
    {"Label31", Label, 14, {43, 500, 346, 20}, L | T, "X (ehemals Twitter) Tweet", BoldFont},
    {"txtTweet", Area, 14, {43, 563, 472, 78}, L | T | R | B, ""},
    {"txtZeichenTweet", Label, 14, {43, 642, 162, 20}, L | B, "0 Zeichen", None, 11, qRgb(0x80, 0x80, 0x80)},
    {"canHelpTweet", Icon, 14, {520, 625, 16, 16}, R | B},
    {"pbTweetGEN", Button, 14, {679, 563, 129, 22}, T | R, "Generieren", Disabled},
    {"pbTweetTest", Button, 14, {538, 563, 129, 22}, T | R, "Testen", Disabled},
    {"pbVorlesenTweet", Button, 14, {421, 646, 94, 22}, T | R, "Vorlesen", Disabled},
    // tab "Text im QR": font and position of the text line
    {"PopupMenu3", Popup, Tab4, {138, 524, 222, 22}, L | T, "", Disabled},
    {"GroupBox1", GroupBox, Tab4, {543, 490, 267, 179}, T | R, "Position", Disabled},
    {"sliderPixelText", Slider, Group, {563, 638, 227, 24}, L | T},
    // The window's opening writes the counted captions of the three slider labels.
    {"lblPixelText", Label, Group, {563, 614, 227, 20}, L | T, "1 Pixel pro Klick", Centred, 11},
    {"PushButton14", Picture, Group, {637, 514, 80, 33}, L | B, "", None, 0, qRgb(0, 0, 0), "Hoch"},
    {"PushButton15", Picture, Group, {637, 548, 80, 33}, L | B, "", None, 0, qRgb(0, 0, 0), "Runter"},
    {"PushButton16", Picture, Group, {722, 514, 80, 67}, L | B, "", None, 0, qRgb(0, 0, 0), "Rechts"},
    {"PushButton17", Picture, Group, {552, 514, 80, 67}, L | B, "", None, 0, qRgb(0, 0, 0), "Links"},
    {"PushButton18", Picture, Group, {552, 585, 250, 22}, L | B, "Zentrieren"},
    {"lblSchriftart", Label, Tab4, {40, 524, 91, 20}, L | T, "Schriftart:", Right | Disabled},
    {"lblSchriftgroesse", Label, Tab4, {309, 624, 222, 20}, L | T | R, "Schriftgröße 16 Punkte", Centred | Disabled},
    // tab "Logo im QR": logo size
    {"sliderPixelCanvas2", Slider, Tab3, {40, 610, 273, 24}, L | T, nullptr, Disabled},
    {"lblPixelCanvas2", Label, Tab3, {40, 586, 273, 20}, L | T, "100 Pixel im Quadrat", Centred | Disabled},
};
// clang-format on

const QStringList kCurrencies{"EUR", "AUD", "BRL", "GBP", "DKK", "HKD", "ILS", "JPY", "CAD", "MXN", "TWD", "NZD",
                              "NOK", "PHP", "PLN", "RUB", "SEK", "CHF", "SGD", "THB", "CZK", "HUF", "USD"};

// In the order of the popup's rows, which is not quite alphabetical: BENE stands before BECH.
// purposeCodes() compares by position, code i - 1 against row i, so the order here must follow the
// popup.
const QStringList kPurposeCodes{"ACCT", "ADVA", "AGRT", "AIRB", "ALMY", "ANNI", "AREN", "BENE", "BECH", "BEXP", "BONU",
                                "BUSB", "CASH", "CBFF", "CBFR", "CBLK", "CBLQ", "CBTV", "CCIR", "CCRD", "CDBL", "CDCB",
                                "CDCD", "CDOC", "CDQC", "CFEE", "CHAR", "CLPR", "COLL", "COMM", "COMT", "CORT", "COST",
                                "CRED", "DCRD", "DEPT", "DIVI", "DNTS", "ELEC", "ENRG", "FREX", "GDDS", "GDSV", "GOVT",
                                "GVEA", "HEDG", "HLTC", "HSPC", "ICCP", "INTC", "INTE", "LICG", "LOAN", "MTUP", "OTHR",
                                "PENS", "PRCP", "RCON", "RENT", "RINP", "SALA", "SECU", "SSBE", "SUBS", "TAXS", "TELB",
                                "TELI", "TRAD", "TRFD", "UBIL", "VATX", "WEBI", "WHLD"};

// The tests share this one window. What a test types, selects or resizes stays for the next one,
// so each puts back what later tests rely on.
Window1* window()
{
    return Window1::instance();
}

// Short form of windowControl() for the tests below. The type defaults to QWidget, which suits
// checks that work on any control; a test that needs the members of a class names it.
template <typename T = QWidget>
T* find(const char* name)
{
    return windowControl<T>(name);
}

// Maps a row's page to the widget that must be the control's direct parent. Pages are one-based in
// the table and zero-based in the panels, so page 14 is asked for as 13 and tab 103 as 2.
QWidget* expectedParent(int page)
{
    Window1* w = window();
    // The group is looked up by name, since it is itself a control of tab 4 and not a panel page.
    if (page == Group)
        return find("GroupBox1");
    if (page == Tab3 || page == Tab4)
        return w->TabPanel1->page(page - 101);
    return windowControl<PagePanel>("PagePanel1")->page(page - 1);
}

// Tells whether a widget has the class, and where needed the property, that its row promises. A
// null result of qobject_cast becomes false.
bool kindMatches(QWidget* widget, Kind kind)
{
    // Cast once up front because both Popup and Combo need it. It is null for other widgets, which
    // the two cases check before they call isEditable().
    auto* combo = qobject_cast<QComboBox*>(widget);
    switch (kind) {
    case Label:
        return qobject_cast<QLabel*>(widget);
    case Field:
        return qobject_cast<QLineEdit*>(widget);
    case Area:
        return qobject_cast<QPlainTextEdit*>(widget);
    case Popup:
        return combo && !combo->isEditable();
    case Combo:
        return combo && combo->isEditable();
    case Button:
        // The static_cast is reached only when the qobject_cast before it has succeeded.
        return qobject_cast<CustomButton*>(widget) && !static_cast<CustomButton*>(widget)->menu();
    case MenuButton:
        return qobject_cast<CustomButton*>(widget) && static_cast<CustomButton*>(widget)->menu();
    case Check:
        return qobject_cast<CustomCheckBox*>(widget);
    case Radio:
        return qobject_cast<CustomRadioButton*>(widget);
    case Icon:
        return qobject_cast<Canvas*>(widget);
    case Picture:
        return qobject_cast<PictureButton*>(widget);
    case Slider:
        return qobject_cast<QSlider*>(widget);
    case GroupBox:
        return qobject_cast<QGroupBox*>(widget);
    case Date:
        return qobject_cast<DateControl*>(widget);
    case Time:
        return qobject_cast<TimeControl*>(widget);
    }
    // Each enumerator returns inside the switch; this line gives the function a result for any
    // other value.
    return false;
}

// The text a user reads first: caption, label text, title, or the cue of an empty field.
QString shownText(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    // The placeholder, not the content: fields start out empty, and controls() checks that
    // separately.
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->placeholderText();
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
        return area->placeholderText();
    // The selected row. A popup with nothing selected gives an empty string, as the font popup
    // does at the start.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    // Sliders and icons land here. Their rows have no text, so controls() does not ask for it.
    return QString();
}

// The control a focus widget belongs to (the inner editor of a picker or combo box).
QString focusedControl()
{
    // Climbs from the widget that really has the focus to the first one with a name given by the
    // program. Names beginning with "qt_" are those Qt gives to its own inner parts, such as the
    // line edit inside a spin box, and are passed over.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    // Without a focus widget or a named ancestor the result is empty, which matches no expected
    // stop and fails the comparison.
    return QString();
}

// Works out where a control must lie after its panel has grown by dx and dy. Locks on two opposite
// edges stretch it, a lock on the far edge alone moves it, and otherwise it stays. The two
// directions are independent of each other.
QRect anchoredRect(const QRect& rect, int locks, int dx, int dy)
{
    QRect r = rect;
    // With dx 100 the tweet area, locked left and right, grows from 472 to 572 wide and keeps its
    // left edge; the icon pbKuerzen, locked at the right alone, moves from x 766 to 866.
    if ((locks & L) && (locks & R))
        r.setWidth(r.width() + dx);
    else if (locks & R)
        r.translate(dx, 0);
    // With dy 50 the tweet area grows from 78 to 128 high, while its counter txtZeichenTweet,
    // locked at the bottom alone, moves from y 642 to 692.
    if ((locks & T) && (locks & B))
        r.setHeight(r.height() + dy);
    else if (locks & B)
        r.translate(0, dy);
    return r;
}

} // namespace

// Qt Test runs the slots in the order they are declared, all on the same window. controls() comes
// first because it checks the state at creation, before other tests type into fields or switch
// pages.
class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Window1* w = window();
        w->show();
        // Visibility and geometry are checked on a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        // The keyboard tests need an active window: without one QApplication::focusWidget() is
        // null and the key clicks would have no target.
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void controls_data()
    {
        // Rows carry an index into kControls, a plain int, so Control needs no registration as a
        // metatype. The control's name becomes the row's name and shows in a failure.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kControls)); ++i)
            QTest::newRow(kControls[i].name) << i;
    }

    // Every control: its kind, where it lies, its place in window coordinates, its first
    // text and its state at creation.
    void controls()
    {
        QFETCH(int, index);
        const Control& c = kControls[index];
        QWidget* widget = find(c.name);
        // Stops the row here, as everything after it dereferences the widget.
        QVERIFY2(widget, "no control of that name");
        QVERIFY2(kindMatches(widget, c.kind), widget->metaObject()->className());
        // The place alone would not show this: controls on different pages may cover the same spot
        // of the window.
        QCOMPARE(widget->parentWidget(), expectedParent(c.page));
        QCOMPARE(windowGeometry(widget), c.rect);
        if (c.text)
            QCOMPARE(shownText(widget), QString::fromUtf8(c.text));
        QCOMPARE(widget->toolTip(), QString::fromUtf8(c.tip ? c.tip : ""));
        // This attribute marks a control that was disabled itself. isEnabled() would also be false
        // for a control in a disabled parent, such as PushButton14, whose row rightly has no
        // Disabled flag.
        QCOMPARE(widget->testAttribute(Qt::WA_ForceDisabled), bool(c.flags & Disabled));
        // isHidden() tells whether the control itself was hidden. isVisible() would not do,
        // because it is false for everything on a page that is not selected.
        QCOMPARE(widget->isHidden(), bool(c.flags & Hidden));
        // Push buttons are not checkable and are passed over, so On matters for check boxes and
        // radio buttons. One without the flag must start unchecked.
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
            QCOMPARE(button->isChecked(), bool(c.flags & On));
        QCOMPARE(widget->font().bold(), bool(c.flags & BoldFont));
        if (c.points)
            QCOMPARE(widget->font().pointSize(), c.points);
        else
            QCOMPARE(widget->font().pointSize(), QApplication::font().pointSize());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->wordWrap(), bool(c.flags & Wraps));
            // The vertical part of the alignment is masked out, since the table says nothing about
            // it.
            const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
            const Qt::Alignment expected = (c.flags & Right)     ? Qt::AlignRight
                                           : (c.flags & Centred) ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
            QCOMPARE(horizontal, expected);
            // Read from the active colour group, because a disabled label would be drawn in the
            // colours of the disabled group.
            QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText).rgb(), c.color);
        }
        // At creation a field holds no text of its own; what the user sees in it is the
        // placeholder compared above. Base and text are fixed at white and black, whatever palette
        // the system has.
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            QVERIFY(field->text().isEmpty());
            QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
        }
        if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
            QVERIFY(area->toPlainText().isEmpty());
            // Without this, Tab would insert a tab character and the keyboard could not leave the
            // area. tabOrder() relies on it when it passes through txtTerminBeschreibung.
            QVERIFY(area->tabChangesFocus());
        }
        // Fields, areas, popups, combo boxes and pickers take the keyboard focus from Tab and
        // from a click; buttons, boxes and picture buttons from Tab alone, so a click on one
        // leaves the focus where the user types; an icon never from a click.
        const bool takesFocus = c.kind == Field || c.kind == Area || c.kind == Popup || c.kind == Combo
                                || c.kind == Date || c.kind == Time;
        const bool pressed = c.kind == Button || c.kind == MenuButton || c.kind == Check || c.kind == Radio
                             || c.kind == Picture;
        // The styling tabs are exempt from these focus rules. On the pages the last branch is left
        // with the kinds in takesFocus, which must accept Tab, and the labels, which must not.
        if (c.page != Tab3 && c.page != Tab4 && c.page != Group) {
            if (pressed)
                QCOMPARE(widget->focusPolicy(), Qt::TabFocus);
            else if (c.kind == Icon)
                QVERIFY(!(widget->focusPolicy() & Qt::ClickFocus));
            else
                QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), takesFocus);
        }
    }

    // The typed members are the controls of those names.
    void members()
    {
        Window1* w = window();
        // Each pair holds a lookup by the exact class and the name it was made with. The loop
        // repeats the lookup as a plain QObject and expects the same object.
        const QList<QPair<QObject*, const char*>> members{
            {windowControl<PictureButton>("PushButton18"), "PushButton18"},
            {windowControl<QLabel>("lblPixelCanvas2"), "lblPixelCanvas2"}};
        for (const auto& [member, name] : members) {
            // A null here means that no control of that name and class was found.
            QVERIFY2(member, name);
            QCOMPARE(member, find<QObject>(name));
        }
        // Controls of a page class lie on that page and are its own.
        const QList<QPair<const char*, const char*>> owned{{"chkWerbetextUebernehmen", "TextPage"},
                                                           {"lblLinkanzahl", "LinkPage"},
                                                           {"pbKuerzen", "LinkPage"},
                                                           {"pbWIFIgen", "WifiPage"},
                                                           {"txtPLZ", "KontaktPage"},
                                                           {"RadioButton3", "KontaktPage"},
                                                           {"txtName", "KontaktPage"},
                                                           {"engEndZeit", "TerminPage"},
                                                           {"DateEnde", "TerminPage"},
                                                           {"chkOptIn", "GeodatenPage"},
                                                           {"RGortung2", "OrtungNavigationPage"},
                                                           {"cbWaehrung2", "PPSpendePage"},
                                                           {"Label30", "PPMePage"},
                                                           {"pbPPSpendeGEN1", "IbanPage"},
                                                           {"comZweckcodeGC", "GiroCodePage"},
                                                           {"txtTOTPschluessel", "TotpPage"},
                                                           {"txtTweet", "TweetPage"},
                                                           {"txtZeichenTweet", "TweetPage"}};
        // The direct parent must be an object of the page's own class. A control that sits in a
        // plain panel page or in a container between them fails here, even if it lies at the right
        // place.
        for (const auto& [name, owner] : owned) {
            QWidget* control = find(name);
            QVERIFY2(control, name);
            QCOMPARE(control->parentWidget()->metaObject()->className(), owner);
        }
        // Each name is one control.
        for (const Control& c : kControls)
            QCOMPARE(w->findChildren<QWidget*>(QLatin1String(c.name)).size(), 1);
    }

    // Choosing a page shows exactly its controls; the others stay where they are, unseen.
    void pageSwitch_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 1; page <= 14; ++page)
            QTest::addRow("page %d", page) << page;
    }

    void pageSwitch()
    {
        QFETCH(int, page);
        Window1* w = window();
        // The pages lie on the first tab. With another tab selected, isVisible() would be false
        // for their controls whichever page was chosen.
        w->TabPanel1->setSelectedPanelIndex(0);
        // The panel counts from 0, the table from 1.
        windowControl<PagePanel>("PagePanel1")->setSelectedPanelIndex(page - 1);
        for (const Control& c : kControls) {
            // Tabs 3 and 4 and the group do not depend on the page.
            if (c.page > 14)
                continue;
            // A control hidden at creation stays unseen even on its own page. Of the GiroCode page
            // no control is flagged so, while the calendar page keeps its four eng labels hidden.
            const bool seen = c.page == page && !(c.flags & Hidden);
            QVERIFY2(find(c.name)->isVisible() == seen, c.name);
        }
        // Back to the first page, so the next test starts from the same state.
        windowControl<PagePanel>("PagePanel1")->setSelectedPanelIndex(0);
    }

    // When the panels grow, each control keeps its distance to the edges it is locked to,
    // and after shrinking back every control is where it started.
    void anchoring()
    {
        // Resizes the tab panel directly, with the window left at its size, so that growth in both
        // directions can be tested; windowResize() covers what the window itself does.
        Window1* w = window();
        const QRect before = w->TabPanel1->geometry();
        const int dx = 100;
        const int dy = 50;
        // The top left corner stays and the right and bottom edges move out by 100 and 50.
        w->TabPanel1->setGeometry(before.adjusted(0, 0, dx, dy));
        for (const Control& c : kControls) {
            // GroupBox1 is locked at the top and right, so it moves 100 to the right and keeps its
            // size. Its children go along unchanged whatever their own locks say: PushButton14
            // goes from x 637 to 737 and keeps its y, although it is locked at the bottom.
            const QRect expected = c.page == Group ? c.rect.translated(dx, 0) : anchoredRect(c.rect, c.locks, dx, dy);
            QVERIFY2(windowGeometry(find(c.name)) == expected, c.name);
        }
        // Shrinking back must undo the move exactly; an error of a pixel in either direction would
        // show in the loop below.
        w->TabPanel1->setGeometry(before);
        for (const Control& c : kControls)
            QVERIFY2(windowGeometry(find(c.name)) == c.rect, c.name);
    }

    // A wider and taller window widens the tab panel and moves it down, pages and all.
    void windowResize()
    {
        // Unlike in anchoring(), the extra height does not go into the tab panel. It pushes the
        // panel down, and only the extra width stretches it.
        Window1* w = window();
        const QSize before = w->size();
        const int dx = 100;
        const int dy = 50;
        w->resize(before + QSize(dx, dy));
        // Applies the new sizes at once. A layout would otherwise wait for an event that the test
        // does not process.
        w->layout()->activate();
        QCOMPARE(w->centralWidget()->size(), QSize(850 + dx, 698 + dy));
        for (const Control& c : kControls) {
            // The height passed to anchoredRect() is 0 because the panel does not grow downwards,
            // and the whole panel's shift is added afterwards. pbVorlesen, locked right and
            // bottom, thus goes from (648, 653) to (748, 703).
            const QRect expected = c.page == Group ? c.rect.translated(dx, dy)
                                                   : anchoredRect(c.rect, c.locks, dx, 0).translated(0, dy);
            QVERIFY2(windowGeometry(find(c.name)) == expected, c.name);
        }
        // The tests that follow share this window, so it gets its old size back.
        w->resize(before);
        w->layout()->activate();
        QCOMPARE(w->centralWidget()->size(), QSize(850, 698));
        for (const Control& c : kControls)
            QVERIFY2(windowGeometry(find(c.name)) == c.rect, c.name);
    }

    // Tab runs over a page's controls in the order of their tab indexes: the fields, areas,
    // popups, combo boxes and pickers, and a button where its index puts it between them.
    void tabOrder_data()
    {
        QTest::addColumn<int>("page");
        // The exact run of stops: each press of Tab must land on the next name, so a control that
        // takes the focus in between and is not listed fails the test.
        QTest::addColumn<QStringList>("stops");
        // Both of these stops, like some on the next two pages, have no row in kControls; find()
        // reaches them by name all the same.
        QTest::newRow("Link") << 2 << QStringList{"cmbLinks", "txtLinks"};
        QTest::newRow("Kontakt") << 3 << QStringList{"txtName",    "txtStrasse", "txtPLZ",   "txtWohnort", "txtLand",
                                                     "txtTelefon", "txtMobil",   "txtEMail", "txtHTTP"};
        QTest::newRow("WIFI") << 4 << QStringList{"txtSSID", "txtPasswortWIFI", "cbVerschlWIFI"};
        // Each row's date before its time.
        QTest::newRow("Termin") << 5 << QStringList{"txtTerminZusammen", "txtTerminBeschreibung",
                                                    "txtTerminWo",       "DateStart",
                                                    "TimeStart",         "DateEnde",
                                                    "TimeEnde"};
        QTest::newRow("Geodaten") << 6
                                  << QStringList{"txtBreitengrad", "txtLaengengrad", "popZoomfaktor", "popAnbieter"};
        QTest::newRow("OrtungNavigation")
            << 7
            << QStringList{"txtOrtungStrasse", "txtOrtungPLZ", "txtOrtungOrt", "txtOrtungLand", "popOrtungAnbieter"};
        QTest::newRow("PP Zahlung") << 8
                                    << QStringList{"txtArtikelnr", "txtPPArtikel", "txtPPBetrag", "cbWaehrung",
                                                   "txtPPEMail"};
        QTest::newRow("PP Spende") << 9
                                   << QStringList{"txtPPSpBeschreibung", "txtPPSpVerwendungszweck", "cbWaehrung2",
                                                  "txtPPEMail2"};
        QTest::newRow("PP Me") << 10 << QStringList{"txtPPMEname", "txtPPMEBetrag"};
        QTest::newRow("IBAN") << 11 << QStringList{"txtKtoInhaber", "txtVerwendungszweck", "txtIBAN",
                                                   "txtBIC",        "txtIBANbetrag",       "cbWaehrungIBAN"};
        // The one row with a button in it: pbGiroCodeGEN comes after the last field and before the
        // popup with the purpose codes.
        QTest::newRow("GiroCode") << 12 << QStringList{"txtKtoInhaberGC", "txtVerwendungszweckGC", "txtIBANGC",
                                                       "txtBICGC",        "txtIBANbetragGC",       "txtKtoReferenzGC",
                                                       "txtHinweisGC",    "pbGiroCodeGEN",         "comZweckcodeGC"};
        QTest::newRow("TOTP") << 13 << QStringList{"txtTOTPmail", "txtTOTPherausgeber", "txtTOTPschluessel"};
    }

    // Walks the stops forwards with Tab and then backwards to the first one, comparing the focused
    // control after each press.
    void tabOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, stops);
        Window1* w = window();
        // A control on an unselected tab or page is not visible and cannot take the focus.
        w->TabPanel1->setSelectedPanelIndex(0);
        windowControl<PagePanel>("PagePanel1")->setSelectedPanelIndex(page - 1);
        // Sets the starting point directly, so what stands before the first stop does not matter
        // here.
        find(qPrintable(stops.first()))->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusedControl(), stops.first());
        for (int i = 1; i < stops.size(); ++i) {
            // The key goes to the widget that has the focus, which in a picker or an editable
            // combo box is its inner editor. One press must leave the whole control and not step
            // on inside it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focusedControl(), stops.at(i));
        }
        // And back.
        for (int i = stops.size() - 2; i >= 0; --i) {
            // Shift+Tab arrives as Backtab with the Shift modifier, so both are sent. The loop
            // starts at the last stop but one, since the focus already stands on the last.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(focusedControl(), stops.at(i));
        }
        windowControl<PagePanel>("PagePanel1")->setSelectedPanelIndex(0);
    }

    void popupRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        // "Kein" and then 1 to 23, which makes 24 rows.
        QStringList zoom{"Kein"};
        for (int i = 1; i <= 23; ++i)
            zoom << QString::number(i);
        QTest::newRow("popZoomfaktor") << "popZoomfaktor" << zoom;
        QTest::newRow("popAnbieter") << "popAnbieter"
                                     << QStringList{"Google Maps", "Apple Karten", "OpenStreetMap",
                                                    "OpenFreeMap (NEU)"};
        QTest::newRow("chkOptIn") << "chkOptIn" << QStringList{"Ja", "Nein"};
        QTest::newRow("popKartenstil") << "popKartenstil"
                                       << QStringList{"Positron", "Bright", "Liberty", "Dark", "Fiord", "3D"};
        QTest::newRow("popOrtungAnbieter") << "popOrtungAnbieter" << QStringList{"Google Maps", "Apple Karten"};
        // The three currency boxes must offer the same list in the same order, with EUR first and
        // therefore selected.
        QTest::newRow("cbWaehrung") << "cbWaehrung" << kCurrencies;
        QTest::newRow("cbWaehrung2") << "cbWaehrung2" << kCurrencies;
        QTest::newRow("cbWaehrungIBAN") << "cbWaehrungIBAN" << kCurrencies;
        // The system's fonts but the first, added when the popup opens; none is selected.
        QTest::newRow("PopupMenu3") << "PopupMenu3" << QFontDatabase::families().mid(1);
    }

    // Reads a popup's rows from top to bottom and compares the whole list, so a missing, extra or
    // swapped row fails.
    void popupRows()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        auto* combo = find<QComboBox>(qPrintable(name));
        QStringList actual;
        for (int i = 0; i < combo->count(); ++i)
            actual << combo->itemText(i);
        QCOMPARE(actual, rows);
        // A popup opens with its first row selected. The font popup has rows but no selection, and
        // so does any list that is empty: both give -1.
        QCOMPARE(combo->currentIndex(), rows.isEmpty() || name == QLatin1String("PopupMenu3") ? -1 : 0);
        // Qt gives an editable combo box a completer by default, which would finish what the user
        // types with a row of the list; here it must have been removed.
        if (combo->isEditable())
            QVERIFY2(!combo->completer(), "currency boxes complete nothing");
    }

    // The purpose-code popup: an empty row, then one row per code, "CODE – (description)"
    // followed by two blanks except on the last row; only the code reaches the payload.
    void purposeCodes()
    {
        auto* combo = find<QComboBox>("comZweckcodeGC");
        // One empty row and the 73 codes.
        QCOMPARE(combo->count(), 74);
        QCOMPARE(combo->itemText(0), QString());
        for (int i = 1; i < combo->count(); ++i) {
            const QString row = combo->itemText(i);
            // Row 0 is empty, so row i belongs to code i - 1.
            QCOMPARE(row.left(4), kPurposeCodes.at(i - 1));
            // The four characters after the code are a blank, an en dash, a blank and the opening
            // bracket. The dash is not ASCII, hence fromUtf8().
            QVERIFY2(row.mid(4, 4) == QString::fromUtf8(" – ("), qPrintable(row));
            // Row 73 is the last and ends with the bracket itself.
            QVERIFY2(row.endsWith(i == 73 ? QStringLiteral(")") : QStringLiteral(")  ")), qPrintable(row));
        }
        // The loop above checks the frame of each row; these samples check whole texts. They cover
        // brackets inside the description, umlauts, a second dash and the pair CBFF and CBFR,
        // which share one description.
        QCOMPARE(combo->itemText(1), QString::fromUtf8("ACCT – (Kontenmanagement)  "));
        QCOMPARE(combo->itemText(11), QString::fromUtf8("BONU – (Bonuszahlung (Lohn, Gehalt))  "));
        QCOMPARE(combo->itemText(13), QString::fromUtf8("CASH – (Bargeldtransaktionen (Ein-/Auszahlungen))  "));
        QCOMPARE(combo->itemText(14), QString::fromUtf8("CBFF – (Vermögenswirksame Leistungen)  "));
        QCOMPARE(combo->itemText(15), QString::fromUtf8("CBFR – (Vermögenswirksame Leistungen)  "));
        QCOMPARE(combo->itemText(17), QString::fromUtf8("CBLQ – (Rücklastschrift – Sonstiger Grund)  "));
        QCOMPARE(combo->itemText(27), QString::fromUtf8("CHAR – (Spende)  "));
        QCOMPARE(combo->itemText(32), QString::fromUtf8("CORT – (Firmenüberweisung (nicht privat))  "));
        QCOMPARE(combo->itemText(50),
                 QString::fromUtf8("INTC – (Intercompany-Zahlungen (innerhalb eines Konzerns))  "));
        QCOMPARE(combo->itemText(73), QString::fromUtf8("WHLD – (Lohnsteuerabzug)"));
    }

    // Each group of radio buttons is its page's own.
    void radioGroups()
    {
        // Selecting a button must clear its neighbours on the contact page and leave the choice on
        // the navigation page alone. The second half tests the same the other way round.
        find<CustomRadioButton>("RadioButton2")->setChecked(true);
        QVERIFY(!find<CustomRadioButton>("RadioButton1")->isChecked());
        QVERIFY(!find<CustomRadioButton>("RadioButton3")->isChecked());
        QVERIFY(find<CustomRadioButton>("RGortung1")->isChecked());
        find<CustomRadioButton>("RGortung2")->setChecked(true);
        QVERIFY(!find<CustomRadioButton>("RGortung1")->isChecked());
        QVERIFY(find<CustomRadioButton>("RadioButton2")->isChecked());
        // Goes back to the buttons that are selected at creation, and checks at the same time that
        // the other two let go.
        find<CustomRadioButton>("RadioButton1")->setChecked(true);
        find<CustomRadioButton>("RGortung1")->setChecked(true);
        QVERIFY(!find<CustomRadioButton>("RadioButton2")->isChecked());
        QVERIFY(!find<CustomRadioButton>("RGortung2")->isChecked());
    }

    void pickers()
    {
        // The starting date and time agree with the hidden labels of that page, which hold
        // 20240305 and 000000.
        for (DateControl* date : {find<DateControl>("DateStart"), find<DateControl>("DateEnde")}) {
            QCOMPARE(date->date(), QDate(2024, 3, 5));
            QVERIFY(date->calendarPopup());
        }
        for (TimeControl* time : {find<TimeControl>("TimeStart"), find<TimeControl>("TimeEnde")}) {
            QCOMPARE(time->time(), QTime(0, 0));
            QCOMPARE(time->displayFormat(), QStringLiteral("HH:mm"));
        }
        // The key is masked as it is typed.
        QCOMPARE(find<QLineEdit>("txtTOTPschluessel")->echoMode(), QLineEdit::Password);
    }

    // The sample description is only a cue: the area is empty until the user types, and
    // what the user types is all it holds.
    void calendarDescriptionIsACue()
    {
        auto* area = find<QPlainTextEdit>("txtTerminBeschreibung");
        QVERIFY(area->toPlainText().isEmpty());
        QCOMPARE(area->placeholderText(), QStringLiteral("Terminbeschreibung"));
        area->setFocus();
        // Typed with the placeholder showing. If the cue were real text, it would stand beside the
        // typed word in the result.
        QTest::keyClicks(area, "Sommerfest");
        QCOMPARE(area->toPlainText(), QStringLiteral("Sommerfest"));
        // Leaves the area empty for the tests that follow.
        area->clear();
    }

    // IBANs of every length up to 34 characters, letters after the country code included,
    // in capitals and in groups of four; the EPC reference takes creditor references the
    // same way.
    void ibanInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Both IBAN fields follow the same rules, so each case runs once per field, with the
        // field's name in front of the row's name.
        for (const char* field : {"txtIBAN", "txtIBANGC"}) {
            const QString f = QLatin1String(field);
            // 22 characters give five groups of four and a rest of two. The lower-case country
            // code comes out in capitals.
            QTest::addRow("%s German", field) << f << "de89370400440532013000"
                                              << "DE89 3704 0044 0532 0130 00";
            // Blanks typed by the user merge with those the field sets, so no group ends in two.
            QTest::addRow("%s typed grouped", field) << f << "DE89 3704 0044 0532 0130 00"
                                                     << "DE89 3704 0044 0532 0130 00";
            QTest::addRow("%s British letters", field) << f << "GB82WEST12345698765432"
                                                       << "GB82 WEST 1234 5698 7654 32";
            QTest::addRow("%s Maltese 31", field) << f << "MT84MALT011000012345MTLCAST001S"
                                                  << "MT84 MALT 0110 0001 2345 MTLC AST0 01S";
            QTest::addRow("%s Norwegian 15", field) << f << "NO9386011117947"
                                                    << "NO93 8601 1117 947";
            QTest::addRow("%s Russian 33", field) << f << "RU0204452560040702810412345678901"
                                                  << "RU02 0445 2560 0407 0281 0412 3456 7890 1";
            // 37 characters are typed and the first 34 stay: eight full groups and "12". The last
            // three keystrokes change nothing.
            QTest::addRow("%s 35th refused", field) << f << "AB12345678901234567890123456789012345"
                                                    << "AB12 3456 7890 1234 5678 9012 3456 7890 12";
            // The X is refused because a digit must stand there. The 9 after it is still taken and
            // becomes the second check digit.
            QTest::addRow("%s letter in check digits refused", field) << f << "DE8X9"
                                                                      << "DE89";
            QTest::addRow("%s hyphen refused", field) << f << "DE89-3704"
                                                      << "DE89 3704";
        }
        QTest::newRow("reference RF") << "txtKtoReferenzGC"
                                      << "rf18539007547034"
                                      << "RF18 5390 0754 7034";
        // 25 characters make six groups and a single B, so a rest of one is kept as a group of its
        // own.
        QTest::newRow("reference 25") << "txtKtoReferenzGC"
                                      << "RF471234567890123456789AB"
                                      << "RF47 1234 5678 9012 3456 789A B";
    }

    // Types one key at a time, so the grouping is redone while the text grows.
    void ibanInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto* edit = find<QLineEdit>(qPrintable(field));
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        // The caret must stay behind the last character although blanks are added before it;
        // otherwise the next key would land inside the text. For the German IBAN this is 27, 22
        // characters and 5 blanks.
        QCOMPARE(edit->cursorPosition(), shown.size());
        edit->clear();
    }

    // Pasting an IBAN as the bank prints it, or with blanks anywhere, gives the same
    // layout.
    void ibanPaste_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // Leading blanks, double blanks and groups of the wrong length all vanish, and the
        // lower-case country code is raised as in typing.
        QTest::newRow("blanks anywhere") << "  fr14 2004 10100505 0001 3M02 606 "
                                         << "FR14 2004 1010 0505 0001 3M02 606";
        // More blanks than the grouped form has must not cut off the last characters.
        QTest::newRow("long one with blanks around") << "   RU02 0445 2560 0407 0281 0412 3456 7890 1   "
                                                     << "RU02 0445 2560 0407 0281 0412 3456 7890 1";
        QTest::newRow("one blank each") << "N O 9 3 8 6 0 1 1 1 1 7 9 4 7"
                                        << "NO93 8601 1117 947";
    }

    // Pastes with the keyboard shortcut, so the text takes the way a user's paste takes and is not
    // set by a call. The grouped form of the 33-character IBAN has 41 characters and the pasted
    // one 47, so a limit applied before the blanks are removed would cut it.
    void ibanPaste()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        auto* edit = find<QLineEdit>("txtIBANGC");
        edit->clear();
        edit->setFocus();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), shown);
        edit->clear();
    }

    void lengthLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        QTest::newRow("txtBIC") << "txtBIC" << 11;
        QTest::newRow("txtBICGC") << "txtBICGC" << 11;
        QTest::newRow("txtHinweisGC") << "txtHinweisGC" << 70;
    }

    // Types five characters more than the limit, 16 into a field of 11 for instance. Just the
    // length is compared, so a field may change the case of what is typed.
    void lengthLimits()
    {
        QFETCH(QString, field);
        QFETCH(int, limit);
        auto* edit = find<QLineEdit>(qPrintable(field));
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, QString(limit + 5, QLatin1Char('a')));
        QCOMPARE(edit->text().size(), limit);
        edit->clear();
    }

    // The tweet area takes at most 280 characters, typed or pasted.
    void tweetLimit()
    {
        // Goes through the ways in which text comes in: typing past the limit, a paste that fits
        // in part, a paste over a selection and a line break.
        BoundedTextArea* area = find<BoundedTextArea>("txtTweet");
        area->clear();
        area->setFocus();
        QTest::keyClicks(area, QString(290, QLatin1Char('x')));
        QCOMPARE(area->toPlainText().size(), 280);

        area->clear();
        // 270 characters leave room for 10, so the first half of the 20 pasted ones goes in and
        // the rest is dropped.
        QTest::keyClicks(area, QString(270, QLatin1Char('x')));
        QApplication::clipboard()->setText(QString(20, QLatin1Char('y')));
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(area->toPlainText(), QString(270, QLatin1Char('x')) + QString(10, QLatin1Char('y')));

        // Replacing a selection frees its room.
        area->selectAll();
        // The selection covers the full 280 characters. They are replaced, so there is room for
        // the 20 pasted ones, and none may be cut.
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(area->toPlainText(), QString(20, QLatin1Char('y')));
        // A line break counts as one character.
        QTest::keyClick(area, Qt::Key_Return);
        QCOMPARE(area->toPlainText().size(), 21);
        area->clear();
    }

    // Limits count characters as the user sees them: an emoji beyond the basic plane is one,
    // and what does not fit is cut before a character, never inside it.
    void limitsCountCharacters_data()
    {
        // The name is kept as bytes so that find(), which takes a const char pointer, can use it
        // directly.
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("pasted"); // else typed as one key
        QTest::addColumn<QString>("after");
        // This character takes two UTF-16 units, so QString::size() counts it as 2. A limit built
        // on size() would fail the rows below.
        const QString smile = QString::fromUtf8("\U0001F600");
        const QString x = QStringLiteral("x");
        const struct
        {
            const char* field;
            int limit;
        } fields[] = {{"txtTweet", 280}, {"txtHinweisGC", 70}};
        for (const auto& f : fields) {
            // One short of the limit, 279 or 69 letters, so exactly one more character fits, be it
            // a letter or an emoji.
            const QString full = x.repeated(f.limit - 1);
            QTest::addRow("%s: emoji typed as the last character", f.field)
                << QByteArray(f.field) << full << smile << false << full + smile;
            QTest::addRow("%s: emoji typed when full", f.field)
                << QByteArray(f.field) << full + x << smile << false << full + x;
            // 278 letters and an emoji are 279 characters but 280 units. The letter must still go
            // in for the tweet, and likewise at 68 for the hint.
            QTest::addRow("%s: letter typed after an emoji", f.field)
                << QByteArray(f.field) << x.repeated(f.limit - 2) + smile << x << false
                << x.repeated(f.limit - 2) + smile + x;
            QTest::addRow("%s: pasted emoji and letter, cut after the emoji", f.field)
                << QByteArray(f.field) << full << smile + QStringLiteral("z") << true << full + smile;
            // Two places are free for three emojis, so the third is dropped whole, and no half of
            // it may remain.
            QTest::addRow("%s: pasted emojis, cut between them", f.field)
                << QByteArray(f.field) << x.repeated(f.limit - 2) << smile.repeated(3) << true
                << x.repeated(f.limit - 2) + smile + smile;
        }
        // 68 letters and the bar are 69 of 70 characters. One emoji fits at the caret, and the bar
        // behind it must not be pushed out to make room for the others.
        QTest::newRow("txtHinweisGC: paste in the middle keeps the end")
            << QByteArray("txtHinweisGC") << x.repeated(68) + QStringLiteral("|") << smile.repeated(3) << true
            << x.repeated(68) + smile + QStringLiteral("|");
    }

    // Runs the same cases on a line edit and on a text area. Exactly one of the two pointers is
    // set, and the branches below choose by it.
    void limitsCountCharacters()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, before);
        QFETCH(QString, input);
        QFETCH(bool, pasted);
        QFETCH(QString, after);
        QWidget* control = find(field.constData());
        auto* line = qobject_cast<QLineEdit*>(control);
        auto* area = qobject_cast<BoundedTextArea*>(control);
        QVERIFY(line || area);
        if (line) {
            line->setText(before);
            // The caret stands before a final "|", else at the end.
            line->setCursorPosition(int(before.size()) - (before.endsWith(QLatin1Char('|')) ? 1 : 0));
        } else {
            // The text area has no caret to place before a bar, as that case exists for the line
            // edit alone; its caret goes to the end.
            area->setPlainText(before);
            area->moveCursor(QTextCursor::End);
        }
        control->setFocus();
        if (pasted) {
            QApplication::clipboard()->setText(input);
            QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        } else {
            // An emoji has no key of its own, so the event carries it as text. Both of its units
            // arrive in one event, as one character.
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, input, Qt::NoModifier);
        }
        QCOMPARE(line ? line->text() : area->toPlainText(), after);
        if (line)
            line->clear();
        else
            area->clear();
    }

    // The file menu buttons open a drop-down menu whose entries the language supplies.
    void menuButtons()
    {
        // The menu must already be attached, for kindMatches() tells a MenuButton from a Button by
        // it.
        for (CustomButton* button : {find<CustomButton>("pbVCDatei"), find<CustomButton>("pbEPCDatei")}) {
            QCOMPARE(button->ButtonType(), 4);
            QVERIFY(button->menu());
        }
    }

    // Sliders of the styling tabs.
    void sliders()
    {
        QCOMPARE(windowControl<QSlider>("sliderPixelText")->minimum(), 1);
        QCOMPARE(windowControl<QSlider>("sliderPixelText")->maximum(), 100);
        // Agrees with the label beside it, which reads "1 Pixel pro Klick" at the start.
        QCOMPARE(windowControl<QSlider>("sliderPixelText")->value(), 1);
        QCOMPARE(windowControl<QSlider>("sliderPixelCanvas2")->minimum(), 10);
        QCOMPARE(windowControl<QSlider>("sliderPixelCanvas2")->maximum(), 1000);
        // Agrees with the label above it, "100 Pixel im Quadrat".
        QCOMPARE(windowControl<QSlider>("sliderPixelCanvas2")->value(), 100);
        // Inside the disabled group the controls are enabled in their own right and
        // follow the group.
        QVERIFY(!windowControl<PictureButton>("PushButton14")->isEnabled());
        // Enabling the group is therefore enough to enable the button; had it been disabled
        // itself, it would stay so.
        QVERIFY(!windowControl<PictureButton>("PushButton14")->testAttribute(Qt::WA_ForceDisabled));
    }
};

VELTRANO_TEST_MAIN(TestPages)
#include "tst_pages.moc"
