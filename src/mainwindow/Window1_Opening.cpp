// Opening the main window: title and background, settings, the first page and the scale
// choices, the stored settings, the quit confirmation, the last place and the first
// legibility check, in that order; the update check and the rating prompt once the window
// has drawn its first frame.
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "mainwindow/panels/LogoPanel.h"
#include "mainwindow/panels/StylePanel.h"
#include "mainwindow/panels/TextLinePanel.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextCursor>
#include <QTimer>

#include <functional>

#include "app/App.h"
#include "forms/ControlTable.h"
#include "settings/RaziduzoSettings.h"
#include "widgets/PagePanel.h"
#include "widgets/RaziduzoWindowNotifier.h"
#include "widgets/TabPanel.h"
#include "widgets/modal/RaziduzoModal.h"

namespace {

// Runs the work once, right after the window has drawn its first frame (queued after the
// paint, so the frame is on the screen first).
void afterFirstFrame(QWidget* window, std::function<void()> work)
{
    ControlTable::onceOnEvent(window, QEvent::Paint, std::move(work), true);
}

} // namespace

QString Window1::TitleText()
{
    return QStringLiteral("Veltrano V") + App::instance()->VersionNumbers() + QStringLiteral("  (") + App::SystemName()
           + QLatin1Char(')');
}

void Window1::Event_Opening()
{
    App* app = App::instance();

    // Title and background.
    setWindowTitle(TitleText());
    setBackground();

    createSettingsStore();
    // What the opening writes into the settings (the store's name, every setting the file
    // lacks) reaches the file in one save after the first frame, not in two before it.
    const bool savesAlways = mySettings && mySettings->AlwaysSave;
    if (mySettings)
        mySettings->AlwaysSave = false;

    // Payload and captions.
    textPage()->setPayload(tr("Mein erster QR-Code!"));
    m_logo->showSliderCaptions();
    m_textLine->showSliderCaptions();

    // First tab, first page, focus and caret in the payload.
    TabPanel1->setSelectedPanelIndex(0);
    m_input->showPage(0);
    textPage()->focusAtEnd();

    // Scale factor 1 to 20. The stored settings are not read yet, so the popup shows the
    // code's start value.
    m_style->offerScales();
    app->DoEvents(-1);

    // From here on the application's switches hold their stored values; the stored
    // language puts its texts and its sample payload in place.
    SettingsLaden();
    if (mySettings)
        mySettings->AlwaysSave = savesAlways;
    Sprache(app->Sprache);

    // The window's first frame needs neither the settings save, the update check nor the
    // rating draw: they follow it, and a rating prompt opens over the shown window.
    const bool checkForUpdate = app->settAutoUpdate;
    const bool drawForRating = !app->settBewertungszufall;
    if (!checkForUpdate)
        stopUpdatePoll();
    afterFirstFrame(this, [this, checkForUpdate, drawForRating, savesAlways] {
        if (savesAlways && mySettings)
            mySettings->Save();
        if (checkForUpdate)
            Updatecheck();
        if (drawForRating)
            askForRating();
    });

    m_logo->showTemplateCount();

    attachQuitOverlay();

    if (app->settLetztePosition)
        restoreLastPlace();

    checkCode();
}

// --- steps that features built elsewhere carry out ---

// The settings store: made, bound to its handlers, loaded and named.
void Window1::createSettingsStore()
{
    SettingsStoreCreate();
}

// Only from now on can the quit confirmation cover the window.
void Window1::attachQuitOverlay()
{
    modalAppBeenden->Window = this;
}

// Shows the content page or tab used last (App::Zuletzt).
void Window1::restoreLastPlace()
{
    ZuletztAufgerufen(App::instance()->Zuletzt);
}

// Window1.QR after a change of the window's size or of the splitter: the code stays the
// same and only moves. Without a payload there is nothing to tell the user: the size of a
// window is no request for a code.
void Window1::regenerateCode()
{
    if (App::instance()->Code().payload().isEmpty())
        layOutPreview();
    else
        QR();
}

// Window1.CheckQR: decodes the preview and shows the verdict.
void Window1::checkCode()
{
    CheckQR();
}

// The notes of the in-window notifier follow the window's new size.
void Window1::layOutNotes()
{
    controller->Resize();
}
