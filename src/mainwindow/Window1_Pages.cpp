// Creation steps 1 to 5: the controls of the 14 content pages of PagePanel1, and the text
// line's font and position controls and the logo-size slider of the "Text im QR" and
// "Logo im QR" tabs. Each step makes its thirty controls in a fixed order; places are
// window coordinates (see ControlTable.h). The texts are the German starting texts; the
// language routine sets the texts of the chosen language when the window opens.
#include "mainwindow/Window1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "mainwindow/ControlTable.h"
#include "mainwindow/Window1_PagesData.h"
#include "widgets/BoundedTextArea.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/DateControl.h"
#include "widgets/IbanValidator.h"
#include "widgets/PictureButton.h"
#include "widgets/TimeControl.h"

using namespace ControlTable;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// --- one helper per kind of control: the settings every control of the kind gets in code
// before its design data (colours, pictures), and its place in the keyboard order ---

template <typename T>
Row<Window1, T> field(T* Window1::*member, const char* name, Parent parent, int left, int top,
                      int width, int height, int locks, int tabIndex)
{
    return ctl(member, name, parent, left, top, width, height, locks)
        .background(kWhite)
        .textColor(kBlack)
        .tabIndex(tabIndex);
}

template <typename T>
Row<Window1, T> label(T* Window1::*member, const char* name, Parent parent, int left, int top,
                      int width, int height, int locks, int tabIndex,
                      const QColor& color = kBlack)
{
    return ctl(member, name, parent, left, top, width, height, locks)
        .textColor(color)
        .tabIndex(tabIndex);
}

// An icon canvas: 16 x 16, showing a picture of the resources folder.
Row<Window1, Canvas> icon(Canvas* Window1::*member, const char* name, Parent parent, int left,
                          int top, int locks, int tabIndex, const char* picture)
{
    const QString pictureName = QLatin1String(picture);
    return ctl(member, name, parent, left, top, 16, 16, locks)
        .with([pictureName](Canvas* c) { c->setBackdrop(PagesData::picture(pictureName)); })
        .tabIndex(tabIndex);
}

template <typename T>
Row<Window1, T> plain(T* Window1::*member, const char* name, Parent parent, int left, int top,
                      int width, int height, int locks, int tabIndex)
{
    return ctl(member, name, parent, left, top, width, height, locks).tabIndex(tabIndex);
}

// A combo box the user may also type into; no auto-completion.
Row<Window1, QComboBox> comboBox(QComboBox* Window1::*member, const char* name, Parent parent,
                                 int left, int top, int width, int height, int locks,
                                 int tabIndex, const QStringList& rows)
{
    return ctl(member, name, parent, left, top, width, height, locks)
        .editable()
        .with([](QComboBox* c) { c->setCompleter(nullptr); })
        .rows(rows, 0)
        .tabIndex(tabIndex);
}

void dateDefaults(DateControl* picker)
{
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setDate(PagesData::DesignDate);
}

void timeDefaults(TimeControl* picker)
{
    picker->setTime(QTime(0, 0));
}

// IBANs and references: letters and digits in groups of four (see IbanValidator). The
// validator alone bounds the length: a field maximum would cut a pasted IBAN with extra
// blanks before they are dropped, and lose its last characters.
void ibanInput(QLineEdit* field)
{
    field->setValidator(new IbanValidator(field));
}

void menuButton(CustomButton* button)
{
    button->setButtonType(4);
}

void arrowIcon(PictureButton* button, const char* picture)
{
    button->setIconImage(PagesData::picture(QLatin1String(picture)));
}

} // namespace

