#pragma once

#include <QImage>

#include "dialogs/CommandWindow.h"

class Canvas;
class CustomButton;
class PagePanel;
class PictureButton;
class QLabel;
class QPlainTextEdit;

// The about window: product, version, build date and contact links on the main page, and
// pages on the program's pictures, its licences and its sounds, chosen by the buttons below.
// Esc leads back to the main page and closes the window from there.
class frmAbout : public CommandWindow
{
    Q_OBJECT

public:
    frmAbout();

    static frmAbout* instance();
    static void openModal();

    // The picture fitted into a box of that size without distortion: both sides scaled by the
    // smaller of the two ratios (a small picture grows), truncated to whole pixels, on an
    // opaque white ground. Empty for an empty picture, an empty box, or a side that would
    // come out below 1 or above 32767 pixels.
    static QImage ProportionalScale(const QImage& picture, qint64 width, qint64 height);

    PagePanel* PagePanel1 = nullptr;
    // page 0
    Canvas* Canvas1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblTitel = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblIntro = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblURLDeveloper = nullptr;
    QLabel* lblMailDeveloper = nullptr;
    QLabel* lblCodename = nullptr;
    QLabel* lblDatum = nullptr;
    // page 1
    Canvas* canKI = nullptr;
    QLabel* lblKI0 = nullptr;
    QLabel* lblKI = nullptr;
    // page 2
    QPlainTextEdit* TextArea1 = nullptr;
    QLabel* lblPlugin1 = nullptr;
    QLabel* lblPlugins = nullptr;
    QLabel* lblGSversion = nullptr;
    QLabel* lblURLMonkeybread = nullptr;
    Canvas* canKI1 = nullptr;
    // page 3
    Canvas* canKI2 = nullptr;
    QLabel* lblSoundTitel = nullptr;
    QLabel* lblSoundText = nullptr;
    // on the window
    CustomButton* Button2 = nullptr;
    PictureButton* PictureButton1 = nullptr;
    PictureButton* PictureButton2 = nullptr;
    PictureButton* PictureButton3 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void Event_Opening();

    void Button2_Pressed(CustomButton* sender);
    void PictureButton1_Pressed(PictureButton* sender);
    void PictureButton2_Pressed(PictureButton* sender);
    void PictureButton3_Pressed(PictureButton* sender);
    bool TextArea1_KeyDown(QPlainTextEdit* sender, QKeyEvent* key);

    // The link labels: hovered look with the tooltip of the moment, rest look, and the
    // address a press with the main button opens.
    void link_MouseEnter(QLabel* label);
    void link_MouseExit(QLabel* label);
    bool link_MouseDown(QLabel* label, Qt::MouseButton button);
};
