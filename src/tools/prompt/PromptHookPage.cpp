/*
 * Lays out the page that turns a short text of the user's into a request for advertising lines.
 * CreateControls() makes the controls and connects them, and must run before the other methods,
 * which use the pointers unchecked. The button leads through buildPrompt() to choices(), whose
 * snapshot PromptTemplates::hookPrompt() turns into the text for showPrompt(). On the side, the
 * box for several variations switches the list with their number on and off.
 */
#include "tools/prompt/PromptHookPage.h"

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

// Leaves the control pointers null; CreateControls() fills them.
PromptHookPage::PromptHookPage(QWidget* parent)
    : PromptPage(parent)
{
}

// The list popAnzahlVariationen starts disabled because no row ticks chkVarianten, and the handler
// that enables it reacts only to a change of that box. If the box were to start ticked, the list's
// start state would have to change too. Both number lists take their rows from counts() but pass
// different constants, so a new row in counts() appears in both. The unit list ends at 349 + 62 =
// 411, the right edge of the text field and the prompt box (20 + 391), and the limit list ends 4
// pixels before it, at 345.
void PromptHookPage::CreateControls(QWidget* root)
{
    using P = PromptHookPage;
    // clang-format off
    build(*this, root, {
        ctl(&P::chkNoEmoji, "chkNoEmoji", here, 417, 110, 241, 22, L | T).onKeyDown(&P::closesOnEsc).tabIndex(0),
        ctl(&P::canPromptKopieren1, "canPromptKopieren1", here, 612, 320, 16, 16, L | T)
            .tabIndex(1)
            .name(QT_TR_NOOP("Der generierte Prompt wird an die Zwischenablage übergeben."))
            .with(copyIcon)
            .onMouseDown(&P::canPromptKopieren_MouseDown)
            .onMouseEnter(&P::canPromptKopieren_MouseEnter)
            .onMouseExit(&P::icon_MouseExit),
        ctl(&P::btnPrompt1, "btnPrompt1", here, 417, 289, 183, 47, L | T)
            .tabIndex(2)
            .with(createButton)
            .on(&QAbstractButton::clicked, &P::btnPrompt1_Pressed)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::txtPrompt1, "txtPrompt1", here, 20, 200, 391, 136, L | T)
            .name(QT_TR_NOOP("Prompt"))
            .with(promptAreaStyle)
            .tabIndex(3)
            .on(&QPlainTextEdit::textChanged, &P::txtPrompt_TextChanged)
            .onKeyDown(&P::txtPrompt_KeyDown),
        ctl(&P::canHelpPrompt1, "canHelpPrompt1", here, 640, 320, 16, 16, L | T)
            .tabIndex(4)
            .name(QT_TR_NOOP("Hilfe zum Prompt-Generator."))
            .with(helpIcon)
            .onMouseDown(&P::canHelpPrompt_MouseDown)
            .onMouseEnter(&P::canHelpPrompt_MouseEnter)
            .onMouseExit(&P::icon_MouseExit),
        ctl(&P::chkNoSonderzeichen, "chkNoSonderzeichen", here, 417, 134, 241, 22, L | T)
            .tabIndex(5)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::chkNoAbk, "chkNoAbk", here, 417, 158, 241, 22, L | T).onKeyDown(&P::closesOnEsc).tabIndex(6),
        ctl(&P::chkAussprache, "chkAussprache", here, 417, 182, 241, 22, L | T).onKeyDown(&P::closesOnEsc).tabIndex(7),
        ctl(&P::chkNoHashtag, "chkNoHashtag", here, 417, 205, 241, 22, L | T).onKeyDown(&P::closesOnEsc).tabIndex(8),
        ctl(&P::txtHook, "txtHook", here, 20, 110, 391, 22, L | T)
            .with(whiteField)
            .tabIndex(9)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::lblKIPEingabe, "lblKIPEingabe", here, 20, 89, 201, 20, L | T)
            .with(pageLabel)
            .textColor(Qt::black)
            .tabIndex(10),
        ctl(&P::lblKIPSprache, "lblKIPSprache", here, 20, 144, 100, 20, L | T)
            .with(pageLabel)
            .textColor(Qt::black)
            .tabIndex(11),
        ctl(&P::popSprache, "popSprache", here, 20, 167, 146, 20, L | T)
            .rows(PromptPickLists::languages(), PromptPickLists::kFirstLanguage)
            .tabIndex(12)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::popZahlORWort, "popZahlORWort", here, 349, 167, 62, 20, L | T)
            .name(QT_TR_NOOP("Einheit"))
            .rows(PromptPickLists::lengthUnits(), PromptPickLists::kFirstLengthUnit)
            .tabIndex(15)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::popAnzahl, "popAnzahl", here, 283, 167, 62, 20, L | T)
            .rows(PromptPickLists::counts(), PromptPickLists::kFirstLimit)
            .tabIndex(16)
            .onKeyDown(&P::closesOnEsc),
        ctl(&P::lblKIPverwende, "lblKIPverwende", here, 171, 167, 100, 20, L | T)
            .tabIndex(17)
            .with(pageLabel)
            .textColor(Qt::black),
        ctl(&P::chkWortwahl, "chkWortwahl", here, 417, 228, 241, 22, L | T).onKeyDown(&P::closesOnEsc).tabIndex(18),
        ctl(&P::chkVarianten, "chkVarianten", here, 417, 251, 157, 22, L | T)
            .tabIndex(19)
            .onKeyDown(&P::closesOnEsc)
            .on(&CustomCheckBox::ValueChanged, &P::chkVarianten_ValueChanged),
        ctl(&P::popAnzahlVariationen, "popAnzahlVariationen", here, 586, 253, 62, 20, L | T)
            .name(QT_TR_NOOP("Anzahl der Varianten"))
            .rows(PromptPickLists::counts(), PromptPickLists::kFirstVariantCount)
            .disabled()
            .tabIndex(20)
            .onKeyDown(&P::closesOnEsc),
    });
    // clang-format on
    retranslateUi();
}

