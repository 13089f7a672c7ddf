#pragma once

#include "export/embed/RasterEmbedDialog.h"

class QPlainTextEdit;

// The export of the code as an SVG document that carries the raster picture as Base64
// JPEG: a quality choice with its character count, a fitted preview, and one button
// that builds the document and saves it.
class frmSVG2 : public RasterEmbedDialog
{
    Q_OBJECT

public:
    explicit frmSVG2(const EmbedExportInput& input, QWidget* parent = nullptr);

    // Opens the window modally for the current code and returns at once; the window
    // deletes itself when it closes.
    static frmSVG2* exportCode(QWidget* parent, const EmbedExportInput& input = {});

    QPlainTextEdit* txtCodeSVG = nullptr;

protected:
    QString document(const QString& base64) const override;
    const FileType* documentType() const override;
    QString leftOutNote() const override;

private:
    void CreateControls();
};
