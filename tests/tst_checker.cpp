// The code checker window: pictures of every kind through both test procedures, and the
// ways a picture gets into the check zone.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <zint.h>

#include "support/LargestExport.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "support/WidgetTestKit.h"

#include "canvas/BackgroundPicture.h"
#include "checker/CheckZone.h"
#include "checker/CheckerPicture.h"
#include "checker/CheckerRunner.h"
#include "checker/RadioGroup.h"
#include "checker/SplitButton.h"
#include "checker/frmChecker.h"
#include "forms/ControlTable.h"
#include "generation/QrEncoder.h"
#include "support/TestPlatform.h"
#include "widgets/CustomCheckBox.h"

namespace {

// Every picture that code() draws carries this text. The ü makes it non-ASCII, so a reader that
// decodes the bytes with the wrong character set fails the comparisons. The rows for these codes
// also expect hasECI to be "True".
const QString Payload = QStringLiteral("Veltrano prüft");

// Draws Payload with the program's own encoder, so the tests read what the program itself
// produces. The result is RGB32, which has no alpha; transparentCode() converts it before it can
// punch holes. A different scale gives a picture of another size, which lets a test tell a new
// picture from the one before.
QImage code(int scale = 6)
{
    QrStyle style;
    style.scale = scale;
    return QrEncoder::raster(Payload, style).image.convertToFormat(QImage::Format_RGB32);
}

// A grey, grainy picture: no code anywhere.
QImage noise(int side = 300)
{
    // The fixed seed gives the same grain on each run, so a verdict on this picture can be
    // repeated.
    QRandomGenerator random(7);
    QImage picture(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The value climbs from left to right and has grain on top: 90 + 0..79 + 0..59, so it
            // lies between 90 and 228. The channels derived from it reach from 80 to 233 and stay
            // within a byte without clamping.
            const int v = 90 + x * 80 / side + int(random.bounded(60));
            picture.setPixel(x, y, qRgb(v, v - 10, v + 5));
        }
    }
    return picture;
}

// A photo-like picture: a small code, turned a little, on a grainy background.
QImage photo()
{
    QImage picture = noise(480);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moving the origin to the middle of the 480 x 480 picture makes the rotation turn about that
    // middle. The code is then drawn from minus half its size, here (-100, -100). Its corners are
    // about 141 pixels from the centre, less than 240, so turning cuts nothing off.
    painter.translate(240, 240);
    painter.rotate(12);
    const QImage small = code(4); // 200 x 200
    painter.drawImage(-small.width() / 2, -small.height() / 2, small);
    return picture;
}

// A Code 128 barcode on a white 200 x 200 picture.
QImage code128()
{
    // The symbol is owned here and must be released with ZBarcode_Delete. Its bitmap belongs to it
    // and goes with it.
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = BARCODE_CODE128;
    symbol->scale = 0.5f;
    symbol->whitespace_width = 10;
    const QByteArray data("ABC-123");
    QImage bars;
    // zint returns values below 5 for success and for mere warnings, and the bitmap is usable in
    // both cases. The QImage only wraps the symbol's memory, so copy() has to come before the
    // symbol is deleted. The row length is given because zint packs rows tightly: 101 pixels take
    // 303 bytes, while QImage would otherwise assume rows padded to 304.
    if (ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()),
                                   0)
        < 5)
        bars = QImage(reinterpret_cast<const uchar*>(symbol->bitmap), symbol->bitmap_width, symbol->bitmap_height,
                      symbol->bitmap_width * 3, QImage::Format_RGB888)
                   .copy();
    ZBarcode_Delete(symbol);
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Centres the bars. The white left around them serves as the quiet zone that a reader needs to
    // find the start and the end of a linear code.
    painter.drawImage((200 - bars.width()) / 2, (200 - bars.height()) / 2, bars);
    return picture;
}

// A bar code as the zint tool draws it at that scale, with its quiet zones.
QImage zintPicture(int symbology, const QByteArray& data, int scale)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->scale = float(scale);
    // The flag is added with |= so that the options set by ZBarcode_Create stay in force.
    symbol->output_options |= BARCODE_QUIET_ZONES;
    QImage picture;
    if (ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()),
                                   0)
        < 5)
        picture = QImage(reinterpret_cast<const uchar*>(symbol->bitmap), symbol->bitmap_width, symbol->bitmap_height,
                         symbol->bitmap_width * 3, QImage::Format_RGB888)
                      .copy();
    // If encoding failed, the picture is still null at this point and is returned so; the tests
    // that call this function check for that first.
    ZBarcode_Delete(symbol);
    return picture;
}

// The checksum of a PNG chunk (type and data).
quint32 crc32(const QByteArray& bytes)
{
    // Works bit by bit with the reflected polynomial. The register starts with all bits set and is
    // inverted at the end, as PNG requires; leaving out either step gives a checksum that a PNG
    // reader rejects.
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        // The cast matters where char is signed: the byte 0x89 would otherwise widen to 0xffffff89
        // and disturb the upper 24 bits of the register.
        crc ^= quint8(byte);
        // The mask 0 - (crc & 1) is all ones when the lowest bit is set and zero when it is not,
        // so the polynomial is applied only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims a colour picture of that size, with no pixel data.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // The length 16 is stated because the literal contains zero bytes; without it the array would
    // end after the 8 signature bytes. Then come the chunk length 13 (four bytes each for width
    // and height and the five added below) and the chunk type.
    QByteArray header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width comes first, then height, each with its highest byte first. 60000 is 0xEA60 and is
    // written as 00 00 EA 60.
    for (const quint32 side : {width, height}) {
        for (int shift : {24, 16, 8, 0})
            header += char((side >> shift) & 0xff);
    }
    // Eight bits a channel, colour type 2 (RGB), then the standard compression and filter methods
    // and no interlacing.
    header += QByteArray("\x08\x02\0\0\0", 5);
    // The checksum covers the chunk's type and data but not its length, so the 8 signature bytes
    // and the 4 length bytes are skipped. It must be taken before anything else is appended.
    const quint32 crc = crc32(header.mid(12));
    for (int shift : {24, 16, 8, 0})
        header += char((crc >> shift) & 0xff);
    // The reader looks at the header up to the first data chunk.
    for (const QByteArray& type : {QByteArray("IDAT"), QByteArray("IEND")}) {
        // Both chunks are empty: four zero bytes of length, the type, and a checksum over the type
        // alone. Decoding therefore fails for lack of pixels, while the size in the header can
        // still be read.
        header += QByteArray(4, '\0') + type;
        const quint32 sum = crc32(type);
        for (int shift : {24, 16, 8, 0})
            header += char((sum >> shift) & 0xff);
    }
    return header;
}

// 60000 x 60000 pixels.
QByteArray hugePng()
{
    // That is 3.6 billion pixels, about 36 times the 100,663,296 that
    // pictureLimitIsTheProgramsOne() takes as the limit. The file itself is well under 100 bytes,
    // so it can only be refused for its claimed dimensions and not for its length.
    return pngHeader(60000, 60000);
}

// The code stretched across a large light picture, so the zone shows it square.
QImage stretchedCode(const QSize& size, QImage::Format format = QImage::Format_RGB32)
{
    QImage large(size, format);
    QPainter painter(&large);
    // A new QImage holds undefined pixels, so the whole area is painted before the code goes on
    // top.
    painter.fillRect(large.rect(), QColor(250, 250, 245));
    // Leaves a twentieth of each side free as a margin. At 6000 x 6000 the code lies at (300, 300)
    // and is 5400 x 5400; at 8000 x 6000 it lies at (400, 300) and is 7200 x 5400, wider than high
    // until the zone squeezes the picture back to a square.
    painter.drawImage(QRect(size.width() / 20, size.height() / 20, size.width() * 9 / 10, size.height() * 9 / 10),
                      code());
    return large;
}

// The code with a transparent background: transparent black around and between the modules.
QImage transparentCode()
{
    // RGB32 cannot store transparency, so the picture gets an alpha channel first.
    QImage picture = code().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Light pixels become transparent with black as their hidden colour, while the dark
            // modules stay opaque. A reader that ignored alpha, or laid the picture on black,
            // would see one dark area and find no code; it is readable only when laid on a light
            // ground.
            if (qGray(picture.pixel(x, y)) > 128)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return picture;
}

// The window shows a verdict's colour through the label's palette, so the tests read it from
// there.
QColor colourOf(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// Blue stands only for a QR code that was read. Red covers the rest: another kind of code, no code
// found and no readable picture. Black belongs to the empty window and grey to a check still
// running.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
// Said wherever nothing is found: the reader's Micro QR part is off.
const QString MicroQrNote = QStringLiteral("Micro-QR-Codes werden nicht geprüft.");

} // namespace