// The captions are set here and not in the table, so they can be set again without rebuilding the
// controls. The lists for the unit and for the number of variants have no caption here; their
// names come from the table.
void PromptHookPage::retranslateUi()
{
    lblKIPEingabe->setText(tr("Ihre Eingabe (kurz und knapp):"));
    lblKIPSprache->setText(tr("Sprache:"));
    // This caption, the limit list and the unit list stand side by side and read as one phrase, so
    // a translation has to work with a number and a unit after it.
    lblKIPverwende->setText(tr("Verwende max.:"));
    chkNoEmoji->setText(tr("Keine Emojis"));
    chkNoSonderzeichen->setText(tr("Keine Sonderzeichen außer ! ?"));
    chkNoAbk->setText(tr("Keine Abkürzungen"));
    chkAussprache->setText(tr("Klar, ruhig, professionell"));
    chkNoHashtag->setText(tr("Keine Hashtags"));
    chkWortwahl->setText(tr("Unterschiedliche Wortwahl"));
    chkVarianten->setText(tr("Mehrere Variationen"));
    btnPrompt1->setText(tr("Prompt erstellen"));
}

// Copies the state of the controls into a plain value, so that the wording of the prompt can be
// worked out without access to the widgets.
PromptTemplates::HookChoices PromptHookPage::choices() const
{
    PromptTemplates::HookChoices c;
    c.text = txtHook->text();
    c.variants = chkVarianten->isChecked();
    // The number is read even while the list is disabled, since a disabled combo box keeps its
    // row. It has a meaning only together with the flag in c.variants.
    c.variantCount = popAnzahlVariationen->currentText();
    // Limit and unit travel as two separate texts, and the number is not converted to an integer
    // here.
    c.limit = popAnzahl->currentText();
    c.unit = popZahlORWort->currentText();
    c.noEmoji = chkNoEmoji->isChecked();
    c.noSpecialCharacters = chkNoSonderzeichen->isChecked();
    c.noAbbreviations = chkNoAbk->isChecked();
    c.noHashtags = chkNoHashtag->isChecked();
    // The calm tone is a tick box like the bans above it, but it asks for something instead of
    // ruling it out.
    c.calmTone = chkAussprache->isChecked();
    c.variedWording = chkWortwahl->isChecked();
    c.language = popSprache->currentText();
    return c;
}

// Nothing is checked on the way: an empty text field reaches hookPrompt() as an empty string.
void PromptHookPage::buildPrompt()
{
    showPrompt(PromptTemplates::hookPrompt(choices()));
}

// Only forwards to buildPrompt(), so a press and a call through the base class give the same
// result.
void PromptHookPage::btnPrompt1_Pressed(PictureButton*)
{
    buildPrompt();
}

void PromptHookPage::chkVarianten_ValueChanged(CustomCheckBox* box)
{
    // Disabling the list does not reset it. If the user picks a number, unticks the box and ticks
    // it again, the same number is still selected.
    popAnzahlVariationen->setEnabled(box->isChecked());
}
