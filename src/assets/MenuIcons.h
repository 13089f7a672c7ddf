#pragma once

#include <QString>

class QAction;

// Puts the named resource picture on a menu entry (nothing for an empty name or a
// picture that cannot be loaded).
namespace MenuIcons {
void apply(QAction* action, const QString& pictureName);
}
