#include "generation/ColorText.h"

std::optional<QColor> ColorText::parse(QStringView text)
{
    // Like a BASIC "&h" number literal, the prefix is taken in either case.
    if (!text.startsWith(QLatin1String("&h"), Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView digits = text.mid(2);
    // Up to 16 digits fit the 64-bit number the form stands for; only the low 24 bits count.
    if (digits.isEmpty() || digits.size() > 16)
        return std::nullopt;
    // Checked by hand: toULongLong would also take a sign, blanks or a "0x" prefix.
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        const bool hex = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!hex)
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgb(static_cast<QRgb>(value & 0xFFFFFFu) | 0xFF000000u);
}

QString ColorText::format(const QColor& color)
{
    const QColor rgb = color.toRgb();
    const uint value = (uint(255 - rgb.alpha()) << 24) | (uint(rgb.red()) << 16) | (uint(rgb.green()) << 8)
                       | uint(rgb.blue());
    return QStringLiteral("&h") + QString::number(value, 16).rightJustified(8, QLatin1Char('0')).toUpper();
}
