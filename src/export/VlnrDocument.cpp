/*
 * Turns a VlnrDocument into XML and back, driven by one table that pairs each element name with
 * the member holding its value. Reading runs from load through fromXml to parse: parse collects
 * raw texts by element name, then fromXml walks the table, converts each text by its kind and
 * hands the document out once all of them have passed. Writing runs from save through toXml to
 * FileSaver and walks the same table, so the table's order is the file's order. Version stands
 * outside the table and is handled after it in both directions. The size limit is checked on both
 * ways, before parsing and before saving.
 */
#include "export/VlnrDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>
#include <optional>

#include "export/FileSaver.h"
#include "platform/ReadAtMost.h"
#include "platform/SystemReason.h"
#include "platform/XmlText.h"

namespace {

// Text and Caption both live in QString members; a Caption differs in losing its first "&" when
// written and gaining one in front when read.
enum class Kind { Text, Caption, Integer, Boolean, Colour };

// Exactly one of the four member pointers is set, the one that kind calls for. fromXml and toXml
// switch on kind and use that pointer without testing it, so the two must agree; the small builder
// functions below see to that.
struct Element
{
    const char* name;
    Kind kind;
    QString VlnrDocument::*text = nullptr;
    int VlnrDocument::*number = nullptr;
    bool VlnrDocument::*flag = nullptr;
    QColor VlnrDocument::*colour = nullptr;
    int lastRow = -1;      // for the fixed popups: the last row there is; -1 for no bound
    bool optional = false; // an older file may lack it; it then keeps its default
};

// Serves Text and Caption, the two kinds kept in a QString; with another kind the pointer its
// switch case uses would be null.
Element text(const char* name, QString VlnrDocument::*member, Kind kind = Kind::Text)
{
    return {name, kind, member, nullptr, nullptr, nullptr};
}
// A value added after the first documents were written.
Element laterText(const char* name, QString VlnrDocument::*member)
{
    Element element = text(name, member);
    element.optional = true;
    return element;
}
// Without a lastRow the reader takes whatever fits an int, negative values included, as the window
// coordinates may need.
Element number(const char* name, int VlnrDocument::*member, int lastRow = -1)
{
    return {name, Kind::Integer, nullptr, member, nullptr, nullptr, lastRow};
}
Element flag(const char* name, bool VlnrDocument::*member)
{
    return {name, Kind::Boolean, nullptr, nullptr, member, nullptr};
}
Element colour(const char* name, QColor VlnrDocument::*member)
{
    return {name, Kind::Colour, nullptr, nullptr, nullptr, member};
}

// The value elements in file order; Version follows them.
const std::array<Element, 24>& elements()
{
    using D = VlnrDocument;
    // Built once, on the first call. The array size has to follow the number of entries: one entry
    // too few would leave a last Element with a null name. A new element should be optional, since
    // a file written before it existed is otherwise refused as incomplete.
    static const std::array<Element, 24> table = {
        text("Eingabe", &D::Eingabe),
        number("Fehlerkorrektur", &D::Fehlerkorrektur, D::LastLevelRow),
        number("Rand", &D::Rand, D::LastBorderRow),
        number("Scale", &D::Scale, D::LastScaleRow),
        colour("QRhg", &D::QRhg),
        colour("QRvg", &D::QRvg),
        text("QRhgTxt", &D::QRhgTxt, Kind::Caption),
        text("QRvgTxt", &D::QRvgTxt, Kind::Caption),
        flag("Logo", &D::Logo),
        text("Pfad", &D::Pfad),
        number("LogoGr", &D::LogoGr),
        flag("Werbetext", &D::Werbetext),
        text("Textzeile", &D::Textzeile),
        number("Schriftart", &D::Schriftart),
        // The row alone names another font on a machine whose fonts differ.
        laterText("SchriftartName", &D::SchriftartName),
        flag("Abstand", &D::Abstand),
        number("Schriftgr", &D::Schriftgr),
        colour("Textfarbe", &D::Textfarbe),
        text("TextfarbeTxt", &D::TextfarbeTxt, Kind::Caption),
        flag("Fett", &D::Fett),
        flag("Kursiv", &D::Kursiv),
        flag("Unterstrichen", &D::Unterstrichen),
        number("TxtOben", &D::TxtOben),
        number("TxtLinks", &D::TxtLinks),
    };
    return table;
}

// Kept out of the table because a file without it still opens, with Version empty.
const QString VersionElement = QStringLiteral("Version");

// A caption is kept without its first "&", as the colour labels' mnemonic marker would
// otherwise be doubled on every save and open.
QString withoutFirstAmpersand(QString caption)
{
    // The "&" is removed wherever it stands, while reading puts it back in front: "&h00FFFFFF" is
    // stored as "h00FFFFFF" and comes back unchanged, but "a&b" would come back as "&ab".
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    if (at >= 0)
        caption.remove(at, 1);
    return caption;
}

// False when XML cannot carry the value or the writer failed.
bool writeText(QXmlStreamWriter& xml, const QString& name, const QString& value)
{
    // The end tag is written even if the value failed, so start and end tags stay paired. The
    // caller learns from the writer's own error state which of the two failures it was.
    xml.writeStartElement(name);
    // An empty value is written as a start and an end tag, as the earlier versions did.
    if (value.isEmpty())
        xml.writeCharacters(QString());
    const bool written = XmlText::writeText(xml, value);
    xml.writeEndElement();
    return written;
}

// The values are unchecked texts, and they count only while error is empty.
struct Parsed
{
    QHash<QString, QString> values; // first of each name
    QString error;
};

// Reads VLNR/Datei and the texts of its children. Entities beyond XML's own five and
// character references are refused by the reader itself; a document type declaration is
// refused here, so no outside or expanding entity is ever looked at.
Parsed parse(const QByteArray& bytes)
{
    Parsed parsed;
    QXmlStreamReader xml(bytes);
    // Counts the open elements: 1 in VLNR, 2 in Datei, 3 in a value element. current is non-empty
    // only while a value element of the first Datei is open, and the cases below rely on that to
    // ignore all other text.
    int depth = 0;
    bool sawRoot = false;
    bool sawDatei = false;
    bool inDatei = false; // inside the first Datei; any later one is not read
    QString current;
    QString value;
    // atEnd is also true after an error, so broken XML leaves the loop and is reported below it.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            parsed.error = VlnrDocument::tr("Die Datei enthält eine Dokumenttyp-Deklaration.");
            return parsed;
        case QXmlStreamReader::EntityReference:
            parsed.error =
                VlnrDocument::tr("Die Datei verweist auf ein unbekanntes Zeichen („%1“).").arg(xml.name().toString());
            return parsed;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                if (xml.name() != QLatin1String("VLNR")) {
                    parsed.error = VlnrDocument::tr("Die Datei ist kein Veltrano-Dokument.");
                    return parsed;
                }
                sawRoot = true;
            } else if (depth == 2 && xml.name() == QLatin1String("Datei") && !sawDatei) {
                // sawDatei stays set for good while inDatei is cleared at the end tag; a second
                // Datei therefore never sets inDatei, and its children are passed over.
                sawDatei = inDatei = true;
            } else if (depth == 3 && inDatei) {
                current = xml.name().toString();
                value.clear();
            } else if (depth == 4 && !current.isEmpty()) {
                // A value is plain text, so a child element inside one refuses the file. Nested
                // elements elsewhere, such as in a later Datei, are ignored because current is
                // empty there.
                parsed.error = VlnrDocument::tr("Das Element „%1“ enthält weitere Elemente.").arg(current);
                return parsed;
            }
            break;
        case QXmlStreamReader::Characters:
            // Text is appended because the reader may deliver it in pieces: "ab", a comment and
            // "cd" arrive as two runs and give "abcd". White space between the elements comes at a
            // lower depth and is dropped.
            if (depth == 3 && !current.isEmpty())
                value += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            // depth still counts the element being closed here; it is lowered only after these
            // tests.
            if (depth == 3 && !current.isEmpty()) {
                // Checked first because QHash::insert would replace the earlier value, and the
                // first of two equal names is the one that counts.
                if (!parsed.values.contains(current))
                    parsed.values.insert(current, value);
                current.clear();
            } else if (depth == 2) {
                inDatei = false;
            }
            --depth;
            break;
        default:
            break;
        }
    }
    // A file cut short ends up here as well, so the values gathered before the break are given up
    // along with the rest.
    if (xml.hasError()) {
        // A reference to a character that XML cannot carry names its value, as the same
        // character in another encoding does.
        if (XmlText::refusedReference(xml) && !current.isEmpty()) {
            parsed.error = XmlText::notHeld(current);
            return parsed;
        }
        parsed.error = VlnrDocument::tr("Die Datei ist keine lesbare XML-Datei: %1 - Offset:%2")
                           .arg(xml.errorString())
                           .arg(xml.characterOffset());
        return parsed;
    }
    if (!sawRoot)
        parsed.error = VlnrDocument::tr("Die Datei ist kein Veltrano-Dokument.");
    else if (!sawDatei)
        parsed.error = VlnrDocument::tr("Dem Dokument fehlt das Element „%1“.").arg(QStringLiteral("Datei"));
    return parsed;
}

