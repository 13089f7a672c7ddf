/*
 * Paints the accordion into an off-screen picture in device pixels and then draws that picture
 * onto the widget. A paint first places the containers, then Repaint stacks one DrawItem picture
 * per section from the scroll position down and stores each section's rectangle, which the mouse
 * code uses for hit-testing. DrawItem offers the background, expander and caption to signals, and
 * paints a part itself when the signal returns false.
 */
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "widgets/ColorHelpers.h"
#include "widgets/RaziduzoAccordion.h"
#include "widgets/RaziduzoAccordionHeader.h"

namespace {
// One arrow drawing. The table holds each direction in two sizes, and Chevron picks the entry
// whose size and direction both match.
struct ChevronShape
{
    int size;      // square picture, pixels
    bool open;     // pointing down (open) or right (closed)
    double stroke; // line width
    QPointF points[3];
};

// The expander arrows: black chevrons whose darkness is used as a mask.
// clang-format off
const ChevronShape chevrons[] = {
    {16, true, 3.0, {{2.5, 4.5}, {8.0, 10.0}, {13.5, 4.5}}},
    {16, false, 3.0, {{5.0, 1.5}, {10.5, 8.0}, {5.0, 14.5}}},
    {32, true, 6.0, {{4.0, 9.0}, {15.5, 21.0}, {27.0, 9.0}}},
    {32, false, 6.0, {{9.0, 3.0}, {21.0, 16.0}, {9.0, 29.0}}},
};
// clang-format on

QImage Chevron(bool open, double sf)
{
    // A scale of 1.25 takes the 16 pixel shape, 1.5 and 2 take the 32 pixel one; DrawItem then
    // scales it to the arrow's rectangle.
    const int size = sf < 1.5 ? 16 : 32;
    for (const ChevronShape& shape : chevrons) {
        if (shape.size != size || shape.open != open)
            continue;
        QImage glyph(size, size, QImage::Format_ARGB32_Premultiplied);
        glyph.fill(Qt::transparent);
        QPainter p(&glyph);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, shape.stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPolyline(shape.points, 3);
        return glyph;
    }
    return {};
}

QColor StateColor(bool expanded, bool hovered, const QColor& normal, const QColor& over, const QColor& open)
{
    // Open wins over hovered, so an open header does not change colour under the pointer.
    if (expanded)
        return open;
    return hovered ? over : normal;
}
} // namespace

void RaziduzoAccordion::paintEvent(QPaintEvent*)
{
    const double sf = ScaleFactor();
    const int pw = int(width() * sf);
    const int ph = int(height() * sf);
    // At least one pixel each way, because QPainter cannot paint on an empty QImage.
    picBuffer = QImage(std::max(pw, 1), std::max(ph, 1), QImage::Format_ARGB32_Premultiplied);
    picBuffer.fill(Qt::transparent);
    // Must run before Repaint, which reads the container heights that this may change.
    PositionPanels();
    Repaint();
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRect(0, 0, width(), height()), picBuffer);
    isDirty = false;
}

void RaziduzoAccordion::Repaint()
{
    const double sf = ScaleFactor();
    QPainter gb(&picBuffer);
    gb.fillRect(picBuffer.rect(), mUseCustomColors ? mBackColor : FillColor());
    // Scroll position and y are both device pixels, so no scaling is needed here.
    int y = -mScrollPosition;
    for (const auto& item : Items) {
        QWidget* container = item->ChildContainer();
        if (!container)
            continue;
        // DrawItem's picture is one pixel taller than the section. With a scale of 1.5, a header
        // of 30 and a container of 101, the picture is int(45 + 151.5 + 1) = 197 high while y
        // advances by 45 + 151 = 196, so the next section's top line covers this one's last row.
        const QImage p = DrawItem(item.get());
        gb.drawImage(QRect(0, y, picBuffer.width(), p.height()), p);
        item->X = 0;
        item->Y = y;
        item->Width = picBuffer.width();
        item->Height = p.height();
        y += int(mHeaderHeight * sf);
        y += int(container->height() * sf);
    }
    // A translucent black frame by default (transparency byte 150).
    gb.setPen(QPen(mUseCustomColors ? mBorderColor : ColorWithAlpha(QColor(0, 0, 0), 150), 1));
    gb.setBrush(Qt::NoBrush);
    // drawRect puts its right and bottom lines at x + width and y + height, hence the minus 1: a
    // picture 200 wide gets lines in columns 0 and 199. Drawn last, the frame lies over the
    // sections.
    gb.drawRect(QRect(0, 0, picBuffer.width() - 1, picBuffer.height() - 1));
}

