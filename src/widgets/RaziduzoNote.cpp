/*
 * Paints a note card with a title, content, colour bar, close box and button, and handles its
 * pointer input and height animation. Each painting composes the card off screen in Repaint, which
 * also records the close box and button rectangles, so hit areas are those of the last painting.
 * Mouse moves turn these rectangles into hover flags, which pick the look of the next painting and
 * the signal a release raises. Repaint also reports the height the texts need, and with auto
 * height paintEvent resizes to it. Rolling keeps one pending operation, which timer ticks carry
 * out by elapsed time.
 */
#include "widgets/RaziduzoNote.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "platform/Platform.h"
#include "widgets/ColorHelpers.h"

namespace {

constexpr int RollTick = 10;     // ms
constexpr int ButtonPadding = 6; // inner space around the caption
// Big enough to hit with the pointer; the cross inside it spans 10 x 10.
constexpr int CloseBoxSize = 16;
constexpr int CloseCrossInset = 3;
// Lines and small marks need at least this contrast to their background to be seen.
constexpr double MarkContrast = 3.0;

// The fixed colour sets: bar, background, title, content.
struct ColorSet
{
    int type;
    // The colours carry no alpha byte; QColor built from a QRgb ignores alpha and makes them
    // opaque.
    QRgb bar;
    QRgb background;
    QRgb title;
    QRgb content;
};
// clang-format off
const ColorSet ColorSets[] = {
    {RaziduzoNote::Blue, 0x50A0E6, 0xE6F0FF, 0x000000, 0x000000},
    {RaziduzoNote::Green, 0x14B414, 0xE1FFE1, 0x000000, 0x000000},
    {RaziduzoNote::Yellow, 0xFFEC3C, 0xFFFFC8, 0x000000, 0x000000},
    {RaziduzoNote::Red, 0xF54137, 0xFFDCDC, 0x000000, 0x000000},
};
// clang-format on

// Font sizes are in the program's own unit, the one its coordinates are in (device-
// independent pixels), so texts keep their proportions to the card.
QFont makeFont(const QString& name, int size, bool bold, bool italic, bool underline)
{
    // The application font is the base, so an empty name or "System" keeps its family and changes
    // just size and style.
    QFont font = QApplication::font();
    if (!name.isEmpty() && name.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
        font.setFamily(name);
    // A size never assigned draws at the cards' usual 12.
    font.setPixelSize(size > 0 ? size : 12);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Text measured and drawn with one rule: wrapped at the wrap width (none for 0 or less),
// never shortened. A little slack keeps a text measured at its own width on one line.
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr double WrapSlack = 0.05;

double wrapOf(double wrapWidth)
{
    // A width of 100 becomes 100.05; zero or a negative width becomes a million, wide enough to
    // act as no limit.
    return wrapWidth > 0 ? wrapWidth + WrapSlack : 1e6;
}

double textWidth(const QFontMetricsF& m, const QString& text)
{
    if (text.isEmpty())
        return 0;
    // Word wrap is left out here, so the result is the natural width of the widest line, split at
    // line feeds alone.
    return m.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, text).width();
}

double textHeight(const QFontMetricsF& m, const QString& text, double wrapWidth)
{
    // An empty text still counts as one line, so a card without a title keeps that row above its
    // content.
    if (text.isEmpty())
        return m.height();
    // Uses the flags and wrap width of drawText; if the two differed, the measured height would
    // not match the lines drawn.
    return m.boundingRect(QRectF(0, 0, wrapOf(wrapWidth), 1e6), TextFlags, text).height();
}

void drawText(QPainter& g, const QFontMetricsF& m, const QString& text, double x, double baseline, double wrapWidth)
{
    // Callers give a baseline, but the rectangle is aligned at its top, so the ascent is taken off
    // again.
    g.drawText(QRectF(x, baseline - m.ascent(), wrapOf(wrapWidth), 1e6), TextFlags, text);
}

} // namespace

RaziduzoNote::RaziduzoNote(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, Qt delivers moves only while a button is held, and the hover flags would
    // not follow the pointer.
    setMouseTracking(true);
}

// ---------------------------------------------------------------- properties

void RaziduzoNote::refresh()
{
    // Schedules a painting instead of doing one, so several setters in a row can share a single
    // painting.
    update();
}

void RaziduzoNote::setAnimationTime(int ms)
{
    // Read when a roll is queued; a roll already running keeps the duration it was given. Zero
    // makes a roll end at its first tick.
    manimTime = ms < 0 ? 0 : ms;
}

void RaziduzoNote::setMaxHeight(int height)
{
    // Repaint caps the needed height with this value. A height of 5 is stored as 10, and 20000 as
    // 10000.
    mMaxHeight = std::min(std::max(height, 10), 10000);
}

void RaziduzoNote::setContentSize(int size)
{
    mContentSize = size <= 0 ? 12 : size;
    refresh();
}

void RaziduzoNote::setTitleSize(int size)
{
    mTitleSize = size <= 0 ? 12 : size;
    refresh();
}

// Makes the setters that just store a value and ask for a painting. Setters that check their value
// or must also update hit areas are written out by hand.
#define RAZIDUZO_NOTE_SETTER(setter, field, type) \
    void RaziduzoNote::setter(type value)         \
    {                                             \
        field = value;                            \
        refresh();                                \
    }

RAZIDUZO_NOTE_SETTER(setAutoHeight, mAutoHeight, bool)
RAZIDUZO_NOTE_SETTER(setBackgroundColor, mBackgroundColor, const QColor&)
RAZIDUZO_NOTE_SETTER(setBarColor, mBarColor, const QColor&)
RAZIDUZO_NOTE_SETTER(setContentColor, mContentColor, const QColor&)
RAZIDUZO_NOTE_SETTER(setTitleColor, mTitleColor, const QColor&)
RAZIDUZO_NOTE_SETTER(setBarSize, mBarSize, int)
RAZIDUZO_NOTE_SETTER(setBorderSize, mBorderSize, int)
RAZIDUZO_NOTE_SETTER(setButtonFontBold, mButtonFontBold, bool)
RAZIDUZO_NOTE_SETTER(setButtonFontItalic, mButtonFontItalic, bool)
RAZIDUZO_NOTE_SETTER(setButtonFontName, mButtonFont, const QString&)
RAZIDUZO_NOTE_SETTER(setButtonFontSize, mButtonFontSize, int)
RAZIDUZO_NOTE_SETTER(setButtonFontUnderline, mButtonFontUnderline, bool)
RAZIDUZO_NOTE_SETTER(setCompact, mCompact, bool)
RAZIDUZO_NOTE_SETTER(setContent, mContent, const QString&)
RAZIDUZO_NOTE_SETTER(setContentBold, mContentBold, bool)
RAZIDUZO_NOTE_SETTER(setContentFont, mContentFont, const QString&)
RAZIDUZO_NOTE_SETTER(setContentItalic, mContentItalic, bool)
RAZIDUZO_NOTE_SETTER(setContentUnderline, mContentUnderline, bool)
RAZIDUZO_NOTE_SETTER(setMargin, mMargin, int)
RAZIDUZO_NOTE_SETTER(setStyle, mStyle, int)
RAZIDUZO_NOTE_SETTER(setTitle, mTitle, const QString&)
RAZIDUZO_NOTE_SETTER(setTitleBold, mTitleBold, bool)
RAZIDUZO_NOTE_SETTER(setTitleFont, mTitleFont, const QString&)
RAZIDUZO_NOTE_SETTER(setTitleItalic, mTitleItalic, bool)
RAZIDUZO_NOTE_SETTER(setTitleUnderline, mTitleUnderline, bool)
RAZIDUZO_NOTE_SETTER(setType, mType, int)

#undef RAZIDUZO_NOTE_SETTER

void RaziduzoNote::setButtonText(const QString& text)
{
    mButtonText = text;
    // Without a caption there is no button: its old place is no target any more.
    if (mButtonText.isEmpty()) {
        buttonBounds.reset();
        buttonHover = false;
        // Both targets share one cursor, so the hand stays while the pointer is over the close
        // box.
        if (!hoverClose)
            setCursor(Qt::ArrowCursor);
    }
    refresh();
}

void RaziduzoNote::setCloseButton(bool on)
{
    mCloseButton = on;
    if (!mCloseButton) {
        // An empty rectangle in the top right corner; mouseMoveEvent rejects empty ones, so the
        // old place stops reacting before the next painting.
        closeRect = QRectF(width() - mMargin, mMargin, 0, 0);
        hoverClose = false;
        if (!buttonHover)
            setCursor(Qt::ArrowCursor);
    }
    refresh();
}

QColor RaziduzoNote::AccentColor() const
{
    Colors colors;
    GetColors(colors);
    // The same colour and contrast that Repaint passes to DrawClose, so the accent matches the ink
    // of the cross.
    return ReadableOn(colors.bar, colors.background, MarkContrast);
}

// ---------------------------------------------------------------- drawing

QImage RaziduzoNote::cachePicture(double w, double h) const
{
    // The picture is sized in device pixels but drawn in the card's own units: 16 units at a scale
    // of 1.25 give 20 pixels. The minimum of one pixel keeps a zero-sized card from yielding a
    // null picture, on which no painter could work.
    const double scale = devicePixelRatioF();
    QImage picture(qMax(1, int(w * scale)), qMax(1, int(h * scale)), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    return picture;
}

void RaziduzoNote::GetColors(Colors& colors) const
{
    if (mType == Custom) {
        // A colour the custom card was never given is the information card's, so an
        // unfinished card stays readable instead of black on black.
        const ColorSet& info = ColorSets[0];
        // The fallback works colour by colour, so a custom card may set just its bar and take the
        // other three from the table.
        auto orInfo = [](const QColor& c, QRgb fallback) { return c.isValid() ? c : QColor(fallback); };
        colors.bar = orInfo(mBarColor, info.bar);
        colors.background = orInfo(mBackgroundColor, info.background);
        colors.title = orInfo(mTitleColor, info.title);
        colors.content = orInfo(mContentColor, info.content);
        return;
    }
    for (const ColorSet& set : ColorSets) {
        if (set.type == mType) {
            colors.bar = QColor(set.bar);
            colors.background = QColor(set.background);
            colors.title = QColor(set.title);
            colors.content = QColor(set.content);
            return;
        }
    }
}

// The frame and filled ground appear just while the pointer is over the box; the cross is drawn
// either way. Ink serves both cross and outline.
QImage RaziduzoNote::DrawClose(const QColor& fill, const QColor& ink)
{
    QImage picture = cachePicture(CloseBoxSize, CloseBoxSize);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    const double W = CloseBoxSize;
    const double H = CloseBoxSize;
    const int pen = 2;
    if (hoverClose) {
        g.setPen(Qt::NoPen);
        g.setBrush(fill);
        g.drawRoundedRect(QRectF(0, 0, W, H), 1, 1);
        g.setPen(QPen(ink, pen));
        g.setBrush(Qt::NoBrush);
        // The outline lies inside the box, not half outside it.
        g.drawRoundedRect(QRectF(pen / 2.0, pen / 2.0, W - pen, H - pen), 1, 1);
    }
    // The cross runs between 3 and 13 on both axes, leaving the inset free on every side.
    const double a = CloseCrossInset;
    const double b = CloseBoxSize - CloseCrossInset;
    g.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(a, a), QPointF(b, b));
    g.drawLine(QPointF(a, b), QPointF(b, a));
    return picture;
}

QImage RaziduzoNote::drawButton()
{
    // The null picture tells Repaint that there is no button, so it records no bounds for one.
    if (mButtonText.isEmpty())
        return {};
    const QFont font = makeFont(mButtonFont, mButtonFontSize, mButtonFontBold, mButtonFontItalic, mButtonFontUnderline);
    // The caption must be measured before the final picture can be sized, so a small one with the
    // same pixel ratio stands in as the font's device.
    const QImage scratch = cachePicture(20, 20);
    const QFontMetricsF measure(font, &scratch);
    const double bw = textWidth(measure, mButtonText) + 2 * ButtonPadding;
    // The wrap width includes the padding and is thus wider than the caption, so measuring the
    // height adds no line breaks.
    const double bh = textHeight(measure, mButtonText, bw) + 2 * ButtonPadding;

    QImage picture = cachePicture(int(bw), int(bh));
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    g.setFont(font);
    const QFontMetricsF m(font, &picture);
    // Cut to whole units just as the picture was, so the frame fits its edges. A caption 50.6 wide
    // gives 62.6 with padding, so W is 62 and the text starts at (62 - 50.6) / 2 = 5.7.
    const double W = int(bw);
    const double H = int(bh);
    Colors colors;
    GetColors(colors);

    const QColor fill = buttonHover ? colors.bar : colors.background;
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawRoundedRect(QRectF(0, 0, W, H), 2, 2);

    // Under the pointer the button is filled with the bar colour, so the caption changes to a
    // colour contrasting with that fill.
    g.setPen(buttonHover ? ContrastColor(fill) : colors.content);
    const double tw = textWidth(m, mButtonText);
    const double th = textHeight(m, mButtonText, tw);
    drawText(g, m, mButtonText, (W - tw) / 2, (H - th) / 2 + m.ascent(), tw);

    g.setPen(colors.bar);
    g.setBrush(Qt::NoBrush);
    // The half-unit inset puts the one-unit outline wholly inside the picture, where its outer
    // half would otherwise be cut off.
    g.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), 2, 2);
    return picture;
}

