/*
 * Shows six on/off settings of the program as tick boxes under title bars, with a warning, a note
 * and a help icon. The table kSwitches ties each box to its flag in App: Event_Opening() runs
 * through it from flag to box, Event_Closing() from box to flag and then saves, so ticking a box
 * changes nothing in App until the closing. The constructor creates the controls before it fills
 * them, and filling chkAutoUpdate already drives the warning through its change handler.
 */
#include "dialogs/settings/conEinstellungen1.h"

#include <QLabel>
#include <QResizeEvent>
#include <QUrl>

#include <algorithm>
#include <iterator>

#include "app/App.h"
#include "assets/Assets.h"
#include "dialogs/CommandWindow.h"
#include "forms/ControlTable.h"
#include "platform/Platform.h"
#include "settings/ServiceAddresses.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"

namespace {

// Label6's height at the page's design size; CreateControls() places it with this, and
// resizeEvent() never goes below it.
constexpr int kNoteHeight = 182;

// Which switch of the program each box shows; a ticked box is true for all six.
struct Switch
{
    // Pointers to members, applied to this page and to App only when a row is used, so the table
    // can be a compile-time constant. A new setting needs a row in the table, a box in
    // CreateControls() and its text in setTexts(); opening and closing then include it by
    // themselves.
    CustomCheckBox* conEinstellungen1::*box;
    bool App::*flag;
};
// clang-format off
constexpr Switch kSwitches[] = {
    {&conEinstellungen1::chkBewertung, &App::settBewertungszufall},
    {&conEinstellungen1::chkAutoUpdate, &App::settAutoUpdate},
    {&conEinstellungen1::chkToolTippQR, &App::settToolTippQR},
    {&conEinstellungen1::chkScaleUeberschreiben, &App::settScaleUeberschreiben},
    {&conEinstellungen1::chkLetztePosition, &App::settLetztePosition},
    {&conEinstellungen1::chkNotifiFull, &App::settNotifiFull},
};
// clang-format on

const char* const kWarningGerman = QT_TRANSLATE_NOOP(
    "conEinstellungen1",
    "ACHTUNG, das Programm prüft nun   n i c h t   mehr beim Starten, ob es neue Updates gibt. Sie müssten ab "
    "jetzt manuell prüfen. Menü DATEI -> UPDATE oder Taste F12 drücken.");
const char* const kNoteGerman = QT_TRANSLATE_NOOP(
    "conEinstellungen1",
    "Aktivieren Sie diese Funktion, wenn Sie z. B. zuletzt an einer \"vCard\" oder im Register \"Logo im QR\" "
    "gearbeitet haben, dass das Programm diese Funktion nach einem Neustart direkt öffnet. Deaktiviert öffnet "
    "sich das Programm immer mit dem \"Eingabe\"-Tab.");

} // namespace

conEinstellungen1::conEinstellungen1(const AppServices& services, QWidget* parent)
    : SettingsPage(QSize(DesignWidth, DesignHeight), services, parent)
{
    // The base constructor has already registered the page and its design size with ControlTable,
    // before the controls are placed.
    setObjectName(QStringLiteral("conEinstellungen1"));
    CreateControls();
    Event_Opening();
}

