#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>

#include "export/pdf/PdfDocument.h"
#include "export/pdf/PdfExport.h"

class Canvas;
class CustomButton;
class CustomCheckBox;
class PdfGraphics;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

// The export of the code as a PDF whose one page is exactly the code: one point per pixel,
// with title, description and keywords as the document's information.
class frmPDF2 : public QDialog
{
    Q_OBJECT

public:
    explicit frmPDF2(const PdfExportInput& input, QWidget* parent = nullptr);
    ~frmPDF2() override;

    // Opens the window modally for the current code and returns at once; the window
    // deletes itself when it closes.
    static frmPDF2* exportCode(QWidget* parent, const PdfExportInput& input = {});

    QString f;
    QImage pBackPicture;
    std::unique_ptr<PdfDocument> pDocument;

    QGroupBox* GroupBox1 = nullptr;
    Canvas* Canvas1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtKeywords = nullptr;
    QLineEdit* txtSubtitle = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtTitel = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Separator1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblBreite = nullptr;
    QLabel* lblHoehe = nullptr;
    QFrame* Separator2 = nullptr;
    QLabel* Label6 = nullptr;
    CustomCheckBox* chkKomprimierung = nullptr;
    CustomCheckBox* CheckBox2 = nullptr;
    CustomButton* Button2 = nullptr;
    CustomButton* Button1 = nullptr;

    void PDFgen(PdfGraphics& g);
    void Vorschau();
    void Button2_Pressed();

    // "#.##": at most two decimals, rounded, no trailing zeros and no zero before the
    // decimal separator, in the user's number format.
    static QString centimetres(double pixels);

private:
    void createControls();
    void Event_Opening();

    PdfExportInput m_input;
};
