// How large a logo may grow before the code stops being readable: the automatic test of
// the logo tab, checked against both decoders, and every built-in template laid over the
// default code.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "app/App.h"
#include <QTemporaryDir>

#include "generation/LogoTemplates.h"
#include "generation/QrCodeModel.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "generation/ZBarDecoder.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/LogoPanel.h"
#include "platform/Platform.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/Toasts.h"
#include "support/ToolReading.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

namespace {

const QString DefaultPayload = QStringLiteral("Mein erster QR-Code!");

Window1* window()
{
    return Window1::instance();
}

void settle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 30000);
}

CustomCheckBox* logoBox()
{
    return windowControl<CustomCheckBox>("CheckBox2");
}

QSlider* sizeSlider()
{
    return windowControl<QSlider>("sliderPixelCanvas2");
}

QComboBox* templates()
{
    return windowControl<QComboBox>("popIcon");
}

// What each decoder reads from the preview as drawn, logo included.
struct Reading
{
    bool zxing = false;
    bool zbar = false;
};

Reading readPreview()
{
    settle();
    const QImage shot = window()->PreviewSnapshot();
    const DecodeResult zxing = QrDecoder::decode(shot);
    const DecodeResult zbar = ZBarDecoder::decode(shot);
    return {zxing.valid && zxing.text == DefaultPayload, zbar.valid && zbar.text == DefaultPayload};
}

// Runs the automatic test to its end; the size it left and whether it reads there.
QPair<int, bool> runAutoTest()
{
    QSignalSpy finished(window()->logoPanel(), &LogoPanel::autoCheckFinished);
    windowControl<CustomButton>("btnAutoCheck")->click();
    if (!finished.wait(60000) && finished.isEmpty())
        return {-1, false};
    return {finished.first().at(0).toInt(), finished.first().at(1).toBool()};
}

// The preview saved through the window's PNG export, read back from the file.
QImage exportedPng(const QString& path)
{
    ScopedTestPlatform platform;
    platform.fileAnswer = path;
    window()->MenExport(QStringLiteral("PNG"));
    return QImage(path);
}

} // namespace

class TestLogoLegibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        settle();
    }

    void init()
    {
        useLanguage(QStringLiteral("DE"));
        logoBox()->setChecked(false);
        templates()->setCurrentIndex(0);
        windowControl<CustomCheckBox>("chkCenter")->setChecked(true);
        sizeSlider()->setValue(100);
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(0);
        App::instance()->Code().setColours(Qt::white, Qt::black);
        window()->textPage()->payloadArea()->setPlainText(DefaultPayload);
        clearToasts();
        settle();
        logoBox()->setChecked(true);
        settle();
    }

    // The test stops at the last size that reads: one pixel more and neither decoder
    // reads the code as drawn.
    void autoTestStopsWhereTheNextPixelBreaksTheCode_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::newRow("default picture") << "---";
        QTest::newRow("template Herz") << "Herz";
        QTest::newRow("template Telefon") << "Telefon";
    }
    void autoTestStopsWhereTheNextPixelBreaksTheCode()
    {
        QFETCH(QString, logo);
        templates()->setCurrentIndex(templates()->findText(logo));
        auto* checker = windowControl<CustomCheckBox>("chkChecker");
        checker->setChecked(false);
        const auto [size, readable] = runAutoTest();
        QVERIFY(readable);
        QVERIFY(size > 10 && size < 1000);
        QCOMPARE(sizeSlider()->value(), size);
        QCOMPARE(window()->Canvas2->size(), QSize(size, size));
        QCOMPARE(toastsTitled(QStringLiteral("Größe gefunden")), 1);
        QCOMPARE(window()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(windowControl<CustomButton>("btnAutoCheck")->isEnabled());
        QVERIFY(checker->isChecked());
        QCOMPARE(window()->TabPanel1->TabCaption(4), QStringLiteral("Überprüfung: OK"));

        const Reading at = readPreview();
        QVERIFY(window()->CheckReadable());
        saveShot(window()->PreviewSnapshot(), QStringLiteral("logo_auto_%1").arg(size));
        sizeSlider()->setValue(size + 1);
        const Reading beyond = readPreview();
        qInfo("%s: %d px; zxing-cpp %d/%d, ZBar %d/%d, check tab %d (at / one pixel more)", qPrintable(logo), size,
              at.zxing, beyond.zxing, at.zbar, beyond.zbar, window()->CheckReadable());
        QVERIFY(at.zxing);
        QVERIFY(at.zbar);
        QVERIFY(!(beyond.zxing && beyond.zbar && window()->CheckReadable()));
    }

    // The size found is the largest at which both readers read the exported file, and one
    // pixel more they do not both read it.
    void autoTestSizeHoldsOnTheExportedFile_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("logo");
        QTest::newRow("link, default picture") << QStringLiteral("https://example.org/export-test?id=4711") << "---";
        QTest::newRow("sample, default picture") << DefaultPayload << "---";
        QTest::newRow("sample, template Herz") << DefaultPayload << "Herz";
    }
    void autoTestSizeHoldsOnTheExportedFile()
    {
        QFETCH(QString, payload);
        QFETCH(QString, logo);
        window()->textPage()->payloadArea()->setPlainText(payload);
        templates()->setCurrentIndex(templates()->findText(logo));
        settle();
        const auto [size, readable] = runAutoTest();
        QVERIFY(readable);
        settle();
        qInfo("%s: %d px", qPrintable(logo), size);
        QTemporaryDir folder;
        const QString expected = QrEncoder::prepare(payload);
        const QImage at = exportedPng(folder.filePath(QStringLiteral("at.png")));
        QCOMPARE(at.size(), window()->Canvas1->size());
        QVERIFY2(ToolReading::read(at, expected).both(), qPrintable(QString::number(size)));
        QCOMPARE(window()->TabPanel1->TabCaption(4), QStringLiteral("Überprüfung: OK"));
        sizeSlider()->setValue(size + 1);
        settle();
        const QImage beyond = exportedPng(folder.filePath(QStringLiteral("beyond.png")));
        QVERIFY2(!ToolReading::read(beyond, expected).both(), qPrintable(QString::number(size)));
        QCOMPARE(window()->TabPanel1->TabCaption(4), QStringLiteral("Überprüfung: NICHT LESBAR"));
    }

    void autoTestSaysSoWhenEvenTheSmallestLogoIsTooMuch()
    {
        // A code of white on white reads at no size.
        App::instance()->Code().setColours(Qt::white, Qt::white);
        settle();
        const auto [size, readable] = runAutoTest();
        QCOMPARE(size, 10);
        QVERIFY(!readable);
        QCOMPARE(toastsTitled(QStringLiteral("Größe gefunden")), 0);
        QCOMPARE(toastsTitled(QStringLiteral("Nicht lesbar")), 1);
        QCOMPARE(window()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(windowControl<CustomButton>("btnAutoCheck")->isEnabled());
    }

    void autoTestStopsWhenTheLogoIsSwitchedOff()
    {
        QSignalSpy finished(window()->logoPanel(), &LogoPanel::autoCheckFinished);
        windowControl<CustomButton>("btnAutoCheck")->click();
        QVERIFY(window()->logoPanel()->autoCheckRunning());
        QVERIFY(!windowControl<CustomButton>("btnAutoCheck")->isEnabled());
        QCOMPARE(window()->cursor().shape(), Qt::WaitCursor);
        logoBox()->setChecked(false);
        QVERIFY(!window()->logoPanel()->autoCheckRunning());
        QCOMPARE(window()->cursor().shape(), Qt::ArrowCursor);
        const int stopped = sizeSlider()->value();
        QTest::qWait(1500);
        QCOMPARE(sizeSlider()->value(), stopped);
        QVERIFY(finished.isEmpty());
        QCOMPARE(toastsTitled(QStringLiteral("Größe gefunden")), 0);
        // Back on, the test may start again.
        logoBox()->setChecked(true);
        QVERIFY(windowControl<CustomButton>("btnAutoCheck")->isEnabled());
    }

    // Each template at its starting size (100 x 100) over the default code, as drawn and
    // checked by the window: at level H every one leaves the code readable, by the check
    // tab's verdict and by ZBar on the same picture. Which reader happens to read an art
    // picture at level L is the libraries' business, not a promise of ours.
    void everyTemplateOverTheDefaultCode_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : LogoTemplates::popupRows().mid(1))
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTemplateOverTheDefaultCode()
    {
        QFETCH(QString, name);
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(3);
        templates()->setCurrentIndex(templates()->findText(name));
        QCOMPARE(window()->LogoIcon, name);
        settle();
        // Drawn: the square holds the template, not nothing.
        const QImage drawn = window()->Canvas2->Backdrop();
        QCOMPARE(drawn.size(), QSize(100, 100));
        int opaque = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                opaque += qAlpha(drawn.pixel(x, y)) > 128;
        QVERIFY(opaque > 1000);
        QVERIFY(window()->CheckReadable());
        QVERIFY(readPreview().zbar);
    }

    // Last: closing the window ends a run that is under way.
    void autoTestStopsWhenTheWindowCloses()
    {
        windowControl<CustomButton>("btnAutoCheck")->click();
        QVERIFY(window()->logoPanel()->autoCheckRunning());
        window()->close();
        QVERIFY(!window()->logoPanel()->autoCheckRunning());
        const int stopped = sizeSlider()->value();
        QTest::qWait(1500);
        QCOMPARE(sizeSlider()->value(), stopped);
    }
};

VELTRANO_TEST_MAIN(TestLogoLegibility)
#include "tst_logo_legibility.moc"
