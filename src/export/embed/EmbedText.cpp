/*
 * Turns a picture into Base64 JPEG text and wraps that text in an SVG document, an HTML tag or
 * page, or a Markdown line. P2Base64 comes first; svgDocument, html and markdownDocument then take
 * its result as a plain string. Typed texts pass through xmlEscaped or markdownEscaped on the way
 * in, while the HTML description is inserted as markup. svgLeftOut and htmlLeftOut look at the
 * same inputs and name the texts that lose characters, for the notes shown after saving. Nothing
 * is kept between calls.
 */
#include "export/embed/EmbedText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <QUrl>
#include <initializer_list>
#include <utility>

#include "app/App.h"
#include "platform/XmlText.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

// One row serves both directions: qualityNames hands out the name and jpegQuality finds the value
// by that same text, so name and value must stay together in one row.
struct Quality
{
    const char* name;
    int value;
};

// Names as the popups show them; "hight" is the spelling users know from earlier versions.
constexpr Quality Qualities[] = {
    {"default", -1}, {"low", 25}, {"hight", 80}, {"min", 0}, {"medium", 50}, {"max", 100},
};

// The name of a text of the documents, in the user's language, as the note quotes it.
QString quotedName(const char* name)
{
    // The name is looked up in the context it was marked with by QT_TRANSLATE_NOOP; in another
    // context no translation would be found and the German text would appear.
    return QCoreApplication::translate("EmbedText", "„%1“").arg(QCoreApplication::translate("EmbedText", name));
}

// The names of those texts that XML cannot carry whole.
QStringList notHeld(std::initializer_list<std::pair<const char*, const QString*>> texts)
{
    QStringList names;
    // The list holds pointers, so the strings must live until the call returns. Names come out in
    // the order given, one for each affected text however many characters it loses.
    for (const auto& [name, text] : texts) {
        if (!XmlText::canHold(*text))
            names << quotedName(name);
    }
    return names;
}

// Markdown text that reads as written: the characters that would start markup get a
// backslash, and those that would start HTML or an entity become entities (Markdown
// readers pass entities through and decode them; not all of them know "\<" or "\"").
QString markdownText(const QString& text, QStringView backslashed)
{
    QString out;
    out.reserve(text.size() + 8);
    // One pass over the original text, so nothing that was added is escaped again: "<" becomes
    // "&lt;" and its ampersand stays as it is. A CR LF pair counts as two characters and gives two
    // spaces.
    for (const QChar c : text) {
        // A line end would end the image's markup; the field is one line anyway.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            out += QLatin1Char(' ');
        } else if (c == QLatin1Char('&')) {
            out += QStringLiteral("&amp;");
        } else if (c == QLatin1Char('<')) {
            out += QStringLiteral("&lt;");
        } else if (c == QLatin1Char('>')) {
            out += QStringLiteral("&gt;");
        } else if (c == QLatin1Char('"')) {
            out += QStringLiteral("&quot;");
        } else {
            // The set from markdownEscaped contains the backslash itself, so a typed \[ comes out
            // as \\\[ and reads as \[ again. Without that, the two backslashes would pair up and
            // the bracket would act as markup.
            if (backslashed.contains(c))
                out += QLatin1Char('\\');
            out += c;
        }
    }
    return out;
}

} // namespace

// Table order is the order of the names returned, and it does not follow the values; sorting the
// table would reorder the popups.
QStringList EmbedText::qualityNames()
{
    QStringList names;
    for (const Quality& q : Qualities)
        names << QString::fromLatin1(q.name);
    return names;
}

// The comparison is exact and case-sensitive: "low" gives 25, "Low" gives false. On false *quality
// is left untouched, so the result must be tested before the value is used.
bool EmbedText::jpegQuality(const QString& name, int* quality)
{
    for (const Quality& q : Qualities) {
        if (name == QLatin1String(q.name)) {
            *quality = q.value;
            return true;
        }
    }
    return false;
}

