#pragma once

#include <QColor>
#include <QList>
#include <QString>

// A colour written the ways other programs take it, for the copy menu of the colour
// captions. Alpha is opacity in every notation (opaque is FF, 255 or 1.0), whatever the
// program's own colour text counts, and fractions always use a decimal point: the texts
// are pasted into code, where a locale's comma would break them.
class ColourNotation
{
public:
    struct Row
    {
        QString key;       // "HEX", "RGB", "LIT", "ARGB", "RGBA", "SWIFT"
        QString captionDe; // the menu row
        QString captionEn;
    };
    // The menu rows in order.
    static QList<Row> rows();

    struct Copy
    {
        QString clipboard; // the text put on the clipboard
        QString shown;     // the part of it that the confirmation quotes
    };
    // The colour in the notation of that key; "LIT" copies the caption as it reads. An
    // unknown key gives empty texts.
    static Copy of(const QString& key, const QColor& colour, const QString& caption);

    // The confirmation's title and message; German when `german`, English otherwise.
    static QString title(bool german);
    static QString message(const QString& key, const QString& shown, bool german);
};
