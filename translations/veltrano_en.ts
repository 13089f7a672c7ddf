<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AccessibleControls</name>
    <message>
        <source>Mehr</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Weniger</source>
        <translation>Less</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Der Befehl konnte nicht ausgeführt werden: </source>
        <translation>The command could not be carried out: </translation>
    </message>
    <message>
        <source>Bitte beachten Sie, dass es sich bei den &quot;neuen&quot; Speicherformaten um experimentelle Funktionen handelt. Diese sind noch nicht final und werden nur zum Testen hier eingeführt.</source>
        <translation>Please note that the &quot;new&quot; storage formats are experimental functions. They are not yet final and are only being introduced here for testing purposes.</translation>
    </message>
    <message>
        <source>Das neue Speicherformat wird endgültig in Version 7 eingeführt werden. Bis dahin kann und wird sich an dem neuen Format mit Sicherheit noch einiges ändern.</source>
        <translation>The new storage format will finally be introduced in version 7. Until then, the new format can and will certainly change quite a bit.</translation>
    </message>
    <message>
        <source>Die Nutzung des neuen Formats erfolgt auf eigene Gefahr.</source>
        <translation>Use of the new format is at your own risk.</translation>
    </message>
    <message>
        <source>Sollten Sie Fehler melden wollen, dann nutzen Sie dazu gerne unser Supportforum.</source>
        <translation>If you want to report a bug, please use our support forum.</translation>
    </message>
</context>
<context>
    <name>BackgroundPicture</name>
    <message>
        <source>Die Daten sind kein Bild in einem unterstützten Format.</source>
        <translation>The data is not a picture in a supported format.</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß (%1 × %2 Pixel).</source>
        <translation>The picture is too large (%1 × %2 pixels).</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden: %1</source>
        <translation>The picture could not be read: %1</translation>
    </message>
    <message>
        <source>Der Server hat keine Daten geliefert.</source>
        <translation>The server delivered no data.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden: %2</source>
        <translation>The file “%1” could not be opened: %2</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>Die Adresse „%1“ ist nicht erlaubt.</source>
        <translation>The address “%1” is not allowed.</translation>
    </message>
    <message>
        <source>Das Bild ist größer als %1 MB.</source>
        <translation>The picture is larger than %1 MB.</translation>
    </message>
    <message>
        <source>Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</source>
        <translation>The server did not answer within %1 seconds.</translation>
    </message>
    <message>
        <source>Der Server antwortete mit dem Status %1.</source>
        <translation>The server answered with status %1.</translation>
    </message>
    <message>
        <source>Die Weiterleitung an „%1“ ist nicht erlaubt.</source>
        <translation>The redirect to “%1” is not allowed.</translation>
    </message>
</context>
<context>
    <name>BankTransfer</name>
    <message>
        <source>Der Text in der Zwischenablage hat %1 Buchstaben und Ziffern; eine IBAN hat höchstens %2. Er wurde nicht eingefügt.</source>
        <translation>The text on the clipboard has %1 letters and digits; an IBAN has at most %2. It was not pasted.</translation>
    </message>
</context>
<context>
    <name>CalendarPayload</name>
    <message>
        <source>Bitte wählen Sie Beginn und Ende des Termins.</source>
        <translation>Please choose the start and end of the appointment.</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>Ausgelesener Inhalt</source>
        <translation>Read Content</translation>
    </message>
    <message>
        <source>Überprüfung</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>Erkannter Typ:</source>
        <translation>Recognized type:</translation>
    </message>
    <message>
        <source>Manuell erneut prüfen</source>
        <translation>Check again manually</translation>
    </message>
    <message>
        <source>Hinweis zur Überprüfung...</source>
        <translation>Note on checking...</translation>
    </message>
    <message>
        <source>Erweitertes Prüfverfahren öffnen</source>
        <translation>Open extended test procedure</translation>
    </message>
