#pragma once

#include <QCoreApplication>
#include <QString>

#include "generation/content/PayloadResult.h"

// What the one-time-password page holds.
struct OtpForm
{
    QString account; // usually an e-mail address
    QString issuer;
    QString secret;
};

// The "otpauth://totp/" key URI that an authenticator app scans. Account, issuer and key
// are percent-encoded, so an "&", "#" or "?" in them cannot change the URI.
class OtpPayload
{
    Q_DECLARE_TR_FUNCTIONS(OtpPayload)

public:
    // Refuses a key that is not Base32, which every authenticator would refuse on scanning.
    // The key goes into the URI without its "=" padding, as authenticators expect it there.
    static PayloadResult build(const OtpForm& form);

    // The key as authenticators read it: services show it in groups ("jbsw y3dp ehpk"), so
    // blanks and hyphens are dropped and the letters put in capitals.
    static QString cleanedSecret(const QString& typed);
    enum class KeyFault { None, Characters, Length };
    // What keeps a cleaned key from being Base32: a character other than the letters A to Z,
    // the digits 2 to 7 and "=" padding at its end, or a length that no key has (with
    // padding, only the padding that fills the last group of eight).
    static KeyFault keyFault(const QString& cleaned);
    // The cleaned key without the "=" at its end.
    static QString unpadded(const QString& cleaned);
};
