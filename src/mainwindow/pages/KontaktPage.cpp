#include "mainwindow/pages/KontaktPage.h"

#include <QLabel>
#include <QLineEdit>

#include "mainwindow/pages/PageRows.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"

using namespace ControlTable;
using namespace PageRows;

KontaktPage::KontaktPage(QWidget* parent)
    : ContentPage(parent)
{
}

void KontaktPage::createControls(QWidget* root)
{
    using P = KontaktPage;
    build(*this, root, {
        ctl(&P::Label4, "Label4", here, 43, 500, 346, 20, L | T)
            .textColor(kBlack).text("Kontakt (ME Card und vCard)").font(0, Bold),
        ctl(&P::Label5, "Label5", here, 43, 532, 765, 36, L | T | R)
            .textColor(kBlack).multiline()
            .text("Die hier ausgefüllten Felder können beim Abscannen des QR-Codes direkt in "
                  "das Telefonbuch des Anwenders gespeichert werden."),
        field(&P::txtName, "txtName", here, 43, 596, 212, 22, L | T, 3)
            .cue("Vorname / Nachname")
            .on(&QLineEdit::textChanged, &P::txtName_TextChanged)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::txtName_MouseExit)
            .onMouseEnter(&P::txtName_MouseEnter)
            .onMouseDown(&P::txtName_MouseDown)
            .onOpening(&P::txtName_Opening),
        field(&P::txtStrasse, "txtStrasse", here, 43, 630, 212, 22, L | T, 4).cue("Straße"),
        field(&P::txtPLZ, "txtPLZ", here, 267, 597, 54, 22, L | T, 5).cue("PLZ"),
        field(&P::txtWohnort, "txtWohnort", here, 333, 597, 174, 22, L | T | R, 6).cue("Wohnort"),
        field(&P::txtLand, "txtLand", here, 267, 630, 240, 22, L | T | R, 7).cue("Land"),
        field(&P::txtTelefon, "txtTelefon", here, 538, 597, 129, 22, T | R, 8).cue("Telefon"),
        field(&P::txtMobil, "txtMobil", here, 679, 597, 129, 22, T | R, 9).cue("Mobil"),
        field(&P::txtEMail, "txtEMail", here, 538, 630, 129, 22, T | R, 10).cue("E-Mail"),
        field(&P::txtHTTP, "txtHTTP", here, 679, 630, 129, 22, T | R, 11).cue("WWW"),
        plain(&P::chkSaveKontakte, "chkSaveKontakte", here, 708, 500, 100, 22, T | R, 15)
            .text("Speichern"),
        plain(&P::pbKontaktMehr, "pbKontaktMehr", here, 538, 563, 129, 22, T | R, 16)
            .text("Mehr Felder...")
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbKontaktMehr_Pressed),
        plain(&P::pbKontaktGEN, "pbKontaktGEN", here, 679, 563, 129, 22, T | R, 17)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &P::pbKontaktGEN_Pressed),
        plain(&P::RadioButton1, "RadioButton1", here, 43, 567, 100, 22, L | T, 18)
            .text("ME Card")
            .checked()
            .on(&CustomRadioButton::ValueChanged, &P::RadioButton1_ValueChanged),
        plain(&P::RadioButton2, "RadioButton2", here, 155, 567, 100, 22, L | T, 19)
            .text("vCard 3")
            .on(&CustomRadioButton::ValueChanged, &P::RadioButton2_ValueChanged),
        plain(&P::RadioButton3, "RadioButton3", here, 267, 567, 100, 22, L | T, 20)
            .text("vCard 4")
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::txtName_MouseExit)
            .onMouseEnter(&P::txtName_MouseEnter)
            .onOpening(&P::txtName_Opening)
            .on(&CustomRadioButton::ValueChanged, &P::RadioButton3_ValueChanged),
        // the file menu's entries come with the language
        plain(&P::pbVCDatei, "pbVCDatei", here, 538, 500, 129, 22, T | R, 21)
            .text("vCard Datei...")
            .tooltip("Hier können Sie Ihre eingegebenen Daten einzeln speichern.")
            .with(menuButton)
            .onOpening(&P::txtName_Opening)
            .on(&CustomButton::MenuAction, &P::pbVCDatei_MenuAction),
    });
}

void KontaktPage::txtName_TextChanged(QLineEdit*) {}
bool KontaktPage::txtName_MouseDown(QLineEdit*, int, int) { return false; }
void KontaktPage::pbKontaktMehr_Pressed(CustomButton*) {}
void KontaktPage::pbKontaktGEN_Pressed(CustomButton*) {}
void KontaktPage::RadioButton1_ValueChanged(CustomRadioButton*, bool) {}
void KontaktPage::RadioButton2_ValueChanged(CustomRadioButton*, bool) {}
void KontaktPage::RadioButton3_ValueChanged(CustomRadioButton*, bool) {}
void KontaktPage::pbVCDatei_MenuAction(CustomButton*, QAction*) {}
