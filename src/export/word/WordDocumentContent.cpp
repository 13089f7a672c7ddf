/*
 * Turns the export window's values into a DocxDocument and measures the picture on its page.
 * layout() sets up everything but the PNG bytes, and build() adds those for saving.
 * pictureCentimetres() hands the bare layout to DocxWriter::pictureExtent(), so measuring needs no
 * PNG encoding and still sees the same page, margins, header and footer as the saved document.
 * leftOut() looks at the typed fields separately and changes nothing in the document.
 */
#include "export/word/WordDocumentContent.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#include "platform/XmlText.h"

namespace {

// The position in Papers is WordDocumentContent::format, so the order must match the entries of
// cmbFormat in frmWord; width and height are in twips.
struct Paper
{
    int code, width, height;
};
// clang-format off
constexpr Paper Papers[] = {
    {9, 11906, 16838},  // DIN A4
    {11, 8391, 11906},  // DIN A5
    {8, 16838, 23812},  // DIN A3
    {1, 12240, 15840},  // US Letter
};
// clang-format on

DocxParagraph textParagraph(const QString& text, bool centred, const QString& language)
{
    DocxParagraph p;
    p.runs.append(DocxRun{text, false, 0});
    p.centred = centred;
    p.language = language;
    return p;
}

QByteArray pngOf(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty array stands for failure; a null image is not handed to the encoder at all.
    if (picture.isNull() || !picture.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

QString WordDocument::leftOut(const WordDocumentContent& c)
{
    // A picture-only document carries none of these fields, so nothing typed can be lost.
    if (c.pictureOnly)
        return {};
    // The fields of the export window, by their labels.
    const std::pair<const char*, const QString*> fields[] = {
        {QT_TRANSLATE_NOOP("WordDocument", "Titel"), &c.title},
        {QT_TRANSLATE_NOOP("WordDocument", "Betreff"), &c.subject},
        {QT_TRANSLATE_NOOP("WordDocument", "Beschreibung"), &c.description},
        {QT_TRANSLATE_NOOP("WordDocument", "Schlagwörter"), &c.keywords},
        {QT_TRANSLATE_NOOP("WordDocument", "Autor"), &c.author},
    };
    QStringList names;
    for (const auto& [label, text] : fields) {
        if (!XmlText::canHold(*text))
            names << QCoreApplication::translate("WordDocument", "„%1“")
                         .arg(QCoreApplication::translate("WordDocument", label));
    }
    if (names.isEmpty())
        return {};
    return QCoreApplication::translate("WordDocument",
                                       "Das Word-Dokument wurde gespeichert. In %1 wurde ein Zeichen weggelassen, "
                                       "das ein Word-Dokument nicht aufnehmen kann (ein Steuerzeichen, ein halbes "
                                       "Ersatzzeichenpaar, U+FFFE oder U+FFFF).")
        .arg(names.join(QStringLiteral(", ")));
}

QString WordDocument::languageCode(int row)
{
    if (row == 0)
        return QStringLiteral("de-DE");
    if (row == 1)
        return QStringLiteral("en-US");
    return {};
}

DocxDocument WordDocument::build(const WordDocumentContent& c)
{
    DocxDocument d = layout(c);
    // layout() sets the picture in both of its forms, so the optional has a value here.
    d.picture->png = pngOf(c.picture);
    return d;
}

QSizeF WordDocument::pictureCentimetres(const WordDocumentContent& c)
{
    constexpr double EmuPerCentimetre = 360000;
    // A 300 pixel square code that fits takes 300 * 9525 = 2857500 EMU, which is 7.9375 cm.
    const QSize extent = DocxWriter::pictureExtent(layout(c));
    return QSizeF(extent.width() / EmuPerCentimetre, extent.height() / EmuPerCentimetre);
}

DocxDocument WordDocument::layout(const WordDocumentContent& c)
{
    DocxDocument d;
    d.lastModifiedBy = c.versionText;
    d.picture = DocxPicture{QByteArray(), c.picture.size(), QStringLiteral("Mein QR-Code")};

    DocxParagraph picture;
    picture.picture = true;
    picture.centred = true;

    // No page size, margins, header or footer are set on this path, so DocxWriter falls back to A4
    // and its default margins, whatever the content asks for.
    if (c.pictureOnly) {
        d.body.append(DocxParagraph{}); // the empty first paragraph of a new document
        d.body.append(picture);
        return d;
    }

    const QString lang = languageCode(c.proofingLanguage);
    d.creator = c.author;
    d.subject = c.subject;
    d.title = c.title;
    d.description = c.description;
    d.keywords = c.keywords;

    DocxParagraph first = textParagraph(QString(), false, lang);
    d.body.append(first);
    d.body.append(textParagraph(c.description, true, lang));
    d.body.append(textParagraph(c.pageSizeLine, true, lang));
    d.body.append(textParagraph(QStringLiteral("Dies entspricht einer Auflösung von ") + c.widthText
                                    + QStringLiteral(" x ") + c.heightText + QStringLiteral(" Pixel."),
                                true, lang));
    picture.language = lang;
    d.body.append(picture);
    for (int i = 0; i < 5; ++i) {
        DocxParagraph empty;
        empty.language = lang;
        d.body.append(empty);
    }
    DocxParagraph link;
    link.centred = true;
    link.language = lang;
    const QUrl address(c.website);
    link.hyperlink = DocxHyperlink{
        address, QStringLiteral("Link zur Website des Herstellers (") + address.host() + QStringLiteral(")"),
        QStringLiteral("Zum Öffnen des Links, diesen bitte anklicken.")};
    d.body.append(link);

    DocxParagraph heading = textParagraph(c.title, true, lang);
    heading.runs.first().bold = true;
    // 50 half points are 25 points. DocxWriter reckons that this heading reaches 1527 twips from
    // the page's edge, more than a top margin of 1417, so it lowers the room left for the picture.
    heading.runs.first().halfPoints = 50;
    d.header = QList<DocxParagraph>{heading};

    d.footer = QList<DocxParagraph>{textParagraph(QStringLiteral("QR-Code erstellt von ") + c.author
                                                      + QStringLiteral(" mit der Software ") + c.versionText,
                                                  true, lang)};

    // A row outside the table, such as -1 for no selection, leaves the page size unset, and
    // DocxWriter::pageSize() then gives A4.
    if (c.format >= 0 && c.format < int(std::size(Papers))) {
        const Paper& paper = Papers[c.format];
        d.pageSize = DocxPageSize{paper.width, paper.height, paper.code};
    }
    // Fractions of a twip are cut: 2.5 cm becomes 1417 and 2 cm becomes 1133. The order here is
    // left, top, right, bottom, as DocxMargins declares it.
    d.margins = DocxMargins{DocxWriter::twipsFromCm(c.left), DocxWriter::twipsFromCm(c.top),
                            DocxWriter::twipsFromCm(c.right), DocxWriter::twipsFromCm(c.bottom)};
    return d;
}
