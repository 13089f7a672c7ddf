/*
 * Checks a notification card: how its setters correct values, where it places button and close
 * box, what it paints, how it answers the mouse, and how it rolls up and down. Painting lays the
 * card out, so tests call grab() before they ask for places or a fitted height. Mouse events go
 * straight to the card, and colours are read from grabbed images. The clock stands still: a
 * rolling test advances it and then fires the animation timer by hand, in that order. A fresh
 * window is made for each test and takes the cards made by newCard with it when it is deleted.
 */
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/WidgetTestKit.h"
#include "widgets/ColorHelpers.h"
#include "widgets/RaziduzoNote.h"

namespace {

// Sends one mouse event directly and returns when it has been handled. The position is the
// widget's own and may lie outside it, as the release at (-20, 90) in clicks() does.
void mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt reports the buttons held after the event: a press includes its own button, a release no
    // longer does. A move here has neither a cause nor a held button.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void click(QWidget* widget, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    // The move is needed: the card decides by the last move what a click hits, so a press without
    // it would count for wherever the pointer was before.
    mouse(widget, QEvent::MouseMove, at);
    mouse(widget, QEvent::MouseButtonPress, at, button);
    mouse(widget, QEvent::MouseButtonRelease, at, button);
}

// Measures text as the card is expected to, with the application's font at a size in pixels, so
// expected sizes follow the font of the machine instead of fixed numbers.
QFontMetricsF metrics(int size, bool bold, bool italic)
{
    QFont font = QApplication::font();
    font.setPixelSize(size);
    font.setBold(bold);
    font.setItalic(italic);
    // The metrics are taken for an image, so they do not depend on the screen's resolution.
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return QFontMetricsF(font, &device);
}

bool near(QRgb a, QColor b, int tolerance = 8)
{
    // Each channel is compared on its own and alpha is ignored. With the default tolerance a red
    // of 80 accepts 72 to 88; checks on thin lines and letters pass a larger one, since smoothing
    // blends them with the surface.
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
           && qAbs(qBlue(a) - b.blue()) <= tolerance;
}

} // namespace

class TestNotification : public QObject
{
    Q_OBJECT

private:
    // Time moves only through advance(), which makes the heights during a roll exact.
    TestPlatform clock = TestPlatform::withStillClock();
    QWidget* window = nullptr;

    RaziduzoNote* newCard(QSize size = QSize(300, 60))
    {
        // The window owns the card, so tests never delete it.
        auto* card = new RaziduzoNote(window);
        card->setGeometry(10, 10, size.width(), size.height());
        // A child added to a window that is already visible stays hidden until it is shown itself.
        card->show();
        return card;
    }

private slots:
    void initTestCase() { Platform::setInstance(&clock); }
    void cleanupTestCase() { Platform::setInstance(nullptr); }
    void init()
    {
        window = new QWidget;
        window->resize(700, 400);
        window->show();
    }
    void cleanup()
    {
        // Deleting the window also deletes the cards in it, together with their timers, so no roll
        // runs on into the next test.
        delete window;
        window = nullptr;
    }

    void defaults()
    {
        RaziduzoNote card;
        QVERIFY(card.Title().isEmpty());
        QVERIFY(card.Content().isEmpty());
        // A fresh card holds 0 for both text sizes, though setting 0 stores 12. neededHeight shows
        // that a size never set is drawn at 12 as well.
        QCOMPARE(card.TitleSize(), 0);
        QCOMPARE(card.ContentSize(), 0);
        QVERIFY(card.TitleBold());
        QVERIFY(card.ContentItalic());
        QVERIFY(card.Compact());
        QCOMPARE(card.AnimationTime(), 250);
        QCOMPARE(card.MaxHeight(), 10000);
        QCOMPARE(card.Margin(), 10);
        QCOMPARE(card.BarSize(), 10);
        QCOMPARE(card.BorderSize(), 1);
        QVERIFY(!card.CloseButton());
        QVERIFY(!card.AutoHeight());
        QCOMPARE(card.Type(), 0);
        QCOMPARE(card.Style(), 0);
        QCOMPARE(card.TitleFont(), QStringLiteral("System"));
        QCOMPARE(card.ContentFont(), QStringLiteral("System"));
        QVERIFY(card.ButtonFontName().isEmpty());
        QCOMPARE(card.ButtonFontSize(), 0);
        // An invalid colour means that none was given; a custom card then falls back to the
        // information card's colours.
        QVERIFY(!card.BarColor().isValid());
        QVERIFY(!card.BackgroundColor().isValid());
    }

