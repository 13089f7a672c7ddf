/*
 * Drives the slide-in card notifier through its public calls and records, checking placement,
 * countdown, stacking, clicks and teardown against exact pixels and times. Time comes from a clock
 * that stands still until a test advances it, so the tests step a card's timeline by calling its
 * tick by hand and fire the countdown timers directly instead of waiting. A test usually builds a
 * card, adds it, runs its slide, then reads the record or the signals. Window and notifier are
 * rebuilt around each test, while the clock and the static notification count are shared, so the
 * count is zeroed before each one.
 */
#include <QDir>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/WidgetTestKit.h"
#include "widgets/RaziduzoNote.h"
#include "widgets/RaziduzoWindowNotifier.h"

namespace {

// Sends the event synchronously, so its effects can be checked on the next line. The button state
// is the one after the event: a press holds the left button, while a release names it as the cause
// but holds nothing. A move has no button at all.
void mouse(QWidget* widget, QEvent::Type type, QPointF at)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The move goes first so that the widget sees the pointer arrive at the spot before the press
// lands there.
void click(QWidget* widget, QPointF at)
{
    mouse(widget, QEvent::MouseMove, at);
    mouse(widget, QEvent::MouseButtonPress, at);
    mouse(widget, QEvent::MouseButtonRelease, at);
}

} // namespace

// Qt Test runs the private slots as tests, calling init and cleanup around each test and each row
// of its data. The helpers sit in the plain private section so that they aren't run as tests.
class TestNotifier : public QObject
{
    Q_OBJECT

private:
    // Installed as the platform for the whole run and moved only by advance, which makes halfway
    // positions and countdown values exact.
    TestPlatform clock = TestPlatform::withStillClock();
    QWidget* window = nullptr;
    RaziduzoWindowNotifier* notifier = nullptr;
    // Not reset by init, so object names and titles stay unique across the whole run.
    int cardCount = 0;

    // The card starts without a parent. Add puts it into the window, so a card that is never added
    // has no owner.
    RaziduzoNote* newCard(int w = 300, int h = 80)
    {
        auto* card = new RaziduzoNote;
        card->setObjectName(QStringLiteral("note%1").arg(++cardCount));
        card->resize(w, h);
        card->setTitle(QStringLiteral("Card %1").arg(cardCount));
        card->setContent(QStringLiteral("Something happened."));
        return card;
    }

    // Gives null when the notifier has no record of the card or the record holds no slide, so
    // callers that use the result at once must have added the card first.
    RaziduzoAnimator* timeline(RaziduzoNote* card) const
    {
        const auto record = notifier->RecordOf(card);
        return record && record->a ? record->a->Timeline() : nullptr;
    }

    // One tick now and one after the slide's time: the slide starts and ends.
    void slide(RaziduzoNote* card)
    {
        // Looked up afresh on each call: after a removal the same helper drives the slide out, not
        // the finished slide in. Don't use the pointer after the second tick, because the end of a
        // slide out drops the record.
        RaziduzoAnimator* t = timeline(card);
        QVERIFY(t);
        t->animTimer_Action();
        clock.advance(notifier->AnimationTime);
        t->animTimer_Action();
    }

    // A plain sendPostedEvents can leave objects marked with deleteLater alive, since no event
    // loop is running to return to. The second call asks for the deferred deletes by type.
    void processDeletes()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() { Platform::setInstance(&clock); }
    // The platform pointer refers to a member of this object, so it is cleared before the object
    // goes away.
    void cleanupTestCase() { Platform::setInstance(nullptr); }
    void init()
    {
        window = new QWidget;
        window->resize(850, 698);
        notifier = new RaziduzoWindowNotifier(window);
        window->show();
        // The count is static and outlives the notifier, so a test that leaves cards up would
        // otherwise hand its count to the next one.
        RaziduzoWindowNotifier::setNotificationCount(0);
    }
    void cleanup()
    {
        // Cards and notifier are not deleted one by one; they go with the window. A test that
        // deletes the window itself sets the pointer to null, which makes this delete do nothing.
        delete window;
        window = nullptr;
        processDeletes();
    }

