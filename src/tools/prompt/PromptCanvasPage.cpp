/*
 * Lays out the page that asks for a background picture and turns its fields into a prompt.
 * CreateControls() has to run first, because the control pointers are null until then and the
 * other methods use them unchecked. A press of the button leads to buildPrompt(), which collects
 * the fields with choices(), has PromptTemplates::canvasPrompt() word the request and passes the
 * result to showPrompt().
 */
#include "tools/prompt/PromptCanvasPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "forms/ControlTable.h"
#include "tools/prompt/PromptPickLists.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"

using namespace ControlTable;

// Creates no controls; the page is usable only after CreateControls().
PromptCanvasPage::PromptCanvasPage(QWidget* parent)
    : PromptPage(parent)
{
}

// Each table row ties a member pointer to its name, position, size and handlers. The edges line
// up: the hint label ends at 20 + 636 = 656, as do the description field (237 + 419) and the help
// icon (640 + 16). Prompt box, button and icons share the bottom edge 336, for example 247 + 89
// and 289 + 47, so moving one means moving the others. The prompt box has its own key handler,
// while the other input controls use closesOnEsc. retranslateUi() comes last because it writes to
// the controls the table has just made.
void PromptCanvasPage::CreateControls(QWidget* root)
{
    using P = PromptCanvasPage;
    // clang-format off
    build(*this, root, {
        ctl(&P::lblHinweisLeinwand, "lblHinweisLeinwand", here, 20, 89, 636, 35, L | T)
            .tabIndex(0)
            .with(pageLabel)
            .multiline()
            .textColor(Qt::black),
        ctl(&P::popFarbe2, "popFarbe2", here, 20, 215, 191, 20, L | T)
            .rows(PromptPickLists::colours())
            .tabIndex(1)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::popStil2, "popStil2", here, 20, 160, 191, 20, L | T)
            .rows(PromptPickLists::styles())
            .tabIndex(2)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::lblStilrichtung1, "lblStilrichtung1", here, 20, 136, 100, 20, L | T)
            .tabIndex(3)
            .with(pageLabel)
            .textColor(Qt::black),
        ctl(&P::lblFarbe1, "lblFarbe1", here, 20, 191, 100, 20, L | T).with(pageLabel).textColor(Qt::black).tabIndex(4),
        ctl(&P::txtBeschLeinwand, "txtBeschLeinwand", here, 237, 157, 419, 22, L | T)
            .with(whiteField)
            .tabIndex(5)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::lblKIPEingabe1, "lblKIPEingabe1", here, 237, 136, 229, 20, L | T)
            .tabIndex(6)
            .with(pageLabel)
            .textColor(Qt::black),
        ctl(&P::chkNutzungsver_Leinwand, "chkNutzungsver_Leinwand", here, 417, 263, 239, 22, L | T)
            .tabIndex(7)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::btnPrompt2, "btnPrompt2", here, 417, 289, 183, 47, L | T)
            .tabIndex(8)
            .with(createButton)
            .on(&QAbstractButton::clicked, &P::btnPrompt2_Pressed)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::canLeinwandKopieren, "canLeinwandKopieren", here, 612, 320, 16, 16, L | T)
            .tabIndex(9)
            .name(QT_TR_NOOP("Der generierte Prompt wird an die Zwischenablage übergeben."))
            .with(copyIcon)
            .onMouseDown(&P::canPromptKopieren_MouseDown)
            .onMouseEnter(&P::canPromptKopieren_MouseEnter)
            .onMouseExit(&P::icon_MouseExit),
        ctl(&P::canHelpPrompt2, "canHelpPrompt2", here, 640, 320, 16, 16, L | T)
            .tabIndex(10)
            .name(QT_TR_NOOP("Hilfe zum Prompt-Generator."))
            .with(helpIcon)
            .onMouseDown(&P::canHelpPrompt_MouseDown)
            .onMouseEnter(&P::canHelpPrompt_MouseEnter)
            .onMouseExit(&P::icon_MouseExit),
        ctl(&P::txtPrompt2, "txtPrompt2", here, 20, 247, 391, 89, L | T)
            .name(QT_TR_NOOP("Prompt"))
            .with(promptAreaStyle)
            .tabIndex(11)
            .on(&QPlainTextEdit::textChanged, &P::txtPrompt_TextChanged)
            .onKeyDown(&P::txtPrompt_KeyDown),
        ctl(&P::popFarbkonzept, "popFarbkonzept", here, 237, 216, 174, 20, L | T)
            .rows(PromptPickLists::colourConcepts(), PromptPickLists::kFirstColourConcept)
            .tabIndex(12)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::lblFarbe2, "lblFarbe2", here, 237, 192, 318, 20, L | T)
            .with(pageLabel)
            .textColor(Qt::black)
            .tabIndex(13),
    });
    // clang-format on
    retranslateUi();
}

// Sets the visible captions with tr(), so a further call replaces them with the texts of the
// language then installed. The pick lists and the user's entries are left alone. The names in the
// table are merely marked by QT_TR_NOOP, which returns the German source text unchanged.
void PromptCanvasPage::retranslateUi()
{
    lblHinweisLeinwand->setText(tr("Beschreiben Sie mit Ihrem Prompt die gewünschte QR-Code-Leinwand. Die KI "
                                   "erstellt das passende Design."));
    lblStilrichtung1->setText(tr("Stilrichtung:"));
    lblKIPEingabe1->setText(tr("Beschreibung was auf das Bild soll:"));
    lblFarbe1->setText(tr("Farbe:"));
    lblFarbe2->setText(tr("Farbharmonie zur Beschreibung:"));
    chkNutzungsver_Leinwand->setText(tr("Nutzungsvereinbarung erbitten"));
    btnPrompt2->setText(tr("Prompt erstellen"));
}

// Takes a snapshot of the fields at the moment of the call; later edits have no effect on the
// returned value.
PromptTemplates::CanvasChoices PromptCanvasPage::choices() const
{
    PromptTemplates::CanvasChoices c;
    // The lists deliver the text of the selected row, not its index, so rewording a row in
    // PromptPickLists changes what canvasPrompt() receives. Without a selected row the text is
    // empty.
    c.style = popStil2->currentText();
    c.colour = popFarbe2->currentText();
    c.harmony = popFarbkonzept->currentText();
    // The description is passed on exactly as typed, neither trimmed nor checked for being empty.
    c.description = txtBeschLeinwand->text();
    c.usageAgreement = chkNutzungsver_Leinwand->isChecked();
    return c;
}

// Reads the fields afresh on each call, so pressing the button again after a change gives a prompt
// for the new choices.
void PromptCanvasPage::buildPrompt()
{
    showPrompt(PromptTemplates::canvasPrompt(choices()));
}

// The button argument is not needed. The work sits in buildPrompt(), an override that can also be
// called through the base class without a button press.
void PromptCanvasPage::btnPrompt2_Pressed(PictureButton*)
{
    buildPrompt();
}
