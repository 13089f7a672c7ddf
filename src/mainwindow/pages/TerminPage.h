#pragma once

#include "mainwindow/pages/ContentPage.h"

class CustomButton;
class CustomCheckBox;
class DateControl;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TimeControl;

// "Termin": a calendar event.
class TerminPage : public ContentPage
{
    Q_OBJECT

public:
    explicit TerminPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);
    // The four pickers at the clock's present moment, each read on its own.
    void pickersToNow();
    // The hidden labels the event is built from, written again from the pickers.
    void relabelPickers();

private:
    QLabel* Label13 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* engBeginn = nullptr;     // never shown: start date as yyyyMMdd
    QLabel* engBeginnZeit = nullptr; // never shown: start time as HHmm00
    QLabel* engEnd = nullptr;
    QLabel* engEndZeit = nullptr;
    TimeControl* TimeStart = nullptr;
    DateControl* DateStart = nullptr;
    DateControl* DateEnde = nullptr;
    TimeControl* TimeEnde = nullptr;
    CustomButton* pbTerminGen = nullptr;
    CustomCheckBox* chkFullDay = nullptr;
    QLineEdit* txtTerminZusammen = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QPlainTextEdit* txtTerminBeschreibung = nullptr;
    QLineEdit* txtTerminWo = nullptr;

    // Each picker keeps its hidden label current: "yyyyMMdd" or "HHmm00".
    void TimeStart_ValueChanged(TimeControl* sender);
    void DateStart_ValueChanged(DateControl* sender);
    void DateEnde_ValueChanged(DateControl* sender);
    void TimeEnde_ValueChanged(TimeControl* sender);
    void pbTerminGen_Pressed(CustomButton* sender);
    // An all-day event has no times: the time pickers rest; back off, they show the time now.
    void chkFullDay_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
};
