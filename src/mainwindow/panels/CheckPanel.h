#pragma once

#include <QWidget>

class CustomButton;
class LinkLabel;
class QGroupBox;
class QLabel;
class ReadBackArea;
class TabPanel;

// The check tab: what the decoder read from the preview and the kind of code it found.
class CheckPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CheckPanel(QWidget* parent = nullptr);

    // Takes the place of tab `index` (from 0) of `panel`; the controls are made after.
    void takePlace(TabPanel* panel, int index);
    // Makes the panel's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

    // The verdict's label (kind of code, or why nothing was read) and the text read.
    QLabel* codeTypeLabel() const { return lblCodeType; }
    ReadBackArea* contentArea() const { return txtQRInhalt; }

private:
    QGroupBox* GroupBox5 = nullptr;
    ReadBackArea* txtQRInhalt = nullptr; // the decoded text, exactly as read
    QGroupBox* GroupBox6 = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* lblCodeType = nullptr;
    CustomButton* pbQRmanuell_check = nullptr;
    LinkLabel* lilblHinweiPruefung = nullptr;
    CustomButton* pbQRmanuell_check1 = nullptr;

    // Slots for the checker's work, which comes with a later feature; bound, and empty until then.
    void pbQRmanuell_check_Pressed(CustomButton* sender);
    void pbQRmanuell_check1_Pressed(CustomButton* sender);
};
