#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <optional>

// The colour text that the colour captions, the settings file and the documents use:
// "&h" and eight hexadecimal digits AARRGGBB, as in "&h00FFFFFF" for white. The alpha byte
// counts transparency, so 00 is opaque.
class ColorText
{
public:
    // The colour of a colour text, opaque. The text must begin with "&h" followed by
    // hexadecimal digits only; red, green and blue are the low 24 bits of that number, so
    // "&hFF" is blue and the alpha digits do not matter. Anything else gives no colour.
    static std::optional<QColor> parse(QStringView text);

    // "&h" and eight upper-case digits; the alpha byte is the colour's transparency
    // (255 - alpha), so every opaque colour begins "&h00".
    static QString format(const QColor& color);
};
