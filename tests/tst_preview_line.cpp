// The text line stays whole in every picture that leaves the window, whatever changes after
// it was set: its font size, the payload, the level, the scale or the border of the code
// under it. Each case takes the user's path: the line's text, size and place first, then
// the other value; and reads the line's ink in the shown, copied and exported picture and
// in the picture of the PDF and Word pages.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "app/App.h"
#include "export/pdf/PdfExport.h"
#include "export/pdf/frmPDF.h"
#include "export/word/frmWord.h"
#include "generation/QrCodeModel.h"
#include "generation/TextLine.h"
#include "mainwindow/HandOutGate.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "support/DialogTestKit.h"
#include "support/DocumentXml.h"
#include "support/ExportReadBack.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/Toasts.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"
#include "widgets/TabPanel.h"

namespace {

const QString LineTooLarge = QStringLiteral("Die Textzeile ist größer, als der QR-Code es zulässt. Wählen Sie eine "
                                            "kleinere Schrift oder einen größeren QR-Code.");
const QString LineTooLargeEnglish = QStringLiteral(
    "The text line is larger than the QR code allows. Choose a smaller font or a larger QR code.");
const QString Sample = QStringLiteral("Mein erster QR-Code!");

Window1* window()
{
    return Window1::instance();
}

void settle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 120000);
}

// The tab that holds the control comes to the front, as the user brings it there.
void showTabOf(QWidget* widget)
{
    for (int tab = 0; tab < window()->TabPanel1->count(); ++tab) {
        if (window()->TabPanel1->page(tab)->isAncestorOf(widget))
            window()->TabPanel1->setSelectedPanelIndex(tab);
    }
    QCoreApplication::processEvents();
}

// A click through the window system where the control is.
void clickOn(QWidget* widget)
{
    showTabOf(widget);
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}

// A slider moved with the keys a keyboard user presses: a page at a time, then single steps.
void slideTo(QSlider* slider, int value)
{
    showTabOf(slider);
    slider->setFocus(Qt::TabFocusReason);
    while (slider->value() + slider->pageStep() <= value)
        QTest::keyClick(slider, Qt::Key_PageUp);
    while (slider->value() - slider->pageStep() >= value)
        QTest::keyClick(slider, Qt::Key_PageDown);
    while (slider->value() < value)
        QTest::keyClick(slider, Qt::Key_Right);
    while (slider->value() > value)
        QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(slider->value(), value);
}

// Chooses the row of a popup that shows `text` with the keys a keyboard user presses.
void chooseRow(QComboBox* popup, const QString& text)
{
    const int row = popup->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    showTabOf(popup);
    popup->setFocus(Qt::TabFocusReason);
    while (popup->currentIndex() < row)
        QTest::keyClick(popup, Qt::Key_Down);
    while (popup->currentIndex() > row)
        QTest::keyClick(popup, Qt::Key_Up);
    QCOMPARE(popup->currentIndex(), row);
}

// The payload put in as a user pastes it: all selected, then the clipboard's text.
void pastePayload(const QString& text)
{
    QPlainTextEdit* area = window()->textPage()->payloadArea();
    window()->TabPanel1->setSelectedPanelIndex(0);
    QGuiApplication::clipboard()->setText(text);
    area->setFocus();
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(area->toPlainText(), text);
    settle();
}

// The line typed into its field a key at a time.
void typeLine(const QString& text)
{
    auto* field = windowControl<QLineEdit>("txtText");
    clickOn(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(field->text(), text);
}

// Presses an arrow of the line's place until the line stops at its bound.
void pressUntilItStops(const char* arrow)
{
    auto* button = windowControl<PictureButton>(arrow);
    for (int i = 0; i < 200; ++i) {
        const QPoint before = window()->lblQRtext->pos();
        clickOn(button);
        settle();
        if (window()->lblQRtext->pos() == before)
            return;
    }
    QFAIL("the line never stopped");
}

// The line as its label draws it alone: every pixel it covers fully, on the preview's
// coordinates.
QList<QPoint> firmInk()
{
    QLabel* line = window()->lblQRtext;
    QImage alone(line->size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    line->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    QList<QPoint> ink;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (qAlpha(alone.pixel(x, y)) == 255)
                ink << line->pos() + QPoint(x, y);
        }
    }
    return ink;
}

