#include "widgets/Canvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "widgets/FocusRing.h"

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
    if (hasFocus())
        FocusRing::draw(painter, rect(), 2, palette().color(QPalette::Highlight));
}

void Canvas::setPressable()
{
    setFocusPolicy(Qt::TabFocus);
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    const bool press = (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
                        || event->key() == Qt::Key_Enter)
                       && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!press || !(focusPolicy() & Qt::TabFocus)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        clickInMiddle();
}

void Canvas::clickInMiddle()
{
    // Whoever listens to the canvas's clicks hears a click in its middle.
    QPointer<Canvas> self(this);
    const QPointF middle = QRectF(rect()).center();
    const QPointF global = mapToGlobal(middle);
    QMouseEvent down(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(this, &down);
    if (!self)
        return;
    QMouseEvent up(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(this, &up);
}
