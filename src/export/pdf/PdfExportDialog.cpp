/*
 * Fills in a new document from the window's fields, draws its page and keeps both the document and
 * a preview picture. The derived window's PDFgen() runs twice for this, so it has to draw the same
 * page both times.
 */
#include "export/pdf/PdfExportDialog.h"

#include <QLineEdit>

#include "export/pdf/PdfGraphics.h"
#include "widgets/CustomCheckBox.h"

PdfExportDialog::PdfExportDialog(const PdfExportInput& input, QWidget* parent)
    : QDialog(parent)
    , m_input(input)
{
}

PdfExportDialog::~PdfExportDialog() = default;

void PdfExportDialog::build(std::unique_ptr<PdfDocument> document, bool information)
{
    document->Creator = PdfExport::versionText();
    document->Author = document->Creator;
    if (information) {
        document->Keywords = txtKeywords->text();
        document->Title = txtTitel->text();
        document->Subject = txtSubtitle->text();
    }
    document->Compressed = chkKomprimierung->isChecked();
    const auto page = [this](PdfGraphics& g) { PDFgen(g); };
    document->draw(page);
    // During the first PDFgen() run pDocument is still the previous document, or null at first;
    // during the second it is the new one.
    pDocument = std::move(document);

    // The page a second time, one pixel per point, for the preview.
    pBackPicture = PdfExport::pagePicture(*pDocument, page);
}
