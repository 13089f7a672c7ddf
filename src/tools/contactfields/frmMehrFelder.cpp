/*
 * Edits a complete contact in one window and hands the result back by signal. open constructs the
 * window; the constructor creates the controls and loads birthday, note, texts and word lists,
 * then fill writes the other values and showOnly makes it the one open window. From then on the
 * controls hold the values, except the birthday, which lives in m_birthday in the contact's own
 * text form. Applying gathers everything into a fresh ContactForm and emits it before closing,
 * while the other button closes without emitting Applied.
 */
#include "tools/contactfields/frmMehrFelder.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "app/App.h"
#include "assets/Assets.h"
#include "forms/PageRows.h"
#include "generation/content/ContactExtras.h"
#include "platform/Platform.h"
#include "tools/contactfields/ContactFieldTexts.h"
#include "tools/contactfields/frmNameHilfe.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/DateControl.h"
#include "widgets/PictureButton.h"
#include "widgets/RaziduzoNote.h"

using namespace ControlTable;
using namespace PageRows;

// A QPointer turns null by itself when the window is destroyed, so instance() needs no cleanup
// code in the destructor.
QPointer<frmMehrFelder> frmMehrFelder::s_open;

namespace {

const QSize DesignSize(716, 546);
const QColor Grey(128, 128, 128);
// The order carries meaning: collected returns the row index as the type, 0 for HOME and 1 for
// WORK. Swapping the entries would swap the types of contacts already stored.
const QStringList TypeRows{QStringLiteral("HOME"), QStringLiteral("WORK")};

void typeRows(QComboBox* popup)
{
    popup->addItems(TypeRows);
    popup->setCurrentIndex(0);
}

// The date is only a starting value; Event_Opening replaces it before the window is shown.
void birthdayPicker(DateControl* picker)
{
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setDate(QDate(2024, 3, 5));
}

void instructionCard(RaziduzoNote* card)
{
    // The card draws the fixed colours of its type; the four colours only matter to a
    // custom card.
    card->setBackgroundColor(Qt::black);
    card->setBarColor(Qt::black);
    card->setContentColor(Qt::black);
    card->setTitleColor(Qt::black);
    card->setType(RaziduzoNote::Blue);
    card->setStyle(RaziduzoNote::NoBar);
    card->setCompact(true);
    card->setAutoHeight(false);
    card->setMaxHeight(10000);
    card->setMargin(10);
    card->setBarSize(10);
    card->setBorderSize(1);
    card->setAnimationTime(500);
    card->setTitle(QString());
    card->setTitleBold(true);
    card->setContentItalic(true);
    card->setCloseButton(false);
    // applyLanguage sets this text again through the table row for RaziduzoNote1, which uses the
    // same constant, so a change of wording belongs there.
    card->setContent(ContactFieldTexts::cardText());
}

void urlIcon(Canvas* icon)
{
    icon->setBackdrop(Assets::picture(u"externallink2x").image());
    icon->setCursor(Qt::PointingHandCursor);
}

} // namespace

frmMehrFelder::frmMehrFelder(const ContactForm& contact, bool noBirthday, QWidget* parent)
    : ContactDialog(parent)
{
    // The order is fixed: the content root and design size come first, then the controls, and
    // Event_Opening dereferences the control pointers that CreateControls has set.
    Layout();
    CreateControls();
    Event_Opening(contact, noBirthday);
}

frmMehrFelder::~frmMehrFelder() = default;

// The new window is built and filled before showOnly closes an earlier one. The call returns while
// the window is still open, so the caller connects to its signals on the returned pointer; that
// pointer dangles once the window has closed and been deleted.
frmMehrFelder* frmMehrFelder::open(QWidget* parent, const ContactForm& contact, bool noBirthday)
{
    auto* window = new frmMehrFelder(contact, noBirthday, ownerOf(parent));
    window->fill(contact);
    return showOnly(s_open, window);
}

