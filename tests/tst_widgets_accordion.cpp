/*
 * Drives an accordion widget with synthetic mouse and wheel events and direct calls, then checks
 * page geometry, emitted signals and painted pixels. Make builds a shown, painted accordion from
 * sections; a test then changes it, advances a still clock, calls animAction to run one animation
 * step, and grabs the widget where the layout must be brought up to date. The clock is the
 * platform instance during each test, so animation progress depends on explicit advances and not
 * on real time. Handlers connected to the widget's signals can return true to replace its default
 * behaviour.
 */
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <stdexcept>

#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/WidgetTestKit.h"
#include "widgets/ColorHelpers.h"
#include "widgets/RaziduzoAccordion.h"

namespace {

// An accordion drawn at a chosen density.
class ScaledAccordion : public RaziduzoAccordion
{
public:
    // Make sets this before the first paint, so the layout is computed at the chosen density from
    // the start.
    double sf = 1.0;

protected:
    double ScaleFactor() const override { return sf; }
};

// Builds a page without a parent. The accordion becomes its parent when the section is added;
// until then the caller has to delete it. The height matters because the section records it as its
// open height, while the width of 180 gives way to the accordion's, 198 in one that is 200 wide.
QWidget* Page(int height, const QColor& color)
{
    auto* page = new QWidget;
    page->resize(180, height);
    // A child widget lets its parent show through unless this is set, so the palette colour alone
    // would not be painted.
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, color);
    page->setPalette(pal);
    return page;
}

// The section starts closed: its constructor records the page's height and shrinks the page to 0.
RaziduzoAccordionItemPtr Section(const QString& caption, int height, const QColor& color = Qt::white)
{
    return std::make_shared<RaziduzoAccordionItem>(caption, Page(height, color));
}

// The move has to come first because a press acts on the header found by the last move. A press
// and release alone do not click, which removedSectionIsGone relies on.
void Click(QWidget* w, QPoint pos)
{
    Send(w, QEvent::MouseMove, pos);
    Send(w, QEvent::MouseButtonPress, pos);
    Send(w, QEvent::MouseButtonRelease, pos);
}

void Shot(QWidget* w, const QString& name)
{
    saveScreenshot(*w, name);
}
} // namespace

// A slot ending in _data fills the rows for the test of the same name, which runs once per row.
// Accordions are local to a test function, so the clock is what carries over between tests, and
// its time keeps growing.
class TestWidgetsAccordion : public QObject
{
    Q_OBJECT

    TestPlatform clock = TestPlatform::withStillClock();

    // An accordion of 200 x 300 points with sections of the given content heights, shown
    // and painted once so that its headers have their places.
    std::unique_ptr<ScaledAccordion> Make(const QList<int>& heights, bool animated, double sf = 1.0)
    {
        auto acc = std::make_unique<ScaledAccordion>();
        acc->sf = sf;
        acc->resize(200, 300);
        // Set before the sections go in, because adding a section in animated mode queues an
        // animation even for a closed one.
        acc->setAnimated(animated);
        int i = 0;
        for (int h : heights)
            acc->AddItem(Section(QStringLiteral("Section %1").arg(++i), h));
        // A child counts as visible only while its ancestors are, so the isVisible checks on pages
        // need a shown accordion.
        acc->show();
        Settle(*acc);
        return acc;
    }

    // Lets any queued animation finish and paints.
    void Settle(RaziduzoAccordion& acc)
    {
        if (acc.isAnimating()) {
            // A run takes 250 by default, so 1000 is past its end and a single animAction finishes
            // it.
            clock.advance(1000);
            acc.animAction();
        }
        // grab paints synchronously, so the layout is ready without running the event loop.
        acc.grab();
    }

private slots:
    // Qt Test calls init before and cleanup after each test function and data row. Local
    // accordions are destroyed when the function returns, before cleanup, so they have the test
    // clock for their whole life.
    void init() { Platform::setInstance(&clock); }
    void cleanup() { Platform::setInstance(nullptr); }

