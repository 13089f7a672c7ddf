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
        <translation>Die Daten sind kein Bild in einem unterstützten Format.</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß (%1 × %2 Pixel).</source>
        <translation>Das Bild ist zu groß (%1 × %2 Pixel).</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden: %1</source>
        <translation>Das Bild konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Der Server hat keine Daten geliefert.</source>
        <translation>Der Server hat keine Daten geliefert.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden: %2</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>Die Adresse „%1“ ist nicht erlaubt.</source>
        <translation>Die Adresse „%1“ ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Das Bild ist größer als %1 MB.</source>
        <translation>Das Bild ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>Der Server antwortete mit dem Status %1.</source>
        <translation>Der Server antwortete mit dem Status %1.</translation>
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
    <name>ContactFieldTexts</name>
    <message>
        <source>Füllen Sie hier alle Felder aus, welche für Sie relevant sind. Geburtsdatum wird aut. in ein engl. Format umgewandelt. Trennen Sie NACHNAME und VORNAME mit einem Semikolon (;) zur korrekten Verarbeitung.</source>
        <translation>Please fill in all fields that are relevant for you. Date of birth is automatically converted to an English format. Separate LAST NAME and FIRST NAME with a semicolon (;) for correct processing.</translation>
    </message>
    <message>
        <source>Zur korrekten Formatierung des Namens nutzen Sie bitte die dafür vorgesehenen Felder. Alternativ nutzen Sie die korrekte Schreibweise:

&lt;Nachname&gt;;&lt;Vorname&gt;;&lt;zusätzliche Vornamen&gt;;&lt;Präfix&gt;;&lt;Suffix&gt;</source>
        <translation>To format the name correctly, please use the fields provided. Alternatively, use the correct spelling:

&lt;surname&gt;;&lt;first name&gt;;&lt;additional first names&gt;;&lt;prefix&gt;;&lt;suffix&gt;</translation>
    </message>
    <message>
        <source>Nachname; Vorname; zus. Vorname; Titel</source>
        <translation>Last Name First name; additional first name; Title</translation>
    </message>
    <message>
        <source>Eingabehilfe</source>
        <translation>Help for typing</translation>
    </message>
    <message>
        <source>Straße und Hausnummer</source>
        <translation>Street and house number</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>+49 Telefonnr.</source>
        <translation>+49 Telephone no.</translation>
    </message>
    <message>
        <source>ggf. +49 Faxnr.</source>
        <translation>if necessary +49 Fax no.</translation>
    </message>
    <message>
        <source>+49 Mobilnr.</source>
        <translation>+49 Mobile no.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Position, Abteilung</source>
        <translation>Position, Department</translation>
    </message>
    <message>
        <source>Abteilung</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Geburtstag</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Geburtstag nicht verwenden</source>
        <translation>Do not use birthday</translation>
    </message>
    <message>
        <source>Notiz (z. B. LinkedIn-Profil)</source>
        <translation>Note (e.g. LinkedIn profile)</translation>
    </message>
    <message>
        <source>Die hier eingegebene Notiz erscheint im Kontakt.</source>
        <translation>The note entered here appears in the contact.</translation>
    </message>
    <message>
        <source>Adresse privat od. geschäftlich</source>
        <translation>Address private or business</translation>
    </message>
    <message>
        <source>Telefon privat od. geschäftlich</source>
        <translation>Telephone private or business</translation>
    </message>
    <message>
        <source>Fax privat od. geschäftlich</source>
        <translation>Fax private or business</translation>
    </message>
    <message>
        <source>E-Mail privat od. geschäftlich</source>
        <translation>E-Mail private or business</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Allgemeine KOV Vorlage</source>
        <translation>General KOV template</translation>
    </message>
    <message>
        <source>Adresse im Browser öffnen...</source>
        <translation>Open address in browser...</translation>
    </message>
    <message>
        <source>vCard - Hilfe bei der Namenseingabe</source>
        <translation>vCard - Help with entering names</translation>
    </message>
    <message>
        <source>Beispiel (Titel): Dr. med., Prof., Dipl. Inf.</source>
        <translation>Example (title): Dr. med., Prof., Dipl. Inf.</translation>
    </message>
    <message>
        <source>Beispiel (Namenszusatz): sen., jun.</source>
        <translation>Example (name suffix): sen., jun.</translation>
    </message>
    <message>
        <source>Präfix:</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>First name:</translation>
    </message>
    <message>
        <source>zus. Vorname:</source>
        <translation>add. first name:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffix:</translation>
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
        <translation>Der Link muss eine Web-Adresse (http oder https) sein.</translation>
    </message>
    <message>
        <source>Das Bild des QR-Codes fehlt.</source>
        <translation>Das Bild des QR-Codes fehlt.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht angelegt werden: </source>
        <translation>Die Datei kann nicht angelegt werden: </translation>
    </message>
    <message>
        <source>Die Datei kann nicht geschrieben werden: </source>
        <translation>Die Datei kann nicht geschrieben werden: </translation>
    </message>
</context>
<context>
    <name>EmbedDialog</name>
    <message>
        <source>Es gibt kein Bild des QR-Codes, das exportiert werden kann.</source>
        <translation>There is no picture of the QR code that can be exported.</translation>
    </message>
    <message>
        <source>Zeichen im String: %1</source>
        <translation>Character in the string: %1</translation>
    </message>
    <message>
        <source>Vorschau (Qualität kann abweichen):</source>
        <translation>Preview (quality can vary):</translation>
    </message>
    <message>
        <source>Einstellungen und Export</source>
        <translation>Settings and export</translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Zeichen im String: 0</source>
        <translation>Character in the string: 0</translation>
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
        <translation>The file “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>Nur %1 von %2 Bytes konnten geschrieben werden; ist der Datenträger voll?</source>
        <translation>Only %1 of %2 bytes could be written; is the disk full?</translation>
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
        <translation>“%1” is not the path of a file on this computer.</translation>
    </message>
    <message>
        <source>Die Logo-Datei „%1“ existiert nicht.</source>
        <translation>The logo file “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>“%1” is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein lesbares Bild.</source>
        <translation>The file “%1” is not a readable picture.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelesen werden: %2</source>
        <translation>The file “%1” could not be read: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als %2 MB.</source>
        <translation>The file “%1” is larger than %2 MB.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden: %2</source>
        <translation>The file “%1” could not be opened: %2</translation>
    </message>
    <message>
        <source>Die Daten sind kein lesbares Bild.</source>
        <translation>The data is not a readable picture.</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß (%1).</source>
        <translation>The picture is too large (%1).</translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu groß (%2).</source>
        <translation>The picture “%1” is too large (%2).</translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu groß (%2 × %3 Pixel).</source>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Speichern unter...</source>
        <translation>&amp;Save as...</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Fenster schließen</source>
        <translation>&amp;Close window</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Aus&amp;schneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Alles auswählen</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>&amp;Suchen und ersetzen</source>
        <translation>&amp;Search and replace</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Speichern als PDF-Datei</source>
        <translation>Speichern als PDF-Datei</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden.</source>
        <translation>The file “%1” could not be opened.</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>Es gibt kein Bild, das gespeichert werden kann.</source>
        <translation>There is no picture that can be saved.</translation>
    </message>
    <message>
        <source>Ein Vektorformat wird nicht aus einem Bild geschrieben.</source>
        <translation>A vector format is not written from a picture.</translation>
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
        <translation>The printer could not be started.</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht gedruckt werden.</source>
        <translation>The page could not be printed.</translation>
    </message>
