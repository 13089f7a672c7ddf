/*
 * Checks how an animated modal overlay places and paints its content in each animation style. A
 * test builds an overlay around a plain coloured card, hands it to the controller and drives the
 * animation by hand: it advances a still clock and calls the animator's timer action itself. It
 * then grabs the picture and compares single pixels with the card's colour, or asks the overlay
 * for its destination rectangle and compares that with worked-out numbers. The window and
 * controller are made afresh for each test, while the clock lasts for the whole run.
 */
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/WidgetTestKit.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalContainer.h"
#include "widgets/modal/RaziduzoModalInstance.h"

namespace {

// Far enough from the window's blue (120, 160, 220) to tell apart: red differs by 135, green by 70
// and blue by 100, so a tolerance of 60 still separates them.
const QColor Surface(255, 230, 120);

// A content with a background of its own and a caption in its top-left corner; its
// middle is plain surface.
class Card : public RaziduzoModalContainer
{
public:
    Card()
    {
        // The expected positions below are worked out from this size.
        resize(300, 140);
        QPalette p = palette();
        p.setColor(QPalette::Window, Surface);
        setPalette(p);
        // A child widget paints no background of its own unless asked to; without this the pixel
        // checks would not find the surface colour.
        setAutoFillBackground(true);
        auto* caption = new QLabel(QStringLiteral("Animated"), this);
        // Ends at x 110 and y 28, well clear of the card's centre at (150, 70), where the tests
        // probe.
        caption->setGeometry(10, 8, 100, 20);
    }
};

// Compares channel by channel and ignores alpha. Negated with a tolerance of 60 it demands that at
// least one channel is more than 60 away.
bool near(QRgb a, QColor b, int tolerance = 10)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
           && qAbs(qBlue(a) - b.blue()) <= tolerance;
}

} // namespace

class TestOverlayStyles : public QObject
{
    Q_OBJECT

private:
    // Time moves only through advance(), so the animation value at each step can be calculated
    // instead of depending on the machine's speed.
    TestPlatform clock = TestPlatform::withStillClock();
    QWidget* window = nullptr;
    RaziduzoModal* controller = nullptr;
    RaziduzoModalInstance* overlay = nullptr;

    // Needs the window and controller from init(). The window gets its size before the overlay is
    // added and shown, because the content is centred in it.
    void makeOverlay(int style, QSize windowSize = QSize(600, 400))
    {
        window->resize(windowSize);
        overlay = new RaziduzoModalInstance(QStringLiteral("styled"), new Card);
        overlay->AnimationStyle = style;
        // With this length an advance of 200 is half the animation and one of 100 a quarter.
        overlay->AnimationLength = 400;
        overlay->BorderRadius = 8;
        controller->Add(overlay);
    }
    // Shows the overlay and stops the animation half way.
    void halfWayIn()
    {
        controller->Show(overlay);
        // One tick at the start and one after 200 of the 400 bring AnimationValue() to 50.
        overlay->Animator()->animTimer_Action();
        clock.advance(200);
        overlay->Animator()->animTimer_Action();
    }

private slots:
    void initTestCase() { Platform::setInstance(&clock); }
    // The clock is a member of this object, so the platform must let go of it before the object is
    // destroyed.
    void cleanupTestCase() { Platform::setInstance(nullptr); }
    void init()
    {
        window = new QWidget;
        window->setAutoFillBackground(true);
        QPalette p = window->palette();
        p.setColor(QPalette::Window, QColor(120, 160, 220));
        window->setPalette(p);
        controller = new RaziduzoModal(window);
        controller->Window = window;
        window->show();
    }
    // The controller and overlay pointers are not reset here; init() and makeOverlay() assign them
    // again before the next use.
    void cleanup()
    {
        delete window;
        window = nullptr;
    }

