/*
 * Builds the settings page that reveals the settings file in its folder and lets the user order
 * its deletion. The constructor makes the controls with their German captions, then Event_Opening
 * puts the translated ones over them. Deletion takes two steps: the check box enables the button,
 * and the button sets a flag on the application object and closes the windows, so no file is
 * removed here. The folder button asks the store for the path and hands it to the platform layer;
 * a missing file or a folder that does not open is reported in a message box.
 */
#include "dialogs/settings/conEinstellungen2.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>

#include "app/App.h"
#include "assets/Assets.h"
#include "dialogs/CommandWindow.h"
#include "forms/ControlTable.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction and leaves a plain literal, so one constant
// serves both fromUtf8 in CreateControls and tr in Event_Opening. Its context must stay the class
// name, because tr looks there.
const char* const kFirstGerman = QT_TRANSLATE_NOOP(
    "conEinstellungen2", "Sie können hier die Settings-Datei der Software komplett zurücksetzen.");
const char* const kSecondGerman = QT_TRANSLATE_NOOP(
    "conEinstellungen2",
    "Zum Sichern der Einstellungen klicken Sie auf den Button zum Öffnen des Ordners und speichern Sie die "
    "markierte Datei lokal. Ab Version 7.3.1.0 empfiehlt es sich ebenfalls, den gesamten Ordner VLNR in diesem "
    "Bereich zu sichern – dort befinden sich jetzt auch neue Dateien wie die Linkliste.");
const char* const kWarningGerman = QT_TRANSLATE_NOOP(
    "conEinstellungen2",
    "Löschen Sie die Settings-Datei nur im Notfall, da danach definitiv ALLE gespeicherten Daten innerhalb der "
    "Software verloren sind.");

// A missing picture leaves the button with its caption alone; the bold font is set either way.
void pictureButton(PictureButton* button, QStringView icon)
{
    const Picture& picture = Assets::picture(icon);
    if (!picture.isNull()) {
        button->setIcon(picture.icon());
        button->setIconSize(QSize(16, 16));
    }
    ControlTable::setFont(button, 0, ControlTable::Bold);
}

} // namespace

conEinstellungen2::conEinstellungen2(const AppServices& services, QWidget* parent)
    : SettingsPage(QSize(DesignWidth, DesignHeight), services, parent)
{
    setObjectName(QStringLiteral("conEinstellungen2"));
    // Must come before Event_Opening, which uses the control pointers without testing them.
    CreateControls();
    Event_Opening();
}

// The positions are tied to the design size of 665 by 434: the lower buttons end at 349 + 296 =
// 645 and 353 + 61 = 414, which leaves the same 20 pixels as at the left edge. BevelButton1 starts
// disabled and is enabled only through CheckBox1_ValueChanged.
void conEinstellungen2::CreateControls()
{
    using namespace ControlTable;
    using P = conEinstellungen2;
    // Keeps QLabel from detecting rich text by itself: a translation that happens to look like
    // markup is shown as typed.
    const auto plain = [](QLabel* label) { label->setTextFormat(Qt::PlainText); };
    // clang-format off
    build(*this, this, {
        ctl(&P::Rectangle1, "Rectangle1", here, 0, 0, 665, 40, L | T | R)
            .with([](QWidget* bar) { paintTitleBar(bar); }),
        ctl(&P::Label1, "Label1", in(&P::Rectangle1), 20, 10, 625, 20, L | T | R)
            .with(plain).font(0, Bold).textColor(Qt::black).text(QStringLiteral("Ihre Settings-Datei")).tabIndex(0),
        ctl(&P::Label2, "Label2", here, 20, 52, 625, 191, L | T | R)
            .with(plain).multiline().textColor(Qt::black)
            .text(CommandWindow::paragraphs(QString::fromUtf8(kFirstGerman), QString::fromUtf8(kSecondGerman))).tabIndex(4),
        ctl(&P::Label3, "Label3", here, 20, 257, 625, 46, L | R | B)
            .with(plain).multiline().textColor(WarningColor).text(QString::fromUtf8(kWarningGerman)).tabIndex(5),
        ctl(&P::CheckBox1, "CheckBox1", here, 20, 315, 317, 22, L | R | B)
            .text(QStringLiteral("Ich möchte die Settings-Datei jetzt löschen")).tabIndex(8)
            .on(&CustomCheckBox::ValueChanged, &P::CheckBox1_ValueChanged),
        ctl(&P::BevelButton1, "BevelButton1", here, 20, 353, 317, 61, L | R | B)
            .with([](PictureButton* button) { pictureButton(button, u"trash2x"); })
            .text(QStringLiteral("Settings-Datei jetzt löschen...")).disabled().tabIndex(9)
            .on(&QAbstractButton::clicked, &P::BevelButton1_Pressed),
        ctl(&P::btnOrdner, "btnOrdner", here, 349, 353, 296, 61, L | R | B)
            .with([](PictureButton* button) { pictureButton(button, u"FolderOpen"); })
            .text(QStringLiteral("Ordner zur Settings-Datei")).tabIndex(10)
            .on(&QAbstractButton::clicked, &P::btnOrdner_Pressed),
    });
    // clang-format on
    applyTabOrder(this);
}

