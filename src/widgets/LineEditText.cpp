/*
 * Answers a screen reader's text calls from the QLineEdit that lineEdit() supplies, keeping no
 * text or caret of its own. Reads and caret moves go straight to the field, while the three edits
 * all go through TypedText::replace. Ranges run from start up to but not including end.
 */
#include "widgets/LineEditText.h"

#include <QFontMetrics>
#include <QLineEdit>

#include "widgets/TypedText.h"

void LineEditText::selection(int index, int* start, int* end) const
{
    *start = *end = 0;
    // A one-line field has at most one selection, index 0; for another index or no selection both
    // outputs stay 0.
    if (index != 0 || !lineEdit()->hasSelectedText())
        return;
    *start = lineEdit()->selectionStart();
    *end = *start + int(lineEdit()->selectedText().size());
}

int LineEditText::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

// Replaces the current selection, since the field cannot hold a second one.
void LineEditText::addSelection(int start, int end)
{
    setSelection(0, start, end);
}

void LineEditText::removeSelection(int index)
{
    if (index == 0)
        lineEdit()->deselect();
}

void LineEditText::setSelection(int index, int start, int end)
{
    // QLineEdit wants a length, not an end: start 2 and end 5 select 3 characters.
    if (index == 0)
        lineEdit()->setSelection(start, end - start);
}

int LineEditText::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void LineEditText::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString LineEditText::text(int start, int end) const
{
    // Every echo mode but Normal yields an empty text, and characterRect relies on this to give no
    // place for a masked character.
    if (start > end || lineEdit()->echoMode() != QLineEdit::Normal)
        return {};
    return lineEdit()->text().mid(start, end - start);
}

int LineEditText::characterCount() const
{
    // Counts the field's real text, so a masked field still reports its length although text()
    // returns nothing.
    return int(lineEdit()->text().size());
}

QRect LineEditText::characterRect(int offset) const
{
    // A hidden text (a password) has no characters to show.
    const QString shown = text(offset, offset + 1);
    if (shown.isEmpty())
        return {};
    QLineEdit* field = lineEdit();
    const QFontMetrics metrics(field->font());
    const int middle = field->height() / 2;
    // A character's middle is where a click stops putting the caret before it.
    int x = 0;
    // Ends at the field's width if no pixel lies past the character's middle.
    while (x < field->width() && field->cursorPositionAt(QPoint(x, middle)) <= offset)
        ++x;
    const int width = qMax(1, metrics.horizontalAdvance(shown));
    const QRect place(x - width / 2, middle - metrics.height() / 2, width, metrics.height());
    return QRect(field->mapToGlobal(place.topLeft()), place.size());
}

int LineEditText::offsetAtPoint(const QPoint& point) const
{
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void LineEditText::deleteText(int start, int end)
{
    // A deletion is a replacement by nothing; an insertion, below, replaces the empty range at its
    // offset.
    TypedText::replace(lineEdit(), start, end, QString());
}

void LineEditText::insertText(int offset, const QString& text)
{
    TypedText::replace(lineEdit(), offset, offset, text);
}

void LineEditText::replaceText(int start, int end, const QString& text)
{
    TypedText::replace(lineEdit(), start, end, text);
}