    // Where each style puts the picture, on a window whose free space is odd both ways:
    // the content stands at (150, 130), cut from 150.5 and 130.5.
    void destinations_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("v");
        QTest::addColumn<QRectF>("destination");
        // (601 - 300) / 2 is 150.5 and (401 - 140) / 2 is 130.5; L and T hold the truncated
        // values.
        const double W = 601, H = 401, L = 150, T = 130, cw = 300, ch = 140;
        QTest::newRow("fade") << 0 << 0.0 << QRectF(L, T, cw, ch);
        // The slides from the bottom and from the right end one pixel past T and L, at 131 and
        // 151, whereas those from the top and left end exactly on them.
        QTest::newRow("bottom, start") << 1 << 0.0 << QRectF(L, H, cw, ch);
        QTest::newRow("bottom, end") << 1 << 100.0 << QRectF(L, T + 1, cw, ch);
        QTest::newRow("top, start") << 2 << 0.0 << QRectF(L, -ch, cw, ch);
        QTest::newRow("top, end") << 2 << 100.0 << QRectF(L, T, cw, ch);
        QTest::newRow("right, start") << 3 << 0.0 << QRectF(W, T, cw, ch);
        QTest::newRow("right, end") << 3 << 100.0 << QRectF(L + 1, T, cw, ch);
        QTest::newRow("left, start") << 4 << 0.0 << QRectF(-cw, T, cw, ch);
        // Half of the way from -300 to 150 is 225, so the left edge stands at -75.
        QTest::newRow("left, half") << 4 << 50.0 << QRectF(-cw + (L + cw) / 2, T, cw, ch);
        QTest::newRow("left, end") << 4 << 100.0 << QRectF(L, T, cw, ch);
        // The growing styles keep the fraction that the slides drop: they start as an empty
        // rectangle at (300.5, 200.5) and end at (150.5, 130.5).
        QTest::newRow("grow, start") << 5 << 0.0 << QRectF(W / 2, H / 2, 0, 0);
        QTest::newRow("grow, end") << 5 << 100.0 << QRectF(L + 0.5, T + 0.5, cw, ch);
        // Both sides are halved to 150 by 70 and centred, giving (225.5, 165.5). The next two rows
        // halve one side each and leave the other at its full length.
        QTest::newRow("open, half") << 6 << 50.0 << QRectF((W - cw / 2) / 2, (H - ch / 2) / 2, cw / 2, ch / 2);
        QTest::newRow("sideways, half") << 7 << 50.0 << QRectF((W - cw / 2) / 2, T, cw / 2, ch);
        QTest::newRow("up and down, half") << 8 << 50.0 << QRectF(L, (H - ch / 2) / 2, cw, ch / 2);
        QTest::newRow("unroll, start") << 9 << 0.0 << QRectF(L, T, cw, 0);
        QTest::newRow("unroll, half") << 9 << 50.0 << QRectF(L, T, cw, ch / 2);
        QTest::newRow("squeeze") << 10 << 30.0 << QRectF(L, T, cw, ch);
        QTest::newRow("none") << 11 << 100.0 << QRectF(L + 0.5, T + 0.5, cw, ch);
        // A style number beyond the known ones gives a null rectangle.
        QTest::newRow("unknown") << 12 << 100.0 << QRectF();
    }
    // The value is passed in directly, so no clock step or timer tick is needed.
    void destinations()
    {
        QFETCH(int, style);
        QFETCH(double, v);
        QFETCH(QRectF, destination);
        makeOverlay(style, QSize(601, 401));
        controller->Show(overlay);
        QCOMPARE(overlay->Container()->geometry(), QRect(150, 130, 300, 140));
        QCOMPARE(overlay->DestinationFor(v), destination);
    }

    // Half way in, every style shows the content's picture where it says, and nothing of
    // it elsewhere.
    void halfWayFrames_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("leaving");
        // Style 11 is left out because it has no half-way state; sheetOfAllStyles() handles it
        // apart.
        for (int style = 0; style <= 10; ++style) {
            QTest::newRow(qPrintable(QStringLiteral("style %1 in").arg(style))) << style << false;
            QTest::newRow(qPrintable(QStringLiteral("style %1 out").arg(style))) << style << true;
        }
    }
    void halfWayFrames()
    {
        QFETCH(int, style);
        QFETCH(bool, leaving);
        makeOverlay(style);
        if (leaving) {
            controller->Show(overlay);
            overlay->Animator()->animTimer_Action();
            // The overlay must have arrived before it can leave, so the clock goes past the full
            // 400 first.
            clock.advance(401);
            overlay->Animator()->animTimer_Action();
            QVERIFY(overlay->Container()->isVisible());
            controller->Hide(overlay);
            overlay->Animator()->animTimer_Action();
            clock.advance(200);
            overlay->Animator()->animTimer_Action();
        } else {
            halfWayIn();
        }
        QVERIFY(overlay->IsAnimating());
        QVERIFY(qAbs(overlay->AnimationValue() - 50) < 0.01);
        // During the animation the container itself is hidden and the overlay paints a picture of
        // it.
        QVERIFY(!overlay->Container()->isVisible());
        const QImage frame = overlay->grab().toImage();
        const QRectF d = overlay->DestinationFor(overlay->AnimationValue());
        // The bottom left corner lies outside the content half way through, so it shows the window
        // as the overlay dims it.
        const QColor dimmed = frame.pixel(5, 395);
        QVERIFY(!near(dimmed.rgb(), Surface, 60));

        if (style == RaziduzoModalInstance::FadeIn) {
            // Half transparent: between the dimmed window and the surface.
            const QColor mid = frame.pixel(300, 200);
            QVERIFY(mid.red() > dimmed.red() + 60 && mid.red() < Surface.red() - 60);
        } else if (style == RaziduzoModalInstance::Squeeze) {
            // The whole content squeezed into the left strip, a gap, and a copy coming in.
            QVERIFY(near(frame.pixel(150 + 60, 200), Surface));
            // The content spans x 150 to 450. The probes at 210, 300 and 390 fall into the strip,
            // the gap and the incoming copy.
            QVERIFY(!near(frame.pixel(150 + 150, 200), Surface, 60));
            QVERIFY(near(frame.pixel(150 + 240, 200), Surface));
        } else {
            QVERIFY2(near(frame.pixel(d.center().toPoint()), Surface),
                     qPrintable(QStringLiteral("%1,%2").arg(d.center().x()).arg(d.center().y())));
        }
        // Nothing of the content far outside the destination.
        const QPoint outside = d.top() > 60 ? QPoint(int(d.center().x()), int(d.top()) - 40)
                                            : QPoint(int(d.center().x()), int(d.bottom()) + 40);
        // QImage::pixel() needs a point inside the image, so a probe that falls off the window is
        // skipped.
        if (QRectF(0, 0, 600, 400).contains(outside))
            QVERIFY(!near(frame.pixel(outside), Surface, 60));

        // The animation ends with the content in place, or gone.
        clock.advance(200);
        // The second 200 completes the 400, and reaching the length exactly must already end the
        // animation.
        overlay->Animator()->animTimer_Action();
        QVERIFY(!overlay->IsAnimating());
        QCOMPARE(overlay->isVisible(), !leaving);
        // A hidden overlay makes isVisible() false for its children too; isVisibleTo() asks about
        // the container's own state.
        QCOMPARE(overlay->Container()->isVisibleTo(overlay), !leaving);
    }

    // An unknown style paints no content on the way in, yet its timing still runs, Shown comes
    // once and the container appears at the end.
    void styleOutsideTheRange()
    {
        makeOverlay(12);
        QSignalSpy shown(overlay, &RaziduzoModalInstance::Shown);
        halfWayIn();
        QImage frame = overlay->grab().toImage();
        QVERIFY(!near(frame.pixel(300, 200), Surface, 60));
        clock.advance(200);
        overlay->Animator()->animTimer_Action();
        QCOMPARE(shown.size(), 1);
        QVERIFY(overlay->Container()->isVisible());
    }

    // The hide animation runs the movement backwards.
    void outRunsBackwards()
    {
        makeOverlay(RaziduzoModalInstance::SlideFromBottom);
        controller->Show(overlay);
        overlay->Animator()->animTimer_Action();
        clock.advance(401);
        overlay->Animator()->animTimer_Action();
        controller->Hide(overlay);
        overlay->Animator()->animTimer_Action();
        clock.advance(100);
        overlay->Animator()->animTimer_Action();
        // 100 of 400 is a quarter of the way back, so the value has fallen from 100 to 75.
        QVERIFY(qAbs(overlay->AnimationValue() - 75) < 0.01);
        const QImage frame = overlay->grab().toImage();
        const QRectF d = overlay->DestinationFor(75);
        QVERIFY(d.top() > 130);
        QVERIFY(near(frame.pixel(d.center().toPoint()), Surface));
    }

    // Every style puts its overlay on the window half-way in; the sheet of all twelve is
    // written for a person to compare them.
    void sheetOfAllStyles()
    {
        const QImage bare = window->grab().toImage();
        const int columns = 4;
        const QSize cell(300, 200);
        // Four columns of 300 and three rows of 200 make 1200 by 600; each cell is a 600 by 400
        // frame at half size.
        QImage sheet(columns * cell.width(), 3 * cell.height(), QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        QPainter g(&sheet);
        for (int style = 0; style <= 11; ++style) {
            makeOverlay(style);
            if (style == RaziduzoModalInstance::NoAnimation) {
                controller->Show(overlay);
                overlay->Animator()->animTimer_Action();
                // Without an animation there is no half way, so the smallest step of the clock is
                // enough.
                clock.advance(1);
                overlay->Animator()->animTimer_Action();
            } else {
                halfWayIn();
            }
            const QImage frame = window->grab().toImage();
            QVERIFY2(frame != bare, qPrintable(QStringLiteral("style %1 shows nothing").arg(style)));
            // Style 7, for example, goes to column 3 of row 1, at (900, 200).
            const QPoint at((style % columns) * cell.width(), (style / columns) * cell.height());
            g.drawImage(QRect(at, cell), frame);
            g.setPen(Qt::white);
            g.drawText(at + QPoint(6, 16), QStringLiteral("style %1").arg(style));
            // The next style is compared with the bare window, so this overlay has to be gone
            // before then.
            controller->Remove(overlay);
            // The loop does not return to the event loop, so pending deleteLater() calls are
            // carried out here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The painter must let go of the image before it is saved.
        g.end();
        saveShot(sheet, QStringLiteral("overlay_styles"));
    }
};

// The Q_OBJECT class stands in a source file, so the moc output has to be included after it.
VELTRANO_TEST_MAIN(TestOverlayStyles)
#include "tst_overlay_styles.moc"
