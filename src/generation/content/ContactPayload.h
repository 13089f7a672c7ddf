#pragma once

#include <QDateTime>
#include <QString>

// What the contact page and its extra fields hold.
struct ContactForm
{
    QString name; // "Last;First", as vCard's N
    QString street;
    QString postalCode;
    QString city;
    QString country;
    QString phone;
    QString mobile;
    QString email;
    QString web;
    QString organisation;
    QString department;
    QString title;
    QString fax;
    QString birthday; // "2001-3-9" or empty when no birthday is to be used
    QString note;     // line breaks held as "\n", backslashes doubled (see ContactExtras)
    // Row of the extra fields' type boxes: 0 "HOME", any other "WORK".
    int addressType = 0;
    int phoneType = 0;
    int faxType = 0;
    int emailType = 0;

    bool operator==(const ContactForm&) const = default;
};

enum class ContactFormat { MeCard, VCard3, VCard4 };

// The contact code's payload: a MECARD line or a vCard 3.0 / 4.0 text with CR LF line
// ends. Values are escaped as each format requires, so a ";" or "," typed into a field
// stays inside its field; the name's parts and the birthday take each format's own form.
class ContactPayload
{
public:
    static QString meCard(const ContactForm& form);
    // now is the moment of the REV line; its UTC time is written.
    static QString vCard3(const ContactForm& form, const QDateTime& now);
    static QString vCard4(const ContactForm& form, const QDateTime& now);
    static QString build(ContactFormat format, const ContactForm& form, const QDateTime& now);

    // "First Last" from "Last;First": the second part, a blank, the first, trimmed.
    // trimParts also trims each part before joining (vCard 3.0 does, vCard 4.0 does not).
    static QString fullName(const QString& name, bool trimParts);
    // "20250314T090507Z".
    static QString revision(const QDateTime& now);
    // The name of the program's version in the PRODID line ("7.8.1.1").
    static QString version();

    // A vCard line folded so that no physical line is longer than 75 octets of UTF-8: each
    // continuation begins with CR LF and one blank, which a reader removes again. A
    // character is never split.
    static constexpr int FoldOctets = 75;
    static QString fold(const QString& line);
};
