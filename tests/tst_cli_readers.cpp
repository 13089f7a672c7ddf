// The program's verdict on a code and the size its automatic logo test finds, held against
// the readers users run themselves: zbarimg and ZXingReader on the file the program exports.
// What the program calls readable, both tools read as exactly the payload; what both tools
// read exactly, the program does not call unreadable; and each of the program's two readers
// agrees with its own library's tool on the same file.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "generation/BothReaders.h"
#include "generation/CheckVerdict.h"
#include "generation/QrCodeModel.h"
#include "generation/QrEncoder.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/LogoPanel.h"
#include "support/ExportReaders.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/TabPanel.h"

namespace {

// Empty stands for no logo: setUp then unticks CheckBox2 and still selects the DefaultLogo entry,
// so no template from an earlier row stays chosen.
const QString NoLogo;
const QString DefaultLogo = QStringLiteral("---");
const QString LongLink = QStringLiteral("https://example.org/veranstaltungen/2024/sommerfest?ort=Stadtpark"
                                        "&beginn=18:00&eintritt=frei&kontakt=info@example.org&sprache=de");

// The tests share this one window, and nothing resets it between rows. What one row sets, the next
// row finds, so setUp has to write each control a row depends on.
Window1* window()
{
    return Window1::instance();
}

// Polls with the event loop running, for up to 30 seconds, until no check is pending.
// CheckReadable, the tab caption and the export are used only after this, so that they belong to
// the values just set.
void settle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 30000);
}

QSlider* sizeSlider()
{
    return windowControl<QSlider>("sliderPixelCanvas2");
}

// The code as a user sets it up: payload, level, colours, logo and text line.
void setUp(const QString& payload, int level, const QColor& background, const QColor& foreground, const QString& logo,
           int side, const QString& textLine)
{
    // The index follows the order of the entries in the box; the tests use 0 to 3.
    windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(level);
    // The colours go straight to the code object, while the other settings go through the window's
    // controls as a user's would.
    App::instance()->Code().setColours(background, foreground);
    window()->textPage()->payloadArea()->setPlainText(payload);
    auto* templates = windowControl<QComboBox>("popIcon");
    // findText needs the exact entry text. A name not in the box gives -1, which clears the
    // selection instead of choosing a template.
    templates->setCurrentIndex(templates->findText(logo.isEmpty() ? DefaultLogo : logo));
    windowControl<CustomCheckBox>("CheckBox2")->setChecked(!logo.isEmpty());
    // A side of 0 leaves the slider where the last row put it. Rows without a logo and the
    // automatic logo test, which finds its own size, use that.
    if (side > 0)
        sizeSlider()->setValue(side);
    windowControl<QLineEdit>("txtText")->setText(textLine);
    windowControl<CustomCheckBox>("CheckBox1")->setChecked(!textLine.isEmpty());
    settle();
}

// The preview saved through the window's PNG export.
QString exported(const QTemporaryDir& folder, const QString& name)
{
    // The platform object lives only for this export. Its answer is set before MenExport runs, and
    // the same path is returned. The file lasts no longer than the caller's QTemporaryDir, so it
    // must be read while that folder is still in scope.
    ScopedTestPlatform platform;
    platform.fileAnswer = folder.filePath(name);
    window()->MenExport(QStringLiteral("PNG"));
    return platform.fileAnswer;
}

struct Comparison
{
    ExportReaders::ToolRead zbarimg;
    ExportReaders::ToolRead zxingReader;
    BothReaders::Reading own; // the program's two readers on the same file
    QString report;
};

// Gives one saved file and one expected text to four readers. The program's own readers load the
// PNG back from disk rather than take the preview, so a disagreement cannot come from different
// pixels.
Comparison compare(const QString& path, const QString& expected)
{
    Comparison c;
    c.zbarimg = ExportReaders::zbarimg(path, expected);
    c.zxingReader = ExportReaders::zxingReader(path, expected);
    c.own = BothReaders::read(QImage(path), expected);
    // One arg() call for all, so that nothing a tool printed is taken for a place marker.
    c.report = QStringLiteral("%1\nzbarimg %2 (ZBar here %3): %4\nZXingReader %5 (zxing-cpp here %6): %7")
                   .arg(path, QString::number(c.zbarimg.exact),
                        QString::number(CheckVerdict::matches(c.own.zbar, expected)), c.zbarimg.output,
                        QString::number(c.zxingReader.exact),
                        QString::number(CheckVerdict::matches(c.own.zxing, expected)), c.zxingReader.output.left(200));
    return c;
}

