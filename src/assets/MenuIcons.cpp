#include "assets/MenuIcons.h"

#include <QAction>

#include "assets/Assets.h"

namespace MenuIcons {

void apply(QAction* action, const QString& pictureName)
{
    if (!action || pictureName.isEmpty())
        return;
    const Picture& picture = Assets::picture(pictureName);
    if (!picture.isNull())
        action->setIcon(picture.icon());
}

} // namespace MenuIcons
