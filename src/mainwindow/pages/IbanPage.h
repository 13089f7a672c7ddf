#pragma once

#include "mainwindow/pages/ContentPage.h"

class CustomButton;
class CustomCheckBox;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

// "IBAN": a bank transfer as text.
class IbanPage : public ContentPage
{
    Q_OBJECT

public:
    explicit IbanPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void createControls(QWidget* root);

private:
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* txtKtoInhaber = nullptr;
    QLineEdit* txtVerwendungszweck = nullptr;
    QLineEdit* txtIBAN = nullptr;
    QLineEdit* txtBIC = nullptr;
    QLineEdit* txtIBANbetrag = nullptr;
    QComboBox* cbWaehrungIBAN = nullptr;
    CustomCheckBox* chkSaveIBAN = nullptr;
    CustomButton* pbPPSpendeGEN1 = nullptr; // generates the bank-transfer text

    void txtIBAN_TextChanged(QLineEdit* sender);       // + txtBIC, txtIBANGC, txtBICGC
    void txtIBANbetrag_TextChanged(QLineEdit* sender); // + txtIBANbetragGC
    void pbPPSpendeGEN1_Pressed(CustomButton* sender);
};