void Window1::CreateControls1()
{
    build(*this, centralWidget(), {
        // "Kontakt": the fields beside those of step 0
        field(&Window1::txtPLZ, "txtPLZ", page(3), 267, 597, 54, 22, L | T, 5).cue("PLZ"),
        field(&Window1::txtMobil, "txtMobil", page(3), 679, 597, 129, 22, T | R, 9).cue("Mobil"),
        field(&Window1::txtHTTP, "txtHTTP", page(3), 679, 630, 129, 22, T | R, 11).cue("WWW"),
        field(&Window1::txtEMail, "txtEMail", page(3), 538, 630, 129, 22, T | R, 10).cue("E-Mail"),
        field(&Window1::txtTelefon, "txtTelefon", page(3), 538, 597, 129, 22, T | R, 8)
            .cue("Telefon"),
        // titles and descriptions of "PP Zahlung", "PP Spende", "PP Me"
        label(&Window1::Label6, "Label6", page(8), 43, 500, 346, 20, L | T, 0)
            .text("PayPal Zahlungsanforderung").font(0, Bold),
        label(&Window1::Label7, "Label7", page(8), 43, 532, 765, 20, L | T | R, 1)
            .text("Geben Sie hier die benötigten Daten ein, um einen QR-Code für eine Bezahlung "
                  "per PayPal zu generieren.")
            .multiline(),
        label(&Window1::Label9, "Label9", page(9), 43, 532, 765, 34, L | T | R, 0)
            .text("Geben Sie hier die benötigten Daten ein, um einen QR-Code für eine freie "
                  "Spendenzahlung per PayPal zu generieren. Der Betrag wird dabei vom "
                  "Spendenden entschieden.")
            .multiline(),
        label(&Window1::Label8, "Label8", page(9), 43, 500, 346, 20, L | T, 1)
            .text("PayPal Spende").font(0, Bold),
        label(&Window1::Label10, "Label10", page(10), 43, 532, 765, 36, L | T | R, 0)
            .text("Erzeugen Sie hier einen QR-Code über welchen Sie direkt eine Zahlung per "
                  "PayPal enfordern können. Nutzen Sie dazu PayPal.Me")
            .multiline(),
        label(&Window1::Label11, "Label11", page(10), 43, 500, 346, 20, L | T, 1)
            .text("PayPal.Me").font(0, Bold),
        // "PP Zahlung" and "PP Spende" fields
        field(&Window1::txtArtikelnr, "txtArtikelnr", page(8), 43, 597, 94, 22, L | T, 2)
            .cue("Artikelnr.")
            .on(&QLineEdit::textChanged, &Window1::txtArtikelnr_TextChanged),
        field(&Window1::txtPPArtikel, "txtPPArtikel", page(8), 149, 597, 659, 22, L | T | R, 3)
            .cue("Artikelbezeichnung")
            .on(&QLineEdit::textChanged, &Window1::txtArtikelnr_TextChanged),
        field(&Window1::txtPPBetrag, "txtPPBetrag", page(8), 43, 631, 94, 22, L | T, 4)
            .cue("Betrag")
            .on(&QLineEdit::textChanged, &Window1::txtPPBetrag_TextChanged),
        comboBox(&Window1::cbWaehrung, "cbWaehrung", page(8), 149, 631, 89, 22, L | T, 5,
                 PagesData::currencies()),
        field(&Window1::txtPPEMail, "txtPPEMail", page(8), 555, 631, 253, 22, T | R, 6)
            .cue("PayPal E-Mail-Adresse des Empfängers")
            .on(&QLineEdit::textChanged, &Window1::txtArtikelnr_TextChanged),
        field(&Window1::txtPPEMail2, "txtPPEMail2", page(9), 161, 631, 264, 22, L | T | R, 5)
            .cue("PayPal E-Mail-Adresse des Empfängers")
            .on(&QLineEdit::textChanged, &Window1::txtArtikelnr_TextChanged),
        comboBox(&Window1::cbWaehrung2, "cbWaehrung2", page(9), 43, 631, 106, 22, L | T, 4,
                 PagesData::currencies()),
        field(&Window1::txtPPSpVerwendungszweck, "txtPPSpVerwendungszweck", page(9), 437, 597,
              371, 22, T | R, 3)
            .cue("Verwendungszweck")
            .on(&QLineEdit::textChanged, &Window1::txtArtikelnr_TextChanged),
        field(&Window1::txtPPSpBeschreibung, "txtPPSpBeschreibung", page(9), 43, 597, 382, 22,
              L | T | R, 2)
            .cue("Beschreibung")
            .on(&QLineEdit::textChanged, &Window1::txtArtikelnr_TextChanged),
        // titles and descriptions of "Termin", "Geodaten", "OrtungNavigation", "IBAN", "GiroCode"
        label(&Window1::Label13, "Label13", page(5), 43, 532, 765, 37, L | T | R, 0)
            .text("Codieren Sie hier einen festgelegten Termin z. B. vor einer Veranstaltung. "
                  "Der Endbenutzer scannt den QR-Code und kann den Termin im eigenen Kalender "
                  "übernehmen.")
            .multiline(),
        label(&Window1::Label12, "Label12", page(5), 43, 500, 233, 20, L | T, 1)
            .text("Termine / Kalendereintrag").font(0, Bold),
        label(&Window1::lblGeoText, "lblGeoText", page(6), 43, 532, 765, 37, L | T | R, 0)
            .text("Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Google Maps "
                  "darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein.")
            .multiline(),
        label(&Window1::lblGeoTitel, "lblGeoTitel", page(6), 43, 500, 765, 20, L | T, 1)
            .text("Geo-Daten: Google Maps").font(0, Bold),
        label(&Window1::lblOrtungText, "lblOrtungText", page(7), 43, 532, 765, 37, L | T | R, 0)
            .text("Erstellen Sie einen QR-Code, welcher direkt auf eine von Ihnen eingegebene "
                  "Adresse verweist.")
            .multiline(),
        label(&Window1::lblOrtungTitel, "lblOrtungTitel", page(7), 43, 500, 432, 20, L | T, 1)
            .text("Ortung und Navigation").font(0, Bold),
        label(&Window1::Label18, "Label18", page(11), 43, 532, 765, 37, L | T | R, 0)
            .text("Geben Sie hier Ihre IBAN und BIC Bankdaten ein, wenn Sie beispielsweise einen "
                  "QR-Code mit einem Spendenaufruf generieren wollen. Der User sieht dann die "
                  "Überweisungsdaten.")
            .multiline(),
        label(&Window1::Label19, "Label19", page(11), 43, 500, 281, 20, L | T, 1)
            .text("IBAN / BIC Bankdaten").font(0, Bold),
        label(&Window1::Label20, "Label20", page(12), 43, 532, 765, 47, L | T | R, 0)
            .text("SEPA-Überweisungen per EPC-QR-Code (European Payments Council) erstellen. "
                  "Nicht benötigte Felder leer lassen. Entweder Referenz oder Verwendungszweck "
                  "angeben.")
            .multiline(),
        label(&Window1::Label21, "Label21", page(12), 43, 500, 281, 20, L | T, 1)
            .text("GiroCode (EPC-QR-Code)").font(0, Bold),
    });
}