void conEinstellungen1::CreateControls()
{
    using namespace ControlTable;
    using P = conEinstellungen1;
    const auto titleBar = [](QWidget* bar) { paintTitleBar(bar); };
    // Shared by the labels on the title bars. Their positions count from the page, not from the
    // bar that holds them: Label2 at 134 lies 10 below the top of its bar at 124, which centres
    // its height of 20 in the bar's 40.
    const auto title = [](QLabel* label) {
        label->setTextFormat(Qt::PlainText);
        ControlTable::setFont(label, 0, Bold);
        ControlTable::setTextColor(label, Qt::black);
    };
    // clang-format off
    build(*this, this, {
        ctl(&P::lblAutoUpdateAchtung, "lblAutoUpdateAchtung", here, 20, 208, 625, 41, L | T | R)
            .text(QString::fromUtf8(kWarningGerman)).font(10).multiline().textColor(WarningColor).hidden(),
        ctl(&P::Rectangle1, "Rectangle1", here, 0, 0, 665, 40, L | T | R).with(titleBar),
        ctl(&P::Label1, "Label1", in(&P::Rectangle1), 20, 10, 625, 20, L | T | R)
            .with(title).text(QStringLiteral("Abfrage beim Starten nach Bewertung der Software")),
        ctl(&P::Rectangle2, "Rectangle2", here, 0, 124, 665, 40, L | T | R).with(titleBar),
        ctl(&P::Label2, "Label2", in(&P::Rectangle2), 20, 134, 625, 20, L | T | R)
            .with(title).text(QStringLiteral("Automatische Überprüfung auf Aktualisierungen")),
        ctl(&P::Rectangle3, "Rectangle3", here, 0, 271, 665, 40, L | T | R).with(titleBar),
        ctl(&P::Label3, "Label3", in(&P::Rectangle3), 20, 281, 625, 20, L | T | R)
            .with(title).text(QStringLiteral("ToolTipp auf dem QR-Code beim Drüberfahren mit der Maus")),
        ctl(&P::Rectangle4, "Rectangle4", here, 0, 380, 665, 40, L | T | R).with(titleBar),
        ctl(&P::Label4, "Label4", in(&P::Rectangle4), 20, 390, 625, 20, L | T | R)
            .with(title).text(QStringLiteral("Den QR-Code betreffende Einstellungen")),
        ctl(&P::canHelpScaleUeberschr, "canHelpScaleUeberschr", here, 394, 434, 16, 16, L | T)
            .with([](Canvas* icon) {
                // Fetches the picture for the screen's pixel ratio: at a ratio of 2 the icon's 16
                // by 16 covers 32 by 32 device pixels. The ratio is read once, while the page is
                // built.
                icon->setBackdrop(Assets::picture(u"questionmark2x").pixmap(icon->devicePixelRatioF()).toImage());
            })
            .tooltip(QStringLiteral("Was bedeutet das? Hier klicken..."))
            .onMouseDown(&P::canHelpScaleUeberschr_MouseDown),
        ctl(&P::Rectangle5, "Rectangle5", here, 0, 483, 665, 40, L | T | R).with(titleBar),
        ctl(&P::Label5, "Label5", in(&P::Rectangle5), 20, 493, 625, 20, L | T | R)
            .with(title).text(QStringLiteral("Zuletzt aktive Auswahl / Darstellung aufrufen")),
        // Locked to the bottom as well: its height follows the page's (see resizeEvent).
        ctl(&P::Label6, "Label6", here, 41, 567, 604, kNoteHeight, L | T | R)
            .text(QString::fromUtf8(kNoteGerman)).multiline().textColor(QColor(128, 128, 128)),
        ctl(&P::chkBewertung, "chkBewertung", here, 20, 52, 294, 22, L | T)
            .text(QStringLiteral("Zufallsabfrage \"Bewertung\" deaktivieren")),
        ctl(&P::chkAutoUpdate, "chkAutoUpdate", here, 20, 176, 565, 22, L | T)
            .text(QStringLiteral("Automatische Updateprüfung beim Programmstart")).checked()
            .on(&CustomCheckBox::ValueChanged, &P::chkAutoUpdate_ValueChanged),
        ctl(&P::chkToolTippQR, "chkToolTippQR", here, 20, 323, 448, 22, L | T)
            .text(QStringLiteral("ToolTipp mit Informationen zum QR-Code anzeigen")).checked(),
        ctl(&P::chkScaleUeberschreiben, "chkScaleUeberschreiben", here, 20, 432, 362, 22, L | T)
            .text(QStringLiteral("Scale-Faktor überschreiben (empfohlen)")).checked(),
        ctl(&P::chkLetztePosition, "chkLetztePosition", here, 20, 535, 436, 22, L | T)
            .text(QStringLiteral("Letzte Auswahl beim Neustart der Software direkt öffnen")),
        ctl(&P::Rectangle6, "Rectangle6", here, 0, 650, 665, 40, L | T | R).with(titleBar),
        ctl(&P::Label7, "Label7", in(&P::Rectangle6), 20, 660, 625, 20, L | T | R)
            .with(title).text(QStringLiteral("Hinweise beim Kopieren etc.")),
        ctl(&P::chkNotifiFull, "chkNotifiFull", here, 20, 702, 362, 22, L | T)
            .text(QStringLiteral("Über die ganze Fensterbreite anzeigen")),
    });
    // clang-format on
    for (QLabel* label : {lblAutoUpdateAchtung, Label6})
        label->setTextFormat(Qt::PlainText);
}

