// The line of text over the code, as the model holds it, on the preview (its controls are
// the text-line tab's, panels/TextLinePanel; its place and bound, PreviewLayout).
#include "mainwindow/PreviewLayout.h"
#include "mainwindow/Window1.h"

#include <QLabel>

#include "widgets/Canvas.h"

void Window1::Code_TextLineSet(const QrCodeModel::TextLine& line)
{
    // A change that puts the line somewhere (an arrow, the centring, a document) ends at the
    // bound without a note of its own.
    const bool moved = line.place != lblQRtext->pos() - Canvas1->BackdropPlace();
    m_layout->showLine(line);
    fitPreviewToLine(moved);
}
