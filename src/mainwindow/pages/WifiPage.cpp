/*
 * Collects the access data of a wireless network and turns it into the payload of a QR code.
 * CreateControls makes the controls from a table that also binds the handlers, so it has to run
 * before any handler can use the member pointers, which start as null. The SSID field unlocks the
 * generate button, and a press on that button copies the fields into a WifiForm, which
 * WifiPayload::build turns into the value for setPayload.
 */
#include "mainwindow/pages/WifiPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "forms/PageRows.h"
#include "generation/content/WifiPayload.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"

using namespace ControlTable;
using namespace PageRows;

WifiPage::WifiPage(QWidget* parent)
    : ContentPage(parent)
{
}

// The tab order follows tabIndex, not the order of the rows: the password row stands before the
// SSID row, yet the SSID has index 1 and the password 2.
void WifiPage::CreateControls(QWidget* root)
{
    using P = WifiPage;
    // clang-format off
    build(*this, root, {
        ctl(&P::Label1, "Label1", here, 43, 500, 233, 20, L | T)
            .textColor(kBlack).text(QT_TR_NOOP("Wifi / WLAN")).font(0, Bold),
        ctl(&P::txtPasswortWIFI, "txtPasswortWIFI", here, 43, 624, 332, 22, L | T | R)
            .background(kWhite).textColor(kBlack).cue(QT_TR_NOOP("Passwort / Netzwerkschlüssel")).tabIndex(2)
            .with([](QLineEdit* e) { e->setEchoMode(QLineEdit::Password); }),
        ctl(&P::txtSSID, "txtSSID", here, 43, 582, 332, 22, L | T | R)
            .background(kWhite).textColor(kBlack).cue(QT_TR_NOOP("SSID (Name des Netzwerks)")).tabIndex(1)
            .on(&QLineEdit::textChanged, &P::txtSSID_TextChanged),
        ctl(&P::cbVerschlWIFI, "cbVerschlWIFI", here, 536, 582, 142, 22, T | R)
            .editable().cue(QT_TR_NOOP("Verschlüsselung")).tabIndex(3).labelledBy(&P::Label2)
            .onOpening(&P::cbVerschlWIFI_Opening),
        ctl(&P::Label2, "Label2", here, 402, 583, 122, 20, T | R)
            .textColor(kBlack).text(QT_TR_NOOP("Verschlüsselung:")).align(Qt::AlignRight),
        ctl(&P::Label3, "Label3", here, 43, 532, 765, 38, L | T | R)
            .textColor(kBlack).multiline()
            .text(QT_TR_NOOP("Geben Sie hier die Daten des WLAN-Netzes ein, mit welchem Sie über den QR-Code "
                             "verbunden werden wollen. Klicken Sie danach auf \"Generieren\", um den QR-Code zu "
                             "erstellen.")),
        plain(&P::CheckBox4, "CheckBox4", here, 386, 624, 100, 22, T | R, 9)
            .text(QT_TR_NOOP("Zeigen"))
            .on(&CustomCheckBox::ValueChanged, &P::CheckBox4_ValueChanged),
        plain(&P::chkSSIDversteckt, "chkSSIDversteckt", here, 536, 624, 142, 22, T | R,
              10)
            .text(QT_TR_NOOP("SSID ist versteckt"))
            .on(&CustomCheckBox::ValueChanged, &P::CheckBox4_ValueChanged),
        plain(&P::pbWIFIgen, "pbWIFIgen", here, 711, 624, 97, 22, R | B, 11)
            .text(QT_TR_NOOP("Generieren"))
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbWIFIgen_Pressed),
    });
    // clang-format on
}

void WifiPage::txtSSID_TextChanged(QLineEdit* sender)
{
    // The button starts disabled, and one character is enough to enable it; clearing the field
    // disables it again. Spaces count too, as the text is not trimmed.
    pbWIFIgen->setEnabled(!sender->text().isEmpty());
}

void WifiPage::cbVerschlWIFI_Opening(QComboBox* sender)
{
    // addItems appends to what the box holds, so a second run on the same box would list the rows
    // twice.
    sender->addItems(WifiPayload::encryptionRows());
    // Fills the edit field with the first row, so a press finds an encryption even if the user
    // leaves the box alone.
    sender->setCurrentIndex(0);
}

void WifiPage::CheckBox4_ValueChanged(CustomCheckBox* sender, bool)
{
    // The hidden-network box shares the body; only "Zeigen" masks or shows the password.
    if (sender != CheckBox4)
        return;
    txtPasswortWIFI->setEchoMode(sender->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void WifiPage::pbWIFIgen_Pressed(CustomButton*)
{
    // Unlike the other forms, the Wi-Fi code keeps the scale the user chose.
    WifiForm form;
    form.ssid = txtSSID->text();
    // text() gives the real password in both echo modes; the mode changes the display alone.
    form.password = txtPasswortWIFI->text();
    // The box is editable, so this may be typed text that is none of the listed rows.
    form.encryption = cbVerschlWIFI->currentText();
    form.hidden = chkSSIDversteckt->isChecked();
    setPayload(WifiPayload::build(form));
}
