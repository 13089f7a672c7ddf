/*
 * Stores named colour schemes, gives the colour for each character role and holds the HTML names
 * that get coloured. The base class keeps the current and the default scheme; the HTML class
 * checks the names in its setter and fixes the order in which a plain list of colours is laid over
 * them. HtmlHighlighter asks color() for each run of characters with the same role. Roles, scheme
 * names and the table in color() have to stay in step.
 */
#include "widgets/htmlarea/SyntaxColorizer.h"

#include <algorithm>

#include "widgets/htmlarea/HtmlAnalysis.h"

ColorSchemeError::ColorSchemeError()
    : std::invalid_argument("The provided Dictionary lacks one or more expected Keys for a proper HTMLColorizer "
                            "Color Scheme")
{
}

// --- SyntaxColorizer ---

void SyntaxColorizer::setColors(const ColorScheme& scheme)
{
    // Only the number of entries counts here; the override in HTMLColorizer checks the names.
    if (scheme.size() >= 5)
        m_colors = scheme;
}

void SyntaxColorizer::setColors(const QList<QColor>& colors)
{
    if (colors.size() < 5 || m_colors.isEmpty())
        return;
    // The order comes from the virtual keyOrder(), so an HTML scheme is filled in its own order.
    // The keys are already in the map, so the loop overwrites colours and never adds a name.
    const QStringList keys = keyOrder();
    // With five colours and a scheme of seven names, the last two names keep their colours.
    const qsizetype count = std::min(colors.size(), keys.size());
    for (qsizetype i = 0; i < count; ++i)
        m_colors[keys[i]] = colors[i];
}

void SyntaxColorizer::resetColors() {}

QStringList SyntaxColorizer::keyOrder() const
{
    // A QMap lists its keys sorted, capitals before small letters: the default HTML names would
    // come out as Attributes, Entities, Keywords, general, strings.
    return m_colors.keys();
}

// --- HTMLColorizer ---

namespace {

// clang-format off
const char* const kElements[] = {
    "a",        "abbr",       "address",  "acronym",  "applet",   "area",     "article", "aside",   "audio",
    "b",        "base",       "basefont", "bdi",      "bdo",      "big",      "blockquote", "body", "br",
    "button",   "canvas",     "caption",  "center",   "cite",     "code",     "col",     "colgroup", "datalist",
    "dd",       "del",        "details",  "dfn",      "dialog",   "dir",      "div",     "dl",      "dt",
    "em",       "embed",      "fieldset", "figcaption", "figure", "font",     "footer",  "form",    "frame",
    "frameset", "h1",         "h2",       "h3",       "h4",       "h5",       "h6",      "head",    "header",
    "hr",       "html",       "i",        "iframe",   "img",      "input",    "ins",     "kbd",     "keygen",
    "label",    "legend",     "li",       "link",     "main",     "map",      "mark",    "menu",    "menuitem",
    "meta",     "meter",      "nav",      "noframes", "noscript", "object",   "ol",      "optgroup", "option",
    "output",   "p",          "param",    "pre",      "progress", "q",        "rp",      "rt",      "ruby",
    "s",        "samp",       "script",   "section",  "select",   "small",    "source",  "span",    "strike",
    "strong",   "style",      "sub",      "summary",  "sup",      "table",    "tbody",   "td",      "textarea",
    "tfoot",    "th",         "thead",    "time",     "title",    "tr",       "track",   "tt",      "u",
    "ul",       "var",        "video",    "wbr",
};
// clang-format on

// clang-format off
const char* const kAttributes[] = {
    "abbr", "accept", "accept-charset", "accesskey", "action", "align", "alink", "alt", "archive", "async",
    "autocomplete", "autofocus", "autoplay", "axis", "background", "bgcolor", "border", "cellpadding",
    "cellspacing", "challenge", "char", "charoff", "charset", "checked", "cite", "class", "classid", "code",
    "codebase", "codetype", "color", "cols", "colspan", "command", "compact", "content", "contenteditable",
    "contextmenu", "controls", "coords", "crossorigin", "data", "datetime", "declare", "default", "defer",
    "details", "dir", "dirname", "disabled", "download", "draggable", "dropzone", "enctype", "face", "for",
    "form", "formaction", "formenctype", "formmethod", "formnovalidate", "formtarget", "frame", "frameborder",
    "headers", "height", "hidden", "high", "href", "hreflang", "hspace", "http-equiv", "icon", "id", "ismap",
    "keytype", "kind", "label", "lang", "link", "list", "longdesc", "loop", "low", "manifest", "marginheight",
    "marginwidth", "max", "maxlength", "media", "method", "min", "multiple", "muted", "name", "nohref",
    "noresize", "noshade", "novalidate", "nowrap", "object", "onafterprint", "onbeforeprint", "onbeforeunload",
    "onerror", "onhashchange", "onload", "onmessage", "onoffline", "ononline", "onpagehide", "onpageshow",
    "onpopstate", "onresize", "onstorage", "onunload", "optimum", "pattern", "placeholder", "poster", "preload",
    "profile", "radiogroup", "readonly", "rel", "required", "rev", "reversed", "rows", "rowspan", "rules",
    "sandbox", "scheme", "scope", "scoped", "scrolling", "selected", "shape", "size", "sizes", "sortable",
    "sorted", "span", "spellcheck", "src", "srcdoc", "srclang", "standby", "start", "step", "style", "summary",
    "tabindex", "target", "text", "title", "translate", "type", "usemap", "valign", "value", "valuetype",
    "vlink", "vspace", "width", "wrap", "xml:space", "xmlns",
};
// clang-format on

} // namespace