frmMehrFelder* frmMehrFelder::instance()
{
    return s_open;
}

void frmMehrFelder::Layout()
{
    setUp("frmMehrFelder", QStringLiteral("vCard"), DesignSize);
    // The window may shrink 70 units in width and 50 in height below its design size of 716 by
    // 546.
    setMinimumSize(646, 496);
    setMaximumSize(32000, 32000);
}

// The object names given here are the keys ContactFieldTexts searches for, so both places must
// change together. Most texts are first values that applyLanguage replaces. City and country share
// one key handler because both have type-ahead; the other text fields pass their keys to
// closeOnEscape.
void frmMehrFelder::CreateControls()
{
    using W = frmMehrFelder;
    // clang-format off
    build(*this, this, {
        field(&W::txtName, "txtName", here, 20, 97, 286, 22, L | T, 0)
            .with(ContactFieldTexts::hint(tr("Vorname / Nachname")))
            .onKeyDown(&W::closeOnEscape),
        field(&W::txtStrasse, "txtStrasse", here, 20, 131, 286, 22, L | T, 1)
            .with(ContactFieldTexts::hint(tr("Straße und Hausnummer")))
            .onKeyDown(&W::closeOnEscape),
        field(&W::txtPLZ, "txtPLZ", here, 20, 165, 54, 22, L | T, 2)
            .with(ContactFieldTexts::hint(tr("PLZ")))
            .onKeyDown(&W::closeOnEscape),
        field(&W::txtWohnort, "txtWohnort", here, 86, 165, 220, 22, L | T, 3)
            .with(ContactFieldTexts::hint(tr("Wohnort")))
            .on(&QLineEdit::textChanged, &W::txtWohnort_TextChanged)
            .onKeyDown(&W::txtWohnort_KeyDown),
        field(&W::txtLand, "txtLand", here, 20, 199, 286, 22, L | T, 4)
            .with(ContactFieldTexts::hint(tr("Land")))
            .on(&QLineEdit::textChanged, &W::txtLand_TextChanged)
            .onKeyDown(&W::txtWohnort_KeyDown),
        field(&W::txtTelefon, "txtTelefon", here, 20, 253, 286, 22, L | T, 5)
            .with(ContactFieldTexts::hint(tr("Telefon")))
            .onKeyDown(&W::closeOnEscape),
        field(&W::txtMobil, "txtMobil", here, 20, 321, 286, 22, L | T, 7)
            .with(ContactFieldTexts::hint(tr("Mobil")))
            .onKeyDown(&W::closeOnEscape),
        field(&W::txtEMail, "txtEMail", here, 20, 372, 286, 22, L | T, 8)
            .with(ContactFieldTexts::hint(tr("E-Mail")))
            .onKeyDown(&W::closeOnEscape),
        field(&W::txtHTTP, "txtHTTP", here, 20, 408, 286, 22, L | T, 9)
            .with(ContactFieldTexts::hint(tr("Website")))
            .on(&QLineEdit::textChanged, &W::txtHTTP_TextChanged)
            .onKeyDown(&W::closeOnEscape),
        field(&W::txtFax, "txtFax", here, 20, 287, 286, 22, L | T, 6)
            .with(ContactFieldTexts::hint(tr("Fax")))
            .onKeyDown(&W::closeOnEscape),
        field(&W::txtFirma, "txtFirma", here, 410, 97, 286, 22, L | T | R, 10)
            .with(ContactFieldTexts::hint(tr("Firma")))
            .onKeyDown(&W::closeOnEscape),
        field(&W::txtBeruf, "txtBeruf", here, 410, 131, 286, 22, L | T | R, 11)
            .with(ContactFieldTexts::hint(tr("Beruf / Position")))
            .onKeyDown(&W::closeOnEscape),
        label(&W::Label2, "Label2", here, 410, 199, 100, 20, L | T | R, 14).text(tr("Geburtstag")).font(0, Bold),
        plain(&W::RaziduzoNote1, "RaziduzoNote1", here, 20, 20, 676, 65, L | T | R, 15)
            .with(instructionCard),
        field(&W::txtNotiz, "txtNotiz", here, 410, 355, 286, 107, L | T | R, 13)
            .tooltip(tr("Notiz"))
            .with([](QPlainTextEdit* area) { area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); })
            .onKeyDown(&W::closeOnEscape),
        label(&W::Label3, "Label3", here, 410, 323, 286, 20, L | T | R, 16).text(tr("Notiz")).font(0, Bold),
        label(&W::Label1, "Label1", here, 410, 281, 286, 14, L | T | R, 17, Grey).text(tr("Untitled")).font(8),
        label(&W::Label4, "Label4", here, 410, 462, 286, 14, L | T | R, 18, Grey)
            .text(tr("Die hier eingegebene Notiz erscheint im Kontakt."))
            .font(8),
        label(&W::lblTierkreiszeichen, "lblTierkreiszeichen", here, 549, 256, 147, 22, L | T | R, 19, Grey)
            .text(tr("Tierkreiszeichen"))
            .font(10),
        plain(&W::popTel, "popTel", here, 318, 253, 64, 22, L | T, 20)
            .with(typeRows)
            .tooltip(tr("Telefon privat od. geschäftlich"))
            .onKeyDown(&W::closeOnEscape),
        plain(&W::popFax, "popFax", here, 318, 287, 64, 22, L | T, 21)
            .with(typeRows)
            .tooltip(tr("Fax privat od. geschäftlich"))
            .onKeyDown(&W::closeOnEscape),
        plain(&W::popEmail, "popEmail", here, 318, 372, 64, 22, L | T, 22)
            .with(typeRows)
            .tooltip(tr("E-Mail privat od. geschäftlich"))
            .onKeyDown(&W::closeOnEscape),
        plain(&W::popAdr, "popAdr", here, 318, 199, 64, 22, L | T, 23)
            .with(typeRows)
            .tooltip(tr("Adresse privat od. geschäftlich"))
            .onKeyDown(&W::closeOnEscape),
        plain(&W::DateControl1, "DateControl1", here, 410, 256, 127, 23, L | T, 24)
            .with(birthdayPicker)
            .on(&DateControl::dateChanged, &W::DateControl1_ValueChanged)
            .onKeyDown(&W::closeOnEscape),
        plain(&W::Button1, "Button1", here, 566, 504, 130, 22, R | B, 25)
            .text(tr("Übernehmen"))
            .on(&QAbstractButton::clicked, &W::Button1_Pressed),
        plain(&W::Button2, "Button2", here, 20, 504, 107, 22, L | B, 26)
            .text(tr("Abbrechen"))
            .on(&QAbstractButton::clicked, &W::Button2_Pressed),
        plain(&W::chkGeburtstag, "chkGeburtstag", here, 410, 231, 222, 22, L | T, 27)
            .text(tr("Geburtstag nicht verwenden"))
            .on(&CustomCheckBox::ValueChanged, &W::chkGeburtstag_ValueChanged),
        plain(&W::btnKOVvorlage, "btnKOVvorlage", here, 243, 504, 231, 22, L | R | B, 28)
            .text(tr("Allgemeine KOV Vorlage"))
            .hidden()
            .on(&QAbstractButton::clicked, &W::btnKOVvorlage_Pressed),
        ctl(&W::canCheckURL, "canCheckURL", here, 318, 411, 16, 16, T | R)
            .with(urlIcon)
            .tooltip(tr("Adresse im Browser öffnen..."))
            .hidden()
            .onMouseDown(&W::canCheckURL_MouseDown),
        plain(&W::btnMoreName, "btnMoreName", here, 318, 97, 24, 22, L | T, 30)
            .text(tr("..."))
            .tooltip(tr("Eingabehilfe"))
            .on(&QAbstractButton::clicked, &W::btnMoreName_Pressed),
        field(&W::txtAbteilung, "txtAbteilung", here, 410, 165, 286, 22, L | T | R, 12)
            .with(ContactFieldTexts::hint(tr("Abteilung")))
            .onKeyDown(&W::closeOnEscape),
    });
    // clang-format on
    for (QLabel* caption : findChildren<QLabel*>())
        caption->setTextFormat(Qt::PlainText);
    // Must follow build, because the order can only be set between controls that already exist.
    applyTabOrder(this);
}

