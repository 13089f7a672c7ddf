// Feeds arbitrary bytes to the contact data file reader. Whatever it accepts must come
// back unchanged after being written again, and the payloads built from it keep their
// shape: no value read from the file adds or removes a field of the MECARD or adds a line
// to the vCard, and no vCard line is longer than its folding allows.
#include <QByteArray>
#include <QDateTime>
#include <QRegularExpression>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "generation/content/ContactFile.h"
#include "generation/content/ContactPayload.h"

namespace {

using FuzzSupport::check;

// The form with every value replaced by a plain one.
ContactForm plainForm(ContactForm form)
{
    for (QString* value : {&form.name, &form.street, &form.postalCode, &form.city, &form.country, &form.phone,
                           &form.mobile, &form.email, &form.web})
        *value = QStringLiteral("a");
    return form;
}

qsizetype meCardFields(const QString& payload)
{
    qsizetype fields = 0;
    for (qsizetype i = 0; i < payload.size(); ++i) {
        if (payload.at(i) == QLatin1Char('\\'))
            ++i;
        else if (payload.at(i) == QLatin1Char(';'))
            ++fields;
    }
    return fields;
}

// Every physical line within the folding limit, and every logical line one of the card's
// own properties, between one BEGIN and one END.
void checkVCard(const QString& payload)
{
    for (const QString& physical : payload.split(QStringLiteral("\r\n")))
        check(physical.toUtf8().size() <= ContactPayload::FoldOctets);
    QString unfolded = payload;
    unfolded.replace(QStringLiteral("\r\n "), QString());
    const QStringList lines = unfolded.split(QStringLiteral("\r\n"));
    static const QStringList properties = {QStringLiteral("VERSION"), QStringLiteral("PRODID"), QStringLiteral("N"),
                                           QStringLiteral("FN"),      QStringLiteral("ORG"),    QStringLiteral("TITLE"),
                                           QStringLiteral("TEL"),     QStringLiteral("ADR"),    QStringLiteral("EMAIL"),
                                           QStringLiteral("URL"),     QStringLiteral("BDAY"),   QStringLiteral("NOTE"),
                                           QStringLiteral("REV")};
    check(lines.size() >= 3 && lines.first() == QLatin1String("BEGIN:VCARD")
          && lines.last() == QLatin1String("END:VCARD"));
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const qsizetype end = lines[i].indexOf(QRegularExpression(QStringLiteral("[;:]")));
        check(end > 0 && properties.contains(lines[i].left(end)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ContactFile::Read read = ContactFile::parse(bytes);
    if (!read.ok())
        return 0;
    // What was read must save, and read back the same: the reader refuses whatever the
    // writer would.
    const QByteArray saved = ContactFile::serialise(read.data);
    const ContactFile::Read again = ContactFile::parse(saved);
    if (saved.isEmpty() || !again.ok() || !(again.data == read.data))
        __builtin_trap();

    const QDateTime now(QDate(2026, 1, 1), QTime(9, 5), Qt::UTC);
    check(meCardFields(ContactPayload::meCard(read.data.form))
          == meCardFields(ContactPayload::meCard(plainForm(read.data.form))));
    for (const auto format : {ContactFormat::VCard3, ContactFormat::VCard4})
        checkVCard(ContactPayload::build(format, read.data.form, now));
    return 0;
}