// White space around the number is allowed. An empty text, "3.5" or a number beyond int, such as
// "3000000000", gives no value.
std::optional<int> toInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Upper and lower case are alike and white space around the word is allowed; "1", "0" or an empty
// text gives no value.
std::optional<bool> toBoolean(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace

// The last pair is transparency, the reverse of alpha: red with alpha 127 gives 255 - 127 = 128,
// hence "FF000080". Each pair is padded with a zero, as the reader expects exactly eight
// characters.
QString VlnrDocument::colorToXmlString(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return QStringLiteral("%1%2%3%4")
        .arg(rgb.red(), 2, 16, QLatin1Char('0'))
        .arg(rgb.green(), 2, 16, QLatin1Char('0'))
        .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
        .arg(255 - rgb.alpha(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor VlnrDocument::colorFromXmlString(QStringView text)
{
    // Black is a valid colour, so fromXml accepts a text of the wrong length and refuses only one
    // with a bad pair. Nothing is trimmed: a space before eight digits makes nine characters and
    // gives black.
    if (text.size() != 8)
        return QColor(0, 0, 0, 255);
    int bytes[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        bytes[i] = text.mid(i * 2, 2).toInt(&ok, 16);
        // toInt accepts a sign, so "+F" would pass as 15; the first character of the pair is
        // therefore tested for one.
        if (!ok || text[i * 2] == QLatin1Char('+') || text[i * 2] == QLatin1Char('-'))
            return QColor();
    }
    // "D0D7E200" gives 208, 215, 226 and an alpha of 255 - 0 = 255, which is opaque.
    return QColor(bytes[0], bytes[1], bytes[2], 255 - bytes[3]);
}

VlnrDocument::Read VlnrDocument::fromXml(const QByteArray& bytes)
{
    Read read;
    // Tested here too, since the bytes may come straight from a caller, and since load can hand
    // over one byte more than the limit.
    if (bytes.size() > MaximumFileBytes) {
        read.error = tr("Die Datei ist zu groß für ein Veltrano-Dokument.");
        return read;
    }
    const Parsed parsed = parse(bytes);
    if (!parsed.error.isEmpty()) {
        read.error = parsed.error;
        return read;
    }
    // Filled apart from read and copied into it at the very end, so each refusal on the way leaves
    // read.document at its defaults.
    VlnrDocument document;
    for (const Element& element : elements()) {
        const QString name = QLatin1String(element.name);
        const auto found = parsed.values.constFind(name);
        // The loop follows the table and not the file, so the order of elements in the file does
        // not matter and unknown names are ignored.
        if (found == parsed.values.constEnd()) {
            if (element.optional)
                continue;
            read.error = tr("Dem Dokument fehlt das Element „%1“.").arg(name);
            return read;
        }
        const QString& value = *found;
        // The same test the writer applies, so a document that was read does not fail on these
        // texts when it is saved again.
        if (!XmlText::canHold(value)) {
            read.error = XmlText::notHeld(name);
            return read;
        }
        switch (element.kind) {
        case Kind::Text:
            document.*element.text = value;
            break;
        case Kind::Caption:
            document.*element.text = QLatin1Char('&') + value;
            break;
        case Kind::Integer: {
            const std::optional<int> n = toInteger(value);
            // With a lastRow of 3, the values -1 to 3 pass and 4 is refused; -1 stands for a popup
            // without a selected row.
            if (!n || (element.lastRow >= 0 && (*n < -1 || *n > element.lastRow))) {
                read.error = tr("Das Element „%1“ enthält keine gültige Zahl: „%2“.").arg(name, value);
                return read;
            }
            document.*element.number = *n;
            break;
        }
        case Kind::Boolean: {
            const std::optional<bool> b = toBoolean(value);
            if (!b) {
                read.error = tr("Das Element „%1“ enthält weder „True“ noch „False“: „%2“.").arg(name, value);
                return read;
            }
            document.*element.flag = *b;
            break;
        }
        case Kind::Colour: {
            const QColor c = colorFromXmlString(value);
            if (!c.isValid()) {
                read.error = tr("Das Element „%1“ enthält keine gültige Farbe: „%2“.").arg(name, value);
                return read;
            }
            document.*element.colour = c;
            break;
        }
        }
    }
    // value() gives an empty string when the element is absent, so a missing Version is no error.
    document.Version = parsed.values.value(VersionElement);
    if (!XmlText::canHold(document.Version)) {
        read.error = XmlText::notHeld(VersionElement);
        return read;
    }
    read.document = document;
    return read;
}

VlnrDocument::Read VlnrDocument::load(const QString& path)
{
    Read read;
    const QFileInfo info(path);
    if (!info.exists()) {
        // The same German text in every language, as in the earlier versions.
        read.error = QStringLiteral("Die Datei existiert nicht!");
        return read;
    }
    QFile file(path);
    // isFile is asked first, so a folder is never opened. In that case file holds no error to
    // report, and the message names the cause itself.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        read.error = tr("Die Datei „%1“ konnte nicht gelesen werden: %2")
                         .arg(QDir::toNativeSeparators(info.absoluteFilePath()),
                              info.isFile() ? SystemReason::of(file) : tr("keine gewöhnliche Datei"));
        return read;
    }
    // Refuses a large file before any of it is read into memory.
    if (file.size() > MaximumFileBytes) {
        read.error = tr("Die Datei ist zu groß für ein Veltrano-Dokument.");
        return read;
    }
    // One byte above the limit is asked for: should the file have grown since the size test, the
    // extra byte makes fromXml refuse it instead of parsing a part of it.
    const QByteArray bytes = readAtMost(file, MaximumFileBytes + 1);
    // A read that broke off must not be parsed as though it were the whole file.
    if (file.error() != QFileDevice::NoError) {
        read.error = tr("Die Datei „%1“ konnte nicht gelesen werden: %2")
                         .arg(QDir::toNativeSeparators(info.absoluteFilePath()), SystemReason::of(file));
        return read;
    }
    return fromXml(bytes);
}

// A successful result is never empty, as it holds at least the XML declaration and the root; save
// relies on this to tell failure from success. reason is set only on failure.
QByteArray VlnrDocument::toXml(QString& reason) const
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    // The indentation this adds lies outside the value elements, where parse ignores it.
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("VLNR"));
    xml.writeStartElement(QStringLiteral("Datei"));
    for (const Element& element : elements()) {
        const QString name = QLatin1String(element.name);
        bool written = true;
        switch (element.kind) {
        // Only Text and Caption can hold characters XML refuses. The other kinds produce digits,
        // letters or a minus sign, so written stays true for them.
        case Kind::Text:
            written = writeText(xml, name, this->*element.text);
            break;
        case Kind::Caption:
            written = writeText(xml, name, withoutFirstAmpersand(this->*element.text));
            break;
        case Kind::Integer:
            xml.writeTextElement(name, QString::number(this->*element.number));
            break;
        case Kind::Boolean:
            xml.writeTextElement(name, this->*element.flag ? QStringLiteral("True") : QStringLiteral("False"));
            break;
        case Kind::Colour:
            xml.writeTextElement(name, colorToXmlString(this->*element.colour));
            break;
        }
        if (!written) {
            // written is false for both kinds of failure, and the writer's error state decides
            // which reason is given.
            reason = xml.hasError() ? XmlText::writerFailed() : XmlText::notHeld(name);
            return {};
        }
    }
    if (!writeText(xml, VersionElement, Version)) {
        reason = xml.hasError() ? XmlText::writerFailed() : XmlText::notHeld(VersionElement);
        return {};
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // Catches a writer failure during the numbers, flags and colours, which do not report one
    // themselves.
    if (xml.hasError()) {
        reason = XmlText::writerFailed();
        return {};
    }
    // Text files of the program end their lines with CR LF; the line ends inside values
    // are written as references or stay as they are, so only the layout's own change.
    out.replace("\n", "\r\n");
    return out;
}

QString VlnrDocument::save(const QString& path) const
{
    QString reason;
    const QByteArray bytes = toXml(reason);
    if (bytes.isEmpty())
        return FileSaver::failure(path, reason);
    // Tested before FileSaver::save is called, so an existing file is not touched. The shift by 20
    // turns 16777216 bytes into the 16 of the message.
    if (bytes.size() > MaximumFileBytes)
        return FileSaver::failure(path, tr("Das Dokument wäre größer als %1 MB und könnte nicht wieder geöffnet "
                                           "werden.")
                                            .arg(MaximumFileBytes >> 20));
    return FileSaver::save(path, bytes);
}
