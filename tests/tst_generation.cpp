/*
 * Checks how text becomes a QR code and how it is read back: the pictures, SVG and EPS data of
 * QrEncoder go through two independent decoders, ZXing and ZBar, and CheckVerdict turns a reading
 * into the label, colour and caption shown to the user. Further tests cover the legibility check
 * with logos and text lines laid over the code, the runner that moves this check to worker
 * threads, and the helpers for colours, centring, logo templates and the text line. Many tests
 * come in pairs: a function ending in "_data" fills a table, and the function of the same name
 * runs once for each row. The class keeps no fields, so the tests hand nothing on to one another.
 * The expected text comes from QrEncoder::prepare wherever line ends may change, because the code
 * holds the prepared text and not the raw input.
 */
#include <QPainter>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <zint.h>

#include "generation/Centring.h"
#include "generation/CheckVerdict.h"
#include "generation/ColorText.h"
#include "generation/LogoTemplates.h"
#include "generation/PreviewCheck.h"
#include "generation/PreviewRunner.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "generation/TextLine.h"
#include "generation/ZBarDecoder.h"
#include "support/TestMain.h"

using LetterCase = TextLine::LetterCase;
// Values of a data table travel as QVariant, so these types have to be declared to Qt's meta-type
// system before addColumn or QFETCH names them.
Q_DECLARE_METATYPE(LetterCase)
Q_DECLARE_METATYPE(QrStyle)
Q_DECLARE_METATYPE(std::optional<QColor>)

namespace {

// Twenty ASCII characters, lower case among them, so the symbol stores them as bytes. The pixel
// sizes in this file rest on that length: another text here could need another QR version and
// change them.
const QString Sample = QStringLiteral("Mein erster QR-Code!");

// Levels 0 to 3 stand for L, M, Q and H, and the border counts modules. One module is 2 × scale
// pixels wide, so the default scale 7 gives 14 pixels. Nothing is checked here, which lets
// styleOutOfRange build styles that the encoder must refuse.
QrStyle style(int level = 0, int scale = 7, int border = 2, QColor background = Qt::white,
              QColor foreground = Qt::black)
{
    QrStyle s;
    s.level = level;
    s.scale = scale;
    s.border = border;
    s.background = background;
    s.foreground = foreground;
    return s;
}

// A picture of another kind of barcode, made with libzint directly, for the decoders'
// format tables.
QImage otherBarcode(int symbology, const char* data)
{
    // The deleter frees the symbol together with its bitmap on each way out, so the pixels have to
    // be copied into the QImage before the function returns.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = symbology;
    symbol->scale = 2;
    symbol->whitespace_width = 10;
    symbol->whitespace_height = 10;
    // The readable digits under a linear barcode are left out, so the picture holds bars and quiet
    // zone only.
    symbol->show_hrt = 0;
    // Codes below ZINT_ERROR are warnings and still leave a usable picture; an error gives a null
    // image, which the callers test for. The length 0 tells libzint that the data ends at its
    // terminating zero.
    if (ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char*>(data), 0, 0) >= ZINT_ERROR)
        return {};
    QImage image(symbol->bitmap_width, symbol->bitmap_height, QImage::Format_RGB888);
    // libzint packs its rows without gaps, three bytes a pixel, while QImage pads each row to a
    // multiple of four bytes. At a width of 101 that is 303 against 304 bytes, so one copy of the
    // whole block would slant the picture.
    for (int y = 0; y < image.height(); ++y)
        memcpy(image.scanLine(y), symbol->bitmap + y * image.width() * 3, size_t(image.width()) * 3);
    return image;
}

