#pragma once

class QWidget;

// The focused control is always in view: when the focus moves to a control inside a scrolled
// area (a scroll area, an accordion), the area scrolls until the control shows whole, so a key
// never acts on a control the user cannot see.
namespace FocusInView {

// Scrolls every scrolled area around the control until it shows.
void bring(QWidget* control);

// Follows the focus in the whole program, once the application object exists; later calls
// do nothing.
void install();

} // namespace FocusInView
