#pragma once

#include <QPointer>

#include "dialogs/CommandWindow.h"
#include "settings/RaziduzoSettings.h"

class CustomButton;
class QLabel;
class QLineEdit;

// Access for beta testers: a function code typed into the field is tested on request and
// answered with a message; the window stays open with the entry as it was.
class frmBetatester : public CommandWindow
{
    Q_OBJECT

public:
    // The settings store may hold another function code than the built-in one.
    explicit frmBetatester(RaziduzoSettings* settings);

    static frmBetatester* instance(RaziduzoSettings* settings);
    static void openModal(RaziduzoSettings* settings);

    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* TextField1 = nullptr;
    CustomButton* Button2 = nullptr;
    CustomButton* Button3 = nullptr;

private:
    QPointer<RaziduzoSettings> m_settings;

    void Layout();
    void CreateControls();
    void Event_Opening();

    void Button2_Pressed(CustomButton* sender);
    void Button3_Pressed(CustomButton* sender);
    bool TextField1_KeyDown(QLineEdit* sender, QKeyEvent* key);
};
