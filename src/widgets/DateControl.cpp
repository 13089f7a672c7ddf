#include "widgets/DateControl.h"

DateControl::DateControl(QWidget* parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
}

bool DateControl::focusNextPrevChild(bool next)
{
    return QAbstractSpinBox::focusNextPrevChild(next);
}
