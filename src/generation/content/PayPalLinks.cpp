/*
 * Builds each PayPal link in one expression from the form it is given, without keeping state or
 * reporting errors. Typed texts pass percentEncoded() and amounts pass AmountFilter::payPal(),
 * while the address goes in unchanged and therefore must not end in a slash.
 */
#include "generation/content/PayPalLinks.h"

#include "generation/content/AmountFilter.h"
#include "generation/content/Escaping.h"

using Escaping::percentEncoded;

// "EUR" is also the default currency of the payment and donation forms, so the first row and a
// fresh form agree.
QStringList PayPalLinks::currencies()
{
    return {QStringLiteral("EUR"), QStringLiteral("AUD"), QStringLiteral("BRL"), QStringLiteral("GBP"),
            QStringLiteral("DKK"), QStringLiteral("HKD"), QStringLiteral("ILS"), QStringLiteral("JPY"),
            QStringLiteral("CAD"), QStringLiteral("MXN"), QStringLiteral("TWD"), QStringLiteral("NZD"),
            QStringLiteral("NOK"), QStringLiteral("PHP"), QStringLiteral("PLN"), QStringLiteral("RUB"),
            QStringLiteral("SEK"), QStringLiteral("CHF"), QStringLiteral("SGD"), QStringLiteral("THB"),
            QStringLiteral("CZK"), QStringLiteral("HUF"), QStringLiteral("USD")};
}

QString PayPalLinks::payment(const PayPalPayment& f)
{
    return f.address + QStringLiteral("/cgi-bin/webscr?business=") + percentEncoded(f.email)
           + QStringLiteral("&cmd=_xclick&amount=") + AmountFilter::payPal(f.amount) + QStringLiteral("&item_name=")
           + percentEncoded(f.item) + QStringLiteral("&currency_code=") + percentEncoded(f.currency)
           + QStringLiteral("&add=1");
}

// The parts are joined with + because arg() would take the "%2" and "%3" in the button name as
// places to fill.
QString PayPalLinks::donation(const PayPalDonation& f)
{
    // The button name at the end is stored encoded already.
    return f.address + QStringLiteral("/cgi-bin/webscr?cmd=_donations&business=") + percentEncoded(f.email)
           + QStringLiteral("&lc=DE&item_name=") + percentEncoded(f.description) + QStringLiteral("&item_number=")
           + percentEncoded(f.purpose) + QStringLiteral("&no_note=0&currency_code=") + percentEncoded(f.currency)
           + QStringLiteral("&bn=PP%2dDonationsBF%3abtn_donateCC_LG%2egif%3aNonHostedGuest");
}

QString PayPalLinks::me(const PayPalMe& f)
{
    // Name and amount are path segments here, so a "/" in the name must be encoded to stay within
    // its segment.
    return f.address + QLatin1Char('/') + percentEncoded(f.name) + QLatin1Char('/') + AmountFilter::payPal(f.amount);
}
