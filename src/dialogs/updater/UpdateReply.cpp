#include "dialogs/updater/UpdateReply.h"

#include <QStringList>

#include "mainwindow/VersionText.h"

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
    const QString published = QString::fromUtf8(body);
    const auto numbers = VersionText::Parse(published);
    if (!numbers) {
        reply.outcome = Outcome::NotVersion;
        return reply;
    }
    QStringList parts;
    for (const quint32 number : *numbers)
        parts << QString::number(number);
    reply.version = parts.join(QLatin1Char('.'));
    if (VersionText::IsNewer(published, installed))
        reply.outcome = Outcome::Newer;
    else if (VersionText::IsNewer(installed, published))
        reply.outcome = Outcome::Older;
    else
        reply.outcome = Outcome::Same;
    return reply;
}