// Drives the checker through its widgets and reads the result from the verdict label, the text,
// the detail list and the result canvas. Each test row gets a new window and a cleared test
// platform from init(), but shares the picture files that initTestCase() writes. Checks run beside
// the window, so a test has to call settle() between starting one and comparing its verdict;
// comparisons made before that see the "checking" state.
class TestChecker : public QObject
{
    Q_OBJECT

private:
    // Holds the pictures of the whole run and is deleted with this object. A test that overwrites
    // or adds a file here changes it for the tests that follow.
    QTemporaryDir m_dir;
    // Answers the dialogs and menus the window opens, and records messages, sounds and opened
    // addresses. It is declared before the window, so it is destroyed after it.
    TestPlatform m_platform;
    std::unique_ptr<frmChecker> m_window;
    // The picture that "insert from mask" delivers. The callback set up in init() reads it when
    // called, so a test can change it after the window has been built.
    QImage m_preview;

    QString file(const QString& name) const { return m_dir.filePath(name); }
    // Finds a detail by the name in the first column and returns the second column of the first
    // row that matches.
    QString rowValue(const QString& key) const
    {
        for (int i = 0; i < m_window->List->topLevelItemCount(); ++i) {
            if (m_window->List->topLevelItem(i)->text(0) == key)
                return m_window->List->topLevelItem(i)->text(1);
        }
        // A visible marker instead of an empty string, so that a comparison which fails shows
        // whether the row was missing or only had no value.
        return QStringLiteral("<no row>");
    }
    // Until the verdict of the test just started is in: the tests read beside the window.
    void settle(frmChecker* window = nullptr)
    {
        // Without an argument the window of the current test is meant; tests that build their own
        // window pass it. The wait runs the event loop, which lets the reader's result arrive, and
        // ends as soon as the check is over; the 60 seconds are only the upper limit.
        window = window ? window : m_window.get();
        QTRY_VERIFY_WITH_TIMEOUT(!window->checking(), 60000);
    }
    void openFile(const QString& path)
    {
        // The answer has to be in place before the click, because the dialog is asked for while
        // the click is handled. An empty path stands for a cancelled dialog.
        m_platform.fileAnswer = path;
        m_window->Button3->click();
        settle();
    }
    // The index counts from 0, while the verdicts speak of test procedures 1 and 2. It clicks the
    // option as a user would, and with a picture in the zone a change of procedure checks that
    // picture again, hence the settle() at the end.
    void chooseTest(int index)
    {
        m_window->RadioGroup1->option(index)->click();
        QCOMPARE(m_window->RadioGroup1->SelectedIndex(), index);
        settle();
    }
    // For a check that has ended, whether the verdict is good or bad. In both cases the result
    // canvas must show something, which sets it apart from expectNeutral(). A comparison that
    // fails here leaves only this helper; the calling test goes on, but is reported as failed.
    void expectVerdict(const QString& text, const QColor& colour, const QString& content)
    {
        QCOMPARE(m_window->lblCodeType->text(), text);
        QCOMPARE(colourOf(m_window->lblCodeType), colour);
        QCOMPARE(m_window->TextArea1->toPlainText(), content);
        QVERIFY(!m_window->canErgebnis->Backdrop().isNull());
    }

    // The state before any picture was given and after the zone was emptied: no verdict, black
    // text colour, no content, no details and an empty result canvas. Call it after settle() or
    // once checking() is false, as a running check shows its own text.
    void expectNeutral()
    {
        QCOMPARE(m_window->lblCodeType->text(), QString());
        QCOMPARE(colourOf(m_window->lblCodeType), QColor(0, 0, 0));
        QCOMPARE(m_window->TextArea1->toPlainText(), QString());
        QCOMPARE(m_window->List->topLevelItemCount(), 0);
        QVERIFY(m_window->canErgebnis->Backdrop().isNull());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Which formats can be written depends on the Qt plugins installed. pictures_data()
        // filters the same list in the same way, so it asks only for files that were made here.
        const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
        for (const char* format : {"png", "jpeg", "bmp", "tiff", "webp", "gif"}) {
            if (writable.contains(format))
                QVERIFY(code().save(file(QStringLiteral("code.") + QString::fromLatin1(format)), format));
        }
        QVERIFY(photo().save(file(QStringLiteral("photo.png"))));
        QVERIFY(noise().save(file(QStringLiteral("nocode.png"))));
        // Kept in a variable so that it can be checked before it is saved.
        const QImage bars = code128();
        QVERIFY(!bars.isNull());
        QVERIFY(bars.save(file(QStringLiteral("code128.png"))));
        QVERIFY(transparentCode().save(file(QStringLiteral("transparent.png"))));
        // Begins with a proper PNG signature, so it passes for a PNG by its first bytes and fails
        // only when decoded. The next file has the right name but not even the signature. Both are
        // closed at the end of this function, which puts their bytes on disk before any test opens
        // them.
        QFile broken(file(QStringLiteral("broken.png")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'x'));
        QFile text(file(QStringLiteral("x.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Dies ist kein Bild.\r\n");
    }

    void init()
    {
        // Expected texts are German, and some tests switch the language, which would otherwise
        // carry over into the next test.
        useLanguage(QStringLiteral("DE"));
        // This setting lives in the App object, not in the window, and helpIconAndTakeOver() turns
        // it on. It is reset before the window is built, because a new window takes its check box
        // from it.
        App::instance()->CheckerQRuebernehmen = false;
        // Assigning a new object clears the messages, sounds and menu choices of the test before,
        // while the address passed to setInstance() stays the same.
        m_platform = TestPlatform();
        Platform::setInstance(&m_platform);
        m_preview = code();
        CheckerInput input;
        // Hands over the picture at once, within the call, and needs no main window for it.
        input.handOutPreview = [this](QWidget*, const CheckerInput::Take& take) { take(m_preview); };
        // Built last: the language, the setting and the platform have to be in place when the
        // window is constructed.
        m_window = std::make_unique<frmChecker>(input);
    }

    void cleanup()
    {
        // The window goes first, so that anything it still does while closing finds the platform
        // in place.
        m_window.reset();
        Platform::setInstance(nullptr);
    }

    void pictures_data()
    {
        // Each row holds the expectations for both procedures, since one run of the test sends the
        // same picture through each. An empty text1 on a failed row means that the exact reason is
        // not compared, only that one is given.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("verdict1");
        QTest::addColumn<bool>("ok1");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("verdict2");
        QTest::addColumn<bool>("ok2");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QString>("kind2");
        QTest::addColumn<QString>("eci2");

        const QString ok1 = QStringLiteral("QR-Code erkannt im Testverfahren 1.");
        const QString ok2 = QStringLiteral("QR-Code erkannt im Testverfahren 2.");
        const QString none1 = QStringLiteral("Keinen lesbaren Code im Testverfahren 1 erkannt!");
        const QString none2 = QStringLiteral("Keinen lesbaren Code im Testverfahren 2 erkannt!");
        const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
        for (const char* format : {"png", "jpeg", "bmp", "tiff", "webp", "gif"}) {
            if (!writable.contains(format))
                continue; // Qt writes no GIF
            // The + binds more tightly than <<, so the file name is put together before it enters
            // the row.
            QTest::addRow("code as %s", format) << QStringLiteral("code.") + QString::fromLatin1(format) << ok1 << true
                                                << Payload << ok2 << true << Payload << "QRCode"
                                                << "True";
        }
        QTest::newRow("photo with a small turned code")
            << "photo.png" << ok1 << true << Payload << ok2 << true << Payload << "QRCode"
            << "True";
        // Checked on white, as it is shown everywhere, not over what lay behind it.
        QTest::newRow("transparent background")
            << "transparent.png" << ok1 << true << Payload << ok2 << true << Payload << "QRCode"
            << "True";
        // The details of a reading without a result still name a format, "None".
        QTest::newRow("no code") << "nocode.png" << none1 << false << "" << none2 << false << ""
                                 << "None"
                                 << "False";
        // A code that was read but is no QR code counts as a failure and is shown in red, yet its
        // content appears in the text all the same.
        QTest::newRow("Code 128") << "code128.png"
                                  << "Kein QR-Code: Code128 erkannt im Testverfahren 1." << false << "ABC-123"
                                  << "Kein QR-Code: Code128 erkannt im Testverfahren 2." << false << "ABC-123"
                                  << "Code128"
                                  << "False";
    }

    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, verdict1);
        QFETCH(bool, ok1);
        QFETCH(QString, text1);
        QFETCH(QString, verdict2);
        QFETCH(bool, ok2);
        QFETCH(QString, text2);

        openFile(file(name));
        QVERIFY(!m_window->picture().isNull());
        QCOMPARE(m_window->lblCodeType->text(), verdict1);
        QCOMPARE(colourOf(m_window->lblCodeType), ok1 ? Blue : Red);
        if (ok1 || !text1.isEmpty())
            QCOMPARE(m_window->TextArea1->toPlainText(), text1);
        else // why nothing was read: a picture, but no code in it, and what is not looked for
            QVERIFY2(m_window->TextArea1->toPlainText().size() > MicroQrNote.size() + 1
                         && m_window->TextArea1->toPlainText().endsWith(QLatin1Char('\n') + MicroQrNote),
                     qPrintable(m_window->TextArea1->toPlainText()));
        // Only procedure 2 fills the detail list; after procedure 1 it has to be empty.
        QCOMPARE(m_window->List->topLevelItemCount(), 0);

        // No file is opened again: choosing the other procedure checks the picture already in the
        // zone.
        chooseTest(1);
        QFETCH(QString, kind2);
        // Where nothing is found, procedure 2 shows the Micro QR note alone, while procedure 1
        // puts a reason on the line above it.
        expectVerdict(verdict2, ok2 ? Blue : Red, kind2 == QLatin1String("None") ? MicroQrNote : text2);
        // The number of rows does not depend on the result. There are 17, from "Text" at index 0
        // to "Position BottomRight" at index 16, even when no code was found.
        QCOMPARE(m_window->List->topLevelItemCount(), 17);
        QCOMPARE(m_window->List->topLevelItem(0)->text(0), QStringLiteral("Text"));
        QCOMPARE(m_window->List->topLevelItem(0)->text(1), text2);
        QTEST(rowValue(QStringLiteral("Format")), "kind2");
        // zxing-cpp's own result fields, not placeholders.
        QTEST(rowValue(QStringLiteral("hasECI")), "eci2");
        QCOMPARE(rowValue(QStringLiteral("isMirrored")), QStringLiteral("False"));
        QCOMPARE(rowValue(QStringLiteral("isInverted")), QStringLiteral("False"));
        QCOMPARE(rowValue(QStringLiteral("Error Type")), QStringLiteral("0"));
        QCOMPARE(m_window->List->topLevelItem(16)->text(0), QStringLiteral("Position BottomRight"));
        if (ok2) {
            // "]Q" is the standard symbology identifier prefix of QR codes; the character after it
            // varies with the encoding and is left open.
            QVERIFY(rowValue(QStringLiteral("Identifier")).startsWith(QStringLiteral("]Q")));
            QVERIFY(!rowValue(QStringLiteral("ecLevel")).isEmpty());
            // The 12 degrees are those by which photo() turns its code. The other QR pictures
            // stand upright and give 0.
            QCOMPARE(rowValue(QStringLiteral("orientation")),
                     name.startsWith(QStringLiteral("photo")) ? QStringLiteral("12") : QStringLiteral("0"));
            // The corners lie inside the picture and span the code.
            const QRect inside(QPoint(0, 0), m_window->picture().size());
            QList<QPoint> corners;
            for (const char* key :
                 {"Position TopLeft", "Position TopRight", "Position BottomLeft", "Position BottomRight"}) {
                // A corner is written as "x/y", for example "40/52". The list keeps the order top
                // left, top right, bottom left, so indexes 1 and 2 are compared with 0 below for
                // width and height.
                const QStringList xy = rowValue(QString::fromLatin1(key)).split(QLatin1Char('/'));
                QCOMPARE(xy.size(), 2);
                corners << QPoint(xy[0].toInt(), xy[1].toInt());
                QVERIFY2(inside.contains(corners.last()), key);
            }
            // The 50 pixels are a loose lower bound. They rule out four corners that fall on one
            // point without fixing the exact place of the code.
            QVERIFY(corners[1].x() - corners[0].x() > 50);
            QVERIFY(corners[2].y() - corners[0].y() > 50);
        }

        // Back to test 1: the list is emptied and test 1 runs again.
        chooseTest(0);
        QCOMPARE(m_window->List->topLevelItemCount(), 0);
        QCOMPARE(m_window->lblCodeType->text(), verdict1);
    }

