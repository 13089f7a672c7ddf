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
    <name>frmShorter</name>
    <message>
        <source>Adresse kürzen</source>
        <translation>Shorten address</translation>
    </message>
    <message>
        <source>Sollte es beim Kürzen zu Fehlern kommen, dann bitte melden.</source>
        <translation>If there are any errors when shortening, please let us know.</translation>
    </message>
    <message>
        <source>Es handelt sich um eine ganz neue Funktion die erst noch zeigen muss, was sie kann. Klicken Sie links auf das Symbol für mehr Infos.</source>
        <translation>This is a completely new function that has yet to show what it can do. Click on the symbol on the left for more information.</translation>
    </message>
    <message>
        <source>Sie haben hier die Möglichkeit, Ihre eingegebene Adresse zu kürzen. Das hat zur Folge, dass die Matrix nicht so viele Bildpunkte benötigt.</source>
        <translation>Here you have the option of shortening the address you have entered. As a result, the matrix does not require as many pixels.</translation>
    </message>
    <message>
        <source>Klicken Sie auf &quot;Kürzen&quot;, wenn Ihre originale Adresse in einer vom Veltrano generierte URL gekürzt werden soll.</source>
        <translation>Click on &quot;Shorten&quot; if you want your original address to be shortened in a URL generated by the Veltrano.</translation>
    </message>
    <message>
        <source>Nutzungsbedingung</source>
        <translation>Terms of use</translation>
    </message>
    <message>
        <source>Datenschutzhinweis</source>
        <translation>Privacy Notice</translation>
    </message>
    <message>
        <source>Kurze URL:</source>
        <translation>Short URL:</translation>
    </message>
    <message>
        <source>Original:</source>
        <translation>Original:</translation>
    </message>
    <message>
        <source>--- Noch nicht gekürzt! ---</source>
        <translation>--- Not yet shortened! ---</translation>
    </message>
    <message>
        <source>Kürzen</source>
        <translation>Shorten</translation>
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
        <source>URL-Kürzer</source>
        <translation>URL shortener</translation>
    </message>
    <message>
        <source>Mit dem URL-Shortener wird Ihre Webadresse über unseren Server gekürzt. Dabei wird die Original-URL an unseren Server übertragen und in eine kompakte, weiterverwendbare Kurzform umgewandelt.</source>
        <translation>With the URL shortener, your web address is shortened via our server. The original URL is transferred to our server and converted into a compact, reusable short form.</translation>
    </message>
    <message>
        <source>URL/Link speichern</source>
        <translation>Save URL/link</translation>
    </message>
    <message>
        <source>URL/Link bearbeiten</source>
        <translation>Edit URL/link</translation>
    </message>
    <message>
        <source>Korrektur notwendig</source>
        <translation>Correction necessary</translation>
    </message>
    <message>
        <source>Keine korrekte URL erkannt. Es fehlt am Anfang ein http:// oder https://.</source>
        <translation>No correct URL recognized. A http:// or https:// is missing at the beginning.</translation>
    </message>
    <message>
        <source>URL-Kürzer nicht eingerichtet</source>
        <translation>URL shortener not set up</translation>
    </message>
    <message>
        <source>Für den Kürzungsdienst ist noch kein Zugangsschlüssel eingetragen (Einstellung „settShortenerSignature“). Es wurde nichts gesendet.</source>
        <translation>No access token has been entered for the shortening service yet (setting “settShortenerSignature”). Nothing was sent.</translation>
    </message>
    <message>
        <source>Die Adresse des Kürzungsdienstes ist nicht erlaubt: Es werden nur https-Adressen verwendet.</source>
        <translation>The address of the shortening service is not allowed: only https addresses are used.</translation>
    </message>
    <message>
        <source>Der Kürzungsdienst hat nicht rechtzeitig geantwortet.</source>
        <translation>The shortening service did not answer in time.</translation>
    </message>
    <message>
        <source>Die Antwort des Kürzungsdienstes ist keine kurze URL.</source>
        <translation>The shortening service&apos;s answer is not a short URL.</translation>
    </message>
    <message>
        <source>Der Server des Kürzungsdienstes wurde nicht gefunden.</source>
        <translation>The server of the shortening service was not found.</translation>
    </message>
    <message>
        <source>Die sichere Verbindung zum Kürzungsdienst ist fehlgeschlagen (ungültiges Zertifikat).</source>
        <translation>The secure connection to the shortening service failed (invalid certificate).</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Kürzungsdienst.</source>
        <translation>No connection to the shortening service.</translation>
    </message>
    <message>
        <source>Der Kürzungsdienst hat die Anfrage abgelehnt (HTTP-Status %1).</source>
        <translation>The shortening service refused the request (HTTP status %1).</translation>
    </message>
    <message>
        <source>Antwort: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <source>Der Kürzungsdienst hat eine leere Antwort geschickt.</source>
        <translation>The shortening service sent an empty answer.</translation>
    </message>
    <message>
        <source>Die Antwort des Kürzungsdienstes ist keine kurze URL:</source>
        <translation>The shortening service&apos;s answer is not a short URL:</translation>
    </message>
    <message>
        <source>URL nicht gekürzt</source>
        <translation>URL not shortened</translation>
    </message>
    <message>
        <source>Noch keine kurze URL</source>
        <translation>No short URL yet</translation>
    </message>
    <message>
        <source>Klicken Sie zuerst auf &quot;Kürzen&quot;; danach lässt sich die kurze URL öffnen und speichern.</source>
        <translation>Click on &quot;Shorten&quot; first; then the short URL can be opened and saved.</translation>
    </message>
    <message>
        <source>Hilfe und Informationen zum URL-Kürzer.</source>
        <translation>Help and information on the URL shortener.</translation>
    </message>
    <message>
        <source>Linkliste speichern/öffnen.</source>
        <translation>Save/open link list.</translation>
    </message>
    <message>
        <source>URL/Link bearbeiten.</source>
        <translation>Edit URL/link.</translation>
    </message>
    <message>
        <source>Hinweis zum Datenschutz.</source>
        <translation>Information on data protection.</translation>
    </message>
    <message>
        <source>Die Software Veltrano bietet optional die Möglichkeit, lange Internetadressen (URLs) über einen serverseitigen URL-Kürzungsdienst zu verkürzen, um die QR-Code-Matrix zu reduzieren.</source>
        <translation>The Veltrano software optionally offers the ability to shorten long internet addresses (URLs) using a server-side URL shortening service in order to reduce the size of the QR code matrix.</translation>
    </message>
    <message>
        <source>Bei Nutzung dieser Funktion wird die vom Nutzer eingegebene URL an einen auf dem Server des Anbieters betriebenen Dienst übertragen und dort gespeichert, um eine spätere Weiterleitung von der Kurz-URL zur Zieladresse zu ermöglichen.</source>
        <translation>When using this feature, the URL entered by the user is transmitted to a service operated on the provider’s server and stored there to enable later redirection from the shortened URL to the destination address.</translation>
    </message>
    <message>
        <source>Beim Aufruf der Kurz-URL werden technisch notwendige Zugriffsdaten (z. B. IP-Adresse, Zeitpunkt des Zugriffs) verarbeitet, um die Weiterleitung durchzuführen.</source>
        <translation>When the shortened URL is accessed, technically necessary access data (e.g. IP address, time of access) is processed in order to perform the redirection.</translation>
    </message>
    <message>
        <source>Die Verarbeitung erfolgt ausschließlich zu funktionalen Zwecken auf Grundlage von Art. 6 Abs. 1 lit. f DSGVO.</source>
        <translation>The processing is carried out exclusively for functional purposes on the basis of Art. 6 (1) (f) GDPR.</translation>
    </message>
    <message>
        <source>Es findet keine Analyse, kein Tracking und keine Weitergabe der Daten an Dritte statt.</source>
        <translation>No analysis, tracking, or transfer of data to third parties takes place.</translation>
    </message>
    <message>
        <source>Hinweis zur URL-Kürzung</source>
        <translation>Information about URL Shortening</translation>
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
