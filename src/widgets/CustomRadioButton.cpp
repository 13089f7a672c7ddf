/*
 * Draws a radio button by hand and tells the user's changes from those of code. The click path
 * raises a flag in nextCheckState, and the toggled handler reads and clears it before emitting
 * ValueChanged.
 */
#include "widgets/CustomRadioButton.h"

#include <QPainter>

#include "widgets/FocusRing.h"

CustomRadioButton::CustomRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    FocusRing::takeTabFocusOnly(this);
    connect(this, &QRadioButton::toggled, this, [this] {
        // The flag belongs to the clicked button alone, so the neighbour that loses its selection
        // through that click reports false, as a change by code.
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
    const QRectF circle = markRect(height());
    const bool on = isChecked();
    const QColor face = markFill(on, isEnabled(), isDown());
    painter.setPen(QPen(markRim(face, on, isEnabled()), 1));
    painter.setBrush(face);
    painter.drawEllipse(circle);
    if (on) {
        // Without a pen the dot stays exactly 6 pixels wide; the rim's pen would widen it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(circle.center(), 3, 3);
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(captionRect(width(), height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus())
        FocusRing::draw(painter, rect(), 3, palette().color(QPalette::Highlight));
}

void CustomRadioButton::keyPressEvent(QKeyEvent* event)
{
    if (!FocusRing::pressOnReturn(this, event))
        QRadioButton::keyPressEvent(event);
}
