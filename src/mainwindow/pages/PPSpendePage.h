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

    // The page's donation link as its fields stand; the generate and the test button share it.
    QString link() const;

    // txtArtikelnr_TextChanged is bound to the text fields; their changes need no work.
    void txtArtikelnr_TextChanged(QLineEdit* sender);
    void pbPPSpendeGEN_Pressed(CustomButton* sender);
    void pbPPSpendeTest_Pressed(CustomButton* sender);
};
