#pragma once

#include <QDateEdit>

// A date picker with a drop-down calendar that is one stop of the keyboard order: Tab
// leaves it instead of walking through day, month and year (the arrow keys do that).
class DateControl : public QDateEdit
{
    Q_OBJECT

public:
    explicit DateControl(QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};
