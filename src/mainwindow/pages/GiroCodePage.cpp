#include "mainwindow/pages/GiroCodePage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "mainwindow/pages/PageRows.h"
#include "widgets/BoundedTextArea.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/DateControl.h"
#include "widgets/PictureButton.h"
#include "widgets/TimeControl.h"

using namespace ControlTable;
using namespace PageRows;

GiroCodePage::GiroCodePage(QWidget* parent)
    : ContentPage(parent)
{
}

void GiroCodePage::createControls(QWidget* root)
{
    using P = GiroCodePage;
    build(*this, root, {
        label(&P::Label20, "Label20", here, 43, 532, 765, 47, L | T | R, 0)
            .text("SEPA-Überweisungen per EPC-QR-Code (European Payments Council) erstellen. "
                  "Nicht benötigte Felder leer lassen. Entweder Referenz oder Verwendungszweck "
                  "angeben.")
            .multiline(),
        label(&P::Label21, "Label21", here, 43, 500, 281, 20, L | T, 1)
            .text("GiroCode (EPC-QR-Code)").font(0, Bold),
        field(&P::txtIBANbetragGC, "txtIBANbetragGC", here, 528, 615, 139, 22, T | R, 6)
            .cue("Betrag in Euro")
            .on(&QLineEdit::textChanged, &P::txtIBANbetrag_TextChanged)
            .onKeyDown(&P::txtIBANbetragGC_KeyDown),
        field(&P::txtIBANGC, "txtIBANGC", here, 43, 615, 281, 22, L | T | R, 4)
            .cue("IBAN Empfänger")
            .with(ibanInput)
            .on(&QLineEdit::textChanged, &P::txtIBAN_TextChanged),
        field(&P::txtBICGC, "txtBICGC", here, 346, 615, 170, 22, T | R, 5)
            .cue("BIC Empfänger")
            .with([](QLineEdit* e) { e->setMaxLength(11); })
            .on(&QLineEdit::textChanged, &P::txtIBAN_TextChanged),
        field(&P::txtVerwendungszweckGC, "txtVerwendungszweckGC", here, 346, 581, 321,
              22, T | R, 3)
            .cue("Verwendungszweck")
            .on(&QLineEdit::textChanged, &P::txtVerwendungszweckGC_TextChanged),
        field(&P::txtKtoInhaberGC, "txtKtoInhaberGC", here, 43, 581, 281, 22,
              L | T | R, 2)
            .cue("Name des Empfängers"),
        field(&P::txtHinweisGC, "txtHinweisGC", here, 346, 649, 321, 22, T | R, 8)
            .cue("Hinweis an den Nutzer (max. 70 Zeichen (optional))")
            .with([](QLineEdit* e) { e->setMaxLength(70); })
            .on(&QLineEdit::textChanged, &P::txtHinweisGC_TextChanged),
        field(&P::txtKtoReferenzGC, "txtKtoReferenzGC", here, 43, 649, 281, 22,
              L | T | R, 7)
            .cue("Referenz (nur, falls vorhanden)")
            .with(ibanInput)
            .on(&QLineEdit::textChanged, &P::txtKtoReferenzGC_TextChanged),
        plain(&P::pbGiroCodeGEN, "pbGiroCodeGEN", here, 679, 564, 129, 22, T | R, 10)
            .text("Generieren")
            .on(&QAbstractButton::clicked, &P::pbGiroCodeGEN_Pressed),
        plain(&P::comZweckcodeGC, "comZweckcodeGC", here, 679, 649, 139, 22, R | B, 12)
            .rows(PagesData::purposeCodeRows(), 0)
            .onOpening(&P::comZweckcodeGC_Opening)
            .on(&QComboBox::currentIndexChanged, &P::comZweckcodeGC_SelectionChanged),
        label(&P::lblEPCverwendungsschl, "lblEPCverwendungsschl", here, 681, 632, 137,
              16, T | R, 13, PagesData::CaptionGrey)
            .text("Verwendungsschlüssel:")
            .font(10),
        icon(&P::canHelpEPC, "canHelpEPC", here, 679, 615, T | R, 14, "questionmark2x")
            .onMouseDown(&P::canHelpEPC_MouseDown)
            .onMouseEnter(&P::canHelpEPC_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        plain(&P::pbEPCDatei, "pbEPCDatei", here, 538, 500, 129, 22, T | R, 16)
            .text("Datei...")
            .tooltip("Hier können Sie Ihre eingegebenen Daten einzeln speichern.")
            .with(menuButton)
            .onOpening(&P::txtName_Opening)
            .on(&CustomButton::MenuAction, &P::pbEPCDatei_MenuAction),
        plain(&P::chkSaveEPC, "chkSaveEPC", here, 707, 500, 100, 22, T | R, 17)
            .text("Speichern"),
        icon(&P::canEinfIBAN, "canEinfIBAN", here, 326, 615, T | R, 18, "ClipboardCheck")
            .tooltip("IBAN aus der Zwischenablage einfügen und formatieren.")
            .onMouseDown(&P::canEinfIBAN_MouseDown)
            .onMouseEnter(&P::canEinfIBAN_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
    });
}

void GiroCodePage::txtIBANbetrag_TextChanged(QLineEdit*) {}
bool GiroCodePage::txtIBANbetragGC_KeyDown(QLineEdit*, QKeyEvent*) { return false; }
void GiroCodePage::txtIBAN_TextChanged(QLineEdit*) {}
void GiroCodePage::txtVerwendungszweckGC_TextChanged(QLineEdit*) {}
void GiroCodePage::txtHinweisGC_TextChanged(QLineEdit*) {}
void GiroCodePage::txtKtoReferenzGC_TextChanged(QLineEdit*) {}
void GiroCodePage::pbGiroCodeGEN_Pressed(CustomButton*) {}
void GiroCodePage::comZweckcodeGC_Opening(QComboBox*) {}
void GiroCodePage::comZweckcodeGC_SelectionChanged(QComboBox*, int) {}
bool GiroCodePage::canHelpEPC_MouseDown(Canvas*, int, int) { return false; }
void GiroCodePage::canHelpEPC_MouseEnter(Canvas*) {}
void GiroCodePage::pbEPCDatei_MenuAction(CustomButton*, QAction*) {}
bool GiroCodePage::canEinfIBAN_MouseDown(Canvas*, int, int) { return false; }
void GiroCodePage::canEinfIBAN_MouseEnter(Canvas*) {}
