#include "widgets/TypedText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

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
    QString result = field->text();
    holdTo(int(result.size()), start, end);
    result.remove(start, end - start);
    // What fits of the typed text goes in at the caret, as the field's maximum length allows.
    const QString typed = text.left(qMax(0, field->maxLength() - int(result.size())));
    result.insert(start, typed);
    int caret = start + int(typed.size());
    // The validator mends the text as after a key, or the change is refused whole.
    if (const QValidator* rule = field->validator(); rule && rule->validate(result, caret) == QValidator::Invalid)
        return;
    // Set rather than typed: a completer's list would open over the window and hold it.
    field->setText(result);
    field->setCursorPosition(caret);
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
