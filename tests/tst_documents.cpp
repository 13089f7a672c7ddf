/*
 * Runs Qt tests on the XML document, the plain-text document and the logo loader: what is written,
 * what is read back, and what is refused with a message. Most cases come as pairs, a data slot
 * that fills a table and a slot of the same name that Qt Test calls once for each row. The XML
 * cases grow from one list of changes to a default document; helpers apply the whole list,
 * serialise the result and then damage or swap single elements in the bytes. The slots share one
 * temporary folder, and rows of a slot reuse the same file names, so each row writes what it needs
 * before it reads.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>
#include <sys/stat.h>

#include "export/LogoFile.h"
#include "export/VlnDocument.h"
#include "export/VlnrDocument.h"
#include "support/TestMain.h"

namespace {

using Change = std::function<void(VlnrDocument&)>;

// One change away from the defaults for each of the 23 values, in file order.
const QList<std::pair<const char*, Change>>& changes()
{
    // The order here is part of the test: fileLayout() builds the expected sequence of elements
    // from it, and everyElement() addresses entries by index. The name must equal the element's
    // tag, because refused() drops elements by it and expects it in the error. An entry whose
    // value equals the default would fail in everyElement().
    static const QList<std::pair<const char*, Change>> list = {
        {"Eingabe",
         [](VlnrDocument& d) {
             // Holds what XML treats specially: markup characters, both quotes, the CDATA end
             // mark, a tab and three kinds of line break. An XML parser turns a raw CR or CR LF
             // into LF, so this value comes back unchanged only if its carriage returns are
             // written in escaped form.
             d.Eingabe = QStringLiteral("Grüße <&> \"zurück\" ']]>'\nZeile 2\r\nZeile 3\rEnde\t€");
         }},
        {"Fehlerkorrektur", [](VlnrDocument& d) { d.Fehlerkorrektur = 3; }},
        {"Rand", [](VlnrDocument& d) { d.Rand = 10; }},
        {"Scale", [](VlnrDocument& d) { d.Scale = 19; }},
        {"QRhg", [](VlnrDocument& d) { d.QRhg = QColor(208, 215, 226); }},
        {"QRvg", [](VlnrDocument& d) { d.QRvg = QColor(1, 2, 3, 127); }},
        {"QRhgTxt", [](VlnrDocument& d) { d.QRhgTxt = QStringLiteral("&h00D0D7E2"); }},
        {"QRvgTxt", [](VlnrDocument& d) { d.QRvgTxt = QStringLiteral("&h00010203"); }},
        {"Logo", [](VlnrDocument& d) { d.Logo = true; }},
        {"Pfad", [](VlnrDocument& d) { d.Pfad = QStringLiteral("/home/jörg/Bilder/Logo & Co.png"); }},
        {"LogoGr", [](VlnrDocument& d) { d.LogoGr = 1000; }},
        {"Werbetext", [](VlnrDocument& d) { d.Werbetext = true; }},
        {"Textzeile", [](VlnrDocument& d) { d.Textzeile = QStringLiteral("  Besuchen Sie uns!  "); }},
        {"Schriftart", [](VlnrDocument& d) { d.Schriftart = 42; }},
        {"Abstand", [](VlnrDocument& d) { d.Abstand = true; }},
        {"Schriftgr", [](VlnrDocument& d) { d.Schriftgr = 100; }},
        {"Textfarbe", [](VlnrDocument& d) { d.Textfarbe = QColor(255, 0, 128); }},
        {"TextfarbeTxt", [](VlnrDocument& d) { d.TextfarbeTxt = QStringLiteral("&h00FF0080"); }},
        {"Fett", [](VlnrDocument& d) { d.Fett = true; }},
        {"Kursiv", [](VlnrDocument& d) { d.Kursiv = true; }},
        {"Unterstrichen", [](VlnrDocument& d) { d.Unterstrichen = true; }},
        {"TxtOben", [](VlnrDocument& d) { d.TxtOben = -15; }},
        {"TxtLinks", [](VlnrDocument& d) { d.TxtLinks = 2147483647; }},
    };
    return list;
}

// Applies the whole list to one document and adds Version, which has no entry there.
// SchriftartName stays at its default; fontFamilyBesideItsRow() covers it. Other tests search the
// XML for values set here, such as <Rand>10</Rand>, so a changed value must be changed there too.
VlnrDocument everythingSet()
{
    VlnrDocument document;
    // The entries touch different members, so none undoes another.
    for (const auto& change : changes())
        change.second(document);
    document.Version = QStringLiteral("7.8.1.1");
    return document;
}

// The starting bytes for the layout test and for the damaged documents. The reason is thrown away,
// so a refusal by toXml() would show up here just as empty bytes.
QByteArray savedXml()
{
    QString reason;
    return everythingSet().toXml(reason);
}

// The saved document with one element's text replaced (or the element dropped).
QByteArray withElement(const QString& name, const QString& text, bool drop = false)
{
    // Matching up to the next "<" is enough because a "<" inside a value is escaped. The closing
    // ">" in the pattern keeps QRhg from matching QRhgTxt. The new text goes in as raw XML without
    // escaping, and a name that isn't found leaves the document unchanged. The optional line break
    // in the pattern makes a dropped element take its line with it.
    QString xml = QString::fromUtf8(savedXml());
    const QRegularExpression element(QStringLiteral("<%1>[^<]*</%1>\\r?\\n?").arg(name));
    xml.replace(element, drop ? QString() : QStringLiteral("<%1>%2</%1>\r\n").arg(name, text));
    return xml.toUtf8();
}

// A document in UTF-7 whose element holds half of a surrogate pair: `code` is its UTF-7
// form ("+2200-" is U+DB6D and then U+D34D). UTF-7 can say what no UTF-8 file can; such a
// document opened once, and its saved copy did not.
QByteArray utf7WithHalfPair(const QString& name, const QByteArray& code = "+2200-")
{
    // Starts from a default document, renames the encoding in the XML declaration and puts the
    // code in place of one element's text. The code itself is plain ASCII; the half pair appears
    // once a reader decodes it as UTF-7.
    QString reason;
    QByteArray xml = VlnrDocument().toXml(reason);
    xml.replace("encoding=\"UTF-8\"", "encoding=\"UTF-7\"");
    const QByteArray element = name.toLatin1();
    const QRegularExpression value(QStringLiteral("<%1>[^<]*</%1>").arg(name));
    // Latin-1 maps each byte to one character and back, so the regular expression can work on text
    // without altering other bytes.
    return QString::fromLatin1(xml)
        .replace(value, QStringLiteral("<%1>%2</%1>").arg(name, QString::fromLatin1(code)))
        .toLatin1();
}

// An unreadable file and an empty one both give an empty array, so a comparison with earlier bytes
// means something only after the file is known to have been saved.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so nothing of an earlier row's content remains. The result is
// false if the file can't be opened or fewer bytes are taken than given.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Private slots are what Qt Test finds and runs; path() and the folder are ordinary members and
// are not run as tests.
class TestDocuments : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is deleted with its contents afterwards. Files left by
    // one slot are still there for the next, so a test that needs a file to be absent must use a
    // name no other test writes.
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }

private slots:
    // One row per change, named after its element, so a failure names the value that was lost. The
    // row carries the index and the test looks the function up again.
    void everyElement_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < changes().size(); ++i)
            QTest::newRow(changes()[i].first) << i;
    }
    void everyElement()
    {
        // Each value on its own travels through a file and back.
        QFETCH(int, index);
        VlnrDocument document;
        changes()[index].second(document);
        // Without this check a change equal to the default would pass the round trip even if its
        // element were never written or read.
        QVERIFY(!(document == VlnrDocument()));
        const QString file = path(QStringLiteral("one.vlnr"));
        // save() answers with a message, and an empty one means success.
        QCOMPARE(document.save(file), QString());
        const VlnrDocument::Read read = VlnrDocument::load(file);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QVERIFY(read.document == document);
    }

    // Sets the values together, so that one element overwriting or hiding another would show,
    // which the single-value rows can't reveal. The file name has a blank in it.
    void wholeDocument()
    {
        const VlnrDocument document = everythingSet();
        const QString file = path(QStringLiteral("Mein Code.vlnr"));
        QCOMPARE(document.save(file), QString());
        const VlnrDocument::Read read = VlnrDocument::load(file);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QVERIFY(read.document == document);
        // On a mismatch QCOMPARE prints both strings, while the comparison of whole documents only
        // says that they differ.
        QCOMPARE(read.document.Eingabe, document.Eingabe); // the carriage returns included
    }

    void fileLayout()
    {
        // Root VLNR, one Datei, its 25 children in order, text only, UTF-8, CR LF.
        const QByteArray bytes = savedXml();
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
        // Equal counts mean that each LF byte follows a CR. Eingabe contains a bare LF, so this
        // also fails if that one is written raw into the file.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
        QXmlStreamReader xml(bytes);
        // A stack of the open elements: a start tag pushes its name, an end tag pops it. Its size
        // is the depth, so VLNR is 1, Datei is 2 and the values are 3. In this function the
        // variable hides the path() helper.
        QStringList path;
        QStringList children;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                QVERIFY(xml.attributes().isEmpty());
                path.append(xml.name().toString());
                if (path.size() == 3)
                    children.append(path.last());
                // A fourth level would mean an element inside a value, which the format doesn't
                // have.
                QVERIFY(path.size() <= 3);
            } else if (token == QXmlStreamReader::EndElement) {
                path.removeLast();
            }
        }
        QVERIFY(!xml.hasError());
        // The 23 names of the list plus SchriftartName after Schriftart and Version at the end
        // make the 25 children. A new element in the format needs an entry in the list or a line
        // here.
        QStringList expected;
        for (const auto& change : changes()) {
            expected.append(QString::fromLatin1(change.first));
            // The font's family stands beside its row.
            if (qstrcmp(change.first, "Schriftart") == 0)
                expected.append(QStringLiteral("SchriftartName"));
        }
        expected.append(QStringLiteral("Version"));
        QCOMPARE(children, expected);
        QVERIFY(bytes.contains("<Logo>True</Logo>"));
        QVERIFY(bytes.contains("<Fehlerkorrektur>3</Fehlerkorrektur>"));
        // Colours are red, green, blue and then transparency, the reverse of Qt's alpha: 208, 215,
        // 226 is D0 D7 E2, and an opaque alpha of 255 is written as 00. The caption below loses
        // its leading "&" in the file.
        QVERIFY(bytes.contains("<QRhg>D0D7E200</QRhg>"));
        QVERIFY(bytes.contains("<QRhgTxt>h00D0D7E2</QRhgTxt>"));
        QVERIFY(bytes.contains("<Version>7.8.1.1</Version>"));
        QString reason;
        QVERIFY(VlnrDocument().toXml(reason).contains("<Logo>False</Logo>"));
    }

    // The font's family travels beside its row; a file written before the family was kept
    // opens with none, and its row as it was.
    void fontFamilyBesideItsRow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("row");
        VlnrDocument named;
        named.Schriftart = 3;
        // The "&" and the angle brackets check that the family name is escaped like the other
        // texts.
        named.SchriftartName = QStringLiteral("Liberation Serif & <Co>");
        QString reason;
        const QByteArray saved = named.toXml(reason);
        QTest::newRow("written and read") << saved << named.SchriftartName << 3;
        // Imitates a file without the element by cutting it out together with its line break.
        QString older = QString::fromUtf8(saved);
        older.remove(QRegularExpression(QStringLiteral("<SchriftartName>[^<]*</SchriftartName>\\r\\n")));
        // If the pattern no longer matched, the row below would test a complete file and prove
        // nothing about older ones.
        QVERIFY(!older.contains(QLatin1String("SchriftartName")));
        QTest::newRow("older file without it") << older.toUtf8() << QString() << 3;
        QTest::newRow("none chosen") << VlnrDocument().toXml(reason) << QString() << 0;
    }
    void fontFamilyBesideItsRow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, family);
        QFETCH(int, row);
        const VlnrDocument::Read read = VlnrDocument::fromXml(bytes);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.document.SchriftartName, family);
        QCOMPARE(read.document.Schriftart, row);
    }

    // Three outcomes are kept apart: eight hexadecimal digits give that colour, a text of another
    // length gives opaque black, and eight characters that aren't all digits give an invalid
    // QColor.
    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("window background") << "D0D7E200" << QColor(208, 215, 226);
        QTest::newRow("white") << "FFFFFF00" << QColor(255, 255, 255);
        // The last pair is 255 minus alpha: hexadecimal 80 is 128, and 255 - 128 = 127.
        QTest::newRow("half transparent") << "01020380" << QColor(1, 2, 3, 127);
        QTest::newRow("lower case read") << "d0d7e200" << QColor(208, 215, 226);
        QTest::newRow("empty is black") << "" << QColor(0, 0, 0);
        QTest::newRow("seven is black") << "FFFFFF0" << QColor(0, 0, 0);
        QTest::newRow("nine is black") << "FFFFFF000" << QColor(0, 0, 0);
        QTest::newRow("not hexadecimal") << "GG000000" << QColor();
        // Number parsers commonly accept "+1", so the pair has to be checked digit by digit or the
        // sign would slip through as a value.
        QTest::newRow("signed pair") << "+1000000" << QColor();
    }
    void colourText()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        const QColor read = VlnrDocument::colorFromXmlString(text);
        QCOMPARE(read.isValid(), colour.isValid());
        // An invalid colour has no components worth comparing, and it has no text to go back to.
        if (!colour.isValid())
            return;
        QCOMPARE(read.rgba(), colour.rgba());
        // The way back is checked for eight-character texts. Other lengths were read as black, so
        // they would be written as 00000000 instead of the original text. Writing uses capitals,
        // hence toUpper().
        if (text.size() == 8)
            QCOMPARE(VlnrDocument::colorToXmlString(read), text.toUpper());
    }

    // The leading "&" of a colour caption is dropped on writing and put back on reading. Both
    // halves are checked, because a change to one alone would lose or double the character.
    void captions()
    {
        VlnrDocument document;
        document.QRvgTxt = QStringLiteral("&h00000000");
        QString reason;
        const QByteArray xml = document.toXml(reason);
        QVERIFY(xml.contains("<QRvgTxt>h00000000</QRvgTxt>"));
        QCOMPARE(VlnrDocument::fromXml(xml).document.QRvgTxt, QStringLiteral("&h00000000"));
    }

    // The version is kept as text and never decides whether a file opens: a lower number, nothing
    // at all and a plain word are read alike.
    void anyVersionOpens_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("other") << "6.0";
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "Testversion";
    }
    void anyVersionOpens()
    {
        QFETCH(QString, version);
        const VlnrDocument::Read read = VlnrDocument::fromXml(withElement(QStringLiteral("Version"), version));
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.document.Version, version);
        // Shows that the rest of the document is still read, not just the version.
        QCOMPARE(read.document.Eingabe, everythingSet().Eingabe);
    }

    void lenientForms()
    {
        // Booleans in any letter case, numbers with blanks around, extra elements, another
        // order: all from hand-edited files that still say what they mean.
        QByteArray xml = withElement(QStringLiteral("Fett"), QStringLiteral("true"));
        // Rand is 10 in everythingSet(), so the replacement finds its text and the value must
        // still be 10 once the blanks are ignored.
        xml.replace("<Rand>10</Rand>", "<Rand> 10 </Rand>");
        // Puts an element with an unknown name in front of the known ones; it has to be skipped
        // without disturbing the values that follow.
        xml.replace("<Datei>", "<Datei><Neu>später</Neu>");
        const VlnrDocument::Read read = VlnrDocument::fromXml(xml);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QVERIFY(read.document == everythingSet());
    }

    // The second column is a piece of text that the error must contain: "Offset:" where the XML
    // itself is broken, the element's name where one value is at fault.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mentions");
        const QByteArray saved = savedXml();
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("not XML") << QByteArray("Mein erster QR-Code!") << "Offset:";
        QTest::newRow("cut short") << saved.left(saved.size() / 2) << "Offset:";
        // Everything but the closing root tag is present, so the values could be read in full. The
        // file must be refused all the same, which takes reading through to the end of the
        // document.
        QTest::newRow("cut before the end") << saved.left(saved.lastIndexOf("</VLNR>")) << "Offset:";
        // FC and DF are the Latin-1 bytes for "ü" and "ß" and are not valid here in UTF-8. The
        // literal is split because a hexadecimal escape takes as many digits as follow, and the
        // "e" would become part of it.
        QTest::newRow("not UTF-8") << QByteArray(saved).replace("Grüße", "Gr\xFC\xDF"
                                                                         "e")
                                   << "Offset:";
        QTest::newRow("settings file") << QByteArray(
            "<settings><setting namestring=\"a\" valuestring=\"b\"/></settings>")
                                       << "";
        QTest::newRow("no Datei") << QByteArray("<VLNR><Akte/></VLNR>") << "Datei";
        QTest::newRow("text root only") << QByteArray("<VLNR/>") << "Datei";
        QTest::newRow("garbage after") << saved + "<VLNR/>"
                                       << "Offset:";
        QTest::newRow("element in value")
            << QByteArray(saved).replace("<Rand>10</Rand>", "<Rand><b>10</b></Rand>") << "Rand";
        QTest::newRow("word for number") << withElement(QStringLiteral("Rand"), QStringLiteral("zehn")) << "Rand";
        // Beyond the 32-bit range, whose upper end, 2147483647, is the value everythingSet() gives
        // to TxtLinks and must be accepted.
        QTest::newRow("number too big") << withElement(QStringLiteral("TxtOben"), QStringLiteral("99999999999"))
                                        << "TxtOben";
        // These rows sit just outside the limits. The values just inside, 3 for Fehlerkorrektur,
        // 10 for Rand and 19 for Scale, are in the list of changes and have to pass.
        QTest::newRow("level beyond H") << withElement(QStringLiteral("Fehlerkorrektur"), QStringLiteral("4"))
                                        << "Fehlerkorrektur";
        QTest::newRow("border beyond 10") << withElement(QStringLiteral("Rand"), QStringLiteral("11")) << "Rand";
        QTest::newRow("scale beyond 20") << withElement(QStringLiteral("Scale"), QStringLiteral("20")) << "Scale";
        QTest::newRow("scale below none") << withElement(QStringLiteral("Scale"), QStringLiteral("-2")) << "Scale";
        QTest::newRow("yes for Boolean") << withElement(QStringLiteral("Logo"), QStringLiteral("Ja")) << "Logo";
        QTest::newRow("empty Boolean") << withElement(QStringLiteral("Kursiv"), QString()) << "Kursiv";
        QTest::newRow("colour not hex") << withElement(QStringLiteral("QRvg"), QStringLiteral("00ZZ0000")) << "QRvg";
        // A document type must stand before the root, so the original XML declaration is cut off
        // by starting at <VLNR> and a new beginning is put in front. The entity refers to a file
        // outside the document.
        QTest::newRow("outside entity")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE VLNR [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n")
                   + QByteArray(saved).mid(saved.indexOf("<VLNR>")).replace("<Pfad>", "<Pfad>&x;")
            << "";
        // The entity would grow to just 8 times 10, or 80 characters, so the refusal can't depend
        // on a large expansion.
        QTest::newRow("entity expansion")
            << QByteArray("<!DOCTYPE VLNR [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>")
                   + QByteArray(saved).mid(saved.indexOf("<VLNR>")).replace("<Eingabe>", "<Eingabe>&b;")
            << "";
        // XML predefines only amp, lt, gt, apos and quot; nbsp belongs to HTML and is undeclared
        // here.
        QTest::newRow("unknown entity") << QByteArray(saved).replace("<Textzeile>", "<Textzeile>&nbsp;") << "";
        for (const char* name : {"Eingabe", "QRhgTxt", "QRvgTxt", "Pfad", "Textzeile", "TextfarbeTxt", "Version"})
            QTest::addRow("half a pair in %s", name) << utf7WithHalfPair(QString::fromLatin1(name)) << name;
        // In UTF-7's base64, "3AA" is 110111 000000 000000. The first 16 bits are U+DC00, a low
        // surrogate with no high one before it, and the two bits left over are padding.
        QTest::newRow("low half alone") << utf7WithHalfPair(QStringLiteral("Pfad"), "+3AA-x") << "Pfad";
        // The same characters as references name their value just as well.
        for (const char* reference : {"&#xFFFE;", "&#xFFFF;", "&#1;"}) {
            // XML 1.0 excludes these three characters even when written as references. The
            // reference goes in behind the opening tag after an "a", and the message has to give
            // the element's name in German quotation marks.
            for (const char* name : {"Eingabe", "Pfad"}) {
                const QString element = QString::fromLatin1(name);
                QTest::addRow("%s in %s", reference, name) << QByteArray(saved).replace(
                    QStringLiteral("<%1>").arg(element).toLatin1(),
                    QStringLiteral("<%1>a%2").arg(element, QLatin1String(reference)).toLatin1())
                                                           << QStringLiteral("„%1“").arg(element);
            }
        }
        // Each of the 23 listed elements is required. SchriftartName is not in the list, which
        // fits the rule that files without it still open.
        for (const auto& change : changes())
            QTest::addRow("without %s", change.first)
                << withElement(QString::fromLatin1(change.first), QString(), true) << QString::fromLatin1(change.first);
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mentions);
        const VlnrDocument::Read read = VlnrDocument::fromXml(bytes);
        QVERIFY(!read.ok());
        QVERIFY2(read.error.contains(mentions), qPrintable(read.error));
        QVERIFY(read.document == VlnrDocument()); // nothing of it is handed out

        // The same bytes through a file must give the same message, so load() may not add to or
        // reword what fromXml() reports.
        const QString file = path(QStringLiteral("broken.vlnr"));
        QVERIFY(writeFile(file, bytes));
        QCOMPARE(VlnrDocument::load(file).error, read.error);
    }

    void missingFile()
    {
        QCOMPARE(VlnrDocument::load(path(QStringLiteral("nirgends.vlnr"))).error,
                 QStringLiteral("Die Datei existiert nicht!"));
        // A folder exists but can't be read as a document, so a check for existence alone would
        // not be enough.
        QVERIFY(!VlnrDocument::load(m_folder.path()).ok()); // a folder
    }

    void controlCharacterRefusedOnSave_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // A QString can hold each of these, but XML 1.0 has no way to write them: a control
        // character below U+0020 other than tab, LF and CR, surrogates without their partner, and
        // the two noncharacters U+FFFE and U+FFFF. Six texts in seven fields give 42 rows.
        const QList<std::pair<const char*, QString>> texts = {
            {"group separator", QStringLiteral("]C1") + QChar(0x1D) + QStringLiteral("0104012345678901")},
            {"half a pair", QStringLiteral("/e") + QChar(0xDB6D) + QStringLiteral(".png")},
            {"low half alone", QString(QChar(0xDC00)) + QStringLiteral("x")},
            {"half a pair at the end", QStringLiteral("x") + QChar(0xD83D)},
            {"U+FFFE", QString(QChar(0xFFFE))},
            {"U+FFFF", QStringLiteral("a") + QChar(0xFFFF)},
        };
        for (const char* field : {"Eingabe", "QRhgTxt", "QRvgTxt", "Pfad", "Textzeile", "TextfarbeTxt", "Version"})
            for (const auto& [what, text] : texts)
                QTest::addRow("%s in %s", what, field) << QString::fromLatin1(field) << text;
    }
    // XML cannot carry such a character; the save names the field and the earlier file
    // stays whole.
    void controlCharacterRefusedOnSave()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        const QString file = path(QStringLiteral("kept.vlnr"));
        // A good file has to be there first, otherwise the comparison at the end would have
        // nothing to protect.
        QCOMPARE(everythingSet().save(file), QString());
        const QByteArray before = fileBytes(file);
        VlnrDocument document;
        // Any name not listed falls through to Version. A field added to the data needs its own
        // branch here, or the text lands in Version and the message names the wrong field.
        QString* member = field == QLatin1String("Eingabe")        ? &document.Eingabe
                          : field == QLatin1String("QRhgTxt")      ? &document.QRhgTxt
                          : field == QLatin1String("QRvgTxt")      ? &document.QRvgTxt
                          : field == QLatin1String("Pfad")         ? &document.Pfad
                          : field == QLatin1String("Textzeile")    ? &document.Textzeile
                          : field == QLatin1String("TextfarbeTxt") ? &document.TextfarbeTxt
                                                                   : &document.Version;
        *member += text;
        QString reason;
        // toXml() signals refusal by returning nothing and filling in the reason; save() must then
        // pass on the field's name and add the file's path.
        QVERIFY(document.toXml(reason).isEmpty());
        QVERIFY2(reason.contains(QStringLiteral("„%1“").arg(field)), qPrintable(reason));
        const QString message = document.save(file);
        QVERIFY2(message.contains(QStringLiteral("„%1“").arg(field)), qPrintable(message));
        QVERIFY(message.contains(QDir::toNativeSeparators(file)));
        QCOMPARE(fileBytes(file), before);
        // The pattern and the Hidden flag would also find a temporary file left beside the target
        // under a longer name, so a refused save must leave nothing behind.
        QCOMPARE(QDir(m_folder.path()).entryList({QStringLiteral("kept.vlnr*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("kept.vlnr")});
    }

    // Both kinds of document must report the failure, and neither may create the missing folder to
    // get the file written.
    void saveIntoMissingFolder()
    {
        const QString file = path(QStringLiteral("gibt es nicht/Mein Code.vlnr"));
        QVERIFY(!everythingSet().save(file).isEmpty());
        QVERIFY(!VlnDocument::save(file, QStringLiteral("x")).isEmpty());
        QVERIFY(!QFileInfo::exists(file));
    }

    // --- the plain-text document ---

    void vlnRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("LF") << QByteArray("Zeile 1\nGrüße\n") << "Zeile 1\nGrüße\n";
        QTest::newRow("CR LF") << QByteArray("Zeile 1\r\nGrüße\r\n") << "Zeile 1\nGrüße\n";
        QTest::newRow("CR") << QByteArray("Zeile 1\rGrüße\r") << "Zeile 1\nGrüße\n";
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << "a\nb\nc\nd";
        // The first CR is a break of its own and the following CR LF is one more, so two line
        // feeds come out, not three.
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << "a\n\nb";
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFÄpfel") << "Äpfel";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("emoji and tabs") << QByteArray("\tQR \xF0\x9F\x98\x80")
                                        << QString::fromUtf8("\tQR \xF0\x9F\x98\x80");
        // Not UTF-8: an older file in the Windows code page.
        QTest::newRow("Latin-1") << QByteArray("Gr\xFC\xDF"
                                               "e\r\nK\xF6ln")
                                 << "Grüße\nKöln";
        // 80, 84 and 93 are the euro sign and the German quotation marks in Windows-1252 but
        // control characters in Latin-1, so this row tells the two code pages apart.
        QTest::newRow("Windows-1252") << QByteArray("10 \x80 \x84Gr\xFC\xDF"
                                                    "e\x93")
                                      << "10 € „Grüße“";
        // C3 opens a two-byte character whose second byte is absent. The bytes are therefore not
        // UTF-8 and are read in the Windows code page, where C3 is "Ã".
        QTest::newRow("cut inside a character") << QByteArray("Gr\xC3") << "GrÃ";
        // Decoded loosely, C0 AF would be 2F, a slash in two bytes. UTF-8 forbids such long forms,
        // so this too falls back to the code page.
        QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << "À¯";
        // The mark promises UTF-8 but the F6 breaks it. The text is read in the code page and the
        // mark must still vanish instead of turning into three letters.
        QTest::newRow("mark, then Latin-1") << QByteArray("\xEF\xBB\xBF"
                                                          "K\xF6ln")
                                            << "Köln";
    }
    void vlnRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString file = path(QStringLiteral("alt.vln"));
        QVERIFY(writeFile(file, bytes));
        const VlnDocument::Read read = VlnDocument::load(file);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.text, text);
    }

    // Any byte sequence could be read in the Windows code page, so binary content needs its own
    // refusal. The lengths are given because a QByteArray built from a bare literal would stop at
    // the first NUL.
    void vlnRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("NUL byte") << QByteArray("ab\0cd", 5);
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
        QTest::newRow("Latin-1 with a NUL byte") << QByteArray("Gr\xFC\0e", 5);
        // One byte above 16 MB, that is 16777217 bytes, and FC makes it invalid as UTF-8, so the
        // limit has to hold for the code page route as well.
        QTest::newRow("larger than any payload") << QByteArray(16 * 1024 * 1024 + 1, '\xFC');
    }
    void vlnRefused()
    {
        QFETCH(QByteArray, bytes);
        const VlnDocument::Read read = VlnDocument::fromBytes(bytes);
        QVERIFY(!read.ok());
        // The same opening words are expected from load() for a missing file, so the user sees one
        // form of message for both.
        QVERIFY(read.error.startsWith(QStringLiteral("Die Datei konnte nicht geöffnet werden: ")));
        QVERIFY(read.text.isEmpty());
    }

    void vlnMissing()
    {
        const VlnDocument::Read read = VlnDocument::load(path(QStringLiteral("fehlt.vln")));
        QVERIFY(!read.ok());
        QVERIFY(read.error.startsWith(QStringLiteral("Die Datei konnte nicht geöffnet werden: ")));
        QVERIFY(!VlnDocument::load(m_folder.path()).ok());
    }

    // Saved line breaks are CR LF whatever the payload uses, an existing CR LF is not doubled, and
    // no break is added at the end.
    void vlnWrite_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("one line, no end added") << "Grüße"
                                                << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                                              "e");
        QTest::newRow("LF becomes CR LF") << "a\nb\n" << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF stays") << "a\r\nb" << QByteArray("a\r\nb");
        // Without the extra mark the reader would take the payload's own U+FEFF for a byte-order
        // mark and drop it.
        QTest::newRow("lone CR") << "a\rb" << QByteArray("a\r\nb");
        // The reader skips one leading mark; a payload's own U+FEFF gets one in front.
        QTest::newRow("leading U+FEFF") << QString(QChar(0xFEFF)) + "x" << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx");
    }
    void vlnWrite()
    {
        QFETCH(QString, payload);
        QFETCH(QByteArray, bytes);
        const QString file = path(QStringLiteral("Mein Code.vln"));
        // The old content is longer than the payloads, so a save that overwrote without shortening
        // the file would leave a tail that the byte comparison catches.
        QVERIFY(writeFile(file, "an older, longer content that must go"));
        QCOMPARE(VlnDocument::save(file, payload), QString());
        QCOMPARE(fileBytes(file), bytes);
        // Read again, the payload comes back with typed line breaks.
        QString typed = payload;
        // CR LF has to be replaced first. Replacing single CRs before that would turn one CR LF
        // into two line feeds.
        typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QCOMPARE(VlnDocument::load(file).text, typed);
    }

    // --- the largest documents ---

    // The largest document of each kind that the program writes opens whole; one byte more
    // is refused on saving, and the file saved before stays as it was.
    void largestDocumentsOpenWhole_data()
    {
        QTest::addColumn<bool>("whole"); // .vlnr, else .vln
        QTest::newRow("vln") << false;
        QTest::newRow("vlnr") << true;
    }
    void largestDocumentsOpenWhole()
    {
        QFETCH(bool, whole);
        const QString file = path(whole ? QStringLiteral("gross.vlnr") : QStringLiteral("gross.vln"));
        VlnrDocument document = everythingSet();
        // A long path to the logo and a text line as long as its field takes.
        document.Pfad = QStringLiteral("/home/jörg/") + QString(4000, QLatin1Char('p')) + QStringLiteral(".png");
        // The euro sign takes three bytes in UTF-8, so this line alone is 98301 bytes and a limit
        // counted in characters would be wrong.
        document.Textzeile = QString(32767, QChar(0x20AC));
        document.Eingabe.clear();
        QString reason;
        // With Eingabe empty, the size is that of everything else. An "x" needs no escaping and is
        // one byte, so the room left in bytes is also the number of characters to fill in.
        const qint64 room = VlnrDocument::MaximumFileBytes - document.toXml(reason).size();
        document.Eingabe = QString(whole ? room : VlnDocument::MaximumFileBytes, QLatin1Char('x'));
        if (whole) {
            // Confirms that the sum comes out exactly at the limit; otherwise the extra byte below
            // would not test the boundary.
            QCOMPARE(qint64(document.toXml(reason).size()), VlnrDocument::MaximumFileBytes);
            QCOMPARE(document.save(file), QString());
            const VlnrDocument::Read read = VlnrDocument::load(file);
            QVERIFY2(read.ok(), qPrintable(read.error));
            QVERIFY(read.document == document);
        } else {
            QCOMPARE(VlnDocument::save(file, document.Eingabe), QString());
            const VlnDocument::Read read = VlnDocument::load(file);
            QVERIFY2(read.ok(), qPrintable(read.error));
            QVERIFY(read.text == document.Eingabe);
        }

        const QByteArray before = fileBytes(file);
        // One character is one byte in either format here, so this is the smallest document over
        // the limit.
        document.Eingabe += QLatin1Char('x');
        const QString message = whole ? document.save(file) : VlnDocument::save(file, document.Eingabe);
        QVERIFY2(message.contains(QDir::toNativeSeparators(file)) && message.contains(QStringLiteral("16 MB")),
                 qPrintable(message));
        QVERIFY(fileBytes(file) == before);
    }

    // --- the logo a document names ---

    void logo_data()
    {
        QTest::addColumn<QString>("name"); // prepared by the test below
        QTest::addColumn<bool>("loads");
        QTest::newRow("picture") << "logo.png" << true;
        QTest::newRow("link to a picture") << "link.png" << true;
        QTest::newRow("picture with the wrong extension") << "logo.txt" << true;
        QTest::newRow("text file") << "notes.png" << false;
        QTest::newRow("missing") << "gone.png" << false;
        QTest::newRow("folder") << "folder" << false;
        // Opening a pipe that nobody writes to blocks, so a loader that simply opened the path
        // would hang here instead of failing. The device in the next row never comes to an end
        // when read.
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("device") << "/dev/zero" << false;
        QTest::newRow("relative") << "relative" << false;
        QTest::newRow("network share") << "//server/share/logo.png" << false;
        QTest::newRow("placeholder") << "Pfad" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("too large") << "wide.png" << false;
    }
    void logo()
    {
        QFETCH(QString, name);
        QFETCH(bool, loads);
        // The files are prepared again for each row. From the second row on, the link and the pipe
        // already exist and those two calls fail without harm, which is why their results aren't
        // checked.
        QImage picture(30, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path(QStringLiteral("logo.png"))));
        // The format is given because Qt would otherwise choose it by the extension, and .txt
        // names none. The loader has to go by the content.
        QVERIFY(picture.save(path(QStringLiteral("logo.txt")), "PNG"));
        QFile::link(path(QStringLiteral("logo.png")), path(QStringLiteral("link.png")));
        QVERIFY(writeFile(path(QStringLiteral("notes.png")), "nur Text"));
        QDir(m_folder.path()).mkpath(QStringLiteral("folder"));
        mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600);
        // One pixel over the limit in width and a single row high, so the picture breaks the limit
        // on a side while needing hardly any memory.
        QVERIFY(QImage(LogoFile::MaxSide + 1, 1, QImage::Format_Mono).save(path(QStringLiteral("wide.png"))));

        // Turns the row's name into the path to load. Absolute paths, the placeholder and the
        // blank name go through unchanged; "relative" becomes a bare file name; the others are
        // placed in the temporary folder, whose filePath() doesn't accept absolute paths.
        QString file = name;
        if (name == QLatin1String("relative"))
            file = QStringLiteral("logo.png");
        else if (!name.startsWith(QLatin1Char('/')) && !name.isEmpty() && name != QLatin1String("Pfad"))
            file = path(name);
        const LogoFile::Loaded loaded = LogoFile::load(file);
        QCOMPARE(loaded.ok(), loads);
        // The result must agree with itself: a loaded logo has a picture in its original size of
        // 30 by 20, a failed one has no picture and does have a message.
        QCOMPARE(loaded.image.isNull(), !loads);
        if (loads)
            QCOMPARE(loaded.image.size(), QSize(30, 20));
        else
            QVERIFY(!loaded.error.isEmpty());
    }
};

// Q_OBJECT stands in a .cpp file here, so the code that moc generates has to be included at the
// end, after the class is complete.
VELTRANO_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
