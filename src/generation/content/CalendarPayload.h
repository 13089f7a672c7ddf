#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QTime>

#include "generation/content/PayloadResult.h"

// What the calendar page holds. The dates and times are the pickers' values, read even
// when the user never touched a picker.
struct CalendarForm
{
    QDate startDate;
    QTime startTime;
    QDate endDate;
    QTime endTime;
    bool allDay = false; // the times are then left out
    QString summary;
    QString location;
    QString description;
};

// The calendar code's payload: an iCalendar text with one event and CR LF line ends.
class CalendarPayload
{
    Q_DECLARE_TR_FUNCTIONS(CalendarPayload)

public:
    // "20240305" (year with at least four digits, month and day with two).
    static QString dateText(const QDate& date);
    // "090500" (hour and minute, then "00" for the seconds).
    static QString timeText(const QTime& time);
    // Refuses an invalid date or, for a timed event, an invalid time.
    static PayloadResult build(const CalendarForm& form);
};
