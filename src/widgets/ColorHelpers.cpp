#include "widgets/ColorHelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
struct NamedColor
{
    const char* name;
    QRgb rgb;
};

// The light and dark values of the immersive colour types the widgets ask for, as a
// default Windows 10/11 colour set shows them.
// clang-format off
const NamedColor immersiveColors[] = {
    {"ImmersiveSystemBackgroundLightTheme", qRgb(255, 255, 255)},
    {"ImmersiveSystemBackgroundDarkTheme", qRgb(0, 0, 0)},
    {"ImmersiveApplicationTextLightTheme", qRgb(0, 0, 0)},
    {"ImmersiveApplicationTextDarkTheme", qRgb(255, 255, 255)},
    {"ImmersiveControlContextMenuBackgroundRest", qRgb(238, 238, 238)},
    {"ImmersiveDarkChromeBlackMedium", qRgb(43, 43, 43)},
    {"ImmersiveLightChromeHigh", qRgb(204, 204, 204)},
    {"ImmersiveDarkChromeMediumLow", qRgb(51, 51, 51)},
};
// clang-format on

struct IndexedColor
{
    int index;
    QRgb rgb;
};

// The classic light system colours by index.
// clang-format off
const IndexedColor systemColors[] = {
    {4, qRgb(240, 240, 240)},  // menu
    {5, qRgb(255, 255, 255)},  // window
    {18, qRgb(0, 0, 0)},       // button text
    {30, qRgb(240, 240, 240)}, // menu bar
};
// clang-format on

int Channel(int value)
{
    // Lets shifted channels stop at the ends instead of becoming invalid: 250 + 16 gives 255.
    return std::clamp(value, 0, 255);
}
} // namespace

double ColorLuminance(const QColor& color)
{
    // The weights add up to 1000, so the result stays within 0 to 255. Pure green gives 149.685
    // and counts as light, pure red gives 76.245 and counts as dark.
    const int sum = color.red() * 299 + color.green() * 587 + color.blue() * 114;
    return double(sum) / 1000.0;
}

bool IsDarkColor(const QColor& color)
{
    // A grey of 127 is dark, one of 128 is light.
    return ColorLuminance(color) < 128.0;
}

QColor ContrastColor(const QColor& background)
{
    return IsDarkColor(background) ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

namespace {
double RelativeLuminance(const QColor& color)
{
    // Undoes the sRGB curve for a channel in 0 to 1: a straight line near black, a power above it.
    // Contrast needs linear light, unlike the quick weighting in ColorLuminance.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}
} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero: black and white give 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& color, const QColor& background, double ratio)
{
    // The direction is fixed once, from the background, so the ink moves steadily away from it and
    // cannot swing back and forth.
    const bool darkBackground = IsDarkColor(background);
    // The copy drops any alpha. A colour that already reaches the ratio comes back otherwise
    // unchanged; a ratio out of reach ends in plain white or black.
    QColor ink = QColor(color.red(), color.green(), color.blue());
    // 16 steps of 16 reach black or white from any colour.
    for (int step = 0; step < 16 && ContrastRatio(ink, background) < ratio; ++step)
        ink = darkBackground ? Lighten(ink, 16) : Darken(ink, 16);
    return ink;
}

QColor ColorWithAlpha(const QColor& color, int transparency)
{
    // Transparency runs opposite to alpha: 0 is opaque, 255 invisible, and 55 gives an alpha of
    // 200. The colour's own alpha is ignored.
    return QColor(color.red(), color.green(), color.blue(), 255 - Channel(transparency));
}

QColor Darken(const QColor& color, int amount)
{
    // The result is opaque whatever alpha the colour had. A negative amount lightens, which
    // Lighten relies on.
    return QColor(Channel(color.red() - amount), Channel(color.green() - amount), Channel(color.blue() - amount));
}

QColor Lighten(const QColor& color, int amount)
{
    return Darken(color, -amount);
}

QImage TintMask(const QImage& mask, const QColor& color)
{
    // The format needs an alpha channel, because the fill below takes its shape from it. Painting
    // on the result leaves the caller's mask as it was.
    QImage result = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&result);
    // SourceIn scales the fill by the alpha already there: clear pixels stay clear, soft edges
    // stay soft, and the mask's own colours vanish.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(result.rect(), color);
    return result;
}

