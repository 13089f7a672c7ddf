#include "generation/content/TweetPayload.h"

#include <QRegularExpression>
#include <QUrl>

QString TweetPayload::link(const QString& text, const QString& address)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r"));
    QString lines = text;
    lines.replace(lineEnd, QStringLiteral("\n"));
    return address + QStringLiteral("/intent/tweet?text=") + QString::fromLatin1(QUrl::toPercentEncoding(lines));
}

int TweetPayload::scaleRow(qsizetype length)
{
    if (length >= 250)
        return 2;
    if (length >= 200)
        return 3;
    if (length >= 100)
        return 4;
    return 5;
}
