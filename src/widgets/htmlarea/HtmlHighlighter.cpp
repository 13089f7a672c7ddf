#include "widgets/htmlarea/HtmlHighlighter.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTimer>

HtmlHighlighter::HtmlHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
}

void HtmlHighlighter::setScheme(const ColorScheme& scheme)
{
    m_colorizer.setColors(scheme);
    rehighlight();
}

void HtmlHighlighter::resetScheme()
{
    m_colorizer.resetColors();
    rehighlight();
}

QColor HtmlHighlighter::colorAt(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return {};
    const int offset = position - block.position();
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (offset >= range.start && offset < range.start + range.length)
            return range.format.foreground().color();
    }
    return {};
}

void HtmlHighlighter::highlightBlock(const QString& text)
{
    const QTextBlock block = currentBlock();
    const int position = block.position();
    ensureAnalysis(position, text);

    const char* roles = m_roles.constData() + position;
    for (int start = 0; start < text.size();) {
        const char role = roles[start];
        int end = start + 1;
        while (end < text.size() && roles[end] == role)
            ++end;
        const QColor color = m_colorizer.color(HTMLColorizer::Role(role));
        if (color.isValid()) {
            QTextCharFormat format;
            format.setForeground(color);
            setFormat(start, end - start, format);
        }
        start = end;
    }
    setCurrentBlockState(fingerprint(position, int(text.size())));
}

void HtmlHighlighter::ensureAnalysis(int position, const QString& blockText)
{
    // Every edit changes the text of a line that is highlighted at once, so a line whose
    // text differs from the analysed text at its place means the analysis is out of date.
    const qsizetype length = document()->characterCount() - 1;
    if (m_text.size() == length && position + blockText.size() <= m_text.size()
        && QStringView(m_text).sliced(position, blockText.size()) == blockText)
        return;
    analyse();
}

void HtmlHighlighter::analyse()
{
    m_text = document()->toRawText();
    m_roles = HTMLColorizer::analyse(m_text);
    if (!m_sweepQueued) {
        m_sweepQueued = true;
        QTimer::singleShot(0, this, &HtmlHighlighter::sweep);
    }
}

void HtmlHighlighter::sweep()
{
    m_sweepQueued = false;
    if (document()->toRawText() != m_text)
        analyse();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.userState() != fingerprint(block.position(), block.length() - 1))
            rehighlightBlock(block);
    }
}

int HtmlHighlighter::fingerprint(int position, int length) const
{
    if (position + length > m_roles.size())
        return 0;
    // Never -1, which a line has before it was ever highlighted.
    return int(qHash(QByteArrayView(m_roles.constData() + position, length), 1) & 0x7fffffff);
}
