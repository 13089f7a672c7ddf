/*
 * Composes a PayPal payment link from the recipient's e-mail address, an article description, an
 * amount and a currency. Edits in the fields do not reach the payload until the generate button is
 * pressed, when link() reads the controls; the test button composes its link the same way. The
 * amount field alone reacts to changes, by filtering its text. The page's entries and its save box
 * can be taken out and put back as one Remembered value.
 */
#include "mainwindow/pages/PPZahlungPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "forms/PageRows.h"
#include "generation/content/AmountFilter.h"
#include "generation/content/PayPalLinks.h"
#include "mainwindow/Window1_PagesData.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"

using namespace ControlTable;
using namespace PageRows;

PPZahlungPage::PPZahlungPage(QWidget* parent)
    : ContentPage(parent)
{
}

void PPZahlungPage::CreateControls(QWidget* root)
{
    using P = PPZahlungPage;
    // clang-format off
    build(*this, root, {
        label(&P::Label6, "Label6", here, 43, 500, 346, 20, L | T, 0)
            .text(QT_TR_NOOP("PayPal Zahlungsaufforderung")).font(0, Bold),
        label(&P::Label7, "Label7", here, 43, 532, 765, 20, L | T | R, 1)
            .text(QT_TR_NOOP("Geben Sie hier die benötigten Daten ein, um einen QR-Code für eine Bezahlung per "
                             "PayPal zu generieren."))
            .multiline(),
        field(&P::txtArtikelnr, "txtArtikelnr", here, 43, 597, 94, 22, L | T, 2)
            .cue(QT_TR_NOOP("Artikelnr."))
            .on(&QLineEdit::textChanged, &P::txtArtikelnr_TextChanged),
        field(&P::txtPPArtikel, "txtPPArtikel", here, 149, 597, 659, 22, L | T | R, 3)
            .cue(QT_TR_NOOP("Artikelbeschreibung"))
            .on(&QLineEdit::textChanged, &P::txtArtikelnr_TextChanged),
        field(&P::txtPPBetrag, "txtPPBetrag", here, 43, 631, 94, 22, L | T, 4)
            .cue(QT_TR_NOOP("Betrag"))
            .on(&QLineEdit::textChanged, &P::txtPPBetrag_TextChanged),
        comboBox(&P::cbWaehrung, "cbWaehrung", here, 149, 631, 89, 22, L | T, 5,
                 PagesData::currencies())
            .name(QT_TR_NOOP("Währung")),
        field(&P::txtPPEMail, "txtPPEMail", here, 555, 631, 253, 22, T | R, 6)
            .cue(QT_TR_NOOP("PayPal E-Mail-Adresse des Empfängers"))
            .on(&QLineEdit::textChanged, &P::txtArtikelnr_TextChanged),
        plain(&P::chkSavePPZahlung, "chkSavePPZahlung", here, 708, 500, 100, 22, T | R,
              10)
            .text(QT_TR_NOOP("Speichern")),
        plain(&P::pbPPZahlungGEN, "pbPPZahlungGEN", here, 679, 564, 129, 22, T | R, 11)
            .text(QT_TR_NOOP("Generieren"))
            .on(&QAbstractButton::clicked, &P::pbPPZahlungGEN_Pressed),
        plain(&P::pbPPZahlungTest, "pbPPZahlungTest", here, 585, 564, 82, 22, T | R, 12)
            .text(QT_TR_NOOP("Testen"))
            .on(&QAbstractButton::clicked, &P::pbPPZahlungTest_Pressed),
    });
    // clang-format on
}

PPZahlungPage::Remembered PPZahlungPage::remembered() const
{
    // The order here must follow the members of Remembered, which are filled by position: save,
    // article number, article, amount, currency, e-mail. Four of them are strings, so the compiler
    // would not notice a mix-up among those.
    return {chkSavePPZahlung->isChecked(), txtArtikelnr->text(),       txtPPArtikel->text(),
            txtPPBetrag->text(),           cbWaehrung->currentIndex(), txtPPEMail->text()};
}

void PPZahlungPage::setRemembered(const Remembered& values)
{
    chkSavePPZahlung->setChecked(values.save);
    txtArtikelnr->setText(values.articleNumber);
    txtPPArtikel->setText(values.article);
    // Setting a different text emits textChanged, so a kept amount passes through the same filter
    // as a typed one.
    txtPPBetrag->setText(values.amount);
    // This is a row number, valid only for the present order of PagesData::currencies(). A new
    // currency is best added at the end, because one inserted at row 0 would make a kept 0 select
    // it.
    cbWaehrung->setCurrentIndex(values.currency);
    txtPPEMail->setText(values.email);
}

void PPZahlungPage::txtArtikelnr_TextChanged(QLineEdit*) {}
// Filtering in the field itself lets the user see the very amount that link() will read, instead
// of having it altered unseen when the link is composed.
void PPZahlungPage::txtPPBetrag_TextChanged(QLineEdit* sender)
{
    rewrite(sender, AmountFilter::payPal(sender->text()));
}

QString PPZahlungPage::link() const
{
    PayPalPayment form;
    // The form's initial address goes into the lookup and is replaced by its result. The key is
    // shared with the donation page.
    form.address = serviceAddress(QStringLiteral("settPayPalURL"), form.address);
    form.email = txtPPEMail->text();
    form.amount = txtPPBetrag->text();
    form.item = txtPPArtikel->text();
    form.currency = cbWaehrung->currentText();
    return PayPalLinks::payment(form);
}

void PPZahlungPage::pbPPZahlungGEN_Pressed(CustomButton*)
{
    // The scale row is fixed for payment links and does not depend on how long the entered texts
    // are.
    presetScale(3);
    setPayload(link());
}

void PPZahlungPage::pbPPZahlungTest_Pressed(CustomButton*)
{
    openTestLink(link());
}
