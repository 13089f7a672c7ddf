#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The link shortener's web interface: one GET whose query carries the signature token, the
// action, the link and the answer format; the service answers with the short URL as plain
// text. No widgets here: the window sends and shows, this says what to send and what the
// answer means.
namespace ShortenerService {

inline constexpr const char* Path = "/st/yourls-api.php";
// A short URL is a few dozen bytes; a longer answer is no short URL and is not read on.
inline constexpr qint64 MaxReplyBytes = 2048;

// A link the service is asked to shorten: it begins with "http://" or "https://" (letters
// in any case).
bool linkAccepted(const QString& link);

// The request for `link` at the service whose scheme and host (and port) are `base`. The
// link and the token go in percent-encoded as single query values, so "&", "=", "#", "+"
// and blanks stay part of them and can neither add nor split parameters.
QUrl requestUrl(const QString& base, const QString& signature, const QString& link);

// One web address and nothing else: http or https, a host, no blank or control character.
bool isWebUrl(const QString& text);

struct Reply
{
    enum class Outcome {
        Shortened, // a 2xx answer whose body is one web address
        BadStatus, // the service answered with a status outside 2xx
        Empty,     // a 2xx answer with nothing but blanks
        NotUrl,    // a 2xx answer that is no single web address (an error text, garbage)
        TooLarge,  // far longer than a short URL ever is
    };

    Outcome outcome = Outcome::Empty;
    // The short URL, trimmed; empty unless Shortened.
    QString shortUrl;
    // The start of the service's text on a failure, one line of printable characters for
    // the user to read; empty when the body has none.
    QString excerpt;
};

Reply evaluate(int httpStatus, const QByteArray& body);

} // namespace ShortenerService
