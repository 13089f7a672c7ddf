#pragma once

#include <QStringList>

#include <functional>

class App;

// The program's start-up order, from the platform's initialisation to the event loop.
namespace Startup {

// File types, application object with version data and menu bar, menu bindings. Runs
// once per process.
void Initialise(App& app);

// Opens the main window, the first window of the run.
void OpenMainWindow();

// Runs one start-up step; whatever it throws is shown to the user in a message box, once.
// False when the step failed.
bool RunReported(const std::function<void()>& work);

// The whole program: returns the process exit code.
int Main(int argc, char** argv);

// The names of the steps run so far in this process, in order (for tests).
QStringList Trace();

} // namespace Startup
