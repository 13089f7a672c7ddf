/*
 * Paints a two-state switch whose track, knob and symbols are all measured from the widget's
 * height, so extra width only lengthens the knob's way. The checked state of the base class is the
 * one value behind it, and toggled is passed straight on as ValueChanged, so setting the value it
 * already has reports nothing.
 */
#include "widgets/CustomSwitch.h"

#include <QPainter>
#include <QPainterPath>

#include "widgets/FocusRing.h"

CustomSwitch::CustomSwitch(QWidget* parent)
    : QAbstractButton(parent)
{
    // A plain QAbstractButton is not checkable: without this setValue would do nothing and toggled
    // would never come.
    setCheckable(true);
    FocusRing::takeTabFocusOnly(this);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::toggled, this, &CustomSwitch::ValueChanged);
}

void CustomSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    QColor fill = on ? ButtonColor : OffButtonColor;
    if (!isEnabled())
        fill = fill.lighter(130);
    QPainterPath pill;
    pill.addRoundedRect(track, radius, radius);
    painter.fillPath(pill, fill);

    // At 44 by 22 the track spans 1 to 43 and is 20 high, so the knob is 16 wide and starts at 25
    // when on, at 3 when off.
    const qreal knob = track.height() - 4;
    const QRectF knobRect(on ? track.right() - 2 - knob : track.left() + 2, track.top() + 2, knob, knob);
    if (IOSymbolVisible) {
        // "I" on the left while on, "O" on the right while off: the side the knob left free.
        painter.setPen(QPen(Qt::white, 1.5));
        const qreal middle = track.center().y();
        if (on) {
            const qreal x = track.left() + radius;
            painter.drawLine(QPointF(x, middle - knob / 4), QPointF(x, middle + knob / 4));
        } else {
            const qreal x = track.right() - radius;
            painter.drawEllipse(QPointF(x, middle), knob / 5, knob / 5);
        }
    }
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knobRect);
    if (hasFocus())
        FocusRing::draw(painter, rect(), rect().height() / 2.0, palette().color(QPalette::Highlight));
}

void CustomSwitch::keyPressEvent(QKeyEvent* event)
{
    if (!FocusRing::pressOnReturn(this, event))
        QAbstractButton::keyPressEvent(event);
}
