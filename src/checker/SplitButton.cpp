#include "checker/SplitButton.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/Platform.h"

SplitButton::SplitButton(QWidget* parent)
    : CustomButton(parent)
    , m_menu(new QMenu(this))
{
}

void SplitButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->position().x() >= width() - ArrowWidth) {
        event->accept();
        if (QAction* chosen = Platform::instance().popUp(*m_menu, mapToGlobal(rect().bottomLeft())))
            emit MenuAction(chosen);
        return;
    }
    CustomButton::mousePressEvent(event);
}

void SplitButton::paintEvent(QPaintEvent* event)
{
    CustomButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int split = width() - ArrowWidth;
    painter.setPen(SplitLineColor);
    painter.drawLine(QPointF(split + 0.5, 3), QPointF(split + 0.5, height() - 3));
    const qreal x = split + ArrowWidth / 2.0;
    const qreal y = height() / 2.0;
    QPainterPath arrow;
    arrow.moveTo(x - 4, y - 2);
    arrow.lineTo(x + 4, y - 2);
    arrow.lineTo(x, y + 3);
    arrow.closeSubpath();
    painter.fillPath(arrow, isEnabled() ? TextColor : DisabledTextColor);
}
