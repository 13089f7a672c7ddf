#pragma once

#include "dialogs/settings/SettingsPage.h"

class CustomCheckBox;
class PictureButton;
class QLabel;

// The settings-file page of the settings window: shows the settings file in its folder,
// and, once the user has ticked the confirmation, has it deleted as the program quits.
class conEinstellungen2 : public SettingsPage
{
    Q_OBJECT

public:
    static constexpr int DesignWidth = 665;
    static constexpr int DesignHeight = 434;

    explicit conEinstellungen2(const AppServices& services, QWidget* parent = nullptr);

    void Event_Opening();
    void Event_Closing() override;

    QWidget* Rectangle1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    CustomCheckBox* CheckBox1 = nullptr;
    PictureButton* BevelButton1 = nullptr;
    PictureButton* btnOrdner = nullptr;

private:
    void CreateControls();
    void CheckBox1_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void BevelButton1_Pressed(PictureButton* sender);
    void btnOrdner_Pressed(PictureButton* sender);
};
