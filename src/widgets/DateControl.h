#pragma once

#include <QDateEdit>

#include "widgets/SectionPicker.h"

// A date picker with a drop-down calendar that is one stop of the keyboard order: Tab
// leaves it; the separator and the arrow keys walk through day, month and year.
class DateControl : public SectionPicker<QDateEdit>
{
    Q_OBJECT

public:
    explicit DateControl(QWidget* parent = nullptr);
};
