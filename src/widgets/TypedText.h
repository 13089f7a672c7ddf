#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// A change of a field's text that comes from outside the keyboard (a screen reader, a
// dictation tool) kept to the rule typing keeps to: what is given replaces the range
// [start, end) as if typed over it, so the field's maximum length cuts what does not fit at
// the caret, its validator mends the text or refuses the change whole, and a text area's
// character limit cuts at what still fits. A read-only field keeps its text. Offsets outside
// the text are held to it; an empty text only deletes the range.
namespace TypedText {

void replace(QLineEdit* field, int start, int end, const QString& text);
void replace(QPlainTextEdit* area, int start, int end, const QString& text);

} // namespace TypedText