</context>
<context>
    <name>RasterEncoders</name>
    <message>
        <source>Das Bild ist für eine GIF-Datei zu groß.</source>
        <translation>The picture is too large for a GIF file.</translation>
    </message>
    <message>
        <source>Für das Bild wurde keine Farbpalette gefunden.</source>
        <translation>No colour palette was found for the picture.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für das Bild.</source>
        <translation>Not enough memory for the picture.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht als HDR kodiert werden.</source>
        <translation>The picture could not be encoded as HDR.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht als TGA kodiert werden.</source>
        <translation>The picture could not be encoded as TGA.</translation>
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
        <translation>A picture format is not written as a vector.</translation>
    </message>
    <message>
        <source>Es gibt keine Daten, die verarbeitet werden können.</source>
        <translation>There is no data that can be processed.</translation>
    </message>
    <message>
        <source>Der QR-Code konnte nicht erzeugt werden.</source>
        <translation>The QR code could not be created.</translation>
    </message>
    <message>
        <source>Der QR-Code wurde nicht vollständig erzeugt; ist der Datenträger voll?</source>
        <translation>The QR code was not created completely; is the disk full?</translation>
    </message>
</context>
<context>
    <name>VlnDocument</name>
    <message>
        <source>Die Datei ist zu groß für einen QR-Code-Inhalt.</source>
        <translation>The file is too large for the content of a QR code.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Textdatei.</source>
        <translation>The file is not a text file.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Text in UTF-8.</source>
        <translation>The file is not text in UTF-8.</translation>
    </message>
    <message>
        <source>Die Datei existiert nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>That is not a regular file.</translation>
    </message>
</context>
<context>
    <name>VlnrDocument</name>
    <message>
        <source>Die Datei enthält eine Dokumenttyp-Deklaration.</source>
        <translation>The file contains a document type declaration.</translation>
    </message>
    <message>
        <source>Die Datei verweist auf ein unbekanntes Zeichen („%1“).</source>
        <translation>The file refers to an unknown character (“%1”).</translation>
    </message>
    <message>
        <source>Die Datei ist kein Veltrano-Dokument.</source>
        <translation>The file is not a Veltrano document.</translation>
    </message>
    <message>
        <source>Das Element „%1“ enthält weitere Elemente.</source>
        <translation>The element “%1” contains further elements.</translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare XML-Datei: %1 - Offset:%2</source>
        <translation>The file is not a readable XML file: %1 - Offset:%2</translation>
    </message>
    <message>
        <source>Dem Dokument fehlt das Element „%1“.</source>
        <translation>The document lacks the element “%1”.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für ein Veltrano-Dokument.</source>
        <translation>The file is too large for a Veltrano document.</translation>
    </message>
    <message>
        <source>Das Element „%1“ enthält keine gültige Zahl: „%2“.</source>
        <translation>The element “%1” holds no valid number: “%2”.</translation>
    </message>
    <message>
        <source>Das Element „%1“ enthält weder „True“ noch „False“: „%2“.</source>
        <translation>The element “%1” holds neither “True” nor “False”: “%2”.</translation>
    </message>
    <message>
        <source>Das Element „%1“ enthält keine gültige Farbe: „%2“.</source>
        <translation>The element “%1” holds no valid colour: “%2”.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelesen werden: %2</source>
        <translation>The file “%1” could not be read: %2</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Das Feld „%1“ enthält ein Steuerzeichen, das ein Dokument nicht speichern kann.</source>
        <translation>The field “%1” contains a control character that a document cannot store.</translation>
    </message>
</context>
<context>
    <name>conEinstellungen1</name>
    <message>
        <source>ACHTUNG, das Programm prüft nun   n i c h t   mehr beim Starten, ob es neue Updates gibt. Sie müssten ab jetzt manuell prüfen. Menü DATEI -&gt; UPDATE oder Taste F12 drücken.</source>
        <translation>ATTENTION, the program no longer checks whether there are new updates when it is started. You must now check manually. Menu FILE -&gt; UPDATE or press the F12 key.</translation>
    </message>
    <message>
        <source>Aktivieren Sie diese Funktion, wenn Sie z. B. zuletzt an einer &quot;vCard&quot; oder im Register &quot;Logo im QR&quot; gearbeitet haben, dass das Programm diese Funktion nach einem Neustart direkt öffnet. Deaktiviert öffnet sich das Programm immer mit dem &quot;Eingabe&quot;-Tab.</source>
        <translation>Activate this function if, for example, you last worked on a &quot;vCard&quot; or in the &quot;Logo in QR&quot; tab so that the program opens this function directly after a restart. If deactivated, the program always opens with the &quot;Input&quot; tab.</translation>
    </message>
    <message>
        <source>Abfrage beim Starten nach Bewertung der Software</source>
        <translation>Query on startup after evaluation of the software</translation>
    </message>
    <message>
        <source>Zufallsabfrage &quot;Bewertung&quot; deaktivieren</source>
        <translation>Deactivate random query &quot;Rating&quot;</translation>
    </message>
    <message>
        <source>Automatische Überprüfung auf Aktualisierungen</source>
        <translation>Automatic check for updates</translation>
    </message>
    <message>
        <source>Automatische Überprüfung beim Programmstart</source>
        <translation>Automatic check at program start</translation>
    </message>
    <message>
        <source>ToolTipp auf dem QR-Code beim Drüberfahren mit der Maus</source>
        <translation>ToolTip on the QR-Code when hovering over it with the mouse</translation>
    </message>
    <message>
        <source>ToolTipp mit Informationen zum QR-Code anzeigen</source>
        <translation>Show ToolTip with information about the QR-Code</translation>
    </message>
    <message>
        <source>Den QR-Code betreffende Einstellungen</source>
        <translation>Settings that are related to the QR code</translation>
    </message>
    <message>
        <source>Scale-Faktor überschreiben (empfohlen)</source>
        <translation>Overwrite scale factor (recommended)</translation>
    </message>
    <message>
        <source>Was bedeutet das? Hier klicken...</source>
        <translation>What does that mean? Click here...</translation>
    </message>
    <message>
        <source>Zuletzt aktive Auswahl / Darstellung aufrufen</source>
        <translation>Call up last active selection</translation>
    </message>
    <message>
        <source>Letzte Auswahl beim Neustart der Software direkt öffnen</source>
        <translation>Open last selection directly when restarting the software</translation>
    </message>
    <message>
        <source>Hinweise beim Kopieren etc.</source>
        <translation>Notes on copying etc.</translation>
    </message>
    <message>
        <source>Über die ganze Fensterbreite anzeigen</source>
        <translation>Display across the entire window width</translation>
    </message>
