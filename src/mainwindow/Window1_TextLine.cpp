// The line of text over the code, as the model holds it, on the preview (its controls are
// the text-line tab's, panels/TextLinePanel).
#include "mainwindow/Window1.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "app/App.h"
#include "forms/ControlTable.h"
#include "widgets/Canvas.h"

namespace {

// The least height that shows a whole line of the text: the font's ascent and descent, and
// room for marks that reach beyond them (the dots over a capital in some fonts, a character
// taken from another font) on both sides, since the label centres the line.
int wholeLineHeight(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    const int beyond = std::max({0, -ink.top() - metrics.ascent(), ink.bottom() + 1 - metrics.descent()});
    // A pixel more on each side keeps the ink off the label's edges, which may be the
    // picture's edges.
    return metrics.ascent() + metrics.descent() + 2 * (beyond + 1);
}

// The least width that shows the whole line: the label centres the line by its advance,
// and marks may reach beyond it on either side (an italic's overhang, a wide emoji).
int wholeLineWidth(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(text);
    const QRect ink = metrics.boundingRect(text);
    const int beyond = std::max({0, -ink.left(), ink.right() + 1 - advance});
    return advance + 2 * (beyond + 1);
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
    lblQRtext->move(line.place + Canvas1->BackdropPlace());
    fitLineLabel();
    ControlTable::rememberGeometry(lblQRtext);
    lblQRtext->setVisible(line.enabled);
    fitPreviewToLine();
}

void Window1::fitLineLabel()
{
    // As wide as the code, the width the text field measures a new letter against; wider
    // where a larger font or a document made the line longer than that.
    const QImage code = Canvas1->Backdrop();
    int width = code.isNull() ? lblQRtext->width() : code.width();
    if (lblQRtext->isVisibleTo(Canvas1) || App::instance()->Code().textLine().enabled)
        width = std::max(width, wholeLineWidth(lblQRtext->font(), lblQRtext->text()));
    if (width != lblQRtext->width())
        lblQRtext->resize(width, lblQRtext->height());
}
