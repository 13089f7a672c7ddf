#pragma once

#include <QValidator>

// Holds a line field to at most `maximum` characters as the user counts them (an emoji is
// one), where the field's own length limit counts UTF-16 units and would split an emoji in
// two. Typed or pasted text that does not fit is cut at the caret, at a character boundary,
// so the text after the caret stays.
class CharacterLimit : public QValidator
{
    Q_OBJECT

public:
    CharacterLimit(int maximum, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    int m_maximum;
};
