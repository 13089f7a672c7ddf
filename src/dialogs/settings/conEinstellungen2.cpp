#include "dialogs/settings/conEinstellungen2.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>

#include "app/App.h"
#include "assets/Assets.h"
#include "dialogs/CommandWindow.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"

namespace {

constexpr const char* kContext = "conEinstellungen2";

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

conEinstellungen2::conEinstellungen2(QWidget* parent)
    : SettingsPage(QSize(DesignWidth, DesignHeight), parent)
{
    setObjectName(QStringLiteral("conEinstellungen2"));
    CreateControls();
    Event_Opening();
}

void conEinstellungen2::CreateControls()
{
    using namespace ControlTable;
    using P = conEinstellungen2;
    const auto plain = [](QLabel* label) { label->setTextFormat(Qt::PlainText); };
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
    applyTabOrder(this);
}

void conEinstellungen2::Event_Opening()
{
    const auto in = [](const char* german, const char* english) {
        return CommandWindow::local(kContext, german, english);
    };
    const QString title = in(QT_TRANSLATE_NOOP("conEinstellungen2", "Ihre Settings-Datei"), "Your settings file");
    if (title.isNull())
        return; // another language code: the German texts the page was made with stay
    Label1->setText(title);
    Label2->setText(CommandWindow::paragraphs(in(kFirstGerman, "You can completely reset the software settings file here."),
                               in(kSecondGerman,
                                  "To back up your settings, click the button to open the folder and save the "
                                  "highlighted file locally. Starting with version 7.3.1.0, it is also "
                                  "recommended to back up the entire VLNR folder in this location, as it now "
                                  "contains additional files such as the link list.")));
    Label3->setText(in(kWarningGerman, "Only delete the settings file in an emergency, as ALL saved data within "
                                       "the software will then definitely be lost."));
    CheckBox1->setText(in(QT_TRANSLATE_NOOP("conEinstellungen2", "Ich möchte die Settings-Datei jetzt löschen"),
                          "I would like to delete the settings file now"));
    BevelButton1->setText(in(QT_TRANSLATE_NOOP("conEinstellungen2", "Settings-Datei jetzt löschen..."),
                             "Delete settings file now..."));
    btnOrdner->setText(in(QT_TRANSLATE_NOOP("conEinstellungen2", "Ordner zur Settings-Datei"),
                          "Folder for the settings file"));
}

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
    if (!CheckBox1->isChecked())
        return;
    App* app = App::instance();
    if (!app)
        return;
    app->settLoeschen = true;
    // The program ends the one way it always ends: this window closes (and saves), then
    // the main window closes, whose closing saves once more, deletes the file and quits.
    if (QWidget* own = window(); own != this)
        own->close();
    if (Window1::exists())
        Window1::instance()->close();
    else
        app->quit();
}

void conEinstellungen2::btnOrdner_Pressed(PictureButton*)
{
    // The store names its own file, so the page shows the file the program really uses.
    const RaziduzoSettings* store = Window1::exists() ? Window1::instance()->mySettings : nullptr;
    const QString path = store ? store->FilePath() : QString();
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) {
        const QString missing = CommandWindow::say(
            kContext, QT_TRANSLATE_NOOP("conEinstellungen2", "Datei wurde nicht gefunden."), "File not found.");
        Platform::instance().messageBox(window(), QString(), missing, Platform::Icon::Warning);
        return;
    }
    Platform::instance().revealFile(file.absoluteFilePath());
}
