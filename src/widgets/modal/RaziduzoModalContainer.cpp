#include "widgets/modal/RaziduzoModalContainer.h"

#include <QAccessible>
#include <QKeyEvent>

RaziduzoModalContainer::RaziduzoModalContainer(QWidget* parent)
    : QWidget(parent)
{
}

QString RaziduzoModalContainer::KeyText(const QKeyEvent* event)
{
    if (!event->text().isEmpty())
        return event->text();
    switch (event->key()) {
    case Qt::Key_Return:
        return QString(QChar(13));
    case Qt::Key_Enter:
        return QString(QChar(3));
    case Qt::Key_Escape:
        return QString(QChar(27));
    default:
        return {};
    }
}

void RaziduzoModalContainer::onKeyUp(const QString& key)
{
    const ushort code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 3 || code == 13)
        emit EnterKeyPressed();
    else if (code == 27)
        emit EscapeKeyPressed();
    else
        emit KeyPressed(key);
}

void RaziduzoModalContainer::RaiseShown()
{
    emit Shown();
}

void RaziduzoModalContainer::keyPressEvent(QKeyEvent* event)
{
    // Every key is taken here; only its release means something.
    event->accept();
}

void RaziduzoModalContainer::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    if (!event->isAutoRepeat())
        onKeyUp(KeyText(event));
}

void RaziduzoModalContainer::showEvent(QShowEvent* event)
{
    if (!m_opened) {
        m_opened = true;
        emit Opening();
    }
    QWidget::showEvent(event);
    // The overlay speaks as a dialog does when it comes up.
    QAccessibleEvent started(this, QAccessible::DialogStart);
    QAccessible::updateAccessibility(&started);
}
