// The line of text over the code, as the model holds it, on the preview (its controls are
// the text-line tab's, panels/TextLinePanel).
#include "mainwindow/Window1.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "mainwindow/ControlTable.h"

void Window1::Code_TextLineSet(const QrCodeModel::TextLine& line)
{
    // The label's height follows the font size; the place is its top left. A line on show
    // is never lower than its font's line: the label centres that line, and a taller line
    // would lose the descenders at the bottom.
    int height = lblQRtext->height();
    if (line.font.pointSize() != lblQRtext->font().pointSize())
        height = line.font.pointSize() + 15;
    if (line.enabled)
        height = std::max(height, QFontMetrics(line.font).height());
    if (height != lblQRtext->height())
        lblQRtext->resize(lblQRtext->width(), height);
    lblQRtext->setFont(line.font);
    lblQRtext->setText(line.text);
    ControlTable::setTextColor(lblQRtext, line.colour);
    lblQRtext->move(line.place);
    ControlTable::rememberGeometry(lblQRtext);
    lblQRtext->setVisible(line.enabled);
}
