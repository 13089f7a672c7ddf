/*
 * Decides which UTF-16 text an XML 1.0 file can carry, and strips, refuses or writes text
 * accordingly. Checking and filtering walk the text through one decoder that joins surrogate
 * pairs, so both judge whole characters by the same test. Writing runs that check before its first
 * output. No state is kept between calls.
 */
#include "platform/XmlText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

bool XmlText::isXmlChar(char32_t c)
{
    // The gap from 0xD800 to 0xDFFF shuts out surrogate halves; a joined pair arrives here as
    // 0x10000 or above and passes.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

namespace {

// The character at `at` and how many code units it takes; an unpaired surrogate is returned
// as itself, which isXmlChar refuses.
std::pair<char32_t, qsizetype> characterAt(QStringView text, qsizetype at)
{
    const QChar c = text.at(at);
    // The bounds test must come before the look at the next unit, since a high half may end the
    // text.
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(at + 1)), 2};
    return {c.unicode(), 1};
}

} // namespace

bool XmlText::canHold(QStringView text)
{
    for (qsizetype at = 0; at < text.size();) {
        const auto [c, units] = characterAt(text, at);
        if (!isXmlChar(c))
            return false;
        at += units;
    }
    return true;
}

QString XmlText::held(QStringView text)
{
    if (canHold(text))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const auto [c, units] = characterAt(text, at);
        if (isXmlChar(c))
            out.append(text.mid(at, units));
        at += units;
    }
    return out;
}

QString XmlText::whole(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const auto [c, units] = characterAt(text, at);
        // A single unit in the surrogate range is an unpaired half and is dropped; U+0001 passes
        // here, though held() removes it.
        if (units == 2 || !QChar::isSurrogate(c))
            out.append(text.mid(at, units));
        at += units;
    }
    return out;
}

bool XmlText::refusedReference(const QXmlStreamReader& xml)
{
    // The reader says it in its own words only: Qt's, in the language Qt speaks. (Named
    // apart, so the program's own translations do not take the text in.)
    static const char* const context = "QXmlStream";
    static const char* const words = "Invalid character reference.";
    // Both sides go through the same translation, so the comparison works under whichever Qt
    // translator is installed.
    return xml.error() == QXmlStreamReader::NotWellFormedError
           && xml.errorString() == QCoreApplication::translate(context, words);
}

bool XmlText::writeText(QXmlStreamWriter& xml, QStringView text)
{
    if (!canHold(text))
        return false;
    qsizetype from = 0;
    // For "a\r\rb" this writes "a", &#13;, &#13;, and the "b" follows after the loop; between the
    // two returns at equals from, so no empty text is written.
    for (qsizetype at = text.indexOf(QLatin1Char('\r')); at >= 0; at = text.indexOf(QLatin1Char('\r'), from)) {
        if (at > from)
            xml.writeCharacters(text.mid(from, at - from).toString());
        xml.writeEntityReference(QStringLiteral("#13"));
        from = at + 1;
    }
    if (from < text.size())
        xml.writeCharacters(text.mid(from).toString());
    // The writer's error flag also covers failures from before this call.
    return !xml.hasError();
}

QString XmlText::notHeld(const QString& name)
{
    return tr("Der Wert „%1“ enthält ein Zeichen, das eine XML-Datei nicht aufnehmen kann (ein Steuerzeichen, "
              "ein halbes Ersatzzeichenpaar, U+FFFE oder U+FFFF).")
        .arg(name);
}

QString XmlText::writerFailed()
{
    return tr("Die Datei konnte nicht als XML geschrieben werden.");
}
