/*
 * Checks how a label turns simple HTML into rows, measures and draws them, records their links and
 * answers the mouse, and then how its static picture effects resize, blur and mask. Expected sizes
 * are computed from the metrics of the application's font, so the numbers hold whatever that font
 * is. Drawing is what fills Links(), and LinkFromXY() answers from that list, so the link tests
 * draw or grab the label before they look. DrawHTMLTextRow() gives links their horizontal extent
 * and row number; DrawHTMLText() adds their vertical place within the label.
 */
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "support/TestMain.h"
#include "support/WidgetTestKit.h"
#include "widgets/RaziduzoHTMLLabel.h"

namespace {

// Width of a plain text in the label's default font (12 pixels at scale 1), as the label
// measures it: its start of 2 plus every character's advance.
double plainWidth(const QString& text, bool bold = false, int pixels = 12)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    const QFontMetricsF m(font);
    // Callers that want the bare advance of some characters take this 2 off again, and those that
    // add two results take it off once, since a row has only one start.
    double w = 2;
    // Advances are added one by one instead of measuring the string as a whole, which could
    // include kerning between neighbours and differ from the label's own sum.
    for (const QChar c : text)
        w += m.horizontalAdvance(c);
    return w;
}

double lineHeight(int pixels = 12)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return QFontMetricsF(font).height();
}

// Whether a picture holds a pixel close to the colour.
bool hasColour(const QImage& picture, QColor colour)
{
    // The picture's background is transparent, and a transparent pixel reads as black. Without the
    // alpha test below, a search for black would succeed on an empty picture. The margin of 40 per
    // channel lets smoothed glyph edges vary: for pure red, 216, 39, 39 still counts.
    const QImage p = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const QColor c = QColor::fromRgba(p.pixel(x, y));
            if (c.alpha() > 200 && qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                && qAbs(c.blue() - colour.blue()) < 40)
                return true;
        }
    }
    return false;
}

} // namespace

