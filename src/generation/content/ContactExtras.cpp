/*
 * Converts the extra contact fields between what the user types or sees and what the contact
 * keeps, without holding any state. The conversions come in pairs that must change together:
 * birthdayValue with parseBirthday, noteToStored with noteFromStored, and joinName with nameParts.
 * Each reader goes through the text once from the left and consumes an escape as a whole, which is
 * what lets typed backslashes and semicolons survive the round trip.
 */
#include "generation/content/ContactExtras.h"

#include <QRegularExpression>

namespace {

// The German name is also the key for the translation lookup in zodiacSign, so changing its
// spelling here detaches it from its translations.
struct Sign
{
    const char* de;
    const char* en;
};

// Twelve signs from Capricorn on; sign m (1 to 12) runs into month m, sign m % 12 + 1
// begins in it.
// clang-format off
const Sign Signs[] = {
    {QT_TRANSLATE_NOOP("ContactExtras", "Steinbock"), "Capricorn"},
    {QT_TRANSLATE_NOOP("ContactExtras", "Wassermann"), "Aquarius"},
    {QT_TRANSLATE_NOOP("ContactExtras", "Fische"), "Pisces"},
    {QT_TRANSLATE_NOOP("ContactExtras", "Widder"), "Aries"},
    {QT_TRANSLATE_NOOP("ContactExtras", "Stier"), "Taurus"},
    {QT_TRANSLATE_NOOP("ContactExtras", "Zwillinge"), "Gemini"},
    {QT_TRANSLATE_NOOP("ContactExtras", "Krebs"), "Cancer"},
    {QT_TRANSLATE_NOOP("ContactExtras", "Löwe"), "Leo"},
    {QT_TRANSLATE_NOOP("ContactExtras", "Jungfrau"), "Virgo"},
    {QT_TRANSLATE_NOOP("ContactExtras", "Waage"), "Libra"},
    {QT_TRANSLATE_NOOP("ContactExtras", "Skorpion"), "Scorpio"},
    {QT_TRANSLATE_NOOP("ContactExtras", "Schütze"), "Sagittarius"},
};
// clang-format on

// The day of each month (January first) on which the next sign begins.
const int Changeover[] = {20, 19, 21, 21, 22, 22, 23, 23, 23, 23, 23, 21};

const QString CrLf = QStringLiteral("\r\n");

} // namespace

QString ContactExtras::birthdayValue(const QDate& date)
{
    // parseBirthday reads this form back for the years 1 to 9999, as its pattern takes one to four
    // digits for the year.
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

QString ContactExtras::birthdayText(const QDate& date)
{
    const QString d = QString::number(date.day());
    const QString m = QString::number(date.month());
    const QString y = QString::number(date.year());
    return QStringLiteral("DE: ") + d + QLatin1Char('.') + m + QLatin1Char('.') + y + QStringLiteral("  /  EN: ") + m
           + QLatin1Char('-') + d + QLatin1Char('-') + y;
}

QDate ContactExtras::parseBirthday(const QString& stored)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch match = form.match(stored.trimmed());
    if (!match.hasMatch())
        return {};
    // The pattern checks only the shape; QDate itself becomes invalid for a day that does not
    // exist, such as "2024-2-30".
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

LocalText ContactExtras::zodiacSign(const QDate& date)
{
    // An invalid date has month 0, which would read before the start of Changeover.
    if (!date.isValid())
        return {};
    const int month = date.month();
    // 19 January is before the changeover on the 20th and gives index 0, Capricorn; 20 January
    // gives 1 % 12 = 1, Aquarius. The remainder matters in December: from the 21st on, 12 % 12
    // leads back to index 0.
    const int index = date.day() >= Changeover[month - 1] ? month % 12 : month - 1;
    return {QCoreApplication::translate("ContactExtras", Signs[index].de), QString::fromUtf8(Signs[index].en)};
}

QString ContactExtras::noteToStored(const QString& text)
{
    QString stored;
    stored.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            stored += QStringLiteral("\\\\");
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A CR LF pair is one line end, so its LF is skipped; otherwise the note would gain an
            // empty line at each break.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            stored += QStringLiteral("\\n");
        } else {
            stored += c;
        }
    }
    return stored;
}

