/*
 * Gives one-line fields and character-limited text areas the objects through which a screen reader
 * reads, selects and edits their text. The factory in AccessibleControls asks interfaceFor first,
 * and a null answer sends it on to its own classes. Each object keeps no copy of text, caret or
 * selection but reads them from its widget on every call. Edits of the area all go through
 * TypedText::replace, while the one-line field takes its text and caret calls from LineEditText.
 */
#include "forms/AccessibleFields.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "widgets/BoundedTextArea.h"
#include "widgets/LineEditText.h"
#include "widgets/TypedText.h"

namespace AccessibleFields {

namespace {

// A one-line field: its text, caret and selection as Qt's own interface gives them (a
// masked field gives no text but its length), its changes as typed.
class FieldInterface : public QAccessibleWidget, public LineEditText
{
public:
    using LineEditText::text;

    explicit FieldInterface(QWidget* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as a void pointer, so it must be cast to the exact base first: with
        // several bases, that part of the object lies at another address than the object itself.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        QString said;
        if (t == QAccessible::Value) {
            // Plain echo gives the text itself. The other modes give one asterisk per character,
            // so "abc" is read as "***", except NoEcho, which leaves the string empty so that not
            // even the length is told.
            if (lineEdit()->echoMode() == QLineEdit::Normal)
                said = lineEdit()->text();
            else if (lineEdit()->echoMode() != QLineEdit::NoEcho)
                said = QString(lineEdit()->text().size(), QLatin1Char('*'));
        }
        if (said.isEmpty())
            said = QAccessibleWidget::text(t);
        // The placeholder serves as description only when the widget has none of its own, so a
        // description set on the field wins over it.
        if (said.isEmpty() && t == QAccessible::Description)
            said = lineEdit()->placeholderText();
        return said;
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        // A new value is an edit over the whole range from 0 to characterCount(), not a property
        // set on the widget.
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !lineEdit()->isReadOnly();
        s.readOnly = lineEdit()->isReadOnly();
        // Every mode but Normal counts as a password, the same test as in masked(), so state and
        // text calls agree on which fields are hidden.
        s.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

    void scrollToSubstring(int start, int end) override
    {
        // The field scrolls to keep its caret in view, so visiting the end first and the start
        // last brings in the substring and leaves its start visible. The caret stays at the start,
        // and a selection is lost.
        lineEdit()->setCursorPosition(end);
        lineEdit()->setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        // Asked before the base class cuts the text, since word or sentence boundaries would tell
        // how a hidden text is built.
        if (masked(start, end))
            return {};
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (masked(start, end))
            return {};
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (masked(start, end))
            return {};
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, start, end);
    }

protected:
    QLineEdit* lineEdit() const override { return static_cast<QLineEdit*>(widget()); }

private:
    // -2 stands for the caret.
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    // Writes -1 to both offsets only when it returns true; otherwise they are left for the base
    // class call that follows to fill.
    bool masked(int* start, int* end) const
    {
        if (lineEdit()->echoMode() == QLineEdit::Normal)
            return false;
        *start = *end = -1;
        return true;
    }
};

// A text area with a character limit: read as Qt's own reads a plain text area, changed as
// typed, so the limit cuts what does not fit.
class BoundedAreaInterface : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface
{
public:
    explicit BoundedAreaInterface(QWidget* area)
        : QAccessibleWidget(area, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return area()->toPlainText();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.multiLine = true;
        s.readOnly = area()->isReadOnly();
        s.editable = !area()->isReadOnly();
        return s;
    }

    // A text cursor holds one selection at most, so index 0 is the only valid one; any other
    // index, or no selection, gives the empty range 0 to 0.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        const QTextCursor cursor = area()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return area()->textCursor().hasSelection() ? 1 : 0; }
    // With room for a single selection, adding one replaces the one there is.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = area()->textCursor();
        cursor.clearSelection();
        area()->setTextCursor(cursor);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = area()->textCursor();
        // Start becomes the anchor and end the caret. Both are clamped because a cursor refuses a
        // position outside the document: in a text of 10 characters, 5 to 50 selects 5 to 10.
        cursor.setPosition(qBound(0, start, characterCount()));
        cursor.setPosition(qBound(0, end, characterCount()), QTextCursor::KeepAnchor);
        area()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return area()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = area()->textCursor();
        cursor.setPosition(qBound(0, position, characterCount()));
        area()->setTextCursor(cursor);
    }
    QString text(int start, int end) const override
    {
        // textCursor() returns a copy, so selecting with it leaves the user's caret and selection
        // alone.
        QTextCursor cursor = area()->textCursor();
        cursor.setPosition(qBound(0, start, characterCount()));
        cursor.setPosition(qBound(0, end, characterCount()), QTextCursor::KeepAnchor);
        // Qt separates paragraphs in selected text with U+2029. One character is swapped for one,
        // so offsets still match characterCount().
        return cursor.selectedText().replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    }
    int characterCount() const override
    {
        // The end position of a copied cursor is the length, with each paragraph break counted as
        // one: "ab" and "cd" on two lines make 5.
        QTextCursor cursor = area()->textCursor();
        cursor.movePosition(QTextCursor::End);
        return cursor.position();
    }
    QRect characterRect(int offset) const override
    {
        // The check also keeps offset + 1 below within the document.
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor at(area()->document());
        at.setPosition(offset);
        const QRect caret = area()->cursorRect(at);
        at.setPosition(offset + 1, QTextCursor::KeepAnchor);
        // At least one pixel wide, so that a character without an advance still has a place on
        // screen.
        const int width = qMax(1, QFontMetrics(area()->font()).horizontalAdvance(at.selectedText()));
        const QRect place(caret.left(), caret.top(), width, caret.height());
        return QRect(area()->viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inside = area()->viewport()->mapFromGlobal(point);
        // cursorForPosition answers with the nearest position even for a point outside, so such
        // points are turned away first.
        if (!area()->viewport()->rect().contains(inside))
            return -1;
        return area()->cursorForPosition(inside).position();
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

    // All three edits are one replacement: deleting puts in an empty text, inserting replaces the
    // empty range at the offset.
    void deleteText(int start, int end) override { TypedText::replace(area(), start, end, QString()); }
    void insertText(int offset, const QString& text) override { TypedText::replace(area(), offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override { TypedText::replace(area(), start, end, text); }

private:
    QPlainTextEdit* area() const { return static_cast<QPlainTextEdit*>(widget()); }
};

} // namespace

// Qt asks with the object's own class name and then those of its base classes, so a subclass of
// QLineEdit is served here too unless a factory answers to its own name. The name match is what
// makes the unchecked casts in lineEdit() and area() valid. The caller takes over the new object.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QLineEdit"))
        return new FieldInterface(widget);
    if (className == QLatin1String("BoundedTextArea"))
        return new BoundedAreaInterface(widget);
    return nullptr;
}

} // namespace AccessibleFields