const QStringList& HTMLColorizer::schemeKeys()
{
    // Map lookups tell capitals from small letters, so these spellings must match those in
    // defaultScheme() and color().
    static const QStringList keys = {QStringLiteral("general"), QStringLiteral("strings"), QStringLiteral("Keywords"),
                                     QStringLiteral("Entities"), QStringLiteral("Attributes")};
    return keys;
}

ColorScheme HTMLColorizer::defaultScheme()
{
    return {
        {QStringLiteral("general"), QColor(0x1E, 0x00, 0xEF)},
        {QStringLiteral("strings"), QColor(0x07, 0x80, 0x22)},
        {QStringLiteral("Keywords"), QColor(0xBA, 0x32, 0x0A)},
        {QStringLiteral("Entities"), QColor(0xFF, 0x00, 0x00)},
        {QStringLiteral("Attributes"), QColor(0xBA, 0x0A, 0x93)},
    };
}

HTMLColorizer::HTMLColorizer()
    : HTMLColorizer(defaultScheme())
{
}

HTMLColorizer::HTMLColorizer(const ColorScheme& scheme)
{
    // Stored without the name check of setColors(), so a missing name throws nothing here and
    // later yields an invalid colour. Both maps get the scheme, which makes it the one
    // resetColors() returns to.
    m_colors = scheme;
    m_defaultColors = scheme;
}

void HTMLColorizer::setColors(const ColorScheme& scheme)
{
    // All names are checked before anything is stored, so a throw leaves m_colors as it was. A
    // scheme that passes has at least five entries and so also meets the size test of the base.
    for (const QString& key : schemeKeys()) {
        if (!scheme.contains(key))
            throw ColorSchemeError();
    }
    SyntaxColorizer::setColors(scheme);
}

void HTMLColorizer::resetColors()
{
    m_colors = m_defaultColors;
}

QColor HTMLColorizer::color(Role role) const
{
    // Indexed by the number of the role, so the order must follow the Role enum: Keyword is 2 and
    // picks "Keywords". The null entry belongs to Plain, which returns before the lookup.
    static const char* const names[] = {nullptr, "general", "Keywords", "Attributes", "strings", "Entities"};
    if (role <= Plain || role > Entity)
        return {};
    return m_colors.value(QLatin1String(names[int(role)]));
}

bool HTMLColorizer::isHTML(QStringView text)
{
    const qsizetype open = text.indexOf(u'<');
    // With "<" at 0 and 3 and ">" at 1 and 5, the first "<" is skipped as empty, and for the
    // second the search from 5 succeeds. The first "<" not skipped decides: if no ">" follows it,
    // none follows a later one either.
    for (qsizetype p = open; p >= 0 && p + 1 < text.size(); p = text.indexOf(u'<', p + 1)) {
        if (text[p + 1] != u'>')
            return text.indexOf(u'>', p + 2) >= 0;
    }
    return false;
}

const QSet<QString>& HTMLColorizer::vocabulary()
{
    // Built on the first call and then shared. Names in both lists, such as "cite" or "label", are
    // stored once, so the set cannot tell an element from an attribute.
    static const QSet<QString> names = [] {
        QSet<QString> made;
        made.insert(QStringLiteral("!doctype"));
        for (const char* name : kElements)
            made.insert(QString::fromLatin1(name));
        for (const char* name : kAttributes)
            made.insert(QString::fromLatin1(name));
        return made;
    }();
    return names;
}

bool HTMLColorizer::knownName(QStringView name)
{
    // The longest known name is 15 characters; anything longer needs no lower-case copy.
    if (name.isEmpty() || name.size() > 16)
        return false;
    return vocabulary().contains(name.toString().toLower());
}

QByteArray HTMLColorizer::analyse(QStringView text)
{
    HtmlAnalysis analysis;
    analysis.reset(text);
    return analysis.roles();
}

QStringList HTMLColorizer::keyOrder() const
{
    QStringList order;
    // The five known names come first in their fixed order; one that the scheme lacks is left out
    // without a gap.
    for (const QString& key : schemeKeys()) {
        if (m_colors.contains(key))
            order << key;
    }
    // Extra names follow in the map's sorted order, so with one such name a sixth colour goes to
    // it.
    for (auto it = m_colors.cbegin(); it != m_colors.cend(); ++it) {
        if (!order.contains(it.key()))
            order << it.key();
    }
    return order;
}
