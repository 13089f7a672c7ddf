#pragma once

class QComboBox;

namespace PopupWidth {

// Keeps the open list of `combo` as wide as its widest row, however narrow the closed box:
// its rows (link templates, purpose codes, emoji with their names) are read whole. The
// width follows the rows as they are added or changed.
void follow(QComboBox* combo);

} // namespace PopupWidth
