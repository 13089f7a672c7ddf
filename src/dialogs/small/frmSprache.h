#pragma once

#include "app/AppServices.h"
#include "dialogs/CommandWindow.h"

class Canvas;
class CustomButton;
class CustomRadioButton;
class QLabel;

// The language window: two radio buttons choose German or English. A tick sets the
// language code at once and relabels this window; "Übernehmen" switches the main window
// over and saves the settings, "Abbrechen" and Esc only close.
class frmSprache : public CommandWindow
{
    Q_OBJECT

public:
    explicit frmSprache(const AppServices& services);

    // The open language window, or a new one.
    static frmSprache* instance(const AppServices& services);
    // Shows it; a window already open is brought to the front.
    static void openWindow(const AppServices& services);

    QLabel* Label1 = nullptr;
    Canvas* Canvas1 = nullptr;
    CustomButton* Button1 = nullptr;
    CustomButton* Button2 = nullptr;
    CustomRadioButton* Radio1 = nullptr;
    CustomRadioButton* Radio2 = nullptr;

private:
    AppServices m_services;

    void Layout();
    void CreateControls();
    void Event_Opening();

    void Radio1_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void Radio2_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void Button1_Pressed(CustomButton* sender);
    void Button2_Pressed(CustomButton* sender);

    // A radio button got its tick: its language becomes the user's choice.
    void choose(const QString& code);
    void setTexts(const QString& code);
};
