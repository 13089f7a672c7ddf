#pragma once

#include <QString>

// Escaping shared by the payload formats.
namespace Escaping {

// Puts a backslash before every character of special.
QString backslashed(const QString& value, const QString& special);

// Every line end (CR LF, CR or LF) replaced by the given text.
QString replaceLineEnds(const QString& value, const QString& replacement);

// Every line end as the two characters "\" and "n".
QString lineEndsAsBackslashN(const QString& value);

// The text as UTF-8, every byte but ASCII letters, digits and "-._~" written as "%XX",
// so that it cannot end or change a part of a URL.
QString percentEncoded(const QString& value);

} // namespace Escaping