</context>
<context>
    <name>ContactExtras</name>
    <message>
        <source>Steinbock</source>
        <translation>Capricorn</translation>
    </message>
    <message>
        <source>Wassermann</source>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Pisces</translation>
    </message>
    <message>
        <source>Widder</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Stier</source>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Zwillinge</source>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Krebs</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Löwe</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Jungfrau</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Waage</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Skorpion</source>
        <translation>Scorpio</translation>
    </message>
    <message>
        <source>Schütze</source>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>Im Browser geöffnet werden nur Webadressen (http:// oder https://).</source>
        <translation>Only web addresses (http:// or https://) are opened in the browser.</translation>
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
        <translation>Last name; First name; additional first name; Title</translation>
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
        <translation>The file holds no contact data.</translation>
    </message>
    <message>
        <source>Die Kontaktdatei ist beschädigt: Der Wert „%1“ ist ungültig.</source>
        <translation>The contact file is damaged: the value “%1” is not valid.</translation>
    </message>
    <message>
        <source>Die Kontaktdatei ist beschädigt: Sie muss genau eines der Formate MECARD, vCard 3 und vCard 4 angeben.</source>
        <translation>The contact file is damaged: it must name exactly one of the formats MECARD, vCard 3 and vCard 4.</translation>
    </message>
</context>
<context>
    <name>ContentPage</name>
    <message>
        <source>Gespeichert</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Die von Ihnen angelegte Datei wurde gespeichert.</source>
        <translation>The file you created has been saved.</translation>
    </message>
    <message>
        <source>Vorlesen ist nicht möglich: Auf diesem System ist keine Sprachausgabe eingerichtet.</source>
        <translation>Reading aloud is not possible: no speech output is set up on this system.</translation>
    </message>
</context>
<context>
    <name>ControlTable</name>
    <message>
        <source>Der Vorgang ist fehlgeschlagen.</source>
        <translation>The operation failed.</translation>
    </message>
    <message>
        <source>Der Vorgang ist fehlgeschlagen: %1</source>
        <translation>The operation failed: %1</translation>
    </message>
</context>
<context>
    <name>DataFileXml</name>
    <message>
        <source>Die Datendatei wäre größer als %1 MB und könnte nicht wieder geöffnet werden.</source>
        <translation>The data file would be larger than %1 MB and could not be opened again.</translation>
    </message>
    <message>
        <source>Die Datei enthält eine Dokumenttyp-Deklaration und wird nicht gelesen.</source>
        <translation>The file holds a document type declaration and is not read.</translation>
    </message>
    <message>
        <source>Die Datei enthält einen unbekannten Verweis und wird nicht gelesen.</source>
        <translation>The file holds an unknown reference and is not read.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Datendatei dieses Programms.</source>
        <translation>The file is not a data file of this program.</translation>
    </message>
    <message>
        <source>%1 - Offset:%2</source>
        <translation>%1 - Offset:%2</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Daten dieser Seite („%1“).</source>
        <translation>The file holds no data of this page (“%1”).</translation>
    </message>
    <message>
        <source>In der Datei fehlt der Wert „%1“.</source>
        <translation>The value “%1” is missing from the file.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden: %2</source>
        <translation>The file “%1” could not be opened: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist zu groß für eine Datendatei.</source>
        <translation>The file “%1” is too large for a data file.</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Die von Ihnen angelegte Datei wurde gespeichert.</source>
        <translation>The file you created has been saved.</translation>
    </message>
</context>
<context>
    <name>DesignPanel</name>
    <message>
        <source>KI-Prompt-Generator öffnen</source>
        <translation>Open AI Prompt Generator</translation>
    </message>
</context>
<context>
    <name>DocxWriter</name>
    <message>
        <source>Das Word-Modul kann nicht geladen werden: %1</source>
        <translation>The Word module cannot be loaded: %1</translation>
    </message>
    <message>
        <source>Das Word-Dokument konnte nicht zusammengestellt werden.</source>
        <translation>The Word document could not be put together.</translation>
    </message>
    <message>
        <source>Der Link muss eine Web-Adresse (http oder https) sein.</source>
        <translation>The link must be a web address (http or https).</translation>
    </message>
    <message>
        <source>Das Bild des QR-Codes fehlt.</source>
        <translation>The picture of the QR code is missing.</translation>
    </message>
</context>
<context>
    <name>EmbedDialog</name>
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
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vorschau (Qualität kann abweichen (%1 px)):</source>
        <translation>Preview (quality can vary (%1 px)):</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>EmbedText</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Webadresse</source>
        <translation>web address</translation>
    </message>
    <message>
        <source>Die SVG-Datei wurde gespeichert. In %1 wurde ein Zeichen weggelassen, das eine XML-Datei nicht aufnehmen kann (ein Steuerzeichen, ein halbes Ersatzzeichenpaar, U+FFFE oder U+FFFF).</source>
        <translation>The SVG file has been saved. In %1 a character was left out that an XML file cannot hold (a control character, half of a surrogate pair, U+FFFE or U+FFFF).</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>size</translation>
    </message>
    <message>
        <source>Fehlerkorrektur</source>
        <translation>error correction</translation>
    </message>
    <message>
        <source>Farbe HG</source>
        <translation>background colour</translation>
    </message>
    <message>
        <source>Farbe VG</source>
        <translation>foreground colour</translation>
    </message>
    <message>
        <source>Die HTML-Seite wurde gespeichert. In %1 wurde ein Zeichen weggelassen, das die Seite nicht aufnehmen kann (ein Steuerzeichen, ein halbes Ersatzzeichenpaar, U+FFFE oder U+FFFF).</source>
        <translation>The HTML page has been saved. In %1 a character was left out that the page cannot hold (a control character, half of a surrogate pair, U+FFFE or U+FFFF).</translation>
    </message>
</context>
<context>
    <name>EpcFile</name>
    <message>
        <source>Die Datei enthält keine EPC-Daten.</source>
        <translation>The file holds no EPC data.</translation>
    </message>
    <message>
        <source>Die EPC-Datei ist beschädigt: Der Wert „%1“ ist kein gültiger Base64-Text.</source>
        <translation>The EPC file is damaged: the value “%1” is not valid Base64 text.</translation>
    </message>
    <message>
        <source>Die EPC-Datei ist beschädigt: Einen Zweckcode „%1“ gibt es nicht.</source>
        <translation>The EPC file is damaged: there is no purpose code “%1”.</translation>
    </message>
</context>
<context>
    <name>EpcPayload</name>
    <message>
        <source>Der gewählte Zweckcode ist unbekannt.</source>
        <translation>The chosen purpose code is unknown.</translation>
    </message>
    <message>
        <source>Der Betrag ist zu hoch: Ein EPC-QR-Code fordert höchstens 999999999,99 Euro an.</source>
        <translation>The amount is too high: an EPC QR code requests at most 999999999.99 euros.</translation>
    </message>
    <message>
        <source>Die IBAN hat %1 Zeichen; eine IBAN hat höchstens %2.</source>
        <translation>The IBAN has %1 characters; an IBAN has at most %2.</translation>
    </message>
    <message>
        <source>Der Code ist %1 Bytes lang; Banking-Apps lesen EPC-QR-Codes nur bis %2 Bytes. Kürzen Sie Kontoinhaber, Verwendungszweck oder Hinweis.</source>
        <translation>The code is %1 bytes long; banking apps read EPC QR codes only up to %2 bytes. Shorten the account holder, the intended use or the note.</translation>
    </message>
    <message>
        <source>Referenz und Verwendungszweck schließen sich aus. Der Code enthält die Referenz, der Verwendungszweck wurde weggelassen.</source>
        <translation>Reference and payment reference exclude each other. The code holds the reference; the payment reference was left out.</translation>
    </message>
    <message>
        <source>Eingabelänge</source>
        <translation>Input length</translation>
    </message>
    <message>
        <source>Sie haben die maximale Eingabelänge von 70 Zeichen erreicht.</source>
        <translation>You have reached the maximum input length of 70 characters.</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>The file “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>Nur %1 von %2 Bytes konnten geschrieben werden</source>
        <translation>Only %1 of %2 bytes could be written</translation>
    </message>
    <message>
        <source>; die Datei wäre größer, als die Grenze für Dateigrößen erlaubt.</source>
        <translation>; the file would be larger than the file-size limit allows.</translation>
    </message>
    <message>
        <source>; ist der Datenträger voll?</source>
        <translation>; is the disk full?</translation>
    </message>
</context>
<context>
    <name>GeodatenPage</name>
    <message>
        <source>Breitengrad / Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Längengrad / Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Google Maps (Geodaten)</source>
        <translation>Google Maps (Geodata)</translation>
    </message>
    <message>
        <source>Geodaten: Google Maps</source>
        <translation>Geodata: Google Maps</translation>
    </message>
    <message>
        <source>Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Google Maps darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein.</source>
        <translation>Create a QR-Code that displays an address directly in Google Maps. Please enter the latitude and longitude once.</translation>
    </message>
    <message>
        <source>Apple Karten (Geodaten)</source>
        <translation>Apple Maps (Geodata)</translation>
    </message>
    <message>
        <source>Geodaten: Apple Karten</source>
        <translation>Geodata: Apple Maps</translation>
    </message>
    <message>
        <source>Erstellen Sie einen QR-Code, welcher eine Adresse direkt in Apple Karten (bspw. iPhone/iPad od. Mac) darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein.</source>
        <translation>Create a QR-Code that displays an address directly in Apple Maps (e.g. iPhone/iPad or Mac). Please enter the latitude and longitude once.</translation>
    </message>
    <message>
        <source>OpenStreetMap (Geodaten)</source>
        <translation>OpenStreetMap (Geodata)</translation>
    </message>
    <message>
        <source>Geodaten: OpenStreetMap</source>
        <translation>Geodata: OpenStreetMap</translation>
    </message>
    <message>
        <source>Erstellen Sie einen QR-Code, welcher eine Adresse direkt in OpenStreetMap darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein.</source>
        <translation>Create a QR-Code that displays an address directly in OpenStreetMap. Please enter the latitude and longitude once.</translation>
    </message>
    <message>
        <source>OpenFreeMap (Geodaten)</source>
        <translation>OpenFreeMap (Geodata)</translation>
    </message>
    <message>
        <source>Geodaten: OpenFreeMap mit verschiedenen Darstellungen</source>
        <translation>Geodata: OpenFreeMap with different representations</translation>
    </message>
    <message>
        <source>Erstellen Sie einen QR-Code, welcher eine Adresse direkt in OpenFreeMap darstellt. Bitte geben Sie dazu einmal den Breiten- und Längengrad ein.</source>
        <translation>Create a QR-Code that displays an address directly in OpenFreeMap. Please enter the latitude and longitude once.</translation>
    </message>
    <message>
        <source>Koordinaten prüfen</source>
        <translation>Check the coordinates</translation>
    </message>
    <message>
        <source>Der Breitengrad muss eine Zahl zwischen -90 und 90 sein, zum Beispiel 48.1374.</source>
        <translation>The latitude must be a number between -90 and 90, for example 48.1374.</translation>
    </message>
    <message>
        <source>Der Längengrad muss eine Zahl zwischen -180 und 180 sein, zum Beispiel 11.5755.</source>
        <translation>The longitude must be a number between -180 and 180, for example 11.5755.</translation>
    </message>
    <message>
        <source>Wie bekomme ich die Geodaten?</source>
        <translation>How do I get the geodata?</translation>
    </message>
    <message>
        <source>Opt-In ist deaktiviert</source>
        <translation>Opt-in is disabled</translation>
    </message>
    <message>
        <source>Die externe Kartenansicht wird beim Aufruf des QR-Codes sofort geladen.</source>
        <translation>The external map will be loaded immediately when the QR code is opened.</translation>
    </message>
    <message>
        <source>Dabei wird unmittelbar eine Verbindung zu den für die Kartenbereitstellung eingesetzten externen Servern hergestellt. Die IP-Adresse des aufrufenden Geräts wird dabei technisch an diese Server übermittelt.</source>
        <translation>This immediately establishes a connection to the external servers used to provide the map. The IP address of the accessing device is technically transmitted to these servers.</translation>
    </message>
    <message>
        <source>Aus Datenschutzgründen empfehlen wir, das Opt-In aktiviert zu lassen. Dann wird die externe Kartenansicht erst geladen, nachdem der Nutzer „Karte laden“ ausgewählt hat.</source>
        <translation>For privacy reasons, we recommend keeping the opt-in enabled. In this case, the external map is only loaded after the user selects “Load map”.</translation>
    </message>
    <message>
        <source>Die Entscheidung über die Verwendung dieser Einstellung und deren datenschutzrechtliche Zulässigkeit liegt beim Ersteller bzw. Betreiber des QR-Codes. Der Veltrano und dessen Entwickler übernehmen keine Verantwortung für die konkrete Einbindung und Nutzung durch Dritte.</source>
        <translation>The creator or operator of the QR code is responsible for the use of this setting and for ensuring that its use complies with applicable data protection requirements. Veltrano and its developer are not responsible for the specific integration and use by third parties.</translation>
    </message>
    <message>
        <source>Anbieter</source>
        <translation>Provider</translation>
    </message>
</context>
<context>
    <name>GiroCodePage</name>
    <message>
        <source>EPC-Daten öffnen</source>
        <translation>Open EPC data</translation>
    </message>
    <message>
        <source>EPC-Daten speichern unter...</source>
        <translation>Save EPC data as...</translation>
    </message>
    <message>
        <source>EPC-QR-Code</source>
        <translation>EPC QR code</translation>
    </message>
    <message>
        <source>IBAN einfügen</source>
        <translation>Paste IBAN</translation>
    </message>
    <message>
        <source>IBAN aus der Zwischenablage einfügen und formatieren.</source>
        <translation>Paste the IBAN from your clipboard and format it.</translation>
    </message>
    <message>
        <source>SEPA-Überweisungen per EPC-QR-Code (European Payments Council) erstellen. Nicht benötigte Felder leer lassen. Entweder Referenz oder Verwendungszweck angeben.</source>
        <translation>Create SEPA transfers using the EPC QR code (European Payments Council). Leave any fields that are not required blank. Specify either a reference or a payment reference.</translation>
    </message>
    <message>
        <source>GiroCode (EPC-QR-Code)</source>
        <translation>GiroCode (EPC-QR-Code)</translation>
    </message>
    <message>
        <source>Betrag in Euro</source>
        <translation>Amount in Euro</translation>
    </message>
    <message>
        <source>IBAN Empfänger</source>
        <translation>IBAN Receiver</translation>
    </message>
    <message>
        <source>BIC Empfänger</source>
        <translation>BIC Receiver</translation>
    </message>
    <message>
        <source>Verwendungszweck</source>
        <translation>Intended use</translation>
    </message>
    <message>
        <source>Name des Empfängers</source>
        <translation>Name of the recipient</translation>
    </message>
    <message>
        <source>Hinweis an den Nutzer (max. 70 Zeichen (optional))</source>
        <translation>Note to the user (max. 70 characters (optional))</translation>
    </message>
    <message>
        <source>Referenz (nur, falls vorhanden)</source>
        <translation>Reference (only if available)</translation>
    </message>
    <message>
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Verwendungsschlüssel:</source>
        <translation>SEPA Purpose Code:</translation>
    </message>
    <message>
        <source>Datei...</source>
        <translation>File...</translation>
    </message>
    <message>
        <source>Hier können Sie Ihre eingegebenen Daten einzeln speichern.</source>
        <translation>Hier können Sie Ihre eingegebenen Daten einzeln speichern.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Hilfe zur Erstellung eines EPC-QR-Codes.</source>
        <translation>Help creating an EPC QR code.</translation>
    </message>
    <message>
        <source>Hier können Sie Ihre eingegebenen Daten einzeln speichern.</source>
        <comment>description</comment>
        <translation>Here you can save the data you entered one by one.</translation>
    </message>
</context>
<context>
    <name>IbanPage</name>
    <message>
        <source>Geben Sie hier Ihre IBAN und BIC Bankdaten ein, wenn Sie beispielsweise einen QR-Code mit einem Spendenaufruf generieren wollen. Der User sieht dann die Überweisungsdaten.</source>
        <translation>Enter your IBAN and BIC bank details here if you want to generate a QR-Code with an appeal for donations, for example. The user will then see the transfer data.</translation>
    </message>
    <message>
        <source>IBAN / BIC Bankdaten</source>
        <translation>IBAN / BIC bank details</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>BIC</source>
        <translation>BIC</translation>
    </message>
    <message>
        <source>Verwendungszweck</source>
        <translation>Intended use</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Kontoinhaber</source>
        <translation>Account holder</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Currency</translation>
    </message>
</context>
<context>
    <name>KontaktPage</name>
    <message>
        <source>vCard öffnen</source>
        <translation>vCard open</translation>
    </message>
    <message>
        <source>vCard speichern unter...</source>
        <translation>vCard save as...</translation>
    </message>
    <message>
        <source>vCard als *.vcf exportieren...</source>
        <translation>Export vCard as *.vcf...</translation>
    </message>
    <message>
        <source>vCard programmieren</source>
        <translation>Programming vCard</translation>
    </message>
    <message>
        <source>XML-Dateien (*.xml)</source>
        <translation>XML files (*.xml)</translation>
    </message>
    <message>
        <source>vCard-Dateien (*.vcf)</source>
        <translation>vCard files (*.vcf)</translation>
    </message>
    <message>
        <source>Kontakt (MeCard und vCard)</source>
        <translation>Contact (MeCard and vCard)</translation>
    </message>
    <message>
        <source>Die hier ausgefüllten Felder können beim Abscannen des QR-Codes direkt in das Telefonbuch des Anwenders gespeichert werden.</source>
        <translation>The fields filled in here can be saved directly in the user&apos;s phone book when the QR-Code is scanned.</translation>
    </message>
    <message>
        <source>Vorname / Nachname</source>
        <translation>First name / Last name</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Mehr Felder...</source>
        <translation>More fields...</translation>
    </message>
    <message>
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>vCard Datei...</source>
        <translation>vCard File...</translation>
    </message>
    <message>
        <source>Hier können Sie Ihre eingegebenen Daten einzeln speichern.</source>
        <translation>Hier können Sie Ihre eingegebenen Daten einzeln speichern.</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Hier können Sie Ihre eingegebenen Daten einzeln speichern.</source>
        <comment>description</comment>
        <translation>Here you can save the data you entered one by one.</translation>
    </message>
</context>
<context>
    <name>LinkCheck</name>
    <message>
        <source>URL zu kurz</source>
        <translation>URL too short</translation>
    </message>
    <message>
        <source>Die von Ihnen eingegebene Adresse ist noch zu kurz, um diese effektiv zu kürzen (%1 Zeichen von min. %2 Zeichen).</source>
        <translation>The address you entered is still too short to shorten it effectively (%1 Characters of at least %2 characters).</translation>
    </message>
    <message>
        <source>Geöffnet werden nur Links, die mit http://, https:// oder mailto: beginnen.</source>
        <translation>Only links that begin with http://, https:// or mailto: are opened.</translation>
    </message>
    <message>
        <source>Link nicht geöffnet</source>
        <translation>Link not opened</translation>
    </message>
</context>
<context>
    <name>LinkPage</name>
    <message>
        <source>Linkvorlage</source>
        <translation>Link template</translation>
    </message>
    <message>
        <source>Link aus der Zwischenablage einfügen.</source>
        <translation>Paste link from the clipboard.</translation>
    </message>
    <message>
        <source>Linkliste speichern/öffnen.</source>
        <translation>Save/open link list.</translation>
    </message>
    <message>
        <source>Link kürzen.</source>
        <translation>Shorten link.</translation>
    </message>
    <message>
        <source>Link im Browser öffnen.</source>
        <translation>Open link in browser.</translation>
    </message>
    <message>
        <source>Link kürzen</source>
        <translation>Link shorten</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Diese Funktion ist im Veltrano bereits implementiert und kann verwendet werden.</source>
        <translation>This feature is already implemented in Veltrano and can be used.</translation>
    </message>
    <message>
        <source>Da WhatsApp die Unterstützung von Benutzernamen schrittweise bereitstellt, kann es derzeit noch vorkommen, dass einzelne Benutzernamen nicht wie erwartet reagieren oder noch nicht unterstützt werden.</source>
        <translation>As WhatsApp is rolling out support for usernames gradually, some usernames may currently not respond as expected or may not yet be supported.</translation>
    </message>
    <message>
        <source>Bitte testen Sie den erstellten QR-Code daher vor der Verwendung. Sobald Ihr Benutzername von WhatsApp unterstützt wird, kann die Funktion entsprechend genutzt werden.</source>
        <translation>Please test the generated QR code before using it. Once your username is supported by WhatsApp, the feature can be used accordingly.</translation>
    </message>
    <message>
        <source>Verfügbarkeit, Funktionsweise und technische Umsetzung können sich durch Änderungen seitens WhatsApp jederzeit ändern.</source>
        <translation>Availability, functionality, and technical implementation may change at any time due to changes made by WhatsApp.</translation>
    </message>
    <message>
        <source>(Stand: 15.08.2026)</source>
        <translation>(As of: 15.08.2026)</translation>
    </message>
    <message>
        <source>TIPP: Link kürzen</source>
        <translation>TIP: Shorten link</translation>
    </message>
    <message>
        <source>Ihre eingegebene Adresse umfasst min. %1 Zeichen. Sie könnten diese zur besseren Darstellung kürzen über den Link-Kürzer im Programm.</source>
        <translation>The address you entered includes min. %1 Characters. You can shorten these for better display using the Link shortener in the programme.</translation>
    </message>
    <message>
        <source>%1 Vorlagen verfügbar</source>
        <translation>%1 Templates available</translation>
    </message>
    <message>
        <source>Link nicht geöffnet</source>
        <translation>Link not opened</translation>
    </message>
    <message>
        <source>Geöffnet werden nur Web- und E-Mail-Adressen (http, https, mailto) und die Adressen der Vorlagen (tel, SMSTO, facetime, market, viber, whatsapp).</source>
        <translation>Only web and e-mail addresses (http, https, mailto) and the addresses of the templates (tel, SMSTO, facetime, market, viber, whatsapp) are opened.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>URL/Link aus der Zwischenablage einfügen.</source>
        <translation>URL/Link aus der Zwischenablage einfügen.</translation>
    </message>
    <message>
        <source>URL/Link speichern</source>
        <translation>URL/Link speichern</translation>
    </message>
    <message>
        <source>URL/Link aus der Zwischenablage einfügen.</source>
        <comment>description</comment>
        <translation>Paste URL/link from the clipboard.</translation>
    </message>
    <message>
        <source>URL/Link speichern</source>
        <comment>description</comment>
        <translation>Save URL/link</translation>
    </message>
</context>
<context>
    <name>LinkTemplates</name>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende einen Benutzernamen ein.&lt;br&gt;Beim Abscannen des Codes wird die Seite dieses Benutzers aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://about.me/maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter a user name.&lt;br&gt;The page of this user is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://about.me/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;{ID}&lt;/b&gt; inklusive der geschweiften Klammern durch die ID Ihrer Amazon Wunschliste.&lt;br&gt;Beim Abscannen des Codes gelangt man direkt zur Wunschliste. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.amazon.de/hz/wishlist/ls/1A2B3C4D5E6F7 &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;{ID}&lt;/b&gt;, including the curly brackets, with the ID of your Amazon wish list.&lt;br&gt;Scanning the code leads directly to the wish list. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.amazon.de/hz/wishlist/ls/1A2B3C4D5E6F7 &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;id=&lt;/b&gt; den Paketnamen einer App ein.&lt;br&gt;Beim Abscannen des Codes wird diese App aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;market://details?id=com.example.app &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;id=&lt;/b&gt;, enter the package name of an app.&lt;br&gt;This app is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;market://details?id=com.example.app &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;DOMAIN.DE&lt;/b&gt; durch Ihre eigene Domain.&lt;br&gt;Nur für ein Bluesky-Konto, das mit einer eigenen Domain verbunden ist. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://bsky.app/profile/beispiel.de &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;DOMAIN.COM&lt;/b&gt; with your own domain.&lt;br&gt;Only for a Bluesky account that is connected to a domain of its own. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://bsky.app/profile/example.com &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;BENUTZERNAME&lt;/b&gt; durch Ihren Bluesky-Benutzernamen.&lt;br&gt;Beim Abscannen des Codes wird Ihr Profil aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://bsky.app/profile/maxmustermann.bsky.social &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;USERNAME&lt;/b&gt; with your Bluesky user name.&lt;br&gt;Your profile is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://bsky.app/profile/maxmustermann.bsky.social &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;[SENDUNGSNUMMER]&lt;/b&gt; inklusive der eckigen Klammern durch die Sendungsnummer.&lt;br&gt;Beim Abscannen des Codes wird die Sendungsverfolgung aufgerufen, die den Status der Sendung anzeigt. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;http://nolp.dhl.de/nextt-online-public/set_identcodes.do?lang=de&amp;idc=00340434161234567890&amp;rfn=&amp;extendedSearch=true &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;[SENDUNGSNUMMER]&lt;/b&gt;, including the square brackets, with the shipment number.&lt;br&gt;Scanning the code calls up the tracking page, which shows the status of the shipment. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;http://nolp.dhl.de/nextt-online-public/set_identcodes.do?lang=de&amp;idc=00340434161234567890&amp;rfn=&amp;extendedSearch=true &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;[TRACKING_ID]&lt;/b&gt; inklusive der eckigen Klammern durch die Paketnummer.&lt;br&gt;Beim Abscannen des Codes wird die Sendungsverfolgung aufgerufen, die den Status der Sendung anzeigt. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://tracking.dpd.de/parcelstatus?query=01234567890123&amp;locale=de_DE &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;[TRACKING_ID]&lt;/b&gt;, including the square brackets, with the consignment number.&lt;br&gt;Scanning the code calls up the tracking page, which shows the status of the shipment. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://tracking.dpd.de/parcelstatus?query=01234567890123&amp;locale=de_DE &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;mailto:&lt;/b&gt; die E-Mail-Adresse des Empfängers ein.&lt;br&gt;Beim Abscannen des Codes öffnet sich die Mail-App mit der vorbereiteten E-Mail. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;mailto:max.mustermann@example.com &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;mailto:&lt;/b&gt;, enter the recipient&apos;s e-mail address.&lt;br&gt;Scanning the code opens the mail app with the prepared e-mail. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;mailto:max.mustermann@example.com &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie hier einen &lt;b&gt;einzeiligen&lt;/b&gt; Text ein.  </source>
        <translation>Enter a &lt;b&gt;single-line&lt;/b&gt; text here.  </translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;pub:&lt;/b&gt; den Namen eines Entwicklers ein.&lt;br&gt;Beim Abscannen des Codes wird das Profil dieses Entwicklers in der Google Play App angezeigt. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;market://search?q=pub:ExampleSoft &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;pub:&lt;/b&gt;, enter the name of a developer.&lt;br&gt;The profile of this developer is shown in the Google Play app when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;market://search?q=pub:ExampleSoft &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende den Namen eines Facebook-Nutzers, einer Gruppe oder einer Seite ein.&lt;br&gt;Beim Abscannen des Codes wird diese Seite aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.facebook.com/maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter the name of a Facebook user, group or page.&lt;br&gt;This page is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.facebook.com/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;@&lt;/b&gt; die Facebook-ID des Nutzers ein.&lt;br&gt;Beim Abscannen des Codes wird der Kontakt dieses Nutzers aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://m.me/@maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;@&lt;/b&gt;, enter the user&apos;s Facebook ID.&lt;br&gt;The contact of this user is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://m.me/@maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;//&lt;/b&gt; eine Mobilfunknummer oder die für FaceTime registrierte E-Mail-Adresse ein.&lt;br&gt;Beim Abscannen des Codes startet der FaceTime-Anruf. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;facetime://max.mustermann@example.com &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;//&lt;/b&gt;, enter a mobile phone number or the e-mail address registered for FaceTime.&lt;br&gt;Scanning the code starts the FaceTime call. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;facetime://max.mustermann@example.com &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;BENUTZERNAME&lt;/b&gt; durch Ihren Flickr-Benutzernamen.&lt;br&gt;Um auf das Profil statt auf den Fotostream zu verlinken, ersetzen Sie &lt;b&gt;/photos/&lt;/b&gt; durch &lt;b&gt;/people/&lt;/b&gt;. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.flickr.com/photos/maxmustermann &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;USERNAME&lt;/b&gt; with your Flickr user name.&lt;br&gt;To link to the profile instead of the photostream, replace &lt;b&gt;/photos/&lt;/b&gt; with &lt;b&gt;/people/&lt;/b&gt;. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.flickr.com/photos/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende einen GitHub-Benutzernamen ein.&lt;br&gt;Beim Abscannen des Codes öffnet sich die Profilseite dieses Nutzers. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://github.com/maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter a GitHub user name.&lt;br&gt;The profile page of this user opens when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://github.com/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;BENUTZERNAME&lt;/b&gt; durch Ihren GitLab-Benutzernamen.&lt;br&gt;Beim Abscannen des Codes gelangt man zur Profilseite. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://gitlab.com/maxmustermann &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;USERNAME&lt;/b&gt; with your GitLab user name.&lt;br&gt;Scanning the code leads to the profile page. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://gitlab.com/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;[TRACKING_ID]&lt;/b&gt; und &lt;b&gt;[PLZ]&lt;/b&gt; durch die Paketnummer und die Postleitzahl.&lt;br&gt;Beim Abscannen des Codes öffnet sich die Sendungsverfolgung, die den Status der Sendung anzeigt. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://gls-group.com/track/12345678901/postalcode/10115 &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;[TRACKING_ID]&lt;/b&gt; and &lt;b&gt;[PLZ]&lt;/b&gt; with the consignment number and the postcode.&lt;br&gt;Scanning the code opens the tracking page, which shows the status of the shipment. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://gls-group.com/track/12345678901/postalcode/10115 &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;placeid=&lt;/b&gt; die Google Place ID des Unternehmens ein, das bewertet werden soll.&lt;br&gt;Wie Sie Ihre Place ID finden, steht in der Hilfe der Software; Sie können auch im Internet nach „Google Place ID“ suchen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://search.google.com/local/writereview?placeid=DEINE_PLACE_ID &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;placeid=&lt;/b&gt;, enter the Google Place ID of the business to be rated.&lt;br&gt;How to find your Place ID is explained in the software help; you can also search the web for “Google Place ID”. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://search.google.com/local/writereview?placeid=DEINE_PLACE_ID &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;TrackID=&lt;/b&gt; die Sendungsnummer ein.&lt;br&gt;Beim Abscannen des Codes öffnet sich die Sendungsverfolgung, die den Status der Sendung anzeigt. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://tracking.hermesworld.com/?TrackID=01234567890123 &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;TrackID=&lt;/b&gt;, enter the consignment number.&lt;br&gt;Scanning the code opens the tracking page, which shows the status of the shipment. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://tracking.hermesworld.com/?TrackID=01234567890123 &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;BENUTZERNAME&lt;/b&gt; vor dem Hostnamen durch Ihren imgbb-Benutzernamen.&lt;br&gt;Beim Abscannen des Codes wird Ihr Profil aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://maxmustermann.imgbb.com/ &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;USERNAME&lt;/b&gt; in front of the host name with your imgbb user name.&lt;br&gt;Your profile is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://maxmustermann.imgbb.com/ &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;BENUTZERNAME&lt;/b&gt; durch Ihren imgur-Benutzernamen.&lt;br&gt;Mit &lt;b&gt;/comments&lt;/b&gt; nach dem Benutzernamen verlinken Sie auf die Kommentare des Nutzers.&lt;br&gt;Weitere Tipps finden Sie in der Hilfe der Software. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://imgur.com/user/maxmustermann &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;USERNAME&lt;/b&gt; with your imgur user name.&lt;br&gt;Add &lt;b&gt;/comments&lt;/b&gt; after the user name to link to the user&apos;s comments.&lt;br&gt;You will find more tips in the software help. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://imgur.com/user/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende einen Benutzernamen ein.&lt;br&gt;Beim Abscannen des Codes wird die Seite dieses Nutzers aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.instagram.com/maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter a user name.&lt;br&gt;The page of this user is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.instagram.com/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;https://&lt;/b&gt; eine URL ein, welche direkt nach dem Scannen des Codes geöffnet werden soll. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.example.com &lt;/b&gt;</source>
        <translation>After &lt;b&gt;https://&lt;/b&gt;, enter a URL that should be opened directly after scanning the code. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.example.com &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;LATITUDE&lt;/b&gt; und &lt;b&gt;LONGITUDE&lt;/b&gt; durch den Breiten- und den Längengrad als Zahlen.&lt;br&gt;Nach dem Abscannen öffnet sich der Browser mit diesen Koordinaten als Zielpunkt. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://maps.google.com/?q=48.1374,11.5755 &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;LATITUDE&lt;/b&gt; and &lt;b&gt;LONGITUDE&lt;/b&gt; with the latitude and the longitude as numbers.&lt;br&gt;After scanning, the browser opens with these coordinates as the destination. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://maps.google.com/?q=48.1374,11.5755 &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;BENUTZERNAME&lt;/b&gt; durch Ihren LinkedIn-Benutzernamen.&lt;br&gt;Beim Abscannen des Codes gelangt man zur Profilseite. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.linkedin.com/in/maxmustermann &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;USERNAME&lt;/b&gt; with your LinkedIn user name.&lt;br&gt;Scanning the code leads to the profile page. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.linkedin.com/in/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;BENUTZERNAME&lt;/b&gt; durch den Benutzernamen Ihres Listed-Blogs.&lt;br&gt;Mit &lt;b&gt;/ARTIKELNUMMER&lt;/b&gt; am Ende verlinken Sie auf einen einzelnen Artikel.&lt;br&gt;Weitere Tipps finden Sie in der Hilfe der Software. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://listed.to/@maxmustermann &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;USERNAME&lt;/b&gt; with the user name of your Listed blog.&lt;br&gt;Add &lt;b&gt;/ARTICLE-ID&lt;/b&gt; at the end to link to a single article.&lt;br&gt;You will find more tips in the software help. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://listed.to/@maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;@&lt;/b&gt; Ihren Benutzernamen ein, sofern Ihr Konto auf der Instanz mastodon.social liegt.&lt;br&gt;Liegt Ihr Konto auf einer anderen Instanz, geben Sie zuerst diese an Stelle von mastodon.social ein.&lt;br&gt;Beim Abscannen des Codes wird die Profilseite aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://mastodon.social/@maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;@&lt;/b&gt;, enter your user name, provided your account is on the instance mastodon.social.&lt;br&gt;If your account is on another instance, first enter that instance in place of mastodon.social.&lt;br&gt;The profile page is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://mastodon.social/@maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;users=&lt;/b&gt; die Teams-Adresse (E-Mail) Ihres Chatpartners ein.&lt;br&gt;Wie Sie einen dauerhaften Besprechungslink erstellen, steht in der Hilfe der Software. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://teams.microsoft.com/l/chat/0/0?users=max.mustermann@firma.example &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;users=&lt;/b&gt;, enter the Teams address (e-mail) of your chat partner.&lt;br&gt;How to create a permanent meeting link is explained in the software help. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://teams.microsoft.com/l/chat/0/0?users=max.mustermann@company.example &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende Ihren eigenen Mixcloud-Benutzernamen ein.&lt;br&gt;Wer den Code abscannt, gelangt zu dieser Profilseite. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.mixcloud.com/maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter your own Mixcloud user name.&lt;br&gt;Whoever scans the code reaches this profile page. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.mixcloud.com/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;BENUTZERNAME&lt;/b&gt; durch Ihren Pinterest-Benutzernamen.&lt;br&gt;Beim Abscannen des Codes gelangt man zur Profilseite. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.pinterest.de/maxmustermann &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;USERNAME&lt;/b&gt; with your Pinterest user name.&lt;br&gt;Scanning the code leads to the profile page. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.pinterest.de/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende die Rufnummer mit Ländervorwahl ein.&lt;br&gt;Beim Abscannen des Codes wird der Kontakt dieses Nutzers aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://signal.me/#p/+49123456789 &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter the phone number with its country code.&lt;br&gt;The contact of this user is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://signal.me/#p/+49123456789 &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;SMSTO:&lt;/b&gt; eine Rufnummer ein, an welche die SMS gesendet werden soll.&lt;br&gt;Mit einem Doppelpunkt und Text nach der Rufnummer kann auch direkt der Nachrichtentext angegeben werden. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;SMSTO:0123456789 &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;SMSTO:&lt;/b&gt;, enter a phone number to which the SMS should be sent.&lt;br&gt;The message text can also be entered directly with a colon and text after the phone number. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;SMSTO:0123456789 &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende Ihren eigenen SoundCloud-Benutzernamen ein.&lt;br&gt;Wer den Code abscannt, gelangt zu dieser Profilseite. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://soundcloud.com/maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter your own SoundCloud user name.&lt;br&gt;Whoever scans the code reaches this profile page. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://soundcloud.com/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;tel:&lt;/b&gt; eine Rufnummer ein, welche nach dem Abscannen angerufen werden soll. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;tel:0123456789 &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;tel:&lt;/b&gt;, enter a phone number that should be called after scanning.  &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;tel:0123456789 &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende einen Benutzernamen ein.&lt;br&gt;Beim Abscannen des Codes wird der Kontakt dieses Nutzers aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://t.me/maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter a user name.&lt;br&gt;The contact of this user is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://t.me/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;@&lt;/b&gt; Ihren Threads-Profilnamen ein.&lt;br&gt;Beim Abscannen des Codes wird die Threads-Profilseite aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.threads.net/@maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;@&lt;/b&gt;, enter your Threads profile name.&lt;br&gt;The Threads profile page is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.threads.net/@maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende Ihre Threema-ID ein.&lt;br&gt;Beim Abscannen des Codes wird Ihr Kontakt aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://threema.id/ABCD1234 &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter your Threema ID.&lt;br&gt;Your contact is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://threema.id/ABCD1234 &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;BENUTZERNAME&lt;/b&gt; nach dem @ durch Ihren TikTok-Benutzernamen.&lt;br&gt;Beim Abscannen des Codes öffnet sich die Profilseite. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.tiktok.com/@maxmustermann &lt;/b&gt;</source>
        <translation>Replace &lt;b&gt;BENUTZERNAME&lt;/b&gt; after the @ with your TikTok user name.&lt;br&gt;The profile page opens when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.tiktok.com/@maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende einen Benutzernamen ein.&lt;br&gt;Beim Abscannen des Codes wird die Seite dieses Nutzers aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.tumblr.com/maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter a user name.&lt;br&gt;The page of this user is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.tumblr.com/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Nutzen Sie einen Bot bei Viber für automatisierte Nachrichten, dann geben Sie Ihre chatURI nach dem &lt;b&gt;=&lt;/b&gt; ein, welche Sie bei dem &lt;br&gt;Messenger Viber verwenden. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;viber://pa?chatURI=BENUTZERNAME  &lt;/b&gt;</source>
        <translation>If you use a bot on Viber for automated messages, enter your chatURI after the &lt;b&gt;=&lt;/b&gt; that you use on the &lt;br&gt;Viber messenger. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;viber://pa?chatURI=BENUTZERNAME  &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende einen Vimeo-Benutzernamen oder die ID eines Videos ein.&lt;br&gt;Beim Abscannen des Codes öffnet sich diese Seite. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://vimeo.com/maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter a Vimeo user name or the ID of a video.&lt;br&gt;This page opens when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://vimeo.com/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende eine Rufnummer ohne Klammern, Pluszeichen und Bindestriche ein: &lt;font color=&apos;#ff0000&apos;&gt;ohne führende Null! 49 = Deutschland&lt;/font&gt;&lt;br&gt;Wer den Code abscannt, kann direkt eine Nachricht an diese Nummer senden. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://wa.me/49123456789 &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter a phone number without brackets, plus signs or hyphens: &lt;font color=&apos;#ff0000&apos;&gt;without a leading zero! 49 = Germany&lt;/font&gt;&lt;br&gt;Whoever scans the code can send a message straight to this number. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://wa.me/49123456789 &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ersetzen Sie &lt;b&gt;BENUTZERNAME&lt;/b&gt; nach dem Schrägstrich durch Ihren bei WhatsApp registrierten Benutzernamen.&lt;br&gt;Beim Abscannen des Codes öffnet sich direkt ein Chat mit Ihnen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://wa.me/maxmustermann &lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;font color=&apos;#ff0000&apos;&gt;&lt;b&gt;Bitte beachten Sie, dass diese Funktion möglicherweise noch nicht für alle Nutzer verfügbar ist. &lt;/b&gt;&lt;/font&gt;</source>
        <translation>Replace &lt;b&gt;USERNAME&lt;/b&gt; after the slash with the user name you registered with WhatsApp.&lt;br&gt;Scanning the code opens a chat with you directly. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://wa.me/maxmustermann &lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;font color=&apos;#ff0000&apos;&gt;&lt;b&gt;Please note that this feature may not yet be available to all users. &lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende die ID des Kanals ein (in WhatsApp unter den Kanalinfos zu finden).&lt;br&gt;Beim Abscannen des Codes wird der WhatsApp-Kanal aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.whatsapp.com/channel/0029VaAbCdEfGhIjKlMnOp12 &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter the ID of the channel (shown in WhatsApp under the channel info).&lt;br&gt;Scanning the code calls up the WhatsApp channel. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.whatsapp.com/channel/0029VaAbCdEfGhIjKlMnOp12 &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;text=&lt;/b&gt; den entsprechenden Nachrichtentext ein, welcher dann vom Nutzer an einen seiner Kontakte seiner Wahl geschickt werden &lt;br&gt;kann. Ideal für Werbebotschaften (Profile, Produktlinks und mehr).&lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;whatsapp://send?text=Hier kommt dann einfach der Nachrichtentext hin. &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;text=&lt;/b&gt;, enter the corresponding message text, which the user can then send to a contact of their choice can. &lt;br&gt;Ideal for advertising messages (profiles, product links and more).&lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;whatsapp://send?text=The message text is then simply added here. &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende einen Benutzernamen ein.&lt;br&gt;Beim Abscannen des Codes wird die Seite dieses Nutzers aufgerufen. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://x.com/maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter a user name.&lt;br&gt;The page of this user is called up when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://x.com/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/channel/&lt;/b&gt; die ID oder den Namen Ihres Kanals ein.&lt;br&gt;Die ID finden Sie, wenn Sie sich bei YouTube anmelden und auf „Mein Kanal“ klicken. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.youtube.com/channel/UCaBcDeFgHiJkLmNoPqRsTuV &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/channel/&lt;/b&gt;, enter the ID or the name of your channel.&lt;br&gt;You find the ID by logging in to YouTube and clicking “My channel”. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.youtube.com/channel/UCaBcDeFgHiJkLmNoPqRsTuV &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/user/&lt;/b&gt; den Benutzernamen eines YouTube-Nutzers ein, der Filme veröffentlicht.&lt;br&gt;Beim Abscannen des Codes öffnet sich dieses Profil. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://www.youtube.com/user/maxmustermann &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/user/&lt;/b&gt;, enter the user name of a YouTube user who publishes films.&lt;br&gt;This profile opens when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://www.youtube.com/user/maxmustermann &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Geben Sie nach dem &lt;b&gt;/&lt;/b&gt; am Ende die ID eines YouTube-Videos ein.&lt;br&gt;Beim Abscannen des Codes öffnet sich das Video. &lt;br&gt;&lt;br&gt;Beispiel:&lt;br&gt;&lt;b&gt;https://youtu.be/AbCdEfGhIjK &lt;/b&gt;</source>
        <translation>After the &lt;b&gt;/&lt;/b&gt; at the end, enter the ID of a YouTube video.&lt;br&gt;The video opens when the code is scanned. &lt;br&gt;&lt;br&gt;Example:&lt;br&gt;&lt;b&gt;https://youtu.be/AbCdEfGhIjK &lt;/b&gt;</translation>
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
</context>
<context>
    <name>LogoPanel</name>
    <message>
        <source>Pixel im Quadrat</source>
        <translation>Pixels squared</translation>
    </message>
    <message>
        <source>Pixel pro Klick</source>
        <translation>Pixel per click</translation>
    </message>
    <message>
        <source>KI-Prompt-Generator öffnen</source>
        <translation>Open AI Prompt Generator</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Runter</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentrieren</source>
        <translation>Centring</translation>
    </message>
    <message>
        <source>Logovorlagen:</source>
        <translation>Logo templates:</translation>
    </message>
    <message>
        <source>Pixelgenaue Vergößerung/Verkleinerung</source>
        <translation>Pixel-precise enlargement/reduction</translation>
    </message>
    <message>
        <source>Bild an/aus</source>
        <translation>Logo on/off</translation>
    </message>
    <message>
        <source>Beim Vergrößern zentriert halten</source>
        <translation>Keep centred when enlarging</translation>
    </message>
    <message>
        <source>Bild wählen...</source>
        <translation>Select image...</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Gültigkeit prüfen</source>
        <translation>Check validity</translation>
    </message>
    <message>
        <source>Autom. anpassen</source>
        <translation>Auto adjust</translation>
    </message>
    <message>
        <source>%1 Pixel im Quadrat</source>
        <translation>%1 Pixels squared</translation>
    </message>
    <message>
        <source>%1 Vorlagen verfügbar</source>
        <translation>%1 Templates available</translation>
    </message>
    <message>
        <source>Keine Daten!</source>
        <translation>No Data!</translation>
    </message>
    <message>
        <source>Bitte geben Sie zuerst einen Wert ein, damit der QR-Code generiert werden kann.</source>
        <translation>Please enter a value first so that the QR code can be generated.</translation>
    </message>
    <message>
        <source>Pfad zum Bild/Logo ist nicht korrekt oder Bild/Logo ist nicht mehr vorhanden.</source>
        <translation>Path to image/logo is not correct or image/logo no longer exists.</translation>
    </message>
    <message>
        <source>Die Datei ist ungültig oder existiert nicht.</source>
        <translation>The file is not valid or does not exist.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>Bilddaten konnten nicht gelesen werden.</source>
        <translation>The picture data could not be read.</translation>
    </message>
    <message>
        <source>Der angegebene Pfad zur Grafikdatei ist fehlerhaft.</source>
        <translation>The given path to the picture file is wrong.</translation>
    </message>
    <message>
        <source>Evtl. wurde das Bild am ausgewählten Ort gelöscht oder verschoben.</source>
        <translation>The picture may have been deleted or moved from the chosen place.</translation>
    </message>
    <message>
        <source>Korrigieren Sie ggf. den Pfad bzw. öffnen Sie ein neues Bild.</source>
        <translation>Correct the path if need be, or open a new picture.</translation>
    </message>
    <message>
        <source>Problem mit Bilddatei</source>
        <translation>Problem with picture file</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Neues Bild</source>
        <translation>New picture</translation>
    </message>
    <message>
        <source>%1 Pixel pro Klick</source>
        <translation>%1 Pixel per click</translation>
    </message>
    <message>
        <source>Hilfe zur Logodatei</source>
        <translation>Help for the logo file</translation>
    </message>
    <message>
        <source>Hilfe zur Bedienung</source>
        <translation>Help for operation</translation>
    </message>
    <message>
        <source>Größe gefunden</source>
        <translation>Size found</translation>
    </message>
    <message>
        <source>Lesbarkeitstest erfolgreich bei maximaler Größe des Logos. Wenn Sie das Logo weiter vergrößern, dann testen Sie dies bitte manuell mit einem Lesegerät.</source>
        <translation>Legibility test successful at maximum logo size. If you want to enlarge the logo further, please test this manually with a reader.</translation>
    </message>
    <message>
        <source>Nicht lesbar</source>
        <translation>Not readable</translation>
    </message>
    <message>
        <source>Der QR-Code ist schon mit dem kleinsten Logo (%1 Pixel) nicht lesbar.</source>
        <translation>The QR code cannot be read even with the smallest logo (%1 pixels).</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Speichern unter...</source>
        <translation>&amp;Save as...</translation>
    </message>
    <message>
        <source>Mit &amp;Version 6.x</source>
        <translation>With &amp;version 6.x</translation>
    </message>
    <message>
        <source>&amp;GIF</source>
        <translation>&amp;GIF</translation>
    </message>
    <message>
        <source>&amp;HDR</source>
        <translation>&amp;HDR</translation>
    </message>
    <message>
        <source>&amp;WebP</source>
        <translation>&amp;WebP</translation>
    </message>
    <message>
        <source>TG&amp;A</source>
        <translation>TG&amp;A</translation>
    </message>
    <message>
        <source>SVG (ge&amp;rastert)</source>
        <translation>SVG (&amp;rasterized)</translation>
    </message>
    <message>
        <source>&amp;MarkDown</source>
        <translation>&amp;MarkDown</translation>
    </message>
    <message>
        <source>W&amp;ord</source>
        <translation>W&amp;ord</translation>
    </message>
    <message>
        <source>P&amp;DF</source>
        <translation>P&amp;DF</translation>
    </message>
    <message>
        <source>GiroC&amp;ode (EPC-QR-Code)</source>
        <translation>GiroC&amp;ode (EPC-QR-Code)</translation>
    </message>
    <message>
        <source>TOTP &amp;Code</source>
        <translation>TOTP Cod&amp;e</translation>
    </message>
    <message>
        <source>P&amp;DF Upload und Komprimierung</source>
        <translation>PDF &amp;upload and compression</translation>
    </message>
    <message>
        <source>&amp;Vorgefertigte Werkzeuge</source>
        <translation>P&amp;re-made tools</translation>
    </message>
    <message>
        <source>&amp;Fenster immer im Vordergrund halten</source>
        <translation>&amp;Always keep windows in the foreground</translation>
    </message>
    <message>
        <source>&amp;Was ist neu in dieser Version?</source>
        <translation>&amp;What&apos;s new in this version?</translation>
    </message>
    <message>
        <source>&amp;Veltrano (%1)</source>
        <translation>&amp;Veltrano (%1)</translation>
    </message>
    <message>
        <source>Zugriff für &amp;Betatester</source>
        <translation>Access for &amp;beta testers</translation>
    </message>
    <message>
        <source>Video&amp;anleitungen</source>
        <translation>Video&amp;anleitungen</translation>
    </message>
    <message>
        <source>Kostenloser &amp;Newsletter</source>
        <translation>Free &amp;newsletter</translation>
    </message>
    <message>
        <source>&amp;Facebook</source>
        <translation>&amp;Facebook</translation>
    </message>
    <message>
        <source>&amp;Instagram</source>
        <translation>&amp;Instagram</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Export QR-Code</source>
        <translation>&amp;Export QR-Code</translation>
    </message>
    <message>
        <source>&amp;JPG</source>
        <translation>&amp;JPG</translation>
    </message>
    <message>
        <source>&amp;PNG</source>
        <translation>&amp;PNG</translation>
    </message>
    <message>
        <source>&amp;TIFF</source>
        <translation>&amp;TIFF</translation>
    </message>
    <message>
        <source>&amp;BMP</source>
        <translation>&amp;BMP</translation>
    </message>
    <message>
        <source>&amp;SVG (!)</source>
        <translation>&amp;SVG (!)</translation>
    </message>
    <message>
        <source>&amp;EPS (!)</source>
        <translation>&amp;EPS (!)</translation>
    </message>
    <message>
        <source>Base&amp;64</source>
        <translation>Base&amp;64</translation>
    </message>
    <message>
        <source>&amp;PDF mit Beschreibung</source>
        <translation>&amp;PDF with description</translation>
    </message>
    <message>
        <source>PDF &amp;nur QR</source>
        <translation>PDF &amp;only QR</translation>
    </message>
    <message>
        <source>Seitenein&amp;richtung</source>
        <translation>Pa&amp;ge setup</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Widerrufen</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Alle&amp;s auswählen</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>QR-&amp;Vorlagen</source>
        <translation>QR-&amp;Templates</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;X (ehemals Twitter) Tweet</source>
        <translation>&amp;X (formerly Twitter) Tweet</translation>
    </message>
    <message>
        <source>Kont&amp;akt (vCard)</source>
        <translation>Co&amp;ntact (vCard)</translation>
    </message>
    <message>
        <source>&amp;WiFi (WLAN)</source>
        <translation>&amp;WiFi (WLAN)</translation>
    </message>
    <message>
        <source>Ter&amp;min</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>Ka&amp;rten</source>
        <translation>&amp;Maps</translation>
    </message>
    <message>
        <source>&amp;Geodaten (Karten)</source>
        <translation>&amp;Geodata (maps)</translation>
    </message>
    <message>
        <source>&amp;Ortung und Navigation</source>
        <translation>&amp;Localisation and navigation</translation>
    </message>
    <message>
        <source>&amp;PayPal</source>
        <translation>&amp;PayPal</translation>
    </message>
    <message>
        <source>&amp;Zahlung</source>
        <translation>&amp;Payment</translation>
    </message>
    <message>
        <source>&amp;Spende</source>
        <translation>&amp;Donation</translation>
    </message>
    <message>
        <source>&amp;Me</source>
        <translation>&amp;Me</translation>
    </message>
    <message>
        <source>&amp;IBAN / BIC Bankdaten</source>
        <translation>&amp;IBAN / BIC bank details</translation>
    </message>
    <message>
        <source>&amp;QR-Code programmieren</source>
        <translation>Pro&amp;gramming a QR-Code</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Untere Bedienelemente ein-/ausblenden</source>
        <translation>Show/hide &amp;lower operating elements</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Bewe&amp;rtung</source>
        <translation>Va&amp;luation</translation>
    </message>
    <message>
        <source>&amp;Supportforum</source>
        <translation>&amp;Supportforum</translation>
    </message>
    <message>
        <source>W&amp;ebsite</source>
        <translation>W&amp;ebsite</translation>
    </message>
    <message>
        <source>&amp;Kaffeespende</source>
        <translation>&amp;Coffee donation</translation>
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
        <source>Fens&amp;ter schließen</source>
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
        <source>Suchen &amp;und ersetzen</source>
        <translation>&amp;Search and replace</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>die Datei lässt sich nicht als Modul laden</source>
        <translation>the file cannot be loaded as a module</translation>
    </message>
    <message>
        <source>das Modul passt nicht zu dieser Version des Programms</source>
        <translation>the module does not fit this version of the program</translation>
    </message>
</context>
<context>
    <name>NetworkFault</name>
    <message>
        <source>Der Server %1 hat die Verbindung abgelehnt.</source>
        <translation>The server %1 refused the connection.</translation>
    </message>
    <message>
        <source>Der Server %1 hat die Verbindung vorzeitig beendet.</source>
        <translation>The server %1 closed the connection early.</translation>
    </message>
    <message>
        <source>Der Server %1 wurde nicht gefunden.</source>
        <translation>The server %1 was not found.</translation>
    </message>
    <message>
        <source>Der Server %1 hat nicht rechtzeitig geantwortet.</source>
        <translation>The server %1 did not answer in time.</translation>
    </message>
    <message>
        <source>Die Verbindung wurde abgebrochen.</source>
        <translation>The connection was broken off.</translation>
    </message>
    <message>
        <source>Die sichere Verbindung (TLS) zum Server %1 ist fehlgeschlagen.</source>
        <translation>The secure connection (TLS) to the server %1 failed.</translation>
    </message>
    <message>
        <source>Das Netzwerk ist nicht erreichbar.</source>
        <translation>The network cannot be reached.</translation>
    </message>
    <message>
        <source>Der Server %1 leitet die Anfrage nicht zulässig weiter.</source>
        <translation>The server %1 redirects the request in a way that is not allowed.</translation>
    </message>
    <message>
        <source>Der Proxy-Server ist nicht erreichbar.</source>
        <translation>The proxy server cannot be reached.</translation>
    </message>
    <message>
        <source>Der Proxy-Server verlangt eine Anmeldung.</source>
        <translation>The proxy server asks for a login.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Server %1 ist fehlgeschlagen (Netzwerkfehler %2).</source>
        <translation>The connection to the server %1 failed (network error %2).</translation>
    </message>
</context>
<context>
    <name>OrtungNavigationPage</name>
    <message>
        <source>Straße inkl. Hausnummer</source>
        <translation>Street incl. house number</translation>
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
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Ort anzeigen</source>
        <translation>Show location</translation>
    </message>
    <message>
        <source>Navigation vom Standort</source>
        <translation>Navigation from location</translation>
    </message>
    <message>
        <source>Ort in %1 anzeigen</source>
        <translation>Ort in %1 anzeigen</translation>
    </message>
    <message>
        <source>Erstellen Sie einen QR-Code, welcher direkt auf eine von Ihnen eingegebene Adresse verweist (in %1).</source>
        <translation>Erstellen Sie einen QR-Code, welcher direkt auf eine von Ihnen eingegebene Adresse verweist (in %1).</translation>
    </message>
    <message>
        <source>Navigation zur Adresse (mit %1)</source>
        <translation>Navigation zur Adresse (mit %1)</translation>
    </message>
    <message>
        <source>Erstellen Sie einen QR-Code, welcher eine direkte Navigation, ausgehend von Ihrem Standort, auf eine von Ihnen eingegebene Adresse anbietet (in %1).</source>
        <translation>Erstellen Sie einen QR-Code, welcher eine direkte Navigation, ausgehend von Ihrem Standort, auf eine von Ihnen eingegebene Adresse anbietet (in %1).</translation>
    </message>
    <message>
        <source>Erstellen Sie einen QR-Code, welcher eine direkte Navigation auf eine von Ihnen eingegebene Adresse anbietet (in %1).</source>
        <translation>Erstellen Sie einen QR-Code, welcher eine direkte Navigation auf eine von Ihnen eingegebene Adresse anbietet (in %1).</translation>
    </message>
    <message>
        <source>Keine Adresse</source>
        <translation>No address</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Adresse ein.</source>
        <translation>Please enter an address.</translation>
    </message>
    <message>
        <source>Anbieter</source>
        <translation>Provider</translation>
    </message>
</context>
<context>
    <name>OtpPayload</name>
    <message>
        <source>Der Sicherheitsschlüssel ist kein Base32-Schlüssel: Er darf nur die Buchstaben A bis Z und die Ziffern 2 bis 7 enthalten.</source>
        <translation>The security key is not a Base32 key: it may only contain the letters A to Z and the digits 2 to 7.</translation>
    </message>
    <message>
        <source>Der Sicherheitsschlüssel ist kein Base32-Schlüssel: Seine Länge passt zu keinem Schlüssel. Vermutlich fehlt ein Zeichen oder es ist eines zu viel.</source>
        <translation>The security key is not a Base32 key: its length fits no key. Probably a character is missing or there is one too many.</translation>
    </message>
</context>
<context>
    <name>PPMePage</name>
    <message>
        <source>Erzeugen Sie hier einen QR-Code über welchen Sie direkt eine Zahlung per PayPal enfordern können. Nutzen Sie dazu PayPal.Me.</source>
        <translation>Generate a QR-Code here with which you can directly request a payment via PayPal. Use PayPal.Me for this.</translation>
    </message>
    <message>
        <source>PayPal.Me</source>
        <translation>PayPal.Me</translation>
    </message>
    <message>
        <source>Ihr PayPal.Me Name</source>
        <translation>Your PayPal.Me name</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Wenn kein fester Betrag gewünscht ist, dieses Feld bitte leer lassen.</source>
        <translation>If no fixed amount is required, please leave this field blank.</translation>
    </message>
    <message>
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testing</translation>
    </message>
</context>
<context>
    <name>PPSpendePage</name>
    <message>
        <source>Geben Sie hier die benötigten Daten ein, um einen QR-Code für eine freie Spendenzahlung per PayPal zu generieren. Der Betrag wird dabei vom Spendenden entschieden.</source>
        <translation>Enter the required data here to generate a QR-Code for a free donation payment via PayPal. The amount is decided by the donor.</translation>
    </message>
    <message>
        <source>PayPal Spende</source>
        <translation>PayPal donation</translation>
    </message>
    <message>
        <source>PayPal E-Mail-Adresse des Empfängers</source>
        <translation>PayPal e-mail address of the recipient</translation>
    </message>
    <message>
        <source>Verwendungszweck</source>
        <translation>Intended use</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Currency</translation>
    </message>
</context>
<context>
    <name>PPZahlungPage</name>
    <message>
        <source>PayPal Zahlungsaufforderung</source>
        <translation>PayPal payment request</translation>
    </message>
    <message>
        <source>Geben Sie hier die benötigten Daten ein, um einen QR-Code für eine Bezahlung per PayPal zu generieren.</source>
        <translation>Enter the required data here to generate a QR-Code for payment via PayPal.</translation>
    </message>
    <message>
        <source>Artikelnr.</source>
        <translation>Item no.</translation>
    </message>
    <message>
        <source>Artikelbeschreibung</source>
        <translation>Article description</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>PayPal E-Mail-Adresse des Empfängers</source>
        <translation>PayPal e-mail address of the recipient</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Currency</translation>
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
    <name>DateControl</name>
    <message>
        <source>„%1“ ist kein gültiges Jahr. Es bleibt %2.</source>
        <translation>“%1” is not a valid year. It stays %2.</translation>
    </message>
</context>
<context>
    <name>PickerReading</name>
    <message>
        <source>„%1“ ist kein gültiges Datum. Es bleibt der %2.</source>
        <translation>“%1” is not a valid date. It stays %2.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gültige Uhrzeit. Es bleibt %2.</source>
        <translation>“%1” is not a valid time. It stays %2.</translation>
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
        <translation>The link is not opened: it is not a complete address.</translation>
    </message>
    <message>
        <source>Der Link wird nicht geöffnet: Adressen der Art „%1:“ öffnet das Programm nicht.</source>
        <translation>The link is not opened: the program does not open addresses of the type “%1:”.</translation>
    </message>
    <message>
        <source>Das E-Mail-Programm ließ sich nicht öffnen. Sie können die Adresse kopieren:

%1</source>
        <translation>The e-mail program could not be opened. You can copy the address:

%1</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht im Browser geöffnet werden. Sie können die Adresse kopieren und selbst im Browser öffnen:

%1</source>
        <translation>The page could not be opened in the browser. You can copy the address and open it in the browser yourself:

%1</translation>
    </message>
    <message>
        <source>Kein Programm dieses Systems hat den Link geöffnet. Sie können ihn kopieren:

%1</source>
        <translation>No program on this system opened the link. You can copy it:

%1</translation>
    </message>
    <message>
        <source>Der Ordner der Datei ließ sich nicht öffnen. Die Datei liegt hier, Sie können den Pfad kopieren:

%1</source>
        <translation>The file&apos;s folder could not be opened. The file is here; you can copy the path:

%1</translation>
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
    <name>PromptCanvasPage</name>
    <message>
        <source>Beschreiben Sie mit Ihrem Prompt die gewünschte QR-Code-Leinwand. Die KI erstellt das passende Design.</source>
        <translation>Describe the desired QR code canvas using your prompt. The AI will generate the matching design.</translation>
    </message>
    <message>
        <source>Stilrichtung:</source>
        <translation>Style Direction:</translation>
    </message>
    <message>
        <source>Beschreibung was auf das Bild soll:</source>
        <translation>Image description:</translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Farbharmonie zur Beschreibung:</source>
        <translation>Color harmony for the description:</translation>
    </message>
    <message>
        <source>Nutzungsvereinbarung erbitten</source>
        <translation>Request usage agreement</translation>
    </message>
    <message>
        <source>Prompt erstellen</source>
        <translation>Create prompt</translation>
    </message>
    <message>
        <source>Hilfe zum Prompt-Generator.</source>
        <translation>Help for Prompt generator.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Der generierte Prompt wird an die Zwischenablage übergeben.</source>
        <translation>The generated prompt is transferred to the clipboard.</translation>
    </message>
</context>
<context>
    <name>PromptHookPage</name>
    <message>
        <source>Ihre Eingabe (kurz und knapp):</source>
        <translation>Your input (short and concise):</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Verwende max.:</source>
        <translation>Use max.:</translation>
    </message>
    <message>
        <source>Keine Emojis</source>
        <translation>No Emojis</translation>
    </message>
    <message>
        <source>Keine Sonderzeichen außer ! ?</source>
        <translation>No special characters except ! ?</translation>
    </message>
    <message>
        <source>Keine Abkürzungen</source>
        <translation>No shortcuts</translation>
    </message>
    <message>
        <source>Klar, ruhig, professionell</source>
        <translation>Clear, calm, professional</translation>
    </message>
    <message>
        <source>Keine Hashtags</source>
        <translation>No Hashtags</translation>
    </message>
    <message>
        <source>Unterschiedliche Wortwahl</source>
        <translation>Different word choice</translation>
    </message>
    <message>
        <source>Mehrere Variationen</source>
        <translation>Multiple variations</translation>
    </message>
    <message>
        <source>Prompt erstellen</source>
        <translation>Create prompt</translation>
    </message>
    <message>
        <source>Der generierte Prompt wird an die Zwischenablage übergeben.</source>
        <translation>The generated prompt is transferred to the clipboard.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Hilfe zum Prompt-Generator.</source>
        <translation>Help for Prompt generator.</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Anzahl der Varianten</source>
        <translation>Number of variants</translation>
    </message>
</context>
<context>
    <name>PromptIconPage</name>
    <message>
        <source>Stilrichtung:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Emoji:</source>
        <translation>Emoji:</translation>
    </message>
    <message>
        <source>Emoji statt Symbol:</source>
        <translation>Emoji instead of symbol:</translation>
    </message>
    <message>
        <source>Hintergrund transparent</source>
        <translation>Transparent background</translation>
    </message>
    <message>
        <source>Nutzungsvereinbarung erbitten</source>
        <translation>Request usage agreement</translation>
    </message>
    <message>
        <source>Prompt erstellen</source>
        <translation>Create prompt</translation>
    </message>
    <message>
        <source>Hilfe zum Prompt-Generator.</source>
        <translation>Help for Prompt generator.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Der generierte Prompt wird an die Zwischenablage übergeben.</source>
        <translation>The generated prompt is transferred to the clipboard.</translation>
    </message>
</context>
<context>
    <name>PromptPage</name>
    <message>
        <source>Hilfe zum Prompt-Generator.</source>
        <translation>Help for Prompt generator.</translation>
    </message>
    <message>
        <source>Der generierte Prompt wird an die Zwischenablage übergeben.</source>
        <translation>The generated prompt is transferred to the clipboard.</translation>
    </message>
</context>
<context>
    <name>QrDecoder</name>
    <message>
        <source>Das Bild ist leer.</source>
        <translation>The picture is empty.</translation>
    </message>
    <message>
        <source>Das Lesen ist fehlgeschlagen: %1</source>
        <translation>Reading failed: %1</translation>
    </message>
    <message>
        <source>Das Lesen ist fehlgeschlagen.</source>
        <translation>Reading failed.</translation>
    </message>
    <message>
        <source>Für das Bild fehlt der Arbeitsspeicher.</source>
        <translation>There is not enough memory for the picture.</translation>
    </message>
    <message>
        <source>ZBar ließ sich nicht starten.</source>
        <translation>ZBar could not be started.</translation>
    </message>
    <message>
        <source>ZBar konnte das Bild nicht durchsuchen.</source>
        <translation>ZBar could not scan the picture.</translation>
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
    <name>RaziduzoSettings</name>
    <message>
        <source>Die Datei konnte nicht vollständig geschrieben werden.</source>
        <translation>the file could not be written completely.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner</source>
        <translation>&quot;%1&quot; is a file, not a folder</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner, keine Datei</source>
        <translation>&quot;%1&quot; is a folder, not a file</translation>
    </message>
    <message>
        <source>keine Berechtigung, in „%1“ zu schreiben</source>
        <translation>no permission to write in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>das System hat es abgelehnt, ihn anzulegen</source>
        <translation>the system refused to make it</translation>
    </message>
    <message>
        <source>(die Datei ist größer als %1 MB)</source>
        <translation>(the file is larger than %1 MB)</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: %2.</source>
        <translation>the folder &quot;%1&quot; could not be made: %2.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht als XML geschrieben werden.</source>
        <translation>the settings could not be written as XML.</translation>
    </message>
    <message>
        <source>Die Einstellungen bräuchten mehr als %1 MB, mehr als das Programm wieder einliest; die Datei bleibt, wie sie war.</source>
        <translation>the settings would take more than %1 MB, more than the program reads back; the file is left as it was.</translation>
    </message>
    <message>
        <source>Die Datei wurde als „%1“ aufbewahrt; das Programm arbeitet mit den Standardeinstellungen weiter.</source>
        <translation>The file was kept as &quot;%1&quot;; the program goes on with default settings.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht als „%1“ aufbewahrt werden. Sie bleibt, wie sie ist, und die Einstellungen werden nicht gespeichert, bis sie entfernt ist. Das Programm arbeitet mit den Standardeinstellungen weiter.</source>
        <translation>The file could not be kept as &quot;%1&quot;, so it is left as it is and settings are not saved until it is removed. The program goes on with default settings.</translation>
    </message>
    <message>
        <source>Die Datei bleibt, wie sie ist, und die Einstellungen werden nicht gespeichert, bis sie entfernt ist. Das Programm arbeitet mit den Standardeinstellungen weiter.</source>
        <translation>The file is left as it is and settings are not saved until it is removed. The program goes on with default settings.</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>die Datei endet vorzeitig, in Zeile %1</source>
        <translation>the file ends early, in line %1</translation>
    </message>
    <message>
        <source>Zeile %1 verweist auf ein Zeichen, das eine XML-Datei nicht aufnehmen kann</source>
        <translation>line %1 refers to a character that an XML file cannot hold</translation>
    </message>
    <message>
        <source>Zeile %1 enthält ein Zeichen, das dort nicht stehen darf: %2</source>
        <translation>line %1 holds a character that is not allowed there: %2</translation>
    </message>
    <message>
        <source>Dieser Wert bekommt seinen Standardwert.</source>
        <translation>This value takes its default.</translation>
    </message>
    <message>
        <source>Die Datei wurde, wie sie war, als „%1“ aufbewahrt.</source>
        <translation>The file was kept, as it was, as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Das Programm arbeitet mit den Standardeinstellungen weiter.</source>
        <translation>The program goes on with default settings.</translation>
    </message>
    <message>
        <source>Die Einstellungen vor dieser Stelle bleiben; die übrigen bekommen ihre Standardwerte.</source>
        <translation>The settings before this point stay; the others take their defaults.</translation>
    </message>
    <message>
        <source>Die übrigen Einstellungen bleiben.</source>
        <translation>The other settings stay.</translation>
    </message>
</context>
<context>
    <name>SavedListFile</name>
    <message>
        <source>„%1“ ist ein Ordner, keine Datei.</source>
        <translation>“%1” is a folder, not a file.</translation>
    </message>
    <message>
        <source>Die Datei ist kein UTF-8-Text.</source>
        <translation>The file is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Die Liste wird nicht gespeichert, damit die nicht lesbare Datei „%1“ erhalten bleibt.</source>
        <translation>The list is not saved, so that the unreadable file “%1” is kept.</translation>
    </message>
    <message>
        <source>Die Liste wird nicht gespeichert, damit die Datei „%1“, die größer als %2 MB ist, erhalten bleibt.</source>
        <translation>The list is not saved, so that the file “%1”, which is larger than %2 MB, is kept.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden.</source>
        <translation>The folder “%1” could not be created.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 MB und wird nicht gelesen.</source>
        <translation>The file is larger than %1 MB and is not read.</translation>
    </message>
    <message>
        <source>Die Liste wäre größer als %1 MB und könnte nicht wieder gelesen werden; sie wird nicht gespeichert. Bitte entfernen oder kürzen Sie Einträge.</source>
        <translation>The list would be larger than %1 MB and could not be read again; it is not saved. Please remove or shorten entries.</translation>
    </message>
</context>
<context>
    <name>SavedListWindow</name>
    <message>
        <source>Verwaltung bisheriger Links</source>
        <translation>Management of previous links</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Linkverwaltung</source>
        <translation>Link management</translation>
    </message>
    <message>
        <source>Hinterlegen Sie individuelle Links mit kurzen Kommentaren und nutzen Sie diese jederzeit zur QR-Code-Erstellung.</source>
        <translation>Store individual links with short comments and use them at any time to create QR codes.</translation>
    </message>
    <message>
        <source>Ihr Link wurde gespeichert und kann nun jederzeit wieder abgerufen werden.</source>
        <translation>Your link has been saved and can now be retrieved at any time.</translation>
    </message>
    <message>
        <source>Möchten Sie den ausgewählten Link wirklich löschen?</source>
        <translation>Do you really want to delete the selected link?</translation>
    </message>
    <message>
        <source>URL/Link löschen.</source>
        <translation>Delete URL/link.</translation>
    </message>
    <message>
        <source>URL/Link bearbeiten.</source>
        <translation>Edit URL/link.</translation>
    </message>
    <message>
        <source>Hilfe zur Linkliste.</source>
        <translation>Help for Link list.</translation>
    </message>
    <message>
        <source>Verwaltung bisheriger Werbetexte</source>
        <translation>Management of previous advertising texts</translation>
    </message>
    <message>
        <source>Werbetext</source>
        <translation>Advertising copy</translation>
    </message>
    <message>
        <source>Werbetextverwaltung</source>
        <translation>Advertising copy management</translation>
    </message>
    <message>
        <source>Speichern Sie individuelle Werbetexte mit Kommentaren und blenden Sie diese flexibel über oder unter Ihren QR-Codes ein – z.&#x202f;B. mit Hinweisen wie „HIER SCANNEN“ oder dem Namen Ihres Unternehmens oder Vereins.</source>
        <translation>Save individual advertising texts with comments and display them flexibly above or below your QR codes – e.g. with notes such as ‘SCAN HERE’ or the name of your company or association.</translation>
    </message>
    <message>
        <source>Ihr Werbetext wurde gespeichert und kann nun jederzeit wieder abgerufen werden.</source>
        <translation>Your advertising copy has been saved and can now be retrieved at any time.</translation>
    </message>
    <message>
        <source>Möchten Sie den ausgewählten Text wirklich löschen?</source>
        <translation>Do you really want to delete the selected text?</translation>
    </message>
    <message>
        <source>Werbetext löschen.</source>
        <translation>Delete advertising copy.</translation>
    </message>
    <message>
        <source>Werbetext bearbeiten.</source>
        <translation>Edit advertising copy.</translation>
    </message>
    <message>
        <source>Hilfe zur Werbetextverwaltung.</source>
        <translation>Help for advertising copy management.</translation>
    </message>
    <message>
        <source>Eintragen</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Auswahl übernehmen</source>
        <translation>Accept selection</translation>
    </message>
    <message>
        <source>Eingefügt am</source>
        <translation>Added on</translation>
    </message>
    <message>
        <source>Sicherung finden.</source>
        <translation>Find backup file.</translation>
    </message>
    <message>
        <source>Gesamte Liste leeren.</source>
        <translation>Empty the entire list.</translation>
    </message>
    <message>
        <source>URL/Link im Browser öffnen.</source>
        <translation>Open URL/link in browser.</translation>
    </message>
    <message>
        <source>Einträge: </source>
        <translation>Entries: </translation>
    </message>
    <message>
        <source>Fehler beim Speichern</source>
        <translation>Error when saving</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Erfolgreich gespeichert</source>
        <translation>Successfully saved</translation>
    </message>
    <message>
        <source>Die Datei bleibt, wie sie ist; die Liste wird nicht gespeichert, solange sie nicht gelesen werden kann.</source>
        <translation>The file is left as it is; the list is not saved as long as the file cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei wurde als „%1“ aufbewahrt.</source>
        <translation>The file was kept as “%1”.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen</source>
        <translation>Reading errors</translation>
    </message>
    <message>
        <source>Der bearbeitete Eintrag wurde inzwischen gelöscht. Mit „Eintragen“ wird er als neuer Eintrag angelegt.</source>
        <translation>The entry being edited has been deleted in the meantime. “Submit” adds it as a new entry.</translation>
    </message>
    <message>
        <source>Änderung gespeichert</source>
        <translation>Change saved</translation>
    </message>
    <message>
        <source>Ihre Änderung wurde erfolgreich übernommen.</source>
        <translation>Your change has been successfully applied.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Zeile aus.</source>
        <translation>Please select a line.</translation>
    </message>
    <message>
        <source>JA</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Bitte beachten Sie: Wenn Sie jetzt bestätigen, wird der Eintrag dauerhaft gelöscht und kann nicht wiederhergestellt werden.</source>
        <translation>Please note: If you confirm now, the entry will be permanently deleted and cannot be restored.</translation>
    </message>
    <message>
        <source>Möchten Sie gesamte Liste wirklich und vollständig löschen?</source>
        <translation>Do you really want to delete the entire list?</translation>
    </message>
    <message>
        <source>Bitte beachten Sie: Wenn Sie jetzt bestätigen, wird die GESAMTE LISTE dauerhaft gelöscht und kann nicht wiederhergestellt werden.</source>
        <translation>Please note: If you confirm now, the ENTIRE LIST will be permanently deleted and cannot be restored.</translation>
    </message>
    <message>
        <source>Konnte das ApplicationData-Verzeichnis nicht finden.</source>
        <translation>Could not find the ApplicationData directory.</translation>
    </message>
    <message>
        <source>Der Ordner VLNR wurde nicht gefunden.</source>
        <translation>The VLNR folder was not found.</translation>
    </message>
    <message>
        <source>Datei wurde nicht gefunden.</source>
        <translation>File was not found.</translation>
    </message>
    <message>
        <source>Keine unterstützte URL in der ersten Spalte.</source>
        <translation>No supported URL in the first column.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>unbekannter Fehler</source>
        <translation>unknown error</translation>
    </message>
</context>
<context>
    <name>StylePanel</name>
    <message>
        <source>Hintergrundfarbe %1</source>
        <translation>Background color %1</translation>
    </message>
    <message>
        <source>Vordergrundfarbe %1</source>
        <translation>Foreground color %1</translation>
    </message>
    <message>
        <source>Farbharmonie zwischen Hinter- und Vordergrund.</source>
        <translation>Colour harmony between background and foreground.</translation>
    </message>
    <message>
        <source>Hoher Kontrast zwischen Hinter- und Vordergrund.</source>
        <translation>High contrast between background and foreground.</translation>
    </message>
    <message>
        <source>Zufallsfarben mit Kontrastlogik.</source>
        <translation>Random colours with contrasting logic.</translation>
    </message>
    <message>
        <source>Farbe des QR-Codes</source>
        <translation>Colour of the QR-Code</translation>
    </message>
    <message>
        <source>Hex-Farbwert</source>
        <translation>Hex colour value</translation>
    </message>
    <message>
        <source>Farbe HG</source>
        <translation>Color BG</translation>
    </message>
    <message>
        <source>Farbe VG</source>
        <translation>Color FG</translation>
    </message>
    <message>
        <source>Versuchen Sie es doch einmal mit Zufallsfarben. Nutzen Sie die Icons.</source>
        <translation>Why not try random colors? Use the icons.</translation>
    </message>
    <message>
        <source>Einstellung der Matrix</source>
        <translation>Matrix settings</translation>
    </message>
    <message>
        <source>Scale-Faktor:</source>
        <translation>Scale-Factor:</translation>
    </message>
    <message>
        <source>Rand:</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>Fehlerkorrektur:</source>
        <translation>Error correction:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Tauscht die Farben (VG&lt;-&gt;HG)</source>
        <translation>Switch the colors (FG&lt;-&gt;BG)</translation>
    </message>
    <message>
        <source>Erzeugt pro Klick Zufallsfarben für VG und HG.</source>
        <translation>Generates random colors for FG and BG per click.</translation>
    </message>
    <message>
        <source>Niedrig (L)</source>
        <translation>Low (L)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Medium (M)</translation>
    </message>
    <message>
        <source>Besser (Q)</source>
        <translation>Better (Q)</translation>
    </message>
    <message>
        <source>Hoch (H)</source>
        <translation>High (H)</translation>
    </message>
    <message>
        <source>Hilfe zum Scale-Faktor</source>
        <translation>Help on the scale factor</translation>
    </message>
    <message>
        <source>Hilfe zur Fehlerkorrektur</source>
        <translation>Help for error correction</translation>
    </message>
    <message>
        <source>Aktiv = Alle Werte dieses Tabs werden gespeichert.</source>
        <translation>Active = All values in this tab are saved.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>keine Berechtigung</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the drive is read-only</translation>
    </message>
    <message>
        <source>der Datenträger ist voll</source>
        <translation>the drive is full</translation>
    </message>
    <message>
        <source>der zugeteilte Speicherplatz ist aufgebraucht</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>die Datei wäre größer, als die Grenze für Dateigrößen erlaubt</source>
        <translation>the file would be larger than the file size limit allows</translation>
    </message>
    <message>
        <source>die Datei oder der Ordner ist nicht vorhanden</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>das ist ein Ordner, keine Datei</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>ein Eintrag dieses Namens ist schon vorhanden</source>
        <translation>an entry of that name already exists</translation>
    </message>
    <message>
        <source>der Ordner ist nicht leer</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>der Pfad enthält zu viele Verknüpfungen</source>
        <translation>the path holds too many links</translation>
    </message>
    <message>
        <source>zu viele Dateien sind geöffnet</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>der Datenträger meldet einen Lese- oder Schreibfehler</source>
        <translation>the drive reports a read or write error</translation>
    </message>
    <message>
        <source>die Datei wird gerade benutzt</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>die Datei lässt sich nicht auf einen anderen Datenträger verschieben</source>
        <translation>the file cannot be moved to another drive</translation>
    </message>
    <message>
        <source>nicht genug Arbeitsspeicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>das Gerät ist nicht vorhanden</source>
        <translation>the device does not exist</translation>
    </message>
    <message>
        <source>die Datei ist gerade gesperrt</source>
        <translation>the file is locked at the moment</translation>
    </message>
    <message>
        <source>der Vorgang wurde unterbrochen</source>
        <translation>the operation was interrupted</translation>
    </message>
    <message>
        <source>Fehler %1 des Systems</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>die Datei ließ sich nicht lesen</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>die Datei ließ sich nicht schreiben</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <source>dem System fehlen die Mittel dafür (Speicher, Dateien)</source>
        <translation>the system lacks the resources for it (memory, files)</translation>
    </message>
    <message>
        <source>die Datei ließ sich nicht öffnen</source>
        <translation>the file could not be opened</translation>
    </message>
    <message>
        <source>der Vorgang wurde abgebrochen</source>
        <translation>the operation was cancelled</translation>
    </message>
    <message>
        <source>der Vorgang dauerte zu lange</source>
        <translation>the operation took too long</translation>
    </message>
    <message>
        <source>die Datei ließ sich nicht löschen</source>
        <translation>the file could not be deleted</translation>
    </message>
    <message>
        <source>die Datei ließ sich nicht umbenennen</source>
        <translation>the file could not be renamed</translation>
    </message>
    <message>
        <source>die Datei ließ sich nicht bearbeiten</source>
        <translation>the file could not be changed</translation>
    </message>
    <message>
        <source>die Datei ließ sich nicht kopieren</source>
        <translation>the file could not be copied</translation>
    </message>
    <message>
        <source>ein unbekannter Fehler des Systems</source>
        <translation>an unknown system error</translation>
    </message>
</context>
<context>
    <name>TempFolder</name>
    <message>
        <source>Im temporären Ordner „%1“ kann der Ordner für heruntergeladene Dateien (Update-Prüfung, Installationsprogramm) nicht angelegt werden: %2</source>
        <translation>The folder for downloaded files (update check, installer) cannot be created in the temporary folder “%1”: %2</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht vorhanden.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Die Rechte des Ordners lassen sich nicht auf den Besitzer beschränken.</source>
        <translation>The folder’s permissions cannot be restricted to its owner.</translation>
    </message>
</context>
<context>
    <name>TerminPage</name>
    <message>
        <source>Codieren Sie hier einen festgelegten Termin z. B. vor einer Veranstaltung. Der Endbenutzer scannt den QR-Code und kann den Termin im eigenen Kalender übernehmen.</source>
        <translation>Code a fixed date here, e.g. before an event. The end user scans the QR-Code and can add the appointment to their own calendar.</translation>
    </message>
    <message>
        <source>Termine / Kalendereintrag</source>
        <translation>Dates / Calendar entry</translation>
    </message>
    <message>
        <source>Titel des Termins</source>
        <translation>Title of the appointment</translation>
    </message>
    <message>
        <source>Beginn:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Ende:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Terminbeschreibung</source>
        <translation>Date description</translation>
    </message>
    <message>
        <source>Ortschaft / Anschrift</source>
        <translation>Town / Address</translation>
    </message>
    <message>
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>ganztägig</source>
        <translation>all day</translation>
    </message>
</context>
<context>
    <name>TextLinePanel</name>
    <message>
        <source>Textfarbe %1</source>
        <translation>Text color %1</translation>
    </message>
    <message>
        <source>KI-Prompt-Generator öffnen</source>
        <translation>Open AI Prompt Generator</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Pixel pro Klick</source>
        <translation>Pixel per click</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Runter</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentrieren</source>
        <translation>Centring</translation>
    </message>
    <message>
        <source>Schriftart:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Schriftgröße</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Buchstaben:</source>
        <translation>Letters:</translation>
    </message>
    <message>
        <source>Text an/aus</source>
        <translation>Text on/off</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Textfeld</source>
        <translation>Text field</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>GROSS</source>
        <translation>GREAT</translation>
    </message>
    <message>
        <source>Emojis</source>
        <translation>Emojis</translation>
    </message>
    <message>
        <source>Text aus der Zwischenablage einfügen.</source>
        <translation>Paste text from the clipboard.</translation>
    </message>
    <message>
        <source>Schriftgröße %1 Punkte</source>
        <translation>Font size %1 points</translation>
    </message>
    <message>
        <source>%1 Pixel pro Klick</source>
        <translation>%1 Pixel per click</translation>
    </message>
    <message>
        <source>Textlänge!</source>
        <translation>Text length!</translation>
    </message>
    <message>
        <source>Der Text passt nicht mehr vollständig in den sichtbaren Bereich des QR-Codes.</source>
        <translation>The text no longer fits entirely within the visible area of the QR code.</translation>
    </message>
    <message>
        <source>Die maximale Textlänge wird deutlich überschritten. Es ist ggf. Ratsam, hier entweder die Schriftgröße zu reduzieren oder den Text versuchen unter 60 Zeichen zu halten.</source>
        <translation>The maximum text length is significantly exceeded. It may be advisable to either reduce the font size or try to keep the text under 60 characters.</translation>
    </message>
    <message>
        <source>Keine Daten!</source>
        <translation>No Data!</translation>
    </message>
    <message>
        <source>Bitte geben Sie zuerst einen Wert ein, damit der QR-Code generiert werden kann.</source>
        <translation>Please enter a value first so that the QR code can be generated.</translation>
    </message>
    <message>
        <source>Aktiv = Textfarbe wird gespeichert.</source>
        <translation>Active = Text color will be saved.</translation>
    </message>
    <message>
        <source>Erzeugt pro Klick Zufallsfarben für den Text im QR.</source>
        <translation>Generates random colors for the text in the QR code with each click.</translation>
    </message>
    <message>
        <source>Übernehme die Farbe der Matrix als Textfarbe.</source>
        <translation>Use the matrix&apos;s color as the text color.</translation>
    </message>
    <message>
        <source>Werbetext speichern/öffnen.</source>
        <translation>Save/open advertising copy.</translation>
    </message>
    <message>
        <source>Hilfe zum Werbetext im QR</source>
        <translation>Help for advertising text in the QR</translation>
    </message>
    <message>
        <source>Text im QR-Code</source>
        <translation>Text in the QR code</translation>
    </message>
</context>
<context>
    <name>TextPage</name>
    <message>
        <source>%1 Zeichen</source>
        <translation>%1 Chars</translation>
    </message>
    <message>
        <source>Text aus Datei importieren.</source>
        <translation>Import text from file.</translation>
    </message>
    <message>
        <source>Textdateien (*.txt *.text)</source>
        <translation>Text files (*.txt *.text)</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Eingabe als &quot;Text im QR&quot; übernehmen</source>
        <translation>Use &quot;Text in QR&quot; as the input.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TextPageTools</name>
    <message>
        <source>Die Datei ist zu groß (%1 KB). Importiert werden Textdateien bis %2 KB.</source>
        <translation>The file is too large (%1 KB). Text files up to %2 KB are imported.</translation>
    </message>
    <message>
        <source>%1 Zeichen</source>
        <translation>%1 Chars</translation>
    </message>
    <message>
        <source>Die Datei ist keine UTF-8-Textdatei und wurde nicht importiert.</source>
        <translation>The file is not a UTF-8 text file and was not imported.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden: %2</source>
        <translation>The file “%1” could not be opened: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelesen werden: %2</source>
        <translation>The file “%1” could not be read: %2</translation>
    </message>
</context>
<context>
    <name>Toolbar_QR</name>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Vorlagen</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Überprüfung</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Leinwände</source>
        <translation>Canvases</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Supportforum</source>
        <translation>Supportforum</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>TGA</translation>
    </message>
    <message>
        <source>SVG (!)</source>
        <translation>SVG (!)</translation>
    </message>
    <message>
        <source>SVG (gerastert)</source>
        <translation>SVG (rasterized)</translation>
    </message>
    <message>
        <source>EPS (!)</source>
        <translation>EPS (!)</translation>
    </message>
    <message>
        <source>Base64</source>
        <translation>Base64</translation>
    </message>
    <message>
        <source>MarkDown</source>
        <translation>MarkDown</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF mit Beschreibung</source>
        <translation>PDF with description</translation>
    </message>
    <message>
        <source>PDF nur QR</source>
        <translation>PDF only QR</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>X (ehemals Twitter) Tweet</source>
        <translation>X (formerly Twitter) Tweet</translation>
    </message>
    <message>
        <source>Kontakt (vCard)</source>
        <translation>Contact (vCard)</translation>
    </message>
    <message>
        <source>WiFi (WLAN)</source>
        <translation>WiFi (WLAN)</translation>
    </message>
    <message>
        <source>Termin</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Karten</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Geodaten (Karten)</source>
        <translation>Geodata (maps)</translation>
    </message>
    <message>
        <source>Ortung und Navigation</source>
        <translation>Localisation and navigation</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>PayPal: Zahlung</source>
        <translation>PayPal: Payment</translation>
    </message>
    <message>
        <source>PayPal: Spende</source>
        <translation>PayPal: Donation</translation>
    </message>
    <message>
        <source>PayPal: Me</source>
        <translation>PayPal: Me</translation>
    </message>
    <message>
        <source>IBAN / BIC Bankdaten</source>
        <translation>IBAN / BIC Bank details</translation>
    </message>
    <message>
        <source>GiroCode (EPC-QR-Code)</source>
        <translation>GiroCode (EPC-QR-Code)</translation>
    </message>
    <message>
        <source>TOTP Code</source>
        <translation>TOTP Code</translation>
    </message>
    <message>
        <source>PDF Upload und Komprimierung</source>
        <translation>PDF upload and compression</translation>
    </message>
    <message>
        <source>Vorgefertigte Werkzeuge</source>
        <translation>Pre-made tools</translation>
    </message>
    <message>
        <source>QR-Code programmieren</source>
        <translation>Programming a QR code</translation>
    </message>
    <message>
        <source>URL-Kürzer</source>
        <translation>URL Shorter</translation>
    </message>
    <message>
        <source>Linkverwaltung</source>
        <translation>Link management</translation>
    </message>
    <message>
        <source>Werbetextverwaltung</source>
        <translation>Advertising management</translation>
    </message>
    <message>
        <source>URL-Encoder</source>
        <translation>URL Encoder</translation>
    </message>
    <message>
        <source>Prompt-Generator</source>
        <translation>Prompt generator</translation>
    </message>
    <message>
        <source>Meine PDFs (Cloud)</source>
        <translation>My PDFs (Cloud)</translation>
    </message>
    <message>
        <source>Code bearbeiten</source>
        <translation>Edit code</translation>
    </message>
    <message>
        <source>&amp;JPEG</source>
        <translation>&amp;JPEG</translation>
    </message>
    <message>
        <source>&amp;PNG</source>
        <translation>&amp;PNG</translation>
    </message>
    <message>
        <source>&amp;TIFF</source>
        <translation>&amp;TIFF</translation>
    </message>
    <message>
        <source>&amp;BMP</source>
        <translation>&amp;BMP</translation>
    </message>
    <message>
        <source>&amp;GIF</source>
        <translation>&amp;GIF</translation>
    </message>
    <message>
        <source>&amp;HDR</source>
        <translation>&amp;HDR</translation>
    </message>
    <message>
        <source>&amp;WebP</source>
        <translation>&amp;WebP</translation>
    </message>
    <message>
        <source>TG&amp;A</source>
        <translation>TG&amp;A</translation>
    </message>
    <message>
        <source>&amp;SVG (!)</source>
        <translation>&amp;SVG (!)</translation>
    </message>
    <message>
        <source>SVG (ge&amp;rastert)</source>
        <translation>SVG (&amp;rasterized)</translation>
    </message>
    <message>
        <source>&amp;EPS (!)</source>
        <translation>&amp;EPS (!)</translation>
    </message>
    <message>
        <source>Base&amp;64</source>
        <translation>Base&amp;64</translation>
    </message>
    <message>
        <source>&amp;MarkDown</source>
        <translation>&amp;MarkDown</translation>
    </message>
    <message>
        <source>W&amp;ord</source>
        <translation>W&amp;ord</translation>
    </message>
    <message>
        <source>P&amp;DF</source>
        <translation>P&amp;DF</translation>
    </message>
    <message>
        <source>&amp;PDF mit Beschreibung</source>
        <translation>&amp;PDF with description</translation>
    </message>
    <message>
        <source>PDF &amp;nur QR</source>
        <translation>PDF &amp;only QR</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;X (ehemals Twitter) Tweet</source>
        <translation>&amp;X (formerly Twitter) Tweet</translation>
    </message>
    <message>
        <source>Kont&amp;akt (vCard)</source>
        <translation>Co&amp;ntact (vCard)</translation>
    </message>
    <message>
        <source>&amp;WiFi (WLAN)</source>
        <translation>&amp;WiFi (WLAN)</translation>
    </message>
    <message>
        <source>Ter&amp;min</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>Ka&amp;rten</source>
        <translation>&amp;Maps</translation>
    </message>
    <message>
        <source>&amp;Geodaten (Karten)</source>
        <translation>&amp;Geodata (maps)</translation>
    </message>
    <message>
        <source>&amp;Ortung und Navigation</source>
        <translation>&amp;Localisation and navigation</translation>
    </message>
    <message>
        <source>&amp;PayPal</source>
        <translation>&amp;PayPal</translation>
    </message>
    <message>
        <source>PayPal: &amp;Zahlung</source>
        <translation>PayPal: &amp;Payment</translation>
    </message>
    <message>
        <source>PayPal: &amp;Spende</source>
        <translation>PayPal: &amp;Donation</translation>
    </message>
    <message>
        <source>PayPal: &amp;Me</source>
        <translation>PayPal: &amp;Me</translation>
    </message>
    <message>
        <source>&amp;IBAN / BIC Bankdaten</source>
        <translation>&amp;IBAN / BIC Bank details</translation>
    </message>
    <message>
        <source>GiroC&amp;ode (EPC-QR-Code)</source>
        <translation>GiroC&amp;ode (EPC-QR-Code)</translation>
    </message>
    <message>
        <source>TOTP &amp;Code</source>
        <translation>TOTP Cod&amp;e</translation>
    </message>
    <message>
        <source>P&amp;DF Upload und Komprimierung</source>
        <translation>PDF &amp;upload and compression</translation>
    </message>
    <message>
        <source>&amp;Vorgefertigte Werkzeuge</source>
        <translation>P&amp;re-made tools</translation>
    </message>
    <message>
        <source>&amp;QR-Code programmieren</source>
        <translation>Pro&amp;gramming a QR code</translation>
    </message>
    <message>
        <source>URL-&amp;Kürzer</source>
        <translation>URL &amp;Shorter</translation>
    </message>
    <message>
        <source>&amp;Linkverwaltung</source>
        <translation>&amp;Link management</translation>
    </message>
    <message>
        <source>&amp;Werbetextverwaltung</source>
        <translation>&amp;Advertising management</translation>
    </message>
    <message>
        <source>URL-&amp;Encoder</source>
        <translation>URL &amp;Encoder</translation>
    </message>
    <message>
        <source>&amp;Prompt-Generator</source>
        <translation>&amp;Prompt generator</translation>
    </message>
    <message>
        <source>Meine P&amp;DFs (Cloud)</source>
        <translation>My P&amp;DFs (Cloud)</translation>
    </message>
    <message>
        <source>Code &amp;bearbeiten</source>
        <translation>Edit &amp;code</translation>
    </message>
</context>
<context>
    <name>TotpPage</name>
    <message>
        <source>Hier haben Sie die Möglichkeit, einen QR-Code für sog. Time-based One-time Password (TOTP) zu generieren. Geben Sie dazu die E-Mail-Adresse und den statischen Sicherheitsschlüssel ein.</source>
        <translation>Here you have the option of generating a QR-Code for so-called Time-based One-time Password (TOTP). To do this, enter the e-mail address and the static security key.</translation>
    </message>
    <message>
        <source>TOTP Code</source>
        <translation>TOTP Code</translation>
    </message>
    <message>
        <source>E-Mail-Adresse</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Herausgeber</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Sicherheitsschlüssel</source>
        <translation>Security key</translation>
    </message>
    <message>
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>TweetPage</name>
    <message>
        <source>%1 Zeichen</source>
        <translation>%1 Chars</translation>
    </message>
    <message>
        <source>Hilfe und Beispiel für einen X (ehemals Twitter) Tweet</source>
        <translation>Help and example for an X (formerly Twitter) tweet</translation>
    </message>
    <message>
        <source>Geben Sie hier einen Text ein, welcher nach dem Abscannen vom Nutzer auf X (ehemals Twitter) gepostet werden kann.</source>
        <translation>Enter a text here which can be posted by the user on X (formerly Twitter) after scanning.</translation>
    </message>
    <message>
        <source>X (ehemals Twitter) Tweet</source>
        <translation>X (formerly Twitter) Tweet</translation>
    </message>
    <message>
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>Tweet</source>
        <translation>Tweet</translation>
    </message>
</context>
<context>
    <name>UnmadePicture</name>
    <message>
        <source>Das Bild des QR-Codes ist zu groß und konnte nicht erstellt werden.</source>
        <translation>The QR code&apos;s picture is too large and could not be made.</translation>
    </message>
    <message>
        <source>Textzeile zu groß</source>
        <translation>Text line too large</translation>
    </message>
    <message>
        <source>Die Textzeile ist größer, als der QR-Code es zulässt. Wählen Sie eine kleinere Schrift oder einen größeren QR-Code.</source>
        <translation>The text line is larger than the QR code allows. Choose a smaller font or a larger QR code.</translation>
    </message>
</context>
<context>
    <name>HandOutGate</name>
    <message>
        <source>Es gibt keine Daten, die verarbeitet werden können.</source>
        <translation>There is no data that can be processed.</translation>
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
        <source>Der QR-Code wurde nicht vollständig erzeugt</source>
        <translation>The QR code was not created completely</translation>
    </message>
</context>
<context>
    <name>VlnDocument</name>
    <message>
        <source>Der Text wäre größer als %1 MB und könnte nicht wieder geöffnet werden.</source>
        <translation>The text would be larger than %1 MB and could not be opened again.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für einen QR-Code-Inhalt.</source>
        <translation>The file is too large for the content of a QR code.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Textdatei.</source>
        <translation>The file is not a text file.</translation>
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
        <source>Das Dokument wäre größer als %1 MB und könnte nicht wieder geöffnet werden.</source>
        <translation>The document would be larger than %1 MB and could not be opened again.</translation>
    </message>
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
</context>
<context>
    <name>WifiPage</name>
    <message>
        <source>Wifi / WLAN</source>
        <translation>Wifi / WLAN</translation>
    </message>
    <message>
        <source>Passwort / Netzwerkschlüssel</source>
        <translation>Password / network key</translation>
    </message>
    <message>
        <source>SSID (Name des Netzwerks)</source>
        <translation>SSID (Name of the network)</translation>
    </message>
    <message>
        <source>Verschlüsselung</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>Verschlüsselung:</source>
        <translation>Encryption:</translation>
    </message>
    <message>
        <source>Geben Sie hier die Daten des WLAN-Netzes ein, mit welchem Sie über den QR-Code verbunden werden wollen. Klicken Sie danach auf &quot;Generieren&quot;, um den QR-Code zu erstellen.</source>
        <translation>Enter the data of the Wi-Fi network to which you want to be connected via the QR-Code. Then click on &quot;Generate&quot; to create the QR code.</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>SSID ist versteckt</source>
        <translation>SSID is hidden</translation>
    </message>
    <message>
        <source>Generieren</source>
        <translation>Generate</translation>
    </message>
</context>
<context>
    <name>WordDocument</name>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Schlagwörter</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Das Word-Dokument wurde gespeichert. In %1 wurde ein Zeichen weggelassen, das ein Word-Dokument nicht aufnehmen kann (ein Steuerzeichen, ein halbes Ersatzzeichenpaar, U+FFFE oder U+FFFF).</source>
        <translation>The Word document has been saved. In %1 a character was left out that a Word document cannot hold (a control character, half of a surrogate pair, U+FFFE or U+FFFF).</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>XmlText</name>
    <message>
        <source>Der Wert „%1“ enthält ein Zeichen, das eine XML-Datei nicht aufnehmen kann (ein Steuerzeichen, ein halbes Ersatzzeichenpaar, U+FFFE oder U+FFFF).</source>
        <translation>The value “%1” holds a character that an XML file cannot hold (a control character, half of a surrogate pair, U+FFFE or U+FFFF).</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht als XML geschrieben werden.</source>
        <translation>The file could not be written as XML.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Keine Eingabe</source>
        <translation>No input</translation>
    </message>
    <message>
        <source>Es gibt keine Daten die verarbeitet werden können.</source>
        <translation>There is no data to process.</translation>
    </message>
    <message>
        <source>Es gibt keine Daten, die verarbeitet werden können.</source>
        <translation>There is no data that can be processed.</translation>
    </message>
    <message>
        <source>QR-Code in die Zwischenablage kopieren</source>
        <translation>Copy QR code to the clipboard</translation>
    </message>
    <message>
        <source>QR-Code mit Leinwand</source>
        <translation>QR code with canvas</translation>
    </message>
    <message>
        <source>Farben und Größe</source>
        <translation>Colours and size</translation>
    </message>
    <message>
        <source>Logo im QR-Code</source>
        <translation>Logo in the QR code</translation>
    </message>
    <message>
        <source>Text im QR-Code</source>
        <translation>Text in the QR code</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>QR-Code befindet sich in der Zwischenablage.</source>
        <translation>QR code is in the clipboard.</translation>
    </message>
    <message>
        <source>Mein erster QR-Code!</source>
        <translation>My first QR code!</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Logo im QR</source>
        <translation>Logo in QR</translation>
    </message>
    <message>
        <source>Text im QR</source>
        <translation>Text in QR</translation>
    </message>
    <message>
        <source>Überprüfung</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>Vordergrund deaktiviert</source>
        <translation>Foreground deactivated</translation>
    </message>
    <message>
        <source>Das Fenster wird nicht länger zwingend im Vordergrund gehalten.</source>
        <translation>The window is no longer necessarily kept in the foreground.</translation>
    </message>
    <message>
        <source>Vordergrund aktiviert</source>
        <translation>Foreground activated</translation>
    </message>
    <message>
        <source>Fenster wird gezwungen im Vordergrund zu bleiben.</source>
        <translation>Window is forced to remain in the foreground.</translation>
    </message>
    <message>
        <source>Das Element „%1“ enthält einen Wert außerhalb von %2 bis %3: „%4“.</source>
        <translation>The element “%1” holds a value outside %2 to %3: “%4”.</translation>
    </message>
    <message>
        <source>Das Element „%1“ enthält mehr als %2 Zeichen.</source>
        <translation>The element “%1” holds more than %2 characters.</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Die von Ihnen angelegte Datei wurde gespeichert.</source>
        <translation>The file you created has been saved.</translation>
    </message>
    <message>
        <source>Die Schriftart des Dokuments gibt es auf diesem Rechner nicht; die bisherige Schriftart bleibt.</source>
        <translation>The document&apos;s font is not installed on this computer; the current font stays.</translation>
    </message>
    <message>
        <source>Die Textzeile des Dokuments lag zu weit vom QR-Code entfernt; sie wurde näher an den QR-Code gerückt.</source>
        <translation>The document&apos;s text line lay too far from the QR code; it was moved closer to the QR code.</translation>
    </message>
    <message>
        <source>QR-Code-Vorschau</source>
        <translation>QR code preview</translation>
    </message>
    <message>
        <source>Textzeile verschoben</source>
        <translation>Text line moved</translation>
    </message>
    <message>
        <source>Die Textzeile passte nicht mehr vollständig in das Bild; sie wurde näher an den QR-Code gerückt.</source>
        <translation>The text line no longer fitted wholly into the picture; it was moved closer to the QR code.</translation>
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
    <message>
        <source>Der Ordner der Settings-Datei ließ sich nicht öffnen. Die Datei liegt hier, Sie können den Pfad kopieren:

%1</source>
        <translation>The folder of the settings file could not be opened. The file is here; you can copy its path:

%1</translation>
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
    <message>
        <source>Lizenzhinweise</source>
        <translation>Licence notices</translation>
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
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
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
        <source>Bewertung: %1 von 5 Sternen</source>
        <translation>Rating: %1 of 5 stars</translation>
    </message>
    <message>
        <source>Bewertung: noch keine</source>
        <translation>Rating: none yet</translation>
    </message>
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
    <message>
        <source>Das E-Mail-Programm ließ sich nicht öffnen. Sie können die Nachricht kopieren und selbst senden:</source>
        <translation>The mail program could not be opened. You can copy the message and send it yourself:</translation>
    </message>
    <message>
        <source>An:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Betreff:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht im Browser geöffnet werden. Sie können die Adresse kopieren und selbst im Browser öffnen:</source>
        <translation>The page could not be opened in the browser. You can copy the address and open it in your browser yourself:</translation>
    </message>
</context>
<context>
    <name>frmChecker</name>
    <message>
        <source>Ergebnistext</source>
        <translation>Result text</translation>
    </message>
    <message>
        <source>Details des Lesers</source>
        <translation>Reader details</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Wird geprüft …</source>
        <translation>Checking …</translation>
    </message>
    <message>
        <source>Kein lesbares Bild für Testverfahren %1!</source>
        <translation>No readable picture for test method %1!</translation>
    </message>
    <message>
        <source>Micro-QR-Codes werden nicht geprüft.</source>
        <translation>Micro QR codes are not checked.</translation>
    </message>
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
    <message>
        <source>Kein lesbares Bild zum Prüfen.</source>
        <translation>No readable picture to check.</translation>
    </message>
    <message>
        <source>Prüfzone</source>
        <translation>Check zone</translation>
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
        <source>Nachricht im Klartext</source>
        <translation>Plain text message</translation>
    </message>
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
        <source>Passwort zum Entschlüsseln</source>
        <comment>screen reader</comment>
        <translation>Password for decryption</translation>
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
    <message>
        <source>Werkzeug</source>
        <translation>Tool</translation>
    </message>
</context>
<context>
    <name>frmLeinwand</name>
    <message>
        <source>Leinwand mit QR-Code</source>
        <translation>Canvas with QR code</translation>
    </message>
    <message>
        <source>Lesbarkeit wird geprüft …</source>
        <translation>Checking readability …</translation>
    </message>
    <message>
        <source>Lesbar: zxing-cpp und ZBar lesen den Code auf der Leinwand.</source>
        <translation>Readable: zxing-cpp and ZBar read the code on the canvas.</translation>
    </message>
    <message>
        <source>Nicht lesbar: %1</source>
        <translation>Not readable: %1</translation>
    </message>
    <message>
        <source>Nur als PNG und kopiert lesbar: %1</source>
        <translation>Readable only as PNG and when copied: %1</translation>
    </message>
    <message>
        <source>Der QR-Code ist zu klein, um gelesen zu werden. Vergrößern Sie den QR-Code.</source>
        <translation>The QR code is too small to be read. Make the QR code larger.</translation>
    </message>
    <message>
        <source>Dem QR-Code fehlt ein heller Rand. Geben Sie ihm einen Rand, oder legen Sie ihn auf einen helleren, ruhigeren Hintergrund.</source>
        <translation>The QR code lacks a light margin. Give it a border, or place it on a lighter, calmer background.</translation>
    </message>
    <message>
        <source>Der QR-Code hebt sich zu wenig vom Hintergrund ab. Wählen Sie einen Hintergrund mit mehr Kontrast.</source>
        <translation>The QR code does not stand out enough from the background. Choose a background with more contrast.</translation>
    </message>
    <message>
        <source>Als JPEG gespeichert ist der QR-Code nicht lesbar. Speichern Sie als PNG, oder vergrößern Sie den QR-Code.</source>
        <translation>Saved as JPEG, the QR code cannot be read. Save it as PNG, or make the QR code larger.</translation>
    </message>
    <message>
        <source>Nicht lesbar</source>
        <translation>Not readable</translation>
    </message>
    <message>
        <source>Lesbarkeit nicht geprüft</source>
        <translation>Legibility not checked</translation>
    </message>
    <message>
        <source>Die Prüfung der Lesbarkeit brach ab; ob der QR-Code lesbar ist, ist nicht bekannt.</source>
        <translation>The legibility check broke off; whether the QR code can be read is not known.</translation>
    </message>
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
        <translation>The background picture “%1” could not be loaded.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu klein.</source>
        <translation>The picture “%1” is too small.</translation>
    </message>
    <message>
        <source>Das Bild ist zu klein.</source>
        <translation>The picture is too small.</translation>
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
        <source>Nur MarkDown in Zwischenablage kopieren</source>
        <translation>Copy only MarkDown to clipboard</translation>
    </message>
    <message>
        <source>Hilfe zum MarkDown-Export</source>
        <translation>Help for MarkDown export</translation>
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
        <source>Breite in Pixel</source>
        <translation>Width in pixels</translation>
    </message>
    <message>
        <source>Höhe in Pixel</source>
        <translation>Height in pixels</translation>
    </message>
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
    <message>
        <source>Text oberhalb</source>
        <translation>Text above</translation>
    </message>
    <message>
        <source>Text unterhalb</source>
        <translation>Text below</translation>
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
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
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
        <source>Fens&amp;ter schließen</source>
        <translation>&amp;Close window</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Widerrufen</source>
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
        <source>Suchen &amp;und ersetzen</source>
        <translation>&amp;Search and replace</translation>
    </message>
    <message>
        <source>QR-Code generieren...</source>
        <translation>Generate QR-Code...</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Der Text enthielt Nullzeichen (NUL), die eine Textdatei nicht enthalten kann. Sie wurden beim Speichern weggelassen.</source>
        <translation>The text contained null characters (NUL), which a text file cannot hold. They were left out when saving.</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Der Text konnte nicht gedruckt werden: Es ist kein Drucker eingerichtet, oder der Drucker ist nicht bereit.</source>
        <translation>The text could not be printed: no printer is set up, or the printer is not ready.</translation>
    </message>
    <message>
        <source>HTML-Code</source>
        <translation>HTML code</translation>
    </message>
</context>
<context>
    <name>frmPrompt</name>
    <message>
        <source>KI Prompt-Generator</source>
        <translation>AI Prompt Generator</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Prompt-Generator</source>
        <translation>Prompt-Generator</translation>
    </message>
    <message>
        <source>Erstellen Sie hier einen professionellen Prompt, welchen Sie an Ihre bevorzugte KI zur Generierung eines Logos/Icons, Hooks oder einer Leinwand übergeben können. Es werden keine Daten aus Ihrem QR-Code übertragen!</source>
        <translation>Create a professional prompt here, which you can send to your preferred AI to generate a logo/icon, hook or canvas. No data from your QR code will be transferred!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier aus, welchen Prompt-Generator Sie benötigen.</source>
        <translation>Please select which prompt generator you need.</translation>
    </message>
    <message>
        <source>Logos od. Symbole innerhalb des QR-Codes</source>
        <translation>Logos or symbols inside the QR code</translation>
    </message>
    <message>
        <source>Werbetext (Hook), ober- od. unterhalb des QR-Codes</source>
        <translation>Advertising text (hook), above or below the QR code</translation>
    </message>
    <message>
        <source>Leinwände für kreative Köpfe</source>
        <translation>Canvases for creative minds</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Es gibt noch keinen Prompt: bitte zuerst einen Prompt erstellen.</source>
        <translation>There is no prompt yet: please create a prompt first.</translation>
    </message>
    <message>
        <source>Der generierte Prompt wurde an die Zwischenablage übergeben.</source>
        <translation>The generated prompt has been copied to the clipboard.</translation>
    </message>
    <message>
        <source>Der Standardbrowser konnte nicht gestartet werden.</source>
        <translation>The default browser could not be started.</translation>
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
    <message>
        <source>Der Kürzungsdienst leitet an eine andere Adresse weiter (erlaubt ist nur seine eigene). Dorthin wurde nichts gesendet.</source>
        <translation>The shortening service redirects to another address (only its own is allowed). Nothing was sent there.</translation>
    </message>
    <message>
        <source>Öffnet die Online-Hilfe</source>
        <translation>Opens the online help</translation>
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
        <source>Der Update-Server leitet die Anfrage weiter, ohne die Versionsangabe zu liefern.</source>
        <translation>The update server redirects the request without delivering the version information.</translation>
    </message>
    <message>
        <source>Auf dem Update-Server ist ein Fehler aufgetreten (Status %1). Bitte versuchen Sie es später noch einmal.</source>
        <translation>An error occurred on the update server (status %1). Please try again later.</translation>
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
    <message>
        <source>Der Update-Server leitet an einen anderen Server weiter; das ist nicht erlaubt.</source>
        <translation>The update server redirects to another server; that is not allowed.</translation>
    </message>
    <message>
        <source>Der Download wird an einen anderen Server weitergeleitet (%1); das ist nicht erlaubt.</source>
        <translation>The download is redirected to another server (%1); that is not allowed.</translation>
    </message>
    <message>
        <source>Veltrano startet heruntergeladene Programme nicht selbst, und der Ordner mit dem Installationsprogramm ließ sich nicht öffnen. Kopieren Sie die Datei von hier an einen Ort Ihrer Wahl: Der Ordner wird beim Beenden von Veltrano gelöscht.

%1</source>
        <translation>Veltrano does not start downloaded programs itself, and the folder with the installer could not be opened. Copy the file from here to a place of your choice: the folder is deleted when Veltrano quits.

%1</translation>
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
        <source>Erstellt mit dem Veltrano für %1.</source>
        <translation>Created with the Veltrano for %1.</translation>
    </message>
    <message>
        <source>QR, Matrix, Druck</source>
        <translation>QR, matrix, print</translation>
    </message>
    <message>
        <source>Exportierter QR-Code als WORD-Datei.</source>
        <translation>Exported QR-Code as WORD file.</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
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
<context>
    <name>modalContainerExit</name>
    <message>
        <source>Programm beenden</source>
        <translation>Exit programme</translation>
    </message>
    <message>
        <source>Wollen Sie das Programm komplett beenden?</source>
        <translation>Do you want to close the programme completely?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>tooltipContainerVC3</name>
    <message>
        <source>Ihr QR-Code</source>
        <translation>Your QR-Code</translation>
    </message>
    <message>
        <source>Größe: %1</source>
        <translation>Size: %1</translation>
    </message>
    <message>
        <source>Scale-Faktor:  %1</source>
        <translation>Scale factor:  %1</translation>
    </message>
    <message>
        <source>Rand: %1 px</source>
        <translation>Edge: %1 px</translation>
    </message>
    <message>
        <source>Fehlerkorrektur: %1</source>
        <translation>Error correction: %1</translation>
    </message>
    <message>
        <source>Farbe HG: %1</source>
        <translation>Color BG: %1</translation>
    </message>
    <message>
        <source>Farbe VG: %1</source>
        <translation>Color FG: %1</translation>
    </message>
</context>
</TS>
