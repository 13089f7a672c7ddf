#pragma once

#include <QColor>

// The look of a generated code: everything besides the payload that decides its picture.
struct QrStyle
{
    QColor background = Qt::white;
    QColor foreground = Qt::black; // the modules
    int level = 0;                 // error correction: 0 = L, 1 = M, 2 = Q, 3 = H
    int scale = 7;                 // 1 to 20; a module is 2 x scale pixels
    int border = 2;                // quiet zone around the code in modules, 0 to 10

    bool operator==(const QrStyle&) const = default;
};
