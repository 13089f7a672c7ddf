/*
 * Drives the program's one main window through its own controls and compares what the preview
 * shows with what a QR decoder reads from it and with what the labels, the checker tab, the
 * tooltip and the clipboard say. The window lives through the whole run, so init() puts the look
 * back before a case and cleanup() puts the text line back after it. Input goes in by setting
 * control values or by simulated keys and clicks; settle() then waits until the check of the
 * latest change is no longer pending, and pictures and verdicts are read after that. Menus, colour
 * choices, random numbers, sounds and opened links go through one TestPlatform object, which is
 * loaded with answers before the action and asked afterwards what it saw.
 */
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTextCursor>

#include "app/App.h"
#include "forms/ControlTable.h"
#include "generation/QrCodeModel.h"
#include "generation/QrDecoder.h"
#include "generation/TextLine.h"
#include "mainwindow/ReadBackArea.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowSplitter.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/CheckPanel.h"
#include "mainwindow/panels/StylePanel.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "platform/Platform.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/Oval.h"
#include "widgets/PagePanel.h"
#include "widgets/PictureButton.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"
#include "widgets/tooltip/tooltipContainerVC3.h"

namespace {

Window1* window()
{
    return Window1::instance();
}

// Waits until the preview and its verdict are those of the latest change.
void settle()
{
    // The wait keeps the event loop running, so a check that is started by a timer or a queued
    // call can finish meanwhile. When the 30 seconds run out, the macro records a failure and
    // returns from settle() alone; the case that called it goes on with its next line, so further
    // failures after this one may be mere consequences.
    QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 30000);
}

// Waits first, because a snapshot taken while a check is pending could still belong to the
// previous input. The text is decoded from the pixels of the snapshot and not taken from the
// checker tab, so a case can hold the two against each other.
DecodeResult readPreview()
{
    settle();
    return QrDecoder::decode(window()->PreviewSnapshot());
}

// Tab 4 carries the verdict in its caption, for example "Überprüfung: OK". Without the wait the
// caption could still be the verdict on the code before the latest change.
QString checkerCaption()
{
    settle();
    return window()->TabPanel1->TabCaption(4);
}

// Returns the text of every label inside every note, not the titles alone. That is why
// colourCopyMenu() can look for a whole message with it, and why an empty list means that no note
// with a label is on show.
QStringList toastTitles()
{
    QStringList titles;
    for (QFrame* note : window()->NotificationProvider1->Notes()) {
        for (QLabel* label : note->findChildren<QLabel*>())
            titles << label->text();
    }
    return titles;
}