</context>
<context>
    <name>conEinstellungen2</name>
    <message>
        <source>Sie können hier die Settings-Datei der Software komplett zurücksetzen.</source>
        <translation>You can completely reset the software settings file here.</translation>
    </message>
    <message>
        <source>Zum Sichern der Einstellungen klicken Sie auf den Button zum Öffnen des Ordners und speichern Sie die markierte Datei lokal. Ab Version 7.3.1.0 empfiehlt es sich ebenfalls, den gesamten Ordner VLNR in diesem Bereich zu sichern – dort befinden sich jetzt auch neue Dateien wie die Linkliste.</source>
        <translation>To back up your settings, click the button to open the folder and save the highlighted file locally. Starting with version 7.3.1.0, it is also recommended to back up the entire VLNR folder in this location, as it now contains additional files such as the link list.</translation>
    </message>
    <message>
        <source>Löschen Sie die Settings-Datei nur im Notfall, da danach definitiv ALLE gespeicherten Daten innerhalb der Software verloren sind.</source>
        <translation>Only delete the settings file in an emergency, as ALL saved data within the software will then definitely be lost.</translation>
    </message>
    <message>
        <source>Ihre Settings-Datei</source>
        <translation>Your settings file</translation>
    </message>
    <message>
        <source>Ich möchte die Settings-Datei jetzt löschen</source>
        <translation>I would like to delete the settings file now</translation>
    </message>
    <message>
        <source>Settings-Datei jetzt löschen...</source>
        <translation>Delete settings file now...</translation>
    </message>
    <message>
        <source>Ordner zur Settings-Datei</source>
        <translation>Folder for the settings file</translation>
    </message>
    <message>
        <source>Datei wurde nicht gefunden.</source>
        <translation>File not found.</translation>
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
        <translation>Export as Base64</translation>
    </message>
    <message>
        <source>Vorschau (Qualität kann abweichen):</source>
        <translation>Preview (quality can vary):</translation>
    </message>
    <message>
        <source>Einstellungen und Export</source>
        <translation>Settings and export</translation>
    </message>
    <message>
        <source>Pixel:</source>
        <translation>Pixel:</translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Base64</source>
        <translation>Base64</translation>
    </message>
    <message>
        <source>HTML-Code</source>
        <translation>HTML-Code</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Base64-String kopieren</source>
        <translation>Copy Base64 string</translation>
    </message>
    <message>
        <source>HTML-Code kopieren</source>
        <translation>Copy HTML code</translation>
    </message>
    <message>
        <source>Zeichen im String: 0</source>
        <translation>Character in the string: 0</translation>
    </message>
    <message>
        <source>Gewählte Größe ist höher als Originalgröße (Qualitätsverlust).</source>
        <translation>Selected size is larger than original size (loss of quality).</translation>
    </message>
    <message>
        <source>mit HTML-Seiten Tags</source>
        <translation>with HTML page tags</translation>
    </message>
    <message>
        <source>eigene Größe</source>
        <translation>own size</translation>
    </message>
    <message>
        <source>Base64 Display Block</source>
        <translation>Base64 Display Block</translation>
    </message>
    <message>
        <source>Base64 erzeugen</source>
        <translation>Create Base64</translation>
    </message>
    <message>
        <source>HTML speichern</source>
        <translation>Save HTML</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Hilfe zum Base64-Export...</source>
        <translation>Help for Base64 export...</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Base64-String befindet sich in der Zwischenablage.</source>
        <translation>Base64-String is in the clipboard.</translation>
    </message>
    <message>
        <source>HTML-Code befindet sich in der Zwischenablage.</source>
        <translation>HTML-Code is in the clipboard.</translation>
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
    <name>frmChecker</name>
    <message>
        <source>Aus Maske einfügen</source>
        <translation>Insert from mask</translation>
    </message>
    <message>
        <source>Prüfzone leeren</source>
        <translation>Empty check zone</translation>
    </message>
    <message>
        <source>QR-Code Überprüfung</source>
        <translation>QR-Code verification</translation>
    </message>
    <message>
        <source>Öffnen... </source>
        <translation>Open... </translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Testverfahren 1</source>
        <translation>Test procedure 1</translation>
    </message>
    <message>
        <source>Erw. Testverfahren 2</source>
        <translation>Ext. test procedure 2</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fenster immer mit QR-Code aus Maske starten</source>
        <translation>Always start window with QR code from mask</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß für die Überprüfung.</source>
        <translation>The picture is too large to be checked.</translation>
    </message>
    <message>
        <source>Hilfe zur Überprüfung.</source>
        <translation>Help for checking.</translation>
    </message>
    <message>
        <source>QR-Code erkannt im Testverfahren %1.</source>
        <translation>QR code recognized in test method %1.</translation>
    </message>
    <message>
        <source>Keinen lesbaren Code im Testverfahren %1 erkannt!</source>
        <translation>No readable code detected in test method %1!</translation>
    </message>
    <message>
        <source>Kein QR-Code: %1 erkannt im Testverfahren %2.</source>
        <translation>Not a QR code: %1 recognized in test method %2.</translation>
    </message>
    <message>
        <source>Im Bild wurde kein Code gefunden.</source>
        <translation>No code was found in the picture.</translation>
    </message>
    <message>
        <source>Die Prüfung ist fehlgeschlagen.</source>
        <translation>The check failed.</translation>
    </message>
