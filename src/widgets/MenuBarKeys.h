#pragma once

// The keyboard's way into a window's menu bar, as desktops give it, for every menu bar of the
// program: F10 opens the first menu; Alt pressed and released alone marks the first menu
// title, drawn as an open one so the user sees where the keys are, and the arrow keys,
// Return and the access keys then drive the bar until Escape or Alt again.
namespace MenuBarKeys {

// Installs the rule once the application object exists; later calls do nothing.
void install();

} // namespace MenuBarKeys
