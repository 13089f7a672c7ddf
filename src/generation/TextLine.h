#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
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

    // The largest side of the picture of a code with its line: the side of the largest code
    // (177 modules and a border of 10 on each side, 40 pixels a module). A picture no larger
    // than the largest bare code fits every limit that the largest code fits.
    static constexpr int LargestPictureSide = 7880;

    // Where the line may lie, around a code of the given size (the code's top left at 0, 0):
    // it may leave the code by no more than the code's own size on each side, and never so
    // far that the picture holding code and line grows beyond LargestPictureSide.
    static QRect reach(const QSize& code);
    // The place nearest to `place` at which a line of the given size lies within reach of
    // the code; a line larger than the reach starts at its top left.
    static QPoint boundedPlace(const QPoint& place, const QSize& line, const QSize& code);
};
