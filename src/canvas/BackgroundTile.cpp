#include "canvas/BackgroundTile.h"

#include <QMouseEvent>
#include <QPainter>

BackgroundTile::BackgroundTile(QWidget* parent)
    : Canvas(parent)
{
    setPressable();
}

void BackgroundTile::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
    emit MouseDown();
}

void BackgroundTile::enterEvent(QEnterEvent* event)
{
    Canvas::enterEvent(event);
    emit MouseEnter();
}

void BackgroundTile::leaveEvent(QEvent* event)
{
    Canvas::leaveEvent(event);
    emit MouseExit();
}

FilledShape::FilledShape(const QColor& fill, int cornerSize, QWidget* parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_corner(cornerSize)
{
}

void FilledShape::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(Qt::NoPen);
    g.setBrush(m_fill);
    if (m_corner > 0) {
        g.setRenderHint(QPainter::Antialiasing);
        // The corner size is the rounding's diameter.
        g.drawRoundedRect(rect(), m_corner / 2.0, m_corner / 2.0);
    } else {
        g.fillRect(rect(), m_fill);
    }
}
