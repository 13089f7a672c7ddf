/*
 * Supplies fixed rows of text for choice lists: currencies, map zooms, map and route services, map
 * styles and payment purposes. Each function builds a new list on every call and returns it by
 * value, so a caller may change its copy freely. The only shared data is a constant table of
 * purpose codes, which one function turns into display rows. The texts do not pass through tr(),
 * so they stay the same in either program language. Row order matters to code that works with row
 * numbers.
 */
#include "mainwindow/Window1_PagesData.h"

#include <QGuiApplication>
#include <QPixmap>

#include "assets/Assets.h"

namespace PagesData {

namespace {

// One table entry. Both pointers refer to string literals, which live as long as the program, so
// nothing is freed.
struct PurposeCode
{
    // Read as Latin-1 when the row is built, so it has to stay plain ASCII.
    const char* code;
    // Read as UTF-8, which the umlauts and the dash in some descriptions need.
    const char* description;
};

// ISO 20022 purpose codes with a German description; alphabetical, except that BENE
// stands before BECH.
// clang-format off
const PurposeCode kPurposeCodes[] = {
    {"ACCT", "Kontenmanagement"},
    {"ADVA", "Vorauszahlung"},
    {"AGRT", "Landwirtschaftliche Zahlung"},
    {"AIRB", "Flugreise"},
    {"ALMY", "Unterhaltszahlung"},
    {"ANNI", "Annuität"},
    {"AREN", "Forderungseingang"},
    {"BENE", "Arbeitslosen- oder Invaliditätsleistung"},
    {"BECH", "Kindergeld"},
    {"BEXP", "Geschäftsausgaben"},
    {"BONU", "Bonuszahlung (Lohn, Gehalt)"},
    {"BUSB", "Busreise"},
    {"CASH", "Bargeldtransaktionen (Ein-/Auszahlungen)"},
    {"CBFF", "Vermögenswirksame Leistungen"},
    {"CBFR", "Vermögenswirksame Leistungen"},
    {"CBLK", "Kartenclearing"},
    {"CBLQ", "Rücklastschrift – Sonstiger Grund"},
    {"CBTV", "Kabelfernsehen"},
    {"CCIR", "Zins-Währungsswap"},
    {"CCRD", "Kreditkartenzahlung"},
    {"CDBL", "Kreditkartenabrechnung"},
    {"CDCB", "Cashback"},
    {"CDCD", "Bargeldauszahlung am Automaten"},
    {"CDOC", "Originalgutschrift"},
    {"CDQC", "Bargeldähnliche Zahlung"},
    {"CFEE", "Stornogebühr"},
    {"CHAR", "Spende"},
    {"CLPR", "Tilgung eines Autokredits"},
    {"COLL", "Inkasso"},
    {"COMM", "Provision"},
    {"COMT", "Sammelzahlung für Verbraucher"},
    {"CORT", "Firmenüberweisung (nicht privat)"},
    {"COST", "Kosten"},
    {"CRED", "Kredit"},
    {"DCRD", "Debitkartenzahlung"},
    {"DEPT", "Einzahlung"},
    {"DIVI", "Dividende"},
    {"DNTS", "Zahnärztliche Leistungen"},
    {"ELEC", "Stromrechnung"},
    {"ENRG", "Energie"},
    {"FREX", "Devisengeschäft"},
    {"GDDS", "Warenkauf"},
    {"GDSV", "Kauf von Waren und Dienstleistungen"},
    {"GOVT", "Zahlung an Behörden"},
    {"GVEA", "Öffentlicher Dienst, Kategorie A"},
    {"HEDG", "Absicherungsgeschäft"},
    {"HLTC", "Häusliche Pflege"},
    {"HSPC", "Krankenhausbehandlung"},
    {"ICCP", "Unwiderrufliche Kreditkartenzahlung"},
    {"INTC", "Intercompany-Zahlungen (innerhalb eines Konzerns)"},
    {"INTE", "Zinsen"},
    {"LICG", "Lizenzgebühr"},
    {"LOAN", "Darlehen"},
    {"MTUP", "Mobilfunkguthaben"},
    {"OTHR", "Sonstiges"},
    {"PENS", "Rentenzahlung"},
    {"PRCP", "Preiszahlung"},
    {"RCON", "Abgleichszahlung"},
    {"RENT", "Miete"},
    {"RINP", "Ratenzahlung"},
    {"SALA", "Lohn- und Gehaltszahlung"},
    {"SECU", "Wertpapiere"},
    {"SSBE", "Leistung der Sozialversicherung"},
    {"SUBS", "Abonnement"},
    {"TAXS", "Steuerzahlung"},
    {"TELB", "Telefonrechnung"},
    {"TELI", "Telefonisch veranlasste Zahlung"},
    {"TRAD", "Handelsdienstleistungen"},
    {"TRFD", "Treuhandfonds"},
    {"UBIL", "Versorgungsleistungen"},
    {"VATX", "Umsatzsteuerzahlung"},
    {"WEBI", "Online veranlasste Zahlung"},
    {"WHLD", "Lohnsteuerabzug"},
};
// clang-format on

} // namespace

// EUR comes first; the rest is not sorted by code (CAD follows JPY), so a search must not assume
// that order.
QStringList currencies()
{
    return {"EUR", "AUD", "BRL", "GBP", "DKK", "HKD", "ILS", "JPY", "CAD", "MXN", "TWD", "NZD",
            "NOK", "PHP", "PLN", "RUB", "SEK", "CHF", "SGD", "THB", "CZK", "HUF", "USD"};
}

// The row number equals the zoom: row 0 is "Kein", row 15 reads "15", and the last is row 23. A
// row inserted in front would break that match.
QStringList zoomRows()
{
    QStringList rows{QStringLiteral("Kein")};
    for (int zoom = 1; zoom <= 23; ++zoom)
        rows << QString::number(zoom);
    return rows;
}

QStringList geoProviders()
{
    return {"Google Maps", "Apple Karten", "OpenStreetMap", "OpenFreeMap (NEU)"};
}

// Shares rows 0 and 1 with geoProviders(); rows 2 and 3 of that list have no counterpart here, so
// a row number cannot be carried over unchecked.
QStringList routeProviders()
{
    return {"Google Maps", "Apple Karten"};
}

QStringList mapStyles()
{
    return {"Positron", "Bright", "Liberty", "Dark", "Fiord", "3D"};
}

// Row 0 is blank, so table entry i lands in row i + 1: ACCT, entry 0, becomes row 1 as "ACCT –
// (Kontenmanagement)" plus two blanks. The code is the first four characters of each later row.
QStringList purposeCodeRows()
{
    QStringList rows{QString()};
    const int count = int(std::size(kPurposeCodes));
    for (int i = 0; i < count; ++i) {
        // Every row but the last ends in two blanks.
        rows << QStringLiteral("%1 \u2013 (%2)%3")
                    .arg(QLatin1String(kPurposeCodes[i].code), QString::fromUtf8(kPurposeCodes[i].description),
                         i + 1 < count ? QStringLiteral("  ") : QString());
    }
    return rows;
}

} // namespace PagesData