</context>
<context>
    <name>frmEinstellungen</name>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Settings-Datei</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>frmFertigeTools</name>
    <message>
        <source>Vorgefertigte WebTools</source>
        <translation>Predefined Web Tools</translation>
    </message>
    <message>
        <source>Farbskala</source>
        <translation>Color Scale</translation>
    </message>
    <message>
        <source>Hochzeitstage</source>
        <translation>Wedding anniversaries</translation>
    </message>
    <message>
        <source>Passwort zum Entschlüsseln</source>
        <translation>Passwort zum Entschlüsseln</translation>
    </message>
    <message>
        <source>min. 2</source>
        <translation>min. 2</translation>
    </message>
    <message>
        <source>URL/Link speichern</source>
        <translation>Save URL/link</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Hauptmenü</source>
        <translation>Main Menu</translation>
    </message>
    <message>
        <source>Fenster direkt schließen</source>
        <translation>Close window immediately</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vorgefertigte Tools zur direkten Nutzung</source>
        <translation>Predefined tools for direct use</translation>
    </message>
    <message>
        <source>Hier stehen Ihnen praktische, vorgefertigte Web-Tools zur Verfügung, die Sie bequem per QR-Code teilen können – etwa Farbskalen, Verschlüsselungen oder Rabattberechnungen.</source>
        <translation>Here you will find practical, predefined web tools that you can easily share via QR code – such as color scales, encryption tools, or discount calculators.</translation>
    </message>
    <message>
        <source>Kleine Werkzeuge</source>
        <translation>Small Tools</translation>
    </message>
    <message>
        <source>Wählen Sie hier kleine Web-Tools aus und verknüpfen Sie diese direkt mit einem QR-Code. Bitte beachten Sie, dass die Web-Tools von unserem Server bereitgestellt und aufgerufen werden.</source>
        <translation>Select small web tools here and link them directly to a QR code. Please note that these web tools are provided and accessed via our server.</translation>
    </message>
    <message>
        <source>Nutzen Sie den Farbpaletten-Generator, um passende Farbharmonien zu einer Grundfarbe zu erstellen oder gezielt stimmige Farben für Ihr Projekt auszuwählen.</source>
        <translation>Use the color palette generator to create matching color harmonies based on a base color or to specifically select harmonious colors for your project.</translation>
    </message>
    <message>
        <source>Grundfarbe:</source>
        <translation>Base color:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose color</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Farbpalette:</source>
        <translation>Color palette:</translation>
    </message>
    <message>
        <source>Wendlox</source>
        <translation>Wendlox</translation>
    </message>
    <message>
        <source>Spielen Sie eine besondere Variante des klassischen Schlangenspiels, bei der Sie kleine QR-Codes sammeln – mit jedem Code wächst Ihre Schlange weiter und die Herausforderung steigt.</source>
        <translation>Play a special variation of the classic snake game where you collect small QR codes – with each code your snake grows and the challenge increases.</translation>
    </message>
    <message>
        <source>Verschlüsselte Geheimnachrichten</source>
        <translation>Encrypted secret messages</translation>
    </message>
    <message>
        <source>Geben Sie Ihre Nachricht im Klartext ein, verschlüsseln Sie diese mit einem Kennwort und teilen Sie sie als QR-Code – die Entschlüsselung und Anzeige erfolgt ausschließlich nach Eingabe des passenden Passworts.</source>
        <translation>Enter your message in plain text, encrypt it with a password and share it as a QR code – decryption and display are only possible after entering the correct password.</translation>
    </message>
    <message>
        <source>Kennwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Ihr Name/Branding:</source>
        <translation>Your name/branding:</translation>
    </message>
    <message>
        <source>Body-Mass-Index mit Auswertung</source>
        <translation>Body Mass Index with analysis</translation>
    </message>
    <message>
        <source>Berechnen Sie Ihren Body-Mass-Index (BMI) und erhalten Sie eine grafische Auswertung zur ungefähren Einordnung Ihres Gewichts – unter Berücksichtigung, dass individuelle Faktoren zusätzlich eine wichtige Rolle spielen.</source>
        <translation>Calculate your Body Mass Index (BMI) and receive a visual evaluation to roughly classify your weight – taking into account that individual factors also play an important role.</translation>
    </message>
    <message>
        <source>Lorem ipsum-Generator</source>
        <translation>Lorem ipsum generator</translation>
    </message>
    <message>
        <source>Erstellen Sie jetzt ganz unkompliziert professionelle Blindtexte oder Platzhaltertexte für Ihr Layout- und Designprojekt.</source>
        <translation>Create professional placeholder text quickly and easily for your layout and design projects.</translation>
    </message>
    <message>
        <source>Passwortgenerator</source>
        <translation>Password generator</translation>
    </message>
    <message>
        <source>Erstellen Sie sichere Passwörter mit individuell wählbaren Zeichenarten oder generieren Sie gut merkbare, dennoch starke Passwörter für Ihren täglichen Einsatz.</source>
        <translation>Create secure passwords using customizable character sets or generate memorable yet strong passwords for everyday use.</translation>
    </message>
    <message>
        <source>Entdecken Sie die verschiedenen Hochzeitstage mit ihren Bedeutungen, passenden Geschenkideen und interessanten Informationen zu den einzelnen Jubiläen.</source>
        <translation>Discover different wedding anniversaries, their meanings, suitable gift ideas, and interesting information about each milestone.</translation>
    </message>
    <message>
        <source>Hochzeitstage:</source>
        <translation>Wedding anniversaries:</translation>
    </message>
    <message>
        <source>Ihr Name:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>Ich möchte das Tool personalisieren.</source>
        <translation>I want to customize the tool.</translation>
    </message>
    <message>
        <source>Ich habe alles verstanden, bitte Freigabe erzeugen.</source>
        <translation>I understand everything, please generate the approval.</translation>
    </message>
    <message>
        <source>Zeichen: %1  (max. 1.000 Zeichen erlaubt)</source>
        <translation>Characters: %1  (max. 1.000 Characters allowed)</translation>
    </message>
    <message>
        <source>Zeichen: %1</source>
        <translation>Characters: %1</translation>
    </message>
    <message>
        <source>Die hier ausgewählten Tools öffnen einen Link zu einem Webtool, das von unseren Servern innerhalb der Europäischen Union geladen wird.</source>
        <translation>The selected tools open a link to a web tool that is loaded from our servers within the European Union.</translation>
    </message>
    <message>
        <source>Es werden ausschließlich technisch notwendige Cookies verwendet. Es erfolgt keine weitergehende Speicherung personenbezogener Nutzerdaten durch uns.</source>
        <translation>Only technically necessary cookies are used. No additional personal user data is stored by us.</translation>
    </message>
    <message>
        <source>Daten, die über die URL an das Webtool übergeben werden, sind ausschließlich technisch für den jeweiligen Aufruf erforderlich und werden nach dem Schließen des Browsers nicht dauerhaft gespeichert.</source>
        <translation>Data passed to the web tool via the URL is technically required only for the specific call and is not stored permanently after the browser is closed.</translation>
    </message>
    <message>
        <source>Eine dauerhafte Verfügbarkeit der Tools kann nicht garantiert werden. Die Nutzung erfolgt auf eigene Verantwortung. Eine Haftung für Schäden, Datenverluste oder Funktionsbeeinträchtigungen im Zusammenhang mit der Nutzung der Webtools ist – soweit gesetzlich zulässig – ausgeschlossen.</source>
        <translation>Permanent availability of the tools cannot be guaranteed. Use is at your own risk. To the extent permitted by law, liability for damages, data loss or functional impairments in connection with the use of the web tools is excluded.</translation>
    </message>
    <message>
        <source>Updates, funktionale Anpassungen sowie optische Änderungen an den Webtools können von uns in unregelmäßigen oder technisch notwendigen Abständen durchgeführt werden. Art, Umfang und Zeitpunkt dieser Änderungen liegen ausschließlich in unserem Verantwortungsbereich. Ein Anspruch auf bestimmte Funktionen, Darstellungen oder eine unveränderte Version besteht nicht.</source>
        <translation>Updates, functional adjustments and visual changes to the web tools may be implemented by us at irregular intervals or when technically necessary. The type, scope and timing of such changes are at our sole discretion. There is no entitlement to specific features, layouts or an unchanged version.</translation>
    </message>
    <message>
        <source>Bitte beachten Sie: Das Webtool wird aus dem Internet geladen. Mit Klick auf „Verstanden“ erklären Sie ausdrücklich Ihr Einverständnis mit dem Aufruf dieses extern bereitgestellten Webdienstes unter den oben genannten Bedingungen.</source>
        <translation>Please note: The web tool is loaded from the internet. By clicking “Understood”, you expressly declare your consent to calling this externally provided web service under the conditions stated above.</translation>
    </message>
    <message>
        <source>Datenschutzerklärung</source>
        <translation>Privacy Notice</translation>
    </message>
    <message>
        <source>Verstanden</source>
        <translation>Understood</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Maximal 1000 Zeichen erlaubt.</source>
        <translation>Maximal 1000 Zeichen erlaubt.</translation>
    </message>
    <message>
        <source>Bitte Passwort und Klartext eingeben.</source>
        <translation>Bitte Passwort und Klartext eingeben.</translation>
    </message>
    <message>
        <source>Farbe wählen…</source>
        <translation>Farbe wählen…</translation>
    </message>
    <message>
        <source>1 = Analog</source>
        <translation>1 = Analog</translation>
    </message>
    <message>
        <source>Farben, die direkt nebeneinander im Farbkreis liegen – wirken harmonisch und ruhig.</source>
        <translation>Farben, die direkt nebeneinander im Farbkreis liegen – wirken harmonisch und ruhig.</translation>
    </message>
    <message>
        <source>2 = Komplementär</source>
        <translation>2 = Komplementär</translation>
    </message>
    <message>
        <source>Zwei gegenüberliegende Farben im Farbkreis – erzeugen starken Kontrast.</source>
        <translation>Zwei gegenüberliegende Farben im Farbkreis – erzeugen starken Kontrast.</translation>
    </message>
    <message>
        <source>3 = Triadisch</source>
        <translation>3 = Triadisch</translation>
    </message>
    <message>
        <source>Drei gleichmäßig verteilte Farben im Farbkreis – lebendig und ausgewogen.</source>
        <translation>Drei gleichmäßig verteilte Farben im Farbkreis – lebendig und ausgewogen.</translation>
    </message>
    <message>
        <source>4 = Split-Komplementär</source>
        <translation>4 = Split-Komplementär</translation>
    </message>
    <message>
        <source>Eine Grundfarbe plus zwei benachbarte Gegenfarben – kontrastreich, aber weicher.</source>
        <translation>Eine Grundfarbe plus zwei benachbarte Gegenfarben – kontrastreich, aber weicher.</translation>
    </message>
    <message>
        <source>5 = Tetradisch</source>
        <translation>5 = Tetradisch</translation>
    </message>
    <message>
        <source>Vier Farben in zwei Komplementärpaaren – vielfältig und dynamisch.</source>
        <translation>Vier Farben in zwei Komplementärpaaren – vielfältig und dynamisch.</translation>
    </message>
    <message>
        <source>6 = Monochrom</source>
        <translation>6 = Monochrom</translation>
    </message>
    <message>
        <source>Eine einzige Farbe in verschiedenen Abstufungen – ruhig und elegant.</source>
        <translation>Eine einzige Farbe in verschiedenen Abstufungen – ruhig und elegant.</translation>
    </message>
    <message>
        <source>7 = Quadratisch</source>
        <translation>7 = Quadratisch</translation>
    </message>
    <message>
        <source>Vier gleichmäßig im Farbkreis verteilte Farben – ausgewogene Vielfalt.</source>
        <translation>Vier gleichmäßig im Farbkreis verteilte Farben – ausgewogene Vielfalt.</translation>
    </message>
    <message>
        <source>8 = Pentadisch</source>
        <translation>8 = Pentadisch</translation>
    </message>
    <message>
        <source>Fünf harmonisch verteilte Farben – vielseitig und kreativ.</source>
        <translation>Fünf harmonisch verteilte Farben – vielseitig und kreativ.</translation>
    </message>
    <message>
        <source>9 = Warme Töne</source>
        <translation>9 = Warme Töne</translation>
    </message>
    <message>
        <source>Farben wie Rot, Orange, Gelb – wirken aktivierend und energiegeladen.</source>
        <translation>Farben wie Rot, Orange, Gelb – wirken aktivierend und energiegeladen.</translation>
    </message>
    <message>
        <source>10 = Kalte Töne</source>
        <translation>10 = Kalte Töne</translation>
    </message>
    <message>
        <source>Farben wie Blau, Grün, Violett – wirken beruhigend und sachlich.</source>
        <translation>Farben wie Blau, Grün, Violett – wirken beruhigend und sachlich.</translation>
    </message>
    <message>
        <source>11 = Tints (Hell)</source>
        <translation>11 = Tints (Hell)</translation>
    </message>
    <message>
        <source>Eine Farbe wird mit Weiß aufgehellt – sanfte, leichte Wirkung.</source>
        <translation>Eine Farbe wird mit Weiß aufgehellt – sanfte, leichte Wirkung.</translation>
    </message>
    <message>
        <source>12 = Shades (Dunkel)</source>
        <translation>12 = Shades (Dunkel)</translation>
    </message>
    <message>
        <source>Eine Farbe wird mit Schwarz abgedunkelt – kräftige, tiefere Wirkung.</source>
        <translation>Eine Farbe wird mit Schwarz abgedunkelt – kräftige, tiefere Wirkung.</translation>
    </message>
    <message>
        <source>Farbpaletten – Erklärung:</source>
        <translation>Farbpaletten – Erklärung:</translation>
    </message>
    <message>
        <source>Hilfe zu den Bedeutungen der Farbpaletten.</source>
        <translation>Help with the meanings of the color palettes.</translation>
    </message>
    <message>
        <source>Link im Browser testen.</source>
        <translation>Test link in browser.</translation>
    </message>
    <message>
        <source>Hilfe zu den fertigen Tools.</source>
        <translation>Help with the ready-made tools.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier...</source>
        <comment>tool menu</comment>
        <translation>Bitte wählen Sie hier...</translation>
    </message>
    <message>
        <source>Farbskala</source>
        <comment>tool menu</comment>
        <translation>Farbskala</translation>
    </message>
    <message>
        <source>Spiel -&gt; Wendlox</source>
        <comment>tool menu</comment>
        <translation>Spiel -&gt; Wendlox</translation>
    </message>
    <message>
        <source>Geheimtext</source>
        <comment>tool menu</comment>
        <translation>Geheimtext</translation>
    </message>
    <message>
        <source>BMI-Rechner</source>
        <comment>tool menu</comment>
        <translation>BMI-Rechner</translation>
    </message>
    <message>
        <source>Lorem ipsum Generator</source>
        <comment>tool menu</comment>
        <translation>Lorem ipsum Generator</translation>
    </message>
    <message>
        <source>Passwort Generator</source>
        <comment>tool menu</comment>
        <translation>Passwort Generator</translation>
    </message>
    <message>
        <source>Hochzeitstage</source>
        <comment>tool menu</comment>
        <translation>Hochzeitstage</translation>
    </message>