void Window1::CreateControls2()
{
    build(*this, centralWidget(), {
        // "TOTP" title and description
        label(&Window1::Label22, "Label22", page(13), 43, 532, 765, 37, L | T | R, 0)
            .text("Hier haben Sie die Möglichkeit, einen QR-Code für sog. Time-based One-time "
                  "Password (TOTP) zu generieren. Geben Sie dazu die E-Mail-Adresse und den "
                  "statischen Sicherheitsschlüssel ein.")
            .multiline(),
        label(&Window1::Label23, "Label23", page(13), 43, 500, 281, 20, L | T, 1)
            .text("TOTP Code").font(0, Bold),
        // "Termin"
        field(&Window1::txtTerminZusammen, "txtTerminZusammen", page(5), 43, 581, 342, 22,
              L | T | R, 2)
            .cue("Titel des Termins"),
        label(&Window1::Label24, "Label24", page(5), 397, 581, 55, 20, T | R, 3)
            .text("Beginn:").align(Qt::AlignRight),
        label(&Window1::Label25, "Label25", page(5), 574, 581, 56, 20, T | R, 5)
            .text("Uhrzeit:").align(Qt::AlignRight),
        label(&Window1::Label26, "Label26", page(5), 397, 615, 55, 20, T | R, 7)
            .text("Ende:").align(Qt::AlignRight),
        label(&Window1::Label27, "Label27", page(5), 574, 615, 56, 20, T | R, 9)
            .text("Uhrzeit:").align(Qt::AlignRight),
        // The sample description is a cue, not content: it never reaches the payload and
        // never replaces what the user typed.
        field(&Window1::txtTerminBeschreibung, "txtTerminBeschreibung", page(5), 43, 615, 342,
              48, L | T | R, 11)
            .cue("Terminbeschreibung"),
        field(&Window1::txtTerminWo, "txtTerminWo", page(5), 464, 641, 242, 22, T | R, 12)
            .cue("Ortschaft / Anschrift"),
        // the picked dates and times as the calendar payload needs them; never shown
        label(&Window1::engBeginn, "engBeginn", page(5), 407, 500, 61, 20, L | T, 15)
            .text("BDatum").hidden(),
        label(&Window1::engBeginnZeit, "engBeginnZeit", page(5), 480, 500, 61, 20, L | T, 16)
            .text("bZeit").hidden(),
        label(&Window1::engEnd, "engEnd", page(5), 564, 500, 61, 20, L | T, 17)
            .text("EDatum").hidden(),
        label(&Window1::engEndZeit, "engEndZeit", page(5), 637, 500, 61, 20, L | T, 18)
            .text("EZeit").hidden(),
        // "Geodaten"
        field(&Window1::txtBreitengrad, "txtBreitengrad", page(6), 43, 581, 282, 22, L | T | R, 4)
            .cue("Breitengrad / Latitude")
            .on(&QLineEdit::textChanged, &Window1::txtBreitengrad_TextChanged),
        field(&Window1::txtLaengengrad, "txtLaengengrad", page(6), 43, 615, 282, 22, L | T | R, 5)
            .cue("Längengrad / Longitude")
            .on(&QLineEdit::textChanged, &Window1::txtLaengengrad_TextChanged),
        plain(&Window1::popZoomfaktor, "popZoomfaktor", page(6), 446, 615, 80, 20, T | R, 6)
            .rows(PagesData::zoomRows(), 0),
        label(&Window1::Label28, "Label28", page(6), 334, 615, 100, 20, T | R, 7)
            .text("Zoomfaktor:").align(Qt::AlignRight),
        // "OrtungNavigation": typing into the address fields starts nothing (the empty routine)
        field(&Window1::txtOrtungStrasse, "txtOrtungStrasse", page(7), 43, 581, 282, 22,
              L | T | R, 2)
            .cue("Straße inkl. Hausnummer")
            .on(&QLineEdit::textChanged, &Window1::txtName_Opening),
        field(&Window1::txtOrtungPLZ, "txtOrtungPLZ", page(7), 43, 615, 86, 22, L | T, 3)
            .cue("PLZ")
            .on(&QLineEdit::textChanged, &Window1::txtName_Opening),
        // "PP Me"
        field(&Window1::txtPPMEname, "txtPPMEname", page(10), 43, 597, 316, 22, L | T | R, 4)
            .cue("Ihr PayPal.ME Name")
            .on(&QLineEdit::textChanged, &Window1::txtArtikelnr_TextChanged),
        field(&Window1::txtPPMEBetrag, "txtPPMEBetrag", page(10), 43, 631, 132, 22, L | T, 5)
            .cue("Betrag")
            .on(&QLineEdit::textChanged, &Window1::txtPPBetrag_TextChanged),
        label(&Window1::Label30, "Label30", page(10), 187, 631, 446, 20, L | T | R, 6,
              PagesData::NoteRed)
            .text("Wenn kein fester Betrag gewünscht ist, dieses Feld bitte leer lassen.")
            .font(10),
        // "TOTP"
        field(&Window1::txtTOTPmail, "txtTOTPmail", page(13), 43, 597, 291, 22, L | T | R, 3)
            .cue("E-Mail-Adresse")
            .on(&QLineEdit::textChanged, &Window1::txtArtikelnr_TextChanged),
        field(&Window1::txtTOTPherausgeber, "txtTOTPherausgeber", page(13), 43, 631, 291, 22,
              L | T | R, 4)
            .cue("Herausgeber")
            .on(&QLineEdit::textChanged, &Window1::txtArtikelnr_TextChanged),
        field(&Window1::txtTOTPschluessel, "txtTOTPschluessel", page(13), 386, 598, 281, 22,
              T | R, 5)
            .cue("Sicherheitsschlüssel")
            .with([](QLineEdit* e) { e->setEchoMode(QLineEdit::Password); })
            .on(&QLineEdit::textChanged, &Window1::txtArtikelnr_TextChanged),
        // "IBAN"
        field(&Window1::txtIBAN, "txtIBAN", page(11), 43, 615, 291, 22, L | T | R, 4)
            .cue("IBAN")
            .with(ibanInput)
            .on(&QLineEdit::textChanged, &Window1::txtIBAN_TextChanged),
        field(&Window1::txtBIC, "txtBIC", page(11), 346, 615, 170, 22, T | R, 5)
            .cue("BIC")
            .with([](QLineEdit* e) { e->setMaxLength(11); })
            .on(&QLineEdit::textChanged, &Window1::txtIBAN_TextChanged),
        field(&Window1::txtVerwendungszweck, "txtVerwendungszweck", page(11), 346, 581, 321, 22,
              T | R, 3)
            .cue("Verwendungszweck"),
        field(&Window1::txtIBANbetrag, "txtIBANbetrag", page(11), 43, 649, 104, 22, L | T | R, 6)
            .cue("Betrag")
            .on(&QLineEdit::textChanged, &Window1::txtIBANbetrag_TextChanged),
        comboBox(&Window1::cbWaehrungIBAN, "cbWaehrungIBAN", page(11), 159, 649, 89, 22, T | R, 7,
                 PagesData::currencies()),
    });
}

