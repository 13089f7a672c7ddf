#pragma once

#include "export/pdf/PdfExportDialog.h"

class Canvas;
class CustomCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The export of the code as a PDF page with the program's heading, the user's texts above
// and below the code, the code at a chosen size and a footer; or the code alone on the
// page. The page is rebuilt and previewed as the user edits (unless the live preview is
// switched off) and saved by the export button.
class frmPDF : public PdfExportDialog
{
    Q_OBJECT

public:
    explicit frmPDF(const PdfExportInput& input, QWidget* parent = nullptr);

    // Opens the window modally for the current code and returns at once; the window
    // deletes itself when it closes.
    static frmPDF* exportCode(QWidget* parent, const PdfExportInput& input = {});

    QFrame* Rectangle1 = nullptr;
    Canvas* Canvas1 = nullptr;
    Canvas* Canvas2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* txtHoehe = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtBreite = nullptr;
    QLabel* Label5 = nullptr;
    CustomCheckBox* chkZentriert = nullptr;
    CustomCheckBox* chkNurQR = nullptr;
    CustomCheckBox* chkErstellt = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPlainTextEdit* TextArea1 = nullptr;
    QPlainTextEdit* TextArea2 = nullptr;
    CustomCheckBox* chkLivevorschau = nullptr;
    CustomCheckBox* CheckBox1 = nullptr;

    // The code's size on the page in points: the last whole number from 1 to 9999 the
    // size fields held.
    int codeWidth() const { return m_width; }
    int codeHeight() const { return m_height; }

    void PDFgen(PdfGraphics& g) override;
    void Vorschau();
    void Button2_Pressed();

private:
    void CreateControls();
    void Event_Opening();
    void sizeChanged(QLineEdit* changed, QLineEdit* partner);
    void chkNurQR_ValueChanged();
    void livePreview();

    int m_width = 1;
    int m_height = 1;
    bool m_mirroring = false;
};
