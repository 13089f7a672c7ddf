#pragma once

#include <QColor>
#include <QProxyStyle>

#include <map>
#include <tuple>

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

private:
    // The frame's colour as the system draws it for this palette, state, kind of frame and
    // kind of control; read once from a small frame at scale 1.
    QColor frameColour(const QStyleOption* option, const QWidget* widget) const;

    using Look = std::tuple<qint64, int, int, int, int, int, const void*>;
    mutable std::map<Look, QColor> m_colours;
};
