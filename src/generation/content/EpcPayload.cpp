/*
 * Builds the text of the payment code from the form. build() first refuses what cannot go into a
 * code, then brings each field onto a single line and into its length, and joins the elements in a
 * fixed order. Refusals set an error and leave the payload unset; a dropped remittance text or an
 * overlong code sets a warning beside a finished payload. The amount passes through amountValue()
 * both for the limit and for its element, so both judge the same number. The purpose rows serve as
 * the list to show and as the source of the code.
 */
#include "generation/content/EpcPayload.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "generation/QrEncoder.h"
#include "generation/content/BankTransfer.h"
#include "generation/content/Characters.h"
#include "generation/content/Escaping.h"

namespace {

// One line per element: a line break inside a value would move every later element.
QString oneLine(const QString& value)
{
    return Escaping::replaceLineEnds(value, QStringLiteral(" "));
}

QString trimmedCut(const QString& value, qsizetype length)
{
    // Trimmed before the cut, so blanks at the start do not use up the permitted length.
    return Characters::left(oneLine(value).trimmed(), length);
}

// The leading decimal number of the amount, a comma counting as the point; 0 without one.
double amountValue(const QString& amount)
{
    // Every part of the pattern is optional, so it matches any text and the captured number may be
    // empty. "12,50 Euro" has become "12.50 Euro" by then and gives 12.5; "Euro" gives an empty
    // text and so 0.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d*(?:\\.\\d*)?)"));
    QString text = amount;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QString number = leading.match(text).captured(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

// The position of a row is its identity: the form holds it and EpcFile stores it as a number.
// Inserting or reordering entries would give saved files another purpose, so a new entry belongs
// at the end. The list is built on the first call and shared afterwards.
const QStringList& EpcPayload::purposeRows()
{
    static const QStringList rows = [] {
        // clang-format off
        static const char* const entries[][2] = {
            {"ACCT", "Kontenmanagement"},          {"ADVA", "Vorauszahlung"},
            {"AGRT", "Landwirtschaft"},            {"AIRB", "Luftverkehr"},
            {"ALMY", "Unterhaltszahlung"},         {"ANNI", "Rentenversicherung"},
            {"AREN", "Forderungsbuchung"},         {"BENE", "Arbeitslosengeld"},
            {"BECH", "Kindergeld"},                {"BEXP", "Geschäftsreise"},
            {"BONU", "Bonuszahlung"},              {"BUSB", "Busverkehr"},
            {"CASH", "Barauszahlung"},             {"CBFF", "Vermögenswirksame Leistungen"},
            {"CBFR", "Vermögenswirksame Leistungen"}, {"CBLK", "Kartenabrechnung"},
            {"CBLQ", "Kartenabrechnung Liquidität"}, {"CBTV", "Kabelfernsehen"},
            {"CCIR", "Zinsswap"},                  {"CCRD", "Kreditkartenzahlung"},
            {"CDBL", "Kreditkartenrechnung"},      {"CDCB", "Kartenzahlung mit Bargeld"},
            {"CDCD", "Bargeld per Karte"},         {"CDOC", "Dokumenteninkasso"},
            {"CDQC", "Bargeldähnliche Kartenzahlung"}, {"CFEE", "Stornogebühr"},
            {"CHAR", "Spende"},                    {"CLPR", "Autokredit"},
            {"COLL", "Einzug"},                    {"COMM", "Provision"},
            {"COMT", "Sammelzahlung"},             {"CORT", "Handelsabwicklung"},
            {"COST", "Kosten"},                    {"CRED", "Kreditzahlung"},
            {"DCRD", "Debitkartenzahlung"},        {"DEPT", "Einzahlung"},
            {"DIVI", "Dividende"},                 {"DNTS", "Zahnarztleistungen"},
            {"ELEC", "Stromrechnung"},             {"ENRG", "Energie"},
            {"FREX", "Devisengeschäft"},           {"GDDS", "Warenkauf"},
            {"GDSV", "Waren und Dienstleistungen"}, {"GOVT", "Zahlung an Behörden"},
            {"GVEA", "Staatliche Leistung"},       {"HEDG", "Absicherungsgeschäft"},
            {"HLTC", "Gesundheitsleistung"},       {"HSPC", "Krankenhausleistung"},
            {"ICCP", "Unwiderrufliche Kreditkartenzahlung"}, {"INTC", "Konzerninterne Zahlung"},
            {"INTE", "Zinsen"},                    {"LICG", "Lizenzgebühr"},
            {"LOAN", "Darlehen"},                  {"MTUP", "Handyguthaben"},
            {"OTHR", "Sonstige Zahlungen"},        {"PENS", "Rentenzahlung"},
            {"PRCP", "Kaufpreiszahlung"},          {"RCON", "Rückzahlung"},
            {"RENT", "Miete"},                     {"RINP", "Ratenzahlung"},
            {"SALA", "Gehalt"},                    {"SECU", "Wertpapiere"},
            {"SSBE", "Sozialversicherungsleistung"}, {"SUBS", "Abonnement"},
            {"TAXS", "Steuerzahlung"},             {"TELB", "Telekommunikationsrechnung"},
            {"TELI", "Telefonisch veranlasste Zahlung"}, {"TRAD", "Handel"},
            {"TRFD", "Treuhandfonds"},             {"UBIL", "Versorgungsleistungen"},
            {"VATX", "Umsatzsteuer"},              {"WEBI", "Online veranlasste Zahlung"},
            {"WHLD", "Lohnsteuerabzug"},
        };
        // clang-format on
        QStringList list{QString()};
        // The empty row comes first, so the first entry, "ACCT", is row 1 and the last, "WHLD",
        // row 73. Each row must begin with its four-letter code, because purposeCode() cuts it
        // from there.
        for (const auto& [code, description] : entries)
            list << QString::fromUtf8(code) + QStringLiteral(" \u2013 (") + QString::fromUtf8(description)
                        + QStringLiteral(")  ");
        list.last().chop(2); // the last row has no trailing blanks
        return list;
    }();
    return rows;
}

QString EpcPayload::purposeCode(int row)
{
    // Row 0 and -1 both mean no purpose; the upper bound keeps at() inside the list.
    if (row <= 0 || row >= purposeRows().size())
        return {};
    return purposeRows().at(row).left(4).trimmed().toUpper();
}

QString EpcPayload::amountElement(const QString& amount)
{
    const double value = amountValue(amount);
    // A missing, zero or negative amount leaves the element empty, and the payer enters the sum.
    if (!(value > 0))
        return {};
    // QString::number() writes a point whatever the locale, so "12,5" becomes "12.50"; 0,004
    // becomes "0.00".
    const QString text = QString::number(value, 'f', 2);
    // A value that rounds to nothing asks for no amount.
    return text == QLatin1String("0.00") ? QString() : QStringLiteral("EUR") + text;
}

PayloadResult EpcPayload::build(const EpcForm& f)
{
    PayloadResult result;
    // -1 is accepted and gives an empty purpose element, just as row 0 does.
    if (f.purposeRow < -1 || f.purposeRow >= purposeRows().size()) {
        result.error = tr("Der gewählte Zweckcode ist unbekannt.");
        return result;
    }
    // Compared before rounding: 999999999,99 passes, while 999999999,992 is refused although two
    // decimals would bring it back to the limit. The limit is also written out in the message and
    // must be changed there with MaximumAmount.
    if (amountValue(f.amount) > MaximumAmount) {
        result.error = tr("Der Betrag ist zu hoch: Ein EPC-QR-Code fordert höchstens 999999999,99 Euro an.");
        return result;
    }
    // Line ends become blanks first, so removing the blanks takes both away: "DE12 3456" becomes
    // "DE123456". The length is tested after that, so blanks between groups do not count. An
    // overlong IBAN is refused, not cut like the text fields, since a cut one would no longer be
    // the number entered.
    QString iban = oneLine(f.iban).trimmed();
    iban.remove(QLatin1Char(' '));
    if (iban.size() > BankTransfer::MaximumIbanCharacters) {
        result.error = tr("Die IBAN hat %1 Zeichen; eine IBAN hat höchstens %2.")
                           .arg(iban.size())
                           .arg(BankTransfer::MaximumIbanCharacters);
        return result;
    }
    const QString reference = oneLine(f.reference).trimmed();
    const QString remittance = oneLine(f.remittance).trimmed();
    QString referenceElement;
    QString remittanceElement;
    // Tested after trimming, so a reference of nothing but blanks does not displace the remittance
    // text.
    if (!reference.isEmpty()) {
        referenceElement = Characters::left(reference, 25);
        if (!remittance.isEmpty())
            result.warning = tr("Referenz und Verwendungszweck schließen sich aus. Der Code enthält die "
                                "Referenz, der Verwendungszweck wurde weggelassen.");
    } else {
        remittanceElement = Characters::left(remittance, 140);
    }
    // A reader knows an element by its line, so the order is fixed and an empty element still
    // keeps its line. Without a notice the payload therefore ends with a line feed.
    const QStringList elements = {
        QStringLiteral("BCD"),
        QStringLiteral("002"),
        QStringLiteral("1"),
        QStringLiteral("SCT"),
        oneLine(f.bic).trimmed(),
        trimmedCut(f.holder, 70),
        iban,
        amountElement(f.amount),
        purposeCode(f.purposeRow),
        referenceElement,
        remittanceElement,
        trimmedCut(f.notice, NoticeLimit),
    };
    result.payload = elements.join(QLatin1Char('\n'));
    // Banking apps refuse a longer code; the long fields can reach it together.
    const qsizetype bytes = codeBytes(result.payload);
    if (bytes > MaximumCodeBytes) {
        const QString tooLong = tr("Der Code ist %1 Bytes lang; Banking-Apps lesen EPC-QR-Codes nur bis %2 Bytes. "
                                   "Kürzen Sie Kontoinhaber, Verwendungszweck oder Hinweis.")
                                    .arg(bytes)
                                    .arg(MaximumCodeBytes);
        // Both warnings can apply to one code; the second is appended so that the first is not
        // lost.
        result.warning = result.warning.isEmpty() ? tooLong : result.warning + QLatin1Char(' ') + tooLong;
    }
    return result;
}

qsizetype EpcPayload::codeBytes(const QString& payload)
{
    // Measured on the text as QrEncoder prepares it, not on the payload itself: the eleven line
    // ends count two bytes each as CR LF, and a letter such as "ä" counts two in UTF-8.
    return QrEncoder::prepare(payload).toUtf8().size();
}

bool EpcPayload::noticeFull(const QString& notice)
{
    // Counts the notice as typed, while build() trims it first, so blanks at either end count here
    // but not in the code.
    return Characters::count(notice) == NoticeLimit;
}

QString EpcPayload::noticeFullTitle()
{
    return tr("Eingabelänge");
}

QString EpcPayload::noticeFullMessage()
{
    // The 70 is written out in the text and must follow NoticeLimit.
    return tr("Sie haben die maximale Eingabelänge von 70 Zeichen erreicht.");
}
