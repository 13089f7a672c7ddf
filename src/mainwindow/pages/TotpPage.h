#pragma once

#include "mainwindow/pages/ContentPage.h"

class CustomButton;
class CustomCheckBox;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

// "TOTP": a one-time password key.
class TotpPage : public ContentPage
{
    Q_OBJECT

public:
    explicit TotpPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

private:
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLineEdit* txtTOTPmail = nullptr;
    QLineEdit* txtTOTPherausgeber = nullptr;
    QLineEdit* txtTOTPschluessel = nullptr;
    CustomButton* pbTOTPgen = nullptr;
    CustomCheckBox* CheckBox3 = nullptr; // shows the key

    // Bound to the three fields; their changes need no work of their own.
    void txtArtikelnr_TextChanged(QLineEdit* sender);
    void pbTOTPgen_Pressed(CustomButton* sender);
    void CheckBox3_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
};
