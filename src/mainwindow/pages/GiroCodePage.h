#pragma once

#include "generation/content/EpcPayload.h"
#include "mainwindow/pages/ContentPage.h"

class Canvas;
class CustomButton;
class CustomCheckBox;
class QAction;
class QKeyEvent;
class QComboBox;
class QLabel;
class QLineEdit;

// "GiroCode": an EPC bank transfer.
class GiroCodePage : public ContentPage
{
    Q_OBJECT

public:
    explicit GiroCodePage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

    // What the settings keep of the page: its save box and its seven text fields, as they
    // stand. The purpose code is not kept: a write leaves it as it is.
    struct Remembered
    {
        bool save = false;
        EpcForm form;
    };
    Remembered remembered() const;
    // Puts kept values back; a control whose value changes runs its change handler, as a
    // change by the user would.
    void setRemembered(const Remembered& values);

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* txtKtoInhaberGC = nullptr;
    QLineEdit* txtVerwendungszweckGC = nullptr;
    QLineEdit* txtIBANGC = nullptr;
    QLineEdit* txtBICGC = nullptr;
    QLineEdit* txtIBANbetragGC = nullptr;
    QLineEdit* txtKtoReferenzGC = nullptr;
    QLineEdit* txtHinweisGC = nullptr;
    CustomButton* pbGiroCodeGEN = nullptr;
    QComboBox* comZweckcodeGC = nullptr;
    QLabel* lblEPCverwendungsschl = nullptr;
    Canvas* canHelpEPC = nullptr;
    CustomButton* pbEPCDatei = nullptr;
    CustomCheckBox* chkSaveEPC = nullptr;
    Canvas* canEinfIBAN = nullptr;

    // The page's eight inputs, and the same put back (each field's change reactions run).
    EpcForm form() const;
    void fill(const EpcForm& form);
    // The data-file menu of pbEPCDatei; its items are told apart by object name.
    void fillFileMenu();
    void describeFileButton();
    void openDataFile();
    void saveDataFile();
    void updateExclusion();

    void txtIBANbetrag_TextChanged(QLineEdit* sender); // + txtIBANbetragGC
    bool txtIBANbetragGC_KeyDown(QLineEdit* sender, QKeyEvent* key);
    void txtIBAN_TextChanged(QLineEdit* sender); // + txtBIC, txtIBANGC, txtBICGC
    void txtVerwendungszweckGC_TextChanged(QLineEdit* sender);
    void txtHinweisGC_TextChanged(QLineEdit* sender);
    void txtKtoReferenzGC_TextChanged(QLineEdit* sender);
    void pbGiroCodeGEN_Pressed(CustomButton* sender);
    void comZweckcodeGC_Opening(QComboBox* sender);
    void comZweckcodeGC_SelectionChanged(QComboBox* sender, int row);
    // The help icon's work comes with the help icons of all pages; bound, and empty until then.
    bool canHelpEPC_MouseDown(Canvas* sender, int x, int y);
    void canHelpEPC_MouseEnter(Canvas* sender);
    void pbEPCDatei_MenuAction(CustomButton* sender, QAction* item);
    // Takes its press: one it left would reach the tab panel below it.
    bool canEinfIBAN_MouseDown(Canvas* sender, int x, int y);
    void canEinfIBAN_MouseEnter(Canvas* sender);
};
