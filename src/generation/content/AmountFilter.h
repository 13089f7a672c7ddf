#pragma once

#include <QString>

// The amount fields' filters: only digits and one decimal separator with at most two
// decimals get through ("1a2b" becomes "12", "12,345" becomes "12.34" or "12,34").
// A field applies its filter after every change and writes the result back only when it
// differs, so the second run that the write causes changes nothing.
class AmountFilter
{
public:
    // PayPal amounts: a point separates the decimals; a typed comma counts as the point.
    static QString payPal(const QString& text);
    // Bank amounts: a comma separates the decimals; a typed point counts as the comma.
    static QString bank(const QString& text);

    // The key filter of the EPC amount field, asked before a typed key reaches the field.
    enum class Key {
        Pass,        // the field handles the key
        Swallow,     // the key is dropped
        InsertPoint, // the key is dropped and a "." goes in at the caret instead
    };
    // key is the typed character; the control keys arrive as their character codes
    // (1 Home, 4 End, 8 Backspace, 9 Tab, 11/12 Page Up/Down, 13 Return, 27 Escape,
    // 28 to 31 the arrows, 127 Delete).
    static Key epcKey(const QString& text, int caret, QChar key);
};