// The program's ZBar reads the file exactly when zbarimg does, its zxing-cpp exactly when
// ZXingReader does.
bool eachAgrees(const Comparison& c, const QString& expected)
{
    // Two failures count as agreement: if ZBar reads the file neither here nor in zbarimg, that
    // half holds. Only a reader and its own library's tool are paired, never ZBar with
    // ZXingReader.
    return CheckVerdict::matches(c.own.zbar, expected) == c.zbarimg.exact
           && CheckVerdict::matches(c.own.zxing, expected) == c.zxingReader.exact;
}

} // namespace

class TestCliReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before the window is first asked for, because the tests compare its tab captions
        // with German text.
        useLanguage(QStringLiteral("DE"));
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // Ticked once for the whole run; setUp does not touch this box.
        windowControl<CustomCheckBox>("chkCenter")->setChecked(true);
        settle();
    }

    // The check tab's verdict on the preview, and each of the program's readers, against
    // the tools on the exported file.
    void verdictAgreesWithTheTools_data()
    {
        // No column holds an expected verdict: the tools decide it for each row. A new row
        // therefore needs only its settings, whether or not its code turns out readable.
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QString>("logo"); // empty: none
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("textLine"); // empty: none
        const QColor white(Qt::white), black(Qt::black);
        const QString first = QStringLiteral("My first QR code!");
        // clang-format off
        QTest::newRow("ASCII, plain")               << QStringLiteral("Hallo Welt") << 0 << white << black << NoLogo << 0 << QString();
        QTest::newRow("umlauts, blue on yellow")    << QStringLiteral("Grüße aus Köln – 10 €\nÄÖÜ äöü ß") << 1 << QColor(255, 255, 200) << QColor(0, 0, 160) << NoLogo << 0 << QString();
        QTest::newRow("long link, text line")       << LongLink << 2 << white << black << NoLogo << 0 << QStringLiteral("Scan mich");
        QTest::newRow("low contrast grey")          << QStringLiteral("Hallo Welt") << 0 << QColor(176, 176, 176) << QColor(112, 112, 112) << NoLogo << 0 << QString();
        // The hues differ clearly but the brightness hardly does. By the common luma weights
        // (0.299, 0.587, 0.114) red is about 76 against 59 for the ground, and in the next row
        // blue is about 29 against 23. In both, the modules are also the lighter colour.
        QTest::newRow("red on dark green")          << QStringLiteral("Hallo Welt") << 0 << QColor(0, 100, 0) << QColor(255, 0, 0) << NoLogo << 0 << QString();
        QTest::newRow("blue on dark green")         << QStringLiteral("Hallo Welt") << 0 << QColor(0, 40, 0) << QColor(0, 0, 255) << NoLogo << 0 << QString();
        // The six heart rows differ only in the logo's side, from 60 to 85 px, so a change of
        // verdict among them comes from the size alone. 75 and 76 are a single pixel apart.
        QTest::newRow("heart 60 px")                << first << 0 << white << black << DefaultLogo << 60 << QString();
        QTest::newRow("heart 67 px")                << first << 0 << white << black << DefaultLogo << 67 << QString();
        QTest::newRow("heart 72 px")                << first << 0 << white << black << DefaultLogo << 72 << QString();
        QTest::newRow("heart 75 px")                << first << 0 << white << black << DefaultLogo << 75 << QString();
        QTest::newRow("heart 76 px")                << first << 0 << white << black << DefaultLogo << 76 << QString();
        QTest::newRow("heart 85 px")                << first << 0 << white << black << DefaultLogo << 85 << QString();
        QTest::newRow("template Herz, coloured")    << QStringLiteral("Mein erster QR-Code!") << 1 << QColor(255, 250, 240) << QColor(120, 0, 60) << QStringLiteral("Herz") << 90 << QString();
        QTest::newRow("template Telefon, line")     << QStringLiteral("Grüße aus Köln") << 3 << white << QColor(0, 70, 0) << QStringLiteral("Telefon") << 120 << QStringLiteral("Ruf an");
        // clang-format on
    }
    void verdictAgreesWithTheTools()
    {
        QFETCH(QString, payload);
        QFETCH(int, level);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        QFETCH(QString, logo);
        QFETCH(int, side);
        QFETCH(QString, textLine);
        setUp(payload, level, background, foreground, logo, side, textLine);
        const bool readable = window()->CheckReadable();
        const QString caption = window()->TabPanel1->TabCaption(4);
        QTemporaryDir folder;
        // The readers are held to the text as prepare returns it, not to the raw payload of the
        // row.
        const QString expected = QrEncoder::prepare(payload);
        const Comparison c = compare(exported(folder, QStringLiteral("code.png")), expected);
        // Comes first because a tool that never ran has read nothing, which would otherwise look
        // like an unreadable code and could agree with the program by accident.
        QVERIFY2(c.zbarimg.ran && c.zxingReader.ran, qPrintable(c.report));
        // Checks both directions at once. If zbarimg reads the text and ZXingReader does not, the
        // right side is false, and the program must call the code unreadable too.
        QVERIFY2(readable == (c.zbarimg.exact && c.zxingReader.exact), qPrintable(c.report));
        QCOMPARE(caption, readable ? QStringLiteral("Überprüfung: OK") : QStringLiteral("Überprüfung: NICHT LESBAR"));
        QVERIFY2(eachAgrees(c, expected), qPrintable(c.report));
    }

    // The automatic logo test stops at a size both tools read on the exported file, and
    // one pixel more at least one of them does not.
    void logoTestAgreesWithTheTools_data()
    {
        // There is no side column here: the size is the result of the test, taken from the signal.
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("textLine");
        const QColor white(Qt::white), black(Qt::black);
        // clang-format off
        QTest::newRow("first code, heart, level L") << QStringLiteral("My first QR code!") << 0 << white << black << DefaultLogo << QString();
        QTest::newRow("umlauts, Herz, coloured")    << QStringLiteral("Grüße aus Köln – 10 €") << 1 << QColor(255, 255, 200) << QColor(0, 0, 160) << QStringLiteral("Herz") << QString();
        QTest::newRow("link, heart, text line")     << LongLink << 0 << white << black << DefaultLogo << QStringLiteral("Scan mich");
        // clang-format on
    }
    void logoTestAgreesWithTheTools()
    {
        QFETCH(QString, payload);
        QFETCH(int, level);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        QFETCH(QString, logo);
        QFETCH(QString, textLine);
        setUp(payload, level, background, foreground, logo, 0, textLine);
        // The spy exists before the click, so a signal sent during the click itself is caught.
        QSignalSpy finished(window()->logoPanel(), &LogoPanel::autoCheckFinished);
        QTest::mouseClick(windowControl<CustomButton>("btnAutoCheck"), Qt::LeftButton);
        // wait() returns true only for a signal that arrives while it waits. The second condition
        // accepts one that came earlier.
        QVERIFY(finished.wait(120000) || !finished.isEmpty());
        // The signal's first argument is the side in pixels, the second whether the search
        // succeeded. The size is logged before success is checked, so a failed run shows it as
        // well.
        const int side = finished.first().at(0).toInt();
        qInfo("%d px", side);
        QVERIFY(finished.first().at(1).toBool());
        settle();
        QCOMPARE(window()->TabPanel1->TabCaption(4), QStringLiteral("Überprüfung: OK"));

        QTemporaryDir folder;
        const QString expected = QrEncoder::prepare(payload);
        const Comparison at = compare(exported(folder, QStringLiteral("at.png")), expected);
        QVERIFY2(at.zbarimg.exact && at.zxingReader.exact, qPrintable(QString::number(side) + u' ' + at.report));
        QVERIFY2(eachAgrees(at, expected), qPrintable(at.report));
        // Shows that the size found is the limit and not merely a readable one: had the search
        // stopped at 75, then 76 must fail. The slider has to have room above the size found,
        // since setValue clamps to the maximum and would leave the picture unchanged.
        sizeSlider()->setValue(side + 1);
        settle();
        QCOMPARE(window()->TabPanel1->TabCaption(4), QStringLiteral("Überprüfung: NICHT LESBAR"));
        const Comparison beyond = compare(exported(folder, QStringLiteral("beyond.png")), expected);
        // Needed before the negated check below, which a tool that did not run would also satisfy.
        QVERIFY2(beyond.zbarimg.ran && beyond.zxingReader.ran, qPrintable(beyond.report));
        QVERIFY2(!(beyond.zbarimg.exact && beyond.zxingReader.exact),
                 qPrintable(QString::number(side + 1) + u' ' + beyond.report));
        QVERIFY2(eachAgrees(beyond, expected), qPrintable(beyond.report));
    }
};

// The class has Q_OBJECT in a .cpp file, so moc's output for it is included at the end, after the
// full definition.
VELTRANO_TEST_MAIN(TestCliReaders)
#include "tst_cli_readers.moc"