    void setterCorrections_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        // Content and title sizes turn 0 into 12, while the button's font size keeps its 0. The
        // maximum height is held between 10 and 10000, the time has only a lower limit of 0, and
        // the margin is taken as it is, even below zero.
        QTest::newRow("content size 0") << "ContentSize" << 0 << 12;
        QTest::newRow("content size -3") << "ContentSize" << -3 << 12;
        QTest::newRow("content size 1") << "ContentSize" << 1 << 1;
        QTest::newRow("title size 0") << "TitleSize" << 0 << 12;
        QTest::newRow("title size 20") << "TitleSize" << 20 << 20;
        QTest::newRow("button size 0") << "ButtonFontSize" << 0 << 0;
        QTest::newRow("max height 5") << "MaxHeight" << 5 << 10;
        QTest::newRow("max height 20000") << "MaxHeight" << 20000 << 10000;
        QTest::newRow("max height 500") << "MaxHeight" << 500 << 500;
        QTest::newRow("time -1") << "AnimationTime" << -1 << 0;
        QTest::newRow("time 0") << "AnimationTime" << 0 << 0;
        QTest::newRow("time long") << "AnimationTime" << 100000 << 100000;
        QTest::newRow("negative margin kept") << "Margin" << -4 << -4;
    }
    void setterCorrections()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(int, stored);
        RaziduzoNote card;
        using Setter = void (RaziduzoNote::*)(int);
        using Getter = int (RaziduzoNote::*)() const;
        // The table ties each property name to its setter and getter, so one test body serves all
        // rows. A row with a new property needs a line here.
        const struct
        {
            const char* name;
            Setter set;
            Getter get;
        } table[] = {
            {"ContentSize", &RaziduzoNote::setContentSize, &RaziduzoNote::ContentSize},
            {"TitleSize", &RaziduzoNote::setTitleSize, &RaziduzoNote::TitleSize},
            {"ButtonFontSize", &RaziduzoNote::setButtonFontSize, &RaziduzoNote::ButtonFontSize},
            {"MaxHeight", &RaziduzoNote::setMaxHeight, &RaziduzoNote::MaxHeight},
            {"AnimationTime", &RaziduzoNote::setAnimationTime, &RaziduzoNote::AnimationTime},
            {"Margin", &RaziduzoNote::setMargin, &RaziduzoNote::Margin},
        };
        // The test returns at the matching name. Getting past the loop means that no line matched,
        // so a misspelt property fails instead of passing unchecked.
        for (const auto& row : table) {
            if (property == QLatin1String(row.name)) {
                (card.*row.set)(value);
                QCOMPARE((card.*row.get)(), stored);
                return;
            }
        }
        QFAIL("unknown property");
    }

    void closeBoxAndButtonPlaces()
    {
        RaziduzoNote* card = newCard(QSize(300, 60));
        card->setCloseButton(true);
        // The grab paints the card, and painting sets the places. With a width of 300, a margin of
        // 10 and a box of 16, the box starts at 300 - 10 - 16 = 274.
        card->grab();
        // A box the pointer can hit, at the margin from the top right corner.
        QCOMPARE(card->CloseRect(), QRectF(274, 10, 16, 16));
        QVERIFY(!card->ButtonBounds());

        card->setButtonText(QStringLiteral("Open"));
        card->grab();
        const QFontMetricsF m = metrics(12, false, false);
        // The caption gets 12 pixels more in width and in height, and the sums are cut to whole
        // pixels.
        const double bw = int(m.horizontalAdvance(QStringLiteral("Open")) + 12);
        const double bh = int(m.height() + 12);
        QVERIFY(card->ButtonBounds());
        const QRectF button = *card->ButtonBounds();
        // Just over one pixel of difference is allowed for rounding.
        QVERIFY(qAbs(button.width() - bw) < 1.01);
        QVERIFY(qAbs(button.height() - bh) < 1.01);
        // The button ends half a margin left of the close box and is centred vertically.
        QCOMPARE(button.right(), 269.0);
        // The close box starts at 274 and half the margin is 5, which gives the right edge of 269
        // checked above. The top is computed from the button's actual height, so rounding in the
        // height does not matter here.
        QCOMPARE(button.top(), (60 - button.height()) / 2);

        // Without the close box its rectangle shrinks to no size at 300 - 10 = 290, and the button
        // moves up to that margin without the half margin between them.
        card->setCloseButton(false);
        card->grab();
        QCOMPARE(card->CloseRect(), QRectF(290, 10, 0, 0));
        QCOMPARE(card->ButtonBounds()->right(), 290.0);
    }

    // Once its caption is emptied the button is gone: its old place is card like any other.
    void emptiedCaptionLeavesNoButton_data()
    {
        // The second row leaves out the repaint, so the old place has to be forgotten by the
        // setter itself and not only by the next painting.
        QTest::addColumn<bool>("paintedBetween");
        QTest::newRow("painted again") << true;
        QTest::newRow("not painted yet") << false;
    }
    void emptiedCaptionLeavesNoButton()
    {
        QFETCH(bool, paintedBetween);
        RaziduzoNote* card = newCard(QSize(300, 60));
        card->setButtonText(QStringLiteral("Open"));
        card->grab();
        // The place is kept as a copy, because ButtonBounds() has no value once the caption is
        // empty.
        const QPointF oldPlace = card->ButtonBounds()->center();
        // The pointer is brought onto the button first, so there is a hand cursor that the emptied
        // caption has to take back.
        mouse(card, QEvent::MouseMove, oldPlace);
        QCOMPARE(card->cursor().shape(), Qt::PointingHandCursor);
        card->setButtonText(QString());
        if (paintedBetween)
            card->grab();
        QVERIFY(!card->ButtonBounds());
        // No mouse event has come in between: the cursor goes back to the arrow as soon as the
        // caption is emptied.
        QCOMPARE(card->cursor().shape(), Qt::ArrowCursor);
        QSignalSpy pressed(card, &RaziduzoNote::ButtonPressed);
        QSignalSpy clicked(card, &RaziduzoNote::Click);
        click(card, oldPlace);
        QCOMPARE(card->cursor().shape(), Qt::ArrowCursor);
        // The click on the old place has to count as one on the card: no ButtonPressed and one
        // Click.
        QCOMPARE(pressed.size(), 0);
        QCOMPARE(clicked.size(), 1);
    }

    void neededHeight_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("maxHeight");
        QTest::addColumn<bool>("twoContentLines");
        // Styles 2 and 3 put the bar at the top and bottom, where it adds to the height; 0 and 1
        // put it at the sides and 4 has none, so these add nothing.
        QTest::newRow("bar top, stacked") << 2 << false << 10000 << true;
        QTest::newRow("bar top, stacked, capped") << 2 << false << 50 << true;
        QTest::newRow("bar top, compact") << 2 << true << 10000 << true;
        QTest::newRow("bar bottom, compact") << 3 << true << 10000 << false;
        QTest::newRow("bar left, stacked") << 0 << false << 10000 << false;
        QTest::newRow("bar right, compact") << 1 << true << 10000 << true;
        QTest::newRow("no bar, stacked") << 4 << false << 10000 << true;
        QTest::newRow("cap at the margins") << 2 << false << 10 << true;
    }
    void neededHeight()
    {
        QFETCH(int, style);
        QFETCH(bool, compact);
        QFETCH(int, maxHeight);
        QFETCH(bool, twoContentLines);
        RaziduzoNote* card = newCard(QSize(400, 100));
        card->setStyle(style);
        card->setCompact(compact);
        card->setMaxHeight(maxHeight);
        card->setTitle(QStringLiteral("Title"));
        card->setContent(twoContentLines ? QStringLiteral("first\nsecond") : QStringLiteral("content"));
        card->setAutoHeight(true);
        // The spy starts after the setters, so it counts only the change made by painting.
        QSignalSpy changed(card, &RaziduzoNote::HeightChanged);
        card->grab();
        // Title and content are measured at 12 pixels, bold and italic, as a card with untouched
        // sizes and defaults draws them. The content's rectangle is a million wide, so only its
        // "\n" breaks the line.
        const double th = metrics(12, true, false).height();
        // Two lines take their line spacing, which includes the face's leading.
        const double ch = metrics(12, false, true)
                              .boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop,
                                            twoContentLines ? QStringLiteral("first\nsecond")
                                                            : QStringLiteral("content"))
                              .height();
        // The sum starts with two margins of 10 and is capped after each step. With a cap of 50 it
        // goes 20, then 30 with the top bar, and stops at 50 once the texts are added; with a cap
        // of 10 it is 10 from the start and never grows.
        double needed = std::min(20.0, double(maxHeight));
        if (style == 2 || style == 3)
            needed = int(std::min(needed + 10, double(maxHeight)));
        // A compact card has title and content side by side and needs the taller of the two; a
        // stacked one needs their sum.
        needed = compact ? int(std::min(needed + std::max(th, ch), double(maxHeight)))
                         : int(std::min(needed + th + ch, double(maxHeight)));
        QCOMPARE(card->height(), int(needed));
        QCOMPARE(card->CurrentHeight(), int(needed));
        QCOMPARE(changed.size(), 1);
        // Once it has its height, painting changes nothing more.
        card->grab();
        // A second signal here would mean that the height never settles and that each painting
        // causes another.
        QCOMPARE(changed.size(), 1);
    }

    void noAutoHeight()
    {
        RaziduzoNote* card = newCard(QSize(300, 60));
        // Six lines need more than 60 pixels, so the card would have to grow if it fitted its
        // height without being asked to.
        card->setContent(QStringLiteral("a\nb\nc\nd\ne\nf"));
        QSignalSpy changed(card, &RaziduzoNote::HeightChanged);
        card->grab();
        QCOMPARE(card->height(), 60);
        QCOMPARE(changed.size(), 0);
    }

    void colours_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("bar");
        QTest::addColumn<QColor>("background");
        QTest::newRow("blue") << 0 << QColor(0x50A0E6) << QColor(0xE6F0FF);
        QTest::newRow("green") << 1 << QColor(0x14B414) << QColor(0xE1FFE1);
        QTest::newRow("yellow") << 2 << QColor(0xFFEC3C) << QColor(0xFFFFC8);
        QTest::newRow("red") << 3 << QColor(0xF54137) << QColor(0xFFDCDC);
        QTest::newRow("custom") << 4 << QColor(10, 20, 30) << QColor(200, 210, 220);
        // A type outside the known ones is not refused: bar and surface are both drawn in black.
        QTest::newRow("unknown type") << 7 << QColor(Qt::black) << QColor(Qt::black);
    }
    void colours()
    {
        QFETCH(int, type);
        QFETCH(QColor, bar);
        QFETCH(QColor, background);
        RaziduzoNote* card = newCard(QSize(300, 60));
        card->setType(type);
        // The own colours are set for every type, so the first four rows also show that only the
        // custom card uses them.
        card->setBarColor(QColor(10, 20, 30));
        card->setBackgroundColor(QColor(200, 210, 220));
        card->setTitleColor(Qt::black);
        card->setContentColor(Qt::black);
        // A border of 3 covers the rows 0 to 2, which puts the probe at y = 1 in its middle and
        // clear of smoothed edges.
        card->setBorderSize(3);
        const QImage shot = card->grab().toImage();
        // The bar is 10 wide, so x = 5 is its middle. The card has no text, so the other two
        // probes cannot meet a letter.
        QVERIFY(near(shot.pixel(5, 30), bar));          // the bar on the left
        QVERIFY(near(shot.pixel(150, 1), bar));         // the border along the top
        QVERIFY(near(shot.pixel(280, 50), background)); // the surface
    }

    // A custom card draws the colours it was never given as the information card does.
    void customCardFallsBackToInformationColours_data()
    {
        QTest::addColumn<QColor>("barGiven");
        QTest::addColumn<QColor>("backgroundGiven");
        QTest::addColumn<QColor>("bar");
        QTest::addColumn<QColor>("background");
        // An invalid QColor in the first two columns means that the setter is not called at all;
        // setting an invalid colour is not what is tested.
        QTest::newRow("none given") << QColor() << QColor() << QColor(0x50A0E6) << QColor(0xE6F0FF);
        QTest::newRow("bar given") << QColor(200, 0, 120) << QColor() << QColor(200, 0, 120) << QColor(0xE6F0FF);
        QTest::newRow("background given")
            << QColor() << QColor(250, 240, 200) << QColor(0x50A0E6) << QColor(250, 240, 200);
    }
    void customCardFallsBackToInformationColours()
    {
        QFETCH(QColor, barGiven);
        QFETCH(QColor, backgroundGiven);
        QFETCH(QColor, bar);
        QFETCH(QColor, background);
        RaziduzoNote* card = newCard(QSize(300, 60));
        card->setType(RaziduzoNote::Custom);
        card->setTitle(QStringLiteral("Titel"));
        if (barGiven.isValid())
            card->setBarColor(barGiven);
        if (backgroundGiven.isValid())
            card->setBackgroundColor(backgroundGiven);
        const QImage shot = card->grab().toImage();
        QVERIFY(near(shot.pixel(5, 30), bar));
        QVERIFY(near(shot.pixel(280, 50), background));
        // The title is drawn in black, readable on the surface.
        bool ink = false;
        // The scan starts at 20, after the bar of 10 and the margin of 10, where the title begins.
        // One dark pixel is enough, and the tolerance is wide because thin smoothed strokes may
        // not reach full black.
        for (int x = 20; x < 60 && !ink; ++x)
            for (int y = 15; y < 45 && !ink; ++y)
                ink = near(shot.pixel(x, y), Qt::black, 60);
        QVERIFY(ink);
    }

    // The close cross is 10 x 10 at least and stands out from the surface of every card.
    void closeCrossIsVisible_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("blue") << int(RaziduzoNote::Blue);
        QTest::newRow("green") << int(RaziduzoNote::Green);
        QTest::newRow("yellow") << int(RaziduzoNote::Yellow);
        QTest::newRow("red") << int(RaziduzoNote::Red);
        QTest::newRow("custom, pale bar") << int(RaziduzoNote::Custom);
    }
    void closeCrossIsVisible()
    {
        QFETCH(int, type);
        RaziduzoNote* card = newCard(QSize(300, 60));
        card->setType(type);
        if (type == RaziduzoNote::Custom) {
            // This bar is almost as pale as the surface, so a cross drawn in the bar's colour
            // would stay far below the contrast asked for. The row passes only if the card picks a
            // darker ink.
            card->setBarColor(QColor(250, 250, 235));
            card->setBackgroundColor(QColor(255, 255, 240));
        }
        card->setCloseButton(true);
        card->setTitle(QStringLiteral("Gespeichert"));
        card->setContent(QStringLiteral("Der Code liegt im Ordner."));
        card->grab();
        saveScreenshot(*card, QStringLiteral("note_close_%1").arg(type));
        const QRect box = card->CloseRect().toRect();
        const QImage shot = card->grab().toImage();
        // The surface is sampled three pixels left of the box at half height, outside the cross
        // but on the same background.
        const QColor surface = shot.pixel(box.left() - 3, box.center().y());
        QRect ink;
        // A contrast of 1 is that of a colour with itself, the lowest there is.
        double strongest = 1;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const double ratio = ContrastRatio(QColor(shot.pixel(x, y)), surface);
                strongest = std::max(strongest, ratio);
                // The null rectangle takes over the first pixel and then grows to enclose each
                // further one, so this measures the extent of the cross and not its area. Pixels
                // from a contrast of 2 count, which takes in its smoothed ends.
                if (ratio >= 2)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // At least one pixel has to reach a contrast of 3; the value found is printed on failure.
        QVERIFY2(strongest >= 3, qPrintable(QString::number(strongest)));
        QVERIFY2(ink.width() >= 10 && ink.height() >= 10,
                 qPrintable(QStringLiteral("%1x%2").arg(ink.width()).arg(ink.height())));
    }

    void hoveredButton_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("caption");
        QTest::newRow("blue") << 0 << QColor(0x50A0E6) << QColor(Qt::black);
        QTest::newRow("green") << 1 << QColor(0x14B414) << QColor(Qt::white);
        QTest::newRow("yellow") << 2 << QColor(0xFFEC3C) << QColor(Qt::black);
        QTest::newRow("red") << 3 << QColor(0xF54137) << QColor(Qt::white);
    }
    void hoveredButton()
    {
        QFETCH(int, type);
        QFETCH(QColor, fill);
        QFETCH(QColor, caption);
        // The table's caption colour is checked against the helper first, so a wrong row shows up
        // here and not as a missing pixel later.
        QCOMPARE(ContrastColor(fill), caption);
        RaziduzoNote* card = newCard(QSize(300, 60));
        card->setType(type);
        card->setButtonText(QStringLiteral("MMMM"));
        card->grab();
        const QRectF button = *card->ButtonBounds();
        // Three pixels in from the left edge lies on the fill but before the first letter.
        const QPoint inside(int(button.left()) + 3, int(button.center().y()));
        QImage shot = card->grab().toImage();
        QVERIFY(!near(shot.pixel(inside), fill)); // not hovered: the surface colour
        mouse(card, QEvent::MouseMove, button.center());
        QCOMPARE(card->cursor().shape(), Qt::PointingHandCursor);
        shot = card->grab().toImage();
        QVERIFY(near(shot.pixel(inside), fill));
        // The scan has to stay inside the button. The green card's surface, 225/255/225, is within
        // 40 of white and would otherwise pass for the white caption.
        bool captionInk = false;
        for (int y = int(button.top()) + 3; y < int(button.bottom()) - 3; ++y)
            for (int x = int(button.left()) + 6; x < int(button.right()) - 6; ++x)
                captionInk = captionInk || near(shot.pixel(x, y), caption, 40);
        QVERIFY(captionInk);
        // Another move onto the card's body ends the hover; a Leave event does not, as
        // pointerLeavingKeepsButtonHover shows.
        mouse(card, QEvent::MouseMove, QPointF(50, 30));
        QCOMPARE(card->cursor().shape(), Qt::ArrowCursor);
    }

    void closeBoxHover()
    {
        RaziduzoNote* card = newCard(QSize(300, 60));
        card->setCloseButton(true);
        card->grab();
        QImage shot = card->grab().toImage();
        const QColor surface(0xE6F0FF);
        // The ink is asked of the card, since the cross need not have the bar's colour.
        const QColor ink = card->AccentColor();
        QVERIFY(ContrastRatio(ink, surface) >= 3);
        // The box begins at (274, 10), so this pixel lies in its corner, which the cross leaves
        // free. The next probe, (282, 18), is the middle of the box, where the strokes meet.
        QVERIFY(near(shot.pixel(275, 11), surface)); // no outline without the pointer
        QVERIFY(near(shot.pixel(282, 18), ink, 60)); // the cross
        mouse(card, QEvent::MouseMove, QPointF(283, 17));
        QCOMPARE(card->cursor().shape(), Qt::PointingHandCursor);
        shot = card->grab().toImage();
        QVERIFY(near(shot.pixel(275, 18), ink, 60)); // the outline, left side
    }

    void clicks()
    {
        RaziduzoNote* card = newCard(QSize(300, 60));
        card->setButtonText(QStringLiteral("Go"));
        card->setCloseButton(true);
        card->grab();
        QSignalSpy clicked(card, &RaziduzoNote::Click);
        QSignalSpy pressed(card, &RaziduzoNote::ButtonPressed);
        QSignalSpy closed(card, &RaziduzoNote::CloseClick);

        click(card, QPointF(40, 30));
        QCOMPARE(clicked.size(), 1);
        // Click carries the position in the card's own coordinates, x first.
        QCOMPARE(clicked.at(0).at(0).toInt(), 40);
        QCOMPARE(clicked.at(0).at(1).toInt(), 30);

        click(card, card->ButtonBounds()->center());
        QCOMPARE(pressed.size(), 1);
        // A press on the button must not count as a click on the card as well.
        QCOMPARE(clicked.size(), 1);

        // The last move decides, not the release: pressed on the body, released outside.
        mouse(card, QEvent::MouseMove, QPointF(40, 30));
        mouse(card, QEvent::MouseButtonPress, QPointF(40, 30));
        mouse(card, QEvent::MouseButtonRelease, QPointF(-20, 90));
        // The release outside still gives a Click, and it carries the place of the release: x is
        // -20 although the press was at 40.
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked.at(1).at(0).toInt(), -20);

        // A contextual click over the close box does nothing.
        click(card, card->CloseRect().center(), Qt::RightButton);
        QCOMPARE(closed.size(), 0);
        // The timer is created only when a roll starts, so its absence shows that the right button
        // set nothing going.
        QVERIFY(!card->findChild<QTimer*>(QStringLiteral("animTimer")));
    }

    void closeClick_data()
    {
        QTest::addColumn<int>("answer"); // -1: nobody handles it
        QTest::addColumn<bool>("rollsUp");
        QTest::newRow("no handler") << -1 << true;
        QTest::newRow("handled") << 1 << false;
        QTest::newRow("not handled") << 0 << true;
    }
    void closeClick()
    {
        QFETCH(int, answer);
        QFETCH(bool, rollsUp);
        RaziduzoNote* card = newCard(QSize(300, 60));
        card->setCloseButton(true);
        card->grab();
        // The signal passes a reference, and the handler runs during the emit, so the card can
        // read the answer straight afterwards. With no handler it stays false and the card rolls
        // up by itself.
        if (answer >= 0)
            connect(card, &RaziduzoNote::CloseClick, card, [answer](bool& handled) { handled = answer == 1; });
        click(card, card->CloseRect().center());
        // The timer is null if no roll was ever started, which is the expected state for the
        // handled row.
        QTimer* timer = card->findChild<QTimer*>(QStringLiteral("animTimer"));
        QCOMPARE(timer != nullptr && timer->isActive(), rollsUp);
        if (rollsUp) {
            // 250 is the default animation time, so a single tick after it has to end the roll at
            // height 0 and stop the timer.
            clock.advance(250);
            QVERIFY(fire(timer));
            QCOMPARE(card->height(), 0);
            QVERIFY(!timer->isActive());
        }
        QCOMPARE(card->height(), rollsUp ? 0 : 60);
    }

    void pointerLeavingKeepsButtonHover()
    {
        RaziduzoNote* card = newCard(QSize(300, 60));
        card->setType(RaziduzoNote::Green);
        card->setButtonText(QStringLiteral("MMMM"));
        card->grab();
        const QRectF button = *card->ButtonBounds();
        mouse(card, QEvent::MouseMove, button.center());
        // The card keeps its hover on a Leave event: the button stays filled until the next move
        // says otherwise.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(card, &leave);
        const QImage shot = card->grab().toImage();
        QVERIFY(near(shot.pixel(int(button.left()) + 3, int(button.center().y())), QColor(0x14B414)));
    }

    void rolling()
    {
        RaziduzoNote* card = newCard(QSize(300, 120));
        // The open height is remembered apart from the current one, which is how Rolldown() later
        // knows to go back to 120.
        QCOMPARE(card->CurrentHeight(), 120);
        card->Rollup();
        QTimer* timer = card->findChild<QTimer*>(QStringLiteral("animTimer"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 10);
        clock.advance(100);
        fire(timer);
        // Height follows the elapsed time and not the number of ticks: one tick after 100 of 250
        // gives 120 - 120 * 0.4 = 72, and at 125 half the height is left.
        QCOMPARE(card->height(), 72);
        clock.advance(25);
        fire(timer);
        QCOMPARE(card->height(), 60);
        // Rolling down again starts from where the roll up stands, with the full time.
        clock.advance(0);
        card->Rolldown();
        clock.advance(100);
        fire(timer);
        // The new roll covers the remaining 60 pixels in the full 250, so after 100 it stands at
        // 60 + 60 * 0.4 = 84.
        QCOMPARE(card->height(), int(RaziduzoNote::lerp(60, 120, 0.4)));
        // 249 have passed now, one short of the end, so the timer must still run; the next step
        // reaches 250 and stops it.
        clock.advance(149);
        fire(timer);
        QVERIFY(timer->isActive());
        clock.advance(1);
        fire(timer);
        QCOMPARE(card->height(), 120);
        QVERIFY(!timer->isActive());
    }

    void rollEdges()
    {
        RaziduzoNote* card = newCard(QSize(300, 80));
        // Already open: the first tick ends the roll without a change.
        card->Rolldown();
        QTimer* timer = card->findChild<QTimer*>(QStringLiteral("animTimer"));
        clock.advance(10);
        fire(timer);
        QCOMPARE(card->height(), 80);
        QVERIFY(!timer->isActive());
        // A roll of no length ends at its first tick, even at the same instant.
        card->setAnimationTime(0);
        card->Rollup();
        // The clock has not moved since Rollup(). With a time of 0 the end is reached at once, and
        // no share of the time may be computed by dividing by it.
        fire(timer);
        QCOMPARE(card->height(), 0);
        QVERIFY(!timer->isActive());
        // Nothing to roll up.
        card->Rollup();
        QVERIFY(!timer->isActive());
        // This card has never rolled, so not even a stopped timer may exist, whereas the first
        // card has one left from before.
        RaziduzoNote* flat = newCard(QSize(300, 0));
        flat->Rollup();
        QVERIFY(!flat->findChild<QTimer*>(QStringLiteral("animTimer")));
    }

    void lerp()
    {
        QCOMPARE(RaziduzoNote::lerp(120, 0, 0.4), 72.0);
        QCOMPARE(RaziduzoNote::lerp(0, 80, 0.4), 32.0);
        // A share above 1 is not cut off and runs past the end, 0 + 10 * 1.5 = 15. Whoever passes
        // elapsed time has to stop at the end itself.
        QCOMPARE(RaziduzoNote::lerp(0, 10, 1.5), 15.0);
    }

    void openRecordsHeight()
    {
        RaziduzoNote card(window);
        card.resize(200, 40);
        QSignalSpy opened(&card, &RaziduzoNote::Open);
        // The handler changes the height while Open is being sent. CurrentHeight() has to give 55
        // and not 40, so the height is recorded after the handlers have run.
        connect(&card, &RaziduzoNote::Open, &card, [&card] { card.resize(200, 55); });
        card.show();
        card.hide();
        card.show();
        // The card is shown twice, but only the first time sends Open.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(card.CurrentHeight(), 55);
    }

    void screenshots()
    {
        QWidget sheet;
        sheet.resize(700, 440);
        sheet.setAutoFillBackground(true);
        const struct
        {
            int type;
            int style;
            bool compact;
            bool close;
            // A null pointer means no button; the loop then leaves the caption unset.
            const char* button;
        } cards[] = {
            {RaziduzoNote::Blue, RaziduzoNote::BarLeft, true, true, nullptr},
            {RaziduzoNote::Green, RaziduzoNote::BarRight, false, false, "Details"},
            {RaziduzoNote::Yellow, RaziduzoNote::BarTop, false, true, "OK"},
            {RaziduzoNote::Red, RaziduzoNote::BarBottom, true, true, "Retry"},
            {RaziduzoNote::Custom, RaziduzoNote::NoBar, false, false, nullptr},
        };
        int y = 10;
        for (const auto& c : cards) {
            auto* card = new RaziduzoNote(&sheet);
            card->setGeometry(10, y, 680, 70);
            card->setType(c.type);
            card->setStyle(c.style);
            card->setCompact(c.compact);
            card->setCloseButton(c.close);
            card->setBarColor(QColor(90, 60, 160));
            card->setBackgroundColor(QColor(240, 235, 250));
            card->setTitleColor(QColor(60, 30, 120));
            card->setContentColor(Qt::black);
            if (c.button)
                card->setButtonText(QString::fromLatin1(c.button));
            card->setTitle(QStringLiteral("Title of the card"));
            card->setContent(QStringLiteral("The content text of the card, long enough to wrap once "
                                            "when the card lays it out below its title."));
            // Setting 0 stores 12, so title and content are drawn at the same size here.
            card->setTitleSize(0);
            card->setContentSize(0);
            card->setAutoHeight(true);
            // Cards of 70 with gaps of 16 make steps of 86: the last one starts at 354 and, at its
            // first height, ends at 424 on the sheet of 440.
            y += 86;
        }
        sheet.show();
        sheet.grab(); // the cards fit their height in their first paint
        saveScreenshot(sheet, QStringLiteral("notification_cards"));
        // Two margins of 10 are the least an automatic height comes to under the default maximum,
        // so anything below 20 means that the fitting went wrong.
        for (RaziduzoNote* card : sheet.findChildren<RaziduzoNote*>())
            QVERIFY(card->height() >= 20);
    }
};

VELTRANO_TEST_MAIN(TestNotification)
#include "tst_notification.moc"