    void sectionTakesItsContainerHeight()
    {
        QWidget* page = Page(120, Qt::white);
        RaziduzoAccordionItem item("General", page);
        QVERIFY(!item.Expanded());
        QCOMPARE(item.ExpandedHeight, 120);
        QCOMPARE(page->height(), 0);
        item.setExpanded(true); // no accordion: only the flag
        QCOMPARE(page->height(), 0);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RaziduzoAccordionItem("x", nullptr));
        // No accordion took the page over, so the test still owns it.
        delete page;
    }

    void addingAndFindingSections()
    {
        // Animation is on by default, yet the pages of added sections get their height and
        // visibility at once, without an animAction call.
        RaziduzoAccordion acc;
        QCOMPARE(acc.ItemCount(), 0);
        auto a = Section("a", 50);
        auto b = Section("b", 60);
        b->setExpanded(true);
        acc.AddItem(a);
        acc.AddItem(b);
        QCOMPARE(acc.ItemCount(), 2);
        QCOMPARE(acc.Item(1), b.get());
        QVERIFY(!acc.Item(-1));
        QVERIFY(!acc.Item(2));
        QCOMPARE(a->ChildContainer()->parentWidget(), &acc);
        QVERIFY(a->ChildContainer()->isHidden());
        QCOMPARE(b->ChildContainer()->height(), 60); // an open section shows its full height

        // A section without a page and a null section are both turned away, so the count stays 2.
        // Taking the page off its section does not delete it, which leaves that to the test.
        auto orphan = Section("c", 10);
        QWidget* page = orphan->ChildContainer();
        orphan->setChildContainer(nullptr);
        acc.AddItem(orphan);
        acc.AddItem(nullptr);
        QCOMPARE(acc.ItemCount(), 2);
        delete page;
    }

    void insertPutsSectionAtTheIndexAsked_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");
        // An index outside the list is clamped: 5 with two sections becomes 2, and -3 becomes 0.
        QTest::newRow("past the end appends") << 2 << 5 << 2;
        QTest::newRow("at the end") << 2 << 2 << 2;
        QTest::newRow("between") << 2 << 1 << 1;
        QTest::newRow("negative goes first") << 2 << -3 << 0;
        QTest::newRow("into an empty accordion") << 0 << 4 << 0;
    }
    void insertPutsSectionAtTheIndexAsked()
    {
        QFETCH(int, existing);
        QFETCH(int, index);
        QFETCH(int, position);
        // The parentheses matter: they make a list of existing entries, each 40, where braces
        // would make a list of the two numbers.
        auto acc = Make(QList<int>(existing, 40), false);
        auto inserted = Section("new", 70);
        inserted->setExpanded(true);
        acc->InsertItem(index, inserted);
        QCOMPARE(acc->ItemCount(), existing + 1);
        QCOMPARE(acc->Item(position), inserted.get());
        // Hosted like an added section: it opens in place under its header.
        acc->grab();
        QWidget* page = inserted->ChildContainer();
        QCOMPARE(page->parentWidget(), acc.get());
        QVERIFY(page->isVisible());
        // The sections before it are closed and add just their 20 point headers, so at position 2
        // the page starts at 20 * 3 = 60. One point stays free on each side, leaving 198 of 200.
        QCOMPARE(page->geometry(), QRect(1, 20 * (position + 1), 198, 70));
    }

    void removedSectionIsGone()
    {
        auto acc = Make({40, 40}, false);
        QSignalSpy clicks(acc.get(), &RaziduzoAccordion::ItemClick);
        RaziduzoAccordionItem* first = acc->Item(0);
        // Fetched before the removal, since the accordion's list may hold the last reference to
        // the section.
        QWidget* page = first->ChildContainer();
        Send(acc.get(), QEvent::MouseMove, {50, 10}); // hover the first header
        acc->RemoveItem(0);
        // No move is sent after the removal. The second section has taken the place under the
        // pointer, but the press must reach neither it nor the removed one that was hovered.
        Send(acc.get(), QEvent::MouseButtonPress, {50, 10});
        Send(acc.get(), QEvent::MouseButtonRelease, {50, 10});
        QCOMPARE(clicks.count(), 0);
        // Removal hides the page but leaves it a child of the accordion, which deletes it along
        // with its other children.
        QVERIFY(page->isHidden());
        QCOMPARE(page->parentWidget(), acc.get());
        acc->RemoveItem(acc->ItemCount()); // outside: nothing
        QCOMPARE(acc->ItemCount(), 1);
        acc->RemoveAll();
        QCOMPARE(acc->ItemCount(), 0);
    }

    void removedSectionNoLongerAnimates()
    {
        auto acc = Make({40, 40}, true);
        // This copy of the shared pointer keeps the section alive after its removal, so that it
        // can be opened once more without its former accordion reacting.
        const RaziduzoAccordionItemPtr kept = acc->Items[0];
        acc->RemoveItem(0);
        kept->setExpanded(true);
        QVERIFY(!acc->isAnimating());
    }

    void scrollPositionIsClamped_data()
    {
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("stored");
        // 200 x 300 accordion; two open sections of 200 make 440 points of content.
        QTest::newRow("beyond the end") << QList<int>{200, 200} << 500 << 140;
        // The limit is 440 - 300 = 140, so 500 is cut to 140 while 90 passes unchanged.
        QTest::newRow("within") << QList<int>{200, 200} << 90 << 90;
        QTest::newRow("negative") << QList<int>{200, 200} << -5 << 0;
        // A 20 point header and a 20 point page make 40, which fits in 300, so the range is 0.
        QTest::newRow("everything fits") << QList<int>{20} << 30 << 0;
    }
    void scrollPositionIsClamped()
    {
        QFETCH(QList<int>, heights);
        QFETCH(int, wanted);
        QFETCH(int, stored);
        auto acc = Make(heights, false);
        acc->ExpandAll();
        acc->grab();
        acc->setScrollPosition(wanted);
        QCOMPARE(acc->ScrollPosition(), stored);
    }

    void scrollRangeReachesTheEndAtEveryDensity_data()
    {
        QTest::addColumn<double>("sf");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
    }
    void scrollRangeReachesTheEndAtEveryDensity()
    {
        QFETCH(double, sf);
        auto acc = Make({200, 200}, false, sf);
        acc->ExpandAll();
        acc->grab();
        // The scroll range is in device pixels while widget geometry is in points: 140 points are
        // 210 pixels at 1.5 and 280 at 2.
        QCOMPARE(acc->ScrollMax(), int(140 * sf));
        acc->setScrollPosition(100000);
        acc->grab();
        // Scrolled to the end, the last page ends at the accordion's bottom edge.
        const QWidget* last = acc->Item(1)->ChildContainer();
        // The last page starts at 20 + 200 + 20 - 140 = 100 and is 200 tall. QRect::bottom is one
        // less than top plus height, hence the + 1.
        QCOMPARE(last->geometry().bottom() + 1, 300);
    }

    void clickOpensAndClosesAtOnce()
    {
        auto acc = Make({80, 60}, false);
        QSignalSpy expanded(acc.get(), &RaziduzoAccordion::ItemExpanded);
        QSignalSpy collapsed(acc.get(), &RaziduzoAccordion::ItemCollapsed);
        QList<int> clickY;
        // Returning false lets the accordion go on and toggle the section. The y passed in counts
        // from the top of the clicked header: the second begins at 20, so 27 arrives as 7.
        connect(acc.get(), &RaziduzoAccordion::ItemClick, this, [&](RaziduzoAccordionItem*, int, int y) {
            clickY << y;
            return false;
        });
        RaziduzoAccordionItem* second = acc->Item(1);

        Click(acc.get(), {50, 27});
        QCOMPARE(clickY, QList<int>{7});
        QVERIFY(second->Expanded());
        QCOMPARE(expanded.count(), 1);
        acc->grab();
        QCOMPARE(second->ChildContainer()->geometry(), QRect(1, 40, 198, 60));
        QVERIFY(second->ChildContainer()->isVisible());
        Shot(acc.get(), "accordion-open");

        // The first section is closed, so the second header has not moved and the same point hits
        // it again.
        Click(acc.get(), {50, 27});
        QCOMPARE(collapsed.count(), 1);
        acc->grab();
        QVERIFY(second->ChildContainer()->isHidden());
        QCOMPARE(second->ChildContainer()->height(), 0);
    }

    void clickHandlerCanKeepTheSection()
    {
        auto acc = Make({80}, false);
        QSignalSpy expanded(acc.get(), &RaziduzoAccordion::ItemExpanded);
        // Returning true marks the click as handled: the section stays closed and ItemExpanded is
        // not emitted.
        connect(acc.get(), &RaziduzoAccordion::ItemClick, this, [](RaziduzoAccordionItem*, int, int) { return true; });
        Click(acc.get(), {50, 10});
        QVERIFY(!acc->Item(0)->Expanded());
        QCOMPARE(expanded.count(), 0);
    }

    void clickYIsInPointsAtDoubleDensity()
    {
        auto acc = Make({80, 80}, false, 2.0);
        QList<int> clickY;
        connect(acc.get(), &RaziduzoAccordion::ItemClick, this, [&](RaziduzoAccordionItem* item, int, int y) {
            if (item == acc->Item(1))
                clickY << y;
            return true;
        });
        // Mouse positions are in points at any density. The second header starts at 20, so y is 25
        // - 20 = 5; a distance left in pixels would be 10.
        Click(acc.get(), {50, 25});
        QCOMPARE(clickY, QList<int>{5});
    }

    void hoverFollowsHeaders()
    {
        auto acc = Make({80, 80}, false);
        QStringList log;
        connect(acc.get(), &RaziduzoAccordion::ItemMouseEnter, this,
                [&](RaziduzoAccordionItem* i) { log << "enter " + i->Caption(); });
        connect(acc.get(), &RaziduzoAccordion::ItemMouseExit, this,
                [&](RaziduzoAccordionItem* i) { log << "exit " + i->Caption(); });
        // The first header wins the shared row, so the second is not entered before the pointer
        // reaches 30.
        Send(acc.get(), QEvent::MouseMove, {10, 20}); // the row both headers share
        Send(acc.get(), QEvent::MouseMove, {10, 5});  // still the first header
        QCOMPARE(log, QStringList({"enter Section 1"}));
        // The exit of the old header is reported before the enter of the new one. Moving on to
        // 100, past the 40 points of headers, is an exit too, so the Leave that follows adds
        // nothing.
        Send(acc.get(), QEvent::MouseMove, {10, 30});
        Send(acc.get(), QEvent::MouseMove, {10, 100}); // below the last header
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(acc.get(), &leave);
        QCOMPARE(log, QStringList({"enter Section 1", "exit Section 1", "enter Section 2", "exit Section 2"}));
    }

    void animatedExpandAndCollapse()
    {
        auto acc = Make({200}, true);
        RaziduzoAccordionItem* item = acc->Item(0);
        QWidget* page = item->ChildContainer();
        QSignalSpy expanded(acc.get(), &RaziduzoAccordion::ItemExpanded);
        QSignalSpy collapsed(acc.get(), &RaziduzoAccordion::ItemCollapsed);
        QSignalSpy scroll(acc.get(), &RaziduzoAccordion::ScrollUpdate);

        Click(acc.get(), {50, 10});
        QVERIFY(acc->isAnimating());
        clock.advance(100);
        acc->animAction();
        // Growth is linear over 250: after 100 the page is 200 * 100 / 250 = 80 tall.
        QCOMPARE(page->height(), 80);
        acc->grab();
        QVERIFY(page->isVisible());
        Shot(acc.get(), "accordion-opening");

        // Turned back mid-way: from 80 down to 0 over a full animation time.
        item->setExpanded(false);
        clock.advance(100);
        acc->animAction();
        // The new run starts from the current height: 80 - 80 * 100 / 250 = 48. The interrupted
        // opening does not report ItemExpanded.
        QCOMPARE(page->height(), 48);
        QCOMPARE(expanded.count(), 0);
        clock.advance(150);
        acc->animAction();
        QCOMPARE(page->height(), 0);
        QVERIFY(page->isHidden());
        QCOMPARE(collapsed.count(), 1);
        QCOMPARE(scroll.count(), 1);
        QVERIFY(!acc->isAnimating());

        item->setExpanded(true);
        clock.advance(250);
        acc->animAction();
        QCOMPARE(page->height(), 200);
        QCOMPARE(expanded.count(), 1);
    }

    void addingInAnimatedModeSettlesAtTheFirstTick()
    {
        RaziduzoAccordion acc;
        acc.resize(200, 300);
        QSignalSpy collapsed(&acc, &RaziduzoAccordion::ItemCollapsed);
        QSignalSpy scroll(&acc, &RaziduzoAccordion::ScrollUpdate);
        // A closed section has no distance to cover, from 0 to 0, so it finishes at the first tick
        // although just 20 of 250 have passed. It still reports ItemCollapsed.
        acc.AddItem(Section("a", 0));
        QVERIFY(acc.isAnimating());
        clock.advance(20);
        acc.animAction();
        QCOMPARE(collapsed.count(), 1);
        QCOMPARE(scroll.count(), 1);
        QVERIFY(acc.Item(0)->ChildContainer()->isHidden());
        QCOMPARE(acc.Item(0)->ChildContainer()->height(), 0);
    }

    void finalHeightIsTheOneAtTheEnd()
    {
        auto acc = Make({100}, true);
        RaziduzoAccordionItem* item = acc->Item(0);
        item->setExpanded(true);
        clock.advance(100);
        acc->animAction();
        // Changed after 100 of 250. The last step uses the height valid at that moment, so the
        // page ends at 150 and not at the 100 the run began with.
        item->ExpandedHeight = 150;
        clock.advance(150);
        acc->animAction();
        QCOMPARE(item->ChildContainer()->height(), 150);
    }

    void collapseAllSettlesEverySection()
    {
        auto acc = Make({50, 60, 70}, true);
        QSignalSpy collapsed(acc.get(), &RaziduzoAccordion::ItemCollapsed);
        QSignalSpy scroll(acc.get(), &RaziduzoAccordion::ScrollUpdate);
        // Sections that are already closed are queued too and finish at the first tick. Each
        // reports its own ItemCollapsed, while ScrollUpdate comes once for the whole batch.
        acc->CollapseAll();
        QVERIFY(acc->isAnimating());
        clock.advance(20);
        acc->animAction();
        QCOMPARE(collapsed.count(), 3);
        QCOMPARE(scroll.count(), 1);
        QVERIFY(!acc->isAnimating());
    }

    void sectionsAnimateSideBySide()
    {
        auto acc = Make({100, 200}, true);
        QSignalSpy scroll(acc.get(), &RaziduzoAccordion::ScrollUpdate);
        acc->setAnimationTime(100);
        acc->Item(0)->setExpanded(true);
        clock.advance(50);
        // A run keeps the duration it started with. The first section is 50 into 100 and so stands
        // at 50; with the new 200 it would stand at 25.
        acc->setAnimationTime(200);
        acc->Item(1)->setExpanded(true);
        acc->animAction();
        QCOMPARE(acc->Item(0)->ChildContainer()->height(), 50);
        QCOMPARE(acc->Item(1)->ChildContainer()->height(), 0);
        clock.advance(50);
        acc->animAction();
        QCOMPARE(acc->Item(0)->ChildContainer()->height(), 100);
        // The second run began 50 later: 200 * 50 / 200 = 50. ScrollUpdate waits until the last
        // running section is done, so its count is still 0 here.
        QCOMPARE(acc->Item(1)->ChildContainer()->height(), 50);
        QCOMPARE(scroll.count(), 0);
        clock.advance(150);
        acc->animAction();
        QCOMPARE(scroll.count(), 1);
    }

    void zeroOrNegativeTimeFinishesAtTheNextTick_data()
    {
        QTest::addColumn<int>("time");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -100;
    }
    void zeroOrNegativeTimeFinishesAtTheNextTick()
    {
        QFETCH(int, time);
        auto acc = Make({90}, true);
        acc->setAnimationTime(time);
        acc->Item(0)->setExpanded(true);
        // The clock has not moved, so the elapsed time is 0. A time of 0 or less has to end the
        // run outright, since a progress of 0 / 0 has no value.
        acc->animAction();
        QCOMPARE(acc->Item(0)->ChildContainer()->height(), 90);
        QVERIFY(!acc->isAnimating());
    }

    void wheelScrolls()
    {
        auto acc = Make({200, 200}, false);
        acc->ExpandAll();
        acc->grab();
        QSignalSpy scroll(acc.get(), &RaziduzoAccordion::ScrollUpdate);
        // One wheel notch is 120 units of angle, negative when scrolling down, and moves the
        // content by 40 points.
        QWheelEvent down(QPointF(50, 50), acc->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(acc.get(), &down);
        QCOMPARE(acc->ScrollPosition(), 40);
        QCOMPARE(scroll.count(), 1);
        // There is no grab before this check: the page has already moved when the event returns.
        QCOMPARE(acc->Item(0)->ChildContainer()->y(), 20 - 40);
        // Setting the position from code emits no ScrollUpdate, and neither does a wheel step that
        // clamping reduces to no movement, so the count stays 1.
        acc->setScrollPosition(0);
        QWheelEvent up(QPointF(50, 50), acc->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(acc.get(), &up);
        QCOMPARE(acc->ScrollPosition(), 0);
        QCOMPARE(scroll.count(), 1);
    }

    void headerLayout_data()
    {
        QTest::addColumn<double>("sf");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("takeExpander");
        QTest::addColumn<QRect>("arrow");
        QTest::addColumn<int>("textLeft");
        // Rectangles are in device pixels. The arrow is centred in the header, (20 - 12) / 2 = 4,
        // which becomes 8 at density 2. At 1x an icon moves the text from 20 to 40.
        QTest::newRow("1x with icon") << 1.0 << true << false << QRect(6, 4, 12, 12) << 40;
        QTest::newRow("1x without icon") << 1.0 << false << false << QRect(6, 4, 12, 12) << 20;
        QTest::newRow("2x with icon") << 2.0 << true << false << QRect(13, 8, 24, 24) << 81;
        // When the owner draws the arrow, the text starts at 4 instead of 20, though the handler
        // is still given the usual rectangle.
        QTest::newRow("arrow drawn by the owner") << 1.0 << false << true << QRect(6, 4, 12, 12) << 4;
    }
    void headerLayout()
    {
        QFETCH(double, sf);
        QFETCH(bool, icon);
        QFETCH(bool, takeExpander);
        QFETCH(QRect, arrow);
        QFETCH(int, textLeft);
        // Starts empty because Section makes items without an icon. The handlers are connected
        // before the grab below, as their signals are emitted while painting.
        auto acc = Make({}, false, sf);
        QPixmap pic(16, 16);
        pic.fill(Qt::red);
        auto item = std::make_shared<RaziduzoAccordionItem>(icon ? QIcon(pic) : QIcon(), "Caption",
                                                            Page(10, Qt::white));
        acc->AddItem(item);
        QRect seenArrow;
        QRect seenText;
        connect(acc.get(), &RaziduzoAccordion::DrawItemExpander, this,
                [&](QPainter*, RaziduzoAccordionItem*, QRect* r) {
                    seenArrow = *r;
                    return takeExpander;
                });
        connect(acc.get(), &RaziduzoAccordion::DrawItemText, this, [&](QPainter*, RaziduzoAccordionItem*, QRect* r) {
            seenText = *r;
            return false;
        });
        acc->grab();
        QCOMPARE(seenArrow, arrow);
        QCOMPARE(seenText.left(), textLeft);
    }

    void ownerCanTakeOverTheHeaderFill()
    {
        auto acc = Make({40}, false);
        connect(acc.get(), &RaziduzoAccordion::DrawItemBackground, this,
                [](QPainter* g, RaziduzoAccordionItem*, QRect* r) {
                    g->fillRect(*r, Qt::magenta);
                    // Tells the accordion that the fill is done, so its own colour does not cover
                    // the magenta.
                    return true;
                });
        const QImage shot = acc->grab().toImage();
        QCOMPARE(shot.pixelColor(150, 10), QColor(Qt::magenta));
    }

    void headerColours_data()
    {
        QTest::addColumn<int>("source"); // 0 theme, 1 accordion colours, 2 section colours
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("fill");
        const QColor theme = WinImmersiveChromeColorLight();
        for (const char* state : {"normal", "hover", "open"}) {
            // Without custom colours the three states share one fill, so hovering or opening
            // leaves the sampled pixel unchanged.
            QTest::addRow("theme %s", state) << 0 << state << theme;
        }
        QTest::newRow("accordion normal") << 1 << "normal" << QColor(10, 20, 30);
        QTest::newRow("accordion hover") << 1 << "hover" << QColor(40, 50, 60);
        QTest::newRow("accordion open") << 1 << "open" << QColor(70, 80, 90);
        QTest::newRow("section normal") << 2 << "normal" << QColor(200, 0, 0);
        QTest::newRow("section hover") << 2 << "hover" << QColor(0, 200, 0);
        QTest::newRow("section open") << 2 << "open" << QColor(0, 0, 200);
    }
    void headerColours()
    {
        QFETCH(int, source);
        QFETCH(QString, state);
        QFETCH(QColor, fill);
        auto acc = Make({40}, false);
        RaziduzoAccordionItem* item = acc->Item(0);
        if (source == 1) {
            acc->setUseCustomColors(true);
            acc->setItemBackColor(QColor(10, 20, 30));
            acc->setItemBackColorOver(QColor(40, 50, 60));
            acc->setItemBackColorExpanded(QColor(70, 80, 90));
        } else if (source == 2) {
            // The section's colours take effect although the accordion's own custom colours stay
            // off.
            item->setCustomColors(true);
            item->setBackgroundColor(QColor(200, 0, 0));
            item->setBackgroundColorOver(QColor(0, 200, 0));
            item->setBackgroundColorExpanded(QColor(0, 0, 200));
        }
        if (state == "hover")
            Send(acc.get(), QEvent::MouseMove, {50, 10});
        // Click also moves the pointer onto the header, so it is hovered and open at once; the
        // expected fill shows that the open colour takes precedence.
        if (state == "open")
            Click(acc.get(), {50, 10});
        const QImage shot = acc->grab().toImage();
        // At x = 150 the pixel is clear of the arrow and the short caption on the left, so it
        // shows the bare fill.
        QCOMPARE(shot.pixelColor(150, 10), fill);
    }

    void looks()
    {
        // Pictures of the main states, for a person to look at (VELTRANO_SHOTS=1).
        if (qEnvironmentVariableIsEmpty("VELTRANO_SHOTS"))
            QSKIP("set VELTRANO_SHOTS to write the pictures");
        for (double sf : {1.0, 2.0}) {
            auto acc = Make({}, false, sf);
            QPixmap pic(32, 32);
            // A new pixmap has undefined contents, so it is cleared before the circle is drawn.
            pic.fill(Qt::transparent);
            QPainter p(&pic);
            p.setBrush(QColor(30, 120, 200));
            p.drawEllipse(2, 2, 28, 28);
            // The painter has to let go of the pixmap before it is copied into the icon.
            p.end();
            acc->AddItem(
                std::make_shared<RaziduzoAccordionItem>(QIcon(pic), "Allgemein", Page(90, QColor(250, 250, 220))));
            acc->AddItem(Section("Einstellungsdatei", 70, QColor(220, 240, 250)));
            acc->AddItem(Section("Erweitert", 50));
            acc->Item(1)->setExpanded(true);
            acc->grab();
            // With the second section open, one picture shows three states: first header hovered,
            // second open, third plain. No further move follows, so the custom picture shows the
            // same three.
            Send(acc.get(), QEvent::MouseMove, {50, 10});
            Shot(acc.get(), QStringLiteral("accordion-theme-%1x").arg(sf));
            acc->setUseCustomColors(true);
            acc->setBackColor(QColor(40, 44, 52));
            acc->setBorderColor(QColor(255, 140, 0));
            acc->setItemBackColor(QColor(55, 72, 104));
            acc->setItemBackColorOver(QColor(75, 95, 135));
            acc->setItemBackColorExpanded(QColor(34, 45, 67));
            acc->setTextColor(ContrastColor(QColor(55, 72, 104)));
            acc->setTextColorOver(QColor(255, 220, 120));
            acc->setTextColorExpanded(QColor(255, 255, 255));
            acc->setBold(true);
            Shot(acc.get(), QStringLiteral("accordion-custom-%1x").arg(sf));
        }
    }
};

VELTRANO_TEST_MAIN(TestWidgetsAccordion)
#include "tst_widgets_accordion.moc"
