#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "generation/content/EpcPayload.h"

// The EPC data file: an XML record "VLNR/EPC" whose values are Base64 text in lines of 76
// characters, so the file holds nothing but ASCII whatever the user typed.
class EpcFile
{
    Q_DECLARE_TR_FUNCTIONS(EpcFile)

public:
    struct Read
    {
        EpcForm form;
        QString error; // message for the user; empty when read
        bool ok() const { return error.isEmpty(); }
    };

    // A file of another kind, a malformed or truncated file, a missing value, bad Base64,
    // text that is not UTF-8 or a purpose row outside -1 to 73 is refused with a message
    // and gives no values at all.
    static Read read(const QString& path);
    static Read parse(const QByteArray& bytes);

    // Empty when the XML writer failed.
    static QByteArray serialise(const EpcForm& form);
    // Writes atomically; the error text for the user, or an empty text on success.
    static QString write(const QString& path, const EpcForm& form);

    // Base64 of the UTF-8 text, broken into lines of 76 characters.
    static QString encoded(const QString& text);
};
