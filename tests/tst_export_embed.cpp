// The embedded-picture exports (SVG with a raster picture, HTML with Base64, Markdown):
// each window is driven as a user drives it, the file it writes is read back with a real
// reader (an XML parser and Qt's SVG renderer, Python's HTML parser, Python-Markdown) and
// the picture inside decoded to the payload again.

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSvgRenderer>

#include "support/ExportReadBack.h"
#include "support/ExportWindowFixture.h"
#include "support/ProportionCases.h"
#include "support/TestMain.h"
#include "support/ToolReading.h"

#include "app/Language.h"
#include "export/embed/EmbedText.h"
#include "export/embed/frmBase64.h"
#include "export/embed/frmMD.h"
#include "export/embed/frmSVG2.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

namespace {

// The payload has umlauts, an ampersand and angle brackets, so a text that is wrongly encoded or
// wrongly escaped on its way no longer equals it when the code is read back.
const QString Payload = QStringLiteral("Grüße aus Köln & <Bonn>");

// Goes the whole way back from Base64 to picture to text. The marker for a picture that cannot be
// loaded lets a failing comparison tell a broken picture apart from a code that holds another
// text.
QString decodedPayload(const QString& base64)
{
    const QImage picture = EmbedText::Base642Pic(base64);
    if (picture.isNull())
        return QStringLiteral("<no picture>");
    return QrDecoder::decode(picture).text;
}

// A file that cannot be opened gives empty bytes, not an error. onlyCrLf() accepts empty bytes, so
// a test that uses both also has to check something of the content.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every line end of the file is CR LF.
bool onlyCrLf(const QByteArray& bytes)
{
    // Both directions are checked: "a\nb" fails because its LF has no CR before it, "a\rb" because
    // its CR has no LF after it. The tests for the first and the last position come first in each
    // condition and keep the neighbour's index inside the array.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
    }
    return true;
}

// What a browser's parser finds in a page: the pictures' attributes, the paragraphs' text,
// the links and the comments.
const char* HtmlReader = R"PY(
import sys, json
from html.parser import HTMLParser
class Reader(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.out = {"images": [], "paragraphs": [], "links": [], "comments": [], "tags": []}
        self.inside = None
    def handle_starttag(self, tag, attrs):
        self.out["tags"].append(tag)
        if tag == "img":
            self.out["images"].append(dict(attrs))
        if tag == "a":
            self.out["links"].append(dict(attrs).get("href"))
        if tag == "p":
            self.inside = []
    def handle_endtag(self, tag):
        if tag == "p" and self.inside is not None:
            self.out["paragraphs"].append("".join(self.inside))
            self.inside = None
    def handle_data(self, data):
        if self.inside is not None:
            self.inside.append(data)
    def handle_comment(self, data):
        self.out["comments"].append(data)
r = Reader()
r.feed(open(sys.argv[1], encoding="utf-8", newline="").read())
print(json.dumps(r.out))
)PY";

// What Python-Markdown makes of the text: the picture's attributes.
const char* MarkdownReader = R"PY(
import sys, json, markdown
from html.parser import HTMLParser
html = markdown.markdown(sys.stdin.buffer.read().decode("utf-8"))
class Reader(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.images = []
    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.images.append(dict(attrs))
r = Reader()
r.feed(html)
print(json.dumps({"images": r.images, "html": html}))
)PY";

// Bytes that are no JSON give an empty object, for instance when the Python reader stopped with an
// error. Look-ups in it then give empty arrays, so the callers' checks on the number of pictures
// fail instead of passing by chance.
QJsonObject json(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// Also checks the kind of the link: another picture type or another encoding does not match the
// prefix and gives an empty string, which then differs from the Base64 text the test expects.
QString base64Of(const QString& dataUri)
{
    const QString prefix = QStringLiteral("data:image/jpeg;base64,");
    return dataUri.startsWith(prefix) ? dataUri.mid(prefix.size()) : QString();
}

} // namespace

