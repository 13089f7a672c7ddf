#pragma once

class QComboBox;

namespace PopupWidth {

// Keeps the open list of `combo` as wide as its widest row, however narrow the closed box:
// its rows (link templates, purpose codes, emoji with their names) are read whole. The
// width is measured when the list first opens (a window has dozens of popups, most never
// opened, and measuring the emoji rows would load the emoji font) and from then on follows
// the rows as they are added or changed.
void follow(QComboBox* combo);

} // namespace PopupWidth
