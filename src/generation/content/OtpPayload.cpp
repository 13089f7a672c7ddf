#include "generation/content/OtpPayload.h"

#include <QRegularExpression>

#include "generation/content/Escaping.h"

PayloadResult OtpPayload::build(const OtpForm& form)
{
    using Escaping::percentEncoded;
    PayloadResult result;
    const QString secret = cleanedSecret(form.secret);
    switch (keyFault(secret)) {
    case KeyFault::Characters:
        result.error = tr("Der Sicherheitsschlüssel ist kein Base32-Schlüssel: Er darf nur die Buchstaben A bis Z "
                          "und die Ziffern 2 bis 7 enthalten.");
        return result;
    case KeyFault::Length:
        result.error = tr("Der Sicherheitsschlüssel ist kein Base32-Schlüssel: Seine Länge passt zu keinem "
                          "Schlüssel. Vermutlich fehlt ein Zeichen oder es ist eines zu viel.");
        return result;
    case KeyFault::None:
        break;
    }
    result.payload = QStringLiteral("otpauth://totp/Vault:") + percentEncoded(form.account) + QStringLiteral("?secret=")
                     + percentEncoded(unpadded(secret)) + QStringLiteral("&issuer=") + percentEncoded(form.issuer);
    return result;
}

QString OtpPayload::cleanedSecret(const QString& typed)
{
    QString cleaned;
    cleaned.reserve(typed.size());
    for (const QChar c : typed) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        // Only ASCII letters: "ß" in capitals would be "SS" and pass as a key.
        const bool small = c >= QLatin1Char('a') && c <= QLatin1Char('z');
        cleaned += small ? QChar(c.unicode() - 'a' + 'A') : c;
    }
    return cleaned;
}

OtpPayload::KeyFault OtpPayload::keyFault(const QString& cleaned)
{
    static const QRegularExpression base32(QStringLiteral("^[A-Z2-7]*=*$"));
    if (!base32.match(cleaned).hasMatch())
        return KeyFault::Characters;
    // Each group of eight characters holds five bytes; a last group that holds one to
    // four bytes has 2, 4, 5 or 7 characters. Any other length leaves bits over that no
    // byte takes, and authenticators refuse such a key.
    const qsizetype characters = unpadded(cleaned).size();
    const qsizetype rest = characters % 8;
    if (rest == 1 || rest == 3 || rest == 6)
        return KeyFault::Length;
    // Padding, where there is any, fills exactly the last group.
    const qsizetype padding = cleaned.size() - characters;
    if (padding > 0 && (cleaned.size() % 8 != 0 || padding >= 8))
        return KeyFault::Length;
    return KeyFault::None;
}

QString OtpPayload::unpadded(const QString& cleaned)
{
    qsizetype end = cleaned.size();
    while (end > 0 && cleaned.at(end - 1) == QLatin1Char('='))
        --end;
    return cleaned.left(end);
}
