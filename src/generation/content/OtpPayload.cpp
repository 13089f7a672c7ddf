#include "generation/content/OtpPayload.h"

#include <QRegularExpression>

#include "generation/content/Escaping.h"

PayloadResult OtpPayload::build(const OtpForm& form)
{
    using Escaping::percentEncoded;
    PayloadResult result;
    const QString secret = cleanedSecret(form.secret);
    if (!isBase32(secret)) {
        result.error = tr("Der Sicherheitsschlüssel ist kein Base32-Schlüssel: Er darf nur die Buchstaben A bis Z "
                          "und die Ziffern 2 bis 7 enthalten.");
        return result;
    }
    result.payload = QStringLiteral("otpauth://totp/Vault:") + percentEncoded(form.account) + QStringLiteral("?secret=")
                     + percentEncoded(secret) + QStringLiteral("&issuer=") + percentEncoded(form.issuer);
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

bool OtpPayload::isBase32(const QString& cleaned)
{
    static const QRegularExpression base32(QStringLiteral("^[A-Z2-7]*=*$"));
    return base32.match(cleaned).hasMatch();
}
