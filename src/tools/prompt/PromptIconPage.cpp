/*
 * Lays out the page that asks for an icon and turns its fields into a prompt. The motif comes
 * either from the symbol list or from the emoji list; chkEmoji decides which of them is enabled,
 * and choices() reads that enabled state back. The button leads through buildPrompt() and
 * PromptTemplates::iconPrompt() to showPrompt(). Picking an emoji also inserts its row straight
 * into the prompt box. CreateControls() must come before any of this, as the pointers are null
 * until then.
 */
#include "tools/prompt/PromptIconPage.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "forms/ControlTable.h"
#include "tools/prompt/PromptPickLists.h"
#include "tools/prompt/frmPrompt.h"
#include "widgets/ActionBox.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"

using namespace ControlTable;

// Only passes the parent on; the controls follow in CreateControls().
PromptIconPage::PromptIconPage(QWidget* parent)
    : PromptPage(parent)
{
}

// The emoji list starts disabled and the symbol list enabled, which matches a chkEmoji that no row
// ticks, so a first prompt uses the symbol. Change one of these start states and the others have
// to follow, because the handler runs only when the box changes. The symbol and emoji lists share
// the left edge 417 and the width 239, one above the other. The final retranslateUi() needs the
// finished controls.
void PromptIconPage::CreateControls(QWidget* root)
{
    using P = PromptIconPage;
    // clang-format off
    build(*this, root, {
        ctl(&P::canHelpPrompt, "canHelpPrompt", here, 640, 320, 16, 16, L | T)
            .tabIndex(0)
            .name(QT_TR_NOOP("Hilfe zum Prompt-Generator."))
            .with(helpIcon)
            .onMouseDown(&P::canHelpPrompt_MouseDown)
            .onMouseEnter(&P::canHelpPrompt_MouseEnter)
            .onMouseExit(&P::icon_MouseExit),
        ctl(&P::lblSymbol, "lblSymbol", here, 417, 89, 100, 20, L | T).with(pageLabel).textColor(Qt::black).tabIndex(1),
        ctl(&P::popSymbol, "popSymbol", here, 417, 113, 239, 20, L | T)
            .rows(PromptPickLists::symbols())
            .tabIndex(2)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::lblEmoji, "lblEmoji", here, 417, 144, 100, 20, L | T).with(pageLabel).textColor(Qt::black).tabIndex(3),
        ctl(&P::popSmiley, "popSmiley", here, 417, 168, 239, 20, L | T)
            .rows(PromptPickLists::emoji())
            .disabled()
            .with(ActionBox::make)
            .tabIndex(4)
            // Only a row the user picks is inserted, never one set by the program.
            .on(&QComboBox::activated, &P::popSmiley_SelectionChanged)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::txtPrompt, "txtPrompt", here, 20, 200, 391, 136, L | T)
            .name(QT_TR_NOOP("Prompt"))
            .with(promptAreaStyle)
            .tabIndex(9)
            .on(&QPlainTextEdit::textChanged, &P::txtPrompt_TextChanged)
            .onKeyDown(&P::txtPrompt_KeyDown),
        ctl(&P::popFarbe, "popFarbe", here, 20, 168, 191, 20, L | T)
            .rows(PromptPickLists::colours())
            .tabIndex(11)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::popStil, "popStil", here, 20, 113, 191, 20, L | T)
            .rows(PromptPickLists::styles())
            .tabIndex(12)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::lblStilrichtung, "lblStilrichtung", here, 20, 89, 100, 20, L | T)
            .tabIndex(13)
            .with(pageLabel)
            .textColor(Qt::black),
        ctl(&P::lblForm, "lblForm", here, 223, 89, 100, 20, L | T).with(pageLabel).textColor(Qt::black).tabIndex(14),
        ctl(&P::popForm, "popForm", here, 223, 113, 146, 20, L | T)
            .rows(PromptPickLists::forms())
            .tabIndex(15)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::lblFarbe, "lblFarbe", here, 20, 144, 100, 20, L | T).with(pageLabel).textColor(Qt::black).tabIndex(16),
        ctl(&P::chkHGtransparent, "chkHGtransparent", here, 417, 200, 239, 22, L | T)
            .tabIndex(17)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::chkEmoji, "chkEmoji", here, 223, 168, 182, 22, L | T)
            .tabIndex(18)
            .onKeyDown(&P::closesOnEsc)
            .on(&CustomCheckBox::ValueChanged, &P::chkEmoji_ValueChanged),
        ctl(&P::btnPrompt, "btnPrompt", here, 417, 261, 244, 47, L | T)
            .tabIndex(21)
            .with(createButton)
            .on(&QAbstractButton::clicked, &P::btnPrompt_Pressed)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::canPromptKopieren, "canPromptKopieren", here, 612, 320, 16, 16, L | T)
            .tabIndex(22)
            .name(QT_TR_NOOP("Der generierte Prompt wird an die Zwischenablage übergeben."))
            .with(copyIcon)
            .onMouseDown(&P::canPromptKopieren_MouseDown)
            .onMouseEnter(&P::canPromptKopieren_MouseEnter)
            .onMouseExit(&P::icon_MouseExit),
        ctl(&P::chkNutzungsvereinbarung, "chkNutzungsvereinbarung", here, 417, 227, 239, 22, L | T)
            .tabIndex(23)
            .onKeyDown(&P::closesOnEsc),
    });
    // clang-format on
    retranslateUi();
}

