#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

// Puts a text where the user's caret stands, in place of the selection if there is one, and
// leaves the caret right after it with nothing selected. The emoji pickers of the main window
// and of the prompt builder insert through these, so a picked symbol behaves the same in
// every field: one edit that the user can undo on its own, apart from what is typed before
// and after it, and the field's change handler runs once.
namespace InsertAtCaret {

void intoArea(QPlainTextEdit* area, const QString& text);
void intoArea(QTextEdit* area, const QString& text);
// Through the field's own insertion, so its length limit and validator still hold.
void intoField(QLineEdit* field, const QString& text);

} // namespace InsertAtCaret
