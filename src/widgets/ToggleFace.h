#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>

// The colours and geometry shared by the program's check boxes and radio buttons: a 16 px
// mark at the left, filled with ButtonColor when on and OffButtonColor when off, and the
// caption to its right.
class ToggleFace
{
public:
    QColor ButtonColor{51, 106, 233};
    QColor OffButtonColor{255, 255, 255};
    QColor ButtonDownColor{30, 144, 255};
    QColor DisabledButtonColor{255, 255, 255};

protected:
    static constexpr int kMarkSide = 16;

    // Fill of the mark for the control's state.
    QColor markFill(bool on, bool enabled, bool down) const;
    // Outline of the mark: a shade of its fill when on, grey when off.
    static QColor markRim(const QColor& fill, bool on, bool enabled);
    // The mark, centred vertically in a control of that height.
    static QRectF markRect(int height);

public:
    // Where the caption goes beside the mark.
    static QRect captionRect(int width, int height);
};
