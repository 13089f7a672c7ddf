// The logo tab, driven as a user drives it: the logo switched on and off, templates,
// size, place, the logo file, and the checks of the code with its logo on.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/App.h"
#include "assets/Assets.h"
#include "checker/RadioGroup.h"
#include "checker/frmChecker.h"
#include "export/LogoFile.h"
#include "forms/ControlTable.h"
#include "generation/QrCodeModel.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/LogoPanel.h"
#include "platform/Platform.h"
#include "support/DialogTestKit.h"
#include "support/LargestExport.h"
#include "support/Shots.h"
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
#include "widgets/ToastControl.h"
#include "widgets/UpDownArrows.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"

namespace {

Window1* window()
{
    return Window1::instance();
}

LogoPanel* panel()
{
    return window()->logoPanel();
}

QrCodeModel& code()
{
    return App::instance()->Code();
}

// Waits up to 30 seconds for a pending check of the code to finish. The macro returns from this
// helper alone when time runs out: the test is marked failed, but its remaining lines still run.
void settle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 30000);
}

// A press of the mouse through the window system, with the control's tab in front.
void clickAt(QWidget* widget, const QPoint& point)
{
    // Brings the tab whose page contains the widget to the front, since a control on a hidden page
    // cannot be hit by position. A widget outside the tab pages leaves the selection as it is.
    for (int tab = 0; tab < window()->TabPanel1->count(); ++tab) {
        if (window()->TabPanel1->page(tab)->isAncestorOf(widget))
            window()->TabPanel1->setSelectedPanelIndex(tab);
    }
    // Lets the events of the tab switch be handled before the position is worked out.
    QCoreApplication::processEvents();
    QWidget* top = widget->window();
    // The click goes to the native window, not to the widget, so Qt itself finds what lies at that
    // point. A covered or disabled control therefore reacts as it would to a real mouse. That is
    // why the point is mapped to the top-level window first.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, point));
}

