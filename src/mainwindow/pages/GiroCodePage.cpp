/*
 * Collects the details of a SEPA transfer and turns them into the payload of an EPC QR code, or
 * moves them to and from an XML data file. EpcForm is the common currency: form() reads the fields
 * into it and fill() writes it back, and generating, saving, loading and remembering all go
 * through these two. Change handlers tidy the fields while they are edited, and they run for
 * loaded and pasted values as well. Whether the data make a valid code is decided only when the
 * generate button is pressed, by EpcPayload::build.
 */
#include "mainwindow/pages/GiroCodePage.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>

#include "app/FileTypes.h"
#include "forms/PageRows.h"
#include "generation/content/AmountFilter.h"
#include "generation/content/BankTransfer.h"
#include "generation/content/DataFileXml.h"
#include "generation/content/EpcFile.h"
#include "mainwindow/Window1_PagesData.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CharacterLimit.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;
using namespace PageRows;

// Leaves the control pointers null; CreateControls has to run before the values can be read or
// set.
GiroCodePage::GiroCodePage(QWidget* parent)
    : ContentPage(parent)
{
}

// Builds the page from one table. The IBAN and BIC fields share one handler for upper case, while
// the amount field has two filters: one for single keys and one for the whole text after a change.
// The reference field uses the same input setup as the IBAN but its own handler, since it also
// takes part in the exclusion with the remittance text. The file button's menu can be filled only
// after the build has made the button.
void GiroCodePage::CreateControls(QWidget* root)
{
    using P = GiroCodePage;
    // clang-format off
    build(*this, root, {
        label(&P::Label20, "Label20", here, 43, 532, 765, 47, L | T | R, 0)
            .text(QT_TR_NOOP("SEPA-Überweisungen per EPC-QR-Code (European Payments Council) erstellen. Nicht "
                             "benötigte Felder leer lassen. Entweder Referenz oder Verwendungszweck angeben."))
            .multiline(),
        label(&P::Label21, "Label21", here, 43, 500, 281, 20, L | T, 1)
            .text(QT_TR_NOOP("GiroCode (EPC-QR-Code)")).font(0, Bold),
        field(&P::txtIBANbetragGC, "txtIBANbetragGC", here, 528, 615, 139, 22, T | R, 6)
            .cue(QT_TR_NOOP("Betrag in Euro"))
            .on(&QLineEdit::textChanged, &P::txtIBANbetrag_TextChanged)
            .onKeyDown(&P::txtIBANbetragGC_KeyDown),
        field(&P::txtIBANGC, "txtIBANGC", here, 43, 615, 281, 22, L | T | R, 4)
            .cue(QT_TR_NOOP("IBAN Empfänger"))
            .with(ibanInput)
            .on(&QLineEdit::textChanged, &P::txtIBAN_TextChanged),
        field(&P::txtBICGC, "txtBICGC", here, 346, 615, 170, 22, T | R, 5)
            .cue(QT_TR_NOOP("BIC Empfänger"))
            .with([](QLineEdit* e) { e->setMaxLength(11); })
            .on(&QLineEdit::textChanged, &P::txtIBAN_TextChanged),
        field(&P::txtVerwendungszweckGC, "txtVerwendungszweckGC", here, 346, 581, 321,
              22, T | R, 3)
            .cue(QT_TR_NOOP("Verwendungszweck"))
            .on(&QLineEdit::textChanged, &P::txtVerwendungszweckGC_TextChanged),
        field(&P::txtKtoInhaberGC, "txtKtoInhaberGC", here, 43, 581, 281, 22,
              L | T | R, 2)
            .cue(QT_TR_NOOP("Name des Empfängers")),
        field(&P::txtHinweisGC, "txtHinweisGC", here, 346, 649, 321, 22, T | R, 8)
            .cue(QT_TR_NOOP("Hinweis an den Nutzer (max. 70 Zeichen (optional))"))
            .with([](QLineEdit* e) { e->setValidator(new CharacterLimit(EpcPayload::NoticeLimit, e)); })
            .on(&QLineEdit::textChanged, &P::txtHinweisGC_TextChanged),
        field(&P::txtKtoReferenzGC, "txtKtoReferenzGC", here, 43, 649, 281, 22,
              L | T | R, 7)
            .cue(QT_TR_NOOP("Referenz (nur, falls vorhanden)"))
            .with(ibanInput)
            .on(&QLineEdit::textChanged, &P::txtKtoReferenzGC_TextChanged),
        plain(&P::pbGiroCodeGEN, "pbGiroCodeGEN", here, 679, 564, 129, 22, T | R, 10)
            .text(QT_TR_NOOP("Generieren"))
            .on(&QAbstractButton::clicked, &P::pbGiroCodeGEN_Pressed),
        plain(&P::comZweckcodeGC, "comZweckcodeGC", here, 679, 649, 139, 22, R | B, 12)
            .rows(PagesData::purposeCodeRows(), 0).labelledBy(&P::lblEPCverwendungsschl)
            .onOpening(&P::comZweckcodeGC_Opening)
            .on(&QComboBox::currentIndexChanged, &P::comZweckcodeGC_SelectionChanged),
        label(&P::lblEPCverwendungsschl, "lblEPCverwendungsschl", here, 681, 632, 137,
              16, T | R, 13, PagesData::CaptionGrey)
            .text(QT_TR_NOOP("Verwendungsschlüssel:"))
            .font(10),
        icon(&P::canHelpEPC, "canHelpEPC", here, 679, 615, T | R, 14, "questionmark2x")
            .name(QT_TR_NOOP("Hilfe zur Erstellung eines EPC-QR-Codes."))
            .onMouseDown(&P::canHelpEPC_MouseDown)
            .onMouseEnter(&P::canHelpEPC_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        plain(&P::pbEPCDatei, "pbEPCDatei", here, 538, 500, 129, 22, T | R, 16)
            .text(QT_TR_NOOP("Datei..."))
            .tooltip(QT_TR_NOOP("Hier können Sie Ihre eingegebenen Daten einzeln speichern."))
            .with(menuButton)
            .onOpening(&P::txtName_Opening)
            .on(&CustomButton::MenuAction, &P::pbEPCDatei_MenuAction),
        plain(&P::chkSaveEPC, "chkSaveEPC", here, 707, 500, 100, 22, T | R, 17)
            .text(QT_TR_NOOP("Speichern")),
        icon(&P::canEinfIBAN, "canEinfIBAN", here, 326, 615, T | R, 18, "ClipboardCheck")
            .name(QT_TR_NOOP("IBAN aus der Zwischenablage einfügen und formatieren."))
            .tooltip("IBAN aus der Zwischenablage einfügen und formatieren.")
            .onMouseDown(&P::canEinfIBAN_MouseDown)
            .onMouseEnter(&P::canEinfIBAN_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
    });
    // clang-format on
    fillFileMenu();
    describeFileButton();
}

namespace {

// Object names that tie the menu entries to their actions. They are never shown or translated, so
// they work in either language.
const char* const OpenItem = "EPCDatenOeffnen";
const char* const SaveItem = "EPCDatenSpeichern";

// The character code a key stands for in the amount field's key filter: the editing and
// moving keys by their codes, any other key by its text.
QChar keyCode(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Home:
        return QChar(1);
    case Qt::Key_Enter:
        return QChar(3);
    case Qt::Key_End:
        return QChar(4);
    case Qt::Key_Backspace:
        return QChar(8);
    // Moving backwards counts as the same key as moving forwards.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QChar(9);
    case Qt::Key_PageUp:
        return QChar(11);
    case Qt::Key_PageDown:
        return QChar(12);
    case Qt::Key_Return:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Left:
        return QChar(28);
    case Qt::Key_Right:
        return QChar(29);
    case Qt::Key_Up:
        return QChar(30);
    case Qt::Key_Down:
        return QChar(31);
    case Qt::Key_Delete:
        return QChar(127);
    default:
        // Only the first character of the key's text counts. A key that gives no text, such as
        // Shift alone, yields the null character, which txtIBANbetragGC_KeyDown leaves to the
        // field.
        return key->text().isEmpty() ? QChar() : key->text().at(0);
    }
}

} // namespace

void GiroCodePage::changeEvent(QEvent* event)
{
    // The event can arrive before the controls exist, and both calls below use the file button.
    if (event->type() == QEvent::LanguageChange && pbEPCDatei) {
        fillFileMenu();
        describeFileButton();
    }
    ContentPage::changeEvent(event);
}

void GiroCodePage::describeFileButton()
{
    // The tooltip keeps its German text in both languages; a screen reader hears what it
    // says in the language on show.
    pbEPCDatei->setAccessibleDescription(
        tr("Hier können Sie Ihre eingegebenen Daten einzeln speichern.", "description"));
}

void GiroCodePage::fillFileMenu()
{
    QMenu* menu = pbEPCDatei->DropDownMenu();
    // The menu is filled again at each change of language; without clearing it first, the entries
    // would pile up. Clearing also deletes the old actions, so no pointer to one may be kept.
    menu->clear();
    QAction* open = menu->addAction(QIcon(QPixmap::fromImage(PageRows::screenPicture(QStringLiteral("FolderOpen")))),
                                    tr("EPC-Daten öffnen"));
    open->setObjectName(QLatin1String(OpenItem));
    QAction* save = menu->addAction(QIcon(QPixmap::fromImage(PageRows::screenPicture(QStringLiteral("FileTypeXml")))),
                                    tr("EPC-Daten speichern unter..."));
    save->setObjectName(QLatin1String(SaveItem));
}

GiroCodePage::Remembered GiroCodePage::remembered() const
{
    // The texts are taken as they stand, unchecked, so a half-filled form is remembered too.
    return {chkSaveEPC->isChecked(), form()};
}

void GiroCodePage::setRemembered(const Remembered& values)
{
    chkSaveEPC->setChecked(values.save);
    EpcForm kept = values.form;
    // The purpose code is not restored: the row now on show replaces the remembered one, so the
    // last step of fill() changes nothing.
    kept.purposeRow = comZweckcodeGC->currentIndex();
    fill(kept);
}

EpcForm GiroCodePage::form() const
{
    // Copies the fields without trimming or checking them. Whoever uses the form has to cope with
    // empty and incomplete values.
    EpcForm f;
    f.holder = txtKtoInhaberGC->text();
    f.remittance = txtVerwendungszweckGC->text();
    f.iban = txtIBANGC->text();
    f.bic = txtBICGC->text();
    f.amount = txtIBANbetragGC->text();
    f.reference = txtKtoReferenzGC->text();
    f.notice = txtHinweisGC->text();
    f.purposeRow = comZweckcodeGC->currentIndex();
    return f;
}

void GiroCodePage::fill(const EpcForm& f)
{
    // Each field's own change reactions follow, as for typed text.
    txtKtoInhaberGC->setText(f.holder);
    // Setting text works on a disabled field too, so the exclusion cannot block a load. If the
    // page holds a reference and the new form only a remittance text, both fields are filled after
    // this line and both are enabled; emptying the reference further down then disables it.
    txtVerwendungszweckGC->setText(f.remittance);
    txtIBANGC->setText(f.iban);
    // The field accepts 11 characters, so a longer value is cut here before its handler turns it
    // into upper case.
    txtBICGC->setText(f.bic);
    txtIBANbetragGC->setText(f.amount);
    txtKtoReferenzGC->setText(f.reference);
    txtHinweisGC->setText(f.notice);
    comZweckcodeGC->setCurrentIndex(f.purposeRow);
}

void GiroCodePage::txtIBANbetrag_TextChanged(QLineEdit* sender)
{
    // Catches what the key filter does not see, such as pasted or loaded amounts. Rewriting causes
    // another change, which ends as soon as the filter returns the text unaltered.
    rewrite(sender, AmountFilter::bank(sender->text()));
}

bool GiroCodePage::txtIBANbetragGC_KeyDown(QLineEdit* sender, QKeyEvent* key)
{
    // Shortcuts (copy, paste, undo, select all) work as anywhere; the amount filter
    // cleans what a paste brings.
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QChar code = keyCode(key);
    // Keys without a character are not the filter's business and go on to the field.
    if (code.isNull())
        return false;
    // The field shows its decimal separator as a comma; to the filter it is the point.
    QString text = sender->text();
    // One character replaces one character, so the cursor position still points to the same place
    // in the copy. The field itself is not changed: "12,5" is merely judged as "12.5".
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    switch (AmountFilter::epcKey(text, sender->cursorPosition(), code)) {
    case AmountFilter::Key::Pass:
        return false;
    case AmountFilter::Key::InsertPoint:
        // The point is inserted in place of the typed key, which is then reported as handled so
        // that it is not entered as well. The insertion runs txtIBANbetrag_TextChanged, which
        // gives the amount its final form.
        sender->insert(QStringLiteral("."));
        return true;
    case AmountFilter::Key::Swallow:
        return true;
    }
    return true;
}

void GiroCodePage::txtIBAN_TextChanged(QLineEdit* sender)
{
    // IBAN and BIC both arrive here; the sender tells which field to change.
    upperCase(sender);
}

// A code carries either a reference or a remittance text. While one holds text the other,
// empty, cannot be typed into; a field that holds text stays editable, so that a data file
// that brought both never locks the user out of either.
void GiroCodePage::updateExclusion()
{
    // Spaces alone count as empty. With both fields empty, both can be used; with "RF18" as the
    // reference and no remittance text, only the remittance field is disabled; with text in both,
    // both stay enabled. Clearing the reference frees the other field again, because each change
    // works out both states anew.
    const bool reference = !txtKtoReferenzGC->text().trimmed().isEmpty();
    const bool remittance = !txtVerwendungszweckGC->text().trimmed().isEmpty();
    txtKtoReferenzGC->setEnabled(reference || !remittance);
    txtVerwendungszweckGC->setEnabled(remittance || !reference);
}

void GiroCodePage::txtVerwendungszweckGC_TextChanged(QLineEdit*)
{
    updateExclusion();
}

void GiroCodePage::txtKtoReferenzGC_TextChanged(QLineEdit*)
{
    updateExclusion();
}

void GiroCodePage::txtHinweisGC_TextChanged(QLineEdit* sender)
{
    // Runs at each change of the notice, including one made by loading a file, so the toast comes
    // again for every change that leaves the notice full.
    if (EpcPayload::noticeFull(sender->text()))
        toast(ToastControl::Error, EpcPayload::noticeFullTitle(), EpcPayload::noticeFullMessage());
}

void GiroCodePage::pbGiroCodeGEN_Pressed(CustomButton*)
{
    // All checks of the data happen in this call. On an error the present code, its payload and
    // the scale stay as they were.
    const PayloadResult result = EpcPayload::build(form());
    if (!result.ok()) {
        toast(ToastControl::Error, tr("EPC-QR-Code"), result.error);
        return;
    }
    // Row 4 is scale 5. It is set before the payload, whose arrival makes the window regenerate
    // the code.
    presetScale(4);
    setPayload(result.payload);
    // A warning does not stop the code from being made, so it is shown after the payload is in
    // place.
    if (!result.warning.isEmpty())
        toast(ToastControl::Warning, tr("EPC-QR-Code"), result.warning);
}

void GiroCodePage::comZweckcodeGC_Opening(QComboBox* sender)
{
    // Opening the list drops the earlier choice: closing it again without picking a row leaves row
    // 0 selected.
    sender->setCurrentIndex(0);
}

// A new purpose code takes effect at the next press of the generate button.
void GiroCodePage::comZweckcodeGC_SelectionChanged(QComboBox*, int) {}
bool GiroCodePage::canHelpEPC_MouseDown(Canvas*, int, int)
{
    openHelpPage(QStringLiteral("/VLNR/b/8F5EBDBB-9C10-4646-A5E9-77BF4DD87799/EPC-Codes"));
    return false;
}

void GiroCodePage::canHelpEPC_MouseEnter(Canvas* sender)
{
    helpIconEnter(sender, tr("Hilfe zur Erstellung eines EPC-QR-Codes."), 600);
}

void GiroCodePage::pbEPCDatei_MenuAction(CustomButton*, QAction* item)
{
    // The button can report a menu action without an item, and then there is no name to compare.
    if (!item)
        return;
    // Compared by object name, since the captions change with the language.
    if (item->objectName() == QLatin1String(OpenItem))
        openDataFile();
    else if (item->objectName() == QLatin1String(SaveItem))
        saveDataFile();
}

void GiroCodePage::openDataFile()
{
    const QString path = Platform::instance().openFileName(window(), tr("EPC-Daten öffnen"),
                                                           FileTypes::dialogFilter(QStringLiteral("text/xml")));
    // An empty path means that the dialog was cancelled; the page stays unchanged and no message
    // appears.
    if (path.isEmpty())
        return;
    // Read whole and checked before any field changes: a bad file leaves the page as it was.
    const EpcFile::Read read = EpcFile::read(path);
    if (!read.ok()) {
        Platform::instance().messageBox(window(), tr("EPC-Daten öffnen"), read.error, Platform::Icon::Warning);
        return;
    }
    // Replaces all fields, so a value missing from the file empties its field instead of leaving
    // old text beside the new data. The purpose code comes from the file as well, unlike in
    // setRemembered.
    fill(read.form);
}

void GiroCodePage::saveDataFile()
{
    const QString path = Platform::instance().saveFileName(
        window(), tr("EPC-Daten speichern unter..."), QStringLiteral("Meine EPC-Bankdaten.xml"),
        FileTypes::dialogFilter(QStringLiteral("text/xml")), QStringLiteral("xml"));
    if (path.isEmpty())
        return;
    // Saves the fields as typed, without the checks of the generate button, so unfinished data can
    // be stored. An empty return text means success.
    const QString error = EpcFile::write(path, form());
    if (!error.isEmpty()) {
        Platform::instance().messageBox(window(), tr("EPC-Daten speichern unter..."), error, Platform::Icon::Critical);
        return;
    }
    toast(ToastControl::Success, DataFileXml::savedTitle(), DataFileXml::savedMessage());
}

bool GiroCodePage::canEinfIBAN_MouseDown(Canvas*, int, int)
{
    // Played before the clipboard is looked at, so the click is heard even when there is nothing
    // to paste.
    Platform::instance().playSound(QStringLiteral("vlnr_slowswoosh.mp3"));
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    // A clipboard without text, for example one holding only a picture, ends the click without a
    // message.
    if (!clipboard || !clipboard->hasText())
        return true;
    const PayloadResult iban = BankTransfer::pastedIban(clipboard->text());
    // Text that is refused as an IBAN leaves the field as it was and only brings a warning.
    if (!iban.ok()) {
        toast(ToastControl::Warning, tr("IBAN einfügen"), iban.error);
        return true;
    }
    txtIBANGC->setText(iban.payload);
    txtIBANGC->setFocus();
    // Nothing stays selected and the caret goes to the end, so the next key typed adds to the IBAN
    // instead of replacing it.
    txtIBANGC->deselect();
    txtIBANGC->setCursorPosition(int(txtIBANGC->text().size()));
    return true;
}

void GiroCodePage::canEinfIBAN_MouseEnter(Canvas* sender)
{
    pointWithTip(sender, tr("IBAN aus der Zwischenablage einfügen und formatieren."));
}
