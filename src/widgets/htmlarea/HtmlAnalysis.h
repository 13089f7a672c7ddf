#pragma once

#include <QByteArray>
#include <QStringView>
#include <utility>

#include "widgets/htmlarea/SyntaxColorizer.h"

// The role of every character of an HTML text, kept up to date edit by edit.
//
// A tag is a "<", at least one character other than ">", and the next ">"; a "<" with no ">"
// anywhere after it starts no tag, and the tags after it are not looked for. Entities
// ("&", lower-case letters, digits or "#", then ";") win over everything. An edit can reach
// back to the start of the tag it lands in (or to a "<" that an added ">" now closes) and
// forward until the scan meets a "<" that the old text also reached between tags: from
// there on the old roles hold. So an edit costs about the tags around it, not the text.
class HtmlAnalysis
{
public:
    // Analyses a whole text.
    void reset(QStringView text);
    // The text now holds `added` new characters at `position` where `removed` characters
    // were. Returns the range [first, second) whose roles may have changed.
    std::pair<qsizetype, qsizetype> update(QStringView text, qsizetype position, qsizetype removed, qsizetype added);

    qsizetype size() const { return m_marks.size(); }
    // How many characters the last reset or update looked at again.
    qsizetype lastReach() const { return m_lastReach; }
    HTMLColorizer::Role role(qsizetype position) const;
    // The roles of every character, one byte each.
    QByteArray roles() const;

private:
    // Per character: the role from the tag scan in the low bits, and these flags.
    enum Flag : char { RoleBits = 0x07, InEntity = 0x08, InTag = 0x10, TagStart = 0x20 };

    qsizetype scanTags(QStringView text, qsizetype from, qsizetype changedEnd, qsizetype oldStop);
    qsizetype clearTagsFrom(qsizetype from, qsizetype atLeastTo);
    void markEntities(QStringView text, qsizetype from, qsizetype to);

    QByteArray m_marks;
    // The "<" at which the tag scan stopped for want of a ">", or -1 when it ran to the end.
    qsizetype m_stop = -1;
    qsizetype m_lastReach = 0;
};