// Draws the SVG at the size it states for itself; data that does not parse gives a null image.
QImage renderSvg(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    // No test uses magenta as a code colour, so a spot the SVG leaves unpainted stands out in the
    // corner checks of vectorSvg.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

class TestGeneration : public QObject
{
    Q_OBJECT

private slots:
    // --- encoding and reading back ---

    void roundTrip_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QrStyle>("look");

        QTest::newRow("sample") << Sample << style();
        QTest::newRow("LF line ends") << QStringLiteral("Zeile 1\nZeile 2\nZeile 3") << style();
        // What is read back is the prepared text: "A\r\nB" stays as it is, while the LF rows and
        // the lone CR come back with CR LF.
        QTest::newRow("CR LF line ends") << QStringLiteral("A\r\nB") << style();
        QTest::newRow("lone CR") << QStringLiteral("A\rB") << style();
        // A single blank is a valid payload; only an empty string is refused
        // (emptyPayloadRefused).
        QTest::newRow("one space") << QStringLiteral(" ") << style();
        QTest::newRow("line ends only") << QStringLiteral("\n\n") << style();
        QTest::newRow("umlauts") << QStringLiteral("Grüße aus Köln: ÄÖÜ äöü ß") << style();
        QTest::newRow("euro sign") << QStringLiteral("Preis: 12 €") << style();
        QTest::newRow("emoji") << QStringLiteral("Hallo 👋🏽 QR 🎉") << style();
        QTest::newRow("cyrillic and kana") << QStringLiteral("Привет カタカナ") << style();
        QTest::newRow("long text") << QStringLiteral("Lorem ipsum dolor sit amet. ").repeated(40) << style();
        QTest::newRow("url") << QStringLiteral("https://example.org/pfad?a=1&b=zwei#anker") << style();
        // The encoder takes the text as it is and does not look into it, so the unescaped ";" in
        // the middle makes no difference here.
        QTest::newRow("wifi") << QStringLiteral("WIFI:T:WPA;S:Mein Netz;P:geh;eim;;") << style();
        QTest::newRow("level M") << Sample << style(1);
        QTest::newRow("level Q") << Sample << style(2);
        QTest::newRow("level H") << Sample << style(3);
        // 16 × 40 = 640 characters, well inside the 1273 bytes that level H can hold.
        QTest::newRow("long text level H") << QStringLiteral("0123456789abcdef").repeated(40) << style(3);
        QTest::newRow("scale 1") << Sample << style(0, 1);
        QTest::newRow("scale 3") << Sample << style(0, 3);
        QTest::newRow("scale 20") << Sample << style(0, 20);
        // Without a quiet zone the finder patterns touch the picture's edge, and both decoders
        // still have to find the code.
        QTest::newRow("border 0") << Sample << style(0, 7, 0);
        QTest::newRow("border 1") << Sample << style(0, 7, 1);
        QTest::newRow("border 10") << Sample << style(0, 7, 10);
        QTest::newRow("dark blue on yellow") << Sample << style(0, 7, 2, QColor(255, 230, 0), QColor(0, 0, 128));
        QTest::newRow("grey on white") << Sample << style(0, 7, 2, Qt::white, QColor(90, 90, 90));
    }
    void roundTrip()
    {
        QFETCH(QString, payload);
        QFETCH(QrStyle, look);

        const QrEncoder::Picture picture = QrEncoder::raster(payload, look);
        QVERIFY2(picture.ok(), qPrintable(picture.error.zintText));
        // Both readers are compared with the same prepared text, so a difference between them
        // shows as a failure of one.
        const QString expected = QrEncoder::prepare(payload);

        const DecodeResult zxing = QrDecoder::decode(picture.image);
        QVERIFY(zxing.valid);
        QCOMPARE(zxing.format, CheckVerdict::QrCodeFormat);
        QCOMPARE(zxing.text, expected);
        // The level doubles as an index into "LMQH": level 2 has to be read back as "Q". A symbol
        // raised to a higher level because its version had room would fail here.
        QCOMPARE(zxing.details.ecLevel, QString(QLatin1Char("LMQH"[look.level])));

        const DecodeResult zbar = ZBarDecoder::decode(picture.image);
        QVERIFY(zbar.valid);
        QCOMPARE(zbar.format, CheckVerdict::QrCodeFormat);
        // ZBar's side names the format "QR-Code", while QrDecoder says "QRCode" (see details); the
        // numeric format is what the two have in common.
        QCOMPARE(zbar.formatName, QStringLiteral("QR-Code"));
        QCOMPARE(zbar.text, expected);
    }

    void invertedColours()
    {
        // Light modules on a dark ground: the picture holds the chosen colours, and the
        // modules are right, as its negative shows.
        const QrEncoder::Picture picture = QrEncoder::raster(Sample, style(0, 7, 2, Qt::black, Qt::white));
        QVERIFY(picture.ok());
        QCOMPARE(picture.image.pixelColor(0, 0), QColor(Qt::black));   // quiet zone
        QCOMPARE(picture.image.pixelColor(28, 28), QColor(Qt::white)); // finder corner
        // invertPixels() detaches the copy, so the picture itself keeps its colours. Swapping
        // black and white turns the code into an ordinary dark-on-light one that the decoder can
        // read.
        QImage negative = picture.image;
        negative.invertPixels();
        const DecodeResult result = QrDecoder::decode(negative);
        QVERIFY(result.valid);
        QCOMPARE(result.text, Sample);
    }

    void pictureSize_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QrStyle>("look");
        // The side is (modules + 2 × border) × 2 × scale. For the sample at level L that is (25 +
        // 4) × 14 = 406, and for scale 20 it is (25 + 4) × 40 = 1160.
        QTest::addColumn<int>("side");

        // 20 characters at level L fit version 2: 25 modules.
        QTest::newRow("sample") << Sample << style(0, 7, 2) << 406;
        QTest::newRow("no border") << Sample << style(0, 7, 0) << 350;
        QTest::newRow("scale 1") << Sample << style(0, 1, 0) << 50;
        QTest::newRow("border 10") << Sample << style(0, 1, 10) << 90;
        QTest::newRow("scale 20") << Sample << style(0, 20, 2) << 1160;
        // Level H needs version 3 for them: 29 modules.
        QTest::newRow("level H") << Sample << style(3, 7, 2) << 462;
    }
    void pictureSize()
    {
        QFETCH(QString, payload);
        QFETCH(QrStyle, look);
        QFETCH(int, side);
        const QrEncoder::Picture picture = QrEncoder::raster(payload, look);
        QVERIFY(picture.ok());
        QCOMPARE(picture.image.size(), QSize(side, side));
    }

    void pictureColours()
    {
        const QColor background(250, 240, 200);
        const QColor foreground(20, 60, 120);
        const QrEncoder::Picture picture = QrEncoder::raster(Sample, style(0, 7, 2, background, foreground));
        QVERIFY(picture.ok());
        const QImage& image = picture.image;
        // A module is 14 pixels: two modules of quiet zone, then the finder's dark corner.
        QCOMPARE(image.pixelColor(0, 0), background);
        // Pixel 27 is the last of the 28 in the quiet zone and pixel 28 the first of the symbol,
        // so an offset of one pixel would show.
        QCOMPARE(image.pixelColor(27, 27), background);
        QCOMPARE(image.pixelColor(28, 28), foreground);
        // The symbol covers columns 28 to 377 of the 406, and width - 29 is 377, the outermost
        // column of the right-hand finder.
        QCOMPARE(image.pixelColor(image.width() - 29, 28), foreground);
        // Only the two colours appear.
        for (int y = 0; y < image.height(); y += 7) {
            // Steps of 7 are half a module, so each 14-pixel module is sampled, and no blended
            // edge colour may turn up at these points.
            for (int x = 0; x < image.width(); x += 7) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY(c == background || c == foreground);
            }
        }
    }

    // The refusal carries its own error code with a title and a message in both languages, and
    // there is no picture that a caller could show by mistake. Raster and vector output have to
    // refuse alike.
    void emptyPayloadRefused()
    {
        const QrEncoder::Picture picture = QrEncoder::raster(QString(), style());
        QVERIFY(!picture.ok());
        QVERIFY(picture.image.isNull());
        QCOMPARE(picture.error.code, int(QrEncoder::Error::EmptyPayload));
        QCOMPARE(picture.error.title.in(QStringLiteral("DE")), QStringLiteral("Keine Eingabe"));
        QCOMPARE(picture.error.message.in(QStringLiteral("DE")),
                 QStringLiteral("Es gibt keine Daten die verarbeitet werden können."));
        QCOMPARE(picture.error.title.in(QStringLiteral("EN")), QStringLiteral("No input"));
        QCOMPARE(picture.error.message.in(QStringLiteral("EN")), QStringLiteral("There is no data to process."));

        const QrEncoder::Vector vector = QrEncoder::vector(QString(), style(), QrEncoder::VectorFormat::Svg);
        QVERIFY(!vector.ok());
        QCOMPARE(vector.error.code, int(QrEncoder::Error::EmptyPayload));
    }

    void tooLong_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("fits");

        // The byte capacity of the largest version: 2953 at L, 1273 at H.
        QTest::newRow("L full") << 0 << 2953 << true;
        QTest::newRow("L one too many") << 0 << 2954 << false;
        QTest::newRow("H full") << 3 << 1273 << true;
        QTest::newRow("H one too many") << 3 << 1274 << false;
        QTest::newRow("far too long") << 1 << 20000 << false;
    }
    void tooLong()
    {
        QFETCH(int, level);
        QFETCH(int, length);
        QFETCH(bool, fits);

        // A lower-case letter is stored as one byte, so the length equals the bytes used. Digits
        // or capitals could be packed more tightly and would fit beyond these limits.
        const QString payload(length, QLatin1Char('x'));
        // Scale 2 keeps the largest symbol small: 177 modules and a border of 4 give (177 + 8) × 4
        // = 740 pixels a side.
        const QrEncoder::Picture picture = QrEncoder::raster(payload, style(level, 2, 4));
        QCOMPARE(picture.ok(), fits);
        if (fits) {
            // A symbol filled to its last byte must also be readable, not merely accepted by the
            // encoder.
            QCOMPARE(QrDecoder::decode(picture.image).text, payload);
            return;
        }
        QVERIFY(picture.image.isNull());
        QCOMPARE(picture.error.code, int(QrEncoder::Error::TooLong));
        QCOMPARE(picture.error.codeName(), QStringLiteral("ErrorTooLong"));
        QVERIFY2(picture.error.zintText.contains(QLatin1String("too long"), Qt::CaseInsensitive),
                 qPrintable(picture.error.zintText));
        // The message names the level by its letter, so the far too long row at level 1 has to
        // mention "M".
        const QString letter(QLatin1Char("LMQH"[level]));
        QCOMPARE(picture.error.title.in(QStringLiteral("DE")), QStringLiteral("Zu viele Daten"));
        QCOMPARE(picture.error.title.in(QStringLiteral("EN")), QStringLiteral("Too much data"));
        QVERIFY(picture.error.message.in(QStringLiteral("DE")).contains(QStringLiteral("Fehlerkorrektur ") + letter));
        QVERIFY(picture.error.message.in(QStringLiteral("EN")).contains(QStringLiteral("error correction ") + letter));
        // Only a level above L can make room by going lower.
        QCOMPARE(picture.error.message.in(QStringLiteral("EN")).contains(QLatin1String("lower error correction")),
                 level > 0);

        // The same limit holds for vector output, whatever the scale and border, and no partial
        // data may come back with the error.
        const QrEncoder::Vector vector = QrEncoder::vector(payload, style(level), QrEncoder::VectorFormat::Eps);
        QVERIFY(!vector.ok());
        QVERIFY(vector.data.isEmpty());
        QCOMPARE(vector.error.code, int(QrEncoder::Error::TooLong));
    }

    // Each row lies one step outside a range: levels run from 0 to 3, scales from 1 to 20 and
    // borders from 0 to 10. The ends of these ranges themselves are accepted, as roundTrip shows.
    void styleOutOfRange_data()
    {
        QTest::addColumn<QrStyle>("look");
        QTest::newRow("level -1") << style(-1);
        QTest::newRow("level 4") << style(4);
        QTest::newRow("scale 0") << style(0, 0);
        QTest::newRow("scale 21") << style(0, 21);
        QTest::newRow("border -1") << style(0, 7, -1);
        QTest::newRow("border 11") << style(0, 7, 11);
    }
    void styleOutOfRange()
    {
        QFETCH(QrStyle, look);
        // The sample text fits at each level, so a refusal here can only come from the style.
        const QrEncoder::Picture picture = QrEncoder::raster(Sample, look);
        QVERIFY(!picture.ok());
        QCOMPARE(picture.error.code, int(QrEncoder::Error::InvalidOption));
        QVERIFY(!picture.error.message.in(QStringLiteral("DE")).isEmpty());
    }

    // Each line end, whether LF, CR or CR LF, becomes exactly one CR LF; all other characters,
    // blanks at the ends included, stay as they are.
    void prepare_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("prepared");
        QTest::newRow("LF") << "A\nB"
                            << "A\r\nB";
        QTest::newRow("CR LF stays one") << "A\r\nB"
                                         << "A\r\nB";
        QTest::newRow("lone CR") << "A\rB"
                                 << "A\r\nB";
        // The first CR stands alone and becomes CR LF, then the CR LF pair behind it stays: two
        // line ends in, two out.
        QTest::newRow("CR CR LF") << "A\r\r\nB"
                                  << "A\r\n\r\nB";
        // LF before CR is no pair, so this counts as two line ends.
        QTest::newRow("LF CR") << "A\n\rB"
                               << "A\r\n\r\nB";
        QTest::newRow("trailing LF") << "A\n"
                                     << "A\r\n";
        QTest::newRow("blanks kept") << "  A  "
                                     << "  A  ";
        QTest::newRow("tab kept") << "A\tB"
                                  << "A\tB";
    }
    void prepare()
    {
        QFETCH(QString, payload);
        QFETCH(QString, prepared);
        QCOMPARE(QrEncoder::prepare(payload), prepared);
    }

    void vectorSvg_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QrStyle>("look");
        // The SVG's own size follows the same rule as the raster picture, (modules + 2 × border) ×
        // 2 × scale.
        QTest::addColumn<int>("side");
        QTest::newRow("sample") << Sample << style(0, 7, 2) << 406;
        QTest::newRow("no border") << Sample << style(0, 7, 0) << 350;
        // UTF-8 with its mark needs a 29-module symbol here.
        QTest::newRow("level H, umlauts") << QStringLiteral("Grüße\nzurück") << style(3, 2, 4) << 148;
        // (25 + 4) × 6 = 174 pixels.
        QTest::newRow("colours") << Sample << style(0, 3, 2, QColor(255, 230, 0), QColor(0, 0, 128)) << 174;
    }
    void vectorSvg()
    {
        QFETCH(QString, payload);
        QFETCH(QrStyle, look);
        QFETCH(int, side);

        const QrEncoder::Vector svg = QrEncoder::vector(payload, look, QrEncoder::VectorFormat::Svg);
        QVERIFY2(svg.ok(), qPrintable(svg.error.zintText));
        QVERIFY(svg.data.contains("<svg"));
        // ColorText::format gives "&h00000080" for the dark blue; dropping the first four
        // characters, prefix and alpha, leaves "000080", so "#000080" must appear in the SVG.
        QVERIFY(svg.data.contains("#" + ColorText::format(look.foreground).mid(4).toLatin1()));
        const QImage drawn = renderSvg(svg.data);
        QCOMPARE(drawn.size(), QSize(side, side));
        // The whole picture is painted (no magenta): the quiet zone, or the finder pattern
        // right at the corner without one.
        QCOMPARE(drawn.pixelColor(0, 0), look.border > 0 ? look.background : look.foreground);
        // Without a border the bottom right corner belongs to the data area, which has no finder
        // pattern, so its colour depends on the text and is not checked.
        if (look.border > 0)
            QCOMPARE(drawn.pixelColor(side - 1, side - 1), look.background);
        // Reading the drawn SVG shows that its modules are right, which the searches in the text
        // above cannot.
        const DecodeResult result = QrDecoder::decode(drawn);
        QVERIFY(result.valid);
        QCOMPARE(result.text, QrEncoder::prepare(payload));
        QCOMPARE(result.details.ecLevel, QString(QLatin1Char("LMQH"[look.level])));
    }

    // The EPS is not drawn here; its text is searched instead for the header, the size and the
    // module colour.
    void vectorEps()
    {
        const QrEncoder::Vector eps = QrEncoder::vector(Sample, style(0, 7, 2, Qt::white, QColor(0, 0, 128)),
                                                        QrEncoder::VectorFormat::Eps);
        QVERIFY2(eps.ok(), qPrintable(eps.error.zintText));
        QVERIFY(eps.data.startsWith("%!PS-Adobe"));
        QVERIFY(eps.data.contains("%%BoundingBox: 0 0 406 406"));
        // The module colour as PostScript's red green blue fractions.
        QVERIFY(eps.data.contains("0.00 0.00 0.50 setrgbcolor"));
    }

    void decodeNothing_data()
    {
        QTest::addColumn<QImage>("picture");
        QImage white(300, 300, QImage::Format_RGB32);
        white.fill(Qt::white);
        QImage black(300, 300, QImage::Format_RGB32);
        black.fill(Qt::black);
        QImage noise(300, 300, QImage::Format_RGB32);
        QRandomGenerator generator(4711); // fixed seed: the same noise on every run
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, generator.bounded(2) ? 0xFFFFFFFFu : 0xFF000000u);
        }
        QImage transparent(300, 300, QImage::Format_ARGB32);
        transparent.fill(Qt::transparent);
        QImage torn = QrEncoder::raster(Sample, style()).image;
        // The temporary painter ends with this statement, so the picture is free again when it
        // goes into the table. The white square covers 200 × 200 of the symbol's 350 × 350 pixels,
        // about a third, far more than level L can restore.
        QPainter(&torn).fillRect(100, 100, 200, 200, Qt::white); // a logo far too big

        // A null picture has to come back as "nothing read" like the others, without a crash in
        // either decoder.
        QTest::newRow("null") << QImage();
        QTest::newRow("white") << white;
        QTest::newRow("black") << black;
        QTest::newRow("noise") << noise;
        QTest::newRow("transparent") << transparent;
        QTest::newRow("covered code") << torn;
    }
    void decodeNothing()
    {
        QFETCH(QImage, picture);
        const DecodeResult zxing = QrDecoder::decode(picture);
        QVERIFY(!zxing.valid);
        // Format 0 goes with an invalid result here. A valid result with format 0 is treated
        // differently, as the "kind 0" row of verdict_data shows, so "valid" has to be looked at
        // before the format.
        QCOMPARE(zxing.format, 0);
        QVERIFY(!ZBarDecoder::decode(picture).valid);

        // Called without an expected text, the verdict says only whether and what was read. An
        // unreadable picture sets all its parts: label, colour, caption and content.
        const CheckVerdict de = CheckVerdict::of(zxing, QStringLiteral("DE"));
        QCOMPARE(de.labelText, std::optional<QString>(QStringLiteral("Keinen lesbaren Code erkannt!")));
        QCOMPARE(de.labelColor, std::optional<QColor>(QColor(255, 0, 0)));
        QCOMPARE(de.tabCaption, std::optional<QString>(QStringLiteral("Überprüfung: NICHT LESBAR")));
        QVERIFY(!de.content.isEmpty());
        const CheckVerdict en = CheckVerdict::of(zxing, QStringLiteral("EN"));
        QCOMPARE(en.labelText, std::optional<QString>(QStringLiteral("No readable code recognized!")));
        QCOMPARE(en.tabCaption, std::optional<QString>(QStringLiteral("Verification: NOT READABLE")));
    }

    void transparentBackground()
    {
        // Black modules on a transparent ground, as a code saved with alpha looks.
        const QImage code = QrEncoder::raster(Sample, style()).image;
        QImage clear(code.size(), QImage::Format_ARGB32);
        // White becomes 0x00000000, which is black with no opacity. A decoder that ignored the
        // alpha channel would see black on black and find nothing, so the picture has to be
        // treated as lying on a light ground.
        for (int y = 0; y < code.height(); ++y) {
            for (int x = 0; x < code.width(); ++x)
                clear.setPixel(x, y, code.pixel(x, y) == 0xFFFFFFFFu ? 0x00000000u : 0xFF000000u);
        }
        QCOMPARE(QrDecoder::decode(clear).text, Sample);
        QCOMPARE(ZBarDecoder::decode(clear).text, Sample);
    }

    void otherKinds_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("zxingName");
        QTest::addColumn<QString>("label");
        // Where this is false, the test leaves ZBar's answer open and does not demand a failure.
        QTest::addColumn<bool>("zbarReads");

        QTest::newRow("Data Matrix") << BARCODE_DATAMATRIX << QByteArray("Hallo Matrix") << 128 << "DataMatrix"
                                     << "DataMatrix erkannt" << false;
        QTest::newRow("Code 128") << BARCODE_CODE128 << QByteArray("VLN-128") << 16 << "Code128"
                                  << "CODE_128 erkannt" << true;
        QTest::newRow("Code 39") << BARCODE_CODE39 << QByteArray("CODE39") << 4 << "Code39"
                                 << "CODE_39 erkannt" << true;
        // Twelve digits are given and libzint adds the check digit, so the code reads
        // 4006381333931 (see eanAddOn).
        QTest::newRow("EAN-13") << BARCODE_EANX << QByteArray("400638133393") << 512 << "EAN-13"
                                << "EAN13 erkannt" << true;
        QTest::newRow("EAN-8") << BARCODE_EANX << QByteArray("9638507") << 256 << "EAN-8"
                               << "EAN8 erkannt" << true;
        // ZXing reads this kind, but the verdict has no name for it: the empty label column means
        // that label and colour stay untouched.
        QTest::newRow("PDF417, not in the table") << BARCODE_PDF417 << QByteArray("Hallo PDF") << 4096 << "PDF417"
                                                  << "" << false;
    }
    void otherKinds()
    {
        QFETCH(int, symbology);
        QFETCH(QByteArray, data);
        QFETCH(int, format);
        QFETCH(QString, zxingName);
        QFETCH(QString, label);
        QFETCH(bool, zbarReads);

        const QImage picture = otherBarcode(symbology, data.constData());
        QVERIFY(!picture.isNull());
        const DecodeResult result = QrDecoder::decode(picture);
        QVERIFY(result.valid);
        QCOMPARE(result.format, format);
        QCOMPARE(result.formatName, zxingName);

        const CheckVerdict verdict = CheckVerdict::of(result, QStringLiteral("DE"));
        // The text is passed on for any kind of barcode, named or not.
        QCOMPARE(verdict.content, result.text);
        QVERIFY(!verdict.tabCaption); // only a QR code changes the checker tab's caption
        if (label.isEmpty()) {
            QVERIFY(!verdict.labelText);
            QVERIFY(!verdict.labelColor);
        } else {
            QCOMPARE(verdict.labelText, std::optional<QString>(label));
            QCOMPARE(verdict.labelColor, std::optional<QColor>(QColor(0, 0, 255)));
        }

        if (zbarReads) {
            const DecodeResult zbar = ZBarDecoder::decode(picture);
            QVERIFY(zbar.valid);
            // ZBar's results carry the same format numbers as ZXing's, which lets CheckVerdict
            // work on either of them.
            QCOMPARE(zbar.format, format);
        }
    }

    // The "+12" is a two-digit add-on beside the main barcode. By default it is left out of the
    // text; with readEanAddOn it follows the thirteen digits after a blank.
    void eanAddOn()
    {
        const QImage picture = otherBarcode(BARCODE_EANX, "400638133393+12");
        QVERIFY(!picture.isNull());
        QCOMPARE(QrDecoder::decode(picture).text, QStringLiteral("4006381333931"));
        QrDecoder::Options options;
        options.readEanAddOn = true;
        QCOMPARE(QrDecoder::decode(picture, options).text, QStringLiteral("4006381333931 12"));
    }

    void details()
    {
        // Level 2 is Q, and the umlaut, sharp s and euro sign force the character-set mark that
        // hasECI reports.
        const QrEncoder::Picture picture = QrEncoder::raster(QStringLiteral("Grüße €"), style(2, 7, 2));
        const DecodeResult result = QrDecoder::decode(picture.image);
        QVERIFY(result.valid);
        QCOMPARE(result.formatName, QStringLiteral("QRCode"));
        QVERIFY(result.details.symbologyIdentifier.startsWith(QLatin1String("]Q")));
        QVERIFY(result.details.hasECI);
        QCOMPARE(result.details.ecLevel, QStringLiteral("Q"));
        QCOMPARE(result.details.errorType, 0);
        // The corners of the symbol, without the quiet zone (two modules of 14 pixels).
        QCOMPARE(result.details.topLeft, QPoint(28, 28));
        // The symbol ends 28 pixels before the right edge; the 40 leave twelve pixels for where
        // the reader places the corner.
        QVERIFY(result.details.bottomRight.x() > picture.image.width() - 40);
    }

    // The preview picture is drawn from libzint's modules; it must be the very picture
    // libzint's own raster output gives.
    void rasterIsLibzintsPicture_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QrStyle>("look");
        QTest::newRow("sample") << Sample << style();
        QTest::newRow("scale 1, no border") << Sample << style(0, 1, 0);
        QTest::newRow("scale 20, border 10, H") << Sample << style(3, 20, 10);
        QTest::newRow("umlauts, M, scale 3") << QStringLiteral("Grüße aus Köln") << style(1, 3, 1);
        QTest::newRow("long, Q, colours") << QStringLiteral("0123456789abcdef").repeated(30)
                                          << style(2, 2, 4, QColor(255, 230, 0), QColor(0, 0, 128));
    }
    void rasterIsLibzintsPicture()
    {
        QFETCH(QString, payload);
        QFETCH(QrStyle, look);
        const QrEncoder::Picture picture = QrEncoder::raster(payload, look);
        QVERIFY(picture.ok());

        std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
        symbol->symbology = BARCODE_QRCODE;
        // libzint counts the levels from 1 to 4, QrStyle from 0 to 3.
        symbol->option_1 = look.level + 1;
        symbol->scale = float(look.scale);
        symbol->whitespace_width = look.border;
        symbol->whitespace_height = look.border;
        // The data handed over below is UTF-8, and this mode tells libzint so.
        symbol->input_mode = UNICODE_MODE;
        const QString text = QrEncoder::prepare(payload);
        const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
        // 26 is the ECI number of UTF-8 and 0 means no mark. This has to follow the encoder's own
        // rule, pinned in characterSetMark: a mark takes room in the symbol and changes its
        // modules, so the pictures would differ.
        symbol->eci = ascii ? 0 : 26;
        // libzint takes its colours as text of hexadecimal digits; two for each part keep small
        // values such as 0 at full width.
        std::snprintf(symbol->fgcolour, sizeof symbol->fgcolour, "%02X%02X%02X", look.foreground.red(),
                      look.foreground.green(), look.foreground.blue());
        std::snprintf(symbol->bgcolour, sizeof symbol->bgcolour, "%02X%02X%02X", look.background.red(),
                      look.background.green(), look.background.blue());
        const QByteArray data = text.toUtf8();
        QVERIFY(ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                           int(data.size()), 0)
                < ZINT_ERROR);
        QImage zint(symbol->bitmap_width, symbol->bitmap_height, QImage::Format_RGB888);
        for (int y = 0; y < zint.height(); ++y)
            memcpy(zint.scanLine(y), symbol->bitmap + qsizetype(y) * zint.width() * 3, size_t(zint.width()) * 3);
        // Sizes are compared first, so a wrong scale or border is reported as such and not as two
        // unequal pictures.
        QCOMPARE(picture.image.size(), zint.size());
        // QImage finds two pictures unequal when their formats differ, even with the same colours,
        // so libzint's RGB888 is converted first.
        QCOMPARE(picture.image, zint.convertToFormat(picture.image.format()));
    }

    // ASCII needs no character-set mark; anything else is marked as UTF-8, which every
    // reader then reads the same way.
    void characterSetMark_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("marked");
        QTest::newRow("ascii") << QStringLiteral("Hallo Welt") << false;
        QTest::newRow("ascii line end") << QStringLiteral("a\nb") << false;
        QTest::newRow("umlaut") << QStringLiteral("Köln") << true;
        QTest::newRow("sharp s alone") << QStringLiteral("ß") << true;
        // U+00A0 looks like a blank but lies above 0x7F, so it counts as non-ASCII and brings the
        // mark.
        QTest::newRow("no-break space") << QStringLiteral("a\u00A0b") << true;
        QTest::newRow("euro") << QStringLiteral("€") << true;
    }
    void characterSetMark()
    {
        QFETCH(QString, payload);
        QFETCH(bool, marked);
        const QrEncoder::Picture picture = QrEncoder::raster(payload, style());
        QVERIFY(picture.ok());
        const DecodeResult result = QrDecoder::decode(picture.image);
        QCOMPARE(result.details.hasECI, marked);
        QCOMPARE(result.text, QrEncoder::prepare(payload));
        // ZBar has to give the same text with and without the mark.
        QCOMPARE(ZBarDecoder::decode(picture.image).text, QrEncoder::prepare(payload));
    }

    // The verdict compares what was read with what was encoded.
    void contentVerdict_data()
    {
        // With an expected text the caption says OK only for a QR code whose text matches exactly.
        // The label still names the kind that was found, and red instead of blue tells that
        // something is wrong.
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        const QColor blue(0, 0, 255), red(255, 0, 0);
        const QString ok = QStringLiteral("Überprüfung: OK");
        const QString bad = QStringLiteral("Überprüfung: NICHT LESBAR");
        QTest::newRow("same text") << true << 8192 << "Köln\r\nRhein" << ok << "QR-Code erkannt" << blue;
        // The symbol was readable but its characters were taken in a wrong encoding, so the label
        // names a QR code while the caption reports failure.
        QTest::newRow("other text") << true << 8192 << "K闤n\r\nRhein" << bad << "QR-Code erkannt" << red;
        // Line ends are compared strictly. The expected text therefore has to be the prepared one,
        // or each payload with an LF would fail.
        QTest::newRow("LF instead of CR LF") << true << 8192 << "Köln\nRhein" << bad << "QR-Code erkannt" << red;
        QTest::newRow("another kind") << true << 16 << "Köln\r\nRhein" << bad << "CODE_128 erkannt" << red;
        // Format 1 has no name in the table. With an expected text the label then says that
        // nothing readable was found; without one it stays as it was (see verdict_data).
        QTest::newRow("unlisted kind") << true << 1 << "Köln\r\nRhein" << bad << "Keinen lesbaren Code erkannt!" << red;
        QTest::newRow("nothing read") << false << 0 << "" << bad << "Keinen lesbaren Code erkannt!" << red;
    }
    void contentVerdict()
    {
        QFETCH(bool, valid);
        QFETCH(int, format);
        QFETCH(QString, read);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QColor, colour);
        DecodeResult result;
        result.valid = valid;
        result.format = format;
        result.text = read;
        const CheckVerdict verdict = CheckVerdict::of(result, QStringLiteral("DE"), QStringLiteral("Köln\r\nRhein"));
        QCOMPARE(verdict.tabCaption, std::optional<QString>(caption));
        QCOMPARE(verdict.labelText, std::optional<QString>(label));
        QCOMPARE(verdict.labelColor, std::optional<QColor>(colour));
        // For an unreadable result the content holds an error or a fallback sentence instead of
        // the text, which unreadableVerdict covers.
        if (valid)
            QCOMPARE(verdict.content, read); // exactly as read, CR LF and all
    }

    // The check reads the whole picture as the preview shows it, with both readers: its
    // verdict is theirs on that picture, never one on a smaller or smoothed copy.
    void checkReadsTheWholePicture_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QrStyle>("look");
        QTest::addColumn<bool>("withLogo");
        // The scales run from the smallest to the largest allowed, so modules of 2 up to 40 pixels
        // are read, both bare and with a logo.
        for (int scale : {1, 2, 3, 5, 7, 10, 13, 20}) {
            QTest::addRow("sample, scale %d", scale) << Sample << style(0, scale) << false;
            QTest::addRow("sample with logo, scale %d", scale) << Sample << style(3, scale) << true;
        }
        // "Straße " takes 8 bytes in UTF-8, so 300 of them are 2400 bytes: a large symbol at the
        // largest scale, where a shortcut on a reduced copy would be most tempting.
        QTest::newRow("long, scale 20") << QStringLiteral("Straße ").repeated(300) << style(0, 20) << false;
        QTest::newRow("grey on white, scale 9") << Sample << style(0, 9, 2, Qt::white, QColor(90, 90, 90)) << false;
        // The test does not ask for this to be readable. Its point is that the check reports
        // whatever the two decoders say about the full picture, good or bad.
        QTest::newRow("faint, scale 9") << Sample << style(0, 9, 2, Qt::white, QColor(250, 250, 250)) << false;
        QTest::newRow("big logo, scale 8") << Sample << style(0, 8) << true;
        QTest::newRow("brown on mauve, level H")
            << QStringLiteral("Hallo") << style(3, 7, 2, QColor(0xA3, 0x72, 0x5F), QColor(0xB7, 0x04, 0x74)) << false;
    }
    void checkReadsTheWholePicture()
    {
        QFETCH(QString, payload);
        QFETCH(QrStyle, look);
        QFETCH(bool, withLogo);
        const QrEncoder::Picture picture = QrEncoder::raster(payload, look);
        QVERIFY(picture.ok());
        QList<PreviewCheck::Layer> layers;
        if (withLogo) {
            // Level H survives a logo over a fifth of the side; level L does not.
            const int side = picture.image.width() / (look.level == 3 ? 5 : 2);
            QImage logo(side, side, QImage::Format_ARGB32_Premultiplied);
            logo.fill(QColor(200, 30, 30));
            layers.append({logo, QPoint(), true});
        }
        const QString expected = QrEncoder::prepare(payload);
        // Both entry points are covered: check() takes a finished picture with its layers, while
        // encodeAndCheck() encodes the payload itself and is told the size the picture should
        // have.
        const PreviewCheck::Outcome outcome = withLogo ? PreviewCheck::check({payload, picture.image, layers, {}})
                                                       : PreviewCheck::encodeAndCheck(payload, look,
                                                                                      picture.image.size(), {}, {});
        QVERIFY(outcome.checked);
        // The picture is composed a second time here, apart from the check, as the reference for
        // what it should have looked at.
        const QImage shot = PreviewCheck::compose(picture.image, layers);
        QCOMPARE(outcome.shot.size(), shot.size());
        // The outcome's picture may have another pixel format, and QImage compares formats too, so
        // it is brought to RGB32 first.
        QCOMPARE(outcome.shot.convertToFormat(QImage::Format_RGB32), shot);
        const bool zxing = CheckVerdict::matches(QrDecoder::decode(shot), expected);
        const bool zbar = CheckVerdict::matches(ZBarDecoder::decode(shot), expected);
        // One failing reader is enough to fail the check. The two lines below pin which reading is
        // stored where: "result" holds ZXing's and "zbar" holds ZBar's.
        QCOMPARE(outcome.matches, zxing && zbar);
        QCOMPARE(CheckVerdict::matches(outcome.result, expected), zxing);
        QCOMPARE(CheckVerdict::matches(outcome.zbar, expected), zbar);
    }

    // A line placed anywhere around the code, however far, is held whole by the picture up
    // to its bound: the code keeps its pixels at the room's corner, the line lies where it
    // was placed, the room takes the code's background, and the picture is never larger
    // than the bound around the code, nor than the largest code.
    void roomHoldsTheLineOnEverySide_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("line");
        QTest::addColumn<QPoint>("placed"); // where the bound lets the line lie
        for (const int side : {406, 1000}) {
            const QSize line(300, 40);
            QTest::addRow("%d, on the code", side) << side << QPoint(10, 20) << line << QPoint(10, 20);
            QTest::addRow("%d, above", side) << side << QPoint(5, -60) << line << QPoint(5, -60);
            QTest::addRow("%d, left", side) << side << QPoint(-200, 50) << line << QPoint(-200, 50);
            QTest::addRow("%d, right and below", side)
                << side << QPoint(side - 10, side + 5) << line << QPoint(side - 10, side + 5);
            QTest::addRow("%d, at the bound", side) << side << QPoint(-side, -side) << line << QPoint(-side, -side);
            // The line may leave the code by one code side in each direction, so the place is
            // pulled back to -406 for a 406 code.
            QTest::addRow("%d, beyond left and above", side)
                << side << QPoint(-32767, -32767) << line << QPoint(-side, -side);
            // The far edge of the line may reach 2 × side. For 406 the top left corner therefore
            // stops at 812 - 300 = 512 across and 812 - 40 = 772 down.
            QTest::addRow("%d, beyond right and below", side)
                << side << QPoint(32767, 32767) << line << QPoint(2 * side - 300, 2 * side - 40);
        }
    }
    void roomHoldsTheLineOnEverySide()
    {
        QFETCH(int, side);
        QFETCH(QPoint, place);
        QFETCH(QSize, line);
        QFETCH(QPoint, placed);
        const QSize codeSize(side, side);
        const QPoint at = TextLine::boundedPlace(place, line, codeSize);
        QCOMPARE(at, placed);
        const QRect reach = TextLine::reach(codeSize);
        // At these two sizes the reach is the code with one side added all round, 1218 or 3000
        // pixels wide, and the bounded line lies wholly inside it.
        QVERIFY(reach.contains(QRect(at, line)));
        QVERIFY(reach.width() <= TextLine::LargestPictureSide && reach.height() <= TextLine::LargestPictureSide);

        QImage code(codeSize, QImage::Format_RGB32);
        code.fill(QColor(255, 255, 200));
        // Single black pixels in two opposite corners show later where the code landed and that it
        // was neither cut nor scaled.
        code.setPixelColor(0, 0, Qt::black);
        code.setPixelColor(side - 1, side - 1, Qt::black);
        QImage ink(line, QImage::Format_ARGB32_Premultiplied);
        ink.fill(QColor(200, 0, 0));
        // The margins come from the bounded place. The colour is the code's own background, so
        // that the room cannot be told from the quiet zone.
        const PreviewCheck::Room room{PreviewCheck::roomFor(codeSize, QRect(at, line)), QColor(255, 255, 200)};
        const QImage shot = PreviewCheck::compose(code, {{ink, at, false}}, room);
        // The code moves right and down by as much as the line sticks out on the left and above.
        // For a line at (-200, 50) it starts at (200, 0).
        const QRect codeRect(-QPoint(std::min(0, at.x()), std::min(0, at.y())), codeSize);
        // The size is that of the rectangle around both. A 300 wide line at (-200, 50) beside a
        // 406 code gives columns -200 to 405, so 606 × 406.
        QCOMPARE(shot.size(), (codeRect.translated(-codeRect.topLeft()) | QRect(at, line)).size());
        QVERIFY(shot.width() <= reach.width() && shot.height() <= reach.height());
        // The code's corners where the room puts them, the line whole, the rest background.
        QCOMPARE(shot.pixelColor(codeRect.topLeft()), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(codeRect.bottomRight()), QColor(Qt::black));
        // The line moves by the same amount as the code, which keeps their distance from each
        // other.
        const QRect lineRect = QRect(at, line).translated(codeRect.topLeft());
        QCOMPARE(shot.pixelColor(lineRect.topLeft()), QColor(200, 0, 0));
        QCOMPARE(shot.pixelColor(lineRect.bottomRight()), QColor(200, 0, 0));
        for (const QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 1, 0), QPoint(0, shot.height() - 1),
                                    QPoint(shot.width() - 1, shot.height() - 1)}) {
            // A corner of the picture may lie on the code or the line, where other colours belong;
            // the remaining corners must show the background.
            if (!lineRect.contains(corner) && !codeRect.contains(corner))
                QCOMPARE(shot.pixelColor(corner), QColor(255, 255, 200));
        }
    }

    // Around a large code the line may leave it only as far as keeps the picture within the
    // largest code's size; around the largest code not at all.
    void lineBoundAroundLargeCodes_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QPoint>("placed");
        const int largest = TextLine::LargestPictureSide;
        QTest::newRow("largest, beyond right and below")
            << largest << QPoint(32767, 32767) << QPoint(largest - 300, largest - 40);
        QTest::newRow("largest, beyond left and above") << largest << QPoint(-32767, -32767) << QPoint(0, 0);
        // The largest code has 177 modules, a border of 10 and 40-pixel modules: (177 + 20) × 40 =
        // 7880. A 6000 code leaves (7880 - 6000) / 2 = 940 pixels on each side.
        QTest::newRow("6000, beyond left") << 6000 << QPoint(-32767, 0) << QPoint(-940, 0);
        // The right edge of the line stops at 6000 + 940, so its left edge is at 6640.
        QTest::newRow("6000, beyond right") << 6000 << QPoint(32767, 0) << QPoint(6000 + 940 - 300, 0);
    }
    void lineBoundAroundLargeCodes()
    {
        QFETCH(int, side);
        QFETCH(QPoint, place);
        QFETCH(QPoint, placed);
        const QSize code(side, side);
        const QSize line(300, 40);
        QCOMPARE(TextLine::boundedPlace(place, line, code), placed);
        const QMargins room = PreviewCheck::roomFor(code, QRect(placed, line));
        const QSize picture = code.grownBy(room);
        QVERIFY(picture.width() <= TextLine::LargestPictureSide && picture.height() <= TextLine::LargestPictureSide);
        // A line beyond the bound is held no further than the bound.
        const QSize held = code.grownBy(PreviewCheck::roomFor(code, QRect(place, line)));
        QVERIFY(held.width() <= TextLine::LargestPictureSide && held.height() <= TextLine::LargestPictureSide);
    }

    // Preview pictures draw into memory that earlier pictures gave back; a picture still
    // held (on show, in the well) must never be drawn over.
    void heldPictureStaysAsItIs()
    {
        const QImage held = QrEncoder::raster(Sample, style()).image;
        // copy() makes a separate set of pixels. A plain assignment would share the memory with
        // "held" and change along with it, and the comparison at the end could not fail.
        const QImage before = held.copy();
        QList<const uchar*> others;
        // The texts have the same length as the sample and give pictures of the same size, which
        // makes the held picture's memory fit for reuse. Each picture is given back at the end of
        // its round, so later rounds can draw into it.
        for (const QString& payload : {QStringLiteral("Dein erster QR-Code!"), QStringLiteral("Kein erster QR-Code!"),
                                       QStringLiteral("Mein erster QR-Code?")}) {
            const QrEncoder::Picture picture = QrEncoder::raster(payload, style());
            QVERIFY(picture.ok());
            // constBits() leaves the sharing alone; bits() could detach the picture and report the
            // address of a fresh copy.
            others.append(picture.image.constBits());
            QImage logo(20, 20, QImage::Format_ARGB32_Premultiplied);
            logo.fill(Qt::red);
            const QImage shot = PreviewCheck::compose(picture.image, {{logo, QPoint(), true}});
            QVERIFY(!shot.isNull());
            others.append(shot.constBits());
        }
        // Two checks belong together: no new picture used the held one's address, and its pixels
        // are unchanged.
        QVERIFY(!others.contains(held.constBits()));
        QCOMPARE(held, before);
    }

    // Work that a newer request has replaced learns so while it runs, and can stop early;
    // the newest work is never told so.
    void overtakenWorkKnowsIt()
    {
        PreviewRunner runner;
        // "started" tells the test that the work is running, and "release" keeps it waiting until
        // the test has made the next move. This fixes the order of events without any sleeping.
        QSemaphore started, release;
        // -1 means that the work has not reported yet; afterwards the value is 0 or 1.
        std::atomic<int> olderOvertaken{-1}, newerOvertaken{-1};
        // Started without the quick flag, the work goes to a worker thread. On the caller's thread
        // its wait for "release" would never end, because the release comes later from this same
        // function.
        runner.start([&] {
            started.release();
            release.acquire();
            olderOvertaken = PreviewRunner::overtaken();
            return PreviewCheck::Outcome();
        });
        // The older work has to be running before the newer one is started; otherwise it would not
        // be overtaken in the middle of its run.
        started.acquire();
        QVERIFY(!PreviewRunner::overtaken()); // outside any work
        runner.start([&] {
            newerOvertaken = PreviewRunner::overtaken();
            return PreviewCheck::Outcome();
        });
        // The older work goes on only now, with the newer request already made, so it has to find
        // itself overtaken.
        release.release();
        // QTRY_VERIFY keeps the event loop turning while it waits, which the runner needs to
        // deliver its answers.
        QTRY_VERIFY(olderOvertaken != -1 && newerOvertaken != -1);
        QCOMPARE(olderOvertaken.load(), 1);
        QCOMPARE(newerOvertaken.load(), 0);
        QTRY_VERIFY(!runner.busy());

        // Work whose runner is gone (its window closed) is overtaken too, so it does not
        // hold a worker that a later window's check waits for.
        std::atomic<int> orphanOvertaken{-1};
        // Created with new so that it can be deleted at a chosen moment, while its work still
        // hangs on the semaphore.
        auto* orphaned = new PreviewRunner;
        orphaned->start([&] {
            started.release();
            release.acquire();
            orphanOvertaken = PreviewRunner::overtaken();
            return PreviewCheck::Outcome();
        });
        started.acquire();
        // The destructor must not wait for the running work: the release comes after it, so this
        // line would hang.
        delete orphaned;
        release.release();
        // The work refers to local variables of this function, so it has to be finished before
        // they go out of scope, and before its result is read.
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(orphanOvertaken.load(), 1);
    }

    // Quick work runs at once on the caller's thread but answers on the next turn, as a
    // worker would; while a worker runs, it goes to a worker too and the older answer is
    // dropped; a throw comes back as a failed outcome.
    void runnerAnswersTheLatestRequest()
    {
        PreviewRunner runner;
        QStringList answers;
        // The list records which answers arrive and in what order; a throw is told apart by the
        // outcome's "failed" flag.
        connect(&runner, &PreviewRunner::finished, this, [&](const PreviewCheck::Outcome& outcome) {
            answers << (outcome.failed ? QStringLiteral("failed") : outcome.expected);
        });
        auto answer = [](const char* text) {
            PreviewCheck::Outcome outcome;
            outcome.expected = QString::fromLatin1(text);
            return outcome;
        };
        const QThread* here = QThread::currentThread();
        std::atomic<bool> ranHere{false};
        // The second argument marks the work as quick. With no worker running it is done before
        // start() returns, on this very thread.
        runner.start(
            [&] {
                ranHere = QThread::currentThread() == here;
                return answer("a");
            },
            true);
        QVERIFY(ranHere);
        // The work is done but its answer is still on the way: the runner stays busy and the list
        // empty until the event loop turns. A caller can therefore rely on start() never answering
        // from within the call.
        QVERIFY(runner.busy());
        QVERIFY(answers.isEmpty());
        QTRY_COMPARE(answers, QStringList{QStringLiteral("a")});
        QVERIFY(!runner.busy());
        QVERIFY(runner.lastCost() >= 0);

        QSemaphore gate;
        // This one holds a worker until the gate opens, which gives the quick request below a
        // running worker to meet.
        runner.start([&] {
            gate.acquire();
            return answer("slow");
        });
        // Marked as quick as well, but a worker is running, so it may not run here. "ranHere" is
        // still true from the first request and has to be set to false by this one.
        runner.start(
            [&] {
                ranHere = QThread::currentThread() == here;
                return answer("b");
            },
            true);
        // The slow work finishes after "b" was requested, so its answer is outdated by then
        // whichever of the two ends first.
        gate.release();
        QThreadPool::globalInstance()->waitForDone();
        QTRY_VERIFY(!runner.busy());
        QVERIFY(!ranHere);
        // "slow" is missing from the list although its work ran to the end: only the answer to the
        // latest request is passed on.
        QCOMPARE(answers, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

        // The exception must not leave the runner. It arrives as an ordinary answer, and the
        // runner is free again afterwards.
        runner.start([]() -> PreviewCheck::Outcome { throw std::runtime_error("kaputt"); }, true);
        QTRY_VERIFY(!runner.busy());
        QCOMPARE(answers.last(), QStringLiteral("failed"));
    }

    // --- the verdict of the legibility check ---

    void verdict_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label"); // empty: left as it was
        QTest::addColumn<bool>("blue");
        QTest::addColumn<QString>("caption"); // empty: left as it was

        QTest::newRow("QR DE") << 8192 << "DE"
                               << "QR-Code erkannt" << true << "Überprüfung: OK";
        QTest::newRow("QR EN") << 8192 << "EN"
                               << "QR-Code recognized" << true << "Verification: OK";
        // There are texts for DE and EN only. With another language the colour is still set, while
        // label and caption stay as they were.
        QTest::newRow("QR, other language") << 8192 << "FR"
                                            << "" << true << "";
        // A valid result with format 0 is shown as CODE_128, the same name as for 16. An
        // unreadable result also has format 0, but "valid" is false there.
        QTest::newRow("kind 0") << 0 << "DE"
                                << "CODE_128 erkannt" << true << "";
        QTest::newRow("Code 128") << 16 << "EN"
                                  << "CODE_128 recognized" << true << "";
        QTest::newRow("Code 39") << 4 << "DE"
                                 << "CODE_39 erkannt" << true << "";
        QTest::newRow("Data Matrix") << 128 << "EN"
                                     << "DataMatrix recognized" << true << "";
        QTest::newRow("EAN-8") << 256 << "DE"
                               << "EAN8 erkannt" << true << "";
        QTest::newRow("EAN-13") << 512 << "EN"
                                << "EAN13 recognized" << true << "";
        QTest::newRow("ITF") << 1024 << "DE"
                             << "ITF erkannt" << true << "";
        QTest::newRow("UPC-A") << 16384 << "EN"
                               << "UPC_A recognized" << true << "";
        QTest::newRow("UPC-E") << 32768 << "DE"
                               << "UPC_E erkannt" << true << "";
        // An unlisted kind sets neither label nor colour, though its text still goes into the
        // content.
        QTest::newRow("Aztec, not listed") << 1 << "DE"
                                           << "" << false << "";
        QTest::newRow("Micro QR, not listed") << 65536 << "EN"
                                              << "" << false << "";
    }
    void verdict()
    {
        QFETCH(int, format);
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(bool, blue);
        QFETCH(QString, caption);

        DecodeResult result;
        result.valid = true;
        result.format = format;
        result.text = QStringLiteral("Inhalt");
        const CheckVerdict verdict = CheckVerdict::of(result, language);
        QCOMPARE(verdict.content, QStringLiteral("Inhalt"));
        // An empty column becomes nullopt, which is not the same as an empty text: nullopt leaves
        // the control as it is, while an empty text would clear it.
        QCOMPARE(verdict.labelText, label.isEmpty() ? std::nullopt : std::optional<QString>(label));
        QCOMPARE(verdict.labelColor, blue ? std::optional<QColor>(QColor(0, 0, 255)) : std::nullopt);
        QCOMPARE(verdict.tabCaption, caption.isEmpty() ? std::nullopt : std::optional<QString>(caption));
    }

    void unreadableVerdict()
    {
        DecodeResult result;
        // "valid" is left at its default, so this counts as a picture in which nothing was read.
        result.errorText = QStringLiteral("ChecksumError");
        // The decoder's own words go into the content area.
        QCOMPARE(CheckVerdict::of(result, QStringLiteral("DE")).content, QStringLiteral("ChecksumError"));
        // Without them, a plain sentence of the language.
        result.errorText.clear();
        QCOMPARE(CheckVerdict::of(result, QStringLiteral("DE")).content,
                 QStringLiteral("Im Bild wurde kein Code gefunden."));
        QCOMPARE(CheckVerdict::of(result, QStringLiteral("EN")).content,
                 QStringLiteral("No code was found in the picture."));
        // Another language: the colour changes, no text does.
        const CheckVerdict other = CheckVerdict::of(result, QStringLiteral("FR"));
        QCOMPARE(other.labelColor, std::optional<QColor>(QColor(255, 0, 0)));
        QVERIFY(!other.labelText);
        QVERIFY(!other.tabCaption);
    }

    void captions()
    {
        QCOMPARE(CheckVerdict::readableCaption().de, QStringLiteral("Überprüfung: OK"));
        QCOMPARE(CheckVerdict::readableCaption().en, QStringLiteral("Verification: OK"));
        QCOMPARE(CheckVerdict::plainCaption().de, QStringLiteral("Überprüfung"));
        QCOMPARE(CheckVerdict::plainCaption().en, QStringLiteral("Verification"));
    }

    void formatNames_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        // Each kind has its own bit in the number and 0 means none. The names keep ZXing's
        // spelling, with a hyphen in "EAN-13" and none in "QRCode".
        QTest::newRow("none") << 0 << "None";
        QTest::newRow("QR Code") << 8192 << "QRCode";
        QTest::newRow("Data Matrix") << 128 << "DataMatrix";
        QTest::newRow("Code 128") << 16 << "Code128";
        QTest::newRow("EAN-13") << 512 << "EAN-13";
        QTest::newRow("UPC-E") << 32768 << "UPC-E";
        QTest::newRow("Micro QR") << 65536 << "MicroQRCode";
    }
    void formatNames()
    {
        QFETCH(int, format);
        QFETCH(QString, name);
        QCOMPARE(QrDecoder::formatName(format), name);
    }

    // --- colour text ---

    void colorTextParse_data()
    {
        // Accepted are "&h" in either case and one to sixteen hexadecimal digits, nothing else.
        // The lowest six digits are red, green and blue, and anything above them is ignored.
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QColor>>("colour");
        const auto rgb = [](int r, int g, int b) { return std::optional<QColor>(QColor(r, g, b)); };
        const std::optional<QColor> none;

        QTest::newRow("white") << "&h00FFFFFF" << rgb(255, 255, 255);
        QTest::newRow("black") << "&h00000000" << rgb(0, 0, 0);
        QTest::newRow("orange") << "&h00FF8000" << rgb(255, 128, 0);
        QTest::newRow("lower-case digits") << "&h00ff80ff" << rgb(255, 128, 255);
        QTest::newRow("capital H") << "&H0000FF00" << rgb(0, 255, 0);
        // The leading FF is dropped; 10, 20 and 30 hexadecimal are 16, 32 and 48.
        QTest::newRow("alpha ignored") << "&hFF102030" << rgb(16, 32, 48);
        // Missing digits count as zeros on the left, so FF ends up in blue.
        QTest::newRow("short number") << "&hFF" << rgb(0, 0, 255);
        // Sixteen digits just fill a 64-bit number; the seventeen of "too many digits" overflow it
        // and are refused.
        QTest::newRow("long number, low 24 bits") << "&h1234567890ABCDEF" << rgb(0xAB, 0xCD, 0xEF);
        QTest::newRow("no &h") << "00FFFFFF" << none;
        QTest::newRow("hash form") << "#FFFFFF" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("only &h") << "&h" << none;
        QTest::newRow("not hex") << "&h00GGFFFF" << none;
        QTest::newRow("blank inside") << "&h00 FFFFF" << none;
        // Qt's number parsing can accept a sign, a "0x" prefix or blanks around the digits, so a
        // parser built on it has to reject these forms itself.
        QTest::newRow("sign") << "&h-1" << none;
        QTest::newRow("0x prefix") << "&h0xFF" << none;
        QTest::newRow("too many digits") << "&h1234567890ABCDEF0" << none;
        QTest::newRow("leading blank") << " &h00FFFFFF" << none;
    }
    void colorTextParse()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QColor>, colour);
        QCOMPARE(ColorText::parse(text), colour);
    }

    void colorTextFormat_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("white") << QColor(Qt::white) << "&h00FFFFFF";
        QTest::newRow("black") << QColor(Qt::black) << "&h00000000";
        QTest::newRow("text-line default") << QColor(255, 128, 255) << "&h00FF80FF";
        QTest::newRow("small values keep zeros") << QColor(1, 2, 3) << "&h00010203";
        // The first two digits are 255 minus the alpha value: 00 for an opaque colour and FF for a
        // fully transparent one.
        QTest::newRow("transparent") << QColor(255, 0, 0, 0) << "&hFFFF0000";
    }
    void colorTextFormat()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QCOMPARE(ColorText::format(colour), text);
        // parse() ignores the first two digits and gives an opaque colour, so only opaque colours
        // survive the way there and back.
        if (colour.alpha() == 255)
            QCOMPARE(ColorText::parse(text), std::optional<QColor>(colour));
    }

    // --- layout ---

    void centredLeft_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("left");
        // (850 - 406) / 2 = 222.
        QTest::newRow("even") << 850 << 406 << 222;
        QTest::newRow("odd window, half dropped") << 851 << 406 << 222;
        // (301 - 406) / 2 is -52.5 and has to become -52, as C++ integer division gives it;
        // rounding down would give -53.
        QTest::newRow("narrow window, toward zero") << 301 << 406 << -52;
        QTest::newRow("same width") << 406 << 406 << 0;
    }
    void centredLeft()
    {
        QFETCH(int, window);
        QFETCH(int, picture);
        QFETCH(int, left);
        QCOMPARE(Centring::centredLeft(window, picture), left);
    }

    void centredOver_data()
    {
        QTest::addColumn<QRect>("preview");
        QTest::addColumn<QSize>("logo");
        QTest::addColumn<QPoint>("topLeft");
        // 222 + (406 - 100) / 2 = 375 across and 12 + 153 = 165 down.
        QTest::newRow("even logo") << QRect(222, 12, 406, 406) << QSize(100, 100) << QPoint(375, 165);
        // The difference is halved as one: (406 - 101) / 2 = 152, so 222 + 152 = 374. Halving both
        // sizes first would give 203 - 50 = 153 and move the logo by a pixel.
        QTest::newRow("odd logo") << QRect(222, 12, 406, 406) << QSize(101, 101) << QPoint(374, 164);
        QTest::newRow("odd preview") << QRect(10, 20, 301, 301) << QSize(150, 150) << QPoint(85, 95);
        // (5 - 10) / 2 is -2.5 and drops its half toward zero, to -2, the same rule as in
        // centredLeft.
        QTest::newRow("logo larger, toward zero") << QRect(0, 0, 5, 5) << QSize(10, 10) << QPoint(-2, -2);
        QTest::newRow("preview moved left") << QRect(-52, 0, 406, 406) << QSize(100, 100) << QPoint(101, 153);
    }
    void centredOver()
    {
        QFETCH(QRect, preview);
        QFETCH(QSize, logo);
        QFETCH(QPoint, topLeft);
        QCOMPARE(Centring::centredOver(preview, logo), topLeft);
    }

    // --- logo templates ---

    void logoTemplateRows()
    {
        const QStringList rows = LogoTemplates::popupRows();
        QCOMPARE(LogoTemplates::count(), 72);
        // One row more than there are templates: row 0 is "---" for no logo, so template rows
        // start at 1.
        QCOMPARE(rows.size(), 73);
        QCOMPARE(rows.first(), QStringLiteral("---"));
        QCOMPARE(rows.at(1), QStringLiteral("Ausrufezeichen"));
        QCOMPARE(rows.at(2), QStringLiteral("Bewölkt"));
        QCOMPARE(rows.last(), QStringLiteral("Zitat"));
        // Numbers inside the names sort by value. A plain text comparison would put "Scan me 10"
        // before "Scan me 9".
        QVERIFY(rows.indexOf(QStringLiteral("Scan me 9")) < rows.indexOf(QStringLiteral("Scan me 10")));
        // Letter case does not count in the order: by character code the small "v" would come
        // after all capitals, and "vCard" would stand behind "WiFi".
        QCOMPARE(rows.indexOf(QStringLiteral("vCard")), rows.indexOf(QStringLiteral("Uhr")) + 1);
        QCOMPARE(rows.indexOf(QStringLiteral("WiFi")), rows.indexOf(QStringLiteral("vCard 4")) + 1);

        // A set keeps equal entries once, so 72 in each shows that no name appears twice and no
        // two names share a picture.
        QSet<QString> names, pictures;
        for (const QString& row : rows.mid(1)) {
            const QString picture = LogoTemplates::pictureName(row);
            QVERIFY2(picture.startsWith(QLatin1String("VLNR_Icon_")), qPrintable(row));
            names.insert(row);
            pictures.insert(picture);
        }
        QCOMPARE(names.size(), 72);
        QCOMPARE(pictures.size(), 72);
    }

    void logoTemplatePicture_data()
    {
        // The picture name cannot be worked out from the row's text: spelling, language and
        // endings such as "_3x" or "_ai" differ, so it has to be looked up. A name that is not in
        // the table gives an empty string.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::newRow("first") << "Ausrufezeichen"
                               << "VLNR_Icon_Ausrufe";
        QTest::newRow("umlaut") << "Kontakt männlich"
                                << "VLNR_Icon_AvatarMale";
        QTest::newRow("3x set") << "Bewölkt"
                                << "VLNR_Icon_Bewoelkt_3x";
        QTest::newRow("series start") << "Kaffee"
                                      << "VLNR_Icon_Kaffee";
        QTest::newRow("series") << "Kaffee 2"
                                << "VLNR_Icon_Kaffee2";
        QTest::newRow("ai picture") << "Scan me 21"
                                    << "VLNR_Icon_ScanMe21_ai";
        QTest::newRow("English picture name") << "Teilen"
                                              << "VLNR_Icon_Share";
        QTest::newRow("vCard 3") << "vCard 3"
                                 << "VLNR_Icon_vCard3";
        QTest::newRow("last") << "Zitat"
                              << "VLNR_Icon_Zitat";
        QTest::newRow("no template") << "---"
                                     << "";
        // The lookup is exact: letter case and the blank before the number both count.
        QTest::newRow("other case") << "kaffee"
                                    << "";
        QTest::newRow("no blank before number") << "Kaffee2"
                                                << "";
        // The series goes from "vCard" straight to "vCard 3", so this number has no picture.
        QTest::newRow("missing vCard 2") << "vCard 2"
                                         << "";
    }
    void logoTemplatePicture()
    {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        QCOMPARE(LogoTemplates::pictureName(name), picture);
    }

    // The number in the caption matches LogoTemplates::count(), and a language other than DE and
    // EN gives an empty text.
    void logoTemplateCounter()
    {
        QCOMPARE(LogoTemplates::counterCaption().in(QStringLiteral("DE")), QStringLiteral("72 Vorlagen verfügbar"));
        QCOMPARE(LogoTemplates::counterCaption().in(QStringLiteral("EN")), QStringLiteral("72 Templates available"));
        QVERIFY(LogoTemplates::counterCaption().in(QStringLiteral("FR")).isEmpty());
    }

    // --- text line ---

    void spaced_data()
    {
        // One blank goes between neighbouring characters as a reader sees them, not between UTF-16
        // units, and none goes before the first or after the last.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one character") << "A"
                                       << "A";
        QTest::newRow("word") << "Hallo"
                              << "H a l l o";
        // The typed blank gets a blank on either side, so three stand in a row.
        QTest::newRow("blank counts as a character") << "a b"
                                                     << "a   b";
        QTest::newRow("umlauts") << "Grüß"
                                 << "G r ü ß";
        // The hand and its skin tone are two code points that form one visible character; a blank
        // between them would break the emoji apart.
        QTest::newRow("emoji with skin tone") << "👍🏽!"
                                              << "👍🏽 !";
        // Each flag is a pair of regional letters, so the blank belongs after the second one of a
        // pair.
        QTest::newRow("flag") << "🇩🇪🇦🇹"
                              << "🇩🇪 🇦🇹";
        // The accent is a code point of its own but belongs to the "e" before it.
        QTest::newRow("combining accent") << QStringLiteral("e\u0301x") << QStringLiteral("e\u0301 x");
    }
    void spaced()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(TextLine::spaced(text), shown);
    }

    void letterCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<LetterCase>("letterCase");
        QTest::addColumn<QString>("result");
        QTest::newRow("as typed") << "Hallo Welt" << LetterCase::AsTyped << "Hallo Welt";
        QTest::newRow("lower") << "Hallo Welt" << LetterCase::Lower << "hallo welt";
        QTest::newRow("upper") << "Hallo Welt" << LetterCase::Upper << "HALLO WELT";
        // The sharp s becomes "SS", so the text grows from five to six characters. Case can
        // therefore not be changed one character at a time in place, nor undone from the result.
        QTest::newRow("umlauts upper") << "grüße" << LetterCase::Upper << "GRÜSSE";
        QTest::newRow("umlauts lower") << "ÄÖÜ" << LetterCase::Lower << "äöü";
        QTest::newRow("empty") << "" << LetterCase::Upper << "";
    }
    void letterCase()
    {
        QFETCH(QString, text);
        QFETCH(LetterCase, letterCase);
        QFETCH(QString, result);
        QCOMPARE(TextLine::applyCase(text, letterCase), result);
    }

    void textabstand_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<LetterCase>("letterCase");
        QTest::addColumn<bool>("spacing");
        QTest::addColumn<QString>("label");
        // The stored text is passed by reference and takes on the letter case, but never the added
        // blanks; these go only into the returned label.
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("empty, on") << "" << LetterCase::AsTyped << true << ""
                                   << "";
        QTest::newRow("empty, off") << "" << LetterCase::Upper << false << ""
                                    << "";
        QTest::newRow("one character") << "x" << LetterCase::AsTyped << true << "x"
                                       << "x";
        QTest::newRow("off is the text") << "Hallo" << LetterCase::AsTyped << false << "Hallo"
                                         << "Hallo";
        QTest::newRow("lower stored") << "Hallo" << LetterCase::Lower << true << "h a l l o"
                                      << "hallo";
        QTest::newRow("upper stored") << "Hallo" << LetterCase::Upper << false << "HALLO"
                                      << "HALLO";
    }
    void textabstand()
    {
        QFETCH(QString, stored);
        QFETCH(LetterCase, letterCase);
        QFETCH(bool, spacing);
        QFETCH(QString, label);
        QFETCH(QString, storedAfter);
        // The first call may rewrite "stored" ("Hallo" becomes "hallo"), so the second one starts
        // from the changed text and still has to give the same label.
        QCOMPARE(TextLine::Textabstand(stored, letterCase, spacing), label);
        QCOMPARE(stored, storedAfter);
        // A second call gives the same: the blanks never reach the stored text.
        QCOMPARE(TextLine::Textabstand(stored, letterCase, spacing), label);
        QCOMPARE(stored, storedAfter);
    }

    // The text tab as the user works it: the window keeps the input field, App::Werbetext1,
    // the case option and the spacing box, and shows what the functions return.
    void textLineSession_data()
    {
        // The steps are small commands: "type X" replaces the whole field, "spacing on" and
        // "spacing off" set the box, "switch on" shows the line again, and any other word chooses
        // a letter case.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("field");

        QTest::newRow("cases, spacing off") << QStringList{"type Hallo", "klein"} << "hallo"
                                            << "hallo"
                                            << "Hallo";
        QTest::newRow("klein then GROSS") << QStringList{"type Hallo", "klein", "GROSS"} << "HALLO"
                                          << "HALLO"
                                          << "Hallo";
        // "Textfeld" has to start from the input field: the stored text is "HALLO" by then and no
        // longer knows which letters were capitals.
        QTest::newRow("back to as typed") << QStringList{"type Hallo", "klein", "GROSS", "Textfeld"} << "Hallo"
                                          << "Hallo"
                                          << "Hallo";
        QTest::newRow("klein, spacing on") << QStringList{"type Hallo", "klein", "spacing on"} << "h a l l o"
                                           << "hallo"
                                           << "Hallo";
        QTest::newRow("klein, spacing on and off")
            << QStringList{"type Hallo", "klein", "spacing on", "spacing off"} << "hallo"
            << "hallo"
            << "Hallo";
        // If the blanks ever reached the stored text, each round of switching would add more of
        // them, and switching off could not bring "Hallo Welt" back.
        QTest::newRow("spacing toggled many times")
            << QStringList{"type Hallo Welt", "spacing on", "spacing off", "spacing on", "spacing off", "spacing on"}
            << "H a l l o   W e l t"
            << "Hallo Welt"
            << "Hallo Welt";
        QTest::newRow("case changes while spaced")
            << QStringList{"type Hallo", "spacing on", "GROSS", "klein", "Textfeld", "GROSS"} << "H A L L O"
            << "HALLO"
            << "Hallo";
        QTest::newRow("typing while spaced") << QStringList{"spacing on", "type H", "type Ha", "type Hal"} << "H a l"
                                             << "Hal"
                                             << "Hal";
        // Showing the line twice in a row must not space it twice or lose the chosen letter case.
        QTest::newRow("switched off and on while spaced")
            << QStringList{"type Hallo", "spacing on", "klein", "switch on", "switch on"} << "h a l l o"
            << "hallo"
            << "Hallo";
        QTest::newRow("as typed after spacing off")
            << QStringList{"type Hallo", "GROSS", "spacing on", "Textfeld", "spacing off"} << "Hallo"
            << "Hallo"
            << "Hallo";
    }
    void textLineSession()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, label);
        QFETCH(QString, stored);
        QFETCH(QString, field);

        // These five variables stand in for what the window keeps between two actions; "shown" is
        // the label and is rewritten by each step.
        QString input;
        QString werbetext;
        QString shown;
        LetterCase letterCase = LetterCase::AsTyped;
        bool spacing = false;
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("type "))) {
                input = step.mid(5);
                shown = TextLine::fieldChanged(input, werbetext, letterCase, spacing);
            } else if (step == QLatin1String("switch on")) {
                shown = TextLine::fieldChanged(input, werbetext, letterCase, spacing);
            } else if (step.startsWith(QLatin1String("spacing "))) {
                spacing = step.endsWith(QLatin1String("on"));
                shown = TextLine::Textabstand(werbetext, letterCase, spacing);
            } else {
                // A word that is not known ends up as AsTyped, so a new kind of step needs a
                // branch of its own above this one.
                letterCase = step == QLatin1String("klein")   ? LetterCase::Lower
                             : step == QLatin1String("GROSS") ? LetterCase::Upper
                                                              : LetterCase::AsTyped;
                // The input is passed along because a new case is worked out from what was typed
                // and not from the stored text.
                shown = TextLine::caseSelected(letterCase, input, werbetext, spacing);
            }
            // Checked after each step, so the failing one is named. "Hallo Welt" spaced out has
            // three blanks in a row, and a double blank in the stored text that was not typed
            // shows that the spacing leaked into it.
            QVERIFY2(!werbetext.contains(QLatin1String("  ")) || input.contains(QLatin1String("  ")), qPrintable(step));
        }
        QCOMPARE(shown, label);
        QCOMPARE(werbetext, stored);
        // None of the functions may change the input field: it keeps the text as typed, whatever
        // case and spacing are chosen.
        QCOMPARE(input, field);
    }
};

// A class with Q_OBJECT that is defined in a source file needs its moc output included at the end,
// as below; without it the meta-object code is missing and the program does not link.
VELTRANO_TEST_MAIN(TestGeneration)
#include "tst_generation.moc"
