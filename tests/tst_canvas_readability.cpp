// The designer's verdict on the code against what is really handed out: the saved PNG and
// JPEG files and the clipboard picture are read back with the program's two readers and with
// the readers' own command-line tools, and each must read exactly when the verdict says so.
// The cases are those where a canvas misleads most easily: a code without a margin on a
// local picture that leaves part of the canvas uncovered, codes near the smallest size that
// still reads, a picture the code does not stand out from, and a coloured code that its
// JPEG encoding loses; each of the four causes the advice names is reached.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSemaphore>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include "app/App.h"
#include "canvas/frmLeinwand.h"
#include "generation/BothReaders.h"
#include "generation/CheckVerdict.h"
#include "generation/PreviewRunner.h"
#include "generation/QrCodeModel.h"
#include "generation/QrEncoder.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/ToolReading.h"
#include "widgets/Canvas.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

namespace {

const QString kPayload = QStringLiteral("Mein erster QR-Code!");

// A wide local picture, 2000 x 1000, of one colour.
QImage wide(const QColor& colour)
{
    QImage picture(2000, 1000, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The same, covered with square marks like a code's corner marks: a code does not stand
// out from it, margin or not.
QImage squareMarks()
{
    QImage picture = wide(QColor(205, 225, 240));
    QPainter g(&picture);
    for (int y = 0; y < picture.height(); y += 90)
        for (int x = 0; x < picture.width(); x += 90) {
            g.fillRect(x, y, 70, 70, Qt::black);
            g.fillRect(x + 10, y + 10, 50, 50, Qt::white);
            g.fillRect(x + 20, y + 20, 30, 30, Qt::black);
        }
    return picture;
}

} // namespace

class TestCanvasReadability : public QObject
{
    Q_OBJECT

    TestPlatform* m_platform = nullptr;
    frmLeinwand* m_window = nullptr;
    QTemporaryDir m_dir;

    template <class T>
    T* control(const char* name) const
    {
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString save(const char* kind, const QString& name)
    {
        m_platform->fileAnswer = m_dir.filePath(name);
        for (QAction* action : control<QMenu>("PictureButton4Menu")->actions())
            if (action->objectName() == QLatin1String(kind))
                action->trigger();
        return m_platform->fileAnswer;
    }
    // Waits for the verdict on the composition as it stands now.
    bool verdictIn() const
    {
        using R = frmLeinwand::Readability;
        return QTest::qWaitFor(
            [this] { return m_window->readability() == R::Readable || m_window->readability() == R::Unreadable; },
            60000);
    }

    // Lays the picture on the canvas as the user does (the local-picture button) and gives
    // the code its side with the slider; the verdict that follows.
    CompositionCheck::Verdict judged(const QImage& picture, int side)
    {
        const QString local = m_dir.filePath(QStringLiteral("wide.png"));
        if (!picture.save(local))
            qFatal("the picture cannot be saved");
        m_platform->fileAnswer = local;
        control<PictureButton>("PictureButton2")->click();
        control<QSlider>("sliderPixelcanQR")->setValue(side);
        if (!verdictIn())
            qFatal("no verdict");
        return m_window->verdict();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init()
    {
        m_platform = new TestPlatform;
        Platform::setInstance(m_platform);
        QrCodeModel& code = App::instance()->Code();
        code.setPayload(kPayload);
        code.setScale(7);
        code.setBorder(0); // usual for a code that lies on a picture
        m_window = frmLeinwand::instance();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        delete m_window;
        Platform::setInstance(nullptr);
        delete m_platform;
        App::instance()->Code().setBorder(2);
        App::instance()->Code().setColours(Qt::white, Qt::black);
    }

    void verdictAgreesWithWhatIsRead_data()
    {
        QTest::addColumn<QImage>("picture"); // the local picture
        QTest::addColumn<QColor>("ink");     // the code's foreground, on white
        QTest::addColumn<int>("side");       // the code's side in pixels on the canvas
        // The cause the advice names; None: no claim.
        QTest::addColumn<int>("cause");
        // What the status line then says.
        QTest::addColumn<QString>("status");
        using C = CompositionCheck::Cause;
        const QImage light = wide(QColor(205, 225, 240));
        // A wide picture fills the upper half of the square canvas; the lower half is left uncovered.
        QTest::newRow("border 0, light picture, uncovered below")
            << light << QColor(Qt::black) << 350 << int(C::None) << QString();
        QTest::newRow("border 0, dark picture, uncovered below")
            << wide(QColor(40, 30, 60)) << QColor(Qt::black) << 350 << int(C::Margin)
            << QStringLiteral("Nicht lesbar: Dem QR-Code fehlt ein heller Rand. Geben Sie ihm einen Rand, oder legen "
                              "Sie ihn auf einen helleren, ruhigeren Hintergrund.");
        for (int side : {38, 42, 46, 50, 54, 60})
            QTest::newRow(qPrintable(QStringLiteral("border 0, light picture, %1 px").arg(side)))
                << light << QColor(Qt::black) << side << int(C::None) << QString();
        QTest::newRow("border 0, picture of square marks, 100 px")
            << squareMarks() << QColor(Qt::black) << 100 << int(C::Contrast)
            << QStringLiteral("Nicht lesbar: Der QR-Code hebt sich zu wenig vom Hintergrund ab. Wählen Sie einen "
                              "Hintergrund mit mehr Kontrast.");
        // Magenta modules this small lose their colour in the JPEG encoding, which keeps
        // colour at half the resolution.
        for (int side : {38, 44})
            QTest::newRow(qPrintable(QStringLiteral("border 0, light picture, magenta code, %1 px").arg(side)))
                << light << QColor(255, 0, 255) << side << int(C::Jpeg)
                << QStringLiteral("Nur als PNG und kopiert lesbar: Als JPEG gespeichert ist der QR-Code nicht lesbar. "
                                  "Speichern Sie als PNG, oder vergrößern Sie den QR-Code.");
        QTest::newRow("border 0, light picture, 20 px")
            << light << QColor(Qt::black) << 20 << int(C::Size)
            << QStringLiteral("Nicht lesbar: Der QR-Code ist zu klein, um gelesen zu werden. Vergrößern Sie den "
                              "QR-Code.");
    }
    void verdictAgreesWithWhatIsRead()
    {
        QFETCH(QImage, picture);
        QFETCH(QColor, ink);
        QFETCH(int, side);
        QFETCH(int, cause);
        QFETCH(QString, status);
        const QString expected = QrEncoder::prepare(kPayload);
        App::instance()->Code().setColours(Qt::white, ink);
        const CompositionCheck::Verdict verdict = judged(picture, side);
        auto* background = control<Canvas>("canHintergrund");
        QVERIFY2(background->Backdrop().height() < background->height(), "the picture leaves part uncovered");
        QVERIFY(m_platform->messages.isEmpty());
        QVERIFY(verdict.complete);

        const QString png = save("PNG", QStringLiteral("code.png"));
        const QString jpeg = save("JPEG", QStringLiteral("code.jpeg"));
        control<PictureButton>("PictureButton3")->click();
        const QImage copied = QGuiApplication::clipboard()->image();
        saveShot(QImage(png), QStringLiteral("canvas_readability_%1").arg(QTest::currentDataTag()));

        // The program's own readers, on each picture exactly as it was handed out.
        QCOMPARE(BothReaders::readsExactly(QImageReader(png).read(), expected), verdict.picture);
        QCOMPARE(BothReaders::readsExactly(copied, expected), verdict.picture);
        QCOMPARE(BothReaders::readsExactly(QImageReader(jpeg).read(), expected), verdict.jpeg);
        // The status line says what the verdict says, and names the cause.
        auto* line = control<QLabel>("lblLesbarkeit");
        const QString shown = line->text();
        QVERIFY2(line->heightForWidth(line->width()) <= line->height(), qPrintable(shown));
        const bool both = verdict.picture && verdict.jpeg;
        QCOMPARE(m_window->readability(),
                 both ? frmLeinwand::Readability::Readable : frmLeinwand::Readability::Unreadable);
        QVERIFY2(shown.startsWith(QLatin1String("Lesbar:")) == both, qPrintable(shown));
        if (cause != int(CompositionCheck::Cause::None)) {
            QCOMPARE(int(verdict.cause), cause);
            // Only a JPEG that does not read leaves the picture itself readable.
            QCOMPARE(verdict.picture, cause == int(CompositionCheck::Cause::Jpeg));
            QVERIFY(!verdict.jpeg);
            QCOMPARE(shown, status);
        }
        if (!verdict.picture && verdict.cause != CompositionCheck::Cause::Size)
            QVERIFY2(!shown.contains(QLatin1String("Vergrößern")), qPrintable(shown));

        // The readers' own tools: each reads a file exactly when the program's reader of its
        // kind does. A tool that is missing fails the test.
        for (const QString& file : {png, jpeg}) {
            const BothReaders::Reading ours = BothReaders::read(QImageReader(file).read(), expected);
            const ToolReading::Reading tools = ToolReading::readFile(file, expected);
            QVERIFY2(tools.ran, qPrintable(tools.report));
            const QString what = QStringLiteral("%1: ZXingReader %2, zbarimg %3\n%4")
                                     .arg(QFileInfo(file).fileName())
                                     .arg(tools.zxing)
                                     .arg(tools.zbar)
                                     .arg(tools.report);
            QVERIFY2(tools.both() == (file == png ? verdict.picture : verdict.jpeg), qPrintable(what));
            QVERIFY2(CheckVerdict::matches(ours.zxing, expected) == tools.zxing, qPrintable(what));
            QVERIFY2(CheckVerdict::matches(ours.zbar, expected) == tools.zbar, qPrintable(what));
        }
    }

    // A repaint while a check runs (a tooltip, an uncovered window) drops that check's
    // answer; the check that follows, on the same picture, must still end in a verdict.
    void repaintDuringACheckStillEndsInAVerdict()
    {
        QVERIFY(verdictIn());
        // The workers are held, so the check waits until the repaint has come.
        QThreadPool* pool = QThreadPool::globalInstance();
        QSemaphore held;
        const int workers = pool->maxThreadCount();
        for (int i = 0; i < workers; ++i)
            pool->start([&held] { held.acquire(); });
        auto* slider = control<QSlider>("sliderPixelcanQR");
        slider->setValue(slider->value() - 20);
        auto* line = control<QLabel>("lblLesbarkeit");
        QTRY_COMPARE(line->text(), QStringLiteral("Lesbarkeit wird geprüft …"));
        control<Canvas>("canHintergrund")->repaint();
        held.release(workers);
        pool->waitForDone();
        // The check's answer comes before the delay after the repaint has run out.
        QCoreApplication::sendPostedEvents();
        QVERIFY(verdictIn());
        QVERIFY2(line->text().startsWith(QLatin1String("Lesbar:")), qPrintable(line->text()));
    }

    // A check that broke off (the reader gave up, memory ran out) knows nothing of the code:
    // the status line and the note on saving say so, and name no cause such as its size.
    void brokenOffCheckNamesNoCause()
    {
        QVERIFY(verdictIn());
        auto* runner = m_window->findChild<PreviewRunner*>();
        QVERIFY(runner);
        QVERIFY(!runner->busy());
        PreviewCheck::Outcome brokenOff;
        brokenOff.failed = true;
        emit runner->finished(brokenOff);
        QVERIFY(!m_window->verdict().complete);
        const QString status = control<QLabel>("lblLesbarkeit")->text();
        QVERIFY2(status.contains(QLatin1String("brach ab")), qPrintable(status));
        QVERIFY2(!status.contains(QLatin1String("zu klein")), qPrintable(status));
        QVERIFY2(!status.startsWith(QLatin1String("Nicht lesbar")), qPrintable(status));

        save("PNG", QStringLiteral("unchecked.png"));
        auto* toast = m_window->findChild<ToastControl*>(QStringLiteral("NotificationProvider1"));
        QVERIFY(toast);
        const auto texts = [toast] {
            QStringList all;
            for (QFrame* note : toast->Notes()) {
                for (QLabel* label : note->findChildren<QLabel*>())
                    all << label->text();
            }
            return all;
        };
        QTRY_VERIFY2(texts().contains(QStringLiteral("Lesbarkeit nicht geprüft")), qPrintable(texts().join('|')));
        QVERIFY2(!texts().contains(QStringLiteral("Nicht lesbar")), qPrintable(texts().join('|')));
    }
};

VELTRANO_TEST_MAIN(TestCanvasReadability)
#include "tst_canvas_readability.moc"
