/*
 * Tests the rating button through its public surface: synthetic mouse, key, focus and
 * accessibility input goes in, and the value, the signals, the width or the pixels of a grabbed
 * picture are read back. A rating runs from 0 to 5, with -1 for "not rated", and user input lands
 * on half steps. Every test builds its own widget, so the tests share no state and may run in any
 * order. The density tests go through a subclass that overrides the scale factor, so they need no
 * high-density screen. Colours are chosen far apart, so that one sampled pixel tells which part of
 * the control was drawn there.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "support/TestMain.h"
#include "support/WidgetTestKit.h"
#include "widgets/ColorHelpers.h"
#include "widgets/RaziduzoRating.h"

namespace {
// A rating button drawn at a chosen density.
class ScaledRating : public RaziduzoRating
{
public:
    // Set this before the widget is resized, drawn or sent pointer events, so that layout and hit
    // testing work with one density throughout.
    double sf = 1.0;

protected:
    double ScaleFactor() const override { return sf; }
};

void Shot(QWidget* w, const QString& name)
{
    saveScreenshot(*w, name);
}

// Distinct colours, so that every area can be told apart in a picture.
void Colour(RaziduzoRating& r)
{
    // The pixel tests repeat these colours as literals: the background is the "ground" of the row
    // test, the icon colour its "fill", and the icon background marks the caption button in the
    // focus test. Change a colour here and those literals must follow.
    r.setBackgroundColor(QColor(40, 60, 200));
    r.setIconBackground(QColor(20, 20, 20));
    r.setBorderColor(QColor(100, 100, 100));
    r.setTextColor(QColor(255, 255, 255));
    r.setIconColor(QColor(255, 200, 0));
    r.setIconBorder(QColor(150, 90, 0));
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table from which the slot of the same name without the suffix runs once per row.
class TestWidgetsRating : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        RaziduzoRating r;
        QCOMPARE(r.Caption(), QStringLiteral("Rate Me!"));
        // -1 stands for "not rated" and is distinct from a rating of 0, which is why a first
        // rating of 0 still counts as a change.
        QCOMPARE(r.Value(), -1.0);
        QCOMPARE(r.ValueFormat(), QStringLiteral("%1 Stars"));
        // View() and Style() return plain ints, and QCOMPARE wants the same type on both sides,
        // hence the casts.
        QCOMPARE(r.View(), int(RaziduzoRating::Button));
        QCOMPARE(r.Style(), int(RaziduzoRating::Stars));
        QCOMPARE(r.IconColor(), QColor(255, 242, 66));
        QCOMPARE(r.IconBorder(), QColor(137, 137, 137));
        QCOMPARE(r.TextSize(), 0);
    }

    void valueIsKeptInRange_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("changes");
        QTest::newRow("above five") << -1.0 << 7.0 << 5.0 << 1;
        QTest::newRow("same again") << 5.0 << 5.0 << 5.0 << 0;
        // The given value is clamped before it is compared with the stored one: 7 becomes 5,
        // equals the 5 already held, and no signal goes out.
        QTest::newRow("above five while five") << 5.0 << 7.0 << 5.0 << 0;
        QTest::newRow("below minus one while minus one") << -1.0 << -3.0 << -1.0 << 0;
        QTest::newRow("below minus one") << 2.0 << -3.0 << -1.0 << 1;
        QTest::newRow("half step") << -1.0 << 3.5 << 3.5 << 1;
    }
    void valueIsKeptInRange()
    {
        QFETCH(double, before);
        QFETCH(double, given);
        QFETCH(double, stored);
        QFETCH(int, changes);
        RaziduzoRating r;
        r.setValue(before);
        // The spy is attached after the starting value is set, so it counts the signals of the
        // second setValue alone.
        QSignalSpy spy(&r, &RaziduzoRating::ValueChange);
        r.setValue(given);
        QCOMPARE(r.Value(), stored);
        QCOMPARE(spy.count(), changes);
    }

    void pointerMapsToHalfSteps_data()
    {
        QTest::addColumn<double>("sf");
        QTest::addColumn<int>("x"); // points
        QTest::addColumn<double>("value");
        // A 102-point row has cells of 20 pixels starting at pixel 2.
        const struct
        {
            int x;
            double value;
        } rows[] = {{0, 0},    {1, 0},    {2, 0},  {7, 0},  {8, 0.5},  {12, 0.5}, {13, 1}, {27, 1},
                    {28, 1.5}, {32, 1.5}, {33, 2}, {47, 2}, {48, 2.5}, {52, 2.5}, {53, 3}, {67, 3},
                    {68, 3.5}, {72, 3.5}, {73, 4}, {87, 4}, {88, 4.5}, {92, 4.5}, {93, 5}, {101, 5}};
        // The pairs sit on both sides of each switch. In the cell that starts at pixel 22, pixels
        // up to 27 still give 1, 28 to 32 give 1.5, and from 33 on the value is 2, which holds
        // into the next cell up to 47. Pixels 0 and 1, left of the first cell, give 0.
        for (const auto& row : rows)
            QTest::addRow("x=%d", row.x) << 1.0 << row.x << row.value;
        // Denser rows have wider cells; the pointer is looked up at points x density.
        QTest::newRow("2x: 30 points are pixel 60") << 2.0 << 30 << 1.5;
        // Both density rows hit pixel 60 (30 x 2 and 40 x 1.5) yet expect 1.5 and 2.0, and at 1x
        // the same pixel would give 3. A lookup that scaled the pointer but not the cells, or the
        // other way round, would therefore fail.
        QTest::newRow("1.5x: 40 points are pixel 60") << 1.5 << 40 << 2.0;
    }
    void pointerMapsToHalfSteps()
    {
        QFETCH(double, sf);
        QFETCH(int, x);
        QFETCH(double, value);
        ScaledRating r;
        r.sf = sf;
        r.resize(102, 32);
        Enter(&r);
        r.grab(); // draws the row
        QSignalSpy spy(&r, &RaziduzoRating::ValueChange);
        Send(&r, QEvent::MouseMove, {x, 10});
        Send(&r, QEvent::MouseButtonPress, {x, 10});
        Send(&r, QEvent::MouseButtonRelease, {x, 10});
        QCOMPARE(r.Value(), value);
        // Hovering and pressing must not emit; the one signal comes from the whole click. It is
        // one even where the result is 0, since a new widget starts at -1.
        QCOMPARE(spy.count(), 1);
    }

    void releaseUsesTheLastHoverValue()
    {
        RaziduzoRating r;
        r.resize(102, 32);
        Enter(&r);
        // Position 50 would map to 2.5 if the press or release were looked up. Without a preceding
        // move there is no hover value, so the click stores 0.
        Send(&r, QEvent::MouseButtonPress, {50, 10});
        Send(&r, QEvent::MouseButtonRelease, {50, 10});
        QCOMPARE(r.Value(), 0.0); // no move yet
        Send(&r, QEvent::MouseMove, {70, 10});
        Send(&r, QEvent::MouseButtonPress, {70, 10});
        // The release position is ignored: x = 70 from the last move lies in 68 to 72, which gives
        // 3.5.
        Send(&r, QEvent::MouseButtonRelease, {300, 90}); // released outside
        QCOMPARE(r.Value(), 3.5);
    }

    // Keys and a screen reader set the rating in half steps within 0 .. 5, and only while the
    // control is enabled, as the pointer does.
    void keysAndReadersSetHalfSteps_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("after");
        // Stepping up treats "not rated" as 0, so the first step gives 0.5 rather than -0.5.
        QTest::newRow("Right from none") << -1.0 << true << "Right" << 0.5;
        QTest::newRow("Up at five") << 5.0 << true << "Up" << 5.0;
        QTest::newRow("Down") << 2.5 << true << "Down" << 2.0;
        // Stepping down from "not rated" ends at 0, not at -1: these inputs can set a rating of 0
        // but do not take the control back to unrated.
        QTest::newRow("Left at none") << -1.0 << true << "Left" << 0.0;
        QTest::newRow("End") << 1.0 << true << "End" << 5.0;
        QTest::newRow("Home") << 3.0 << true << "Home" << 0.0;
        QTest::newRow("Shift+Right changes nothing") << 2.0 << true << "Shift+Right" << 2.0;
        QTest::newRow("Right while disabled") << 2.0 << false << "Right" << 2.0;
        QTest::newRow("reader") << -1.0 << true << "reader 2.5" << 2.5;
        // A value between steps is brought to a half step: 3.2 lies between 3.0 and 3.5 and is
        // stored as 3.0.
        QTest::newRow("reader between steps") << 1.0 << true << "reader 3.2" << 3.0;
        QTest::newRow("reader above five") << 1.0 << true << "reader 9" << 5.0;
        QTest::newRow("reader while disabled") << 1.0 << false << "reader 4" << 1.0;
        QTest::newRow("increase from none") << -1.0 << true << "action Increase" << 0.5;
        QTest::newRow("decrease") << 3.0 << true << "action Decrease" << 2.5;
        QTest::newRow("increase at five") << 5.0 << true << "action Increase" << 5.0;
        QTest::newRow("increase while disabled") << 1.0 << false << "action Increase" << 1.0;
    }
    void keysAndReadersSetHalfSteps()
    {
        QFETCH(double, before);
        QFETCH(bool, enabled);
        QFETCH(QString, input);
        QFETCH(double, after);
        RaziduzoRating r;
        r.setValue(before);
        r.setEnabled(enabled);
        if (input.startsWith(QLatin1String("reader "))) {
            // The interface belongs to Qt's accessibility cache, so the test must not delete it.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&r);
            QVERIFY(face && face->valueInterface());
            QCOMPARE(face->valueInterface()->maximumValue().toDouble(), 5.0);
            QCOMPARE(face->valueInterface()->minimumStepSize().toDouble(), 0.5);
            // "reader " is seven characters long, as is "action " below, so mid(7) leaves the
            // number or the action name.
            face->valueInterface()->setCurrentValue(input.mid(7).toDouble());
        } else if (input.startsWith(QLatin1String("action "))) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&r);
            QVERIFY(face && face->actionInterface());
            const QString action = input.mid(7);
            // A disabled control must not offer the action at all, while an enabled one still
            // offers Increase at five. The action is then invoked regardless, to show that a call
            // by name changes nothing while disabled.
            QCOMPARE(face->actionInterface()->actionNames().contains(action), enabled);
            face->actionInterface()->doAction(action);
        } else {
            const bool shift = input.startsWith(QLatin1String("Shift+"));
            const QString key = shift ? input.mid(6) : input;
            // A name not listed here falls through to End, so a new key in the table needs its own
            // branch.
            const Qt::Key code = key == QLatin1String("Right")  ? Qt::Key_Right
                                 : key == QLatin1String("Left") ? Qt::Key_Left
                                 : key == QLatin1String("Up")   ? Qt::Key_Up
                                 : key == QLatin1String("Down") ? Qt::Key_Down
                                 : key == QLatin1String("Home") ? Qt::Key_Home
                                                                : Qt::Key_End;
            QKeyEvent press(QEvent::KeyPress, code, shift ? Qt::ShiftModifier : Qt::NoModifier);
            // sendEvent delivers at once and straight to the widget, so it needs neither focus nor
            // a visible window, and the event may live on the stack.
            QCoreApplication::sendEvent(&r, &press);
        }
        QCOMPARE(r.Value(), after);
    }

    void iconButtonWidensAndNarrows()
    {
        RaziduzoRating r;
        r.setView(RaziduzoRating::ButtonIcon);
        r.resize(32, 32);
        QSignalSpy resizing(&r, &RaziduzoRating::Resizing);
        QSignalSpy resized(&r, &RaziduzoRating::Resized);
        Enter(&r);
        // Steps are made by hand instead of waiting for time to pass. Each adds 6: eleven steps
        // reach 32 + 66 = 98 and report Resizing, and the twelfth would reach 104, is held at 100
        // and reports Resized instead.
        for (int i = 0; i < 12; ++i)
            r.AnimateWidthStep();
        QCOMPARE(r.width(), 100);
        QCOMPARE(resizing.count(), 11);
        QCOMPARE(resized.count(), 1);

        Leave(&r);
        r.AnimateWidthStep();
        QCOMPARE(r.width(), 94);
        // Entering again while it narrows finishes the narrowing first, then widens.
        Enter(&r);
        // Entering alone has already brought the width from 94 to 32; the next step then starts
        // the widening from there, giving 38.
        QCOMPARE(r.width(), 32);
        r.AnimateWidthStep();
        QCOMPARE(r.width(), 38);
    }

    void leavingWhileWideningNarrowsFromTheEnd()
    {
        RaziduzoRating r;
        r.setView(RaziduzoRating::ButtonIcon);
        r.resize(32, 32);
        Enter(&r);
        r.AnimateWidthStep();
        r.AnimateWidthStep();
        QCOMPARE(r.width(), 44);
        Leave(&r);
        // Leaving at 44 completes the widening at once, so narrowing starts from the full 100 and
        // not from the width reached so far.
        QCOMPARE(r.width(), 100);
        r.AnimateWidthStep();
        QCOMPARE(r.width(), 94);
    }

    void disabledIconButtonStays()
    {
        RaziduzoRating r;
        r.setView(RaziduzoRating::ButtonIcon);
        r.resize(32, 32);
        r.setEnabled(false);
        QSignalSpy resizing(&r, &RaziduzoRating::Resizing);
        Enter(&r);
        QCOMPARE(r.width(), 32);
        QCOMPARE(resizing.count(), 0);
    }

    void captionButtonLook_data()
    {
        QTest::addColumn<double>("sf");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("1x") << 1.0 << true;
        QTest::newRow("2x") << 2.0 << true;
        QTest::newRow("disabled") << 1.0 << false;
    }
    void captionButtonLook()
    {
        QFETCH(double, sf);
        QFETCH(bool, enabled);
        ScaledRating r;
        r.sf = sf;
        r.resize(100, 32);
        Colour(r);
        // Replaces the background from Colour with one whose red and blue are small. Disabled,
        // each channel drops by 50: green goes from 200 to 150, while 30 and 20 would turn
        // negative and must stop at 0.
        r.setBackgroundColor(QColor(30, 200, 20));
        r.setEnabled(enabled);
        const QImage shot = r.grab().toImage();
        Shot(&r, QStringLiteral("rating-caption-%1x%2").arg(sf).arg(enabled ? "" : "-disabled"));
        // Text area (the darkened colour stays within 0..255), separator, band, star.
        QCOMPARE(shot.pixelColor(90, 4), enabled ? QColor(30, 200, 20) : QColor(0, 150, 0));
        if (sf == 1.0) { // one-pixel lines blur when a denser picture is shown at 1x
            // Separator and band are the border colour lightened by 10 (100 becomes 110), while
            // the outline keeps the border colour itself. The disabled row at 1x passes here too,
            // so these lines do not darken with the background.
            QCOMPARE(shot.pixelColor(32, 12), QColor(110, 110, 110));
            QCOMPARE(shot.pixelColor(50, 30), QColor(110, 110, 110)); // band under the outline
            QCOMPARE(shot.pixelColor(50, 31), QColor(100, 100, 100));
        }
        QCOMPARE(shot.pixelColor(16, 16), QColor(255, 200, 0));
        QCOMPARE(shot.pixelColor(0, 0), r.palette().color(QPalette::Window)); // rounded corner
    }

    void rowShowsWholeAndHalfIcons_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("icons"); // F full, H half, E empty
        QTest::newRow("3.5") << 3.5 << "FFFHE";
        // A half icon needs the full half: 3.4 draws three whole icons and leaves the fourth
        // empty.
        QTest::newRow("3.4") << 3.4 << "FFFEE";
        QTest::newRow("0.5") << 0.5 << "HEEEE";
        QTest::newRow("not rated") << -1.0 << "EEEEE";
        QTest::newRow("5") << 5.0 << "FFFFF";
    }
    void rowShowsWholeAndHalfIcons()
    {
        QFETCH(double, value);
        QFETCH(QString, icons);
        RaziduzoRating r;
        r.resize(100, 32);
        Colour(r);
        r.setView(RaziduzoRating::Rating);
        r.setValue(value);
        const QImage shot = r.grab().toImage();
        Shot(&r, QStringLiteral("rating-row-%1").arg(value));
        const QColor fill(255, 200, 0);
        const QColor ground(40, 60, 200);
        for (int i = 0; i < 5; ++i) {
            const int x0 = 4 + i * 19; // cells of 19 pixels; the star's body crosses row 15
            // Two samples per icon, one in each half of the star. For 3.5 the fourth icon starts
            // at 4 + 3 x 19 = 61: pixel 66 is filled and pixel 71 shows the ground, which reads as
            // H.
            const QColor left = shot.pixelColor(x0 + 5, 15);
            const QColor right = shot.pixelColor(x0 + 10, 15);
            // Stays "?" for any other pair of colours, such as an outline or a blended edge, so a
            // shifted layout fails instead of passing as empty.
            QString seen = "?";
            if (left == fill && right == fill)
                seen = "F";
            else if (left == fill && right == ground)
                seen = "H";
            else if (left == ground && right == ground)
                seen = "E";
            QCOMPARE(seen, icons.mid(i, 1));
        }
    }

    void hoverOrFocusShowsTheRow()
    {
        RaziduzoRating r;
        r.resize(100, 32);
        Colour(r);
        r.setValue(2);
        // Above the caption button's star lies its icon area; the row has its background there.
        QCOMPARE(r.grab().toImage().pixelColor(28, 4), QColor(20, 20, 20));
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(&r, &in);
        QCOMPARE(r.grab().toImage().pixelColor(28, 4), QColor(40, 60, 200));
        // No FocusOut is sent first: being disabled must by itself bring the caption button back.
        r.setEnabled(false);
        QCOMPARE(r.grab().toImage().pixelColor(28, 4), QColor(20, 20, 20));
    }

    void styleChangesTheIcons()
    {
        RaziduzoRating r;
        r.resize(100, 32);
        r.setView(RaziduzoRating::Rating);
        r.setValue(5);
        const QImage stars = r.grab().toImage();
        r.setStyle(RaziduzoRating::Hearts);
        const QImage hearts = r.grab().toImage();
        Shot(&r, "rating-hearts");
        QVERIFY(stars != hearts);
        r.setStyle(2);
        QCOMPARE(r.grab().toImage(), hearts);
        // Sets the style again so that the colour check below does not depend on what setStyle(2)
        // left behind.
        r.setStyle(RaziduzoRating::Hearts);
        r.setIconColor(QColor(255, 0, 0));
        QCOMPARE(r.grab().toImage().pixelColor(12, 16), QColor(255, 0, 0));
    }

    void looks()
    {
        // This test compares nothing. It writes four pictures for each of two densities, for a
        // person to look at, and is skipped when the variable is unset or empty.
        if (qEnvironmentVariableIsEmpty("VELTRANO_SHOTS"))
            QSKIP("set VELTRANO_SHOTS to write the pictures");
        for (double sf : {1.0, 2.0}) {
            ScaledRating r;
            r.sf = sf;
            r.resize(100, 32);
            r.setBackgroundColor(QColor(55, 72, 104));
            r.setIconBackground(QColor(34, 45, 67));
            r.setBorderColor(QColor(20, 25, 35));
            r.setTextColor(Qt::white);
            r.setValueFormat("%1 Sterne");
            Shot(&r, QStringLiteral("rating-look-caption-%1x").arg(sf));
            r.setValue(4);
            Shot(&r, QStringLiteral("rating-look-value-%1x").arg(sf));
            Enter(&r);
            Send(&r, QEvent::MouseMove, {60, 10});
            Shot(&r, QStringLiteral("rating-look-hover-%1x").arg(sf));
            // The pointer leaves before the view changes, so the last picture shows the icon
            // button at rest.
            Leave(&r);
            r.setView(RaziduzoRating::ButtonIcon);
            r.resize(32, 32);
            r.setCaption(QString());
            Shot(&r, QStringLiteral("rating-look-icon-%1x").arg(sf));
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without that include the test would not link.
VELTRANO_TEST_MAIN(TestWidgetsRating)
#include "tst_widgets_rating.moc"
