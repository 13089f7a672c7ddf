#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The pure parts of the Text and tweet pages: the character counters, the text line taken
// from the payload, and the text-file import.
class TextPageTools
{
    Q_DECLARE_TR_FUNCTIONS(TextPageTools)

public:
    // A code holds under 3 KB; a larger file is surely not meant as a payload.
    static constexpr qint64 MaximumImportBytes = 64 * 1024;

    // Characters as the user sees them: "ä", "ß" and an emoji count one each.
    static qsizetype characterCount(const QString& text);
    // "12 Zeichen" (English "12 Chars").
    static QString counterText(qsizetype characters);
    // The payload as the text line under the code shows it: trimmed at both ends only.
    static QString textLine(const QString& payload);

    struct Import
    {
        QString text;
        QString error; // message for the user; empty when read
        bool ok() const { return error.isEmpty(); }
    };
    // Reads a UTF-8 text file whole (a byte-order mark is dropped, line ends stay).
    // Refuses a file over MaximumImportBytes and one that is not UTF-8, before anything
    // is handed out.
    static Import importFile(const QString& path);
    static Import importBytes(const QByteArray& bytes);
};