// Draws the whole card at w by h and returns it; needed receives the height the texts ask for,
// capped at mMaxHeight. The order matters: close box first, then the button to its left, then the
// texts in the width that remains.
QImage RaziduzoNote::Repaint(int w, int h, int& needed)
{
    QImage card = cachePicture(w, h);
    QPainter g(&card);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    const double W = w;
    const double H = h;
    const double M = mMargin;
    const double B = mBarSize;
    // Picture widths count device pixels; dividing by this brings them back to the card's units.
    const double scale = devicePixelRatioF();

    Colors colors;
    GetColors(colors);
    g.fillRect(QRectF(0, 0, W, H), colors.background);
    needed = int(std::min(2 * M, double(mMaxHeight)));

    // The close box and the button stand at the right, from W - M, in every style.
    double R = W - M;
    // Q adds up the width taken from the texts, while R is the right edge for the next item. With
    // W 300, M 10 and a 16 wide close box, the box starts at 274, Q is 26 and R is 269. A 62 wide
    // button then starts at 207 and Q becomes 88.
    double Q = 0;
    closeRect = QRectF(W - M, M, 0, 0);
    if (mCloseButton) {
        const QImage box = DrawClose(colors.background, ReadableOn(colors.bar, colors.background, MarkContrast));
        const double xw = box.width() / scale;
        const double xh = box.height() / scale;
        closeRect = QRectF(R - xw, M, xw, xh);
        g.drawImage(QPointF(R - xw, M), box);
        Q = int(xw + M);
        R = R - xw - M / 2;
    }
    const QImage button = drawButton();
    // Cleared before each drawing, so a button that is gone leaves no target behind.
    buttonBounds.reset();
    if (!button.isNull()) {
        const double bw = button.width() / scale;
        const double bh = button.height() / scale;
        buttonBounds = QRectF(R - bw, (H - bh) / 2, bw, bh);
        g.drawImage(buttonBounds->topLeft(), button);
        Q = int(Q + bw);
    }

    QRectF T;
    QRectF bar;
    switch (mStyle) {
    case BarLeft:
        // Side bars take width from the texts. Continuing the numbers above with B 5, T starts at
        // 15 and is 300 - 5 - 20 - 88 = 187 wide, ending 5 before the button.
        T = QRectF(B + M, M, W - B - 2 * M - Q, H - 2 * M);
        bar = QRectF(0, 0, B, H);
        break;
    case BarRight:
        T = QRectF(M, M, W - B - 2 * M - Q, H - 2 * M);
        bar = QRectF(W - B, 0, B, H);
        break;
    case BarTop:
        T = QRectF(M, M + B, W - 2 * M - Q, H - B - 2 * M);
        // A bar at the top or bottom takes height instead, so it is added to the needed height;
        // side bars leave that alone.
        needed = int(std::min(double(needed) + B, double(mMaxHeight)));
        bar = QRectF(0, 0, W, B);
        break;
    case BarBottom:
        T = QRectF(M, M, W - 2 * M - Q, H - B - 2 * M);
        needed = int(std::min(double(needed) + B, double(mMaxHeight)));
        bar = QRectF(0, H - B, W, B);
        break;
    default:
        // No bar; a style outside the five is laid out like this one.
        T = QRectF(M, M, W - 2 * M - Q, H - 2 * M);
        break;
    }

    const QFont titleFont = makeFont(mTitleFont, mTitleSize, mTitleBold, mTitleItalic, mTitleUnderline);
    const QFont contentFont = makeFont(mContentFont, mContentSize, mContentBold, mContentItalic, mContentUnderline);
    const QFontMetricsF tm(titleFont, &card);
    const QFontMetricsF cm(contentFont, &card);
    // Compact cards set title and content side by side, each centred vertically, so the taller one
    // decides the needed height. Otherwise the content stands below the title and both heights
    // count.
    if (mCompact) {
        const double tw = textWidth(tm, mTitle);
        const double th = textHeight(tm, mTitle, tw);
        g.setPen(colors.title);
        g.setFont(titleFont);
        drawText(g, tm, mTitle, T.left(), T.top() + (T.height() / 2 - th / 2) + tm.ascent(), tw);
        const double cx = T.left() + tw + M;
        // A title that fills the row makes this zero or negative, which wrapOf treats as no
        // wrapping.
        const double cw = T.width() - tw - M;
        const double ch = textHeight(cm, mContent, cw);
        g.setPen(colors.content);
        g.setFont(contentFont);
        drawText(g, cm, mContent, cx, T.top() + (T.height() / 2 - ch / 2) + cm.ascent(), cw);
        needed = int(std::min(double(needed) + std::max(th, ch), double(mMaxHeight)));
    } else {
        const double tw = std::min(textWidth(tm, mTitle), T.width());
        const double th = textHeight(tm, mTitle, tw);
        g.setPen(colors.title);
        g.setFont(titleFont);
        drawText(g, tm, mTitle, T.left(), T.top() + tm.ascent(), tw);
        // The content is indented by one margin, so the same margin comes off its greatest width.
        const double cw = std::min(textWidth(cm, mContent), T.width() - M);
        const double ch = textHeight(cm, mContent, cw);
        g.setPen(colors.content);
        g.setFont(contentFont);
        drawText(g, cm, mContent, T.left() + M, int(T.top() + th + cm.ascent()), cw);
        // With margins of 10, a top bar of 5, a title 15 high and content 30 high, this gives 20 +
        // 5 + 15 + 30 = 70, or 60 if mMaxHeight is 60.
        needed = int(std::min(double(needed) + th + ch, double(mMaxHeight)));
    }

    if (mBorderSize > 0) {
        g.setPen(QPen(colors.bar, mBorderSize));
        g.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the rectangle moves in by half the border: a border of
        // 4 starts at 2 and stays inside the card.
        const double half = mBorderSize / 2.0;
        g.drawRect(QRectF(half, half, W - mBorderSize, H - mBorderSize));
    }
    // Drawn after the border, so the bar covers it along their shared edge. Without a bar style,
    // or with a bar size of zero, the rectangle is empty.
    if (!bar.isEmpty())
        g.fillRect(bar, colors.bar);
    return card;
}

