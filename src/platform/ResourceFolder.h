#pragma once

#include <QString>

// The folder beside the program file that holds its pictures, name lists and sounds:
// "<program name> Resources" where it exists, otherwise "Resources".
namespace ResourceFolder {
// Absolute path of the folder, or empty when neither exists.
QString path();
// Absolute path of a file in the folder (empty when there is no folder).
QString filePath(const QString& fileName);
} // namespace ResourceFolder
