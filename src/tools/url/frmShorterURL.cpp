/*
 * Builds the link dialog from one table of controls and connects its two buttons, the key handler
 * and the icon. The typed link is kept in txtURL alone: the icon opens it from there, and Button2
 * sends it out through Applied, while Button1 closes without a signal. Listeners therefore have to
 * be connected before Button2 is pressed, or the link goes unheard.
 */
#include "tools/url/frmShorterURL.h"

#include <QLabel>
#include <QLineEdit>

#include "assets/Assets.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"

frmShorterURL::frmShorterURL()
    : UrlToolDialog("frmShorterURL", QSize(492, 126))
{
    // The table fills the control pointers; retranslateUi writes through them and would meet null
    // pointers if it ran first.
    CreateControls();
    retranslateUi();
}

frmShorterURL* frmShorterURL::instance()
{
    return SingleWindow<frmShorterURL>::instance();
}

// Both buttons give up autoDefault, because in a QDialog Enter presses such a button, and Enter in
// the field would then close the dialog.
void frmShorterURL::CreateControls()
{
    using namespace ControlTable;
    // clang-format off
    build(*this, this, {
        ctl(&frmShorterURL::txtURL, "txtURL", content, 20, 50, 426, 22, 0)
            .with([](QLineEdit* field) { FixedDialog::whiteField(field); })
            .onKeyDown(&frmShorterURL::txtURL_KeyDown),
        ctl(&frmShorterURL::canShow, "canShow", content, 456, 52, 18, 16, 0)
            .with([](Canvas* icon) {
                icon->setBackdrop(Assets::picture(u"externallink2x").image());
                icon->setCursor(Qt::PointingHandCursor);
            })
            .onMouseDown(&frmShorterURL::canShow_MouseDown),
        ctl(&frmShorterURL::Label1, "Label1", content, 20, 20, 452, 20, 0)
            .with([](QLabel* label) { label->setTextFormat(Qt::PlainText); }),
        ctl(&frmShorterURL::Button1, "Button1", content, 20, 84, 128, 22, 0)
            .with([](CustomButton* button) { button->setAutoDefault(false); })
            .on(&QAbstractButton::clicked, &frmShorterURL::Button1_Pressed),
        ctl(&frmShorterURL::Button2, "Button2", content, 346, 84, 128, 22, 0)
            .with([](CustomButton* button) { button->setAutoDefault(false); })
            .on(&QAbstractButton::clicked, &frmShorterURL::Button2_Pressed),
    });
    // clang-format on
    txtURL->setFocus();
}

void frmShorterURL::retranslateUi()
{
    setWindowTitle(tr("URL einfügen / bearbeiten"));
    Label1->setText(tr("Neue URL eingeben oder bestehende URL bearbeiten."));
    Button1->setText(tr("Abbrechen"));
    Button2->setText(tr("Übernehmen"));
    canShow->setToolTip(tr("URL/Link im Browser öffnen."));
}

bool frmShorterURL::txtURL_KeyDown(QLineEdit* control, QKeyEvent* key)
{
    return closesOnEsc(control, key);
}

bool frmShorterURL::canShow_MouseDown(Canvas*, int, int)
{
    openWebLink(txtURL->text(), this);
    return false;
}

void frmShorterURL::Button1_Pressed(CustomButton*)
{
    close();
}

void frmShorterURL::Button2_Pressed(CustomButton*)
{
    // The link goes over exactly as typed; the shortener checks it when it sends it.
    emit Applied(txtURL->text());
    // The signal goes out first, so a directly connected listener has the text before the dialog
    // closes.
    close();
}
