#pragma once

#include "mainwindow/panels/DesignPanel.h"

class Canvas;
class CustomButton;
class CustomCheckBox;
class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class UpDownArrows;

// The logo tab: the picture on the code, its size and its place.
class LogoPanel : public DesignPanel
{
    Q_OBJECT

public:
    explicit LogoPanel(QWidget* parent = nullptr);
    // Makes the panel's controls below the window's content area `root`.
    void createControls(QWidget* root);

    // True while the logo is kept on the middle of the code as it grows or shrinks.
    bool keepsLogoCentred() const;
    // The captions of the two sliders, from their values.
    void showSliderCaptions();
    // How many built-in templates the popup offers, in the program's language.
    void showTemplateCount(const QString& language);

private:
    QLabel* lblPfad = nullptr;               // the chosen picture's path, as typed
    QSlider* sliderPixelCanvas2 = nullptr;   // logo size
    QLabel* lblPixelCanvas2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;          // logo position
    QLabel* lblPixel = nullptr;
    QSlider* sliderPixel = nullptr;          // pixels per click
    PictureButton* PushButton9 = nullptr;    // up
    PictureButton* PushButton10 = nullptr;   // down
    PictureButton* PushButton11 = nullptr;   // right
    PictureButton* PushButton12 = nullptr;   // left
    PictureButton* PushButton13 = nullptr;   // centre
    Canvas* canHelpLogo = nullptr;
    QComboBox* popIcon = nullptr;            // built-in logo templates
    QLabel* lblLogovorlagen = nullptr;
    QLabel* lblVorlagenzaehler = nullptr;
    UpDownArrows* UpDownPixelCanvas2 = nullptr;
    CustomCheckBox* CheckBox2 = nullptr;     // logo on/off
    CustomCheckBox* chkCenter = nullptr;
    CustomButton* pbBildauswaehlen = nullptr;
    CustomButton* pbBildloeschen = nullptr;
    CustomCheckBox* chkChecker = nullptr;    // re-check on every change of the logo's size
    CustomButton* btnAutoCheck = nullptr;
    Canvas* canHelpLogo1 = nullptr;
    Canvas* canPromptGen = nullptr;

    void lblPfad_MouseEnter(QLabel* sender); // also lblVorlagenzaehler_MouseEnter
    bool canPromptGen_MouseDown(Canvas* sender, int x, int y);

    // Slots for the logo's work, which comes with a later feature; bound, and empty until then.
    void sliderPixelCanvas2_ValueChanged(QSlider* sender);
    void sliderPixel_ValueChanged(QSlider* sender);
    void PushButton9_Pressed(PictureButton* sender);
    void PushButton10_Pressed(PictureButton* sender);
    void PushButton11_Pressed(PictureButton* sender);
    void PushButton12_Pressed(PictureButton* sender);
    void PushButton13_Pressed(PictureButton* sender);
    bool canHelpLogo_MouseDown(Canvas* sender, int x, int y);
    void canHelpLogo_MouseEnter(Canvas* sender);
    void popIcon_SelectionChanged(QComboBox* sender, int row);
    void UpDownPixelCanvas2_DownPressed(UpDownArrows* sender);
    void UpDownPixelCanvas2_UpPressed(UpDownArrows* sender);
    void CheckBox2_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void chkCenter_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void pbBildauswaehlen_Pressed(CustomButton* sender);
    void pbBildloeschen_Pressed(CustomButton* sender);
    void btnAutoCheck_Pressed(CustomButton* sender);
    bool canHelpLogo1_MouseDown(Canvas* sender, int x, int y);
    void canHelpLogo1_MouseEnter(Canvas* sender);
};