void frmMehrFelder::Event_Opening(const ContactForm& contact, bool noBirthday)
{
    // Holds the four popups at the width of 64 from the table, whatever width their entries would
    // ask for.
    for (QComboBox* popup : {popAdr, popTel, popFax, popEmail})
        popup->setFixedWidth(64);

    chkGeburtstag->setChecked(noBirthday);
    // Only the checked case needs work, since controls start out enabled.
    if (chkGeburtstag->isChecked()) {
        DateControl1->setEnabled(false);
        Label1->setEnabled(false);
    }

    // A kept birthday that is no date (an edited settings or data file) counts as none.
    const QDate kept = ContactExtras::parseBirthday(contact.birthday);
    // The contact's own text is kept instead of a reformatted date. If it is empty or unreadable,
    // m_birthday is empty while the picker shows today's local date; applying without changing
    // that date therefore returns no birthday, not today's.
    m_birthday = kept.isValid() ? contact.birthday : QString();
    const QDate shown = kept.isValid() ? kept : Platform::instance().now().toLocalTime().date();
    {
        // Showing a date is not choosing one: the contact keeps its birthday until the user
        // changes the date.
        const QSignalBlocker quiet(DateControl1);
        DateControl1->setDate(shown);
    }
    // The blocked signal reached no handler, so the display that depends on the date is brought up
    // to date by hand, using the date the picker really holds.
    showDate(DateControl1->date());

    // Converts the kept form into editable text; collected does the reverse with noteToStored, so
    // the two calls must stay a pair.
    txtNotiz->setPlainText(ContactExtras::noteFromStored(contact.note));
    applyLanguage();
    // The table creates this button hidden, so it has to be shown explicitly.
    btnKOVvorlage->setVisible(true);

    // Both lists are in place before fill, whose setText calls trigger the change handlers of the
    // city and country fields.
    staedte = Assets::splitList(Assets::de_stadt());
    laender = Assets::splitList(Assets::de_laender());
}

