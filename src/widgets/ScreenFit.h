#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Every window opens within the screen: its frame (title bar included) is brought inside
// the available area of the screen it opens on, moved first and shrunk only where moving is
// not enough, never below the window's minimum size. A window whose minimum is larger than
// the area keeps its top-left corner in the area's top-left, where its title bar can be
// grabbed.
namespace ScreenFit {

// The frame rectangle `frame` brought into `available`; `minimum` is the least frame size.
QRect fitted(const QRect& frame, const QSize& minimum, const QRect& available);

// The frame the window manager draws around the window: the window's own once it is on the
// screen, else another shown window's, else what a common desktop draws.
QMargins frameMargins(const QWidget* window);

// Fits the top-level window now, on the screen its frame lies on (the main screen for a
// place no screen covers any more).
void fitIntoScreen(QWidget* window);

// Fits the window each time it is shown, after Qt has sized and placed it and before it
// reaches the screen. Calling it again for the same window changes nothing.
void fitWhenShown(QWidget* window);

} // namespace ScreenFit
