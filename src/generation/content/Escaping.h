#pragma once

#include <QString>

// Backslash escaping shared by the payload formats.
namespace Escaping {

// Puts a backslash before every character of special.
QString backslashed(const QString& value, const QString& special);

// Every line end (CR LF, CR or LF) as the two characters "\" and "n".
QString lineEndsAsBackslashN(const QString& value);

} // namespace Escaping