void conEinstellungen1::resizeEvent(QResizeEvent* event)
{
    // Worked through: a page 30 taller than DesignHeight gives the note 182 + 30 = 212; one 50
    // shorter gives max(0, -50) = 0, so it stays at 182.
    SettingsPage::resizeEvent(event);
    // The note takes what the page gains in height; while the accordion animates the page
    // shorter, it keeps its own height and is simply cut off.
    Label6->resize(Label6->width(), kNoteHeight + std::max(0, event->size().height() - DesignHeight));
}

void conEinstellungen1::Event_Opening()
{
    const App* app = App::instance();
    // Without an App the boxes keep the ticks given in CreateControls().
    if (app) {
        // chkAutoUpdate was created ticked and its warning hidden, so a true flag finds the two in
        // agreement. A false flag unticks the box, and its handler brings up the warning.
        for (const Switch& row : kSwitches)
            (this->*row.box)->setChecked(app->*row.flag);
    }
    setTexts();
}

void conEinstellungen1::setTexts()
{
    // The German text is also the key for the translation: changing a letter here loses the match.
    // With no translation found, tr() returns the German itself, so this can run in any language.
    Label1->setText(tr("Abfrage beim Starten nach Bewertung der Software"));
    chkBewertung->setText(tr("Zufallsabfrage \"Bewertung\" deaktivieren"));
    Label2->setText(tr("Automatische Überprüfung auf Aktualisierungen"));
    chkAutoUpdate->setText(tr("Automatische Überprüfung beim Programmstart"));
    // lupdate can't see a text passed to tr() through a variable. QT_TRANSLATE_NOOP marks this one
    // and kNoteGerman where they are defined, under the class name that tr() looks in.
    lblAutoUpdateAchtung->setText(tr(kWarningGerman));
    Label3->setText(tr("ToolTipp auf dem QR-Code beim Drüberfahren mit der Maus"));
    chkToolTippQR->setText(tr("ToolTipp mit Informationen zum QR-Code anzeigen"));
    Label4->setText(tr("Den QR-Code betreffende Einstellungen"));
    chkScaleUeberschreiben->setText(tr("Scale-Faktor überschreiben (empfohlen)"));
    canHelpScaleUeberschr->setToolTip(tr("Was bedeutet das? Hier klicken..."));
    Label5->setText(tr("Zuletzt aktive Auswahl / Darstellung aufrufen"));
    chkLetztePosition->setText(tr("Letzte Auswahl beim Neustart der Software direkt öffnen"));
    Label6->setText(tr(kNoteGerman));
    Label7->setText(tr("Hinweise beim Kopieren etc."));
    chkNotifiFull->setText(tr("Über die ganze Fensterbreite anzeigen"));
}

void conEinstellungen1::Event_Closing()
{
    // Writes all the flags back, changed or not. Without an App the ticks are dropped, while the
    // save below is still called.
    if (App* app = App::instance()) {
        for (const Switch& row : kSwitches)
            app->*row.flag = (this->*row.box)->isChecked();
    }
    // Comes after the loop, so that the new flags are in App when the settings are written.
    SaveSettings();
}

// The warning is on view just while the automatic check is off. In the constructor the page isn't
// shown yet; setVisible() then only records the state, and the label appears together with the
// page.
void conEinstellungen1::chkAutoUpdate_ValueChanged(CustomCheckBox* sender, bool)
{
    // Follows the box whoever changed it, the opening included.
    lblAutoUpdateAchtung->setVisible(!sender->isChecked());
}

bool conEinstellungen1::canHelpScaleUeberschr_MouseDown(Canvas*, int, int)
{
    // The address is looked up in the settings at each click; the page keeps no copy of it.
    Platform::openLink(QUrl(ServiceAddresses::value(m_services.settings, ServiceAddresses::SettingsHelpURL)),
                       Platform::LinkSchemes::Web, this);
    return false;
}
