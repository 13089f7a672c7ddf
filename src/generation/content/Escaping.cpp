#include "generation/content/Escaping.h"

#include <QRegularExpression>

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

QString Escaping::lineEndsAsBackslashN(const QString& value)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString result = value;
    return result.replace(lineEnd, QStringLiteral("\\n"));
}
