#include "mainwindow/pages/KontaktPage.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>

#include "app/App.h"
#include "app/Language.h"
#include "forms/PageRows.h"
#include "generation/QrCodeModel.h"
#include "platform/Platform.h"
#include "tools/contactfields/frmMehrFelder.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/tooltipContainerVC.h"
#include "widgets/tooltip/tooltipContainerVC2.h"
#include "widgets/tooltip/tooltipContainerVC2en.h"
#include "widgets/tooltip/tooltipContainerVCen.h"

using namespace ControlTable;
using namespace PageRows;

KontaktPage::KontaktPage(QWidget* parent)
    : ContentPage(parent)
{
}

void KontaktPage::CreateControls(QWidget* root)
{
    using P = KontaktPage;
    // clang-format off
    build(*this, root, {
        ctl(&P::Label4, "Label4", here, 43, 500, 346, 20, L | T)
            .textColor(kBlack).text(QT_TR_NOOP("Kontakt (MeCard und vCard)")).font(0, Bold),
        ctl(&P::Label5, "Label5", here, 43, 532, 765, 36, L | T | R)
            .textColor(kBlack).multiline()
            .text(QT_TR_NOOP("Die hier ausgefüllten Felder können beim Abscannen des QR-Codes direkt in das "
                             "Telefonbuch des Anwenders gespeichert werden.")),
        field(&P::txtName, "txtName", here, 43, 596, 212, 22, L | T, 3)
            .cue(QT_TR_NOOP("Vorname / Nachname"))
            .on(&QLineEdit::textChanged, &P::txtName_TextChanged)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::txtName_MouseExit)
            .onMouseEnter(&P::txtName_MouseEnter)
            .onMouseDown(&P::txtName_MouseDown)
            .onOpening(&P::txtName_Opening),
        field(&P::txtStrasse, "txtStrasse", here, 43, 630, 212, 22, L | T, 4).cue(QT_TR_NOOP("Straße")),
        field(&P::txtPLZ, "txtPLZ", here, 267, 597, 54, 22, L | T, 5).cue(QT_TR_NOOP("PLZ")),
        field(&P::txtWohnort, "txtWohnort", here, 333, 597, 174, 22, L | T | R, 6).cue(QT_TR_NOOP("Wohnort")),
        field(&P::txtLand, "txtLand", here, 267, 630, 240, 22, L | T | R, 7).cue(QT_TR_NOOP("Land")),
        field(&P::txtTelefon, "txtTelefon", here, 538, 597, 129, 22, T | R, 8).cue(QT_TR_NOOP("Telefon")),
        field(&P::txtMobil, "txtMobil", here, 679, 597, 129, 22, T | R, 9).cue(QT_TR_NOOP("Mobil")),
        field(&P::txtEMail, "txtEMail", here, 538, 630, 129, 22, T | R, 10).cue(QT_TR_NOOP("E-Mail")),
        field(&P::txtHTTP, "txtHTTP", here, 679, 630, 129, 22, T | R, 11).cue(QT_TR_NOOP("WWW")),
        plain(&P::chkSaveKontakte, "chkSaveKontakte", here, 708, 500, 100, 22, T | R, 15)
            .text(QT_TR_NOOP("Speichern")),
        plain(&P::pbKontaktMehr, "pbKontaktMehr", here, 538, 563, 129, 22, T | R, 16)
            .text(QT_TR_NOOP("Mehr Felder..."))
            .disabled()
            .on(&QAbstractButton::clicked, &P::pbKontaktMehr_Pressed),
        plain(&P::pbKontaktGEN, "pbKontaktGEN", here, 679, 563, 129, 22, T | R, 17)
            .text(QT_TR_NOOP("Generieren"))
            .on(&QAbstractButton::clicked, &P::pbKontaktGEN_Pressed),
        plain(&P::meCard, "RadioButton1", here, 43, 567, 100, 22, L | T, 18)
            .text("ME Card")
            .checked()
            .on(&CustomRadioButton::ValueChanged, &P::meCard_ValueChanged),
        plain(&P::vCard3, "RadioButton2", here, 155, 567, 100, 22, L | T, 19)
            .text("vCard 3")
            .on(&CustomRadioButton::ValueChanged, &P::vCard3_ValueChanged),
        plain(&P::vCard4, "RadioButton3", here, 267, 567, 100, 22, L | T, 20)
            .text("vCard 4")
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::txtName_MouseExit)
            .onMouseEnter(&P::txtName_MouseEnter)
            .onOpening(&P::txtName_Opening)
            .on(&CustomRadioButton::ValueChanged, &P::vCard4_ValueChanged),
        // the file menu's entries come with the language
        plain(&P::pbVCDatei, "pbVCDatei", here, 538, 500, 129, 22, T | R, 21)
            .text(QT_TR_NOOP("vCard Datei..."))
            .tooltip(QT_TR_NOOP("Hier können Sie Ihre eingegebenen Daten einzeln speichern."))
            .with(menuButton)
            .onOpening(&P::txtName_Opening)
            .on(&CustomButton::MenuAction, &P::pbVCDatei_MenuAction),
    });
    // clang-format on
    fillFileMenu();
    describeFileButton();
}

void KontaktPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        applyLanguage();
    ContentPage::changeEvent(event);
}

void KontaktPage::tooltipsReady()
{
    registerNotes();
}

void KontaktPage::applyLanguage()
{
    fillFileMenu();
    describeFileButton();
    registerNotes();
}

void KontaktPage::describeFileButton()
{
    // The tooltip keeps its German text in both languages; a screen reader hears what it
    // says in the language on show.
    pbVCDatei->setAccessibleDescription(
        tr("Hier können Sie Ihre eingegebenen Daten einzeln speichern.", "description"));
}

void KontaktPage::fillFileMenu()
{
    const QString open = tr("vCard öffnen");
    QMenu* menu = pbVCDatei->menu();
    menu->clear();
    auto add = [&](const char* name, const QString& caption, const char* picture) {
        QAction* action = menu->addAction(QIcon(QPixmap::fromImage(PageRows::screenPicture(QLatin1String(picture)))),
                                          caption);
        action->setObjectName(QLatin1String(name));
    };
    add(OpenAction, open, "FolderOpen");
    add(SaveAction, tr("vCard speichern unter..."), "FileTypeXml");
    menu->addSeparator();
    add(ExportAction, tr("vCard als *.vcf exportieren..."), "image2x");
    menu->addSeparator();
    add(EditAction, tr("vCard programmieren"), "code2x");
}

void KontaktPage::registerNotes()
{
    RaziduzoTooltip* controller = tooltips();
    if (!controller)
        return;
    // The notes are whole panels of their own, one class per language.
    const bool german = Language::current() == QLatin1String("DE");
    // One note per control, in the language just applied: the older one goes first.
    auto replace = [&](QWidget* control, QWidget* note) {
        for (int i = controller->LastIndex(); i >= 0; --i) {
            if (controller->Item(i)->ParentControl() == control)
                controller->RemoveAt(i);
        }
        controller->Add(std::make_shared<RaziduzoTooltipItem>(control, note));
    };
    replace(vCard4, german ? static_cast<QWidget*>(new tooltipContainerVC) : new tooltipContainerVCen);
    replace(txtName, german ? static_cast<QWidget*>(new tooltipContainerVC2) : new tooltipContainerVC2en);
}

ContactFormat KontaktPage::chosenFormat() const
{
    if (vCard4->isChecked())
        return ContactFormat::VCard4;
    if (vCard3->isChecked())
        return ContactFormat::VCard3;
    return ContactFormat::MeCard;
}

ContactData KontaktPage::contactData() const
{
    ContactData contact;
    contact.format = chosenFormat();
    contact.form = m_extras;
    contact.form.name = txtName->text();
    contact.form.street = txtStrasse->text();
    contact.form.postalCode = txtPLZ->text();
    contact.form.city = txtWohnort->text();
    contact.form.country = txtLand->text();
    contact.form.phone = txtTelefon->text();
    contact.form.mobile = txtMobil->text();
    contact.form.email = txtEMail->text();
    contact.form.web = txtHTTP->text();
    contact.noBirthday = m_noBirthday;
    return contact;
}

void KontaktPage::setContactData(const ContactData& contact)
{
    switch (contact.format) {
    case ContactFormat::MeCard:
        meCard->setChecked(true);
        break;
    case ContactFormat::VCard3:
        vCard3->setChecked(true);
        break;
    case ContactFormat::VCard4:
        vCard4->setChecked(true);
        break;
    }
    txtName->setText(contact.form.name);
    txtStrasse->setText(contact.form.street);
    txtPLZ->setText(contact.form.postalCode);
    txtWohnort->setText(contact.form.city);
    txtLand->setText(contact.form.country);
    txtTelefon->setText(contact.form.phone);
    txtMobil->setText(contact.form.mobile);
    txtEMail->setText(contact.form.email);
    txtHTTP->setText(contact.form.web);
    m_extras = contact.form;
    m_noBirthday = contact.noBirthday;
}

