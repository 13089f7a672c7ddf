#include "widgets/TimeControl.h"

TimeControl::TimeControl(QWidget* parent)
    : SectionPicker<QTimeEdit>(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm"));
}
