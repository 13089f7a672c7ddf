#pragma once

#include "generation/content/ContactFile.h"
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
    void CreateControls(QWidget* root);

    // Everything the page and its extra fields hold: the format, the nine fields and the
    // extras (organisation, department, title, fax, birthday, note, the four type rows).
    ContactData contactData() const;
    // Puts the data into the fields and the extras; the payload waits for the generate button.
    void setContactData(const ContactData& data);
    // Names of the file menu's actions, which the menu dispatches on.
    static constexpr const char* OpenAction = "vCardOeffnen";
    static constexpr const char* SaveAction = "vCardSpeichern";
    static constexpr const char* ExportAction = "vCardExportieren";
    static constexpr const char* EditAction = "vCardProgrammieren";

    // What the settings keep of the page: its save box and the whole contact.
    struct Remembered
    {
        bool save = false;
        ContactData contact;
    };
    Remembered remembered() const;
    // Puts kept values back; a control whose value changes runs its change handler, as a
    // change by the user would.
    void setRemembered(const Remembered& values);

protected:
    void tooltipsReady() override;
    void changeEvent(QEvent* event) override;

private:
    // The extras that the extended contact fields keep; the nine fields are the controls.
    ContactForm m_extras;
    bool m_noBirthday = false;

    // The file menu and the notes on the name field and the vCard 4 option, in the
    // program's language.
    void applyLanguage();
    void fillFileMenu();
    void describeFileButton();
    void registerNotes();
    ContactFormat chosenFormat() const;
    void openDataFile();
    void saveDataFile();
    void exportVCard();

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
    CustomRadioButton* meCard = nullptr;
    CustomRadioButton* vCard3 = nullptr;
    CustomRadioButton* vCard4 = nullptr;
    CustomButton* pbVCDatei = nullptr;

    void txtName_TextChanged(QLineEdit* sender);
    // Opens the extra fields with the page's contact; their Apply comes back to takeExtras.
    void pbKontaktMehr_Pressed(CustomButton* sender);
    void takeExtras(const ContactForm& contact, bool noBirthday);
    void pbKontaktGEN_Pressed(CustomButton* sender);
    void meCard_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void vCard3_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void vCard4_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void pbVCDatei_MenuAction(CustomButton* sender, QAction* item);
};
