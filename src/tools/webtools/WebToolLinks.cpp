/*
 * Puts a tool link together as text: the site base, "/tools/", the page file and the query. link
 * chooses the query keys by tool and by form, and withQuery encodes each value on the way in, so
 * callers pass raw values. siteBase reduces a configured address to scheme, host and port, which
 * gives a base without a trailing slash, as withQuery needs it.
 */
#include "tools/webtools/WebToolLinks.h"

#include <QList>
#include <QPair>
#include <QUrl>

#include "settings/ServiceAddresses.h"

namespace WebToolLinks {

namespace {

using Query = QList<QPair<const char*, QString>>;

// An empty value still writes its key, as in "P="; an empty query adds nothing, so the link ends
// with the page file. For P = "A&B" the result ends in "?P=A%26B".
QString withQuery(const QString& base, Tool tool, const Query& query)
{
    QString out = base + QStringLiteral("/tools/") + pageFile(tool);
    QChar separator = QLatin1Char('?');
    for (const auto& [key, value] : query) {
        out += separator + QLatin1String(key) + QLatin1Char('=') + encodeValue(value);
        separator = QLatin1Char('&');
    }
    return out;
}

} // namespace

QString pageFile(Tool tool)
{
    switch (tool) {
    case ColourPalette:
        return QStringLiteral("tirvel2.html");
    case SnakeGame:
        return QStringLiteral("wendlox.html");
    case SecretText:
        return QStringLiteral("murnelo.html");
    case Bmi:
        return QStringLiteral("gandro2.html");
    case LoremIpsum:
        return QStringLiteral("sibble.html");
    case PasswordGenerator:
        return QStringLiteral("quorvat.html");
    case WeddingAnniversaries:
        return QStringLiteral("felmarin.html");
    }
    // Reached only by a number outside the enum that was cast to Tool.
    return QString();
}

QString defaultSiteBase()
{
    return QString::fromLatin1(ServiceAddresses::WebToolsBaseURL.defaultValue);
}

QString siteBase(const QString& configured)
{
    const QUrl url(configured.trimmed(), QUrl::StrictMode);
    const bool plainSite = url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
                           && url.userInfo().isEmpty() && (url.path().isEmpty() || url.path() == QLatin1String("/"))
                           && !url.hasQuery() && !url.hasFragment();
    if (!plainSite)
        return defaultSiteBase();
    // QUrl writes the host, so an IPv6 address keeps the brackets that set it off from the port.
    QUrl site;
    site.setScheme(QStringLiteral("https"));
    site.setHost(url.host(QUrl::FullyEncoded), QUrl::StrictMode);
    // port() is -1 when the address names none, and setPort(-1) leaves it out.
    site.setPort(url.port());
    return site.toString(QUrl::FullyEncoded);
}

QString encodeValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString link(const QString& base, Tool tool, const Inputs& inputs, bool personal)
{
    // Handled before the test for the personal form, because the secret belongs in the link either
    // way.
    if (tool == SecretText) {
        if (personal)
            return withQuery(base, tool, {{"P", inputs.name}, {"secret", inputs.secret}});
        return withQuery(base, tool, {{"secret", inputs.secret}});
    }
    if (!personal)
        return withQuery(base, tool, {});
    switch (tool) {
    case ColourPalette:
        return withQuery(base, tool,
                         {{"hex", inputs.hex}, {"count", inputs.count}, {"mode", inputs.mode}, {"P", inputs.name}});
    case WeddingAnniversaries:
        return withQuery(base, tool, {{"P", inputs.name}, {"H", inputs.anniversary}});
    // Snake game, BMI, lorem ipsum and password generator take the name and nothing else.
    default:
        return withQuery(base, tool, {{"P", inputs.name}});
    }
}

} // namespace WebToolLinks
