/*
 * Writes a colour in the notation picked by a key and supplies the menu rows and confirmation
 * texts for it. The Notations table holds the keys, captions and messages, while of() has a branch
 * of its own for each key. A caller takes a key from rows(), passes it to of(), and gives the
 * shown part of the result to message(). Nothing is stored between these calls.
 */
#include "mainwindow/ColourNotation.h"

#include <iterator>

namespace {

struct NotationRow
{
    // Must equal a key compared in of(): a new row without a branch there would appear in the menu
    // but copy an empty text.
    const char* key;
    const char* captionDe;
    const char* captionEn;
    const char* messageDe; // %1 is the shown value
    const char* messageEn;
};

// clang-format off
constexpr NotationRow Notations[] = {
    {"HEX", "HEX-Farbwert kopieren", "Copy HEX color",
     "Der HEX-Wert (%1) wurde in die Zwischenablage kopiert.",
     "The HEX value (%1) has been copied to the clipboard."},
    {"RGB", "RGB-Farbwerte kopieren", "Copy RGB color values",
     "Der RGB-Wert (%1) wurde in die Zwischenablage kopiert.",
     "The RGB value (%1) has been copied to the clipboard."},
    {"LIT", "Farb-Literalwert kopieren", "Copy Color-literal",
     "Der Farb-Literalwert (%1) wurde in die Zwischenablage kopiert.",
     "The color literal (%1) has been copied to the clipboard."},
    {"ARGB", "ARGB-Farbwerte kopieren", "Copy ARGB color values",
     "Der ARGB-Farbwert (%1) wurde in die Zwischenablage kopiert.",
     "The ARGB color value (%1) has been copied to the clipboard."},
    {"RGBA", "RGBA-Farbwerte kopieren", "Copy RGBA color values",
     "Der RGBA-Farbwert (%1) wurde in die Zwischenablage kopiert.",
     "The RGBA color value (%1) has been copied to the clipboard."},
    {"SWIFT", "Swift UI-Farbwerte kopieren", "Copy Swift UI color values",
     "Der Swift UI-Farbwert (%1) wurde in die Zwischenablage kopiert.",
     "The Swift UI color value (%1) has been copied to the clipboard."},
};
// clang-format on

const NotationRow* find(const QString& key)
{
    for (const NotationRow& row : Notations) {
        if (key == QLatin1String(row.key))
            return &row;
    }
    return nullptr;
}

// Pads to two digits, as the hex forms have no separators: 10 gives "0A", where a lone "A" would
// shift the digits after it.
QString hex2(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// A component 0 to 255 as a fraction 0 to 1, always with a decimal point.
QString fraction(int value, int decimals)
{
    // QString::number() ignores the locale, unlike QLocale. 128 gives "0.502" with three decimals
    // and "0.50" with two.
    return QString::number(value / 255.0, 'f', decimals);
}

} // namespace

QList<ColourNotation::Row> ColourNotation::rows()
{
    QList<Row> out;
    for (const NotationRow& row : Notations)
        out.append({QString::fromLatin1(row.key), QString::fromUtf8(row.captionDe), QString::fromUtf8(row.captionEn)});
    return out;
}

ColourNotation::Copy ColourNotation::of(const QString& key, const QColor& colour, const QString& caption)
{
    // A colour held as HSV or CMYK is converted once, so that the four components come from the
    // same RGB value.
    const QColor c = colour.toRgb();
    const int r = c.red(), g = c.green(), b = c.blue(), a = c.alpha();
    const QString rgb = QStringLiteral("%1, %2, %3").arg(r).arg(g).arg(b);

    if (key == QLatin1String("HEX")) {
        const QString text = QLatin1Char('#') + hex2(r) + hex2(g) + hex2(b);
        return {text, text};
    }
    // The confirmation quotes only the bare numbers, since its message already says "RGB".
    if (key == QLatin1String("RGB"))
        return {QStringLiteral("rgb(%1)").arg(rgb), rgb};
    if (key == QLatin1String("LIT"))
        return {caption, caption};
    // Alpha leads in both lines: opaque red gives "#FFFF0000" and "argb(255, 255, 0, 0)". The
    // confirmation quotes only the second, to stay on one line.
    if (key == QLatin1String("ARGB")) {
        const QString second = QStringLiteral("argb(%1, %2)").arg(a).arg(rgb);
        return {QLatin1Char('#') + hex2(a) + hex2(r) + hex2(g) + hex2(b) + QStringLiteral("\r\n") + second, second};
    }
    // Alpha comes last here, as a hex pair in the first line and a fraction in the second: opaque
    // red gives "#FF0000FF" and "rgba(255, 0, 0, 1.00)".
    if (key == QLatin1String("RGBA")) {
        const QString second = QStringLiteral("rgba(%1, %2)").arg(rgb, fraction(a, 2));
        return {QLatin1Char('#') + hex2(r) + hex2(g) + hex2(b) + hex2(a) + QStringLiteral("\r\n") + second, second};
    }
    if (key == QLatin1String("SWIFT")) {
        const QString text = QStringLiteral("UIColor(red:%1, green:%2, blue:%3, alpha:%4)")
                                 .arg(fraction(r, 3), fraction(g, 3), fraction(b, 3), fraction(a, 3));
        return {text, text};
    }
    return {};
}

QString ColourNotation::title(bool german)
{
    return german ? QStringLiteral("Farbwert kopiert") : QStringLiteral("Colour value copied");
}

QString ColourNotation::message(const QString& key, const QString& shown, bool german)
{
    // An unknown key gives a null message, matching the empty texts of() returns for it.
    const NotationRow* row = find(key);
    if (!row)
        return {};
    return QString::fromUtf8(german ? row->messageDe : row->messageEn).arg(shown);
}
