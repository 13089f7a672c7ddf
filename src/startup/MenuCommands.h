#pragma once

class App;

// Ties the application menu to the windows: the menu bar the application object shows, every
// item of the menu bar's table bound by name to its handler, and the commands those handlers
// call, bound to the main window.
namespace MenuCommands {

// The menu bar, made once, for the application object.
void installMenuBar(App& app);
// Every command row of the menu bar's table, bound under its item's name to the handler the
// row names; an item of an indexed set hands its handler the item's index.
void bindHandlers(App& app);
// The work behind the handlers that only the main window does.
void bindMainWindow(App& app);

} // namespace MenuCommands
