#include "generation/content/ContactPayload.h"

#include <QCoreApplication>
#include <QStringList>

#include "generation/content/ContactExtras.h"
#include "generation/content/Escaping.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString typeWord(int type)
{
    return type == 0 ? QStringLiteral("HOME") : QStringLiteral("WORK");
}

// MECARD gives ";", ",", ":", quotes and the backslash a meaning. The record is one line, so
// a line break inside a value becomes a blank.
QString me(const QString& value)
{
    const QString oneLine = Escaping::replaceLineEnds(value, QStringLiteral(" "));
    return Escaping::backslashed(oneLine, QStringLiteral("\\;,\":"));
}

// MECARD's name is "last name,first name", and phones show "first last". The name field's
// ";" after the last name becomes that comma (a comma inside a part stays escaped); the
// further parts (additional first names, title) follow the first name, blank-separated.
QString meName(const QString& name)
{
    QStringList parts = ContactExtras::nameParts(name);
    if (parts.size() == 1)
        return me(parts.constFirst());
    for (QString& part : parts)
        part = part.trimmed();
    const QString last = parts.takeFirst();
    parts.removeAll(QString());
    const QString first = parts.join(QLatin1Char(' '));
    return first.isEmpty() ? me(last) : me(last) + QLatin1Char(',') + me(first);
}

// Importers take a birthday only in the standard's date forms: "1980-02-29" in vCard 3.0,
// "19800229" in 4.0. A kept text that is no date goes in as it is.
QString birthdayValue(const QString& stored, bool four)
{
    const QDate date = ContactExtras::parseBirthday(stored);
    if (!date.isValid())
        return Escaping::lineEndsAsBackslashN(stored);
    return date.toString(four ? QStringLiteral("yyyyMMdd") : QStringLiteral("yyyy-MM-dd"));
}

// A vCard text value: backslash, comma and semicolon escaped, line breaks as "\n".
QString text(const QString& value)
{
    return Escaping::lineEndsAsBackslashN(Escaping::backslashed(value, QStringLiteral("\\,;")));
}

// The name keeps its ";" as the separator of its parts; each part is escaped, a ";" inside
// one included.
QString nameValue(const QString& name)
{
    QStringList parts = ContactExtras::nameParts(name);
    for (QString& part : parts)
        part = text(part);
    return parts.join(QLatin1Char(';'));
}

// The note is kept with its line breaks as "\n" and its backslashes doubled; as a vCard
// value it is the note's text escaped like any other.
QString noteValue(const QString& stored)
{
    return text(ContactExtras::noteFromStored(stored).trimmed());
}

struct Trimmed
{
    QString name, street, postalCode, city, country, phone, mobile, email, web;
    QString organisation, department, title, fax, birthday;
};

Trimmed trimmed(const ContactForm& f)
{
    return {f.name.trimmed(),    f.street.trimmed(),       f.postalCode.trimmed(), f.city.trimmed(),
            f.country.trimmed(), f.phone.trimmed(),        f.mobile.trimmed(),     f.email.trimmed(),
            f.web.trimmed(),     f.organisation.trimmed(), f.department.trimmed(), f.title.trimmed(),
            f.fax.trimmed(),     f.birthday.trimmed()};
}