void RaziduzoNote::paintEvent(QPaintEvent*)
{
    int needed = 0;
    const QImage picture = Repaint(width(), height(), needed);
    {
        // The painter ends with this block, before the resize and the HeightChanged listeners run.
        QPainter g(this);
        g.drawImage(QRectF(0, 0, width(), height()), picture);
    }
    // The needed height depends on the card's width but not on its height, so the painting that
    // follows the resize gets the same value and the adjustment settles.
    if (mAutoHeight && height() != needed) {
        resize(width(), needed);
        // This also becomes the height Rolldown returns to.
        currentHeight = needed;
        emit HeightChanged();
    }
}

// ---------------------------------------------------------------- pointer

void RaziduzoNote::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    auto contains = [&p](const QRectF& r) {
        return r.left() <= p.x() && p.x() <= r.left() + r.width() && r.top() <= p.y() && p.y() <= r.top() + r.height();
    };
    // Without a close box its empty rectangle is no target.
    hoverClose = closeRect && !closeRect->isEmpty() && contains(*closeRect);
    // The bounds have no value while there is no button, so they are tested before use.
    buttonHover = buttonBounds && contains(*buttonBounds);
    setCursor(hoverClose || buttonHover ? Qt::PointingHandCursor : Qt::ArrowCursor);
    refresh();
}

