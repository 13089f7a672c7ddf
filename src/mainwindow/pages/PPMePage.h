#pragma once

#include "mainwindow/pages/ContentPage.h"

class CustomButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

// "PP Me": a PayPal.Me link.
class PPMePage : public ContentPage
{
    Q_OBJECT

public:
    explicit PPMePage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

private:
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* txtPPMEname = nullptr;
    QLineEdit* txtPPMEBetrag = nullptr;
    QLabel* Label30 = nullptr;
    CustomButton* pbPPMEGEN = nullptr;
    CustomButton* pbPPMETest = nullptr;

    // The page's PayPal.Me link as its fields stand; the generate and the test button share it.
    QString link() const;

    // txtArtikelnr_TextChanged is bound to the text fields; their changes need no work.
    void txtArtikelnr_TextChanged(QLineEdit* sender);
    void txtPPBetrag_TextChanged(QLineEdit* sender); // + txtPPMEBetrag
    void pbPPMEGEN_Pressed(CustomButton* sender);
    void pbPPMETest_Pressed(CustomButton* sender);
};