    void defaults()
    {
        QCOMPARE(notifier->AnimationTime, 500);
        QCOMPARE(notifier->Easing, 0);
        QCOMPARE(notifier->Margin, 10);
        QCOMPARE(notifier->Position(), 0);
        QVERIFY(notifier->ShowCountInDock);
        QCOMPARE(notifier->LastIndex(), -1);
        QVERIFY(!notifier->NoteAt(-1));
        QVERIFY(!notifier->NoteAt(0));
        // Adding a null card is ignored: no record appears and the count stays at 0.
        notifier->Add(nullptr, 1000);
        QCOMPARE(notifier->LastIndex(), -1);
        QCOMPARE(RaziduzoWindowNotifier::NotificationCount(), 0);
    }

    void sharedCount()
    {
        // Lives on the stack, so it is gone before cleanup deletes the window it was built on.
        RaziduzoWindowNotifier other(window);
        // A negative count is stored as 0. The two notifiers then add one card each and reach 2
        // together. With ShowCountInDock off, the third card is shown without being counted.
        RaziduzoWindowNotifier::setNotificationCount(-5);
        QCOMPARE(RaziduzoWindowNotifier::NotificationCount(), 0);
        notifier->Add(newCard(), 0);
        other.Add(newCard(), 0);
        QCOMPARE(RaziduzoWindowNotifier::NotificationCount(), 2);
        other.ShowCountInDock = false;
        other.Add(newCard(), 0);
        QCOMPARE(RaziduzoWindowNotifier::NotificationCount(), 2);
    }

