#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Colour arithmetic and theme colours shared by the self-drawn widgets, tooltips, modal
// overlays and notification cards.
//
// The theme half stands in for the Windows theme queries. The widgets always draw their
// light look, so these answer the light theme's values on every system and never report a
// dark theme or reduced transparency.

// --- colour arithmetic ---

// Perceived brightness 0.0 to 255.0 ((299 R + 587 G + 114 B) / 1000); alpha plays no part.
double ColorLuminance(const QColor& color);
// Luminance strictly below 128.
bool IsDarkColor(const QColor& color);
// Opaque white for a dark background, opaque black otherwise.
QColor ContrastColor(const QColor& background);
// How far apart two colours stand for the eye: 1 (alike) to 21 (black on white), from
// their relative luminance as screens show it.
double ContrastRatio(const QColor& a, const QColor& b);
// The colour darkened (on a light background) or lightened (on a dark one) step by step
// until it stands out from the background at least by the ratio.
QColor ReadableOn(const QColor& color, const QColor& background, double ratio);
// The colour's red, green and blue with a new transparency byte: 0 is opaque, 255 fully
// transparent (the colour's own alpha is dropped). ColorWithAlpha(black, 25) is black at
// about 90 % opacity.
QColor ColorWithAlpha(const QColor& color, int transparency);
// Each of red, green and blue moved by the amount and kept within 0 to 255; the result is
// opaque.
QColor Darken(const QColor& color, int amount);
QColor Lighten(const QColor& color, int amount);
// A picture of the mask's size filled with the colour, the mask's coverage as its opacity
// (the mask's own colours do not matter).
QImage TintMask(const QImage& mask, const QColor& color);

// --- theme colours the widgets ask ---

QColor SystemWindowColor();
QColor SystemTextColor();
bool IsDarkTheme();
bool SystemReducedTransparency();
// The framework's plain fill colour and dark bevel (line) colour of the light theme.
QColor FillColor();
QColor DarkBevelColor();

// --- the Windows-specific layer under them ---

struct WinVersionInfo
{
    qint64 Major = 0;
    qint64 Minor = 0;
    qint64 Build = 0;
};

QColor WinWindowColor();
QColor WinTextColor();
QColor WinMenuBackgroundColor();
QColor WinMenuColor();
QColor WinMenuBarColor();
bool WinIsDarkMode();
bool WinImmersiveColorsAvailable();
// Light-theme value of an immersive colour type; black for an unknown name.
QColor WinImmersiveColor(const QString& colorType);
QColor WinImmersiveWindowColorLight();
QColor WinImmersiveWindowColorDark();
QColor WinImmersiveTextColorLight();
QColor WinImmersiveTextColorDark();
QColor WinImmersiveMenuColorLight();
QColor WinImmersiveMenuColorDark();
QColor WinImmersiveChromeColorLight();
QColor WinImmersiveChromeColorDark();
// Light-theme value of a system colour index (4 menu, 5 window, 18 button text,
// 30 menu bar); black for an index without one.
QColor WinSysColor(int index);
bool WinFlatMenus();
// No Windows version is reported (all zero), so dark mode is never supported.
WinVersionInfo WinQueryVersion();
bool WinSupportsDarkMode();
bool WinAppsUseDarkTheme();
