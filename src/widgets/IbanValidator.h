#pragma once

#include <QValidator>

// Input rule of the IBAN fields and of the EPC reference field: two letters or digits,
// two digits, then letters or digits, 34 characters at most (the longest IBAN), shown in
// capitals in groups of four separated by single blanks, as banks print them. Blanks
// typed or pasted are dropped and the groups laid out again; any other character is
// refused. An ISO 11649 creditor reference ("RF" and two check digits) fits the same
// rule.
class IbanValidator : public QValidator
{
    Q_OBJECT

public:
    static constexpr int MaximumCharacters = 34;

    explicit IbanValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // The characters of a text in groups of four ("DE89 3704 0044 …").
    static QString grouped(const QString& characters);
};
