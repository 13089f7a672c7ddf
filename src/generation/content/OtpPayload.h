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
    static PayloadResult build(const OtpForm& form);

    // The key as authenticators read it: services show it in groups ("jbsw y3dp ehpk"), so
    // blanks and hyphens are dropped and the letters put in capitals.
    static QString cleanedSecret(const QString& typed);
    // True for a cleaned key of the letters A to Z and the digits 2 to 7, "=" padding only
    // at its end.
    static bool isBase32(const QString& cleaned);
};
