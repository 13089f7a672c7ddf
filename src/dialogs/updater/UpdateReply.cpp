#include "dialogs/updater/UpdateReply.h"

#include <QStringList>

#include "app/VersionText.h"

UpdateReply UpdateReply::evaluate(int httpStatus, const QByteArray& body, const QString& installed)
{
    UpdateReply reply;
    if (httpStatus != 200) {
        reply.outcome = Outcome::BadStatus;
        return reply;
    }
    if (body.size() > MaxBytes) {
        reply.outcome = Outcome::TooLarge;
        return reply;
    }
    const auto published = VersionText::Parse(QString::fromUtf8(body));
    const auto own = VersionText::Parse(installed);
    if (!published || !own) {
        reply.outcome = Outcome::NotVersion;
        return reply;
    }
    QStringList parts;
    for (const qint64 number : *published)
        parts << QString::number(number);
    reply.version = parts.join(QLatin1Char('.'));
    const int order = VersionText::Compare(*published, *own);
    reply.outcome = order > 0 ? Outcome::Newer : order < 0 ? Outcome::Older : Outcome::Same;
    return reply;
}