QColor SystemWindowColor()
{
    return WinWindowColor();
}

QColor SystemTextColor()
{
    return WinTextColor();
}

bool IsDarkTheme()
{
    return WinIsDarkMode();
}

bool SystemReducedTransparency()
{
    return false;
}

QColor FillColor()
{
    return QColor(240, 240, 240);
}

QColor DarkBevelColor()
{
    return QColor(160, 160, 160);
}

QColor WinWindowColor()
{
    return WinImmersiveColorsAvailable() ? WinImmersiveWindowColorLight() : WinSysColor(5);
}

QColor WinTextColor()
{
    return WinImmersiveColorsAvailable() ? WinImmersiveTextColorLight() : WinSysColor(18);
}

QColor WinMenuColor()
{
    return WinImmersiveColorsAvailable() ? WinImmersiveMenuColorLight() : WinSysColor(4);
}

QColor WinMenuBarColor()
{
    return WinImmersiveColorsAvailable() ? WinImmersiveMenuColorLight() : WinSysColor(30);
}

QColor WinMenuBackgroundColor()
{
    // Flat menus matter only when the colours come from the index table.
    if (WinImmersiveColorsAvailable())
        return WinImmersiveMenuColorLight();
    return WinFlatMenus() ? WinMenuBarColor() : WinMenuColor();
}

bool WinIsDarkMode()
{
    return false;
}

bool WinImmersiveColorsAvailable()
{
    // The light colour set is always at hand, from the first query on.
    return true;
}

QColor WinImmersiveColor(const QString& colorType)
{
    // The match is exact, case included.
    for (const NamedColor& c : immersiveColors)
        if (colorType == QLatin1String(c.name))
            return QColor::fromRgb(c.rgb);
    // An unknown name gives black, which a caller cannot tell from an entry that is black.
    return QColor(0, 0, 0);
}

QColor WinImmersiveWindowColorLight()
{
    return WinImmersiveColor("ImmersiveSystemBackgroundLightTheme");
}
QColor WinImmersiveWindowColorDark()
{
    return WinImmersiveColor("ImmersiveSystemBackgroundDarkTheme");
}
QColor WinImmersiveTextColorLight()
{
    return WinImmersiveColor("ImmersiveApplicationTextLightTheme");
}
QColor WinImmersiveTextColorDark()
{
    return WinImmersiveColor("ImmersiveApplicationTextDarkTheme");
}
QColor WinImmersiveMenuColorLight()
{
    return WinImmersiveColor("ImmersiveControlContextMenuBackgroundRest");
}
QColor WinImmersiveMenuColorDark()
{
    return WinImmersiveColor("ImmersiveDarkChromeBlackMedium");
}
QColor WinImmersiveChromeColorLight()
{
    return WinImmersiveColor("ImmersiveLightChromeHigh");
}
QColor WinImmersiveChromeColorDark()
{
    return WinImmersiveColor("ImmersiveDarkChromeMediumLow");
}

QColor WinSysColor(int index)
{
    for (const IndexedColor& c : systemColors)
        if (c.index == index)
            return QColor::fromRgb(c.rgb);
    // An unlisted index gives black too, the same answer as index 18.
    return QColor(0, 0, 0);
}

bool WinFlatMenus()
{
    return true;
}

WinVersionInfo WinQueryVersion()
{
    return {};
}

bool WinSupportsDarkMode()
{
    const WinVersionInfo v = WinQueryVersion();
    // Both conditions must hold, and both rest on the default values that WinQueryVersion returns.
    return v.Major >= 10 && v.Build >= 17666;
}

bool WinAppsUseDarkTheme()
{
    return false;
}
