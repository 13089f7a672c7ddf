#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The texts that embed the code picture as Base64 JPEG: the conversion itself and the
// SVG, HTML and Markdown around it. Plain functions without widgets, so the windows only
// gather their inputs and the results can be checked on their own.
namespace EmbedText {

// The quality names of the windows' quality popups, in their order.
QStringList qualityNames();
// The JPEG quality a name stands for (-1 is the encoder's default); false for any other name.
bool jpegQuality(const QString& name, int* quality);

// One line of standard Base64 of the picture's JPEG encoding at the named quality;
// "Nichts" for a missing picture and the empty text for an unknown quality name.
QString P2Base64(const QImage* picture, const QString& qualityName);
// The picture back from Base64 text; a null picture for an empty or broken text.
QImage Base642Pic(const QString& base64);

// "7.8.1.1" of the running program.
QString versionNumbers();

// Text for XML and HTML: markup characters as entities and characters XML does not allow
// (control characters, lone surrogates, U+FFFE/U+FFFF; XmlText's rule) left out, so no typed
// text can change the document around it. Every line end comes out as CR LF.
QString xmlEscaped(const QString& text);
// Text that must read as written inside a Markdown image's brackets (alt text) and inside
// its double-quoted title, in CommonMark and in Python-Markdown alike.
QString markdownEscaped(const QString& text);

// Every line end (CR LF, CR, LF) as CR LF: the line ends of the files the program writes.
QString withCrLf(const QString& text);

// --- the SVG document ---
// Eight lines joined by CR LF: declaration, document type, the svg element of the
// picture's size, a description with version and web address, the image, the end tag.
QString svgDocument(int width, int height, const QString& website, const QString& base64);

// The texts of the SVG document that lose a character on the way in, by their names
// ("Webadresse"), in the user's language; empty when every character goes in.
QStringList svgLeftOut(const QString& website);
// What to tell once the document is saved: the texts named lost a character that the
// document cannot hold, as the Word export says it.
QString svgLeftOutNote(const QStringList& names);

// --- the HTML code ---
struct HtmlFacts
{
    QString sizeText; // the preview's size as its label shows it
    int scale = 7;
    int borderPixels = 0;   // quiet zone in pixels
    QString levelText;      // the error-correction row as shown
    QString backgroundText; // colours in the program's "&h00RRGGBB" form
    QString foregroundText;
    QString website;
};

struct HtmlInput
{
    QString base64;
    bool pageTags = false;     // a whole page instead of a single tag
    bool ownSize = false;      // page only: the picture shown at sizePixels
    bool displayBlock = false; // page only: the picture as a block
    QSize sizePixels;          // width and height in pixels
    QString description;       // typed by the user; shown as text
    QDateTime created;         // the moment named in the page's comment
    HtmlFacts facts;
};

// The size of a picture shown this wide with its proportions kept (at least one pixel high).
QSize sizeForWidth(const QSize& picture, int width);

// The single image tag, or the page; lines joined by CR LF.
QString html(const HtmlInput& input);
// The texts of the page that lose a character on the way in (see svgLeftOut), and what to
// tell once the page is saved.
QStringList htmlLeftOut(const HtmlInput& input);
QString htmlLeftOutNote(const QStringList& names);

// --- Markdown ---
// The image line: the picture as data URI, the alt text also as its title.
QString markdownImageLine(const QString& altText, const QString& base64);
// The line, two line ends and a comment naming the program and its version.
QString markdownDocument(const QString& altText, const QString& base64);

} // namespace EmbedText
