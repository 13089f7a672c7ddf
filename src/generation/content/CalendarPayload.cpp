/*
 * Builds the text of a one-event calendar from the form's values. build checks the dates and times
 * first, composes the start and end stamps with dateText and timeText, and then joins fixed and
 * filled lines. The three free texts pass through the local helper, so a line break typed in them
 * cannot start a new line of the payload.
 */
#include "generation/content/CalendarPayload.h"

#include <QCoreApplication>
#include <QStringList>

#include "generation/content/Escaping.h"

namespace {

// An iCalendar text value: backslash, semicolon and comma escaped, line breaks as "\n".
QString text(const QString& value)
{
    // Escaping comes first: done the other way round, the backslash of each "\n" written for a
    // line break would itself be doubled.
    return Escaping::lineEndsAsBackslashN(Escaping::backslashed(value, QStringLiteral("\\;,")));
}

} // namespace

QString CalendarPayload::dateText(const QDate& date)
{
    return QStringLiteral("%1%2%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString CalendarPayload::timeText(const QTime& time)
{
    // Seconds are not shown by the pickers and always written as "00".
    return QStringLiteral("%1%2").arg(time.hour(), 2, 10, QLatin1Char('0')).arg(time.minute(), 2, 10, QLatin1Char('0'))
           + QStringLiteral("00");
}

PayloadResult CalendarPayload::build(const CalendarForm& form)
{
    PayloadResult result;
    if (!form.startDate.isValid() || !form.endDate.isValid()
        || (!form.allDay && (!form.startTime.isValid() || !form.endTime.isValid()))) {
        result.error = tr("Bitte wählen Sie Beginn und Ende des Termins.");
        return result;
    }
    // dateText does no check of its own and would turn an invalid date into "00000000", so it is
    // called only after the test above.
    QString start = dateText(form.startDate);
    QString end = dateText(form.endDate);
    // A timed start on 5 March 2024 at 09:05 becomes "20240305T090500"; for an all-day event it
    // stays "20240305".
    if (!form.allDay) {
        start += QLatin1Char('T') + timeText(form.startTime);
        end += QLatin1Char('T') + timeText(form.endTime);
    }
    const QStringList lines = {
        QStringLiteral("BEGIN:VCALENDAR"),
        QStringLiteral("PRODID:-//Veltrano/"),
        QStringLiteral("VERSION:2.0"),
        QStringLiteral("METHOD:PUBLISH"),
        QStringLiteral("BEGIN:VEVENT"),
        QStringLiteral("DTSTART:") + start,
        QStringLiteral("DTEND:") + end,
        QStringLiteral("SUMMARY:") + text(form.summary),
        QStringLiteral("LOCATION:") + text(form.location),
        QStringLiteral("DESCRIPTION:") + text(form.description),
        QStringLiteral("TZID:Europe/Berlin"),
        QStringLiteral("PRIORITY:3"),
        QStringLiteral("End:VEVENT"),
        QStringLiteral("End:VCALENDAR"),
    };
    result.payload = lines.join(QStringLiteral("\r\n"));
    return result;
}
