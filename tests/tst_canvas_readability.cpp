// The designer's verdict on the code against what is really handed out: the saved PNG and
// JPEG files and the clipboard picture are read back with the program's two readers and with
// the readers' own command-line tools, and each must read exactly when the verdict says so.
// The cases are those where a canvas misleads most easily: a code without a margin on a
// local picture that leaves part of the canvas uncovered, codes near the smallest size that
// still reads, and the JPEG encoding.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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
#include "widgets/Canvas.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

namespace {

const QString kPayload = QStringLiteral("Mein erster QR-Code!");

// What a command-line reader makes of a file: true when it reads exactly `expected`.
bool toolReads(const QString& tool, const QString& path, const QString& expected)
{
    QProcess process;
    const QStringList arguments = tool == QLatin1String("zbarimg")
                                      ? QStringList{QStringLiteral("-q"), QStringLiteral("--raw"),
                                                    QStringLiteral("-Sdisable"), QStringLiteral("-Sqrcode.enable"),
                                                    path}
                                      : QStringList{QStringLiteral("-format"), QStringLiteral("QRCode"),
                                                    QStringLiteral("-bytes"), path};
    process.start(tool, arguments);
    if (!process.waitForFinished(60000))
        return false;
    QByteArray out = process.readAllStandardOutput();
    // zbarimg ends its text with a line end.
    if (tool == QLatin1String("zbarimg") && out.endsWith('\n'))
        out.chop(1);
    return out == expected.toUtf8();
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
    }

    void verdictAgreesWithWhatIsRead_data()
    {
        QTest::addColumn<QColor>("picture"); // the colour of the local picture, 2000 x 1000
        QTest::addColumn<int>("side");       // the code's side in pixels on the canvas
        // The cause the advice names when the code does not read as PNG; None: no claim.
        QTest::addColumn<int>("cause");
        using C = CompositionCheck::Cause;
        // A wide picture fills the upper half of the square canvas; the lower half is left uncovered.
        QTest::newRow("border 0, light picture, uncovered below") << QColor(205, 225, 240) << 350 << int(C::None);
        QTest::newRow("border 0, dark picture, uncovered below") << QColor(40, 30, 60) << 350 << int(C::Margin);
        for (int side : {38, 42, 46, 50, 54, 60})
            QTest::newRow(qPrintable(QStringLiteral("border 0, light picture, %1 px").arg(side)))
                << QColor(205, 225, 240) << side << int(C::None);
        QTest::newRow("border 0, light picture, 20 px") << QColor(205, 225, 240) << 20 << int(C::Size);
    }
    void verdictAgreesWithWhatIsRead()
    {
        QFETCH(QColor, picture);
        QFETCH(int, side);
        QFETCH(int, cause);
        const QString expected = QrEncoder::prepare(kPayload);
        const QString local = m_dir.filePath(QStringLiteral("wide.png"));
        QImage wide(2000, 1000, QImage::Format_RGB32);
        wide.fill(picture);
        QVERIFY(wide.save(local));
        m_platform->fileAnswer = local;
        control<PictureButton>("PictureButton2")->click();
        QVERIFY(m_platform->messages.isEmpty());
        auto* background = control<Canvas>("canHintergrund");
        QVERIFY2(background->Backdrop().height() < background->height(), "the picture leaves part uncovered");
        control<QSlider>("sliderPixelcanQR")->setValue(side);
        QVERIFY(verdictIn());
        const CompositionCheck::Verdict verdict = m_window->verdict();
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
        const QString status = line->text();
        QVERIFY2(line->heightForWidth(line->width()) <= line->height(), qPrintable(status));
        const bool both = verdict.picture && verdict.jpeg;
        QCOMPARE(m_window->readability(),
                 both ? frmLeinwand::Readability::Readable : frmLeinwand::Readability::Unreadable);
        QVERIFY2(status.startsWith(QLatin1String("Lesbar:")) == both, qPrintable(status));
        if (cause != int(CompositionCheck::Cause::None)) {
            QVERIFY(!verdict.picture);
            QCOMPARE(int(verdict.cause), cause);
        }
        if (!verdict.picture && verdict.cause != CompositionCheck::Cause::Size)
            QVERIFY2(!status.contains(QLatin1String("Vergrößern")), qPrintable(status));

        // The readers' own tools, which see a transparent part as black: each reads a file
        // exactly when the program's reader of its kind does.
        for (const char* tool : {"zbarimg", "ZXingReader"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        for (const QString& file : {png, jpeg}) {
            const BothReaders::Reading ours = BothReaders::read(QImageReader(file).read(), expected);
            const bool zxing = toolReads(QStringLiteral("ZXingReader"), file, expected);
            const bool zbar = toolReads(QStringLiteral("zbarimg"), file, expected);
            const QString what =
                QStringLiteral("%1: ZXingReader %2, zbarimg %3").arg(QFileInfo(file).fileName()).arg(zxing).arg(zbar);
            QVERIFY2((zxing && zbar) == (file == png ? verdict.picture : verdict.jpeg), qPrintable(what));
            QVERIFY2(CheckVerdict::matches(ours.zxing, expected) == zxing, qPrintable(what));
            QVERIFY2(CheckVerdict::matches(ours.zbar, expected) == zbar, qPrintable(what));
        }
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
