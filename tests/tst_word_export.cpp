// The Word export: the window's opening, the page settings dialog and the .docx it writes,
// read back with python-docx (a real reader) and decoded again.

#include "support/FileSizeLimit.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include "support/DialogTestKit.h"
#include "support/ExportWindowFixture.h"
#include "support/ProportionCases.h"
#include "support/TestMain.h"
#include "support/ToolReading.h"
#include "support/WidgetTestKit.h"

#include "export/word/DocxWriter.h"
#include "export/word/WordDocumentContent.h"
#include "export/word/frmWord.h"
#include "export/word/frmWordSettings.h"
#include "forms/ControlTable.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"

namespace {

// The text each small code carries. The tests that decode a picture taken from a .docx compare
// what they read with this, so it has to be what codePicture() encodes.
const QString Payload = QStringLiteral("Veltrano Test");

// A 300 x 300 code (21 modules and a border of 2, 12 pixels each).
QImage codePicture()
{
    // With a scale of 6 a module comes out 12 pixels wide: (21 + 2 * 2) * 12 = 300. Sizes such as
    // 7.94 cm and 2857500 EMU in the tests below rest on these 300 pixels.
    QrStyle style;
    style.scale = 6;
    return QrEncoder::raster(Payload, style).image;
}

// The code with a text line below it, as the preview shows it then.
QImage codeWithTextLine()
{
    // The code fills the upper 300 rows and the 40 rows below stay white, standing in for the text
    // line. No text is drawn, because only the shape, taller than wide, matters to the tests that
    // use it.
    QImage picture(300, 340, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, codePicture());
    return picture;
}

// Reads a .docx with python-docx and answers with what a reader sees in it; the package's
// picture is written to picturePath.
const char* ReadBack = R"PY(
import sys, json, docx
from docx.oxml.ns import qn
d = docx.Document(sys.argv[1])
cp = d.core_properties
out = {"title": cp.title, "subject": cp.subject, "author": cp.author, "keywords": cp.keywords,
       "comments": cp.comments, "lastModifiedBy": cp.last_modified_by}
body = d.element.body
out["paragraphs"] = [p.text for p in d.paragraphs]
out["centred"] = [p.alignment is not None and int(p.alignment) == 1 for p in d.paragraphs]
sec = d.sections[0]
def part(hf):
    if hf.is_linked_to_previous:
        return None
    return {"texts": [p.text for p in hf.paragraphs],
            "centred": [p.alignment is not None and int(p.alignment) == 1 for p in hf.paragraphs],
            "bold": [bool(r.bold) for r in hf.paragraphs[0].runs],
            "points": [r.font.size.pt if r.font.size else 0 for r in hf.paragraphs[0].runs],
            "langs": [e.get(qn("w:val")) for e in hf._element.iter(qn("w:lang"))]}
out["header"] = part(sec.header)
out["footer"] = part(sec.footer)
pgSz = sec._sectPr.find(qn("w:pgSz"))
pgMar = sec._sectPr.find(qn("w:pgMar"))
out["pgSz"] = {k: pgSz.get(qn("w:" + k)) for k in ("w", "h", "code")}
out["pgMar"] = {k: pgMar.get(qn("w:" + k)) for k in ("top", "bottom", "left", "right")}
links = []
for h in body.iter(qn("w:hyperlink")):
    rel = d.part.rels[h.get(qn("r:id"))]
    links.append({"target": rel.target_ref, "external": rel.is_external,
                  "text": "".join(t.text for t in h.iter(qn("w:t"))), "tooltip": h.get(qn("w:tooltip"))})
out["links"] = links
out["bodyLangs"] = [e.get(qn("w:val")) for e in body.iter(qn("w:lang"))]
out["langParagraphs"] = sum(1 for p in body.iter(qn("w:p")) if p.find(qn("w:pPr")) is not None and p.find(qn("w:pPr")).find(qn("w:rPr")) is not None and p.find(qn("w:pPr")).find(qn("w:rPr")).find(qn("w:lang")) is not None)
pics = []
for shape in d.inline_shapes:
    rid = shape._inline.graphic.graphicData.pic.blipFill.blip.embed
    image = d.part.related_parts[rid]
    open(sys.argv[2], "wb").write(image.blob)
    pics.append({"cx": shape.width, "cy": shape.height, "type": image.content_type,
                 "name": shape._inline.docPr.get("name")})
out["pictures"] = pics
print(json.dumps(out))
)PY";

// The system's interpreter, for which python3-docx is installed; a python3 of its own
// earlier on PATH (pyenv, a virtual environment) may lack the module.
QString python3()
{
    // With a folder list given, findExecutable looks only there and not along PATH. The result is
    // empty when /usr/bin has no python3, and then the bare name leaves the search to PATH.
    const QString system = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return system.isEmpty() ? QStringLiteral("python3") : system;
}

// Runs the ReadBack script on a document and returns its JSON. After "-c" the arguments count from
// 1, so the script sees the document as sys.argv[1] and the picture's target as sys.argv[2].
QJsonObject readBack(const QString& docx, const QString& picturePath)
{
    QProcess python;
    python.start(python3(), {QStringLiteral("-c"), QString::fromUtf8(ReadBack), docx, picturePath});
    // A script that fails or takes longer than a minute gives an empty object, with Python's error
    // text in the test log. Callers check isEmpty() first where an unreadable document would
    // otherwise show up as a puzzling mismatch.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning().noquote() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Turns a JSON array into a string list. A value that is no array gives an empty list, and an
// entry that is no string, such as null, becomes an empty string.
QStringList strings(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& v : value.toArray())
        out << v.toString();
    return out;
}

} // namespace

class TestWordExport : public QObject, private ExportWindowFixture
{
    Q_OBJECT

private:
    // Made by open(), or by a test that needs a different input, and destroyed in cleanup(), so a
    // test never meets the window of the one before.
    std::unique_ptr<frmWord> m_window;

