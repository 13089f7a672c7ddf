/*
 * Composes a PayPal donation link from the recipient's e-mail address, a description, a purpose
 * and a currency; there is no amount, since the giver chooses it. The fields themselves are the
 * only state: link() reads them at each press of a button, and remembered() and setRemembered()
 * carry them to and from the settings as one value.
 */
#include "mainwindow/pages/PPSpendePage.h"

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

PPSpendePage::PPSpendePage(QWidget* parent)
    : ContentPage(parent)
{
}

void PPSpendePage::CreateControls(QWidget* root)
{
    using P = PPSpendePage;
    // clang-format off
    build(*this, root, {
        label(&P::Label9, "Label9", here, 43, 532, 765, 34, L | T | R, 0)
            .text(QT_TR_NOOP("Geben Sie hier die benötigten Daten ein, um einen QR-Code für eine freie "
                             "Spendenzahlung per PayPal zu generieren. Der Betrag wird dabei vom Spendenden "
                             "entschieden."))
            .multiline(),
        label(&P::Label8, "Label8", here, 43, 500, 346, 20, L | T, 1)
            .text(QT_TR_NOOP("PayPal Spende")).font(0, Bold),
        field(&P::txtPPEMail2, "txtPPEMail2", here, 161, 631, 264, 22, L | T | R, 5)
            .cue(QT_TR_NOOP("PayPal E-Mail-Adresse des Empfängers"))
            .on(&QLineEdit::textChanged, &P::txtArtikelnr_TextChanged),
        comboBox(&P::cbWaehrung2, "cbWaehrung2", here, 43, 631, 106, 22, L | T, 4,
                 PagesData::currencies())
            .name(QT_TR_NOOP("Währung")),
        field(&P::txtPPSpVerwendungszweck, "txtPPSpVerwendungszweck", here, 437, 597,
              371, 22, T | R, 3)
            .cue(QT_TR_NOOP("Verwendungszweck"))
            .on(&QLineEdit::textChanged, &P::txtArtikelnr_TextChanged),
        field(&P::txtPPSpBeschreibung, "txtPPSpBeschreibung", here, 43, 597, 382, 22,
              L | T | R, 2)
            .cue(QT_TR_NOOP("Beschreibung"))
            .on(&QLineEdit::textChanged, &P::txtArtikelnr_TextChanged),
        plain(&P::chkSavePPSpende, "chkSavePPSpende", here, 708, 500, 100, 22, T | R, 8)
            .text(QT_TR_NOOP("Speichern")),
        plain(&P::pbPPSpendeGEN, "pbPPSpendeGEN", here, 679, 564, 129, 22, T | R, 7)
            .text(QT_TR_NOOP("Generieren"))
            .on(&QAbstractButton::clicked, &P::pbPPSpendeGEN_Pressed),
        plain(&P::pbPPSpendeTest, "pbPPSpendeTest", here, 585, 564, 82, 22, T | R, 6)
            .text(QT_TR_NOOP("Testen"))
            .on(&QAbstractButton::clicked, &P::pbPPSpendeTest_Pressed),
    });
    // clang-format on
}

// The fields are returned whether or not the save box is ticked, so the caller has to look at
// `save` itself.
PPSpendePage::Remembered PPSpendePage::remembered() const
{
    // The values are matched to the members of Remembered by position. Three of them are strings,
    // so swapping two, say description and purpose, would still compile and put each text into the
    // wrong field on the next restore.
    return {chkSavePPSpende->isChecked(), txtPPSpBeschreibung->text(), txtPPSpVerwendungszweck->text(),
            cbWaehrung2->currentIndex(), txtPPEMail2->text()};
}

void PPSpendePage::setRemembered(const Remembered& values)
{
    chkSavePPSpende->setChecked(values.save);
    txtPPSpBeschreibung->setText(values.description);
    txtPPSpVerwendungszweck->setText(values.purpose);
    // The currency is kept as a row and not as its text, so a kept 1 selects whatever stands
    // second in PagesData::currencies() now. Inserting or reordering currencies there changes what
    // older settings mean; -1 leaves no currency selected.
    cbWaehrung2->setCurrentIndex(values.currency);
    txtPPEMail2->setText(values.email);
}

void PPSpendePage::txtArtikelnr_TextChanged(QLineEdit*) {}
QString PPSpendePage::link() const
{
    PayPalDonation form;
    // The settings key is the one the payment page uses too, so a changed address affects both
    // pages.
    form.address = serviceAddress(QStringLiteral("settPayPalURL"), form.address);
    form.email = txtPPEMail2->text();
    form.description = txtPPSpBeschreibung->text();
    form.purpose = txtPPSpVerwendungszweck->text();
    // The link takes the currency as the popup shows it, so the row texts are part of the link's
    // content and not just labels.
    form.currency = cbWaehrung2->currentText();
    return PayPalLinks::donation(form);
}

void PPSpendePage::pbPPSpendeGEN_Pressed(CustomButton*)
{
    presetScale(2);
    setPayload(link());
}

// The link is composed anew here, so a test works before anything was generated and does not touch
// the payload.
void PPSpendePage::pbPPSpendeTest_Pressed(CustomButton*)
{
    openTestLink(link());
}
