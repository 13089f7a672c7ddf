#pragma once

#include <QPlainTextEdit>

#include "widgets/htmlarea/SyntaxColorizer.h"

class HtmlHighlighter;

// A multi-line text area that colours the HTML it holds while it is edited: tags, known
// element and attribute names, quoted values and character entities, each in a colour of a
// replaceable scheme. Everything else shows the area's own text colour. The colours never
// change the text: what the owner reads back is exactly what was typed or set.
class HTMLColoredTextArea : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit HTMLColoredTextArea(QWidget* parent = nullptr);

    // Colours by another scheme from now on. A scheme that lacks one of the five names
    // throws ColorSchemeError and the current scheme stays.
    void changeColorSchemeTo(const ColorScheme& scheme);
    // Back to the default colours.
    void resetColors();

    HtmlHighlighter* highlighter() const { return m_highlighter; }

private:
    HtmlHighlighter* m_highlighter = nullptr;
};
