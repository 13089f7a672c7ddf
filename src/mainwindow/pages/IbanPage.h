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
    void CreateControls(QWidget* root);

    // What the settings keep of the page: its save box and its fields, as they stand.
    struct Remembered
    {
        bool save = false;
        QString holder;
        QString purpose;
        QString iban;
        QString bic;
        QString amount;
        int currency = 0; // row of the currency popup
    };
    Remembered remembered() const;
    // Puts kept values back; a control whose value changes runs its change handler, as a
    // change by the user would.
    void setRemembered(const Remembered& values);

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
    CustomButton* generateTransfer = nullptr;

    void txtIBAN_TextChanged(QLineEdit* sender);       // + txtBIC, txtIBANGC, txtBICGC
    void txtIBANbetrag_TextChanged(QLineEdit* sender); // + txtIBANbetragGC
    void generateTransfer_Pressed(CustomButton* sender);
};
