#include "widgets/Canvas.h"

#include <QPainter>

#include "widgets/FocusRing.h"
#include "widgets/Pressable.h"

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Canvas::setBackdrop(const QImage& picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::setBackdropPlace(const QPoint& place)
{
    if (place == m_backdropPlace)
        return;
    m_backdropPlace = place;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // drawImage honours the picture's device pixel ratio, so a 2x icon fills 16 x 16.
    if (!m_backdrop.isNull())
        painter.drawImage(m_backdropPlace, m_backdrop);
    emit Paint(&painter);
    // A pressable canvas gets its ring from the press rule.
    if (hasFocus() && !Pressable::is(this))
        FocusRing::draw(painter, rect(), 2, palette().color(QPalette::Highlight));
}

void Canvas::setPressable()
{
    Pressable::make(this);
}
