/*
 * Drives a LinkLabel through showing, hovering, pressing and releasing, and checks its colour,
 * size, underline, cursor, tooltip and signals. Pointer events are sent straight to the label, so
 * no real mouse is involved. A TestPlatform stands in for the desktop and records the addresses
 * opened in a list shared by the whole class. That list is emptied and the platform installed
 * before each run, then taken out again afterwards. Properties are set before the label is shown,
 * as showing it already emits Open and settles its size.
 */
#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WidgetTestKit.h"
#include "widgets/LinkLabel.h"

namespace {

// Reads the colour from the palette rather than from painted pixels, so font smoothing cannot
// disturb the comparison.
QColor Ink(const QWidget& w)
{
    return w.palette().color(QPalette::WindowText);
}

void Shot(QWidget* w, const QString& name)
{
    saveScreenshot(*w, name);
}
} // namespace

class TestWidgetsLinkLabel : public QObject
{
    Q_OBJECT

    TestPlatform browser;

private slots:
    // Qt Test calls this before every function and every data row, so the count of opened
    // addresses starts at zero each time.
    void init()
    {
        browser.opened.clear();
        Platform::setInstance(&browser);
    }
    // Takes the pointer to the member out again, so that it does not stay installed once the run
    // is over.
    void cleanup() { Platform::setInstance(nullptr); }

