/*
 * Builds the compose link, replacing line ends before the encoding turns them into escapes, and
 * picks the scale row.
 */
#include "generation/content/TweetPayload.h"

#include "generation/content/Escaping.h"

QString TweetPayload::link(const QString& text, const QString& address)
{
    const QString lines = Escaping::replaceLineEnds(text, QStringLiteral("\n"));
    return address + QStringLiteral("/intent/tweet?text=") + Escaping::percentEncoded(lines);
}

// Each bound belongs to the longer group: 199 gives row 4, 200 gives row 3.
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
