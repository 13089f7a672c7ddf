#pragma once

#include <QByteArray>
#include <QString>
#include <QSyntaxHighlighter>

#include "widgets/htmlarea/SyntaxColorizer.h"

class QTextDocument;

// Colours the HTML of a text document as it is edited. Colours are layout formats: they
// never touch the text, the undo history, the cursor, the selection or the scroll position.
//
// A tag may run over several lines, and typing a ">" can turn a "<" far above into the
// start of a tag, so each change analyses the whole text (one linear scan) and every line
// takes its colours from that analysis. Each line keeps a fingerprint of its colours as its
// block state: the highlighter then goes on to the following lines only while their colours
// change, and a sweep right after the change recolours any other line whose colours moved.
class HtmlHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit HtmlHighlighter(QTextDocument* document);

    const HTMLColorizer& colorizer() const { return m_colorizer; }
    // Throws ColorSchemeError (and keeps the scheme) when a name is missing.
    void setScheme(const ColorScheme& scheme);
    void resetScheme();

    // The colour that the characters of the document would show, for tests and the
    // benchmark: invalid where the text keeps the widget's own colour.
    QColor colorAt(int position) const;

protected:
    void highlightBlock(const QString& text) override;

private:
    void ensureAnalysis(int position, const QString& blockText);
    void analyse();
    void sweep();
    int fingerprint(int position, int length) const;

    HTMLColorizer m_colorizer;
    QString m_text;      // the document's text as last analysed
    QByteArray m_roles;  // the role of each of its characters
    bool m_sweepQueued = false;
};
