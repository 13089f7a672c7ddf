#pragma once

#include <QString>
#include <QStringList>

// What the three PayPal pages hold. address is the service's origin (scheme and host),
// a setting of the program.
struct PayPalPayment
{
    QString address = QStringLiteral("https://www.paypal.com");
    QString email;
    QString amount;
    QString item;
    QString currency = QStringLiteral("EUR");
};

struct PayPalDonation
{
    QString address = QStringLiteral("https://www.paypal.com");
    QString email;
    QString description;
    QString purpose;
    QString currency = QStringLiteral("EUR");
};

struct PayPalMe
{
    QString address = QStringLiteral("https://www.paypal.me");
    QString name;
    QString amount; // empty: the payer chooses
};

// The links of the PayPal pages. The generate and the test button of a page use the same
// link, so the browser opens exactly what the code holds. Every value from a field is
// percent-encoded and the amounts pass the amount filter, so no field can add or change a
// query parameter.
class PayPalLinks
{
public:
    // The rows of the currency boxes, "EUR" first.
    static QStringList currencies();

    static QString payment(const PayPalPayment& form);
    static QString donation(const PayPalDonation& form);
    static QString me(const PayPalMe& form);
};