// Writes the captions only, so a change of language keeps the selected rows and the ticks. Both
// the symbol and the emoji caption stay visible, whichever list is enabled.
void PromptIconPage::retranslateUi()
{
    lblStilrichtung->setText(tr("Stilrichtung:"));
    lblSymbol->setText(tr("Symbol:"));
    lblForm->setText(tr("Form:"));
    lblFarbe->setText(tr("Farbe:"));
    lblEmoji->setText(tr("Emoji:"));
    chkEmoji->setText(tr("Emoji statt Symbol:"));
    chkHGtransparent->setText(tr("Hintergrund transparent"));
    chkNutzungsvereinbarung->setText(tr("Nutzungsvereinbarung erbitten"));
    btnPrompt->setText(tr("Prompt erstellen"));
}

// Gathers the fields for iconPrompt() without changing any control, so it can be called at any
// time after CreateControls().
PromptTemplates::IconChoices PromptIconPage::choices() const
{
    PromptTemplates::IconChoices c;
    c.style = popStil->currentText();
    c.colour = popFarbe->currentText();
    c.form = popForm->currentText();
    // Symbol and emoji row are both filled in, whichever list is enabled. The flag useEmoji tells
    // iconPrompt() which one counts, so neither text may be used without looking at it.
    c.symbol = popSymbol->currentText();
    c.emojiRow = popSmiley->currentText();
    // The list that is switched on supplies the symbol.
    c.useEmoji = popSmiley->isEnabled();
    // The two tick boxes are independent of the choice between symbol and emoji.
    c.transparent = chkHGtransparent->isChecked();
    c.usageAgreement = chkNutzungsvereinbarung->isChecked();
    return c;
}

// The prompt is worded anew from the current fields at each call; nothing is kept from the one
// before.
void PromptIconPage::buildPrompt()
{
    showPrompt(PromptTemplates::iconPrompt(choices()));
}

void PromptIconPage::btnPrompt_Pressed(PictureButton*)
{
    buildPrompt();
}

// Keeps exactly one of the two lists switched on: a ticked box enables the emoji list, an unticked
// one the symbol list. choices() relies on this, as it asks the emoji list and not the box. Qt's
// isEnabled() is also false while a parent widget is disabled, so a prompt built in that state
// would use the symbol even with the box ticked.
void PromptIconPage::chkEmoji_ValueChanged(CustomCheckBox* box)
{
    popSymbol->setEnabled(!box->isChecked());
    popSmiley->setEnabled(box->isChecked());
}

// Connected to activated, which Qt also sends when the user picks the row that is already
// selected, so the same emoji can be inserted several times in a row.
void PromptIconPage::popSmiley_SelectionChanged(QComboBox* popup)
{
    // The full text of the row goes in, not just a part of it. The box's text changes as a result,
    // so txtPrompt_TextChanged() runs as it does after typing.
    frmPrompt::InsertAtCursorTXTAREA(txtPrompt, popup->currentText());
}
