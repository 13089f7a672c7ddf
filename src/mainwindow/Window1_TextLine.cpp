// The line of text over the code, as the model holds it, on the preview (its controls are
// the text-line tab's, panels/TextLinePanel).
#include "mainwindow/Window1.h"

#include <QLabel>

#include "mainwindow/ControlTable.h"

void Window1::Code_TextLineSet(const QrCodeModel::TextLine& line)
{
    // The label's height follows the font size; the place is its top left.
    if (line.font.pointSize() != lblQRtext->font().pointSize())
        lblQRtext->resize(lblQRtext->width(), line.font.pointSize() + 15);
    lblQRtext->setFont(line.font);
    lblQRtext->setText(line.text);
    ControlTable::setTextColor(lblQRtext, line.colour);
    lblQRtext->move(line.place);
    ControlTable::rememberGeometry(lblQRtext);
    lblQRtext->setVisible(line.enabled);
}
