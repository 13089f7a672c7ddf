/*
 * Composes a PayPal.Me link from a name and an optional amount. Typing changes no payload: link()
 * reads the fields afresh when a button is pressed, and the result goes either to the payload or
 * to the test opening. The amount is filtered on each change of its field, so link() takes it over
 * without further work.
 */
#include "mainwindow/pages/PPMePage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "forms/PageRows.h"
#include "generation/content/AmountFilter.h"
#include "generation/content/PayPalLinks.h"
#include "mainwindow/Window1_PagesData.h"
#include "widgets/CustomButton.h"

using namespace ControlTable;
using namespace PageRows;

PPMePage::PPMePage(QWidget* parent)
    : ContentPage(parent)
{
}

void PPMePage::CreateControls(QWidget* root)
{
    using P = PPMePage;
    // clang-format off
    build(*this, root, {
        label(&P::Label10, "Label10", here, 43, 532, 765, 36, L | T | R, 0)
            .text(QT_TR_NOOP("Erzeugen Sie hier einen QR-Code über welchen Sie direkt eine Zahlung per PayPal "
                             "enfordern können. Nutzen Sie dazu PayPal.Me."))
            .multiline(),
        label(&P::Label11, "Label11", here, 43, 500, 346, 20, L | T, 1)
            .text(QT_TR_NOOP("PayPal.Me")).font(0, Bold),
        field(&P::txtPPMEname, "txtPPMEname", here, 43, 597, 316, 22, L | T | R, 4)
            .cue(QT_TR_NOOP("Ihr PayPal.Me Name"))
            .on(&QLineEdit::textChanged, &P::txtArtikelnr_TextChanged),
        field(&P::txtPPMEBetrag, "txtPPMEBetrag", here, 43, 631, 132, 22, L | T, 5)
            .cue(QT_TR_NOOP("Betrag"))
            .on(&QLineEdit::textChanged, &P::txtPPBetrag_TextChanged),
        label(&P::Label30, "Label30", here, 187, 631, 446, 20, L | T | R, 6,
              PagesData::NoteRed)
            .text(QT_TR_NOOP("Wenn kein fester Betrag gewünscht ist, dieses Feld bitte leer lassen."))
            .font(10),
        plain(&P::pbPPMEGEN, "pbPPMEGEN", here, 679, 564, 129, 22, T | R, 7)
            .text(QT_TR_NOOP("Generieren"))
            .on(&QAbstractButton::clicked, &P::pbPPMEGEN_Pressed),
        plain(&P::pbPPMETest, "pbPPMETest", here, 585, 564, 82, 22, T | R, 8)
            .text(QT_TR_NOOP("Testen"))
            .on(&QAbstractButton::clicked, &P::pbPPMETest_Pressed),
    });
    // clang-format on
}

void PPMePage::txtArtikelnr_TextChanged(QLineEdit*) {}
// textChanged also comes for pasted text and for text set by code, so those are filtered like
// typing. AmountFilter::payPal() should leave its own result unchanged, since a rewritten text can
// arrive here again.
void PPMePage::txtPPBetrag_TextChanged(QLineEdit* sender)
{
    rewrite(sender, AmountFilter::payPal(sender->text()));
}

QString PPMePage::link() const
{
    PayPalMe form;
    // The address the form starts with is handed in along with the settings key, and the returned
    // one replaces it. The form must therefore exist before the lookup.
    form.address = serviceAddress(QStringLiteral("settPayPalMeURL"), form.address);
    form.name = txtPPMEname->text();
    // An empty amount is a valid entry, as the red note on the page says, and is passed on empty.
    form.amount = txtPPMEBetrag->text();
    return PayPalLinks::me(form);
}

void PPMePage::pbPPMEGEN_Pressed(CustomButton*)
{
    // One fixed scale row serves this page, whatever the fields hold.
    presetScale(5);
    setPayload(link());
}

// The browser gets the very link the code holds, name encoded as in the code.
void PPMePage::pbPPMETest_Pressed(CustomButton*)
{
    openTestLink(link());
}
