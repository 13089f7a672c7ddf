/*
 * Builds the request that asks the link shortener for a short URL and sorts the answer into one of
 * five outcomes. The functions keep no state between calls: requestUrl makes the address to fetch,
 * and evaluate takes the status and body that came back. evaluate relies on isWebUrl to tell a
 * short URL from other text and on excerptOf for the line shown on a failure.
 */
#include "tools/url/ShortenerService.h"

namespace ShortenerService {

namespace {

// Enough of an error text to recognise it; the rest stays out of the message.
constexpr qsizetype kExcerptLength = 80;

QString excerptOf(const QByteArray& body)
{
    // Trimmed first, or a leading line break would end the loop with an empty excerpt.
    const QString text = QString::fromUtf8(body).trimmed();
    QString line;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            break;
        // Control characters and broken bytes say nothing to the user.
        if (!c.isPrint() || c == QChar::ReplacementCharacter)
            continue;
        line += c;
    }
    line = line.simplified();
    // A line of 81 characters becomes 79 plus the ellipsis, so the result never exceeds 80.
    if (line.size() > kExcerptLength)
        line = line.left(kExcerptLength - 1) + QChar(0x2026);
    return line;
}

} // namespace

bool linkAccepted(const QString& link)
{
    return link.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || link.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QUrl requestUrl(const QString& base, const QString& signature, const QString& link)
{
    QUrl url(base.trimmed(), QUrl::StrictMode);
    QString path = url.path();
    // A base ending in "/" would otherwise give "//st/…", since Path brings its own slash.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1String(Path));
    const QByteArray query = "signature=" + QUrl::toPercentEncoding(signature)
                             + "&action=shorturl&url=" + QUrl::toPercentEncoding(link) + "&format=message";
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

bool isWebUrl(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.isSpace() || !c.isPrint() || c == QChar::ReplacementCharacter)
            return false;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

Reply evaluate(int httpStatus, const QByteArray& body)
{
    Reply reply;
    // 2048 bytes still pass, 2049 do not; such a body is not decoded and leaves the excerpt empty.
    if (body.size() > MaxReplyBytes) {
        reply.outcome = Reply::Outcome::TooLarge;
        return reply;
    }
    // Set before the checks so that each failure below carries it; success clears it again.
    reply.excerpt = excerptOf(body);
    if (httpStatus < 200 || httpStatus > 299) {
        reply.outcome = Reply::Outcome::BadStatus;
        return reply;
    }
    const QString text = QString::fromUtf8(body).trimmed();
    if (text.isEmpty()) {
        reply.outcome = Reply::Outcome::Empty;
        return reply;
    }
    if (!isWebUrl(text)) {
        reply.outcome = Reply::Outcome::NotUrl;
        return reply;
    }
    reply.outcome = Reply::Outcome::Shortened;
    reply.shortUrl = text;
    reply.excerpt.clear();
    return reply;
}

} // namespace ShortenerService
