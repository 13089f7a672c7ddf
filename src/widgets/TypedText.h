#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// A change of a field's text that comes from outside the keyboard (a screen reader, a
// dictation tool) made as typing makes it: the range [start, end) is selected and what is
// given is typed over it. So the field's own rule holds as for the keys: its maximum length
// cuts what does not fit, its validator mends the text or refuses the change whole, a text
// area's character limit cuts at what still fits. A read-only field keeps its text. Offsets
// outside the text are held to it; an empty text only deletes the range.
namespace TypedText {

void replace(QLineEdit* field, int start, int end, const QString& text);
void replace(QPlainTextEdit* area, int start, int end, const QString& text);

} // namespace TypedText
