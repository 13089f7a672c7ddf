// The .docx package: the WordprocessingML parts of a document, zipped. A module of its own,
// loaded by the first Word export (see export/word/WordModule.h).
#include <QBuffer>
#include <QCoreApplication>
#include <QXmlStreamWriter>

#include <memory>
#include <zip.h>

#include "export/word/DocxWriter.h"
#include "export/word/WordModule.h"
#include "platform/XmlText.h"

namespace {

constexpr auto NsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr auto NsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr auto NsWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr auto NsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr auto NsPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr auto NsPkgRels = "http://schemas.openxmlformats.org/package/2006/relationships";
// Ends in a slash because relationship() appends the last word of the type, such as "styles".
// Types outside this base have to be written out in full.
constexpr auto RelBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Relationship ids of the document part.
const QString RidStyles = QStringLiteral("rId1");
const QString RidSettings = QStringLiteral("rId2");
// The numbers are fixed, not counted: a document with a link but no header, footer or picture uses
// rId1, rId2 and rId6. The part that refers to an id and documentRels must use the same constant.
const QString RidHeader = QStringLiteral("rId3");
const QString RidFooter = QStringLiteral("rId4");
const QString RidPicture = QStringLiteral("rId5");
const QString RidLink = QStringLiteral("rId6");

// Writes one XML part into memory. Names are passed with their prefix already in them and the
// xmlns declarations are written as ordinary attributes, so the caller must declare each prefix on
// the element that uses it or on one around it.
class Xml
{
public:
    Xml()
        : w(&bytes)
    {
        w.writeStartDocument(QStringLiteral("1.0"), true);
    }
    QXmlStreamWriter w;
    // Empty when the writer failed: a part cut off there would make a broken package.
    QByteArray finish()
    {
        // Also closes elements that are still open, so nothing may be written after this call.
        w.writeEndDocument();
        return w.hasError() ? QByteArray() : bytes;
    }

