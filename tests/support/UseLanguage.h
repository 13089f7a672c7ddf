#pragma once

#include <QString>

#include "app/App.h"
#include "app/Language.h"

// Switches the user interface the way the program does. A code the program has no texts for
// is kept as the setting while the texts stay German, as after a start with such a code.
inline bool useLanguage(const QString& code)
{
    if (Language::apply(code))
        return true;
    Language::apply(QStringLiteral("DE"));
    if (App* app = App::instance())
        app->Sprache = code;
    return false;
}
