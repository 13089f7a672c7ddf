/*
 * Collects account, issuer and key for a one-time password and turns them into the code's payload.
 * CreateControls makes the fields and binds the handlers; nothing is computed until the generate
 * button is pressed. Then OtpPayload checks and builds the payload, and an error ends in a toast
 * instead of a new code.
 */
#include "mainwindow/pages/TotpPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "forms/PageRows.h"
#include "generation/content/OtpPayload.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;
using namespace PageRows;

TotpPage::TotpPage(QWidget* parent)
    : ContentPage(parent)
{
}

void TotpPage::CreateControls(QWidget* root)
{
    using P = TotpPage;
    // clang-format off
    build(*this, root, {
        label(&P::Label22, "Label22", here, 43, 532, 765, 37, L | T | R, 0)
            .text(QT_TR_NOOP("Hier haben Sie die Möglichkeit, einen QR-Code für sog. Time-based One-time Password "
                             "(TOTP) zu generieren. Geben Sie dazu die E-Mail-Adresse und den statischen "
                             "Sicherheitsschlüssel ein."))
            .multiline(),
        label(&P::Label23, "Label23", here, 43, 500, 281, 20, L | T, 1)
            .text(QT_TR_NOOP("TOTP Code")).font(0, Bold),
        field(&P::txtTOTPmail, "txtTOTPmail", here, 43, 597, 291, 22, L | T | R, 3)
            .cue(QT_TR_NOOP("E-Mail-Adresse"))
            .on(&QLineEdit::textChanged, &P::txtArtikelnr_TextChanged),
        field(&P::txtTOTPherausgeber, "txtTOTPherausgeber", here, 43, 631, 291, 22,
              L | T | R, 4)
            .cue(QT_TR_NOOP("Herausgeber"))
            .on(&QLineEdit::textChanged, &P::txtArtikelnr_TextChanged),
        field(&P::txtTOTPschluessel, "txtTOTPschluessel", here, 386, 598, 281, 22,
              T | R, 5)
            .cue(QT_TR_NOOP("Sicherheitsschlüssel"))
            .with([](QLineEdit* e) { e->setEchoMode(QLineEdit::Password); })
            .on(&QLineEdit::textChanged, &P::txtArtikelnr_TextChanged),
        plain(&P::pbTOTPgen, "pbTOTPgen", here, 679, 564, 129, 22, T | R, 7)
            .text(QT_TR_NOOP("Generieren"))
            .on(&QAbstractButton::clicked, &P::pbTOTPgen_Pressed),
        plain(&P::CheckBox3, "CheckBox3", here, 679, 597, 100, 22, T | R, 8)
            .text(QT_TR_NOOP("Zeigen"))
            .on(&CustomCheckBox::ValueChanged, &P::CheckBox3_ValueChanged),
    });
    // clang-format on
}

// Empty, but the rows of all three fields name it as their handler, so it can go only together
// with those bindings.
void TotpPage::txtArtikelnr_TextChanged(QLineEdit*) {}
void TotpPage::pbTOTPgen_Pressed(CustomButton*)
{
    OtpForm form;
    form.account = txtTOTPmail->text();
    form.issuer = txtTOTPherausgeber->text();
    // text() returns the real characters even while the field shows them masked, so generating
    // works the same with the key hidden or shown.
    form.secret = txtTOTPschluessel->text();
    const PayloadResult result = OtpPayload::build(form);
    // Returns before presetScale and setPayload, so a refused form changes neither the scale nor
    // the payload.
    if (!result.ok()) {
        toast(ToastControl::Warning, tr("Sicherheitsschlüssel"), result.error);
        return;
    }
    presetScale(4);
    setPayload(result.payload);
}

void TotpPage::CheckBox3_ValueChanged(CustomCheckBox* sender, bool)
{
    // Changes only how the key is drawn, not its text. The table starts the field in Password
    // mode, the state that an unticked box stands for.
    txtTOTPschluessel->setEchoMode(sender->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}