    WordExportInput input() { return exportInput<WordExportInput>(); }
    void open() { m_window = std::make_unique<frmWord>(input()); }
    // Exports to the given path and reads the result back. click() runs the connected handlers
    // before it returns, so the file is complete when readBack() starts. The embedded picture
    // lands in picture.png, which each further export overwrites, so a test has to look at it
    // before exporting again.
    QJsonObject exportTo(const QString& path)
    {
        m_platform.fileAnswer = path;
        m_window->Button2->click();
        return readBack(path, target(QStringLiteral("picture.png")));
    }

private slots:
    void initTestCase()
    {
        // The probe imports docx with the same interpreter readBack() uses. When the module is
        // absent, QtTest runs no test of the class after a failed initTestCase(), which gives one
        // clear message instead of a failure in each test.
        QVERIFY(m_dir.isValid());
        QProcess probe;
        probe.start(python3(), {QStringLiteral("-c"), QStringLiteral("import docx")});
        QVERIFY2(probe.waitForFinished(30000) && probe.exitCode() == 0,
                 "python3 with the docx module is needed (scripts/deps.sh installs python3-docx)");
    }

    // Runs before each test and each data row, so captures, messages and answers start afresh with
    // the 300 x 300 code as the preview.
    void init() { startExportTest(codePicture()); }

    void cleanup()
    {
        // The window goes first, while the fixture it was opened with is still set up. The default
        // locale is put back because opening() changes it for the whole process.
        m_window.reset();
        endExportTest();
        QLocale::setDefault(QLocale::system());
    }

    // Pixels become centimetres at 96 per inch, with two decimals and no trailing zeros: 300 / 96
    // * 2.54 = 7.9375, shown as 7.94. The rows vary one thing at a time: the language, the shape
    // of the picture or the number format.
    void opening_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pageLine");
        QTest::addColumn<QString>("codeTitle");
        QTest::addColumn<QString>("margins");
        QTest::addColumn<QString>("numbers"); // the user's number format

