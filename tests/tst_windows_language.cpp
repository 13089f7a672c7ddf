// The secondary windows in German and in English: each is opened the way the program opens
// it, in one language and then in the other, and every text it sets is compared with the
// window's table of texts; in both languages every caption fits its box.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "app/App.h"
#include "app/Language.h"
#include "checker/RadioGroup.h"
#include "checker/frmChecker.h"
#include "export/word/frmWord.h"
#include "export/word/frmWordSettings.h"
#include "mainwindow/Window1.h"
#include "support/CaptionFit.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WindowsByName.h"
#include "tools/contactfields/frmMehrFelder.h"
#include "tools/contactfields/frmNameHilfe.h"
#include "tools/editor/MenuBarProgrammieren.h"
#include "widgets/RaziduzoNote.h"
#include "widgets/TabPanel.h"

namespace {

// What of a control a row reads.
enum class What {
    // The only kind whose row may leave the control null, because the text is read from the window
    // itself.
    Title,  // the window's title (no control)
    // Which property counts as the text depends on the widget's class; textOf() makes that choice.
    Text,   // a label's or button's text, a group box's title, a field's text
    Tip,    // the help tag
    // Reading this kind sends real enter and leave events to the control, so it runs the control's
    // handlers, unlike Tip, which only looks.
    Hover,  // the help tag the control sets while the pointer enters it
    Cue,    // a field's cue text
    // For texts that end in something which varies, such as a count or a page size. The whole text
    // is still read; only the comparison is looser.
    Prefix, // the beginning of a label's text (a number follows)
    Tab,    // the caption of tab `index`
    Option, // the caption of option `index` of a radio group
    // Looked up among the window's own actions, whereas MenuOf and ItemOf ask the editor's shared
    // menu bar.
    Item,   // a menu item's text (`control` is the item's name)
    MenuOf, // a menu's title in the editor's menu bar
    ItemOf, // an item's text in the editor's menu bar
};

// One expected text in both languages. The tables fill it by position, so the order of the fields
// matters: two swapped languages would compile and only show up as failing rows.
struct Row
{
    // The object name, in UTF-8 because some names contain umlauts, such as "lblSeitenränder".
    // Null goes with What::Title only.
    const char* control;
    What what;
    // The expected texts are UTF-8 as well. An empty string in a Text row is a real expectation:
    // the control must show nothing.
    const char* de;
    const char* en;
    // Counted from 0 and used by Tab and Option only; the other rows leave it out and get the
    // default.
    int index = 0;
};

// The rows of one window are read one after the other from a single opening of it, so the same
// control may appear several times, once for its text and again for its help tag.
struct WindowTexts
{
    // Serves three purposes: it opens the window, it must equal the object name of what opened,
    // and it labels the data row.
    const char* window;
    std::vector<Row> rows;
};

// The texts each window sets when it opens (or on hover), as its tables give them.
const std::vector<WindowTexts>& tables()
{
    // Built on the first call and then kept for the rest of the run. The data function and the
    // tests refer to the same tables, and the pointers in them are to literals, which live as long
    // as the program.
    static const std::vector<WindowTexts> all = {
        {"frmBase64",
         {{nullptr, What::Title, "Export als Base64", "Export as Base64"},
          {"GroupBox2", What::Text, "Einstellungen und Export", "Settings and export"},
          {"GroupBox1", What::Text, "Vorschau (Qualität kann abweichen):", "Preview (quality can vary):"},
          {"CheckBox1", What::Text, "mit HTML-Seiten Tags", "with HTML page tags"},
          {"CheckBox2", What::Text, "eigene Größe", "own size"},
          {"Label3", What::Text, "Pixel:", "Pixel:"},
          {"lblWarning", What::Text, "Gewählte Größe ist höher als Originalgröße (Qualitätsverlust).",
           "Selected size is larger than original size (loss of quality)."},
          {"CheckBox3", What::Text, "Base64 Display Block", "Base64 Display Block"},
          {"Button2", What::Text, "Base64 erzeugen", "Create Base64"},
          {"BevelButton1", What::Text, "HTML speichern", "Save HTML"},
          {"Button1", What::Text, "Schließen", "Close"},
          {"btnHilfeExportB64", What::Text, "Hilfe zum Base64-Export...", "Help for Base64 export..."},
          {"TabPanel1", What::Tab, "Base64", "Base64", 0},
          {"TabPanel1", What::Tab, "HTML-Code", "HTML-Code", 1},
          {"TabPanel1", What::Tab, "Beschreibung", "Description", 2},
          {"Label1", What::Prefix, "Zeichen im String: ", "Character in the string: "},
          {"btnKopierenBase64", What::Tip, "Base64-String kopieren", "Copy Base64 string"},
          {"btnKopierenHTML", What::Tip, "HTML-Code kopieren", "Copy HTML code"},
          {"Label5", What::Text, "Qualität:", "Qualität:"}}},
        {"frmSVG2",
         {{nullptr, What::Title, "Export als SVG", "Create & export SVG"},
          {"GroupBox2", What::Text, "Einstellungen und Export", "Settings and export"},
          {"GroupBox1", What::Prefix, "Vorschau (Qualität kann abweichen (", "Preview (quality can vary ("},
          {"Button2", What::Text, "SVG erzeugen & exportieren", "Create & export SVG"},
          {"Button1", What::Text, "Schließen", "Close"},
          {"Label1", What::Prefix, "Zeichen im String: ", "Character in the string: "},
          {"lblBeschreibung", What::Prefix,
           "Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, das Pixeldaten "
           "enthält, eingebettet wird.",
           "Please note that this export also embeds any inserted logo that contains pixel data."},
          {"Label5", What::Text, "Qualität:", "Qualität:"}}},
        {"frmMD",
         {{nullptr, What::Title, "Export als MarkDown", "Create & export MarkDown"},
          {"GroupBox2", What::Text, "Einstellungen und Export", "Settings and export"},
          {"GroupBox1", What::Prefix, "Vorschau (Qualität kann abweichen (", "Preview (quality can vary ("},
          {"Button2", What::Text, "MD erzeugen & exportieren", "Create & export MD"},
          {"Button1", What::Text, "Schließen", "Close"},
          {"Label1", What::Prefix, "Zeichen im String: ", "Character in the string: "},
          {"lblBeschreibung", What::Prefix,
           "Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, das Pixeldaten "
           "enthält, eingebettet wird.",
           "Please note that this export also embeds any inserted logo that contains pixel data."},
          {"btnMDkopieren", What::Text, "Nur MarkDown in Zwischenablage kopieren", "Copy only MarkDown to clipboard"},
          {"lblAlttext", What::Text, "Titel (Alt-Text) des Bildes:", "Title (alt text) of the image:"},
          {"txtAlt", What::Cue, "Bildbeschreibung (Alt-Text)", "Image description (alt text)"}}},
        {"frmPDF",
         {{nullptr, What::Title, "PDF-Export", "PDF-Export"},
          {"GroupBox3", What::Text, "Eigener Text (oberhalb u. unterhalb)", "Own text (above and below)"},
          {"TextArea1", What::Text,
           "Der unten angezeigte QR-Code entspricht dem Ergebnis der zuvor getätigten Einstellungen.",
           "The QR-Code displayed below corresponds to the result of the settings made previously."},
          {"GroupBox1", What::Text, "Größe u. Position des QR-Codes", "Size and position of the QR-Code"},
          {"chkZentriert", What::Text, "Vertikal zentrieren", "Center vertically"},
          {"chkNurQR", What::Text, "Nur QR-Code anzeigen", "Show QR-Code only"},
          {"GroupBox2", What::Text, "Dokumenteninformationen", "Document information"},
          {"Label1", What::Text, "Titel:", "Title:"},
          {"Label2", What::Text, "Beschreibung:", "Description:"},
          {"Label3", What::Text, "Schlagwörter:", "Keywords:"},
          {"txtTitel", What::Text, "Mein QR-Code", "My QR-Code"},
          {"txtSubtitle", What::Text, "Exportierter QR-Code als PDF.", "Exported QR-Code as PDF."},
          {"txtKeywords", What::Text, "QR, Matrix, Druck", "QR, Matrix, Print"},
          {"chkErstellt", What::Text, "Erstellungsdatum anzeigen", "Show creation date"},
          {"chkLivevorschau", What::Text, "Livevorschau deaktivieren (falls Rechner zu langsam)",
           "Deactivate live preview (if computer is too slow)"},
          {"chkKomprimierung", What::Text, "PDF komprimieren", "Compress PDF"},
          {"CheckBox1", What::Text, "PDF nach Export öffnen", "Open PDF after export"},
          {"Button1", What::Text, "Schließen", "Close"},
          {"Button2", What::Text, "PDF exportieren...", "Export PDF..."},
          {"Label5", What::Text, "Px:", "Px:"}}},
        {"frmPDF2",
         {{nullptr, What::Title, "PDF-Export (nur QR-Code)", "PDF-Export (QR-Code only)"},
          {"GroupBox1", What::Text, "Vorschau", "Preview"},
          {"GroupBox2", What::Text, "Dokumenteninformationen", "Document information"},
          {"Button1", What::Text, "Schließen", "Close"},
          {"Button2", What::Text, "PDF exportieren...", "Export PDF..."},
          {"Label1", What::Text, "Titel:", "Title:"},
          {"Label2", What::Text, "Beschreibung:", "Description:"},
          {"Label3", What::Text, "Schlagwörter:", "Keywords:"},
          {"Label4", What::Text, "Höhe QR (px):", "Height QR (px):"},
          {"Label5", What::Text, "Breite QR (px):", "Width QR (px):"},
          {"Label6", What::Prefix, "Seitenmaße PDF-Datei: ", "Page dimensions PDF file: "},
          {"chkKomprimierung", What::Text, "PDF komprimieren", "Compress PDF"},
          {"CheckBox2", What::Text, "PDF nach Export öffnen", "Open PDF after export"},
          {"txtTitel", What::Text, "Mein QR-Code", "My QR-Code"},
          {"txtSubtitle", What::Text, "Exportierter QR-Code als PDF.", "Export QR-Code as PDF."},
          {"txtKeywords", What::Text, "QR, Matrix, Druck", "QR, Matrix, Print"}}},
        {"frmWord",
         {{nullptr, What::Title, "Export als Word-Datei", "Export as Word file"},
          {"GroupBox1", What::Text, "Vorschau (Qualität kann abweichen)", "Preview (quality can vary)"},
          {"GroupBox2", What::Text, "Dokumenteninformationen", "Document information"},
          {"Button1", What::Text, "Schließen", "Close"},
          {"Button2", What::Text, "Word exportieren...", "Export Word..."},
          {"chkKeineAngaben", What::Text, "Ohne Dokumenteninformationen speichern",
           "Save without document information"},
          {"chkAnzeigen", What::Text, "Datei nach Export anzeigen", "Show file after export"},
          {"Label1", What::Text, "Titel:", "Title:"},
          {"Label2", What::Text, "Betreff:", "Subject:"},
          {"Label7", What::Text, "Beschreibung:", "Description:"},
          {"Label3", What::Text, "Schlagwörter:", "Keywords:"},
          {"Label8", What::Text, "Autor:", "Author:"},
          {"Label4", What::Text, "Höhe QR (px):", "Height QR (px):"},
          {"Label5", What::Text, "Breite QR (px):", "Width QR (px):"},
          {"lblSeitenränder", What::Text, "Seitenränder & Sprache...", "Margins & language..."},
          {"Label6", What::Prefix, "Seitenmaße: ", "Side dimensions: "},
          {"txtTitel", What::Text, "Mein QR-Code", "My QR-Code"},
          {"txtSubtitle", What::Text, "Erstellt mit dem Veltrano für Linux.", "Created with the Veltrano for Linux."},
          {"txtKeywords", What::Text, "QR, Matrix, Druck", "QR, matrix, print"},
          {"txtBeschreibung", What::Text, "Exportierter QR-Code als WORD-Datei.", "Exported QR-Code as WORD file."},
          {"txtAutor", What::Text, "", ""},
          {"Label9", What::Text, "Format:", "Format:"}}},
        {"frmWordSettings",
         {{nullptr, What::Title, "Seitenränder & Sprache für Export (Word-Datei)",
           "Margins & language for export (Word file)"},
          {"GroupBox1", What::Text, "Seitenränder in cm", "Margins in cm"},
          {"Button1", What::Text, "Schließen", "Close"},
          {"Button2", What::Text, "Übernehmen", "Apply"},
          {"lblOben", What::Text, "Oben:", "Above:"},
          {"lblUnten", What::Text, "Unten:", "Below:"},
          {"lblLinks", What::Text, "Links:", "Left:"},
          {"lblRechts", What::Text, "Rechts:", "Right:"},
          {"lblSprache", What::Text, "Korrektursprache:", "Correction language:"}}},
        {"frmChecker",
         {{nullptr, What::Title, "QR-Code Überprüfung", "QR-Code verification"},
          {"Button3", What::Text, "Öffnen... ", "Open... "},
          {"Button4", What::Text, "Einfügen", "Insert"},
          {"RadioGroup1", What::Option, "Testverfahren 1", "Test procedure 1", 0},
          {"RadioGroup1", What::Option, "Erw. Testverfahren 2", "Ext. test procedure 2", 1},
          {"Button2", What::Text, "Schließen", "Close"},
          {"chkQRuebernehmen", What::Text, "Fenster immer mit QR-Code aus Maske starten",
           "Always start window with QR code from mask"},
          {"canHelpQRchecker", What::Hover, "Hilfe zur Überprüfung.", "Help for checking."},
          {"AusMaskeEinfuegen", What::Item, "Aus Maske einfügen", "Insert from mask"},
          {"PruefzoneLeeren", What::Item, "Prüfzone leeren", "Empty check zone"},
          // The placeholder is no picture to judge: no verdict in either language.
          {"lblCodeType", What::Text, "", ""}}},
        {"frmLeinwand",
         {{nullptr, What::Title, "Leinwände", "Canvases"},
          {"PictureButton2", What::Text, "Lokales Bild wählen...", "Select local picture..."},
          {"Label5", What::Text, "Vorschau", "Preview"},
          {"Label4", What::Text, "Einfarbig (alle):", "Single color (all):"},
          {"Label3", What::Text, "Mehrfarbig:", "Multicolored:"},
          {"chkUNIverlauf", What::Text, "Verlauf", "Blend"},
          {"pbOnline", What::Text, "Leinwände online", "Canvases online"},
          {"Label8", What::Text, "Größe des QR-Codes:", "Size of the QR code:"},
          {"Label9", What::Text, "Drehen:", "Rotate:"},
          {"PictureButton3", What::Text, "Kopieren", "Copy"},
          {"PictureButton4", What::Text, "Speichern", "Save"},
          {"chkAnzeigen", What::Text, "Datei nach Export anzeigen", "Show file after export"},
          {"lblHinweisRandomColor", What::Text, "Probieren Sie Zufallsfarben aus.", "Try random colors."},
          {"lblFallback", What::Text, "Server: Status", "Server: Status"},
          {"Label1", What::Prefix, "Leiwand: ", "Canvas: "},
          {"canHelpLeinwand", What::Hover, "Hilfe zur Leinwand.", "Help for Canvas."},
          {"PictureButton4", What::Hover, "QR-Code mit Leinwand in Bilddatei speichern.",
           "Save QR code with canvas as an image file."},
          {"PictureButton3", What::Hover, "QR-Code mit Leinwand in die Zwischenablage kopieren.",
           "Copy QR code with canvas to clipboard."},
          {"pbEinfarbig", What::Hover, "Wählen Sie eine Farbe für die Leinwand aus.", "Choose a color for the canvas."},
          {"pbDrehenRechts", What::Hover, "Im Uhrzeigersinn drehen.", "Rotate clockwise."},
          {"pbDrehenLinks", What::Hover, "Gegen den Uhrzeigersinn drehen.", "Rotate counterclockwise."},
          {"pbVerlauf", What::Hover, "Wählen Sie eine zweite Farbe für den Farbverlauf aus.",
           "Choose a second color for the gradient."},
          {"pbZufall", What::Hover, "Erzeugt pro Klick Zufallsfarben (Ausrichtung bleibt wie gewählt).",
           "Generates random colors with each click (orientation remains as selected)."},
          {"pbZufallMitRichtung", What::Hover, "Erzeugt pro Klick Zufallsfarben und Richtungswechsel.",
           "Click to randomize color and direction."},
          {"pbR1", What::Hover, "Verlauf von oben nach unten.", "Gradient from top to bottom."},
          {"pbR2", What::Hover, "Verlauf von links nach rechts.", "Gradient from left to right."},
          {"pbR3", What::Hover, "Verlauf von rechts nach links.", "Gradient from right to left."},
          {"pbR4", What::Hover, "Verlauf von unten nach oben.", "Gradient from bottom to top."},
          {"pbOnline", What::Hover, "Online zur Verfügung stehende Leinwände.", "Canvases available online."},
          {"PictureButton2", What::Hover, "Bild von Ihrem Computer wählen.", "Select image from your computer."},
          {"canMF8", What::Hover, "Leinwand 8", "Canvas 8"},
          {"canFW4", What::Hover, "Leinwand Free 4", "Canvas free 4"},
          {"canEF2", What::Hover, "Leinwand einfarbig 2", "Canvas plain 2"}}},
        {"frmProgrammieren",
         {{nullptr, What::Title, "QR-Code programmieren", "Program QR code"},
          {"pbAbbrechen", What::Text, "Abbrechen", "Cancel"},
          {"pbTesten", What::Text, "QR-Code testen...", "Test QR-Code..."},
          {"pbGenerieren", What::Text, "QR-Code generieren", "Generate QR-Code"},
          {"Label1", What::Text, "Wonach suchen Sie (Suchbegriff)?", "What are you looking for (search term)?"},
          {"Label2", What::Text, "Geben Sie hier ein Wort oder einen Platzhalter ein, welcher ersetzt werden soll.",
           "Enter a word or placeholder to be replaced here."},
          {"txtSuchbegriff", What::Cue, "Suchbegriff / Platzhalter <NAME>, Textpassage",
           "Search term / placeholder <NAME>, text passage"},
          {"Label3", What::Text, "Ersetzen durch...", "Replace with..."},
          {"Label4", What::Text,
           "Geben Sie hier den Text ein, welcher durch den zuvor gesuchten Begriff / Platzhalter ersetzt werden soll.",
           "Enter the text to be replaced by the previously searched term / placeholder here."},
          {"Button2", What::Text, "Abbrechen", "Cancel"},
          {"Button1", What::Text, "Alle ersetzen", "Replace all"},
          {"DateiMenu", What::MenuOf, "&Datei", "&File"},
          {"DateiNeu", What::ItemOf, "&Neu", "&New"},
          {"DateiÖffnen", What::ItemOf, "Ö&ffnen", "&Open"},
          {"DateiSpeichernunter", What::ItemOf, "&Speichern unter...", "&Save as..."},
          {"DateiDrucken", What::ItemOf, "&Drucken", "&Print"},
          {"DateiFensterschließen", What::ItemOf, "Fens&ter schließen", "&Close window"},
          {"EditMenu", What::MenuOf, "&Bearbeiten", "&Edit"},
          {"EditUndo", What::ItemOf, "&Widerrufen", "&Undo"},
          {"EditCut", What::ItemOf, "Aus&schneiden", "Cu&t"},
          {"EditCopy", What::ItemOf, "&Kopieren", "&Copy"},
          {"EditPaste", What::ItemOf, "&Einfügen", "&Insert"},
          {"EditClear", What::ItemOf, "&Löschen", "&Delete"},
          {"EditSelectAll", What::ItemOf, "&Alles auswählen", "Select &all"},
          {"BearbeitenSuchenundersetzen", What::ItemOf, "Suchen &und ersetzen", "&Search and replace"}}},
        {"frmTesten",
         {{nullptr, What::Title, "Testen", "Testing"},
          {"Canvas1", What::Hover, "Klicken zum Schließen.", "Click to close."}}},
        {"frmEinstellungen",
         {{nullptr, What::Title, "Einstellungen", "Settings"},
          {"Label1", What::Text, "Abfrage beim Starten nach Bewertung der Software",
           "Query on startup after evaluation of the software"},
          {"chkBewertung", What::Text, "Zufallsabfrage \"Bewertung\" deaktivieren",
           "Deactivate random query \"Rating\""},
          {"Label2", What::Text, "Automatische Überprüfung auf Aktualisierungen", "Automatic check for updates"},
          {"chkAutoUpdate", What::Text, "Automatische Überprüfung beim Programmstart",
           "Automatic check at program start"},
          {"lblAutoUpdateAchtung", What::Prefix, "ACHTUNG, das Programm prüft nun   n i c h t   mehr beim Starten",
           "ATTENTION, the program no longer checks whether there are new updates when it is started."},
          {"Label3", What::Text, "ToolTipp auf dem QR-Code beim Drüberfahren mit der Maus",
           "ToolTip on the QR-Code when hovering over it with the mouse"},
          {"chkToolTippQR", What::Text, "ToolTipp mit Informationen zum QR-Code anzeigen",
           "Show ToolTip with information about the QR-Code"},
          {"Label4", What::Text, "Den QR-Code betreffende Einstellungen", "Settings that are related to the QR code"},
          {"chkScaleUeberschreiben", What::Text, "Scale-Faktor überschreiben (empfohlen)",
           "Overwrite scale factor (recommended)"},
          {"canHelpScaleUeberschr", What::Tip, "Was bedeutet das? Hier klicken...",
           "What does that mean? Click here..."},
          {"Label5", What::Text, "Zuletzt aktive Auswahl / Darstellung aufrufen", "Call up last active selection"},
          {"chkLetztePosition", What::Text, "Letzte Auswahl beim Neustart der Software direkt öffnen",
           "Open last selection directly when restarting the software"},
          {"Label7", What::Text, "Hinweise beim Kopieren etc.", "Notes on copying etc."},
          {"chkNotifiFull", What::Text, "Über die ganze Fensterbreite anzeigen",
           "Display across the entire window width"}}},
        {"frmUpdate",
         {{"Label5", What::Text, "Nach neuer Version wird gesucht...", "We are looking for a new version..."},
          {"Label3", What::Text, "Neue Version gefunden. 🥳", "New version found. 🥳"},
          {"Label2", What::Text, "Verwendete Version:", "Version used:"},
          {"Label1", What::Text, "Neue Version 🚀:", "New version 🚀:"},
          {"lblFortschritt", What::Text, "Downloadfortschritt", "Download progress"},
          {"PushButton1", What::Text, "Abbrechen", "Cancel"},
          {"pbInstall", What::Text, "Installieren", "Install"},
          {"pbDownload", What::Text, "Download", "Download"},
          {"Label6", What::Text, "Keine Aktualisierung vorhanden.", "No update available."},
          {"Label4", What::Prefix, "Sie verwenden die aktuellste Version.", "You are using the latest version."}}},
        {"frmMehrFelder",
         {{"RaziduzoNote1", What::Prefix, "Füllen Sie hier alle Felder aus, welche für Sie relevant sind.",
           "Please fill in all fields that are relevant for you."},
          {"txtName", What::Cue, "Nachname; Vorname; zus. Vorname; Titel",
           "Last name; First name; additional first name; Title"},
          {"txtStrasse", What::Cue, "Straße und Hausnummer", "Street and house number"},
          {"txtPLZ", What::Cue, "PLZ", "ZIP"},
          {"txtWohnort", What::Cue, "Ort", "Place"},
          {"txtLand", What::Cue, "Land", "Country"},
          {"txtTelefon", What::Cue, "+49 Telefonnr.", "+49 Telephone no."},
          {"txtFirma", What::Cue, "Firma", "Company"},
          {"chkGeburtstag", What::Text, "Geburtstag nicht verwenden", "Do not use birthday"},
          {"Label4", What::Text, "Die hier eingegebene Notiz erscheint im Kontakt.",
           "The note entered here appears in the contact."},
          {"Button1", What::Text, "Übernehmen", "Apply"},
          {"Button2", What::Text, "Schließen", "Close"},
          {"btnKOVvorlage", What::Text, "Allgemeine KOV Vorlage", "General KOV template"}}},
        {"frmLinksverwaltung",
         {{nullptr, What::Title, "Verwaltung bisheriger Links", "Management of previous links"},
          {"btnEintragen", What::Text, "Eintragen", "Submit"},
          {"txtBemerkung", What::Cue, "Bemerkung", "Note"},
          {"Button1", What::Text, "Schließen", "Close"},
          {"btnUebernehmen", What::Text, "Auswahl übernehmen", "Accept selection"},
          {"lblEintraege", What::Text, "Einträge: 0", "Entries: 0"},
          {"lblHeaderTitel", What::Text, "Linkverwaltung", "Link management"},
          {"lblHeaderText", What::Text,
           "Hinterlegen Sie individuelle Links mit kurzen Kommentaren und nutzen Sie diese jederzeit zur "
           "QR-Code-Erstellung.",
           "Store individual links with short comments and use them at any time to create QR codes."},
          {"canFolderOpen", What::Hover, "Sicherung finden.", "Find backup file."},
          {"canTrash", What::Hover, "URL/Link löschen.", "Delete URL/link."},
          {"canEdit", What::Hover, "URL/Link bearbeiten.", "Edit URL/link."},
          {"canClear", What::Hover, "Gesamte Liste leeren.", "Empty the entire list."},
          {"canShow", What::Hover, "URL/Link im Browser öffnen.", "Open URL/link in browser."},
          {"canHelpLinkliste", What::Hover, "Hilfe zur Linkliste.", "Help for Link list."}}},
        {"frmWerbetextsammlung",
         {{nullptr, What::Title, "Verwaltung bisheriger Werbetexte", "Management of previous advertising texts"},
          {"btnEintragen", What::Text, "Eintragen", "Submit"},
          {"txtBemerkung", What::Cue, "Bemerkung", "Note"},
          {"Button1", What::Text, "Schließen", "Close"},
          {"btnUebernehmen", What::Text, "Auswahl übernehmen", "Accept selection"},
          {"lblEintraege", What::Text, "Einträge: 0", "Entries: 0"},
          {"lblHeaderTitel", What::Text, "Werbetextverwaltung", "Advertising copy management"},
          {"lblHeaderText", What::Text,
           "Speichern Sie individuelle Werbetexte mit Kommentaren und blenden Sie diese flexibel über oder unter "
           "Ihren QR-Codes ein – z. B. mit Hinweisen wie „HIER SCANNEN“ oder dem Namen Ihres "
           "Unternehmens oder Vereins.",
           "Save individual advertising texts with comments and display them flexibly above or below your QR codes "
           "– e.g. with notes such as ‘SCAN HERE’ or the name of your company or association."},
          {"canFolderOpen", What::Hover, "Sicherung finden.", "Find backup file."},
          {"canTrash", What::Hover, "Werbetext löschen.", "Delete advertising copy."},
          {"canEdit", What::Hover, "Werbetext bearbeiten.", "Edit advertising copy."},
          {"canClear", What::Hover, "Gesamte Liste leeren.", "Empty the entire list."},
          {"canHelpWerbetextverw", What::Hover, "Hilfe zur Werbetextverwaltung.",
           "Help for advertising copy management."}}},
        {"frmNameHilfe",
         {{nullptr, What::Title, "vCard - Hilfe bei der Namenseingabe", "vCard - Help with entering names"},
          {"lblPraefix", What::Text, "Beispiel (Titel): Dr. med., Prof., Dipl. Inf.",
           "Example (title): Dr. med., Prof., Dipl. Inf."},
          {"Label2", What::Text, "Präfix:", "Prefix:"},
          {"Label3", What::Text, "Vorname:", "First name:"},
          {"Label5", What::Text, "Nachname:", "Last name:"},
          {"Button1", What::Text, "Übernehmen", "Apply"}}},
        {"frmPrompt",
         {{nullptr, What::Title, "KI Prompt-Generator", "AI Prompt Generator"},
          {"btnClose", What::Text, "Schließen", "Close"},
          {"btnGenerator", What::Text, "Prompt-Generator", "Prompt-Generator"},
          {"lblHeaderTitel", What::Text, "KI Prompt-Generator", "AI Prompt Generator"},
          {"lblHeaderText", What::Text,
           "Erstellen Sie hier einen professionellen Prompt, welchen Sie an Ihre bevorzugte KI zur Generierung eines "
           "Logos/Icons, Hooks oder einer Leinwand übergeben können. Es werden keine Daten aus Ihrem QR-Code "
           "übertragen!",
           "Create a professional prompt here, which you can send to your preferred AI to generate a logo/icon, hook "
           "or canvas. No data from your QR code will be transferred!"},
          {"lblStilrichtung", What::Text, "Stilrichtung:", "Style:"},
          {"lblSymbol", What::Text, "Symbol:", "Symbol:"},
          {"lblForm", What::Text, "Form:", "Form:"},
          {"lblFarbe", What::Text, "Farbe:", "Color:"},
          {"lblEmoji", What::Text, "Emoji:", "Emoji:"},
          {"chkEmoji", What::Text, "Emoji statt Symbol:", "Emoji instead of symbol:"},
          {"chkHGtransparent", What::Text, "Hintergrund transparent", "Transparent background"},
          {"chkNutzungsvereinbarung", What::Text, "Nutzungsvereinbarung erbitten", "Request usage agreement"},
          {"btnPrompt", What::Text, "Prompt erstellen", "Create prompt"},
          {"lblKIPEingabe", What::Text, "Ihre Eingabe (kurz und knapp):", "Your input (short and concise):"},
          {"lblKIPSprache", What::Text, "Sprache:", "Language:"},
          {"lblKIPverwende", What::Text, "Verwende max.:", "Use max.:"},
          {"chkNoEmoji", What::Text, "Keine Emojis", "No Emojis"},
          {"chkNoSonderzeichen", What::Text, "Keine Sonderzeichen außer ! ?", "No special characters except ! ?"},
          {"chkNoAbk", What::Text, "Keine Abkürzungen", "No shortcuts"},
          {"chkAussprache", What::Text, "Klar, ruhig, professionell", "Clear, calm, professional"},
          {"chkNoHashtag", What::Text, "Keine Hashtags", "No Hashtags"},
          {"chkWortwahl", What::Text, "Unterschiedliche Wortwahl", "Different word choice"},
          {"chkVarianten", What::Text, "Mehrere Variationen", "Multiple variations"},
          {"btnPrompt1", What::Text, "Prompt erstellen", "Create prompt"},
          {"lblHinweisLeinwand", What::Text,
           "Beschreiben Sie mit Ihrem Prompt die gewünschte QR-Code-Leinwand. Die KI erstellt das passende Design.",
           "Describe the desired QR code canvas using your prompt. The AI will generate the matching design."},
          {"lblStilrichtung1", What::Text, "Stilrichtung:", "Style Direction:"},
          {"lblKIPEingabe1", What::Text, "Beschreibung was auf das Bild soll:", "Image description:"},
          {"lblFarbe1", What::Text, "Farbe:", "Color:"},
          {"lblFarbe2", What::Text, "Farbharmonie zur Beschreibung:", "Color harmony for the description:"},
          {"chkNutzungsver_Leinwand", What::Text, "Nutzungsvereinbarung erbitten", "Request usage agreement"},
          {"btnPrompt2", What::Text, "Prompt erstellen", "Create prompt"},
          {"lblTextMenu", What::Text, "Bitte wählen Sie hier aus, welchen Prompt-Generator Sie benötigen.",
           "Please select which prompt generator you need."},
          {"btnPGlogo", What::Text, "Logos od. Symbole innerhalb des QR-Codes", "Logos or symbols inside the QR code"},
          {"btnPGtext", What::Text, "Werbetext (Hook), ober- od. unterhalb des QR-Codes",
           "Advertising text (hook), above or below the QR code"},
          {"btnPGleinwand", What::Text, "Leinwände für kreative Köpfe", "Canvases for creative minds"},
          {"btnChatGPT", What::Text, "ChatGPT", "ChatGPT"},
          {"btnCopilot", What::Text, "Copilot", "Copilot"},
          {"canPromptKopieren1", What::Hover, "Der generierte Prompt wird an die Zwischenablage übergeben.",
           "The generated prompt is transferred to the clipboard."},
          {"canHelpPrompt2", What::Hover, "Hilfe zum Prompt-Generator.", "Help for Prompt generator."}}},
    };
    // Returned by reference, so that going through the tables for every data row copies nothing.
    return all;
}

// Tries the widget classes in turn and reads the property that holds the visible text. Subclasses
// are served by their base: check boxes, radio buttons and push buttons all go through
// QAbstractButton. A new kind of text widget needs a branch here before a table can list it.
QString textOf(QWidget* w)
{
    // The text as it was set, including markup if the label holds rich text.
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    // Buttons use "&" to mark a shortcut letter, so a caption that shows an ampersand has to store
    // it doubled.
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // What the button shows: a doubled "&" is one.
        QString shown = button->text();
        // "Seitenränder && Sprache..." is thus read as "Seitenränder & Sprache...", as the table
        // has it. A single "&" stays in the result. The change is made on a copy, not on the
        // button.
        return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    }
    // A group box has no text(); its heading is the title.
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    // What the field contains. Its cue text is a separate property, which the Cue rows read.
    if (auto* field = qobject_cast<QLineEdit*>(w))
        return field->text();
    // QPlainTextEdit and QTextEdit do not derive from each other, so each needs its own branch,
    // although both are read in the same way.
    if (auto* area = qobject_cast<QPlainTextEdit*>(w))
        return area->toPlainText();
    if (auto* area = qobject_cast<QTextEdit*>(w))
        return area->toPlainText();
    // The note keeps its text behind an accessor of its own, so none of the Qt branches above
    // would supply it.
    if (auto* note = qobject_cast<RaziduzoNote*>(w))
        return note->Content();
    // Text instead of an empty string, because an empty result would satisfy a row that expects
    // "". The message names the actual class, which tells the maintainer which branch is needed.
    return QStringLiteral("<no text in %1>").arg(QString::fromLatin1(w->metaObject()->className()));
}

