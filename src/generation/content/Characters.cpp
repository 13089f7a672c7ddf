/*
 * Counts and cuts UTF-16 text by code point, with pairAt deciding whether each step covers one or
 * two units.
 */
#include "generation/content/Characters.h"

namespace {

bool pairAt(QStringView text, qsizetype i)
{
    // The size test comes before the look at the next unit, so a high surrogate at the very end
    // counts as one character.
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}

} // namespace

qsizetype Characters::count(QStringView text)
{
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); i += pairAt(text, i) ? 2 : 1)
        ++characters;
    return characters;
}

qsizetype Characters::unitsOf(QStringView text, qsizetype characters)
{
    qsizetype i = 0;
    for (; i < text.size() && characters > 0; --characters)
        i += pairAt(text, i) ? 2 : 1;
    return i;
}

QString Characters::left(const QString& text, qsizetype characters)
{
    return text.left(unitsOf(text, characters));
}