void Window1::CreateControls3()
{
    build(*this, centralWidget(), {
        // "IBAN" and "GiroCode" fields
        field(&Window1::txtKtoInhaber, "txtKtoInhaber", page(11), 43, 581, 291, 22, L | T | R, 2)
            .cue("Kontoinhaber"),
        field(&Window1::txtIBANbetragGC, "txtIBANbetragGC", page(12), 528, 615, 139, 22, T | R, 6)
            .cue("Betrag in Euro")
            .on(&QLineEdit::textChanged, &Window1::txtIBANbetrag_TextChanged)
            .onKeyDown(&Window1::txtIBANbetragGC_KeyDown),
        field(&Window1::txtIBANGC, "txtIBANGC", page(12), 43, 615, 281, 22, L | T | R, 4)
            .cue("IBAN Empfänger")
            .with(ibanInput)
            .on(&QLineEdit::textChanged, &Window1::txtIBAN_TextChanged),
        field(&Window1::txtBICGC, "txtBICGC", page(12), 346, 615, 170, 22, T | R, 5)
            .cue("BIC Empfänger")
            .with([](QLineEdit* e) { e->setMaxLength(11); })
            .on(&QLineEdit::textChanged, &Window1::txtIBAN_TextChanged),
        field(&Window1::txtVerwendungszweckGC, "txtVerwendungszweckGC", page(12), 346, 581, 321,
              22, T | R, 3)
            .cue("Verwendungszweck")
            .on(&QLineEdit::textChanged, &Window1::txtVerwendungszweckGC_TextChanged),
        field(&Window1::txtKtoInhaberGC, "txtKtoInhaberGC", page(12), 43, 581, 281, 22,
              L | T | R, 2)
            .cue("Name des Empfängers"),
        field(&Window1::txtHinweisGC, "txtHinweisGC", page(12), 346, 649, 321, 22, T | R, 8)
            .cue("Hinweis an den Nutzer (max. 70 Zeichen (optional))")
            .with([](QLineEdit* e) { e->setMaxLength(70); })
            .on(&QLineEdit::textChanged, &Window1::txtHinweisGC_TextChanged),
        field(&Window1::txtKtoReferenzGC, "txtKtoReferenzGC", page(12), 43, 649, 281, 22,
              L | T | R, 7)
            .cue("Referenz (nur, falls vorhanden)")
            .with(ibanInput)
            .on(&QLineEdit::textChanged, &Window1::txtKtoReferenzGC_TextChanged),
        // "Tweet"
        label(&Window1::Label32, "Label32", page(14), 43, 532, 765, 28, L | T | R, 0)
            .text("Geben Sie hier einen Text ein, welcher nach dem Abscannen vom Nutzer auf X "
                  "(ehemals Twitter) gepostet werden kann.")
            .multiline(),
        label(&Window1::Label31, "Label31", page(14), 43, 500, 346, 20, L | T, 1)
            .text("X (ehemals Twitter) Tweet").font(0, Bold),
        field(&Window1::txtTweet, "txtTweet", page(14), 43, 563, 472, 78, L | T | R | B, 4)
            .with([](BoundedTextArea* a) { a->setMaximumCharactersAllowed(280); })
            .on(&QPlainTextEdit::textChanged, &Window1::txtTweet_TextChanged)
            .onOpening(&Window1::txtTweet_Opening),
        label(&Window1::txtZeichenTweet, "txtZeichenTweet", page(14), 43, 642, 162, 20, L | B, 5,
              PagesData::CounterGrey)
            .text("X Zeichen")
            .font(11),
        icon(&Window1::canHelpTweet, "canHelpTweet", page(14), 520, 625, R | B, 7,
             "questionmark2x")
            .onMouseDown(&Window1::canHelpTweet_MouseDown)
            .onMouseEnter(&Window1::canHelpTweet_MouseEnter)
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit),
        // "Geodaten" provider, "OrtungNavigation" place, country and provider
        plain(&Window1::popAnbieter, "popAnbieter", page(6), 354, 581, 172, 20, T | R, 8)
            .rows(PagesData::geoProviders(), 0)
            .on(&QComboBox::currentIndexChanged, &Window1::popAnbieter_SelectionChanged),
        field(&Window1::txtOrtungOrt, "txtOrtungOrt", page(7), 131, 615, 194, 22, L | T | R, 8)
            .cue("Ort")
            .on(&QLineEdit::textChanged, &Window1::txtName_Opening),
        field(&Window1::txtOrtungLand, "txtOrtungLand", page(7), 43, 649, 282, 22, L | T | R, 9)
            .cue("Land")
            .on(&QLineEdit::textChanged, &Window1::txtName_Opening),
        plain(&Window1::popOrtungAnbieter, "popOrtungAnbieter", page(7), 346, 581, 172, 20,
              T | R, 10)
            .rows(PagesData::routeProviders(), 0)
            .on(&QComboBox::currentIndexChanged, &Window1::popOrtungAnbieter_SelectionChanged),
        icon(&Window1::canHelpGeodaten, "canHelpGeodaten", page(6), 330, 584, T | R, 9,
             "questionmark2x")
            .onMouseDown(&Window1::canHelpTweet_MouseDown)
            .onMouseEnter(&Window1::canHelpGeodaten_MouseEnter)
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit),
        // "Link": the template counter above the template combo box
        label(&Window1::lblLinkanzahl, "lblLinkanzahl", page(2), 43, 494, 185, 15, L | T, 4,
              PagesData::CounterGrey)
            .text("x Vorlagen verfügbar")
            .font(8)
            .align(Qt::AlignHCenter)
            .onOpening(&Window1::lblLinkanzahl_Opening),
        // "Termin" pickers
        plain(&Window1::TimeStart, "TimeStart", page(5), 642, 581, 72, 23, T | R, 19)
            .with(timeDefaults)
            .on(&TimeControl::timeChanged, &Window1::TimeStart_ValueChanged),
        plain(&Window1::DateStart, "DateStart", page(5), 464, 581, 108, 23, T | R, 20)
            .with(dateDefaults)
            .on(&DateControl::dateChanged, &Window1::DateStart_ValueChanged),
        plain(&Window1::DateEnde, "DateEnde", page(5), 464, 615, 108, 23, T | R, 21)
            .with(dateDefaults)
            .on(&DateControl::dateChanged, &Window1::DateEnde_ValueChanged),
        plain(&Window1::TimeEnde, "TimeEnde", page(5), 642, 615, 72, 23, T | R, 22)
            .with(timeDefaults)
            .on(&TimeControl::timeChanged, &Window1::TimeEnde_ValueChanged),
        // save box of "IBAN", the row under the payload on "Text", save boxes of the others
        plain(&Window1::chkSaveIBAN, "chkSaveIBAN", page(11), 708, 500, 100, 20, T | R, 9)
            .text("Speichern"),
        plain(&Window1::PushButton1, "PushButton1", page(1), 740, 653, 80, 22, R | B, 5)
            .text("Leeren")
            .on(&QAbstractButton::clicked, &Window1::PushButton1_Pressed),
        plain(&Window1::pbVorlesen, "pbVorlesen", page(1), 648, 653, 80, 22, R | B, 6)
            .text("Vorlesen")
            .on(&QAbstractButton::clicked, &Window1::pbVorlesen_Pressed),
        plain(&Window1::pbVorlesen1, "pbVorlesen1", page(1), 556, 653, 80, 22, R | B, 7)
            .text("Import")
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseEnter(&Window1::pbVorlesen1_MouseEnter)
            .on(&QAbstractButton::clicked, &Window1::pbVorlesen1_Pressed)
            .onMouseExit(&Window1::txtName_MouseExit),
        plain(&Window1::chkSaveKontakte, "chkSaveKontakte", page(3), 708, 500, 100, 22, T | R, 15)
            .text("Speichern"),
        plain(&Window1::chkSavePPZahlung, "chkSavePPZahlung", page(8), 708, 500, 100, 22, T | R,
              10)
            .text("Speichern"),
        plain(&Window1::chkSavePPSpende, "chkSavePPSpende", page(9), 708, 500, 100, 22, T | R, 8)
            .text("Speichern"),
    });
}

