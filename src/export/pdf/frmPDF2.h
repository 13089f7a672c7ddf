#pragma once

#include <QImage>
#include <QSize>

#include "export/pdf/PdfExportDialog.h"

class Canvas;
class CustomCheckBox;
class QFrame;
class QGroupBox;
class QLabel;

// The export of the code as a PDF whose one page is exactly the code: one point per pixel,
// with title, description and keywords as the document's information.
class frmPDF2 : public PdfExportDialog
{
    Q_OBJECT

public:
    explicit frmPDF2(const PdfExportInput& input, QWidget* parent = nullptr);

    // Opens the window modally for the current code and returns at once; the window
    // deletes itself when it closes.
    static frmPDF2* exportCode(QWidget* parent, const PdfExportInput& input = {});

    QGroupBox* GroupBox1 = nullptr;
    Canvas* Canvas1 = nullptr;
    QFrame* Separator1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblBreite = nullptr;
    QLabel* lblHoehe = nullptr;
    QFrame* Separator2 = nullptr;
    QLabel* Label6 = nullptr;
    CustomCheckBox* CheckBox2 = nullptr;

    void PDFgen(PdfGraphics& g) override;
    void Vorschau();
    void Button2_Pressed();

    // "#.##": at most two decimals, rounded, no trailing zeros and no zero before the
    // decimal separator, in the user's number format.
    static QString centimetres(double pixels);

private:
    void CreateControls();
    void Event_Opening();
    // The picture's size in pixels and the page's in centimetres.
    void showPageSize(const QSize& picture);

    // The snapshot of the last build, drawn on its page.
    QImage m_code;
};
