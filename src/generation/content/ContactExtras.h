#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "generation/LocalText.h"

// The rules of the extra contact fields that need no window: the birthday as stored and as
// shown, its zodiac sign, the note's stored form, the structured name, the type-ahead match,
// the address the web icon may open and the example contact.
class ContactExtras
{
    Q_DECLARE_TR_FUNCTIONS(ContactExtras)

public:
    // "2024-3-5": year, month and day without leading zeros, as the contact keeps it.
    static QString birthdayValue(const QDate& date);
    // "DE: 5.3.2024  /  EN: 3-5-2024", both forms whatever the language.
    static QString birthdayText(const QDate& date);
    // The date of a kept birthday (year "-" month "-" day, leading zeros allowed, blanks
    // around it ignored); an invalid date for anything else, "2024-2-30" included.
    static QDate parseBirthday(const QString& stored);
    // The sign the day falls in, German and English.
    static LocalText zodiacSign(const QDate& date);

    // The note as the contact keeps it: one line, each line end (CR LF, CR or LF) written
    // as "\n" and each backslash of the text doubled, so that a typed "\n" stays text.
    static QString noteToStored(const QString& text);
    // The kept note back as text with CR LF line ends, in one pass from the left: "\\" is
    // a backslash, "\n" or "\N" a line end; any other backslash stands for itself (notes
    // kept before backslashes were doubled).
    static QString noteFromStored(const QString& stored);

    // vCard's structured name: last, first, additional first names, prefix, suffix, joined
    // by ";". Each part stays one part: a ";" typed in it is written "\;" and a backslash
    // "\\"; blanks stay as typed.
    static QString joinName(const QString& last, const QString& first, const QString& additional, const QString& prefix,
                            const QString& suffix);
    // The parts of a structured name, split at every ";" that is not written "\;". "\;" and
    // "\\" give ";" and a backslash; any other backslash stands for itself, as typed.
    static QStringList nameParts(const QString& name);

    // Index of the first name that begins with the typed text (trimmed, letter case
    // ignored); -1 when none does or the trimmed text is empty.
    static qsizetype firstMatch(const QStringList& names, const QString& typed);

    // Row of a HOME/WORK box for a kept type: 0 is HOME, every other value WORK, as the
    // vCard builder reads it.
    static int typeRow(int type) { return type == 0 ? 0 : 1; }

    // The web address the icon opens: "https://" is put before an address without a
    // scheme; only http and https addresses with a host are accepted (otherwise invalid).
    static QUrl webAddress(const QString& typed);
    static QString webAddressRefused(); // message when webAddress refuses

    // The general example contact of one fictitious organisation.
    struct Example
    {
        QString organisation; // "KOV - …"
        QString street;
        QString postalCode;
        QString city;
        QString country;
        QString phone; // a pattern: its last four digits are "xxxx"
        QString email;
        QString web;
    };
    static Example example(bool english);
};
