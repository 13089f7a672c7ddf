#pragma once

#include <QTimeEdit>

#include "widgets/SectionPicker.h"

// A time picker for hours and minutes on a 24-hour clock that is one stop of the keyboard
// order: Tab leaves it; the separator and the arrow keys move from the hours to the
// minutes. A screen reader steps it as Up and Down do (PickerInterface).
class TimeControl : public SectionPicker<QTimeEdit>
{
    Q_OBJECT

public:
    explicit TimeControl(QWidget* parent = nullptr);
};