</context>
<context>
    <name>frmLeinwand</name>
    <message>
        <source>Hilfe zur Leinwand.</source>
        <translation>Help for Canvas.</translation>
    </message>
    <message>
        <source>Leinwand %1</source>
        <translation>Canvas %1</translation>
    </message>
    <message>
        <source>Leinwand einfarbig %1</source>
        <translation>Canvas plain %1</translation>
    </message>
    <message>
        <source>Leinwand Free %1</source>
        <translation>Canvas free %1</translation>
    </message>
    <message>
        <source>Versuchen Sie es doch einmal mit Zufallsfarben. Nutzen Sie Icons.</source>
        <translation>Why not try random colors? Use the icons.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Farbe für die Leinwand aus.</source>
        <translation>Choose a color for the canvas.</translation>
    </message>
    <message>
        <source>Erzeugt pro Klick Zufallsfarben (Ausrichtung bleibt wie gewählt).</source>
        <translation>Generates random colors with each click (orientation remains as selected).</translation>
    </message>
    <message>
        <source>Wählen Sie eine zweite Farbe für den Farbverlauf aus.</source>
        <translation>Choose a second color for the gradient.</translation>
    </message>
    <message>
        <source>Erzeugt pro Klick Zufallsfarben und Richtungswechsel.</source>
        <translation>Click to randomize color and direction.</translation>
    </message>
    <message>
        <source>Verlauf von oben nach unten.</source>
        <translation>Gradient from top to bottom.</translation>
    </message>
    <message>
        <source>Verlauf von links nach rechts.</source>
        <translation>Gradient from left to right.</translation>
    </message>
    <message>
        <source>Verlauf von rechts nach links.</source>
        <translation>Gradient from right to left.</translation>
    </message>
    <message>
        <source>Verlauf von unten nach oben.</source>
        <translation>Gradient from bottom to top.</translation>
    </message>
    <message>
        <source>Bild von Ihrem Computer wählen.</source>
        <translation>Select image from your computer.</translation>
    </message>
    <message>
        <source>Online zur Verfügung stehende Leinwände.</source>
        <translation>Canvases available online.</translation>
    </message>
    <message>
        <source>Gegen den Uhrzeigersinn drehen.</source>
        <translation>Rotate counterclockwise.</translation>
    </message>
    <message>
        <source>Im Uhrzeigersinn drehen.</source>
        <translation>Rotate clockwise.</translation>
    </message>
    <message>
        <source>QR-Code mit Leinwand in die Zwischenablage kopieren.</source>
        <translation>Copy QR code with canvas to clipboard.</translation>
    </message>
    <message>
        <source>QR-Code mit Leinwand in Bilddatei speichern.</source>
        <translation>Save QR code with canvas as an image file.</translation>
    </message>
    <message>
        <source>Leinwände</source>
        <translation>Canvases</translation>
    </message>
    <message>
        <source>Wie viel % größer soll die Leinwand sein, als der QR-Code beim Starten des Fensters?</source>
        <translation>How many % larger than the QR code should the canvas be when the window opens?</translation>
    </message>
    <message>
        <source>Größe der Leinwand anpassen</source>
        <translation>Adjust canvas size</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Einfarbig (alle):</source>
        <translation>Single color (all):</translation>
    </message>
    <message>
        <source>Farbe 1</source>
        <translation>Color 1</translation>
    </message>
    <message>
        <source>Farbe 2</source>
        <translation>Color 2</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Blend</translation>
    </message>
    <message>
        <source>Mehrfarbig:</source>
        <translation>Multicolored:</translation>
    </message>
    <message>
        <source>Lokales Bild wählen...</source>
        <translation>Select local picture...</translation>
    </message>
    <message>
        <source>Leinwände online</source>
        <translation>Canvases online</translation>
    </message>
    <message>
        <source>Größe des QR-Codes:</source>
        <translation>Size of the QR code:</translation>
    </message>
    <message>
        <source>Drehen:</source>
        <translation>Rotate:</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Datei nach Export anzeigen</source>
        <translation>Show file after export</translation>
    </message>
    <message>
        <source>Zufallsfarben</source>
        <translation>Random colors</translation>
    </message>
    <message>
        <source>Zufallsfarben und Richtung</source>
        <translation>Random colors and direction</translation>
    </message>
    <message>
        <source>Probieren Sie Zufallsfarben aus.</source>
        <translation>Try random colors.</translation>
    </message>
    <message>
        <source>Leiwand: %1 x %2px - QR: %3 x %3px</source>
        <translation>Canvas: %1 x %2px - QR: %3 x %3px</translation>
    </message>
    <message>
        <source>Harmonisch</source>
        <translation>Harmonious</translation>
    </message>
    <message>
        <source>Kontrastreicher</source>
        <translation>High-contrast</translation>
    </message>
    <message>
        <source>Unterschiedlicher</source>
        <translation>Different</translation>
    </message>
    <message>
        <source>Deutlicher Unterschied</source>
        <translation>Clear difference</translation>
    </message>
    <message>
        <source>Das Hintergrundbild „%1“ konnte nicht geladen werden.</source>
        <translation>Das Hintergrundbild „%1“ konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu klein.</source>
        <translation>Das Bild „%1“ ist zu klein.</translation>
    </message>
    <message>
        <source>Das Bild ist zu klein.</source>
        <translation>Das Bild ist zu klein.</translation>
    </message>
    <message>
        <source>Nur kurzfristig verfügbar</source>
        <translation>Only available at short notice</translation>
    </message>
    <message>
        <source>Die speziellen online Leinwände (Jahreszeiten und Ereignisse) sind immer nur zu den Jahreszeiten aktiviert.</source>
        <translation>The special online screens (Seasons and events) are only activated at certain times of the year.</translation>
    </message>
    <message>
        <source>Das Bild der Leinwand konnte nicht erstellt werden.</source>
        <translation>Das Bild der Leinwand konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Ihre Kreation wurde in die Zwischenablage kopiert und kann nun aus dieser verwendet werden.</source>
        <translation>Your creation has been copied to the clipboard and can now be used from there.</translation>
    </message>
