#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "export/PrintLayout.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "support/TestMain.h"

namespace {

struct Word
{
    QString text;
    QRectF box; // in points from the page's top-left corner
};

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of the first page with their boxes, as poppler reads them.
QList<Word> words(const QString& pdf)
{
    QList<Word> found;
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QPointF topLeft(a.value(QStringLiteral("xMin")).toDouble(), a.value(QStringLiteral("yMin")).toDouble());
        const QPointF bottomRight(a.value(QStringLiteral("xMax")).toDouble(),
                                  a.value(QStringLiteral("yMax")).toDouble());
        found.append({xml.readElementText(), QRectF(topLeft, bottomRight)});
    }
    return found;
}

QRectF boxOf(const QList<Word>& found, const QString& text)
{
    for (const Word& word : found)
        if (word.text == text)
            return word.box;
    return {};
}

struct ImageInfo
{
    int width = 0;
    int height = 0;
    int ppiX = 0;
    int ppiY = 0;
};

// pdfimages -list: the pictures on the page, their pixel size and how densely they are printed.
QList<ImageInfo> images(const QString& pdf)
{
    QList<ImageInfo> found;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() >= 14 && f[2] == QLatin1String("image"))
            found.append({f[3].toInt(), f[4].toInt(), f[12].toInt(), f[13].toInt()});
    }
    return found;
}

