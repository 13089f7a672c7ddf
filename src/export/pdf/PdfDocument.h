#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

class PdfGraphics;

// A one-page PDF document: page size, document information and compression are set
// first, then the page is drawn once, and the finished file can be saved. Qt's PDF
// writer draws the page; the information fields it cannot set itself (author, subject,
// keywords) and an uncompressed form are added as an update at the end of the file, the
// way PDF readers expect later changes.
class PdfDocument
{
    Q_DECLARE_TR_FUNCTIONS(PdfDocument)

public:
    // Points; a new document has one page of US Letter size.
    double PageWidth = 612;
    double PageHeight = 792;
    QString Title;
    QString Subject;
    QString Keywords;
    QString Author;
    QString Creator;
    bool Compressed = true;

    // Draws the page; a later call draws a new page in place of the earlier one.
    void draw(const std::function<void(PdfGraphics&)>& page);

    // The whole file.
    QByteArray bytes() const;
    // Writes the whole file in one step, replacing the file; empty on success, else a
    // message naming the file and the reason.
    QString Save(const QString& path) const;

    // PDF text string of any text: UTF-16 with its byte-order mark, in hexadecimal.
    static QByteArray textString(const QString& text);

private:
    QByteArray m_page;
};
