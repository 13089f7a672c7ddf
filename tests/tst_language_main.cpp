// The main window in German and in English: every caption, cue text, tooltip, tab, popup
// row, menu item, toolbar caption and drop-down entry, switched German -> English -> German.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "app/Language.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/LinkPage.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "mainwindow/panels/StylePanel.h"
#include "support/TestMain.h"
#include "support/WindowControls.h"
#include "widgets/TabPanel.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"

namespace {

// One expectation: a control, which of its texts is meant, and that text in both languages. A
// control may have several rows, as pbEPCDatei has for its caption and its tooltip, and TabPanel1
// has one for each of its five tabs.
struct ControlText
{
    // The Qt object name, looked up with findChild below the main window. A name that matches no
    // widget does not stop the test; it is reported as "(none)".
    const char* control;
    const char* role; // text, cue, tooltip, or tabN for the caption of tab N
    // Both texts are UTF-8 bytes, umlauts included, so they go through fromUtf8 before they are
    // compared; fromLatin1 would turn each umlaut into two characters.
    const char* german;
    const char* english;
};

// The order of the rows does not matter, since each is looked up by name. Rows with the same words
// in both columns, such as "IBAN", still have a use: they fail when a switch empties or replaces a
// text that has to stay.
const ControlText kControls[] = {
    {"chkWerbetextUebernehmen", "text", "Eingabe als \"Text im QR\" übernehmen", "Use \"Text in QR\" as the input."},
    {"pbVorlesen1", "text", "Import", "Import"},
    {"pbVorlesen", "text", "Vorlesen", "Read aloud"},
    {"PushButton1", "text", "Leeren", "Empty"},
    {"TabPanel1", "tab0", "Eingabe", "Input"},
    {"TabPanel1", "tab1", "Farben und Größe", "Colours and size"},
    {"TabPanel1", "tab2", "Logo im QR", "Logo in QR"},
    {"TabPanel1", "tab3", "Text im QR", "Text in QR"},
    {"TabPanel1", "tab4", "Überprüfung", "Verification"},
    {"GroupBox4", "text", "Einstellung der Matrix", "Matrix settings"},
    {"lblRand1", "text", "Fehlerkorrektur:", "Error correction:"},
    {"lblRand", "text", "Rand:", "Border:"},
    {"lblScale", "text", "Scale-Faktor:", "Scale-Factor:"},
    {"lblScale1", "text", "Größe:", "Size:"},
    {"chkFGsave", "text", "Speichern", "Save"},
    {"GroupBox3", "text", "Farbe des QR-Codes", "Colour of the QR-Code"},
    {"pbFarbeHG", "text", "Farbe HG", "Color BG"},
    {"pbFarbeVG", "text", "Farbe VG", "Color FG"},
    {"lblHinweisZufFarben", "text", "Versuchen Sie es doch einmal mit Zufallsfarben. Nutzen Sie die Icons.",
     "Why not try random colors? Use the icons."},
    {"CheckBox2", "text", "Bild an/aus", "Logo on/off"},
    {"pbBildauswaehlen", "text", "Bild wählen...", "Select image..."},
    {"pbBildloeschen", "text", "Bild entfernen", "Remove image"},
    {"lblLogovorlagen", "text", "Logovorlagen:", "Logo templates:"},
    {"chkCenter", "text", "Beim Vergrößern zentriert halten", "Keep centred when enlarging"},
    {"GroupBox2", "text", "Position", "Position"},
    {"PushButton9", "tooltip", "Hoch", "Up"},
    {"PushButton12", "tooltip", "Links", "Left"},
    {"PushButton11", "tooltip", "Rechts", "Right"},
    {"PushButton10", "tooltip", "Runter", "Down"},
    {"PushButton13", "text", "Zentrieren", "Centring"},
    {"chkChecker", "text", "Gültigkeit prüfen", "Check validity"},
    {"btnAutoCheck", "text", "Autom. anpassen", "Auto adjust"},
    {"CheckBox1", "text", "Text an/aus", "Text on/off"},
    {"lblSchriftart", "text", "Schriftart:", "Font:"},
    {"lblBuchstaben", "text", "Buchstaben:", "Letters:"},
    {"optTXTtextfeld", "text", "Textfeld", "Text field"},
    {"optTXTklein", "text", "klein", "small"},
    {"optTXTgross", "text", "GROSS", "GREAT"},
    {"chkAbstand", "text", "Abstand", "Distance"},
    {"pbTextfarbe", "text", "Farbe", "Color"},
    {"chkFett", "text", "Fett", "Bold"},
    {"chkKursiv", "text", "Kursiv", "Italic"},
    {"chkUnterstrichen", "text", "Unterstrichen", "Underline"},
    {"GroupBox1", "text", "Position", "Position"},
    {"PushButton14", "tooltip", "Hoch", "Up"},
    {"PushButton17", "tooltip", "Links", "Left"},
    {"PushButton16", "tooltip", "Rechts", "Right"},
    {"PushButton15", "tooltip", "Runter", "Down"},
    {"PushButton18", "text", "Zentrieren", "Centring"},
    {"chkTXTsave", "text", "Speichern", "Save"},
    {"GroupBox5", "text", "Ausgelesener Inhalt", "Read Content"},
    {"GroupBox6", "text", "Überprüfung", "Verification"},
    {"Label33", "text", "Erkannter Typ:", "Recognized type:"},
    {"pbQRmanuell_check", "text", "Manuell erneut prüfen", "Check again manually"},
    {"pbQRmanuell_check1", "text", "Erweitertes Prüfverfahren öffnen", "Open extended test procedure"},
    {"lilblHinweiPruefung", "text", "Hinweis zur Überprüfung...", "Note on checking..."},
    {"pbKuerzen", "tooltip", "Link kürzen", "Link shorten"},
    {"pbLinktest", "tooltip", "Testen", "Testing"},
    {"Label31", "text", "X (ehemals Twitter) Tweet", "X (formerly Twitter) Tweet"},
    {"Label32", "text",
     "Geben Sie hier einen Text ein, welcher nach dem Abscannen vom Nutzer auf X (ehemals Twitter) "
     "gepostet werden kann.",
     "Enter a text here which can be posted by the user on X (formerly Twitter) after scanning."},
    {"pbTweetTest", "text", "Testen", "Testing"},
    {"pbTweetGEN", "text", "Generieren", "Generate"},
    {"pbVorlesenTweet", "text", "Vorlesen", "Read aloud"},
    {"Label4", "text", "Kontakt (MeCard und vCard)", "Contact (MeCard and vCard)"},
    {"Label5", "text",
     "Die hier ausgefüllten Felder können beim Abscannen des QR-Codes direkt in das Telefonbuch des "
     "Anwenders gespeichert werden.",
     "The fields filled in here can be saved directly in the user's phone book when the QR-Code is scanned."},
    {"txtName", "cue", "Vorname / Nachname", "First name / Last name"},
    {"txtPLZ", "cue", "PLZ", "ZIP"},
    {"txtWohnort", "cue", "Wohnort", "Place of residence"},
    {"txtStrasse", "cue", "Straße", "Street"},
    {"txtLand", "cue", "Land", "Country"},
    {"txtTelefon", "cue", "Telefon", "Telephone"},
    {"txtMobil", "cue", "Mobil", "Mobile"},
    {"pbKontaktMehr", "text", "Mehr Felder...", "More fields..."},
    {"pbKontaktGEN", "text", "Generieren", "Generate"},
    {"chkSaveKontakte", "text", "Speichern", "Save"},
    {"pbVCDatei", "text", "vCard Datei...", "vCard File..."},
    {"Label1", "text", "Wifi / WLAN", "Wifi / WLAN"},
    {"Label3", "text",
     "Geben Sie hier die Daten des WLAN-Netzes ein, mit welchem Sie über den QR-Code verbunden "
     "werden wollen. Klicken Sie danach auf \"Generieren\", um den QR-Code zu erstellen.",
     "Enter the data of the Wi-Fi network to which you want to be connected via the QR-Code. Then "
     "click on \"Generate\" to create the QR code."},
    {"txtSSID", "cue", "SSID (Name des Netzwerks)", "SSID (Name of the network)"},
    {"txtPasswortWIFI", "cue", "Passwort / Netzwerkschlüssel", "Password / network key"},
    {"Label2", "text", "Verschlüsselung:", "Encryption:"},
    {"cbVerschlWIFI", "cue", "Verschlüsselung", "Encryption"},
    {"CheckBox4", "text", "Zeigen", "Show"},
    {"chkSSIDversteckt", "text", "SSID ist versteckt", "SSID is hidden"},
    {"pbWIFIgen", "text", "Generieren", "Generate"},
    {"Label12", "text", "Termine / Kalendereintrag", "Dates / Calendar entry"},
    {"Label13", "text",
     "Codieren Sie hier einen festgelegten Termin z. B. vor einer Veranstaltung. Der Endbenutzer "
     "scannt den QR-Code und kann den Termin im eigenen Kalender übernehmen.",
     "Code a fixed date here, e.g. before an event. The end user scans the QR-Code and can add the "
     "appointment to their own calendar."},
    {"txtTerminZusammen", "cue", "Titel des Termins", "Title of the appointment"},
    {"txtTerminBeschreibung", "cue", "Terminbeschreibung", "Date description"},
    {"Label24", "text", "Beginn:", "Start:"},
    {"Label25", "text", "Uhrzeit:", "Time:"},
    {"chkFullDay", "text", "ganztägig", "all day"},
    {"Label26", "text", "Ende:", "End:"},
    {"Label27", "text", "Uhrzeit:", "Time:"},
    {"txtTerminWo", "cue", "Ortschaft / Anschrift", "Town / Address"},
    {"pbTerminGen", "text", "Generieren", "Generate"},
    {"txtBreitengrad", "cue", "Breitengrad / Latitude", "Latitude"},
    {"txtLaengengrad", "cue", "Längengrad / Longitude", "Longitude"},
    {"pbGeoTest", "text", "Testen", "Testing"},
    {"pbGeoGEN", "text", "Generieren", "Generate"},
    {"txtOrtungStrasse", "cue", "Straße inkl. Hausnummer", "Street incl. house number"},
    {"txtOrtungPLZ", "cue", "PLZ", "ZIP"},
    {"txtOrtungOrt", "cue", "Ort", "Place"},
    {"txtOrtungLand", "cue", "Land", "Country"},
    {"RGortung1", "text", "Ort anzeigen", "Show location"},
    {"RGortung2", "text", "Navigation vom Standort", "Navigation from location"},
    {"pbOrtungTest", "text", "Testen", "Testing"},
    {"pbOrtungGEN", "text", "Generieren", "Generate"},
    {"Label6", "text", "PayPal Zahlungsaufforderung", "PayPal payment request"},
    {"Label7", "text",
     "Geben Sie hier die benötigten Daten ein, um einen QR-Code für eine Bezahlung per PayPal zu generieren.",
     "Enter the required data here to generate a QR-Code for payment via PayPal."},
    {"chkSavePPZahlung", "text", "Speichern", "Save"},
    {"pbPPZahlungTest", "text", "Testen", "Testing"},
    {"pbPPZahlungGEN", "text", "Generieren", "Generate"},
    {"txtArtikelnr", "cue", "Artikelnr.", "Item no."},
    {"txtPPArtikel", "cue", "Artikelbeschreibung", "Article description"},
    {"txtPPBetrag", "cue", "Betrag", "Amount"},
    {"txtPPEMail", "cue", "PayPal E-Mail-Adresse des Empfängers", "PayPal e-mail address of the recipient"},
    {"Label8", "text", "PayPal Spende", "PayPal donation"},
    {"Label9", "text",
     "Geben Sie hier die benötigten Daten ein, um einen QR-Code für eine freie Spendenzahlung per "
     "PayPal zu generieren. Der Betrag wird dabei vom Spendenden entschieden.",
     "Enter the required data here to generate a QR-Code for a free donation payment via PayPal. The "
     "amount is decided by the donor."},
    {"chkSavePPSpende", "text", "Speichern", "Save"},
    {"txtPPSpBeschreibung", "cue", "Beschreibung", "Description"},
    {"txtPPSpVerwendungszweck", "cue", "Verwendungszweck", "Intended use"},
    {"txtPPEMail2", "cue", "PayPal E-Mail-Adresse des Empfängers", "PayPal e-mail address of the recipient"},
    {"pbPPSpendeTest", "text", "Testen", "Testing"},
    {"pbPPSpendeGEN", "text", "Generieren", "Generate"},
    {"Label11", "text", "PayPal.Me", "PayPal.Me"},
    {"Label10", "text",
     "Erzeugen Sie hier einen QR-Code über welchen Sie direkt eine Zahlung per PayPal enfordern "
     "können. Nutzen Sie dazu PayPal.Me.",
     "Generate a QR-Code here with which you can directly request a payment via PayPal. Use PayPal.Me for this."},
    {"pbPPMETest", "text", "Testen", "Testing"},
    {"pbPPMEGEN", "text", "Generieren", "Generate"},
    {"txtPPMEname", "cue", "Ihr PayPal.Me Name", "Your PayPal.Me name"},
    {"txtPPMEBetrag", "cue", "Betrag", "Amount"},
    {"Label30", "text", "Wenn kein fester Betrag gewünscht ist, dieses Feld bitte leer lassen.",
     "If no fixed amount is required, please leave this field blank."},
    {"Label19", "text", "IBAN / BIC Bankdaten", "IBAN / BIC bank details"},
    {"Label18", "text",
     "Geben Sie hier Ihre IBAN und BIC Bankdaten ein, wenn Sie beispielsweise einen QR-Code mit "
     "einem Spendenaufruf generieren wollen. Der User sieht dann die Überweisungsdaten.",
     "Enter your IBAN and BIC bank details here if you want to generate a QR-Code with an appeal for "
     "donations, for example. The user will then see the transfer data."},
    {"chkSaveIBAN", "text", "Speichern", "Save"},
    {"txtKtoInhaber", "cue", "Kontoinhaber", "Account holder"},
    {"txtVerwendungszweck", "cue", "Verwendungszweck", "Intended use"},
    {"txtIBAN", "cue", "IBAN", "IBAN"},
    {"txtBIC", "cue", "BIC", "BIC"},
    {"txtIBANbetrag", "cue", "Betrag", "Amount"},
    {"pbPPSpendeGEN1", "text", "Generieren", "Generate"},
    {"Label21", "text", "GiroCode (EPC-QR-Code)", "GiroCode (EPC-QR-Code)"},
    {"Label20", "text",
     "SEPA-Überweisungen per EPC-QR-Code (European Payments Council) erstellen. Nicht benötigte "
     "Felder leer lassen. Entweder Referenz oder Verwendungszweck angeben.",
     "Create SEPA transfers using the EPC QR code (European Payments Council). Leave any fields that "
     "are not required blank. Specify either a reference or a payment reference."},
    {"chkSaveEPC", "text", "Speichern", "Save"},
    {"txtKtoInhaberGC", "cue", "Name des Empfängers", "Name of the recipient"},
    {"txtVerwendungszweckGC", "cue", "Verwendungszweck", "Intended use"},
    {"txtIBANGC", "cue", "IBAN Empfänger", "IBAN Receiver"},
    {"txtBICGC", "cue", "BIC Empfänger", "BIC Receiver"},
    {"txtIBANbetragGC", "cue", "Betrag in Euro", "Amount in Euro"},
    {"txtKtoReferenzGC", "cue", "Referenz (nur, falls vorhanden)", "Reference (only if available)"},
    {"txtHinweisGC", "cue", "Hinweis an den Nutzer (max. 70 Zeichen (optional))",
     "Note to the user (max. 70 characters (optional))"},
    {"lblEPCverwendungsschl", "text", "Verwendungsschlüssel:", "SEPA Purpose Code:"},
    {"pbGiroCodeGEN", "text", "Generieren", "Generate"},
    {"pbEPCDatei", "text", "Datei...", "File..."},
    {"pbEPCDatei", "tooltip", "Hier können Sie Ihre eingegebenen Daten einzeln speichern.",
     "Hier können Sie Ihre eingegebenen Daten einzeln speichern."},
    {"Label23", "text", "TOTP Code", "TOTP Code"},
    {"Label22", "text",
     "Hier haben Sie die Möglichkeit, einen QR-Code für sog. Time-based One-time Password (TOTP) zu "
     "generieren. Geben Sie dazu die E-Mail-Adresse und den statischen Sicherheitsschlüssel ein.",
     "Here you have the option of generating a QR-Code for so-called Time-based One-time Password "
     "(TOTP). To do this, enter the e-mail address and the static security key."},
    {"txtTOTPmail", "cue", "E-Mail-Adresse", "E-mail address"},
    {"txtTOTPschluessel", "cue", "Sicherheitsschlüssel", "Security key"},
    {"txtTOTPherausgeber", "cue", "Herausgeber", "Publisher"},
    {"CheckBox3", "text", "Zeigen", "Show"},
    {"pbTOTPgen", "text", "Generieren", "Generate"},
};

// Shared by the three tables below, where the name has two meanings. For menu items and toolbar
// captions it is the key of the entry itself; in the drop-down table it is the toolbar button that
// owns the entry, so it repeats from row to row.
struct NamedText
{
    const char* name;
    const char* german;
    const char* english;
};

// The texts hold the "&" that marks the access key, and the test compares them with it. The marked
// letter may move with the language: "&Beenden" becomes "E&xit", and "Seitenein&richtung" becomes
// "Pa&ge setup". A changed access key therefore needs a changed row here. Some keys hold umlauts
// themselves, as "DateiÖffnen" does, so the keys are read as UTF-8 too.
const NamedText kMenuItems[] = {
    {"Datei", "&Datei", "&File"},
    {"DateiNeu", "&Neu", "&New"},
    {"DateiÖffnen", "Ö&ffnen", "&Open"},
    {"DateiSpeichernunter", "&Speichern unter...", "&Save as..."},
    {"BetaÖffnen", "Ö&ffnen", "&Open"},
    {"BetaSpeichernunter", "&Speichern unter...", "&Save as..."},
    {"DateialteVersion", "Mit &Version 6.x", "With &version 6.x"},
    {"DateiExportQR", "&Export QR-Code", "&Export QR-Code"},
    {"ExportQRJPEG", "&JPG", "&JPG"},
    {"ExportQRPNG", "&PNG", "&PNG"},
    {"ExportQRTIFF", "&TIFF", "&TIFF"},
    {"ExportQRBMP", "&BMP", "&BMP"},
    {"ExportQRCodeHDR", "&HDR", "&HDR"},
    {"ExportQRwebp", "&WebP", "&WebP"},
    {"ExportQRtga", "TG&A", "TG&A"},
    {"ExportQRCodeGIF", "&GIF", "&GIF"},
    {"ExportQRSVG", "&SVG (!)", "&SVG (!)"},
    {"ExportQRCodeSVGgerastert", "SVG (ge&rastert)", "SVG (&rasterized)"},
    {"ExportQRCodeEPS", "&EPS (!)", "&EPS (!)"},
    {"ExportQRCodeBase64", "Base&64", "Base&64"},
    {"ExportQRCodeWord", "W&ord", "W&ord"},
    {"UntitledItem2", "P&DF", "P&DF"},
    {"PDFPDFmitBeschreibung", "&PDF mit Beschreibung", "&PDF with description"},
    {"PDFPDFnurQR", "PDF &nur QR", "PDF &only QR"},
    {"DateiSeiteneinrichtung", "Seitenein&richtung", "Pa&ge setup"},
    {"DateiDrucken", "&Drucken", "&Print"},
    {"Update", "&Update", "&Update"},
    {"DateiBeenden", "&Beenden", "E&xit"},
    {"EditMenu", "&Bearbeiten", "&Edit"},
    {"EditUndo", "&Widerrufen", "&Undo"},
    {"EditCut", "&Ausschneiden", "Cu&t"},
    {"EditCopy", "&Kopieren", "&Copy"},
    {"EditPaste", "&Einfügen", "&Paste"},
    {"EditClear", "&Löschen", "&Delete"},
    {"EditSelectAll", "Alle&s auswählen", "Select &all"},
    {"QRVorlagenMenu", "QR-&Vorlagen", "QR-&Templates"},
    {"QRVorlagenKopieren", "&Kopieren", "&Copy"},
    {"QRVorlagenText", "&Text", "&Text"},
    {"QRVorlagenLink", "&Links", "&Links"},
    {"QRVorlagenTwitterTweet", "&X (ehemals Twitter) Tweet", "&X (formerly Twitter) Tweet"},
    {"QRVorlagenKontaktvCard", "Kont&akt (vCard)", "Co&ntact (vCard)"},
    {"QRVorlagenWiFiWLAN", "&WiFi (WLAN)", "&WiFi (WLAN)"},
    {"QRVorlagenTermin", "Ter&min", "&Date"},
    {"QRVorlagenMaps", "Ka&rten", "&Maps"},
    {"MapsGeodatenKarten", "&Geodaten (Karten)", "&Geodata (maps)"},
    {"MapsOrtungundNavigation", "&Ortung und Navigation", "&Localisation and navigation"},
    {"UntitledItem1", "&PayPal", "&PayPal"},
    {"PayPalZahlung", "&Zahlung", "&Payment"},
    {"PayPalSpende", "&Spende", "&Donation"},
    {"PayPalMe", "&Me", "&Me"},
    {"QRVorlagenIBAN", "&IBAN / BIC Bankdaten", "&IBAN / BIC bank details"},
    {"QRVorlagenPDFUploadKomprimierung", "P&DF Upload und Komprimierung", "PDF &upload and compression"},
    {"QRVorlagenVorgefertigteWerkzeuge", "&Vorgefertigte Werkzeuge", "P&re-made tools"},
    {"QRVorlagenQRCodeprogrammieren", "&QR-Code programmieren", "Pro&gramming a QR-Code"},
    {"AnsichtMenu", "&Ansicht", "&View"},
    {"AnsichtBedienelemneeunteneinausblenden", "&Untere Bedienelemente ein-/ausblenden",
     "Show/hide &lower operating elements"},
    {"AnsichtFensterimmerimVordergrundhalten", "&Fenster immer im Vordergrund halten",
     "&Always keep windows in the foreground"},
    {"EinstellungenMenu", "&Einstellungen", "&Settings"},
    {"EinstellungenEinstellungen", "&Einstellungen", "&Settings"},
    {"Menu", "&?", "&?"},
    {"Hilfe", "&Hilfe", "&Help"},
    {"Cop", "&Veltrano (Linux)", "&Veltrano (Linux)"},
    {"Wasistneu", "&Was ist neu in dieser Version?", "&What's new in this version?"},
    {"Betatester", "Zugriff für &Betatester", "Access for &beta testers"},
    {"Bewertung", "Bewe&rtung", "Va&luation"},
    {"Supportforum", "&Supportforum", "&Supportforum"},
    {"Website", "W&ebsite", "W&ebsite"},
    {"FacebookSeite", "&Facebook", "&Facebook"},
    {"KostenlosenNewsletter", "Kostenloser &Newsletter", "Free &newsletter"},
    {"Kaffeespende", "&Kaffeespende", "&Coffee donation"},
    {"ExportQRCodeMarkDown", "&MarkDown", "&MarkDown"},
    {"QRVorlagenGiroCodeEPCQRCode", "GiroC&ode (EPC-QR-Code)", "GiroC&ode (EPC-QR-Code)"},
    {"QRVorlagenTOTPCode", "TOTP &Code", "TOTP Cod&e"},
    {"Videoanleitungen", "Video&anleitungen", "Video&anleitungen"},
    {"InstagramSeite", "&Instagram", "&Instagram"},
};

// These are the texts of the toolbar's actions. Unlike the menu items above they carry no "&", and
// they are compared exactly as they stand.
const NamedText kToolbarCaptions[] = {
    {"tbRefresh", "Aktualisieren", "Refresh"},    {"tbQR", "Vorlagen", "Templates"},
    {"tbKopieren", "Kopieren", "Copy"},           {"tbExport", "Export", "Export"},
    {"tbDropper", "Überprüfung", "Verification"}, {"tbWerkzeuge", "Werkzeuge", "Tools"},
    {"tbLeinwand", "Leinwände", "Canvases"},      {"tbSprache", "Sprache", "Language"},
    {"tbForum", "Supportforum", "Supportforum"},  {"tbHilfe", "Hilfe", "Help"},
};

// The drop-down menus: "-" a separator, ">" an entry of the sub-menu above.
const NamedText kDropDownEntries[] = {
    {"tbExport", "JPEG", "JPEG"},
    {"tbExport", "PNG", "PNG"},
    {"tbExport", "TIFF", "TIFF"},
    {"tbExport", "BMP", "BMP"},
    {"tbExport", "GIF", "GIF"},
    {"tbExport", "HDR", "HDR"},
    {"tbExport", "WebP", "WebP"},
    {"tbExport", "TGA", "TGA"},
    {"tbExport", "-", "-"},
    {"tbExport", "SVG (!)", "SVG (!)"},
    {"tbExport", "SVG (gerastert)", "SVG (rasterized)"},
    {"tbExport", "EPS (!)", "EPS (!)"},
    {"tbExport", "-", "-"},
    {"tbExport", "Base64", "Base64"},
    {"tbExport", "MarkDown", "MarkDown"},
    {"tbExport", "-", "-"},
    {"tbExport", "Word", "Word"},
    {"tbExport", "-", "-"},
    {"tbExport", "PDF", "PDF"},
    {"tbExport", ">PDF mit Beschreibung", ">PDF with description"},
    {"tbExport", ">PDF nur QR", ">PDF only QR"},
    {"tbQR", "Text", "Text"},
    {"tbQR", "Links", "Links"},
    {"tbQR", "X (ehemals Twitter) Tweet", "X (formerly Twitter) Tweet"},
    {"tbQR", "Kontakt (vCard)", "Contact (vCard)"},
    {"tbQR", "WiFi (WLAN)", "WiFi (WLAN)"},
    {"tbQR", "Termin", "Date"},
    {"tbQR", "-", "-"},
    {"tbQR", "Karten", "Maps"},
    {"tbQR", ">Geodaten (Karten)", ">Geodata (maps)"},
    {"tbQR", ">Ortung und Navigation", ">Localisation and navigation"},
    {"tbQR", "-", "-"},
    {"tbQR", "PayPal", "PayPal"},
    {"tbQR", ">PayPal: Zahlung", ">PayPal: Payment"},
    {"tbQR", ">PayPal: Spende", ">PayPal: Donation"},
    {"tbQR", ">PayPal: Me", ">PayPal: Me"},
    {"tbQR", "-", "-"},
    {"tbQR", "IBAN / BIC Bankdaten", "IBAN / BIC Bank details"},
    {"tbQR", "GiroCode (EPC-QR-Code)", "GiroCode (EPC-QR-Code)"},
    {"tbQR", "TOTP Code", "TOTP Code"},
    {"tbQR", "-", "-"},
    {"tbQR", "PDF Upload und Komprimierung", "PDF upload and compression"},
    {"tbQR", "-", "-"},
    {"tbQR", "Vorgefertigte Werkzeuge", "Pre-made tools"},
    {"tbQR", "-", "-"},
    {"tbQR", "QR-Code programmieren", "Programming a QR code"},
    {"tbWerkzeuge", "URL-Kürzer", "URL Shorter"},
    {"tbWerkzeuge", "Linkverwaltung", "Link management"},
    {"tbWerkzeuge", "Werbetextverwaltung", "Advertising management"},
    {"tbWerkzeuge", "URL-Encoder", "URL Encoder"},
    {"tbWerkzeuge", "Prompt-Generator", "Prompt generator"},
    {"tbWerkzeuge", "Meine PDFs (Cloud)", "My PDFs (Cloud)"},
    {"tbWerkzeuge", "-", "-"},
    {"tbWerkzeuge", "Code bearbeiten", "Edit code"},
};

// Picks the text by role first and by widget class second. A "cue" asked of a widget that is no
// line edit, plain text area or combo box falls through to the caption branches below, so a wrong
// role in the table shows up as a mismatch and not as an empty result.
QString shownText(QWidget* control, const QString& role)
{
    // The cast is unchecked, so a tabN role may be given only to a TabPanel; in the table only
    // TabPanel1 has one. The digits after "tab" are the index: "tab3" gives 3, whose German
    // caption is "Text im QR".
    if (role.startsWith(QLatin1String("tab")))
        return static_cast<TabPanel*>(control)->TabCaption(role.mid(3).toInt());
    if (role == QLatin1String("tooltip"))
        return control->toolTip();
    if (role == QLatin1String("cue")) {
        // qobject_cast gives null for a widget of another class, so the branches try one kind
        // after the other until one fits.
        if (auto* field = qobject_cast<QLineEdit*>(control))
            return field->placeholderText();
        if (auto* area = qobject_cast<QPlainTextEdit*>(control))
            return area->placeholderText();
        // An editable combo box shows its cue in its inner line edit, one that is not editable
        // shows its own placeholder. lineEdit() is null for the second kind, which is why it is
        // tested before use.
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return combo->lineEdit() ? combo->lineEdit()->placeholderText() : combo->placeholderText();
    }
    // A group box keeps its caption as a title and has no "text" property, so the fallback at the
    // end would find nothing for it.
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    // Reaches widgets of other classes through their "text" property. Without such a property the
    // result is an empty string, which matches no row, because the table expects no empty text.
    return control->property("text").toString();
}

// A menu as the user reads it, sub-menus marked with ">".
QStringList entriesOf(const QMenu* menu, const QString& prefix = {})
{
    // Walks the menu in its display order and puts the entries of a sub-menu directly behind the
    // entry that opens it. The German export menu thus ends in "PDF", ">PDF mit Beschreibung",
    // ">PDF nur QR". The result can be compared as one flat list.
    QStringList shown;
    for (QAction* entry : menu->actions()) {
        // Access key marks are dropped, so "&Text" reads "Text" and the expected lists need no
        // "&". A separator becomes "-" whatever text it may hold.
        shown << prefix
                     + (entry->isSeparator() ? QStringLiteral("-") : QString(entry->text()).remove(QLatin1Char('&')));
        // The deeper call gets a plain ">" and not the prefix with one more added, so entries two
        // levels down would be marked just like those one level down.
        if (entry->menu())
            shown << entriesOf(entry->menu(), QStringLiteral(">"));
    }
    return shown;
}

} // namespace

