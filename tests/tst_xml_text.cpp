// What the program's XML files may hold: the one rule every reader and writer of them asks,
// and that it agrees with what the XML writer can write and the XML reader reads back.
#include <QBuffer>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/XmlText.h"
#include "support/TestMain.h"

namespace {

// A device that takes nothing: every write fails, as on a full disk.
class RefusingDevice : public QIODevice
{
public:
    RefusingDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// The value written into an element with XmlText::writeText and read back, or nothing when
// the write was refused.
std::optional<QString> throughAFile(const QString& value)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("v"));
    if (!XmlText::writeText(xml, value))
        return std::nullopt;
    xml.writeEndElement();
    xml.writeEndDocument();
    QXmlStreamReader reader(bytes);
    reader.readNextStartElement();
    const QString text = reader.readElementText();
    if (reader.hasError())
        return QStringLiteral("unreadable: ") + reader.errorString();
    return text;
}

} // namespace

class TestXmlText : public QObject
{
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("kept");
        const QChar high(0xD83D);
        const QChar low(0xDE00);
        QTest::newRow("empty") << QString() << true << QString();
        QTest::newRow("tab and line ends")
            << QStringLiteral("a\tb\nc\rd\r\n") << true << QStringLiteral("a\tb\nc\rd\r\n");
        QTest::newRow("umlauts, markup and quotes")
            << QStringLiteral("Grüße <&> \"']]>") << true << QStringLiteral("Grüße <&> \"']]>");
        QTest::newRow("last before the surrogates") << QString(QChar(0xD7FF)) << true << QString(QChar(0xD7FF));
        QTest::newRow("first after the surrogates") << QString(QChar(0xE000)) << true << QString(QChar(0xE000));
        QTest::newRow("replacement character") << QString(QChar(0xFFFD)) << true << QString(QChar(0xFFFD));
        QTest::newRow("a whole pair") << QString(high) + low << true << QString(high) + low;
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false << QStringLiteral("ab");
        QTest::newRow("group separator") << QStringLiteral("]C1") + QChar(0x1D) + QStringLiteral("01") << false
                                         << QStringLiteral("]C101");
        QTest::newRow("U+FFFE") << QStringLiteral("a") + QChar(0xFFFE) << false << QStringLiteral("a");
        QTest::newRow("U+FFFF") << QString(QChar(0xFFFF)) + QStringLiteral("b") << false << QStringLiteral("b");
        QTest::newRow("lone high surrogate")
            << QStringLiteral("/e") + QChar(0xDB6D) + QStringLiteral(".png") << false << QStringLiteral("/e.png");
        QTest::newRow("lone high surrogate at the end") << QStringLiteral("x") + high << false << QStringLiteral("x");
        QTest::newRow("lone low surrogate") << QString(low) + QStringLiteral("x") << false << QStringLiteral("x");
        QTest::newRow("pair in the wrong order") << QString(low) + high << false << QString();
        QTest::newRow("pair beside a lone half") << QString(high) + high + low << false << QString(high) + low;
    }
    // The rule, what is left when the text is cut down to it, and that the XML writer
    // refuses exactly what the rule refuses: what passes writes and reads back unchanged.
    void rule()
    {
        QFETCH(QString, text);
        QFETCH(bool, held);
        QFETCH(QString, kept);
        QCOMPARE(XmlText::canHold(text), held);
        QCOMPARE(XmlText::held(text), kept);
        QVERIFY(XmlText::canHold(XmlText::held(text)));

        const std::optional<QString> read = throughAFile(text);
        QCOMPARE(read.has_value(), held);
        if (read)
            QCOMPARE(*read, text);

        // Qt's own writer stumbles on what the rule refuses; that is what broke saved files.
        QByteArray bytes;
        QXmlStreamWriter plain(&bytes);
        plain.writeTextElement(QStringLiteral("v"), text);
        QCOMPARE(plain.hasError(), !held);
    }

    // What no encoding carries at all: halves of surrogate pairs go, everything else stays
    // (a file with a way of its own keeps control characters exactly).
    void whole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("whole");
        const QChar high(0xD83D);
        const QChar low(0xDE00);
        QTest::newRow("control characters stay")
            << QStringLiteral("a\u0001b\u001F") << QStringLiteral("a\u0001b\u001F");
        QTest::newRow("U+FFFE stays") << QString(QChar(0xFFFE)) << QString(QChar(0xFFFE));
        QTest::newRow("a whole pair") << QString(high) + low << QString(high) + low;
        QTest::newRow("lone high") << QStringLiteral("a") + high + QStringLiteral("b") << QStringLiteral("ab");
        QTest::newRow("lone low at the end") << QStringLiteral("a") + low << QStringLiteral("a");
        QTest::newRow("pair in the wrong order") << QString(low) + high << QString();
        QTest::newRow("pair beside a lone half") << QString(high) + high + low << QString(high) + low;
    }
    void whole()
    {
        QFETCH(QString, text);
        QFETCH(QString, whole);
        QCOMPARE(XmlText::whole(text), whole);
        QCOMPARE(QString::fromUtf8(whole.toUtf8()), whole); // UTF-8 carries what is left
    }

    // A character reference to what XML cannot carry is told apart from the reader's other
    // faults, in whatever language Qt speaks.
    void refusedReference_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("refused");
        QTest::newRow("control character") << QByteArray("<a>x&#1;</a>") << true;
        QTest::newRow("U+FFFE") << QByteArray("<a>&#xFFFE;</a>") << true;
        QTest::newRow("U+FFFF in an attribute") << QByteArray("<a v=\"&#xFFFF;\"/>") << true;
        QTest::newRow("half a pair") << QByteArray("<a>&#xD800;</a>") << true;
        QTest::newRow("a letter") << QByteArray("<a>&#x41;</a>") << false;
        QTest::newRow("raw ampersand") << QByteArray("<a>x & y</a>") << false;
        QTest::newRow("cut off") << QByteArray("<a>&#1") << false;
        QTest::newRow("two roots") << QByteArray("<a/><a/>") << false;
    }
    void refusedReference()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, refused);
        QTranslator german;
        const bool hasGerman = german.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        for (const bool inGerman : {false, true}) {
            if (inGerman && !hasGerman)
                QSKIP("Qt's German translation is not installed");
            if (inGerman)
                QCoreApplication::installTranslator(&german);
            QXmlStreamReader xml(document);
            while (!xml.atEnd())
                xml.readNext();
            QCOMPARE(XmlText::refusedReference(xml), refused);
            QCoreApplication::removeTranslator(&german);
        }
    }

    // A writer whose device fails says so, though the text itself could be written.
    void failingWriter()
    {
        RefusingDevice device;
        QXmlStreamWriter xml(&device);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("v"));
        QVERIFY(!XmlText::writeText(xml, QStringLiteral("Grüße")));
        QVERIFY(xml.hasError());
    }
};

VELTRANO_PLAIN_TEST_MAIN(TestXmlText, QCoreApplication)
#include "tst_xml_text.moc"
