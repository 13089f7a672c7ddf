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
class QPlainTextEdit;

// The export of the code as a PDF page with the program's heading, the user's texts above
// and below the code, the code at a chosen size and a footer; or the code alone on the
// page. The page is rebuilt and previewed as the user edits (unless the live preview is
// switched off) and saved by the export button.
class frmPDF : public QDialog
{
    Q_OBJECT

public:
    explicit frmPDF(const PdfExportInput& input, QWidget* parent = nullptr);
    ~frmPDF() override;

    // Opens the window modally for the current code and returns at once; the window
    // deletes itself when it closes.
    static frmPDF* exportCode(QWidget* parent, const PdfExportInput& input = {});

    // The file of the last export, the page drawn for the preview and the last document.
    QString f;
    QImage pBackPicture;
    std::unique_ptr<PdfDocument> pDocument;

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
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtKeywords = nullptr;
    QLineEdit* txtSubtitle = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtTitel = nullptr;
    QLabel* Label1 = nullptr;
    CustomCheckBox* chkErstellt = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPlainTextEdit* TextArea1 = nullptr;
    QPlainTextEdit* TextArea2 = nullptr;
    CustomCheckBox* chkLivevorschau = nullptr;
    CustomCheckBox* chkKomprimierung = nullptr;
    CustomCheckBox* CheckBox1 = nullptr;
    CustomButton* Button1 = nullptr;
    CustomButton* Button2 = nullptr;

    // The code's size on the page in points: the last whole number from 1 to 9999 the
    // size fields held.
    int codeWidth() const { return m_width; }
    int codeHeight() const { return m_height; }

    void PDFgen(PdfGraphics& g);
    void Vorschau();
    void Button2_Pressed();

private:
    void createControls();
    void Event_Opening();
    void sizeChanged(QLineEdit* changed, QLineEdit* partner);
    void chkNurQR_ValueChanged();
    void livePreview();

    PdfExportInput m_input;
    int m_width = 1;
    int m_height = 1;
    bool m_mirroring = false;
};
