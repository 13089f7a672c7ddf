#pragma once

#include <QString>

// A text in the program's two languages. The language code is App::Sprache: "DE" picks the
// German text, "EN" the English one, and any other code gives no text at all, so that a
// caller that tests both codes in turn (as the main window does) shows nothing for it.
struct LocalText
{
    QString de;
    QString en;

    QString in(const QString& language) const
    {
        if (language == QLatin1String("DE"))
            return de;
        if (language == QLatin1String("EN"))
            return en;
        return {};
    }

    // Hands the text of `language` to `write`; a language without one writes nothing.
    template <typename Write>
    void writeIn(const QString& language, Write write) const
    {
        const QString text = in(language);
        if (!text.isNull())
            write(text);
    }

    bool operator==(const LocalText&) const = default;
};