</context>
<context>
    <name>frmMD</name>
    <message>
        <source>Export als MarkDown</source>
        <translation>Create &amp; export MarkDown</translation>
    </message>
    <message>
        <source>Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, das Pixeldaten enthält, eingebettet wird. Das bedeutet, dass die Qualität des Exports stets von der Qualität der verwendeten Datei abhängt.

Dieser Export übernimmt eine gerasterte Bilddatei und konvertiert diese.</source>
        <translation>Please note that this export also embeds any inserted logo that contains pixel data. This means that the quality of the export always depends on the quality of the file used.

This export takes a rasterized image file and converts it.</translation>
    </message>
    <message>
        <source>MD erzeugen &amp; exportieren</source>
        <translation>Create &amp; export MD</translation>
    </message>
    <message>
        <source>Bildbeschreibung (Alt-Text)</source>
        <translation>Image description (alt text)</translation>
    </message>
    <message>
        <source>Titel (Alt-Text) des Bildes:</source>
        <translation>Title (alt text) of the image:</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nur MarkDown in Zwischenablage kopieren</source>
        <translation>Copy only MarkDown to clipboard</translation>
    </message>
    <message>
        <source>Hilfe zum MarkDown-Export</source>
        <translation>Help for MarkDown export</translation>
    </message>
    <message>
        <source>Vorschau (Qualität kann abweichen (%1 px)):</source>
        <translation>Preview (quality can vary (%1 px)):</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>MarkDown-Code befindet sich in der Zwischenablage.</source>
        <translation>MarkDown-Code is in the clipboard.</translation>
    </message>
</context>
<context>
    <name>frmMehrFelder</name>
    <message>
        <source>Vorname / Nachname</source>
        <translation>First name / Last name</translation>
    </message>
    <message>
        <source>Straße und Hausnummer</source>
        <translation>Street and house number</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>Wohnort</source>
        <translation>Place of residence</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Beruf / Position</source>
        <translation>Occupation / Position</translation>
    </message>
    <message>
        <source>Geburtstag</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Die hier eingegebene Notiz erscheint im Kontakt.</source>
        <translation>The note entered here appears in the contact.</translation>
    </message>
    <message>
        <source>Tierkreiszeichen</source>
        <translation>Zodiac sign</translation>
    </message>
    <message>
        <source>Telefon privat od. geschäftlich</source>
        <translation>Telephone private or business</translation>
    </message>
    <message>
        <source>Fax privat od. geschäftlich</source>
        <translation>Fax private or business</translation>
    </message>
    <message>
        <source>E-Mail privat od. geschäftlich</source>
        <translation>E-Mail private or business</translation>
    </message>
    <message>
        <source>Adresse privat od. geschäftlich</source>
        <translation>Address private or business</translation>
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
        <source>Geburtstag nicht verwenden</source>
        <translation>Do not use birthday</translation>
    </message>
    <message>
        <source>Allgemeine KOV Vorlage</source>
        <translation>General KOV template</translation>
    </message>
    <message>
        <source>Adresse im Browser öffnen...</source>
        <translation>Open address in browser...</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Eingabehilfe</source>
        <translation>Help for typing</translation>
    </message>
    <message>
        <source>Abteilung</source>
        <translation>Department</translation>
    </message>
</context>
<context>
    <name>frmNameHilfe</name>
    <message>
        <source>vCard - Hilfe bei der Namenseingabe</source>
        <translation>vCard - Help with entering names</translation>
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
        <source>Präfix:</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>First name:</translation>
    </message>
    <message>
        <source>zus. Vorname:</source>
        <translation>add. first name:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>Beispiel (Titel): Dr. med., Prof., Dipl. Inf.</source>
        <translation>Example (title): Dr. med., Prof., Dipl. Inf.</translation>
    </message>
    <message>
        <source>Beispiel (Namenszusatz): sen., jun.</source>
        <translation>Example (name suffix): sen., jun.</translation>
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
        <translation>PDF-Export</translation>
    </message>
    <message>
        <source>Größe u. Position des QR-Codes</source>
        <translation>Size and position of the QR-Code</translation>
    </message>
    <message>
        <source>Px:</source>
        <translation>Px:</translation>
    </message>
    <message>
        <source>Vertikal zentrieren</source>
        <translation>Center vertically</translation>
    </message>
    <message>
        <source>Nur QR-Code anzeigen</source>
        <translation>Show QR-Code only</translation>
    </message>
    <message>
        <source>Dokumenteninformationen</source>
        <translation>Document information</translation>
    </message>
    <message>
        <source>Schlagwörter:</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Mein QR-Code</source>
        <translation>My QR-Code</translation>
    </message>
    <message>
        <source>Exportierter QR-Code als PDF.</source>
        <translation>Exported QR-Code as PDF.</translation>
    </message>
    <message>
        <source>QR, Matrix, Druck</source>
        <translation>QR, Matrix, Print</translation>
    </message>
    <message>
        <source>Erstellungsdatum anzeigen</source>
        <translation>Show creation date</translation>
    </message>
    <message>
        <source>Eigener Text (oberhalb u. unterhalb)</source>
        <translation>Own text (above and below)</translation>
    </message>
    <message>
        <source>Der unten angezeigte QR-Code entspricht dem Ergebnis der zuvor getätigten Einstellungen.</source>
        <translation>The QR-Code displayed below corresponds to the result of the settings made previously.</translation>
    </message>
    <message>
        <source>Livevorschau deaktivieren (falls Rechner zu langsam)</source>
        <translation>Deactivate live preview (if computer is too slow)</translation>
    </message>
    <message>
        <source>PDF komprimieren</source>
        <translation>Compress PDF</translation>
    </message>
    <message>
        <source>PDF nach Export öffnen</source>
        <translation>Open PDF after export</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>PDF exportieren...</source>
        <translation>Export PDF...</translation>
    </message>
</context>
<context>
    <name>frmPDF2</name>
    <message>
        <source>PDF-Export (nur QR-Code)</source>
        <translation>PDF-Export (QR-Code only)</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Dokumenteninformationen</source>
        <translation>Document information</translation>
    </message>
    <message>
        <source>Schlagwörter:</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <source>QR, Matrix, Druck</source>
        <translation>QR, Matrix, Print</translation>
    </message>
    <message>
        <source>Exportierter QR-Code als PDF.</source>
        <translation>Export QR-Code as PDF.</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Mein QR-Code</source>
        <translation>My QR-Code</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Höhe QR (px):</source>
        <translation>Height QR (px):</translation>
    </message>
    <message>
        <source>Breite QR (px):</source>
        <translation>Width QR (px):</translation>
    </message>
    <message>
        <source>PDF komprimieren</source>
        <translation>Compress PDF</translation>
    </message>
    <message>
        <source>PDF nach Export öffnen</source>
        <translation>Open PDF after export</translation>
    </message>
    <message>
        <source>PDF exportieren...</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Seitenmaße PDF-Datei: %1 cm x %2 cm</source>
        <translation>Page dimensions PDF file: %1 cm x %2 cm</translation>
    </message>
