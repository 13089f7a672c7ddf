#include "widgets/IbanValidator.h"

#include "generation/content/BankTransfer.h"

IbanValidator::IbanValidator(QObject* parent)
    : QValidator(parent)
{
}

QString IbanValidator::grouped(const QString& characters)
{
    return BankTransfer::grouped(characters);
}

QValidator::State IbanValidator::validate(QString& input, int& pos) const
{
    QString characters;
    int beforeCaret = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c == QLatin1Char(' '))
            continue;
        // Only ASCII letters and digits: the case mapping would turn a dotless ı or a long ſ
        // into I and S, a different account.
        if (c.unicode() > 0x7F)
            return Invalid;
        const QChar upper = c.toUpper();
        const bool letter = upper >= QLatin1Char('A') && upper <= QLatin1Char('Z');
        const bool digit = upper >= QLatin1Char('0') && upper <= QLatin1Char('9');
        const int at = characters.size();
        // Country code (or "RF"), then the two check digits, then the account part.
        const bool fits = (at == 2 || at == 3) ? digit : (letter || digit);
        if (!fits || at >= MaximumCharacters)
            return Invalid;
        characters += upper;
        if (i < pos)
            ++beforeCaret;
    }
    input = grouped(characters);
    pos = beforeCaret == 0 ? 0 : beforeCaret + (beforeCaret - 1) / 4;
    return Acceptable;
}
