#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include "export/word/DocxWriter.h"

// What the Word export puts into its document, gathered from the export window.
struct WordDocumentContent
{
    bool pictureOnly = false;
    QString author, title, subject, description, keywords;
    QString pageSizeLine;                                  // "Seitenmaße: ..." as the window shows it
    QString widthText, heightText;                         // the code's size in pixels as the window shows it
    int format = 0;                                        // 0 A4, 1 A5, 2 A3, 3 US Letter; other: not set
    double top = 2.5, bottom = 2, left = 2.5, right = 2.5; // centimetres
    int proofingLanguage = 0;                              // 0 "de-DE", 1 "en-US", other: none
    QString versionText;                                   // "Veltrano V7.8.1.1"
    QString website;                                       // the maker's web address
    QImage picture;                                        // the code as the preview shows it
};

namespace WordDocument {

// The document of the export: properties, header, texts, the code, the link and the
// footer, or the code alone. Empty picture bytes when the picture cannot be encoded.
DocxDocument build(const WordDocumentContent& content);
// The same document without the picture's bytes: enough to know where everything lies.
DocxDocument layout(const WordDocumentContent& content);
// The size the code takes on the document's page, in centimetres.
QSizeF pictureCentimetres(const WordDocumentContent& content);

// What the user typed that the document leaves out: a character that XML cannot carry (a
// control character pasted into a field, half a surrogate pair). Empty when the document
// holds every character typed; otherwise the note, naming the fields, that says so.
QString leftOut(const WordDocumentContent& content);

// "de-DE", "en-US" or empty for a proofing-language row.
QString languageCode(int row);

} // namespace WordDocument
