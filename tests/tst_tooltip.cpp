/*
 * Exercises tooltips from three sides: the window that places itself by the pointer, the item that
 * measures and paints a text or hosts a widget, and the controller that lists items and binds them
 * to controls. Calls on an item resize, show or hide its window, and the controller reports this
 * through ItemShown and ItemHidden, which the tests count with signal spies. Painting is forced
 * with grab(), and the timer that corrects a wrong size is fired by hand, so no test waits for
 * real time. Event handling is driven by sending enter, move, leave and deactivate events
 * directly.
 */
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <stdexcept>

#include "support/TestMain.h"
#include "support/WidgetTestKit.h"
#include "widgets/ColorHelpers.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"
#include "widgets/tooltip/RaziduzoTooltipWindow.h"
#include "widgets/tooltip/tooltipContainerVC.h"
#include "widgets/tooltip/tooltipContainerVC2.h"
#include "widgets/tooltip/tooltipContainerVC2en.h"
#include "widgets/tooltip/tooltipContainerVCen.h"

namespace {

using ItemPtr = std::shared_ptr<RaziduzoTooltipItem>;

// Delivers a pending timer's timeout now, as the event loop would when it is due.

QTimer* correctionOf(RaziduzoTooltipItem& item)
{
    // The timer is looked up by its object name among the item's children, so renaming or
    // reparenting it makes this return null, and the callers dereference or fire the result
    // without a check. An active timer after a paint means that the paint found the window's size
    // wrong.
    return item.findChild<QTimer*>(QStringLiteral("sizeCorrection"));
}

// Builds the expected measurements independently of the item, with the font the item is thought to
// use. An empty family keeps the application's font. The device is the tooltip's own window, so
// that both sides measure for the same resolution.
QFontMetricsF metricsFor(const QString& family, int points, QWidget* device)
{
    QFont font = QApplication::font();
    if (!family.isEmpty())
        font.setFamily(family);
    // Despite the parameter's name the number is set as a pixel size. The item's FontSize of 10 is
    // compared with metrics made this way, so switching to points would shift every expected width
    // and height.
    font.setPixelSize(points);
    return QFontMetricsF(font, device);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and once per row where a
// _data function supplies rows. So each test starts with a fresh host and button. Items are locals
// of the test functions and are gone before cleanup() deletes the control they point to.
class TestTooltip : public QObject
{
    Q_OBJECT

private:
    // Top-level widget made anew for each test. It owns the button and whatever else a test
    // parents to it.
    QWidget* host = nullptr;
    // Child of host, so it is deleted with it and never on its own. Its object name, pbHelp,
    // appears in the messages of the binding exceptions.
    QPushButton* control = nullptr;

private slots:
    void init()
    {
        host = new QWidget;
        host->setObjectName(QStringLiteral("host"));
        host->setGeometry(100, 100, 400, 300);
        control = new QPushButton(QStringLiteral("?"), host);
        control->setObjectName(QStringLiteral("pbHelp"));
        control->setGeometry(10, 10, 40, 30);
        host->show();
    }
    void cleanup()
    {
        delete host;
        host = nullptr;
    }

    // --- the window ---

    void placement_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("display");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 800, 600);
        // The place is 10 to the right of the pointer and 5 below it: 100 + 10 = 110 and 100 + 5 =
        // 105. If the window would cross the right or bottom edge, that axis alone flips to the
        // other side, 5 away from the pointer: 700 + 10 + 200 = 910 is past 800, so x becomes 700
        // - 5 - 200 = 495 while y stays 105.
        QTest::newRow("room") << QPoint(100, 100) << QSize(200, 50) << screen << QPoint(110, 105);
        QTest::newRow("no room right") << QPoint(700, 100) << QSize(200, 50) << screen << QPoint(495, 105);
        QTest::newRow("no room below") << QPoint(100, 580) << QSize(200, 50) << screen << QPoint(110, 525);
        QTest::newRow("corner") << QPoint(790, 590) << QSize(200, 50) << screen << QPoint(585, 535);
        // Touching the edge still counts as fitting: 590 + 10 + 200 = 800 and 545 + 5 + 50 = 600.
        // One pixel further, in the next row, both axes flip, to 591 - 205 = 386 and 546 - 55 =
        // 491.
        QTest::newRow("exactly fits") << QPoint(590, 545) << QSize(200, 50) << screen << QPoint(600, 550);
        QTest::newRow("one too many") << QPoint(591, 546) << QSize(200, 50) << screen << QPoint(386, 491);
        // Flipping gives 150 - 5 - 700 = -555, which is then held at the display's left edge, 0.
        // The next row does the same vertically, where 300 - 5 - 900 is negative too, so an
        // oversized window shows its start and loses its end.
        QTest::newRow("flipped past left edge") << QPoint(150, 100) << QSize(700, 50) << screen << QPoint(0, 105);
        QTest::newRow("taller than the display") << QPoint(100, 300) << QSize(200, 900) << screen << QPoint(110, 0);
        // The limits are the display's own edges, not its size: 1500 + 10 + 200 = 1710 is past 800
        // + 800 = 1600, so x becomes 1500 - 205 = 1295.
        QTest::newRow("second display") << QPoint(1500, 100) << QSize(200, 50) << QRect(800, 0, 800, 600)
                                        << QPoint(1295, 105);
        // With an empty rectangle there is nothing to stay inside, so the plain offset is kept and
        // nothing flips: 790 + 10 = 800 and 590 + 5 = 595.
        QTest::newRow("no display") << QPoint(790, 590) << QSize(200, 50) << QRect() << QPoint(800, 595);
    }
    void placement()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QSize, size);
        QFETCH(QRect, display);
        QFETCH(QPoint, place);
        QCOMPARE(RaziduzoTooltipWindow::PlaceBesidePointer(pointer, size, display), place);
    }

    void displayChoice_data()
    {
        QTest::addColumn<QList<QRect>>("displays");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("index");
        const QList<QRect> two{QRect(0, 0, 800, 600), QRect(800, 0, 800, 600)};
        QTest::newRow("first") << two << QPoint(400, 300) << 0;
        QTest::newRow("second") << two << QPoint(1200, 300) << 1;
        // The point x = 800 belongs to the second rectangle by QRect's own reckoning, since the
        // right() of the first is 799. The first is expected all the same, so replacing the choice
        // with QRect::contains would break this row.
        QTest::newRow("shared edge") << two << QPoint(800, 300) << 0;
        QTest::newRow("nearest corner") << two << QPoint(1700, 700) << 1;
        QTest::newRow("tie: lower index")
            << QList<QRect>{QRect(0, 0, 100, 100), QRect(200, 0, 100, 100)} << QPoint(200, 150) << 0;
        // An empty list gives -1, so a caller must check the index before using it.
        QTest::newRow("none") << QList<QRect>{} << QPoint(0, 0) << -1;
    }
    void displayChoice()
    {
        QFETCH(QList<QRect>, displays);
        QFETCH(QPoint, centre);
        QFETCH(int, index);
        QCOMPARE(RaziduzoTooltipWindow::DisplayFor(displays, centre), index);
    }

    void followsThePointer()
    {
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Help"), 200);
        RaziduzoTooltipWindow* window = item->Window();
        QVERIFY(window->isWindow());
        QVERIFY(!window->isVisible());
        // Show() reads the global cursor position at each call, so calling it again while the
        // tooltip is visible moves the window. That is how it follows the pointer: 100 + 10 and
        // 120 + 5 give (110, 125).
        QCursor::setPos(100, 120);
        item->Show();
        QVERIFY(window->isVisible());
        QVERIFY(window->IsShowing());
        QCOMPARE(window->pos(), QPoint(110, 125));
        QCursor::setPos(150, 160);
        item->Show();
        QCOMPARE(window->pos(), QPoint(160, 165));
        // Near the screen's bottom-right corner it flips to stay on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.right() - 2, screen.bottom() - 2);
        item->Show();
        QVERIFY(screen.contains(window->frameGeometry()));
        // After the flip the window ends 5 pixels left of the pointer, which stands at
        // screen.right() - 2. The vertical flip is covered only by the containment check above.
        QCOMPARE(window->x() + window->width(), screen.right() - 2 - 5);
        item->Hide();
        QVERIFY(!window->isVisible());
        QVERIFY(!window->IsShowing());
    }

    void showAtStaysOnTheDisplay()
    {
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Help"), 200);
        RaziduzoTooltipWindow* window = item->Window();
        // ShowAt takes the place itself, without the pointer offset of 10 and 5. It is still held
        // on the display: the second call asks for the last pixel of the screen, where nearly all
        // of the window would lie outside.
        window->ShowAt(30, 40);
        QCOMPARE(window->pos(), QPoint(30, 40));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        window->ShowAt(screen.right(), screen.bottom());
        QVERIFY(screen.contains(window->frameGeometry()));
    }

    void deactivation_data()
    {
        QTest::addColumn<bool>("isStatic");
        QTest::newRow("static") << true;
        QTest::newRow("not static") << false;
    }
    void deactivation()
    {
        QFETCH(bool, isStatic);
        RaziduzoTooltip controller;
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Help"), 200);
        item->IsStatic = isStatic;
        controller.Add(item);
        QSignalSpy hidden(&controller, &RaziduzoTooltip::ItemHidden);
        item->Show();
        // Losing activation hides the window in both rows, but only a static item treats this as a
        // real hide, with a report and IsShown cleared. For the other kind IsShown stays true
        // while the window is invisible, so IsShown can't stand in for the window's visibility.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(item->Window(), &deactivate);
        QVERIFY(!item->Window()->isVisible());
        QVERIFY(!item->Window()->IsShowing());
        QCOMPARE(hidden.size(), isStatic ? 1 : 0);
        QCOMPARE(item->IsShown, !isStatic);
        // The next Show brings it back.
        item->Show();
        QVERIFY(item->Window()->isVisible());
    }

    // --- text tooltips ---

    void textSizeAndWrapping()
    {
        const QString text = QStringLiteral("A somewhat longer help text that cannot possibly fit into a "
                                            "tooltip of two hundred pixels on one line.");
        // The maximum width of 200 includes 5 pixels of padding on each side, so lines may be at
        // most 190 wide. Text() returns the wrapped text rather than the one passed in. Each break
        // replaces one space, which is why joining the lines with spaces restores the original.
        auto item = std::make_shared<RaziduzoTooltipItem>(control, text, 200);
        QCOMPARE(item->FontSize(), 10);
        QVERIFY(item->Text() != text);
        QVERIFY(item->Text().contains(QStringLiteral("\r\n")));
        QCOMPARE(item->Text().split(QStringLiteral("\r\n")).join(QLatin1Char(' ')), text);
        const QSizeF measured = *item->TextDimensions();
        QCOMPARE(measured.width(), std::ceil(measured.width()));
        QVERIFY(measured.width() <= 190);
        QCOMPARE(item->Window()->size(), QSize(int(measured.width()) + 10, int(measured.height()) + 10));
        const QFontMetricsF m = metricsFor(QString(), 10, item->Window());
        for (const QString& line : item->Text().split(QStringLiteral("\r\n")))
            QVERIFY(m.horizontalAdvance(line) <= 190);
        // The height is rounded up once for the whole text, not line by line. With a spacing of
        // 11.6 and three lines it would be 35, where rounding each line first would give 36.
        QCOMPARE(measured.height(), std::ceil(m.lineSpacing() * item->Text().split(QStringLiteral("\r\n")).size()));
        // Painting the measured text asks for no other size.
        item->Window()->grab();
        QVERIFY(!correctionOf(*item)->isActive());
    }

    void shortTextIsOneLine()
    {
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Short"), 600);
        QCOMPARE(item->Text(), QStringLiteral("Short"));
        const QFontMetricsF m = metricsFor(QString(), 10, item->Window());
        QCOMPARE(item->TextDimensions()->width(), std::ceil(m.horizontalAdvance(QStringLiteral("Short"))));
        QCOMPARE(item->TextDimensions()->height(), std::ceil(m.lineSpacing()));
    }

    void lineEnds()
    {
        // A lone \n and a lone \r each become \r\n. The two \r in a row are two line ends, so an
        // empty line stands between them and counts in the height: four lines in all.
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("one\ntwo\r\rthree"), 400);
        QCOMPARE(item->Text(), QStringLiteral("one\r\ntwo\r\n\r\nthree"));
        const QFontMetricsF m = metricsFor(QString(), 10, item->Window());
        QCOMPARE(item->TextDimensions()->height(), std::ceil(4 * m.lineSpacing()));
    }

    // The first line of a wrapped paragraph counts a space after every word; later lines
    // count their first word without it.
    void wrapRule()
    {
        // This item only lends its window as the device for the metrics. The width under test
        // depends on the measured character, so it has to be known before the second item can be
        // made.
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("x"), 200);
        item->setFontName(QStringLiteral("DejaVu Sans Mono"));
        const QFontMetricsF m = metricsFor(QStringLiteral("DejaVu Sans Mono"), 10, item->Window());
        const double c = m.horizontalAdvance(QLatin1Char('a'));
        // A word is 4 characters, with its space 5: the first line holds 3 words (a fourth
        // would need 20), later lines hold 4 (4 + 3 x 5 = 19).
        const int maximumWidth = int(std::ceil(19 * c + 0.01)) + 10;
        auto wrapped = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("x"), maximumWidth);
        wrapped->setFontName(QStringLiteral("DejaVu Sans Mono"));
        wrapped->setText(QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii"));
        QCOMPARE(wrapped->Text().split(QStringLiteral("\r\n")),
                 QStringList({"aaaa bbbb cccc", "dddd eeee ffff gggg", "hhhh iiii"}));
        // Several spaces survive within a line.
        wrapped->setText(QStringLiteral("aa  bb"));
        QCOMPARE(wrapped->Text(), QStringLiteral("aa  bb"));
    }

    // A word wider than the tooltip is not broken: the window grows to show the whole word
    // and then stays.
    void longWordSettles()
    {
        const QString word = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmütze");
        auto item = std::make_shared<RaziduzoTooltipItem>(control, word, 100);
        // Before the first paint the width is capped at the room available, 100 - 10 = 90,
        // although the word is wider. Only painting discovers the overflow and starts the
        // correction timer.
        QCOMPARE(item->TextDimensions()->width(), 90.0);
        QCOMPARE(item->Window()->width(), 100);
        const QFontMetricsF m = metricsFor(QString(), 10, item->Window());
        int corrections = 0;
        // Each round paints and then fires the correction, if one is pending, and the loop ends at
        // the first paint that asks for none. The bound of 200 makes a window that never settles
        // fail the check on the count below instead of hanging the test.
        for (int paint = 0; paint < 200; ++paint) {
            item->Window()->grab();
            if (!fire(correctionOf(*item)))
                break;
            ++corrections;
        }
        QVERIFY(corrections > 0);
        QVERIFY(corrections <= 2);
        QVERIFY(item->Window()->width() >= m.horizontalAdvance(word) + 10);
        // Settled: another paint asks for nothing.
        item->Window()->grab();
        QVERIFY(!correctionOf(*item)->isActive());
    }

    void newTextIsMeasuredAtOnce()
    {
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("OK"), 600);
        const QSize small = item->Window()->size();
        // setText resizes the window within the call, unlike a change of font size, which waits
        // for the next paint. So the paint that follows must find nothing to correct.
        item->setText(QStringLiteral("A much longer text than before, but still on one line"));
        QVERIFY(item->Window()->width() > small.width());
        item->Window()->grab();
        QVERIFY(!correctionOf(*item)->isActive());
    }

    void unchangedTextDoesNothing()
    {
        RaziduzoTooltip controller;
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Same text"), 200);
        controller.Add(item);
        QSignalSpy shown(&controller, &RaziduzoTooltip::ItemShown);
        QSignalSpy hidden(&controller, &RaziduzoTooltip::ItemHidden);
        const QSize size = item->Window()->size();
        // Setting the text the item already has leaves the size alone and makes no report, even
        // though the item is listed with a controller.
        item->setText(QStringLiteral("Same text"));
        QCOMPARE(item->Window()->size(), size);
        QCOMPARE(shown.size() + hidden.size(), 0);
        // An empty text is stored but keeps the window's size.
        item->setText(QString());
        QCOMPARE(item->Text(), QString());
        QCOMPARE(item->Window()->size(), size);
    }

    void styleChangeCorrectsOnceAtNextPaint()
    {
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Grows with its font"), 600);
        const QSize before = item->Window()->size();
        // A change of style alone leaves the size as it was. The next paint notices the difference
        // and starts the timer, and the window grows only when that timer fires. One correction
        // must be enough, which the second paint confirms.
        item->setFontSize(20);
        QCOMPARE(item->Window()->size(), before);
        item->Window()->grab();
        QVERIFY(fire(correctionOf(*item)));
        QVERIFY(item->Window()->width() > before.width());
        QVERIFY(item->Window()->height() > before.height());
        item->Window()->grab();
        QVERIFY(!correctionOf(*item)->isActive());
    }

    void paintAlignmentAndColours()
    {
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Wide line here\r\nab"), 400);
        item->setHasBackgroundColor(true);
        item->setBackgroundColor(QColor(255, 255, 200));
        item->setHasTextColor(true);
        item->setTextColor(QColor(200, 0, 0));
        const QFontMetricsF m = metricsFor(QString(), 10, item->Window());
        const double shortLine = m.horizontalAdvance(QStringLiteral("ab"));
        QRgb corner = 0;
        // Paints with the given alignment and returns the leftmost and rightmost column holding
        // ink of the short second line. The first line is longer and sets the window's width,
        // which leaves the short one room to move. Without any ink the result is (width, -1),
        // which fails the left and right checks.
        auto inkRange = [&](int alignment) {
            item->setTextAlignment(alignment);
            const QImage shot = item->Window()->grab().toImage();
            // The second line's ink, between its top and bottom.
            const int top = 5 + int(m.lineSpacing());
            int first = shot.width();
            int last = -1;
            // Tells text from background by colour. The background (255, 255, 200) fails the green
            // test. An edge pixel blended with the text colour (200, 0, 0) passes once it is a
            // little over half covered: at 60 percent, green is 255 * 0.4 = 102, below 120.
            for (int y = top; y < top + int(m.lineSpacing()); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (qRed(shot.pixel(x, y)) > 150 && qGreen(shot.pixel(x, y)) < 120) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
            corner = shot.pixel(1, 1);
            return std::make_pair(first, last);
        };
        // The alignment numbers are 0 for left, 2 for centred and 3 for right. The tolerance of 2
        // pixels allows for the gap between a glyph's ink and its advance, and for faint edge
        // pixels the threshold drops.
        const auto left = inkRange(0);
        QCOMPARE(corner, QColor(255, 255, 200).rgb());
        QVERIFY(qAbs(left.first - 5) <= 2);
        const auto centred = inkRange(2);
        QVERIFY(qAbs((centred.first + centred.second) / 2.0 - item->Window()->width() / 2.0) <= 2);
        const auto right = inkRange(3);
        QVERIFY(qAbs(right.first - (item->Window()->width() - 5 - shortLine)) <= 2);
    }

    // --- container tooltips ---

    void containerTooltip()
    {
        // The window takes the content's size without padding and becomes its parent, so the
        // content must not be deleted separately. FontSize stays 0 here because no text style has
        // been set.
        auto* content = new tooltipContainerVC;
        auto item = std::make_shared<RaziduzoTooltipItem>(control, content);
        QCOMPARE(item->Container(), content);
        QCOMPARE(item->Window()->size(), QSize(390, 204));
        QCOMPARE(content->parentWidget(), item->Window());
        QCOMPARE(content->geometry(), QRect(0, 0, 390, 204));
        QCOMPARE(item->FontSize(), 0);
        // Once an item has a container, a second one is ignored and not taken over. Giving the
        // refused widget to host ensures that cleanup() still deletes it.
        item->setContainer(new QWidget(host));
        QCOMPARE(item->Container(), content);
        content->resize(300, 150);
        // Setting any text style fills in the default size of 10, even for a container item. By
        // the time this returns, the window has also taken up the content's new size.
        item->setBold(true);
        QCOMPARE(item->FontSize(), 10);
        QCOMPARE(item->Window()->size(), QSize(300, 150));
    }

    void contactNotes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("band");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("vCard 4, German")
            << "VC" << QSize(390, 204) << QColor(0x00, 0x96, 0xFF) << "Problem mit Umlauten behoben"
            << "Bislang konnten Umlaute (ä, ö, ü) auf dem Smartphone mit der vCard 4 "
               "nicht korrekt dargestellt werden."
            << "Die Faxnummer wird in der vCard 4.0 auch auf dem Smartphone korrekt dargestellt.";
        QTest::newRow("vCard 4, English")
            << "VCen" << QSize(390, 204) << QColor(0x00, 0x96, 0xFF) << "Problem with umlauts fixed"
            << "Until now, umlauts (ä, ö, ü) could not be displayed correctly on "
               "smartphones with vCard 4."
            << "The fax number is also displayed correctly on smartphones in vCard 4.0.";
        QTest::newRow("name, German")
            << "VC2" << QSize(486, 198) << QColor(0xFF, 0x7E, 0x79) << "Aufteilung durch Semikolon"
            << "Wenn Sie Vor- und Nachname jeweils getrennt voneinander in die jeweils dafür "
               "vorgesehenen Eingabefelder an das Smartphone übergeben wollen, dann geben Sie "
               "(umgekehrt) Nach- und Vorname mit einem Semikolon (;) getrennt voneinander ein."
            << "Mustermann;Max;;Dr. med;";
        QTest::newRow("name, English")
            << "VC2en" << QSize(486, 198) << QColor(0xFF, 0x7E, 0x79) << "Division by semicolon"
            << "If you want to enter the first name and surname separately in the respective "
               "input fields on the smartphone, enter the surname and first name separated by "
               "a semicolon (;)."
            << "Mustermann;Max;;Dr. med;";
    }
    void contactNotes()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(QColor, band);
        QFETCH(QString, title);
        QFETCH(QString, firstLine);
        QFETCH(QString, lastLine);
        ContactTooltipContent* content = nullptr;
        if (kind == QLatin1String("VC"))
            content = new tooltipContainerVC;
        else if (kind == QLatin1String("VCen"))
            content = new tooltipContainerVCen;
        else if (kind == QLatin1String("VC2"))
            content = new tooltipContainerVC2;
        else
            content = new tooltipContainerVC2en;
        QCOMPARE(content->size(), size);
        QCOMPARE(content->Rectangle1()->geometry(), QRect(0, 0, size.width(), 35));
        QCOMPARE(content->Label1()->text(), title);
        QCOMPARE(content->Label1()->geometry(), QRect(20, 4, size.width() - 40, 27));
        QVERIFY(content->Label1()->font().bold());
        QCOMPARE(content->Label2()->font().pixelSize(), 13);
        // The two kinds of note differ in where the body starts, and the width tells them apart.
        // For 390 x 204 the body runs from 47 to 47 + 157 = 204, the full height. For 486 x 198 it
        // runs from 42 to 42 + 154 = 196.
        const bool vcard = size.width() == 390;
        QCOMPARE(content->Label2()->geometry(), QRect(20, vcard ? 47 : 42, size.width() - 40, vcard ? 157 : 154));
        const QStringList lines = content->Label2()->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.first(), firstLine);
        QCOMPARE(lines.last(), lastLine);
        QVERIFY(lines[1].isEmpty());
        QVERIFY(!content->Label2()->text().endsWith(QLatin1Char('\n')));

        auto item = std::make_shared<RaziduzoTooltipItem>(control, content);
        QCOMPARE(item->Window()->size(), size);
        const QImage shot = item->Window()->grab().toImage();
        // Pixel (2, 2) lies in the 35 pixel high band across the top, so this checks that the band
        // is really painted and that the window draws no border over it.
        QCOMPARE(QColor(shot.pixel(2, 2)), band);
        saveScreenshot(*item->Window(), QStringLiteral("tooltip_contact_") + kind);
        // The content is a child of the window and goes with it. The item is destroyed only
        // afterwards, at the end of the function, and so has to cope with a window that is already
        // gone.
        delete item->Window();
    }

    // --- reports to the controller ---

    void showAndHideReports()
    {
        RaziduzoTooltip controller;
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Help"), 200);
        QSignalSpy shown(&controller, &RaziduzoTooltip::ItemShown);
        QSignalSpy hidden(&controller, &RaziduzoTooltip::ItemHidden);
        // Not listed: no reports.
        item->Show();
        item->Hide();
        QCOMPARE(shown.size() + hidden.size(), 0);
        controller.Add(item);
        // Reports count calls, not changes of state: two calls to Show() give two reports, and two
        // calls to Hide() do the same. A listener must therefore accept repeats.
        item->Show();
        item->Show();
        QCOMPARE(shown.size(), 2);
        QVERIFY(item->IsShown);
        item->Hide();
        item->Hide();
        QCOMPARE(hidden.size(), 2);
        QCOMPARE(hidden.at(0).at(0).value<RaziduzoTooltipItem*>(), item.get());
        QVERIFY(!item->IsShown);
    }

    void close()
    {
        RaziduzoTooltip controller;
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Help"), 200);
        controller.Add(item);
        QSignalSpy hidden(&controller, &RaziduzoTooltip::ItemHidden);
        item->Show();
        QPointer<RaziduzoTooltipWindow> window = item->Window();
        // Close hides the window, reports that once and clears the item's control. The
        // controller's list is left alone: a lookup by control finds nothing, yet the item itself
        // is still at index 0.
        item->Close();
        QCOMPARE(hidden.size(), 1);
        QVERIFY(!item->ParentControl());
        QVERIFY(!window->isVisible());
        QVERIFY(!controller.Item(control));
        QCOMPARE(controller.Item(item), 0);
        // The window is deleted through a posted event, so it outlives the call to Close.
        // Delivering the deferred deletions here turns the guarded pointer null without running an
        // event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // Closed: no more reports.
        item->Hide();
        QCOMPARE(hidden.size(), 1);
    }

    // --- the controller ---

    void emptyController()
    {
        RaziduzoTooltip controller;
        QCOMPARE(controller.LastIndex(), -1);
        // Item has three forms: by index and by control it returns an item or null, and by item it
        // returns an index or -1. Removing from an empty list and adding null are both harmless.
        QVERIFY(!controller.Item(0));
        QVERIFY(!controller.Item(control));
        QCOMPARE(controller.Item(ItemPtr()), -1);
        controller.RemoveAt(0);
        controller.RemoveAll();
        controller.Add(nullptr);
        QCOMPARE(controller.LastIndex(), -1);
    }

    void listing()
    {
        RaziduzoTooltip controller;
        auto first = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("first"), 200);
        auto second = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("second"), 200);
        controller.Add(first);
        // Duplicates are kept, and a lookup by item gives the lowest index. RemoveAt(0) drops one
        // entry but closes the item, so the entry left over no longer has a control and a lookup
        // by control misses it.
        controller.Add(first);
        QCOMPARE(controller.LastIndex(), 1);
        QCOMPARE(controller.Item(first), 0);
        controller.RemoveAt(0);
        QCOMPARE(controller.LastIndex(), 0);
        QVERIFY(!controller.Item(control)); // the closed item no longer belongs to it
        controller.RemoveAll();

        // A new item is needed because the old one was closed and has lost its control. When
        // several items share a control, the one listed first is found, and the second only after
        // the first is removed.
        controller.Add(first = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("a"), 200));
        controller.Add(second);
        QCOMPARE(controller.Item(control), first);
        controller.RemoveAt(controller.Item(first));
        QCOMPARE(controller.Item(control), second);
        QCOMPARE(controller.Item(1), ItemPtr());
        QCOMPARE(controller.Item(-1), ItemPtr());
    }

    void removeAllInOrder()
    {
        RaziduzoTooltip controller;
        // Holding the items here keeps them alive after the controller lets go of them, so the
        // pointers in the reports can still be compared. Each closing reports a hide although none
        // of the items was ever shown, in the order of adding.
        QList<ItemPtr> items;
        for (int i = 0; i < 3; ++i) {
            items.append(std::make_shared<RaziduzoTooltipItem>(control, QString::number(i), 200));
            controller.Add(items.last());
        }
        QSignalSpy hidden(&controller, &RaziduzoTooltip::ItemHidden);
        controller.RemoveAll();
        QCOMPARE(controller.LastIndex(), -1);
        QCOMPARE(hidden.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(hidden.at(i).at(0).value<RaziduzoTooltipItem*>(), items[i].get());
    }

    void execute()
    {
        RaziduzoTooltip controller;
        QSignalSpy shown(&controller, &RaziduzoTooltip::ItemShown);
        QSignalSpy hidden(&controller, &RaziduzoTooltip::ItemHidden);
        // An unknown command is ignored without a report, while "show" passes the item on as it
        // is, null included. Receivers of ItemShown must be ready for a null item.
        controller.Execute(QStringLiteral("move"), nullptr);
        QCOMPARE(shown.size() + hidden.size(), 0);
        controller.Execute(QStringLiteral("show"), nullptr);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).value<RaziduzoTooltipItem*>(), nullptr);
    }

    void binding()
    {
        RaziduzoTooltip controller;
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Bound"), 200);
        // Binding lists the item and makes the controller act on the control's events. The second
        // attempt is refused before anything is added, so the index stays 0.
        controller.BindTo(item, control);
        QCOMPARE(controller.LastIndex(), 0);
        try {
            controller.BindTo(item, control);
            QFAIL("a second binding must be refused");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromStdString(e.what()),
                     QStringLiteral("A RaziduzoTooltipItem is already bound to pbHelp"));
        }
        QCOMPARE(controller.LastIndex(), 0);

        QSignalSpy shown(&controller, &RaziduzoTooltip::ItemShown);
        QSignalSpy hidden(&controller, &RaziduzoTooltip::ItemHidden);
        QCursor::setPos(host->mapToGlobal(QPoint(20, 20)));
        QEnterEvent enter(QPointF(10, 10), QPointF(20, 20), QCursor::pos());
        // Entering shows the tooltip, and each move shows it again at the new cursor position, so
        // a move counts as another report. The window shifts by exactly the pointer's (7, 3),
        // which holds as long as neither place needs a flip.
        QCoreApplication::sendEvent(control, &enter);
        QCOMPARE(shown.size(), 1);
        const QPoint first = item->Window()->pos();
        QCursor::setPos(QCursor::pos() + QPoint(7, 3));
        QMouseEvent move(QEvent::MouseMove, QPointF(17, 13), QCursor::pos(), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(control, &move);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(item->Window()->pos(), first + QPoint(7, 3));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(control, &leave);
        QCOMPARE(hidden.size(), 1);
        QVERIFY(!item->Window()->isVisible());

        // Unbinding removes and closes the item, which reports a hide even though the leave event
        // had already hidden it. Afterwards the enter event has no effect, and shown stays at 2.
        controller.UnbindFrom(item, control);
        QCOMPARE(controller.LastIndex(), -1);
        QCOMPARE(hidden.size(), 2); // closing hides and reports
        QCoreApplication::sendEvent(control, &enter);
        QCOMPARE(shown.size(), 2);
        try {
            controller.UnbindFrom(item, control);
            QFAIL("unbinding an unbound control must be refused");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromStdString(e.what()), QStringLiteral("A RaziduzoTooltipItem is not bound to pbHelp"));
        }
    }

    void bindingAnotherControlsItem()
    {
        RaziduzoTooltip controller;
        QPushButton other(host);
        other.setObjectName(QStringLiteral("other"));
        auto item = std::make_shared<RaziduzoTooltipItem>(&other, QStringLiteral("Other"), 200);
        // The item belongs to another button, and BindTo lists it without changing that. Events on
        // control look for an item belonging to control and find none, so nothing is shown, and
        // UnbindFrom throws for the same reason.
        controller.BindTo(item, control);
        QCOMPARE(controller.LastIndex(), 0);
        QSignalSpy shown(&controller, &RaziduzoTooltip::ItemShown);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(control, &enter);
        QCOMPARE(shown.size(), 0);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, controller.UnbindFrom(item, control));
    }

    // A text tooltip without a colour of its own is a box: the desktop's tooltip colour,
    // a border and the text inside, never the bare text on the window's grey.
    void plainTextTooltipIsABox()
    {
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Hilfe zum Scale-Faktor"), 200);
        QVERIFY(!item->HasBackgroundColor());
        QCursor::setPos(200, 200);
        item->Show();
        RaziduzoTooltipWindow* window = item->Window();
        saveScreenshot(*window, QStringLiteral("tooltip_plain_text"));
        const QImage shot = window->grab().toImage();
        const QColor border = DarkBevelColor();
        const QColor base = QToolTip::palette().color(QPalette::ToolTipBase);
        // Samples the border at the corner, the right edge and the bottom edge, then the fill just
        // inside it. The comparison with the window colour below matters because the fill check
        // would prove nothing if the two colours were equal.
        QCOMPARE(QColor(shot.pixel(0, 0)), border);
        QCOMPARE(QColor(shot.pixel(shot.width() - 1, shot.height() / 2)), border);
        QCOMPARE(QColor(shot.pixel(shot.width() / 2, shot.height() - 1)), border);
        QCOMPARE(QColor(shot.pixel(2, 2)), base);
        QVERIFY(base != window->palette().color(QPalette::Window));
        // The text keeps its padding inside the border.
        for (int x = 1; x < shot.width() - 1; ++x)
            QCOMPARE(QColor(shot.pixel(x, 2)), base);
        item->Hide();
    }

    void screenshot()
    {
        auto item = std::make_shared<RaziduzoTooltipItem>(
            control,
            QStringLiteral("Legt fest, wie groß ein Modul des Codes gezeichnet wird. Größere Werte "
                           "ergeben ein größeres Bild."),
            200);
        item->setHasBackgroundColor(true);
        item->setBackgroundColor(QColor(255, 255, 225));
        QCursor::setPos(200, 200);
        item->Show();
        const QImage shot = item->Window()->grab().toImage();
        // Equal sizes hold only at a device pixel ratio of 1, since the grabbed image is measured
        // in device pixels and the window in logical ones.
        QCOMPARE(shot.size(), item->Window()->size());
        saveScreenshot(*item->Window(), QStringLiteral("tooltip_text"));
    }
};

VELTRANO_TEST_MAIN(TestTooltip)
#include "tst_tooltip.moc"
