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
    if (!control)
        return;
    if (before)
        m_before << Attached{control, y() - (control->y() + control->height())};
    else
        m_after << Attached{control, control->y() - (y() + height())};
}

void WindowSplitter::setPosition(int top)
{
    const int parentHeight = parentWidget() ? parentWidget()->height() : top + height();
    const int highest = MinBeforeArea;
    const int lowest = parentHeight - MinAfterArea - height();
    top = std::max(highest, std::min(top, std::max(highest, lowest)));
    move(x(), top);
    placeAttached();
}

void WindowSplitter::placeAttached()
{
    // Those above keep their top and end at the bar; those below keep their bottom and
    // start below it. Each edge is set from the bar, so nothing drifts and a control that
    // had to give up all its height gets it back.
    for (const Attached& above : std::as_const(m_before)) {
        if (QWidget* control = above.control)
            control->resize(control->width(), std::max(0, y() - above.gap - control->y()));
    }
    for (const Attached& below : std::as_const(m_after)) {
        if (QWidget* control = below.control) {
            const int bottom = control->y() + control->height();
            const int top = y() + height() + below.gap;
            control->setGeometry(control->x(), top, control->width(), std::max(0, bottom - top));
        }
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