// Overwrites texts from CreateControls wherever the table has a row: Button2 is built as
// "Abbrechen" and ends up as "Schließen". txtEMail has no row and keeps its first hint.
void frmMehrFelder::applyLanguage()
{
    ContactFieldTexts::apply(this, ContactFieldTexts::Window::MehrFelder);
}

void frmMehrFelder::fill(const ContactForm& contact)
{
    // Values the user did not type now are never completed, so opening cannot turn a
    // country "DE" into the first country that begins with it.
    m_opening = true;
    // setText emits textChanged when the text differs, so the connected handlers run as they would
    // for typing; m_opening is what tells them apart. Birthday and note are absent here because
    // Event_Opening has already loaded them.
    txtName->setText(contact.name);
    txtStrasse->setText(contact.street);
    txtPLZ->setText(contact.postalCode);
    txtWohnort->setText(contact.city);
    txtLand->setText(contact.country);
    txtTelefon->setText(contact.phone);
    txtMobil->setText(contact.mobile);
    txtEMail->setText(contact.email);
    // A non-empty address makes the web icon appear through txtHTTP_TextChanged. An empty one
    // changes nothing, and the icon stays hidden as built.
    txtHTTP->setText(contact.web);
    txtFirma->setText(contact.organisation);
    txtBeruf->setText(contact.title);
    txtAbteilung->setText(contact.department);
    txtFax->setText(contact.fax);
    // The stored types pass through typeRow to become popup rows, whereas collected returns the
    // plain row index.
    popAdr->setCurrentIndex(ContactExtras::typeRow(contact.addressType));
    popTel->setCurrentIndex(ContactExtras::typeRow(contact.phoneType));
    popFax->setCurrentIndex(ContactExtras::typeRow(contact.faxType));
    popEmail->setCurrentIndex(ContactExtras::typeRow(contact.emailType));
    // From here on a change counts as the user's own.
    m_opening = false;
}