    void opensBlueAndSizedToItsText()
    {
        LinkLabel label("Warum ist mein Code nicht lesbar?");
        label.URL = "https://example.org/help";
        // The spy has to be connected before show(), because Open is emitted during that call.
        QSignalSpy open(&label, &LinkLabel::Open);
        label.show();
        QCOMPARE(open.count(), 1);
        QCOMPARE(Ink(label), QColor(0, 0, 255));
        QVERIFY(label.font().underline());
        // Measuring against an image uses the image's resolution instead of the screen's. The font
        // is rebuilt from family and point size alone, and 10 is added before the fraction is cut
        // off: an advance of 200.6 gives a width of 210.
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        const QFontMetricsF fm(QFont(label.font().family(), label.font().pointSize()), &scratch);
        QCOMPARE(label.width(), int(std::trunc(fm.horizontalAdvance(label.text()) + 10)));
        QCOMPARE(label.height(), int(std::trunc(fm.height() + 10)));
        Shot(&label, "linklabel-rest");

        Enter(&label);
        QCOMPARE(Ink(label), QColor(0, 128, 255));
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor); // untouched by default
        QVERIFY(label.toolTip().isEmpty());
        Shot(&label, "linklabel-hover");
        Leave(&label);
        QCOMPARE(Ink(label), QColor(0, 0, 255));
    }

    // Bold and italic widen the drawn text but not the label, since only the family and point size
    // go into the measurement.
    void boldTextIsMeasuredPlain()
    {
        LinkLabel plain("Nutzungsbedingungen");
        LinkLabel bold("Nutzungsbedingungen");
        QFont f = bold.font();
        f.setBold(true);
        f.setItalic(true);
        bold.setFont(f);
        plain.show();
        bold.show();
        QCOMPARE(bold.size(), plain.size());
    }

    void longTextWrapsAt2000ForTheHeight()
    {
        LinkLabel label(QString("wort ").repeated(600));
        label.show();
        // The 2000 limit counts for the height only. The width still follows the single unwrapped
        // line of 3000 characters, while the height has room for more than two lines.
        QVERIFY(label.width() > 2000);
        QVERIFY(label.height() > 2 * QFontMetrics(label.font()).height());
    }

    void releasePosition_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("opens");
        QTest::newRow("first pixel inside") << QPoint(1, 1) << true;
        QTest::newRow("middle") << QPoint(20, 8) << true;
        // Position 0 is already outside in both directions, whereas (1, 1) opens the link. A
        // release must lie strictly between 0 and the label's size.
        QTest::newRow("left edge column") << QPoint(0, 5) << false;
        QTest::newRow("top edge row") << QPoint(5, 0) << false;
        QTest::newRow("right edge") << QPoint(-1, 5) << false;  // -1: the label's width
        QTest::newRow("bottom edge") << QPoint(5, -1) << false; // -1: the label's height
        QTest::newRow("moved out") << QPoint(500, 300) << false;
    }
    void releasePosition()
    {
        QFETCH(QPoint, release);
        QFETCH(bool, opens);
        LinkLabel label("Hilfe");
        label.URL = "https://example.org/help";
        label.show();
        // Filled in after show(), when the size is known. Pixels run from 0 to width - 1, so x =
        // width is the first column past the right edge.
        if (release.x() == -1)
            release.setX(label.width());
        if (release.y() == -1)
            release.setY(label.height());
        QSignalSpy up(&label, &LinkLabel::MouseUp);
        Enter(&label);
        // The press is at the same inside point in every row, so the release position alone
        // decides whether the address opens.
        Send(&label, QEvent::MouseButtonPress, {3, 3});
        QCOMPARE(Ink(label), QColor(0, 128, 255));
        Send(&label, QEvent::MouseButtonRelease, release);
        QCOMPARE(browser.opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(browser.opened.first(), QUrl("https://example.org/help"));
        // Back to the link colour, even with the pointer still over the label.
        QCOMPARE(Ink(label), QColor(0, 0, 255));
        // MouseUp is emitted even when the release opens nothing, and it carries the release
        // position unchanged.
        QCOMPARE(up.count(), 1);
        QCOMPARE(up.first().at(0).toInt(), release.x());
    }

    void underlineRules_data()
    {
        QTest::addColumn<bool>("lineMouseover");
        QTest::addColumn<bool>("underlineLink");
        QTest::addColumn<bool>("fromLayout");
        QTest::addColumn<QString>("expected"); // underline at rest, hovered, after leaving
        // With LineMouseover off, UnderlineLink overrides the layout's font from the start. The
        // layout flag is set the opposite way in this row and the next to prove it.
        QTest::newRow("always underlined") << false << true << false << "111";
        QTest::newRow("never underlined") << false << false << true << "000";
        // With LineMouseover on, the layout's underline stays until the pointer first comes and
        // goes. Leaving then switches it off instead of restoring it, hence 110.
        QTest::newRow("only on hover") << true << true << true << "110";
        QTest::newRow("hover without underline") << true << false << false << "000";
    }
    void underlineRules()
    {
        QFETCH(bool, lineMouseover);
        QFETCH(bool, underlineLink);
        QFETCH(bool, fromLayout);
        QFETCH(QString, expected);
        LinkLabel label("Link");
        QFont f = label.font();
        f.setUnderline(fromLayout); // what the window's layout gave it
        label.setFont(f);
        label.LineMouseover = lineMouseover;
        label.UnderlineLink = underlineLink;
        label.show();
        // Collecting the three states in one string makes a failure show the whole sequence at
        // once.
        QString seen;
        seen += label.font().underline() ? '1' : '0';
        Enter(&label);
        seen += label.font().underline() ? '1' : '0';
        Leave(&label);
        seen += label.font().underline() ? '1' : '0';
        QCOMPARE(seen, expected);
    }

    void hoverCursorAndTooltip()
    {
        LinkLabel label("Link");
        label.URL = "https://example.org/terms";
        // Both extras are off by default, as the first test shows, and must be set before the
        // pointer enters, which is when the cursor and tooltip are checked.
        label.MousePointer = true;
        label.ShowTooltipURL = true;
        label.show();
        QSignalSpy enter(&label, &LinkLabel::MouseEnter);
        QSignalSpy exit(&label, &LinkLabel::MouseExit);
        Enter(&label);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label.toolTip(), QStringLiteral("https://example.org/terms"));
        Leave(&label);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(exit.count(), 1);
    }

    void pressIsTakenWhateverTheHolderAnswers()
    {
        LinkLabel label("Link");
        label.URL = "https://example.org";
        label.show();
        QSignalSpy down(&label, &LinkLabel::MouseDown);
        // A fractional position is truncated, as for the release.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(4.7, 4.7), label.mapToGlobal(QPointF(4.7, 4.7)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // A new event starts out accepted. Clearing the flag first means the check below shows
        // that delivering the press set it.
        press.ignore();
        QCoreApplication::sendEvent(&label, &press);
        QVERIFY(press.isAccepted());
        QCOMPARE(down.count(), 1);
        // Rounding 4.7 would give 5, so this value tells truncation and rounding apart.
        QCOMPARE(down.first().at(0).toInt(), 4);
    }
};

VELTRANO_TEST_MAIN(TestWidgetsLinkLabel)
#include "tst_widgets_linklabel.moc"
