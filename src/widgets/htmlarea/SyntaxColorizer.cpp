#include "widgets/htmlarea/SyntaxColorizer.h"

#include <algorithm>

ColorSchemeError::ColorSchemeError()
    : std::invalid_argument("The provided Dictionary lacks one or more expected Keys for a proper HTMLColorizer "
                            "Color Scheme")
{
}

// --- SyntaxColorizer ---

void SyntaxColorizer::setColors(const ColorScheme& scheme)
{
    if (scheme.size() >= 5)
        m_colors = scheme;
}

void SyntaxColorizer::setColors(const QList<QColor>& colors)
{
    if (colors.size() < 5 || m_colors.isEmpty())
        return;
    const QStringList keys = keyOrder();
    const qsizetype count = std::min(colors.size(), keys.size());
    for (qsizetype i = 0; i < count; ++i)
        m_colors[keys[i]] = colors[i];
}

void SyntaxColorizer::resetColors() {}

QStringList SyntaxColorizer::keyOrder() const
{
    return m_colors.keys();
}

// --- HTMLColorizer ---

namespace {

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

constexpr char16_t kOpenCurly = u'\u201C';
constexpr char16_t kCloseCurly = u'\u201D';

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

void mark(QByteArray& roles, qsizetype from, qsizetype length, HTMLColorizer::Role role)
{
    if (length > 0)
        std::fill(roles.begin() + from, roles.begin() + from + length, char(role));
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
void colourTag(QStringView tag, qsizetype start, QByteArray& roles)
{
    mark(roles, start, tag.size(), HTMLColorizer::Tag);
    const bool closing = tag.size() > 1 && tag[1] == u'/';
    const QStringView name = tagName(tag, closing);
    if (HTMLColorizer::knownName(name))
        mark(roles, start + 1 + (closing ? 1 : 0), name.size(), HTMLColorizer::Keyword);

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
                mark(roles, start + p, end - p, HTMLColorizer::Attribute);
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
        mark(roles, start + p + 1, close - p - 1, HTMLColorizer::String);
        p = close;
    }
}

} // namespace

const QStringList& HTMLColorizer::schemeKeys()
{
    static const QStringList keys = {QStringLiteral("general"), QStringLiteral("strings"),
                                     QStringLiteral("Keywords"), QStringLiteral("Entities"),
                                     QStringLiteral("Attributes")};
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
    m_colors = scheme;
    m_defaultColors = scheme;
}

void HTMLColorizer::setColors(const ColorScheme& scheme)
{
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
    static const char* const names[] = {nullptr, "general", "Keywords", "Attributes", "strings", "Entities"};
    if (role <= Plain || role > Entity)
        return {};
    return m_colors.value(QLatin1String(names[int(role)]));
}

bool HTMLColorizer::isHTML(QStringView text)
{
    const qsizetype open = text.indexOf(u'<');
    for (qsizetype p = open; p >= 0 && p + 1 < text.size(); p = text.indexOf(u'<', p + 1)) {
        if (text[p + 1] != u'>')
            return text.indexOf(u'>', p + 2) >= 0;
    }
    return false;
}

const QSet<QString>& HTMLColorizer::vocabulary()
{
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
    QByteArray roles(text.size(), char(Plain));

    // Tags: "<", at least one character other than ">", then the next ">". A "<" with no ">"
    // after it starts no tag, and neither does any "<" after it.
    for (qsizetype from = 0;;) {
        const qsizetype open = text.indexOf(u'<', from);
        if (open < 0 || open + 1 >= text.size())
            break;
        if (text[open + 1] == u'>') {
            from = open + 1;
            continue;
        }
        const qsizetype close = text.indexOf(u'>', open + 2);
        if (close < 0)
            break;
        colourTag(text.sliced(open, close - open + 1), open, roles);
        from = close + 1;
    }

    // Entities last, so they win inside tags and values too: "&", lower-case letters, digits
    // or "#", then ";".
    for (qsizetype from = 0;;) {
        const qsizetype amp = text.indexOf(u'&', from);
        if (amp < 0)
            break;
        qsizetype end = amp + 1;
        while (end < text.size() && isEntityChar(text[end]))
            ++end;
        if (end > amp + 1 && end < text.size() && text[end] == u';') {
            mark(roles, amp, end - amp + 1, Entity);
            from = end + 1;
        } else {
            from = amp + 1;
        }
    }
    return roles;
}

QStringList HTMLColorizer::keyOrder() const
{
    QStringList order;
    for (const QString& key : schemeKeys()) {
        if (m_colors.contains(key))
            order << key;
    }
    for (auto it = m_colors.cbegin(); it != m_colors.cend(); ++it) {
        if (!order.contains(it.key()))
            order << it.key();
    }
    return order;
}