void Window1::CreateControls4()
{
    build(*this, centralWidget(), {
        // "Kontakt"
        plain(&Window1::pbKontaktMehr, "pbKontaktMehr", page(3), 538, 563, 129, 22, T | R, 16)
            .text("Mehr Felder...")
            .disabled()
            .on(&QAbstractButton::clicked, &Window1::pbKontaktMehr_Pressed),
        plain(&Window1::pbKontaktGEN, "pbKontaktGEN", page(3), 679, 563, 129, 22, T | R, 17)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &Window1::pbKontaktGEN_Pressed),
        plain(&Window1::RadioButton1, "RadioButton1", page(3), 43, 567, 100, 22, L | T, 18)
            .text("ME Card")
            .checked()
            .on(&CustomRadioButton::ValueChanged, &Window1::RadioButton1_ValueChanged),
        plain(&Window1::RadioButton2, "RadioButton2", page(3), 155, 567, 100, 22, L | T, 19)
            .text("vCard 3")
            .on(&CustomRadioButton::ValueChanged, &Window1::RadioButton2_ValueChanged),
        plain(&Window1::RadioButton3, "RadioButton3", page(3), 267, 567, 100, 22, L | T, 20)
            .text("vCard 4")
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::txtName_MouseExit)
            .onMouseEnter(&Window1::txtName_MouseEnter)
            .onOpening(&Window1::txtName_Opening)
            .on(&CustomRadioButton::ValueChanged, &Window1::RadioButton3_ValueChanged),
        // "WIFI"
        plain(&Window1::CheckBox4, "CheckBox4", page(4), 386, 624, 100, 22, T | R, 9)
            .text("Zeigen")
            .on(&CustomCheckBox::ValueChanged, &Window1::CheckBox4_ValueChanged),
        plain(&Window1::chkSSIDversteckt, "chkSSIDversteckt", page(4), 536, 624, 142, 22, T | R,
              10)
            .text("SSID ist versteckt")
            .on(&CustomCheckBox::ValueChanged, &Window1::CheckBox4_ValueChanged),
        plain(&Window1::pbWIFIgen, "pbWIFIgen", page(4), 711, 624, 97, 22, R | B, 11)
            .text("Generieren")
            .disabled()
            .on(&QAbstractButton::clicked, &Window1::pbWIFIgen_Pressed),
        // "Termin"
        plain(&Window1::pbTerminGen, "pbTerminGen", page(5), 718, 641, 97, 22, R | B, 23)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &Window1::pbTerminGen_Pressed),
        plain(&Window1::chkFullDay, "chkFullDay", page(5), 718, 581, 90, 22, T | R, 24)
            .text("ganztägig")
            .on(&CustomCheckBox::ValueChanged, &Window1::chkFullDay_ValueChanged),
        // "Geodaten"
        plain(&Window1::pbGeoTest, "pbGeoTest", page(6), 538, 563, 129, 22, T | R, 10)
            .text("Testen")
            .disabled()
            .on(&QAbstractButton::clicked, &Window1::pbGeoTest_Pressed),
        plain(&Window1::pbGeoGEN, "pbGeoGEN", page(6), 679, 563, 129, 22, T | R, 11)
            .text("Generieren")
            .disabled()
            .on(&QAbstractButton::clicked, &Window1::pbGeoGEN_Pressed),
        // "OrtungNavigation"
        plain(&Window1::pbOrtungGEN, "pbOrtungGEN", page(7), 679, 563, 129, 22, T | R, 12)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &Window1::pbOrtungGEN_Pressed),
        plain(&Window1::pbOrtungTest, "pbOrtungTest", page(7), 538, 563, 129, 22, T | R, 13)
            .text("Testen")
            .on(&QAbstractButton::clicked, &Window1::pbOrtungTest_Pressed),
        plain(&Window1::RGortung1, "RGortung1", page(7), 346, 615, 205, 22, R | B, 14)
            .text("Ort anzeigen")
            .checked()
            .on(&CustomRadioButton::ValueChanged, &Window1::RGortung1_ValueChanged),
        plain(&Window1::RGortung2, "RGortung2", page(7), 346, 649, 205, 22, R | B, 15)
            .text("Navigation vom Standort")
            .on(&CustomRadioButton::ValueChanged, &Window1::RGortung2_ValueChanged),
        // PayPal pages
        plain(&Window1::pbPPZahlungGEN, "pbPPZahlungGEN", page(8), 679, 564, 129, 22, T | R, 11)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &Window1::pbPPZahlungGEN_Pressed),
        plain(&Window1::pbPPZahlungTest, "pbPPZahlungTest", page(8), 585, 564, 82, 22, T | R, 12)
            .text("Testen")
            .on(&QAbstractButton::clicked, &Window1::pbPPZahlungTest_Pressed),
        plain(&Window1::pbPPSpendeGEN, "pbPPSpendeGEN", page(9), 679, 564, 129, 22, T | R, 7)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &Window1::pbPPSpendeGEN_Pressed),
        plain(&Window1::pbPPSpendeTest, "pbPPSpendeTest", page(9), 585, 564, 82, 22, T | R, 6)
            .text("Testen")
            .on(&QAbstractButton::clicked, &Window1::pbPPSpendeTest_Pressed),
        plain(&Window1::pbPPMEGEN, "pbPPMEGEN", page(10), 679, 564, 129, 22, T | R, 7)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &Window1::pbPPMEGEN_Pressed),
        plain(&Window1::pbPPMETest, "pbPPMETest", page(10), 585, 564, 82, 22, T | R, 8)
            .text("Testen")
            .on(&QAbstractButton::clicked, &Window1::pbPPMETest_Pressed),
        // "IBAN", "GiroCode", "TOTP" generate buttons
        plain(&Window1::pbPPSpendeGEN1, "pbPPSpendeGEN1", page(11), 679, 564, 129, 22, T | R, 10)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &Window1::pbPPSpendeGEN1_Pressed),
        plain(&Window1::pbGiroCodeGEN, "pbGiroCodeGEN", page(12), 679, 564, 129, 22, T | R, 10)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &Window1::pbGiroCodeGEN_Pressed),
        plain(&Window1::pbTOTPgen, "pbTOTPgen", page(13), 679, 564, 129, 22, T | R, 7)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &Window1::pbTOTPgen_Pressed),
        plain(&Window1::CheckBox3, "CheckBox3", page(13), 679, 597, 100, 22, T | R, 8)
            .text("Zeigen")
            .on(&CustomCheckBox::ValueChanged, &Window1::CheckBox3_ValueChanged),
        // "Tweet"
        plain(&Window1::pbTweetGEN, "pbTweetGEN", page(14), 679, 563, 129, 22, T | R, 8)
            .text("Generieren")
            .disabled()
            .on(&QAbstractButton::clicked, &Window1::pbTweetGEN_Pressed),
        plain(&Window1::pbTweetTest, "pbTweetTest", page(14), 538, 563, 129, 22, T | R, 9)
            .text("Testen")
            .disabled()
            .on(&QAbstractButton::clicked, &Window1::pbTweetTest_Pressed),
        plain(&Window1::pbVorlesenTweet, "pbVorlesenTweet", page(14), 421, 646, 94, 22, T | R, 10)
            .text("Vorlesen")
            .disabled()
            .on(&QAbstractButton::clicked, &Window1::pbVorlesenTweet_Pressed),
        // "Kontakt" file menu; its entries come with the language
        plain(&Window1::pbVCDatei, "pbVCDatei", page(3), 538, 500, 129, 22, T | R, 21)
            .text("vCard Datei...")
            .tooltip("Hier können Sie Ihre eingegebenen Daten einzeln speichern.")
            .with(menuButton)
            .onOpening(&Window1::txtName_Opening)
            .on(&CustomButton::MenuAction, &Window1::pbVCDatei_MenuAction),
    });
}

