#pragma once

#include <QRect>

class QLineEdit;

// Where a one-line field shows one of its characters, in screen coordinates, for a screen
// reader's magnifier and its review cursor; an empty rectangle for an offset outside the text.
namespace FieldCharacters {

QRect characterRect(QLineEdit* field, int offset);

} // namespace FieldCharacters