// Drives the three export windows with one pattern: set m_preview as the picture to export, build
// a window from input(), put the save dialog's answer into m_platform.fileAnswer, click, then read
// the written file back. The windows take a new capture of m_preview later on as well, so a test
// can swap the picture while a window is open. Messages, opened links and sounds collect in
// m_platform and are counted there. QObject has to stay the first base class, because moc requires
// it.
class TestExportEmbed : public QObject, private ExportWindowFixture
{
    Q_OBJECT

private:
    // The web address contains an ampersand on purpose: it must be escaped in the SVG description
    // and in the HTML link, and must come back from the parsers as a plain "&".
    EmbedExportInput input()
    {
        return exportInput<EmbedExportInput>(QStringLiteral("https://www.veltrano.example/?a=1&b=2"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Asks for the Markdown module once, before the tests. When initTestCase() fails, QtTest
        // runs none of the test functions, so a missing module shows up as this one message and
        // not as a row of puzzling failures.
        const QByteArray probe = ExportReadBack::python("import markdown; print('ok')", {});
        QVERIFY2(probe.startsWith("ok"), "python3-markdown is needed (scripts/deps.sh installs it)");
    }

    void init()
    {
        // The clock is set to a day, month, hour and minute below ten. The creation comment in the
        // HTML page has to show them without leading zeros, as "1.1.2026 um 9:5 Uhr".
        startExportTest(ExportReadBack::previewPicture(Payload), QDateTime(QDate(2026, 1, 1), QTime(9, 5)));
        // App is shared by all tests of this program and base64Copy() changes this setting, so
        // each test starts from the same value.
        App::instance()->settNotifiFull = false;
    }

    // QtTest calls this after each data row as well, and also when a failed check has left the
    // test function early.
    void cleanup() { endExportTest(); }

    void base64Conversion_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("expected"); // "code": Base64 of a JPEG that reads back
        // Without a picture the answer is "Nichts" whatever the name says, as the next row shows
        // with an unknown name. With a picture, an unknown name gives an empty string instead.
        QTest::newRow("no picture") << false << "medium"
                                    << "Nichts";
        QTest::newRow("no picture, unknown name") << false << "bogus"
                                                  << "Nichts";
        // The rows come from the program's own list of names, so a quality added there is tested
        // here without a change.
        for (const QString& name : EmbedText::qualityNames())
            QTest::newRow(qPrintable(name)) << true << name << "code";
        // The known name is spelled "hight", so the usual spelling counts as unknown. Correcting
        // the spelling in one place alone would break the look-up.
        QTest::newRow("high without t") << true << "high"
                                        << "";
        QTest::newRow("empty name") << true << ""
                                    << "";
        // Names have to match exactly: neither blanks nor upper case are evened out, as this row
        // and the next one show.
        QTest::newRow("trailing blank") << true << "medium "
                                        << "";
        QTest::newRow("upper case") << true << "MAX"
                                    << "";
    }

    void base64Conversion()
    {
        QFETCH(bool, picture);
        QFETCH(QString, quality);
        QFETCH(QString, expected);
        const QImage code = ExportReadBack::previewPicture(Payload);
        const QString text = EmbedText::P2Base64(picture ? &code : nullptr, quality);
        // Rows that expect a fixed text end here; "code" is a mark for the checks that follow and
        // not itself an expected result.
        if (expected != QLatin1String("code")) {
            QCOMPARE(text, expected);
            return;
        }
        // The text has to be one run of Base64 characters with at most two "=" at its end, since
        // it goes into a data URI as it is.
        static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
        QVERIFY(base64.match(text).hasMatch());
        const QImage back = EmbedText::Base642Pic(text);
        QCOMPARE(back.size(), code.size());
        // The lowest quality has to give a picture of the right size, but it is not required that
        // the code can still be read from it.
        if (quality != QLatin1String("min"))
            QCOMPARE(QrDecoder::decode(back).text, Payload);
    }

    void base64QualityOrder()
    {
        const QImage code = ExportReadBack::previewPicture(Payload);
        // Gives the length of the Base64 text for one quality. The same picture is used for each
        // call, so the quality is the one thing that changes the length.
        const auto size = [&](const char* name) {
            return EmbedText::P2Base64(&code, QString::fromLatin1(name)).size();
        };
        // The comparisons are strict: two names that led to the same JPEG quality would give equal
        // lengths and fail. The chain fixes the order min, low, medium, hight, max.
        QVERIFY(size("min") < size("low"));
        QVERIFY(size("low") < size("medium"));
        QVERIFY(size("medium") < size("hight"));
        QVERIFY(size("hight") < size("max"));
        // A picture with transparency is laid on white, as the preview shows it.
        QImage clear(40, 40, QImage::Format_ARGB32);
        // JPEG has no transparency, and Qt's transparent colour is black with alpha 0. Dropping
        // the alpha alone would turn the pixel black, with lightness 0 instead of the 255 expected
        // here.
        clear.fill(Qt::transparent);
        QCOMPARE(
            EmbedText::Base642Pic(EmbedText::P2Base64(&clear, QStringLiteral("max"))).pixelColor(20, 20).lightness(),
            255);
    }

    // Checks the state right after opening and after a quality change, before anything has been
    // generated.
    void svgWindowOpens()
    {
        // The constructor itself takes the first capture; the label and the preview checked below
        // come from it without a click.
        frmSVG2 window(input());
        QCOMPARE(m_captures, 1);
        QStringList rows;
        for (int i = 0; i < window.PopupMenu1->count(); ++i)
            rows << window.PopupMenu1->itemText(i);
        // The order of the rows is part of the check. It does not follow the quality, so code that
        // needs a certain quality should go by the text and not by the index.
        QCOMPARE(rows, QStringList({"default", "low", "hight", "min", "medium", "max"}));
        QCOMPARE(window.PopupMenu1->currentText(), QStringLiteral("medium"));
        QCOMPARE(window.GroupBox1->title(),
                 QStringLiteral("Vorschau (Qualität kann abweichen (%1 px)):").arg(m_preview.width()));
        const int medium = int(EmbedText::P2Base64(&m_preview, QStringLiteral("medium")).size());
        QCOMPARE(window.Label1->text(), QStringLiteral("Zeichen im String: %1").arg(medium));
        QCOMPARE(window.Canvas1->Backdrop().size(), QSize(301, 302));

        // A quality change counts anew from a new snapshot and builds nothing.
        window.PopupMenu1->setCurrentText(QStringLiteral("max"));
        QCOMPARE(m_captures, 2);
        const int max = int(EmbedText::P2Base64(&m_preview, QStringLiteral("max")).size());
        QCOMPARE(window.Label1->text(), QStringLiteral("Zeichen im String: %1").arg(max));
        QVERIFY(window.txtCodeSVG->toPlainText().isEmpty());
        // The window is not shown in this test, so isVisible() would be false for each of its
        // widgets. isHidden() tells whether the field itself has been hidden.
        QVERIFY(window.txtCodeSVG->isHidden());
    }

    void svgExport()
    {
        frmSVG2 window(input());
        window.PopupMenu1->setCurrentText(QStringLiteral("hight"));
        // The answer has to be in place before the click, because the click both builds the SVG
        // text and asks for the file name.
        m_platform.fileAnswer = target(QStringLiteral("code.svg"));
        window.Button2->click();
        QCOMPARE(m_platform.lastSuggestedName(), QStringLiteral("Mein QR Code"));
        QVERIFY(m_platform.lastFilter().contains(QStringLiteral("*.svg")));
        QVERIFY(m_platform.messages.isEmpty());

        const QByteArray bytes = readFile(m_platform.fileAnswer);
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" standalone=\"no\"?>\r\n<!DOCTYPE svg PUBLIC"));
        QVERIFY(bytes.endsWith("</svg>"));
        QVERIFY(onlyCrLf(bytes));
        // Seven line ends make eight lines, and the last one, "</svg>", has none of its own. One
        // of the seven stands inside the description, between the version and the web address.
        QCOMPARE(bytes.count("\r\n"), 7);

