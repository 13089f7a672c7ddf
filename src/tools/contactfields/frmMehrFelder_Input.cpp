// The extra fields' input aids: city and country type-ahead, the birthday with its date
// text and zodiac sign, and the example contact.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/Language.h"
#include "generation/content/ContactExtras.h"
#include "tools/contactfields/ContactFieldTexts.h"
#include "tools/contactfields/frmMehrFelder.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/DateControl.h"

bool frmMehrFelder::txtWohnort_KeyDown(QLineEdit*, QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Backspace:
        // The user is taking a suggestion back: no completion until another key.
        BackspaceGedrueckt = true;
        return false;
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Space:
        // A name of several words: the next change goes on without completing.
        VervollstaendigungAktiv = false;
        return false;
    default:
        BackspaceGedrueckt = false;
        return false;
    }
}

void frmMehrFelder::txtWohnort_TextChanged(QLineEdit* sender)
{
    complete(sender, staedte);
}

void frmMehrFelder::txtLand_TextChanged(QLineEdit* sender)
{
    complete(sender, laender);
}

void frmMehrFelder::complete(QLineEdit* field, const QStringList& names)
{
    if (BackspaceGedrueckt)
        return;
    const QString typed = field->text().trimmed();
    if (typed.isEmpty())
        return;
    // The first change only arms the completion, so a single letter is never replaced.
    if (!VervollstaendigungAktiv) {
        VervollstaendigungAktiv = true;
        return;
    }
    if (m_opening)
        return;
    const qsizetype match = ContactExtras::firstMatch(names, typed);
    if (match < 0)
        return;
    const QString name = names.at(match);
    if (name.compare(field->text(), Qt::CaseInsensitive) == 0)
        return;
    // Writing the name runs this handler again; it finds the name in place and stops.
    field->setText(name);
    field->setSelection(int(typed.size()), int(name.size() - typed.size()));
}

void frmMehrFelder::showDate(const QDate& date)
{
    Label1->setText(ContactExtras::birthdayText(date));
    lblTierkreiszeichen->setText(ContactExtras::zodiacSign(date).in(Language::current()));
}

void frmMehrFelder::DateControl1_ValueChanged(DateControl* sender)
{
    const QDate date = sender->date();
    showDate(date);
    m_birthday = ContactExtras::birthdayValue(date);
    emit BirthdayChanged(m_birthday);
}

void frmMehrFelder::chkGeburtstag_ValueChanged(CustomCheckBox* sender)
{
    if (sender->isChecked()) {
        DateControl1->setEnabled(false);
        Label1->setVisible(false);
        return;
    }
    DateControl1->setEnabled(true);
    // The opening greys the date text out with a ticked box; with the birthday in use
    // again it reads as any other label.
    Label1->setEnabled(true);
    Label1->setVisible(true);
    Label1->setText(ContactExtras::birthdayText(DateControl1->date()));
}

void frmMehrFelder::btnKOVvorlage_Pressed(CustomButton*)
{
    const ContactExtras::Example example = ContactExtras::example(Language::current() == QLatin1String("EN"));
    // The name field shows how a name is written; its cue text and help tag say the same.
    ContactFieldTexts::apply(this, ContactFieldTexts::Window::MehrFelder, true);
    txtName->setText(txtName->placeholderText());
    txtStrasse->setText(example.street);
    txtPLZ->setText(example.postalCode);
    txtWohnort->setText(example.city);
    txtLand->setText(example.country);
    txtTelefon->setText(example.phone);
    txtEMail->setText(example.email);
    txtHTTP->setText(example.web);
    txtFirma->setText(example.organisation);
    for (QComboBox* popup : {popAdr, popEmail, popTel, popFax})
        popup->setCurrentIndex(1);
    chkGeburtstag->setChecked(true);
    canCheckURL->setVisible(true);
}
