#pragma once

#include "mainwindow/pages/ContentPage.h"

class CustomButton;
class CustomCheckBox;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

// "WIFI": the access data of a wireless network.
class WifiPage : public ContentPage
{
    Q_OBJECT

public:
    explicit WifiPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

private:
    QLabel* Label1 = nullptr;
    QLineEdit* txtPasswortWIFI = nullptr;
    QLineEdit* txtSSID = nullptr;
    QComboBox* cbVerschlWIFI = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    CustomCheckBox* CheckBox4 = nullptr; // shows the password
    CustomCheckBox* chkSSIDversteckt = nullptr;
    CustomButton* pbWIFIgen = nullptr;

    void txtSSID_TextChanged(QLineEdit* sender);
    void cbVerschlWIFI_Opening(QComboBox* sender);
    void CheckBox4_ValueChanged(CustomCheckBox* sender, bool invokedByUser); // + chkSSIDversteckt
    void pbWIFIgen_Pressed(CustomButton* sender);
};
