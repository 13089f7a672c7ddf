#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "generation/content/ContactPayload.h"

// Everything the contact page and its extra fields keep.
struct ContactData
{
    ContactFormat format = ContactFormat::MeCard;
    ContactForm form;
    bool noBirthday = false; // the extra fields' box "Geburtstag nicht verwenden"

    bool operator==(const ContactData&) const = default;
};

// The contact data file (an XML record "VLNR/vCard" of 24 plain-text values) and the
// vCard export.
class ContactFile
{
    Q_DECLARE_TR_FUNCTIONS(ContactFile)

public:
    struct Read
    {
        ContactData data;
        QString error; // message for the user; empty when read
        bool ok() const { return error.isEmpty(); }
    };

    // A file of another kind, a malformed or truncated file, a missing value, a truth value
    // other than "True"/"False" or a type other than 0 and 1 is refused with a message and
    // gives no data at all.
    static Read read(const QString& path);
    static Read parse(const QByteArray& bytes);

    // Empty when a value holds what XML cannot carry.
    static QByteArray serialise(const ContactData& data);
    // Writes atomically; the error text for the user (naming a value XML cannot carry), or
    // an empty text on success.
    static QString write(const QString& path, const ContactData& data);

    // The payload as a .vcf file, UTF-8 with CR LF line ends, otherwise exactly as it stands
    // (no line end added).
    static QString exportVCard(const QString& path, const QString& payload);
};