// tr finds a translation by the German source, so a literal changed here must change in the
// translation file as well; without a match tr returns the German text itself.
void conEinstellungen2::Event_Opening()
{
    Label1->setText(tr("Ihre Settings-Datei"));
    Label2->setText(CommandWindow::paragraphs(tr(kFirstGerman), tr(kSecondGerman)));
    Label3->setText(tr(kWarningGerman));
    CheckBox1->setText(tr("Ich möchte die Settings-Datei jetzt löschen"));
    BevelButton1->setText(tr("Settings-Datei jetzt löschen..."));
    btnOrdner->setText(tr("Ordner zur Settings-Datei"));
}

// Saves without taking over a value first: the check box is a confirmation for this one visit, not
// a setting.
void conEinstellungen2::Event_Closing()
{
    SaveSettings();
}

void conEinstellungen2::CheckBox1_ValueChanged(CustomCheckBox*, bool)
{
    // The box as it is now, not the event's word for it.
    BevelButton1->setEnabled(CheckBox1->isChecked());
}

void conEinstellungen2::BevelButton1_Pressed(PictureButton*)
{
    // Repeats the condition behind the enabled button, so a click that arrives with the box
    // unticked changes nothing.
    if (!CheckBox1->isChecked())
        return;
    App* app = App::instance();
    if (!app)
        return;
    // Set before any window closes, because the deletion happens during the closing of the main
    // window. If the page stands in no other window, window() returns the page itself and only the
    // main window is closed.
    app->settLoeschen = true;
    // The program ends the one way it always ends: this window closes (and saves), then
    // the main window closes, whose closing saves once more, deletes the file and quits.
    if (QWidget* own = window(); own != this)
        own->close();
    m_services.CloseMainWindow();
}

void conEinstellungen2::btnOrdner_Pressed(PictureButton*)
{
    // The store names its own file, so the page shows the file the program really uses.
    const RaziduzoSettings* store = m_services.settings;
    // Without a store the path is empty and takes the same way out as a file that is not there. A
    // folder at that path also counts as missing, since isFile is false for it.
    const QString path = store ? store->FilePath() : QString();
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) {
        const QString missing = tr("Datei wurde nicht gefunden.");
        Platform::instance().messageBox(window(), QString(), missing, Platform::Icon::Warning);
        return;
    }
    // Nothing opened, at once or when the launcher gives up: the user can still copy the
    // file away by its path.
    const QString notOpened = tr("Der Ordner der Settings-Datei ließ sich nicht öffnen. Die Datei liegt "
                                 "hier, Sie können den Pfad kopieren:\n\n%1")
                                  .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
    // The callback may run after the window is gone; the QPointer then reads null instead of
    // dangling. The message is captured by value, so the callback needs nothing from the page.
    QPointer<QWidget> owner(window());
    if (!Platform::instance().revealFile(file.absoluteFilePath(), [owner, notOpened] {
            Platform::instance().messageBox(owner, QString(), notOpened, Platform::Icon::Warning);
        }))
        Platform::instance().messageBox(window(), QString(), notOpened, Platform::Icon::Warning);
}
