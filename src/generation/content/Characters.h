#pragma once

#include <QString>
#include <QStringView>

// Lengths as the user counts them: one character per code point, so an emoji beyond the
// basic plane (two UTF-16 units) counts one, and no cut leaves half of it behind. Half a
// pair would reach a reader as "?".
namespace Characters {

qsizetype count(QStringView text);
// The UTF-16 length of the first `characters` characters (all of the text when shorter).
qsizetype unitsOf(QStringView text, qsizetype characters);
// The first `characters` characters.
QString left(const QString& text, qsizetype characters);

} // namespace Characters
