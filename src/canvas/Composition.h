#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <array>
#include <functional>

class QPainter;

// The arithmetic of the canvas designer, free of widgets: the margin around the code, the
// background's size, the centring of the code, stretched, turned and fitted pictures, the
// background fill and the random colour pairs. Whole pixels are cut toward zero, never
// rounded, so a layout comes out the same on every machine.
namespace Composition {

// The background where no picture covers it (a picture narrower or lower than the
// canvas), on screen and in what is saved and copied.
inline constexpr Qt::GlobalColor Uncovered = Qt::white;

// The margin in pixels: the preview's width times the percentage, over 100, cut toward zero.
int margin(int previewWidth, qint64 percent);
// The background: the snapshot's size with the margin added once to each side.
QSize backgroundSize(const QSize& snapshot, int margin);
// The start of a code of `codeExtent` centred on a background at `backgroundStart` of
// `backgroundExtent` (window coordinates), cut toward zero: -32.5 gives -32.
int centred(int backgroundStart, int backgroundExtent, int codeExtent);

// A new picture of `size` with the whole source stretched over it, each axis on its own
// (neither cropped nor tiled). Null when the size is empty or the source is null.
QImage stretched(const QImage& source, const QSize& size);
// The picture turned a quarter turn; width and height swap, every pixel kept as it is.
QImage quarterTurn(const QImage& picture, bool clockwise);
// The picture scaled by one factor, the smaller of the two ratios, to fit into w x h with
// its proportions kept; each side cut toward zero. Null when a side would come out 0.
QImage proportionalScale(const QImage& picture, int w, int h);

// What the background canvas paints over its backdrop.
struct Fill
{
    bool einfarbig = false; // single colour: colour1 over everything
    bool verlauf = false;   // gradient, read only when einfarbig is off
    QColor colour1{254, 191, 48};
    QColor colour2{255, 39, 0};
    // The direction buttons O, L, R, U that are down; each down one paints a pass in this
    // order, so the last one shows.
    std::array<bool, 4> directions{true, false, false, false};
};
// The colour of line i of n: colour 1 at i = 0 (reverse: colour 2), channel by channel,
// cut toward zero.
QColor gradientColour(const QColor& colour1, const QColor& colour2, int i, int n, bool reverse);
// Paints the fill over a surface of `size`; nothing in picture mode.
void paintFill(QPainter& g, const QSizeF& size, const Fill& fill);

// Random colour pairs in four contrast modes: 0 harmonious (any pair), 1 high contrast
// (luma differs by more than 100), 2 different (RGB distance over 180), 3 clear difference
// (distance over 180 and luma over 80).
double luma(const QColor& colour);
double distance(const QColor& a, const QColor& b);
bool pairPasses(int mode, const QColor& colour1, const QColor& colour2);
struct RandomPair
{
    int mode = 0;
    int direction = -1; // 0..3 for O, L, R, U when drawn, else -1
    QColor colour1;
    QColor colour2;
};
// Draws mode, the direction when asked, colour 1, then colour 2 until the pair passes.
// `random(low, high)` gives a uniform whole number with both ends included.
RandomPair drawPair(const std::function<int(int, int)>& random, bool withDirection);

// The direction letters of the buttons pbR1 to pbR4.
QString directionLetter(int index);
int directionIndex(const QString& letter);

} // namespace Composition
