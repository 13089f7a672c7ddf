/*
 * Paints a rating control into QImages in one of three layouts: five icons in a row, an icon strip
 * with text beside it, or one icon with text below. For stars and hearts, BuildIcons renders black
 * masks at 16 and 32 pixels, tints them and stores them in StarFull, StarHalf and StarEmpty, so a
 * new style or icon colour shows only after it has run again. The Draw methods share one path: get
 * a picture in device pixels, paint it inside a scope of its own, then let FinishPicture add the
 * border and clear the corners. Lengths are written for scale factor 1 and multiplied by
 * ScaleFactor().
 */
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "widgets/ColorHelpers.h"
#include "widgets/RaziduzoRating.h"

namespace {
// Where a shape lies inside its square mask, in pixels, and how wide its outline is.
struct MaskBox
{
    int size;
    QRectF box;
    double outline;
};

const MaskBox starBoxes[] = {
    {16, QRectF(0.0, 0.7, 15.0, 13.6), 1.0},
    {32, QRectF(0.0, 0.8, 31.0, 28.5), 2.0},
};
const MaskBox heartBoxes[] = {
    {16, QRectF(0.0, 1.0, 15.0, 13.0), 1.5},
    {32, QRectF(0.0, 3.0, 31.0, 26.0), 2.5},
};

// A five-pointed star with one point straight up, filling the box.
QPainterPath StarPath(const QRectF& box)
{
    QPolygonF unit;
    // Ten points, 36 degrees apart from straight up, alternate between the outer radius 1 and the
    // inner radius 0.382.
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? 1.0 : 0.382;
        unit << QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    // The unit star spans x -0.951..0.951 and y -1..0.809.
    QPainterPath path;
    path.addPolygon(unit);
    path.closeSubpath();
    const QRectF b = path.boundingRect();
    // QTransform applies the last call first: the star moves to the origin, is scaled, then moves
    // into the box. In the 16 pixel box the top point (0, -1) lands at x 0.951 * 15 / 1.902 = 7.5
    // and y 0.7.
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / b.width(), box.height() / b.height());
    t.translate(-b.left(), -b.top());
    return t.map(path);
}

// Two lobes at the top, the point at the bottom centre.
QPainterPath HeartPath(const QRectF& box)
{
    QPainterPath unit;
    // Drawn in a unit square, starting at the notch between the lobes. The lobes stay below the
    // square's top, since a curve only leans towards its control points: halfway along the first
    // one y is (0.28 + 0.3) / 8 = 0.0725.
    unit.moveTo(0.5, 0.28);
    unit.cubicTo(0.42, 0.0, 0.0, 0.0, 0.0, 0.3);
    unit.cubicTo(0.0, 0.6, 0.35, 0.75, 0.5, 1.0);
    unit.cubicTo(0.65, 0.75, 1.0, 0.6, 1.0, 0.3);
    unit.cubicTo(1.0, 0.0, 0.58, 0.0, 0.5, 0.28);
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(unit);
}

enum class MaskKind { Fill, HalfFill, Outline };

// A black mask with anti-aliased coverage on a transparent ground.
QImage Mask(const MaskBox& box, bool heart, MaskKind kind)
{
    const QPainterPath shape = heart ? HeartPath(box.box) : StarPath(box.box);
    QImage mask(box.size, box.size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(Qt::black, box.outline);
    switch (kind) {
    case MaskKind::Fill:
        p.fillPath(shape, Qt::black);
        break;
    case MaskKind::HalfFill: {
        // The left half (left of the vertical through the top point) filled, the rest as
        // outline.
        const double middle = box.box.center().x();
        // The clip must be gone before the outline is stroked, or the right half would have no
        // outline.
        p.save();
        p.setClipRect(QRectF(0, 0, middle, box.size));
        p.fillPath(shape, Qt::black);
        p.restore();
        p.strokePath(shape, outline);
        break;
    }
    case MaskKind::Outline:
        p.strokePath(shape, outline);
        break;
    }
    return mask;
}

// Cuts towards zero, so 7.9 gives 7 and -7.9 gives -7.
int Int(double value)
{
    return int(std::trunc(value));
}
} // namespace

