#pragma once

#include "mainwindow/pages/ContentPage.h"

class CustomButton;
class CustomCheckBox;
class CustomRadioButton;
class QAction;
class QLabel;
class QLineEdit;

// "Kontakt": a contact card as MECARD, vCard 3.0 or vCard 4.0.
class KontaktPage : public ContentPage
{
    Q_OBJECT

public:
    explicit KontaktPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void createControls(QWidget* root);

private:
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtStrasse = nullptr;
    QLineEdit* txtPLZ = nullptr;
    QLineEdit* txtWohnort = nullptr;
    QLineEdit* txtLand = nullptr;
    QLineEdit* txtTelefon = nullptr;
    QLineEdit* txtMobil = nullptr;
    QLineEdit* txtEMail = nullptr;
    QLineEdit* txtHTTP = nullptr;
    CustomCheckBox* chkSaveKontakte = nullptr;
    CustomButton* pbKontaktMehr = nullptr;
    CustomButton* pbKontaktGEN = nullptr;
    CustomRadioButton* RadioButton1 = nullptr; // MECARD
    CustomRadioButton* RadioButton2 = nullptr; // vCard 3.0
    CustomRadioButton* RadioButton3 = nullptr; // vCard 4.0
    CustomButton* pbVCDatei = nullptr;

    // Slots for the contact form's work, which comes later; bound, and empty until then.
    void txtName_TextChanged(QLineEdit* sender);
    bool txtName_MouseDown(QLineEdit* sender, int x, int y);
    void pbKontaktMehr_Pressed(CustomButton* sender);
    void pbKontaktGEN_Pressed(CustomButton* sender);
    void RadioButton1_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void RadioButton2_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void RadioButton3_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void pbVCDatei_MenuAction(CustomButton* sender, QAction* item);
};
