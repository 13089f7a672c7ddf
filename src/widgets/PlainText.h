#pragma once

#include <QString>
#include <QTextDocument>

// A caption or tooltip as a screen reader says it: rich text without its markup, white space
// folded.
inline QString plainText(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text.simplified();
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText().simplified();
}
