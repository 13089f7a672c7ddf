/*
 * Paints a rounded push button by hand, choosing its face on every paint from the enabled,
 * pressed, menu and hover state. The enter and leave handlers keep the hover flag and ask for a
 * repaint. Setting the button type attaches or detaches the menu, and the painting goes by whether
 * one is attached, not by the type number.
 */
#include "widgets/CustomButton.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "widgets/FocusRing.h"

CustomButton::CustomButton(QWidget* parent)
    : QPushButton(parent)
{
    FocusRing::takeTabFocusOnly(this);
    setAttribute(Qt::WA_Hover);
}

void CustomButton::setButtonType(int type)
{
    m_buttonType = type;
    // Detaching leaves the menu object alive, so its entries are back when the type returns to 4.
    setMenu(type == 4 ? DropDownMenu() : nullptr);
}

QMenu* CustomButton::DropDownMenu()
{
    // Kept unnamed: control names are unique in the window, and every button has its own.
    if (!m_dropDownMenu) {
        m_dropDownMenu = new QMenu(this);
        connect(m_dropDownMenu, &QMenu::triggered, this, &CustomButton::MenuAction);
    }
    return m_dropDownMenu;
}

void CustomButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QPushButton::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QPushButton::leaveEvent(event);
}

void CustomButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor face = ButtonColor;
    // The first match wins: a disabled button shows neither press nor hover, and an open menu
    // keeps the pressed face.
    if (!isEnabled())
        face = DisabledButtonColor;
    else if (isDown() || (menu() && menu()->isVisible()))
        face = ButtonDownColor;
    else if (HasHoverColor && m_hover)
        face = ButtonHoverColor;
    QPainterPath path;
    const qreal radius = ArcSize / 2.0;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(path, face);

    painter.setPen(isEnabled() ? TextColor : DisabledTextColor);
    painter.setFont(font());
    QRect area = rect();
    if (menu()) {
        // The drop-down arrow at the right end.
        const int x = area.right() - 12;
        const int y = area.center().y();
        QPainterPath arrow;
        arrow.moveTo(x - 4, y - 2);
        arrow.lineTo(x + 4, y - 2);
        arrow.lineTo(x, y + 3);
        arrow.closeSubpath();
        painter.fillPath(arrow, painter.pen().color());
        area.setRight(area.right() - 16);
    }
    if (!icon().isNull()) {
        const QSize size = iconSize();
        // Icon, gap and text are centred as one group: a 16 pixel icon and 40 pixels of text make
        // 16 + 44 = 60, so the icon starts 30 left of the middle.
        const int textWidth = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + 4;
        const int left = area.center().x() - (size.width() + textWidth) / 2;
        icon().paint(&painter, QRect(QPoint(left, area.center().y() - size.height() / 2), size), Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
        area.setLeft(left + size.width() + 4);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text());
    } else {
        painter.drawText(area, Qt::AlignCenter, text());
    }
    // The ring lies 2 pixels further in, so its radius shrinks by 2 as well: ArcSize 8 gives the
    // face 4 and the ring 2.
    if (hasFocus())
        FocusRing::draw(painter, QRectF(rect()).adjusted(2, 2, -2, -2), qMax<qreal>(0, radius - 2), TextColor);
}

void CustomButton::keyPressEvent(QKeyEvent* event)
{
    if (!FocusRing::pressOnReturn(this, event))
        QPushButton::keyPressEvent(event);
}
