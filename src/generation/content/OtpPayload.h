#pragma once

#include <QString>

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
public:
    static QString build(const OtpForm& form);
};
