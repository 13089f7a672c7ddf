#include "widgets/PickerReading.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

const QString NoteName = QStringLiteral("pickerNote");
constexpr int NoteMilliseconds = 8000;

} // namespace

int PickerReading::fullYear(int twoDigits, const QDate& today)
{
    const int first = today.year() - 80;
    // The one year from `first` on whose last two digits are `twoDigits`.
    const int offset = ((twoDigits - first) % 100 + 100) % 100;
    return first + offset;
}

QStringList PickerReading::digitGroups(const QString& text)
{
    QStringList groups;
    QString group;
    for (const QChar c : text) {
        if (c.isDigit()) {
            group += c;
        } else {
            groups.append(group);
            group.clear();
        }
    }
    groups.append(group);
    return groups;
}

int PickerReading::fullWidth(QDateTimeEdit::Section section)
{
    return section == QDateTimeEdit::YearSection ? 4 : 2;
}

PickerReading::Result PickerReading::read(const QList<QDateTimeEdit::Section>& sections, const QStringList& groups,
                                          const QStringList& separators, const QDateTime& current,
                                          const QDateTime& minimum, const QDateTime& maximum, const QString& kept,
                                          const QDate& today)
{
    bool hasDate = false;
    for (const QDateTimeEdit::Section section : sections)
        hasDate = hasDate || (section & QDateTimeEdit::DateSections_Mask);
    QString typed;
    for (int i = 0; i < groups.size(); ++i)
        typed += (i > 0 ? separators.value(i - 1) : QString()) + groups.at(i);
    const Result refused{QDateTime(), hasDate ? tr("„%1“ ist kein gültiges Datum. Es bleibt der %2.").arg(typed, kept)
                                              : tr("„%1“ ist keine gültige Uhrzeit. Es bleibt %2.").arg(typed, kept)};
    if (groups.size() != sections.size())
        return refused;
    const QDate date = current.date();
    const QTime time = current.time();
    int year = date.year(), month = date.month(), day = date.day();
    int hour = time.hour(), minute = time.minute(), second = time.second();
    for (int i = 0; i < groups.size(); ++i) {
        const QString& group = groups.at(i);
        const QDateTimeEdit::Section section = sections.at(i);
        const bool isYear = section == QDateTimeEdit::YearSection;
        // "199" or "9" is no year anyone means; a day, month or time part may lack its zero.
        const bool fits = isYear ? (group.size() == 2 || group.size() == 4) : (group.size() == 1 || group.size() == 2);
        if (!fits)
            return refused;
        const int value = group.toInt();
        switch (section) {
        case QDateTimeEdit::YearSection:
            year = group.size() == 2 ? fullYear(value, today) : value;
            break;
        case QDateTimeEdit::MonthSection:
            month = value;
            break;
        case QDateTimeEdit::DaySection:
            day = value;
            break;
        case QDateTimeEdit::HourSection:
            hour = value;
            break;
        case QDateTimeEdit::MinuteSection:
            minute = value;
            break;
        case QDateTimeEdit::SecondSection:
            second = value;
            break;
        default:
            return refused; // a part this reading does not know
        }
    }
    const QDate newDate(year, month, day);
    const QTime newTime(hour, minute, second);
    if (!newDate.isValid() || !newTime.isValid())
        return refused;
    const QDateTime value(newDate, newTime);
    if (value < minimum || value > maximum)
        return refused;
    return {value, QString()};
}

QLabel* PickerReading::note(const QWidget* picker)
{
    return picker->findChild<QLabel*>(NoteName, Qt::FindDirectChildrenOnly);
}

void PickerReading::showNote(QWidget* picker, const QString& text)
{
    QLabel* label = note(picker);
    if (!label) {
        // A tooltip-like window of its own, so it may reach below the picker over the
        // controls there and needs no room in the form.
        label = new QLabel(picker, Qt::ToolTip | Qt::FramelessWindowHint);
        label->setObjectName(NoteName);
        label->setForegroundRole(QPalette::ToolTipText);
        label->setBackgroundRole(QPalette::ToolTipBase);
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Box);
        label->setMargin(3);
        label->setTextFormat(Qt::PlainText);
        auto* timer = new QTimer(label);
        timer->setSingleShot(true);
        timer->setInterval(NoteMilliseconds);
        QObject::connect(timer, &QTimer::timeout, label, &QWidget::hide);
    }
    label->setText(text);
    label->adjustSize();
    label->move(picker->mapToGlobal(QPoint(0, picker->height())));
    label->show();
    label->raise();
    label->findChild<QTimer*>()->start();
}

void PickerReading::hideNote(QWidget* picker)
{
    if (QLabel* label = note(picker))
        label->hide();
}
