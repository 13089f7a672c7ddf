#pragma once

#include "mainwindow/pages/ContentPage.h"

class CustomButton;
class CustomCheckBox;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

// "PP Spende": a PayPal donation.
class PPSpendePage : public ContentPage
{
    Q_OBJECT

public:
    explicit PPSpendePage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void createControls(QWidget* root);

private:
    QLabel* Label9 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtPPSpBeschreibung = nullptr;
    QLineEdit* txtPPSpVerwendungszweck = nullptr;
    QComboBox* cbWaehrung2 = nullptr;
    QLineEdit* txtPPEMail2 = nullptr;
    CustomButton* pbPPSpendeTest = nullptr;
    CustomButton* pbPPSpendeGEN = nullptr;
    CustomCheckBox* chkSavePPSpende = nullptr;

    // Slots for the page's work, which comes with a later feature; bound, and empty until then.
    void txtArtikelnr_TextChanged(QLineEdit* sender);
    void pbPPSpendeGEN_Pressed(CustomButton* sender);
    void pbPPSpendeTest_Pressed(CustomButton* sender);
};
