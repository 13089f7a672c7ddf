/*
 * Exercises the saving and loading of contact and EPC data files, the vCard export and the text
 * import, with real files on disk. The helpers build filled records or raw XML documents;
 * round-trip tests send a record through write and read and compare the two, while refusal tests
 * damage one detail of a valid document and want an error and an empty record. Qt Test calls
 * initTestCase first, which sets the application version that the layout tests later find in the
 * files, and runs a test once per row of the matching _data function. The tests share one
 * temporary folder and reuse file names in it, so a test that needs particular earlier contents
 * writes them itself.
 */
#include "support/FileSizeLimit.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "app/FileSizeLimitSignal.h"
#include "generation/content/ContactFile.h"
#include "generation/content/DataFileXml.h"
#include "generation/content/EpcFile.h"
#include "generation/content/TextPageTools.h"
#include "support/TestMain.h"

// addColumn and QFETCH carry the values of a row by their meta type, so both record types have to
// be declared here, outside the unnamed namespace and before the first test uses them.
Q_DECLARE_METATYPE(ContactData)
Q_DECLARE_METATYPE(EpcForm)

namespace {

// A contact with every text field filled with a different value, so that two fields swapped in
// writing or reading show up in a comparison. Tests take a copy and change just what their case is
// about.
ContactData fullContact()
{
    ContactData d;
    d.format = ContactFormat::VCard3;
    d.form.name = QStringLiteral("Last;First");
    d.form.street = QStringLiteral("Street 1");
    d.form.postalCode = QStringLiteral("12345");
    d.form.city = QStringLiteral("Town");
    d.form.country = QStringLiteral("Land A");
    d.form.phone = QStringLiteral("+00 11");
    d.form.mobile = QStringLiteral("+00 22");
    d.form.email = QStringLiteral("a@example.com");
    d.form.web = QStringLiteral("https://example.com");
    d.form.organisation = QStringLiteral("Org A");
    d.form.title = QStringLiteral("Chef");
    d.form.department = QStringLiteral("Dept B");
    d.form.fax = QStringLiteral("+00 33");
    // Month and day have no leading zeros; the round trip expects the text back exactly like this,
    // not as a reformatted date.
    d.form.birthday = QStringLiteral("2001-3-9");
    // A backslash followed by the letter n, two characters and not a line break. The layout test
    // expects them unchanged in the file.
    d.form.note = QStringLiteral("one\\ntwo");
    d.form.addressType = 0;
    // The four type values alternate between 0 and 1, so that a value written to its neighbour's
    // element is noticed.
    d.form.phoneType = 1;
    d.form.faxType = 0;
    d.form.emailType = 1;
    return d;
}

// The payment counterpart of fullContact. Blanks in the account number and the comma in the amount
// are part of the text and have to survive as they are. The reference stays empty so that the
// layout test also sees an empty element, and row 27 appears there as the Base64 text of "27".
EpcForm fullEpc()
{
    EpcForm f;
    f.holder = QStringLiteral("Muster GmbH");
    f.remittance = QStringLiteral("Spende 2024");
    f.iban = QStringLiteral("DE89 3704 0044 0532 0130 00");
    f.bic = QStringLiteral("ABCDDEFF");
    f.amount = QStringLiteral("12,50");
    f.reference = QString();
    f.notice = QStringLiteral("Danke");
    f.purposeRow = 27;
    return f;
}

// The names of the record's children in file order, and the text of each.
QList<QPair<QString, QString>> recordChildren(const QByteArray& document, const QString& record)
{
    // Reads with a plain XML reader instead of the classes under test, so the layout checks do not
    // depend on their parser. A child that itself has child elements would stop the reading with
    // an error and give a shorter list.
    QList<QPair<QString, QString>> children;
    QXmlStreamReader xml(document);
    while (xml.readNextStartElement()) {
        // Going on without skipping steps into the root, so the next start element found is one of
        // its children. Other elements are skipped whole, which keeps their contents from being
        // taken for records.
        if (xml.name() == QLatin1String("VLNR"))
            continue;
        if (xml.name() != record) {
            xml.skipCurrentElement();
            continue;
        }
        // The order in which the two arguments are evaluated does not matter: after
        // readElementText the reader stands on the end tag, which has the same name as the start
        // tag.
        while (xml.readNextStartElement())
            children << qMakePair(xml.name().toString(), xml.readElementText());
    }
    return children;
}

QByteArray contactDocument(const QByteArray& inner)
{
    return "<?xml version=\"1.0\"?><VLNR><vCard>" + inner + "</vCard></VLNR>";
}

// The smallest contact record the reader takes: 23 elements, all that are written except Version.
// Exactly one of the three formats is True and the four types are 0. The refusal rows replace
// pieces of this text literally, so changing its spelling here can turn a replacement into a no-op
// and leave the row with a valid document.
QByteArray validContactInner()
{
    return "<MeCard>True</MeCard><vCard3>False</vCard3><vCard4>False</vCard4><Name>N</Name>"
           "<Strasse/><PLZ/><Ort/><Land/><Telefon/><Mobil/><EMail/><HTTP/><Firma/><Beruf/>"
           "<Abteilung/><Fax/><Geburtstag/><chkGeburtstag>False</chkGeburtstag><Notiz/>"
           "<vCardArtAdr>0</vCardArtAdr><vCardArtTel>0</vCardArtTel><vCardArtFax>0</vCardArtFax>"
           "<vCardArtMail>0</vCardArtMail>";
}

QByteArray epcDocument(const QByteArray& inner)
{
    return "<?xml version=\"1.0\"?><VLNR><EPC>" + inner + "</EPC></VLNR>";
}

// The EPC values are Base64: TQ== is "M" and MA== is "0", the purpose row. Empty elements stand
// for empty fields. As with the contact text, the refusal rows search for these exact strings.
QByteArray validEpcInner()
{
    return "<Kontoinhaber>TQ==</Kontoinhaber><Verwendungszweck/><IBAN/><BIC/><Betrag/><Referenz/>"
           "<Hinweis/><Zweckcode>MA==</Zweckcode>";
}

// Gives back the full path, or an empty string if the file could not be opened or took fewer bytes
// than given. The file is closed when the function returns, so the caller can read it at once.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// The marker text keeps a file that cannot be opened apart from an empty one; otherwise a
// comparison with empty contents would pass although the file is missing.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// Each group of tests covers one file kind: contact data, EPC data, the writing common to both,
// the vCard export and the text import. The slots run in the order they are declared, but none of
// them relies on files left by an earlier one.
class TestContentFiles : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and takes its contents with it when it is destroyed.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // The files carry this version in their last element, and both layout tests compare it, so
        // it has to be set before anything is serialised. The reader does not insist on it: a file
        // with version 9.9 or with none is accepted.
        QCoreApplication::setApplicationVersion(QStringLiteral("7.8.1.1"));
        QVERIFY(m_dir.isValid());
        // The part of the program's start-up that the full-disk cases rely on.
        Startup::SurviveFileSizeLimit();
    }

    // --- contact data file ---

    void contactRoundTrip_data()
    {
        QTest::addColumn<ContactData>("data");
        QTest::newRow("all empty") << ContactData();
        QTest::newRow("every field") << fullContact();
        ContactData four = fullContact();
        four.format = ContactFormat::VCard4;
        // The flag and the empty date go together here; contactFileLayout sets the flag with a
        // date still filled in.
        four.noBirthday = true;
        four.form.birthday.clear();
        QTest::newRow("vCard 4 without birthday") << four;
        ContactData special = fullContact();
        special.format = ContactFormat::MeCard;
        // Characters with a meaning in XML, in vCard or MeCard text, or outside ASCII. The literal
        // "&amp;" in the organisation must come back as five characters, not as a single
        // ampersand, and the blanks around the city must not be trimmed.
        special.form.name = QStringLiteral("Müller & Söhne <GmbH>;Jörg \"Jo\"");
        special.form.street = QStringLiteral("Straße 1; Hof, links: \\ oben");
        special.form.organisation = QStringLiteral("5 € ß ]]> &amp;");
        special.form.note = QStringLiteral("Zeile 1\\nZeile 2");
        special.form.city = QStringLiteral("  Köln  ");
        QTest::newRow("markup, umlauts, euro, blanks") << special;
        ContactData breaks = fullContact();
        // XML readers turn a raw CR LF or a lone CR into LF, so this row passes only if the writer
        // protects the carriage returns in a value. All three kinds of line end have to come back
        // as they were.
        breaks.form.note = QStringLiteral("a\r\nb\nc\rd");
        breaks.form.title = QStringLiteral("\ttab");
        QTest::newRow("real line breaks and tabs") << breaks;
    }
    void contactRoundTrip()
    {
        QFETCH(ContactData, data);
        const QString path = m_dir.filePath(QStringLiteral("contact.xml"));
        QCOMPARE(ContactFile::write(path, data), QString());
        const ContactFile::Read read = ContactFile::read(path);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.data, data);
        QCOMPARE(read.data.form.note, data.form.note);
    }

    // Pins the element names, their order and the way truth values are spelled, since these make
    // up the file format. The numbers below are positions in the names list: 17 is chkGeburtstag,
    // set from noBirthday, 18 the note and 20 the phone type.
    void contactFileLayout()
    {
        ContactData data = fullContact();
        data.noBirthday = true;
        const QByteArray document = ContactFile::serialise(data);
        const auto children = recordChildren(document, QStringLiteral("vCard"));
        const QStringList names = {"MeCard",      "vCard3",      "vCard4",        "Name",    "Strasse",
                                   "PLZ",         "Ort",         "Land",          "Telefon", "Mobil",
                                   "EMail",       "HTTP",        "Firma",         "Beruf",   "Abteilung",
                                   "Fax",         "Geburtstag",  "chkGeburtstag", "Notiz",   "vCardArtAdr",
                                   "vCardArtTel", "vCardArtFax", "vCardArtMail",  "Version"};
        QCOMPARE(children.size(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(children.at(i).first, names.at(i));
        QCOMPARE(children.at(0).second, QStringLiteral("False"));
        QCOMPARE(children.at(1).second, QStringLiteral("True"));
        QCOMPARE(children.at(17).second, QStringLiteral("True"));
        QCOMPARE(children.at(18).second, QStringLiteral("one\\ntwo"));
        QCOMPARE(children.at(20).second, QStringLiteral("1"));
        QCOMPARE(children.at(23).second, QStringLiteral("7.8.1.1"));
        // Our text files end their lines with CR LF, and every line does.
        QVERIFY(document.contains("\r\n"));
        // Equal counts mean that no line feed stands without a carriage return before it.
        QCOMPARE(document.count("\n"), document.count("\r\n"));
        // An empty contact still writes every element.
        QCOMPARE(recordChildren(ContactFile::serialise(ContactData()), QStringLiteral("vCard")).size(), 24);
    }

    void contactReadsAnyOrder_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("name");
        QByteArray reversed;
        {
            // Takes the children of a real serialised contact and writes them back to front, so
            // Version comes first and Name near the end. The values are escaped again because the
            // reader has already resolved their markup.
            const auto children = recordChildren(ContactFile::serialise(fullContact()), QStringLiteral("vCard"));
            for (auto it = children.crbegin(); it != children.crend(); ++it)
                reversed += "<" + it->first.toUtf8() + ">" + it->second.toHtmlEscaped().toUtf8() + "</"
                            + it->first.toUtf8() + ">";
        }
        QTest::newRow("elements reversed") << contactDocument(reversed) << "Last;First";
        // Unknown elements are passed over together with what is nested in them, and of two Name
        // elements the first one counts: the result is "N", not "second".
        QTest::newRow("other version, extra elements, repeated name") << contactDocument(
            "<Extra><Deep>x</Deep></Extra>" + validContactInner() + "<Name>second</Name><Version>9.9</Version>")
                                                                      << "N";
        QTest::newRow("no version") << contactDocument(validContactInner()) << "N";
    }
    void contactReadsAnyOrder()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, name);
        const ContactFile::Read read = ContactFile::parse(document);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.data.form.name, name);
    }

    void contactRefused_data()
    {
        QTest::addColumn<QByteArray>("document");
        // The first rows damage a complete file as the program writes it. Cutting off four bytes
        // leaves every value intact and only the end of the document open, and still the file has
        // to be refused.
        const QByteArray valid = ContactFile::serialise(fullContact());
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("no XML") << QByteArray("MECARD:N:Muster;;");
        QTest::newRow("truncated in the middle") << valid.left(valid.size() / 2);
        QTest::newRow("truncated before the end") << valid.left(valid.size() - 4);
        QTest::newRow("unclosed value") << contactDocument("<Name>x");
        QTest::newRow("other root") << QByteArray("<settings><vCard/></settings>");
        QTest::newRow("an EPC data file") << EpcFile::serialise(fullEpc());
        // The record counts only as a direct child of the root; one level further down it is not
        // looked for.
        QTest::newRow("record nested too deep")
            << QByteArray("<VLNR><x><vCard>" + validContactInner() + "</vCard></x></VLNR>");
        // The text is built anew before each row because replace changes it in place. Without that
        // the defects would add up, and a row could be refused for the fault of the row before.
        QString inner = QString::fromUtf8(validContactInner());
        QTest::newRow("value missing") << contactDocument(inner.replace("<Name>N</Name>", "").toUtf8());
        inner = QString::fromUtf8(validContactInner());
        QTest::newRow("truth value in lower case")
            << contactDocument(inner.replace("<MeCard>True", "<MeCard>true").toUtf8());
        inner = QString::fromUtf8(validContactInner());
        QTest::newRow("type out of range")
            << contactDocument(inner.replace("<vCardArtTel>0", "<vCardArtTel>2").toUtf8());
        inner = QString::fromUtf8(validContactInner());
        QTest::newRow("type not a number")
            << contactDocument(inner.replace("<vCardArtTel>0", "<vCardArtTel>x").toUtf8());
        inner = QString::fromUtf8(validContactInner());
        // MeCard is already True in the valid text, so this makes two formats True. The next row
        // turns the only True to False; exactly one has to be set.
        QTest::newRow("two formats") << contactDocument(inner.replace("<vCard4>False", "<vCard4>True").toUtf8());
        inner = QString::fromUtf8(validContactInner());
        QTest::newRow("no format") << contactDocument(inner.replace("<MeCard>True", "<MeCard>False").toUtf8());
        inner = QString::fromUtf8(validContactInner());
        QTest::newRow("markup inside a value")
            << contactDocument(inner.replace("<Name>N</Name>", "<Name>N<b>x</b></Name>").toUtf8());
        // Expanded, the name would be only 40 characters, four times ten, so it is not the size
        // that gets this refused: a document that relies on entities of its own is not accepted at
        // all.
        QTest::newRow("entity expansion") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE VLNR [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
            "<VLNR><vCard>"
            + validContactInner().replace("<Name>N</Name>", "<Name>&b;</Name>") + "</vCard></VLNR>");
        QTest::newRow("external entity") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE VLNR [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
            "<VLNR><vCard>"
            + validContactInner().replace("<Name>N</Name>", "<Name>&e;</Name>") + "</vCard></VLNR>");
        // XML itself knows only five named entities, and nbsp, familiar from HTML, is not one of
        // them.
        QTest::newRow("undeclared entity")
            << contactDocument(validContactInner().replace("<Name>N</Name>", "<Name>&nbsp;</Name>"));
        // The first root is complete and valid, so the parser has to read on to the end of the
        // document to notice the second one.
        QTest::newRow("second root") << valid + "<VLNR/>";
    }
    void contactRefused()
    {
        QFETCH(QByteArray, document);
        const ContactFile::Read parsed = ContactFile::parse(document);
        QVERIFY(!parsed.ok());
        QCOMPARE(parsed.data, ContactData()); // nothing is handed out
        const QString path = writeFile(m_dir, QStringLiteral("refused.xml"), document);
        QVERIFY(!path.isEmpty());
        // The same bytes read from disk have to give the very same message as parsing them
        // directly, so reading a file adds no wording of its own for these faults.
        const ContactFile::Read read = ContactFile::read(path);
        QCOMPARE(read.error, parsed.error);
        QCOMPARE(read.data, ContactData());
    }

    void malformedFileNamesTheOffset()
    {
        const ContactFile::Read read = ContactFile::parse(contactDocument("<Name>x</Nam>"));
        QVERIFY(!read.ok());
        QVERIFY2(read.error.contains(QStringLiteral(" - Offset:")), qPrintable(read.error));
        // "Offset:" has seven characters, so this looks at the one right after the colon. It has
        // to be the first digit of the position, with no blank between.
        QVERIFY(read.error.at(read.error.indexOf(QStringLiteral("Offset:")) + 7).isDigit());
    }

    void otherKindIsNamed()
    {
        // A well-formed file of the wrong kind gets a message saying which data it lacks, not a
        // syntax error. The third case shows that a foreign root element is answered in the same
        // way as the other data file.
        QCOMPARE(ContactFile::parse(EpcFile::serialise(fullEpc())).error,
                 QStringLiteral("Die Datei enthält keine Kontaktdaten."));
        QCOMPARE(EpcFile::parse(ContactFile::serialise(fullContact())).error,
                 QStringLiteral("Die Datei enthält keine EPC-Daten."));
        QCOMPARE(EpcFile::parse("<settings><setting namestring=\"a\" valuestring=\"b\"/></settings>").error,
                 QStringLiteral("Die Datei enthält keine EPC-Daten."));
    }

    void unreadableFiles()
    {
        const ContactFile::Read missing = ContactFile::read(m_dir.filePath(QStringLiteral("nowhere.xml")));
        QVERIFY(!missing.ok());
        QVERIFY(missing.error.contains(QStringLiteral("nowhere.xml")));
        QVERIFY(!EpcFile::read(m_dir.path()).ok()); // a folder
        // Blanks after the root element are allowed in XML, so the document stays valid while its
        // size goes past the limit by the length of the record. The limit belongs to reading the
        // file; parse accepts the same bytes.
        const QString large = writeFile(m_dir, QStringLiteral("large.xml"),
                                        contactDocument(validContactInner())
                                            + QByteArray(DataFileXml::MaximumFileBytes, ' '));
        QVERIFY(!ContactFile::read(large).ok());
        QVERIFY(ContactFile::parse(readFile(large)).ok()); // the size alone refused it
    }

    // The largest data files the pages write read back whole: every single-line field as
    // long as a field takes, in the characters that cost the most, and the contact's note,
    // which has no bound of its own, up to the limit. A character more is refused, and the
    // file written before stays as it was.
    void largestDataFilesReadWhole_data()
    {
        QTest::addColumn<bool>("contact"); // else the payment code
        QTest::newRow("contact") << true;
        QTest::newRow("payment code") << false;
    }
    void largestDataFilesReadWhole()
    {
        QFETCH(bool, contact);
        const QString path = m_dir.filePath(QStringLiteral("largest.xml"));
        // An ampersand is one character but five bytes once escaped as &amp;, so each of the 13
        // fields takes 163,835 bytes, about 2.1 million in all.
        const QString markup(32767, QLatin1Char('&'));
        // A euro sign is three bytes in UTF-8, and Base64 makes four characters of three bytes:
        // 131,068 characters per field before line breaks. An ampersand would cost less here, as
        // Base64 needs no escaping.
        const QString euros(32767, QChar(0x20AC));
        if (contact) {
            ContactData data = fullContact();
            for (QString* field :
                 {&data.form.name, &data.form.street, &data.form.postalCode, &data.form.city, &data.form.country,
                  &data.form.phone, &data.form.mobile, &data.form.email, &data.form.web, &data.form.organisation,
                  &data.form.title, &data.form.department, &data.form.fax})
                *field = markup;
            data.form.note = QStringLiteral("n");
            // The note fills what is left up to the limit. The size was measured with a note of
            // one letter, which this text replaces, hence the + 1: with 1000 bytes left the note
            // gets 1001 letters and the file grows by 1000.
            data.form.note = QString(DataFileXml::MaximumFileBytes - ContactFile::serialise(data).size() + 1, 'n');
            QCOMPARE(qint64(ContactFile::serialise(data).size()), DataFileXml::MaximumFileBytes);
            QCOMPARE(ContactFile::write(path, data), QString());
            const ContactFile::Read read = ContactFile::read(path);
            QVERIFY2(read.ok(), qPrintable(read.error));
            QVERIFY(read.data == data);

            // One letter more puts the file a single byte over the limit. The write has to refuse
            // it with the limit in the message and leave the bytes on disk alone.
            const QByteArray before = readFile(path);
            data.form.note += QLatin1Char('n');
            const QString error = ContactFile::write(path, data);
            QVERIFY2(error.contains(QStringLiteral("4 MB")), qPrintable(error));
            QVERIFY(readFile(path) == before);
        } else {
            EpcForm form = fullEpc();
            for (QString* field :
                 {&form.holder, &form.remittance, &form.iban, &form.bic, &form.amount, &form.reference, &form.notice})
                *field = euros;
            QCOMPARE(EpcFile::write(path, form), QString());
            const EpcFile::Read read = EpcFile::read(path);
            QVERIFY2(read.ok(), qPrintable(read.error));
            QVERIFY(read.form == form);
        }
    }

    // --- EPC data file ---

    void epcRoundTrip_data()
    {
        QTest::addColumn<EpcForm>("form");
        QTest::newRow("all empty") << EpcForm();
        QTest::newRow("every field") << fullEpc();
        EpcForm special = fullEpc();
        special.holder = QStringLiteral("Jörg Weiß & Söhne <KG>");
        special.remittance = QStringLiteral("Miete März € ß; \"a\", b: \\c");
        // Unlike in the contact file, the carriage return needs no protection from the XML reader,
        // because it is inside the Base64 text.
        special.notice = QStringLiteral("Grüße\r\nund Dank");
        // The highest row a file may hold; epcRefused_data shows 74 being refused. At the other
        // end, -1 stands for no row.
        special.purposeRow = 73;
        QTest::newRow("umlauts, euro, markup, line break") << special;
        EpcForm longText = fullEpc();
        longText.remittance = QString(140, QChar(0x00E4)); // 280 bytes of UTF-8, several Base64 lines
        longText.purposeRow = -1;
        QTest::newRow("long text, no purpose row") << longText;
        EpcForm blanks = fullEpc();
        blanks.holder = QStringLiteral("  spaced  ");
        blanks.purposeRow = 0;
        QTest::newRow("blanks kept, empty purpose row") << blanks;
    }
    void epcRoundTrip()
    {
        QFETCH(EpcForm, form);
        const QString path = m_dir.filePath(QStringLiteral("epc.xml"));
        QCOMPARE(EpcFile::write(path, form), QString());
        const EpcFile::Read read = EpcFile::read(path);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.form, form);
    }

    void epcFileLayout()
    {
        EpcForm form = fullEpc();
        form.remittance = QString(140, QLatin1Char('R'));
        // Base64 and the element names are plain ASCII, so no byte of the file may reach 0x80,
        // whatever the fields contain. The cast is needed because char may be signed, and a byte
        // such as 0xC3 would then be negative and pass.
        const QByteArray document = EpcFile::serialise(form);
        for (const char c : document)
            QVERIFY(uchar(c) < 0x80);
        const auto children = recordChildren(document, QStringLiteral("EPC"));
        const QStringList names = {"Kontoinhaber", "Verwendungszweck", "IBAN",      "BIC",    "Betrag",
                                   "Referenz",     "Hinweis",          "Zweckcode", "Version"};
        QCOMPARE(children.size(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(children.at(i).first, names.at(i));
        QCOMPARE(children.at(0).second, QStringLiteral("TXVzdGVyIEdtYkg="));
        QCOMPARE(children.at(5).second, QString()); // an empty field, an empty element
        QCOMPARE(children.at(7).second, QStringLiteral("Mjc="));
        QCOMPARE(children.at(8).second, QStringLiteral("7.8.1.1"));
        // The reader has already turned each line end into a single LF, so the pieces are pure
        // Base64. 140 bytes make 47 groups of four characters, 188 in all, which split into 76, 76
        // and 36.
        const QStringList lines = children.at(1).second.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3); // 140 bytes: 188 Base64 characters
        QCOMPARE(lines.at(0).size(), 76);
        QCOMPARE(lines.at(1).size(), 76);
        QCOMPARE(lines.at(2).size(), 36);
        // 57 bytes are 19 groups of three, thus 76 characters, exactly a full line without a
        // break. One byte more starts a twentieth group, and its four characters go to a second
        // line.
        QCOMPARE(EpcFile::encoded(QString(57, QLatin1Char('x'))).size(), 76); // 57 bytes fit on one line
        QVERIFY(EpcFile::encoded(QString(58, QLatin1Char('x'))).contains(QLatin1Char('\n')));
    }

    void epcReadsAnyOrder()
    {
        // Line breaks and indentation inside a Base64 value are ignored: U3Bl and bmRl join to
        // "Spende". NzM= is the row 73 and MTIsNTA= the amount "12,50". The elements come in
        // another order, with an unknown one at the end and no Version.
        const QByteArray reordered = epcDocument(
            "<Zweckcode>NzM=</Zweckcode><Hinweis/><Referenz/><Betrag>MTIsNTA=</Betrag><BIC/><IBAN/>"
            "<Verwendungszweck>\r\n  U3Bl\r\n  bmRl\r\n</Verwendungszweck><Kontoinhaber>TQ==</Kontoinhaber><Other>x</Other>");
        const EpcFile::Read read = EpcFile::parse(reordered);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.form.purposeRow, 73);
        QCOMPARE(read.form.amount, QStringLiteral("12,50"));
        QCOMPARE(read.form.remittance, QStringLiteral("Spende"));
        QCOMPARE(read.form.holder, QStringLiteral("M"));
    }

    void epcRefused_data()
    {
        QTest::addColumn<QByteArray>("document");
        const QByteArray valid = EpcFile::serialise(fullEpc());
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("truncated") << valid.left(valid.size() - 10);
        QTest::newRow("a contact data file") << ContactFile::serialise(fullContact());
        QTest::newRow("no record") << QByteArray("<VLNR><Datei/></VLNR>");
        QByteArray inner = validEpcInner();
        QTest::newRow("value missing") << epcDocument(inner.replace("<BIC/>", ""));
        inner = validEpcInner();
        // The decoder has to be strict. A character outside the alphabet, a missing padding sign
        // or anything after the padding refuses the file; none of it may be skipped with a
        // shortened value as the result.
        QTest::newRow("not Base64") << epcDocument(inner.replace("TQ==", "T*Q="));
        inner = validEpcInner();
        QTest::newRow("Base64 padding wrong") << epcDocument(inner.replace("TQ==", "TQ="));
        inner = validEpcInner();
        QTest::newRow("Base64 with a stray character") << epcDocument(inner.replace("TQ==", "TQ==x"));
        inner = validEpcInner();
        QTest::newRow("not UTF-8") << epcDocument(inner.replace("TQ==", "/w==")); // the byte FF
        inner = validEpcInner();
        QTest::newRow("non-ASCII in a value") << epcDocument(inner.replace("TQ==", "\xc3\xa4TQ=="));
        inner = validEpcInner();
        // NzQ= is "74" and LTI= is "-2", the nearest values outside the range from -1 to 73; YWJj
        // is "abc".
        QTest::newRow("purpose row 74") << epcDocument(inner.replace("MA==", "NzQ="));
        inner = validEpcInner();
        QTest::newRow("purpose row -2") << epcDocument(inner.replace("MA==", "LTI="));
        inner = validEpcInner();
        QTest::newRow("purpose row not a number") << epcDocument(inner.replace("MA==", "YWJj"));
        inner = validEpcInner();
        // An empty element is fine for the text fields, but the row always needs a number; no row
        // is written as -1, not as nothing.
        QTest::newRow("purpose row empty") << epcDocument(inner.replace("MA==", ""));
        // The XML declaration may stand only at the very start of a document, so mid(21) cuts off
        // its 21 characters before the DOCTYPE is put in front. The entity stands for valid
        // Base64, so the value itself gives no reason to refuse.
        QTest::newRow("entity declaration") << QByteArray(
            "<!DOCTYPE VLNR [<!ENTITY a \"TQ==\">]>" + epcDocument(validEpcInner().replace("TQ==", "&a;")).mid(21));
    }
    void epcRefused()
    {
        QFETCH(QByteArray, document);
        const EpcFile::Read parsed = EpcFile::parse(document);
        QVERIFY(!parsed.ok());
        QCOMPARE(parsed.form, EpcForm()); // nothing is handed out
        const QString path = writeFile(m_dir, QStringLiteral("refused.xml"), document);
        QVERIFY(!path.isEmpty());
        QCOMPARE(EpcFile::read(path).error, parsed.error);
    }

    void epcNoRowRoundTrip()
    {
        // -1 (no row chosen) is the one negative row a file may hold.
        QVERIFY(EpcFile::parse(epcDocument(validEpcInner().replace("MA==", "LTE="))).ok());
        QCOMPARE(EpcFile::parse(epcDocument(validEpcInner().replace("MA==", "LTE="))).form.purposeRow, -1);
    }

    // --- writing ---

    void writeReplacesTheFile()
    {
        // The old contents are longer than the new file, so anything left over from them would
        // show up in the byte comparison. The contact then replaces the EPC file under the same
        // name, whatever kind was there before.
        const QString path = writeFile(m_dir, QStringLiteral("replace.xml"), QByteArray(5000, 'x'));
        QVERIFY(!path.isEmpty());
        QCOMPARE(EpcFile::write(path, fullEpc()), QString());
        QCOMPARE(readFile(path), EpcFile::serialise(fullEpc()));
        QCOMPARE(ContactFile::write(path, fullContact()), QString());
        QCOMPARE(readFile(path), ContactFile::serialise(fullContact()));
        QCOMPARE(DataFileXml::savedTitle(), QStringLiteral("Gespeichert"));
        QCOMPARE(DataFileXml::savedMessage(), QStringLiteral("Die von Ihnen angelegte Datei wurde gespeichert."));
    }

    void failedWrite_data()
    {
        QTest::addColumn<QString>("path");
        // Each row is a path where no file can be created: below a plain file, on an existing
        // folder, and in a folder that does not exist, which saving does not create.
        const QString file = writeFile(m_dir, QStringLiteral("plain.txt"), "x");
        QTest::newRow("folder that is a file") << file + QStringLiteral("/data.xml");
        QTest::newRow("target is a folder") << m_dir.path();
        QTest::newRow("folder missing") << m_dir.filePath(QStringLiteral("missing/data.xml"));
    }
    void failedWrite()
    {
        QFETCH(QString, path);
        // All three ways of saving have to report the failure; a non-empty text is the error
        // message.
        QVERIFY(!ContactFile::write(path, fullContact()).isEmpty());
        QVERIFY(!EpcFile::write(path, fullEpc()).isEmpty());
        QVERIFY(!ContactFile::exportVCard(path, QStringLiteral("BEGIN:VCARD")).isEmpty());
    }

    // A disk that fills up while the file is written: the write says so and the old file
    // stays whole (a buffered save would call a cut-off file written).
    void fullDiskLeavesTheOldFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("full.xml"));
        QCOMPARE(ContactFile::write(path, fullContact()), QString());
        const QByteArray before = readFile(path);
        QStringList errors;
        {
            // The limit holds only inside this block, so the comparisons below run without it.
            // Both writes aim at the same existing file, and each should stop after 64 bytes.
            FileSizeLimit limit(64);
            errors << EpcFile::write(path, fullEpc()) << ContactFile::write(path, fullContact());
        }
        // The message names the file and how far the write came, like every other save.
        for (const QString& error : errors) {
            QVERIFY2(error.startsWith(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: Nur 64 von ")
                                          .arg(QDir::toNativeSeparators(path))),
                     qPrintable(error));
        }
        QCOMPARE(readFile(path), before);
        // Exactly one match is the old file itself, so a failed write leaves no partial file
        // beside it. Hidden entries are counted too, in case a leftover has such a name.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full.xml*")}, QDir::Files | QDir::Hidden).size(), 1);
    }

    void unwritableValueLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("bell in Notiz") << "Notiz" << QStringLiteral("bell \a");
        // A high surrogate with no low one after it. Such a string can exist in memory, but it is
        // no character and has no place in an XML file; the next row has the low half alone.
        QTest::newRow("half a pair in Telefon") << "Telefon" << QStringLiteral("+49") + QChar(0xDB6D);
        QTest::newRow("low half alone in Name") << "Name" << QString(QChar(0xDC00));
        QTest::newRow("U+FFFE in Ort") << "Ort" << QStringLiteral("K") + QChar(0xFFFE);
        QTest::newRow("U+FFFF in Geburtstag") << "Geburtstag" << QString(QChar(0xFFFF));
    }
    // The save names the value XML cannot carry, and the earlier file stays whole.
    void unwritableValueLeavesTheOldFile()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        const QString path = m_dir.filePath(QStringLiteral("kept.xml"));
        QCOMPARE(ContactFile::write(path, fullContact()), QString());
        const QByteArray before = readFile(path);
        ContactData data = fullContact();
        ContactForm& f = data.form;
        // The last branch takes every name not listed above it, so a new row for another element
        // needs a branch of its own here, or its text ends up in the birthday.
        QString* value = field == QLatin1String("Notiz")     ? &f.note
                         : field == QLatin1String("Telefon") ? &f.phone
                         : field == QLatin1String("Name")    ? &f.name
                         : field == QLatin1String("Ort")     ? &f.city
                                                             : &f.birthday;
        *value = text;
        // An empty result is how serialise reports a value it cannot write, while write turns the
        // same case into a message with the element's name.
        QVERIFY(ContactFile::serialise(data).isEmpty());
        const QString error = ContactFile::write(path, data);
        QVERIFY2(error.contains(QStringLiteral("„%1“").arg(field)), qPrintable(error));
        QCOMPARE(readFile(path), before);
        QVERIFY(ContactFile::read(path).ok());
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("kept.xml*")}, QDir::Files | QDir::Hidden).size(), 1);
    }

    void halfPairRefusedOnReading_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("field");
        // UTF-7 spells UTF-16 units in Base64 between a plus and a minus sign, so half a pair can
        // be put into pure ASCII: +2200- gives the unit DB6D, a high half, and +3AA- gives DC00, a
        // low half.
        const QByteArray utf7 = "<?xml version=\"1.0\" encoding=\"UTF-7\"?><VLNR><vCard>";
        QTest::newRow("high half in Telefon")
            << utf7 + validContactInner().replace("<Telefon/>", "<Telefon>+2200-</Telefon>") + "</vCard></VLNR>"
            << "Telefon";
        QTest::newRow("low half in Notiz")
            << utf7 + validContactInner().replace("<Notiz/>", "<Notiz>+3AA-x</Notiz>") + "</vCard></VLNR>"
            << "Notiz";
        QTest::newRow("high half in an EPC value")
            << "<?xml version=\"1.0\" encoding=\"UTF-7\"?><VLNR><EPC>"
                   + validEpcInner().replace("<BIC/>", "<BIC>+2200-</BIC>") + "</EPC></VLNR>"
            << "BIC";
        // The same kind of character as a reference, which the XML reader itself refuses.
        QTest::newRow("U+FFFE in Telefon")
            << "<VLNR><vCard>" + validContactInner().replace("<Telefon/>", "<Telefon>1&#xFFFE;</Telefon>")
                   + "</vCard></VLNR>"
            << "Telefon";
        QTest::newRow("U+FFFF in Notiz") << "<VLNR><vCard>"
                                                + validContactInner().replace("<Notiz/>", "<Notiz>&#xFFFF;</Notiz>")
                                                + "</vCard></VLNR>"
                                         << "Notiz";
        QTest::newRow("control character in an EPC value")
            << "<VLNR><EPC>" + validEpcInner().replace("<BIC/>", "<BIC>&#1;</BIC>") + "</EPC></VLNR>"
            << "BIC";
    }
    // A file in another encoding can bring in half of a surrogate pair, which no XML file
    // holds: such a file opened, and its saved copy did not. It is refused, naming the value;
    // so is a character reference to what XML cannot carry.
    void halfPairRefusedOnReading()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, field);
        // The record element in the document decides which parser gets it, so a row needs no
        // column for the kind.
        const bool epc = document.contains("<EPC>");
        const QString error = epc ? EpcFile::parse(document).error : ContactFile::parse(document).error;
        QVERIFY2(error.contains(QStringLiteral("„%1“").arg(field)), qPrintable(error));
        if (!epc)
            QCOMPARE(ContactFile::parse(document).data, ContactData());
    }

    // --- vCard export ---

    void vCardExport_data()
    {
        QTest::addColumn<QString>("payload");
        // The file has to hold the payload byte for byte in UTF-8: no line end is added after the
        // last line, existing CR LF pairs are not doubled, and an empty payload leaves an empty
        // file.
        QTest::newRow("vCard with CR LF, no final line end")
            << QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Jörg\r\nEND:VCARD");
        QTest::newRow("any payload as it stands") << QStringLiteral("WIFI:T:WPA;S:Net;P:€ß;H:False;\r\n");
        QTest::newRow("empty") << QString();
    }

    // The payload area gives single line feeds; the file has CR LF, like every text file.
    void vCardExportWritesCrLf()
    {
        const QString path = m_dir.filePath(QStringLiteral("lines.vcf"));
        // A lone LF and a lone CR each become one CR LF, and nothing is added at the end.
        QCOMPARE(ContactFile::exportVCard(path, QStringLiteral("BEGIN:VCARD\nN:Ä\rEND:VCARD")), QString());
        QCOMPARE(readFile(path), QStringLiteral("BEGIN:VCARD\r\nN:Ä\r\nEND:VCARD").toUtf8());
    }
    void vCardExport()
    {
        QFETCH(QString, payload);
        // Starts from a file with other contents, of which nothing may remain. For the empty
        // payload this shows that the file really is emptied.
        const QString path = writeFile(m_dir, QStringLiteral("Meine vCard.vcf"), "old contents that are longer");
        QCOMPARE(ContactFile::exportVCard(path, payload), QString());
        QCOMPARE(readFile(path), payload.toUtf8());
    }

    // --- text import ---

    void textImport_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("text");
        // Mixed line ends are kept as they are; the import does not make them uniform.
        QTest::newRow("lines kept") << QByteArray("one\r\ntwo\nthree") << true << "one\r\ntwo\nthree";
        // The e is written as \x65 because a hex escape takes in every hex digit that follows:
        // "\x9fe" would be read as one number too large for a character.
        QTest::newRow("umlauts") << QByteArray("Gr\xc3\xbc\xc3\x9f\x65 \xe2\x82\xac") << true << "Grüße €";
        QTest::newRow("byte-order mark dropped") << QByteArray("\xef\xbb\xbftext") << true << "text";
        QTest::newRow("empty file") << QByteArray() << true << "";
        // The limit is inclusive: 65,536 bytes are accepted and 65,537 are not. A file that is too
        // large gives no text at all, not its first part.
        QTest::newRow("exactly 64 KB") << QByteArray(64 * 1024, 'a') << true << QString(64 * 1024, 'a');
        QTest::newRow("one byte over 64 KB") << QByteArray(64 * 1024 + 1, 'a') << false << "";
        QTest::newRow("large file") << QByteArray(3 * 1024 * 1024, 'a') << false << "";
        // The byte F6 is an ö in Latin-1 but not valid UTF-8, and the import does not fall back to
        // another encoding.
        QTest::newRow("not UTF-8") << QByteArray("K\xf6ln") << false << "";
    }
    void textImport()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(QString, text);
        const QString path = writeFile(m_dir, QStringLiteral("import.txt"), bytes);
        QVERIFY(!path.isEmpty());
        const TextPageTools::Import read = TextPageTools::importFile(path);
        QCOMPARE(read.ok(), accepted);
        QCOMPARE(read.text, text);
        QCOMPARE(read.error.isEmpty(), accepted);
        // The same bytes without a file have to get the same answer, including the size limit,
        // which for the data files applies to reading from disk and not to parse.
        QCOMPARE(TextPageTools::importBytes(bytes).ok(), accepted);
    }

    void textImportOfAMissingFile()
    {
        const TextPageTools::Import read = TextPageTools::importFile(m_dir.filePath(QStringLiteral("gone.txt")));
        QVERIFY(!read.ok());
        QVERIFY(read.error.contains(QStringLiteral("gone.txt")));
        QVERIFY(read.text.isEmpty());
    }
};

// The moc file included below holds the meta-object code for the class. It is needed because
// Q_OBJECT stands in a .cpp file, and it has to come after the class definition. A core
// application is enough, as no test opens a window.
VELTRANO_PLAIN_TEST_MAIN(TestContentFiles, QCoreApplication)
#include "tst_contentfiles.moc"