// The checks run in order, so a missing picture gives "Nichts" even with an unknown quality name.
// A failed encoding gives the empty text, just as an unknown name does.
QString EmbedText::P2Base64(const QImage* picture, const QString& qualityName)
{
    if (!picture || picture->isNull())
        return QStringLiteral("Nichts");
    int quality = 0;
    if (!jpegQuality(qualityName, &quality))
        return {};
    // JPEG has no alpha: transparent parts of the snapshot go onto white, as the preview shows them.
    QImage flat(picture->size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // The inner block ends the painter before the writer reads the image; drawing has to be
        // finished by then.
        QPainter painter(&flat);
        painter.drawImage(0, 0, *picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(flat))
        return {};
    // toBase64 adds no line breaks, so the result can stand inside an attribute or a Markdown
    // link. Every 3 bytes become 4 characters, with "=" filling up the end: 10 bytes give 16
    // characters.
    return QString::fromLatin1(bytes.toBase64());
}

QImage EmbedText::Base642Pic(const QString& base64)
{
    if (base64.isEmpty())
        return {};
    // Strict decoding: one character outside the alphabet, a line break included, fails the whole
    // text instead of being skipped. toLatin1 turns characters it cannot hold into "?", which
    // fails here too. Bytes that decode but are no image give a null picture from fromData.
    auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return QImage::fromData(*decoded);
}

QString EmbedText::versionNumbers()
{
    const App* app = App::instance();
    if (!app)
        return QStringLiteral("0.0.0.0");
    return app->VersionNumbers();
}

// Works in one pass, so the ampersands it adds are not escaped again: a<b & c becomes a&lt;b &amp;
// c. The apostrophe matters as much as the double quote, because the HTML attributes built here
// stand in single quotes.
QString EmbedText::xmlEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    // Line ends first: a dropped character between CR and LF must not join two line ends
    // into one.
    for (const QChar c : XmlText::held(withCrLf(text))) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'\'':
            // The numeric form, since HTML 4 does not define &apos;.
            out += QStringLiteral("&#39;");
            break;
        default:
            // The halves of a surrogate pair match no case above and are copied one after the
            // other, so the pair stays whole.
            out += c;
        }
    }
    return out;
}

QString EmbedText::markdownEscaped(const QString& text)
{
    // Brackets would end the alt text early; the rest could start links, emphasis or code
    // spans in the alt text or the title.
    return markdownText(text, u"\\[]*_`!");
}

QString EmbedText::withCrLf(const QString& text)
{
    QString out = text;
    // CR LF is folded to LF first, or its CR would become a line end of its own in the next step.
    // "a\r\nb\rc" becomes "a\nb\rc", then "a\nb\nc", and last "a\r\nb\r\nc". Text that already has
    // CR LF throughout comes out unchanged, so a second call does no harm.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.replace(QLatin1Char('\n'), CrLf);
    return out;
}

QString EmbedText::svgDocument(int width, int height, const QString& website, const QString& base64)
{
    // Each arg() fills the lowest place marker left, so the calls must follow the order %1, %2,
    // %3. The Base64 alphabet has neither quotes nor percent signs and needs no escaping in the
    // attribute.
    const QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\" standalone=\"no\"?>"),
        QStringLiteral("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\""),
        QStringLiteral("\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">"),
        QStringLiteral("<svg width=\"%1\" height=\"%2\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" "
                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\">")
            .arg(width)
            .arg(height),
        QStringLiteral("<desc>Veltrano V") + versionNumbers(),
        xmlEscaped(website) + QStringLiteral("</desc>"),
        // SVG 1.1 viewers draw an image without width and height at size zero.
        QStringLiteral("<image width=\"%1\" height=\"%2\" xlink:href=\"data:image/jpeg;base64,%3\"/>")
            .arg(width)
            .arg(height)
            .arg(base64),
        QStringLiteral("</svg>"),
    };
    return lines.join(CrLf);
}

QStringList EmbedText::svgLeftOut(const QString& website)
{
    // Has to list the texts that svgDocument passes through xmlEscaped; a text added there needs
    // an entry here, or its lost characters go unreported.
    return notHeld({{QT_TRANSLATE_NOOP("EmbedText", "Webadresse"), &website}});
}

