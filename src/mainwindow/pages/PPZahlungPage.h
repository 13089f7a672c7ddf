#pragma once

#include "mainwindow/pages/ContentPage.h"

class CustomButton;
class CustomCheckBox;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

// "PP Zahlung": a PayPal payment request.
class PPZahlungPage : public ContentPage
{
    Q_OBJECT

public:
    explicit PPZahlungPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

    // What the settings keep of the page: its save box and its fields, as they stand.
    struct Remembered
    {
        bool save = false;
        QString articleNumber;
        QString article;
        QString amount;
        int currency = 0; // row of the currency popup
        QString email;
    };
    Remembered remembered() const;
    // Puts kept values back; a control whose value changes runs its change handler, as a
    // change by the user would.
    void setRemembered(const Remembered& values);

private:
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* txtArtikelnr = nullptr;
    QLineEdit* txtPPArtikel = nullptr;
    QLineEdit* txtPPBetrag = nullptr;
    QComboBox* cbWaehrung = nullptr;
    QLineEdit* txtPPEMail = nullptr;
    CustomCheckBox* chkSavePPZahlung = nullptr;
    CustomButton* pbPPZahlungGEN = nullptr;
    CustomButton* pbPPZahlungTest = nullptr;

    // The page's payment request as its fields stand; the generate and the test button share it.
    QString link() const;

    // txtArtikelnr_TextChanged is bound to the text fields; their changes need no work.
    void txtArtikelnr_TextChanged(QLineEdit* sender);
    void txtPPBetrag_TextChanged(QLineEdit* sender); // + txtPPMEBetrag
    void pbPPZahlungGEN_Pressed(CustomButton* sender);
    void pbPPZahlungTest_Pressed(CustomButton* sender);
};