// Types a text into the payload one key at a time, as a user does.
void typePayload(const QString& text)
{
    QPlainTextEdit* area = window()->textPage()->payloadArea();
    // Typing appends: the caret goes to the end first, so text already in the area stays in front
    // of what is typed. A case that wants the typed text alone calls clearPayload() before this.
    area->setFocus();
    area->moveCursor(QTextCursor::End);
    for (const QChar c : text) {
        // A line end is typed with the Return key. Other characters are sent as key events that
        // carry the character as their text, because an umlaut or the euro sign has no plain ASCII
        // key that QTest::keyClick() could take. The loop goes by UTF-16 units, so a character
        // beyond the basic plane, such as an emoji, would arrive as two separate halves.
        if (c == QLatin1Char('\n'))
            QTest::keyClick(area, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, area, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Empties the input without emptying the preview: the last code stays on show until something
// redraws it. After this call the picture therefore no longer stands for the payload, which
// several cases below build on.
void clearPayload()
{
    window()->textPage()->payloadArea()->setPlainText(QString());
    settle();
}

// A press of a mouse button through the window system, as a user's press arrives.
void clickOn(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers keys = {})
{
    // The control's tab comes to the front first, as the user would bring it there.
    for (int tab = 0; tab < window()->TabPanel1->count(); ++tab) {
        // The tab brought up here stays up after the click. Cases whose successors expect a
        // certain tab in front choose it again at their end.
        if (window()->TabPanel1->page(tab)->isAncestorOf(widget))
            window()->TabPanel1->setSelectedPanelIndex(tab);
    }
    // The newly chosen page has to be shown and laid out before its controls have their final
    // places; a position mapped earlier could lie somewhere else in the window.
    QCoreApplication::processEvents();
    QWidget* top = widget->window();
    // The click is aimed at the window, at the spot where the control's centre lies, and not at
    // the control itself. Whatever covers that spot receives it, as with a real mouse. This is why
    // init() removes old notes, and why a control that is scrolled out of view cannot be hit this
    // way.
    QTest::mouseClick(top->windowHandle(), button, keys, widget->mapTo(top, widget->rect().center()));
}

// Chooses a row of a popup as the user does: opens its list and clicks the row.
void chooseRow(QComboBox* popup, int row)
{
    const QPoint pointer = QCursor::pos();
    popup->showPopup();
    QAbstractItemView* list = popup->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex index = popup->model()->index(row, 0);
    // The row's rectangle is asked for after scrolling, because a row far down, such as row 21 of
    // the emoji popup, may lie below the visible part of the list. Its centre would then be
    // outside the viewport and the click would choose nothing.
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    // The list takes a release only after the pointer has moved over it.
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The choice counts as made once the list has closed. Going on sooner would let the next click
    // or the next chooseRow() meet a popup that is still open.
    QTRY_VERIFY(!list->isVisible());
    // The pointer goes back to where it was, so later cases find it where they left it.
    QCursor::setPos(pointer);
}

// Coordinates are pixels of the picture, not modules. With the look that resetLook() sets, a
// module is 14 pixels wide and the border two modules, so (0, 0) lies in the border and (28, 28)
// is the first pixel of the upper left finder pattern, which is drawn in the foreground colour.
QColor pixelAt(int x, int y)
{
    settle();
    return window()->PreviewSnapshot().pixelColor(x, y);
}

// Replaces the whole text in one change, unlike typePayload(), and returns once the check of the
// new text is done.
void setPayload(const QString& text)
{
    window()->textPage()->payloadArea()->setPlainText(text);
    settle();
}

// Back to the look the window opens with.
void resetLook()
{
    Window1* w = window();
    // The language comes first, since most cases compare German captions and a case before this
    // one may have switched to English.
    useLanguage(QStringLiteral("DE"));
    // These are popup rows, not values: row 0 is level L, row 2 of the border popup is a border of
    // 2 modules, and row 6 of the scale popup is scale 7, because its rows begin at scale 1.
    windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(0);
    windowControl<QComboBox>("PopupMenu2")->setCurrentIndex(2);
    windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(6);
    // Background first, foreground second. The model and the panel are set by separate calls, so
    // that the code and the captions and ovals of the panel start from the same pair of colours.
    App::instance()->Code().setColours(Qt::white, Qt::black);
    w->stylePanel()->setCodeColours(Qt::white, Qt::black);
    // The logo settings are copied out, changed and handed back as a whole. Nothing but the switch
    // is reset: size and icon stay as the last case left them, so a case that wants a logo has to
    // set its size itself.
    QrCodeModel::Logo logo = App::instance()->Code().logo();
    logo.enabled = false;
    App::instance()->Code().setLogo(logo);
    // Has to be off before the sample payload goes in further down. While this box is checked, a
    // change of the payload is copied into the text line's field, as payloadTakenOverAsTextLine()
    // shows, and the sample text would end up there too.
    w->findChild<CustomCheckBox*>(QStringLiteral("chkWerbetextUebernehmen"))->setChecked(false);
    windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);
    windowControl<CustomCheckBox>("chkAbstand")->setChecked(false);
    windowControl<CustomRadioButton>("optTXTtextfeld")->setValue(true);
    setPayload(QStringLiteral("Mein erster QR-Code!"));
    settle();
}

// The part of a control inside the preview that the user sees (the control's coordinates):
// what the areas it lies in show of it, less what the splitter and the tabs cover.
QRect shownPart(QWidget* control)
{
    Window1* w = window();
    QWidget* content = w->centralWidget();
    QRect shown = control->rect();
    // Climbs from the control to the central widget. At each step the rectangle is moved into the
    // parent's coordinates and cut to what the parent has room for: a control 600 pixels high at y
    // = 12 in a parent 400 pixels high keeps rows 12 to 399. The control must lie inside the
    // central widget, otherwise the climb would run past the top of the widget tree.
    for (QWidget* at = control; at != content; at = at->parentWidget()) {
        shown.translate(at->pos());
        shown &= at->parentWidget()->rect();
    }
    for (QWidget* above : {static_cast<QWidget*>(w->WindowSplitter1), static_cast<QWidget*>(w->TabPanel1)}) {
        // The splitter and the tabs lie in front of the lower part of the preview, so they take
        // away from the bottom. QRect::bottom() is the last row that still belongs to the
        // rectangle, hence the minus one: a splitter starting at y = 420 leaves row 419 as the
        // last one seen.
        if (above->isVisible() && shown.intersects(above->geometry()))
            shown.setBottom(std::min(shown.bottom(), above->geometry().top() - 1));
    }
    return shown.translated(-control->mapTo(content, QPoint()));
}

// Moves the scroll bars beside and below the preview, where there are any, as a user drags
// them to an end; without them nothing moves.
void scrollPreview(QAbstractSlider::SliderAction action)
{
    for (QScrollBar* bar : window()->centralWidget()->findChildren<QScrollBar*>()) {
        // The central widget has other scroll bars as well, such as those of text areas. In Qt a
        // scroll bar of a scroll area sits in a small container whose parent is the area, so two
        // steps up give the area itself, and the bar counts if that area holds the preview.
        if (bar->isVisible() && bar->parentWidget()->parentWidget()->isAncestorOf(window()->Canvas1))
            bar->triggerAction(action);
    }
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs the private slots in the order they stand here; a slot ending in _data supplies the
// rows for the slot of the same name, and init() and cleanup() run around each row. Window, model
// and clipboard carry over from one case to the next, so anything a case changes beyond what
// init() and cleanup() restore has to be put back by the case itself.
class TestPreview : public QObject
{
    Q_OBJECT

private:
    // Platform is given a bare pointer to this member, so it has to stay alive until
    // cleanupTestCase() takes the pointer out again.
    TestPlatform fake;
    // Where the text line lies before any case has moved it; cleanup() puts the line back there.
    QPoint m_startPlace;

private slots:
    void initTestCase()
    {
        fake.intWhenEmpty = TestPlatform::lowest;
        fake.realWhenEmpty = 0.0;
        Platform::setInstance(&fake);
        window()->show();
        // Clicks and mouse moves below go through the window system, which delivers them sensibly
        // only to a window that is already on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        settle();
        m_startPlace = App::instance()->Code().textLine().place;
    }

    // Takes the pointer out before the test object, and the TestPlatform inside it, is destroyed.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // The sample code at the start: scale 7, border 2, level L.
    void sampleCodeAtStart()
    {
        Window1* w = window();
        QCOMPARE(w->textPage()->payloadArea()->toPlainText(), QStringLiteral("Mein erster QR-Code!"));
        // The side is (25 modules + 2 x 2 border modules) x 14 pixels = 406. A module is twice the
        // scale wide, so scale 7 gives 14 pixels.
        QCOMPARE(w->Canvas1->Backdrop().size(), QSize(406, 406));
        QCOMPARE(w->Canvas1->width(), 406);
        QCOMPARE(windowControl<QLabel>("lblPix")->text(), QStringLiteral("406 x 406 px"));
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: OK"));
        QCOMPARE(w->checkPanel()->codeTypeLabel()->text(), QStringLiteral("QR-Code erkannt"));
        // The verdict is shown in colour too: blue for a code that was recognised, red for one
        // that was not. Later cases check both colours.
        QCOMPARE(w->checkPanel()->codeTypeLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(w->checkPanel()->contentArea()->toPlainText(), QStringLiteral("Mein erster QR-Code!"));
        // Property, caption and tooltip of the background agree from the start.
        QCOMPARE(w->stylePanel()->background(), QColor(Qt::white));
        QCOMPARE(windowControl<QLabel>("lblFarbwert")->text(), QStringLiteral("&h00FFFFFF"));
        QCOMPARE(w->ttQRinfo->HGfarbe(), QStringLiteral("&h00FFFFFF"));
        QCOMPARE(w->ttQRinfo->PixelRand(), 28);
        // Centred in the 850 pixels of the content area.
        QCOMPARE(ControlTable::windowGeometry(w->Canvas1).left(), 222);
        saveScreenshot(*w, QStringLiteral("preview_start"));
    }

    void init()
    {
        // Notes of earlier cases would lie over the controls in the window's corner.
        for (QFrame* note : window()->NotificationProvider1->Notes())
            delete note;
        // Comes after the old notes are gone and before the recorded lists are emptied, so
        // whatever the reset itself sets off is not counted as the doing of the case that follows.
        resetLook();
        // menuSeen is not emptied here, so a case that expects no menu at all empties it itself.
        // The queued random numbers and the colour answer stay as well; a case that needs them
        // sets them before it acts.
        fake.menuChoice.clear();
        fake.opened.clear();
        fake.sounds.clear();
    }

    // The text line as the window starts with it, whatever a case did to it.
    void cleanup()
    {
        // Qt Test calls cleanup() after a failed case too. A case that stops at its first wrong
        // comparison therefore does not hand its font size, arrow step or line position on to the
        // next one.
        windowControl<QSlider>("sliderSchriftgroesse")->setValue(16);
        windowControl<QSlider>("sliderPixelText")->setValue(1);
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);
        // The arrows move the line by steps and stop at a bound, so pressing them backwards would
        // not lead back reliably. The place is written straight into the model instead, with the
        // line's other settings copied along unchanged.
        QrCodeModel::TextLine line = App::instance()->Code().textLine();
        line.place = m_startPlace;
        App::instance()->Code().setTextLine(line);
        settle();
    }

    // Typed payloads come back from the preview exactly as they are encoded.
    void typedPayloadsReadBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("words") << "Hallo Welt"
                               << "Hallo Welt";
        // A single line feed in the area is encoded as CR LF, so the decoded text is one character
        // longer than the typed one.
        QTest::newRow("line end") << "A\nB"
                                  << "A\r\nB";
        QTest::newRow("two lines and an empty one") << "eins\n\nzwei"
                                                    << "eins\r\n\r\nzwei";
        // A lone blank counts as a payload. If the text were trimmed before the check for an empty
        // input, this row would keep the old code on show and fail.
        QTest::newRow("one space") << " "
                                   << " ";
        QTest::newRow("umlauts") << "Grüße aus Köln"
                                 << "Grüße aus Köln";
        // Latin-1 has no euro sign, so this row passes only if encoder and decoder agree on a
        // wider character set.
        QTest::newRow("beyond Latin-1") << "Preis 5 €"
                                        << "Preis 5 €";
    }

    void typedPayloadsReadBack()
    {
        QFETCH(QString, typed);
        QFETCH(QString, decoded);
        // init() has put the sample text into the area and typePayload() appends, so the area has
        // to be emptied first.
        clearPayload();
        typePayload(typed);
        const DecodeResult read = readPreview();
        QVERIFY(read.valid);
        QCOMPARE(read.text, decoded);
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: OK"));
        // The content area holds the text exactly as read, CR LF included.
        QCOMPARE(window()->checkPanel()->contentArea()->exactText(), decoded);
    }

    void emptyPayloadKeepsTheCode()
    {
        Window1* w = window();
        setPayload(QStringLiteral("bleibt"));
        const QImage before = w->Canvas1->Backdrop();
        const int notes = w->NotificationProvider1->Notes().size();
        // Compared with the picture and the number of notes taken just before, which isolates what
        // clearing alone does.
        clearPayload();
        // Clearing the payload is no error: no note and the same code on show, which is no
        // longer the input's, so the check does not call it readable.
        QCOMPARE(w->NotificationProvider1->Notes().size(), notes);
        QCOMPARE(w->Canvas1->Backdrop(), before);
        QCOMPARE(readPreview().text, QStringLiteral("bleibt"));
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: NICHT LESBAR"));
        // Regenerating without a payload says so.
        w->QR();
        QVERIFY(toastTitles().contains(QStringLiteral("Keine Eingabe")));
        QCOMPARE(w->Canvas1->Backdrop(), before);
    }

    void tooLongPayloadIsRefusedAndNeverReadable()
    {
        Window1* w = window();
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(3); // H holds the least
        const QImage before = w->Canvas1->Backdrop();
        // Lower-case letters need one byte each. The largest QR symbol holds 1273 bytes at level H
        // and 2953 at level L, so 2000 letters are refused here and fit once the level is set back
        // to row 0 further down.
        setPayload(QString(2000, QLatin1Char('x')));
        QVERIFY(toastTitles().contains(QStringLiteral("Zu viele Daten")));
        QCOMPARE(w->Canvas1->Backdrop(), before); // the previous code stays on show
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: NICHT LESBAR"));
        QCOMPARE(w->checkPanel()->codeTypeLabel()->text(), QStringLiteral("Keinen lesbaren Code erkannt!"));
        QCOMPARE(w->checkPanel()->codeTypeLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(w->checkPanel()->contentArea()->toPlainText().contains(QStringLiteral("Fehlerkorrektur H")));

        // More key presses do not pile up notes.
        const int notes = w->NotificationProvider1->Notes().size();
        // Keys go in one by one at the end of a text that is already refused. Both are accepted
        // into the payload while the number of notes stays the same.
        w->textPage()->payloadArea()->moveCursor(QTextCursor::End);
        QTest::keyClicks(w->textPage()->payloadArea(), QStringLiteral("yy"));
        QCOMPARE(w->NotificationProvider1->Notes().size(), notes);
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: NICHT LESBAR"));

        // A level that holds it makes it readable again.
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(0);
        w->CheckQR();
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: OK"));
        // 2000 letters from the start plus the two typed while the code was refused: a refusal
        // leaves the input whole, and the next code that fits contains all of it.
        QCOMPARE(readPreview().text.size(), 2002);
    }

    void levelThatNoLongerHoldsThePayloadDropsTheOk()
    {
        // In digits the largest symbol holds 3993 at level Q and 3057 at level H, so 3500 lies
        // between the two. The case starts at level L, where the text fits.
        setPayload(QString(3500, QLatin1Char('7'))); // digits: fit L, M and Q, not H
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: OK"));
        // The payload stays untouched here; the change of level alone has to bring about a new
        // verdict. Without that the caption would go on saying OK for a code that can no longer be
        // made.
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(3);
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: NICHT LESBAR"));
    }

    // Scale, border and level reach the picture.
    void matrixSettings_data()
    {
        // This is the row of the popup, one less than the scale: row 6 stands for scale 7.
        QTest::addColumn<int>("scaleRow");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("level");
        // The expected side is (modules + 2 x border) x 2 x scale. A border of 10 at scale 7 gives
        // (25 + 20) x 14 = 630 pixels; level H, with its larger symbol, gives (29 + 4) x 14 = 462.
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("ecLevel");
        // "Mein erster QR-Code!" is a 25-module symbol at L, M and Q, 29 at H.
        QTest::newRow("defaults") << 6 << 2 << 0 << 29 * 14 << "L";
        // The smallest picture of the table, 58 pixels wide with modules of 2 pixels. It has to
        // decode like the others, as does the one of 1160 pixels in the next row.
        QTest::newRow("scale 1") << 0 << 2 << 0 << 29 * 2 << "L";
        QTest::newRow("scale 20") << 19 << 2 << 0 << 29 * 40 << "L";
        QTest::newRow("no border") << 6 << 0 << 0 << 25 * 14 << "L";
        QTest::newRow("border 10") << 6 << 10 << 0 << 45 * 14 << "L";
        QTest::newRow("level M") << 6 << 2 << 1 << 29 * 14 << "M";
        QTest::newRow("level Q") << 6 << 2 << 2 << 29 * 14 << "Q";
        QTest::newRow("level H") << 6 << 2 << 3 << 33 * 14 << "H";
    }

    void matrixSettings()
    {
        QFETCH(int, scaleRow);
        QFETCH(int, border);
        QFETCH(int, level);
        QFETCH(int, side);
        QFETCH(QString, ecLevel);
        Window1* w = window();
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(scaleRow);
        windowControl<QComboBox>("PopupMenu2")->setCurrentIndex(border);
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(level);
        settle();
        QCOMPARE(App::instance()->Code().style().scale, scaleRow + 1);
        QCOMPARE(App::instance()->Code().style().level, level);
        QCOMPARE(w->Canvas1->Backdrop().size(), QSize(side, side));
        QCOMPARE(windowControl<QLabel>("lblPix")->text(), QStringLiteral("%1 x %1 px").arg(side));
        const DecodeResult read = readPreview();
        QVERIFY(read.valid);
        QCOMPARE(read.text, QStringLiteral("Mein erster QR-Code!"));
        // The level is read back out of the symbol, so a level that reached the model but not the
        // encoder would show up here. At scale 7, L, M and Q give pictures of the same size, and
        // the size alone could not tell them apart.
        QCOMPARE(read.details.ecLevel, ecLevel);
        // The border is white all round, as wide as the border's modules.
        const int module = 2 * (scaleRow + 1);
        // Without a border the tested pixel would be (-1, -1), outside the picture. With border 2
        // at scale 7 the last white pixel on the diagonal is (27, 27) and the first black one (28,
        // 28).
        if (border > 0)
            QCOMPARE(pixelAt(border * module - 1, border * module - 1), QColor(Qt::white));
        QCOMPARE(pixelAt(border * module, border * module), QColor(Qt::black)); // finder corner
        // The information tooltip counts the border in real pixels.
        QCOMPARE(w->ttQRinfo->PixelRand(), qint64(border * module));
        QCOMPARE(w->ttQRinfo->Scale(), qint64(scaleRow + 1));
        QCOMPARE(w->ttQRinfo->Groesse(), windowControl<QLabel>("lblPix")->text());
    }

    void matrixChangeWithoutPayloadShowsTheSample()
    {
        Window1* w = window();
        clearPayload();
        // Clearing the payload leaves the old code on show, but a change of scale has to draw anew
        // and falls back on the sample text without writing it into the area. Row 11 is scale 12,
        // so the picture is 29 x 24 = 696 pixels wide.
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(11); // scale 12
        settle();
        QCOMPARE(App::instance()->Code().style().scale, 12);
        QVERIFY(w->textPage()->payloadArea()->toPlainText().isEmpty());
        QCOMPARE(w->Canvas1->width(), 29 * 24);
        QCOMPARE(readPreview().text, QStringLiteral("Mein erster QR-Code!"));
    }

    void chosenColoursReachTheCode()
    {
        Window1* w = window();
        // The answer has to be in place before the click, because the colour is asked for while
        // the click is being handled.
        fake.colourAnswer = QColor(0, 0, 160);
        clickOn(windowControl<CustomButton>("pbFarbeVG"), Qt::LeftButton);
        fake.colourAnswer = QColor(255, 255, 200);
        clickOn(windowControl<CustomButton>("pbFarbeHG"), Qt::LeftButton);
        // The literal is &h00 followed by red, green and blue as two hexadecimal digits each: (0,
        // 0, 160) gives 0000A0 and (255, 255, 200) gives FFFFC8. lblFarbwert2 belongs to the
        // foreground, lblFarbwert to the background.
        QCOMPARE(windowControl<QLabel>("lblFarbwert2")->text(), QStringLiteral("&h000000A0"));
        QCOMPARE(windowControl<QLabel>("lblFarbwert")->text(), QStringLiteral("&h00FFFFC8"));
        QCOMPARE(windowControl<Oval>("ovalVG")->FillColor(), QColor(0, 0, 160));
        QCOMPARE(w->stylePanel()->background(), QColor(255, 255, 200));
        QCOMPARE(pixelAt(28, 28), QColor(0, 0, 160));
        QCOMPARE(pixelAt(0, 0), QColor(255, 255, 200));
        QCOMPARE(w->ttQRinfo->HGfarbe(), QStringLiteral("&h00FFFFC8"));
        QCOMPARE(readPreview().text, QStringLiteral("Mein erster QR-Code!"));
    }

    void colourChangeWithoutPayloadShowsTheSample()
    {
        Window1* w = window();
        clearPayload();
        fake.colourAnswer = QColor(200, 0, 0);
        // As with a change of scale, a new colour without a payload draws the sample code and
        // leaves the area empty.
        clickOn(windowControl<CustomButton>("pbFarbeVG"), Qt::LeftButton);
        QVERIFY(w->textPage()->payloadArea()->toPlainText().isEmpty());
        QCOMPARE(pixelAt(28, 28), QColor(200, 0, 0));
        QCOMPARE(readPreview().text, QStringLiteral("Mein erster QR-Code!"));
    }

    void swapAndSwapBack()
    {
        Window1* w = window();
        clickOn(windowControl<Canvas>("canQRcolorSwitch"), Qt::LeftButton);
        QCOMPARE(windowControl<QLabel>("lblFarbwert")->text(), QStringLiteral("&h00000000"));
        QCOMPARE(windowControl<QLabel>("lblFarbwert2")->text(), QStringLiteral("&h00FFFFFF"));
        QCOMPARE(w->stylePanel()->background(), QColor(Qt::black));
        QCOMPARE(pixelAt(0, 0), QColor(Qt::black));
        QCOMPARE(pixelAt(28, 28), QColor(Qt::white));
        // The same click a second time has to lead back to the start. A swap that overwrote one
        // colour with the other before saving it would leave both the same and fail here at the
        // latest.
        clickOn(windowControl<Canvas>("canQRcolorSwitch"), Qt::LeftButton);
        QCOMPARE(pixelAt(0, 0), QColor(Qt::white));
        QCOMPARE(windowControl<Oval>("ovalHG")->FillColor(), QColor(Qt::white));
    }

    void randomSchemes_data()
    {
        QTest::addColumn<QList<int>>("ints");
        QTest::addColumn<QList<double>>("reals");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QString>("hint");
        // The first whole number picks the scheme: 0 for harmony, 1 for inverse, 2 for contrast.
        // In this scheme the next six are red, green and blue of the background and then of the
        // foreground, and no real number is drawn.
        QTest::newRow("harmony") << QList<int>{0, 10, 20, 30, 200, 210, 220} << QList<double>{} << QColor(10, 20, 30)
                                 << QColor(200, 210, 220) << "Farbharmonie zwischen Hinter- und Vordergrund.";
        // 0.5 x 255 = 127.5 is cut to 127 for the background, and the foreground is what is
        // missing to 255, namely 128. Rounding instead of cutting would give the two colours the
        // other way round.
        QTest::newRow("inverse") << QList<int>{1} << QList<double>{0.5, 0.5, 0.5} << QColor(127, 127, 127)
                                 << QColor(128, 128, 128) << "Hoher Kontrast zwischen Hinter- und Vordergrund.";
        // 0.503 x 255 = 128.3 is cut to 128, the darkest grey that still counts as light and gets
        // black on top. The next row is one step darker at 127 and gets white, so the two rows
        // enclose the limit.
        QTest::newRow("light gets black")
            << QList<int>{2} << QList<double>{0.503, 0.503, 0.503} << QColor(128, 128, 128) << QColor(Qt::black)
            << "Zufallsfarben mit Kontrastlogik.";
        QTest::newRow("dark gets white") << QList<int>{2} << QList<double>{0.5, 0.5, 0.5} << QColor(127, 127, 127)
                                         << QColor(Qt::white) << "Zufallsfarben mit Kontrastlogik.";
    }

    void randomSchemes()
    {
        QFETCH(QList<int>, ints);
        QFETCH(QList<double>, reals);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        QFETCH(QString, hint);
        Window1* w = window();
        // The numbers are used up in the order in which the click asks for them, so both lists
        // have to be filled before it.
        fake.ints = ints;
        fake.reals = reals;
        clickOn(windowControl<Canvas>("canZufallsfarbe"), Qt::LeftButton);
        QCOMPARE(w->stylePanel()->background(), background);
        QCOMPARE(w->stylePanel()->foreground(), foreground);
        QCOMPARE(windowControl<Oval>("ovalVG")->FillColor(), foreground);
        QCOMPARE(pixelAt(0, 0), background);
        QCOMPARE(windowControl<QLabel>("lblHinweisZufFarben")->text(), hint);
    }

    void largeLogoMakesItUnreadable()
    {
        Window1* w = window();
        windowControl<CustomCheckBox>("chkCenter")->setChecked(true);
        QrCodeModel& code = App::instance()->Code();
        QrCodeModel::Logo logo = code.logo();
        // Size and switch go into the model before the icon is chosen, since choosing it draws the
        // logo with the settings the model holds at that time. Without its border the code is 350
        // pixels wide; a square of 220 covers about two fifths of it, far beyond the 7 percent or
        // so that level L can repair.
        logo.size = 220;
        logo.enabled = true;
        code.setLogo(logo);
        w->Icon(QStringLiteral("Herz"));
        QCOMPARE(w->LogoIcon, QStringLiteral("Herz"));
        // Centred over the code.
        QCOMPARE(w->Canvas2->geometry(), QRect((406 - 220) / 2, (406 - 220) / 2, 220, 220));
        w->CheckQR();
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: NICHT LESBAR"));
        QCOMPARE(w->checkPanel()->codeTypeLabel()->text(), QStringLiteral("Keinen lesbaren Code erkannt!"));
        QCOMPARE(w->checkPanel()->codeTypeLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        saveScreenshot(*w, QStringLiteral("preview_logo"));

        // "---" changes nothing; a small logo reads again.
        const QImage before = w->Canvas2->Backdrop();
        w->Icon(QStringLiteral("---"));
        QCOMPARE(w->Canvas2->Backdrop(), before);
        QCOMPARE(w->LogoIcon, QStringLiteral("Herz"));
        logo = code.logo();
        // A logo of 60 pixels covers about 3 percent of the 350 x 350 pixels of the symbol, which
        // the error correction of level L makes up for.
        logo.size = 60;
        code.setLogo(logo);
        w->Icon(QStringLiteral("Herz"));
        w->CheckQR();
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: OK"));
        QCOMPARE(w->checkPanel()->codeTypeLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // resetLook() does not touch this box, so the case switches it off itself.
        windowControl<CustomCheckBox>("chkCenter")->setChecked(false);
    }

    // ---- the text line over the code ----

    void textLineNeedsAPayload()
    {
        Window1* w = window();
        clearPayload();
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        QVERIFY(!windowControl<CustomCheckBox>("CheckBox1")->isChecked());
        // Asks whether the label would be seen if the canvas were, so the answer does not depend
        // on the window or a parent being visible at the moment.
        QVERIFY(!w->lblQRtext->isVisibleTo(w->Canvas1));
        QVERIFY(!windowControl<QLineEdit>("txtText")->isEnabled());
        QVERIFY(toastTitles().contains(QStringLiteral("Keine Daten!")));
    }

    // A switch that needs a payload refuses a click without one, and the first click once
    // there is one switches it on, its controls and its drawing included.
    void refusedSwitchWorksAtTheNextClick_data()
    {
        QTest::addColumn<QByteArray>("switchName");
        QTest::addColumn<QByteArray>("follower"); // a control the switch enables
        QTest::addColumn<bool>("textLine");       // else the logo
        QTest::newRow("text line") << QByteArray("CheckBox1") << QByteArray("txtText") << true;
        QTest::newRow("logo") << QByteArray("CheckBox2") << QByteArray("pbBildauswaehlen") << false;
    }
    void refusedSwitchWorksAtTheNextClick()
    {
        QFETCH(QByteArray, switchName);
        QFETCH(QByteArray, follower);
        QFETCH(bool, textLine);
        CustomCheckBox* box = windowControl<CustomCheckBox>(switchName.constData());
        QWidget* control = windowControl<QWidget>(follower.constData());
        const QrCodeModel& code = App::instance()->Code();
        // Reads the model afresh at every call through the reference above, so the same expression
        // tells the state after the refused, the accepted and the last click.
        const auto drawn = [&] { return textLine ? code.textLine().enabled : code.logo().enabled; };
        const int tab = window()->TabPanel1->SelectedPanelIndex(); // the clicks bring the switch's tab up

        clearPayload();
        clickOn(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QVERIFY(!control->isEnabled());
        QVERIFY(!drawn());
        QVERIFY(toastTitles().contains(QStringLiteral("Keine Daten!")));

        typePayload(QStringLiteral("Hallo"));
        // If the refusal had merely put the tick back on screen while something inside still
        // counted the switch as on, this click would switch it off and the user would need another
        // one.
        clickOn(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QVERIFY(control->isEnabled());
        QVERIFY(drawn());

        clickOn(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QVERIFY(!control->isEnabled());
        QVERIFY(!drawn());
        window()->TabPanel1->setSelectedPanelIndex(tab);
    }

    void textLineCaseAndSpacing()
    {
        Window1* w = window();
        App* app = App::instance();
        windowControl<CustomRadioButton>("optTXTtextfeld")->setValue(true);
        windowControl<CustomCheckBox>("chkAbstand")->setChecked(false);
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        QVERIFY(w->lblQRtext->isVisibleTo(w->Canvas1));
        QVERIFY(windowControl<QLineEdit>("txtText")->isEnabled());
        QCOMPARE(w->textLinePanel()->textColour(), QColor(255, 128, 255)); // the colour its caption shows
        windowControl<QLineEdit>("txtText")->setText(QStringLiteral("Hallo"));
        QCOMPARE(w->lblQRtext->text(), QStringLiteral("Hallo"));

        windowControl<CustomRadioButton>("optTXTklein")->setValue(true);
        QCOMPARE(w->lblQRtext->text(), QStringLiteral("hallo"));
        // The chosen case reaches the label and Werbetext1, while the field keeps what was typed.
        // That is how the choice "as in the text field" can bring back "Hallo" after it has been
        // shown as "HALLO".
        QCOMPARE(app->Werbetext1, QStringLiteral("hallo"));
        windowControl<CustomRadioButton>("optTXTgross")->setValue(true);
        QCOMPARE(w->lblQRtext->text(), QStringLiteral("HALLO"));
        QCOMPARE(app->Werbetext1, QStringLiteral("HALLO"));
        windowControl<CustomRadioButton>("optTXTtextfeld")->setValue(true);
        QCOMPARE(w->lblQRtext->text(), QStringLiteral("Hallo"));

        windowControl<CustomRadioButton>("optTXTklein")->setValue(true);
        windowControl<CustomCheckBox>("chkAbstand")->setChecked(true);
        // The blanks exist on the label alone; Werbetext1 keeps "hallo" without them. If the
        // spaced text were stored, the next change of case would space it once more.
        QCOMPARE(w->lblQRtext->text(), QStringLiteral("h a l l o"));
        QCOMPARE(app->Werbetext1, QStringLiteral("hallo"));
        // Changing the case back and forth with spacing on never piles up blanks.
        windowControl<CustomRadioButton>("optTXTgross")->setValue(true);
        windowControl<CustomRadioButton>("optTXTklein")->setValue(true);
        QCOMPARE(w->lblQRtext->text(), QStringLiteral("h a l l o"));
        // Neither does switching the line off and on: the field keeps the text as typed.
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        QCOMPARE(windowControl<QLineEdit>("txtText")->text(), QStringLiteral("Hallo"));
        QCOMPARE(w->lblQRtext->text(), QStringLiteral("h a l l o"));
        windowControl<CustomCheckBox>("chkAbstand")->setChecked(false);
        QCOMPARE(w->lblQRtext->text(), QStringLiteral("hallo"));
        windowControl<CustomRadioButton>("optTXTtextfeld")->setValue(true);
    }

    void textLineIsDrawnAndStillReadable()
    {
        Window1* w = window();
        // The snapshot is the preview as composed, with the text line in it, whereas Backdrop() is
        // the code alone. Cases below use the difference to compare the picture's size with the
        // code's.
        const QImage without = w->PreviewSnapshot();
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        windowControl<QLineEdit>("txtText")->setText(QStringLiteral("Jetzt scannen"));
        const QImage with = w->PreviewSnapshot();
        QVERIFY(with != without);
        w->CheckQR();
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: OK"));
        saveScreenshot(*w, QStringLiteral("preview_textline"));
    }

    // The text line's label is as tall as its glyphs: none is cut at its upper or lower edge.
    void textLineGlyphsAreWhole_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("sans, 16 pt") << "Liberation Sans" << 16 << "Öpgjy ÄÖÜ";
        QTest::newRow("mono, 40 pt") << "DejaVu Sans Mono" << 40 << "Öp ÄÖÜ";
        QTest::newRow("serif, 100 pt") << "DejaVu Serif" << 100 << "Öp";
    }
    void textLineGlyphsAreWhole()
    {
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(QString, text);
        Window1* w = window();
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        auto* fonts = windowControl<QComboBox>("PopupMenu3");
        const int row = fonts->findText(family);
        // Without the named font on the machine the row would test some other family, so it stops
        // here and names the one it could not find.
        QVERIFY2(row >= 0, qPrintable(family));
        fonts->setCurrentIndex(row);
        windowControl<QSlider>("sliderSchriftgroesse")->setValue(size);
        windowControl<QLineEdit>("txtText")->setText(text);
        settle();
        // The label centres the font's line; the glyphs' marks lie within the label.
        const QFontMetrics metrics(w->lblQRtext->font());
        const int height = w->lblQRtext->height();
        // The font's line is centred in the label and the baseline lies one ascent below its top.
        // In a label of 35 pixels, a font 30 high with an ascent of 24 has its baseline at (35 -
        // 30) / 2 + 24 = 26. boundingRect() counts from the baseline with negative values upwards,
        // so ink starting at -20 begins at row 6 of the label.
        const int baseline = (height - metrics.height()) / 2 + metrics.ascent();
        const QRect ink = metrics.boundingRect(text).translated(0, baseline);
        QVERIFY2(ink.top() >= 0 && ink.bottom() < height,
                 qPrintable(QStringLiteral("glyphs from %1 to %2 in a label of %3 px")
                                .arg(ink.top())
                                .arg(ink.bottom())
                                .arg(height)));
        windowControl<QSlider>("sliderSchriftgroesse")->setValue(16);
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);
        settle();
    }

    // The picture makes room around the code for the whole line, on every side, at every
    // size the size slider offers, with descenders, an emoji and lines longer than the code,
    // wherever the arrows put it: on screen, in the copied picture and in the one the check
    // reads. Arrows pressed beyond the line's bound take it only as far as the bound, so the
    // picture stays within the bound too.
    void textLineIsWholeInThePicture_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        // Clicks times step is the distance asked for: 3 clicks of 100 pixels ask for 300, and the
        // bound may cut that short.
        QTest::addColumn<int>("step");     // pixels per click
        QTest::addColumn<QPoint>("moves"); // clicks: right (left when negative), down (up)
        // False means that decoding is not tested for the row, because the line may cover modules
        // of the code. It does not say that the code must be unreadable.
        QTest::addColumn<bool>("reads");   // the line leaves the code's modules free
        const QString emoji = QStringLiteral("\U0001F600");
        const QList<QPair<int, QString>> lines = {
            {1, QStringLiteral("Typ gqjp ") + emoji},  {16, QStringLiteral("Typ gqjp ") + emoji},
            {40, QStringLiteral("Typ gqjp ") + emoji}, {60, QStringLiteral("gqjp ") + emoji},
            {100, QStringLiteral("gp") + emoji},
        };
        for (const auto& [size, text] : lines) {
            QTest::addRow("%d pt, where it starts", size) << size << text << 1 << QPoint() << true;
            QTest::addRow("%d pt, 25 px down", size) << size << text << 25 << QPoint(0, 1) << true;
        }
        const QString longLine = QStringLiteral("Größe gqjp Ärger – Linux");
        QTest::newRow("longer than the code, 40 pt") << 40 << longLine << 1 << QPoint() << false;
        QTest::newRow("longer than the code, 40 pt, below") << 40 << longLine << 100 << QPoint(0, 3) << true;
        QTest::newRow("Beispiel, 100 pt") << 100 << QStringLiteral("Beispiel") << 1 << QPoint() << false;
        QTest::newRow("Beispiel, 100 pt, beyond the right")
            << 100 << QStringLiteral("Beispiel") << 100 << QPoint(12, 0) << false;
        const QList<QPair<const char*, QPoint>> sides = {
            {"above", QPoint(0, -8)},
            {"below", QPoint(0, 8)},
            {"left", QPoint(-8, 0)},
            {"right", QPoint(8, 0)},
            {"beyond above", QPoint(0, -12)},
            {"beyond below", QPoint(0, 12)},
            {"beyond left", QPoint(-12, 0)},
            {"beyond right", QPoint(12, 0)},
            {"beyond right and below", QPoint(12, 12)},
            {"beyond left and above", QPoint(-12, -12)},
        };
        // At 50 pixels a click, 8 clicks ask for 400 pixels and 12 for 600. The longer way is
        // there to press on after the bound has been reached.
        for (const auto& [side, moves] : sides)
            QTest::addRow("16 pt, %s", side) << 16 << QStringLiteral("Typ gqjp ") + emoji << 50 << moves << true;
        for (const int size : {1, 60}) {
            // Takes the last two entries, the diagonal ones. They push the line against the bound
            // in both directions at once, which makes them the sharpest test for the smallest and
            // for a large font.
            for (const auto& [side, moves] : sides.mid(sides.size() - 2))
                QTest::addRow("%d pt, %s", size, side)
                    << size << QStringLiteral("Typ gqjp ") + emoji << 50 << moves << true;
        }
    }
    void textLineIsWholeInThePicture()
    {
        QFETCH(int, size);
        QFETCH(QString, text);
        QFETCH(int, step);
        QFETCH(QPoint, moves);
        QFETCH(bool, reads);
        Window1* w = window();
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        windowControl<QSlider>("sliderSchriftgroesse")->setValue(size);
        windowControl<QLineEdit>("txtText")->setText(text);
        // Makes sure that the label took the whole text. If it had been shortened or refused, the
        // checks of the ink below could pass for a line that is not the one meant.
        QCOMPARE(w->lblQRtext->text(), text);
        windowControl<QSlider>("sliderPixelText")->setValue(step);
        const auto press = [](const char* button, int times) {
            for (int i = 0; i < times; ++i)
                clickOn(windowControl<PictureButton>(button), Qt::LeftButton);
        };
        // The sign picks the button and the amount the number of clicks. Zero picks the button for
        // left or up but presses it zero times, so the line stays where it is.
        press(moves.x() > 0 ? "PushButton16" : "PushButton17", std::abs(moves.x()));
        press(moves.y() > 0 ? "PushButton15" : "PushButton14", std::abs(moves.y()));
        settle();

        // The line's ink as the label draws it alone, in the label's coordinates: nothing of
        // it touches the label's edges, which would cut it.
        QImage alone(w->lblQRtext->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds arbitrary memory. Cleared to transparent first, any pixel with some
        // alpha afterwards must come from the label.
        alone.fill(Qt::transparent);
        // Draws without the window background flag, so no background is filled in behind the
        // glyphs. With one, the whole label would count as ink and the test for free edges would
        // fail in every row.
        w->lblQRtext->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
        QRect ink;
        QPoint firm;
        int firmest = 0;
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                const int alpha = qAlpha(alone.pixel(x, y));
                if (alpha == 0)
                    continue;
                // Uniting an empty rectangle with a single pixel gives that pixel, so the box
                // needs no special start value and grows to the smallest one around the ink.
                ink |= QRect(x, y, 1, 1);
                // Keeps the first pixel of the highest alpha. Smoothed edges of glyphs are so
                // faint that they could pass for the white of the code, which would make the last
                // check on the picture meaningless.
                if (alpha > firmest) {
                    firmest = alpha;
                    firm = QPoint(x, y);
                }
            }
        }
        QVERIFY(!ink.isEmpty());
        // The label's rectangle shrunk by one pixel on each side has to hold the ink, so in a
        // label 100 pixels wide the ink lies in columns 1 to 98. Ink in an outermost row or column
        // would mean that a glyph may have been cut there.
        QVERIFY2(alone.rect().adjusted(1, 1, -1, -1).contains(ink),
                 qPrintable(QStringLiteral("ink %1,%2 %3 x %4 in a label of %5 x %6")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(alone.width())
                                .arg(alone.height())));

        // The line lies within its bound around the code, and the picture no further.
        const QSize code = w->Canvas1->Backdrop().size();
        // The bound follows from the size of the code alone, not from that of the picture, which
        // has already grown to make room for the line.
        const QRect reach = TextLine::reach(code);
        const QRect line(App::instance()->Code().textLine().place, w->lblQRtext->size());
        QVERIFY2(reach.contains(line), qPrintable(QStringLiteral("line at %1,%2").arg(line.x()).arg(line.y())));

        const QImage shown = w->PreviewSnapshot();
        // The copy is made through the preview's menu, as the user makes it, and not by a direct
        // call, so the picture on the clipboard is the one the program really hands out. The menu
        // choice is set before the click because it is taken while the menu opens.
        const QImage copied = [&] {
            fake.menuChoice = QStringLiteral("QR-Code in die Zwischenablage kopieren");
            // A right click where the preview can be seen; a large picture scrolls.
            const QPoint at = w->Canvas1->visibleRegion().boundingRect().center();
            QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, w->Canvas1->mapTo(w, at));
            return QGuiApplication::clipboard()->image();
        }();
        // Brings the ink from the label's coordinates into those of the picture by adding the
        // label's place on the canvas. The canvas and both pictures have the same size, so the one
        // rectangle serves both.
        const QRect inkOnPicture = ink.translated(w->lblQRtext->pos());
        for (const QImage& picture : {shown, copied}) {
            QCOMPARE(picture.size(), w->Canvas1->size());
            QVERIFY(picture.width() <= reach.width() && picture.height() <= reach.height());
            QVERIFY2(picture.rect().adjusted(1, 1, -1, -1).contains(inkOnPicture),
                     qPrintable(QStringLiteral("ink %1,%2 %3 x %4 in a picture of %5 x %6")
                                    .arg(inkOnPicture.x())
                                    .arg(inkOnPicture.y())
                                    .arg(inkOnPicture.width())
                                    .arg(inkOnPicture.height())
                                    .arg(picture.width())
                                    .arg(picture.height())));
            // Nothing of the line touches the picture's edges, which are the code's white.
            for (int x = 0; x < picture.width(); ++x) {
                // White is the background that resetLook() has set. One pixel of ink in the first
                // or last row or column is enough to fail, which is how a line that runs out of
                // the picture shows itself.
                QCOMPARE(picture.pixelColor(x, 0), QColor(Qt::white));
                QCOMPARE(picture.pixelColor(x, picture.height() - 1), QColor(Qt::white));
            }
            for (int y = 0; y < picture.height(); ++y) {
                QCOMPARE(picture.pixelColor(0, y), QColor(Qt::white));
                QCOMPARE(picture.pixelColor(picture.width() - 1, y), QColor(Qt::white));
            }
            // The firmest ink of the line is on the picture where the label draws it.
            QVERIFY(picture.pixelColor(w->lblQRtext->pos() + firm) != QColor(Qt::white));
        }
        if (reads) {
            // The snapshot is decoded here directly, and the caption then tells what the program's
            // own check made of the same state. Both have to come to the same result.
            QCOMPARE(QrDecoder::decode(shown).text, QStringLiteral("Mein erster QR-Code!"));
            QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: OK"));
        }
        if (moves.isNull() && (size == 16 || size == 60)) {
            saveShot(shown, QStringLiteral("preview_textline_%1pt").arg(size));
            saveScreenshot(*w, QStringLiteral("window_textline_%1pt").arg(size));
        }
    }

    // The picture's size under the code and in the code's tooltip is the size of the picture
    // as drawn, after every change of the line: its size, its place, switching it on.
    void pictureSizeFollowsTheLine_data()
    {
        QTest::addColumn<int>("size");
        // Negative numbers mean left and up. A click moves the line by 50 pixels, so four clicks
        // down ask for 200.
        QTest::addColumn<QPoint>("moves"); // clicks of 50 px: right (left), down (up)
        QTest::newRow("60 pt, a little lower") << 60 << QPoint(0, 2);
        QTest::newRow("100 pt, a little lower") << 100 << QPoint(0, 2);
        QTest::newRow("16 pt, below") << 16 << QPoint(0, 4);
        QTest::newRow("16 pt, right") << 16 << QPoint(4, 0);
        QTest::newRow("1 pt, above and left") << 1 << QPoint(-9, -9);
    }
    void pictureSizeFollowsTheLine()
    {
        QFETCH(int, size);
        QFETCH(QPoint, moves);
        Window1* w = window();
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        windowControl<QLineEdit>("txtText")->setText(QStringLiteral("Größe gqjp"));
        windowControl<QSlider>("sliderPixelText")->setValue(50);
        for (int i = 0; i < std::abs(moves.x()); ++i)
            clickOn(windowControl<PictureButton>(moves.x() > 0 ? "PushButton16" : "PushButton17"), Qt::LeftButton);
        for (int i = 0; i < std::abs(moves.y()); ++i)
            clickOn(windowControl<PictureButton>(moves.y() > 0 ? "PushButton15" : "PushButton14"), Qt::LeftButton);
        // The size changes after the arrows have moved the line, so the label under the code has
        // to follow both kinds of change, the size being the last one.
        windowControl<QSlider>("sliderSchriftgroesse")->setValue(size);
        settle();
        const QImage shown = w->PreviewSnapshot();
        // Guards the row itself: if the line left the picture at the code's size, a caption that
        // never follows the line would pass unnoticed.
        QVERIFY(shown.size() != w->Canvas1->Backdrop().size());
        const QString expected = QStringLiteral("%1 x %2 px").arg(shown.width()).arg(shown.height());
        QCOMPARE(windowControl<QLabel>("lblPix")->text(), expected);
        QCOMPARE(w->ttQRinfo->Groesse(), expected);
        // Switched off, the picture is the code's size again, and says so.
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);
        settle();
        const QSize code = w->Canvas1->Backdrop().size();
        QCOMPARE(w->PreviewSnapshot().size(), code);
        QCOMPARE(windowControl<QLabel>("lblPix")->text(),
                 QStringLiteral("%1 x %2 px").arg(code.width()).arg(code.height()));
    }

    void tooWideTextIsRefusedWhole()
    {
        Window1* w = window();
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        windowControl<QLineEdit>("txtText")->setText(QString());
        windowControl<QLineEdit>("txtText")->setFocus();
        QString accepted;
        // Types W until the first note appears, at most 200 times. The text is saved before every
        // key, so when the 21st W is refused, for instance, accepted holds the 20 that fit. The
        // loop relies on init() having removed older notes, since any label in a note ends it.
        for (int i = 0; i < 200 && toastTitles().isEmpty(); ++i) {
            accepted = windowControl<QLineEdit>("txtText")->text();
            QTest::keyClick(windowControl<QLineEdit>("txtText"), Qt::Key_W, Qt::ShiftModifier);
        }
        QVERIFY(toastTitles().contains(QStringLiteral("Textlänge!")));
        // The key that would not fit did nothing; the text is whole and fits.
        QCOMPARE(windowControl<QLineEdit>("txtText")->text(), accepted);
        QVERIFY(QFontMetricsF(w->lblQRtext->font()).horizontalAdvance(w->lblQRtext->text())
                <= w->lblQRtext->width() - 6);
        // Further letters are refused too, while Backspace works as usual.
        QTest::keyClick(windowControl<QLineEdit>("txtText"), Qt::Key_W, Qt::ShiftModifier);
        QCOMPARE(windowControl<QLineEdit>("txtText")->text(), accepted);
        QTest::keyClick(windowControl<QLineEdit>("txtText"), Qt::Key_Backspace);
        QCOMPARE(windowControl<QLineEdit>("txtText")->text(), accepted.chopped(1));
        // Backspace has freed the width of a W, and without Shift the key gives the much narrower
        // i. A refusal has to judge the width each time; if it locked the field for good, this
        // letter would be missing.
        QTest::keyClick(windowControl<QLineEdit>("txtText"), Qt::Key_I);
        QCOMPARE(windowControl<QLineEdit>("txtText")->text(), accepted.chopped(1) + QLatin1Char('i'));
    }

    void textLineColourSizeAndPlace()
    {
        Window1* w = window();
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        fake.colourAnswer = QColor(10, 120, 30);
        windowControl<CustomButton>("pbTextfarbe")->click();
        // 10, 120 and 30 are 0A, 78 and 1E in hexadecimal.
        QCOMPARE(windowControl<QLabel>("lblFarbwertText")->text(), QStringLiteral("&h000A781E"));
        QCOMPARE(windowControl<Oval>("ovalTextfarbe")->FillColor(), QColor(10, 120, 30));
        QCOMPARE(w->lblQRtext->palette().color(QPalette::WindowText), QColor(10, 120, 30));
        clickOn(windowControl<Canvas>("canMatrix2Textcolor"), Qt::LeftButton);
        QCOMPARE(w->textLinePanel()->textColour(), w->stylePanel()->foreground());

        windowControl<QSlider>("sliderSchriftgroesse")->setValue(20);
        QCOMPARE(w->lblQRtext->height(), 35);
        QCOMPARE(w->lblQRtext->font().pointSize(), 20);
        QCOMPARE(windowControl<QLabel>("lblSchriftgroesse")->text(), QStringLiteral("Schriftgröße 20 Punkte"));

        windowControl<QSlider>("sliderPixelText")->setValue(5);
        // Taken after the change of font size, which alters the label's height, so the differences
        // below come from the arrows alone.
        const QPoint start = w->lblQRtext->pos();
        for (int i = 0; i < 4; ++i)
            windowControl<PictureButton>("PushButton14")->click();
        QCOMPARE(w->lblQRtext->pos(), start - QPoint(0, 20));
        windowControl<PictureButton>("PushButton15")->click();
        windowControl<PictureButton>("PushButton16")->click();
        // Four steps of 5 pixels up, then one down and one to the right: 20 - 5 = 15 pixels above
        // the start and 5 to its right.
        QCOMPARE(w->lblQRtext->pos(), start + QPoint(5, -15));
        windowControl<PictureButton>("PushButton18")->click();
        // Middle on middle, truncated: 12 + 406 / 2 - 35 / 2 = 197.5 gives 197.
        const QRect preview = ControlTable::windowGeometry(w->Canvas1);
        QCOMPARE(ControlTable::windowGeometry(w->lblQRtext).topLeft(),
                 QPoint(int(preview.left() + preview.width() / 2.0 - w->lblQRtext->width() / 2.0),
                        int(preview.top() + preview.height() / 2.0 - w->lblQRtext->height() / 2.0)));
        windowControl<QSlider>("sliderSchriftgroesse")->setValue(16);
    }

    void payloadTakenOverAsTextLine()
    {
        Window1* w = window();
        // The blanks and line ends at both ends show that the text is trimmed when it is taken
        // over, while the line end between the words stays.
        setPayload(QStringLiteral("  Zwei\nZeilen \n"));
        w->findChild<CustomCheckBox*>(QStringLiteral("chkWerbetextUebernehmen"))->setChecked(true);
        QVERIFY(windowControl<CustomCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(windowControl<QLineEdit>("txtText")->text(), QStringLiteral("Zwei\nZeilen"));
        typePayload(QStringLiteral("!"));
        // The key lands behind the last line end, so the blank and the line end that were cut off
        // before are now in the middle and are kept. The takeover therefore has to start from the
        // whole payload each time and not from the trimmed text in the field.
        QCOMPARE(windowControl<QLineEdit>("txtText")->text(), QStringLiteral("Zwei\nZeilen \n!").trimmed());
        // Giving up the takeover switches the text line off and empties its field, as the next two
        // lines check.
        w->findChild<CustomCheckBox*>(QStringLiteral("chkWerbetextUebernehmen"))->setChecked(false);
        QVERIFY(!windowControl<CustomCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(windowControl<QLineEdit>("txtText")->text(), QString());
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        QCOMPARE(w->lblQRtext->text(), QString()); // an empty line, no sample text
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);

        // A text taken over from the payload is judged differently from one typed into the field:
        // 61 letters bring up the same note as in tooWideTextIsRefusedWhole(), but the text goes
        // in whole.
        setPayload(QString(61, QLatin1Char('a')));
        w->findChild<CustomCheckBox*>(QStringLiteral("chkWerbetextUebernehmen"))->setChecked(true);
        QVERIFY(toastTitles().contains(QStringLiteral("Textlänge!")));
        QCOMPARE(windowControl<QLineEdit>("txtText")->text().size(), 61); // warned, not cut
        w->findChild<CustomCheckBox*>(QStringLiteral("chkWerbetextUebernehmen"))->setChecked(false);
    }

    // What the user types is drawn as those characters, never read as markup.
    void typedTextIsNeverMarkup_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("strike") << QStringLiteral("<s>abc</s>");
        QTest::newRow("colour") << QStringLiteral("<font color=red>rot</font>");
        QTest::newRow("entity") << QStringLiteral("a &amp; b");
    }
    void typedTextIsNeverMarkup()
    {
        QFETCH(QString, typed);
        Window1* w = window();
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        windowControl<QLineEdit>("txtText")->clear();
        QTest::keyClicks(windowControl<QLineEdit>("txtText"), typed);
        // QLabel::text() returns the string as it was set even if the label draws it as markup, so
        // this line alone proves little. The width of the size hint below tells how the text is
        // really drawn.
        QCOMPARE(w->lblQRtext->text(), typed);
        // As markup the tags would vanish and the label would need far less room.
        QVERIFY(w->lblQRtext->sizeHint().width() >= QFontMetrics(w->lblQRtext->font()).horizontalAdvance(typed));
        // The logo's path label shows a file name the same way.
        windowControl<QLabel>("lblPfad")->setText(typed);
        QVERIFY(windowControl<QLabel>("lblPfad")->sizeHint().width()
                >= QFontMetrics(windowControl<QLabel>("lblPfad")->font()).horizontalAdvance(typed));
        windowControl<QLabel>("lblPfad")->setText(QStringLiteral("Pfad"));
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);
    }

    void emojiGoesInAtTheCaret()
    {
        QComboBox* emojis = windowControl<QComboBox>("popTXTEmojis");
        QLineEdit* field = windowControl<QLineEdit>("txtText");
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        field->setText(QStringLiteral("Hallo"));
        // The caret stands after "Ha". The first emoji goes in there and moves the caret behind
        // itself, which is why the second one follows it instead of landing before it.
        field->setCursorPosition(2);
        chooseRow(emojis, 1); // the left hand, at the caret
        chooseRow(emojis, 0); // the right hand, after it
        QCOMPARE(field->text(), QString::fromUtf8("Ha\U0001F448\U0001F449llo"));
        // A selection gives way to the emoji, and the caret stands after it.
        field->setText(QStringLiteral("Hallo"));
        // Selects the three letters "all", so that H and o remain around the emoji.
        field->setSelection(1, 3);
        chooseRow(emojis, 1);
        QCOMPARE(field->text(), QString::fromUtf8("H\U0001F448o"));
        QVERIFY(!field->hasSelectedText());
        // Positions count UTF-16 units. This emoji takes two of them, so after the H the caret
        // stands at 1 + 2 = 3; a caret at 2 would be in the middle of the character.
        QCOMPARE(field->cursorPosition(), 3);
        field->setText(QStringLiteral("x"));
        chooseRow(emojis, 4); // the raised finger, without its variation selector
        QCOMPARE(field->text(), QString::fromUtf8("x\u261D"));
        // Choosing the empty row inserts nothing and leaves the popup without a chosen row, so the
        // field still holds the text from the choice before.
        chooseRow(emojis, 21); // the empty row
        QCOMPARE(emojis->currentIndex(), -1);
        QCOMPARE(field->text(), QString::fromUtf8("x\u261D"));
    }

    // The row the popup shows as chosen inserts its emoji again when chosen again.
    void emojiOfTheShownRowGoesIn_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("emoji");
        QTest::newRow("first row, shown at start") << 0 << QString::fromUtf8("\U0001F449");
        QTest::newRow("a later row") << 4 << QString::fromUtf8("\u261D");
    }
    void emojiOfTheShownRowGoesIn()
    {
        QFETCH(int, row);
        QFETCH(QString, emoji);
        QComboBox* emojis = windowControl<QComboBox>("popTXTEmojis");
        QLineEdit* field = windowControl<QLineEdit>("txtText");
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        emojis->setCurrentIndex(row); // shown as chosen, by an earlier choice or at start
        field->setText(QStringLiteral("a"));
        // The popup already shows this row, so choosing it does not change its current index and
        // QComboBox reports no index change. The emoji can therefore go in only if the program
        // reacts to the choice itself.
        chooseRow(emojis, row);
        QCOMPARE(field->text(), QStringLiteral("a") + emoji);
        chooseRow(emojis, row);
        QCOMPARE(field->text(), QStringLiteral("a") + emoji + emoji);
        QCOMPARE(emojis->currentIndex(), row);
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);
    }

    // ---- menus of the preview and of the colour captions ----

    void colourCopyMenu_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("message");
        QTest::newRow("hex") << "HEX-Farbwert kopieren"
                             << "#FFFFFF"
                             << "Der HEX-Wert (#FFFFFF) wurde in die Zwischenablage kopiert.";
        // This row copies two notations at once, separated by CR LF: the hexadecimal one with the
        // alpha value and the rgba() one. The message names the second.
        QTest::newRow("rgba") << "RGBA-Farbwerte kopieren"
                              << "#FFFFFFFF\r\nrgba(255, 255, 255, 1.00)"
                              << "Der RGBA-Farbwert (rgba(255, 255, 255, 1.00)) wurde in die Zwischenablage kopiert.";
        QTest::newRow("literal") << "Farb-Literalwert kopieren"
                                 << "&h00FFFFFF"
                                 << "Der Farb-Literalwert (&h00FFFFFF) wurde in die Zwischenablage kopiert.";
    }

    void colourCopyMenu()
    {
        QFETCH(QString, row);
        QFETCH(QString, clipboard);
        QFETCH(QString, message);
        // Emptied first, so that the same text left by an earlier case cannot make the comparison
        // pass.
        QGuiApplication::clipboard()->clear();
        fake.menuChoice = row;
        clickOn(windowControl<QLabel>("lblFarbwert"), Qt::RightButton);
        QCOMPARE(fake.menuSeen.size(), 6);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QVERIFY(toastTitles().contains(message));
        QCOMPARE(fake.sounds, QStringList{"notification-1.mp3"});
    }

    void plainClickOnACaptionOpensNothing()
    {
        fake.menuSeen.clear();
        // A choice is prepared although no menu is expected: if one did open, it would find an
        // answer and the case would go on to fail at the check of menuSeen.
        fake.menuChoice = QStringLiteral("HEX-Farbwert kopieren");
        clickOn(windowControl<QLabel>("lblFarbwert2"), Qt::LeftButton);
        QVERIFY(fake.menuSeen.isEmpty());
    }

    void previewMenuCopiesThePicture()
    {
        Window1* w = window();
        fake.menuChoice = QStringLiteral("QR-Code in die Zwischenablage kopieren");
        clickOn(w->Canvas1, Qt::RightButton);
        QCOMPARE(fake.menuSeen,
                 QStringList({"QR-Code in die Zwischenablage kopieren", "QR-Code mit Leinwand", "Einstellungen",
                              "Farben und Größe", "Logo im QR-Code", "Text im QR-Code"}));
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), w->Canvas1->size());
        QCOMPARE(QrDecoder::decode(copied).text, QStringLiteral("Mein erster QR-Code!"));
        // Copying also puts the picture into this image well, at its full size and not scaled
        // down.
        QCOMPARE(w->ImageWell1->pixmap().size(), w->Canvas1->size());
        QVERIFY(toastTitles().contains(QStringLiteral("Zwischenablage")));
    }

    void previewMenuJumpsToATab()
    {
        Window1* w = window();
        // The side page is remembered because the menu may change the tab below the preview but
        // has to leave this panel alone.
        const int page = windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex();
        fake.menuChoice = QStringLiteral("Logo im QR-Code");
        clickOn(w->Canvas1, Qt::RightButton);
        QCOMPARE(w->TabPanel1->SelectedPanelIndex(), 2);
        QCOMPARE(windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex(), page);
        // What is remembered is "Logo im QR", which differs from the wording of the menu row that
        // led there.
        QCOMPARE(App::instance()->Zuletzt, QStringLiteral("Logo im QR"));
        // Going on to the checker tab keeps the styling tab remembered.
        w->TabPanel1->setSelectedPanelIndex(4);
        QCOMPARE(App::instance()->Zuletzt, QStringLiteral("Logo im QR"));
        windowControl<PagePanel>("PagePanel1")->setSelectedPanelIndex(0);
        w->TabPanel1->setSelectedPanelIndex(0);
    }

    void ctrlClickOnThePreviewOpensNothing()
    {
        fake.menuSeen.clear();
        fake.menuChoice = QStringLiteral("QR-Code mit Leinwand");
        clickOn(window()->Canvas1, Qt::RightButton, Qt::ControlModifier);
        QVERIFY(fake.menuSeen.isEmpty());
    }

    // ---- the information tooltip and the other language ----

    void informationTooltipText()
    {
        Window1* w = window();
        const QString text = App::instance()->QRinfo;
        // The values are those of the look from resetLook(): 406 pixels, scale 7, a border of 2 x
        // 14 = 28 pixels, level L and a white background. Lines end with CR LF.
        QVERIFY2(text.startsWith(QStringLiteral("Größe: 406 x 406 px\r\nScale-Faktor:  7\r\nRand: 28 px\r\n"
                                                "Fehlerkorrektur: Niedrig (L)\r\n\r\nFarbe HG: &h00FFFFFF\r\n")),
                 qPrintable(text));
        QCOMPARE(w->ttQRinfo->Label1()->text(), QStringLiteral("Ihr QR-Code"));
        QVERIFY(w->tooltipController->Item(w->Canvas1));
    }

    // A code taller than the room above the tabs scrolls into view: every row of it can be
    // brought on screen, and the places of what lies on it stay as they were.
    void wholeCodeCanBeBroughtOnScreen_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("scale");
        QTest::newRow("Wi-Fi code at the default scale")
            << "WIFI:T:WPA;S:Heimnetz Erdgeschoss;P:Sommer-Sonne-2026!;H:false;;" << 7;
        QTest::newRow("map link at scale 6")
            << "https://maps.example.org/?ll=48.137154,11.576124&z=17&t=k&q=Marienplatz+1,+80331+M%C3%BCnchen"
               "&title=Treffpunkt+am+Rathaus&subtitle=Eingang+links+vom+Glockenspiel&x=1"
            << 6;
    }
    void wholeCodeCanBeBroughtOnScreen()
    {
        QFETCH(QString, payload);
        QFETCH(int, scale);
        Window1* w = window();
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(scale - 1);
        setPayload(payload);
        const QPoint corner = w->previewCorner();
        // The case is about a code too tall for the room above the splitter. If this one fitted,
        // the checks after it would pass without any scrolling.
        QVERIFY(w->Canvas1->height() > w->WindowSplitter1->y());
        const int height = w->Canvas1->height();
        const int middle = w->Canvas1->width() / 2;
        scrollPreview(QAbstractSlider::SliderToMinimum);
        // One point in the middle column stands for the whole row. At one end of the scroll bar
        // the first row has to be in view, at the other end the last one.
        QVERIFY(shownPart(w->Canvas1).contains(QPoint(middle, 0)));
        scrollPreview(QAbstractSlider::SliderToMaximum);
        QVERIFY2(shownPart(w->Canvas1).contains(QPoint(middle, height - 1)),
                 qPrintable(QStringLiteral("rows %1 to %2 of %3 on screen")
                                .arg(shownPart(w->Canvas1).top())
                                .arg(shownPart(w->Canvas1).bottom())
                                .arg(height)));
        // Scrolling moves what is seen, not the corner that the program reports for the preview.
        // Things placed on the code by that corner would otherwise drift with the scroll bar.
        QCOMPARE(w->previewCorner(), corner);
        // A toast leaves the scroll bars free.
        w->Toast(1, QStringLiteral("Titel"), QStringLiteral("Text"));
        for (QScrollBar* bar : w->centralWidget()->findChildren<QScrollBar*>()) {
            if (bar->isVisible()) {
                const QRect place(bar->mapTo(w->centralWidget(), QPoint()), bar->size());
                QVERIFY(!place.intersects(w->NotificationProvider1->Notes().last()->geometry()));
            }
        }
        // The code on screen is the code that is read.
        QCOMPARE(readPreview().text, payload);
        // With the tabs hidden the code has the whole window.
        scrollPreview(QAbstractSlider::SliderToMinimum);
        w->ToggleLowerControls();
        QVERIFY(shownPart(w->Canvas1).contains(QRect(QPoint(), w->Canvas1->size())));
        w->ToggleLowerControls();
        // With the tabs back and the view scrolled to the top, the last row is hidden again. This
        // shows that the second toggle undid the first, and that the row had been visible because
        // of the hidden tabs.
        QVERIFY(!shownPart(w->Canvas1).contains(QPoint(middle, height - 1)));
        scrollPreview(QAbstractSlider::SliderToMinimum);
        resetLook();
        // The sample code fits as it is, without scroll bars.
        QVERIFY(shownPart(w->Canvas1).contains(QRect(QPoint(), w->Canvas1->size())));
        for (QScrollBar* bar : w->centralWidget()->findChildren<QScrollBar*>())
            QVERIFY(!bar->isVisible() || !bar->parentWidget()->parentWidget()->isAncestorOf(w->Canvas1));
    }

    void resizingCentresThePreview()
    {
        Window1* w = window();
        const QSize before = w->size();
        w->resize(before + QSize(100, 0));
        QCoreApplication::processEvents();
        // 100 pixels more make the content 950 wide, which puts the left edge at (950 - 406) / 2 =
        // 272. Events are processed before, because the window places its contents while it
        // handles the change of size.
        QCOMPARE(ControlTable::windowGeometry(w->Canvas1).left(), int((950 - 406) / 2.0));
        w->resize(before);
        QCoreApplication::processEvents();
        QCOMPARE(ControlTable::windowGeometry(w->Canvas1).left(), 222);
    }

    void helpIconsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("page");
        QTest::newRow("scale") << "canHelpScale"
                               << "/VLNR/b/6109B073-1A00-4833-A90C-27F5EDA9D706/Skalierung";
        QTest::newRow("error correction") << "canHelpFehlerkorr"
                                          << "/VLNR/b/A0C71AA5-A5CD-44FE-A10A-03519FA94C05/Fehlerkorrekturen";
    }

    void helpIconsOpenTheirPages()
    {
        QFETCH(QString, icon);
        QFETCH(QString, page);
        clickOn(window()->findChild<QWidget*>(icon), Qt::LeftButton);
        // The list was emptied in init(), so exactly one page per click is proved here. The
        // address lands in this list instead of a browser, and its path alone is compared.
        QCOMPARE(fake.opened.size(), 1);
        QCOMPARE(fake.opened.first().path(), page);
        window()->TabPanel1->setSelectedPanelIndex(0);
    }

    void informationTooltipFollowsTheSwitch()
    {
        Window1* w = window();
        const RaziduzoTooltip::ItemPtr item = w->tooltipController->Item(w->Canvas1);
        QVERIFY(item);
        QWidget* top = w->window();
        const QPoint inside = w->Canvas1->mapTo(top, QPoint(100, 100));
        const QPoint outside = w->TabPanel1->mapTo(top, QPoint(300, 100));
        QTest::mouseMove(top->windowHandle(), inside);
        // Checked straight after the move without waiting, so the tooltip has to appear and vanish
        // while the mouse event is handled and not after a delay.
        QVERIFY(item->IsShown);
        QTest::mouseMove(top->windowHandle(), outside);
        QVERIFY(!item->IsShown);
        // Switched off, the pointer over the preview shows nothing.
        App::instance()->settToolTippQR = false;
        QTest::mouseMove(top->windowHandle(), inside);
        QVERIFY(!item->IsShown);
        QTest::mouseMove(top->windowHandle(), outside);
        // The setting belongs to the program and is not part of resetLook(). Left off, it would
        // make the next case fail, which needs the tooltip to appear.
        App::instance()->settToolTippQR = true;
    }

    // A menu or list that pops up over the preview takes its tooltip away with it.
    void informationTooltipGivesWayToAPopup_data()
    {
        QTest::addColumn<bool>("previewMenu");
        QTest::newRow("choice in the preview menu") << true;
        QTest::newRow("emoji list") << false;
    }
    void informationTooltipGivesWayToAPopup()
    {
        QFETCH(bool, previewMenu);
        Window1* w = window();
        const RaziduzoTooltip::ItemPtr item = w->tooltipController->Item(w->Canvas1);
        QWidget* top = w->window();
        QTest::mouseMove(top->windowHandle(), w->Canvas1->mapTo(top, QPoint(100, 100)));
        QVERIFY(item->IsShown);
        if (previewMenu) {
            fake.menuChoice = QStringLiteral("Farben und Größe");
            clickOn(w->Canvas1, Qt::RightButton);
            QCOMPARE(w->TabPanel1->SelectedPanelIndex(), 1);
        } else {
            windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
            // The popup lies on tab 3, and its list can open on screen only when that tab is in
            // front.
            w->TabPanel1->setSelectedPanelIndex(3);
            auto* emojis = windowControl<QComboBox>("popTXTEmojis");
            emojis->showPopup();
            QTRY_VERIFY(emojis->view()->isVisible());
            // Closed without a choice, so the text line stays unchanged; opening the list is
            // enough to take the tooltip away.
            emojis->hidePopup();
            windowControl<CustomCheckBox>("CheckBox1")->setChecked(false);
        }
        QVERIFY(!item->IsShown);
        // Moves the pointer off the preview, so that the next case starts without a tooltip and
        // its own move counts as entering.
        QTest::mouseMove(top->windowHandle(), QPoint(5, 200));
        w->TabPanel1->setSelectedPanelIndex(0);
        settle();
    }

    void hoverTooltipOfAnIcon()
    {
        Window1* w = window();
        w->TabPanel1->setSelectedPanelIndex(1);
        QCoreApplication::processEvents();
        QWidget* top = w->window();
        QTest::mouseMove(top->windowHandle(), windowControl<Canvas>("canQRcolorSwitch")->mapTo(top, QPoint(8, 8)));
        const RaziduzoTooltip::ItemPtr item = w->tooltipController->Item(windowControl<Canvas>("canQRcolorSwitch"));
        QVERIFY(item);
        QVERIFY(item->Text().contains(QStringLiteral("Tauscht die Farben")));
        QCOMPARE(windowControl<Canvas>("canQRcolorSwitch")->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(top->windowHandle(), QPoint(5, 200));
        w->TabPanel1->setSelectedPanelIndex(0);
    }

    void englishVerdict()
    {
        Window1* w = window();
        // Stays in force after this case; resetLook() turns German on again before any case that
        // follows.
        useLanguage(QStringLiteral("EN"));
        setPayload(QStringLiteral("Hello"));
        QCOMPARE(checkerCaption(), QStringLiteral("Verification: OK"));
        QCOMPARE(w->checkPanel()->codeTypeLabel()->text(), QStringLiteral("QR-Code recognized"));
        QVERIFY(App::instance()->QRinfo.startsWith(QStringLiteral("Size: ")));
        QrCodeModel::Logo logo = App::instance()->Code().logo();
        // "Hello" fits the smallest symbol of 21 modules, which is 294 pixels wide without its
        // border. A logo of 240 pixels covers about two thirds of that, so the code cannot be
        // read.
        logo.size = 240;
        logo.enabled = true;
        App::instance()->Code().setLogo(logo);
        windowControl<CustomCheckBox>("chkCenter")->setChecked(true);
        w->Icon(QStringLiteral("Euro"));
        w->CheckQR();
        QCOMPARE(checkerCaption(), QStringLiteral("Verification: NOT READABLE"));
        QCOMPARE(w->checkPanel()->codeTypeLabel()->text(), QStringLiteral("No readable code recognized!"));
        windowControl<CustomCheckBox>("chkCenter")->setChecked(false);
    }
};

// The .moc file included below holds the meta-object code for the class defined above. It has to
// come after the class, and without it Qt Test could not find the private slots by name.
VELTRANO_TEST_MAIN(TestPreview)
#include "tst_preview.moc"
