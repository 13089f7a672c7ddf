/*
 * Draws a check box by hand and reports its state changes together with who made them. A click
 * passes through nextCheckState, which raises a flag before the state changes; the handler
 * connected in the constructor reads and clears that flag as it emits ValueChanged. A change made
 * by code finds the flag down.
 */
#include "widgets/CustomCheckBox.h"

#include <QPainter>
#include <QPainterPath>

#include "widgets/FocusRing.h"

CustomCheckBox::CustomCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    FocusRing::takeTabFocusOnly(this);
    connect(this, &QCheckBox::stateChanged, this, [this] {
        // Cleared before the signal goes out, so a handler that changes the box again has that
        // second change reported as made by code.
        const bool byUser = m_byUser;
        m_byUser = false;
        emit ValueChanged(byUser);
    });
}

int CustomCheckBox::VisualState() const
{
    // Qt numbers these states differently (mixed is 1, checked is 2), so a plain cast would swap
    // the two.
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CustomCheckBox::setVisualState(int state)
{
    if (state == 2)
        setTristate(true);
    setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CustomCheckBox::nextCheckState()
{
    // Must come before the base call, which emits stateChanged while it runs.
    m_byUser = true;
    QCheckBox::nextCheckState();
    if (m_byUser && checkState() == Qt::PartiallyChecked)
        setCheckState(Qt::Checked); // a click never leaves the box mixed
    // A handler that refuses the change sets the box back from inside this click, where
    // the box takes a plain setChecked in silently. Reporting the state now (it reports
    // only a change) makes box and handler agree again, so the user's next click counts.
    QCheckBox::checkStateSet();
}

bool CustomCheckBox::hitButton(const QPoint& pos) const
{
    // The whole widget takes the click, also the empty space beside the caption, which the base
    // class would leave out.
    return rect().contains(pos);
}

void CustomCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = markRect(height());
    // A mixed box counts as on: it gets the filled face, with a dash in place of the tick.
    const bool on = checkState() != Qt::Unchecked;
    const QColor face = markFill(on, isEnabled(), isDown());
    QPainterPath path;
    path.addRoundedRect(box, 3, 3);
    painter.fillPath(path, face);
    painter.setPen(QPen(markRim(face, on, isEnabled()), 1));
    painter.drawPath(path);
    if (on) {
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (checkState() == Qt::PartiallyChecked) {
            painter.drawLine(QPointF(box.left() + 4, box.center().y()), QPointF(box.right() - 4, box.center().y()));
        } else {
            QPainterPath tick;
            // In a 16 pixel box at 0,0 the tick runs from (3.5, 8) down to (6.5, 12) and up to
            // (12.5, 4).
            tick.moveTo(box.left() + 3.5, box.center().y());
            tick.lineTo(box.left() + 6.5, box.bottom() - 4);
            tick.lineTo(box.right() - 3.5, box.top() + 4);
            painter.drawPath(tick);
        }
    }
    QColor text = HasTextColor ? TextColor : palette().color(QPalette::WindowText);
    if (!isEnabled())
        text = HasTextColor ? DisabledTextColor : palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(text);
    painter.setFont(font());
    painter.drawText(captionRect(width(), height()), Qt::AlignLeft | Qt::AlignVCenter, this->text());
    if (hasFocus())
        FocusRing::draw(painter, rect(), 3, palette().color(QPalette::Highlight));
}

void CustomCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (!FocusRing::pressOnReturn(this, event))
        QCheckBox::keyPressEvent(event);
}
