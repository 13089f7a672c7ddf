// Putting a text where the caret stands, for the emoji pickers.
#include "mainwindow/Window1.h"

#include "widgets/InsertAtCaret.h"

void Window1::InsertAtCursorTXTAREA(QPlainTextEdit* area, const QString& text)
{
    InsertAtCaret::intoArea(area, text);
}

void Window1::InsertAtCursorTXTAREA(QTextEdit* area, const QString& text)
{
    InsertAtCaret::intoArea(area, text);
}

void Window1::InsertAtCursorTXT(QLineEdit* field, const QString& text)
{
    InsertAtCaret::intoField(field, text);
}