void clickOn(QWidget* widget)
{
    clickAt(widget, widget->rect().center());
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

QLabel* pathCaption()
{
    return windowControl<QLabel>("lblPfad");
}

// The logo canvas in window coordinates.
QRect logoRect()
{
    // Window coordinates, unlike Canvas2->pos(), which is relative to its parent. Compare this
    // with centredFor(), and use pos() for places on the preview picture.
    return ControlTable::windowGeometry(window()->Canvas2);
}

// Where a square of that side lies centred over the preview: halves truncated toward zero.
QPoint centredFor(int side)
{
    // The sum is done in floating point and cut once at the end. With a preview at left 10 and 301
    // wide, a side of 100 gives 10 + 150.5 - 50 = 110.5, so 110; a side of 1000 gives -339.5, so
    // -339 and not -340.
    const QRect preview = ControlTable::windowGeometry(window()->Canvas1);
    return QPoint(int(preview.left() + preview.width() / 2.0 - side / 2.0),
                  int(preview.top() + preview.height() / 2.0 - side / 2.0));
}

void setPayload(const QString& text)
{
    // Waits for the check that the new text may start, so that a test does not begin with a
    // verdict still on its way.
    window()->textPage()->payloadArea()->setPlainText(text);
    settle();
}

QString verdictCaption()
{
    // The caption is read only once no check is pending; before that it could still show the
    // previous verdict.
    settle();
    return window()->TabPanel1->TabCaption(4);
}

// A template's picture stretched over a square, as the logo shows it.
QImage stretchedTemplate(const char* asset, int side)
{
    // QImage equality also looks at size and format, so the expected picture has to be built in
    // the format the logo canvas uses, or the comparisons would fail on equal pixels.
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Takes the last representation of the asset and draws it over the whole square, whatever its
    // proportions. The result is compared pixel by pixel, so source and smoothing both matter.
    const QPixmap finest = Assets::picture(QString::fromLatin1(asset)).representations().last();
    painter.drawPixmap(square.rect(), finest, finest.rect());
    return square;
}

// Half red, half transparent, twice as wide as high.
QImage halfRedPicture()
{
    // The red part covers x 0 to 99 over the full height. The uneven proportions show whether a
    // picture is stretched or fitted, and the clear half whether transparency survives.
    QImage picture(200, 100, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixelColor(x, y, Qt::red);
    return picture;
}

} // namespace

// The tests share one window, one fake platform and one folder, so what a test changes stays until
// init() puts it back. A new test that touches another setting needs a line there. init() leaves
// the logo off, and so the tests that need its controls begin with a click on the logo box.
class TestLogo : public QObject
{
    Q_OBJECT

    TestPlatform fake;
    // Lives as long as the test object, so files stay from one test to the next and a repeated
    // name overwrites the earlier file.
    QTemporaryDir folder;

    QString file(const QString& name) const { return folder.filePath(name); }

    // Stops the whole run if the picture cannot be written. QVERIFY cannot be used here, because
    // it returns without a value and this method has to return the path.
    QString writePicture(const QString& name, const QImage& picture)
    {
        const QString path = file(name);
        if (!picture.save(path, "PNG"))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Writes the bytes as given, replacing a file of the same name; the file is closed when the
    // method returns.
    QString writeText(const QString& name, const QByteArray& text)
    {
        QFile out(file(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(out.fileName()));
        return out.fileName();
    }

    // The user chooses a file in the open dialog.
    void choose(const QString& path)
    {
        // Old answers are dropped first, so that this dialog gets this path and no leftover. An
        // empty path stands for a cancelled dialog. The logo must be on, since the button is
        // disabled otherwise and the click would do nothing.
        fake.fileAnswers.clear();
        fake.fileAnswers << path;
        clickOn(windowControl<CustomButton>("pbBildauswaehlen"));
    }

private slots:
    void initTestCase()
    {
        // The fake is in place before the window is first asked for, so that no real dialog,
        // message or browser can come up from there on.
        Platform::setInstance(&fake);
        window()->show();
        // Clicks are sent through the native window, which has to be on screen for them.
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        settle();
    }

    // The platform holds a pointer to a member of this object, so it is taken back before the
    // object goes.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        useLanguage(QStringLiteral("DE"));
        App::instance()->settNotifiFull = false;
        // The controls are set by value and not by clicks: most of them are disabled while the
        // logo is off, and a disabled control ignores the mouse but still takes a value.
        logoBox()->setChecked(false);
        panel()->setLogoPath(QString());
        templates()->setCurrentIndex(0);
        // Cleared after the template row is set, because a pick of a row can write this name too;
        // row 0 gives "---".
        window()->LogoIcon.clear();
        windowControl<CustomCheckBox>("chkCenter")->setChecked(true);
        windowControl<CustomCheckBox>("chkChecker")->setChecked(true);
        windowControl<QSlider>("sliderPixel")->setValue(1);
        sizeSlider()->setValue(100);
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(0);
        setPayload(QStringLiteral("Mein erster QR-Code!"));
        // Comes after the resets above, so that messages and dialogs they may have caused do not
        // count in the test. The object is assigned to and not replaced, so the pointer given to
        // Platform stays valid.
        fake = TestPlatform();
        clearToasts();
        window()->TabPanel1->setSelectedPanelIndex(2);
        settle();
    }

    // ---- on and off ----

    void switchOnShowsTheLogoCentredAndUnlocksItsControls()
    {
        QVERIFY(!window()->Canvas2->isVisible());
        clickOn(logoBox());
        QVERIFY(logoBox()->isChecked());
        QVERIFY(window()->Canvas2->isVisible());
        QCOMPARE(logoRect(), QRect(centredFor(100), QSize(100, 100)));
        QVERIFY(code().logo().enabled);

        // The name is passed as the failure text, since the line number alone would not tell which
        // control of the loop failed.
        for (const char* name : {"pbBildauswaehlen", "lblPfad", "lblPixelCanvas2", "sliderPixelCanvas2", "chkCenter",
                                 "lblLogovorlagen", "popIcon", "UpDownPixelCanvas2", "chkChecker", "btnAutoCheck"})
            QVERIFY2(windowControl<QWidget>(name)->isEnabled(), name);
        // isVisible() is true only while the parents are shown as well, so this relies on the logo
        // tab being in front, which the click on the logo box saw to.
        for (const char* name : {"canHelpLogo", "canHelpLogo1", "canPromptGen", "lblVorlagenzaehler"})
            QVERIFY2(windowControl<QWidget>(name)->isVisible(), name);
        // No file chosen: nothing to remove. Centred: no moving by hand.
        QVERIFY(!windowControl<CustomButton>("pbBildloeschen")->isEnabled());
        QVERIFY(!windowControl<QGroupBox>("GroupBox2")->isEnabled());

        // The default picture lies on the code as the preview draws it.
        settle();
        // Builds the expected preview by hand: the code's own picture with the logo's picture
        // painted over it at the place of the logo canvas. Both sides are then turned into RGB32,
        // so that a difference in format alone cannot fail the comparison.
        QImage expected = window()->Canvas1->Backdrop().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&expected);
        painter.drawImage(window()->Canvas2->pos(), window()->Canvas2->Backdrop());
        // Painting has to be finished before the picture is read and compared.
        painter.end();
        QCOMPARE(window()->PreviewSnapshot().convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
        // Guards the comparison above against passing for nothing: with an empty logo, or one
        // outside the preview, the painted picture would equal the bare code.
        QVERIFY(expected != window()->Canvas1->Backdrop().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        saveScreenshot(*window(), QStringLiteral("logo_on"));

        clickOn(logoBox());
        QVERIFY(!window()->Canvas2->isVisible());
        QVERIFY(!code().logo().enabled);
        // pbBildloeschen and GroupBox2 were disabled while the logo was on as well; for these two
        // the loop checks that switching off does not unlock them.
        for (const char* name : {"pbBildauswaehlen", "pbBildloeschen", "lblPfad", "sliderPixelCanvas2", "chkCenter",
                                 "popIcon", "UpDownPixelCanvas2", "chkChecker", "btnAutoCheck", "GroupBox2"})
            QVERIFY2(!windowControl<QWidget>(name)->isEnabled(), name);
        for (const char* name : {"canHelpLogo", "canHelpLogo1", "canPromptGen", "lblVorlagenzaehler"})
            QVERIFY2(!windowControl<QWidget>(name)->isVisible(), name);
        // The logo box itself stays usable.
        QVERIFY(logoBox()->isEnabled());
    }

    void switchOnWithoutPayloadIsRefused()
    {
        setPayload(QString());
        clickOn(logoBox());
        QVERIFY(!logoBox()->isChecked());
        QVERIFY(!window()->Canvas2->isVisible());
        QVERIFY(!windowControl<QWidget>("popIcon")->isEnabled());
        QCOMPARE(toastsTitled(QStringLiteral("Keine Daten!")), 1);
        // Without this the toast of the refused attempt would still be counted in the check for
        // zero below.
        clearToasts();

        // Spaces are a payload.
        setPayload(QStringLiteral("   "));
        clickOn(logoBox());
        QVERIFY(logoBox()->isChecked());
        QVERIFY(window()->Canvas2->isVisible());
        QCOMPARE(toastsTitled(QStringLiteral("Keine Daten!")), 0);
    }

    void centringBoxLocksTheMoves()
    {
        clickOn(logoBox());
        auto* centre = windowControl<CustomCheckBox>("chkCenter");
        // init() leaves the box ticked, so this first click unticks it and the second one ticks it
        // again.
        clickOn(centre);
        QVERIFY(windowControl<QGroupBox>("GroupBox2")->isEnabled());
        // Unticking leaves the logo where it is.
        QCOMPARE(logoRect().topLeft(), centredFor(100));
        clickOn(centre);
        QVERIFY(!windowControl<QGroupBox>("GroupBox2")->isEnabled());
    }

    // ---- size and place ----

    void sliderAndArrowsSizeTheLogo()
    {
        clickOn(logoBox());
        QSlider* slider = sizeSlider();
        slider->setFocus();
        // One press of the key is one step of the slider, from 100 to 101.
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 101);
        QCOMPARE(logoRect(), QRect(centredFor(101), QSize(101, 101)));
        QCOMPARE(windowControl<QLabel>("lblPixelCanvas2")->text(), QStringLiteral("101 Pixel im Quadrat"));
        // The model has to follow as well as the screen: its picture is drawn anew at 101 x 101,
        // not kept at 100 with only the number changed.
        QCOMPARE(code().logo().size, 101);
        QCOMPARE(code().logo().picture.size(), QSize(101, 101));

        auto* arrows = windowControl<UpDownArrows>("UpDownPixelCanvas2");
        clickOn(arrows->findChild<QToolButton*>(QStringLiteral("Up")));
        QCOMPARE(slider->value(), 102);
        // Two steps down from 102 bring the slider back to the 100 it started with.
        clickOn(arrows->findChild<QToolButton*>(QStringLiteral("Down")));
        clickOn(arrows->findChild<QToolButton*>(QStringLiteral("Down")));
        QCOMPARE(slider->value(), 100);

        // The arrows stop where the slider stops.
        slider->setValue(10);
        clickOn(arrows->findChild<QToolButton*>(QStringLiteral("Down")));
        QCOMPARE(slider->value(), 10);
        slider->setValue(1000);
        clickOn(arrows->findChild<QToolButton*>(QStringLiteral("Up")));
        QCOMPARE(slider->value(), 1000);
        // Larger than the preview: negative places, truncated toward zero.
        QCOMPARE(logoRect(), QRect(centredFor(1000), QSize(1000, 1000)));

        useLanguage(QStringLiteral("EN"));
        // The caption is looked at after a change of value, which writes it in the language then
        // set.
        slider->setValue(250);
        QCOMPARE(windowControl<QLabel>("lblPixelCanvas2")->text(), QStringLiteral("250 Pixels squared"));
        // A code without texts of its own shows the German ones.
        useLanguage(QStringLiteral("FR"));
        // Has to differ from 250: a slider set to the value it already has reports no change, and
        // the caption would not be written again.
        slider->setValue(251);
        QCOMPARE(windowControl<QLabel>("lblPixelCanvas2")->text(), QStringLiteral("251 Pixel im Quadrat"));
    }

    void sizeChangeWithoutCentringKeepsTheCorner()
    {
        clickOn(logoBox());
        // Unticks centring, which init() leaves on.
        clickOn(windowControl<CustomCheckBox>("chkCenter"));
        const QPoint corner = logoRect().topLeft();
        // With centring on, growing from 100 to 140 would move the corner by 20 pixels up and
        // left; here the square grows to the right and down only.
        sizeSlider()->setValue(140);
        QCOMPARE(logoRect(), QRect(corner, QSize(140, 140)));
    }

    void moveButtonsStepAndCentre()
    {
        clickOn(logoBox());
        clickOn(windowControl<CustomCheckBox>("chkCenter"));
        auto* step = windowControl<QSlider>("sliderPixel");
        step->setValue(5);
        QCOMPARE(windowControl<QLabel>("lblPixel")->text(), QStringLiteral("5 Pixel pro Klick"));
        const QPoint start = logoRect().topLeft();

        // The offsets add up from the start: up 5 gives -5, two steps down give +5, one step right
        // gives +5 across.
        clickOn(windowControl<PictureButton>("PushButton9")); // up
        QCOMPARE(logoRect().topLeft(), start + QPoint(0, -5));
        clickOn(windowControl<PictureButton>("PushButton10")); // down
        clickOn(windowControl<PictureButton>("PushButton10"));
        QCOMPARE(logoRect().topLeft(), start + QPoint(0, 5));
        clickOn(windowControl<PictureButton>("PushButton11")); // right
        QCOMPARE(logoRect().topLeft(), start + QPoint(5, 5));
        step->setValue(100);
        for (int i = 0; i < 3; ++i)
            clickOn(windowControl<PictureButton>("PushButton12")); // left, not bounded
        // Three steps of 100 to the left from +5 give 5 - 300 = -295, while the height stays at
        // +5.
        QCOMPARE(logoRect().topLeft(), start + QPoint(-295, 5));
        // What the preview shows and the check reads is the moved logo.
        QCOMPARE(code().logo().place, window()->Canvas2->pos());
        settle();

        // Centres the logo once, although the centring box is still unticked.
        clickOn(windowControl<PictureButton>("PushButton13"));
        QCOMPARE(logoRect().topLeft(), centredFor(100));

        useLanguage(QStringLiteral("EN"));
        step->setValue(7);
        QCOMPARE(windowControl<QLabel>("lblPixel")->text(), QStringLiteral("7 Pixel per click"));
    }

    // ---- templates ----

    void templateReplacesThePictureAndFollowsTheSize()
    {
        clickOn(logoBox());
        templates()->setCurrentIndex(templates()->findText(QStringLiteral("Telefon")));
        // Also catches a misspelt row: findText() then gives -1, which selects nothing, and this
        // name would not match.
        QCOMPARE(window()->LogoIcon, QStringLiteral("Telefon"));
        QCOMPARE(window()->Canvas2->Backdrop(), stretchedTemplate("VLNR_Icon_Tel", 100));
        QCOMPARE(logoRect(), QRect(centredFor(100), QSize(100, 100)));

        // A new size draws the template again for it.
        sizeSlider()->setValue(120);
        // The template has to be drawn from its asset at 120. Enlarging the picture already made
        // for 100 would give other pixels and fail here.
        QCOMPARE(window()->Canvas2->Backdrop(), stretchedTemplate("VLNR_Icon_Tel", 120));

        // Off and on again: the template is still there.
        clickOn(logoBox());
        clickOn(logoBox());
        QCOMPARE(window()->Canvas2->Backdrop(), stretchedTemplate("VLNR_Icon_Tel", 120));

        // "---" brings the default picture back.
        templates()->setCurrentIndex(0);
        // The row is stored by its text, so "no template" is "---" here, while init() leaves the
        // name empty.
        QCOMPARE(window()->LogoIcon, QStringLiteral("---"));
        QCOMPARE(window()->Canvas2->Backdrop(), stretchedTemplate("herz_intro_2_ai", 120));
        sizeSlider()->setValue(90);
        QCOMPARE(window()->Canvas2->Backdrop(), stretchedTemplate("herz_intro_2_ai", 90));
    }

    // ---- the logo file ----

    void chosenFileIsStretchedOverTheSquare()
    {
        clickOn(logoBox());
        // Starts from a template on purpose, so that the check for "---" below shows that choosing
        // a file resets the template.
        templates()->setCurrentIndex(templates()->findText(QStringLiteral("Euro")));
        // A name that looks like markup is shown as it is.
        const QString path = writePicture(QStringLiteral("<b>logo.png"), halfRedPicture());
        choose(path);
        // A single entry also means that the dialog was opened just once.
        QCOMPARE(fake.fileFilters, QStringList{QString()});
        QCOMPARE(pathCaption()->text(), path);
        QCOMPARE(pathCaption()->textFormat(), Qt::PlainText);
        QCOMPARE(code().logo().path, path);
        QVERIFY(windowControl<CustomButton>("pbBildloeschen")->isEnabled());
        QCOMPARE(templates()->currentText(), QStringLiteral("---"));

        // 200 x 100 squeezed into 100 x 100: the red half fills the left half, the rest
        // lets the code show through.
        const QImage shown = window()->Canvas2->Backdrop();
        QCOMPARE(shown.size(), QSize(100, 100));
        QCOMPARE(shown.pixelColor(20, 10), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(20, 90), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(80, 50).alpha(), 0);
        settle();
        const QPoint onPreview = window()->Canvas2->pos();
        QCOMPARE(window()->PreviewSnapshot().pixelColor(onPreview + QPoint(20, 50)), QColor(Qt::red));
        // Where the logo is clear, the preview has to show exactly the pixel of the code beneath
        // it.
        QCOMPARE(window()->PreviewSnapshot().pixelColor(onPreview + QPoint(80, 50)),
                 window()->Canvas1->Backdrop().pixelColor(onPreview + QPoint(80, 50)));

        // The tooltip shows the whole path, never as markup.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(pathCaption(), &enter);
        QVERIFY(pathCaption()->toolTip().contains(QStringLiteral("&lt;b&gt;logo.png")));

        // A template on top keeps the file; "---" brings it back.
        templates()->setCurrentIndex(templates()->findText(QStringLiteral("Herz")));
        QCOMPARE(pathCaption()->text(), path);
        templates()->setCurrentIndex(0);
        QCOMPARE(window()->Canvas2->Backdrop().pixelColor(20, 10), QColor(Qt::red));

        // A new size reads the picture for it.
        sizeSlider()->setValue(60);
        QCOMPARE(window()->Canvas2->Backdrop().size(), QSize(60, 60));
        // At side 60, column 10 comes from about column 33 of the file, which is red, and column
        // 50 from about column 166, which is clear.
        QCOMPARE(window()->Canvas2->Backdrop().pixelColor(10, 30), QColor(Qt::red));
        QCOMPARE(window()->Canvas2->Backdrop().pixelColor(50, 30).alpha(), 0);

        // Remove: the default picture at the present size, the switch stays on.
        clickOn(windowControl<CustomButton>("pbBildloeschen"));
        QCOMPARE(pathCaption()->text(), QStringLiteral("Pfad"));
        QVERIFY(code().logo().path.isEmpty());
        // With the path gone the default picture is drawn at 60, the size in use, and not at the
        // 100 the test began with.
        QCOMPARE(window()->Canvas2->Backdrop(), stretchedTemplate("herz_intro_2_ai", 60));
        QVERIFY(!windowControl<CustomButton>("pbBildloeschen")->isEnabled());
        QVERIFY(windowControl<CustomButton>("pbBildauswaehlen")->isEnabled());
        QVERIFY(logoBox()->isChecked());
        QVERIFY(window()->Canvas2->isVisible());
    }

    void cancelledChoiceChangesNothing()
    {
        clickOn(logoBox());
        const QImage before = window()->Canvas2->Backdrop();
        choose(QString());
        QCOMPARE(pathCaption()->text(), QStringLiteral("Pfad"));
        QCOMPARE(window()->Canvas2->Backdrop(), before);
        QVERIFY(!windowControl<CustomButton>("pbBildloeschen")->isEnabled());

        const QString path = writePicture(QStringLiteral("kept.png"), halfRedPicture());
        choose(path);
        // Disabled by hand to see that a cancelled choice sets the button again according to the
        // path still kept, rather than leaving it alone or locking it.
        windowControl<CustomButton>("pbBildloeschen")->setEnabled(false);
        choose(QString());
        QCOMPARE(pathCaption()->text(), path);
        QVERIFY(windowControl<CustomButton>("pbBildloeschen")->isEnabled());
    }

    // A file that gives no picture leaves picture, path and template as they were.
    void unreadableChoiceIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saying");
        QTest::newRow("text") << "notes.png"
                              << "kein lesbares Bild";
        QTest::newRow("truncated picture") << "cut.png"
                                           << "kein lesbares Bild";
        // The shift by 20 bits turns bytes into whole megabytes of 1048576 bytes, so a limit of
        // 5242880 would read 5 MB. The expected text follows the constant if the limit is changed.
        QTest::newRow("just over the file limit")
            << "huge.png" << QStringLiteral("größer als %1 MB").arg(LogoFile::MaxFileBytes >> 20);
        QTest::newRow("folder") << "folder"
                                << "keine gewöhnliche Datei";
    }
    void unreadableChoiceIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, saying);
        writeText(QStringLiteral("notes.png"), "nur Text");
        QByteArray png;
        {
            // The block closes the buffer before its bytes are used below.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            halfRedPicture().save(&buffer, "PNG");
        }
        // Half of a valid file: it begins as a PNG should, so a look at its first bytes alone
        // would accept it.
        writeText(QStringLiteral("cut.png"), png.left(png.size() / 2));
        QFile huge(file(QStringLiteral("huge.png")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // Begins with a complete picture and is then stretched to one byte over the limit, so that
        // size is the reason for the refusal.
        QVERIFY(huge.write(png) == png.size());
        QVERIFY(huge.resize(LogoFile::MaxFileBytes + 1));
        huge.close();
        QDir(folder.path()).mkpath(QStringLiteral("folder"));

        clickOn(logoBox());
        // Sets up a file with a template on top, so that path, template and picture each have a
        // state of their own that the refused file could spoil.
        const QString kept = writePicture(QStringLiteral("good.png"), halfRedPicture());
        choose(kept);
        templates()->setCurrentIndex(templates()->findText(QStringLiteral("Zitat")));
        const QImage before = window()->Canvas2->Backdrop();

        const qint64 size = QFileInfo(file(name)).size();
        choose(file(name));
        // Exactly one message also shows that taking the good file before said nothing.
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY2(fake.messages.first().contains(saying), qPrintable(fake.messages.first()));
        QCOMPARE(pathCaption()->text(), kept);
        QCOMPARE(templates()->currentText(), QStringLiteral("Zitat"));
        QCOMPARE(window()->Canvas2->Backdrop(), before);
        QVERIFY(logoBox()->isChecked());
        // The refused file stays where it is, as it was.
        QVERIFY(QFileInfo::exists(file(name)));
        QCOMPARE(QFileInfo(file(name)).size(), size);
        // The folder is kept until the end of the run, so the large file is removed at once.
        QFile::remove(file(QStringLiteral("huge.png")));
    }

    // The largest picture file the program writes itself is taken as a logo.
    void largestExportIsTaken()
    {
        clickOn(logoBox());
        const QImage before = window()->Canvas2->Backdrop();
        const QString path = LargestExport::write(folder.path());
        // An empty path would act as a cancelled dialog in choose(), so it is ruled out first.
        QVERIFY(!path.isEmpty());
        choose(path);
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
        QCOMPARE(pathCaption()->text(), path);
        QVERIFY(windowControl<CustomButton>("pbBildloeschen")->isEnabled());
        QVERIFY(window()->Canvas2->Backdrop() != before);
        QFile::remove(path);
    }

    void switchOnWithMissingFileForgetsIt()
    {
        // The path is stored while the logo is off, and no such file was ever written. The single
        // message expected below comes from switching on.
        panel()->setLogoPath(file(QStringLiteral("gone.png")));
        clickOn(logoBox());
        QCOMPARE(fake.messages, QStringList{QStringLiteral(
                                    "Pfad zum Bild/Logo ist nicht korrekt oder Bild/Logo ist nicht mehr vorhanden.")});
        QCOMPARE(pathCaption()->text(), QStringLiteral("Pfad"));
        QVERIFY(!logoBox()->isChecked());
        QVERIFY(!window()->Canvas2->isVisible());

        useLanguage(QStringLiteral("EN"));
        // Has to be stored again, because the refusal above put the caption back and forgot the
        // path. The German message is still in the list, hence last() below.
        panel()->setLogoPath(file(QStringLiteral("gone.png")));
        clickOn(logoBox());
        QCOMPARE(fake.messages.last(),
                 QStringLiteral("Path to image/logo is not correct or image/logo no longer exists."));
    }

    // A stored path to a file that is no picture: said once, everything stays as it was,
    // the switch included, and a change of size does not say it again.
    void switchOnWithUndecodableFileLeavesAllAsItWas()
    {
        const QImage before = window()->Canvas2->Backdrop();
        const QString notes = writeText(QStringLiteral("notes.png"), "nur Text");
        panel()->setLogoPath(notes);
        clickOn(logoBox());
        QCOMPARE(fake.messages, QStringList{QStringLiteral("Bilddaten konnten nicht gelesen werden.")});
        QVERIFY(!logoBox()->isChecked());
        QVERIFY(!window()->Canvas2->isVisible());
        QVERIFY(!windowControl<QWidget>("popIcon")->isEnabled());
        // Unlike a missing file, one that exists but cannot be decoded keeps its path.
        QCOMPARE(pathCaption()->text(), notes);
        QCOMPARE(window()->Canvas2->Backdrop(), before);

        // Two changes, so that a message repeated at each step would show in the count. The hidden
        // canvas still takes the new size.
        sizeSlider()->setValue(110);
        sizeSlider()->setValue(111);
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY(fake.dialogs.isEmpty());
        QCOMPARE(window()->Canvas2->size(), QSize(111, 111));
    }

    // The file goes away while the logo is on: the question comes once, not at every step.
    void brokenPathAsksOnce_data()
    {
        // The answers travel as int and are turned back into the enum in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("fileDialogs");
        QTest::newRow("OK") << int(Platform::Answer::Action) << 0;
        QTest::newRow("dismissed counts as OK") << int(Platform::Answer::Cancel) << 0;
        QTest::newRow("new picture") << int(Platform::Answer::Alternate) << 1;
    }
    void brokenPathAsksOnce()
    {
        QFETCH(int, answer);
        QFETCH(int, fileDialogs);
        clickOn(logoBox());
        const QString path = writePicture(QStringLiteral("soon-gone.png"), halfRedPicture());
        choose(path);
        // Removed only after it was taken as the logo, so the picture is on the canvas while its
        // path leads nowhere.
        QVERIFY(QFile::remove(path));
        fake.dialogAnswer = Platform::Answer(answer);
        // choose() has already recorded a file dialog; after this only the one opened by the
        // answer is counted.
        fake.fileFilters.clear();
        const QPoint corner = logoRect().topLeft();
        // Ten changes of size with the file gone must lead to a single question.
        for (int side = 101; side <= 110; ++side)
            sizeSlider()->setValue(side);
        QCOMPARE(fake.dialogs.size(), 1);
        QCOMPARE(fake.dialogs.first().title, QStringLiteral("Problem mit Bilddatei"));
        QCOMPARE(fake.fileFilters.size(), fileDialogs);
        // The square takes the new size with the picture it had, in its old place.
        QCOMPARE(window()->Canvas2->size(), QSize(110, 110));
        QCOMPARE(window()->Canvas2->Backdrop().size(), QSize(110, 110));
        // Red here shows that the earlier picture was scaled: the left half of 110 reaches to
        // column 54. A fallback to the default picture would lose it.
        QCOMPARE(window()->Canvas2->Backdrop().pixelColor(20, 55), QColor(Qt::red));
        // Holds although centring is on; a logo centred anew at 110 would have moved by 5 pixels.
        QCOMPARE(logoRect().topLeft(), corner);
        QCOMPARE(pathCaption()->text(), path);
    }

    // ---- checks ----

    void manualCheckReadsTheLogoOn()
    {
        clickOn(logoBox());
        // A large logo over a code of level L.
        auto* checker = windowControl<CustomCheckBox>("chkChecker");
        // Switches off the box that init() ticked, so that the verdicts below come from the button
        // and not from this setting.
        clickOn(checker);
        QVERIFY(!checker->isChecked());
        sizeSlider()->setValue(260);
        settle();
        window()->TabPanel1->setSelectedPanelIndex(4);
        clickOn(windowControl<CustomButton>("pbQRmanuell_check"));
        // verdictCaption() waits for the check, so it has to come before CheckReadable(), which is
        // read without waiting.
        QCOMPARE(verdictCaption(), QStringLiteral("Überprüfung: NICHT LESBAR"));
        QVERIFY(!window()->CheckReadable());
        // The same code with a logo of 20 instead of 260 has to become readable again, which shows
        // that the check reads the picture with the logo and does not keep its old verdict.
        sizeSlider()->setValue(20);
        clickOn(windowControl<CustomButton>("pbQRmanuell_check"));
        QCOMPARE(verdictCaption(), QStringLiteral("Überprüfung: OK"));
        QVERIFY(window()->CheckReadable());
    }

    void handOverLeavesTheClipboardAlone()
    {
        clickOn(logoBox());
        settle();
        QGuiApplication::clipboard()->setText(QStringLiteral("mein Text"));
        // Taken before the hand-over and in RGB32, the format in which the checker's picture is
        // compared.
        const QImage preview = window()->PreviewSnapshot().convertToFormat(QImage::Format_RGB32);
        // The checker opens without waiting for its user: look at what it got, then close it.
        clickOn(windowControl<CustomButton>("pbQRmanuell_check1"));
        // A guarded pointer, which becomes null if the window is deleted, for instance when it is
        // closed below.
        QPointer<frmChecker> checker;
        // The assignment is repeated until the window is there or the time is up; the extra
        // parentheses mark it as intended and not as a comparison.
        QTRY_VERIFY((checker = openedWindow<frmChecker>()));
        QCOMPARE(checker->picture().convertToFormat(QImage::Format_RGB32), preview);
        QCOMPARE(checker->RadioGroup1->SelectedIndex(), 1);
        // Closed before the clipboard is looked at, so that closing is covered by that check too.
        QVERIFY(closeModalWindows());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("mein Text"));
    }

    // ---- help icons ----

    void helpIcons()
    {
        // The help icons are shown only while the logo is on.
        clickOn(logoBox());
        auto* fileHelp = windowControl<Canvas>("canHelpLogo");
        auto* useHelp = windowControl<Canvas>("canHelpLogo1");
        clickOn(fileHelp);
        clickOn(useHelp);
        QCOMPARE(fake.opened.size(), 2);
        // Compared in encoded form, where the ü of the page name is the two UTF-8 bytes %C3%BC.
        QVERIFY(fake.opened.at(0).toEncoded().endsWith("/Logo-Datei-einf%C3%BCgen"));
        QCOMPARE(fake.opened.at(1).host(), QUrl(App::WebAddress(QStringLiteral("Hilfe"))).host());

        const struct
        {
            Canvas* icon;
            const char* german;
            const char* english;
        } icons[] = {{fileHelp, "Hilfe zur Logodatei", "Help for the logo file"},
                     {useHelp, "Hilfe zur Bedienung", "Help for operation"}};
        for (const auto& row : icons) {
            useLanguage(QStringLiteral("DE"));
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(row.icon, &enter);
            // Tooltips are kept by widget. The item must exist after the pointer has entered the
            // icon.
            const RaziduzoTooltip::ItemPtr item = window()->tooltipController->Item(row.icon);
            QVERIFY(item);
            QCOMPARE(item->Text(), QString::fromUtf8(row.german));
            QCOMPARE(row.icon->cursor().shape(), Qt::PointingHandCursor);
            useLanguage(QStringLiteral("EN"));
            QCoreApplication::sendEvent(row.icon, &enter);
            // Entering again in another language has to change the text of the same item, not
            // register a second one for the icon.
            QCOMPARE(window()->tooltipController->Item(row.icon), item);
            QCOMPARE(item->Text(), QString::fromUtf8(row.english));
            // Ends the hover, so that the next icon starts without the pointer still counted as
            // being on this one.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(row.icon, &leave);
        }
    }
};

// The class with Q_OBJECT is defined in a source file, so the generated .moc file has to be
// included after it, as the last line does.
VELTRANO_TEST_MAIN(TestLogo)
#include "tst_logo.moc"
