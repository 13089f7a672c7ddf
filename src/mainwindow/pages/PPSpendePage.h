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
    void CreateControls(QWidget* root);

    // What the settings keep of the page: its save box and its fields, as they stand.
    struct Remembered
    {
        bool save = false;
        QString description;
        QString purpose;
        int currency = 0; // row of the currency popup
        QString email;
    };
    Remembered remembered() const;
    // Puts kept values back; a control whose value changes runs its change handler, as a
    // change by the user would.
    void setRemembered(const Remembered& values);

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
