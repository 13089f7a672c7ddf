// The shortener service's answer as the shortener window reads it, and a link of any text
// as it goes into the request.
#include "FuzzSupport.h"
#include "tools/url/ShortenerService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = FuzzSupport::bytes(data, size);
    for (const int status : {200, 404}) {
        const ShortenerService::Reply reply = ShortenerService::evaluate(status, body);
        const bool shortened = reply.outcome == ShortenerService::Reply::Outcome::Shortened;
        // Only a web address is ever taken over, and only from a 2xx answer.
        if (shortened != !reply.shortUrl.isEmpty() || (shortened && status != 200))
            __builtin_trap();
        if (shortened && !ShortenerService::isWebUrl(reply.shortUrl))
            __builtin_trap();
        // The excerpt is one short line.
        if (reply.excerpt.contains(QLatin1Char('\n')) || reply.excerpt.size() > 80)
            __builtin_trap();
    }

    // Whatever the link holds, the request has its four parameters, and the link comes back
    // whole from the one value of "url".
    const QString link = QString::fromUtf8(body);
    const QUrl request = ShortenerService::requestUrl(QStringLiteral("https://s.example"), QStringLiteral("0a1b2c3d4e"),
                                                      link);
    const QList<QByteArray> pairs = request.query(QUrl::FullyEncoded).toLatin1().split('&');
    if (pairs.size() != 4 || !pairs[2].startsWith("url="))
        __builtin_trap();
    // Bytes are compared: a decoding to text would drop a leading byte-order mark.
    if (QByteArray::fromPercentEncoding(pairs[2].mid(4)) != link.toUtf8())
        __builtin_trap();
    return 0;
}
