/*
 * Turns the bank-transfer form into readable text and prepares a pasted IBAN for display.
 * pastedIban filters and measures the clipboard text first and only then hands the bare characters
 * to grouped, so blanks and hyphens in the pasted text never count towards the length limit.
 */
#include "generation/content/BankTransfer.h"

#include <QCoreApplication>
#include <QStringList>

QString BankTransfer::build(const BankTransferForm& f)
{
    return QStringList{
        QStringLiteral("Inhaber: ") + f.holder,
        QStringLiteral("IBAN: ") + f.iban,
        QStringLiteral("BIC: ") + f.bic,
        QStringLiteral("Verwendungszweck: ") + f.purpose,
        QStringLiteral("Betrag: ") + f.amount + QLatin1Char(' ') + f.currency,
    }
        .join(QStringLiteral("\r\n"));
}

QString BankTransfer::grouped(const QString& characters)
{
    QString result;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // The blank goes before the characters at index 4, 8, 12 and so on, so "DE893704" becomes
        // "DE89 3704" with no blank at either end. Blanks already in the input would be counted as
        // characters.
        if (i > 0 && i % 4 == 0)
            result += QLatin1Char(' ');
        result += characters.at(i);
    }
    return result;
}

PayloadResult BankTransfer::pastedIban(const QString& clipboard)
{
    QString characters;
    for (const QChar c : clipboard.toUpper()) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            characters += c;
    }
    PayloadResult result;
    if (characters.size() > MaximumIbanCharacters) {
        result.error = tr("Der Text in der Zwischenablage hat %1 Buchstaben und Ziffern; eine IBAN "
                          "hat höchstens %2. Er wurde nicht eingefügt.")
                           .arg(characters.size())
                           .arg(MaximumIbanCharacters);
        return result;
    }
    result.payload = grouped(characters);
    return result;
}
