#include "widgets/InsertAtCaret.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// An edit through the area's cursor rather than a new whole text: the user's undo history
// stays, and characters such as no-break spaces around the caret are not touched.
template <typename Area>
void insertIntoArea(Area* area, const QString& text)
{
    QTextCursor cursor = area->textCursor();
    cursor.insertText(text);
    area->setTextCursor(cursor);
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
    field->insert(text); // replaces the selection, if any
    field->deselect();
}