    // Large pictures of linear codes once ended the whole program inside the reader library
    // (it found the code twice and failed an assertion); every kind at every scale is read.
    void barcodesOfEveryKindAndScale_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("scale");
        // Test 1 reads the picture as the zone shows it: ZBar knows no DataMatrix, PDF417 or
        // Aztec, and the long Code 128 squeezed into the square zone is too narrow to read.
        QTest::addColumn<bool>("zbarReads");

        struct Kind
        {
            const char* name;
            int symbology;
            const char* data;
            bool zbarReads;
        };
        // zint gets 12 digits for the EAN-13 and adds the check digit itself: 20 from the odd
        // places plus 3 x 23 from the even ones makes 89, and 1 is missing to 90. With ten scales
        // for each of the six kinds, the table gives 60 rows.
        const Kind kinds[] = {
            {"EAN-13", BARCODE_EANX, "400638133393", true},           {"Code 128", BARCODE_CODE128, "Hello-128", false},
            {"DataMatrix", BARCODE_DATAMATRIX, "Veltrano-DM", false}, {"PDF417", BARCODE_PDF417, "Veltrano-PDF", false},
            {"Aztec", BARCODE_AZTEC, "Veltrano-Aztec", false},        {"QR", BARCODE_QRCODE, "Veltrano-QR", true},
        };
        for (const Kind& kind : kinds) {
            for (int scale = 1; scale <= 10; ++scale)
                QTest::addRow("%s at scale %d", kind.name, scale)
                    << kind.symbology << QByteArray(kind.data) << scale << kind.zbarReads;
        }
    }

    void barcodesOfEveryKindAndScale()
    {
        QFETCH(int, symbology);
        QFETCH(QByteArray, data);
        QFETCH(int, scale);
        QFETCH(bool, zbarReads);

        const QImage picture = zintPicture(symbology, data, scale);
        QVERIFY(!picture.isNull());
        // Each row writes over the same file, so the window opens it only after the save has
        // succeeded.
        const QString path = file(QStringLiteral("zint.png"));
        QVERIFY(picture.save(path));
        // The EAN-13 check digit is part of what is read.
        const QString expected = symbology == BARCODE_EANX ? QString::fromLatin1(data) + QLatin1Char('1')
                                                           : QString::fromLatin1(data);
        const bool qr = symbology == BARCODE_QRCODE;

        openFile(path);
        const QString verdict1 = m_window->lblCodeType->text();
        // The flag speaks of procedure 1 only. Where ZBar cannot read the kind, the exact failure
        // text is required, so a kind that becomes readable there shows up as a failed row and the
        // table has to be changed.
        if (zbarReads) {
            QVERIFY2(verdict1.startsWith(qr ? QStringLiteral("QR-Code erkannt") : QStringLiteral("Kein QR-Code:")),
                     qPrintable(verdict1));
            QCOMPARE(m_window->TextArea1->toPlainText(), expected);
        } else {
            QCOMPARE(verdict1, QStringLiteral("Keinen lesbaren Code im Testverfahren 1 erkannt!"));
        }

        // Procedure 2 must read each row, whatever the flag says.
        chooseTest(1);
        const QString verdict2 = m_window->lblCodeType->text();
        QVERIFY2(verdict2.startsWith(qr ? QStringLiteral("QR-Code erkannt") : QStringLiteral("Kein QR-Code:")),
                 qPrintable(verdict2));
        QVERIFY2(verdict2.endsWith(QStringLiteral("im Testverfahren 2.")), qPrintable(verdict2));
        QCOMPARE(m_window->TextArea1->toPlainText(), expected);
    }

    void brokenAndRefusedFiles_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("recognised");
        QTest::addColumn<QString>("failed");
        const QString ok1 = QStringLiteral("QR-Code erkannt im Testverfahren 1.");
        const QString ok2 = QStringLiteral("QR-Code erkannt im Testverfahren 2.");
        // The headline names the cause as the text does: no picture, not a picture without a code.
        const QString none1 = QStringLiteral("Kein lesbares Bild für Testverfahren 1!");
        const QString none2 = QStringLiteral("Kein lesbares Bild für Testverfahren 2!");
        QTest::newRow("test 1, truncated PNG") << 0 << "broken.png" << ok1 << none1;
        QTest::newRow("test 1, text file named .png") << 0 << "x.png" << ok1 << none1;
        QTest::newRow("test 2, truncated PNG") << 1 << "broken.png" << ok2 << none2;
        QTest::newRow("test 2, text file named .png") << 1 << "x.png" << ok2 << none2;
    }

    void brokenAndRefusedFiles()
    {
        QFETCH(int, test);
        QFETCH(QString, name);
        // The procedure is chosen first and a good code is read with it, so there is a verdict and
        // a text that the bad file then has to displace.
        chooseTest(test);
        openFile(file(QStringLiteral("code.png")));
        QTEST(m_window->lblCodeType->text(), "recognised");

        // A file that is no picture empties the zone, and the test fails: nothing of the
        // code read before stays. The text says the file is no picture, in either procedure,
        // not that a picture held no code.
        openFile(file(name));
        QVERIFY(m_window->picture().isNull());
        QTEST(m_window->lblCodeType->text(), "failed");
        QCOMPARE(m_window->TextArea1->toPlainText(), QStringLiteral("Kein lesbares Bild zum Prüfen."));
        QCOMPARE(colourOf(m_window->lblCodeType), Red);
        QVERIFY(!m_window->TextArea1->toPlainText().contains(Payload));
        QCOMPARE(m_window->List->topLevelItemCount(), 0);
        // A file that is no picture is reported in the window alone. A message box is kept for
        // pictures that are too large, as veryLargePicturesAreRefused() checks.
        QVERIFY(m_platform.messages.isEmpty());

        // Cancelling the dialog changes nothing.
        openFile(QString());
        QTEST(m_window->lblCodeType->text(), "failed");
        QVERIFY(m_platform.messages.isEmpty());
    }

    // Neither reader looks for Micro QR codes: where nothing is found, the window says so
    // instead of calling the code unreadable without a word.
    void microQrIsSaidToBeUnchecked_data()
    {
        QTest::addColumn<int>("test");
        QTest::newRow("test 1") << 0;
        QTest::newRow("test 2") << 1;
    }

    void microQrIsSaidToBeUnchecked()
    {
        QFETCH(int, test);
        const QImage micro = zintPicture(BARCODE_MICROQR, "12345", 5);
        QVERIFY(!micro.isNull());
        const QString path = file(QStringLiteral("micro.png"));
        QVERIFY(micro.save(path));
        chooseTest(test);
        openFile(path);
        QCOMPARE(m_window->lblCodeType->text(),
                 QStringLiteral("Keinen lesbaren Code im Testverfahren %1 erkannt!").arg(test + 1));
        QCOMPARE(colourOf(m_window->lblCodeType), Red);
        // Compares only the end of the text, because procedure 1 writes a reason before the note
        // and procedure 2 does not.
        QVERIFY2(m_window->TextArea1->toPlainText().endsWith(MicroQrNote),
                 qPrintable(m_window->TextArea1->toPlainText()));
        QVERIFY(m_platform.messages.isEmpty());
        saveScreenshot(*m_window, QStringLiteral("frmChecker-microqr-%1").arg(test + 1));
    }

    // The open dialog starts on every picture the checker reads, so a folder of them shows
    // them; the program's own kinds follow.
    void openDialogShowsPicturesFirst()
    {
        // Cancelling is enough here: the platform has recorded the filter by then, and nothing is
        // loaded.
        openFile(QString());
        const QStringList filters = m_platform.lastFilter().split(QStringLiteral(";;"));
        const QString first = filters.constFirst();
        QVERIFY2(first.startsWith(QStringLiteral("Bilder (")) && first.endsWith(QLatin1Char(')')), qPrintable(first));
        // From "Bilder (*.png *.jpg)" section() takes what follows the bracket, chopped(1) drops
        // the closing one, and the split leaves "*.png" and "*.jpg". Comparing whole patterns
        // keeps "*.jpg" from being found inside a longer one.
        const QStringList patterns = first.section(QLatin1Char('('), 1).chopped(1).split(QLatin1Char(' '));
        // The list above names formats that may be absent from an installation; a pattern is
        // demanded only where Qt has a reader for it.
        const QList<QByteArray> readable = QImageReader::supportedImageFormats();
        for (const char* format : {"png", "jpg", "jpeg", "bmp", "gif", "tif", "tiff", "webp", "svg"}) {
            if (readable.contains(format))
                QVERIFY2(patterns.contains(QStringLiteral("*.") + QString::fromLatin1(format)), format);
        }
        // Every name of a kind it reads, not only the one Qt lists.
        for (const char* other : {"*.jpe", "*.jfif", "*.dib"})
            QVERIFY2(patterns.contains(QString::fromLatin1(other)), other);
        for (const char* document : {"*.vln", "*.vlnr", "*.txt", "*.pdf", "*.docx"})
            QVERIFY2(!patterns.contains(QString::fromLatin1(document)), document);
        QVERIFY(filters.contains(QStringLiteral("Veltrano Datei (VLN) (*.vln)")));
        QVERIFY(filters.contains(QStringLiteral("image/png (*.png)")));

        // The same JPEG bytes under the rarer ending, so the row shows that such a file is not
        // just listed but also read.
        const QString jpe = file(QStringLiteral("code.jpe"));
        QVERIFY(QFile::copy(file(QStringLiteral("code.jpeg")), jpe));
        openFile(jpe);
        QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("QR-Code erkannt im Testverfahren 1."));
    }

    // A large picture is read beside the window, which says meanwhile that it checks. The
    // verdict of the latest picture wins, however long an earlier reading takes.
    void newerPictureWins()
    {
        // Procedure 2 reads the picture at its full size, so 36 million pixels keep it busy long
        // enough for a second picture to arrive.
        chooseTest(1);
        m_window->DirektCheck(stretchedCode(QSize(6000, 6000)));
        // Compared without settle(): the text, the cursor and the checking state have to change
        // within the call itself, before any event is handled.
        QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("Wird geprüft …"));
        QCOMPARE(m_window->ImageCanvas->cursor().shape(), Qt::BusyCursor);
        QVERIFY(m_window->checking());
        saveScreenshot(*m_window, QStringLiteral("frmChecker-checking"));
        m_window->DirektCheck(noise());
        settle();
        // Checked twice, once when the newer verdict arrives and once after the older reading has
        // ended, since only the second check can show a late result overwriting it.
        const auto expectNoise = [this] {
            QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("Keinen lesbaren Code im Testverfahren 2 erkannt!"));
            QCOMPARE(m_window->TextArea1->toPlainText(), MicroQrNote);
            QCOMPARE(rowValue(QStringLiteral("Format")), QStringLiteral("None"));
            QCOMPARE(m_window->List->topLevelItemCount(), 17);
            QCOMPARE(m_window->ImageCanvas->cursor().shape(), Qt::ArrowCursor);
        };
        expectNoise();
        // The large picture's reading ends later, and is dropped.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        expectNoise();

        // Emptying the zone meanwhile leaves it neutral, whatever is still being read.
        m_window->DirektCheck(stretchedCode(QSize(6000, 6000)));
        // The choice is set before the click, because the menu is answered while the click is
        // handled. Six pixels from the right edge lies on the arrow part of the button, not on the
        // part that pastes.
        m_platform.menuChoice = QStringLiteral("PruefzoneLeeren");
        QTest::mouseClick(m_window->Button4, Qt::LeftButton, {}, QPoint(m_window->Button4->width() - 6, 11));
        // There is no settle() here: emptying the zone has to end the checking state by itself,
        // not through the result of the reading.
        QVERIFY(!m_window->checking());
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        expectNeutral();
    }

    // A window closed while its picture is read goes at once; the reading ends unseen.
    void closedWhileReading()
    {
        CheckerInput input;
        // The window deletes itself when closed, so it must not be held by an owning pointer. The
        // QPointer turns null on deletion, which is what the test waits for below.
        QPointer<frmChecker> window = new frmChecker(input);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->RadioGroup1->setSelectedIndex(1);
        window->DirektCheck(stretchedCode(QSize(6000, 6000)));
        QVERIFY(window->checking());
        QTest::mouseClick(window->Button2, Qt::LeftButton);
        QTRY_VERIFY(!window);
        // The reading outlives its window. Letting it finish and handling the events left over
        // shows that its result reaches nothing that has been deleted and raises no message.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(m_platform.messages.isEmpty());
    }

    void veryLargePicturesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<qint64>("size"); // stretched to this many bytes
        // Two separate limits are tried: the first row is a tiny file that claims too many pixels,
        // the second a file one byte longer than allowed that starts like a PNG.
        const QByteArray header = hugePng();
        QTest::newRow("huge picture") << header << qint64(0);
        QTest::newRow("huge file") << QByteArray("\x89PNG\r\n\x1a\n", 8) << CheckerPicture::MaxFileBytes + 1;
    }

    void veryLargePicturesAreRefused()
    {
        QFETCH(QByteArray, contents);
        QFETCH(qint64, size);
        const QString path = file(QStringLiteral("large.png"));
        {
            // The block closes the file, so its bytes are on disk before the checker opens it.
            QFile large(path);
            QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
            large.write(contents);
            // Extends the file to the wanted length without building its contents in memory.
            if (size > 0)
                QVERIFY(large.resize(size));
        }
        const QImage before = m_window->picture();
        const QString verdict = m_window->lblCodeType->text();
        // The loader is asked directly first. That separates a wrong refusal by the loader from a
        // wrong reaction by the window, which is tested next.
        QCOMPARE(CheckerPicture::fromFile(path).outcome, CheckerPicture::Outcome::TooLarge);
        openFile(path);
        QCOMPARE(m_platform.messages, QStringList{QStringLiteral("Das Bild ist zu groß für die Überprüfung.")});
        // Unlike a file that is no picture, one that is too large leaves the zone and the verdict
        // as they were and is reported in a message box.
        QCOMPARE(m_window->picture(), before);
        QCOMPARE(m_window->lblCodeType->text(), verdict);
        // The refused file stays as it was.
        {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            // For the huge picture size is 0, so the length of the contents counts; for the huge
            // file the stretched size is the larger one.
            QCOMPARE(kept.size(), qMax(size, qint64(contents.size())));
            QCOMPARE(kept.read(contents.size()), contents);
        }
        QFile::remove(path);
    }

    // The largest picture file the program writes itself is read and checked, not refused.
    // Test 2 reads the picture at its full size; test 1 reads the zone, where a code of 177
    // modules a side has too few pixels to a module.
    void largestExportIsChecked()
    {
        const QString path = LargestExport::write(m_dir.path());
        QVERIFY(!path.isEmpty());
        // Chosen before the file is opened, so the large picture is checked only once and by the
        // procedure that can read it.
        chooseTest(1);
        openFile(path);
        QVERIFY2(m_platform.messages.isEmpty(), qPrintable(m_platform.messages.join(QLatin1Char('\n'))));
        QCOMPARE(m_window->picture().size(), QSize(LargestExport::Side, LargestExport::Side));
        expectVerdict(QStringLiteral("QR-Code erkannt im Testverfahren 2."), Blue, LargestExport::payload());
        QFile::remove(path);
    }

    void largePhotoIsChecked_data()
    {
        QTest::addColumn<QSize>("size");
        // Passed as an int, which a test column takes without registering a type, and converted
        // back in the test.
        QTest::addColumn<int>("format"); // a QImage::Format
        // A 48-megapixel phone photo in colour (RGB, four bytes a pixel once read).
        QTest::newRow("phone photo") << QSize(8000, 6000) << int(QImage::Format_RGB888);
        // 64 million pixels, within the program's one picture limit.
        QTest::newRow("8000 x 8000") << QSize(8000, 8000) << int(QImage::Format_Grayscale8);
    }
    void largePhotoIsChecked()
    {
        QFETCH(QSize, size);
        QFETCH(int, format);
        QImage large = stretchedCode(size, QImage::Format(format));
        const QString path = file(QStringLiteral("large-photo.png"));
        QVERIFY(large.save(path, "png"));
        // Frees the pixels before the window loads the file. For the phone photo that is 8000 x
        // 6000 x 3, or 144 million bytes, which would otherwise be held beside the decoded copy.
        large = QImage();

        openFile(path);
        QVERIFY2(m_platform.messages.isEmpty(), qPrintable(m_platform.messages.join(QLatin1Char('\n'))));
        QCOMPARE(m_window->picture().size(), size);
        QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("QR-Code erkannt im Testverfahren 1."));
        QFile::remove(path);
    }

    // The checker takes the pictures the rest of the program takes, and refuses the same as
    // too large: a canvas background is held to the same pixel count.
    void pictureLimitIsTheProgramsOne_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("8000 x 8000") << QSize(8000, 8000) << false;
        // The canvas designer's largest picture: the largest code at the largest scale with
        // its margin.
        QTest::newRow("9456 x 9456, the canvas's largest") << QSize(9456, 9456) << false;
        // The limit is on the number of pixels, not on a side: 12288 x 8192 and 16384 x 6144 both
        // make exactly 100,663,296. One more row of pixels in either shape has to tip it over,
        // while 9456 x 9456 stays below with 89,415,936.
        QTest::newRow("12288 x 8192, the limit") << QSize(12288, 8192) << false;
        QTest::newRow("12288 x 8193") << QSize(12288, 8193) << true;
        QTest::newRow("16384 x 6144, the limit") << QSize(16384, 6144) << false;
        QTest::newRow("16384 x 6145") << QSize(16384, 6145) << true;
    }
    void pictureLimitIsTheProgramsOne()
    {
        QFETCH(QSize, size);
        QFETCH(bool, tooLarge);
        const QByteArray png = pngHeader(size.width(), size.height());
        // Only the header is there: a picture that is not refused fails to decode instead.
        QCOMPARE(CheckerPicture::fromData(png).outcome,
                 tooLarge ? CheckerPicture::Outcome::TooLarge : CheckerPicture::Outcome::NotAPicture);
        // Decoding a bare header fails for the background in each row. Only the wording tells the
        // cases apart: "zu groß" must appear exactly where the checker also answers TooLarge.
        const BackgroundPicture::Result background = BackgroundPicture::decode(png, BackgroundPicture::localFormats());
        QVERIFY(!background.ok());
        QCOMPARE(background.error.contains(QStringLiteral("zu groß")), tooLarge);
    }

    void pastedOrDroppedPictures_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("verdict");
        QByteArray readable;
        {
            // The buffer writes into the byte array and is closed at the end of the block, before
            // the bytes are used in the rows.
            QBuffer buffer(&readable);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(code().save(&buffer, "png"));
        }
        const QString tooLarge = QStringLiteral("Das Bild ist zu groß für die Überprüfung.");
        const QString ok = QStringLiteral("QR-Code erkannt im Testverfahren 1.");
        QTest::newRow("pasted code") << false << readable << QString() << ok;
        QTest::newRow("dropped code") << true << readable << QString() << ok;
        QTest::newRow("pasted, too large") << false << hugePng() << tooLarge << QString();
        QTest::newRow("dropped, too large") << true << hugePng() << tooLarge << QString();
    }

    void pastedOrDroppedPictures()
    {
        QFETCH(bool, dropped);
        QFETCH(QByteArray, png);
        QFETCH(QString, message);
        // Taken before anything is sent, to compare with after a refusal.
        const QImage before = m_window->picture();
        const QString verdictBefore = m_window->lblCodeType->text();
        // The picture comes as the desktop hands it over: encoded PNG bytes.
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), png);
        if (dropped) {
            // A drop is preceded by an enter event, and the zone has to accept that one even when
            // the picture turns out too large: the size is judged only when the picture is taken.
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_window->ImageCanvas, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_window->ImageCanvas, &drop);
            // The events merely borrow the data, so it is deleted here. The clipboard in the other
            // branch takes ownership, and deleting it there would free it twice.
            delete data;
        } else {
            QGuiApplication::clipboard()->setMimeData(data);
            m_window->EditPaste->trigger();
        }
        settle();
        if (message.isEmpty()) {
            QVERIFY(m_platform.messages.isEmpty());
            // Compares the size only, since the picture has been through PNG encoding and may come
            // back in another pixel format.
            QCOMPARE(m_window->picture().size(), code().size());
            QTEST(m_window->lblCodeType->text(), "verdict");
        } else {
            // Refused in words; the picture and its verdict stay.
            QCOMPARE(m_platform.messages, QStringList{message});
            QCOMPARE(m_window->picture(), before);
            QCOMPARE(m_window->lblCodeType->text(), verdictBefore);
        }
    }

    void handOverPassesThePictureDirectly_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("rows");
        QTest::newRow("check tab button: test 2") << 1 << "QR-Code erkannt im Testverfahren 2." << 17;
        QTest::newRow("toolbar: test 1") << 0 << "QR-Code erkannt im Testverfahren 1." << 0;
    }

    void handOverPassesThePictureDirectly()
    {
        QFETCH(int, test);
        // A known text on the clipboard shows that the hand-over does not use the clipboard as a
        // carrier; it must still be there at the end.
        QGuiApplication::clipboard()->setText(QStringLiteral("the user's own text"));
        // The procedure is set before the picture is passed, so the picture is checked once, by
        // the wanted procedure.
        m_window->RadioGroup1->setSelectedIndex(test);
        m_window->DirektCheck(code());
        settle();
        QTEST(m_window->lblCodeType->text(), "verdict");
        QCOMPARE(m_window->TextArea1->toPlainText(), Payload);
        QTEST(m_window->List->topLevelItemCount(), "rows");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own text"));
        QVERIFY(m_platform.sounds.isEmpty());
    }

    void handOverWithoutPictureKeepsTheOpeningVerdict()
    {
        const QString verdict = m_window->lblCodeType->text();
        const QImage placeholder = m_window->picture();
        // A null picture is ignored: it neither empties the zone nor starts a check, so both can
        // be compared at once without settle().
        m_window->DirektCheck(QImage());
        QCOMPARE(m_window->lblCodeType->text(), verdict);
        QCOMPARE(m_window->picture(), placeholder);
    }

    void everyCheckStartsNeutral()
    {
        m_window->DirektCheck(code());
        settle();
        QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("QR-Code erkannt im Testverfahren 1."));
        // No settle() follows on purpose: the next three comparisons look at the moment between
        // the start of the check and its result.
        m_window->DirektCheck(code128());
        // Nothing of the verdict before stays while the reader works: the window says it checks.
        QCOMPARE(m_window->TextArea1->toPlainText(), QString());
        QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("Wird geprüft …"));
        QCOMPARE(colourOf(m_window->lblCodeType), QColor(128, 128, 128));
        settle();
        QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("Kein QR-Code: Code128 erkannt im Testverfahren 1."));
        QCOMPARE(colourOf(m_window->lblCodeType), Red);
        QCOMPARE(m_window->TextArea1->toPlainText(), QStringLiteral("ABC-123"));
        m_window->DirektCheck(noise());
        settle();
        QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("Keinen lesbaren Code im Testverfahren 1 erkannt!"));
        QVERIFY(m_window->TextArea1->toPlainText() != QStringLiteral("ABC-123"));
        // A language code the program has no texts for keeps the German ones.
        useLanguage(QStringLiteral("FR"));
        m_window->DirektCheck(code());
        settle();
        QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("QR-Code erkannt im Testverfahren 1."));
        QCOMPARE(colourOf(m_window->lblCodeType), Blue);
    }

    void paste()
    {
        QGuiApplication::clipboard()->setImage(code(5));
        // The button plays a sound when it pastes; the same command from the menu or by a direct
        // call does not. The count of sounds stays at one through the second paste.
        m_window->Button4->click();
        settle();
        QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("QR-Code erkannt im Testverfahren 1."));
        QCOMPARE(m_platform.sounds, QStringList{"vlnr_slowswoosh.mp3"});

        QGuiApplication::clipboard()->setImage(code());
        QVERIFY(m_window->EditPaste_Action());
        settle();
        QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("QR-Code erkannt im Testverfahren 1."));
        QCOMPARE(m_platform.sounds.size(), 1); // the menu command is silent

        m_window->RadioGroup1->setSelectedIndex(1);
        QGuiApplication::clipboard()->setImage(code128());
        m_window->EditPaste->trigger();
        settle();
        QCOMPARE(rowValue(QStringLiteral("Format")), QStringLiteral("Code128"));
    }

    // A clipboard without a readable picture is said as an opened file that is no picture
    // is: the zone is emptied and the test says there was no picture, in either test and
    // by either way of pasting; nothing of the code read before stays.
    void pasteWithoutAReadablePictureSaysSo_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<bool>("button");        // the paste button, or the menu command (Ctrl+V)
        QTest::addColumn<bool>("brokenPicture"); // cut-off PNG bytes, or text only
        QTest::addColumn<QString>("verdict");
        const QString none1 = QStringLiteral("Kein lesbares Bild für Testverfahren 1!");
        const QString none2 = QStringLiteral("Kein lesbares Bild für Testverfahren 2!");
        QTest::newRow("test 1, button, text only") << 0 << true << false << none1;
        QTest::newRow("test 1, Ctrl+V, text only") << 0 << false << false << none1;
        QTest::newRow("test 1, button, cut-off PNG") << 0 << true << true << none1;
        QTest::newRow("test 2, Ctrl+V, text only") << 1 << false << false << none2;
        QTest::newRow("test 2, button, cut-off PNG") << 1 << true << true << none2;
    }

    void pasteWithoutAReadablePictureSaysSo()
    {
        QFETCH(int, test);
        QFETCH(bool, button);
        QFETCH(bool, brokenPicture);
        // A good code is read first, in the procedure under test, so there is something for the
        // failed paste to clear away.
        chooseTest(test);
        openFile(file(QStringLiteral("code.png")));
        QVERIFY(m_window->lblCodeType->text().startsWith(QStringLiteral("QR-Code erkannt")));
        if (brokenPicture) {
            auto* data = new QMimeData;
            // Offers PNG data by its type and signature, so it is announced as a picture and fails
            // only in decoding. Text alone offers no picture at all, yet both must end in the same
            // verdict.
            data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'x'));
            QGuiApplication::clipboard()->setMimeData(data);
        } else {
            QGuiApplication::clipboard()->setText(QStringLiteral("kein Bild"));
        }
        // The point (11, 11) lies on the left part of the button, which pastes; a click near the
        // right edge would open the menu.
        if (button)
            QTest::mouseClick(m_window->Button4, Qt::LeftButton, {}, QPoint(11, 11));
        else
            m_window->EditPaste->trigger();
        settle();
        QVERIFY(m_window->picture().isNull());
        QTEST(m_window->lblCodeType->text(), "verdict");
        QCOMPARE(m_window->TextArea1->toPlainText(), QStringLiteral("Kein lesbares Bild zum Prüfen."));
        QCOMPARE(colourOf(m_window->lblCodeType), Red);
        QCOMPARE(m_window->List->topLevelItemCount(), 0);
    }

    // A test that breaks off (its reader gave up, memory ran out) says so in a box, whichever
    // test it was, with the cause where one is known; the verdict of the picture before goes.
    void testThatBreaksOffSaysSo_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("test 1, a cause") << 0 << "std::bad_alloc"
                                         << "std::bad_alloc";
        QTest::newRow("test 1, no cause") << 0 << QString() << "Die Prüfung ist fehlgeschlagen.";
        QTest::newRow("test 2, a cause") << 1 << "std::bad_alloc"
                                         << "std::bad_alloc";
    }

    void testThatBreaksOffSaysSo()
    {
        QFETCH(int, test);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        chooseTest(test);
        openFile(file(QStringLiteral("code.png")));
        QVERIFY(m_window->lblCodeType->text().startsWith(QStringLiteral("QR-Code erkannt")));
        // The runner is found as a child of the window and its signal is raised by hand. That
        // brings the failure to the window by its usual way without having to make a reader break
        // off.
        auto* runner = m_window->findChild<CheckerRunner*>();
        QVERIFY(runner);
        CheckerFinding brokenOff;
        // The finding counts procedures from 1, the test column from 0.
        brokenOff.procedure = test + 1;
        brokenOff.failed = true;
        brokenOff.failure = failure;
        emit runner->finished(brokenOff);
        QCOMPARE(m_platform.messages, QStringList{message});
        // A check that broke off leaves no verdict at all, neither good nor bad; the message box
        // is the only report.
        QCOMPARE(m_window->lblCodeType->text(), QString());
        QCOMPARE(m_window->TextArea1->toPlainText(), QString());
    }

    void insertMenu()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Differs in scale from the picture init() prepared, so the comparison below shows that
        // the current value was fetched and not one kept from when the window was built.
        m_preview = code(5);
        m_platform.menuChoice = QStringLiteral("AusMaskeEinfuegen");
        // A press on the arrow part opens the menu.
        QTest::mouseClick(m_window->Button4, Qt::LeftButton, {}, QPoint(m_window->Button4->width() - 6, 11));
        settle();
        QCOMPARE(m_window->picture(), m_preview);
        QCOMPARE(m_window->lblCodeType->text(), QStringLiteral("QR-Code erkannt im Testverfahren 1."));
        // Handed over directly: the user's clipboard keeps what it held.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
        QCOMPARE(m_platform.sounds, QStringList{"vlnr_slowswoosh.mp3"});

        m_platform.menuChoice = QStringLiteral("PruefzoneLeeren");
        QTest::mouseClick(m_window->Button4, Qt::LeftButton, {}, QPoint(m_window->Button4->width() - 6, 11));
        settle();
        QCOMPARE(m_platform.sounds.last(), QStringLiteral("announcement-sound.mp3"));
        QVERIFY(m_window->picture() != m_preview);
        // The sound differs from the one for inserting, and after emptying the window is back in
        // the state it opened in.
        expectNeutral();
    }

    // The arrow's menu from the keyboard, and the button's own keys still pasting.
    void insertButtonKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opensMenu");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    }

    void insertButtonKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opensMenu);
        m_window->show();
        // Focus and key events reach a widget only in the active window, so the test waits for
        // that before it sets the focus.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->DirektCheck(code());
        settle();
        QGuiApplication::clipboard()->setImage(code(5));
        // Set for the pasting keys as well: should Space or Return open the menu by mistake, the
        // zone would be emptied and the comparison below would fail.
        m_platform.menuChoice = QStringLiteral("PruefzoneLeeren");
        m_window->Button4->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), m_window->Button4);
        // Sent to the window and not to the button, so the key takes the same way through
        // shortcuts and focus as one from a keyboard.
        QTest::keyClick(m_window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        settle();
        if (opensMenu) {
            // The empty string in the middle is the separator of the menu.
            QCOMPARE(m_platform.menuSeen, QStringList({"Aus Maske einfügen", "", "Prüfzone leeren"}));
            QCOMPARE(m_platform.sounds, QStringList{"announcement-sound.mp3"});
            expectNeutral();
        } else {
            QVERIFY(m_platform.menuSeen.isEmpty());
            QCOMPARE(m_platform.sounds, QStringList{"vlnr_slowswoosh.mp3"});
            // The two pictures differ in scale, so the size shows that the pasted one replaced the
            // one checked before.
            QCOMPARE(m_window->picture().size(), code(5).size());
        }
        QCOMPARE(QApplication::focusWidget(), m_window->Button4);
    }

    // A screen reader's press of the button is carried out when its turn comes, or not at all:
    // a window that opens in front meanwhile is not pasted under.
    void insertPressIsNotCarriedOutUnderAWindowOpenedMeanwhile()
    {
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QGuiApplication::clipboard()->setImage(code(5));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(m_window->Button4);
        QVERIFY(face && face->actionInterface());
        QWidget front;
        // Two flags, because two things can go wrong: the press may be lost, or it may be carried
        // out while the window in front is already visible.
        bool pasted = false;
        bool pastedUnderAWindow = false;
        connect(m_window->Button4, &QAbstractButton::clicked, this, [&] {
            pasted = true;
            pastedUnderAWindow = front.isVisible();
        });
        // Goes through the accessibility interface, as a screen reader does, and not through
        // click(). The timer below then opens the other window 50 ms later, well inside the 100 ms
        // that a delayed click would take.
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Another press of the same turn opens a window in front of the checker.
        QTimer::singleShot(50, this, [&front] {
            front.setWindowModality(Qt::ApplicationModal);
            front.show();
        });
        QTRY_VERIFY(front.isVisible());
        // Long enough for a click that a press holds back (Qt's takes 100 ms).
        QTest::qWait(300);
        // Together the two checks require that the press was carried out before the window in
        // front appeared.
        QVERIFY(!pastedUnderAWindow);
        QVERIFY(pasted);
        // Hidden again before the check is awaited, so that no modal window stands over the
        // checker when the test ends.
        front.hide();
        settle();
    }

    // A row's value in a box, by a double click on the row or, with the row selected, by
    // Return or Enter.
    void detailRowValue_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("double click") << "double click" << true << QStringList{"QRCode"};
        QTest::newRow("Return") << "Return" << true << QStringList{"QRCode"};
        QTest::newRow("Enter") << "Enter" << true << QStringList{"QRCode"};
        QTest::newRow("Return, no row selected") << "Return" << false << QStringList();
    }

    void detailRowValue()
    {
        QFETCH(QString, input);
        QFETCH(bool, selected);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        chooseTest(1);
        m_window->DirektCheck(code());
        settle();
        // Row 1 is the format, whose value "QRCode" is what the message has to show. The details
        // exist only because procedure 2 was chosen above.
        QTreeWidgetItem* format = m_window->List->topLevelItem(1);
        QVERIFY(format);
        const QPoint at = m_window->List->visualItemRect(format).center();
        QWidget* rows = m_window->List->viewport();
        // One real click makes the row current and selected and brings the focus to the list,
        // which the keys below depend on.
        QTest::mouseClick(rows, Qt::LeftButton, {}, at);
        QCOMPARE(m_window->List->currentItem(), format);
        QCOMPARE(QApplication::focusWidget(), m_window->List);
        if (!selected) {
            // Ctrl+click takes the row's selection away; the row stays the current one.
            QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, at);
            QVERIFY(!format->isSelected());
        }
        if (input == QLatin1String("double click"))
            QTest::mouseDClick(rows, Qt::LeftButton, {}, at);
        else
            QTest::keyClick(m_window->windowHandle(), input == QLatin1String("Enter") ? Qt::Key_Enter : Qt::Key_Return,
                            input == QLatin1String("Enter") ? Qt::KeypadModifier : Qt::NoModifier);
        QTEST(m_platform.messages, "messages");
        // Return and Enter must be used up by the list; passed on to the window they could press a
        // default button and close it.
        QVERIFY(m_window->isVisible());
    }

    // The row that Tab (or Shift+Tab) brings the keyboard to is the selected one, so Return
    // shows its value at once.
    void firstTabIntoTheDetailsSelectsTheRow_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }
    void firstTabIntoTheDetailsSelectsTheRow()
    {
        QFETCH(bool, backwards);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        chooseTest(1);
        m_window->DirektCheck(code());
        settle();
        QTreeWidgetItem* text = m_window->List->topLevelItem(0);
        QVERIFY(text);
        QCOMPARE(text->text(0), QStringLiteral("Text"));
        QWindow* keyboard = m_window->windowHandle();
        // Moves the focus step by step, as a user would. The bound of 40 steps ends the loop if
        // the list cannot be reached, and the comparison after it then fails.
        for (int i = 0; i < 40 && QApplication::focusWidget() != m_window->List; ++i)
            QTest::keyClick(keyboard, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), m_window->List);
        QCOMPARE(m_window->List->currentItem(), text);
        QVERIFY(text->isSelected());
        saveScreenshot(*m_window, QStringLiteral("frmChecker_details_") + QString::fromUtf8(QTest::currentDataTag()));
        QTest::keyClick(keyboard, Qt::Key_Return);
        // Compared with the row's own value, so the message must come from this row without any
        // arrow key or click before it.
        QCOMPARE(m_platform.messages, QStringList{text->text(1)});
        QVERIFY(m_window->isVisible());
    }

    // A code's line ends show as one break each, as the read-back of the main window shows them.
    void lineEndsInTheText_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("shown");
        // The literal is split after \x9f because the letter e is a hexadecimal digit and would be
        // read as part of the escape.
        const QList<QPair<QByteArray, QString>> cases{
            {" Hallo Welt\r\nZ", " Hallo Welt\nZ"},
            {"eins\rzwei\ndrei\r\n\r\nvier", "eins\nzwei\ndrei\n\nvier"},
            {"Gr\xc3\xbc\xc3\x9f"
             "e\r\nZ",
             "Gr\u00fc\u00dfe\nZ"},
        };
        for (int test : {0, 1}) {
            for (const auto& [payload, shown] : cases)
                QTest::addRow("test %d, %s", test + 1,
                              QByteArray(payload).replace('\r', "CR").replace('\n', "LF").constData())
                    << test << payload << shown;
        }
    }

    void lineEndsInTheText()
    {
        QFETCH(int, test);
        QFETCH(QByteArray, payload);
        QFETCH(QString, shown);
        chooseTest(test);
        // The program's own code, and one of bare bytes for line ends the program never writes.
        const QImage picture = payload.contains("\r\n") && !payload.contains("\n\r")
                                   ? QrEncoder::raster(QString::fromUtf8(payload), QrStyle{}).image
                                   : zintPicture(BARCODE_QRCODE, payload, 6);
        QVERIFY(!picture.isNull());
        m_window->DirektCheck(picture);
        settle();
        QVERIFY2(m_window->lblCodeType->text().startsWith(QStringLiteral("QR-Code erkannt")),
                 qPrintable(m_window->lblCodeType->text()));
        QCOMPARE(m_window->TextArea1->toPlainText(), shown);
        // Counts the paragraphs too, as a stray \r could add one that the plain text does not
        // show. "eins\nzwei\ndrei\n\nvier" has four breaks and so five blocks.
        QCOMPARE(m_window->TextArea1->document()->blockCount(), int(shown.count(QLatin1Char('\n'))) + 1);
    }

    // Before a picture is given (and after the zone is emptied) there is nothing to judge: no
    // red "no readable code", whichever procedure is chosen.
    void opensNeutral()
    {
        expectNeutral();
        // With no picture in the zone a change of procedure starts no check, so the state must not
        // move in either direction.
        chooseTest(1);
        expectNeutral();
        chooseTest(0);
        expectNeutral();
    }

    void menuInEnglish()
    {
        useLanguage(QStringLiteral("EN"));
        // Built after the language is set, since captions and menu texts are taken up at
        // construction. It gets no input callbacks; the texts and the checks do not need them.
        frmChecker english;
        QStringList texts;
        for (QAction* action : english.Button4->Menu()->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(texts, QStringList({"Insert from mask", "-", "Empty check zone"}));
        QCOMPARE(english.windowTitle(), QStringLiteral("QR-Code verification"));
        QCOMPARE(english.Button3->text(), QStringLiteral("Open... "));
        QCOMPARE(english.RadioGroup1->option(1)->text(), QStringLiteral("Ext. test procedure 2"));
        english.DirektCheck(code());
        // The window is passed explicitly; without it the wait would be for the German window,
        // which is idle, and would end at once.
        settle(&english);
        QCOMPARE(english.lblCodeType->text(), QStringLiteral("QR code recognized in test method 1."));
        english.DirektCheck(noise());
        QCOMPARE(english.lblCodeType->text(), QStringLiteral("Checking …"));
        settle(&english);
        QVERIFY2(english.TextArea1->toPlainText().endsWith(QStringLiteral("\nMicro QR codes are not checked.")),
                 qPrintable(english.TextArea1->toPlainText()));
    }

    void drop_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("verdict");
        // The drag carries a grainy picture and a file with a code.
        QTest::newRow("test 1 takes the picture") << 0 << "Keinen lesbaren Code im Testverfahren 1 erkannt!";
        QTest::newRow("test 2 takes the file") << 1 << "QR-Code erkannt im Testverfahren 2.";
    }

    void drop()
    {
        QFETCH(int, test);
        m_window->RadioGroup1->setSelectedIndex(test);
        // Lives on the stack, as the events only borrow it and both are handled before the
        // function returns.
        QMimeData data;
        // Both forms travel in one drag, and the procedure decides which is used. The grainy
        // picture holds no code and the file does, so the verdict tells which of the two was
        // taken.
        data.setImageData(noise());
        data.setUrls({QUrl::fromLocalFile(file(QStringLiteral("code.png")))});
        const QPoint at(100, 100);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window->ImageCanvas, &enter);
        QVERIFY(enter.isAccepted());
        // The mark for a drag above the zone is set by the enter event.
        QVERIFY(m_window->dragInside());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window->ImageCanvas, &dropped);
        settle();
        QTEST(m_window->lblCodeType->text(), "verdict");
        if (test == 0)
            QVERIFY(!m_window->dragInside());
    }

    void dropAcceptsOnlyPicturesAndPictureFiles()
    {
        QMimeData text;
        text.setText(QStringLiteral("hello"));
        QVERIFY(!CheckZone::accepts(&text));
        QMimeData document;
        document.setUrls({QUrl::fromLocalFile(file(QStringLiteral("notes.txt")))});
        QVERIFY(!CheckZone::accepts(&document));
        QMimeData jpeg;
        // The capitals show that the ending is compared without regard to case. No test writes a
        // file of this name, so the name alone has to be enough for the zone to accept it.
        jpeg.setUrls({QUrl::fromLocalFile(file(QStringLiteral("code.JPG")))});
        QVERIFY(CheckZone::accepts(&jpeg));
    }

    void detailListIsVisibleAndDoubleClickable()
    {
        QVERIFY(!m_window->List->isHidden());
        // Measured in window coordinates, so that controls with different parents can be compared
        // with one another.
        const QRect list = ControlTable::windowGeometry(m_window->List);
        QVERIFY(QRect(QPoint(0, 0), m_window->size()).contains(list));
        for (QWidget* other : {static_cast<QWidget*>(m_window->TextArea1), static_cast<QWidget*>(m_window->Button2)})
            QVERIFY(!list.intersects(ControlTable::windowGeometry(other)));

        m_window->RadioGroup1->setSelectedIndex(1);
        m_window->DirektCheck(code());
        settle();
        // Called directly with nothing selected: it has to return without a message.
        m_window->List_DoublePressed(); // no row selected
        QVERIFY(m_platform.messages.isEmpty());
        QTreeWidgetItem* format = m_window->List->topLevelItem(1);
        m_window->List->setCurrentItem(format);
        // The signal is raised by hand with the second column, which checks its connection to the
        // handler without needing a visible window. The row is made current first, as a real
        // double click would do.
        emit m_window->List->itemDoubleClicked(format, 1);
        QCOMPARE(m_platform.messages, QStringList{"QRCode"});
    }

    void helpIconAndTakeOver()
    {
        QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
        QCoreApplication::sendEvent(m_window->canHelpQRchecker, &enter);
        QCOMPARE(m_window->canHelpQRchecker->toolTip(), QStringLiteral("Hilfe zur Überprüfung."));
        QCOMPARE(m_window->canHelpQRchecker->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(m_window->canHelpQRchecker, Qt::LeftButton);
        QCOMPARE(m_platform.opened.size(), 1);
        QVERIFY(m_platform.messages.isEmpty());
        // Without a browser the help page's address is shown to copy.
        m_platform.openUrlWorks = false;
        // The attempt is counted even though it fails, so opened grows to 2 while the first
        // message appears.
        QTest::mouseClick(m_window->canHelpQRchecker, Qt::LeftButton);
        QCOMPARE(m_platform.opened.size(), 2);
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY2(m_platform.messages.constFirst().contains(App::WebAddress(QStringLiteral("Hilfe"))),
                 qPrintable(m_platform.messages.constFirst()));
        m_platform.openUrlWorks = true;

        QVERIFY(!m_window->chkQRuebernehmen->isChecked());
        m_window->chkQRuebernehmen->click();
        // The click is written through to the App object at once, not when the window closes; the
        // second window below reads it from there while the first is still open.
        QVERIFY(App::instance()->CheckerQRuebernehmen);
        frmChecker again;
        QVERIFY(again.chkQRuebernehmen->isChecked());
    }

    void layout()
    {
        // Equal limits make the window's size fixed, so the positions compared below hold in any
        // run.
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        QCOMPARE(ControlTable::windowGeometry(m_window->ImageCanvas), QRect(20, 20, 200, 200));
        QCOMPARE(ControlTable::windowGeometry(m_window->TextArea1), QRect(232, 20, 296, 200));
        QCOMPARE(ControlTable::windowGeometry(m_window->Button4), QRect(132, 232, 88, 22));
        QVERIFY(m_window->ImageWell1->isHidden());
        QCOMPARE(m_window->RadioGroup1->SelectedIndex(), 0);
        QCOMPARE(m_window->Button3->text(), QStringLiteral("Öffnen... "));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("QR-Code Überprüfung"));
        // The filter is put together only when the dialog is opened, not with the window.
        QVERIFY(m_platform.lastFilter().isEmpty());
        openFile(QString());
        QVERIFY(m_platform.lastFilter().contains(QStringLiteral("image/png (*.png)")));
        // Procedure 2 and a real code fill the verdict, the text and the detail list, so the
        // screenshot shows each of them in use.
        m_window->RadioGroup1->setSelectedIndex(1);
        m_window->DirektCheck(code());
        settle();
        saveScreenshot(*m_window, QStringLiteral("frmChecker"));
    }

    void escapeInTheTextCloses()
    {
        m_window->show();
        m_window->TextArea1->setFocus();
        m_window->TextArea1->moveCursor(QTextCursor::End);
        // Typing shows that the text can be edited and has the keyboard, so the Escape that
        // follows is one the text field receives first; it must close the window all the same.
        QTest::keyClicks(m_window->TextArea1, QStringLiteral("x"));
        QVERIFY(m_window->TextArea1->toPlainText().endsWith(QLatin1Char('x')));
        QTest::keyClick(m_window->TextArea1, Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
    }
};

VELTRANO_TEST_MAIN(TestChecker)
#include "tst_checker.moc"
