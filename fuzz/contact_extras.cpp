// The kept values of the extra contact fields as an edited settings or contact data file may
// hold them: the birthday and the note, read back and built into a vCard. A date read must
// be written and read to the same date, any note must survive its kept form, and no vCard
// line may grow beyond 75 octets.
#include <QDateTime>

#include "FuzzSupport.h"
#include "generation/content/ContactExtras.h"
#include "generation/content/ContactPayload.h"
#include "generation/content/Escaping.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));

    const QDate date = ContactExtras::parseBirthday(text);
    if (date.isValid() && ContactExtras::parseBirthday(ContactExtras::birthdayValue(date)) != date)
        __builtin_trap();
    ContactExtras::zodiacSign(date);

    const QString lines = Escaping::replaceLineEnds(text, QStringLiteral("\r\n"));
    if (ContactExtras::noteFromStored(ContactExtras::noteToStored(text)) != lines)
        __builtin_trap();

    ContactForm form;
    form.name = text;
    form.organisation = text;
    form.note = text;
    form.birthday = text;
    const QDateTime moment(QDate(2025, 3, 14), QTime(9, 5, 7), Qt::UTC);
    for (const QString& line : ContactPayload::vCard4(form, moment).split(QStringLiteral("\r\n"))) {
        if (line.toUtf8().size() > ContactPayload::FoldOctets)
            __builtin_trap();
    }
    return 0;
}
