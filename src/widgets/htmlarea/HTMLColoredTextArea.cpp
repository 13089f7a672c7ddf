/*
 * Ties a text area to a highlighter built on its own document and hands every scheme change on to
 * it.
 */
#include "widgets/htmlarea/HTMLColoredTextArea.h"

#include "widgets/htmlarea/HtmlHighlighter.h"

HTMLColoredTextArea::HTMLColoredTextArea(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_highlighter(new HtmlHighlighter(document()))
{
}

void HTMLColoredTextArea::changeColorSchemeTo(const ColorScheme& scheme)
{
    m_highlighter->setScheme(scheme);
}

void HTMLColoredTextArea::resetColors()
{
    m_highlighter->resetScheme();
}