    // With a 300 by 80 card and a margin of 10, the right column ends at 850 - 300 - 10 = 540 and
    // the bottom row at 698 - 80 - 10 = 608. Centred cards sit at (850 - 300) / 2 = 275, and a
    // width of 851 gives 275.5, cut to 275. The start lies just outside the nearest edge: -300 or
    // 850 across, -80 or 698 down.
    void slideIn_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("top left") << 0 << 850 << QPoint(-300, 10) << QPoint(10, 10);
        QTest::newRow("top centre") << 1 << 850 << QPoint(275, -80) << QPoint(275, 10);
        QTest::newRow("top centre, odd width") << 1 << 851 << QPoint(275, -80) << QPoint(275, 10);
        QTest::newRow("top right") << 2 << 850 << QPoint(850, 10) << QPoint(540, 10);
        QTest::newRow("bottom left") << 3 << 850 << QPoint(-300, 608) << QPoint(10, 608);
        QTest::newRow("bottom centre") << 4 << 850 << QPoint(275, 698) << QPoint(275, 608);
        QTest::newRow("bottom right") << 5 << 850 << QPoint(850, 608) << QPoint(540, 608);
    }
    void slideIn()
    {
        QFETCH(int, position);
        QFETCH(int, windowWidth);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        window->resize(windowWidth, 698);
        notifier->setPosition(position);
        // The spy is set up before Add so that an early NoteShown would be caught too.
        QSignalSpy shown(notifier, &RaziduzoWindowNotifier::NoteShown);
        RaziduzoNote* card = newCard();
        notifier->Add(card, 5000);
        QCOMPARE(card->parentWidget(), window);
        QVERIFY(card->isVisible());
        QCOMPARE(card->pos(), start);
        QCOMPARE(notifier->LastIndex(), 0);
        QCOMPARE(notifier->NoteAt(0), card);
        QCOMPARE(notifier->IndexOf(card), 0);
        QVERIFY(notifier->RecordOf(card)->isAnimating);
        QCOMPARE(card->TitleSize(), 12);
        QCOMPARE(card->ContentSize(), 12);

        RaziduzoAnimator* t = timeline(card);
        // The first tick starts the slide's time, so the 250 ms below count from here. With the
        // default easing, half of the 500 ms is half of the way: for top left, (-300 + 10) / 2 =
        // -145. NoteShown must wait for the last tick.
        t->animTimer_Action();
        clock.advance(250);
        t->animTimer_Action();
        QCOMPARE(card->pos(), (start + end) / 2);
        QCOMPARE(shown.size(), 0);
        clock.advance(250);
        t->animTimer_Action();
        QCOMPARE(card->pos(), end);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(1).value<RaziduzoNote*>(), card);
        QVERIFY(!notifier->RecordOf(card)->isAnimating);
        saveScreenshot(*window, QStringLiteral("notifier_position_%1").arg(position));
    }

    // For the default card the bar is at x 14, y 73, 282 wide and 3 high, which leaves 4 pixels
    // free on the right. Neither timer runs until the slide in has ended, so the time spent
    // sliding doesn't shorten the display time.
    void countdownBar()
    {
        RaziduzoNote* card = newCard();
        notifier->Add(card, 5000);
        const auto record = notifier->RecordOf(card);
        QProgressBar* bar = record->p;
        QVERIFY(bar);
        // Inside the card: past the colour bar on the left and clear of the border.
        QCOMPARE(bar->geometry(), QRect(1 + 10 + 3, 80 - 1 - 3 - 3, 300 - 14 - 4, 3));
        QCOMPARE(bar->value(), 100);
        QVERIFY(!record->pt->isActive());
        QVERIFY(!record->t->isActive());

        slide(card);
        QCOMPARE(bar->mapTo(window, QPoint(0, 0)).x(), card->x() + 14);
        QVERIFY(record->pt->isActive());
        QVERIFY(record->t->isActive());
        QCOMPARE(record->t->interval(), 5000);
        QVERIFY(record->t->isSingleShot());
        QCOMPARE(record->pt->interval(), 10);
        QVERIFY(!record->pt->isSingleShot());
        // Firing with no time passed keeps the bar at 100, which shows that the value comes from
        // the clock and not from the number of ticks. After 2500 of 5000 ms it is 50.
        fire(record->pt);
        QCOMPARE(bar->value(), 100);
        clock.advance(2500);
        fire(record->pt);
        QCOMPARE(bar->value(), 50);
        QVERIFY(bar->isVisible());
        clock.advance(2500);
        fire(record->pt);
        QCOMPARE(bar->value(), 0);

        // Time is up: the card slides out.
        QVERIFY(fire(record->t));
        QVERIFY(record->isAnimating);
        // A progress tick that comes after the display time, here at 5100 of 5000 ms, must hold
        // the bar at 0 and not go below it.
        clock.advance(100);
        fire(record->pt);
        QCOMPARE(bar->value(), 0);
    }

    // The countdown is a thin line in the card's own colour, inside the card, whatever side
    // its colour bar is on; it covers neither the border nor the colour bar.
    void countdownInsideTheCard_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("type");
        QTest::newRow("bar left, blue") << int(RaziduzoNote::BarLeft) << int(RaziduzoNote::Blue);
        QTest::newRow("bar right, green") << int(RaziduzoNote::BarRight) << int(RaziduzoNote::Green);
        QTest::newRow("bar top, yellow") << int(RaziduzoNote::BarTop) << int(RaziduzoNote::Yellow);
        QTest::newRow("bar bottom, red") << int(RaziduzoNote::BarBottom) << int(RaziduzoNote::Red);
        QTest::newRow("no bar, blue") << int(RaziduzoNote::NoBar) << int(RaziduzoNote::Blue);
    }
    void countdownInsideTheCard()
    {
        QFETCH(int, style);
        QFETCH(int, type);
        RaziduzoNote* card = newCard();
        card->setStyle(style);
        card->setType(type);
        notifier->Add(card, 4000);
        slide(card);
        const auto record = notifier->RecordOf(card);
        // Half of the 4000 ms is used up, so the left half of the bar is still filled and the
        // right half is track. The pixel samples further down depend on this.
        clock.advance(2000);
        fire(record->pt);
        QCOMPARE(record->p->value(), 50);
        saveScreenshot(*card, QStringLiteral("note_countdown_%1").arg(style));
        const QRect bar = record->p->geometry();
        QVERIFY(bar.height() <= 4);
        // Stays a null rectangle for the style without a bar, and a null rectangle intersects
        // nothing, so that row passes the overlap check.
        QRect colourBar;
        switch (style) {
        case RaziduzoNote::BarLeft:
            colourBar = QRect(0, 0, 10, 80);
            break;
        case RaziduzoNote::BarRight:
            colourBar = QRect(290, 0, 10, 80);
            break;
        case RaziduzoNote::BarTop:
            colourBar = QRect(0, 0, 300, 10);
            break;
        case RaziduzoNote::BarBottom:
            colourBar = QRect(0, 70, 300, 10);
            break;
        default:
            break;
        }
        QVERIFY(!bar.intersects(colourBar));
        // The inside of a 300 by 80 card without its border of one pixel.
        QVERIFY(QRect(1, 1, 298, 78).contains(bar));

        const QImage shot = card->grab().toImage();
        const QColor ink = card->AccentColor();
        // Samples at three quarters and one quarter of the width fall well inside the spent and
        // the remaining half, away from the edge between them.
        const QPoint spent(bar.left() + bar.width() * 3 / 4, bar.center().y());
        const QPoint left(bar.left() + bar.width() / 4, bar.center().y());
        // Red and blue may differ by up to 8 from the accent colour, so small rendering
        // differences don't fail the test.
        QVERIFY(qAbs(QColor(shot.pixel(left)).red() - ink.red()) <= 8);
        QVERIFY(qAbs(QColor(shot.pixel(left)).blue() - ink.blue()) <= 8);
        // The time already spent shows as a faint track, not in full colour.
        QVERIFY(QColor(shot.pixel(spent)) != QColor(shot.pixel(left)));
        // The border is still whole below the countdown.
        QCOMPARE(QColor(shot.pixel(left.x(), 79)), QColor(shot.pixel(150, 0)));
    }

    // A window closed while its cards still slide lets go of every slide: nothing of the
    // notifier outlives it.
    void closingTheWindowReleasesRunningSlides_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::newRow("not started") << 0;
        QTest::newRow("sliding in") << 1;
        QTest::newRow("shown") << 2;
    }
    void closingTheWindowReleasesRunningSlides()
    {
        QFETCH(int, ticks);
        RaziduzoNote* card = newCard();
        notifier->Add(card, 3000);
        // A weak pointer, so that the test itself doesn't keep the slide alive and hide a leak.
        const std::weak_ptr<RaziduzoAnimatorControl> slideIn = notifier->RecordOf(card)->a;
        RaziduzoAnimator* t = timeline(card);
        // One tick starts the slide and the second, 500 ms later, ends it. The rows therefore
        // close the window before, during and after the slide in.
        for (int i = 0; i < ticks; ++i) {
            t->animTimer_Action();
            clock.advance(notifier->AnimationTime);
        }
        delete window;
        window = nullptr;
        // Objects that were released through deleteLater must be gone before the slide is checked.
        processDeletes();
        QVERIFY(slideIn.expired());
    }

    // The rows fit a sixty-thousandth of the display time, but not less than 10 ms: 1200000 /
    // 60000 = 20 and 3600000 / 60000 = 60, while 5000 ms would give 0 and is raised to 10.
    void progressPeriod_data()
    {
        QTest::addColumn<int>("displayTime");
        QTest::addColumn<int>("period");
        QTest::newRow("5 s") << 5000 << 10;
        QTest::newRow("10 min") << 600000 << 10;
        QTest::newRow("20 min") << 1200000 << 20;
        QTest::newRow("1 h") << 3600000 << 60;
    }
    void progressPeriod()
    {
        QFETCH(int, displayTime);
        QFETCH(int, period);
        RaziduzoNote* card = newCard();
        notifier->Add(card, displayTime);
        QCOMPARE(notifier->RecordOf(card)->pt->interval(), period);
    }

    // Zero or a negative time means the card stays until it is removed. It gets neither bar nor
    // progress timer, and its hide timer exists but isn't started when the slide ends.
    void untilClosed_data()
    {
        QTest::addColumn<int>("displayTime");
        QTest::newRow("0") << 0;
        QTest::newRow("-5") << -5;
    }
    void untilClosed()
    {
        QFETCH(int, displayTime);
        RaziduzoNote* card = newCard();
        notifier->Add(card, displayTime);
        const auto record = notifier->RecordOf(card);
        QVERIFY(!record->p);
        QVERIFY(!record->pt);
        QVERIFY(!card->findChild<QProgressBar*>());
        slide(card);
        QVERIFY(!record->t->isActive());
        QCOMPARE(notifier->LastIndex(), 0);
    }

    void hidingAndTearDown()
    {
        RaziduzoNote* card = newCard();
        QPointer<RaziduzoNote> watch(card);
        notifier->Add(card, 3000);
        const auto record = notifier->RecordOf(card);
        // Guarded pointers turn null when their object is destroyed, so the end of the test can
        // tell a stopped timer from a deleted one.
        QPointer<QTimer> hideTimer = record->t.data();
        QPointer<QTimer> progressTimer = record->pt.data();
        QPointer<QProgressBar> bar = record->p.data();
        slide(card);
        QCOMPARE(RaziduzoWindowNotifier::NotificationCount(), 1);

        bool stillThere = false;
        connect(notifier, &RaziduzoWindowNotifier::NoteHidden, this,
                [&](RaziduzoWindowNotifier* n, RaziduzoNote* hidden) {
                    // Listeners must still find the card alive and listed at index 0 while
                    // NoteHidden is sent. The record goes after that, as the LastIndex check below
                    // shows.
                    stillThere = hidden == card && watch && n->IndexOf(hidden) == 0;
                });
        QVERIFY(fire(hideTimer));
        slide(card);
        QVERIFY(stillThere);
        QCOMPARE(notifier->LastIndex(), -1);
        QCOMPARE(RaziduzoWindowNotifier::NotificationCount(), 0);
        QVERIFY(!hideTimer->isActive());
        QVERIFY(!progressTimer->isActive());
        // The card is hidden at once but destroyed later, through a deferred delete, so it can
        // still be asked here. Only after processDeletes are the card, its timers and its bar
        // gone.
        QVERIFY(!watch->isVisible());
        processDeletes();
        QVERIFY(!watch);
        QVERIFY(!hideTimer);
        QVERIFY(!progressTimer);
        QVERIFY(!bar);
    }

    // The newest card takes the place next to the edge and pushes older ones away by its own
    // height plus the margin: 10 + 60 + 10 = 80 for the first card.
    void stacking()
    {
        RaziduzoNote* first = newCard(300, 80);
        RaziduzoNote* second = newCard(300, 60);
        notifier->Add(first, 0);
        slide(first);
        QCOMPARE(first->pos(), QPoint(10, 10));
        notifier->Add(second, 0);
        // The older card makes room at once; only the new one slides.
        QCOMPARE(first->pos(), QPoint(10, 10 + 60 + 10));
        QCOMPARE(second->pos(), QPoint(-300, 10));
        slide(second);
        QCOMPARE(second->pos(), QPoint(10, 10));
        QCOMPARE(first->pos(), QPoint(10, 80));

        // The newest leaves: the older one closes the gap.
        notifier->Remove(second);
        // A card that is leaving still counts in LastIndex until its slide ends, and the gap
        // closes only then.
        QCOMPARE(notifier->LastIndex(), 1);
        slide(second);
        QCOMPARE(notifier->LastIndex(), 0);
        QCOMPARE(first->pos(), QPoint(10, 10));
    }

    // From the bottom the stack grows upwards: the newer card is at y 638 and the older at 638 -
    // 80 - 10 = 548. The test calls Resize itself after changing the window. Changing the position
    // moves the cards straight away, without a slide.
    void bottomStackFollowsResizeAndPosition()
    {
        notifier->setPosition(RaziduzoWindowNotifier::BottomRight);
        RaziduzoNote* older = newCard(300, 80);
        RaziduzoNote* newer = newCard(200, 50);
        notifier->Add(older, 0);
        slide(older);
        notifier->Add(newer, 0);
        slide(newer);
        QCOMPARE(newer->pos(), QPoint(850 - 200 - 10, 698 - 50 - 10));
        QCOMPARE(older->pos(), QPoint(850 - 300 - 10, 698 - 50 - 10 - 80 - 10));

        window->resize(1000, 500);
        notifier->Resize();
        QCOMPARE(newer->pos(), QPoint(1000 - 200 - 10, 500 - 50 - 10));
        QCOMPARE(older->pos(), QPoint(1000 - 300 - 10, 500 - 50 - 10 - 80 - 10));

        notifier->setPosition(RaziduzoWindowNotifier::TopCenter);
        // Each card is centred on its own width, (1000 - 200) / 2 = 400 and (1000 - 300) / 2 =
        // 350, and the older one sits below the newer at 10 + 50 + 10 = 70.
        QCOMPARE(newer->pos(), QPoint(400, 10));
        QCOMPARE(older->pos(), QPoint(350, 70));
        // Leaving a top-centre stack goes up and out.
        QCOMPARE(notifier->RecordOf(newer)->startTop, -50);
    }

    // A position outside the six is refused: the cards stay where the user can see them.
    void unknownPositionIsRefused_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("-1") << -1;
        QTest::newRow("6") << 6;
        QTest::newRow("8") << 8;
        QTest::newRow("9") << 9;
    }
    void unknownPositionIsRefused()
    {
        QFETCH(int, position);
        // Starts from a position other than the default 0, so that falling back to the default
        // would show up as a failure.
        notifier->setPosition(RaziduzoWindowNotifier::TopCenter);
        RaziduzoNote* card = newCard(300, 80);
        notifier->Add(card, 0);
        slide(card);
        const QPoint place = card->pos();
        notifier->setPosition(position);
        QCOMPARE(notifier->Position(), int(RaziduzoWindowNotifier::TopCenter));
        QCOMPARE(card->pos(), place);
        QVERIFY(window->rect().contains(card->geometry()));
    }

    // At 100 of 500 ms the card is a fifth of the way in. Resize may correct its top at once, to
    // 600 - 80 - 10 = 510, but must leave the horizontal value to the running slide, or the card
    // would jump.
    void resizeWhileSliding()
    {
        RaziduzoNote* card = newCard();
        notifier->setPosition(RaziduzoWindowNotifier::BottomLeft);
        notifier->Add(card, 0);
        RaziduzoAnimator* t = timeline(card);
        t->animTimer_Action();
        clock.advance(100);
        t->animTimer_Action();
        const int left = card->x();
        window->resize(900, 600);
        notifier->Resize();
        QCOMPARE(card->x(), left); // the slide keeps its Left
        QCOMPARE(card->y(), 600 - 80 - 10);
    }

    // (801 - 300) / 2 is 250.5 and is cut to 250, while (801 - 101) / 2 is exactly 350. Cards in
    // one stack don't share a left edge.
    void centredCardsOnTheirOwnWidth()
    {
        window->resize(801, 698);
        notifier->setPosition(RaziduzoWindowNotifier::BottomCenter);
        RaziduzoNote* wide = newCard(300, 40);
        RaziduzoNote* narrow = newCard(101, 40);
        notifier->Add(wide, 0);
        slide(wide);
        notifier->Add(narrow, 0);
        slide(narrow);
        QCOMPARE(wide->x(), 250);
        QCOMPARE(narrow->x(), 350);
    }

    void closeBox()
    {
        RaziduzoNote* card = newCard();
        card->setCloseButton(true);
        notifier->Add(card, 4000);
        slide(card);
        const auto record = notifier->RecordOf(card);
        QSignalSpy hidden(notifier, &RaziduzoWindowNotifier::NoteHidden);
        // Renders the card before its close rectangle is read; keep this order.
        card->grab();
        click(card, card->CloseRect().center());
        // The hide timer must stop on the click, so it can't end the display time again while the
        // card is already leaving.
        QVERIFY(!record->t->isActive());
        QVERIFY(record->isAnimating);
        QCOMPARE(card->height(), 80); // the notifier slides it out; it does not roll up
        QVERIFY(!card->findChild<QTimer*>(QStringLiteral("animTimer")));
        slide(card);
        QCOMPARE(hidden.size(), 1);
        // The card can still be read here because its deferred delete hasn't been processed yet.
        QCOMPARE(card->x(), -300);
    }

    void cardClicks()
    {
        RaziduzoNote* card = newCard();
        card->setButtonText(QStringLiteral("Details"));
        notifier->Add(card, 0);
        slide(card);
        card->grab();
        QSignalSpy pressed(notifier, &RaziduzoWindowNotifier::NotePressed);
        QSignalSpy button(notifier, &RaziduzoWindowNotifier::NoteButtonPressed);
        // A point on the card's body, away from the button. A click on the button sends its own
        // signal and must not count as a press of the card as well, so the two counts are compared
        // after both clicks. Neither click removes the card by itself.
        click(card, QPointF(30, 40));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(1).value<RaziduzoNote*>(), card);
        QCOMPARE(button.size(), 0);
        click(card, card->ButtonBounds()->center());
        QCOMPARE(button.size(), 1);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(notifier->LastIndex(), 0);
        QVERIFY(!notifier->RecordOf(card)->isAnimating);
    }

    // The main window removes a card when it is pressed.
    void removeOnPress()
    {
        connect(notifier, &RaziduzoWindowNotifier::NotePressed, notifier,
                [](RaziduzoWindowNotifier* n, RaziduzoNote* card) { n->Remove(card); });
        RaziduzoNote* card = newCard();
        notifier->Add(card, 0);
        slide(card);
        click(card, QPointF(30, 40));
        // Removing a card from inside its own press signal only starts the slide out. The card and
        // its record stay valid until that slide ends.
        QVERIFY(notifier->RecordOf(card)->isAnimating);
        slide(card);
        QCOMPARE(notifier->LastIndex(), -1);
    }

    void removal()
    {
        // Never added, so removing it must change nothing, like removing null or an index that
        // doesn't exist.
        RaziduzoNote stranger;
        notifier->Remove(&stranger);
        notifier->Remove(nullptr);
        notifier->RemoveAt(-1);
        notifier->RemoveAt(0);
        notifier->RemoveAll();
        QCOMPARE(notifier->LastIndex(), -1);

        QList<RaziduzoNote*> cards;
        for (int i = 0; i < 3; ++i) {
            cards.append(newCard(300, 50));
            notifier->Add(cards.last(), 0);
            slide(cards.last());
        }
        // One past the end, here index 3, is ignored too.
        notifier->RemoveAt(notifier->LastIndex() + 1);
        QVERIFY(!notifier->RecordOf(cards[0])->isAnimating);
        // Index 1 is the second card added, so indexes follow the order of adding, not the place
        // on screen. The neighbours stay put.
        notifier->RemoveAt(1);
        QVERIFY(notifier->RecordOf(cards[1])->isAnimating);
        QVERIFY(!notifier->RecordOf(cards[0])->isAnimating);
        // One card is already leaving at this point. It must not be reported twice, so three cards
        // give three NoteHidden signals.
        notifier->RemoveAll();
        for (RaziduzoNote* card : cards)
            QVERIFY(notifier->RecordOf(card)->isAnimating);
        QCOMPARE(notifier->LastIndex(), 2);
        QSignalSpy hidden(notifier, &RaziduzoWindowNotifier::NoteHidden);
        for (RaziduzoNote* card : cards)
            slide(card);
        QCOMPARE(hidden.size(), 3);
        QCOMPARE(notifier->LastIndex(), -1);
        QCOMPARE(RaziduzoWindowNotifier::NotificationCount(), 0);
    }

    // Removing a card 200 ms into its slide in turns it round: NoteShown is never sent, NoteHidden
    // is sent once, and the card ends back at its start, -300.
    void closedWhileArriving()
    {
        QSignalSpy shown(notifier, &RaziduzoWindowNotifier::NoteShown);
        QSignalSpy hidden(notifier, &RaziduzoWindowNotifier::NoteHidden);
        RaziduzoNote* card = newCard();
        notifier->Add(card, 2000);
        RaziduzoAnimator* t = timeline(card);
        t->animTimer_Action();
        clock.advance(200);
        t->animTimer_Action();
        notifier->Remove(card);
        slide(card);
        QCOMPARE(shown.size(), 0);
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(notifier->LastIndex(), -1);
        QCOMPARE(card->x(), -300);
    }

    void screenshot()
    {
        window->resize(700, 420);
        window->setAutoFillBackground(true);
        notifier->setPosition(RaziduzoWindowNotifier::BottomRight);
        const int types[] = {RaziduzoNote::Green, RaziduzoNote::Blue, RaziduzoNote::Red};
        QList<RaziduzoNote*> cards;
        for (int type : types) {
            RaziduzoNote* card = newCard(320, 70);
            card->setType(type);
            card->setCloseButton(true);
            notifier->Add(card, 6000);
            slide(card);
            cards.append(card);
        }
        // Earlier cards have also aged through the later slides, 500 ms each. The first has used
        // 3000 of 6000 ms and shows half a bar, the third only 2000 ms and shows about two thirds.
        clock.advance(2000);
        for (RaziduzoNote* card : cards)
            fire(notifier->RecordOf(card)->pt);
        // A fourth card on its way in.
        RaziduzoNote* arriving = newCard(320, 70);
        arriving->setType(RaziduzoNote::Yellow);
        notifier->Add(arriving, 6000);
        RaziduzoAnimator* t = timeline(arriving);
        t->animTimer_Action();
        clock.advance(200);
        t->animTimer_Action();
        saveScreenshot(*window, QStringLiteral("notifier_stack"));
        // At 200 of 500 ms the card has covered 40 percent of the way from 700 to 370, which is
        // about 568. The bounds only ask that it is strictly between the two ends.
        QVERIFY(arriving->x() > 700 - 320 - 10);
        QVERIFY(arriving->x() < 700);
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included here, after the class.
VELTRANO_TEST_MAIN(TestNotifier)
#include "tst_notification_notifier.moc"
