#pragma once

#include "export/embed/RasterEmbedDialog.h"

class Canvas;
class CustomButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class ToastControl;

// The export of the code as a Markdown image whose target is the picture itself, as
// Base64 JPEG: saved with a version comment, or only the image line copied.
class frmMD : public RasterEmbedDialog
{
    Q_OBJECT

public:
    explicit frmMD(const EmbedExportInput& input, QWidget* parent = nullptr);

    // Opens the window modally for the current code and returns at once; the window
    // deletes itself when it closes.
    static frmMD* exportCode(QWidget* parent, const EmbedExportInput& input = {});

    QLineEdit* txtAlt = nullptr;
    QLabel* lblAlttext = nullptr;
    QPlainTextEdit* txtCodeMD = nullptr;
    CustomButton* btnMDkopieren = nullptr;
    ToastControl* NotificationProvider1 = nullptr;
    Canvas* canHelpMD = nullptr;

    void btnMDkopieren_Pressed();
    void canHelpMD_MouseDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString document(const QString& base64) const override;
    const FileType* documentType() const override;

private:
    void CreateControls();
};
