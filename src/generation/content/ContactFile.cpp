/*
 * Maps a contact to and from the named text values of an XML record, while DataFileXml does the
 * parsing and writing. The list in values drives both directions: it is what gets written, and
 * wanted takes from it the names that a file must contain. A new field therefore needs an entry in
 * values and a matching line in fromRecord. Both read and parse end in fromRecord, which validates
 * the record before it hands out any data.
 */
#include "generation/content/ContactFile.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>

#include "export/FileSaver.h"
#include "generation/content/DataFileXml.h"
#include "generation/content/Escaping.h"

namespace {

const QString Record = QStringLiteral("vCard");

// The flag helper in fromRecord compares with exactly these two spellings, letter case included,
// so both places must change together.
QString truth(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QList<QPair<QString, QString>> values(const ContactData& d)
{
    const ContactForm& f = d.form;
    // The single format becomes three truth values of which exactly one is "True"; fromRecord
    // insists on the same when reading.
    return {
        {QStringLiteral("MeCard"), truth(d.format == ContactFormat::MeCard)},
        {QStringLiteral("vCard3"), truth(d.format == ContactFormat::VCard3)},
        {QStringLiteral("vCard4"), truth(d.format == ContactFormat::VCard4)},
        {QStringLiteral("Name"), f.name},
        {QStringLiteral("Strasse"), f.street},
        {QStringLiteral("PLZ"), f.postalCode},
        {QStringLiteral("Ort"), f.city},
        {QStringLiteral("Land"), f.country},
        {QStringLiteral("Telefon"), f.phone},
        {QStringLiteral("Mobil"), f.mobile},
        {QStringLiteral("EMail"), f.email},
        {QStringLiteral("HTTP"), f.web},
        {QStringLiteral("Firma"), f.organisation},
        {QStringLiteral("Beruf"), f.title},
        {QStringLiteral("Abteilung"), f.department},
        {QStringLiteral("Fax"), f.fax},
        {QStringLiteral("Geburtstag"), f.birthday},
        {QStringLiteral("chkGeburtstag"), truth(d.noBirthday)},
        {QStringLiteral("Notiz"), f.note},
        {QStringLiteral("vCardArtAdr"), QString::number(f.addressType)},
        {QStringLiteral("vCardArtTel"), QString::number(f.phoneType)},
        {QStringLiteral("vCardArtFax"), QString::number(f.faxType)},
        {QStringLiteral("vCardArtMail"), QString::number(f.emailType)},
        {QStringLiteral("Version"), QCoreApplication::applicationVersion()},
    };
}

QStringList wanted()
{
    QStringList names;
    // A default contact is enough here, since only the names are used and they do not depend on
    // the values. Leaving out the version means that a file without it can still be read.
    for (const auto& [name, value] : values({}))
        if (name != QLatin1String("Version")) // written for the reader's information only
            names << name;
    return names;
}

ContactFile::Read fromRecord(const DataFileXml::Record& record)
{
    ContactFile::Read result;
    // Tested before ok(), so that a file of another kind gets this message and not the record's
    // own error text.
    if (record.otherKind) {
        result.error = ContactFile::tr("Die Datei enthält keine Kontaktdaten.");
        return result;
    }
    if (!record.ok()) {
        result.error = record.error;
        return result;
    }
    // Holds the name of the first invalid value. The helpers below go on with false or 0 after a
    // bad value and never overwrite the name, so the message names the first one in the order of
    // the calls.
    QString bad;
    auto flag = [&](const char* name) {
        const QString text = record.values.value(QString::fromLatin1(name));
        if (text == QLatin1String("True"))
            return true;
        if (text != QLatin1String("False") && bad.isEmpty())
            bad = QString::fromLatin1(name);
        return false;
    };
    auto type = [&](const char* name) {
        const QString text = record.values.value(QString::fromLatin1(name));
        if (text == QLatin1String("1"))
            return 1;
        if (text != QLatin1String("0") && bad.isEmpty())
            bad = QString::fromLatin1(name);
        return 0;
    };
    auto text = [&](const char* name) { return record.values.value(QString::fromLatin1(name)); };

    ContactData d;
    const bool meCard = flag("MeCard");
    const bool vCard3 = flag("vCard3");
    const bool vCard4 = flag("vCard4");
    d.noBirthday = flag("chkGeburtstag");
    d.form.addressType = type("vCardArtAdr");
    d.form.phoneType = type("vCardArtTel");
    d.form.faxType = type("vCardArtFax");
    d.form.emailType = type("vCardArtMail");
    // Has to follow all flag and type calls, because they only note the problem. It also has to
    // precede the format count: an invalid "MeCard" value reads as false and would otherwise be
    // reported as a missing format.
    if (!bad.isEmpty()) {
        result.error = ContactFile::tr("Die Kontaktdatei ist beschädigt: Der Wert „%1“ ist ungültig.").arg(bad);
        return result;
    }
    // No format gives 0 and two marked formats give 2; both are refused, as no single format could
    // be chosen.
    if (int(meCard) + int(vCard3) + int(vCard4) != 1) {
        result.error = ContactFile::tr(
            "Die Kontaktdatei ist beschädigt: Sie muss genau eines der Formate MECARD, vCard 3 und vCard 4 angeben.");
        return result;
    }
    // Exactly one of the three is true here, so when it is neither of the first two it must be
    // vCard 4.
    d.format = meCard ? ContactFormat::MeCard : vCard3 ? ContactFormat::VCard3 : ContactFormat::VCard4;
    // The text values are taken over as they stand, so a birthday that is no date does not make
    // the file unreadable.
    d.form.name = text("Name");
    d.form.street = text("Strasse");
    d.form.postalCode = text("PLZ");
    d.form.city = text("Ort");
    d.form.country = text("Land");
    d.form.phone = text("Telefon");
    d.form.mobile = text("Mobil");
    d.form.email = text("EMail");
    d.form.web = text("HTTP");
    d.form.organisation = text("Firma");
    d.form.title = text("Beruf");
    d.form.department = text("Abteilung");
    d.form.fax = text("Fax");
    d.form.birthday = text("Geburtstag");
    d.form.note = text("Notiz");
    // The only place that sets the data: every refusal above returns with a default contact next
    // to its error, never with a half-filled one.
    result.data = d;
    return result;
}

} // namespace

ContactFile::Read ContactFile::read(const QString& path)
{
    return fromRecord(DataFileXml::read(path, Record, wanted()));
}

ContactFile::Read ContactFile::parse(const QByteArray& bytes)
{
    return fromRecord(DataFileXml::parse(bytes, Record, wanted()));
}

QByteArray ContactFile::serialise(const ContactData& data)
{
    return DataFileXml::serialise(Record, values(data));
}

QString ContactFile::write(const QString& path, const ContactData& data)
{
    return DataFileXml::write(path, Record, values(data));
}

// Takes the finished payload and not a ContactData, so no vCard is built or escaped here. The text
// from FileSaver::save goes back to the caller unchanged.
QString ContactFile::exportVCard(const QString& path, const QString& payload)
{
    // The payload area holds single line feeds; a vCard file, like every text file the
    // program writes, has CR LF.
    return FileSaver::save(path, Escaping::replaceLineEnds(payload, QStringLiteral("\r\n")).toUtf8());
}
