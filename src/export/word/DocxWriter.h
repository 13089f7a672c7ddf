#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>

// A small WordprocessingML document: what the Word export writes, no more. The writer
// turns it into a .docx package (Office Open XML, transitional) and saves it atomically.
struct DocxRun
{
    QString text;
    bool bold = false;
    int halfPoints = 0; // font size in half points; 0 keeps the style's size
};

struct DocxHyperlink
{
    QUrl target; // http or https only
    QString text;
    QString tooltip;
};

struct DocxParagraph
{
    QList<DocxRun> runs;
    bool centred = false;
    QString language;                       // "de-DE", "en-US"; empty: no proofing language
    bool picture = false;                   // holds the document's picture
    std::optional<DocxHyperlink> hyperlink; // after the runs
};

struct DocxPicture
{
    QByteArray png; // the bytes of a PNG file
    QSize pixels;   // shown at 96 pixels per inch, or smaller to fit the page (pictureExtent)
    QString name;   // the drawing's name
};

struct DocxPageSize
{
    int widthTwips = 0;
    int heightTwips = 0;
    int paperCode = 0; // the printer's paper code (9 = A4)
};

struct DocxMargins
{
    int left = 0, top = 0, right = 0, bottom = 0; // twips
};

struct DocxDocument
{
    // Core properties; an unset one is left out of the package.
    std::optional<QString> creator, title, subject, description, keywords;
    QString lastModifiedBy;
    QDateTime created; // invalid: left out

    QList<DocxParagraph> body;
    std::optional<QList<DocxParagraph>> header; // the default header, when there is one
    std::optional<QList<DocxParagraph>> footer;
    std::optional<DocxPicture> picture;
    std::optional<DocxPageSize> pageSize; // unset: A4
    std::optional<DocxMargins> margins;   // unset: the usual margins of a new document
};

class DocxWriter
{
public:
    // Word refuses margins beyond 22 inches; larger values would make the file unreadable.
    static constexpr int MaxMarginTwips = 31680;

    // The package as bytes; empty with the reason in error when the document cannot be
    // written (a link that is not http or https, a picture that is not PNG, a zip failure).
    static QByteArray package(const DocxDocument& document, QString* error);

    // Writes the package to path through a temporary file in the same folder, so an
    // existing file is replaced only by a complete document and a failure leaves nothing.
    static bool save(const DocxDocument& document, const QString& path, QString* error);

    // Centimetres to twips as the page settings count them (whole twips, cut off).
    static int twipsFromCm(double centimetres);

    // The page size and margins the package writes: the document's own, or a new
    // document's A4 and usual margins; margins within MaxMarginTwips.
    static DocxPageSize pageSize(const DocxDocument& document);
    static DocxMargins margins(const DocxDocument& document);
    // The picture's size on the page in EMU (914400 per inch): its pixels at 96 per inch,
    // scaled down with its proportions kept where that is larger than the page's text
    // area, so the whole code is printed.
    static QSize pictureExtent(const DocxDocument& document);
};
