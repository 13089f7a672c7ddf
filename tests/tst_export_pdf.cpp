// The PDF exports: the page with description and the page that is only the code. The
// windows are driven as a user drives them, and the files are read back with poppler:
// pdfinfo for the document information and the page size, pdftotext for the texts on the
// page, pdftoppm to draw the page, whose code is then decoded to the payload again.

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "support/ExportReadBack.h"
#include "support/ExportWindowFixture.h"
#include "support/ProportionCases.h"
#include "support/TestMain.h"
#include "support/ToolReading.h"

#include "export/embed/EmbedText.h"
#include "export/pdf/PdfDocument.h"
#include "export/pdf/PdfGraphics.h"
#include "export/pdf/frmPDF.h"
#include "export/pdf/frmPDF2.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"

namespace {

// Text carried by the codes built in this file except the large ones. Its umlauts, ampersand and
// angle brackets make a decoded page equal to it only if none of them was lost or escaped on the
// way through encoding, export and drawing.
const QString Payload = QStringLiteral("Grüße aus Köln & <Bonn>");

// pdfinfo's fields ("Title", "Page size", ...).
QMap<QString, QString> info(const QString& pdf)
{
    // A field that pdfinfo doesn't print is absent from the map, and value() then gives an empty
    // string. A comparison with an empty QString therefore passes both for a missing field and for
    // a blank one, which the tests for empty information rely on.
    QMap<QString, QString> fields;
    const QString out = QString::fromUtf8(
        ExportReadBack::run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf}));
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        // The split is at the first colon, so a value that holds colons itself, such as the time
        // in CreationDate, stays whole. Lines without a colon give -1 and are skipped.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

