#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <stdexcept>

// A colour for each kind of text, by name. Schemes are plain values: a colouriser keeps its
// own copy, so whatever the caller later does with its scheme leaves the colouring alone,
// and the default scheme can never be changed through the current one.
using ColorScheme = QMap<QString, QColor>;

// A scheme given to an HTML colouriser that lacks one of the five names it needs.
class ColorSchemeError : public std::invalid_argument
{
public:
    ColorSchemeError();
    static constexpr int number = 101;
};

// What every syntax colouriser holds: the scheme in use and the scheme it returns to.
class SyntaxColorizer
{
public:
    virtual ~SyntaxColorizer() = default;

    const ColorScheme& colors() const { return m_colors; }
    const ColorScheme& defaultColors() const { return m_defaultColors; }

    // Takes a scheme of at least five colours; a smaller one is ignored.
    virtual void setColors(const ColorScheme& scheme);
    // New colours for the names of the current scheme, position by position (the order of
    // keyOrder()). Fewer than five colours change nothing; colours past the last name are
    // ignored.
    void setColors(const QList<QColor>& colors);
    // Makes the default scheme current again.
    virtual void resetColors();

protected:
    // The names of the current scheme in the order the positional setter fills them.
    virtual QStringList keyOrder() const;

    ColorScheme m_colors;
    ColorScheme m_defaultColors;
};

// Colours HTML: each tag, the known element and attribute names in it, its quoted values,
// and character entities anywhere.
class HTMLColorizer : public SyntaxColorizer
{
public:
    // The kind of each character of a text, from weakest to strongest.
    enum Role : char { Plain = 0, Tag, Keyword, Attribute, String, Entity };

    // The names a scheme must have, in the order of the default scheme.
    static const QStringList& schemeKeys();
    static ColorScheme defaultScheme();

    HTMLColorizer();
    // A colouriser whose current and default scheme are the given one, taken as it is.
    explicit HTMLColorizer(const ColorScheme& scheme);

    // Takes a scheme that has all five names (more are fine); throws ColorSchemeError and
    // keeps the current scheme otherwise.
    void setColors(const ColorScheme& scheme) override;
    using SyntaxColorizer::setColors;
    void resetColors() override;

    // The colour of a role in the current scheme; invalid for plain text (and for a role
    // whose name a scheme given at construction lacks): the text area's own colour.
    QColor color(Role role) const;

    // True when the text holds something shaped like a tag: "<", one or more characters
    // other than ">", then ">".
    static bool isHTML(QStringView text);

    // The element and attribute names that are coloured (lower case; "!doctype" too).
    static const QSet<QString>& vocabulary();
    // Looked up without regard to letter case, as HTML itself reads names.
    static bool knownName(QStringView name);

    // The role of every character of the text. Line breaks (\n or the paragraph separators
    // of a text document) are one character each, so positions are those of the document.
    static QByteArray analyse(QStringView text);

protected:
    QStringList keyOrder() const override;
};