        QDomDocument document;
        // The second argument turns on namespace handling, without which attributeNS() below could
        // not find the link by its namespace.
        QVERIFY(document.setContent(bytes, true));
        const QDomElement svg = document.documentElement();
        const QString width = QString::number(m_preview.width());
        const QString height = QString::number(m_preview.height());
        QCOMPARE(svg.attribute(QStringLiteral("width")), width);
        QCOMPARE(svg.attribute(QStringLiteral("height")), height);
        // An XML parser hands on CR LF as a single LF and resolves the entities, so the expected
        // text has "\n" and a plain "&" although the file holds neither in that form.
        QCOMPARE(
            svg.firstChildElement(QStringLiteral("desc")).text(),
            QStringLiteral("Veltrano V%1\nhttps://www.veltrano.example/?a=1&b=2").arg(EmbedText::versionNumbers()));
        const QDomElement image = svg.firstChildElement(QStringLiteral("image"));
        QCOMPARE(image.attribute(QStringLiteral("width")), width);
        QCOMPARE(image.attribute(QStringLiteral("height")), height);
        // The picture's link is looked up in the XLink namespace, where SVG 1.1 has it; a plain
        // href attribute would not be found here.
        const QString base64 = base64Of(
            image.attributeNS(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href")));
        // The label counts the Base64 characters alone, without the "data:image/jpeg;base64," in
        // front of them.
        QCOMPARE(window.Label1->text(), QStringLiteral("Zeichen im String: %1").arg(base64.size()));
        QCOMPARE(decodedPayload(base64), Payload);

        // A viewer that keeps to SVG 1.1 draws the picture, and the code reads from the drawing.
        QSvgRenderer renderer(bytes);
        QVERIFY(renderer.isValid());
        // The drawing has the size of the exported picture, so the code is not scaled before it is
        // read.
        QImage drawn(m_preview.size(), QImage::Format_ARGB32);
        // A new QImage has undefined pixels. The white ground also stands in for the page wherever
        // the SVG draws nothing.
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        // The painter has to let go of the image before the decoder reads it.
        painter.end();
        QCOMPARE(QrDecoder::decode(drawn).text, Payload);
    }

    void svgCancelAndFailure()
    {
        frmSVG2 window(input());
        // The folder is listed before the click, so that the same list afterwards proves that
        // cancelling wrote no file of any name.
        const QStringList files = QDir(m_dir.path()).entryList(QDir::Files);
        // fileAnswer has not been set in this test, which counts as a cancelled dialog. The SVG
        // text has been built all the same and stays in the window, and cancelling gives no
        // message.
        window.Button2->click(); // the save dialog is cancelled
        QVERIFY(window.txtCodeSVG->toPlainText().startsWith(QStringLiteral("<?xml")));
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), files);

        // A folder that does not exist: the user is told which file failed, nothing is written.
        m_platform.fileAnswer = target(QStringLiteral("missing/code.svg"));
        window.Button2->click();
        // The messages add up over the test: one after the missing folder, two after the missing
        // picture.
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY2(m_platform.messages.first().contains(QStringLiteral("code.svg")),
                 qPrintable(m_platform.messages.first()));
        QVERIFY(!QFile::exists(m_platform.fileAnswer));

