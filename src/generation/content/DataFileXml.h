#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The small XML data files of the content pages: a root "VLNR" holding one record element
// ("vCard", "EPC") whose children each hold one value as text.
class DataFileXml
{
    Q_DECLARE_TR_FUNCTIONS(DataFileXml)

public:
    // A data file holds a few hundred bytes. The contact's thirteen single-line fields (at
    // most 32767 characters each) come to 2.2 MB even at five bytes a character ("&amp;"),
    // the payment code's seven to less; only the contact's note has no bound of its own, and
    // write() goes no further than this, so every data file the program writes opens again.
    // Larger files are refused unread.
    static constexpr qint64 MaximumFileBytes = 4 * 1024 * 1024;

    struct Record
    {
        QHash<QString, QString> values; // the first element of each wanted name
        QString error;                  // message for the user; empty when read
        bool otherKind = false;         // well-formed, but not a file of this record
        bool ok() const { return error.isEmpty(); }
    };

    // Reads the wanted values of the record from a whole file; other elements are skipped.
    // Refuses a file that is not well-formed, carries a document type declaration (no
    // entity is ever expanded), has another root, lacks the record or one of the wanted
    // values, or has markup inside a wanted value or a character XML cannot carry in one.
    static Record parse(const QByteArray& bytes, const QString& recordName, const QStringList& wanted);
    static Record read(const QString& path, const QString& recordName, const QStringList& wanted);

    // The document as UTF-8 with CR LF line ends; every value comes back unchanged. Empty,
    // and the reason in `reason`, when a value holds what XML cannot carry (naming the value,
    // see XmlText) or the XML writer failed.
    static QByteArray serialise(const QString& recordName, const QList<QPair<QString, QString>>& values,
                                QString* reason = nullptr);
    // Writes the document atomically; the error text for the user, or an empty text on
    // success. A document that cannot be written whole or would be larger than
    // MaximumFileBytes is refused and an older file stays as it was.
    static QString write(const QString& path, const QString& recordName, const QList<QPair<QString, QString>>& values);

    // The success toast after a data file or an export was saved.
    static QString savedTitle();   // "Gespeichert"
    static QString savedMessage(); // "Die von Ihnen angelegte Datei wurde gespeichert."
};