QImage code(int scale)
{
    QrStyle style;
    style.scale = scale;
    return QrEncoder::raster(QStringLiteral("Mein erster QR-Code!"), style)
        .image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

PrintLayout::Page page(const QImage& picture)
{
    return {picture, QStringLiteral("7.8.1.1"), QStringLiteral("www.veltrano.example"),
            QDateTime(QDate(2026, 3, 7), QTime(9, 5))};
}

// The page drawn on a white picture of a page of this many points, at 72 dpi.
QImage drawnPage(const QSize& points, const QImage& picture)
{
    QImage sheet(points, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    sheet.setDotsPerMeterX(2835);
    sheet.setDotsPerMeterY(2835);
    QPainter painter(&sheet);
    PrintLayout::paint(painter, page(picture));
    painter.end();
    return sheet;
}

QString printPdf(const QString& path, int resolution, const PrintLayout::Page& content,
                 QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    QPdfWriter writer(path);
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(orientation);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return PrintLayout::print(writer, content);
}

} // namespace

class TestPrintLayout : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void texts_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("copyright");
        QTest::newRow("no leading zeros but the minute")
            << QDateTime(QDate(2026, 3, 7), QTime(9, 5)) << "Ausgedruckt am: 7.3.2026 um 9:05 Uhr"
            << "© 2026 Veltrano";
        QTest::newRow("two digits everywhere")
            << QDateTime(QDate(2027, 12, 24), QTime(23, 59)) << "Ausgedruckt am: 24.12.2027 um 23:59 Uhr"
            << "© 2027 Veltrano";
        QTest::newRow("midnight") << QDateTime(QDate(2030, 1, 1), QTime(0, 0)) << "Ausgedruckt am: 1.1.2030 um 0:00 Uhr"
                                  << "© 2030 Veltrano";
    }
    void texts()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, stamp);
        QFETCH(QString, copyright);
        QCOMPARE(PrintLayout::stampText(when), stamp);
        QCOMPARE(PrintLayout::copyrightText(when), copyright);
    }

    void page_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<double>("footer"); // how far the footer lies above its portrait place
        QTest::newRow("72 dpi") << 72 << QPageLayout::Portrait << 0.0;
        QTest::newRow("300 dpi") << 300 << QPageLayout::Portrait << 0.0;
        QTest::newRow("1200 dpi") << 1200 << QPageLayout::Portrait << 0.0;
        // 595 points high: the footer ends at the page's bottom instead of below it.
        QTest::newRow("landscape, 72 dpi") << 72 << QPageLayout::Landscape << 150.0;
        QTest::newRow("landscape, 1200 dpi") << 1200 << QPageLayout::Landscape << 150.0;
    }
    void page()
    {
        // The same page at every device resolution: texts at their places in points, the
        // picture one pixel per point.
        QFETCH(int, resolution);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(double, footer);
        const QString pdf = m_folder.filePath(QStringLiteral("page-%1-%2.pdf").arg(resolution).arg(int(orientation)));
        const QImage picture = code(6); // fits the picture's room in either orientation
        QCOMPARE(printPdf(pdf, resolution, ::page(picture), orientation), QString());

        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const char* expected : {"Veltrano", "V7.8.1.1", "© 2026 Veltrano", "www.veltrano.example",
                                     "Ausgedruckt am: 7.3.2026 um 9:05 Uhr"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!text.contains(QLatin1Char('\f') + QStringLiteral("V"))); // one page only
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));

        // Helvetica or a face with its metrics, never a wider stand-in.
        const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(fonts.contains(QRegularExpression(QStringLiteral("Helvetica|LiberationSans|Arial|NimbusSans"))),
                 qPrintable(fonts));
        QVERIFY2(!fonts.contains(QStringLiteral("DejaVu")), qPrintable(fonts));

        const QList<Word> found = words(pdf);
        struct Place
        {
            const char* word;
            double x;
            double baseline;
        };
        // The web address ends with the footer's rule (checked on its own below).
        const QRectF address = boxOf(found, QStringLiteral("www.veltrano.example"));
        for (const Place& place :
             {Place{"Veltrano", 50, 70}, Place{"V7.8.1.1", 500, 70}, Place{"©", 50, 720 - footer},
              Place{"www.veltrano.example", address.left(), 720 - footer}, Place{"Ausgedruckt", 50, 735 - footer}}) {
            const QRectF box = boxOf(found, QString::fromUtf8(place.word));
            QVERIFY2(!box.isNull(), place.word);
            QVERIFY2(std::abs(box.left() - place.x) < 3,
                     qPrintable(QStringLiteral("%1 at x %2").arg(place.word).arg(box.left())));
            // The box reaches from above the baseline to just below it.
            QVERIFY2(box.top() < place.baseline && box.bottom() > place.baseline - 1
                         && box.bottom() < place.baseline + 6,
                     qPrintable(QStringLiteral("%1 at y %2..%3").arg(place.word).arg(box.top()).arg(box.bottom())));
        }

        QVERIFY2(address.right() < 540.5, qPrintable(QString::number(address.right())));

        const QList<ImageInfo> pictures = images(pdf);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(QSize(pictures[0].width, pictures[0].height), picture.size());
        QCOMPARE(pictures[0].ppiX, 72);
        QCOMPARE(pictures[0].ppiY, 72);
    }

    // The web address in the footer ends within the footer's rule (50 to 540 points) however
    // long it is (to a rounding of the PDF reader); a short one begins at its own place.
    void addressEndsWithinTheFootersRule_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<double>("left"); // where a short address begins; 0: it ends at the rule's end
        QTest::newRow("short") << "www.a.de" << QPageLayout::Portrait << 485.0;
        QTest::newRow("the product's") << "www.veltrano.example" << QPageLayout::Portrait << 0.0;
        QTest::newRow("the product's, landscape") << "www.veltrano.example" << QPageLayout::Landscape << 0.0;
        QTest::newRow("long") << "forum.eine-sehr-lange-adresse.veltrano.example" << QPageLayout::Portrait << 0.0;
    }
    void addressEndsWithinTheFootersRule()
    {
        QFETCH(QString, address);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(double, left);
        const QString pdf = m_folder.filePath(QStringLiteral("address-%1.pdf").arg(QTest::currentDataTag()));
        PrintLayout::Page content = ::page(code(6));
        content.webAddress = address;
        QCOMPARE(printPdf(pdf, 1200, content, orientation), QString());
        const QRectF box = boxOf(words(pdf), address);
        QVERIFY2(!box.isNull(), qPrintable(address));
        QVERIFY2(box.right() < 540.5, qPrintable(QStringLiteral("ends at x %1").arg(box.right())));
        if (left > 0)
            QVERIFY2(std::abs(box.left() - left) < 3, qPrintable(QStringLiteral("begins at x %1").arg(box.left())));
        else
            QVERIFY2(box.right() > 530, qPrintable(QStringLiteral("ends at x %1").arg(box.right())));
    }

    void pictureRect_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("pageHeight");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("own size") << QSize(406, 406) << 842.0 << QRectF(36, 144, 406, 406);
        QTest::newRow("exactly the area") << QSize(504, 546) << 842.0 << QRectF(36, 144, 504, 546);
        QTest::newRow("too wide") << QSize(1008, 500) << 842.0 << QRectF(36, 144, 504, 250);
        QTest::newRow("too high") << QSize(1160, 1160) << 842.0 << QRectF(36, 144, 504, 504);
        QTest::newRow("tiny") << QSize(21, 21) << 842.0 << QRectF(36, 144, 21, 21);
        // Landscape A4: the room ends above the footer, 150 points higher.
        QTest::newRow("landscape, own size") << QSize(300, 300) << 595.0 << QRectF(36, 144, 300, 300);
        QTest::newRow("landscape, too high") << QSize(1160, 1160) << 595.0 << QRectF(36, 144, 396, 396);
    }
    void pictureRect()
    {
        QFETCH(QSize, size);
        QFETCH(double, pageHeight);
        QFETCH(QRectF, rect);
        QCOMPARE(PrintLayout::pictureRect(size, pageHeight), rect);
    }

    void landscapePageHoldsTheWholeLayout()
    {
        // Drawn on a landscape A4 page at 72 dpi: the code is whole and reads, and it ends
        // above the lower rule.
        const QImage picture = code(10);
        QVERIFY(picture.height() > 595 - 144);
        const QImage sheet = drawnPage(QSize(842, 595), picture);
        const QRectF placed = PrintLayout::pictureRect(picture.size(), 595);
        QVERIFY(placed.bottom() < 550 - 2.5);
        QCOMPARE(QrDecoder::decode(sheet.copy(placed.toAlignedRect())).text, QStringLiteral("Mein erster QR-Code!"));
        // The lower rule runs across the page just below the picture's room.
        QCOMPARE(sheet.pixelColor(300, 550), QColor(Qt::black));
    }

    void largePictureStaysOnThePage()
    {
        // Scale 20 makes a picture wider than the page: it is fitted between the rules and
        // still reads.
        const QString pdf = m_folder.filePath(QStringLiteral("large.pdf"));
        const QImage picture = code(20);
        QVERIFY(picture.width() > 600);
        QCOMPARE(printPdf(pdf, 300, ::page(picture)), QString());
        const QList<ImageInfo> pictures = images(pdf);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(QSize(pictures[0].width, pictures[0].height), picture.size());
        QVERIFY(pictures[0].ppiX >= picture.width() * 72 / 504);

        // Drawn on a picture of the page at 72 dpi: the code lies inside the area and decodes.
        const QImage sheet = drawnPage(QSize(595, 842), picture);
        const QImage area = sheet.copy(PrintLayout::PictureArea.toRect());
        QCOMPARE(QrDecoder::decode(area).text, QStringLiteral("Mein erster QR-Code!"));
    }

    void failureMessage()
    {
        QCOMPARE(PrintLayout::failureMessage(QStringLiteral("kein Drucker")),
                 QStringLiteral("Bitte zuerst die Seite einrichten!\n\nkein Drucker"));
    }
};

VELTRANO_TEST_MAIN(TestPrintLayout)
#include "tst_print_layout.moc"
