#include "widgets/htmlarea/HtmlAnalysis.h"

#include <algorithm>
#include <limits>

namespace {

constexpr char16_t kOpenCurly = u'\u201C';
constexpr char16_t kCloseCurly = u'\u201D';
constexpr char kInTag = 0x10;

// The characters of an attribute name: ASCII letters, digits, "_", "-" and ":".
bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-'
           || u == ':';
}

// Blanks between a name and its "="; a document's line and paragraph separators count too.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r') || u == QChar::LineSeparator || u == QChar::ParagraphSeparator;
}

bool isEntityChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '#';
}

void mark(char* marks, qsizetype from, qsizetype length, HTMLColorizer::Role role)
{
    if (length > 0)
        std::fill(marks + from, marks + from + length, char(char(role) | kInTag));
}

// The element name right after "<" or "</": up to the first blank, without a closing ">".
QStringView tagName(QStringView tag, bool closing)
{
    const qsizetype blank = tag.indexOf(u' ');
    QStringView head = blank < 0 ? tag : tag.first(blank);
    head = head.sliced(std::min<qsizetype>(head.size(), closing ? 2 : 1));
    if (head.endsWith(u'>'))
        head.chop(1);
    return head;
}

// One tag, from its "<" to its ">", starting at `start` in the text. Later marks win: the
// name, then the attribute names, then the quoted values.
void colourTag(QStringView tag, qsizetype start, char* marks)
{
    mark(marks, start, tag.size(), HTMLColorizer::Tag);
    const bool closing = tag.size() > 1 && tag[1] == u'/';
    const QStringView name = tagName(tag, closing);
    if (HTMLColorizer::knownName(name))
        mark(marks, start + 1 + (closing ? 1 : 0), name.size(), HTMLColorizer::Keyword);

    // A name followed by blanks and "=".
    for (qsizetype p = 0; p < tag.size();) {
        if (!isNameChar(tag[p])) {
            ++p;
            continue;
        }
        qsizetype end = p;
        while (end < tag.size() && isNameChar(tag[end]))
            ++end;
        qsizetype equals = end;
        while (equals < tag.size() && isBlank(tag[equals]))
            ++equals;
        if (equals < tag.size() && tag[equals] == u'=') {
            if (HTMLColorizer::knownName(tag.sliced(p, end - p)))
                mark(marks, start + p, end - p, HTMLColorizer::Attribute);
            p = equals + 1;
        } else {
            p = end;
        }
    }

    // Values in straight double or single quotes, or in curly quotes; only what stands
    // between the quotes. A curly value runs to the last closing quote before the next
    // opening one.
    for (qsizetype p = 0; p < tag.size(); ++p) {
        const QChar c = tag[p];
        qsizetype close = -1;
        if (c == u'"' || c == u'\'') {
            close = tag.indexOf(c, p + 1);
        } else if (c == kOpenCurly) {
            const qsizetype next = tag.indexOf(QChar(kOpenCurly), p + 1);
            const qsizetype limit = next < 0 ? tag.size() : next;
            close = tag.first(limit).lastIndexOf(QChar(kCloseCurly));
            if (close <= p)
                close = -1;
        }
        if (close < 0)
            continue;
        mark(marks, start + p + 1, close - p - 1, HTMLColorizer::String);
        p = close;
    }
}

} // namespace

void HtmlAnalysis::reset(QStringView text)
{
    m_marks = QByteArray(text.size(), '\0');
    m_stop = -1;
    scanTags(text, 0, text.size(), -1);
    markEntities(text, 0, text.size());
    m_lastReach = text.size();
}

