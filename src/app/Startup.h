#pragma once

#include <QStringList>

class App;

// The program's start-up order, from the platform's initialisation to the event loop.
namespace Startup {

// Steps 3 to 7: file types, application object with version data and menu bar,
// menu bindings. Runs once per process.
void Initialise(App& app);

// Step 8: opens the main window.
void OpenMainWindow();

// The whole program: returns the process exit code.
int Main(int argc, char** argv);

// The names of the steps run so far in this process, in order (for tests).
QStringList Trace();

} // namespace Startup
