#include "tools/url/UrlEncoding.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QUrl>

namespace UrlEncoding {

namespace {

// Gives the scheme of the first address of that scheme its "://" back, in whatever letter
// case it was typed.
void restoreScheme(QString& text, QLatin1StringView scheme)
{
    const QString escaped = scheme + QLatin1String("%3A%2F%2F");
    const qsizetype at = text.indexOf(escaped, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at + scheme.size(), escaped.size() - scheme.size(), QStringLiteral("://"));
}

} // namespace

QString encode(const QString& text)
{
    QString out = QString::fromLatin1(QUrl::toPercentEncoding(text));
    restoreScheme(out, QLatin1StringView("http"));
    restoreScheme(out, QLatin1StringView("https"));
    static const struct
    {
        const char* escape;
        const char* plain;
    } kept[] = {{"%2F", "/"}, {"%3F", "?"}, {"%3D", "="}, {"%23", "#"}, {"%26", "&"}};
    for (const auto& pair : kept)
        out.replace(QLatin1String(pair.escape), QLatin1String(pair.plain));
    // The user's own "%" comes back last, so an escape already in the text ("%26" in a query
    // value, "%2F" in a path segment) stays an escape instead of turning into the character
    // it stands for; and only where it starts an escape: a lone "%" ("10%") stays "%25",
    // or the result would be no valid address.
    static const QRegularExpression userEscape(QStringLiteral("%25(?=[0-9A-Fa-f]{2})"));
    out.replace(userEscape, QStringLiteral("%"));
    return out;
}

} // namespace UrlEncoding
