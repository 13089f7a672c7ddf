#pragma once

#include <QString>
#include <QStringList>

// What the Wi-Fi page holds.
struct WifiForm
{
    QString ssid;
    QString password;
    QString encryption = QStringLiteral("WPA/WPA2"); // a row of encryptionRows() or typed text
    bool hidden = false;
};

// The Wi-Fi network record "WIFI:T:…;S:…;P:…;H:…;".
class WifiPayload
{
public:
    // The rows of the encryption box, the same in both languages.
    static QStringList encryptionRows();
    // The record's type for an encryption text: "KEINE" gives "nopass", "WPA/WPA2" gives
    // "WPA" (both in any letter case); anything else stays as it is.
    static QString typeField(const QString& encryption);
    // Name and password escaped as scanners expect, so that a ";" in a password does not
    // end the field.
    static QString build(const WifiForm& form);
};
