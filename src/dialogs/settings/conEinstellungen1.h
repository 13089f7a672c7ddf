#pragma once

#include "dialogs/settings/SettingsPage.h"

class Canvas;
class CustomCheckBox;
class QLabel;

// The general page of the settings window: six switches of the program, each under a grey
// title bar. The page is a working copy: it takes the values from the application object
// when it opens and gives them back, then saves, when the window closes; nothing reaches
// the program while it is open.
class conEinstellungen1 : public SettingsPage
{
    Q_OBJECT

public:
    static constexpr int DesignWidth = 665;
    static constexpr int DesignHeight = 769;

    explicit conEinstellungen1(const AppServices& services, QWidget* parent = nullptr);

    void Event_Opening();
    void Event_Closing() override;

    // The controls, in the order they are made.
    QLabel* lblAutoUpdateAchtung = nullptr;
    QWidget* Rectangle1 = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Rectangle2 = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* Rectangle3 = nullptr;
    QLabel* Label3 = nullptr;
    QWidget* Rectangle4 = nullptr;
    QLabel* Label4 = nullptr;
    Canvas* canHelpScaleUeberschr = nullptr;
    QWidget* Rectangle5 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    CustomCheckBox* chkBewertung = nullptr;
    CustomCheckBox* chkAutoUpdate = nullptr;
    CustomCheckBox* chkToolTippQR = nullptr;
    CustomCheckBox* chkScaleUeberschreiben = nullptr;
    CustomCheckBox* chkLetztePosition = nullptr;
    QWidget* Rectangle6 = nullptr;
    QLabel* Label7 = nullptr;
    CustomCheckBox* chkNotifiFull = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void setTexts();
    bool canHelpScaleUeberschr_MouseDown(Canvas* sender, int x, int y);
    void chkAutoUpdate_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
};
