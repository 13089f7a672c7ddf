#pragma once

#include <QString>
#include <QSyntaxHighlighter>

#include "widgets/htmlarea/HtmlAnalysis.h"
#include "widgets/htmlarea/SyntaxColorizer.h"

class QTextDocument;

// Colours the HTML of a text document as it is edited. Colours are layout formats: they
// never touch the text, the undo history, the cursor, the selection or the scroll position.
//
// A tag may run over several lines, and typing a ">" can turn a "<" far above into the
// start of a tag, so an edit may change the colours of lines before and after it. The
// highlighter keeps a copy of the text and the role of each character, and brings both up
// to date with each change of the document, before the changed lines are coloured; the
// analysis looks only at the tags around the change (see HtmlAnalysis). Each line keeps a
// fingerprint of its colours as its block state: the lines after a change are coloured
// while their colours change, and right after the change any other line in the reach of
// the change whose colours moved is coloured too. A key press thus costs the lines it
// touches, whatever the size of the text.
class HtmlHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit HtmlHighlighter(QTextDocument* document);

    const HTMLColorizer& colorizer() const { return m_colorizer; }
    const HtmlAnalysis& analysis() const { return m_analysis; }
    // Throws ColorSchemeError (and keeps the scheme) when a name is missing.
    void setScheme(const ColorScheme& scheme);
    void resetScheme();

    // The colour that the characters of the document would show, for tests and the
    // benchmark: invalid where the text keeps the widget's own colour.
    QColor colorAt(int position) const;

protected:
    void highlightBlock(const QString& text) override;

private:
    void contentsChanged(int position, int removed, int added);
    void analyseAll();
    void sweep();
    int fingerprint(int position, int length) const;

    HTMLColorizer m_colorizer;
    QString m_text;          // the document's text (paragraphs end in U+2029)
    HtmlAnalysis m_analysis; // the role of each of its characters
    // The part of the text whose colours an edit may have moved, for the sweep after it.
    int m_dirtyFrom = -1;
    int m_dirtyTo = -1;
    bool m_sweepQueued = false;
};
