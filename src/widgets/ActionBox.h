#pragma once

class QComboBox;
class QLineEdit;
class QString;

// A drop-down whose chosen row writes into a field (a link template that replaces the link,
// an emoji put in at the caret) holds no value to step through: a screen reader's user hears
// a closed box's rows with the arrow keys, and a wheel notch passes over it on its way down
// the window. Browsing such a box, closed, therefore writes nothing. The keys that would step
// its row (Up, Down, Page Up and Page Down; where it has no text field also Home, End and
// the first letters of a row) open its list instead, as Alt+Down does, where every row can
// be reached and heard and only a row taken with Return or a click writes; Home, End and a
// letter go on to the list. The wheel passes to what lies under the box and leaves the focus
// where the user types; a click still takes the box. Boxes that hold a value (scale, border,
// font) are not made so: their arrows choose.
namespace ActionBox {

void make(QComboBox* box);
// Replaces the field's whole text by what a chosen row writes, as one edit that Ctrl+Z in the
// field takes back: a template must not cost the user the link typed before it.
void replaceText(QLineEdit* field, const QString& text);

} // namespace ActionBox
