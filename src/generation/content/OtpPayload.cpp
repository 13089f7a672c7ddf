#include "generation/content/OtpPayload.h"

#include <QUrl>

QString OtpPayload::build(const OtpForm& form)
{
    auto encoded = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    return QStringLiteral("otpauth://totp/Vault:") + encoded(form.account) + QStringLiteral("?secret=")
        + encoded(form.secret) + QStringLiteral("&issuer=") + encoded(form.issuer);
}
