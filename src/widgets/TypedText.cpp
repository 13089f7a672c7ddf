#include "widgets/TypedText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "generation/content/Characters.h"
#include "widgets/BoundedTextArea.h"

namespace TypedText {

namespace {

// The range held to the text; a reversed range is empty at its start.
void holdTo(int length, int& start, int& end)
{
    start = qBound(0, start, length);
    end = qBound(start, end, length);
}

} // namespace

void replace(QLineEdit* field, int start, int end, const QString& text)
{
    if (field->isReadOnly())
        return;
    holdTo(int(field->text().size()), start, end);
    if (start == end)
        field->setCursorPosition(start);
    else
        field->setSelection(start, end - start);
    // As a key or a paste: the length limit cuts, the validator mends or undoes the change.
    if (!text.isEmpty())
        field->insert(text);
    else if (start != end)
        field->del();
}

void replace(QPlainTextEdit* area, int start, int end, const QString& text)
{
    if (area->isReadOnly())
        return;
    QTextCursor cursor = area->textCursor();
    cursor.movePosition(QTextCursor::End);
    holdTo(cursor.position(), start, end);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
    QString typed = text;
    // The room a paste over this selection would have.
    if (auto* bounded = qobject_cast<BoundedTextArea*>(area); bounded && bounded->MaximumCharactersAllowed() > 0)
        typed = Characters::left(typed, bounded->room());
    if (!typed.isEmpty())
        cursor.insertText(typed);
    else if (text.isEmpty())
        cursor.removeSelectedText();
    area->setTextCursor(cursor);
}

} // namespace TypedText
