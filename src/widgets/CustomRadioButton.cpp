#include "widgets/CustomRadioButton.h"

#include <QPainter>

CustomRadioButton::CustomRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QRadioButton::toggled, this, [this] {
        const bool byUser = m_byUser;
        m_byUser = false;
        emit ValueChanged(byUser);
    });
}

void CustomRadioButton::nextCheckState()
{
    m_byUser = true;
    QRadioButton::nextCheckState();
}

bool CustomRadioButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void CustomRadioButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = 16;
    const QRectF circle(1.5, (height() - side) / 2.0 + 0.5, side - 1, side - 1);
    const bool on = isChecked();
    QColor face = on ? ButtonColor : OffButtonColor;
    if (!isEnabled())
        face = on ? ButtonColor.lighter(160) : DisabledButtonColor;
    else if (isDown())
        face = ButtonDownColor;
    const int grey = isEnabled() ? 128 : 190;
    painter.setPen(QPen(on ? face.darker(115) : QColor(grey, grey, grey), 1));
    painter.setBrush(face);
    painter.drawEllipse(circle);
    if (on) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(circle.center(), 3, 3);
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(QRect(side + 6, 0, width() - side - 6, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}