void RaziduzoNote::leaveEvent(QEvent* event)
{
    hoverClose = false;
    QWidget::leaveEvent(event);
}

void RaziduzoNote::mousePressEvent(QMouseEvent* event)
{
    // A contextual click is left to whoever shows a menu.
    if (event->button() == Qt::RightButton) {
        // An ignored event goes on to the parent widget, which can show its menu.
        event->ignore();
        return;
    }
    // Accepting the press keeps it from the parent and makes this card the receiver of the
    // release.
    event->accept();
}

void RaziduzoNote::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    if (hoverClose) {
        bool handled = false;
        // A listener can set handled to keep the card from rolling up. The flag is read right
        // after the signal, so the listener must run directly, not through a queued connection.
        emit CloseClick(handled);
        if (!handled)
            Rollup();
    } else if (!buttonHover) {
        const QPoint p = event->position().toPoint();
        emit Click(p.x(), p.y());
    } else {
        emit ButtonPressed();
    }
}

void RaziduzoNote::showEvent(QShowEvent* event)
{
    if (!m_opened) {
        m_opened = true;
        emit Open();
        // Read after Open, so a height set by a listener of that signal becomes the one Rolldown
        // returns to.
        currentHeight = height();
    }
    QWidget::showEvent(event);
}

// ---------------------------------------------------------------- rolling