KontaktPage::Remembered KontaktPage::remembered() const
{
    return {chkSaveKontakte->isChecked(), contactData()};
}

void KontaktPage::setRemembered(const Remembered& values)
{
    chkSaveKontakte->setChecked(values.save);
    setContactData(values.contact);
}

void KontaktPage::txtName_TextChanged(QLineEdit* sender)
{
    txtName_MouseExit(sender);
    pbKontaktGEN->setEnabled(!sender->text().isEmpty());
}

void KontaktPage::pbKontaktMehr_Pressed(CustomButton*)
{
    const ContactData contact = contactData();
    frmMehrFelder* extras = frmMehrFelder::open(this, contact.form, contact.noBirthday);
    // A birthday picked in the window holds at once, applied or not.
    connect(extras, &frmMehrFelder::BirthdayChanged, this,
            [this](const QString& birthday) { m_extras.birthday = birthday; });
    connect(extras, &frmMehrFelder::Applied, this, &KontaktPage::takeExtras);
}

void KontaktPage::takeExtras(const ContactForm& contact, bool noBirthday)
{
    ContactData applied = contactData();
    applied.form = contact;
    applied.noBirthday = noBirthday;
    // The format stays as chosen; the name goes first, so the generate button follows it.
    setContactData(applied);
}

void KontaktPage::pbKontaktGEN_Pressed(CustomButton*)
{
    presetScale(2);
    const ContactData contact = contactData();
    // Built only, never logged: a contact is personal data.
    setPayload(ContactPayload::build(contact.format, contact.form, Platform::instance().now()));
}

void KontaktPage::meCard_ValueChanged(CustomRadioButton* sender, bool)
{
    if (sender->isChecked())
        pbKontaktMehr->setEnabled(false);
}

void KontaktPage::vCard3_ValueChanged(CustomRadioButton* sender, bool)
{
    if (sender->isChecked())
        pbKontaktMehr->setEnabled(true);
}

void KontaktPage::vCard4_ValueChanged(CustomRadioButton* sender, bool)
{
    txtName_MouseExit(sender);
    if (sender->isChecked())
        pbKontaktMehr->setEnabled(true);
}

void KontaktPage::pbVCDatei_MenuAction(CustomButton*, QAction* item)
{
    const QString name = item ? item->objectName() : QString();
    if (name == QLatin1String(OpenAction))
        openDataFile();
    else if (name == QLatin1String(SaveAction))
        saveDataFile();
    else if (name == QLatin1String(ExportAction))
        exportVCard();
    else if (name == QLatin1String(EditAction))
        App::OpenWindow(QStringLiteral("frmProgrammierenMitCode"));
}

namespace {

// The name the save dialogs propose, the same in every language.
QString proposedFileName()
{
    return QStringLiteral("Meine vCard");
}

} // namespace

void KontaktPage::openDataFile()
{
    const QString path = Platform::instance().openFileName(this, QString(), tr("XML-Dateien (*.xml)"));
    if (path.isEmpty())
        return;
    const ContactFile::Read read = ContactFile::read(path);
    if (!read.ok()) {
        message(read.error);
        return;
    }
    setContactData(read.data);
}

void KontaktPage::saveDataFile()
{
    const QString path = Platform::instance().saveFileName(this, tr("Speichern unter"), proposedFileName(),
                                                           tr("XML-Dateien (*.xml)"), QStringLiteral("xml"));
    if (path.isEmpty())
        return;
    const QString error = ContactFile::write(path, contactData());
    if (!error.isEmpty()) {
        message(error);
        return;
    }
    savedToast();
}

void KontaktPage::exportVCard()
{
    const QString path = Platform::instance().saveFileName(this, tr("Speichern unter"), proposedFileName(),
                                                           tr("vCard-Dateien (*.vcf)"), QStringLiteral("vcf"));
    if (path.isEmpty())
        return;
    const QString error = ContactFile::exportVCard(path, App::instance()->Code().payload());
    if (!error.isEmpty()) {
        message(error);
        return;
    }
    savedToast();
}
