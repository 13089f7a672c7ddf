#include "assets/MenuIcons.h"

#include <QAction>

namespace MenuIcons {

void apply(QAction* action, const QString& pictureName)
{
    Q_UNUSED(action);
    Q_UNUSED(pictureName);
}

} // namespace MenuIcons
