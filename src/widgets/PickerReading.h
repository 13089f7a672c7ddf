#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

// How the date and time pickers read what was typed into them, apart from the keyboard
// handling, so every picker reads a date, a time and a two-digit year the same way.
class PickerReading
{
    Q_DECLARE_TR_FUNCTIONS(PickerReading)

public:
    // The year that a two-digit year stands for: the one year ending in those two digits
    // from 80 years before `today` to 19 years after it. Birthdays lie mostly in the past
    // and events in the near future, so with 2026 as today "90" is 1990 and "27" is 2027.
    static int fullYear(int twoDigits, const QDate& today);

    // The runs of digits in a text; every other character ends a run, so "1.3.90" gives
    // "1", "3" and "90", and "21..3" an empty run between the dots.
    static QStringList digitGroups(const QString& text);

    // Digits a section holds when it is full: four for the year, two for every other one.
    static int fullWidth(QDateTimeEdit::Section section);

    struct Result
    {
        QDateTime value;
        QString refusal; // in words; empty when the value was taken
        bool taken() const { return refusal.isEmpty(); }
    };

    // The value that `groups` (one run of digits per section, in the order of `sections`)
    // give when they replace those parts of `current`. A year has two digits or four, every
    // other part one or two; a day or a time that does not exist, or a value outside
    // [minimum, maximum], is refused in words that quote the typed text (its parts joined
    // by `separators`) and name `kept`, the value shown again.
    static Result read(const QList<QDateTimeEdit::Section>& sections, const QStringList& groups,
                       const QStringList& separators, const QDateTime& current, const QDateTime& minimum,
                       const QDateTime& maximum, const QString& kept, const QDate& today);

    // Shows `text` in a small note near the picker, where the user typed: below it where that
    // room is free, else in the free room of its window nearest to it, never over a control
    // and never taking a click. It goes when the user types again there, when the picker's
    // value changes, when the picker hides or after a few seconds; it moves with its window.
    static void showNote(QWidget* picker, const QString& text);
    static void hideNote(QWidget* picker);
    // The note of a picker, or nullptr when it has never shown one.
    static QLabel* note(const QWidget* picker);
};
