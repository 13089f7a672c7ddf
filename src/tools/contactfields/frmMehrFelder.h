#pragma once

#include <QPointer>
#include <QStringList>

#include "generation/content/ContactPayload.h"
#include "tools/contactfields/ContactDialog.h"

class Canvas;
class CustomButton;
class CustomCheckBox;
class DateControl;
class PictureButton;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class RaziduzoNote;

// "vCard": every field of a contact in one place, the extras the contact page has no room
// for included. The window works on its own copy of the contact; only Apply hands it back,
// except a birthday the user picks, which the contact takes at once (BirthdayChanged).
class frmMehrFelder : public ContactDialog
{
    Q_OBJECT

public:
    // Opens the one window, filled from the contact and the birthday switch, modal over
    // the parent's window without waiting for it; closing destroys it.
    static frmMehrFelder* open(QWidget* parent, const ContactForm& contact, bool noBirthday);
    // The open window, or nullptr.
    static frmMehrFelder* instance();

    ~frmMehrFelder() override;

    // The name field, which the name-format assistant writes.
    void setName(const QString& name);

signals:
    // The picker's date changed: the birthday as the contact keeps it.
    void BirthdayChanged(const QString& birthday);
    // Apply: the whole contact as the window holds it (birthday empty when the switch says
    // not to use it, the note in its kept form) and the switch.
    void Applied(const ContactForm& contact, bool noBirthday);

private:
    frmMehrFelder(const ContactForm& contact, bool noBirthday, QWidget* parent);

    void Layout();
    void CreateControls();
    void Event_Opening(const ContactForm& contact, bool noBirthday);
    // The contact page's values, written as typing would write them (the type-ahead and the
    // web icon follow).
    void fill(const ContactForm& contact);
    void applyLanguage();
    void showDate(const QDate& date);
    ContactForm collected() const;

    // Type-ahead (shared by the city and the country field).
    QStringList staedte;
    QStringList laender;
    bool BackspaceGedrueckt = false;
    bool VervollstaendigungAktiv = false;
    void complete(QLineEdit* field, const QStringList& names);

    // The birthday the contact holds; the picker replaces it when its date changes.
    QString m_birthday;
    // The opening sets the picker's date; that is no choice of the user's.
    bool m_opening = false;

    QLineEdit* txtName = nullptr;
    QLineEdit* txtStrasse = nullptr;
    QLineEdit* txtPLZ = nullptr;
    QLineEdit* txtWohnort = nullptr;
    QLineEdit* txtLand = nullptr;
    QLineEdit* txtTelefon = nullptr;
    QLineEdit* txtMobil = nullptr;
    QLineEdit* txtEMail = nullptr;
    QLineEdit* txtHTTP = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtFirma = nullptr;
    QLineEdit* txtBeruf = nullptr;
    QLabel* Label2 = nullptr;
    RaziduzoNote* RaziduzoNote1 = nullptr;
    QPlainTextEdit* txtNotiz = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblTierkreiszeichen = nullptr;
    QComboBox* popTel = nullptr;
    QComboBox* popFax = nullptr;
    QComboBox* popEmail = nullptr;
    QComboBox* popAdr = nullptr;
    DateControl* DateControl1 = nullptr;
    CustomButton* Button1 = nullptr;
    CustomButton* Button2 = nullptr;
    CustomCheckBox* chkGeburtstag = nullptr;
    CustomButton* btnKOVvorlage = nullptr;
    Canvas* canCheckURL = nullptr;
    PictureButton* btnMoreName = nullptr;
    QLineEdit* txtAbteilung = nullptr;

    void txtWohnort_TextChanged(QLineEdit* sender);
    // The type-ahead's keys, for the city and the country field.
    bool txtWohnort_KeyDown(QLineEdit* sender, QKeyEvent* key);
    void txtLand_TextChanged(QLineEdit* sender);
    void txtHTTP_TextChanged(QLineEdit* sender);
    void DateControl1_ValueChanged(DateControl* sender);
    void Button1_Pressed(CustomButton* sender);
    void Button2_Pressed(CustomButton* sender);
    void chkGeburtstag_ValueChanged(CustomCheckBox* sender);
    void btnKOVvorlage_Pressed(CustomButton* sender);
    bool canCheckURL_MouseDown(Canvas* sender, int x, int y);
    void btnMoreName_Pressed(PictureButton* sender);

    static QPointer<frmMehrFelder> s_open;
};