// The runs of rows in which the ink lies: one for each line the label draws.
QList<QPair<int, int>> inkRows(const QList<QPoint>& ink)
{
    QList<int> rows;
    for (const QPoint& at : ink)
        rows << at.y();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QList<QPair<int, int>> runs;
    for (const int row : rows) {
        if (!runs.isEmpty() && runs.last().second == row - 1)
            runs.last().second = row;
        else
            runs.append({row, row});
    }
    return runs;
}

// Empty when the picture holds the whole line where the preview draws it; otherwise what
// is missing. A picture written with lossy compression (the PDF's) may differ in a few of
// the line's pixels, never in its size.
QString missingInk(const QImage& picture, const QList<QPoint>& ink, const QColor& colour, bool lossy = false)
{
    if (picture.size() != window()->Canvas1->size())
        return QStringLiteral("a picture of %1 x %2, the preview is %3 x %4")
            .arg(picture.width())
            .arg(picture.height())
            .arg(window()->Canvas1->width())
            .arg(window()->Canvas1->height());
    int missing = 0;
    for (const QPoint& at : ink) {
        if (!picture.rect().contains(at))
            ++missing;
        else if (const QColor drawn = picture.pixelColor(at); std::abs(drawn.red() - colour.red()) > 24
                                                              || std::abs(drawn.green() - colour.green()) > 24
                                                              || std::abs(drawn.blue() - colour.blue()) > 24)
            ++missing;
    }
    return missing <= (lossy ? ink.size() * 15 / 100 : 0)
               ? QString()
               : QStringLiteral("%1 of %2 pixels of the line missing").arg(missing).arg(ink.size());
}

// The one picture a .docx or PDF carries, as written.
QImage docxPicture(const QString& docx, const QString& out)
{
    ExportReadBack::python("import sys, zipfile\n"
                           "z = zipfile.ZipFile(sys.argv[1])\n"
                           "name = [n for n in z.namelist() if n.startswith('word/media/')][0]\n"
                           "open(sys.argv[2], 'wb').write(z.read(name))\n",
                           {docx, out});
    return QImage(out);
}

QImage pdfPicture(const QString& pdf, const QString& stem)
{
    ExportReadBack::run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral("-000.png"));
}

} // namespace

// A step of the user's path; a failed step ends the case, so one fault is said once.
#define STEP(step)                      \
    do {                                \
        step;                           \
        if (QTest::currentTestFailed()) \
            return;                     \
    } while (false)

class TestPreviewLine : public QObject
{
    Q_OBJECT

private:
    TestPlatform fake;
    QTemporaryDir folder;
    int files = 0;

