#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "generation/PreviewCheck.h"
#include "generation/QrCodeModel.h"

class Canvas;
class QLabel;
class QWidget;

// Where the code, the room around it and the text line lie on the preview sheet, and the
// one rule for the line: whenever the line is on, it lies whole within its reach around
// the code (TextLine::reach). Every change of the line (its text, font, size, style,
// spacing, place, a document, a template) and every new picture of the code (payload,
// level, scale, border) ends in fitToLine(), which brings the line inward where it no
// longer fits its place (a line switched off too, silently); a line that fits nowhere leaves the picture unmade (the preview then
// shows the code alone), and every route that hands the picture out refuses it.
//
// The logo lies on the code: whatever its size against the code's, the logo canvas shows
// no more of itself than lies over the code, never over the room made for the line.
class PreviewLayout
{
public:
    // `content` is the window's content area, in whose width the code is centred; `preview`
    // the code canvas, `line` the text line and `logo` the logo canvas inside it. The code's
    // top is where the preview starts.
    PreviewLayout(QWidget* content, Canvas* preview, QLabel* line, QWidget* logo);

    // How fitToLine() found the line.
    enum class LineFit {
        Whole,       // off, or whole where it lay
        BroughtIn,   // moved inward so that it is whole
        FitsNowhere, // larger than its reach: no picture holds it whole
    };

    // The label takes the line as the model holds it: its text, font, colour and place, and
    // a size that holds its glyphs whole.
    void showLine(const QrCodeModel::TextLine& line);
    // The label is at least as wide as its glyphs, so it never cuts them; otherwise as wide
    // as the code, the width the text field measures a new letter against.
    void fitLineLabel(bool lineOn);
    // Applies the line's rule, then grows the preview around the code as far as the line
    // reaches, on every side, so the line is whole on screen and in every picture taken
    // from it. What lies on the preview keeps its place on the code.
    LineFit fitToLine();
    // The preview at the code's own size again, the code where it was.
    void dropRoom();
    // The logo canvas shows what of it lies over the code, after any change of its size or
    // place or of the code (fitToLine() does it too).
    void clipLogoToCode();

    // Where the code's top left lies on the preview's sheet without room around it: centred
    // in the content area's width (a code wider than the sheet starts at its left edge, from where it
    // scrolls), at the preview's top.
    QPoint codeHome(const QSize& code) const;
    // The room the line needs around the code on show, in the code's background colour.
    PreviewCheck::Room room(const QColor& background) const;
    // The place nearest to `place` (on the code) at which the line lies within its reach.
    QPoint boundedLinePlace(const QPoint& place) const;
    // True when the picture as drawn can be made: the line, where it is on, is whole within
    // its reach, and the picture within the one picture limit.
    bool pictureCanBeMade() const;
    // True while the line is on and larger than its reach (as the last fitToLine() found).
    bool lineFitsNowhere() const;

private:
    // The line's rectangle on the code's coordinates (the code's top left at 0, 0); the
    // line's bound holds it whole.
    QRect lineOnCode() const;
    // What of the label the line's ink takes (across, the text as drawn; down, the label),
    // in the label's coordinates, and on the code's: the picture grows around the code by
    // this, not by the label, which is at least as wide as the code. Empty without ink.
    QRect lineInk() const;
    QRect inkOnCode() const;
    QSize codeSize() const;
    void moveCodeOnCanvas(const QPoint& corner);

    QWidget* m_content;
    Canvas* m_preview;
    QLabel* m_line;
    QWidget* m_logo;
    // The preview's top on the sheet as it was made; the code keeps it unless the room
    // above it needs more.
    const int m_codeTop;
    LineFit m_fit = LineFit::Whole;
};
