#pragma once

#include <QDateEdit>

#include "widgets/SectionPicker.h"

class QCalendarWidget;
class QSpinBox;

// A date picker with a drop-down calendar that is one stop of the keyboard order: Tab
// leaves it; the separator and the arrow keys walk through day, month and year.
//
// The calendar is for pointing at a day. A date typed while it is open is typed into the
// picker itself, under the picker's rules (a two-digit year, a refusal in words): the
// calendar closes and the picker takes the keys. A click outside the open calendar closes
// it and still reaches the control it was meant for, so a button pressed while the calendar
// is open is pressed.
//
// As on any desktop, Alt+Down or F4 opens the calendar from the keyboard; Escape closes it
// and the keys go back to the picker. The year typed into the calendar's header is read as
// the picker reads a year: two digits stand for the year PickerReading::fullYear gives, and
// a year the picker would not take is refused in a note, as the picker refuses a date. A
// screen reader opens the calendar by the picker's action, and steps the picker as Up and
// Down do (PickerInterface).
class DateControl : public SectionPicker<QDateEdit>
{
    Q_OBJECT

public:
    explicit DateControl(QWidget* parent = nullptr);

    // Opens the drop-down calendar at the picker's date, as a click on the arrow does.
    void showCalendar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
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
    // The year field of the calendar's header, shown while the user types a year there.
    QSpinBox* yearField() const;
    // Puts the year typed into the header as a full year the field takes, or refuses it.
    void takeTypedYear();

    QCalendarWidget* m_calendar = nullptr;
};
