#include "tools/url/UrlEncoding.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <algorithm>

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

// The user's own "%" comes back last, so an escape already in the text ("%26" in a query
// value, "%2F" in a path segment) stays an escape instead of turning into the character it
// stands for; and only where it starts an escape: a lone "%" ("10%") stays "%25", or the
// result would be no valid address.
void restoreUserEscapes(QString& text)
{
    static const QRegularExpression userEscape(QStringLiteral("%25(?=[0-9A-Fa-f]{2})"));
    text.replace(userEscape, QStringLiteral("%"));
}

QString encodeRest(const QString& text, bool restoreHttp, bool restoreHttps)
{
    QString out = QString::fromLatin1(QUrl::toPercentEncoding(text));
    if (restoreHttp)
        restoreScheme(out, QLatin1StringView("http"));
    if (restoreHttps)
        restoreScheme(out, QLatin1StringView("https"));
    static const struct
    {
        const char* escape;
        const char* plain;
    } kept[] = {{"%2F", "/"}, {"%3F", "?"}, {"%3D", "="}, {"%23", "#"}, {"%26", "&"}};
    for (const auto& pair : kept)
        out.replace(QLatin1String(pair.escape), QLatin1String(pair.plain));
    restoreUserEscapes(out);
    return out;
}

// User info, host and port are not path text: an escaped ":" or "@" there makes another
// address ("example.org%3A8080" is no host). Their delimiters stay; only what can never
// stand there as typed (blanks, non-ASCII) is escaped.
QString encodeAuthorityText(const QString& text)
{
    QString out = QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!$&'()*+,;=:@[]")));
    restoreUserEscapes(out);
    return out;
}

// A host name with letters beyond ASCII ("bücher.example") goes in its ASCII form
// ("xn--bcher-kva.example"), the form every browser and reader resolves; escaped, it would
// name no server. Empty where the name has no such form.
QString asciiHost(const QString& host)
{
    const bool ascii = std::all_of(host.cbegin(), host.cend(), [](QChar c) { return c.unicode() < 128; });
    if (ascii)
        return {};
    return QString::fromLatin1(QUrl::toAce(host));
}

QString encodeAuthority(const QString& authority)
{
    // The host runs from after the last "@" to the port's ":"; a bracketed IPv6 address is
    // ASCII and takes the general way.
    const qsizetype hostStart = authority.lastIndexOf(u'@') + 1;
    qsizetype hostEnd = authority.indexOf(u':', hostStart);
    if (hostEnd < 0)
        hostEnd = authority.size();
    const QString ace = asciiHost(authority.mid(hostStart, hostEnd - hostStart));
    if (ace.isEmpty())
        return encodeAuthorityText(authority);
    return encodeAuthorityText(authority.left(hostStart)) + ace + encodeAuthorityText(authority.mid(hostEnd));
}

// The name before a mail address's "@": what a mail link holds there as it is (letters,
// digits and a few signs), the rest escaped; "&", "=" and "#" would start the link's fields.
QString encodeMailbox(const QString& name)
{
    QString out = QString::fromLatin1(QUrl::toPercentEncoding(name, QByteArrayLiteral("!$'()*+;")));
    restoreUserEscapes(out);
    return out;
}

// A mail address list ("a@b.example,c@d.example"): each name is text of its own, each
// domain a host; the "@" and the "," that give the list its structure stay.
QString encodeMailAddresses(const QString& addresses)
{
    QStringList encoded;
    for (const QString& address : addresses.split(u',')) {
        const qsizetype at = address.lastIndexOf(u'@');
        if (at < 0) {
            encoded << encodeMailbox(address);
            continue;
        }
        const QString domain = address.mid(at + 1);
        const QString ace = asciiHost(domain);
        encoded << encodeMailbox(address.left(at)) + QLatin1Char('@')
                       + (ace.isEmpty() ? encodeAuthorityText(domain) : ace);
    }
    return encoded.join(u',');
}

