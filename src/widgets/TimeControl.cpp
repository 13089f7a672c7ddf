#include "widgets/TimeControl.h"

#include <QAccessible>

#include "widgets/PickerAccessible.h"

namespace {

QAccessibleInterface* timeControlInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("TimeControl") || !object || !object->isWidgetType())
        return nullptr;
    auto* picker = static_cast<TimeControl*>(object);
    return new PickerInterface(picker, [picker](bool up) { return picker->canStep(up); });
}

} // namespace

TimeControl::TimeControl(QWidget* parent)
    : SectionPicker<QTimeEdit>(parent)
{
    // Qt's own interface steps a number the picker does not have, and reads it as 0.
    static const bool interfaceInstalled = [] {
        QAccessible::installFactory(timeControlInterface);
        return true;
    }();
    Q_UNUSED(interfaceInstalled);
    setDisplayFormat(QStringLiteral("HH:mm"));
}