// What the row reads in the open window; a missing control reads as a message naming it.
QString read(QWidget* window, const Row& row)
{
    // The names are converted from UTF-8, since a Latin-1 conversion would spoil "DateiÖffnen" and
    // the lookup would fail. A null control becomes an empty name, which the title branch below
    // never looks at.
    const QString name = QString::fromUtf8(row.control ? row.control : "");
    // Comes first, as there is no control to look up for a title.
    if (row.what == What::Title)
        return window->windowTitle();
    // The editor's menus belong to a menu bar object shared by the whole program, so the lookup
    // goes there and ignores the window passed in.
    if (row.what == What::MenuOf) {
        QMenu* menu = MenuBarProgrammieren::instance()->Menu(name);
        // Titles keep their shortcut mark, so the table has "&Datei" and not "Datei".
        return menu ? menu->title() : QStringLiteral("<no menu %1>").arg(name);
    }
    // Items of the same shared menu bar, found by name without saying which menu they are in.
    if (row.what == What::ItemOf) {
        QAction* item = MenuBarProgrammieren::instance()->Item(name);
        return item ? item->text() : QStringLiteral("<no item %1>").arg(name);
    }
    // A menu item is a QAction and not a widget, so it has to be handled before the widget lookup
    // below, which would report it as missing.
    if (row.what == What::Item) {
        QAction* item = window->findChild<QAction*>(name);
        return item ? item->text() : QStringLiteral("<no item %1>").arg(name);
    }
    // The remaining kinds all belong to widgets. The search goes through all levels, so controls
    // inside group boxes and on tab pages are found by name alone.
    QWidget* w = window->findChild<QWidget*>(name);
    // Returning a message lets the remaining rows of the window be read as well, and the final
    // list then shows every missing control at once.
    if (!w)
        return QStringLiteral("<no control %1>").arg(name);
    // The kinds handled above have already returned. What is left either needs a particular
    // property, chosen here, or falls through to the widget's text.
    switch (row.what) {
    // The help tag as it stands after opening. A tag that is only set when the pointer enters
    // would not be seen this way and needs a Hover row.
    case What::Tip:
        return w->toolTip();
    // The braces give the local events and the tip a scope of their own; without them the later
    // case labels would jump past their initialisation, which does not compile.
    case What::Hover: {
        // The three points are the local, window and global position. All are the same, near the
        // corner, because only the arrival of the pointer is being acted out.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // Delivered directly, so the control's handler has finished when the call returns and no
        // waiting is needed. sendEvent does not take ownership, which is why the event may live on
        // the stack.
        QApplication::sendEvent(w, &enter);
        // Read between the two events, while the control still believes the pointer is over it.
        const QString tip = w->toolTip();
        // Lets the control undo whatever it did on entering, so that the rows that follow, and the
        // closing of the window, find it at rest.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        return tip;
    }
    // Only line edits are asked for a placeholder; a cue row on another class reads as a message
    // and fails.
    case What::Cue:
        if (auto* field = qobject_cast<QLineEdit*>(w))
            return field->placeholderText();
        return QStringLiteral("<no cue in %1>").arg(name);
    // The caption is taken from the tab bar by position. QTabBar answers an index that does not
    // exist with an empty string, so a missing tab shows up as a mismatch.
    case What::Tab:
        if (auto* panel = qobject_cast<TabPanel*>(w))
            return panel->tabBar()->tabText(row.index);
        return QStringLiteral("<no tabs in %1>").arg(name);
    // The option at the row's index is used without a check, so a row may only name an option that
    // the group really has.
    case What::Option:
        if (auto* group = qobject_cast<RadioGroup*>(w))
            return group->option(row.index)->text();
        return QStringLiteral("<no options in %1>").arg(name);
    // Text and Prefix both end here. The prefix is not cut off at this point; texts() decides how
    // much has to agree.
    default:
        return textOf(w);
    }
}

} // namespace