QString EmbedText::svgLeftOutNote(const QStringList& names)
{
    // The names arrive translated and quoted from svgLeftOut and are only joined here. An empty
    // list would leave a gap in the sentence.
    return QCoreApplication::translate("EmbedText",
                                       "Die SVG-Datei wurde gespeichert. In %1 wurde ein Zeichen weggelassen, das "
                                       "eine XML-Datei nicht aufnehmen kann (ein Steuerzeichen, ein halbes "
                                       "Ersatzzeichenpaar, U+FFFE oder U+FFFF).")
        .arg(names.join(QStringLiteral(", ")));
}

namespace {

QString imageTag(const QString& style, const QString& base64)
{
    // Neither value may contain a single quote: html builds the style from fixed text and numbers,
    // and Base64 has no quotes.
    QString tag = QStringLiteral("<img ");
    if (!style.isEmpty())
        tag += QStringLiteral("style='") + style + QStringLiteral("' ");
    return tag + QStringLiteral("src='data:image/jpeg;base64,") + base64 + QStringLiteral("' alt='Base64 QR-Code'>");
}

QString addressWithoutScheme(const QString& address)
{
    // Only one leading scheme is removed, in upper or lower case; an address with another scheme,
    // such as mailto, is shown whole.
    for (const QLatin1String prefix : {QLatin1String("https://"), QLatin1String("http://")}) {
        if (address.startsWith(prefix, Qt::CaseInsensitive))
            return address.mid(prefix.size());
    }
    return address;
}

QString detailBlocks(const EmbedText::HtmlInput& in)
{
    using EmbedText::xmlEscaped;
    const EmbedText::HtmlFacts& f = in.facts;
    // The empty entry becomes a blank line before the colours, as the join puts <br> on both sides
    // of it.
    const QStringList data = {
        QStringLiteral("Größe: ") + xmlEscaped(f.sizeText),
        QStringLiteral("Scale-Faktor: ") + QString::number(f.scale),
        QStringLiteral("Rand: %1 px").arg(f.borderPixels),
        QStringLiteral("Fehlerkorrektur: ") + xmlEscaped(f.levelText),
        QString(),
        QStringLiteral("Farbe HG: ") + xmlEscaped(f.backgroundText),
        QStringLiteral("Farbe VG: ") + xmlEscaped(f.foregroundText),
    };
    // Only a web link may become a link; anything else is shown as text.
    const QUrl url(f.website);
    // QUrl gives the scheme in lower case, so a typed HTTPS passes too. An address typed without a
    // scheme does not become a link.
    const bool webLink = url.isValid()
                         && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    // The visible text drops the scheme, while the link target below keeps the full address.
    const QString shown = xmlEscaped(addressWithoutScheme(f.website));
    const QString link = webLink ? QStringLiteral("<p><a href='") + xmlEscaped(f.website) + QStringLiteral("'>") + shown
                                       + QStringLiteral("</a></p>")
                                 : QStringLiteral("<p>") + shown + QStringLiteral("</p>");
    const QStringList lines = {
        QStringLiteral("    <details>"),
        QStringLiteral("<summary><b>Persönliche Beschreibung</b></summary>"),
        // The description is HTML the user wrote for the page: it goes in as written.
        QStringLiteral("<p>") + EmbedText::withCrLf(in.description) + QStringLiteral("</p>"),
        QStringLiteral("</details>"),
        QStringLiteral("<hr>"),
        QStringLiteral("<details>"),
        QStringLiteral("<summary><b>Daten des QR-Codes</b></summary>"),
        QStringLiteral("<p>") + data.join(QStringLiteral("<br>")) + QStringLiteral("</p>"),
        QStringLiteral("</details>"),
        QStringLiteral("<hr>"),
        QStringLiteral("<details>"),
        QStringLiteral("<summary><b>Erstellt mit</b></summary>"),
        QStringLiteral("<p><b>Veltrano (") + App::SystemName() + QStringLiteral(") V") + EmbedText::versionNumbers()
            + QStringLiteral("</b></p>"),
        link,
        QStringLiteral("</details>"),
    };
    return lines.join(CrLf);
}

} // namespace

// The height is rounded: 300 by 200 shown 640 wide gives 426.67, so 427. The double keeps the
// fraction that integer division would drop. A strip of 1000 by 2 shown 100 wide would round to 0,
// hence the minimum of 1. An empty picture would mean dividing by zero and gives a square instead.
QSize EmbedText::sizeForWidth(const QSize& picture, int width)
{
    if (picture.isEmpty())
        return QSize(width, width);
    return QSize(width, qMax(1, qRound(double(width) * picture.height() / picture.width())));
}

