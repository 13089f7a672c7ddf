// What the program's XML files may hold: the one rule every reader and writer of them asks,
// and that it agrees with what the XML writer can write and the XML reader reads back.
#include <QBuffer>
#include <QCoreApplication>
#include <QTest>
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
