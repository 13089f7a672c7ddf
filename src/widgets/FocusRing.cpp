#include "widgets/FocusRing.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace FocusRing {

namespace {
constexpr char kReturnConfirms[] = "returnConfirmsWindow";
}

void takeTabFocusOnly(QAbstractButton* button)
{
    button->setFocusPolicy(Qt::TabFocus);
    // A dialog would make the first such button its default, pressed by a Return in any
    // field; a window chooses the button that confirms it itself.
    if (auto* push = qobject_cast<QPushButton*>(button))
        push->setAutoDefault(false);
}

void draw(QPainter& painter, const QRectF& area, qreal radius, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, 1.5, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    painter.restore();
}

bool pressOnReturn(QAbstractButton* button, QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier)
        return false;
    if (button->isCheckable() && button->window()->property(kReturnConfirms).toBool())
        return false;
    event->accept();
    if (!event->isAutoRepeat())
        button->click();
    return true;
}

void leaveReturnToWindow(QWidget* window)
{
    window->setProperty(kReturnConfirms, true);
}

} // namespace FocusRing