</context>
<context>
    <name>frmPDFtools</name>
    <message>
        <source>PDF Upload und Komprimierung</source>
        <translation>PDF Upload and Compression</translation>
    </message>
    <message>
        <source>Stellen Sie Ihre PDF-Dateien zur Verfügung</source>
        <translation>Make your PDF files available.</translation>
    </message>
    <message>
        <source>Nutzen Sie die Möglichkeit, PDF-Dateien direkt auf den Server des Veltrano hochzuladen und Ihren Kunden oder Interessenten bereitzustellen – die Kontrolle bleibt dabei jederzeit bei Ihnen, inklusive Löschfunktion.</source>
        <translation>Utilize the ability to directly upload PDF files to the Veltrano server and share them with your clients or prospects – you retain complete control at all times, including a deletion function.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Hilfe zur Funktion</source>
        <translation>Help for this feature</translation>
    </message>
    <message>
        <source>Fenster direkt schließen</source>
        <translation>Close window immediately</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Sie können Ihre PDF-Datei direkt auf unserem Server speichern und jederzeit wieder löschen – die Kontrolle bleibt bei Ihnen.

Dieser Service ermöglicht Ihnen eine zentrale Lösung ohne zusätzliche Drittanbieter, sofern Sie keinen eigenen Webserver oder Cloud-Dienst nutzen.

Bitte lesen Sie vorab kurz die Nutzungsbedingungen.</source>
        <translation>You can store your PDF file directly on our server and delete it at any time – you remain in full control.

This service provides you with a central solution without the need for additional third-party providers, especially if you do not use your own web server or cloud service.

Please take a moment to review the terms of use in advance.</translation>
    </message>
    <message>
        <source>Eine PDF-Datei veröffentlichen</source>
        <translation>Publish a PDF file</translation>
    </message>
    <message>
        <source>Eine PDF-Datei komprimieren (Dateigröße)</source>
        <translation>Compress a PDF file (reduce file size)</translation>
    </message>
    <message>
        <source>PDF-Datei veröffentlichen</source>
        <translation>Publish a PDF file</translation>
    </message>
    <message>
        <source>Um Ihre PDF-Datei auf unseren Server hochzuladen, klicken Sie bitte auf den untenstehenden Button. Ihr Browser öffnet sich und Sie können die Datei direkt hochladen.

Nach erfolgreichem Upload erhalten Sie zwei Links: einen direkten Link zur PDF-Datei für Ihren QR-Code sowie einen separaten Link zum Löschen der Datei.

Beide Links können Sie zur Archivierung als TXT- oder alternativ als HTML-Datei herunterladen.</source>
        <translation>To upload your PDF file to our server, please click the button below. Your browser will open, allowing you to upload the file directly.

After a successful upload, you will receive two links: a direct link to the PDF file for your QR code and a separate link to delete the file.

Both links can be downloaded for archiving as a TXT file or alternatively as an HTML file.</translation>
    </message>
    <message>
        <source>PDF-Upload (separater Webdienst) öffnen</source>
        <translation>Open PDF upload (separate web service)</translation>
    </message>
    <message>
        <source>PDF-Datei verkleinern</source>
        <translation>Reduce PDF file size</translation>
    </message>
    <message>
        <source>Sollte Ihre PDF-Datei aufgrund einer zu großen Dateigröße nicht hochgeladen werden können, haben Sie hier die Möglichkeit, sie zu komprimieren. Klicken Sie dazu auf den untenstehenden Button. Ihr Browser öffnet sich und Sie können die Datei direkt an das Interface übergeben.

Nach kurzer Verarbeitung erhalten Sie die komprimierte Version zurück. Die ursprüngliche Datei wird nach zwei Minuten vollständig von unserem Server gelöscht.</source>
        <translation>If your PDF file cannot be uploaded due to its large file size, you can compress it here. Simply click the button below. Your browser will open, allowing you to upload the file directly to the interface.

After a short processing time, you will receive the compressed version. The original file will be completely deleted from our server after two minutes.</translation>
    </message>
    <message>
        <source>PDF-Komprimierer (separater Webdienst) öffnen</source>
        <translation>Open PDF compressor (separate web service)</translation>
    </message>
    <message>
        <source>Eine PDF-Datei komprimieren</source>
        <translation>Compress a PDF file</translation>
    </message>
    <message>
        <source>Die ausgewählten Tools sowie der PDF-Upload werden von unseren Servern innerhalb der Europäischen Union bereitgestellt.

Beim PDF-Upload wird die Datei verschlüsselt (SSL) übertragen und gespeichert. Der Dateiname wird technisch angepasst (z.B. Ersetzung von Leerzeichen, Umlauten und Sonderzeichen) und mit einer eindeutigen ID versehen.

Nach dem Upload erhalten Sie einen Direktlink zur Datei sowie einen separaten Löschlink. Die sichere Aufbewahrung des Löschlinks liegt in Ihrer Verantwortung.

Es werden ausschließlich technisch notwendige Cookies verwendet. Eine weitergehende Speicherung personenbezogener Daten erfolgt durch uns nicht.

Eine dauerhafte Verfügbarkeit des Dienstes wird nicht garantiert. Die Nutzung erfolgt auf eigene Verantwortung. Eine Haftung für Schäden, Datenverluste oder fehlerhafte Verlinkungen ist – soweit gesetzlich zulässig – ausgeschlossen.

Zulässig sind ausschließlich PDF-Dateien innerhalb der angegebenen Uploadgröße und im Rahmen geltenden Rechts. Missbrauch kann zur Löschung und Sperrung führen.

PDFs werden standardmäßig 30 Tage gespeichert und danach zur Löschung freigegeben. Beim Upload können Sie den Zeitraum anpassen.

Details entnehmen Sie bitte der vollständigen Nutzungsvereinbarung.</source>
        <translation>The selected tools and PDF upload are provided from our servers within the European Union.

During PDF upload, the file is transmitted via encrypted SSL connection and stored. The filename is technically modified and extended with a unique ID.

After upload, you receive a direct file link and a separate deletion link. Safekeeping of the deletion link is your responsibility.

Only technically necessary cookies are used. No additional personal data is stored by us.

Permanent availability cannot be guaranteed. Use is at your own risk. To the extent permitted by law, liability is excluded.

PDFs are stored for 30 days by default and then released for deletion. You can adjust the retention period during upload.

Only PDF files within the specified upload size and in compliance with applicable law are permitted. Misuse may result in deletion and exclusion.</translation>
    </message>
    <message>
        <source>Datenschutzhinweis &amp; Nutzungsbedingungen</source>
        <translation>Privacy Notice &amp; Terms of Use</translation>
    </message>
    <message>
        <source>Verstanden</source>
        <translation>Understood</translation>
    </message>
    <message>
        <source>Nutzungsvereinbarung</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht im Browser geöffnet werden. Sie können die Adresse kopieren und selbst im Browser öffnen:

%1</source>
        <translation>The page could not be opened in the browser. You can copy the address and open it in your browser yourself:

%1</translation>
    </message>