        QTest::newRow("German, square code") << "DE" << QSize(300, 300) << "Export als Word-Datei"
                                             << "Seitenmaße: 7.94 cm x 7.94 cm"
                                             << "Mein QR-Code"
                                             << "Seitenränder & Sprache..."
                                             << "C";
        // Here the trailing zeros matter: 340 / 96 * 2.54 = 8.996 rounds to 9.00 and is shown as
        // 9.
        QTest::newRow("German, code with a text line") << "DE" << QSize(300, 340) << "Export als Word-Datei"
                                                       << "Seitenmaße: 7.94 cm x 9 cm"
                                                       << "Mein QR-Code"
                                                       << "Seitenränder & Sprache..."
                                                       << "C";
        QTest::newRow("English") << "EN" << QSize(300, 300) << "Export as Word file"
                                 << "Side dimensions: 7.94 cm x 7.94 cm"
                                 << "My QR-Code"
                                 << "Margins & language..."
                                 << "C";
        // A language without texts of its own leaves the German ones in place, so this row expects
        // the same as the first.
        QTest::newRow("unknown language keeps the layout") << "FR" << QSize(300, 300) << "Export als Word-Datei"
                                                           << "Seitenmaße: 7.94 cm x 7.94 cm"
                                                           << "Mein QR-Code"
                                                           << "Seitenränder & Sprache..."
                                                           << "C";
        QTest::newRow("whole centimetres") << "DE" << QSize(96, 192) << "Export als Word-Datei"
                                           << "Seitenmaße: 2.54 cm x 5.08 cm"
                                           << "Mein QR-Code"
                                           << "Seitenränder & Sprache..."
                                           << "C";
        // The decimal comma comes from the user's locale and not from the language of the window:
        // 406 / 96 * 2.54 = 10.742, written 10,74.
        QTest::newRow("German number format") << "DE" << QSize(406, 406) << "Export als Word-Datei"
                                              << "Seitenmaße: 10,74 cm x 10,74 cm"
                                              << "Mein QR-Code"
                                              << "Seitenränder & Sprache..."
                                              << "de_DE";
    }

    void opening()
    {
        QFETCH(QString, language);
        QFETCH(QSize, preview);
        QFETCH(QString, numbers);
        // Locale, language and preview must all stand before open(), because the texts and the
        // page line are checked as they are right after construction.
        QLocale::setDefault(QLocale(numbers));
        useLanguage(language);
        // scaled() ignores the proportions by default, so the 96 x 192 row gets a stretched code.
        // That does no harm here, as this test only measures the picture and never decodes it.
        m_preview = preview == QSize(300, 340) ? codeWithTextLine() : codePicture().scaled(preview);
        open();
        // Opening takes the preview exactly once. fullDocument() counts on from this when it
        // expects 2 after an export.
        QCOMPARE(m_captures, 1);
        // QTEST fetches the expected value from the data column of that name, which is why title,
        // pageLine, codeTitle and margins have no QFETCH above.
        QTEST(m_window->windowTitle(), "title");
        QCOMPARE(m_window->lblBreite->text(), QString::number(preview.width()));
        QCOMPARE(m_window->lblHoehe->text(), QString::number(preview.height()));
        QTEST(m_window->Label6->text(), "pageLine");
        QTEST(m_window->txtTitel->text(), "codeTitle");
        QTEST(m_window->lblSeitenränder->text(), "margins");
        // What stays as laid out in every language.
        QCOMPARE(m_window->Label9->text(), QStringLiteral("Format:"));
        QCOMPARE(m_window->txtAutor->text(), QString());
        QCOMPARE(m_window->txtAutor->placeholderText(), QStringLiteral("Ihr Name"));
        QCOMPARE(m_window->cmbFormat->count(), 4);
        QCOMPARE(m_window->cmbFormat->currentText(), QStringLiteral("DIN A4"));
        QVERIFY(!m_window->chkKeineAngaben->isChecked());
        QVERIFY(!m_window->chkAnzeigen->isChecked());
        // The preview shows the code as large as its canvas allows, with its proportions.
        QCOMPARE(m_window->Canvas1->Backdrop().size(), QSize(300, 300));
        const QRect shown = ProportionCases::drawnArea(m_window->Canvas1->Backdrop());
        QVERIFY2(ProportionCases::keepsProportions(shown.size(), preview),
                 qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        // One side has to reach the canvas edge, with a pixel's grace for rounding. The 300 x 340
        // picture shrinks to about 265 x 300, so there it is the height that fills the canvas.
        QVERIFY(shown.width() >= 299 || shown.height() >= 299);
    }

    void layout()
    {
        open();
        QCOMPARE(m_window->size(), QSize(797, 452));
        // Equal minimum and maximum sizes mean that the window cannot be resized, so the fixed
        // positions checked below hold for as long as it is open.
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        // Window coordinates, also for the controls inside a group box.
        QCOMPARE(ControlTable::windowGeometry(m_window->txtTitel), QRect(520, 56, 238, 22));
        QCOMPARE(ControlTable::windowGeometry(m_window->lblSeitenränder), QRect(611, 263, 147, 20));
        QCOMPARE(ControlTable::windowGeometry(m_window->Button2), QRect(610, 410, 167, 22));
        // Looks the field up by its object name. escapeCloses() and the focus order below both
        // depend on the names matching the members.
        QCOMPARE(m_window->findChild<QLineEdit*>(QStringLiteral("txtKeywords")), m_window->txtKeywords);
        // The keyboard visits the fields in their creation order.
        QWidget* w = m_window->txtKeywords;
        QStringList order;
        // Collects six stops of the tab order, starting with txtKeywords itself. Widgets that take
        // no focus, are disabled or have no name are passed over. The focus chain is a ring, so
        // the inner loop ends at txtKeywords at the latest.
        for (int i = 0; i < 6; ++i, w = w->nextInFocusChain()) {
            while (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || w->objectName().isEmpty())
                w = w->nextInFocusChain();
            order << w->objectName();
        }
        QCOMPARE(order,
                 QStringList({"txtKeywords", "txtSubtitle", "txtTitel", "txtBeschreibung", "txtAutor", "cmbFormat"}));
        saveScreenshot(*m_window, QStringLiteral("frmWord"));
        // The settings dialog is built directly on the window here, just for its picture. The
        // tests further down open it through the margins label instead.
        frmWordSettings settings(*m_window);
        saveScreenshot(settings, QStringLiteral("frmWordSettings"));
    }

    void escapeCloses_data()
    {
        QTest::addColumn<QString>("field");
        // Line edits and a combo box handle keys differently, so Escape is tried from both kinds
        // of field.
        for (const char* name : {"txtKeywords", "txtTitel", "txtAutor", "cmbFormat"})
            QTest::newRow(name) << name;
    }

    void escapeCloses()
    {
        QFETCH(QString, field);
        open();
        m_window->show();
        QWidget* target = m_window->findChild<QWidget*>(field);
        QVERIFY(target);
        target->setFocus();
        // Ordinary typing must leave the window open. Without this step a window that closed on
        // any key would pass as well.
        QTest::keyClicks(target, QStringLiteral("ab"));
        QVERIFY(m_window->isVisible());
        // The key goes to whichever widget holds the focus after the typing, as it would from a
        // real keyboard. The field itself is used when the application has no focus widget.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target, Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_platform.revealed.isEmpty() && m_platform.messages.isEmpty()); // nothing exported
    }

    void marginsLabelActsAsALink()
    {
        open();
        Enter(m_window->lblSeitenränder);
        // The hand cursor is set on the window and not on the label, so the window's cursor is the
        // one to check.
        QCOMPARE(m_window->cursor().shape(), Qt::PointingHandCursor);
        Leave(m_window->lblSeitenränder);
        QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
    }

    void leavingOutTheInformationDisablesTheGroup()
    {
        open();
        m_window->chkKeineAngaben->click();
        // The paper format and the margins label have to be disabled together with the group,
        // since a document with the picture alone uses neither; pictureOnlyDocument() checks that
        // in the file.
        QVERIFY(!m_window->GroupBox2->isEnabled());
        QVERIFY(!m_window->cmbFormat->isEnabled());
        QVERIFY(!m_window->lblSeitenränder->isEnabled());
        m_window->chkKeineAngaben->click();
        QVERIFY(m_window->GroupBox2->isEnabled());
    }

    void fullDocument()
    {
        open();
        const QString path = target(QStringLiteral("full.docx"));
        const QJsonObject doc = exportTo(path);
        QVERIFY(!doc.isEmpty());
        // The suggested name comes from the title, with the hyphen turned into a blank: "Mein
        // QR-Code" gives "Mein QR Code.docx".
        QCOMPARE(m_platform.lastSuggestedName(), QStringLiteral("Mein QR Code.docx"));
        QVERIFY(m_platform.messages.isEmpty());
        QVERIFY(m_platform.revealed.isEmpty()); // not asked for
        // The export captures the preview afresh instead of reusing the picture from the opening,
        // so a code changed in the meantime is the one that gets written.
        QCOMPARE(m_captures, 2);                // again at the export

        QCOMPARE(doc["title"].toString(), QStringLiteral("Mein QR-Code"));
        QCOMPARE(doc["subject"].toString(), QStringLiteral("Erstellt mit dem Veltrano für Linux."));
        QCOMPARE(doc["comments"].toString(), QStringLiteral("Exportierter QR-Code als WORD-Datei."));
        QCOMPARE(doc["keywords"].toString(), QStringLiteral("QR, Matrix, Druck"));
        QCOMPARE(doc["author"].toString(), QString());
        QCOMPARE(doc["lastModifiedBy"].toString(), QStringLiteral("Veltrano V7.8.1.1"));

        const QStringList paragraphs = strings(doc["paragraphs"]);
        // The exact number is checked because the tests below address paragraphs by index; number
        // 1 is the description, for example. The same 11 returns in the language check further
        // down.
        QCOMPARE(paragraphs.size(), 11);
        QCOMPARE(paragraphs.mid(0, 4),
                 QStringList({"", "Exportierter QR-Code als WORD-Datei.", "Seitenmaße: 7.94 cm x 7.94 cm",
                              "Dies entspricht einer Auflösung von 300 x 300 Pixel."}));
        const QJsonArray centred = doc["centred"].toArray();
        // The index is passed as the message, so a failure names the paragraph that is not
        // centred.
        for (int i : {1, 2, 3, 4, 10})
            QVERIFY2(centred.at(i).toBool(), qPrintable(QString::number(i)));
        QVERIFY(!centred.at(0).toBool());

        const QJsonObject header = doc["header"].toObject();
        QCOMPARE(strings(header["texts"]), QStringList{"Mein QR-Code"});
        QVERIFY(header["centred"].toArray().at(0).toBool());
        QVERIFY(header["bold"].toArray().at(0).toBool());
        QCOMPARE(header["points"].toArray().at(0).toDouble(), 25.0);
        QCOMPARE(strings(header["langs"]), QStringList({"de-DE", "de-DE"})); // mark and run

        const QJsonObject footer = doc["footer"].toObject();
        // No author: two blanks stand after "von".
        QCOMPARE(strings(footer["texts"]), QStringList{"QR-Code erstellt von  mit der Software Veltrano V7.8.1.1"});
        QVERIFY(footer["centred"].toArray().at(0).toBool());

        const QJsonArray links = doc["links"].toArray();
        QCOMPARE(links.size(), 1);
        const QJsonObject link = links.at(0).toObject();
        // The target is compared with the application's own address for the key, while the visible
        // text is a fixed string, so the two are checked separately.
        QCOMPARE(link["target"].toString(), App::WebAddress(QStringLiteral("Website")));
        QVERIFY(link["external"].toBool());
        QCOMPARE(link["text"].toString(), QStringLiteral("Link zur Website des Herstellers (www.veltrano.example)"));
        QCOMPARE(link["tooltip"].toString(), QStringLiteral("Zum Öffnen des Links, diesen bitte anklicken."));

        // Counts the paragraphs whose mark has a proofing language. It equals the number of
        // paragraphs, so even the ones without text carry one.
        QCOMPARE(doc["langParagraphs"].toInt(), 11);
        for (const QString& lang : strings(doc["bodyLangs"]))
            QCOMPARE(lang, QStringLiteral("de-DE"));

        // Page sizes are in twips, 1440 to the inch: 21 cm / 2.54 * 1440 = 11905.5, written as
        // 11906. Code 9 is the paper number of A4.
        QCOMPARE(doc["pgSz"].toObject()["w"].toString(), QStringLiteral("11906"));
        QCOMPARE(doc["pgSz"].toObject()["code"].toString(), QStringLiteral("9"));
        const QJsonObject margins = doc["pgMar"].toObject();
        // Margins are cut and not rounded: 2.5 cm gives 1417.3 and so 1417, and the 2 cm at the
        // bottom give 1133.9 and still 1133.
        QCOMPARE(margins["top"].toString(), QStringLiteral("1417"));
        QCOMPARE(margins["bottom"].toString(), QStringLiteral("1133"));
        QCOMPARE(margins["left"].toString(), QStringLiteral("1417"));
        QCOMPARE(margins["right"].toString(), QStringLiteral("1417"));

        const QJsonArray pictures = doc["pictures"].toArray();
        QCOMPARE(pictures.size(), 1);
        const QJsonObject picture = pictures.at(0).toObject();
        // An inch has 914400 EMU, so a pixel at 96 per inch has 9525, and 300 * 9525 = 2857500.
        QCOMPARE(picture["cx"].toInteger(), 2857500);
        QCOMPARE(picture["cy"].toInteger(), 2857500);
        QCOMPARE(picture["type"].toString(), QStringLiteral("image/png"));
        QCOMPARE(picture["name"].toString(), QStringLiteral("Mein QR-Code"));
        // This is the file ReadBack copied out of the package. Decoding it shows that the picture
        // in the document still carries the payload, which its size alone would not tell.
        const QImage embedded(target(QStringLiteral("picture.png")));
        QCOMPARE(embedded.size(), QSize(300, 300));
        const DecodeResult decoded = QrDecoder::decode(embedded);
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, Payload);
    }

    // The picture keeps its proportions in the document, at 96 pixels per inch where that
    // fits the page's text area and scaled down to it where not; both readers read it.
    // The page-size line says the size the code has in the document written: at every
    // change of the paper, the margins, the document's form and the code, the line and the
    // picture in the file agree.
    void pictureSizeFollowsThePage()
    {
        // A large code with a strip below is used so that the paper and the margins limit its
        // size. The small code would keep its 7.94 cm on A4 and A5 alike, and the line would not
        // move.
        m_preview = ProportionCases::codePicture(ProportionCases::largePayload(), 9, ProportionCases::Strip::Below);
        open();
        m_window->show();
        // The steps below use real mouse clicks and key presses, so the window has to be on the
        // screen before they start.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        int files = 0;
        // What the file holds, as the line writes it.
        const auto writtenLine = [this, &files]() -> QString {
            // Each export gets a file name of its own, size1.docx, size2.docx and so on, so no
            // step can read the result of an earlier one.
            const QJsonObject doc = exportTo(target(QStringLiteral("size%1.docx").arg(++files)));
            const QJsonArray pictures = doc["pictures"].toArray();
            // Without exactly one picture there is no size to report. The text returned matches no
            // page line, so the comparison in check() fails and shows the cause.
            if (pictures.size() != 1)
                return QStringLiteral("no picture");
            const auto cm = [](qint64 emu) {
                // A centimetre has 360000 EMU, so 2857500 gives 7.9375 and the text 7.94.
                QString text = QString::number(emu / 360000.0, 'f', 2);
                // Takes off trailing zeros and then the point: 9.00 becomes 9.0, 9. and 9. The
                // loop needs a point in the text, so 10.00 stops at 10 and keeps its zero.
                while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith('.')))
                    text.chop(1);
                return text;
            };
            return QStringLiteral("Seitenmaße: %1 cm x %2 cm")
                .arg(cm(pictures.at(0).toObject()["cx"].toInteger()), cm(pictures.at(0).toObject()["cy"].toInteger()));
        };
        QStringList shown;
        // The line before the export (unless the code changed meanwhile) and after it is the
        // line of the file.
        const auto check = [&](bool sameCode) {
            // The line has to be read before writtenLine(), because the export captures the code
            // again and may change it. Reading it later would hide a line that was out of date
            // until the export.
            const QString before = m_window->Label6->text();
            const QString written = writtenLine();
            shown << written;
            QCOMPARE(m_window->Label6->text(), written);
            // After a change of the code alone the window still shows the size of the old one
            // until the export, so only the line afterwards can be held against the file.
            if (sameCode)
                QCOMPARE(before, written);
        };
        check(true); // A4 with the usual margins

        // A smaller paper, chosen with the keyboard.
        QTest::mouseClick(m_window->cmbFormat, Qt::LeftButton);
        QTest::keyClick(m_window->cmbFormat, Qt::Key_Down);
        QCOMPARE(m_window->cmbFormat->currentText(), QStringLiteral("DIN A5"));
        check(true);

        // Wider margins, applied in the page settings.
        QTest::mouseClick(m_window->lblSeitenränder, Qt::LeftButton);
        // A QPointer turns null when its dialog is destroyed, and that is how the test sees below
        // that the dialog has gone.
        QPointer<frmWordSettings> dialog;
        // The dialog opens without blocking, so QTRY_VERIFY keeps the event loop running and asks
        // again until it is there. The inner parentheses enclose an assignment whose result is
        // tested.
        QTRY_VERIFY((dialog = openedWindow<frmWordSettings>()));
        for (QLineEdit* margin : {dialog->txtLinks, dialog->txtRechts}) {
            QTest::mouseClick(margin, Qt::LeftButton);
            // Selecting all first makes the typed text replace the old margin instead of adding to
            // it. With 4.5 cm on both sides an A5 page of 14.8 cm leaves 5.8 cm for the picture.
            QTest::keyClick(margin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(margin, QStringLiteral("4.5"));
        }
        QTest::mouseClick(dialog->Button2, Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull());
        check(true);

        // The picture alone: a new document's page and margins.
        QTest::mouseClick(m_window->chkKeineAngaben, Qt::LeftButton);
        QVERIFY(m_window->chkKeineAngaben->isChecked());
        check(true);
        // Switches the information back on, so the next step is again about the chosen A5 paper
        // and the wide margins.
        QTest::mouseClick(m_window->chkKeineAngaben, Qt::LeftButton);

        // A new code under the window: the export takes it, and the line follows.
        m_preview = codePicture();
        check(false);
        QCOMPARE(m_window->lblBreite->text(), QStringLiteral("300"));
        // The sequence changes the size: A4, A5, A5 with wide margins, the new code there
        // (the picture alone lies on A4 again).
        shown.removeDuplicates();
        // Four different sizes show that the steps really changed something. If the line and the
        // picture both stayed at one size, each check above would still pass.
        QVERIFY2(shown.size() >= 4, qPrintable(shown.join(QLatin1String(" | "))));
    }

    void pictureFitsThePage_data()
    {
        using namespace ProportionCases;
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("payload");
        // These numbers are rows of cmbFormat, so the order of that list is part of what the test
        // relies on.
        QTest::addColumn<int>("format"); // 0 A4, 1 A5, 2 A3, 3 US Letter
        QTest::addColumn<bool>("pictureOnly");
        QTest::addColumn<int>("textWidth"); // twips between the margins

        const QString large = largePayload();
        const QImage square = codePicture(Payload, 6);
        const QImage below = codePicture(Payload, 6, Strip::Below);
        const QImage above = codePicture(Payload, 6, Strip::Above, 120);
        // The strips make pictures that are not square, and the large code adds one to be fitted
        // on each of the four papers in turn.
        const QImage big = codePicture(large, 9, Strip::Below);
        // Pages less the margins of 1417 twips (2.5 cm) on both sides.
        QTest::newRow("square") << square << Payload << 0 << false << 11906 - 2834;
        QTest::newRow("text line below") << below << Payload << 0 << false << 11906 - 2834;
        QTest::newRow("text line above") << above << Payload << 0 << false << 11906 - 2834;
        QTest::newRow("large code, A4") << big << large << 0 << false << 11906 - 2834;
        // A5 leaves 8391 - 2834 = 5557 twips between the margins, which is about 9.8 cm.
        QTest::newRow("large code, A5") << big << large << 1 << false << 8391 - 2834;
        QTest::newRow("large code, A3") << big << large << 2 << false << 16838 - 2834;
        QTest::newRow("large code, US Letter") << big << large << 3 << false << 12240 - 2834;
        // The picture alone lies on a new document's page, which is A4 with the same side margins,
        // so the width matches the A4 rows.
        QTest::newRow("large code, picture only") << big << large << 0 << true << 11906 - 2834;
    }

    void pictureFitsThePage()
    {
        QFETCH(QImage, picture);
        QFETCH(QString, payload);
        QFETCH(int, format);
        QFETCH(bool, pictureOnly);
        QFETCH(int, textWidth);
        m_preview = picture;
        open();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->cmbFormat->setCurrentIndex(format);
        if (pictureOnly)
            QTest::mouseClick(m_window->chkKeineAngaben, Qt::LeftButton);
        QCOMPARE(m_window->chkKeineAngaben->isChecked(), pictureOnly);

        const QString path = target(QStringLiteral("fits.docx"));
        m_platform.fileAnswer = path;
        QTest::mouseClick(m_window->Button2, Qt::LeftButton);
        const QJsonObject doc = readBack(path, target(QStringLiteral("picture.png")));
        QVERIFY(!doc.isEmpty());
        const QJsonObject size = doc["pgSz"].toObject();
        const QJsonObject margins = doc["pgMar"].toObject();
        // The text width is worked out from the file's own page and margins. This catches a wrong
        // paper before the picture is measured against it.
        QCOMPARE(size["w"].toString().toInt() - margins["left"].toString().toInt()
                     - margins["right"].toString().toInt(),
                 textWidth);
        // A twip has 914400 / 1440 = 635 EMU. On A4 the room is 9072 * 635 = 5760720 EMU, or 16
        // cm.
        const qint64 roomWidth = qint64(textWidth) * 635; // EMU
        // The height is taken from the file and not from the data row, since only the side margins
        // are given there.
        const qint64 roomHeight = qint64(size["h"].toString().toInt() - margins["top"].toString().toInt()
                                         - margins["bottom"].toString().toInt())
                                  * 635;

        const QJsonArray pictures = doc["pictures"].toArray();
        QCOMPARE(pictures.size(), 1);
        const qint64 cx = pictures.at(0).toObject()["cx"].toInteger();
        const qint64 cy = pictures.at(0).toObject()["cy"].toInteger();
        const QString extent = QStringLiteral("%1 x %2 EMU").arg(cx).arg(cy);
        // Width and height in the picture's proportions, to the EMU's rounding.
        QVERIFY2(qAbs(double(cy) - double(cx) * picture.height() / picture.width()) <= 1.0, qPrintable(extent));
        QVERIFY2(cx <= roomWidth && cy <= roomHeight, qPrintable(extent));
        // The width the picture has at 96 pixels per inch. A picture 300 pixels wide has 2857500
        // EMU and fits the 5760720 of A4, so it has to keep exactly that width. One that is too
        // big must fill the width to within an EMU or reach nine tenths of the height.
        const qint64 own = qint64(picture.width()) * 9525;
        if (own <= roomWidth && qint64(picture.height()) * 9525 <= roomHeight)
            QCOMPARE(cx, own);
        else
            QVERIFY2(cx >= roomWidth - 1 || cy >= roomHeight * 9 / 10, qPrintable(extent)); // as large as fits

        const QImage embedded(target(QStringLiteral("picture.png")));
        // Fitting changes only the extent stated in the document. The embedded pixels stay those
        // of the preview, so no module is blurred by resampling.
        QCOMPARE(embedded.size(), picture.size());
        const ToolReading::Reading reading = ToolReading::readFile(target(QStringLiteral("picture.png")), payload);
        QVERIFY2(reading.both(), qPrintable(reading.report));
    }

    void pictureOnlyDocument()
    {
        open();
        m_window->chkKeineAngaben->click();
        // A5 is chosen on purpose although the group is switched off; the file must ignore it and
        // come out as A4.
        m_window->cmbFormat->setCurrentIndex(1);
        const QJsonObject doc = exportTo(target(QStringLiteral("picture-only.docx")));
        QVERIFY(!doc.isEmpty());
        // The program still enters itself as the last editor, while the fields the user could fill
        // in stay empty.
        QCOMPARE(doc["lastModifiedBy"].toString(), QStringLiteral("Veltrano V7.8.1.1"));
        for (const char* unset : {"title", "subject", "author", "keywords", "comments"})
            QCOMPARE(doc[unset].toString(), QString());
        // ReadBack answers None for a header or footer that the section does not define, and this
        // arrives as a JSON null.
        QVERIFY(doc["header"].isNull());
        QVERIFY(doc["footer"].isNull());
        QVERIFY(doc["links"].toArray().isEmpty());
        QVERIFY(doc["bodyLangs"].toArray().isEmpty());
        QCOMPARE(strings(doc["paragraphs"]), QStringList({"", ""}));
        QVERIFY(doc["centred"].toArray().at(1).toBool());
        QCOMPARE(doc["pgSz"].toObject()["code"].toString(), QStringLiteral("9")); // a new document's A4
        QCOMPARE(QrDecoder::decode(QImage(target(QStringLiteral("picture.png")))).text, Payload);
    }

    void pageSettingsReachTheDocument()
    {
        open();
        // The dialog shows the window's margins; an apply writes them back. It opens
        // without waiting for its user.
        m_window->lblSeitenränder_MouseDown();
        // One pointer serves both openings of the dialog below. It has to be null again before the
        // second, so that the dialog found then is the new one.
        QPointer<frmWordSettings> dialog;
        QTRY_VERIFY((dialog = openedWindow<frmWordSettings>()));
        QCOMPARE(dialog->txtOben->text(), QStringLiteral("2.5"));
        QCOMPARE(dialog->txtUnten->text(), QStringLiteral("2"));
        QCOMPARE(dialog->cmbSprache->currentIndex(), 0);
        // The filter also works on text set by the program: the comma becomes a point and the
        // second decimal is dropped. The cursor then stands at 3, behind the 1.2, so a user could
        // type on from there.
        dialog->txtOben->setText(QStringLiteral("1,27"));
        QCOMPARE(dialog->txtOben->text(), QStringLiteral("1.2"));
        QCOMPARE(dialog->txtOben->cursorPosition(), 3);
        dialog->txtLinks->setText(QStringLiteral("3"));
        dialog->cmbSprache->setCurrentIndex(1);
        dialog->Button2->click();
        // Applying closes the dialog, and the window's values are read only after it is gone.
        QTRY_VERIFY(dialog.isNull());
        // The apply has to write all the changed values back to the window, where the export and
        // the next opening of the dialog find them.
        QCOMPARE(m_window->Oben, 1.2);
        QCOMPARE(m_window->Links, 3.0);
        QCOMPARE(m_window->Korrektursprache, 1);

        // Closing without applying changes nothing.
        m_window->lblSeitenränder_MouseDown();
        QTRY_VERIFY((dialog = openedWindow<frmWordSettings>()));
        QCOMPARE(dialog->txtOben->text(), QStringLiteral("1.2"));
        QCOMPARE(dialog->cmbSprache->currentIndex(), 1);
        // A value that clearly differs from 1.2 is entered, so that a Button1 which applied it
        // would show up in the check below.
        dialog->txtOben->setText(QStringLiteral("9"));
        dialog->Button1->click();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_window->Oben, 1.2);

        m_window->cmbFormat->setCurrentIndex(3);
        const QJsonObject doc = exportTo(target(QStringLiteral("settings.docx")));
        // US Letter is 8.5 inches wide, 8.5 * 1440 = 12240, and has the paper number 1.
        QCOMPARE(doc["pgSz"].toObject()["w"].toString(), QStringLiteral("12240"));
        QCOMPARE(doc["pgSz"].toObject()["code"].toString(), QStringLiteral("1"));
        // The margins from the dialog in twips, cut to whole numbers: 1.2 cm gives 680.3 and so
        // 680, 3 cm gives 1700.8 and so 1700.
        QCOMPARE(doc["pgMar"].toObject()["top"].toString(), QStringLiteral("680"));
        QCOMPARE(doc["pgMar"].toObject()["left"].toString(), QStringLiteral("1700"));
        QCOMPARE(strings(doc["header"].toObject()["langs"]).first(), QStringLiteral("en-US"));
        for (const QString& lang : strings(doc["bodyLangs"]))
            QCOMPARE(lang, QStringLiteral("en-US"));
    }

    void proofingLanguageRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << 0 << "de-DE";
        QTest::newRow("English") << 1 << "en-US";
        // A row outside the list writes no language mark at all, instead of falling back to
        // German.
        QTest::newRow("no row") << -1 << "";
        QTest::newRow("unknown row") << 7 << "";
    }

    void proofingLanguageRows()
    {
        QFETCH(int, row);
        open();
        // The row is set on the window itself, past the dialog, so that values such as -1 and 7
        // reach the export too.
        m_window->Korrektursprache = row;
        const QJsonObject doc = exportTo(target(QStringLiteral("lang.docx")));
        const QStringList langs = strings(doc["bodyLangs"]) + strings(doc["header"].toObject()["langs"]);
        QFETCH(QString, code);
        // Body and header are taken together. As a set they must hold just the one code, which
        // rules out a run left in the other language.
        if (code.isEmpty())
            QVERIFY(langs.isEmpty());
        else
            QCOMPARE(QSet<QString>(langs.begin(), langs.end()), (QSet<QString>{code}));
    }

    void marginFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("applied");
        // Each row gives the text typed, the text the field keeps and the centimetres read from
        // it. The filter keeps digits and one point, turns a comma into a point and ends after the
        // first decimal.
        QTest::newRow("comma") << "2,5"
                               << "2.5" << 2.5;
        QTest::newRow("two decimals") << "2.54"
                                      << "2.5" << 2.5;
        // Once there is a decimal, nothing more is taken, so a second point and what follows it
        // are lost.
        QTest::newRow("second point") << "2.5.3"
                                      << "2.5" << 2.5;
        // The sign is dropped and the digit stays, so -3 turns into 3 and no margin can become
        // negative this way.
        QTest::newRow("sign") << "-3"
                              << "3" << 3.0;
        QTest::newRow("blank") << "1 5"
                               << "15" << 15.0;
        QTest::newRow("letters") << "abc"
                                 << "" << 0.0;
        // A text without a digit still counts as a number, namely 0, which covers the moment when
        // a user has typed only the point.
        QTest::newRow("lone point") << "."
                                    << "." << 0.0;
        QTest::newRow("trailing point") << "5."
                                        << "5." << 5.0;
        QTest::newRow("leading point") << ".5"
                                       << ".5" << 0.5;
        // The filter sets no upper limit. Large values are cut later, when twipsFromCm() turns
        // them into twips.
        QTest::newRow("large") << "1234567"
                               << "1234567" << 1234567.0;
    }

    void marginFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(frmWordSettings::marginFilter(typed), shown);
        // The value is read from the filtered text and not from the typed one, in the order the
        // field works.
        QTEST(frmWordSettings::marginValue(shown), "applied");
    }

    void hostileText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("leftOut"); // said once, naming the fields
        // Text that looks like markup, an entity and the end of a CDATA section must come back
        // character for character, neither read as XML nor escaped twice.
        QTest::newRow("markup") << "<w:t>&amp;\"'</w:t>]]>"
                                << "<w:t>&amp;\"'</w:t>]]>" << false;
        // XML 1.0 has no place for these control characters. The literal is split because a hex
        // escape takes in every hex digit that follows: "\x01B" in one piece would be a single
        // character.
        QTest::newRow("control characters") << QString::fromUtf8("A\x01"
                                                                 "B\x0b"
                                                                 "C\x1f"
                                                                 "D")
                                            << "ABCD" << true;
        // Half of a surrogate pair and the noncharacter U+FFFE cannot stand in XML either, so only
        // the x between them is left.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x" + QChar(0xFFFE) << "x" << true;
        // The emoji is stored as two surrogates in a QString. It has to survive whole, so the
        // writer may drop only halves that stand alone.
        QTest::newRow("emoji") << QString::fromUtf8("Grüße \xF0\x9F\x98\x80")
                               << QString::fromUtf8("Grüße \xF0\x9F\x98\x80") << false;
    }

    void hostileText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        QFETCH(bool, leftOut);
        open();
        // All five fields get the same text, so each place it is written to is tried at once:
        // properties, body, header and footer.
        for (QLineEdit* field : {m_window->txtTitel, m_window->txtAutor, m_window->txtBeschreibung,
                                 m_window->txtKeywords, m_window->txtSubtitle})
            field->setText(typed);
        const QJsonObject doc = exportTo(target(QStringLiteral("hostile.docx")));
        QVERIFY(!doc.isEmpty());
        // One message covers all the fields together, and text that could be written completely
        // gives none.
        QCOMPARE(m_platform.messages.size(), leftOut ? 1 : 0);
        if (leftOut) {
            const QString message = m_platform.messages.first();
            QVERIFY2(message.contains(QStringLiteral("weggelassen")), qPrintable(message));
            // Each field must be named once, in German quotation marks. The names pass through
            // fromUtf8() because of the umlaut in one of them.
            for (const char* field : {"Titel", "Betreff", "Beschreibung", "Schlagwörter", "Autor"})
                QVERIFY2(message.count(QStringLiteral("„%1“").arg(QString::fromUtf8(field))) == 1, qPrintable(message));
        }
        QCOMPARE(doc["title"].toString(), read);
        QCOMPARE(doc["author"].toString(), read);
        QCOMPARE(doc["keywords"].toString(), read);
        QCOMPARE(strings(doc["paragraphs"]).at(1), read);
        QCOMPARE(strings(doc["header"].toObject()["texts"]), QStringList{read});
        QCOMPARE(strings(doc["footer"].toObject()["texts"]).first(),
                 "QR-Code erstellt von " + read + " mit der Software Veltrano V7.8.1.1");
    }

    void onlyWebLinks_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("written");
        // The ampersand in the query has to be escaped in the package, and the reader must get the
        // address back unchanged.
        QTest::newRow("https") << "https://www.veltrano.example/a?b=1&c=2" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://www.veltrano.example/" << false;
        // A web scheme alone is not enough; an address without a host is refused as well.
        QTest::newRow("no host") << "http://" << false;
    }

    void onlyWebLinks()
    {
        QFETCH(QString, address);
        QFETCH(bool, written);
        // The address goes into a copy of the input, so this test builds the window itself instead
        // of calling open().
        WordExportInput in = input();
        in.website = address;
        m_window = std::make_unique<frmWord>(in);
        // With showing switched on, an empty revealed list means that the export was refused and
        // not that nobody asked to see the file.
        m_window->chkAnzeigen->click();
        const QString path = target(QStringLiteral("link.docx"));
        // Removes what an earlier row may have left, so that the file's existence speaks for this
        // export alone.
        QFile::remove(path);
        m_platform.fileAnswer = path;
        m_window->Button2->click();
        // The three outcomes belong together: either a file is written and shown without a
        // message, or there is a message and neither file nor showing.
        QCOMPARE(QFile::exists(path), written);
        QCOMPARE(m_platform.messages.isEmpty(), written);
        QCOMPARE(m_platform.revealed.isEmpty(), !written);
        if (written) {
            const QJsonObject doc = readBack(path, target(QStringLiteral("picture.png")));
            QCOMPARE(doc["links"].toArray().at(0).toObject()["target"].toString(), address);
        }
    }

    // Without a file manager, "show the file after the export" says where the file is.
    void showingTheFileWithoutAFileManager()
    {
        open();
        m_window->chkAnzeigen->click();
        m_platform.revealWorks = false;
        const QString path = target(QStringLiteral("shown.docx"));
        QFile::remove(path);
        exportTo(path);
        // The window still asks for the file to be shown. Only after that fails does the message
        // give the path, in the platform's notation.
        QCOMPARE(m_platform.revealed, QStringList{path});
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY2(m_platform.messages.constFirst().contains(QDir::toNativeSeparators(path)),
                 qPrintable(m_platform.messages.constFirst()));
    }

    void overwriteAndFailures()
    {
        open();
        // Stays on for the whole test, so that each failure below can also show that nothing was
        // revealed.
        m_window->chkAnzeigen->click();

        // A confirmed overwrite replaces the old file with the whole new document.
        const QString path = target(QStringLiteral("existing.docx"));
        {
            // The inner block closes the file before the export, which puts the old bytes on the
            // disk first.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents");
        }
        const QJsonObject doc = exportTo(path);
        QCOMPARE(doc["title"].toString(), QStringLiteral("Mein QR-Code"));
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(m_platform.revealed, QStringList{path}); // shown only after the save
        // Hidden files are listed too, so a temporary file left beside the document under a
        // similar name would be counted.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter("existing").size(), 1);

        // Cancelling the file dialog writes and shows nothing.
        m_platform.revealed.clear();
        // An empty answer stands for a cancelled file dialog.
        m_platform.fileAnswer.clear();
        m_window->Button2->click();
        QVERIFY(m_platform.messages.isEmpty());
        QVERIFY(m_platform.revealed.isEmpty());

        // A folder that does not exist: the failure is shown, nothing is left, nothing revealed.
        const QString missing = target(QStringLiteral("no-such-folder/code.docx"));
        m_platform.fileAnswer = missing;
        m_window->Button2->click();
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY(!QFile::exists(missing));
        QVERIFY(m_platform.revealed.isEmpty());

        // A name taken by a folder: the failure is shown and the folder stays as it was.
        const QString folder = target(QStringLiteral("taken.docx"));
        // The folder has something in it, so the check below can tell whether the export removed
        // or replaced it.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
        m_platform.messages.clear();
        m_platform.fileAnswer = folder;
        m_window->Button2->click();
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter("taken").size(), 0);
        QVERIFY(m_platform.revealed.isEmpty());

        // A disk that fills up during the write: the failure is shown and the old file stays whole.
        {
            m_platform.messages.clear();
            m_platform.fileAnswer = path;
            // The old document's bytes, read before the limit takes hold. The comparison
            // afterwards is byte for byte, which also notices a file cut short.
            const QByteArray before = [&] {
                QFile f(path);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }();
            {
                // The limit is confined to this block and lifted before the checks. The document
                // is larger than 1024 bytes, so the write breaks off part way, and the message
                // states that same number.
                FileSizeLimit limit(1024);
                m_window->Button2->click();
            }
            QCOMPARE(m_platform.messages.size(), 1);
            // The file and how far the write came, like every other save.
            QVERIFY2(m_platform.messages.first().startsWith(
                         QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: Nur 1024 von ")
                             .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))),
                     qPrintable(m_platform.messages.first()));
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), before);
            QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter("existing").size(), 1);
            QVERIFY(m_platform.revealed.isEmpty());
        }

        // A read-only folder: the old file stays whole and no temporary file is left.
        QTemporaryDir locked;
        // A folder of its own, because the permissions are about to change and the files of the
        // other steps must stay reachable.
        const QString keep = locked.filePath(QStringLiteral("keep.docx"));
        {
            QFile old(keep);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents");
        }
        QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Root may write in spite of the permissions, and then the export would succeed and prove
        // nothing.
        if (QFileInfo(locked.path()).isWritable())
            QSKIP("running with rights that ignore a read-only folder");
        m_platform.messages.clear();
        m_platform.fileAnswer = keep;
        m_window->Button2->click();
        // Write permission returns before any check can leave the function, so that QTemporaryDir
        // can delete the folder at the end.
        QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(m_platform.messages.size(), 1);
        QFile kept(keep);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old contents"));
        QCOMPARE(QDir(locked.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QVERIFY(m_platform.revealed.isEmpty());
    }

    void noPictureIsReported()
    {
        // The window has to open even with a null picture. The lack is reported only at the
        // export, in one message and without a file.
        m_preview = QImage();
        open();
        const QString path = target(QStringLiteral("empty.docx"));
        m_platform.fileAnswer = path;
        m_window->Button2->click();
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY(!QFile::exists(path));
    }

    void marginTwips_data()
    {
        QTest::addColumn<double>("centimetres");
        QTest::addColumn<int>("twips");
        // A centimetre is 1440 / 2.54 = 566.93 twips and the result is cut: 2.5 cm gives 1417.3
        // and so 1417.
        QTest::newRow("default top") << 2.5 << 1417;
        QTest::newRow("default bottom") << 2.0 << 1133;
        // Zero is a valid margin and is not replaced by a default.
        QTest::newRow("none") << 0.0 << 0;
        // Word opens no document with margins beyond 22 inches.
        QTest::newRow("beyond what Word opens") << 1234567.0 << 31680;
    }

    void marginTwips()
    {
        QFETCH(double, centimetres);
        // The upper bound is 22 * 1440 = 31680 twips, so any larger entry, such as the seven-digit
        // one marginFilter() lets through, ends there.
        QTEST(DocxWriter::twipsFromCm(centimetres), "twips");
    }

    // The writer's refusal is said in the user's language.
    void writerRefusesWhatIsNotPng_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << "DE" << QStringLiteral("Das Bild des QR-Codes fehlt.");
        QTest::newRow("English") << "EN" << QStringLiteral("The picture of the QR code is missing.");
    }
    void writerRefusesWhatIsNotPng()
    {
        QFETCH(QString, language);
        useLanguage(language);
        DocxDocument document;
        // The size is valid and only the bytes are those of another format, so the refusal can
        // come from nothing but the data. It happens before any file is involved, since package()
        // works in memory.
        document.picture = DocxPicture{QByteArray("GIF89a"), QSize(10, 10), QStringLiteral("x")};
        QString error;
        // A refusal is an empty package together with a text in error; callers need both to tell
        // the user why.
        QVERIFY(DocxWriter::package(document, &error).isEmpty());
        QTEST(error, "expected");
    }
};

// The test class is declared in this source file, so the output of moc for its Q_OBJECT has to be
// included below it.
VELTRANO_TEST_MAIN(TestWordExport)
#include "tst_word_export.moc"
