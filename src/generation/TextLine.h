#pragma once

#include <QString>

// The line of text over the code: its letter case and letter spacing. Three texts take
// part: the input field (as typed), the stored text App::Werbetext1 (never spaced) and the
// label (what the line shows). The functions below take the stored text by reference and
// return the label's new text; none of them ever puts the shown, spaced form into the
// stored text or the input field, so switching spacing or case back and forth cannot pile
// up blanks.
//
// Use from the window:
//   input field changed           label = fieldChanged(field, Werbetext1, case, spacing box)
//   a case option became selected label = caseSelected(case, field, Werbetext1, spacing box)
//                                 (only on selection: the option losing it does nothing)
//   spacing box ticked / unticked label = Textabstand(Werbetext1, case, box)
//   line switched on              label = fieldChanged(...) as above; the input field keeps
//                                 the text as typed
class TextLine
{
public:
    enum class LetterCase { AsTyped, Lower, Upper };

    // The whole text in lower or upper case (no locale; "ß" becomes "SS"), or unchanged.
    static QString applyCase(const QString& text, LetterCase letterCase);

    // The characters of the text joined by one blank each ("Hallo" -> "H a l l o"). A
    // character is what the reader sees as one (an emoji with its skin tone, a letter with
    // its combining accent), so no blank lands inside one. A blank of the text counts as a
    // character like any other.
    static QString spaced(const QString& text);

    // Applies the chosen case to the stored text and returns the label text: the stored
    // text, spaced when spacing is on.
    static QString Textabstand(QString& stored, LetterCase letterCase, bool spacing);

    // The input field's text changed: it becomes the stored text and the label shows it in
    // the chosen case (spaced when the spacing box is ticked).
    static QString fieldChanged(const QString& fieldText, QString& stored, LetterCase letterCase, bool spacing);

    // A case option became selected: "as typed" goes back to the input field's text, lower
    // and upper case convert the stored text, which keeps the converted form.
    static QString caseSelected(LetterCase letterCase, const QString& fieldText, QString& stored, bool spacing);
};
