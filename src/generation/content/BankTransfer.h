#pragma once

#include <QCoreApplication>
#include <QString>

#include "generation/content/PayloadResult.h"

// What the bank-transfer page holds.
struct BankTransferForm
{
    QString holder;
    QString iban;
    QString bic;
    QString purpose;
    QString amount;
    QString currency = QStringLiteral("EUR");
};

// The readable transfer text of the bank-transfer page and the IBAN helpers that it
// shares with the EPC page.
class BankTransfer
{
    Q_DECLARE_TR_FUNCTIONS(BankTransfer)

public:
    // The longest IBAN any country issues.
    static constexpr int MaximumIbanCharacters = 34;

    // Five lines with German labels in every language, joined by CR LF.
    static QString build(const BankTransferForm& form);

    // An IBAN taken from the clipboard: capitals, letters and digits only, grouped in
    // fours. A text with more than 34 letters and digits is refused, never cut; a text
    // without any gives an empty payload.
    static PayloadResult pastedIban(const QString& clipboard);
    // "DE89 3704 0044 …": blocks of four separated by single blanks.
    static QString grouped(const QString& characters);
};
