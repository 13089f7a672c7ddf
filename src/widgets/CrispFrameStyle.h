#pragma once

#include <QProxyStyle>

// The system's look, with one change: at a fractional screen scale (1.25, 1.5) the thin
// frame of a text area or list is drawn on whole device pixels inside the control, so all
// four of its edges show. The system's own frame lands its right and bottom edges between
// pixels there, where they are cut off. At whole scales nothing changes.
class CrispFrameStyle : public QProxyStyle
{
    Q_OBJECT

public:
    CrispFrameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
