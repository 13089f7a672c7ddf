<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>App</name>
    <message>
        <source>Der Befehl konnte nicht ausgeführt werden: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackgroundPicture</name>
    <message>
        <source>Die Daten sind kein Bild in einem unterstützten Format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild ist zu groß (%1 × %2 Pixel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Server hat keine Daten geliefert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Adresse „%1“ ist nicht erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild ist größer als %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Server antwortete mit dem Status %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankTransfer</name>
    <message>
        <source>Der Text in der Zwischenablage hat %1 Buchstaben und Ziffern; eine IBAN hat höchstens %2. Er wurde nicht eingefügt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarPayload</name>
    <message>
        <source>Bitte wählen Sie Beginn und Ende des Termins.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactFile</name>
    <message>
        <source>Die Datei enthält keine Kontaktdaten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kontaktdatei ist beschädigt: Der Wert „%1“ ist ungültig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kontaktdatei ist beschädigt: Sie muss genau eines der Formate MECARD, vCard 3 und vCard 4 angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kontaktdaten wurden nicht gespeichert: Der Wert „%1“ enthält ein Steuerzeichen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentPage</name>
    <message>
        <source>Gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die von Ihnen angelegte Datei wurde gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlesen ist nicht möglich: Auf diesem System ist keine Sprachausgabe eingerichtet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlTable</name>
    <message>
        <source>Der Vorgang ist fehlgeschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Vorgang ist fehlgeschlagen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFileXml</name>
    <message>
        <source>Die Datei enthält eine Dokumenttyp-Deklaration und wird nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält einen unbekannten Verweis und wird nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist keine Datendatei dieses Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Offset:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält keine Daten dieser Seite („%1“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei fehlt der Wert „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist zu groß für eine Datendatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die von Ihnen angelegte Datei wurde gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocxWriter</name>
    <message>
        <source>Der Link muss eine Web-Adresse (http oder https) sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild des QR-Codes fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei kann nicht angelegt werden: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei kann nicht geschrieben werden: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmbedDialog</name>
    <message>
        <source>Es gibt kein Bild des QR-Codes, das exportiert werden kann.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen im String: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau (Qualität kann abweichen):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen und Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen im String: 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EpcFile</name>
    <message>
        <source>Die Datei enthält keine EPC-Daten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die EPC-Datei ist beschädigt: Der Wert „%1“ ist kein gültiger Base64-Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die EPC-Datei ist beschädigt: Einen Zweckcode „%1“ gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EpcPayload</name>
    <message>
        <source>Der gewählte Zweckcode ist unbekannt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betrag ist zu hoch: Ein EPC-QR-Code fordert höchstens 999999999,99 Euro an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die IBAN hat %1 Zeichen; eine IBAN hat höchstens %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenz und Verwendungszweck schließen sich aus. Der Code enthält die Referenz, der Verwendungszweck wurde weggelassen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabelänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben die maximale Eingabelänge von 70 Zeichen erreicht.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur %1 von %2 Bytes konnten geschrieben werden; ist der Datenträger voll?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GiroCodePage</name>
    <message>
        <source>EPC-Daten öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPC-Daten speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPC-QR-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IBAN einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IBAN aus der Zwischenablage einfügen und formatieren.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KontaktPage</name>
    <message>
        <source>vCard öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard als *.vcf exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard programmieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML-Dateien (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine vCard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard-Dateien (*.vcf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkCheck</name>
    <message>
        <source>URL zu kurz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die von Ihnen eingegebene Adresse ist noch zu kurz, um diese effektiv zu kürzen (%1 Zeichen von min. %2 Zeichen).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geöffnet werden nur Links, die mit http://, https:// oder mailto: beginnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link nicht geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkPage</name>
    <message>
        <source>Link aus der Zwischenablage einfügen.</source>
        <translation type="unfinished">Paste link from the clipboard.</translation>
    </message>
    <message>
        <source>Linkliste speichern/öffnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link kürzen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link im Browser öffnen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogoFile</name>
    <message>
        <source>„%1“ ist kein Pfad einer Datei auf diesem Rechner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Logo-Datei „%1“ existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein lesbares Bild.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu groß (%2 × %3 Pixel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit Version 6.x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export QR-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SVG (!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG (gerastert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;EPS (!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;ase64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MarkDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PDF mit Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF &amp;nur QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seiteneinrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus&amp;schneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alles auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR-&amp;Vorlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;X (ehemals Twitter) Tweet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kontakt (vCard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;WiFi (WLAN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term&amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Geodaten (Karten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ortung und &amp;Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PayPal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zahlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IBAN / BIC &amp;Bankdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GiroC&amp;ode (EPC-QR-Code)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTP &amp;Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Upload und Komprimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgefertigte Werkzeuge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR-Code progra&amp;mmieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untere &amp;Bedienelemente ein-/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster immer im Vordergrund halten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was ist neu in dieser Version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Veltrano (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugriff für Betatester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support&amp;forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videoanleitungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kostenloser Newsletter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kaffeespende</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarProgrammieren</name>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus&amp;schneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alles auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen und ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Speichern als PDF-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>Es gibt kein Bild, das gespeichert werden kann.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Vektorformat wird nicht aus einem Bild geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Der Link wird nicht geöffnet: er ist keine vollständige Adresse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Link wird nicht geöffnet: Adressen der Art „%1:“ öffnet das Programm nicht.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>Der Drucker konnte nicht gestartet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Seite konnte nicht gedruckt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RasterEncoders</name>
    <message>
        <source>Das Bild ist für eine GIF-Datei zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für das Bild wurde keine Farbpalette gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für das Bild.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht als HDR kodiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht als TGA kodiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextPage</name>
    <message>
        <source>%1 Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text aus Datei importieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textdateien (*.txt *.text)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextPageTools</name>
    <message>
        <source>Die Datei ist zu groß (%1 KB). Importiert werden Textdateien bis %2 KB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist keine UTF-8-Textdatei und wurde nicht importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbar_QR</name>
    <message>
        <source>Aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leinwände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supportforum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG (!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG (gerastert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPS (!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MarkDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF mit Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF nur QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X (ehemals Twitter) Tweet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontakt (vCard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi (WLAN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geodaten (Karten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ortung und Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PayPal: Zahlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PayPal: Spende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PayPal: Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IBAN / BIC Bankdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GiroCode (EPC-QR-Code)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTP Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Upload und Komprimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgefertigte Werkzeuge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR-Code programmieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL-Kürzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werbetextverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL-Encoder</source>
        <translation type="unfinished">URL Encoder</translation>
    </message>
    <message>
        <source>Prompt-Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine PDFs (Cloud)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TweetPage</name>
    <message>
        <source>%1 Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe und Beispiel für einen X (ehemals Twitter) Tweet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VectorWriter</name>
    <message>
        <source>Ein Bildformat wird nicht als Vektor geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt keine Daten, die verarbeitet werden können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der QR-Code konnte nicht erzeugt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der QR-Code wurde nicht vollständig erzeugt; ist der Datenträger voll?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VlnDocument</name>
    <message>
        <source>Die Datei ist zu groß für einen QR-Code-Inhalt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist keine Textdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist kein Text in UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VlnrDocument</name>
    <message>
        <source>Die Datei enthält eine Dokumenttyp-Deklaration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei verweist auf ein unbekanntes Zeichen („%1“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist kein Veltrano-Dokument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Element „%1“ enthält weitere Elemente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare XML-Datei: %1 - Offset:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dem Dokument fehlt das Element „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für ein Veltrano-Dokument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Element „%1“ enthält keine gültige Zahl: „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Element „%1“ enthält weder „True“ noch „False“: „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Element „%1“ enthält keine gültige Farbe: „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld „%1“ enthält ein Steuerzeichen, das ein Dokument nicht speichern kann.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Veltrano ist ein leistungsstarkes Werkzeug
für datenschutzkonforme QR-Codes mit lokalem
Export, Logo-Unterstützung und viel Flexibilität.</source>
        <translation>Veltrano is a powerful tool for creating
privacy-compliant QR codes with local export,
logo support and great flexibility.</translation>
    </message>
    <message>
        <source>Alle Bilder, Symbole und grafischen Elemente dieser Software wurden eigens für sie von ihrem eigenen Grafikgenerator gezeichnet. Kein Bild wurde aus einer anderen Quelle übernommen.</source>
        <translation>All images, icons and graphical elements of this software were drawn for it by its own graphics generator. No image was taken from any other source.</translation>
    </message>
    <message>
        <source>Die Symbole in den Bildern stammen aus der Schrift Fork Awesome (SIL Open Font License 1.1), die Buchstaben aus DejaVu Sans (Bitstream Vera License). Die Bilder enthalten die Umrisse dieser Zeichen, nicht die Schriften selbst.</source>
        <translation>The symbols in the images come from the Fork Awesome font (SIL Open Font License 1.1), the letters from DejaVu Sans (Bitstream Vera License). The images contain the outlines of these characters, not the fonts themselves.</translation>
    </message>
    <message>
        <source>Marken und Logos, die in Symbolen erscheinen, gehören ihren jeweiligen Inhabern.</source>
        <translation>Trademarks and logos that appear in symbols belong to their respective owners.</translation>
    </message>
    <message>
        <source>Die Software spielt kurze Hinweistöne ab, wenn die passenden Tondateien in ihrem Ordner &quot;Resources&quot; liegen.</source>
        <translation>The software plays short notification sounds when the matching sound files are in its &quot;Resources&quot; folder.</translation>
    </message>
    <message>
        <source>Diese Ausgabe liefert keine Tondateien mit; ohne sie bleibt die Software still.</source>
        <translation>This edition ships no sound files; without them the software stays silent.</translation>
    </message>
    <message>
        <source>Tondateien, die Sie selbst hinzufügen, unterliegen den Lizenzen ihrer Urheber.</source>
        <translation>Sound files that you add yourself are subject to the licences of their authors.</translation>
    </message>
    <message>
        <source>Gehe zur Website des Herstellers.</source>
        <translation>Go to the website of the developer.</translation>
    </message>
    <message>
        <source>Öffne eine neue E-Mail im E-Mail-Programm.</source>
        <translation>Open a new email in the email programme.</translation>
    </message>
    <message>
        <source>Öffnet die Informationsseite im Browser.</source>
        <translation>Opens the information page in the browser.</translation>
    </message>
    <message>
        <source>Gehe zur Website des Plugins</source>
        <translation>Go to the website of the plugin.</translation>
    </message>
    <message>
        <source>© 2026 Veltrano. Alle Rechte vorbehalten.</source>
        <translation>© 2026 Veltrano. All rights reserved.</translation>
    </message>
    <message>
        <source>Hinweis zu den verwendeten Grafiken und Bildern:</source>
        <translation>Notice Regarding Images and Graphics Used:</translation>
    </message>
    <message>
        <source>Hinweis zu in der Software verwendeten Soundeffekten:</source>
        <translation>Note on sound effects used in the software:</translation>
    </message>
    <message>
        <source>Stand vom: </source>
        <translation>Status from: </translation>
    </message>
    <message>
        <source>Lizenzen &amp; Plugins</source>
        <translation>Licences &amp; Plugins</translation>
    </message>
    <message>
        <source>KI Nutzung</source>
        <translation>AI utilisation</translation>
    </message>
    <message>
        <source>Soundeffekte</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>Verwendete Plugins:</source>
        <translation>Plugins used:</translation>
    </message>
</context>
<context>
    <name>frmBase64</name>
    <message>
        <source>Export als Base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau (Qualität kann abweichen):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen und Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base64-String kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML-Code kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen im String: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählte Größe ist höher als Originalgröße (Qualitätsverlust).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit HTML-Seiten Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eigene Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base64 Display Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base64 erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe zum Base64-Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation type="unfinished">Clipboard</translation>
    </message>
    <message>
        <source>Base64-String befindet sich in der Zwischenablage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML-Code befindet sich in der Zwischenablage.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmBetatester</name>
    <message>
        <source>Zugriff für Betatester</source>
        <translation>Access for beta testers</translation>
    </message>
    <message>
        <source>Damit Sie als Betatester auch neue Funktionen testen können, welche noch nicht veröffentlicht, aber schon zu Testzwecken implementiert wurden, dann geben Sie hier den benötigten Funktionscode ein.</source>
        <translation>So that you as a beta tester can also test new functions that have not yet been published but have already been implemented for test purposes, enter the required function code here.</translation>
    </message>
    <message>
        <source>Funktionscode</source>
        <translation>Function code</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Funktion jetzt testen...</source>
        <translation>Test now...</translation>
    </message>
    <message>
        <source>Sie haben keinen gültigen Testcode eingegeben.</source>
        <translation>You have not entered a valid test code.</translation>
    </message>
    <message>
        <source>Sehr gut, Sie testen die neue eCard-Funktion.</source>
        <translation>Very good, you are testing the new eCard function.</translation>
    </message>
    <message>
        <source>Diese ist noch nicht implementiert. Die ersten Fenster kommen mit den nächsten Updates.</source>
        <translation>This has not yet been implemented. The first windows will come with the next updates.</translation>
    </message>
    <message>
        <source>Vielen Dank für Ihre Unterstützung ❤️</source>
        <translation>Thank you for your support ❤️</translation>
    </message>
</context>
<context>
    <name>frmBewertung</name>
    <message>
        <source>Bewertung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Ihre Bewertung ist uns wichtig</source>
        <translation>Your feedback is important to us</translation>
    </message>
    <message>
        <source>Wir haben die App mit viel Herz und Leidenschaft entwickelt und liebevolle Details eingebracht. Ihre Bewertung motiviert uns, noch besser zu werden. Danke! 💖 Ideen und Vorschläge sind stets willkommen.</source>
        <translation>We have developed this app with a lot of heart and passion and have included lots of lovely details. Your rating motivates us to become even better. Thank you! 💖 Ideas and suggestions are always welcome.</translation>
    </message>
    <message>
        <source>Ich möchte eine Nachricht dazu verfassen.</source>
        <translation>I would like to write a message about this.</translation>
    </message>
    <message>
        <source>Meine Bewertung darf anonymisiert veröffentlicht werden.</source>
        <translation>My review may be published anonymously.</translation>
    </message>
    <message>
        <source>Möchten Sie sich auch unserem kostenlosen Newsletter anschließen?</source>
        <translation>Would you also like to subscribe to our free newsletter?</translation>
    </message>
    <message>
        <source>Bewertung und Nachricht per E-Mail senden...</source>
        <translation>Send rating and message by e-mail...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmLeinwand</name>
    <message>
        <source>Hilfe zur Leinwand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leinwand %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leinwand einfarbig %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leinwand Free %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versuchen Sie es doch einmal mit Zufallsfarben. Nutzen Sie Icons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie eine Farbe für die Leinwand aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeugt pro Klick Zufallsfarben (Ausrichtung bleibt wie gewählt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie eine zweite Farbe für den Farbverlauf aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeugt pro Klick Zufallsfarben und Richtungswechsel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf von oben nach unten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf von links nach rechts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf von rechts nach links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf von unten nach oben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild von Ihrem Computer wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online zur Verfügung stehende Leinwände.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gegen den Uhrzeigersinn drehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Uhrzeigersinn drehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR-Code mit Leinwand in die Zwischenablage kopieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR-Code mit Leinwand in Bilddatei speichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leinwände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie viel % größer soll die Leinwand sein, als der QR-Code beim Starten des Fensters?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe der Leinwand anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfarbig (alle):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehrfarbig:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokales Bild wählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leinwände online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe des QR-Codes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei nach Export anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufallsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufallsfarben und Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probieren Sie Zufallsfarben aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leiwand: %1 x %2px - QR: %3 x %3px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrastreicher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterschiedlicher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutlicher Unterschied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Hintergrundbild „%1“ konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu klein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild ist zu klein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur kurzfristig verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die speziellen online Leinwände (Jahreszeiten und Ereignisse) sind immer nur zu den Jahreszeiten aktiviert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild der Leinwand konnte nicht erstellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation type="unfinished">Clipboard</translation>
    </message>
    <message>
        <source>Ihre Kreation wurde in die Zwischenablage kopiert und kann nun aus dieser verwendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMD</name>
    <message>
        <source>Export als MarkDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, das Pixeldaten enthält, eingebettet wird. Das bedeutet, dass die Qualität des Exports stets von der Qualität der verwendeten Datei abhängt.

Dieser Export übernimmt eine gerasterte Bilddatei und konvertiert diese.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MD erzeugen &amp; exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbeschreibung (Alt-Text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel (Alt-Text) des Bildes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur MarkDown in Zwischenablage kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe zum MarkDown-Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau (Qualität kann abweichen (%1 px)):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation type="unfinished">Clipboard</translation>
    </message>
    <message>
        <source>MarkDown-Code befindet sich in der Zwischenablage.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmNeu</name>
    <message>
        <source>Korrektur-Level wird zurückgesetzt</source>
        <translation>Correction level is reset</translation>
    </message>
    <message>
        <source>Rand wird zurückgesetzt</source>
        <translation>Border is reset</translation>
    </message>
    <message>
        <source>Größe wird zurückgesetzt</source>
        <translation>Size is reset</translation>
    </message>
    <message>
        <source>Hintergrundfarbe wird zurückgesetzt</source>
        <translation>Background color is reset</translation>
    </message>
    <message>
        <source>Vordergrundfarbe wird zurückgesetzt</source>
        <translation>Foreground color is reset</translation>
    </message>
    <message>
        <source>Logo wird deaktiviert</source>
        <translation>Logo is deactivated</translation>
    </message>
    <message>
        <source>Werbetext wird deaktiviert</source>
        <translation>Advertising text is deactivated</translation>
    </message>
    <message>
        <source>QR-Code wirklich zurücksetzen?</source>
        <translation>Do you really reset the QR-Code?</translation>
    </message>
    <message>
        <source>Wenn Sie jetzt auf &quot;NEUEN QR-CODE ERSTELLEN&quot; klicken, dann wird Ihr QR-Code zurückgesetzt.</source>
        <translation>If you now click on &quot;CREATE NEW QR-CODE&quot;, your QR code will be reset.</translation>
    </message>
    <message>
        <source>Betroffene Einstellungen:</source>
        <translation>Affected settings:</translation>
    </message>
    <message>
        <source>Farbe, Größe, Rand, Korrektur-Level, Logo- und Text wird deaktiviert.</source>
        <translation>Color, size, border, correction level, logo and text are deactivated.</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Neuen QR-Code erstellen</source>
        <translation>Create new QR-Code</translation>
    </message>
    <message>
        <source>Bereinigung startet...</source>
        <translation>Cleanup starts...</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>frmPDF</name>
    <message>
        <source>PDF-Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe u. Position des QR-Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Px:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikal zentrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur QR-Code anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumenteninformationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlagwörter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein QR-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportierter QR-Code als PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR, Matrix, Druck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellungsdatum anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigener Text (oberhalb u. unterhalb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der unten angezeigte QR-Code entspricht dem Ergebnis der zuvor getätigten Einstellungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livevorschau deaktivieren (falls Rechner zu langsam)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF nach Export öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPDF2</name>
    <message>
        <source>PDF-Export (nur QR-Code)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumenteninformationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlagwörter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR, Matrix, Druck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportierter QR-Code als PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein QR-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe QR (px):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite QR (px):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF nach Export öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenmaße PDF-Datei: %1 cm x %2 cm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSVG2</name>
    <message>
        <source>Export als SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, das Pixeldaten enthält, eingebettet wird. Das bedeutet, dass die Qualität des Exports stets von der Qualität der verwendeten Datei abhängt.

Dieser Export übernimmt eine gerasterte Bilddatei und konvertiert sie in das SVG-Format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG erzeugen &amp; exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau (Qualität kann abweichen (%1 px)):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmShorterURL</name>
    <message>
        <source>URL einfügen / bearbeiten</source>
        <translation>Insert / edit URL</translation>
    </message>
    <message>
        <source>Neue URL eingeben oder bestehende URL bearbeiten.</source>
        <translation>Enter a new URL or edit an existing URL.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>URL/Link im Browser öffnen.</source>
        <translation>Open URL/link in browser.</translation>
    </message>
</context>
<context>
    <name>frmSprache</name>
    <message>
        <source>Wählen Sie hier die gewünschte Sprache aus, welche im gesamten Programm verwendet werden soll.</source>
        <translation>Select the desired language to be used throughout the programme.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Sprache im Programm</source>
        <translation>Language in the programme</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Mein erster QR-Code!</source>
        <translation>My first QR code!</translation>
    </message>
</context>
<context>
    <name>frmWerkzeuge</name>
    <message>
        <source>Werkzeuge: URL-Encoder</source>
        <translation>Tools: URL Encoder</translation>
    </message>
    <message>
        <source>URL-Encoder</source>
        <translation>URL Encoder</translation>
    </message>
    <message>
        <source>Fügen Sie hier eine Internetadresse (URL) ein, zum Beispiel: %1</source>
        <translation>Insert an Internet address (URL) here, for example: %1</translation>
    </message>
    <message>
        <source>Der URL-Encoder prüft Ihre Eingabe auf ungültige oder problematische Zeichen (z.&#x202f;B. Leerzeichen) und ersetzt diese automatisch durch technisch korrekte Zeichen. So stellen Sie sicher, dass Ihre URL auf allen Geräten und in allen Browsern richtig funktioniert – besonders hilfreich bei langen oder komplexen Webadressen.</source>
        <translation>The URL encoder checks your input for invalid or problematic characters (e.g. spaces) and automatically replaces them with technically correct characters. This ensures that your URL works correctly on all devices and in all browsers - particularly helpful for long or complex web addresses.</translation>
    </message>
    <message>
        <source>Fügen Sie hier eine URL ein...</source>
        <translation>Insert a URL here...</translation>
    </message>
    <message>
        <source>Hier erscheint die gültige URL:</source>
        <translation>The valid URL appears here:</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ein URL-Encoder überprüft eine Webadresse auf ungültige Zeichen. Diese werden automatisch durch sichere, standardisierte Zeichen ersetzt, um eine fehlerfreie Übertragung zu gewährleisten.</source>
        <translation>A URL encoder checks a web address for invalid characters. These are automatically replaced with safe, standardized characters to ensure error-free transmission.</translation>
    </message>
    <message>
        <source>Encoden</source>
        <translation>Encoden</translation>
    </message>
    <message>
        <source>Gültige URL im Browser öffnen.</source>
        <translation>Open a valid URL in the browser.</translation>
    </message>
    <message>
        <source>Hilfe zum URL-Encoder.</source>
        <translation>Help for URL-Encoder.</translation>
    </message>
    <message>
        <source>Link aus der Zwischenablage einfügen.</source>
        <translation>Paste link from the clipboard.</translation>
    </message>
    <message>
        <source>Die gültige URL wird an die Zwischenablage übergeben.</source>
        <translation>The valid URL is transferred to the clipboard.</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Es gibt noch keine gültige URL, die kopiert werden kann.</source>
        <translation>There is no valid URL to copy yet.</translation>
    </message>
    <message>
        <source>Die gültige URL wurde an die Zwischenablage übergeben.</source>
        <translation>The valid URL was transferred to the clipboard.</translation>
    </message>
</context>
<context>
    <name>frmWord</name>
    <message>
        <source>Es gibt kein Bild des QR-Codes, das exportiert werden kann.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