std::pair<qsizetype, qsizetype> HtmlAnalysis::update(QStringView text, qsizetype position, qsizetype removed,
                                                     qsizetype added)
{
    m_marks.remove(position, removed);
    m_marks.insert(position, added, '\0');
    const qsizetype delta = added - removed;

    // The last "<" that the old scan reached: from a later one on, the old roles cannot be
    // trusted. A stop that the edit removed was reached by nothing after the edit.
    qsizetype reached = std::numeric_limits<qsizetype>::max();
    if (m_stop >= position + removed)
        reached = m_stop + delta;
    else if (m_stop >= position)
        reached = -1;
    else if (m_stop >= 0)
        reached = m_stop;

    // Back to a point that the scan passes between tags: the character before the edit
    // (a "<" there may now start a tag), or the start of the tag it belongs to, or the "<"
    // at which the old scan stopped.
    qsizetype start = std::max<qsizetype>(position - 1, 0);
    if (start < m_marks.size() && (m_marks[start] & InTag)) {
        while (start > 0 && !(m_marks[start] & TagStart))
            --start;
    }
    qsizetype end = position + added;
    if (m_stop >= 0 && m_stop < start && text.indexOf(u'>', m_stop + 2) < 0) {
        // Still no ">" after the "<" at which the scan stopped: all after it stays plain, and
        // the new characters are plain already.
    } else {
        if (m_stop >= 0 && m_stop < start)
            start = m_stop;
        end = scanTags(text, start, position + added, reached);
    }

    // Entities are short and never cross a line, a tag bracket or a blank.
    qsizetype first = start;
    while (first > 0 && (isEntityChar(text[first - 1]) || text[first - 1] == u'&'))
        --first;
    qsizetype last = end;
    while (last < text.size() && (isEntityChar(text[last]) || text[last] == u';'))
        ++last;
    markEntities(text, first, last);
    m_lastReach = last - first;
    return {first, last};
}

// The tag scan from a point between tags. It ends where the rest is known: at a "<" past the
// changed characters that the old scan also reached between tags, or at the end of the
// text. Returns that point; everything before it is written anew.
qsizetype HtmlAnalysis::scanTags(QStringView text, qsizetype from, qsizetype changedEnd, qsizetype reached)
{
    char* marks = m_marks.data();
    for (;;) {
        const qsizetype open = text.indexOf(u'<', from);
        if (open < 0) {
            m_stop = -1;
            return clearTagsFrom(from, changedEnd);
        }
        if (open >= changedEnd && open <= reached && (marks[open] & (InTag | TagStart)) != InTag) {
            std::fill(marks + from, marks + open, '\0');
            m_stop = reached == std::numeric_limits<qsizetype>::max() ? -1 : reached;
            return open;
        }
        std::fill(marks + from, marks + open, '\0');
        if (open + 1 >= text.size()) {
            m_stop = open;
            return clearTagsFrom(open, changedEnd);
        }
        if (text[open + 1] == u'>') {
            marks[open] = '\0';
            from = open + 1;
            continue;
        }
        const qsizetype close = text.indexOf(u'>', open + 2);
        if (close < 0) {
            m_stop = open;
            return clearTagsFrom(open, changedEnd);
        }
        colourTag(text.sliced(open, close - open + 1), open, marks);
        marks[open] |= TagStart;
        from = close + 1;
    }
}

// Plain from `from` on, up to the changed characters and through whatever is left of an old
// tag: no tag starts after a "<" that no ">" follows, so none of the old ones is left after.
qsizetype HtmlAnalysis::clearTagsFrom(qsizetype from, qsizetype atLeastTo)
{
    char* marks = m_marks.data();
    qsizetype p = from;
    while (p < m_marks.size() && (p < atLeastTo || (marks[p] & InTag)))
        marks[p++] = '\0';
    return p;
}

void HtmlAnalysis::markEntities(QStringView text, qsizetype from, qsizetype to)
{
    char* marks = m_marks.data();
    for (qsizetype p = from; p < to; ++p)
        marks[p] = char(marks[p] & ~InEntity);
    const QStringView searched = text.first(to);
    for (qsizetype p = from;;) {
        const qsizetype amp = searched.indexOf(u'&', p);
        if (amp < 0)
            break;
        qsizetype end = amp + 1;
        while (end < text.size() && isEntityChar(text[end]))
            ++end;
        if (end > amp + 1 && end < text.size() && text[end] == u';') {
            for (qsizetype q = amp; q <= end; ++q)
                marks[q] = char(marks[q] | InEntity);
            p = end + 1;
        } else {
            p = amp + 1;
        }
    }
}

HTMLColorizer::Role HtmlAnalysis::role(qsizetype position) const
{
    const char mark = m_marks[position];
    return (mark & InEntity) ? HTMLColorizer::Entity : HTMLColorizer::Role(mark & RoleBits);
}

QByteArray HtmlAnalysis::roles() const
{
    QByteArray out(m_marks.size(), '\0');
    for (qsizetype p = 0; p < m_marks.size(); ++p)
        out[p] = char(role(p));
    return out;
}
