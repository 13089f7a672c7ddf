// The verdict always describes the picture on show, and the code reads back as exactly
// the payload with both decoders; typing never waits for either.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include "app/App.h"
#include "generation/CheckVerdict.h"
#include "generation/QrCodeModel.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "generation/ZBarDecoder.h"
#include "mainwindow/ReadBackArea.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/CheckPanel.h"
#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/ToolReading.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

namespace {

const QString Ok = QStringLiteral("Überprüfung: OK");
const QString NotReadable = QStringLiteral("Überprüfung: NICHT LESBAR");

Window1* window()
{
    return Window1::instance();
}

QrCodeModel& code()
{
    return App::instance()->Code();
}

void settle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 60000);
}

QString caption()
{
    settle();
    return window()->TabPanel1->TabCaption(4);
}

int toastsTitled(const QString& title)
{
    int count = 0;
    for (QFrame* note : window()->NotificationProvider1->Notes()) {
        for (QLabel* label : note->findChildren<QLabel*>())
            count += label->text() == title;
    }
    return count;
}

void clearToasts()
{
    for (QFrame* note : window()->NotificationProvider1->Notes())
        delete note;
}

void setPayload(const QString& text)
{
    window()->textPage()->payloadArea()->setPlainText(text);
    settle();
}

void setLevel(int level)
{
    windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(level);
    settle();
}

// A code of another text, as large as the preview, laid over it as its logo.
void coverWithCodeOf(const QString& other)
{
    const QSize preview = window()->Canvas1->size();
    QrStyle style;
    style.scale = 4;
    const QImage picture = QrEncoder::raster(other, style).image.scaled(preview);
    QrCodeModel::Logo logo = code().logo();
    logo.picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    logo.size = preview.width();
    logo.place = QPoint(0, 0);
    logo.enabled = true;
    code().setLogo(logo);
}

} // namespace

