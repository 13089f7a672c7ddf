#pragma once

#include <QString>

class RaziduzoSettings;

// The function code that opens features still under test. The program never holds it in
// clear: the setting keeps a salt and the SHA-256 of salt and lower-cased code, written
// "<salt>$<hex digest>", so an entry is tested by hashing it the same way.
namespace BetaCode {

// The settings key, and the value that holds when the settings file has none.
QString settingsKey();
QString defaultValue();

// The stored form of a code under a salt.
QString stored(const QString& code, const QString& salt);

// True when the entry is the code of the stored form, in any letter case; blanks count.
// A malformed stored form accepts nothing.
bool matches(const QString& entry, const QString& storedForm);

// The stored form the program uses now: the setting, or the default without one (or
// without a store).
QString current(RaziduzoSettings* settings);

} // namespace BetaCode
