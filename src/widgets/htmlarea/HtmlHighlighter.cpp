#include "widgets/htmlarea/HtmlHighlighter.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

HtmlHighlighter::HtmlHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(static_cast<QObject*>(document))
{
    // Connected before the highlighter's own handler, so that the roles are up to date when
    // the changed lines are coloured.
    connect(document, &QTextDocument::contentsChange, this, &HtmlHighlighter::contentsChanged);
    setDocument(document);
    analyseAll();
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

void HtmlHighlighter::contentsChanged(int position, int /*removed*/, int added)
{
    // The document reports some changes (a whole new text, the first line) with counts that
    // include its final paragraph mark; the length of the text tells what really changed.
    const qsizetype length = document()->characterCount() - 1;
    if (position < 0 || position > length) {
        analyseAll();
        return;
    }
    added = int(std::clamp<qsizetype>(added, 0, length - position));
    const qsizetype gone = added - (length - m_text.size());
    if (gone < 0 || position + gone > m_text.size()) {
        analyseAll();
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    m_text.replace(position, gone, cursor.selectedText());
    const auto [from, to] = m_analysis.update(m_text, position, gone, added);

    // Positions of an earlier edit not yet swept move with this one.
    const auto moved = [&](int p) {
        if (p <= position)
            return p;
        return p >= position + gone ? int(p + added - gone) : position + added;
    };
    if (m_dirtyFrom >= 0) {
        m_dirtyFrom = std::min(moved(m_dirtyFrom), int(from));
        m_dirtyTo = std::max(moved(m_dirtyTo), int(to));
    } else {
        m_dirtyFrom = int(from);
        m_dirtyTo = int(to);
    }
    if (!m_sweepQueued) {
        m_sweepQueued = true;
        QTimer::singleShot(0, this, &HtmlHighlighter::sweep);
    }
}

void HtmlHighlighter::analyseAll()
{
    m_text = document()->toRawText();
    m_analysis.reset(m_text);
    m_dirtyFrom = 0;
    m_dirtyTo = int(m_text.size());
    if (!m_sweepQueued) {
        m_sweepQueued = true;
        QTimer::singleShot(0, this, &HtmlHighlighter::sweep);
    }
}

void HtmlHighlighter::highlightBlock(const QString& text)
{
    const int position = currentBlock().position();
    // Every change of the text is reported before its lines are coloured; a line that does
    // not match the copy means a change went unreported, and the whole text is read again.
    if (position + text.size() > m_text.size() || QStringView(m_text).sliced(position, text.size()) != text)
        analyseAll();

    for (int start = 0; start < text.size();) {
        const HTMLColorizer::Role role = m_analysis.role(position + start);
        int end = start + 1;
        while (end < text.size() && m_analysis.role(position + end) == role)
            ++end;
        const QColor color = m_colorizer.color(role);
        if (color.isValid()) {
            QTextCharFormat format;
            format.setForeground(color);
            setFormat(start, end - start, format);
        }
        start = end;
    }
    setCurrentBlockState(fingerprint(position, int(text.size())));
}

void HtmlHighlighter::sweep()
{
    m_sweepQueued = false;
    const int from = m_dirtyFrom;
    const int to = m_dirtyTo;
    m_dirtyFrom = m_dirtyTo = -1;
    if (from < 0)
        return;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.userState() != fingerprint(block.position(), block.length() - 1))
            rehighlightBlock(block);
    }
}

int HtmlHighlighter::fingerprint(int position, int length) const
{
    if (position + length > m_analysis.size())
        return 0;
    QByteArray roles(length, '\0');
    for (int i = 0; i < length; ++i)
        roles[i] = char(m_analysis.role(position + i));
    // Never -1, which a line has before it was ever highlighted.
    return int(qHash(roles, 1) & 0x7fffffff);
}
