#pragma once

#include <QPointer>

#include "tools/contactfields/ContactDialog.h"

class CustomButton;
class QKeyEvent;
class QLabel;
class QLineEdit;

// "vCard - Hilfe bei der Namenseingabe": five fields that Apply joins into a structured
// vCard name (last; first; additional first names; prefix; suffix).
class frmNameHilfe : public ContactDialog
{
    Q_OBJECT

public:
    // Opens the one assistant, empty, modal over the parent's window without waiting for
    // it; closing destroys it.
    static frmNameHilfe* open(QWidget* parent);
    static frmNameHilfe* instance();

    ~frmNameHilfe() override;

signals:
    // Apply: the joined name, which replaces the name field's whole text.
    void Applied(const QString& name);

private:
    explicit frmNameHilfe(QWidget* parent);

    void Layout();
    void CreateControls();
    void Event_Opening();

    CustomButton* Button1 = nullptr;
    CustomButton* Button2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* txtPraefix = nullptr;
    QLineEdit* txtVorname = nullptr;
    QLineEdit* txtNachname = nullptr;
    QLineEdit* txtSuffix = nullptr;
    QLineEdit* txtVorname2 = nullptr;
    QLabel* lblPraefix = nullptr;
    QLabel* lblSuffix = nullptr;

    void Button1_Pressed(CustomButton* sender);
    void Button2_Pressed(CustomButton* sender);

    static QPointer<frmNameHilfe> s_open;
};
