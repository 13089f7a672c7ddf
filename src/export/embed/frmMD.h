#pragma once

#include "export/embed/EmbedDialog.h"

class Canvas;
class CustomButton;
class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class ToastControl;

// The export of the code as a Markdown image whose target is the picture itself, as
// Base64 JPEG: saved with a version comment, or only the image line copied.
class frmMD : public EmbedDialog
{
    Q_OBJECT

public:
    explicit frmMD(const EmbedExportInput& input, QWidget* parent = nullptr);

    // Opens the window modally for the current code and returns at once; the window
    // deletes itself when it closes.
    static frmMD* exportCode(QWidget* parent, const EmbedExportInput& input = {});

    QGroupBox* GroupBox1 = nullptr;
    Canvas* Canvas1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    PictureButton* Button2 = nullptr;
    QLabel* lblBeschreibung = nullptr;
    QLineEdit* txtAlt = nullptr;
    QLabel* lblAlttext = nullptr;
    CustomButton* Button1 = nullptr;
    QPlainTextEdit* txtCodeMD = nullptr;
    CustomButton* btnMDkopieren = nullptr;
    ToastControl* NotificationProvider1 = nullptr;
    Canvas* canHelpMD = nullptr;

    void Button2_Pressed();
    void btnMDkopieren_Pressed();
    void canHelpMD_MouseDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void Event_Opening();
};
