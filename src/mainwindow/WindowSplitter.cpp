#include "mainwindow/WindowSplitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

WindowSplitter::WindowSplitter(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::SplitVCursor);
    setFocusPolicy(Qt::NoFocus);
}

void WindowSplitter::AddControl(QWidget* control, bool before)
{
    (before ? m_before : m_after) << control;
}

void WindowSplitter::setPosition(int top)
{
    const int parentHeight = parentWidget() ? parentWidget()->height() : top + height();
    const int highest = MinBeforeArea;
    const int lowest = parentHeight - MinAfterArea - height();
    top = std::max(highest, std::min(top, std::max(highest, lowest)));
    // The attached controls take up the bar's movement: those above grow or shrink at
    // their bottom edge, those below at their top edge.
    const int delta = top - y();
    move(x(), top);
    if (delta == 0)
        return;
    for (QWidget* control : std::as_const(m_before)) {
        if (control)
            control->resize(control->width(), std::max(0, control->height() + delta));
    }
    for (QWidget* control : std::as_const(m_after)) {
        if (control)
            control->setGeometry(control->x(), control->y() + delta, control->width(),
                                 std::max(0, control->height() - delta));
    }
}

void WindowSplitter::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        emit InitialPosition();
    }
}

void WindowSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A grip of three dots in the middle of the bar.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Mid));
    const QPoint centre = rect().center();
    for (int i = -1; i <= 1; ++i)
        painter.drawEllipse(QPointF(centre.x() + i * 8, centre.y() + 0.5), 1.6, 1.6);
}

void WindowSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_grab = event->position().toPoint().y();
}

void WindowSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grab < 0 || !parentWidget())
        return;
    const int inParent = mapToParent(event->position().toPoint()).y();
    setPosition(inParent - m_grab);
}

void WindowSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_grab < 0)
        return;
    m_grab = -1;
    const QPoint p = event->position().toPoint();
    emit MouseUp(p.x(), p.y());
}
