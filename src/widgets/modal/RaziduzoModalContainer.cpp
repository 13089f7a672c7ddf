/*
 * Turns key releases into a button click or a signal, and announces the content to assistive tools
 * when it is shown. Releases arrive here or through the overlay's own handler. Both ways end in
 * onKeyUp, which sorts them with meaningOf.
 */
#include "widgets/modal/RaziduzoModalContainer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>

RaziduzoModalContainer::RaziduzoModalContainer(QWidget* parent)
    : QWidget(parent)
{
}

RaziduzoModalContainer::KeyMeaning RaziduzoModalContainer::meaningOf(const QKeyEvent& event)
{
    // The keypad's Enter carries KeypadModifier, so that one is ignored; Return with Shift or Ctrl
    // held counts as Other.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return KeyMeaning::Other;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyMeaning::Enter;
    case Qt::Key_Escape:
        return KeyMeaning::Escape;
    default:
        return KeyMeaning::Other;
    }
}

QAbstractButton* RaziduzoModalContainer::focusedButton() const
{
    auto* button = qobject_cast<QAbstractButton*>(window()->focusWidget());
    // Checkable buttons such as check boxes do not count, so Return on one raises EnterKeyPressed.
    if (!button || !isAncestorOf(button) || button->isCheckable() || !button->isEnabled() || !button->isVisibleTo(this))
        return nullptr;
    return button;
}

void RaziduzoModalContainer::onKeyUp(const QKeyEvent& event)
{
    switch (meaningOf(event)) {
    case KeyMeaning::Enter:
        // The content's buttons are Tab stops: Return follows the focus the user moved.
        if (QAbstractButton* button = focusedButton())
            button->click();
        else
            emit EnterKeyPressed();
        break;
    case KeyMeaning::Escape:
        emit EscapeKeyPressed();
        break;
    case KeyMeaning::Other:
        emit KeyPressed(event.text());
        break;
    }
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
    // Left unaccepted, the release would go on to the parent overlay, whose handler calls onKeyUp
    // of this content again.
    event->accept();
    if (!event->isAutoRepeat())
        onKeyUp(*event);
}

void RaziduzoModalContainer::showEvent(QShowEvent* event)
{
    // The overlay shows the content briefly to take its picture and again after the entrance;
    // Opening goes out only the first time.
    if (!m_opened) {
        m_opened = true;
        emit Opening();
    }
    QWidget::showEvent(event);
    // The overlay speaks as a dialog does when it comes up.
    QAccessibleEvent started(this, QAccessible::DialogStart);
    QAccessible::updateAccessibility(&started);
}
