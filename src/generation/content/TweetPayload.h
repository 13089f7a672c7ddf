#pragma once

#include <QString>

// The tweet page's compose link.
class TweetPayload
{
public:
    static constexpr int MaximumCharacters = 280;

    // The compose page with the text filled in, percent-encoded as UTF-8 (a line break
    // is "%0A", a blank "%20"), so that "&" or "#" in the text stay part of it. address is
    // the service's origin, a setting of the program. The code and the test button both
    // use this link.
    static QString link(const QString& text, const QString& address = QStringLiteral("https://x.com"));
    // The scale popup's row for a tweet of this length: shorter tweets get larger modules.
    static int scaleRow(qsizetype length);
};