QString ContactExtras::noteFromStored(const QString& stored)
{
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        // At the last character next is a null QChar, which matches no escape, so a single
        // backslash at the end is kept as text.
        const QChar next = i + 1 < stored.size() ? stored.at(i + 1) : QChar();
        if (c == QLatin1Char('\\') && next == QLatin1Char('\\')) {
            text += c;
            // Skipping the second backslash keeps it from starting another escape. A typed
            // backslash and "n" is stored as two backslashes and "n", and comes back as one
            // backslash and "n", not as a line end.
            ++i;
        } else if (c == QLatin1Char('\\') && (next == QLatin1Char('n') || next == QLatin1Char('N'))) {
            text += CrLf;
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

QString ContactExtras::joinName(const QString& last, const QString& first, const QString& additional,
                                const QString& prefix, const QString& suffix)
{
    QStringList parts{last, first, additional, prefix, suffix};
    // Backslashes are doubled before semicolons are escaped; in the other order the backslash just
    // added before a ";" would be doubled, and nameParts would split there. Empty parts keep their
    // place, so "A" and "B" with three empty parts give "A;B;;;".
    for (QString& part : parts)
        part.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char(';'), QStringLiteral("\\;"));
    return parts.join(QLatin1Char(';'));
}

QStringList ContactExtras::nameParts(const QString& name)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const QChar next = i + 1 < name.size() ? name.at(i + 1) : QChar();
        if (c == QLatin1Char('\\') && (next == QLatin1Char('\\') || next == QLatin1Char(';'))) {
            part += next;
            ++i;
        } else if (c == QLatin1Char(';')) {
            parts.append(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no ";" after it and is added here, even when empty. The list therefore has
    // at least one entry, even for an empty name, and callers may take the first without a check.
    parts.append(part);
    return parts;
}

qsizetype ContactExtras::firstMatch(const QStringList& names, const QString& typed)
{
    const QString wanted = typed.trimmed().toLower();
    // Every name begins with the empty text, so without this test an empty field would match the
    // first entry.
    if (wanted.isEmpty())
        return -1;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        if (name.size() >= wanted.size() && name.left(wanted.size()).toLower() == wanted)
            return i;
    }
    return -1;
}

QUrl ContactExtras::webAddress(const QString& typed)
{
    const QString address = typed.trimmed();
    if (address.isEmpty())
        return {};
    // "name:" names a scheme unless digits follow (a port, as in "localhost:8080").
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d)"));
    const bool hasScheme = address.contains(QStringLiteral("://")) || scheme.match(address).hasMatch();
    const QUrl url(hasScheme ? address : QStringLiteral("https://") + address, QUrl::TolerantMode);
    const QString name = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (name != QLatin1String("http") && name != QLatin1String("https")))
        return {};
    return url;
}

QString ContactExtras::webAddressRefused()
{
    return tr("Im Browser geöffnet werden nur Webadressen (http:// oder https://).");
}

ContactExtras::Example ContactExtras::example(bool english)
{
    // A made-up organisation on a reserved example domain: nobody is called or written to.
    Example e;
    // The organisation, postal code, phone and web address are the same in both languages; the
    // English variant writes the other values without umlauts.
    e.organisation = QStringLiteral("KOV - Kontor für Organisation und Verwaltung GmbH");
    e.street = english ? QStringLiteral("Baerengasse 12") : QStringLiteral("Bärengasse 12");
    e.postalCode = QStringLiteral("50667");
    e.city = english ? QStringLiteral("Cologne") : QStringLiteral("Köln");
    e.country = english ? QStringLiteral("Germany") : QStringLiteral("Deutschland");
    e.phone = QStringLiteral("+49 221 4711xxxx");
    e.email = (english ? QStringLiteral("FirstName.LastName") : QStringLiteral("Vorname.Nachname"))
              + QStringLiteral("@kov.example");
    e.web = QStringLiteral("https://www.kov.example");
    return e;
}