    void start(const char* name) { w.writeStartElement(QString::fromLatin1(name)); }
    void end() { w.writeEndElement(); }
    // Attributes belong to the element opened last and must be written before any text or child
    // element. Values go through XmlText::held, as element text does.
    void attr(const char* name, const QString& value)
    {
        w.writeAttribute(QString::fromLatin1(name), XmlText::held(value));
    }
    // Zeros are passed as "0" by the callers: a literal 0 would fit both this overload and the
    // const char* one, and the call would not compile.
    void attr(const char* name, qint64 value) { attr(name, QString::number(value)); }
    void attr(const char* name, const char* value) { attr(name, QString::fromLatin1(value)); }
    // Takes no end(): the writer closes the element by itself at the next write, and until then
    // attr() still adds to it. An extra end() would close the surrounding element instead.
    void empty(const char* name) { w.writeEmptyElement(QString::fromLatin1(name)); }
    void val(const char* name, const QString& value)
    {
        empty(name);
        attr("w:val", value);
    }
    void text(const char* name, const QString& value)
    {
        w.writeTextElement(QString::fromLatin1(name), XmlText::held(value));
    }

private:
    QByteArray bytes;
};

// Serves text runs, and with a null run also the picture's run and the paragraph mark, where only
// the language counts. With nothing to say it writes no element at all. The children follow the
// order of the WordprocessingML schema: style, bold, sizes, language.
void runProperties(Xml& x, const DocxRun* run, const QString& language, bool hyperlink)
{
    const bool bold = run && run->bold;
    const int size = run ? run->halfPoints : 0;
    if (!bold && size <= 0 && language.isEmpty() && !hyperlink)
        return;
    x.start("w:rPr");
    if (hyperlink)
        x.val("w:rStyle", QStringLiteral("Hyperlink"));
    if (bold)
        x.empty("w:b");
    // Sizes are in half points, so 24 means 12 pt; 0 leaves the size to the document defaults. The
    // second element sets the same size for complex scripts.
    if (size > 0) {
        x.val("w:sz", QString::number(size));
        x.val("w:szCs", QString::number(size));
    }
    if (!language.isEmpty())
        x.val("w:lang", language);
    x.end();
}

void textRun(Xml& x, const DocxRun& run, const QString& language, bool hyperlink = false)
{
    x.start("w:r");
    runProperties(x, &run, language, hyperlink);
    if (!run.text.isEmpty()) {
        x.start("w:t");
        // Without this, Word drops spaces at the start and end of the text, and neighbouring runs
        // would join up.
        x.attr("xml:space", "preserve");
        x.w.writeCharacters(XmlText::held(run.text));
        x.end();
    }
    x.end();
}

// Dereferences document.picture unchecked, so the caller must have made sure that there is one.
void pictureRun(Xml& x, const DocxDocument& document, const QString& language)
{
    const DocxPicture& picture = *document.picture;
    // These numbers are written unconverted, so they must be in EMU, the unit of DrawingML (360000
    // to a centimetre). They appear twice below, as the space kept in the line and as the size of
    // the shape, and the two must agree.
    const QSize extent = DocxWriter::pictureExtent(document);
    const qint64 cx = extent.width();
    const qint64 cy = extent.height();
    x.start("w:r");
    runProperties(x, nullptr, language, false);
    x.start("w:drawing");
    x.start("wp:inline");
    x.attr("distT", "0");
    x.attr("distB", "0");
    x.attr("distL", "0");
    x.attr("distR", "0");
    x.empty("wp:extent");
    x.attr("cx", cx);
    x.attr("cy", cy);
    x.empty("wp:effectExtent");
    x.attr("l", "0");
    x.attr("t", "0");
    x.attr("r", "0");
    x.attr("b", "0");
    x.empty("wp:docPr");
    x.attr("id", "1");
    x.attr("name", picture.name);
    x.start("wp:cNvGraphicFramePr");
    x.empty("a:graphicFrameLocks");
    // The prefix a is declared here and again on a:graphic because the two are siblings, and
    // namespaces() does not declare it on the root.
    x.attr("xmlns:a", NsA);
    x.attr("noChangeAspect", "1");
    x.end();
    x.start("a:graphic");
    x.attr("xmlns:a", NsA);
    x.start("a:graphicData");
    x.attr("uri", NsPic);
    x.start("pic:pic");
    x.attr("xmlns:pic", NsPic);
    x.start("pic:nvPicPr");
    x.empty("pic:cNvPr");
    x.attr("id", "0");
    x.attr("name", picture.name + QStringLiteral(".png"));
    x.empty("pic:cNvPicPr");
    x.end();
    x.start("pic:blipFill");
    x.empty("a:blip");
    // Points to the image file through its relationship, which documentRels writes under the same
    // id.
    x.attr("r:embed", RidPicture);
    x.start("a:stretch");
    x.empty("a:fillRect");
    x.end();
    x.end();
    x.start("pic:spPr");
    x.start("a:xfrm");
    x.empty("a:off");
    x.attr("x", "0");
    x.attr("y", "0");
    x.empty("a:ext");
    x.attr("cx", cx);
    x.attr("cy", cy);
    x.end();
    x.start("a:prstGeom");
    x.attr("prst", "rect");
    x.empty("a:avLst");
    x.end();
    x.end(); // spPr
    x.end(); // pic
    x.end(); // graphicData
    x.end(); // graphic
    x.end(); // inline
    x.end(); // drawing
    x.end(); // r
}

// The content order is fixed: text runs, then the picture, then the hyperlink. A paragraph's
// language is repeated on each of its runs.
void paragraph(Xml& x, const DocxParagraph& p, const DocxDocument& document)
{
    x.start("w:p");
    // The properties must be the first child of w:p, and are left out when there is nothing to
    // set.
    if (p.centred || !p.language.isEmpty()) {
        x.start("w:pPr");
        if (p.centred)
            x.val("w:jc", QStringLiteral("center"));
        runProperties(x, nullptr, p.language, false); // the paragraph mark
        x.end();
    }
    for (const DocxRun& run : p.runs)
        textRun(x, run, p.language);
    // Both are needed: the paragraph marks the place, the document holds the image.
    if (p.picture && document.picture)
        pictureRun(x, document, p.language);
    if (p.hyperlink) {
        x.start("w:hyperlink");
        x.attr("r:id", RidLink);
        if (!p.hyperlink->tooltip.isEmpty())
            x.attr("w:tooltip", p.hyperlink->tooltip);
        x.attr("w:history", "1");
        // Neither bold nor a size is set, so the look comes from the Hyperlink character style
        // alone.
        textRun(x, DocxRun{p.hyperlink->text, false, 0}, p.language, true);
        x.end();
    }
    x.end();
}

// Declares the prefixes that paragraph() relies on, for the roots of the document, header and
// footer parts. The prefixes a and pic are declared inside the picture instead.
void namespaces(Xml& x)
{
    x.attr("xmlns:w", NsW);
    x.attr("xmlns:r", NsR);
    x.attr("xmlns:wp", NsWp);
}

QByteArray documentPart(const DocxDocument& d)
{
    Xml x;
    x.start("w:document");
    namespaces(x);
    x.start("w:body");
    for (const DocxParagraph& p : d.body)
        paragraph(x, p, d);
    // The section properties must be the last child of the body, and their own children keep the
    // schema's order: header and footer references, page size, margins, columns, grid.
    x.start("w:sectPr");
    if (d.header) {
        x.empty("w:headerReference");
        // With no separate first-page or even-page header in the section, the default one appears
        // on all its pages.
        x.attr("w:type", "default");
        x.attr("r:id", RidHeader);
    }
    if (d.footer) {
        x.empty("w:footerReference");
        x.attr("w:type", "default");
        x.attr("r:id", RidFooter);
    }
    const DocxPageSize size = DocxWriter::pageSize(d);
    x.empty("w:pgSz");
    x.attr("w:w", size.widthTwips);
    x.attr("w:h", size.heightTwips);
    // A code of 0 or less means that there is none to name; width and height then describe the
    // paper alone.
    if (size.paperCode > 0)
        x.attr("w:code", size.paperCode);
    const DocxMargins m = DocxWriter::margins(d);
    x.empty("w:pgMar");
    x.attr("w:top", m.top);
    x.attr("w:right", m.right);
    x.attr("w:bottom", m.bottom);
    x.attr("w:left", m.left);
    // DocxWriter::pictureExtent counts on these distances and on the paragraph defaults.
    x.attr("w:header", "708");
    x.attr("w:footer", "708");
    x.attr("w:gutter", "0");
    x.empty("w:cols");
    x.attr("w:space", "708");
    x.empty("w:docGrid");
    x.attr("w:linePitch", "360");
    x.end(); // sectPr
    x.end(); // body
    x.end(); // document
    return x.finish();
}

// The root is w:hdr or w:ftr; otherwise the two kinds of part are built alike, with the same
// paragraph writer as the body.
QByteArray headerFooterPart(const char* root, const QList<DocxParagraph>& paragraphs, const DocxDocument& d)
{
    Xml x;
    x.start(root);
    namespaces(x);
    for (const DocxParagraph& p : paragraphs)
        paragraph(x, p, d);
    if (paragraphs.isEmpty())
        x.empty("w:p"); // a header or footer holds at least one paragraph
    x.end();
    return x.finish();
}

QByteArray stylesPart()
{
    Xml x;
    x.start("w:styles");
    x.attr("xmlns:w", NsW);
    x.start("w:docDefaults");
    x.start("w:rPrDefault");
    x.start("w:rPr");
    x.empty("w:rFonts");
    x.attr("w:ascii", "Calibri");
    x.attr("w:hAnsi", "Calibri");
    x.attr("w:eastAsia", "Calibri");
    x.attr("w:cs", "Calibri");
    // 22 half points are 11 pt, the size of any run that sets none itself.
    x.val("w:sz", QStringLiteral("22"));
    x.val("w:szCs", QStringLiteral("22"));
    x.end();
    x.end();
    x.start("w:pPrDefault");
    x.start("w:pPr");
    x.empty("w:spacing");
    // 160 twips are 8 pt after each paragraph. With the rule "auto" the line value counts 240ths
    // of a line, so 259 is about 1.08 lines. A change here affects the height that
    // DocxWriter::pictureExtent reckons with.
    x.attr("w:after", "160");
    x.attr("w:line", "259");
    x.attr("w:lineRule", "auto");
    x.end();
    x.end();
    x.end(); // docDefaults

    x.start("w:style");
    x.attr("w:type", "paragraph");
    // paragraph() names no style, so its paragraphs take this default one.
    x.attr("w:default", "1");
    x.attr("w:styleId", "Normal");
    x.val("w:name", QStringLiteral("Normal"));
    x.empty("w:qFormat");
    x.end();

    x.start("w:style");
    x.attr("w:type", "character");
    x.attr("w:default", "1");
    x.attr("w:styleId", "DefaultParagraphFont");
    x.val("w:name", QStringLiteral("Default Paragraph Font"));
    x.empty("w:uiPriority");
    x.attr("w:val", "1");
    x.empty("w:semiHidden");
    x.empty("w:unhideWhenUsed");
    x.end();

    x.start("w:style");
    x.attr("w:type", "character");
    // runProperties refers to this id; if the two differ, links lose their colour and underline.
    x.attr("w:styleId", "Hyperlink");
    x.val("w:name", QStringLiteral("Hyperlink"));
    x.val("w:basedOn", QStringLiteral("DefaultParagraphFont"));
    x.empty("w:unhideWhenUsed");
    x.start("w:rPr");
    x.val("w:color", QStringLiteral("0563C1"));
    x.val("w:u", QStringLiteral("single"));
    x.end();
    x.end();

    x.end(); // styles
    return x.finish();
}

QByteArray settingsPart()
{
    Xml x;
    x.start("w:settings");
    x.attr("xmlns:w", NsW);
    x.val("w:defaultTabStop", QStringLiteral("708"));
    x.val("w:characterSpacingControl", QStringLiteral("doNotCompress"));
    x.start("w:compat");
    // Without this setting Word takes the file for one from an older release and opens it in
    // compatibility mode.
    x.empty("w:compatSetting");
    x.attr("w:name", "compatibilityMode");
    x.attr("w:uri", "http://schemas.microsoft.com/office/word");
    x.attr("w:val", "15");
    x.end();
    x.end();
    return x.finish();
}

QByteArray corePart(const DocxDocument& d)
{
    Xml x;
    x.start("cp:coreProperties");
    x.attr("xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    x.attr("xmlns:dc", "http://purl.org/dc/elements/1.1/");
    x.attr("xmlns:dcterms", "http://purl.org/dc/terms/");
    x.attr("xmlns:dcmitype", "http://purl.org/dc/dcmitype/");
    x.attr("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    // An unset property leaves its element out, while one set to an empty text is written as an
    // empty element. lastModifiedBy is written in either case.
    if (d.title)
        x.text("dc:title", *d.title);
    if (d.subject)
        x.text("dc:subject", *d.subject);
    if (d.creator)
        x.text("dc:creator", *d.creator);
    if (d.keywords)
        x.text("cp:keywords", *d.keywords);
    if (d.description)
        x.text("dc:description", *d.description);
    x.text("cp:lastModifiedBy", d.lastModifiedBy);
    if (d.created.isValid()) {
        // W3CDTF needs the offset from UTC. After the conversion Qt appends a Z, so 12:00 at UTC+2
        // is written as 10:00:00Z. Both elements get the same time.
        const QString stamp = d.created.toUTC().toString(Qt::ISODate);
        for (const char* name : {"dcterms:created", "dcterms:modified"}) {
            x.start(name);
            x.attr("xsi:type", "dcterms:W3CDTF");
            x.w.writeCharacters(stamp);
            x.end();
        }
    }
    x.end();
    return x.finish();
}

// A target is relative to the folder of the part that owns the relationships: "styles.xml" in the
// document's list means word/styles.xml. An external target must be marked, or it would be looked
// up inside the package.
void relationship(Xml& x, const QString& id, const QString& type, const QString& target, bool external = false)
{
    x.empty("Relationship");
    x.attr("Id", id);
    x.attr("Type", QString::fromLatin1(RelBase) + type);
    x.attr("Target", target);
    if (external)
        x.attr("TargetMode", "External");
}

QByteArray packageRels()
{
    Xml x;
    x.start("Relationships");
    x.attr("xmlns", NsPkgRels);
    // Ids count per relationship part, so this rId1 does not clash with RidStyles.
    relationship(x, QStringLiteral("rId1"), QStringLiteral("officeDocument"), QStringLiteral("word/document.xml"));
    // Written by hand because the type of the core properties does not start with RelBase.
    x.empty("Relationship");
    x.attr("Id", "rId2");
    x.attr("Type", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties");
    x.attr("Target", "docProps/core.xml");
    x.end();
    return x.finish();
}

// The first hyperlink in the body supplies the link target of the document. package() checks the
// same result that documentRels writes, so both must go through this function.
std::optional<QUrl> linkOf(const DocxDocument& d)
{
    for (const DocxParagraph& p : d.body) {
        if (p.hyperlink)
            return p.hyperlink->target;
    }
    return std::nullopt;
}

QByteArray documentRels(const DocxDocument& d)
{
    Xml x;
    x.start("Relationships");
    x.attr("xmlns", NsPkgRels);
    relationship(x, RidStyles, QStringLiteral("styles"), QStringLiteral("styles.xml"));
    relationship(x, RidSettings, QStringLiteral("settings"), QStringLiteral("settings.xml"));
    // The conditions here must match those in documentPart, contentTypes and package: a reference
    // without its relationship, or a relationship without its part, makes Word report a damaged
    // file.
    if (d.header)
        relationship(x, RidHeader, QStringLiteral("header"), QStringLiteral("header1.xml"));
    if (d.footer)
        relationship(x, RidFooter, QStringLiteral("footer"), QStringLiteral("footer1.xml"));
    if (d.picture)
        relationship(x, RidPicture, QStringLiteral("image"), QStringLiteral("media/image1.png"));
    // The encoded form is plain ASCII: a space becomes %20 and an ü becomes %C3%BC.
    if (const auto link = linkOf(d))
        relationship(x, RidLink, QStringLiteral("hyperlink"), QString::fromUtf8(link->toEncoded()), true);
    x.end();
    return x.finish();
}

// Gives each part its type, first by file extension, then by name where the extension says too
// little. A part name begins with a slash here, while the matching zip entry in package() has
// none.
QByteArray contentTypes(const DocxDocument& d)
{
    Xml x;
    x.start("Types");
    x.attr("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
    const auto fallback = [&](const char* extension, const char* type) {
        x.empty("Default");
        x.attr("Extension", extension);
        x.attr("ContentType", type);
    };
    const auto part = [&](const char* name, const char* type) {
        x.empty("Override");
        x.attr("PartName", name);
        x.attr("ContentType", type);
    };
    fallback("rels", "application/vnd.openxmlformats-package.relationships+xml");
    fallback("xml", "application/xml");
    // Covers the picture by its extension, so it needs no entry of its own; the line does no harm
    // when there is no picture.
    fallback("png", "image/png");
    part("/word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    part("/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    part("/word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
    if (d.header)
        part("/word/header1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
    if (d.footer)
        part("/word/footer1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    part("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
    x.end();
    return x.finish();
}

// Gives back one reference. libzip counts them, so the buffer goes only with the last one.
struct ZipSourceFree
{
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// Zips the parts, in their order, into bytes held in memory.
QByteArray zipParts(const QList<std::pair<QString, QByteArray>>& parts, QString* error)
{
    // Carries the errors that occur before there is an archive; from then on they come from
    // zip_strerror. The text is copied into *error before its holder is released, and error must
    // not be null.
    zip_error_t zerror;
    zip_error_init(&zerror);
    // An empty buffer that grows as the archive is written into it.
    std::unique_ptr<zip_source_t, ZipSourceFree> memory(zip_source_buffer_create(nullptr, 0, 0, &zerror));
    if (!memory) {
        *error = QString::fromUtf8(zip_error_strerror(&zerror));
        zip_error_fini(&zerror);
        return {};
    }
    // Without this second reference, zip_close would release the buffer before the finished bytes
    // are read below.
    zip_source_keep(memory.get()); // the archive frees one reference on close
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, &zerror);
    if (!archive) {
        // No archive took over the extra reference, so it is given back here; the unique_ptr
        // releases the other.
        zip_source_free(memory.get());
        *error = QString::fromUtf8(zip_error_strerror(&zerror));
        zip_error_fini(&zerror);
        return {};
    }
    zip_error_fini(&zerror);
    for (const auto& [name, bytes] : parts) {
        // The bytes live in parts until zip_close has read them.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const QByteArray utf8 = name.toUtf8();
        // On success the archive owns the source and will free it. On failure it still belongs to
        // this function, hence the free before the archive is discarded.
        if (!source || zip_file_add(archive, utf8.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            *error = QString::fromUtf8(zip_strerror(archive));
            zip_discard(archive);
            return {};
        }
    }
    // The parts are read and compressed only now, so an error in their data can show up this late.
    // A failed close leaves the archive open, and it must be discarded.
    if (zip_close(archive) < 0) {
        *error = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return {};
    }

    QByteArray out;
    zip_stat_t stat;
    // The archive is gone, but the kept reference still holds its bytes, and stat gives the size
    // of the finished zip.
    if (zip_source_stat(memory.get(), &stat) < 0 || zip_source_open(memory.get()) < 0) {
        *error = QCoreApplication::translate("DocxWriter", "Das Word-Dokument konnte nicht zusammengestellt werden.");
        return {};
    }
    out.resize(qsizetype(stat.size));
    const zip_int64_t read = zip_source_read(memory.get(), out.data(), stat.size);
    zip_source_close(memory.get());
    // A short read counts as a failure too, so a truncated document is never returned.
    if (read < 0 || zip_uint64_t(read) != stat.size) {
        *error = QCoreApplication::translate("DocxWriter", "Das Word-Dokument konnte nicht zusammengestellt werden.");
        return {};
    }
    return out;
}

// Checks the input, builds the parts, then zips them. Each failure sets *error and returns empty
// bytes; on success *error is left untouched.
QByteArray package(const DocxDocument& document, QString* error)
{
    if (const auto link = linkOf(document)) {
        const QString scheme = link->scheme().toLower();
        // Refuses other schemes such as mailto, and web addresses without a host. A document
        // without a link passes.
        if (!link->isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            || link->host().isEmpty()) {
            *error = QCoreApplication::translate("DocxWriter",
                                                 "Der Link muss eine Web-Adresse (http oder https) sein.");
            return {};
        }
    }
    if (document.picture) {
        static const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);
        // The bytes go into the package as they are under a .png name, so they must at least begin
        // like a PNG. An empty pixels is refused as well.
        if (!document.picture->png.startsWith(PngSignature) || document.picture->pixels.isEmpty()) {
            *error = QCoreApplication::translate("DocxWriter", "Das Bild des QR-Codes fehlt.");
            return {};
        }
    }

    QList<std::pair<QString, QByteArray>> parts;
    // The content types go first, the customary place in such a package; zipParts keeps the order
    // of this list.
    parts.append({QStringLiteral("[Content_Types].xml"), contentTypes(document)});
    parts.append({QStringLiteral("_rels/.rels"), packageRels()});
    parts.append({QStringLiteral("docProps/core.xml"), corePart(document)});
    parts.append({QStringLiteral("word/document.xml"), documentPart(document)});
    parts.append({QStringLiteral("word/_rels/document.xml.rels"), documentRels(document)});
    parts.append({QStringLiteral("word/styles.xml"), stylesPart()});
    parts.append({QStringLiteral("word/settings.xml"), settingsPart()});
    if (document.header)
        parts.append({QStringLiteral("word/header1.xml"), headerFooterPart("w:hdr", *document.header, document)});
    if (document.footer)
        parts.append({QStringLiteral("word/footer1.xml"), headerFooterPart("w:ftr", *document.footer, document)});
    // Xml::finish returns empty bytes when writing failed, so one check covers all generated
    // parts. The picture is added afterwards because its bytes are not generated here and were
    // checked above.
    for (const auto& [name, bytes] : parts) {
        if (bytes.isEmpty()) {
            *error = XmlText::writerFailed();
            return {};
        }
    }
    if (document.picture)
        parts.append({QStringLiteral("word/media/image1.png"), document.picture->png});
    return zipParts(parts, error);
}

} // namespace

// The module's one entry point, looked up by name when the program first writes a Word file.
extern "C" Q_DECL_EXPORT const WordModule::Functions* veltrano_word_functions()
{
    // Static, so the pointer stays valid after the return for as long as the module is loaded.
    // package has internal linkage and is reached from outside through this table.
    static const WordModule::Functions functions{&package};
    return &functions;
}