void RaziduzoRating::BuildIcons()
{
    // Other styles keep whatever pictures they have.
    if (mStyle != Stars && mStyle != Hearts)
        return;
    const bool heart = mStyle == Hearts;
    const MaskBox* boxes = heart ? heartBoxes : starBoxes;
    IconPicture full;
    IconPicture half;
    IconPicture empty;
    // The table's length is lost in the pointer, so this 2 must match the rows of both tables.
    for (int i = 0; i < 2; ++i) {
        const MaskBox& box = boxes[i];
        const QImage outline = TintMask(Mask(box, heart, MaskKind::Outline), mIconBorder);
        QImage f = TintMask(Mask(box, heart, MaskKind::Fill), mIconColor);
        QImage h = TintMask(Mask(box, heart, MaskKind::HalfFill), mIconColor);
        // The border colour goes over the filled shapes, covering the edge of the fill. Each
        // painter ends with its pass, before the picture is stored.
        for (QImage* picture : {&f, &h}) {
            QPainter p(picture);
            p.drawImage(0, 0, outline);
        }
        (box.size == 16 ? full.px16 : full.px32) = f;
        (box.size == 16 ? half.px16 : half.px32) = h;
        (box.size == 16 ? empty.px16 : empty.px32) = outline;
    }
    StarFull = full;
    StarHalf = half;
    StarEmpty = empty;
}

QImage RaziduzoRating::NewPicture() const
{
    const double sf = ScaleFactor();
    // At least one pixel each way, because QPainter cannot paint on an empty image. A width of 165
    // at factor 1.25 gives 206.
    QImage picture(std::max(1, Int(width() * sf)), std::max(1, Int(height() * sf)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// Outline in BorderColor, then everything outside the rounded rectangle made transparent.
void RaziduzoRating::FinishPicture(QImage& picture) const
{
    const double sf = ScaleFactor();
    const double W = picture.width();
    const double H = picture.height();
    // About 5 pixels at factor 1, in half-pixel steps: factor 1.25 gives 12 / 2 = 6.
    // NewButtonPicture uses the same formula, so fill and border share their corners.
    const double r = Int(10 * sf) / 2.0;
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(mBorderColor, sf));
    g.setBrush(Qt::NoBrush);
    // The pen straddles its path, so an inset of half its width keeps the whole border inside the
    // picture.
    g.drawRoundedRect(QRectF(sf / 2, sf / 2, W - sf, H - sf), r, r);
    QPainterPath inside;
    inside.addRoundedRect(QRectF(0, 0, W, H), r, r);
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, W, H));
    outside = outside.subtracted(inside);
    // The Draw methods fill square-cornered areas over the rounded ground; clearing makes those
    // corners transparent again, whatever was painted there.
    g.setCompositionMode(QPainter::CompositionMode_Clear);
    g.fillPath(outside, Qt::transparent);
}

QFont RaziduzoRating::TextFontFor(double sf) const
{
    QFont f = font();
    if (!mTextFont.isEmpty())
        f.setFamily(mTextFont);
    // Despite its name this is a pixel size at factor 1. 9 at factor 1.5 is 13.5 and rounds to 14;
    // the lower limit of 1 is there because Qt refuses a pixel size of 0.
    const int points = mTextSize > 0 ? mTextSize : QFontInfo(font()).pixelSize();
    f.setPixelSize(std::max(1, Int(std::lround(points * sf))));
    f.setBold(false);
    f.setItalic(false);
    return f;
}

void RaziduzoRating::DrawIcon(QPainter& g, const IconPicture& icon, int x, int y, double sf) const
{
    if (icon.isNull())
        return;
    // x and y are device pixels already; the size is scaled here, so the picture is stretched or
    // shrunk to 16 * sf whatever its own size.
    g.drawImage(QRectF(x, y, 16 * sf, 16 * sf), icon.Best(sf));
}

QImage RaziduzoRating::NewButtonPicture(const QColor& fill) const
{
    const double sf = ScaleFactor();
    QImage picture = NewPicture();
    const double r = Int(10 * sf) / 2.0;
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawRoundedRect(QRectF(0, 0, picture.width(), picture.height()), r, r);
    return picture;
}

