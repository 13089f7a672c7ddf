// Colour texts from the settings file and from documents.
#include "FuzzSupport.h"
#include "generation/ColorText.h"
#include "mainwindow/ColourNotation.h"
#include "settings/RaziduzoSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));
    if (const std::optional<QColor> colour = ColorText::parse(text)) {
        // What is read is written the same way again.
        if (ColorText::parse(ColorText::format(*colour)) != colour)
            __builtin_trap();
        for (const ColourNotation::Row& row : ColourNotation::rows())
            ColourNotation::of(row.key, *colour, text);
    }
    RaziduzoSettings::ColorValue(text);
    return 0;
}
