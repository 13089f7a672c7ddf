/*
 * Rewrites field texts character by character or by pattern for the payload formats, leaving it to
 * the caller which escapes to combine and in what order.
 */
#include "generation/content/Escaping.h"

#include <QRegularExpression>
#include <QUrl>

QString Escaping::backslashed(const QString& value, const QString& special)
{
    QString result;
    result.reserve(value.size());
    for (const QChar c : value) {
        if (special.contains(c))
            result += QLatin1Char('\\');
        result += c;
    }
    return result;
}

QString Escaping::replaceLineEnds(const QString& value, const QString& replacement)
{
    // CR LF has to come first, or the pair would be replaced twice.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString result = value;
    return result.replace(lineEnd, replacement);
}

QString Escaping::lineEndsAsBackslashN(const QString& value)
{
    // Double existing backslashes before this call; afterwards the inserted ones would be doubled
    // too.
    return replaceLineEnds(value, QStringLiteral("\\n"));
}

QString Escaping::percentEncoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