// Opens every window of the tables once per language and test. All tests work on the one main
// window, and each row has to leave no secondary window open and the language back at German,
// because the next row relies on both.
class TestWindowsLanguage : public QObject
{
    Q_OBJECT

    ScopedTestPlatform m_platform;
    // Not owned: it points to the program's shared instance and is only valid from initTestCase
    // onwards, so open() must not be used earlier.
    Window1* m_main = nullptr;
    // Opens a window by its name and closes it again. Both directions go through this one object.
    WindowsByName m_windows;

    // May return null, so each caller checks the result before using it.
    QWidget* open(const QString& name) { return m_windows.open(name, m_main, 0); }
    // A failing QVERIFY leaves this helper only. The failure is recorded, but the calling test
    // goes on to its next statement.
    void close(QWidget* window) { QVERIFY(m_windows.close(window)); }

private slots:
    // Runs once. The main window stays open for all tests, since the secondary windows are opened
    // from it.
    void initTestCase()
    {
        m_main = Window1::instance();
        // Stopped before the window is shown, so that no timeout of it can change anything while
        // texts are being compared.
        m_main->Timer1->stop();
        m_main->show();
        // Waits until the window is really on screen, as showing it only asks the window system to
        // do so.
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        // The main window begins with a check of its QR code. Letting it finish first, for up to
        // 30 seconds, keeps its result from arriving in the middle of a later test.
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->CheckPending(), 30000);
    }

    // Runs after every data row, also after a failed one, so an English row cannot leak its
    // language into the next test. openEditorFollowsTheSwitch depends on this, as it expects a
    // German title without choosing the language.
    void cleanup() { QVERIFY(Language::apply(QStringLiteral("DE"))); }

    // Crosses every window with both languages, giving names such as "frmBase64 DE" and "frmBase64
    // EN", so a single combination can be run on its own. A window added to the tables is covered
    // without any change here.
    void texts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        for (const WindowTexts& table : tables()) {
            for (const char* language : {"DE", "EN"}) {
                // addRow formats its label in the manner of printf, so both arguments have to be
                // plain C strings; the columns get them converted to QString.
                QTest::addRow("%s %s", table.window, language)
                    << QString::fromLatin1(table.window) << QString::fromLatin1(language);
            }
        }
    }
    // Collects all differences of one window before judging, so that one run lists every wrong
    // text instead of stopping at the first.
    void texts()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        // Has to come before the opening, because this test is about the texts a window sets as it
        // opens. Switching under an open window is covered by openEditorFollowsTheSwitch.
        QVERIFY(Language::apply(language));
        QWidget* shown = open(window);
        // Nothing is open yet if this fails, so returning here leaves nothing to close.
        QVERIFY2(shown, qPrintable(window));
        // Makes sure the name led to the window meant; otherwise every row would be reported as a
        // missing control.
        QCOMPARE(shown->objectName(), window);
        // The rows offer only the two languages, so everything that is not English is read from
        // the German column.
        const bool english = language == QLatin1String("EN");
        QStringList wrong;
        // Looks for the table by comparing names instead of passing an index through the data row,
        // which keeps the row readable in the test output.
        for (const WindowTexts& table : tables()) {
            if (window != QLatin1String(table.window))
                continue;
            for (const Row& row : table.rows) {
                // Converted as UTF-8, since umlauts, typographic quotes and emoji occur in the
                // tables.
                const QString expected = QString::fromUtf8(english ? row.en : row.de);
                // Not a pure reading: a Hover row sends events to the control. The rows therefore
                // run in table order on the open window.
                const QString got = read(shown, row);
                // Take "Zeichen im String: " as a prefix: it accepts any count behind it. An empty
                // prefix would accept everything, so controls that must be empty are listed as
                // Text, where only an exact match passes.
                const bool ok = row.what == What::Prefix ? got.startsWith(expected) : got == expected;
                // The three values go into a single arg() call, which replaces the markers in one
                // pass. Chained calls could mistake a "%2" inside a caption for a marker. Title
                // rows have no control name and are reported as "title".
                if (!ok)
                    wrong << QStringLiteral("%1: \"%2\", expected \"%3\"")
                                 .arg(QString::fromUtf8(row.control ? row.control : "title"), got, expected);
            }
        }
        // Closed before the verdict, because a failing QVERIFY2 returns at once and would leave
        // the window open for the next row.
        close(shown);
        // Prints one line per difference, with the control, the text found and the text expected.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The editor keeps its window open while the language changes: it follows at once.
    void openEditorFollowsTheSwitch()
    {
        // Opened through App and not through open(), and the call returns while the editor is
        // still showing; otherwise the language could not be switched underneath it.
        QVERIFY(App::OpenWindow(QStringLiteral("frmProgrammieren")));
        // OpenWindow reports only success, so the window is picked up as the active modal one. The
        // guarded pointer turns null by itself should the widget be destroyed, where a plain
        // pointer would dangle.
        QPointer<QWidget> editor = QApplication::activeModalWidget();
        QVERIFY(editor);
        // The starting point, German, comes from the cleanup of the test before.
        QCOMPARE(editor->windowTitle(), QStringLiteral("QR-Code programmieren"));
        // No reopening in between: the title has to change on the same widget.
        QVERIFY(Language::apply(QStringLiteral("EN")));
        QCOMPARE(editor->windowTitle(), QStringLiteral("Program QR code"));
        // The menu bar is an object of its own and has to follow along with the window. The text
        // is read raw, with its shortcut mark.
        QCOMPARE(MenuBarProgrammieren::instance()->Item(QStringLiteral("DateiNeu"))->text(), QStringLiteral("&New"));
        // The way back is checked too, which shows that the switch sets the texts anew in either
        // direction and not just once.
        QVERIFY(Language::apply(QStringLiteral("DE")));
        QCOMPARE(editor->windowTitle(), QStringLiteral("QR-Code programmieren"));
        // The helper also closes a window that it did not open itself.
        close(editor);
    }

    // The same windows and languages as for the texts, so both tests always cover the same set.
    void captionsFit_data() { texts_data(); }
    // Checks space instead of wording: a translation may be correct and still be too long for the
    // box laid out around the other language. That is why both languages are measured.
    void captionsFit()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        // Set before opening, so that the captions measured are those the window opens with in
        // this language.
        QVERIFY(Language::apply(language));
        QWidget* shown = open(window);
        QVERIFY2(shown, qPrintable(window));
        // Gives a description of the captions that do not fit, and an empty string when all of
        // them do. It is kept in a variable because the window has to be closed before the result
        // is judged.
        const QString misfits = CaptionFit::windowMisfits(shown);
        // The measuring hides the window; a modal one closes as usual.
        close(shown);
        // Compared with an empty string instead of being tested for emptiness, so that a failure
        // prints the misfits themselves. A null and an empty QString count as equal here.
        QCOMPARE(misfits, QString());
    }
};

// The generated .moc has to be included below the class, because the class with Q_OBJECT is
// defined in this source file and not in a header.
VELTRANO_TEST_MAIN(TestWindowsLanguage)
#include "tst_windows_language.moc"
