/*
 * Turns a control's state and size into colours and rectangles for its caller to paint.
 */
#include "widgets/ToggleFace.h"

QColor ToggleFace::markFill(bool on, bool enabled, bool down) const
{
    // Disabled wins over down, and down over on.
    if (!enabled)
        return on ? ButtonColor.lighter(160) : DisabledButtonColor;
    if (down)
        return ButtonDownColor;
    return on ? ButtonColor : OffButtonColor;
}

QColor ToggleFace::markRim(const QColor& fill, bool on, bool enabled)
{
    if (on)
        return fill.darker(115);
    const int grey = enabled ? 128 : 190;
    return QColor(grey, grey, grey);
}

QRectF ToggleFace::markRect(int height)
{
    // At height 20 the top is 2.5 and the side 15, centring the mark at 10.
    return QRectF(1.5, (height - kMarkSide) / 2.0 + 0.5, kMarkSide - 1, kMarkSide - 1);
}

QRect ToggleFace::captionRect(int width, int height)
{
    return QRect(kMarkSide + 6, 0, width - kMarkSide - 6, height);
}