void Window1::CreateControls5()
{
    build(*this, centralWidget(), {
        // "Link" icons beside the link field
        icon(&Window1::canEinfLinks, "canEinfLinks", page(2), 714, 512, T | R, 7, "ClipboardCheck")
            .tooltip("URL/Link aus der Zwischenablage einfügen.")
            .onMouseDown(&Window1::canEinfLinks_MouseDown)
            .onMouseEnter(&Window1::canEinfLinks_MouseEnter)
            .onMouseExit(&Window1::canEinfLinks_MouseExit),
        icon(&Window1::canLinkliste, "canLinkliste", page(2), 740, 512, T | R, 8, "gpt_linkliste")
            .tooltip("URL/Link speichern")
            .onMouseDown(&Window1::canLinkliste_MouseDown)
            .onMouseEnter(&Window1::canLinkliste_MouseEnter)
            .onMouseExit(&Window1::canEinfLinks_MouseExit),
        icon(&Window1::pbKuerzen, "pbKuerzen", page(2), 766, 512, T | R, 9, "gpt_linkkurz")
            .onMouseDown(&Window1::pbKuerzen_MouseDown)
            .onMouseEnter(&Window1::pbKuerzen_MouseEnter)
            .onMouseExit(&Window1::canEinfLinks_MouseExit),
        icon(&Window1::pbLinktest, "pbLinktest", page(2), 792, 512, T | R, 10, "externallink2x")
            .onMouseDown(&Window1::pbLinktest_MouseDown)
            .onMouseEnter(&Window1::pbLinktest_MouseEnter)
            .onMouseExit(&Window1::canEinfLinks_MouseExit),
        // "GiroCode": purpose code, help, file menu, save box
        plain(&Window1::comZweckcodeGC, "comZweckcodeGC", page(12), 679, 649, 139, 22, R | B, 12)
            .rows(PagesData::purposeCodeRows(), 0)
            .onOpening(&Window1::comZweckcodeGC_Opening)
            .on(&QComboBox::currentIndexChanged, &Window1::comZweckcodeGC_SelectionChanged),
        label(&Window1::lblEPCverwendungsschl, "lblEPCverwendungsschl", page(12), 681, 632, 137,
              16, T | R, 13, PagesData::CaptionGrey)
            .text("Verwendungsschlüssel:")
            .font(10),
        icon(&Window1::canHelpEPC, "canHelpEPC", page(12), 679, 615, T | R, 14, "questionmark2x")
            .onMouseDown(&Window1::canHelpEPC_MouseDown)
            .onMouseEnter(&Window1::canHelpEPC_MouseEnter)
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit),
        plain(&Window1::pbEPCDatei, "pbEPCDatei", page(12), 538, 500, 129, 22, T | R, 16)
            .text("Datei...")
            .tooltip("Hier können Sie Ihre eingegebenen Daten einzeln speichern.")
            .with(menuButton)
            .onOpening(&Window1::txtName_Opening)
            .on(&CustomButton::MenuAction, &Window1::pbEPCDatei_MenuAction),
        plain(&Window1::chkSaveEPC, "chkSaveEPC", page(12), 707, 500, 100, 22, T | R, 17)
            .text("Speichern"),
        // "Text": copies the payload into the text line
        plain(&Window1::chkWerbetextUebernehmen, "chkWerbetextUebernehmen", page(1), 278, 653,
              266, 22, R | B, 8)
            .text("Eingabe als \"Text im QR\" übernehmen")
            .on(&CustomCheckBox::ValueChanged, &Window1::chkWerbetextUebernehmen_ValueChanged),
        icon(&Window1::canEinfIBAN, "canEinfIBAN", page(12), 326, 615, T | R, 18, "ClipboardCheck")
            .tooltip("IBAN aus der Zwischenablage einfügen und formatieren.")
            .onMouseDown(&Window1::canEinfIBAN_MouseDown)
            .onMouseEnter(&Window1::canEinfIBAN_MouseEnter)
            .onMouseExit(&Window1::canEinfLinks_MouseExit),
        // "Geodaten": the options of the OpenFreeMap page, hidden until it is chosen
        plain(&Window1::chkOptIn, "chkOptIn", page(6), 587, 615, 70, 20, T | R, 12)
            .rows({"Ja", "Nein"}, 0)
            .hidden()
            .on(&QComboBox::currentIndexChanged, &Window1::chkOptIn_SelectionChanged),
        label(&Window1::Label29, "Label29", page(6), 532, 615, 43, 20, T | R, 13)
            .text("OptIn:")
            .align(Qt::AlignRight)
            .hidden(),
        field(&Window1::txtTitel, "txtTitel", page(6), 43, 649, 282, 22, L | T | R, 14)
            .cue("Titel")
            .hidden()
            .on(&QLineEdit::textChanged, &Window1::txtLaengengrad_TextChanged),
        field(&Window1::txtUntertitel, "txtUntertitel", page(6), 354, 649, 454, 22, T | R, 15)
            .cue("Untertitel")
            .hidden()
            .on(&QLineEdit::textChanged, &Window1::txtLaengengrad_TextChanged),
        plain(&Window1::popKartenstil, "popKartenstil", page(6), 711, 617, 97, 20, T | R, 16)
            .rows(PagesData::mapStyles(), 0)
            .hidden(),
        label(&Window1::Label34, "Label34", page(6), 669, 617, 30, 20, T | R, 17)
            .text("Stil:")
            .align(Qt::AlignRight)
            .hidden(),
        // tab "Text im QR": font of the text line and the position group
        plain(&Window1::PopupMenu3, "PopupMenu3", tab(4), 138, 524, 222, 22, L | T, 18)
            .disabled()
            .onOpening(&Window1::PopupMenu3_Opening)
            .on(&QComboBox::currentIndexChanged, &Window1::PopupMenu3_SelectionChanged),
        plain(&Window1::GroupBox1, "GroupBox1", tab(4), 543, 490, 267, 179, T | R, 19)
            .text("Position")
            .disabled(),
        plain(&Window1::sliderPixelText, "sliderPixelText", in("GroupBox1"), 563, 638, 227, 24,
              L | T, 5)
            .range(1, 100, 1)
            .on(&QSlider::valueChanged, &Window1::sliderPixelText_ValueChanged),
        label(&Window1::lblPixelText, "lblPixelText", in("GroupBox1"), 563, 614, 227, 20, L | T, 6)
            .text("Pixel pro Klick")
            .align(Qt::AlignHCenter)
            .font(11),
        plain(&Window1::PushButton14, "PushButton14", in("GroupBox1"), 637, 514, 80, 33, L | B, 7)
            .with([](PictureButton* b) { arrowIcon(b, "chevrontop2x"); })
            .on(&QAbstractButton::clicked, &Window1::PushButton14_Pressed),
        plain(&Window1::PushButton15, "PushButton15", in("GroupBox1"), 637, 548, 80, 33, L | B, 8)
            .with([](PictureButton* b) { arrowIcon(b, "chevronbottom2x"); })
            .on(&QAbstractButton::clicked, &Window1::PushButton15_Pressed),
        plain(&Window1::PushButton16, "PushButton16", in("GroupBox1"), 722, 514, 80, 67, L | B, 9)
            .with([](PictureButton* b) { arrowIcon(b, "chevronright2x"); })
            .on(&QAbstractButton::clicked, &Window1::PushButton16_Pressed),
        plain(&Window1::PushButton17, "PushButton17", in("GroupBox1"), 552, 514, 80, 67, L | B, 10)
            .with([](PictureButton* b) { arrowIcon(b, "chevronleft2x"); })
            .on(&QAbstractButton::clicked, &Window1::PushButton17_Pressed),
        plain(&Window1::PushButton18, "PushButton18", in("GroupBox1"), 552, 585, 250, 22, L | B,
              11)
            .text("Zentrieren")
            .on(&QAbstractButton::clicked, &Window1::PushButton18_Pressed),
        label(&Window1::lblSchriftart, "lblSchriftart", tab(4), 40, 524, 91, 20, L | T, 20)
            .text("Schriftart:")
            .align(Qt::AlignRight)
            .disabled(),
        label(&Window1::lblSchriftgroesse, "lblSchriftgroesse", tab(4), 309, 624, 222, 20,
              L | T | R, 21)
            .text("Schriftgröße")
            .align(Qt::AlignHCenter)
            .disabled(),
        // tab "Logo im QR": size of the logo
        plain(&Window1::sliderPixelCanvas2, "sliderPixelCanvas2", tab(3), 40, 610, 273, 24, L | T,
              12)
            .range(10, 1000, 100)
            .disabled()
            .on(&QSlider::valueChanged, &Window1::sliderPixelCanvas2_ValueChanged),
        label(&Window1::lblPixelCanvas2, "lblPixelCanvas2", tab(3), 40, 586, 273, 20, L | T, 13)
            .text("Pixel im Quadrat")
            .align(Qt::AlignHCenter)
            .disabled(),
    });
}
