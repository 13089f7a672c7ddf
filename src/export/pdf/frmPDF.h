#pragma once

#include <QRectF>
#include <QSize>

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

    // The code's size asked for in points, as the size fields show it: the last whole
    // number from 1 to 9999 typed into one of them, and the other side by the picture's
    // proportions, both sides within 9999.
    int codeWidth() const { return qMax(1, qRound(m_width)); }
    int codeHeight() const { return qMax(1, qRound(m_height)); }
    // Where the code lies on the page: the size asked for, scaled down to the room the
    // page has for it where it is larger. The text below the code reaches belowDepth
    // points under its first baseline and keeps clear of the footer.
    QRectF codeRect(double belowDepth) const;

    void PDFgen(PdfGraphics& g) override;
    void Vorschau();
    void Button2_Pressed();

private:
    void CreateControls();
    void Event_Opening();
    void sizeChanged(QLineEdit* changed, QLineEdit* partner);
    // The one way the asked size is set: both sides within the fields' bound.
    void askSize(double width, double height);
    void chkNurQR_ValueChanged();
    void livePreview();

    // Of the size asked for; the picture's proportions.
    double m_width = 1;
    double m_height = 1;
    QSize m_picture{1, 1};
    bool m_mirroring = false;
};
