#pragma once

#include <QTimeEdit>

// A time picker for hours and minutes on a 24-hour clock that is one stop of the keyboard
// order: Tab leaves it instead of moving from the hours to the minutes (the arrow keys do
// that).
class TimeControl : public QTimeEdit
{
    Q_OBJECT

public:
    explicit TimeControl(QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};
