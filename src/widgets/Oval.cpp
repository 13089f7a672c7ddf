/*
 * Draws an antialiased ellipse from the stored colours and thickness; the setters only store and
 * schedule a repaint.
 */
#include "widgets/Oval.h"

#include <QPainter>

Oval::Oval(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Oval::setFillColor(const QColor& color)
{
    m_fill = color;
    update();
}

void Oval::setBorderColor(const QColor& color)
{
    m_border = color;
    update();
}

void Oval::setBorderThickness(double thickness)
{
    m_thickness = thickness;
    update();
}

void Oval::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so a thickness of 3 needs an inset of 1.5 to stay inside the
    // widget.
    const qreal half = m_thickness / 2.0;
    // A QPen of width 0 would still draw a hairline, hence NoPen.
    painter.setPen(m_thickness > 0 ? QPen(m_border, m_thickness) : QPen(Qt::NoPen));
    QColor fill = m_fill;
    if (!isEnabled())
        fill.setAlphaF(fill.alphaF() * 0.5);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
}
