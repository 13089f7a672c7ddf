#pragma once

#include "app/AppServices.h"
#include "dialogs/CommandWindow.h"

class Canvas;
class CustomButton;
class QLabel;
class QProgressBar;
class QTimer;

// The "Neu" window: asks whether the code is to start over and, when confirmed, puts the
// main window back to a new code at once. A progress bar then names the steps one after
// the other over four seconds, a sound plays and the window closes itself.
class frmNeu : public CommandWindow
{
    Q_OBJECT

public:
    explicit frmNeu(const AppServices& services);

    static frmNeu* instance(const AppServices& services);
    static void openModal(const AppServices& services);

    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    Canvas* Canvas1 = nullptr;
    QTimer* Timer1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lblPGB = nullptr;
    CustomButton* Button1 = nullptr;
    CustomButton* Button2 = nullptr;

    // The bar's value, 0 to 100 in steps of 12.5.
    double Progress() const { return m_progress; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppServices m_services;
    void Layout();
    void CreateControls();
    void Event_Opening();

    void Button1_Pressed(CustomButton* sender);
    void Button2_Pressed(CustomButton* sender);
    void Timer1_Action(QTimer* sender);

    void setProgress(double value);

    double m_progress = 0;
};