        // No picture of the code: nothing to export, and the user hears why.
        m_preview = QImage();
        // The window is still the one that opened with a valid picture. The empty one reaches it
        // because the click takes a new capture and does not fall back on the old one.
        m_platform.fileAnswer = target(QStringLiteral("none.svg"));
        window.Button2->click();
        QCOMPARE(m_platform.messages.size(), 2);
        QVERIFY(!QFile::exists(m_platform.fileAnswer));
    }

    // The first three columns are the window's boxes, the fourth is the typed description; the
    // others say what the parser has to find in the saved page.
    void htmlPage_data()
    {
        QTest::addColumn<bool>("pageTags");
        QTest::addColumn<bool>("ownSize");
        QTest::addColumn<bool>("displayBlock");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("style"); // of the picture, as a browser reads it
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("shown");       // the description as a browser shows it
        QTest::addColumn<QStringList>("ownTags"); // tags of the description

        // The typed size is the width; the height follows the picture's proportions.
        const QSize preview = ExportReadBack::previewPicture(Payload).size();
        // The expected height is rounded, not cut off. A picture of 300 x 330, for example, would
        // give 640 * 330 / 300 = 704.
        const QString own =
            QStringLiteral("width:640px;height:%1px;").arg(qRound(640.0 * preview.height() / preview.width()));
        // Without the page tags the file is the bare img tag: no style, no paragraphs.
        QTest::newRow("single tag") << false << false << false << ""
                                    << "" << 0 << "" << QStringList();
        // The boxes and the description play no part without the page.
        QTest::newRow("single tag, boxes ticked") << false << true << true << "Text"
                                                  << "" << 0 << "" << QStringList();
        QTest::newRow("page") << true << false << false << ""
                              << "" << 0 << "" << QStringList();
        QTest::newRow("page, own size") << true << true << false << "" << own << 0 << "" << QStringList();
        QTest::newRow("page, block") << true << false << true << ""
                                     << "display:block;" << 0 << "" << QStringList();
        // The order inside the style is fixed: "display:block;" first, then a blank, then the
        // size. Without the block part there is no leading blank, as the row with the own size
        // alone shows.
        QTest::newRow("page, both") << true << true << true << ""
                                    << "display:block; " + own << 0 << "" << QStringList();
        // A single blank already counts as a description and brings in the four paragraphs, while
        // an empty one leaves them all out.
        QTest::newRow("blank description") << true << false << false << " "
                                           << "" << 4 << " " << QStringList();
        QTest::newRow("umlauts, two lines") << true << false << false << "Grüße\naus Köln"
                                            << "" << 4 << "Grüße\naus Köln" << QStringList();
        // The description is the user's own HTML: its markup works on the page.
        QTest::newRow("the user's own markup")
            << true << false << false << "<b>fett</b> &amp; <i>kursiv</i> &quot;zitiert&quot;"
            << "" << 4 << "fett & kursiv \"zitiert\"" << QStringList({"b", "i"});
        // A description that holds what the style once was patched into stays as typed.
        QTest::newRow("style-like text") << true << true << false << "a ' b  width" << own << 4 << "a ' b  width"
                                         << QStringList();
    }

    void htmlPage()
    {
        QFETCH(bool, pageTags);
        QFETCH(bool, ownSize);
        QFETCH(bool, displayBlock);
        QFETCH(QString, description);
        QFETCH(QString, style);
        QFETCH(int, paragraphs);
        // Scale and border go into the code model and not into the window. They come back in the
        // page's second paragraph as "Scale-Faktor: 7" and "Rand: 28 px", so they have to be set
        // before the page is generated.
        App::instance()->Code().setScale(7);
        App::instance()->Code().setBorder(2);

        frmBase64 window(input());
        // The size field starts with the width of the captured picture; the 640 set below replaces
        // it.
        QCOMPARE(window.TextField1->text(), QString::number(m_preview.width()));
        window.CheckBox1->setChecked(pageTags);
        // setChecked() also works on a disabled box. That is how the row "single tag, boxes
        // ticked" gets its ticks, although a user could not set them without the page box.
        window.CheckBox2->setChecked(ownSize);
        window.CheckBox3->setChecked(displayBlock);
        window.TextField1->setText(QStringLiteral("640"));
        window.HTMLbeschreibung()->setPlainText(description);
        window.PopupMenu1->setCurrentText(QStringLiteral("hight"));
        // Saving is locked until a page has been generated: Button2 generates, BevelButton1 writes
        // the file.
        QVERIFY(!window.BevelButton1->isEnabled());
        window.Button2->click();
        QVERIFY(window.BevelButton1->isEnabled());
        QVERIFY(window.btnKopierenBase64->isEnabled());
        QVERIFY(window.btnKopierenHTML->isEnabled());
        // This field holds the bare Base64 text. It is kept here to compare it with the picture
        // link in the saved file, which must carry exactly the same characters.
        const QString base64 = window.TextArea1->toPlainText();
        QCOMPARE(window.Label1->text(), QStringLiteral("Zeichen im String: %1").arg(base64.size()));

        m_platform.fileAnswer = target(QStringLiteral("page.html"));
        window.BevelButton1->click();
        QCOMPARE(m_platform.lastSuggestedName(), QStringLiteral("Meine Website"));
        const QByteArray bytes = readFile(m_platform.fileAnswer);
        QVERIFY(onlyCrLf(bytes));
        QVERIFY(!bytes.endsWith("\n"));
        // The single tag has to stay on one line, so there must be no line end at all and not
        // merely correct ones.
        if (!pageTags)
            QVERIFY(!bytes.contains('\n'));

        const QJsonObject page = json(ExportReadBack::python(HtmlReader, {m_platform.fileAnswer}));
        const QJsonArray images = page[QStringLiteral("images")].toArray();
        QCOMPARE(images.size(), 1);
        const QJsonObject img = images.first().toObject();
        QCOMPARE(img[QStringLiteral("alt")].toString(), QStringLiteral("Base64 QR-Code"));
        QCOMPARE(img[QStringLiteral("style")].toString(), style);
        QCOMPARE(base64Of(img[QStringLiteral("src")].toString()), base64);
        QCOMPARE(decodedPayload(base64), Payload);
        // The description goes in as HTML, but the program itself must not add a script to the
        // page.
        QVERIFY(!page[QStringLiteral("tags")].toArray().contains(QStringLiteral("script")));

        const QJsonArray texts = page[QStringLiteral("paragraphs")].toArray();
        QCOMPARE(texts.size(), paragraphs);
        // Rows without a description have no paragraphs, so there is nothing left to compare.
        if (paragraphs == 0)
            return;
        QString shown = texts.at(0).toString();
        // The reader opens the file without changing its line ends, so the description arrives
        // with CR LF. It is brought back to the "\n" the data rows use.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QTEST(shown, "shown");
        QFETCH(QStringList, ownTags);
        const QJsonArray tags = page[QStringLiteral("tags")].toArray();
        // The plain text alone would also fit a page that had dropped the markup. Finding the tags
        // shows that they were written as tags.
        for (const QString& tag : ownTags)
            QVERIFY2(tags.contains(tag), qPrintable(tag));
        // The reader collects text and no tags, so whatever separates the facts on the page
        // vanishes and they run together, as in "pxScale-Faktor".
        QCOMPARE(texts.at(1).toString(),
                 QStringLiteral("Größe: %1 x %2 pxScale-Faktor: 7Rand: 28 pxFehlerkorrektur: Niedrig (L)"
                                "Farbe HG: &h00FFFFFFFarbe VG: &h00000000")
                     .arg(m_preview.width())
                     .arg(m_preview.height()));
        QCOMPARE(texts.at(2).toString(), QStringLiteral("Veltrano (Linux) V") + EmbedText::versionNumbers());
        // The whole array is compared, so the page has to hold exactly one link.
        QCOMPARE(page[QStringLiteral("links")].toArray(),
                 QJsonArray({QStringLiteral("https://www.veltrano.example/?a=1&b=2")}));
        QCOMPARE(page[QStringLiteral("comments")].toArray().first().toString(),
                 QStringLiteral(" Erstellt am 1.1.2026 um 9:5 Uhr mit dem Veltrano "));
    }

    // The HTML page's own size: the width typed, the height by the picture's proportions;
    // the picture inside is read by both readers.
    void ownSizeKeepsTheProportions_data()
    {
        using namespace ProportionCases;
        // Each row carries its picture together with the text in it, because the test ends by
        // reading the embedded picture again.
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("typed");
        const QString large = largePayload();
        QTest::newRow("square") << codePicture(Payload, 6) << Payload << 500;
        QTest::newRow("text line below") << codePicture(Payload, 6, Strip::Below) << Payload << 500;
        // An uneven width on a picture that is not square brings the rounding of the height into
        // play.
        QTest::newRow("text line above") << codePicture(Payload, 6, Strip::Above, 120) << Payload << 333;
        QTest::newRow("large code") << codePicture(large, 9, Strip::Below) << large << 800;
    }

    void ownSizeKeepsTheProportions()
    {
        QFETCH(QImage, picture);
        QFETCH(QString, payload);
        QFETCH(int, typed);
        // The picture is swapped before the window is built, since the constructor already
        // captures it and fills the size field from it.
        m_preview = picture;
        frmBase64 window(input());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The page box has to be clicked first: the size box is disabled until then, and a
        // disabled box ignores the mouse.
        QTest::mouseClick(window.CheckBox1, Qt::LeftButton);
        QTest::mouseClick(window.CheckBox2, Qt::LeftButton);
        QVERIFY(window.TextField1->isEnabled());
        QTest::mouseClick(window.TextField1, Qt::LeftButton);
        // The field already holds the picture's width. Selecting it all makes the typed digits
        // replace it; otherwise 500 would be added to the digits already there.
        QTest::keyClick(window.TextField1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window.TextField1, QString::number(typed));
        QTest::mouseClick(window.Button2, Qt::LeftButton);
        m_platform.fileAnswer = target(QStringLiteral("own-size.html"));
        QTest::mouseClick(window.BevelButton1, Qt::LeftButton);

        const QJsonObject page = json(ExportReadBack::python(HtmlReader, {m_platform.fileAnswer}));
        const QJsonArray images = page[QStringLiteral("images")].toArray();
        QCOMPARE(images.size(), 1);
        const QString style = images.first().toObject()[QStringLiteral("style")].toString();
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("width:(\\d+)px;height:(\\d+)px;")).match(style);
        QVERIFY2(size.hasMatch(), qPrintable(style));
        QCOMPARE(size.captured(1).toInt(), typed);
        // The height comes from the typed width and the picture's proportions. A width of 500 for
        // a picture of 300 x 330 would give 550.
        QCOMPARE(size.captured(2).toInt(), qRound(double(typed) * picture.height() / picture.width()));

        const QImage inside = EmbedText::Base642Pic(
            base64Of(images.first().toObject()[QStringLiteral("src")].toString()));
        // The typed size goes into the style alone. The embedded picture keeps its own pixels, so
        // the code in it is not made coarser by a small display size.
        QCOMPARE(inside.size(), picture.size());
        const ToolReading::Reading reading = ToolReading::read(inside, payload);
        QVERIFY2(reading.both(), qPrintable(reading.report));
    }

    // Each window's preview shows the picture as large as its canvas allows, with its
    // proportions.
    void previewsKeepTheProportions_data()
    {
        using namespace ProportionCases;
        QTest::addColumn<QString>("window");
        QTest::addColumn<QImage>("picture");
        const QImage square = codePicture(Payload, 6);
        const QImage below = codePicture(Payload, 6, Strip::Below);
        const QImage above = codePicture(Payload, 6, Strip::Above, 120);
        const QImage big = codePicture(largePayload(), 9, Strip::Below);
        // Three windows with four pictures each give twelve rows. The window's name is part of the
        // row name, which keeps the names apart.
        for (const char* window : {"frmBase64", "frmSVG2", "frmMD"}) {
            QTest::addRow("%s, square", window) << window << square;
            QTest::addRow("%s, text line below", window) << window << below;
            QTest::addRow("%s, text line above", window) << window << above;
            QTest::addRow("%s, large code", window) << window << big;
        }
    }

    void previewsKeepTheProportions()
    {
        QFETCH(QString, window);
        QFETCH(QImage, picture);
        m_preview = picture;
        std::unique_ptr<QDialog> dialog;
        // Points into the dialog, which owns the canvas. The dialog therefore lives in a pointer
        // outside the branches, until the last check is done.
        Canvas* preview = nullptr;
        if (window == QLatin1String("frmBase64")) {
            auto* w = new frmBase64(input());
            preview = w->Canvas1;
            dialog.reset(w);
        } else if (window == QLatin1String("frmSVG2")) {
            auto* w = new frmSVG2(input());
            preview = w->Canvas1;
            dialog.reset(w);
        } else {
            // Any name other than the two above ends up here, so a fourth window in the data rows
            // needs its own branch.
            auto* w = new frmMD(input());
            preview = w->Canvas1;
            dialog.reset(w);
        }
        const QRect shown = ProportionCases::drawnArea(preview->Backdrop());
        // Right proportions alone would also fit a tiny picture, and a full canvas alone would
        // also fit a stretched one. It takes this check and the next one together to pin the size
        // down.
        QVERIFY2(ProportionCases::keepsProportions(shown.size(), picture.size()),
                 qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        // One side has to reach the edge of the canvas; one pixel less is accepted for rounding.
        QVERIFY(shown.width() >= preview->width() - 1 || shown.height() >= preview->height() - 1);
    }

    // A name taken as suggested, or typed without an extension, gets the document's own.
    void nameWithoutExtensionGetsTheDocuments_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("HTML page") << "frmBase64"
                                   << "Meine Website"
                                   << "Meine Website.html";
        QTest::newRow("SVG") << "frmSVG2"
                             << "Mein QR Code"
                             << "Mein QR Code.svg";
        QTest::newRow("Markdown") << "frmMD"
                                  << "Mein QR Code"
                                  << "Mein QR Code.md";
        // The file says what it holds: another format's extension gets the document's own.
        QTest::newRow("another format's extension") << "frmMD"
                                                    << "notiz.txt"
                                                    << "notiz.txt.md";
        QTest::newRow("its own extension stays") << "frmMD"
                                                 << "notiz.md"
                                                 << "notiz.md";
    }

    void nameWithoutExtensionGetsTheDocuments()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // The dialog answers with the name just as typed. Any extension added to it therefore
        // comes from the window.
        m_platform.fileAnswer = target(typed);
        if (window == QLatin1String("frmBase64")) {
            frmBase64 page(input());
            // The HTML window needs two clicks, one to generate and one to save. In the other two
            // windows Button2 does both.
            page.Button2->click();
            page.BevelButton1->click();
        } else if (window == QLatin1String("frmSVG2")) {
            frmSVG2 svg(input());
            svg.Button2->click();
        } else {
            frmMD markdown(input());
            markdown.Button2->click();
        }
        QVERIFY(m_platform.messages.isEmpty());
        QVERIFY(QFileInfo(target(written)).isFile());
        // Looking for the right file is not enough: a second one under the bare typed name must
        // not be left behind either.
        if (typed != written)
            QVERIFY(!QFileInfo::exists(target(typed)));
    }

    void htmlLinksOnlyToTheWeb()
    {
        EmbedExportInput in = input();
        // An address that would run script when clicked. The page has to leave out the whole link,
        // not just alter the address.
        in.website = QStringLiteral("javascript:alert(1)");
        frmBase64 window(in);
        // The page tags and a description are set as in the htmlPage() rows that do expect a link.
        // Without them a missing href would prove nothing.
        window.CheckBox1->setChecked(true);
        window.HTMLbeschreibung()->setPlainText(QStringLiteral("x"));
        window.Button2->click();
        QVERIFY(!window.TextArea2()->toPlainText().contains(QStringLiteral("href")));
    }

    void base64Boxes()
    {
        frmBase64 window(input());
        QVERIFY(!window.CheckBox2->isEnabled());
        QVERIFY(!window.CheckBox3->isEnabled());
        QVERIFY(!window.TextField1->isEnabled());
        window.CheckBox1->setChecked(true);
        QVERIFY(window.CheckBox2->isEnabled());
        QVERIFY(window.CheckBox3->isEnabled());

        // Either box alone opens the size field; unticking either closes it.
        window.show();
        // Focus and isVisible() are checked below, and both need a window that is really on the
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.CheckBox3->click();
        QVERIFY(window.TextField1->isEnabled());
        // The focus may arrive a little later through the event loop, so the check is repeated
        // until it holds or the time runs out.
        QTRY_VERIFY(window.TextField1->hasFocus());
        // The cursor stands behind the third character of the width that was filled in, not at the
        // start of the field.
        QCOMPARE(window.TextField1->cursorPosition(), 3);
        // The first click ticks the box, the second unticks it. The field closes although
        // CheckBox3 is still ticked, so its state follows the last change and not the sum of both
        // boxes.
        window.CheckBox2->click();
        window.CheckBox2->click();
        QVERIFY(!window.TextField1->isEnabled());

        // Unticking the page box keeps the other ticks.
        window.CheckBox1->setChecked(false);
        QVERIFY(!window.CheckBox3->isEnabled());
        QVERIFY(window.CheckBox3->isChecked());

        // Whole numbers only; larger than the picture warns.
        window.CheckBox3->setChecked(false);
        // The box has to be unticked first, because ticking a ticked box sends no signal. The new
        // tick opens the field again even though the page box is off, and the typing below needs
        // that: a disabled field ignores keys.
        window.CheckBox3->setChecked(true);
        window.TextField1->clear();
        // The letter, the minus and the dot are refused key by key, which leaves the digits 1, 0,
        // 0, 0 and so the text "1000".
        QTest::keyClicks(window.TextField1, QStringLiteral("1a0-0.0"));
        QCOMPARE(window.TextField1->text(), QStringLiteral("1000"));
        QVERIFY(window.lblWarning->isVisible());
        // A size equal to the picture's width does not warn yet; the warning needs a larger one.
        window.TextField1->setText(QString::number(m_preview.width()));
        QVERIFY(!window.lblWarning->isVisible());
        window.TextField1->setText(QStringLiteral("90"));
        QVERIFY(!window.lblWarning->isVisible());
    }

    // The warning judges the size typed against the picture the window works on: a new
    // picture (taken again by a quality change or by "Base64 erzeugen") judges it again.
    void sizeWarningFollowsThePicture_data()
    {
        QTest::addColumn<QString>("step"); // what takes the new picture
        QTest::newRow("quality") << "quality";
        QTest::newRow("Base64 erzeugen") << "generate";
    }

    void sizeWarningFollowsThePicture()
    {
        QFETCH(QString, step);
        frmBase64 window(input());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.CheckBox1, Qt::LeftButton);
        QTest::mouseClick(window.CheckBox2, Qt::LeftButton);
        QVERIFY(window.TextField1->isEnabled());
        // Fifty above the picture's width, so the warning starts out on. With a picture 300 wide,
        // 350 is typed; the next picture is 400 wide and silences the warning, and the last one,
        // 300 wide, brings it back.
        const int typed = m_preview.width() + 50;
        QTest::keyClick(window.TextField1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window.TextField1, QString::number(typed));
        QVERIFY(window.lblWarning->isVisible());

        // A wider picture: the size typed is no longer larger.
        m_preview = m_preview.scaled(typed + 50, m_preview.height() * (typed + 50) / m_preview.width());
        // The typed size stays untouched from here on. If the warning changes, the new picture has
        // caused it.
        if (step == QLatin1String("quality")) {
            // Another quality, as a keyboard user picks it.
            const int quality = window.PopupMenu1->currentIndex();
            window.PopupMenu1->setFocus();
            QTest::keyClick(window.PopupMenu1, Qt::Key_Down);
            // Makes sure that the key really moved the selection. Without a change of quality no
            // new picture would be taken, and the next check would fail for a misleading reason.
            QVERIFY(window.PopupMenu1->currentIndex() != quality);
        } else {
            QTest::mouseClick(window.Button2, Qt::LeftButton);
        }
        QVERIFY(!window.lblWarning->isVisible());

        // And narrower again: it warns once more.
        m_preview = m_preview.scaled(typed - 50, m_preview.height() * (typed - 50) / m_preview.width());
        // The way back goes through the button in both rows, whichever step took the wider
        // picture.
        QTest::mouseClick(window.Button2, Qt::LeftButton);
        QVERIFY(window.lblWarning->isVisible());
    }

    void base64Copy_data()
    {
        QTest::addColumn<bool>("fullWidth");
        QTest::newRow("300 pixels") << false;
        QTest::newRow("full width") << true;
    }

    void base64Copy()
    {
        QFETCH(bool, fullWidth);
        App::instance()->settNotifiFull = fullWidth;
        frmBase64 window(input());
        window.Button2->click();
        window.btnKopierenBase64->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), window.TextArea1->toPlainText());
        // A width of 0 stands for a notification over the full width; the other setting gives 300
        // pixels.
        QCOMPARE(window.NotificationProvider1->NotificationWidth, fullWidth ? 0 : 300);
        // The text is put in by hand to show that the copy takes what the field holds now. The
        // field keeps its lines apart with LF, and the copy turns that into CR LF.
        window.TextArea2()->setPlainText(QStringLiteral("a\nb"));
        window.btnKopierenHTML->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\r\nb"));
        // One sound and one note for each copy, so the second copy adds to the first and does not
        // replace it.
        QCOMPARE(m_platform.sounds, QStringList({"notification-1.mp3", "notification-1.mp3"}));
        QCOMPARE(window.NotificationProvider1->Notes().size(), 2);
    }

    void base64Help()
    {
        frmBase64 window(input());
        window.btnHilfeExportB64->click();
        QCOMPARE(m_platform.opened.size(), 1);
        // The scheme is all that is checked, so the help page's address can change without
        // touching this test.
        QCOMPARE(m_platform.opened.first().scheme(), QStringLiteral("https"));
    }

    // Typed text in markup: the markup characters as entities, what XML cannot hold left out,
    // and every line end kept as one, even where a dropped character stood between CR and LF.
    void xmlText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("markup") << "<a href=\"x\">&'</a>"
                                << "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;";
        // The literal is split because "b" is a hex digit: written in one piece, "\x01b" would be
        // the single character 0x1B.
        QTest::newRow("control character") << "a\x01"
                                              "b"
                                           << "ab";
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a\r\nb";
        // A lone LF and a lone CR each count as a line end of their own, and both are written as
        // CR LF.
        QTest::newRow("LF and CR alone") << "a\nb\rc"
                                         << "a\r\nb\r\nc";
        // The pairs are judged on the typed text, before characters are dropped. CR and LF were
        // not neighbours there, so they are two line ends and give "\r\n" twice. Dropping the
        // character first would join them into one and lose a line.
        QTest::newRow("control character between CR and LF") << "a\r\x01\nb"
                                                             << "a\r\n\r\nb";
        QTest::newRow("two control characters between CR and LF") << "a\r\x02\x03\nb"
                                                                  << "a\r\n\r\nb";
        // 0xD83D is the first half of a surrogate pair and is no character by itself, so it goes.
        // The whole pair in the last row stays.
        QTest::newRow("half of a surrogate pair") << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") << "ab";
        QTest::newRow("U+FFFE") << QStringLiteral("a") + QChar(0xFFFE) + QStringLiteral("b") << "ab";
        QTest::newRow("a whole surrogate pair stays")
            << QStringLiteral("a\U0001F600b") << QStringLiteral("a\U0001F600b");
    }
    void xmlText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, escaped);
        QCOMPARE(EmbedText::xmlEscaped(typed), escaped);
    }

    // A text that loses a character XML cannot carry on its way into the SVG description or
    // the HTML page is named once the file is saved, as the Word export names its fields;
    // the file holds the rest of the text.
    void leftOutCharacterIsSaid_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("note"); // empty: none
        // Split for the same reason as in xmlText_data(): "a" is a hex digit and would be taken
        // into the escape. Without the control character the address equals the clean one below.
        const QString lost = QStringLiteral("https://www.veltrano.example/\x01"
                                            "a");
        const QString clean = QStringLiteral("https://www.veltrano.example/a");
        const QString svg = QStringLiteral(
            "Die SVG-Datei wurde gespeichert. In „Webadresse“ wurde ein Zeichen weggelassen, das eine XML-Datei "
            "nicht aufnehmen kann (ein Steuerzeichen, ein halbes Ersatzzeichenpaar, U+FFFE oder U+FFFF).");
        const QString svgEnglish = QStringLiteral(
            "The SVG file has been saved. In “web address” a character was left out that an XML file cannot hold (a "
            "control character, half of a surrogate pair, U+FFFE or U+FFFF).");
        const QString html = QStringLiteral(
            "Die HTML-Seite wurde gespeichert. In „Webadresse“ wurde ein Zeichen weggelassen, das die Seite nicht "
            "aufnehmen kann (ein Steuerzeichen, ein halbes Ersatzzeichenpaar, U+FFFE oder U+FFFF).");
        const QString htmlEnglish = QStringLiteral(
            "The HTML page has been saved. In “web address” a character was left out that the page cannot hold (a "
            "control character, half of a surrogate pair, U+FFFE or U+FFFF).");
        QTest::newRow("SVG") << "SVG"
                             << "DE" << lost << svg;
        QTest::newRow("SVG, English") << "SVG"
                                      << "EN" << lost << svgEnglish;
        // The counter-check: an address that arrives whole must be saved without any message.
        QTest::newRow("SVG, nothing left out") << "SVG"
                                               << "DE" << clean << QString();
        QTest::newRow("HTML page") << "HTML"
                                   << "DE" << lost << html;
        QTest::newRow("HTML page, English") << "HTML"
                                            << "EN" << lost << htmlEnglish;
        QTest::newRow("HTML page, nothing left out") << "HTML"
                                                     << "DE" << clean << QString();
    }
    void leftOutCharacterIsSaid()
    {
        QFETCH(QString, document);
        QFETCH(QString, language);
        QFETCH(QString, website);
        QFETCH(QString, note);
        QVERIFY(Language::apply(language));
        // Sets the language back even when a failed check leaves the function early; otherwise the
        // German texts expected by other tests would no longer match.
        const auto german = qScopeGuard([] { Language::apply(QStringLiteral("DE")); });
        EmbedExportInput in = input();
        in.website = website;
        QString written;
        if (document == QLatin1String("SVG")) {
            frmSVG2 window(in);
            m_platform.fileAnswer = target(QStringLiteral("lost.svg"));
            window.Button2->click();
            QDomDocument svg;
            QVERIFY(svg.setContent(readFile(m_platform.fileAnswer), true));
            // The description's first line is the version. Taking everything from the second line
            // on leaves the address as it was written.
            written =
                svg.documentElement().firstChildElement(QStringLiteral("desc")).text().section(QLatin1Char('\n'), 1);
        } else {
            frmBase64 window(in);
            window.CheckBox1->setChecked(true);
            // The link stands on the page in the rows of htmlPage() that have a description, so
            // one is needed here to read the address back.
            window.HTMLbeschreibung()->setPlainText(QStringLiteral("Beschreibung"));
            window.Button2->click();
            m_platform.fileAnswer = target(QStringLiteral("lost.html"));
            window.BevelButton1->click();
            const QJsonObject page = json(ExportReadBack::python(HtmlReader, {m_platform.fileAnswer}));
            written = page[QStringLiteral("links")].toArray().first().toString();
        }
        // remove() changes the string it is called on, so it works on a copy and website stays as
        // fetched. In the clean rows there is nothing to remove.
        QCOMPARE(written, QString(website).remove(QChar(1)));
        // The whole list is compared, so a lost character has to give exactly one message and a
        // clean address none.
        QCOMPARE(m_platform.messages, note.isEmpty() ? QStringList() : QStringList{note});
        // The file has been saved, so the note has to come as information and not as an error.
        if (!note.isEmpty())
            QCOMPARE(m_platform.messageIcons, QList<Platform::Icon>{Platform::Icon::Information});
    }

    void markdown_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::newRow("empty") << "";
        QTest::newRow("umlauts") << "Grüße aus Köln";
        // The first "]" has no partner and would end the picture's alternative text early if it
        // were written as it is.
        QTest::newRow("brackets") << "a]b(c) [d]";
        QTest::newRow("quotes") << "sag \"hallo\" 'du'";
        // The typed "&amp;" has to come back as these five characters and not as "&", so its
        // ampersand needs escaping as well.
        QTest::newRow("markup") << "<b>x</b> &amp; *y* _z_ `c`";
        // A backslash in front of "[" is itself an escape in Markdown. Both have to come back as
        // typed, and the link must not become one.
        QTest::newRow("backslash and link") << "C:\\Pfad\\ [l](http://x.example)";
    }

    void markdown()
    {
        QFETCH(QString, alt);
        frmMD window(input());
        window.txtAlt->setText(alt);
        m_platform.fileAnswer = target(QStringLiteral("code.md"));
        window.Button2->click();
        QCOMPARE(m_platform.lastSuggestedName(), QStringLiteral("Mein QR Code"));
        QVERIFY(m_platform.lastFilter().contains(QStringLiteral("*.md")));

        const QByteArray bytes = readFile(m_platform.fileAnswer);
        QVERIFY(onlyCrLf(bytes));
        QVERIFY(bytes.endsWith("<!--Veltrano (Linux) V" + EmbedText::versionNumbers().toLatin1() + "-->"));
        const QList<QByteArray> lines = bytes.split('\n');
        // Three parts mean two line ends: the image line, a blank line and the version comment,
        // which ends the file without a line end.
        QCOMPARE(lines.size(), 3);
        // Splitting at LF leaves the CR on each line, so the blank line is a lone "\r". In
        // Markdown it separates the comment from the image's paragraph.
        QCOMPARE(lines.at(1), QByteArray("\r"));

        const QJsonObject read = json(ExportReadBack::python(MarkdownReader, {}, bytes));
        const QJsonArray images = read[QStringLiteral("images")].toArray();
        // On failure the start of the HTML is printed, cut at 300 characters because the embedded
        // picture would flood the log.
        QVERIFY2(images.size() == 1, qPrintable(read[QStringLiteral("html")].toString().left(300)));
        const QJsonObject img = images.first().toObject();
        QCOMPARE(img[QStringLiteral("alt")].toString(), alt);
        // The typed text stands in the line twice, as alternative text and as title. The two
        // places follow different quoting rules, so both are compared.
        QCOMPARE(img[QStringLiteral("title")].toString(), alt);
        const QString base64 = base64Of(img[QStringLiteral("src")].toString());
        QCOMPARE(window.Label1->text(), QStringLiteral("Zeichen im String: %1").arg(base64.size()));
        QCOMPARE(decodedPayload(base64), Payload);

        // The copy is the image line alone, and leaves the saved text as it was.
        const QString saved = window.txtCodeMD->toPlainText();
        window.btnMDkopieren->click();
        // The last character cut off is the CR left over from the split; the copy has no line end.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(lines.first().chopped(1)));
        QCOMPARE(window.txtCodeMD->toPlainText(), saved);
        QCOMPARE(window.NotificationProvider1->Notes().size(), 1);
    }

    void markdownCancelAndFailure()
    {
        frmMD window(input());
        window.Button2->click();
        // As no alternative text was typed, the brackets are empty. The text has been built
        // although the dialog was cancelled.
        QVERIFY(window.txtCodeMD->toPlainText().startsWith(QStringLiteral("![](data:image/jpeg;base64,")));
        QVERIFY(m_platform.messages.isEmpty());
        // A folder, not a file (named like the document, so no extension is added).
        m_platform.fileAnswer = target(QStringLiteral("ordner.md"));
        // A folder already has the name to be written, so the file cannot be opened for writing.
        // The check below makes sure that the folder is still there afterwards.
        QVERIFY(QDir().mkpath(m_platform.fileAnswer));
        window.Button2->click();
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY(QFileInfo(m_platform.fileAnswer).isDir());
        window.canHelpMD->setFocus();
        QTest::mouseClick(window.canHelpMD, Qt::LeftButton);
        QCOMPARE(m_platform.opened.size(), 1);
    }

    void fromTheCodeModel()
    {
        // Without a capture from the main window, the picture is the code the model describes.
        App::instance()->Code().setPayload(Payload);
        // An empty input brings no capture with it, so the picture has to come from the payload
        // set on the model just before.
        frmMD window(EmbedExportInput{});
        window.Button2->click();
        const QString text = window.txtCodeMD->toPlainText();
        // Seven is the length of "base64,", so start is the first character of the data. The data
        // runs up to the next blank, since Base64 itself contains none.
        const qsizetype start = text.indexOf(QStringLiteral("base64,")) + 7;
        QCOMPARE(decodedPayload(text.mid(start, text.indexOf(QLatin1Char(' '), start) - start)), Payload);
    }

    void captionsFit()
    {
        frmBase64 base64(input());
        // The helper returns what does not fit as text, so an empty string means that each caption
        // has enough room and a failure names the ones that do not.
        QCOMPARE(shotAndMisfits(&base64), QString());
        // The check above has taken the window as it opens; the loop goes through the panels with
        // index 1 and 2.
        for (int tab = 1; tab < 3; ++tab) {
            base64.TabPanel1->setSelectedPanelIndex(tab);
            QCOMPARE(shotAndMisfits(&base64), QString());
        }
        // The warning is hidden until a size is too large, so it is shown by hand to have its text
        // measured too.
        base64.lblWarning->show();
        QCOMPARE(shotAndMisfits(&base64), QString());
        frmSVG2 svg(input());
        QCOMPARE(shotAndMisfits(&svg), QString());
        frmMD md(input());
        QCOMPARE(shotAndMisfits(&md), QString());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output has to be included here, after
// the class, for its signals and test slots to be known.
VELTRANO_TEST_MAIN(TestExportEmbed)
#include "tst_export_embed.moc"
