#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The plain-text document of the earlier version: the payload and nothing else, as UTF-8.
// Written with CR LF line ends and without a byte-order mark (unless the payload itself
// begins with U+FEFF, which one keeps); read with any line ends
// (LF, CR LF, CR), which come back as LF like a typed line break. Older files in the Windows
// code page are read as such.
class VlnDocument
{
    Q_DECLARE_TR_FUNCTIONS(VlnDocument)

public:
    struct Read
    {
        QString text;  // the payload; empty when refused
        QString error; // empty when the file was read
        bool ok() const { return error.isEmpty(); }
    };

    // The payload in a file's bytes: UTF-8, or, where the bytes are not UTF-8, the Windows
    // code page (Windows-1252) that older files were written in. A NUL byte refuses the file,
    // so a picture opened by mistake never becomes the payload. A leading byte-order mark is
    // skipped.
    static Read fromBytes(const QByteArray& bytes);
    // Reads a file; a missing, unreadable or oversized one is refused with the message
    // "Die Datei konnte nicht geöffnet werden: " and the reason.
    static Read load(const QString& path);

    // A code carries a few kilobytes at most, and this leaves room for any text the code
    // editor is used for; save() writes nothing larger, so every document the program
    // writes opens again.
    static constexpr qint64 MaximumFileBytes = 16 * 1024 * 1024;

    static QByteArray toBytes(const QString& payload);
    // Writes the file in one step. Empty on success, else the message for the user; a
    // document larger than MaximumFileBytes is refused and an older file stays as it was.
    static QString save(const QString& path, const QString& payload);
};