// All tests work on the one main window and QtTest runs them in the order they are declared. There
// is no init here that resets the language, so a test either sets the language it needs or relies
// on the German its predecessor left. New tests should put back what they change, and the first
// test has to stay first, because it needs a page that has not been made yet.
class TestLanguageMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The timer is stopped so that its ticks cannot change the window between two steps of a
        // test. The wait then lets a check that is already under way finish. It goes on as soon as
        // none is pending, and fails after 30 seconds.
        m_window = Window1::instance();
        m_window->Timer1->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
    }
    // QtTest calls this after the last test even when one of them failed half way, so a test that
    // stopped in English does not decide the language at the end.
    void cleanupTestCase() { m_window->Sprache(QStringLiteral("DE")); }

    // A page first shown after a switch shows the texts of the language it appears in.
    void pageMadeAfterASwitchSpeaksIt()
    {
        // Makes sure the page does not exist yet. If it did, the tooltip below would only show
        // that existing texts are translated again, which is what the next test covers.
        QVERIFY(!m_window->inputPanel()->madePage<LinkPage>());
        m_window->Sprache(QStringLiteral("EN"));
        // The switch comes before the page is shown, so no switch passes over the page once it
        // exists. Its tooltip has to be English from the moment it is made.
        m_window->inputPanel()->showPage(1);
        QCOMPARE(shownText(windowControl<QWidget>("pbKuerzen"), QStringLiteral("tooltip")),
                 QStringLiteral("Link shorten"));
        // Back to German and the first page, the state the following tests start from.
        m_window->Sprache(QStringLiteral("DE"));
        m_window->inputPanel()->showPage(0);
    }

    void everyTextFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // The rows run in this order on the same window. The first checks the texts while the
        // window is German already, the second the switch away, and the third the way back, which
        // catches a text that turns English but does not return.
        QTest::addRow("German") << QStringLiteral("DE");
        QTest::addRow("English") << QStringLiteral("EN");
        QTest::addRow("German again") << QStringLiteral("DE");
    }
    void everyTextFollowsTheLanguage()
    {
        QFETCH(QString, language);
        // findChild sees only widgets that exist, so the pages have to be made first; the rows of
        // a page not yet made would otherwise all read "(none)". Making them before the switch
        // also means that the switch has to reach pages that are not on show.
        makeAllPages();
        m_window->Sprache(language);
        const bool german = language == QLatin1String("DE");
        QCOMPARE(App::instance()->Sprache, language);
        QCOMPARE(Language::current(), language);

        // Mismatches from the three loops below are collected and reported together at the end, so
        // one run names all the wrong texts of these tables and does not stop at the first.
        QStringList wrong;
        for (const ControlText& row : kControls) {
            auto* control = m_window->findChild<QWidget*>(QString::fromUtf8(row.control));
            const QString expected = QString::fromUtf8(german ? row.german : row.english);
            // shownText uses the control without a null check, so a missing one is sorted out
            // here. No row expects "(none)", so it is always reported as wrong.
            const QString shown = control ? shownText(control, QString::fromUtf8(row.role)) : QStringLiteral("(none)");
            // All four values go into one call of arg, which fills the places in a single pass. A
            // "%1" inside a shown text would not be replaced again, as it could be with chained
            // calls.
            if (shown != expected)
                wrong << QStringLiteral("%1 %2: '%3', not '%4'").arg(row.control, row.role, shown, expected);
        }
        for (const NamedText& row : kMenuItems) {
            QAction* item = MenuBar1::instance()->Item(QString::fromUtf8(row.name));
            const QString expected = QString::fromUtf8(german ? row.german : row.english);
            // The null test stands first, so a key unknown to the menu bar is reported with an
            // empty text and the remaining rows are still checked.
            if (!item || item->text() != expected)
                wrong << QStringLiteral("menu %1: '%2', not '%3'")
                             .arg(row.name, item ? item->text() : QString(), expected);
        }
        for (const NamedText& row : kToolbarCaptions) {
            QAction* button = m_window->Toolbar_QR1->item(QString::fromUtf8(row.name));
            const QString expected = QString::fromUtf8(german ? row.german : row.english);
            if (!button || button->text() != expected)
                wrong << QStringLiteral("toolbar %1: '%2', not '%3'")
                             .arg(row.name, button ? button->text() : QString(), expected);
        }
        // Drop-down menus are compared as whole lists, because order, separators and nesting count
        // as well as the words. An extra or missing entry fails too, which the tables looked up by
        // name cannot notice. A difference here ends the data row at once.
        for (const char* name : {"tbExport", "tbQR", "tbWerkzeuge"}) {
            QStringList expected;
            for (const NamedText& row : kDropDownEntries) {
                // The table mixes the entries of three buttons and this picks those of one,
                // keeping their order: 21 for tbExport, 8 for tbWerkzeuge. qstrcmp compares the
                // characters, where == would compare the addresses of two literals.
                if (qstrcmp(row.name, name) == 0)
                    expected << QString::fromUtf8(german ? row.german : row.english);
            }
            QAction* button = m_window->Toolbar_QR1->item(QString::fromLatin1(name));
            // entriesOf goes straight to the menu's actions, so a missing button or menu has to
            // end the test before that.
            QVERIFY(button && button->menu());
            QCOMPARE(entriesOf(button->menu()), expected);
        }
        // The texts were gathered in all three loops; one line is printed for each of them.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The counted captions: the number, then the words of the language.
    void countedCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        const QStringList controls = {"lblPixelCanvas2", "lblVorlagenzaehler", "lblLinkanzahl",    "txtZeichenTweet",
                                      "lblPixel",        "lblPixelText",       "lblSchriftgroesse"};
        // The expected captions stand in the order of the names in the test below, so the two
        // lists have to be changed together. The first three numbers, 100, 72 and 49, are not set
        // by the test but are what the window shows by itself. The last four follow from its
        // input: 5 characters and the slider values 3, 4 and 20.
        QTest::addRow("German") << QStringLiteral(
            "DE") << QStringList{"100 Pixel im Quadrat", "72 Vorlagen verfügbar", "49 Vorlagen verfügbar", "5 Zeichen",
                                 "3 Pixel pro Klick",    "4 Pixel pro Klick",     "Schriftgröße 20 Punkte"};
        QTest::addRow("English") << QStringLiteral(
            "EN") << QStringList{"100 Pixels squared", "72 Templates available", "49 Templates available", "5 Chars",
                                 "3 Pixel per click",  "4 Pixel per click",      "Font size 20 points"};
    }
    void countedCaptions()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        // A tweet of five characters, two of them umlauts: characters are counted, not bytes.
        windowControl<QPlainTextEdit>("txtTweet")->setPlainText(QStringLiteral("Größe"));
        // A slider limits a value to its own range without a word, so these three have to lie
        // inside it. They also differ from each other, so a caption that read the wrong slider
        // would show a wrong number.
        windowControl<QSlider>("sliderPixel")->setValue(3);
        windowControl<QSlider>("sliderPixelText")->setValue(4);
        windowControl<QSlider>("sliderSchriftgroesse")->setValue(20);
        // Goes to the other language first, so that the second call is a real switch whatever the
        // language was before. For "DE" the calls are EN, then DE. The captions read below are
        // then the ones the switch has written, with the numbers kept.
        m_window->Sprache(language == QLatin1String("DE") ? QStringLiteral("EN") : QStringLiteral("DE"));
        m_window->Sprache(language);
        const QStringList names = {"lblPixelCanvas2", "lblVorlagenzaehler", "lblLinkanzahl",    "txtZeichenTweet",
                                   "lblPixel",        "lblPixelText",       "lblSchriftgroesse"};
        QStringList shown;
        // The captions are gathered into one list and compared at once, so a failure names the
        // first position that differs, to be looked up in the names above.
        for (const QString& name : names)
            shown << windowControl<QLabel>(qPrintable(name))->text();
        QCOMPARE(shown, expected);
    }

    // The level's rows are renamed in place: the chosen level stays, and no handler hears of
    // a passing choice (the code would otherwise be made again at another level).
    void levelRowsKeepTheirChoice()
    {
        // The last row of the test before leaves the window in English, so German is set here to
        // make the switch below a real one.
        m_window->Sprache(QStringLiteral("DE"));
        auto* level = windowControl<QComboBox>("puFehlerkorrektur");
        // Index 2 is neither the first nor the last row. A list that was emptied and filled again
        // would lose it or fall back to another row.
        level->setCurrentIndex(2);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
        // The spy starts only now, after the choice above has been made and its check has ended,
        // so it hears nothing but what the switches cause.
        QSignalSpy chosen(level, &QComboBox::currentIndexChanged);
        m_window->Sprache(QStringLiteral("EN"));
        // Still four rows: renaming must neither add the new names below the old ones nor drop
        // any.
        QCOMPARE(level->count(), 4);
        QCOMPARE(level->itemText(0), QStringLiteral("Low (L)"));
        QCOMPARE(level->itemText(1), QStringLiteral("Medium (M)"));
        QCOMPARE(level->itemText(2), QStringLiteral("Better (Q)"));
        QCOMPARE(level->itemText(3), QStringLiteral("High (H)"));
        QCOMPARE(level->currentIndex(), 2);
        // The model is asked as well as the box, because the code is made from the model's level.
        // The two have to agree after the switch.
        QCOMPARE(App::instance()->Code().style().level, 2);
        // English again while English is in force, then back to German. The repeated call must
        // leave the rows alone just as a real switch does.
        m_window->Sprache(QStringLiteral("EN"));
        m_window->Sprache(QStringLiteral("DE"));
        QCOMPARE(level->count(), 4);
        QCOMPARE(level->currentText(), QStringLiteral("Besser (Q)"));
        // Covers all three switches since the spy was set up. Even a short trip from 2 to -1 and
        // back would have left two entries.
        QCOMPARE(chosen.count(), 0);
        // Comes after the spy has been read, since this change does send the signal.
        level->setCurrentIndex(0);
    }

    // The sample payload replaces the payload; what the user typed into the calendar's
    // description stays, since its sample is only a cue.
    void samplePayloadAndTypedText()
    {
        auto* payload = m_window->textPage()->payloadArea();
        auto* description = windowControl<QPlainTextEdit>("txtTerminBeschreibung");
        // Both areas hold text that is no sample, so the two outcomes can be told apart: the
        // payload has to be replaced, the description has to stay. The window has to be German at
        // this point, or the next call would be no switch and "typed" would remain.
        payload->setPlainText(QStringLiteral("typed"));
        description->setPlainText(QStringLiteral("Mein Termin"));
        m_window->Sprache(QStringLiteral("EN"));
        QCOMPARE(payload->toPlainText(), QStringLiteral("My first QR code!"));
        QCOMPARE(description->toPlainText(), QStringLiteral("Mein Termin"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
        // The field alone would not prove much. The checked text has to be the new sample too, so
        // the switch has carried the payload through to the code and its check, which is why the
        // wait stands before it.
        QCOMPARE(m_window->CheckedText(), QStringLiteral("My first QR code!"));
        m_window->Sprache(QStringLiteral("DE"));
        QCOMPARE(payload->toPlainText(), QStringLiteral("Mein erster QR-Code!"));
        QCOMPARE(description->toPlainText(), QStringLiteral("Mein Termin"));
        // A cue shows only while its field is empty, so the description is emptied again.
        description->clear();
    }

    // Another code changes nothing: not the language, not a text, not the payload.
    void otherCodesChangeNothing_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"FR", "", "en", "De"})
            QTest::addRow("'%s'", code) << QString::fromLatin1(code);
    }
    void otherCodesChangeNothing()
    {
        QFETCH(QString, code);
        // The order matters: a real switch writes the sample payload, so "typed" has to be set
        // after it. If the code under test were taken for German, the payload would turn into
        // "Mein erster QR-Code!".
        m_window->Sprache(QStringLiteral("EN"));
        auto* payload = m_window->textPage()->payloadArea();
        payload->setPlainText(QStringLiteral("typed"));
        m_window->Sprache(code);
        QCOMPARE(payload->toPlainText(), QStringLiteral("typed"));
        QCOMPARE(App::instance()->Sprache, QStringLiteral("EN"));
        // One button stands for the captions here; it would read "Generieren" after a switch to
        // German.
        QCOMPARE(windowControl<QAbstractButton>("pbWIFIgen")->text(), QStringLiteral("Generate"));
        // Leaves German for the next row, so that its first call is a real switch to English
        // again.
        m_window->Sprache(QStringLiteral("DE"));
    }

    // The two file buttons offer their menus in the language; every switch builds them anew.
    void fileMenus()
    {
        // The sequence holds both directions and a repeated "EN". The repeat matters because the
        // menus are built anew even when the language stays the same.
        for (const char* language : {"DE", "EN", "EN", "DE", "EN"}) {
            m_window->Sprache(QString::fromLatin1(language));
            const bool german = qstrcmp(language, "DE") == 0;
            // The menu is looked up as a child of its button, without a name, and findChild
            // returns a single match. If an old menu stayed behind after a switch, it could be the
            // one found, and its entries would be in the wrong language or out of date.
            QMenu* contact = windowControl<QAbstractButton>("pbVCDatei")->findChild<QMenu*>();
            QMenu* epc = windowControl<QAbstractButton>("pbEPCDatei")->findChild<QMenu*>();
            QVERIFY(contact && epc);
            // Both languages have the same shape: six entries with separators in third and fifth
            // place. The texts stand without "&", as entriesOf returns them.
            const QStringList contactEntries = german ? QStringList{"vCard öffnen",
                                                                    "vCard speichern unter...",
                                                                    "-",
                                                                    "vCard als *.vcf exportieren...",
                                                                    "-",
                                                                    "vCard programmieren"}
                                                      : QStringList{"vCard open", "vCard save as...",
                                                                    "-",          "Export vCard as *.vcf...",
                                                                    "-",          "Programming vCard"};
            const QStringList epcEntries = german ? QStringList{"EPC-Daten öffnen", "EPC-Daten speichern unter..."}
                                                  : QStringList{"Open EPC data", "Save EPC data as..."};
            QCOMPARE(entriesOf(contact), contactEntries);
            QCOMPARE(entriesOf(epc), epcEntries);
        }
        m_window->Sprache(QStringLiteral("DE"));
    }

    // Labels that show values (colours, sizes, the logo's path, the picked dates) keep them
    // through a switch: only texts are translated.
    void shownValuesStay()
    {
        m_window->Sprache(QStringLiteral("DE"));
        // The colours differ from the white and black set at the end. If a switch wrote plain
        // white and black into the labels, the comparison would notice it.
        m_window->stylePanel()->setCodeColours(QColor(250, 240, 230), QColor(10, 20, 30));
        // Works on a local copy in which only the text is changed, then hands the whole line back,
        // so its other settings stay as they were.
        QrCodeModel::TextLine line = App::instance()->Code().textLine();
        line.text = QStringLiteral("Hallo");
        App::instance()->Code().setTextLine(line);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
        const QStringList names = {"lblFarbwert",   "lblFarbwert2", "lblFarbwertText", "lblPfad",  "engBeginn",
                                   "engBeginnZeit", "engEnd",       "engEndZeit",      "lblQRtext"};
        // Read once, in German and after the check has ended. Both later readings are compared
        // with this one list, so these labels have to be the same to the letter in English too,
        // including the form of dates and times.
        QStringList before;
        for (const QString& name : names)
            before << windowControl<QLabel>(qPrintable(name))->text();
        for (const char* language : {"EN", "DE"}) {
            m_window->Sprache(QString::fromLatin1(language));
            // The switch replaces the payload and so sets off a new check. Waiting for it means
            // the labels are read in their final state, not in between.
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
            QStringList after;
            for (const QString& name : names)
                after << windowControl<QLabel>(qPrintable(name))->text();
            QCOMPARE(after, before);
        }
        // Puts back plain colours and an empty text line for the tests that follow. The copy from
        // above is used again, so only its text differs from what is already set.
        m_window->stylePanel()->setCodeColours(Qt::white, Qt::black);
        line.text.clear();
        App::instance()->Code().setTextLine(line);
    }

    // One rich tooltip each for the name field and the vCard 4.0 button, in the language.
    void contactTooltips()
    {
        RaziduzoTooltip* controller = m_window->tooltipController;
        // Taken in German before the first switch, as the measure for the whole controller. It has
        // to hold after each switch, so tooltips that do not belong to the two controls below are
        // covered as well.
        const int before = controller->LastIndex();
        for (const char* language : {"EN", "DE", "EN"}) {
            m_window->Sprache(QString::fromLatin1(language));
            for (const char* name : {"RadioButton3", "txtName"}) {
                QWidget* control = windowControl<QWidget>(name);
                int bound = 0;
                QString content;
                // LastIndex is the last valid index and not the count, hence the "<=". The loop
                // runs to the end even after a match, because a second tooltip for the same
                // control is just what has to be found.
                for (int i = 0; i <= controller->LastIndex(); ++i) {
                    if (controller->Item(i)->ParentControl() == control) {
                        ++bound;
                        // The tooltip's content is a widget class of its own for each language,
                        // and its class name tells which one is in use. metaObject() is virtual,
                        // so this gives the name of the actual class, provided that class is
                        // declared with Q_OBJECT.
                        content = QString::fromLatin1(controller->Item(i)->Container()->metaObject()->className());
                    }
                }
                // 2 would mean that a switch added a tooltip and left the old one, 0 that it
                // removed one without a successor. This also guards the next line, where an empty
                // content would pass as German.
                QCOMPARE(bound, 1);
                // Both sides are true for English and both false for German. The class names have
                // to keep to this: English ones end in a small "en", and a German one must not.
                QCOMPARE(content.endsWith(QLatin1String("en")), qstrcmp(language, "EN") == 0);
            }
            QCOMPARE(controller->LastIndex(), before);
        }
        m_window->Sprache(QStringLiteral("DE"));
    }

private:
    // Set in initTestCase and used by the tests without a null check. The class only borrows the
    // window and does not delete it.
    Window1* m_window = nullptr;
};

// A class with Q_OBJECT that is defined in a .cpp needs its generated .moc included in the same
// file, as done below; without it the build does not link.
VELTRANO_TEST_MAIN(TestLanguageMain)
#include "tst_language_main.moc"
