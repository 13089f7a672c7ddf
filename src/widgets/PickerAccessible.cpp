/*
 * Presents a spin-box picker to assistive tools as one control with a value, editable text and
 * step actions. Text calls reach the picker's inner line edit through lineEdit(). A step action is
 * checked against the enabled state and m_canStep, then replayed as an arrow key, so the picker's
 * own key handling does the work.
 */
#include "widgets/PickerAccessible.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

// canStep is called without a check for emptiness, so it must hold a callable.
PickerInterface::PickerInterface(QAbstractSpinBox* picker, std::function<bool(bool up)> canStep)
    : QAccessibleWidget(picker, QAccessible::SpinBox)
    , m_canStep(std::move(canStep))
{
}

void* PickerInterface::interface_cast(QAccessible::InterfaceType type)
{
    // The text interfaces are separate base classes, so each cast must adjust the pointer before
    // it becomes void*; a plain this could point at the wrong base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PickerInterface::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return lineEdit()->text();
    return QAccessibleWidget::text(t);
}

QStringList PickerInterface::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (!picker()->isEnabled())
        return names;
    // Only steps possible at this moment are listed, so the answer changes with the picker's
    // value.
    if (m_canStep(true))
        names << increaseAction();
    if (m_canStep(false))
        names << decreaseAction();
    return names;
}

void PickerInterface::doAction(const QString& action)
{
    const bool up = action == increaseAction();
    if ((up || action == decreaseAction()) && picker()->isEnabled()) {
        if (m_canStep(up))
            step(up);
        // A step refused by m_canStep ends here and is not offered to the base class.
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList PickerInterface::keyBindingsForAction(const QString& action) const
{
    if (action == increaseAction())
        return {QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText)};
    if (action == decreaseAction())
        return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(action);
}

void PickerInterface::step(bool up)
{
    // The key itself, so the step is the key's in every respect: the section under the
    // caret, what was typed there given up, a note on show put away.
    const Qt::Key key = up ? Qt::Key_Up : Qt::Key_Down;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent returns once the event is handled, so events on the stack suffice and the press is
    // finished before the release.
    QCoreApplication::sendEvent(picker(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(picker(), &release);
}

QAbstractSpinBox* PickerInterface::picker() const
{
    return static_cast<QAbstractSpinBox*>(widget());
}

QLineEdit* PickerInterface::lineEdit() const
{
    // Direct children only, so a line edit nested deeper, such as one inside a child spin box, is
    // not taken for the picker's.
    return picker()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

void PickerInterface::scrollToSubstring(int, int end)
{
    // Moving the caret to the end of the range makes the field scroll there.
    lineEdit()->setCursorPosition(end);
}

QString PickerInterface::attributes(int, int* start, int* end) const
{
    *start = 0;
    *end = characterCount();
    // The text carries no formatting, so it is reported as a single run from 0 to its full length.
    return QString();
}
