// Putting a text where the caret stands, for the emoji pickers.
#include "mainwindow/Window1.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The whole text as the user sees it, with the document's positions: one position per
// UTF-16 unit and one per line end. toPlainText() would be the same, but it also turns
// non-breaking spaces into plain ones, which would change the text around the caret.
QString documentText(const QTextDocument* document)
{
    QString text = document->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// The text is assigned anew as a whole, so the area's change handler runs once.
template <typename Area>
void insertIntoArea(Area* area, const QString& insert)
{
    const QTextCursor before = area->textCursor();
    const int start = before.selectionStart();
    const int length = before.selectionEnd() - start;
    const QString text = documentText(area->document());
    area->setPlainText(text.left(start) + insert + text.mid(start + length));
    QTextCursor after = area->textCursor();
    after.setPosition(start + int(insert.size()));
    area->setTextCursor(after);
}

} // namespace

void Window1::InsertAtCursorTXTAREA(QPlainTextEdit* area, const QString& text)
{
    insertIntoArea(area, text);
}

void Window1::InsertAtCursorTXTAREA(QTextEdit* area, const QString& text)
{
    insertIntoArea(area, text);
}

void Window1::InsertAtCursorTXT(QLineEdit* field, const QString& text)
{
    field->insert(text); // replaces the selection, if any
    field->deselect();
}