QString vCard(const ContactForm& form, const QDateTime& now, bool four)
{
    const Trimmed t = trimmed(form);
    // vCard 4.0 names its character set on every text line, so that phone contact apps
    // show umlauts; it also writes its type words bare.
    const QString charset = four ? QStringLiteral(";CHARSET=UTF-8") : QString();
    QStringList lines;
    lines << QStringLiteral("BEGIN:VCARD") << (four ? QStringLiteral("VERSION:4.0") : QStringLiteral("VERSION:3.0"))
          << QStringLiteral("PRODID:-//Veltrano//V") + ContactPayload::version() + QStringLiteral("//DE");
    if (!t.name.isEmpty()) {
        lines << QStringLiteral("N") + charset + QLatin1Char(':') + nameValue(t.name);
        const QString full = ContactPayload::fullName(t.name, !four);
        if (!full.isEmpty())
            lines << QStringLiteral("FN") + charset + QLatin1Char(':') + text(full);
    }
    if (!t.organisation.isEmpty()) {
        QString org = text(t.organisation);
        if (!t.department.isEmpty())
            org += QLatin1Char(';') + text(t.department);
        lines << QStringLiteral("ORG") + charset + QLatin1Char(':') + org;
    }
    if (!t.title.isEmpty())
        lines << QStringLiteral("TITLE") + charset + QLatin1Char(':') + text(t.title);
    if (!t.phone.isEmpty())
        lines << QStringLiteral("TEL;") + typeWord(form.phoneType) + QStringLiteral(";VOICE") + charset
                     + QLatin1Char(':') + text(t.phone);
    if (!t.mobile.isEmpty())
        lines << (four ? QStringLiteral("TEL;CELL") + charset : QStringLiteral("TEL;TYPE=CELL")) + QLatin1Char(':')
                     + text(t.mobile);
    if (!t.fax.isEmpty())
        lines << QStringLiteral("TEL;") + typeWord(form.faxType) + QStringLiteral(";FAX") + charset + QLatin1Char(':')
                     + text(t.fax);
    if (!t.street.isEmpty() || !t.city.isEmpty() || !t.postalCode.isEmpty() || !t.country.isEmpty()) {
        const QString type = four ? typeWord(form.addressType) + charset
                                  : QStringLiteral("TYPE=") + typeWord(form.addressType);
        lines << QStringLiteral("ADR;") + type + QStringLiteral(":;;") + text(t.street) + QLatin1Char(';')
                     + text(t.city) + QStringLiteral(";;") + text(t.postalCode) + QLatin1Char(';') + text(t.country);
    }
    if (!t.email.isEmpty())
        lines << QStringLiteral("EMAIL;") + typeWord(form.emailType) + QStringLiteral(";PREF;INTERNET:")
                     + text(t.email);
    if (!t.web.isEmpty())
        lines << QStringLiteral("URL:") + text(t.web);
    if (!t.birthday.isEmpty())
        lines << QStringLiteral("BDAY:") + birthdayValue(t.birthday, four);
    const QString note = noteValue(form.note);
    if (!note.isEmpty())
        lines << QStringLiteral("NOTE") + charset + QLatin1Char(':') + note;
    lines << QStringLiteral("REV:") + ContactPayload::revision(now) << QStringLiteral("END:VCARD");
    for (QString& line : lines)
        line = ContactPayload::fold(line);
    return lines.join(CrLf);
}

} // namespace

QString ContactPayload::meCard(const ContactForm& f)
{
    return QStringLiteral("MECARD:N:") + meName(f.name) + QStringLiteral(";ADR:") + me(f.street) + QLatin1Char(' ')
           + me(f.postalCode) + QLatin1Char(' ') + me(f.city) + QLatin1Char(',') + me(f.country)
           + QStringLiteral(";TEL:") + me(f.phone) + QStringLiteral(";TEL:") + me(f.mobile) + QStringLiteral(";EMAIL:")
           + me(f.email) + QStringLiteral(";URL:") + me(f.web) + QStringLiteral(";;");
}

QString ContactPayload::vCard3(const ContactForm& form, const QDateTime& now)
{
    return vCard(form, now, false);
}

QString ContactPayload::vCard4(const ContactForm& form, const QDateTime& now)
{
    return vCard(form, now, true);
}

QString ContactPayload::build(ContactFormat format, const ContactForm& form, const QDateTime& now)
{
    switch (format) {
    case ContactFormat::MeCard:
        return meCard(form);
    case ContactFormat::VCard3:
        return vCard3(form, now);
    case ContactFormat::VCard4:
        return vCard4(form, now);
    }
    return {};
}

QString ContactPayload::fullName(const QString& name, bool trimParts)
{
    const QStringList parts = ContactExtras::nameParts(name);
    QString last = parts.value(0);
    QString first = parts.value(1);
    if (trimParts) {
        last = last.trimmed();
        first = first.trimmed();
    }
    return (first + QLatin1Char(' ') + last).trimmed();
}

QString ContactPayload::revision(const QDateTime& now)
{
    return now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QString ContactPayload::version()
{
    return QCoreApplication::applicationVersion();
}

QString ContactPayload::fold(const QString& line)
{
    QString folded;
    int octets = 0; // of the physical line written so far
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A character and its low surrogate stay together, so no UTF-8 sequence is cut.
        const bool pair = line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate();
        const QStringView character = QStringView(line).mid(i, pair ? 2 : 1);
        const int size = int(character.toUtf8().size());
        if (octets + size > FoldOctets) {
            folded += QStringLiteral("\r\n ");
            octets = 1;
        }
        folded += character;
        octets += size;
        if (pair)
            ++i;
    }
    return folded;
}
