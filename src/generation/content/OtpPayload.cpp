#include "generation/content/OtpPayload.h"

#include "generation/content/Escaping.h"

QString OtpPayload::build(const OtpForm& form)
{
    using Escaping::percentEncoded;
    return QStringLiteral("otpauth://totp/Vault:") + percentEncoded(form.account) + QStringLiteral("?secret=")
        + percentEncoded(form.secret) + QStringLiteral("&issuer=") + percentEncoded(form.issuer);
}
