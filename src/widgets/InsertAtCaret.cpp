#include "widgets/InsertAtCaret.h"

#include <QAbstractUndoItem>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Marks the end of an inserted text in the area's undo history. Without it the area would
// merge the characters typed right after the insertion into the insertion's step; it does
// nothing itself when undone or redone.
class EndOfStep : public QAbstractUndoItem
{
public:
    void undo() override {}
    void redo() override {}
};

// An edit through the area's cursor rather than a new whole text: the user's undo history
// stays, and characters such as no-break spaces around the caret are not touched. The edit
// block keeps it apart from the typing before it.
template <typename Area>
void insertIntoArea(Area* area, const QString& text)
{
    QTextCursor cursor = area->textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    area->document()->appendUndoItem(new EndOfStep);
    cursor.endEditBlock();
    area->setTextCursor(cursor);
}

// A field merges edits in a row (typing, an insertion) into one undo step, and starts a new
// one only where the caret has moved or a selection is replaced. Moving the caret away and
// back leaves the text as it was.
void startUndoStep(QLineEdit* field)
{
    if (field->hasSelectedText() || field->text().isEmpty())
        return;
    const int at = field->cursorPosition();
    field->setCursorPosition(at > 0 ? at - 1 : at + 1);
    field->setCursorPosition(at);
}

} // namespace

void InsertAtCaret::intoArea(QPlainTextEdit* area, const QString& text)
{
    insertIntoArea(area, text);
}

void InsertAtCaret::intoArea(QTextEdit* area, const QString& text)
{
    insertIntoArea(area, text);
}

void InsertAtCaret::intoField(QLineEdit* field, const QString& text)
{
    startUndoStep(field);
    field->insert(text); // replaces the selection, if any
    field->deselect();
    startUndoStep(field); // what the user types next is a step of its own again
}