class TestPreviewVerdict : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        settle();
        // The sample payload is there from the start: nobody is told there is none.
        QCOMPARE(toastsTitled(QStringLiteral("Keine Eingabe")), 0);
        QCOMPARE(caption(), Ok);
    }

    void init()
    {
        clearToasts();
        windowControl<CustomCheckBox>("CheckBox2")->setChecked(false);
        QrCodeModel::Logo logo = code().logo();
        logo.enabled = false;
        code().setLogo(logo);
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(6);
        windowControl<QComboBox>("PopupMenu2")->setCurrentIndex(2);
        code().setColours(Qt::white, Qt::black);
        setLevel(0);
        setPayload(QStringLiteral("Mein erster QR-Code!"));
    }

    // Level H cannot hold the payload; back at L the code on show reads again.
    void levelBackToLowReadsAgain()
    {
        setLevel(3);
        setPayload(QString(2000, QLatin1Char('x')));
        QCOMPARE(caption(), NotReadable);
        setLevel(0);
        QCOMPARE(caption(), Ok);
        QCOMPARE(window()->CheckedText(), QString(2000, QLatin1Char('x')));
    }

    // Near-white modules on white: the verdict follows the picture, not the old one.
    void faintModulesAreNotReadable()
    {
        QCOMPARE(caption(), Ok);
        code().setColours(Qt::white, QColor(250, 250, 250));
        QCOMPARE(caption(), NotReadable);
        code().setColours(Qt::white, Qt::black);
        QCOMPARE(caption(), Ok);
    }

    void payloadsReadBackExactly_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("level");
        QTest::newRow("ascii") << QStringLiteral("Hallo Welt 123 !?") << 0;
        QTest::newRow("1 character") << QStringLiteral("x") << 0;
        const char* const single[] = {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"};
        for (const char* letter : single)
            QTest::newRow(letter) << QString::fromUtf8(letter) << 0;
        const char* const words[] = {"Köln", "Straße", "Größe", "Grüße", "Äpfel", "Öl", "Übel", "ÄÖÜ", "süß"};
        for (const char* word : words)
            QTest::newRow(word) << QString::fromUtf8(word) << 0;
        QTest::newRow("euro") << QStringLiteral("5 €") << 0;
        QTest::newRow("emoji") << QStringLiteral("Hi 😀") << 0;
        QTest::newRow("no-break space") << QStringLiteral("10\u00A0kg") << 0;
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << 0;
        QTest::newRow("CR") << QStringLiteral("a\rb") << 0;
        QTest::newRow("LF") << QStringLiteral("a\nb") << 0;
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << 0;
        // The largest byte payloads of the largest code, less one.
        const int capacity[] = {2953, 2331, 1663, 1273};
        const char* const names[] = {"capacity-1 L", "capacity-1 M", "capacity-1 Q", "capacity-1 H"};
        for (int level = 0; level < 4; ++level)
            QTest::newRow(names[level]) << QString(capacity[level] - 1, QLatin1Char('z')) << level;
    }

    void payloadsReadBackExactly()
    {
        QFETCH(QString, payload);
        QFETCH(int, level);
        setLevel(level);
        setPayload(payload);
        // What a reader must get: the payload with every line end as CR LF.
        QString expected = payload;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));

        QCOMPARE(caption(), Ok);
        QCOMPARE(window()->CheckedText(), expected);
        const QImage shown = window()->PreviewSnapshot();
        const DecodeResult zxing = QrDecoder::decode(shown);
        QVERIFY(zxing.valid);
        QCOMPARE(zxing.text, expected);
        const DecodeResult zbar = ZBarDecoder::decode(shown);
        QVERIFY(zbar.valid);
        QCOMPARE(zbar.text, expected);
    }

    // The verdict is that of both readers on the very picture the copy command gives:
    // full size, logo included. The three pictures read in one reader or in none.
    void verdictIsThatOfBothReadersOnTheCopy_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("logo");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        QTest::newRow("Hallo, default logo, level L")
            << QStringLiteral("Hallo") << 0 << true << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("Hallo, level H, random colours")
            << QStringLiteral("Hallo") << 3 << false << QColor(0xA3, 0x72, 0x5F) << QColor(0xB7, 0x04, 0x74);
        QTest::newRow("sample, default logo, level L")
            << QStringLiteral("Mein erster QR-Code!") << 0 << true << QColor(Qt::white) << QColor(Qt::black);
    }
    void verdictIsThatOfBothReadersOnTheCopy()
    {
        QFETCH(QString, payload);
        QFETCH(int, level);
        QFETCH(bool, logo);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        setLevel(level);
        setPayload(payload);
        code().setColours(background, foreground);
        auto* logoBox = windowControl<CustomCheckBox>("CheckBox2");
        logoBox->setChecked(logo);
        settle();
        window()->CopyCode();
        const QImage copy = QGuiApplication::clipboard()->image();
        QCOMPARE(copy.size(), window()->Canvas1->size());
        const ToolReading::Reading read = ToolReading::read(copy, payload);
        const QString shownCaption = caption();
        const bool shownReadable = window()->CheckReadable();
        logoBox->setChecked(false);
        qInfo("zxing-cpp %d, ZBar %d", read.zxing, read.zbar);
        QVERIFY(!read.both());
        QCOMPARE(shownCaption, NotReadable);
        QVERIFY(!shownReadable);
    }

    // Copying from the content area gives the text as read, line ends and all.
    void contentAreaCopiesExactly()
    {
        setPayload(QStringLiteral("eins\nzwei\u00A0drei\nvier"));
        QCOMPARE(caption(), Ok);
        ReadBackArea* area = window()->checkPanel()->contentArea();
        area->selectAll();
        area->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("eins\r\nzwei\u00A0drei\r\nvier"));
        QTextCursor part = area->textCursor();
        part.setPosition(5);
        part.setPosition(area->document()->characterCount() - 1, QTextCursor::KeepAnchor);
        area->setTextCursor(part);
        area->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("zwei\u00A0drei\r\nvier"));
    }

    // A picture that reads as some other text is not the user's code.
    void otherTextIsNotReadable()
    {
        setPayload(QStringLiteral("Mein Text"));
        coverWithCodeOf(QStringLiteral("Ganz etwas anderes"));
        QCOMPARE(caption(), NotReadable);
        QCOMPARE(window()->checkPanel()->codeTypeLabel()->text(), QStringLiteral("QR-Code erkannt"));
        QCOMPARE(window()->checkPanel()->codeTypeLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(window()->CheckedText(), QStringLiteral("Ganz etwas anderes"));
    }

    // An emptied payload keeps its picture on show, but the check never calls it the user's
    // code: not at once, not after what lies on it changed, not after a new look that is
    // drawn on the sample text.
    void emptiedPayloadIsNeverOk()
    {
        setPayload(QStringLiteral("abc"));
        QCOMPARE(caption(), Ok);
        setPayload(QString());
        QCOMPARE(caption(), NotReadable);
        QVERIFY(!window()->CheckReadable());
        coverWithCodeOf(QStringLiteral("Ganz etwas anderes"));
        QCOMPARE(caption(), NotReadable);
        QrCodeModel::Logo logo = code().logo();
        logo.enabled = false;
        code().setLogo(logo);
        QCOMPARE(caption(), NotReadable);
        setLevel(2);
        QCOMPARE(caption(), NotReadable);
        QVERIFY(!window()->CheckReadable());
    }

    // A payload changed and changed back within one turn, together with a new logo: the
    // code needs no new picture, but what lies on it does need a new verdict.
    void payloadBackWithNewLogoIsChecked()
    {
        setPayload(QStringLiteral("Mein Text"));
        QCOMPARE(caption(), Ok);
        QPlainTextEdit* area = window()->textPage()->payloadArea();
        area->setPlainText(QStringLiteral("anders"));
        area->setPlainText(QStringLiteral("Mein Text"));
        coverWithCodeOf(QStringLiteral("Ganz etwas anderes"));
        QCOMPARE(caption(), NotReadable);
        QCOMPARE(window()->CheckedText(), QStringLiteral("Ganz etwas anderes"));
    }

    // Keys come faster than codes: every key is taken at once, the states in between are
    // dropped, and the verdict that stays is the one on the last key.
    void fastTypingEndsOnTheLastState()
    {
        setPayload(QString(1500, QLatin1Char('k')));
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(19);
        QPlainTextEdit* area = window()->textPage()->payloadArea();
        area->setFocus();
        area->moveCursor(QTextCursor::End);
        QSignalSpy shown(window(), &Window1::CheckShown);
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(area, Qt::Key_Q);
            QCoreApplication::processEvents();
        }
        QCOMPARE(caption(), Ok);
        QCOMPARE(window()->CheckedText(), QString(1500, QLatin1Char('k')) + QString(20, QLatin1Char('q')));
        // Far fewer verdicts than keys: stale ones were never shown.
        QVERIFY(shown.count() < 20);
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(6);
    }

    // Resizing with no payload is no request for a code.
    void resizeWithoutPayloadSaysNothing()
    {
        setPayload(QString());
        const QSize before = window()->size();
        for (int step = 1; step <= 10; ++step) {
            window()->resize(before + QSize(step * 10, 0));
            QCoreApplication::processEvents();
        }
        window()->resize(before);
        QTest::qWait(300); // the settled-resize timer fires after 200 ms
        QCOMPARE(toastsTitled(QStringLiteral("Keine Eingabe")), 0);
    }

    // A key the text line cannot take is refused with one note, however often it is pressed.
    void refusedKeysOneNote()
    {
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        QLineEdit* field = windowControl<QLineEdit>("txtText");
        field->setText(QString());
        field->setFocus();
        for (int i = 0; i < 200; ++i)
            QTest::keyClick(field, Qt::Key_W, Qt::ShiftModifier);
        QCOMPARE(toastsTitled(QStringLiteral("Textlänge!")), 1);
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);
    }
};

VELTRANO_TEST_MAIN(TestPreviewVerdict)
#include "tst_preview_verdict.moc"