class TestHtmlLabel : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndSetters()
    {
        RaziduzoHTMLLabel label;
        QVERIFY(label.Text().isEmpty());
        QCOMPARE(label.TextAlign(), 0);
        QCOMPARE(label.TextAlignVertical(), 0);
        QCOMPARE(label.LinkColor(), QColor(Qt::black));
        QCOMPARE(label.LineSpacing(), 1.0);
        QCOMPARE(label.CharacterSpacing(), 1.0);
        // Line spacing does not go below 1, so the 0.5 leaves it there, while character spacing
        // below 1 is taken as given. The later tests on tight spacing depend on that.
        label.setLineSpacing(0.5);
        QCOMPARE(label.LineSpacing(), 1.0);
        label.setLineSpacing(3);
        QCOMPARE(label.LineSpacing(), 3.0);
        label.setCharacterSpacing(0.25);
        QCOMPARE(label.CharacterSpacing(), 0.25);
    }

    void prepText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("br") << "A<br>B" << QStringList{"A", "B"};
        QTest::newRow("closing br") << "A</br>B" << QStringList{"A", "B"};
        QTest::newRow("br with blank") << "A<br />B" << QStringList{"A", "B"};
        QTest::newRow("br self-closed") << "A<br/>B" << QStringList{"A", "B"};
        QTest::newRow("capitals") << "A<BR>B" << QStringList{"A", "B"};
        // An empty line turns into a row with one blank. A row with no characters has height 0, as
        // rowHeight() checks, so without the blank the line would vanish from the layout.
        QTest::newRow("empty line") << "A<br><br>B" << QStringList{"A", " ", "B"};
        QTest::newRow("two empty lines") << "A<br><br><br>B" << QStringList{"A", " ", " ", "B"};
        // Line ends in the source text are removed without putting a blank in their place; only a
        // br makes a new row.
        QTest::newRow("line end joins") << "A\r\nB" << QStringList{"AB"};
        QTest::newRow("lone CR and LF") << "A\rB\nC" << QStringList{"ABC"};
        QTest::newRow("trailing break") << "A<br>" << QStringList{"A", ""};
    }
    void prepText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        RaziduzoHTMLLabel label;
        label.setText(text);
        label.PrepText();
        QCOMPARE(label.WorkText().split(QLatin1Char('\n')), rows);
    }

    // Digits are read in pairs after an optional hash, and what is missing or unreadable counts as
    // 0. So "#12" gives 18, 0, 0, and a lone F gives 15, not 255. With the &H prefix the prefix
    // itself is the first pair: it reads as 0, FF and 80 move to green and blue, and the last pair
    // is ignored.
    void hexToRgb_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("hash") << "#FF8000" << QColor(255, 128, 0);
        QTest::newRow("lower case") << "ff8000" << QColor(255, 128, 0);
        QTest::newRow("short") << "#12" << QColor(18, 0, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
        QTest::newRow("extra digits") << "#FF8000AA" << QColor(255, 128, 0);
        QTest::newRow("basic prefix") << "&HFF8000" << QColor(0, 255, 128);
        QTest::newRow("half a pair") << "#F" << QColor(15, 0, 0);
        QTest::newRow("not hex") << "zz80zz" << QColor(0, 128, 0);
    }
    void hexToRgb()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(RaziduzoHTMLLabel::HexToRGB(text), colour);
    }

    // The list holds open tags with their attributes, in the order they were opened. Removing a
    // name compares it without regard to letter case or attributes and takes out the last match,
    // so from b, i, b the first b stays. A name that is not open changes nothing. The list is
    // changed in place.
    void removeFromArray_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("link") << QStringList{"b", "a href=x", "i"} << "a" << QStringList{"b", "i"};
        QTest::newRow("last of two") << QStringList{"b", "i", "b"} << "b" << QStringList{"b", "i"};
        QTest::newRow("not open") << QStringList{"b", "i", "b"} << "u" << QStringList{"b", "i", "b"};
        QTest::newRow("font") << QStringList{"font size=3", "b", "font color=#f00"} << "FONT"
                              << QStringList{"font size=3", "b"};
        QTest::newRow("case") << QStringList{"B"} << "b" << QStringList{};
    }
    void removeFromArray()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, name);
        QFETCH(QStringList, left);
        RaziduzoHTMLLabel::RemoveFromArray(tags, name);
        QCOMPARE(tags, left);
    }

    // Bold, closing and unknown tags, read through the width they give a row.
    void rowStyleByWidth_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<double>("width");
        // The bare advances of one y, so they can be added to the width of xz, which already holds
        // the start of 2.
        const double bold = plainWidth(QStringLiteral("y"), true) - 2;
        const double plain = plainWidth(QStringLiteral("y")) - 2;
        const double xz = plainWidth(QStringLiteral("xz"));
        QTest::newRow("bold middle") << "x<b>y</b>z" << xz + bold;
        QTest::newRow("capital tag") << "x<B>y</B>z" << xz + bold;
        // One closing tag ends only one of the two opened, so the y is still bold. This is
        // RemoveFromArray() at work within a row.
        QTest::newRow("opened twice") << "<b><b>x</b>y" << plainWidth("xy", true);
        QTest::newRow("stray close") << "x</b>y" << plainWidth("xy");
        QTest::newRow("span") << "x<span>y</span>z" << plainWidth("xyz");
        QTest::newRow("empty tag") << "a<>b" << plainWidth("a>b");
        // Bold is recognised only when the tag is the bare letter; with an attribute the y keeps
        // its plain width.
        QTest::newRow("bold with attribute") << "x<b class=1>y</b>z" << xz + plain;
        QTest::newRow("unclosed lt") << "a<b" << plainWidth("a<b");
        // A "<" that no ">" follows is measured as text, even after a proper tag. The bold a and
        // the plain "<i" are computed separately, so one start of 2 is taken off.
        QTest::newRow("unclosed lt after tag") << "<b>a</b><i" << plainWidth("a", true) + plainWidth("<i") - 2;
        QTest::newRow("empty") << "" << 2.0;
        QTest::newRow("markup only") << "<b></b>" << 2.0;
    }
    void rowStyleByWidth()
    {
        QFETCH(QString, row);
        QFETCH(double, width);
        RaziduzoHTMLLabel label;
        QVERIFY(qAbs(label.GetHTMLTextWidth(row) - width) < 0.01);
    }

    // Italic slants the glyph, underline adds a line under the baseline.
    void italicAndUnderline()
    {
        // Each picture is drawn with the same limit and start, so differences come from the style
        // alone.
        RaziduzoHTMLLabel label;
        const QImage plain = label.DrawHTMLTextRow(QStringLiteral("MM"), 500, 0, 0, 0);
        const QImage italic = label.DrawHTMLTextRow(QStringLiteral("<i>MM</i>"), 500, 0, 0, 0);
        const QImage underlined = label.DrawHTMLTextRow(QStringLiteral("<U>MM</U>"), 500, 0, 0, 0);
        QCOMPARE(italic.size(), plain.size());
        QVERIFY(italic != plain);
        QFont font = QApplication::font();
        font.setPixelSize(12);
        // The first pixel row to search, one below the baseline so that smoothed glyph bottoms do
        // not count. M has no descender, which is why the plain picture must give 0 there and
        // whatever remains is the underline.
        const int below = int(QFontMetricsF(font).ascent()) + 1;
        auto inkBelowBaseline = [below](const QImage& picture) {
            const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
            int ink = 0;
            for (int y = below; y < argb.height(); ++y)
                for (int x = 0; x < argb.width(); ++x)
                    ink += qAlpha(argb.pixel(x, y)) > 100 ? 1 : 0;
            return ink;
        };
        QCOMPARE(inkBelowBaseline(plain), 0);
        QVERIFY(inkBelowBaseline(underlined) > 5);
    }

    void fontTag()
    {
        RaziduzoHTMLLabel label;
        const QString row = QStringLiteral("<font size=20 color=#FF0000 face=\"Liberation Serif\">MM</font>");
        // A quoted face of two words names the font by its first word alone; what
        // matters is that drawing and measuring agree.
        QFont font = QApplication::font();
        font.setFamily(QStringLiteral("Liberation"));
        font.setPixelSize(20);
        const QFontMetricsF m(font);
        // Two advances of M in the named font plus the start of 2. The face has to reach the
        // measuring as well as the drawing, or rows would be cut or placed wrongly.
        QVERIFY(qAbs(label.GetHTMLTextWidth(row) - (2 + 2 * m.horizontalAdvance(QLatin1Char('M')))) < 0.01);
        QVERIFY(qAbs(label.GetHTMLTextHeight(row) - m.height()) < 0.01);
        const QImage picture = label.DrawHTMLTextRow(row, 1000, 0, 0, 0);
        QVERIFY(!picture.isNull());
        QVERIFY(hasColour(picture, Qt::red));
        // The default text colour is black, so finding none shows that the tag's colour covers
        // both characters.
        QVERIFY(!hasColour(picture, Qt::black));

        // A size in single quotes is the same size for the measure as for the drawing.
        QCOMPARE(label.GetHTMLTextHeight(QStringLiteral("<font size='20'>M</font>")),
                 label.GetHTMLTextHeight(QStringLiteral("<font size=20>M</font>")));
        // A size that is no number keeps the default size.
        QCOMPARE(label.GetHTMLTextHeight(QStringLiteral("<font size=big>M</font>")), lineHeight());
    }

    // A row is as high as the tallest font that draws a character in it, times the line spacing;
    // tags alone add nothing. With a 24 pixel letter and spacing 1.25 that is 1.25 times the
    // height of the 24 pixel font. Reading stops at a line feed, so the 40 pixel font after it
    // does not count.
    void rowHeight_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("height");
        QTest::newRow("empty") << "" << 1.0 << 0.0;
        QTest::newRow("markup only") << "<b></b>" << 1.0 << 0.0;
        QTest::newRow("plain") << "abc" << 1.0 << lineHeight();
        QTest::newRow("spaced") << "abc" << 1.25 << lineHeight() * 1.25;
        QTest::newRow("larger font") << "a<font size=24>b</font>" << 1.25 << lineHeight(24) * 1.25;
        QTest::newRow("link same as text") << "a<a href=x>b</a>" << 1.0 << lineHeight();
        QTest::newRow("line feed ends") << "a\n<font size=40>b</font>" << 1.0 << lineHeight();
    }
    void rowHeight()
    {
        QFETCH(QString, row);
        QFETCH(double, spacing);
        QFETCH(double, height);
        RaziduzoHTMLLabel label;
        label.setLineSpacing(spacing);
        QVERIFY(qAbs(label.GetHTMLTextHeight(row) - height) < 0.01);
    }

    // The result is a whole number with the fraction cut off, 9.9 giving 9, and it does not fall
    // below 0, so an empty list and a negative value both give 0.
    void largest_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("largest");
        QTest::newRow("two") << QList<double>{2.7, 9.9} << 9;
        QTest::newRow("empty") << QList<double>{} << 0;
        QTest::newRow("negative") << QList<double>{-3.5} << 0;
    }
    void largest()
    {
        QFETCH(QList<double>, values);
        QFETCH(int, largest);
        QCOMPARE(RaziduzoHTMLLabel::GetLargest(values), largest);
    }

    // The text measures 3 * w + 2. With a limit 8 wider than that, the result is the measured
    // width less 1, cut to a whole number; with only 2 to spare, the limit itself comes back. For
    // w = 10 the limits 40 and 34 give 31 and 34.
    void widthAgainstLimit()
    {
        RaziduzoHTMLLabel label;
        const double w = plainWidth(QStringLiteral("W")) - 2;
        QCOMPARE(label.GetHTMLTextWidth2(QStringLiteral("WWW"), 3 * w + 10), double(int(3 * w + 1)));
        QCOMPARE(label.GetHTMLTextWidth2(QStringLiteral("WWW"), 3 * w + 4), 3 * w + 4);
    }

    // A row without visible characters, or with no width to draw in, gives a null picture, so
    // callers have to expect one. Otherwise the picture is as wide as the text or the limit,
    // whichever is smaller, cut to whole pixels: 50.7 becomes 50. A row too long is cut, not
    // wrapped.
    void rowPicture()
    {
        RaziduzoHTMLLabel label;
        QVERIFY(label.DrawHTMLTextRow(QString(), 100, 0, 0, 0).isNull());
        QVERIFY(label.DrawHTMLTextRow(QStringLiteral("<b></b>"), 100, 0, 0, 0).isNull());
        QVERIFY(label.DrawHTMLTextRow(QStringLiteral("abc"), 0, 0, 0, 0).isNull());
        const QString longRow = QStringLiteral("a rather long row of text that does not fit");
        const QImage cut = label.DrawHTMLTextRow(longRow, 50.7, 0, 0, 0);
        QCOMPARE(cut.width(), 50);
        QCOMPARE(cut.height(), int(lineHeight()));
        const QImage whole = label.DrawHTMLTextRow(QStringLiteral("abc"), 500, 0, 0, 0);
        QCOMPARE(whole.width(), int(plainWidth(QStringLiteral("abc"))));
        QVERIFY(hasColour(whole, Qt::black));
    }

    // Whatever the spacing, the drawn characters stay inside the row's picture.
    void characterSpacingKeepsTextInside()
    {
        RaziduzoHTMLLabel label;
        label.setCharacterSpacing(0.5);
        const QImage picture = label.DrawHTMLTextRow(QStringLiteral("<a href=x>MMMM</a>"), 500, 0, 0, 0);
        QCOMPARE(label.Links().size(), 1);
        QVERIFY(label.Links().first().X2 <= picture.width());
        label.setCharacterSpacing(2);
        const QImage wide = label.DrawHTMLTextRow(QStringLiteral("MMMM"), 500, 0, 0, 0);
        QVERIFY(wide.width() > picture.width() * 3);
        // The last character is drawn, not cut off: its right half has ink.
        const QImage argb = wide.convertToFormat(QImage::Format_ARGB32);
        bool inkRight = false;
        // At even spacing the fourth of four characters starts about three quarters along, so ink
        // from there on can only come from the last one.
        for (int x = wide.width() * 3 / 4; x < wide.width() && !inkRight; ++x)
            for (int y = 0; y < wide.height(); ++y)
                inkRight = inkRight || qAlpha(argb.pixel(x, y)) > 100;
        QVERIFY(inkRight);
    }

    // Tighter spacing never makes the row narrower than its last character reaches.
    void tightSpacingKeepsTheLastCharacter_data()
    {
        QTest::addColumn<double>("spacing");
        QTest::newRow("0.25") << 0.25;
        QTest::newRow("0.5") << 0.5;
        QTest::newRow("0.9") << 0.9;
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
    }
    void tightSpacingKeepsTheLastCharacter()
    {
        QFETCH(double, spacing);
        RaziduzoHTMLLabel label;
        label.setCharacterSpacing(spacing);
        const double advance = plainWidth(QStringLiteral("M")) - 2;
        // Three spaced advances, then the whole last glyph.
        const double reach = 3 * advance * spacing + advance;
        QVERIFY2(label.GetHTMLTextWidth(QStringLiteral("MMMM")) >= reach,
                 qPrintable(QString::number(label.GetHTMLTextWidth(QStringLiteral("MMMM")))));
        const QImage picture = label.DrawHTMLTextRow(QStringLiteral("MMMM"), 500, 0, 0, 0);
        QVERIFY(picture.width() >= int(reach));
    }

    // Absurd sizes in the markup are held to the largest font a label draws.
    void hugeFontSizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::newRow("exponent") << "1e10";
        QTest::newRow("digits") << "10000000000";
        // This value does not fit an int, so the size has to be limited while it is still a
        // floating-point number; converting it first would be undefined.
        QTest::newRow("beyond int") << "1e300";
        QTest::newRow("just above") << "2001";
    }
    void hugeFontSizes()
    {
        QFETCH(QString, size);
        RaziduzoHTMLLabel label;
        const QString row = QStringLiteral("<font size=%1>M</font>").arg(size);
        QCOMPARE(label.GetHTMLTextHeight(row), lineHeight(2000));
        QVERIFY(std::isfinite(label.GetHTMLTextWidth(row)));
        label.resize(200, 100);
        label.setText(row);
        // Grabbing paints the label, so the limit is exercised on the drawing path as well as in
        // the measuring above.
        label.grab();
    }

    void linkRecords_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("urls");
        QTest::newRow("one") << "see <a href=http://a.example>here</a>" << QStringList{"http://a.example"};
        QTest::newRow("quoted") << "<a href=\"http://q.example\">q</a>" << QStringList{"http://q.example"};
        QTest::newRow("second equals cut")
            << "<a href=http://x.example/?a=b>x</a>" << QStringList{"http://x.example/?a"};
        QTest::newRow("two links") << "<a href=one>1</a> and <a href=two>2</a>" << QStringList{"one", "two"};
        QTest::newRow("never closed") << "<a href=open>open" << QStringList{};
        QTest::newRow("no address") << "<a name=anchor>text</a>" << QStringList{};
        QTest::newRow("empty address") << "<a href=>text</a>" << QStringList{};
        QTest::newRow("closed by abbr") << "<a href=ab>x</abbr>y" << QStringList{"ab"};
        QTest::newRow("no visible text") << "<a href=none></a>" << QStringList{};
        QTest::newRow("capital tags") << "<A HREF=caps>x</A>" << QStringList{"caps"};
    }
    void linkRecords()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, urls);
        RaziduzoHTMLLabel label;
        // The 7 is the row number and has to come back in each link. Y1 and Y2 stay 0, because a
        // row drawn alone does not know its place in the label; DrawHTMLText() supplies that.
        label.DrawHTMLTextRow(row, 1000, 0, 0, 7);
        QStringList found;
        for (const RaziduzoHTMLLabel::Link& link : label.Links()) {
            found << link.URL;
            QCOMPARE(link.Row, 7);
            QCOMPARE(link.Y1, 0);
            QCOMPARE(link.Y2, 0);
            // A link is recorded when it is closed and has some width, so one left open and one
            // without visible text are absent from the list.
            QVERIFY(link.X1 < link.X2);
        }
        QCOMPARE(found, urls);
    }

    void linkGeometryAndColour()
    {
        RaziduzoHTMLLabel label;
        label.setLinkColor(QColor(0, 0, 255));
        const QImage picture = label.DrawHTMLTextRow(QStringLiteral("ab<a href=u>cd</a>"), 1000, 0, 0, 0);
        QCOMPARE(label.Links().size(), 1);
        const RaziduzoHTMLLabel::Link link = label.Links().first();
        // The 2 comes off because link positions count from the start of the text, not from the
        // edge of the measured width.
        QVERIFY(qAbs(link.X1 - (plainWidth("ab") - 2)) < 0.01);
        QVERIFY(qAbs(link.X2 - (plainWidth("abcd") - 2)) < 0.01);
        QVERIFY(hasColour(picture, QColor(0, 0, 255)));
        // A font colour opened inside a link colours the rest of the link.
        RaziduzoHTMLLabel inner;
        inner.setLinkColor(QColor(0, 0, 255));
        const QImage red = inner.DrawHTMLTextRow(QStringLiteral("<a href=u><font color=#FF0000>MM</font></a>"), 1000, 0,
                                                 0, 0);
        QVERIFY(hasColour(red, Qt::red));
        QVERIFY(!hasColour(red, QColor(0, 0, 255)));
    }

    void blockLayout_data()
    {
        QTest::addColumn<int>("vertical");
        QTest::addColumn<int>("labelHeight");
        QTest::newRow("top") << 0 << 100;
        QTest::newRow("middle") << 1 << 100;
        QTest::newRow("middle, too tall") << 1 << 10;
        QTest::newRow("bottom") << 2 << 100;
    }
    // Rows are stacked by whole pixels, so the height is cut before it is multiplied. With rows of
    // 14 the block is 42 high: in a label of 100 it starts at 0, 29 or 58. In a label of 10 the
    // middle start is negative, -16, and the block sticks out at the top and bottom alike.
    void blockLayout()
    {
        QFETCH(int, vertical);
        QFETCH(int, labelHeight);
        RaziduzoHTMLLabel label;
        label.resize(200, labelHeight);
        label.setTextAlignVertical(vertical);
        label.setText(QStringLiteral("<a href=a>A</a><br><br><a href=b>B</a>"));
        const QImage block = label.DrawHTMLText(200, labelHeight);
        QCOMPARE(block.size(), QSize(200, labelHeight));
        const int row = int(lineHeight());
        const int blockHeight = 3 * row; // A, the blank row, B
        int top = 0;
        if (vertical == 1)
            top = int((labelHeight - double(blockHeight)) / 2);
        else if (vertical == 2)
            top = labelHeight - blockHeight;
        QCOMPARE(label.Links().size(), 2);
        QCOMPARE(label.Links()[0].Row, 0);
        QCOMPARE(label.Links()[0].Y1, top);
        QCOMPARE(label.Links()[0].Y2, top + row);
        // The blank row holds no link but still takes up a row number and a full row height, so B
        // is in row 2.
        QCOMPARE(label.Links()[1].Row, 2);
        QCOMPARE(label.Links()[1].Y1, top + 2 * row);
        QCOMPARE(label.Links()[1].Y2, top + 3 * row);
    }

    void horizontalAlignment_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("default") << 0 << true;
        QTest::newRow("left") << 1 << true;
        QTest::newRow("centre") << 2 << true;
        QTest::newRow("right") << 3 << true;
        // An unknown alignment draws no text, yet the link is still recorded, which is why only
        // its count is checked in that case.
        QTest::newRow("unknown") << 9 << false;
    }
    void horizontalAlignment()
    {
        QFETCH(int, align);
        QFETCH(bool, drawn);
        RaziduzoHTMLLabel label;
        label.resize(200, 40);
        label.setTextAlign(align);
        label.setText(QStringLiteral("<a href=x>MMM</a>"));
        const QImage block = label.DrawHTMLText(200, 40);
        const int rowWidth = int(plainWidth(QStringLiteral("MMM")));
        double x = 0;
        // Alignment uses the full label width of 200. A row 32 wide starts at 84 when centred and
        // at 168 on the right. The drawing position is cut to whole pixels, and the link has to
        // move by the same amount.
        if (align == 2)
            x = 200 / 2.0 - rowWidth / 2.0;
        else if (align == 3)
            x = 200 - rowWidth;
        QCOMPARE(hasColour(block, Qt::black), drawn);
        QCOMPARE(label.Links().size(), 1);
        if (drawn) {
            // The link stays under its text.
            QCOMPARE(label.Links()[0].X1, double(int(x)));
            QVERIFY(qAbs(label.Links()[0].X2 - (int(x) + int(plainWidth("MMM") - 2))) < 1.0);
        }
    }

    void limitIsTwentyPointsNarrower()
    {
        RaziduzoHTMLLabel label;
        label.resize(60, 30);
        label.setText(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
        label.PrepText();
        const QImage block = label.DrawHTMLText(60, 30);
        // The row is cut at 40 pixels: nothing is drawn in the last 20.
        const QImage argb = block.convertToFormat(QImage::Format_ARGB32);
        for (int x = 40; x < 60; ++x)
            for (int y = 0; y < 30; ++y)
                QCOMPARE(qAlpha(argb.pixel(x, y)), 0);
        // At a width of 20 nothing is left for the text after the 20 are taken off, so there is an
        // empty picture and no link. Only a label without any width gives a null picture.
        RaziduzoHTMLLabel narrow;
        narrow.resize(20, 30);
        narrow.setText(QStringLiteral("<a href=x>M</a>"));
        const QImage empty = narrow.DrawHTMLText(20, 30);
        QVERIFY(!empty.isNull());
        QVERIFY(narrow.Links().isEmpty());
        QVERIFY(narrow.DrawHTMLText(0, 30).isNull());
    }

    void pressOnLink()
    {
        QWidget window;
        window.resize(300, 100);
        RaziduzoHTMLLabel label(&window);
        label.setGeometry(0, 0, 300, 100);
        label.setText(QStringLiteral("Go <a href=https://one.example>one</a> or <a href=two>two</a><br>no link"));
        QSignalSpy clicks(&label, &RaziduzoHTMLLabel::LinkClick);
        // Before the first painting nothing can be hit.
        QVERIFY(!label.LinkFromXY(int(plainWidth("Go ")), 2));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        label.grab();
        QCOMPARE(label.Links().size(), 2);
        // Copies, because each painting rebuilds the list; the first link's position is used again
        // below after the text and its links have been replaced.
        const RaziduzoHTMLLabel::Link first = label.Links()[0];
        const RaziduzoHTMLLabel::Link second = label.Links()[1];

        QTest::mouseMove(&label, QPoint(int(first.X1) + 2, 3));
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(int(first.X1) + 2, 3));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(int(first.X1) + 2, 3));
        // The press alone raises the signal; the release that followed has not added a second one.
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("https://one.example"));
        // The lower right corner of the link still counts as part of it.
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(int(second.X2), second.Y2));
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(clicks.at(1).at(0).toString(), QStringLiteral("two"));

        // Under the text, in the second row: nothing.
        QTest::mouseMove(&label, QPoint(5, int(lineHeight()) + 4));
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, int(lineHeight()) + 4));
        QCOMPARE(clicks.size(), 2);

        // A new text is only hit-tested after it has been painted.
        label.setText(QStringLiteral("plain"));
        // The old link still answers here, since setText() leaves the recorded links alone until
        // the next painting replaces them.
        QVERIFY(label.LinkFromXY(int(first.X1) + 2, 3));
        label.grab();
        QVERIFY(!label.LinkFromXY(int(first.X1) + 2, 3));
    }

    // The edges are inclusive, so neighbouring links share them, and the search returns the first
    // match in drawing order. The right edge of a is the left edge of b, and its bottom is the top
    // of c. With rows of 14, y = 14 still gives a and y = 15 gives c.
    void edgesBelongToTheFirstLink()
    {
        RaziduzoHTMLLabel label;
        label.resize(300, 100);
        label.setText(QStringLiteral("<a href=a>AAA</a><a href=b>BBB</a><br><a href=c>AAA</a>"));
        label.DrawHTMLText(300, 100);
        QCOMPARE(label.Links().size(), 3);
        const RaziduzoHTMLLabel::Link a = label.Links()[0];
        QCOMPARE(label.LinkFromXY(int(a.X2), 2)->URL, QStringLiteral("a"));
        QCOMPARE(label.LinkFromXY(int(a.X1), a.Y2)->URL, QStringLiteral("a"));
        QCOMPARE(label.LinkFromXY(int(a.X1), a.Y2 + 1)->URL, QStringLiteral("c"));
    }

    void openRaisedOnce()
    {
        // The spy is in place before the first show(), which is the one that raises the signal;
        // hiding the label and showing it again does not.
        RaziduzoHTMLLabel label;
        QSignalSpy opened(&label, &RaziduzoHTMLLabel::Open);
        label.show();
        label.hide();
        label.show();
        QCOMPARE(opened.size(), 1);
    }

    void zeroSizeDrawsNothing()
    {
        RaziduzoHTMLLabel label;
        label.resize(0, 0);
        label.setText(QStringLiteral("<a href=x>x</a>"));
        label.grab();
        QVERIFY(label.Links().isEmpty());
        QVERIFY(!label.LinkFromXY(0, 0));
    }

    void screenshot()
    {
        QWidget window;
        window.resize(420, 160);
        window.setAutoFillBackground(true);
        RaziduzoHTMLLabel label(&window);
        label.setGeometry(10, 10, 400, 140);
        label.setLinkColor(QColor(0, 102, 204));
        label.setTextAlign(RaziduzoHTMLLabel::AlignCenter);
        label.setTextAlignVertical(RaziduzoHTMLLabel::Middle);
        label.setText(QStringLiteral("Plain, <b>bold</b>, <i>italic</i>, <u>underlined</u><br>"
                                     "<font face=Liberation size=18 color=#C00000>Liberation 18 red</font> and "
                                     "<font size=9 color=#008000>small green</font><br><br>"
                                     "Open <a href=https://example.org/help>the help page</a> now."));
        saveScreenshot(window, QStringLiteral("htmllabel"));
        const QImage shot = window.grab().toImage();
        QVERIFY(hasColour(shot, QColor(0xC0, 0, 0)));
        QVERIFY(hasColour(shot, QColor(0, 102, 204)));
        QCOMPARE(label.Links().size(), 1);
    }

    // --- picture effects ---

    void effectsReturnTheSourceItself()
    {
        // Equal cache keys mean the very same pixel data, not just equal pixels, so these calls
        // must hand the source back without copying or repainting it. That holds for radius 0 in
        // the three modes, for 100 and 0 percent, and for sizing 3, which ignores the width and
        // height given.
        QImage p(40, 30, QImage::Format_ARGB32_Premultiplied);
        p.fill(Qt::red);
        for (int mode : {0, 1, 2})
            QCOMPARE(RaziduzoHTMLLabel::Blur(p, 0, mode, 1, true).cacheKey(), p.cacheKey());
        QCOMPARE(RaziduzoHTMLLabel::Resize(p, 100, 1).cacheKey(), p.cacheKey());
        QCOMPARE(RaziduzoHTMLLabel::Resize(p, 0, 1).cacheKey(), p.cacheKey());
        QCOMPARE(RaziduzoHTMLLabel::Resize(p, 7, 9, 3).cacheKey(), p.cacheKey());
        QVERIFY(RaziduzoHTMLLabel::Resize(p, 7, 9, 4).isNull());
        QVERIFY(RaziduzoHTMLLabel::Blur(QImage(), 3, 0, 0, false).isNull());
        QVERIFY(RaziduzoHTMLLabel::MaskOfMask(QImage()).isNull());
    }

    // Sizing 0 takes the numbers as they are, 1 as percentages per side, 2 as a box to fit into.
    // Fitting keeps the proportions and only shrinks: 600 by 200 in a box of 300 by 200 is halved
    // to 300 by 100. A box without area leaves the size alone.
    void resizeSizes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("sizing");
        QTest::addColumn<QSize>("result");
        QTest::newRow("fit shrinks") << QSize(600, 200) << 300 << 200 << 2 << QSize(300, 100);
        QTest::newRow("fit keeps") << QSize(200, 100) << 300 << 200 << 2 << QSize(200, 100);
        QTest::newRow("percentages") << QSize(200, 200) << 50 << 25 << 1 << QSize(100, 50);
        QTest::newRow("exact") << QSize(20, 10) << 33 << 44 << 0 << QSize(33, 44);
        QTest::newRow("empty box") << QSize(20, 10) << 0 << -4 << 2 << QSize(20, 10);
    }
    void resizeSizes()
    {
        QFETCH(QSize, source);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, sizing);
        QFETCH(QSize, result);
        QImage p(source, QImage::Format_ARGB32_Premultiplied);
        p.fill(Qt::blue);
        QCOMPARE(RaziduzoHTMLLabel::Resize(p, width, height, sizing).size(), result);
    }

    void resizeByPercent_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("scaled") << 0;
        QTest::newRow("strips") << 1;
        QTest::newRow("smoothed") << 2;
        QTest::newRow("nearest") << 3;
    }
    void resizeByPercent()
    {
        QFETCH(int, method);
        // Odd sides show the rounding: half of 101 by 51 is 50.5 by 25.5, cut to 50 by 25.
        QImage p(101, 51, QImage::Format_ARGB32_Premultiplied);
        p.fill(Qt::green);
        p.setPixel(0, 0, qRgb(255, 0, 0));
        // copy() makes a deep copy, so a resize that wrote into the caller's pixels would show up
        // as a difference.
        const QImage before = p.copy();
        const QImage half = RaziduzoHTMLLabel::Resize(p, 50, method);
        QCOMPARE(half.size(), QSize(50, 25));
        QVERIFY(hasColour(half, Qt::green));
        // The caller's picture is left as it was.
        QCOMPARE(p, before);
        QCOMPARE(RaziduzoHTMLLabel::Resize(p, 200, method).size(), QSize(202, 102));
        // A picture too small to shrink comes back unchanged.
        QImage tiny(1, 1, QImage::Format_ARGB32_Premultiplied);
        tiny.fill(Qt::red);
        QCOMPARE(RaziduzoHTMLLabel::Resize(tiny, 25, method).size(), QSize(1, 1));
    }

    void blurSpreads_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("axes");
        QTest::newRow("full size, cross") << 1 << 0 << 1;
        QTest::newRow("full size, diagonal") << 3 << 0 << 0;
        QTest::newRow("negative radius") << -3 << 1 << 0;
        QTest::newRow("half size") << 4 << 1 << 1;
        QTest::newRow("quarter size") << 10 << 2 << 1;
    }
    void blurSpreads()
    {
        QFETCH(int, radius);
        QFETCH(int, mode);
        QFETCH(int, axes);
        QImage p(64, 64, QImage::Format_ARGB32_Premultiplied);
        p.fill(Qt::black);
        // The painter is a temporary and ends with this statement, so it no longer holds the
        // picture when that is blurred. The square covers 24 to 39 on both axes.
        QPainter(&p).fillRect(24, 24, 16, 16, Qt::white);
        const QImage blurred = RaziduzoHTMLLabel::Blur(p, radius, mode, axes, false);
        QCOMPARE(blurred.size(), p.size());
        // Light has spread past the square's edge and the square's middle has darkened less.
        const int outside = qGray(blurred.pixel(23, 32));
        const int edge = qGray(blurred.pixel(24, 32));
        const int middle = qGray(blurred.pixel(32, 32));
        QVERIFY2(outside > 0, qPrintable(QString::number(outside)));
        QVERIFY(edge < 255);
        QVERIFY(middle >= edge);
    }

    void maskOfMask()
    {
        QImage mask(3, 1, QImage::Format_RGB32);
        mask.setPixel(0, 0, qRgb(0, 0, 0));
        mask.setPixel(1, 0, qRgb(255, 255, 255));
        // The brightness of the mask turns into its opposite as alpha: black gives 255, white 0,
        // and 128 gives 255 - 128 = 127.
        mask.setPixel(2, 0, qRgb(128, 128, 128));
        const QImage p = RaziduzoHTMLLabel::MaskOfMask(mask).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(p.pixel(0, 0)), 255);
        QCOMPARE(qAlpha(p.pixel(1, 0)), 0);
        QCOMPARE(qAlpha(p.pixel(2, 0)), 127);
    }

    void averages()
    {
        QCOMPARE(RaziduzoHTMLLabel::Average({1, 2}), qint64(1));
        // The sum divided by the count is cut towards zero, so -1.5 gives -1 and not -2. An empty
        // list gives 0 and must not lead to a division by zero. Colours are averaged by channel in
        // the same way, 255 and 0 giving 127, and the alpha of 10 is left out: the result is
        // opaque.
        QCOMPARE(RaziduzoHTMLLabel::Average({-1, -2}), qint64(-1));
        QCOMPARE(RaziduzoHTMLLabel::Average({}), qint64(0));
        QCOMPARE(RaziduzoHTMLLabel::AverageColors({QColor(255, 0, 0), QColor(0, 0, 255, 10)}), QColor(127, 0, 127));
    }
};

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file and not in a header.
VELTRANO_TEST_MAIN(TestHtmlLabel)
#include "tst_htmllabel.moc"
