#include "widgets/PickerAccessible.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include "widgets/FieldCharacters.h"
#include "widgets/TypedText.h"

PickerInterface::PickerInterface(QAbstractSpinBox* picker, std::function<bool(bool up)> canStep)
    : QAccessibleWidget(picker, QAccessible::SpinBox)
    , m_canStep(std::move(canStep))
{
}

void* PickerInterface::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PickerInterface::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return field()->text();
    return QAccessibleWidget::text(t);
}

QStringList PickerInterface::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (!picker()->isEnabled())
        return names;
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
    QCoreApplication::sendEvent(picker(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(picker(), &release);
}

QAbstractSpinBox* PickerInterface::picker() const
{
    return static_cast<QAbstractSpinBox*>(widget());
}

QLineEdit* PickerInterface::field() const
{
    return picker()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

void PickerInterface::selection(int index, int* start, int* end) const
{
    *start = *end = 0;
    if (index == 0 && field()->hasSelectedText()) {
        *start = field()->selectionStart();
        *end = *start + int(field()->selectedText().size());
    }
}

int PickerInterface::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void PickerInterface::addSelection(int start, int end)
{
    setSelection(0, start, end);
}

void PickerInterface::removeSelection(int index)
{
    if (index == 0)
        field()->deselect();
}

void PickerInterface::setSelection(int index, int start, int end)
{
    if (index == 0)
        field()->setSelection(start, end - start);
}

int PickerInterface::cursorPosition() const
{
    return field()->cursorPosition();
}

void PickerInterface::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString PickerInterface::text(int start, int end) const
{
    return field()->text().mid(start, end - start);
}

int PickerInterface::characterCount() const
{
    return int(field()->text().size());
}

QRect PickerInterface::characterRect(int offset) const
{
    return FieldCharacters::characterRect(field(), offset);
}

int PickerInterface::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void PickerInterface::scrollToSubstring(int, int end)
{
    field()->setCursorPosition(end);
}

QString PickerInterface::attributes(int, int* start, int* end) const
{
    *start = 0;
    *end = characterCount();
    return QString();
}

void PickerInterface::deleteText(int start, int end)
{
    TypedText::replace(field(), start, end, QString());
}

void PickerInterface::insertText(int offset, const QString& text)
{
    TypedText::replace(field(), offset, offset, text);
}

void PickerInterface::replaceText(int start, int end, const QString& text)
{
    TypedText::replace(field(), start, end, text);
}
