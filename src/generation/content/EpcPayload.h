#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "generation/content/PayloadResult.h"

// What the EPC page holds.
struct EpcForm
{
    QString holder;     // name of the payee
    QString remittance; // remittance text
    QString iban;
    QString bic;
    QString amount;     // "12,50"; a point counts as the comma
    QString reference;  // creditor reference
    QString notice;     // information for the payer
    int purposeRow = 0; // row of purposeRows(); 0 is the empty row, -1 none selected

    bool operator==(const EpcForm&) const = default;
};

// The EPC payment code for a SEPA credit transfer: twelve lines joined by LF.
class EpcPayload
{
    Q_DECLARE_TR_FUNCTIONS(EpcPayload)

public:
    static constexpr int NoticeLimit = 70;
    static constexpr double MaximumAmount = 999999999.99; // the most a code may ask for
    static constexpr int MaximumCodeBytes = 331;          // the most a banking app reads

    // The 74 rows of the purpose-code box, the same in both languages: an empty row, then
    // "ACCT – (Kontenmanagement)  " and so on.
    static const QStringList& purposeRows();
    // The four-letter code of a row; empty for row 0 and -1.
    static QString purposeCode(int row);
    // The amount element: "EUR12.50", or empty for an amount of 0 or none.
    static QString amountElement(const QString& amount);

    // Refuses an unknown purpose row, an IBAN of more than 34 characters and an amount
    // above MaximumAmount. When both a
    // reference and a remittance text are given, only one may go into the code: the
    // reference is kept and the result's warning says so. A code over MaximumCodeBytes is
    // built, and the warning says so too.
    static PayloadResult build(const EpcForm& form);
    // The bytes the code holds: the payload in UTF-8, its line ends written as CR LF.
    static qsizetype codeBytes(const QString& payload);

    // True when the notice has reached its limit; the page then warns.
    static bool noticeFull(const QString& notice);
    static QString noticeFullTitle();   // "Eingabelänge"
    static QString noticeFullMessage(); // "Sie haben die maximale Eingabelänge von 70 Zeichen erreicht."
};
