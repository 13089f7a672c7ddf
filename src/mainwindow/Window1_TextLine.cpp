// The line of text over the code, as the model holds it, on the preview (its controls are
// the text-line tab's, panels/TextLinePanel).
#include "mainwindow/Window1.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "forms/ControlTable.h"

namespace {

// The least height that shows a whole line of the text: the font's ascent and descent, and
// room for marks that reach beyond them (the dots over a capital in some fonts, a character
// taken from another font) on both sides, since the label centres the line.
int wholeLineHeight(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    const int beyond = std::max({0, -ink.top() - metrics.ascent(), ink.bottom() + 1 - metrics.descent()});
    return metrics.ascent() + metrics.descent() + 2 * beyond;
}

} // namespace

void Window1::Code_TextLineSet(const QrCodeModel::TextLine& line)
{
    // The label's height follows the font size; the place is its top left. A line on show
    // is never lower than its glyphs need: the label centres the line, and a lower one
    // would cut the dots above and the descenders below.
    int height = lblQRtext->height();
    if (line.font.pointSize() != lblQRtext->font().pointSize())
        height = line.font.pointSize() + 15;
    if (line.enabled)
        height = std::max(height, wholeLineHeight(line.font, line.text));
    if (height != lblQRtext->height())
        lblQRtext->resize(lblQRtext->width(), height);
    lblQRtext->setFont(line.font);
    lblQRtext->setText(line.text);
    ControlTable::setTextColor(lblQRtext, line.colour);
    lblQRtext->move(line.place);
    ControlTable::rememberGeometry(lblQRtext);
    lblQRtext->setVisible(line.enabled);
    fitPreviewToLine();
}
