#include "dialogs/updater/UpdateReply.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace {

// The numbers of a version text: any count of decimal parts separated by points. Surrounding
// white space (the file's final line end) and a leading byte-order mark are ignored; an
// empty part, a sign, letters or a part past 64 bits make it no version.
std::optional<QList<qint64>> versionParts(QString text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<qint64> numbers;
    for (const QString& part : text.trimmed().split(QLatin1Char('.'))) {
        if (part.isEmpty())
            return std::nullopt;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        bool ok = false;
        const qint64 number = part.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        numbers << number;
    }
    return numbers;
}

// Negative when a is older than b, positive when newer. A part that one version lacks
// counts as 0, so 7.8.1 is 7.8.1.0 and 7.8.1.1.0 equals 7.8.1.1.
int compareVersions(const QList<qint64>& a, const QList<qint64>& b)
{
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const qint64 left = a.value(i, 0);
        const qint64 right = b.value(i, 0);
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

} // namespace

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
    const auto published = versionParts(QString::fromUtf8(body));
    const auto own = versionParts(installed);
    if (!published || !own) {
        reply.outcome = Outcome::NotVersion;
        return reply;
    }
    QStringList parts;
    for (const qint64 number : *published)
        parts << QString::number(number);
    reply.version = parts.join(QLatin1Char('.'));
    const int order = compareVersions(*published, *own);
    reply.outcome = order > 0 ? Outcome::Newer : order < 0 ? Outcome::Older : Outcome::Same;
    return reply;
}
