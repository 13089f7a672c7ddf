#include "widgets/CharacterLimit.h"

#include <QStringView>

#include "generation/content/Characters.h"

CharacterLimit::CharacterLimit(int maximum, QObject* parent)
    : QValidator(parent)
    , m_maximum(maximum)
{
}

QValidator::State CharacterLimit::validate(QString& input, int& pos) const
{
    const qsizetype over = Characters::count(input) - m_maximum;
    if (over <= 0)
        return Acceptable;
    // What was just put in ends at the caret: the surplus goes from there backwards. With
    // the caret too near the start (text set by code), the end of the text goes instead.
    const QStringView before = QStringView(input).left(pos);
    const qsizetype characters = Characters::count(before);
    if (characters >= over) {
        const qsizetype keep = Characters::unitsOf(before, characters - over);
        input.remove(keep, pos - keep);
        pos = int(keep);
    } else {
        input = Characters::left(input, m_maximum);
        pos = int(input.size());
    }
    return Acceptable;
}
