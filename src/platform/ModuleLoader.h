#pragma once

#include <QString>

// Parts of the program that pull in large libraries few runs need are modules of their own
// beside the program file, loaded the first time they are used instead of at every start.
namespace ModuleLoader {

// The entry point symbol of the module name (without "lib" and ".so") beside the program,
// loaded for the rest of the run: what it hands out lives as long as the application. nullptr,
// with the reason in error (in the user's language), when the module cannot be loaded or the
// application does not exist.
QFunctionPointer entry(const char* name, const char* symbol, QString* error);

// The same for the module in the given folder.
QFunctionPointer entryIn(const QString& folder, const char* name, const char* symbol, QString* error);

} // namespace ModuleLoader
