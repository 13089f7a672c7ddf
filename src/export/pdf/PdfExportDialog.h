#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>

#include "export/pdf/PdfDocument.h"
#include "export/pdf/PdfExport.h"

class CustomButton;
class CustomCheckBox;
class PdfGraphics;
class QGroupBox;
class QLabel;
class QLineEdit;

// What the two PDF export windows share: the export's input, the document information
// fields, the document last built with its page drawn for the preview, and the file of the
// last export.
class PdfExportDialog : public QDialog
{
    Q_OBJECT

public:
    ~PdfExportDialog() override;

    // The file of the last export, the page drawn for the preview and the last document.
    QString f;
    QImage pBackPicture;
    std::unique_ptr<PdfDocument> pDocument;

    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtKeywords = nullptr;
    QLineEdit* txtSubtitle = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtTitel = nullptr;
    QLabel* Label1 = nullptr;
    CustomCheckBox* chkKomprimierung = nullptr;
    CustomButton* Button2 = nullptr;
    CustomButton* Button1 = nullptr;

    // Draws the page.
    virtual void PDFgen(PdfGraphics& g) = 0;

protected:
    PdfExportDialog(const PdfExportInput& input, QWidget* parent);

    // Makes the document the program's own, with the information fields unless they are
    // left out, compressed as chosen, and draws its page; keeps it and the page's picture.
    void build(std::unique_ptr<PdfDocument> document, bool information);

    PdfExportInput m_input;
};
