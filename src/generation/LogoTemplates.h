#pragma once

#include <QString>
#include <QStringList>

#include "generation/LocalText.h"

// The built-in logo templates: the rows of the logo template popup and the picture that
// each one lays on the logo canvas. The names are German in both languages.
class LogoTemplates
{
public:
    // The popup's first row, which stands for no template.
    static QString noTemplate() { return QStringLiteral("---"); }

    // Number of templates, without the "---" row (72).
    static int count();
    // The popup's rows in order: "---", then the template names.
    static QStringList popupRows();
    // Name of the picture asset of a template name (exact text of its row), or an empty
    // string for "---" and for any name that is not a template.
    static QString pictureName(const QString& templateName);

    // The template counter's caption: "72 Vorlagen verfügbar" / "72 Templates available".
    static LocalText counterCaption();
};
