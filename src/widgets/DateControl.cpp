#include "widgets/DateControl.h"

DateControl::DateControl(QWidget* parent)
    : SectionPicker<QDateEdit>(parent)
{
    setCalendarPopup(true);
}