QImage RaziduzoAccordion::DrawItem(RaziduzoAccordionItem* item)
{
    const double sf = ScaleFactor();
    const double hh = mHeaderHeight * sf;
    const int containerHeight = item->ChildContainer() ? item->ChildContainer()->height() : 0;
    QImage p(picBuffer.width(), std::max(int(hh + containerHeight * sf + 1), 1), QImage::Format_ARGB32_Premultiplied);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);

    const bool expanded = item->Expanded();
    const bool hovered = item == hoverItem;

    // Header fill.
    QColor header;
    // The section's own colours come first, then the accordion's custom ones, then the system's;
    // the caption colour below follows the same order.
    if (item->CustomColors())
        header = StateColor(expanded, hovered, item->BackgroundColor(), item->BackgroundColorOver(),
                            item->BackgroundColorExpanded());
    else if (mUseCustomColors)
        header = StateColor(expanded, hovered, mItemBackColor, mItemBackColorOver, mItemBackColorExpanded);
    else
        header = WinImmersiveColorsAvailable() ? WinImmersiveChromeColorLight() : WinMenuBackgroundColor();
    g.setPen(header);
    g.setBrush(header);
    QRect r(0, 0, p.width(), int(hh));
    // The signal returns false when nothing is connected, so the plain fill is the default.
    if (!emit DrawItemBackground(&g, item, &r))
        g.fillRect(r, header);

    // Caption font; sizes are in device pixels of the picture.
    QFont font(mFontName.isEmpty() ? this->font().family() : mFontName);
    const int size = mFontSize == 0 ? 14 : mFontSize;
    font.setPixelSize(std::max(1, int(std::lround(size * sf))));
    font.setBold(mBold);
    font.setItalic(mItalic);
    font.setUnderline(mUnderline);
    g.setFont(font);

    QColor text;
    if (item->CustomColors())
        text = StateColor(expanded, hovered, item->TextColor(), item->TextColorOver(), item->TextColorExpanded());
    else if (mUseCustomColors)
        text = StateColor(expanded, hovered, mTextColor, mTextColorOver, mTextColorExpanded);
    else
        text = SystemTextColor();
    // Runs on each paint of the section; follow writes only values that differ, so a repaint
    // without changes does not set the palette again.
    if (RaziduzoAccordionHeader* stop = Header(item))
        stop->follow(text);
    g.setPen(text);
    g.setBrush(Qt::NoBrush);

    const int pad = int(4 * sf);
    int x = int(pad * 1.2);
    const int es = int(12 * sf);

    // Expander arrow in the text colour.
    const QImage arrow = Icon_Draw(Chevron(expanded, sf), text);
    // With a scale of 1.5 and a header 45 pixels high, x is 7 and es 18, so the arrow's square
    // starts at (10, 13).
    r = QRect(int(x + 2 * sf), int(hh / 2 - es / 2.0), es, es);
    if (!emit DrawItemExpander(&g, item, &r)) {
        g.drawImage(r, arrow);
        x += es + pad;
    }

    // Icon.
    if (!item->Icon().isNull()) {
        const int iconSize = int(16 * sf);
        const QPixmap b = item->Icon().pixmap(QSize(16, 16), sf);
        if (!b.isNull()) {
            g.drawPixmap(QRect(x, int(hh / 2 - iconSize / 2.0), iconSize, iconSize), b);
            x += iconSize + pad;
        }
    }

    // Caption, centred vertically on its baseline.
    const QString caption = item->Caption();
    if (!caption.isEmpty()) {
        const QFontMetricsF fm(font, &p);
        const int w = int(fm.horizontalAdvance(caption) + 1);
        const int t = int(fm.boundingRect(QRectF(0, 0, w, 100000), Qt::TextWordWrap, caption).height());
        // drawText at a point expects the baseline, not the top of the text. With hh 30, a text
        // height of 16 and an ascent of 12 it is 15 - 8 + 12 = 19. That is also what a
        // DrawItemText handler finds as the rectangle's top, and if it returns false the caption
        // is drawn at whatever position it left there.
        const int base = int(hh / 2 - t / 2.0 + fm.ascent());
        r = QRect(x, base, w, p.height());
        if (!emit DrawItemText(&g, item, &r))
            g.drawText(QPointF(r.left(), r.top()), caption);
    }

    // Lines.
    g.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing is off by now so that one pixel lines stay sharp.
    g.setPen(QPen(DarkBevelColor(), 1));
    const int W = p.width();
    const int H = p.height();
    g.drawLine(0, 0, W, 0);
    if (expanded) {
        g.drawLine(0, 0, 0, H);
        g.drawLine(W - 1, 0, W - 1, H);
        g.drawLine(0, H - 1, W, H - 1);
    }
    // A closed section has just its top line, the next section's line closing it below; the last
    // one has no successor and needs its own bottom line.
    if (!Items.isEmpty() && Items.last().get() == item)
        g.drawLine(0, H - 1, W, H - 1);
    return p;
}

QImage RaziduzoAccordion::Icon_Draw(const QImage& glyph, const QColor& color)
{
    return TintMask(glyph, color);
}

// Makes the same choice as DrawItem does for the caption, so a change to the order or the states
// has to be made in both.
QColor RaziduzoAccordion::captionColor(const RaziduzoAccordionItem* item) const
{
    const bool expanded = item->Expanded();
    const bool hovered = item == hoverItem;
    if (item->CustomColors())
        return StateColor(expanded, hovered, item->TextColor(), item->TextColorOver(), item->TextColorExpanded());
    if (mUseCustomColors)
        return StateColor(expanded, hovered, mTextColor, mTextColorOver, mTextColorExpanded);
    return SystemTextColor();
}
