#pragma once

#include "export/embed/EmbedDialog.h"

class Canvas;
class CustomButton;
class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;

// The export of the code as an SVG document that carries the raster picture as Base64
// JPEG: a quality choice with its character count, a stretched preview, and one button
// that builds the document and saves it.
class frmSVG2 : public EmbedDialog
{
    Q_OBJECT

public:
    explicit frmSVG2(const EmbedExportInput& input, QWidget* parent = nullptr);

    // Opens the window modally for the current code and returns at once; the window
    // deletes itself when it closes.
    static frmSVG2* exportCode(QWidget* parent, const EmbedExportInput& input = {});

    QGroupBox* GroupBox1 = nullptr;
    Canvas* Canvas1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    PictureButton* Button2 = nullptr;
    QLabel* lblBeschreibung = nullptr;
    CustomButton* Button1 = nullptr;
    QPlainTextEdit* txtCodeSVG = nullptr;

    void Button2_Pressed();

private:
    void createControls();
    void Event_Opening();
};
