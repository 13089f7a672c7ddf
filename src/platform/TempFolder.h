#pragma once

#include <QString>

// The program's private temporary folder: one folder per run inside the system's
// temporary folder, readable by its owner only, so no other user can read or plant the
// files that the program downloads there. It is removed when the program ends, and the
// folder of a run that could not remove it (killed, crashed) at the next start.
namespace TempFolder {
// Absolute path of the folder, made on first use; empty when it cannot be made (then
// the next call tries again).
QString path();
// Absolute path of a file in the folder; empty when there is no folder.
QString filePath(const QString& fileName);
// Why the last attempt to make the folder failed; empty after a success.
QString errorString();
// Removes this user's folders of runs that have ended: a run holds a lock in its folder for
// as long as it lives, and the system lets go of it however the run ends.
void removeLeftovers();
} // namespace TempFolder