</context>
<context>
    <name>frmProgrammieren</name>
    <message>
        <source>QR-Code programmieren</source>
        <translation>Program QR code</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>QR-Code testen...</source>
        <translation>Test QR-Code...</translation>
    </message>
    <message>
        <source>QR-Code generieren</source>
        <translation>Generate QR-Code</translation>
    </message>
    <message>
        <source>Wonach suchen Sie (Suchbegriff)?</source>
        <translation>What are you looking for (search term)?</translation>
    </message>
    <message>
        <source>Geben Sie hier ein Wort oder einen Platzhalter ein, welcher ersetzt werden soll.</source>
        <translation>Enter a word or placeholder to be replaced here.</translation>
    </message>
    <message>
        <source>Suchbegriff / Platzhalter &lt;NAME&gt;, Textpassage</source>
        <translation>Search term / placeholder &lt;NAME&gt;, text passage</translation>
    </message>
    <message>
        <source>Ersetzen durch...</source>
        <translation>Replace with...</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein, welcher durch den zuvor gesuchten Begriff / Platzhalter ersetzt werden soll.</source>
        <translation>Enter the text to be replaced by the previously searched term / placeholder here.</translation>
    </message>
    <message>
        <source>Alle ersetzen</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Widerrufen</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Alles auswählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Suchen und ersetzen</source>
        <translation>Search and replace</translation>
    </message>
    <message>
        <source>QR-Code generieren...</source>
        <translation>Generate QR-Code...</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>frmSVG2</name>
    <message>
        <source>Export als SVG</source>
        <translation>Create &amp; export SVG</translation>
    </message>
    <message>
        <source>Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, das Pixeldaten enthält, eingebettet wird. Das bedeutet, dass die Qualität des Exports stets von der Qualität der verwendeten Datei abhängt.

Dieser Export übernimmt eine gerasterte Bilddatei und konvertiert sie in das SVG-Format.</source>
        <translation>Please note that this export also embeds any inserted logo that contains pixel data. This means that the quality of the export always depends on the quality of the file used.

This export takes a rasterized image file and converts it to SVG format.</translation>
    </message>
    <message>
        <source>SVG erzeugen &amp; exportieren</source>
        <translation>Create &amp; export SVG</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vorschau (Qualität kann abweichen (%1 px)):</source>
        <translation>Preview (quality can vary (%1 px)):</translation>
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
    <name>frmTesten</name>
    <message>
        <source>Testen</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Klicken zum Schließen.</source>
        <translation>Click to close.</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>Nach neuer Version wird gesucht...</source>
        <translation>We are looking for a new version...</translation>
    </message>
    <message>
        <source>Neue Version gefunden. 🥳</source>
        <translation>New version found. 🥳</translation>
    </message>
    <message>
        <source>Verwendete Version:</source>
        <translation>Version used:</translation>
    </message>
    <message>
        <source>Neue Version 🚀:</source>
        <translation>New version 🚀:</translation>
    </message>
    <message>
        <source>Downloadfortschritt</source>
        <translation>Download progress</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Installieren</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Keine Aktualisierung vorhanden.</source>
        <translation>No update available.</translation>
    </message>
    <message>
        <source>Sie verwenden die aktuellste Version.</source>
        <translation>You are using the latest version.</translation>
    </message>
    <message>
        <source>Es gibt momentan keine Aktualisierung.</source>
        <translation>There is currently no update.</translation>
    </message>
    <message>
        <source>Die Adresse des Update-Servers ist nicht erlaubt: Es werden nur https-Adressen verwendet.</source>
        <translation>The update server&apos;s address is not allowed: only https addresses are used.</translation>
    </message>
    <message>
        <source>Der Update-Server hat nicht rechtzeitig geantwortet.</source>
        <translation>The update server did not answer in time.</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Update-Server:</source>
        <translation>No connection to the update server:</translation>
    </message>
    <message>
        <source>Der Update-Server kennt die Versionsangabe nicht (er antwortet mit einem Fehler).</source>
        <translation>The update server does not have the version information (it answers with an error).</translation>
    </message>
    <message>
        <source>Die Antwort des Update-Servers ist keine Versionsangabe.</source>
        <translation>The update server&apos;s answer is not a version number.</translation>
    </message>
    <message>
        <source>Die Suche ist fehlgeschlagen.</source>
        <translation>The search has failed.</translation>
    </message>
    <message>
        <source>Die Adresse des Installationsprogramms ist nicht erlaubt: Es werden nur https-Adressen verwendet.</source>
        <translation>The installer&apos;s address is not allowed: only https addresses are used.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als erwartet.</source>
        <translation>The file is larger than expected.</translation>
    </message>
    <message>
        <source>Der Server hat nicht rechtzeitig geantwortet.</source>
        <translation>The server did not answer in time.</translation>
    </message>
    <message>
        <source>Der Server meldet den Fehler %1.</source>
        <translation>The server reports error %1.</translation>
    </message>
    <message>
        <source>Der Download ist fehlgeschlagen.</source>
        <translation>The download has failed.</translation>
    </message>
    <message>
        <source>Das heruntergeladene Installationsprogramm ist nicht mehr da. Bitte laden Sie es erneut herunter.</source>
        <translation>The downloaded installer is no longer there. Please download it again.</translation>
    </message>
    <message>
        <source>Veltrano startet heruntergeladene Programme nicht selbst. Der Ordner mit dem Installationsprogramm „%1“ ist jetzt geöffnet. Kopieren Sie die Datei von dort an einen Ort Ihrer Wahl: Der Ordner wird beim Beenden von Veltrano gelöscht.</source>
        <translation>Veltrano does not start downloaded programs itself. The folder with the installer &quot;%1&quot; is now open. Copy the file from there to a place of your choice: the folder is deleted when Veltrano quits.</translation>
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
        <source>Der URL-Encoder prüft Ihre Eingabe auf ungültige oder problematische Zeichen (z. B. Leerzeichen) und ersetzt diese automatisch durch technisch korrekte Zeichen. So stellen Sie sicher, dass Ihre URL auf allen Geräten und in allen Browsern richtig funktioniert – besonders hilfreich bei langen oder komplexen Webadressen.</source>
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
        <translation>Es gibt kein Bild des QR-Codes, das exportiert werden kann.</translation>
    </message>
    <message>
        <source>Export als Word-Datei</source>
        <translation>Export as Word file</translation>
    </message>
    <message>
        <source>Vorschau (Qualität kann abweichen)</source>
        <translation>Preview (quality can vary)</translation>
    </message>
    <message>
        <source>Dokumenteninformationen</source>
        <translation>Document information</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Word exportieren...</source>
        <translation>Export Word...</translation>
    </message>
    <message>
        <source>Ohne Dokumenteninformationen speichern</source>
        <translation>Save without document information</translation>
    </message>
    <message>
        <source>Datei nach Export anzeigen</source>
        <translation>Show file after export</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Betreff:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Schlagwörter:</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Höhe QR (px):</source>
        <translation>Height QR (px):</translation>
    </message>
    <message>
        <source>Breite QR (px):</source>
        <translation>Width QR (px):</translation>
    </message>
    <message>
        <source>Seitenränder &amp; Sprache...</source>
        <translation>Margins &amp; language...</translation>
    </message>
    <message>
        <source>Seitenmaße: </source>
        <translation>Side dimensions: </translation>
    </message>
    <message>
        <source>Mein QR-Code</source>
        <translation>My QR-Code</translation>
    </message>
    <message>
        <source>Erstellt mit dem Veltrano für Windows.</source>
        <translation>Created with the Veltrano for Windows.</translation>
    </message>
    <message>
        <source>QR, Matrix, Druck</source>
        <translation>QR, matrix, print</translation>
    </message>
    <message>
        <source>Exportierter QR-Code als WORD-Datei.</source>
        <translation>Exported QR-Code as WORD file.</translation>
    </message>
</context>
<context>
    <name>frmWordSettings</name>
    <message>
        <source>Seitenränder &amp; Sprache für Export (Word-Datei)</source>
        <translation>Margins &amp; language for export (Word file)</translation>
    </message>
    <message>
        <source>Seitenränder in cm</source>
        <translation>Margins in cm</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Above:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Below:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Korrektursprache:</source>
        <translation>Correction language:</translation>
    </message>
</context>
</TS>