    // The preview's menu, opened by a right click on the code where the user sees it and
    // nothing lies on it (a note, the line's label, which has a menu of its own).
    void copyFromThePreview()
    {
        Window1* w = window();
        const QRegion shown = w->Canvas1->visibleRegion();
        const QRect around = shown.boundingRect();
        QPoint at(-1, -1);
        for (int y = around.top(); y <= around.bottom() && at.x() < 0; y += 7) {
            for (int x = around.left(); x <= around.right() && at.x() < 0; x += 7) {
                if (shown.contains(QPoint(x, y)) && w->childAt(w->Canvas1->mapTo(w, QPoint(x, y))) == w->Canvas1)
                    at = QPoint(x, y);
            }
        }
        QVERIFY(at.x() >= 0);
        // The row's caption in the language on show.
        fake.menuChoice = QCoreApplication::translate("Window1", "QR-Code in die Zwischenablage kopieren");
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, w->Canvas1->mapTo(w, at));
        fake.menuChoice.clear();
    }

    QString path(const QString& suffix) { return folder.filePath(QStringLiteral("f%1.%2").arg(++files).arg(suffix)); }

    // The pictures that leave the window by the user's routes: the copy from the preview's
    // menu, the PNG export, and the pictures on the Word and PDF pages (`pages`).
    QList<QPair<QString, QImage>> handedOut(bool pages)
    {
        Window1* w = window();
        QList<QPair<QString, QImage>> out;
        QGuiApplication::clipboard()->clear();
        copyFromThePreview();
        out.append({QStringLiteral("copy"), QGuiApplication::clipboard()->image()});

        fake.fileAnswer = path(QStringLiteral("png"));
        w->MenExport(QStringLiteral("PNG"));
        out.append({QStringLiteral("PNG"), QImage(fake.fileAnswer)});
        if (!pages)
            return out;

        w->MenExport(QStringLiteral("Word"));
        frmWord* word = nullptr;
        [&] { QTRY_VERIFY((word = openedWindow<frmWord>())); }();
        if (word) {
            fake.fileAnswer = path(QStringLiteral("docx"));
            word->Button2->click();
            out.append({QStringLiteral("Word"), docxPicture(fake.fileAnswer, path(QStringLiteral("png")))});
        }
        closeModalWindows();

        w->MenExport(QStringLiteral("PDF"));
        frmPDF* pdf = nullptr;
        [&] { QTRY_VERIFY((pdf = openedWindow<frmPDF>())); }();
        if (pdf) {
            fake.fileAnswer = path(QStringLiteral("pdf"));
            pdf->Button2->click();
            out.append({QStringLiteral("PDF"), pdfPicture(fake.fileAnswer, path(QStringLiteral("pic")))});
        }
        closeModalWindows();
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        Platform::setInstance(&fake);
        // The PDF window as the program opens it: through the window's one gate, on the
        // picture the window shows.
        App::RegisterWindow(QStringLiteral("frmPDF"), [] {
            window()->handOutGate().HandOutCode(QStringLiteral("frmPDF"), [] {
                PdfExportInput input;
                input.capturePreview = [] { return window()->CapturePreview(); };
                frmPDF::exportCode(window(), input);
                return true;
            });
        });
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // Each case starts from the window as it opens, on a new code.
    void init()
    {
        useLanguage(QStringLiteral("DE"));
        Window1::discard();
        window()->show();
        window()->ResetToNewCode();
        settle();
        clearToasts();
        fake.messages.clear();
        fake.saveDialogs = 0;
        QCOMPARE(App::instance()->Code().payload(), Sample);
    }

    void cleanup() { closeModalWindows(); }

    void lineStaysWholeAfterAChange_data()
    {
        QTest::addColumn<QString>("payload"); // the code under the line; empty: the sample
        QTest::addColumn<QString>("text");    // typed at 16 points
        QTest::addColumn<int>("size");        // then the size slider
        QTest::addColumn<QString>("arrow");   // pressed at 100 px a click until the line stops
        QTest::addColumn<QString>("change");  // then this control ...
        QTest::addColumn<QString>("value");   // ... to this value
        QTest::addColumn<bool>("pages");      // also the Word and PDF pages
        const QString longLine = QStringLiteral("Größe gqjp Ärger – Linux");
        const QString visit = QStringLiteral("Besuchen Sie uns unter beispiel.de");
        const QString large = QString(2900, QLatin1Char('x'));
        const QString right = QStringLiteral("PushButton16");
        const QString down = QStringLiteral("PushButton15");
        const QString v3 = QStringLiteral("https://www.beispiel.de/seite"); // a 462 px code
        QTest::newRow("at the right bound, font 40 -> 70") << QString() << longLine << 40 << right << "size"
                                                           << "70" << true;
        QTest::newRow("at the right bound, font 40 -> 100")
            << QString() << QStringLiteral("Größe gqjp") << 40 << right << "size"
            << "100" << true;
        QTest::newRow("typed at 8, font 8 -> 60") << QString() << visit << 8 << QString() << "size"
                                                  << "60" << true;
        QTest::newRow("below, payload 2900 -> 20 characters")
            << large << QStringLiteral("Jetzt scannen") << 40 << down << "payload"
            << "Zwanzig Zeichen hier" << true;
        QTest::newRow("right, payload 2900 -> 20 characters")
            << large << QStringLiteral("Jetzt scannen") << 40 << right << "payload"
            << "Zwanzig Zeichen hier" << true;
        QTest::newRow("below, scale 7 -> 2") << v3 << QStringLiteral("Jetzt scannen") << 40 << down << "scale"
                                             << "2" << true;
        QTest::newRow("right, scale 7 -> 3") << v3 << QStringLiteral("Jetzt scannen") << 40 << right << "scale"
                                             << "3" << true;
        QTest::newRow("below, border 2 -> 0") << v3 << QStringLiteral("Jetzt scannen") << 40 << down << "border"
                                              << "0" << true;
        QTest::newRow("right, border 2 -> 0") << v3 << QStringLiteral("Jetzt scannen") << 40 << right << "border"
                                              << "0" << true;
        // The level chosen before the payload, here H; then L, which needs fewer modules.
        QTest::newRow("below, level H -> L") << v3 << QStringLiteral("Jetzt scannen") << 40 << down << "level"
                                             << "Niedrig (L)" << true;
        // The largest code: its reach is the code itself, and the picture stays within it.
        QTest::newRow("right of a large code, scale 7 -> 20 and border 2 -> 10")
            << large << QStringLiteral("Jetzt scannen") << 40 << right << "largest" << QString() << false;
    }

    void lineStaysWholeAfterAChange()
    {
        QFETCH(QString, payload);
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(QString, arrow);
        QFETCH(QString, change);
        QFETCH(QString, value);
        QFETCH(bool, pages);
        Window1* w = window();
        if (!payload.isEmpty()) {
            const QString level = change == QLatin1String("level") ? QStringLiteral("Hoch (H)")
                                                                   : QStringLiteral("Niedrig (L)");
            STEP(chooseRow(windowControl<QComboBox>("puFehlerkorrektur"), level));
            STEP(pastePayload(payload));
        }
        STEP(clickOn(windowControl<CustomCheckBox>("CheckBox1")));
        QVERIFY(windowControl<CustomCheckBox>("CheckBox1")->isChecked());
        STEP(typeLine(text));
        STEP(slideTo(windowControl<QSlider>("sliderSchriftgroesse"), size));
        if (!arrow.isEmpty()) {
            STEP(slideTo(windowControl<QSlider>("sliderPixelText"), 100));
            STEP(pressUntilItStops(qPrintable(arrow)));
        }
        settle();
        clearToasts();

        if (change == QLatin1String("size")) {
            STEP(slideTo(windowControl<QSlider>("sliderSchriftgroesse"), value.toInt()));
        } else if (change == QLatin1String("payload")) {
            STEP(pastePayload(value));
        } else if (change == QLatin1String("scale")) {
            STEP(chooseRow(windowControl<QComboBox>("PopupMenu1"), value));
        } else if (change == QLatin1String("border")) {
            STEP(chooseRow(windowControl<QComboBox>("PopupMenu2"), value));
        } else if (change == QLatin1String("level")) {
            STEP(chooseRow(windowControl<QComboBox>("puFehlerkorrektur"), value));
        } else {
            STEP(chooseRow(windowControl<QComboBox>("PopupMenu1"), QStringLiteral("20")));
            STEP(chooseRow(windowControl<QComboBox>("PopupMenu2"), QStringLiteral("10")));
        }
        settle();
        QVERIFY(w->lblQRtext->isVisibleTo(w->Canvas1));
        const QSize code = w->Canvas1->Backdrop().size();
        if (change == QLatin1String("largest"))
            QCOMPARE(code, QSize(TextLine::LargestPictureSide, TextLine::LargestPictureSide));

        // The line lies within its reach, and the picture holds all of it.
        const QList<QPoint> ink = firmInk();
        QVERIFY(!ink.isEmpty());
        const QColor colour = App::instance()->Code().textLine().colour;
        const QImage shown = w->PreviewSnapshot();
        QVERIFY(!shown.isNull());
        QVERIFY(shown.width() <= TextLine::LargestPictureSide && shown.height() <= TextLine::LargestPictureSide);
        QString missing = missingInk(shown, ink, colour);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("shown: ") + missing));
        const auto pictures = handedOut(pages);
        for (const auto& [route, picture] : pictures) {
            missing = missingInk(picture, ink, colour, route == QLatin1String("PDF"));
            QVERIFY2(missing.isEmpty(), qPrintable(route + QStringLiteral(": ") + missing));
        }
        QVERIFY(fake.messages.isEmpty());
    }

    // The logo lies on the code, whatever its size against the code's: made smaller under a
    // large logo, the code keeps the line below it whole where the picture makes room for it.
    void logoLargerThanTheCodeLeavesTheLineWhole()
    {
        Window1* w = window();
        STEP(clickOn(windowControl<CustomCheckBox>("CheckBox1")));
        STEP(typeLine(QStringLiteral("Jetzt scannen")));
        STEP(slideTo(windowControl<QSlider>("sliderSchriftgroesse"), 40));
        // Just below the code, where a large logo centred on the code would reach.
        STEP(slideTo(windowControl<QSlider>("sliderPixelText"), 100));
        STEP(clickOn(windowControl<PictureButton>("PushButton15")));
        STEP(clickOn(windowControl<PictureButton>("PushButton15")));
        settle();
        QVERIFY(App::instance()->Code().textLine().place.y() >= w->Canvas1->Backdrop().height());
        STEP(clickOn(windowControl<CustomCheckBox>("CheckBox2")));
        QVERIFY(windowControl<CustomCheckBox>("CheckBox2")->isChecked());
        STEP(slideTo(windowControl<QSlider>("sliderPixelCanvas2"), 400));
        STEP(chooseRow(windowControl<QComboBox>("PopupMenu1"), QStringLiteral("2")));
        settle();
        QVERIFY(w->Canvas2->isVisibleTo(w->Canvas1));
        QVERIFY(w->Canvas2->width() > w->Canvas1->Backdrop().width());

        const QList<QPoint> ink = firmInk();
        const QColor colour = App::instance()->Code().textLine().colour;
        QString missing = missingInk(w->PreviewSnapshot(), ink, colour);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("shown: ") + missing));
        for (const auto& [route, picture] : handedOut(false)) {
            missing = missingInk(picture, ink, colour);
            QVERIFY2(missing.isEmpty(), qPrintable(route + QStringLiteral(": ") + missing));
        }
    }

    // A line brought inward says so once, however many steps of the slider it took.
    void lineBroughtInwardIsSaidOnce()
    {
        STEP(clickOn(windowControl<CustomCheckBox>("CheckBox1")));
        STEP(typeLine(QStringLiteral("Größe gqjp")));
        STEP(slideTo(windowControl<QSlider>("sliderSchriftgroesse"), 40));
        STEP(slideTo(windowControl<QSlider>("sliderPixelText"), 100));
        STEP(pressUntilItStops("PushButton16"));
        // Stopping at the bound is what the arrow does: nothing to say.
        QCOMPARE(toastsTitled(QStringLiteral("Textzeile verschoben")), 0);
        auto* size = windowControl<QSlider>("sliderSchriftgroesse");
        for (int step = 41; step <= 90; ++step)
            STEP(slideTo(size, step));
        settle();
        QCOMPARE(toastsTitled(QStringLiteral("Textzeile verschoben")), 1);
        QVERIFY(window()->CheckReadable());
    }

    // Where no place around the code holds the line whole, no picture is handed out and the
    // check does not call the code readable; a shorter line is handed out again.
    void lineThatFitsNowhereIsNotHandedOut()
    {
        Window1* w = window();
        STEP(chooseRow(windowControl<QComboBox>("puFehlerkorrektur"), QStringLiteral("Niedrig (L)")));
        STEP(pastePayload(QString(2900, QLatin1Char('x'))));
        STEP(chooseRow(windowControl<QComboBox>("PopupMenu1"), QStringLiteral("20")));
        STEP(chooseRow(windowControl<QComboBox>("PopupMenu2"), QStringLiteral("10")));
        settle();
        QCOMPARE(w->Canvas1->Backdrop().size(), QSize(7880, 7880));
        STEP(clickOn(windowControl<CustomCheckBox>("CheckBox1")));
        STEP(typeLine(QString(190, QLatin1Char('W'))));
        STEP(slideTo(windowControl<QSlider>("sliderSchriftgroesse"), 100));
        settle();
        QVERIFY(w->lblQRtext->width() > w->Canvas1->Backdrop().width());
        QVERIFY(!w->CheckReadable());
        QVERIFY(w->TabPanel1->TabCaption(4) != QStringLiteral("Überprüfung: OK"));
        QVERIFY(w->PreviewSnapshot().isNull());

        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        copyFromThePreview();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        const QString png = path(QStringLiteral("png"));
        fake.fileAnswer = png;
        w->MenExport(QStringLiteral("PNG"));
        QVERIFY(!QFile::exists(png));
        bool printed = false;
        fake.printAnswer = [&printed](QPrinter&) { return printed = true; };
        w->DateiDrucken()->trigger();
        fake.printAnswer = [](QPrinter&) { return false; };
        QVERIFY(!printed);
        QCOMPARE(fake.messages, QStringList({LineTooLarge, LineTooLarge, LineTooLarge}));

        // Made small enough, the line fits and the code is handed out again.
        fake.messages.clear();
        STEP(slideTo(windowControl<QSlider>("sliderSchriftgroesse"), 16));
        settle();
        QVERIFY(!w->PreviewSnapshot().isNull());
        QVERIFY(w->CheckReadable());
    }

    // A line switched off keeps to the code as a shown one does. Above a code, the line
    // rides on the code's lower edge: when the code shrinks under a line switched off, the
    // line must not be left far above it. A document saved then holds a place within the
    // line's reach around the code on show, and opens again without a note.
    void switchedOffLineFollowsTheCode_data()
    {
        QTest::addColumn<bool>("contactCard");
        QTest::newRow("600 characters, then short") << false;
        QTest::newRow("contact card") << true;
    }

    void switchedOffLineFollowsTheCode()
    {
        QFETCH(bool, contactCard);
        Window1* w = window();
        if (!contactCard)
            STEP(pastePayload(QString(600, QLatin1Char('x'))));
        auto* lineSwitch = windowControl<CustomCheckBox>("CheckBox1");
        STEP(clickOn(lineSwitch));
        STEP(typeLine(QStringLiteral("Jetzt scannen")));
        STEP(slideTo(windowControl<QSlider>("sliderPixelText"), 100));
        STEP(pressUntilItStops("PushButton14"));
        settle();
        QVERIFY(App::instance()->Code().textLine().place.y() < 0);
        STEP(clickOn(lineSwitch));
        QVERIFY(!lineSwitch->isChecked());
        settle();
        const int codeBefore = w->Canvas1->Backdrop().height();

        if (contactCard) {
            w->VorlageQR(QStringLiteral("Kontakt"));
            QCoreApplication::processEvents();
            auto* name = windowControl<QLineEdit>("txtName");
            STEP(clickOn(name));
            QTest::keyClicks(name, QStringLiteral("Erika Mustermann"));
            STEP(clickOn(windowControl<CustomButton>("pbKontaktGEN")));
        } else {
            STEP(pastePayload(QStringLiteral("kurz")));
        }
        settle();
        QVERIFY(w->Canvas1->Backdrop().height() < codeBefore);
        const QString file = path(QStringLiteral("vlnr"));
        fake.fileAnswer = file;
        w->BetaSpeichernunter()->trigger();
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray xml = saved.readAll();
        const QPoint place(elementText(xml, QStringLiteral("TxtLinks")).toInt(),
                           elementText(xml, QStringLiteral("TxtOben")).toInt());
        const QRect reach = TextLine::reach(w->Canvas1->Backdrop().size()).translated(w->previewCorner());
        QVERIFY2(reach.contains(QRect(place, w->lblQRtext->size())),
                 qPrintable(QStringLiteral("TxtLinks %1, TxtOben %2").arg(place.x()).arg(place.y())));

        fake.fileAnswer = file;
        w->BetaÖffnen()->trigger();
        settle();
        QCOMPARE(fake.messages, QStringList());
        QCOMPARE(w->previewCorner() + App::instance()->Code().textLine().place, place);
        // Switched on again, the line lies whole where it was kept.
        STEP(clickOn(lineSwitch));
        settle();
        QCOMPARE(w->previewCorner() + App::instance()->Code().textLine().place, place);
    }

    // A payload of several lines taken over as the line keeps them all, in the field, on
    // the label and in every picture that leaves the window.
    void payloadOfSeveralLinesTakenOverAsTheLine()
    {
        Window1* w = window();
        QPlainTextEdit* area = w->textPage()->payloadArea();
        STEP(clickOn(area));
        QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(area, QStringLiteral(" Hallo Welt"));
        QTest::keyClick(area, Qt::Key_Return);
        QTest::keyClicks(area, QStringLiteral("Z"));
        QCOMPARE(area->toPlainText(), QStringLiteral(" Hallo Welt\nZ"));
        settle();
        STEP(clickOn(windowControl<CustomCheckBox>("chkWerbetextUebernehmen")));
        settle();
        QCOMPARE(windowControl<QLineEdit>("txtText")->text(), QStringLiteral("Hallo Welt\nZ"));
        QCOMPARE(w->lblQRtext->text(), QStringLiteral("Hallo Welt\nZ"));
        QVERIFY(w->lblQRtext->isVisibleTo(w->Canvas1));
        // Large enough that the PDF's compressed picture keeps the letters' colour.
        STEP(slideTo(windowControl<QSlider>("sliderSchriftgroesse"), 30));
        settle();

        // The label draws both lines, the second no less whole than the first.
        const QList<QPoint> ink = firmInk();
        const auto rows = inkRows(ink);
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows.first().first > w->lblQRtext->y());
        QVERIFY(rows.last().second < w->lblQRtext->y() + w->lblQRtext->height() - 1);
        // "Z" stands nearly as tall as the first line's capitals and ascenders.
        QVERIFY(rows.last().second - rows.last().first >= (rows.first().second - rows.first().first) * 9 / 10);

        const QColor colour = App::instance()->Code().textLine().colour;
        const QImage shown = w->PreviewSnapshot();
        QString missing = missingInk(shown, ink, colour);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("shown: ") + missing));
        const auto pictures = handedOut(true);
        QCOMPARE(pictures.size(), 4);
        for (const auto& [route, picture] : pictures) {
            missing = missingInk(picture, ink, colour, route == QLatin1String("PDF"));
            QVERIFY2(missing.isEmpty(), qPrintable(route + QStringLiteral(": ") + missing));
        }
        QVERIFY(fake.messages.isEmpty());
        QVERIFY(w->CheckReadable());
    }

    // The field measures a new letter against the line it lands on: two lines that each fit
    // the code's width take a letter more, though side by side they would not.
    void letterTypedIntoALineOfSeveralLines()
    {
        // Lines as long as two of them side by side would not fit the code's width.
        const QFont font = window()->lblQRtext->font();
        const QFontMetricsF metrics(font);
        const int room = window()->Canvas1->Backdrop().width();
        int letters = 1;
        while (2 * metrics.horizontalAdvance(QString(letters, QLatin1Char('W'))) <= room)
            ++letters;
        const QString line(letters, QLatin1Char('W'));
        QVERIFY(metrics.horizontalAdvance(line + u'W') < room - 6);

        QPlainTextEdit* area = window()->textPage()->payloadArea();
        STEP(clickOn(area));
        QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(area, line);
        QTest::keyClick(area, Qt::Key_Return);
        QTest::keyClicks(area, line);
        settle();
        STEP(clickOn(windowControl<CustomCheckBox>("chkWerbetextUebernehmen")));
        settle();
        auto* field = windowControl<QLineEdit>("txtText");
        QCOMPARE(field->text(), line + u'\n' + line);
        QCOMPARE(window()->lblQRtext->font(), font);
        QCOMPARE(window()->Canvas1->Backdrop().width(), room);
        clearToasts();

        STEP(clickOn(field));
        QTest::keyClick(field, Qt::Key_End);
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QStringLiteral("W"), Qt::NoModifier);
        QCOMPARE(field->text(), line + u'\n' + line + u'W');
        QCOMPARE(toastsTitled(QStringLiteral("Textlänge!")), 0);
        settle();
        QVERIFY(window()->CheckReadable());
    }

    // A line larger than any picture around the code may hold is said with its cause and
    // what helps, once, at the change that made it so (a smaller code); every route refuses
    // it for that cause before it asks for anything, and the preview shows the code alone,
    // not a line cut at the picture's edge as if that were the picture.
    void lineTooLargeForTheCodeIsSaidWithItsCause_data()
    {
        QTest::addColumn<int>("size");        // of the line's font
        QTest::addColumn<QString>("control"); // then changed ...
        QTest::addColumn<QString>("value");   // ... to this value
        QTest::addColumn<QString>("remedy");  // the code's scale at which the line fits again
        QTest::addColumn<QString>("language");
        QTest::newRow("70 points, scale 2") << 70 << "PopupMenu1"
                                            << "2"
                                            << "7"
                                            << "DE";
        QTest::newRow("70 points, scale 2, English") << 70 << "PopupMenu1"
                                                     << "2"
                                                     << "7"
                                                     << "EN";
        QTest::newRow("40 points, scale 1") << 40 << "PopupMenu1"
                                            << "1"
                                            << "7"
                                            << "DE";
        QTest::newRow("70 points bold, DejaVu Serif") << 70 << "PopupMenu3"
                                                      << "DejaVu Serif"
                                                      << "12"
                                                      << "DE";
    }

    void lineTooLargeForTheCodeIsSaidWithItsCause()
    {
        QFETCH(int, size);
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, remedy);
        QFETCH(QString, language);
        const bool german = language == QLatin1String("DE");
        const QString title = german ? QStringLiteral("Textzeile zu groß") : QStringLiteral("Text line too large");
        const QString cause = german ? LineTooLarge : LineTooLargeEnglish;
        Window1* w = window();
        useLanguage(language);
        STEP(clickOn(windowControl<CustomCheckBox>("CheckBox1")));
        STEP(typeLine(QStringLiteral("Größe gqjp Ärger – Linux")));
        STEP(slideTo(windowControl<QSlider>("sliderSchriftgroesse"), size));
        settle();
        QVERIFY(!w->PreviewSnapshot().isNull());
        QCOMPARE(toastsTitled(title), 0);

        QVERIFY(windowControl<CustomCheckBox>("chkFett")->isChecked());
        STEP(chooseRow(windowControl<QComboBox>(qPrintable(control)), value));
        settle();
        QCOMPARE(toastsTitled(title), 1);
        QCOMPARE(toastsTitled(cause), 1);
        // The code alone: no room for a line that no picture holds, and no line drawn on it.
        QCOMPARE(w->Canvas1->size(), w->Canvas1->Backdrop().size());
        const QImage onScreen = w->Canvas1->grab().toImage();
        const QColor pink = App::instance()->Code().textLine().colour;
        int linePixels = 0;
        for (int y = 0; y < onScreen.height(); ++y) {
            for (int x = 0; x < onScreen.width(); ++x)
                linePixels += onScreen.pixelColor(x, y) == pink;
        }
        QCOMPARE(linePixels, 0);
        QVERIFY(!w->CheckReadable());
        QCOMPARE(w->CheckedText(), cause);

        // Refused when chosen: no file is asked for, no window opens, nothing is printed.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        copyFromThePreview();
        fake.fileAnswer = path(QStringLiteral("png"));
        w->MenExport(QStringLiteral("PNG"));
        w->MenExport(QStringLiteral("PDF"));
        bool printed = false;
        fake.printAnswer = [&printed](QPrinter&) { return printed = true; };
        w->DateiDrucken()->trigger();
        fake.printAnswer = [](QPrinter&) { return false; };
        QCoreApplication::processEvents();
        QVERIFY(!openedWindow<frmPDF>());
        QVERIFY(!printed);
        QCOMPARE(fake.saveDialogs, 0);
        QVERIFY(!QFile::exists(fake.fileAnswer));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QCOMPARE(fake.messages, QStringList(4, cause));

        // Said once: a further change that leaves the line too large adds nothing.
        STEP(slideTo(windowControl<QSlider>("sliderSchriftgroesse"), size + 1));
        settle();
        QCOMPARE(toastsTitled(title), 1);

        // On a larger code the line fits again and is drawn whole.
        STEP(chooseRow(windowControl<QComboBox>("PopupMenu1"), remedy));
        settle();
        const QImage shown = w->PreviewSnapshot();
        QVERIFY(!shown.isNull());
        QVERIFY(missingInk(shown, firmInk(), pink).isEmpty());
        QVERIFY(w->CheckReadable());
        useLanguage(QStringLiteral("DE"));
    }

    // A line placed left of a wide code grows the picture by what its text needs, not by its
    // label, which is as wide as the code: text that lies under the code needs no room, text
    // beyond the code's edge no more than its ink; the line stays whole in every output.
    void lineLeftOfTheCodeGrowsThePictureByItsInk_data()
    {
        QTest::addColumn<int>("presses"); // of the left arrow, at 100 px a click
        QTest::newRow("text under the code") << 3;
        QTest::newRow("text beyond the code's left edge") << 7;
    }

    void lineLeftOfTheCodeGrowsThePictureByItsInk()
    {
        QFETCH(int, presses);
        Window1* w = window();
        STEP(chooseRow(windowControl<QComboBox>("puFehlerkorrektur"), QStringLiteral("Niedrig (L)")));
        STEP(pastePayload(QString(600, QLatin1Char('x'))));
        STEP(clickOn(windowControl<CustomCheckBox>("CheckBox1")));
        STEP(typeLine(QStringLiteral("Jetzt scannen")));
        STEP(slideTo(windowControl<QSlider>("sliderSchriftgroesse"), 40));
        STEP(slideTo(windowControl<QSlider>("sliderPixelText"), 100));
        settle();
        const int start = App::instance()->Code().textLine().place.x();
        for (int press = 0; press < presses; ++press)
            STEP(clickOn(windowControl<PictureButton>("PushButton17")));
        settle();
        QCOMPARE(App::instance()->Code().textLine().place.x(), start - 100 * presses);

        const QList<QPoint> ink = firmInk();
        QVERIFY(!ink.isEmpty());
        int inkLeft = ink.first().x();
        for (const QPoint& at : ink)
            inkLeft = std::min(inkLeft, at.x());
        // The band left of the code, against what of the ink lies left of it.
        const int band = w->Canvas1->BackdropPlace().x();
        const int needed = std::max(0, band - inkLeft);
        QVERIFY2(band <= needed + 6,
                 qPrintable(QStringLiteral("a band of %1 px for %2 px of ink").arg(band).arg(needed)));

        const QColor colour = App::instance()->Code().textLine().colour;
        QString missing = missingInk(w->PreviewSnapshot(), ink, colour);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("shown: ") + missing));
        for (const auto& [route, picture] : handedOut(true)) {
            missing = missingInk(picture, ink, colour, route == QLatin1String("PDF"));
            QVERIFY2(missing.isEmpty(), qPrintable(route + QStringLiteral(": ") + missing));
        }
        QVERIFY(fake.messages.isEmpty());
    }
};

VELTRANO_TEST_MAIN(TestPreviewLine)
#include "tst_preview_line.moc"