// A web address typed without its scheme begins with a host name: labels of letters,
// digits and hyphens joined by dots, at least two of them, perhaps with a port. Anything
// else at the start (a blank, an "@", a colon of another kind) is no host, and the text
// stays text.
qsizetype schemelessHostEnd(const QString& text)
{
    static const QRegularExpression host(QStringLiteral("^(?:[\\w-]+\\.)+[\\w-]+(?::[0-9]*)?(?=[/?#]|$)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = host.match(text);
    if (!match.hasMatch() || match.captured().contains(u'_'))
        return -1;
    return match.capturedEnd();
}

// What follows the scheme of a link that is no web address ("tel:+49 123", "geo:52.5,13.4",
// "sms:+49123?body=…"): its signs ("+", ",", ";", ":", "@") are the link's own structure and
// stay; blanks and characters beyond ASCII are escaped.
QString encodeOpaque(const QString& text)
{
    QString out = QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!$&'()*+,;=:@/?#")));
    restoreUserEscapes(out);
    return out;
}

// The end of a scheme that begins the text ("tel:", "ftp:"), or -1. A web address without
// its scheme ("example.org:8080") names a host and port, not a scheme, and a word before a
// blank ("Achtung: …") is text.
qsizetype leadingSchemeEnd(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?=\\S)"));
    const QRegularExpressionMatch match = scheme.match(text);
    if (!match.hasMatch() || schemelessHostEnd(text) > 0)
        return -1;
    return match.capturedEnd();
}

// An address from its authority on: the authority runs to the first "/", "?" or "#"; later
// text gets back the "://" of the first address of the schemes asked for.
QString encodeFromAuthority(const QString& text, bool restoreHttp, bool restoreHttps)
{
    static const QRegularExpression authorityEnd(QStringLiteral("[/?#]"));
    qsizetype end = text.indexOf(authorityEnd);
    if (end < 0)
        end = text.size();
    return encodeAuthority(text.left(end)) + encodeRest(text.mid(end), restoreHttp, restoreHttps);
}

} // namespace

QString encode(const QString& text)
{
    // A mail link keeps its "mailto:", or it would be no link at all; its addresses run to
    // the first "?", the fields after it are text.
    static const QRegularExpression mail(QStringLiteral("^mailto:"), QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch link = mail.match(text); link.hasMatch()) {
        qsizetype end = text.indexOf(u'?', link.capturedEnd());
        if (end < 0)
            end = text.size();
        return link.captured() + encodeMailAddresses(text.mid(link.capturedEnd(), end - link.capturedEnd()))
               + encodeRest(text.mid(end), true, true);
    }
    // The address is the first one typed.
    static const QRegularExpression scheme(QStringLiteral("https?://"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch address = scheme.match(text);
    // Any other scheme that begins the text stays as typed, or the result is no link.
    if (const qsizetype schemeEnd = leadingSchemeEnd(text);
        schemeEnd > 0 && (!address.hasMatch() || address.capturedStart() > 0)) {
        if (text.mid(schemeEnd, 2) != QLatin1String("//"))
            return text.left(schemeEnd) + encodeOpaque(text.mid(schemeEnd));
        return text.left(schemeEnd + 2) + encodeFromAuthority(text.mid(schemeEnd + 2), true, true);
    }
    if (!address.hasMatch()) {
        // A web address without its scheme still names its server the way a browser reads it.
        if (const qsizetype hostEnd = schemelessHostEnd(text); hostEnd > 0)
            return encodeAuthority(text.left(hostEnd)) + encodeRest(text.mid(hostEnd), true, true);
        return encodeRest(text, true, true);
    }
    // Later text gets back the "://" of the first address of the other scheme, as before.
    const bool secure = address.capturedLength() == 8;
    return encodeRest(text.left(address.capturedStart()), false, false) + address.captured()
           + encodeFromAuthority(text.mid(address.capturedEnd()), secure, !secure);
}

} // namespace UrlEncoding
