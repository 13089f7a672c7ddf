#include "mainwindow/pages/IbanPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "forms/PageRows.h"
#include "generation/content/AmountFilter.h"
#include "generation/content/BankTransfer.h"
#include "mainwindow/Window1_PagesData.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"

using namespace ControlTable;
using namespace PageRows;

IbanPage::IbanPage(QWidget* parent)
    : ContentPage(parent)
{
}

void IbanPage::CreateControls(QWidget* root)
{
    using P = IbanPage;
    // clang-format off
    build(*this, root, {
        label(&P::Label18, "Label18", here, 43, 532, 765, 37, L | T | R, 0)
            .text(QT_TR_NOOP("Geben Sie hier Ihre IBAN und BIC Bankdaten ein, wenn Sie beispielsweise einen QR-Code "
                             "mit einem Spendenaufruf generieren wollen. Der User sieht dann die Überweisungsdaten."))
            .multiline(),
        label(&P::Label19, "Label19", here, 43, 500, 281, 20, L | T, 1)
            .text(QT_TR_NOOP("IBAN / BIC Bankdaten")).font(0, Bold),
        field(&P::txtIBAN, "txtIBAN", here, 43, 615, 291, 22, L | T | R, 4)
            .cue(QT_TR_NOOP("IBAN"))
            .with(ibanInput)
            .on(&QLineEdit::textChanged, &P::txtIBAN_TextChanged),
        field(&P::txtBIC, "txtBIC", here, 346, 615, 170, 22, T | R, 5)
            .cue(QT_TR_NOOP("BIC"))
            .with([](QLineEdit* e) { e->setMaxLength(11); })
            .on(&QLineEdit::textChanged, &P::txtIBAN_TextChanged),
        field(&P::txtVerwendungszweck, "txtVerwendungszweck", here, 346, 581, 321, 22,
              T | R, 3)
            .cue(QT_TR_NOOP("Verwendungszweck")),
        field(&P::txtIBANbetrag, "txtIBANbetrag", here, 43, 649, 104, 22, L | T | R, 6)
            .cue(QT_TR_NOOP("Betrag"))
            .on(&QLineEdit::textChanged, &P::txtIBANbetrag_TextChanged),
        comboBox(&P::cbWaehrungIBAN, "cbWaehrungIBAN", here, 159, 649, 89, 22, T | R, 7,
                 PagesData::currencies())
            .name(QT_TR_NOOP("Währung")),
        field(&P::txtKtoInhaber, "txtKtoInhaber", here, 43, 581, 291, 22, L | T | R, 2)
            .cue(QT_TR_NOOP("Kontoinhaber")),
        plain(&P::chkSaveIBAN, "chkSaveIBAN", here, 708, 500, 100, 20, T | R, 9)
            .text(QT_TR_NOOP("Speichern")),
        plain(&P::generateTransfer, "pbPPSpendeGEN1", here, 679, 564, 129, 22, T | R, 10)
            .text(QT_TR_NOOP("Generieren"))
            .on(&QAbstractButton::clicked, &P::generateTransfer_Pressed),
    });
    // clang-format on
}

IbanPage::Remembered IbanPage::remembered() const
{
    return {chkSaveIBAN->isChecked(), txtKtoInhaber->text(), txtVerwendungszweck->text(),   txtIBAN->text(),
            txtBIC->text(),           txtIBANbetrag->text(), cbWaehrungIBAN->currentIndex()};
}

void IbanPage::setRemembered(const Remembered& values)
{
    chkSaveIBAN->setChecked(values.save);
    txtKtoInhaber->setText(values.holder);
    txtVerwendungszweck->setText(values.purpose);
    txtIBAN->setText(values.iban);
    txtBIC->setText(values.bic);
    txtIBANbetrag->setText(values.amount);
    cbWaehrungIBAN->setCurrentIndex(values.currency);
}

void IbanPage::txtIBAN_TextChanged(QLineEdit* sender)
{
    upperCase(sender);
}

void IbanPage::txtIBANbetrag_TextChanged(QLineEdit* sender)
{
    rewrite(sender, AmountFilter::bank(sender->text()));
}

void IbanPage::generateTransfer_Pressed(CustomButton*)
{
    presetScale(4);
    BankTransferForm form;
    form.holder = txtKtoInhaber->text();
    form.iban = txtIBAN->text();
    form.bic = txtBIC->text();
    form.purpose = txtVerwendungszweck->text();
    form.amount = txtIBANbetrag->text();
    form.currency = cbWaehrungIBAN->currentText();
    setPayload(BankTransfer::build(form));
}
