#pragma once

#include <QColor>
#include <algorithm>

// The look of a generated code: everything besides the payload that decides its picture.
struct QrStyle
{
    QColor background = Qt::white;
    QColor foreground = Qt::black; // the modules
    int level = 0;                 // error correction: 0 = L, 1 = M, 2 = Q, 3 = H
    int scale = 7;                 // 1 to 20; a module is 2 x scale pixels
    int border = 2;                // quiet zone around the code in modules, 0 to 10

    // The choices the style tab offers; every other source of these values (documents,
    // settings, the content pages' preset scales) is held to the same bounds.
    static constexpr int HighestLevel = 3;
    static constexpr int SmallestScale = 1;
    static constexpr int LargestScale = 20;
    static constexpr int LargestBorder = 10;

    // This style with level, scale and border brought inside those bounds.
    QrStyle bounded() const
    {
        QrStyle style = *this;
        style.level = std::clamp(level, 0, HighestLevel);
        style.scale = std::clamp(scale, SmallestScale, LargestScale);
        style.border = std::clamp(border, 0, LargestBorder);
        return style;
    }

    bool operator==(const QrStyle&) const = default;
};