QImage RaziduzoRating::DrawButton()
{
    const double sf = ScaleFactor();
    QImage picture = NewButtonPicture(mIconBackground);
    const int W = picture.width();
    const int H = picture.height();
    {
        QPainter g(&picture);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        // Only the part right of the icon strip is repainted, so a disabled button darkens there
        // and the strip keeps its colour.
        g.fillRect(QRectF(32 * sf, 0, W - 32 * sf, H), isEnabled() ? mBackgroundColor : Darken(mBackgroundColor, 50));
        const QColor line = Lighten(mBorderColor, 10);
        g.setPen(QPen(line, 1));
        g.drawLine(QPointF(32 * sf, 0), QPointF(32 * sf, H));
        // Half of this bar falls below the picture, leaving 2 * sf visible.
        g.fillRect(QRectF(0, H - 2 * sf, W, 4 * sf), line);

        const QImage& star = StarFull.Best(sf);
        DrawIcon(g, StarFull, Int(Int(32 * sf) / 2 - star.width() / 2.0), Int(H / 2.0 - star.height() / 2.0), sf);

        const QFont f = TextFontFor(sf);
        g.setFont(f);
        g.setPen(mTextColor);
        QString text = mCaption;
        // A value above -1 replaces the caption: the format "%1 / 5" with value 4 reads "4 / 5".
        if (mValue > -1) {
            text = mValueFormat;
            text.replace(QLatin1String("%1"), QString::number(mValue));
        }
        if (!text.isEmpty()) {
            const QFontMetricsF fm(f, &picture);
            const int tw = Int(fm.horizontalAdvance(text));
            const int left = Int(34 * sf);
            const int avail = Int(W - left - 2 * sf);
            // Centred in the free space but never left of it. With W 120 at factor 1, left is 34
            // and avail 84: text 40 wide starts at 76 - 20 = 56, while text 100 wide would start
            // at 26, so it starts at 34 and is elided.
            const int x = Int(std::max(Int(left + avail / 2.0) - tw / 2.0, double(left)));
            const double th = fm.height();
            // drawText takes the baseline, hence the added ascent.
            const int y = Int(H / 2.0 - th / 2 + fm.ascent());
            g.setRenderHint(QPainter::TextAntialiasing);
            g.drawText(QPointF(x, y), fm.elidedText(text, Qt::ElideRight, avail));
        }
    }
    // The painter above has ended with its scope; FinishPicture opens its own, and an image takes
    // only one at a time.
    FinishPicture(picture);
    return picture;
}

QImage RaziduzoRating::DrawButtonIcon()
{
    const double sf = ScaleFactor();
    QImage picture = NewButtonPicture(isEnabled() ? mIconBackground : Darken(mIconBackground, 50));
    const int W = picture.width();
    const int H = picture.height();
    {
        QPainter g(&picture);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.fillRect(QRectF(0, H - 2 * sf, W, 4 * sf), Lighten(mBorderColor, 10));

        const QFont f = TextFontFor(sf);
        g.setFont(f);
        g.setPen(mTextColor);
        QString text;
        // With a negative value even a set caption stays hidden, and the icon stands alone.
        if (mValue >= 0)
            text = mCaption.isEmpty() ? QString::number(mValue) : mCaption;
        const QFontMetricsF fm(f, &picture);
        const int tw = Int(fm.horizontalAdvance(text));
        const double th = text.isEmpty() ? 0.0 : fm.height();

        const QImage& star = StarFull.Best(sf);
        // Icon and text are centred as one block, at least 2 * sf from the top. With H 40 and a 16
        // pixel star, y is 12 without text and 4 with text 15 high.
        DrawIcon(g, StarFull, Int(W / 2.0 - star.width() / 2.0),
                 Int(std::max(H / 2.0 - (Int(th) + star.height()) / 2.0, 2 * sf)), sf);
        if (!text.isEmpty()) {
            g.setRenderHint(QPainter::TextAntialiasing);
            // Text wider than the button gives a negative x, which floor rounds outwards: -5.5
            // becomes -6, where Int alone gives -5. The limit tw + 1 makes up for the fraction cut
            // from tw, so the text is not elided.
            g.drawText(QPointF(Int(std::floor(W / 2.0 - tw / 2.0)), Int(H - th / 2)),
                       fm.elidedText(text, Qt::ElideRight, tw + 1));
        }
    }
    FinishPicture(picture);
    return picture;
}

QImage RaziduzoRating::DrawRating()
{
    const double sf = ScaleFactor();
    QImage picture = NewPicture();
    const int W = picture.width();
    const int H = picture.height();
    {
        QPainter g(&picture);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.fillRect(QRect(0, 0, W, H), isEnabled() ? mBackgroundColor : Darken(mBackgroundColor, 50));
        // Kept in a member, in device pixels. W 120 at factor 1 gives 118 / 5, cut to 23, so the
        // icons start at 4, 27, 50, 73 and 96.
        iconAreaWidth = Int((W - 2 * sf) / 5);
        // While the mouse is over an enabled control, the value under the mouse is previewed
        // instead of the stored one.
        const double v = (MouseOver && isEnabled()) ? ValueMouse : mValue;
        for (int i = 1; i <= 5; ++i) {
            const IconPicture* icon = &StarEmpty;
            // A value of 3.5 gives three full icons, a half one and an empty one; 3.4 leaves the
            // fourth empty. A negative value leaves all five empty.
            if (v >= i - 0.5 && v < i)
                icon = &StarHalf;
            if (v >= i)
                icon = &StarFull;
            DrawIcon(g, *icon, Int(4 * sf + (i - 1) * iconAreaWidth), Int(H / 2.0 - icon->Best(sf).height() / 2.0), sf);
        }
    }
    FinishPicture(picture);
    return picture;
}