QString EmbedText::html(const HtmlInput& in)
{
    // Without page tags the size and block options, the description and the facts have no effect.
    if (!in.pageTags)
        return imageTag(QString(), in.base64);

    QString style;
    if (in.displayBlock)
        style += QStringLiteral("display:block;");
    if (in.ownSize) {
        if (!style.isEmpty())
            style += QLatin1Char(' ');
        // With both options the style reads display:block; width:640px;height:427px;
        style += QStringLiteral("width:%1px;height:%2px;").arg(in.sizePixels.width()).arg(in.sizePixels.height());
    }
    const QDate d = in.created.date();
    const QTime t = in.created.time();
    const QString comment = QStringLiteral("<!-- Erstellt am %1.%2.%3 um %4:%5 Uhr mit dem Veltrano -->")
                                .arg(d.day())
                                .arg(d.month())
                                .arg(d.year())
                                .arg(t.hour())
                                .arg(t.minute());
    // An empty description drops the whole details part, the data of the code and the program's
    // name included. htmlLeftOut tests the same condition, so the two must change together.
    const QString details = in.description.isEmpty() ? QString() : detailBlocks(in);
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"),
        comment,
        QStringLiteral("<html>"),
        QStringLiteral("  <head>"),
        QStringLiteral("<meta charset='utf-8'>"),
        QStringLiteral("    <title>Veltrano - Base64</title>"),
        QStringLiteral("  </head>"),
        QStringLiteral("  <body>"),
        imageTag(style, in.base64),
        QStringLiteral("<br><br>") + details,
        QStringLiteral("  </body>"),
        QStringLiteral("</html>"),
    };
    return lines.join(CrLf);
}

QStringList EmbedText::htmlLeftOut(const HtmlInput& in)
{
    // The texts go in with the details only, which a description brings.
    if (!in.pageTags || in.description.isEmpty())
        return {};
    const HtmlFacts& f = in.facts;
    // These are the texts that detailBlocks escapes, in the order it shows them. The description
    // is absent because it goes in without xmlEscaped and loses nothing.
    return notHeld({{QT_TRANSLATE_NOOP("EmbedText", "Größe"), &f.sizeText},
                    {QT_TRANSLATE_NOOP("EmbedText", "Fehlerkorrektur"), &f.levelText},
                    {QT_TRANSLATE_NOOP("EmbedText", "Farbe HG"), &f.backgroundText},
                    {QT_TRANSLATE_NOOP("EmbedText", "Farbe VG"), &f.foregroundText},
                    {QT_TRANSLATE_NOOP("EmbedText", "Webadresse"), &f.website}});
}

QString EmbedText::htmlLeftOutNote(const QStringList& names)
{
    return QCoreApplication::translate("EmbedText",
                                       "Die HTML-Seite wurde gespeichert. In %1 wurde ein Zeichen weggelassen, das "
                                       "die Seite nicht aufnehmen kann (ein Steuerzeichen, ein halbes "
                                       "Ersatzzeichenpaar, U+FFFE oder U+FFFF).")
        .arg(names.join(QStringLiteral(", ")));
}

QString EmbedText::markdownImageLine(const QString& altText, const QString& base64)
{
    // One escaped form serves both places: A[1] gives A\[1\] between the brackets and again in the
    // quoted title. Base64 has no spaces or parentheses, so the address ends where the title
    // begins.
    const QString alt = markdownEscaped(altText);
    return QStringLiteral("![") + alt + QStringLiteral("](data:image/jpeg;base64,") + base64 + QStringLiteral(" \"")
           + alt + QStringLiteral("\")");
}

QString EmbedText::markdownDocument(const QString& altText, const QString& base64)
{
    // The empty line ends the image's paragraph, so the comment stands as a block of its own.
    return markdownImageLine(altText, base64) + CrLf + CrLf + QStringLiteral("<!--Veltrano (") + App::SystemName()
           + QStringLiteral(") V") + versionNumbers() + QStringLiteral("-->");
}