QString pageText(const QString& pdf)
{
    // The final "-" makes pdftotext write to standard output instead of to a file beside the PDF,
    // so the text comes back as the result of run().
    return QString::fromUtf8(ExportReadBack::run(
        QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
}

QImage drawnPage(const QString& pdf, int dpi)
{
    // The picture is left on disk as the PDF's path plus ".page.png"; -singlefile keeps pdftoppm
    // from adding a page number to that name. Tests that hand this path to ToolReading::readFile
    // must call drawnPage first. If no picture was written, the returned image is null. A page
    // measures points * dpi / 72 pixels, so 612 points at 144 dpi give 1224.
    const QString stem = pdf + QStringLiteral(".page");
    ExportReadBack::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                                     QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// The rectangle of the page picture that anything was drawn on.
QRect drawnArea(const QImage& picture)
{
    // Starts as a null rectangle and grows by single pixels, because uniting a null QRect with
    // another gives the other. A picture without ink returns it still null. The test is on alpha
    // alone: white ink counts as drawn, and a picture without an alpha channel would count as
    // drawn all over.
    QRect area;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The resolution each picture of the PDF is drawn at, across and down, as pdfimages reads
// it: equal when the picture keeps its proportions on the page.
QList<QPair<int, int>> pictureResolutions(const QString& pdf)
{
    QList<QPair<int, int>> out;
    const QString list = QString::fromUtf8(
        ExportReadBack::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        // simplified() folds the column padding to single blanks so that the fixed indexes hold.
        // The header line has "type" in the third column and the dashed line has a single field,
        // so neither gets in, nor do soft masks, whose type is "smask". Fourteen fields are needed
        // because the last index read is 13.
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        if (fields.size() >= 14 && fields.at(2) == QLatin1String("image"))
            out.append({fields.at(12).toInt(), fields.at(13).toInt()});
    }
    return out;
}

// A square code, so that the size fields hold the same number.
QImage squareCode()
{
    return ProportionCases::codePicture(Payload, 4);
}

} // namespace

// The usual course of a test: set m_preview, build a window from input(), change its widgets, put
// the path to save to in m_platform.fileAnswer, click the window's save button and read the file
// back with the helpers above. m_platform also records the messages shown and the files opened, so
// a test can tell a quiet success from a reported failure.
class TestExportPdf : public QObject, private ExportWindowFixture
{
    Q_OBJECT

private:
    // A window opens with the picture m_preview holds at that time, so tests that need another
    // picture assign it before they build the window. frmPDF2 fetches the picture again when it
    // saves, which codeOnlyPageFollowsANewPicture depends on.
    PdfExportInput input() { return exportInput<PdfExportInput>(QStringLiteral("https://www.veltrano.example")); }
    // The text expected as both Author and Creator in the document information, also where the
    // title, subject and keywords are left out.
    QString version() const { return QStringLiteral("Veltrano V") + EmbedText::versionNumbers(); }

private slots:
    void initTestCase()
    {
        // Qt Test runs none of the test functions when initTestCase fails, so a missing tool gives
        // this one message instead of a failure in each export test. Only pdftoppm is looked for;
        // it stands for the whole poppler-utils package.
        QVERIFY(m_dir.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "poppler-utils is needed (scripts/deps.sh installs it)");
    }

    void init()
    {
        // Qt Test calls init before each data row as well as before each plain test. The fixed
        // clock of 5 March 2026, 9:07 is what the expected "05.03.2026 um 9:07 Uhr" and "© 2026"
        // come from.
        startExportTest(ExportReadBack::previewPicture(Payload), QDateTime(QDate(2026, 3, 5), QTime(9, 7)));
        // centimetres() changes the process-wide default locale, even to German. Without this
        // reset the locale of one row would leak into the number texts of the tests after it.
        QLocale::setDefault(QLocale::c());
    }

    void cleanup() { endExportTest(); }

    void pageWithDescription_data()
    {
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("keywords");
        // An empty "above" is the sign for the test to leave the window's texts as they are and to
        // expect its presets, so a row that means to write texts needs a non-empty first column.
        QTest::newRow("defaults") << QString() << QString() << QString() << QString() << QString();
        QTest::newRow("umlauts") << "Über die Straße"
                                 << "Größe und Maß"
                                 << "Grüße"
                                 << "Äpfel & Öl"
                                 << "ä, ö, ü, ß";
        // These characters have a meaning of their own in the formats the texts pass through:
        // angle brackets, ampersand and quotes in XML, parentheses and backslash in PDF strings. A
        // missing or doubled escape would show as a changed title, subject or page text.
        QTest::newRow("markup characters") << "a < b & c > d"
                                           << "\"zitiert\" 'so'"
                                           << "<Titel> & \"x\""
                                           << "(Klammern) \\ /"
                                           << "<, &, \"";
    }

    void pageWithDescription()
    {
        QFETCH(QString, above);
        QFETCH(QString, below);
        QFETCH(QString, title);
        QFETCH(QString, subject);
        QFETCH(QString, keywords);
        frmPDF window(input());
        // The size fields open with the picture's own size, so one pixel of the picture is one
        // point on the page until a size is typed.
        QCOMPARE(window.txtBreite->text(), QString::number(m_preview.width()));
        QCOMPARE(window.txtHoehe->text(), QString::number(m_preview.height()));
        // frmPDF has its document as soon as it is built, unlike frmPDF2, where codeOnlyPage
        // expects none before the first save.
        QVERIFY(window.pDocument);
        if (!above.isEmpty()) {
            window.TextArea1->setPlainText(above);
            window.TextArea2->setPlainText(below);
            window.txtTitel->setText(title);
            window.txtSubtitle->setText(subject);
            window.txtKeywords->setText(keywords);
        } else {
            // The upper text is read from the window, while the three information fields are
            // pinned to their preset wording. "below" stays empty here, and since any text
            // contains the empty string, its check further down passes without saying anything in
            // this row.
            above = window.TextArea1->toPlainText();
            title = QStringLiteral("Mein QR-Code");
            subject = QStringLiteral("Exportierter QR-Code als PDF.");
            keywords = QStringLiteral("QR, Matrix, Druck");
        }
        // The path must be set before the click, because the window asks for the file name while
        // the click is handled. An empty answer counts as cancelled, as saveFailureAndOpening
        // shows.
        m_platform.fileAnswer = target(QStringLiteral("page.pdf"));
        window.Button2->click();
        QCOMPARE(m_platform.lastCaption(), QStringLiteral("Speichern als PDF-Datei"));
        QCOMPARE(m_platform.lastSuggestedName(), QStringLiteral("Mein QR Code.pdf"));
        QVERIFY(m_platform.lastFilter().contains(QStringLiteral("*.pdf")));
        QVERIFY(m_platform.messages.isEmpty());
        // Nothing may be opened here because CheckBox1 was not ticked; saveFailureAndOpening ticks
        // it and then expects the saved file in this list.
        QVERIFY(m_platform.opened.isEmpty());
        QCOMPARE(window.f, m_platform.fileAnswer);

        const auto fields = info(m_platform.fileAnswer);
        QCOMPARE(fields.value(QStringLiteral("Pages")), QStringLiteral("1"));
        // 612 x 792 points is 8.5 x 11 inches at 72 points per inch. Only the start is compared
        // because pdfinfo adds the name of a paper size it knows after the numbers.
        QVERIFY2(fields.value(QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792 pts")),
                 qPrintable(fields.value(QStringLiteral("Page size"))));
        QCOMPARE(fields.value(QStringLiteral("Title")), title);
        QCOMPARE(fields.value(QStringLiteral("Subject")), subject);
        QCOMPARE(fields.value(QStringLiteral("Keywords")), keywords);
        QCOMPARE(fields.value(QStringLiteral("Author")), version());
        QCOMPARE(fields.value(QStringLiteral("Creator")), version());
        // The document keeps the date it was made.
        QVERIFY2(fields.value(QStringLiteral("CreationDate")).contains(QString::number(QDate::currentDate().year())),
                 qPrintable(fields.value(QStringLiteral("CreationDate"))));

        // pdftotext guesses the blanks from the gaps between glyphs, so they are left out.
        const auto squeezed = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
        const QString text = pageText(m_platform.fileAnswer);
        for (const QString& expected :
             {QStringLiteral("Veltrano"), QStringLiteral("V") + EmbedText::versionNumbers(), above, below,
              QStringLiteral("https://www.veltrano.example"), QStringLiteral("Erstellt am: 05.03.2026 um 9:07 Uhr"),
              QStringLiteral("© 2026")})
            QVERIFY2(squeezed(text).contains(squeezed(expected)),
                     qPrintable(expected + QStringLiteral(" not in:\n") + text));

        // At 144 dpi a point is two pixels wide, hence 612 * 2 = 1224 and 792 * 2 = 1584. The
        // decoder gets the whole page with its texts and rules, so it also has to find the code
        // among them.
        const QImage page = drawnPage(m_platform.fileAnswer, 144);
        QCOMPARE(page.size(), QSize(1224, 1584));
        QCOMPARE(QrDecoder::decode(page).text, Payload);
    }

    void codePlacement_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QRect>("area");
        // x = 305 - W/2 and y = 393 - H/2 (centred) or 200, each cut toward zero. The code
        // alone may take the page up to 610 points across (twice the 305 to its left edge).
        QTest::newRow("201 centred") << 201 << true << QRect(204, 292, 201, 201);
        QTest::newRow("201 at the top") << 201 << false << QRect(204, 200, 201, 201);
        // The widest code that is not scaled: 305 - 305 = 0 and 393 - 305 = 88. The two rows after
        // it ask for more, one just past the limit and one past the page's own 612 points, and
        // both must end in this same rectangle.
        QTest::newRow("610 centred") << 610 << true << QRect(0, 88, 610, 610);
        QTest::newRow("611 centred, scaled to the page") << 611 << true << QRect(0, 88, 610, 610);
        QTest::newRow("613 centred, scaled to the page") << 613 << true << QRect(0, 88, 610, 610);
    }

    void codePlacement()
    {
        QFETCH(int, size);
        QFETCH(bool, centred);
        QFETCH(QRect, area);
        m_preview = squareCode();
        frmPDF window(input());
        // With the code alone on the page, nothing else leaves ink, so drawnArea gives exactly the
        // code's rectangle.
        window.chkNurQR->setChecked(true);
        window.chkZentriert->setChecked(centred);
        // setText raises the change without a key press, and the partner field must follow it just
        // the same. The picture is square, so both fields hold one number.
        window.txtBreite->setText(QString::number(size));
        QCOMPARE(window.txtHoehe->text(), QString::number(size));
        // The page picture has one pixel per point, which is why the areas in the table can be
        // compared with pixel rectangles directly.
        QCOMPARE(window.pBackPicture.size(), QSize(612, 792));
        QCOMPARE(drawnArea(window.pBackPicture), area);
    }

    // The footer's web address ends within the footer's rule (50 to 540), on the page as
    // poppler reads it and on the preview; one that fits starts at 485.
    void footerAddressEndsAtTheRule_data()
    {
        QTest::addColumn<QString>("address"); // empty: the program's own
        QTest::addColumn<QString>("shown");
        // An empty address in the input makes the window print this address instead of leaving the
        // footer without one.
        QTest::newRow("the program's own") << QString() << QStringLiteral("http://www.veltrano.example");
        const QString longAddress = QStringLiteral("https://www.veltrano.example/qr-code-studio");
        QTest::newRow("long") << longAddress << longAddress;
        QTest::newRow("short") << QStringLiteral("v.example") << QStringLiteral("v.example");
    }
    void footerAddressEndsAtTheRule()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        PdfExportInput in = input();
        in.website = address;
        frmPDF window(in);
        // The creation line is switched off so that none of its words can be taken for part of the
        // address.
        window.chkErstellt->setChecked(false);
        m_platform.fileAnswer = target(QStringLiteral("footer.pdf"));
        window.Button2->click();
        QVERIFY(m_platform.messages.isEmpty());
        // With -bbox pdftotext lists each word with its box in points, measured from the top left
        // corner of the page, the same direction as the preview's coordinates.
        const QString words = QString::fromUtf8(ExportReadBack::run(
            QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), m_platform.fileAnswer, QStringLiteral("-")}));
        // The last group takes the word as it stands in the markup, where special characters are
        // escaped. The addresses in the table have none, so the captured text can be compared as
        // it is.
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        QRectF footer;
        QString footerText;
        for (auto m = word.globalMatch(words); m.hasNext();) {
            const QRegularExpressionMatch w = m.next();
            const QRectF box(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                             QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
            // The footer's right half: the line at 720, right of the year's "© 2026 Veltrano".
            if (box.bottom() > 705 && box.top() < 725 && box.left() > 150) {
                // poppler may split one address into several words, so the boxes are united and
                // the pieces joined in the order they come. Uniting with the null rectangle it
                // starts from gives the first box unchanged.
                footer |= box;
                footerText += w.captured(5);
            }
        }
        QCOMPARE(footerText, shown);
        // The rule ends at 540; half a point is allowed for rounding in the font's measurements.
        // For the other two rows this end is the position that is checked, since their start
        // depends on how wide the address is.
        QVERIFY2(footer.right() <= 540.5, qPrintable(QStringLiteral("the address ends at %1").arg(footer.right())));
        if (address == QLatin1String("v.example"))
            QVERIFY2(qAbs(footer.left() - 485) < 1, qPrintable(QStringLiteral("starts at %1").arg(footer.left())));
        // The preview is the same page: no ink right of the rule's end on the footer's line.
        const QImage right = window.pBackPicture.copy(542, 705, 612 - 542, 20);
        QVERIFY(ProportionCases::drawnArea(right).isEmpty());
    }

    void lowerTextFollowsTheCode()
    {
        // With a code of 201 the text below starts 20 points under it: baseline 421 at the
        // top, 513 centred. The ink of a capital stands just above its baseline.
        m_preview = squareCode();
        // A fresh window for each placement, so the second pass does not inherit sizes or texts
        // from the first. The baselines come from the code's top: 200 + 201 + 20 = 421, and 292 +
        // 201 + 20 = 513 when centred.
        for (const bool centred : {false, true}) {
            frmPDF window(input());
            window.TextArea1->clear();
            window.chkErstellt->setChecked(false);
            window.TextArea2->setPlainText(QStringLiteral("HHHH"));
            window.chkZentriert->setChecked(centred);
            window.txtBreite->setText(QStringLiteral("201"));
            const int baseline = centred ? 513 : 421;
            // The band runs from 12 rows above the baseline to 2 below it and from column 50 to
            // 109. The code begins at 204, so the only ink that can fall in here is the text's.
            const QImage band = window.pBackPicture.copy(50, baseline - 12, 60, 12 + 3);
            const QRect ink = drawnArea(band);
            QVERIFY2(!ink.isEmpty(), centred ? "centred" : "top");
            // The ink's rectangle counts from the band's top, so baseline - 12 brings it back to
            // page rows. An H has no part below the baseline, which makes its last row baseline -
            // 1.
            QCOMPARE(ink.bottom() + baseline - 12, baseline - 1);
        }
    }

    // Whatever the picture's shape and size, the code on the page keeps its proportions,
    // stays inside the room the page has for it (between the rules, when they are drawn)
    // and both readers read the page.
    void codeKeepsItsProportions_data()
    {
        using namespace ProportionCases;
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("field"); // the size field typed into; empty: none
        // Read only when "field" names a field; rows that leave "field" empty put 0 here.
        QTest::addColumn<int>("typed");
        QTest::addColumn<bool>("alone");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QRect>("room"); // where the code may lie on the page

        const QString large = largePayload();
        const QImage square = codePicture(Payload, 6);
        const QImage below = codePicture(Payload, 6, Strip::Below);
        const QImage above = codePicture(Payload, 6, Strip::Above);
        const QImage big = codePicture(large, 9, Strip::Below);
        // Centred across at 305 within the rules' ends (50 to 540); down from 200 or around
        // 393, at least 20 points from the rules at 80 and 700.
        const QRect band(70, 200, 470, 480);
        // Here the lower limit sets the height: 680 - 393 = 287, and 393 - 287 = 106, so the room
        // is 2 * 287 = 574 high. Its top is then already more than 20 points below the rule at 80.
        const QRect bandCentred(70, 106, 470, 574);
        // The code alone: the page, 610 points across around 305.
        const QRect page(0, 200, 610, 592);
        const QRect pageCentred(0, 0, 610, 786);

        QTest::newRow("square, width typed") << square << Payload << "width" << 250 << false << false << band;
        QTest::newRow("text line below, width typed") << below << Payload << "width" << 250 << false << false << band;
        QTest::newRow("text line above, height typed, centred")
            << above << Payload << "height" << 300 << false << true << bandCentred;
        QTest::newRow("text line below, alone") << below << Payload << "width" << 400 << true << false << page;
        // With no size typed the picture's own size is what is asked for. It is larger than the
        // page, so these rows show that fitting does not depend on the size fields being used.
        QTest::newRow("large code") << big << large << "" << 0 << false << false << band;
        QTest::newRow("large code, centred") << big << large << "" << 0 << false << true << bandCentred;
        QTest::newRow("large code alone") << big << large << "" << 0 << true << false << page;
        QTest::newRow("large code alone, centred") << big << large << "" << 0 << true << true << pageCentred;
        QTest::newRow("large code, a larger width typed") << big << large << "width" << 5000 << false << false << band;
    }

    void codeKeepsItsProportions()
    {
        using ProportionCases::drawnArea;
        // The using-declaration above makes drawnArea mean the one from ProportionCases inside
        // this function, not the helper at the top of the file.
        QFETCH(QImage, picture);
        QFETCH(QString, payload);
        QFETCH(QString, field);
        QFETCH(int, typed);
        QFETCH(bool, alone);
        QFETCH(bool, centred);
        QFETCH(QRect, room);
        if (payload.size() > 600)
            QVERIFY(picture.width() > 612 && picture.height() > 792); // larger than the page

        // Must come before the window is built, because the window takes its opening picture and
        // the first contents of the size fields from it.
        m_preview = picture;
        frmPDF window(input());
        // The window is really shown because this test works with mouse clicks and key presses,
        // which need visible widgets and a focus.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No texts of the user's: between the rules lies the code alone.
        window.TextArea1->clear();
        window.TextArea2->clear();
        if (alone)
            QTest::mouseClick(window.chkNurQR, Qt::LeftButton);
        if (centred)
            QTest::mouseClick(window.chkZentriert, Qt::LeftButton);
        // Makes sure that the clicks landed on the boxes; a click that missed would otherwise test
        // the wrong layout without a word.
        QCOMPARE(window.chkNurQR->isChecked(), alone);
        QCOMPARE(window.chkZentriert->isChecked(), centred);

        // Height per width, used to work out the partner of the typed side. For a picture 200 wide
        // and 400 high it is 2: a typed width of 250 asks for 250 x 500, a typed height of 300 for
        // 150 x 300.
        const double ratio = double(picture.height()) / picture.width();
        QSizeF asked = picture.size();
        if (!field.isEmpty()) {
            const bool width = field == QLatin1String("width");
            QLineEdit* edit = width ? window.txtBreite : window.txtHoehe;
            QLineEdit* partner = width ? window.txtHoehe : window.txtBreite;
            QTest::mouseClick(edit, Qt::LeftButton);
            // Ctrl+A selects the number already there so that the typed digits replace it; without
            // it they would be added to the old size.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, QString::number(typed));
            QCOMPARE(edit->text(), QString::number(typed));
            asked = width ? QSizeF(typed, typed * ratio) : QSizeF(typed / ratio, typed);
            // The partner field shows a whole number while "asked" keeps its fraction. The
            // difference is taken up by the tolerance of two points in the size check below.
            QCOMPARE(partner->text(), QString::number(qRound(width ? asked.height() : asked.width())));
        }
        m_platform.fileAnswer = target(QStringLiteral("proportions.pdf"));
        QTest::mouseClick(window.Button2, Qt::LeftButton);
        QVERIFY(m_platform.messages.isEmpty());
        QVERIFY(QFile::exists(m_platform.fileAnswer));

        // The page as drawn a second time for the preview: the code is all there is on the
        // page alone, and all there is between the rules (84 to 695) otherwise.
        const QImage drawn = window.pBackPicture;
        // The copy starts at row 84, so its rectangle is moved down by 84 to be in page
        // coordinates again. Header, rules and footer lie outside the copied rows and cannot
        // enlarge the result.
        const QRect code = alone ? drawnArea(drawn) : drawnArea(drawn.copy(0, 84, 612, 612)).translated(0, 84);
        // One point more on each side allows for the soft edge that a scaled picture gets when it
        // ends between two pixels.
        QVERIFY2(room.adjusted(-1, -1, 1, 1).contains(code), qPrintable(QStringLiteral("code at %1,%2 %3x%4")
                                                                            .arg(code.x())
                                                                            .arg(code.y())
                                                                            .arg(code.width())
                                                                            .arg(code.height())));
        QVERIFY2(ProportionCases::keepsProportions(code.size(), picture.size()),
                 qPrintable(QStringLiteral("%1x%2").arg(code.width()).arg(code.height())));
        // As large as asked, or as the room allows.
        const QSizeF expected = asked.width() > room.width() || asked.height() > room.height()
                                    ? asked.scaled(QSizeF(room.size()), Qt::KeepAspectRatio)
                                    : asked;
        QVERIFY2(qAbs(code.width() - expected.width()) <= 2 && qAbs(code.height() - expected.height()) <= 2,
                 qPrintable(QStringLiteral("%1x%2, expected %3x%4")
                                .arg(code.width())
                                .arg(code.height())
                                .arg(expected.width())
                                .arg(expected.height())));
        // The preview shows the page with its proportions, so the code keeps them there too.
        if (alone) {
            // Only the page with the code alone can be measured this way; on the other pages the
            // texts and rules would be part of the drawn area as well.
            const QRect shown = drawnArea(window.Canvas1->Backdrop());
            QVERIFY2(ProportionCases::keepsProportions(shown.size(), picture.size()),
                     qPrintable(QStringLiteral("preview %1x%2").arg(shown.width()).arg(shown.height())));
        }

        // The file: its picture is drawn at one resolution across and down, and both
        // readers read the page as poppler draws it.
        const QList<QPair<int, int>> resolutions = pictureResolutions(m_platform.fileAnswer);
        // Without a picture in the file the loop below would have nothing to compare and would
        // pass.
        QVERIFY(!resolutions.isEmpty());
        // pdfimages prints whole numbers, so the two values of an undistorted picture may still
        // differ by one.
        for (const auto& [across, down] : resolutions)
            QVERIFY2(qAbs(across - down) <= 1, qPrintable(QStringLiteral("%1 x %2 ppi").arg(across).arg(down)));
        // This call also writes the ".page.png" that is read next, so it has to stay in front of
        // readFile.
        QVERIFY(!drawnPage(m_platform.fileAnswer, 144).isNull());
        const ToolReading::Reading reading = ToolReading::readFile(m_platform.fileAnswer + QStringLiteral(".page.png"),
                                                                   payload);
        QVERIFY2(reading.both(), qPrintable(reading.report));
    }

    void sizeFields()
    {
        frmPDF window(input());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.txtHoehe->setFocus();
        // With the whole number selected, one Backspace empties the field. The partner must become
        // empty too instead of keeping a size that no longer belongs to anything typed.
        window.txtHoehe->selectAll();
        QTest::keyClick(window.txtHoehe, Qt::Key_Backspace);
        QCOMPARE(window.txtBreite->text(), QString());
        QCOMPARE(window.codeWidth(), m_preview.width()); // no valid size: the last one stays
        // The preview is taller than wide (a text line): the other field follows by its
        // proportions.
        QVERIFY(m_preview.height() > m_preview.width());
        // The lower bound of 1 keeps a narrow picture from vanishing: at 100 x 300 a height of 1
        // gives 0.33, which rounds to 0 and is raised to 1. The other direction needs no bound,
        // since the picture is taller than wide and a width of 1 gives at least 1.
        const auto widthFor = [this](int height) {
            return QString::number(qMax(1, qRound(double(height) * m_preview.width() / m_preview.height())));
        };
        const auto heightFor = [this](int width) {
            return QString::number(qRound(double(width) * m_preview.height() / m_preview.width()));
        };
        // The letter in the middle must be refused without disturbing the number: after 1, 15, x
        // and 0 the field has held 1, 15, 15 and 150, so the third expected width repeats the
        // second.
        const QString typed = QStringLiteral("15x0");
        QStringList shown;
        for (const QChar c : typed) {
            QTest::keyClick(window.txtHoehe, c.toLatin1());
            shown << window.txtBreite->text();
        }
        QCOMPARE(shown, QStringList({widthFor(1), widthFor(15), widthFor(15), widthFor(150)}));
        QVERIFY(window.txtHoehe->hasFocus());
        // The caret is behind the last digit of 150. Had updating the partner field moved it or
        // taken the focus, the digits would have ended up in the wrong order or place.
        QCOMPARE(window.txtHoehe->cursorPosition(), 3);
        QCOMPARE(window.codeWidth(), widthFor(150).toInt());
        QCOMPARE(window.codeHeight(), 150);
        // Typing in the middle puts the caret at the end.
        window.txtBreite->setFocus();
        window.txtBreite->setText(QStringLiteral("150"));
        // With the caret behind the 1, typing 2 turns 150 into 1250. An ordinary line edit would
        // leave the caret at 2; here position 4 is expected.
        window.txtBreite->setCursorPosition(1);
        QTest::keyClick(window.txtBreite, '2');
        QCOMPARE(window.txtBreite->text(), QStringLiteral("1250"));
        QCOMPARE(window.txtHoehe->text(), heightFor(1250));
        QCOMPARE(window.txtBreite->cursorPosition(), 4);
        // Beyond the largest size the field takes nothing more.
        QTest::keyClick(window.txtBreite, '9');
        QCOMPARE(window.txtBreite->text(), QStringLiteral("1250"));
    }

    // Both size fields keep within their bound whichever one is typed into: a typed side
    // whose partner would pass the bound is taken as large as the partner allows, and both
    // fields show the size that is drawn.
    void sizeBoundHoldsForBothSides_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        // A height of 9999 would need a width of 19998. The width is held at 9999, and the height
        // becomes 9999 * 200 / 400 = 4999.5, rounded to 5000. The typed field is thus rewritten
        // while the user is in it.
        QTest::newRow("wide, height typed") << QSize(400, 200) << "height"
                                            << "9999"
                                            << "9999"
                                            << "5000";
        QTest::newRow("tall, width typed") << QSize(200, 400) << "width"
                                           << "9999"
                                           << "5000"
                                           << "9999";
        QTest::newRow("wide, width typed") << QSize(400, 200) << "width"
                                           << "9999"
                                           << "9999"
                                           << "5000";
        // The partner comes to 4000 * 400 / 200 = 8000, still within the bound, so the typed
        // height has to stay untouched.
        QTest::newRow("wide, smaller height typed") << QSize(400, 200) << "height"
                                                    << "4000"
                                                    << "8000"
                                                    << "4000";
    }

    void sizeBoundHoldsForBothSides()
    {
        QFETCH(QSize, picture);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        // No code is needed, as only sizes are compared. The picture has to be filled because a
        // QImage built from a size alone has undefined contents.
        m_preview = QImage(picture, QImage::Format_RGB32);
        m_preview.fill(Qt::black);
        frmPDF window(input());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLineEdit* edit = field == QLatin1String("width") ? window.txtBreite : window.txtHoehe;
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        // QTEST compares with the named column of the current row, so "width" and "height" need no
        // QFETCH of their own.
        QTEST(window.txtBreite->text(), "width");
        QTEST(window.txtHoehe->text(), "height");
        // The fields and the size used for drawing must agree even after the window has corrected
        // the typed side; otherwise the page would show another size than the one on display.
        QCOMPARE(QString::number(window.codeWidth()), window.txtBreite->text());
        QCOMPARE(QString::number(window.codeHeight()), window.txtHoehe->text());
        QVERIFY(edit->hasFocus());
        // Correcting 9999 to 5000 replaces the field's text, and the caret has to be behind the
        // last digit afterwards, so that typing can go on.
        QCOMPARE(edit->cursorPosition(), int(edit->text().size()));
    }

    // A code fitted down into the band between the rules leaves the text below it room above
    // the footer's rule, however many lines that text has, whether the text or the size
    // came first.
    void lowerTextKeepsClearOfTheFooter_data()
    {
        QTest::addColumn<bool>("centred");
        // The room for the code depends on the lines of the text below it, and both can change at
        // any time. Testing both orders shows that the page is laid out anew after either change.
        QTest::addColumn<bool>("textFirst");
        QTest::newRow("at the top, size then text") << false << false;
        QTest::newRow("at the top, text then size") << false << true;
        QTest::newRow("centred, size then text") << true << false;
        QTest::newRow("centred, text then size") << true << true;
    }

    void lowerTextKeepsClearOfTheFooter()
    {
        QFETCH(bool, centred);
        QFETCH(bool, textFirst);
        const QString large = ProportionCases::largePayload();
        m_preview = ProportionCases::codePicture(large, 9, ProportionCases::Strip::Below);
        frmPDF window(input());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Without the creation line, ink in the strips checked below can come only from the text,
        // the code, the rules or the rest of the footer.
        window.chkErstellt->setChecked(false);
        window.chkZentriert->setChecked(centred);
        // Typed key by key with real Return keys, so the layout is worked out again while the text
        // grows from one line to three.
        const auto writeBelow = [&window] {
            QTest::mouseClick(window.TextArea2, Qt::LeftButton);
            QTest::keyClicks(window.TextArea2, QStringLiteral("Erste Zeile"));
            QTest::keyClick(window.TextArea2, Qt::Key_Return);
            QTest::keyClicks(window.TextArea2, QStringLiteral("Zweite Zeile"));
            QTest::keyClick(window.TextArea2, Qt::Key_Return);
            QTest::keyClicks(window.TextArea2, QStringLiteral("Dritte Zeile"));
        };
        // A width of 5000 is within the fields' bound but far beyond the page, so the code is
        // fitted to the room whichever step came first.
        const auto typeSize = [&window] {
            QTest::mouseClick(window.txtBreite, Qt::LeftButton);
            QTest::keyClick(window.txtBreite, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(window.txtBreite, QStringLiteral("5000"));
        };
        if (textFirst) {
            writeBelow();
            typeSize();
        } else {
            typeSize();
            writeBelow();
        }
        const QImage page = window.pBackPicture;
        // The four limits are inclusive, hence the + 1 for width and height: columns 0 to 611 are
        // the full 612 points. The result counts from the copied part's corner, which is enough
        // for checks on emptiness and height.
        const auto inkIn = [&page](int left, int right, int top, int bottom) {
            return ProportionCases::drawnArea(page.copy(left, top, right - left + 1, bottom - top + 1));
        };
        // The text's three lines end 20 points above the footer's rule (697.5 to 702.5), and
        // nothing lies between that rule and the footer's line (its capitals start near 713).
        QVERIFY2(inkIn(0, 611, 681, 696).isEmpty(), "ink just above the footer's rule");
        QVERIFY2(inkIn(0, 611, 704, 711).isEmpty(), "ink between the footer's rule and the footer");
        // The lines start at 50, left of the code (which keeps 70 points to the left): all
        // three are there, under the code.
        const QRect text = inkIn(0, 69, 560, 680);
        QVERIFY(!text.isEmpty());
        QVERIFY2(text.height() > 2 * 9, qPrintable(QStringLiteral("%1 points high").arg(text.height())));
        QCOMPARE(window.codeWidth(), 5000); // the size asked for stays, the page fits it
    }

    void livePreviewSwitch()
    {
        frmPDF window(input());
        // A QImage's cache key stays the same as long as its contents are not altered or replaced,
        // so equal keys mean that the preview was not drawn again.
        const qint64 first = window.Canvas1->Backdrop().cacheKey();
        // Ticking this box holds the preview still: the three changes after it must leave the
        // backdrop alone, while the group boxes are still disabled at once.
        window.chkLivevorschau->setChecked(true);
        window.TextArea2->setPlainText(QStringLiteral("neu"));
        window.chkZentriert->setChecked(true);
        window.chkNurQR->setChecked(true);
        QVERIFY(!window.GroupBox2->isEnabled());
        QVERIFY(!window.GroupBox3->isEnabled());
        QCOMPARE(window.Canvas1->Backdrop().cacheKey(), first);
        // Unticking does not draw by itself. The preview catches up at the next change, here when
        // chkNurQR is switched off, which also enables the group boxes again.
        window.chkLivevorschau->setChecked(false);
        QCOMPARE(window.Canvas1->Backdrop().cacheKey(), first);
        window.chkNurQR->setChecked(false);
        QVERIFY(window.Canvas1->Backdrop().cacheKey() != first);
        QVERIFY(window.GroupBox2->isEnabled());
    }

    // The information a code-only page leaves out looks disabled, not merely refuses input.
    void codeAloneGreysTheInformation()
    {
        frmPDF window(input());
        // Both text areas get a text so that the greyed lettering has something to show; the three
        // line edits open with their presets.
        window.TextArea1->setPlainText(QStringLiteral("Überschrift"));
        window.TextArea2->setPlainText(QStringLiteral("Text"));
        const QList<QWidget*> fields{window.txtTitel, window.txtSubtitle, window.txtKeywords, window.TextArea1,
                                     window.TextArea2};
        // Pictures of the fields before the switch, in the order of "fields", so that the same
        // index finds the matching one later. grab() draws a widget without the window being
        // shown.
        QList<QImage> enabled;
        for (QWidget* field : fields)
            enabled << field->grab().toImage();
        window.chkNurQR->setChecked(true);
        for (int i = 0; i < fields.size(); ++i)
            QVERIFY2(fields[i]->grab().toImage() != enabled[i], qPrintable(fields[i]->objectName()));
    }

    void codeAloneKeepsNoInformation()
    {
        frmPDF window(input());
        // The information fields still hold their presets, so empty entries in the file show that
        // the switch, not an empty field, keeps them out. Author remains, and as it is not drawn
        // on the page, the search for "Veltrano" in the page's text doesn't meet it.
        window.chkNurQR->setChecked(true);
        m_platform.fileAnswer = target(QStringLiteral("alone.pdf"));
        window.Button2->click();
        const auto fields = info(m_platform.fileAnswer);
        QCOMPARE(fields.value(QStringLiteral("Title")), QString());
        QCOMPARE(fields.value(QStringLiteral("Subject")), QString());
        QCOMPARE(fields.value(QStringLiteral("Keywords")), QString());
        QCOMPARE(fields.value(QStringLiteral("Author")), version());
        QVERIFY(!pageText(m_platform.fileAnswer).contains(QStringLiteral("Veltrano")));
        QCOMPARE(QrDecoder::decode(drawnPage(m_platform.fileAnswer, 144)).text, Payload);
    }

    void compression()
    {
        frmPDF window(input());
        // Gives the page a known word, so that both files can be shown to hold the same readable
        // text.
        window.TextArea2->setPlainText(QStringLiteral("Unten"));
        m_platform.fileAnswer = target(QStringLiteral("packed.pdf"));
        window.Button2->click();
        // The same window saves twice with only this box and the path changed, so a difference
        // between the two files' drawing operators comes from the switch. Packed is the state the
        // window opens with.
        window.chkKomprimierung->setChecked(false);
        m_platform.fileAnswer = target(QStringLiteral("plain.pdf"));
        window.Button2->click();
        QFile packed(target(QStringLiteral("packed.pdf")));
        QFile plain(target(QStringLiteral("plain.pdf")));
        QVERIFY(packed.open(QIODevice::ReadOnly));
        QVERIFY(plain.open(QIODevice::ReadOnly));
        const QByteArray packedBytes = packed.readAll();
        const QByteArray plainBytes = plain.readAll();
        // The page's drawing operators are readable only in the uncompressed file.
        QVERIFY(!packedBytes.contains(" Tf"));
        QVERIFY(plainBytes.contains(" Tf"));
        for (const QString& pdf : {packed.fileName(), plain.fileName()}) {
            QVERIFY(pageText(pdf).contains(QStringLiteral("Unten")));
            QCOMPARE(info(pdf).value(QStringLiteral("Author")), version());
            QCOMPARE(QrDecoder::decode(drawnPage(pdf, 144)).text, Payload);
        }
    }

    void saveFailureAndOpening()
    {
        frmPDF window(input());
        window.CheckBox1->setChecked(true);
        // No path has been set yet, and that is how a cancelled dialog looks to the window: no
        // message, no file opened and f left empty, even though opening is asked for.
        window.Button2->click(); // cancelled
        QVERIFY(m_platform.messages.isEmpty());
        QVERIFY(m_platform.opened.isEmpty());
        QVERIFY(window.f.isEmpty());

        // The folder "missing" doesn't exist, so the file can't be written. One message naming the
        // file is expected, and the ticked box must not lead to opening a file that isn't there.
        m_platform.fileAnswer = target(QStringLiteral("missing/page.pdf"));
        window.Button2->click();
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY2(m_platform.messages.first().contains(QStringLiteral("page.pdf")),
                 qPrintable(m_platform.messages.first()));
        QVERIFY(m_platform.opened.isEmpty());
        QVERIFY(!QFile::exists(m_platform.fileAnswer));

        m_platform.fileAnswer = target(QStringLiteral("page.pdf"));
        window.Button2->click();
        // The list is not cleared between the saves, so a count of one means that the successful
        // save added no message to the earlier one.
        QCOMPARE(m_platform.messages.size(), 1);
        QCOMPARE(m_platform.opened, QList<QUrl>({QUrl::fromLocalFile(m_platform.fileAnswer)}));
    }

    void creationLine()
    {
        frmPDF window(input());
        // The clock is changed after the window was built, so the line has to take its time at the
        // save and not from the window's opening. Together with 9:07 elsewhere it covers hours of
        // one and two digits.
        m_platform.clock = QDateTime(QDate(2026, 11, 12), QTime(14, 30));
        m_platform.fileAnswer = target(QStringLiteral("dated.pdf"));
        window.Button2->click();
        QVERIFY(pageText(m_platform.fileAnswer).contains(QStringLiteral("Erstellt am: 12.11.2026 um 14:30 Uhr")));
        window.chkErstellt->setChecked(false);
        // Saves over the same path a second time; the old file must be replaced, or the creation
        // line would still be found.
        window.Button2->click();
        QVERIFY(!pageText(m_platform.fileAnswer).contains(QStringLiteral("Erstellt am")));
    }

    void codeOnlyPage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("keywords");
        QTest::newRow("defaults") << "Mein QR-Code"
                                  << "Exportierter QR-Code als PDF."
                                  << "QR, Matrix, Druck";
        // Empty fields have to stay empty in the file; no preset may be put in their place.
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("umlauts and markup") << "Grüße <&>"
                                            << "\"Zitat\" (x)"
                                            << "ä, \\, ß";
    }

    void codeOnlyPage()
    {
        QFETCH(QString, title);
        QFETCH(QString, subject);
        QFETCH(QString, keywords);
        frmPDF2 window(input());
        const int width = m_preview.width();
        const int height = m_preview.height();
        // This window shows the size in labels, not fields: the page is always as large as the
        // picture, one point per pixel, and there is nothing to type.
        QCOMPARE(window.lblBreite->text(), QString::number(width));
        QCOMPARE(window.lblHoehe->text(), QString::number(height));
        QCOMPARE(window.Label6->text(), QStringLiteral("Seitenmaße PDF-Datei: %1 cm x %2 cm")
                                            .arg(frmPDF2::centimetres(width), frmPDF2::centimetres(height)));
        QVERIFY(!window.pDocument);
        window.txtTitel->setText(title);
        window.txtSubtitle->setText(subject);
        window.txtKeywords->setText(keywords);
        m_platform.fileAnswer = target(QStringLiteral("code.pdf"));
        // m_captures counts how often the picture was fetched. Building the window has already
        // used some, so only the increase caused by the save is compared.
        const int before = m_captures;
        window.Button2->click();
        QCOMPARE(m_captures, before + 1); // a new snapshot for the build, drawn on both pages

        const auto fields = info(m_platform.fileAnswer);
        QVERIFY2(
            fields.value(QStringLiteral("Page size")).startsWith(QStringLiteral("%1 x %2 pts").arg(width).arg(height)),
            qPrintable(fields.value(QStringLiteral("Page size"))));
        QCOMPARE(fields.value(QStringLiteral("Title")), title);
        QCOMPARE(fields.value(QStringLiteral("Subject")), subject);
        QCOMPARE(fields.value(QStringLiteral("Keywords")), keywords);
        QCOMPARE(fields.value(QStringLiteral("Creator")), version());
        QCOMPARE(fields.value(QStringLiteral("Author")), version());

        // Edge to edge: the page drawn at one pixel per point is the picture.
        const QImage page = drawnPage(m_platform.fileAnswer, 72);
        QCOMPARE(page.size(), m_preview.size());
        QCOMPARE(QrDecoder::decode(page).text, Payload);
        QCOMPARE(page.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(window.pBackPicture.size(), m_preview.size());
    }

    // The page the size of the picture: its preview keeps the picture's proportions, and
    // both readers read the page.
    void codeOnlyPageKeepsProportions_data()
    {
        using namespace ProportionCases;
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("payload");
        const QString large = largePayload();
        QTest::newRow("square") << codePicture(Payload, 6) << Payload;
        QTest::newRow("text line below") << codePicture(Payload, 6, Strip::Below) << Payload;
        QTest::newRow("text line above") << codePicture(Payload, 6, Strip::Above, 120) << Payload;
        QTest::newRow("large code") << codePicture(large, 9, Strip::Below) << large;
    }

    void codeOnlyPageKeepsProportions()
    {
        QFETCH(QImage, picture);
        QFETCH(QString, payload);
        m_preview = picture;
        frmPDF2 window(input());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Only the picture lies on this page, so the drawn part of the backdrop is the page as the
        // preview shows it.
        const QRect shown = ProportionCases::drawnArea(window.Canvas1->Backdrop());
        QVERIFY2(ProportionCases::keepsProportions(shown.size(), picture.size()),
                 qPrintable(QStringLiteral("preview %1x%2").arg(shown.width()).arg(shown.height())));
        // As large as the preview allows.
        QVERIFY(shown.width() >= window.Canvas1->width() - 1 || shown.height() >= window.Canvas1->height() - 1);

        m_platform.fileAnswer = target(QStringLiteral("code-only.pdf"));
        QTest::mouseClick(window.Button2, Qt::LeftButton);
        // Besides the check of its size, this call writes the ".page.png" that readFile opens
        // next.
        QCOMPARE(drawnPage(m_platform.fileAnswer, 72).size(), picture.size());
        const ToolReading::Reading reading = ToolReading::readFile(m_platform.fileAnswer + QStringLiteral(".page.png"),
                                                                   payload);
        QVERIFY2(reading.both(), qPrintable(reading.report));
    }

    // The page is as large as the picture on it: a preview that changed after the window
    // opened gives the page, the size labels and the file the new picture's size.
    void codeOnlyPageFollowsANewPicture()
    {
        m_preview = squareCode();
        frmPDF2 window(input());
        const QImage later = ProportionCases::codePicture(Payload, 6, ProportionCases::Strip::Below);
        // With equal sizes the checks below could not tell the new picture from the old one.
        QVERIFY(later.size() != m_preview.size());
        // Replaces the picture behind the open window. Nothing tells the window about it; it finds
        // out when the save fetches the picture again.
        m_preview = later;
        m_platform.fileAnswer = target(QStringLiteral("later.pdf"));
        window.Button2->click();
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(window.lblBreite->text(), QString::number(later.width()));
        QCOMPARE(window.lblHoehe->text(), QString::number(later.height()));
        QCOMPARE(window.Label6->text(),
                 QStringLiteral("Seitenmaße PDF-Datei: %1 cm x %2 cm")
                     .arg(frmPDF2::centimetres(later.width()), frmPDF2::centimetres(later.height())));
        QCOMPARE(window.pBackPicture.size(), later.size());
        const QImage page = drawnPage(m_platform.fileAnswer, 72);
        QCOMPARE(page.size(), later.size());
        QCOMPARE(QrDecoder::decode(page).text, Payload);
    }

    void codeOnlyFailure()
    {
        frmPDF2 window(input());
        // In this window CheckBox2 is the one that opens the file after saving. It stays ticked
        // for both saves, so the failed one must leave the list empty and the good one add a
        // single entry.
        window.CheckBox2->setChecked(true);
        m_platform.fileAnswer = target(QStringLiteral("missing/code.pdf"));
        window.Button2->click();
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY(m_platform.opened.isEmpty());
        m_platform.fileAnswer = target(QStringLiteral("code2.pdf"));
        window.Button2->click();
        QCOMPARE(m_platform.opened.size(), 1);
        QVERIFY(QFile::exists(m_platform.fileAnswer));
    }

    void centimetres_data()
    {
        QTest::addColumn<double>("pixels");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // A pixel counts as one point, 72 to the inch of 2.54 cm: 300 / 72 * 2.54 = 10.583, shown
        // as 10.58.
        QTest::newRow("300") << 300.0 << "C"
                             << "10.58";
        QTest::newRow("340") << 340.0 << "C"
                             << "11.99";
        QTest::newRow("72") << 72.0 << "C"
                            << "2.54";
        QTest::newRow("360, no trailing zero") << 360.0 << "C"
                                               << "12.7";
        QTest::newRow("36") << 36.0 << "C"
                            << "1.27";
        // 21 / 72 * 2.54 = 0.741. The format has at most two decimals and drops zeros that carry
        // nothing, at the end as in 12.7 and also before the point.
        QTest::newRow("21, no leading zero") << 21.0 << "C"
                                             << ".74";
        QTest::newRow("3600, whole") << 3600.0 << "C"
                                     << "127";
        QTest::newRow("German") << 300.0 << "de_DE"
                                << "10,58";
    }

    void centimetres()
    {
        QFETCH(double, pixels);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // The decimal sign comes from the default locale, so it is set before the call. init puts
        // the C locale back before the next row.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(frmPDF2::centimetres(pixels), text);
    }

    void documentInformationUpdate()
    {
        // The information a reader shows is the update's, for any text.
        PdfDocument document;
        // The title mixes letters beyond ASCII with a character that needs two UTF-16 units, and
        // the author holds the signs that delimit and escape PDF strings, so a wrong encoding or
        // escape of either changes what pdfinfo prints.
        document.Title = QStringLiteral("T ü € 😀");
        document.Author = QStringLiteral("(a) \\ b");
        document.PageWidth = 100;
        document.PageHeight = 50;
        // The page's size is set before drawing. The line makes sure that the document has a page
        // with something on it.
        document.draw([](PdfGraphics& g) { g.DrawLine(0, 0, 100, 50); });
        const QString path = target(QStringLiteral("info.pdf"));
        // Save gives back an error text, and an empty one means that the file was written.
        QCOMPARE(document.Save(path), QString());
        const auto fields = info(path);
        QCOMPARE(fields.value(QStringLiteral("Title")), document.Title);
        QCOMPARE(fields.value(QStringLiteral("Author")), document.Author);
        QVERIFY(fields.value(QStringLiteral("Page size")).startsWith(QStringLiteral("100 x 50 pts")));
    }

    void captionsFit()
    {
        frmPDF pdf(input());
        // shotAndMisfits answers with a text, empty when it finds nothing that doesn't fit, so a
        // failing comparison prints its findings.
        QCOMPARE(shotAndMisfits(&pdf), QString());
        frmPDF2 pdf2(input());
        QCOMPARE(shotAndMisfits(&pdf2), QString());
    }
};

// The moc file is included after this line because the Q_OBJECT class is defined in a source file,
// not a header; without it the class's meta-object code would be missing at link time.
VELTRANO_TEST_MAIN(TestExportPdf)
#include "tst_export_pdf.moc"
