#pragma once

#include <QDateEdit>

#include "widgets/SectionPicker.h"

class QCalendarWidget;

// A date picker with a drop-down calendar that is one stop of the keyboard order: Tab
// leaves it; the separator and the arrow keys walk through day, month and year.
//
// The calendar is for pointing at a day. A date typed while it is open is typed into the
// picker itself, under the picker's rules (a two-digit year, a refusal in words): the
// calendar closes and the picker takes the keys. A click outside the open calendar closes
// it and still reaches the control it was meant for, so a button pressed while the calendar
// is open is pressed.
class DateControl : public SectionPicker<QDateEdit>
{
    Q_OBJECT

public:
    explicit DateControl(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The calendar is made when it first opens, by a click on the arrow.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void watchCalendar();
    // The calendar shown below the picker, and its day table, which has the keyboard there.
    QWidget* popup() const;
    QWidget* dayTable() const;
    void typeIntoPicker(const QKeyEvent* key);
    // True when the press outside the calendar went on to the control under the pointer.
    bool passOnPress(const QMouseEvent* press);

    QCalendarWidget* m_calendar = nullptr;
};
