/*
 * Keeps amounts to ASCII digits and one separator, in two ways: payPal and bank clean a whole text
 * through filtered, while epcKey judges a single key against the text already there and changes
 * nothing itself.
 */
#include "generation/content/AmountFilter.h"

namespace {

QString filtered(const QString& text, QChar separator, QChar alternative)
{
    QString kept;
    bool separatorKept = false;
    for (QChar c : text) {
        if (c == alternative)
            c = separator;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            kept += c;
        } else if (c == separator && !separatorKept) {
            kept += c;
            separatorKept = true;
        }
    }
    const qsizetype at = kept.indexOf(separator);
    if (at >= 0 && kept.size() - at - 1 > 2)
        kept.truncate(at + 3); // cut, never rounded
    return kept;
}

} // namespace

QString AmountFilter::payPal(const QString& text)
{
    return filtered(text, QLatin1Char('.'), QLatin1Char(','));
}

QString AmountFilter::bank(const QString& text)
{
    return filtered(text, QLatin1Char(','), QLatin1Char('.'));
}

AmountFilter::Key AmountFilter::epcKey(const QString& text, int caret, QChar key)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (key == QLatin1Char(','))
        return point < 0 ? Key::InsertPoint : Key::Swallow;
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9')) {
        // Digits before the point are unlimited; behind it one passes only while there is at most
        // one decimal. At the end of "12.3" a digit passes, at the end of "12.34" it is swallowed.
        if (point < 0 || caret <= point || text.size() - point - 1 <= 1)
            return Key::Pass;
        return Key::Swallow;
    }
    if (key == QLatin1Char('.'))
        return point < 0 ? Key::Pass : Key::Swallow;
    switch (key.unicode()) {
    case 1:
    case 4:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 127:
        return Key::Pass;
    default:
        return Key::Swallow;
    }
}
