/*
 * Splits one button into a main part, left to CustomButton, and a strip at the right end that
 * opens a menu. Mouse and keyboard paths both end in popUpMenu(), which emits MenuAction for the
 * chosen item.
 */
#include "checker/SplitButton.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/Platform.h"
#include "widgets/Pressable.h"

SplitButton::SplitButton(QWidget* parent)
    : CustomButton(parent)
    , m_menu(new QMenu(this))
{
    // The keyboard and a screen reader reach the menu part too; the button's own keys and
    // press stay the main part's.
    Pressable::addMenuPart(this, [this](const QPoint& at) { popUpMenu(at); });
}

void SplitButton::popUpMenu(const QPoint& at)
{
    if (QAction* chosen = Platform::instance().popUp(*m_menu, at))
        emit MenuAction(chosen);
}

void SplitButton::mousePressEvent(QMouseEvent* event)
{
    // At a width of 88 the menu part starts at x = 72. Such a press never reaches CustomButton, so
    // it does not count as a click.
    if (event->button() == Qt::LeftButton && event->position().x() >= width() - ArrowWidth) {
        event->accept();
        popUpMenu(Pressable::menuPlace(this));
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
    // The half pixel centres the line on a pixel column.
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