double RaziduzoNote::lerp(double a, double b, double t)
{
    // t is not limited to 0 to 1; animTimer_Action deals with values past the end.
    return a * (1 - t) + b * t;
}

void RaziduzoNote::ensureTimer()
{
    if (animTimer)
        return;
    // Created at the first roll and reused afterwards, so the tick is connected once; as a child,
    // it is deleted with the card.
    animTimer = new QTimer(this);
    animTimer->setObjectName(QStringLiteral("animTimer"));
    animTimer->setInterval(RollTick);
    connect(animTimer, &QTimer::timeout, this, &RaziduzoNote::animTimer_Action);
}

void RaziduzoNote::Rolldown()
{
    ensureTimer();
    // Starts from the present height, so a card caught halfway through rolling up opens from
    // there.
    animQueue_Add({manimTime, Platform::instance().microseconds(), height(), currentHeight});
}

void RaziduzoNote::Rollup()
{
    if (height() <= 0)
        return;
    ensureTimer();
    // The target is 0 and currentHeight stays untouched, so a later Rolldown still knows the full
    // height.
    animQueue_Add({manimTime, Platform::instance().microseconds(), height(), 0});
}

void RaziduzoNote::animQueue_Add(const RollOperation& op)
{
    // A roll still running is dropped where it stands.
    animQueue = op;
    // Starting a running timer restarts its interval, so the new roll waits a full tick.
    animTimer->start();
}

void RaziduzoNote::animTimer_Action()
{
    if (!animQueue) {
        animTimer->stop();
        return;
    }
    // A copy, because the stored operation is cleared below.
    const RollOperation op = *animQueue;
    // Progress comes from the clock, not from counting ticks, so late ticks do not lengthen a
    // roll. With a duration of 200 ms, 50000 microseconds give p = 0.25, and a roll from 120 to 0
    // stands at 90.
    const double now = Platform::instance().microseconds();
    // A roll of no length ends at its first tick.
    const double p = op.l > 0 ? ((now - op.t) / 1000.0) / double(op.l) : 1.0;
    double h = lerp(double(op.s), double(op.e), p);
    if (h < 0)
        h = 0;
    // A late tick can pass the end: p = 1.05 on a roll from 0 to 200 gives 210. The exact target
    // is therefore set instead of h.
    if (h == double(op.e) || p >= 1.0) {
        resize(width(), int(op.e));
        animQueue.reset();
        animTimer->stop();
    } else {
        resize(width(), int(h));
    }
}