// Replaces the whole field, not just a part of it. The contact outside this window does not change
// until the user applies.
void frmMehrFelder::setName(const QString& name)
{
    txtName->setText(name);
}

void frmMehrFelder::txtHTTP_TextChanged(QLineEdit* sender)
{
    // Tests for emptiness only, so a text of blanks also shows the icon; whether it is a usable
    // address is decided on the click.
    canCheckURL->setVisible(!sender->text().isEmpty());
}

bool frmMehrFelder::canCheckURL_MouseDown(Canvas*, int, int)
{
    // The text is turned into an address on each click, so the current content counts. An invalid
    // result ends in a warning and never reaches openLink.
    const QUrl url = ContactExtras::webAddress(txtHTTP->text());
    if (!url.isValid()) {
        Platform::instance().messageBox(this, QString(), ContactExtras::webAddressRefused(), Platform::Icon::Warning);
        return false;
    }
    Platform::openLink(url, Platform::LinkSchemes::Web, this);
    return false;
}

void frmMehrFelder::btnMoreName_Pressed(PictureButton*)
{
    frmNameHilfe* assistant = frmNameHilfe::open(this);
    // Connecting after open is early enough, since the assistant is shown without waiting and the
    // user cannot apply it before this handler returns. Qt drops the connection when either window
    // is destroyed.
    connect(assistant, &frmNameHilfe::Applied, this, &frmMehrFelder::setName);
}

// Applied is not emitted, so edits in the fields are lost with the window. A birthday already
// announced through BirthdayChanged is not taken back.
void frmMehrFelder::Button2_Pressed(CustomButton*)
{
    close();
}

ContactForm frmMehrFelder::collected() const
{
    // Starts from an empty form, not from the contact the window was opened with: a member of
    // ContactForm that is not assigned below returns with its default value. A new contact field
    // must therefore be added both in fill and here.
    ContactForm c;
    c.name = txtName->text();
    c.street = txtStrasse->text();
    c.postalCode = txtPLZ->text();
    c.city = txtWohnort->text();
    c.country = txtLand->text();
    c.phone = txtTelefon->text();
    c.mobile = txtMobil->text();
    c.email = txtEMail->text();
    c.web = txtHTTP->text();
    c.organisation = txtFirma->text();
    c.title = txtBeruf->text();
    c.department = txtAbteilung->text();
    c.fax = txtFax->text();
    c.note = ContactExtras::noteToStored(txtNotiz->toPlainText());
    // The switch only hides the birthday from the result; m_birthday itself is not cleared here.
    c.birthday = chkGeburtstag->isChecked() ? QString() : m_birthday;
    c.addressType = popAdr->currentIndex();
    c.phoneType = popTel->currentIndex();
    c.faxType = popFax->currentIndex();
    c.emailType = popEmail->currentIndex();
    return c;
}

void frmMehrFelder::Button1_Pressed(CustomButton*)
{
    // A birthday typed but not yet taken is taken first (its change writes the birthday);
    // a refused one keeps the window open beside the picker's note.
    if (!DateControl1->takeTyped())
        return;
    // Receivers connected directly run before the window closes. The switch travels beside the
    // contact because an empty birthday alone cannot tell "not to be used" from "none known": with
    // the box unticked and no stored date, the birthday is empty as well.
    emit Applied(collected(), chkGeburtstag->isChecked());
    close();
}
