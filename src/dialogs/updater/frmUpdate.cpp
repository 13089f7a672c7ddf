#include "dialogs/updater/frmUpdate.h"

#include <QCloseEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QTimer>

#include "app/App.h"
#include "assets/Assets.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/AtomicFile.h"
#include "platform/Platform.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/PagePanel.h"

namespace {

// The pictures a new window chooses from, by the number it draws.
const char16_t* const kNoUpdatePictures[] = {u"update_daumen_hoch", u"update0_2", u"update0_3", u"update0_4",
                                             u"update0_5"};
const char16_t* const kNewVersionPictures[] = {u"update_vorhanden", u"update_vorhanden_2", u"update_vorhanden_3",
                                               u"update_vorhanden_4", u"update_vorhanden_5"};

QImage picture(const char16_t* name)
{
    return Assets::picture(name).image();
}

void plainLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    ControlTable::setTextColor(label, Qt::black);
}

void heading(QLabel* label)
{
    plainLabel(label);
    ControlTable::setFont(label, 20, ControlTable::Plain);
    label->setWordWrap(true);
}

void iconButton(CustomButton* button, const char16_t* icon)
{
    const Picture& pic = Assets::picture(icon);
    if (!pic.isNull()) {
        button->setIcon(pic.icon());
        button->setIconSize(QSize(16, 16));
    }
}

} // namespace

frmUpdate::frmUpdate(const AppServices& services, QWidget* parent)
    : CommandWindow(parent)
    , m_services(services)
{
    Layout();
    CreateControls();
    Event_Opening();
}

frmUpdate::~frmUpdate()
{
    // Nothing half-written stays behind, whichever way the window goes.
    m_closing = true;
    abortTransfers();
}

frmUpdate* frmUpdate::instance(const AppServices& services)
{
    return SingleWindow<frmUpdate>::instance(services);
}

void frmUpdate::openModal(const AppServices& services)
{
    showModal(instance(services));
}

void frmUpdate::Layout()
{
    FixedDialog::setUp(this, "frmUpdate", QStringLiteral("Online-Update"), QSize(DesignWidth, DesignHeight));
}

void frmUpdate::CreateControls()
{
    using namespace ControlTable;
    using W = frmUpdate;
    const auto page = [](int n) { return in(&W::PagePanel1, n + 1); };
    // clang-format off
    build(*this, this, {
        ctl(&W::FileDownloader, "FileDownloader"),
        ctl(&W::PagePanel1, "PagePanel1", content, 0, 0, 638, 355, L | T)
            .with([](PagePanel* panel) {
                panel->setPanelCount(4);
                panel->setFocusPolicy(Qt::NoFocus);
            }),
        ctl(&W::lblVersionServer, "lblVersionServer", page(NewVersion), 156, 108, 76, 20, L | T)
            .with(plainLabel).font(0, Bold).textColor(QColor(0, 128, 128)).text(QStringLiteral("Untitled")),
        ctl(&W::Label1, "Label1", page(NewVersion), 20, 108, 130, 20, L | T)
            .with(plainLabel).text(QStringLiteral("Neue Version:")),
        ctl(&W::lblVersionLokal, "lblVersionLokal", page(NewVersion), 156, 76, 76, 20, L | T)
            .with(plainLabel).text(QStringLiteral("Untitled")),
        ctl(&W::Label2, "Label2", page(NewVersion), 20, 76, 130, 20, L | T)
            .with(plainLabel).text(QStringLiteral("Verwendete Version:")),
        ctl(&W::lblPfad, "lblPfad", page(NewVersion), 20, 153, 598, 20, L | T)
            .with(plainLabel).text(QStringLiteral("Pfad")).hidden(),
        ctl(&W::DownloadProgress, "DownloadProgress", page(NewVersion), 20, 244, 598, 20, L | T)
            .with([](QProgressBar* bar) {
                bar->setRange(0, 100);
                bar->setValue(0);
                bar->setTextVisible(false);
            }),
        ctl(&W::lblFortschritt, "lblFortschritt", page(NewVersion), 20, 212, 180, 20, L | T)
            .with(plainLabel).text(QStringLiteral("Download Fortschritt")),
        ctl(&W::Label3, "Label3", page(NewVersion), 20, 20, 598, 33, L | T)
            .with(heading).text(QStringLiteral("Neue Version gefunden. ")),
        ctl(&W::Label4, "Label4", page(NoUpdate), 20, 72, 598, 142, L | T)
            .with(plainLabel).multiline()
            .text(paragraphs(QStringLiteral("Sie verwenden die aktuellste Version."),
                             QStringLiteral("Es gibt momentan keine Aktualisierung."))),
        ctl(&W::Label5, "Label5", page(Searching), 20, 20, 598, 33, L | T)
            .with(heading).text(QStringLiteral("Nach neuer Version wird gesucht...")),
        ctl(&W::Label6, "Label6", page(NoUpdate), 20, 20, 598, 33, L | T)
            .with(heading).text(QStringLiteral("Keine Aktualisierung vorhanden.")),
        ctl(&W::PushButton3, "PushButton3", page(NoUpdate), 506, 313, 112, 22, L | T)
            .text(QStringLiteral("OK")).on(&QAbstractButton::clicked, &W::CloseButton_Pressed),
        ctl(&W::pbDownload, "pbDownload", page(NewVersion), 437, 313, 181, 22, L | T)
            .with([](CustomButton* button) { iconButton(button, u"wtDownload"); })
            .text(QStringLiteral("Download")).on(&QAbstractButton::clicked, &W::pbDownload_Pressed),
        ctl(&W::pbInstall, "pbInstall", page(NewVersion), 244, 313, 181, 22, L | T)
            .with([](CustomButton* button) { iconButton(button, u"wtRocket"); })
            .text(QStringLiteral("Installieren")).disabled().on(&QAbstractButton::clicked, &W::pbInstall_Pressed),
        ctl(&W::PushButton1, "PushButton1", page(NewVersion), 20, 313, 80, 22, L | T)
            .text(QStringLiteral("Abbrechen")).on(&QAbstractButton::clicked, &W::CloseButton_Pressed),
        ctl(&W::canUpdateVorhanden, "canUpdateVorhanden", page(NewVersion), 438, 52, 180, 180, L | T)
            .with([](Canvas* canvas) { canvas->setBackdrop(picture(kNewVersionPictures[0])); }),
        ctl(&W::canUpdateOK, "canUpdateOK", page(NoUpdate), 378, 61, 240, 240, L | T)
            .with([](Canvas* canvas) { canvas->setBackdrop(picture(kNoUpdatePictures[0])); }),
        ctl(&W::CustomButton1, "CustomButton1", page(FutureVersion), 506, 313, 112, 22, L | T)
            .text(QStringLiteral("OK")).on(&QAbstractButton::clicked, &W::CloseButton_Pressed),
        ctl(&W::Label8, "Label8", page(FutureVersion), 20, 20, 598, 33, L | T)
            .with(heading).text(QStringLiteral("Wow, Sie haben eine Version der Zukunft.")),
        ctl(&W::Label7, "Label7", page(FutureVersion), 20, 72, 346, 182, L | T)
            .with(plainLabel).multiline()
            .text(paragraphs(QStringLiteral("Sie verwenden momentan eine neuere Version, als die, welche vom Server "
                                            "aktuell verteilt wird. Dies kann verschiedene Ursachen haben wie z. B., "
                                            "dass Sie eine spezielle Betaversion verwenden."),
                             QStringLiteral("Es gibt momentan keine weiteren Aktualisierungen."))),
        ctl(&W::canUpdateOK1, "canUpdateOK1", page(FutureVersion), 378, 61, 240, 240, L | T)
            .with([](Canvas* canvas) { canvas->setBackdrop(picture(kNoUpdatePictures[0])); }),
        ctl(&W::lblFehler, "lblFehler", page(Searching), 20, 72, 598, 142, L | T)
            .with(plainLabel).multiline().hidden(),
        ctl(&W::pbFehlerOK, "pbFehlerOK", page(Searching), 506, 313, 112, 22, L | T)
            .text(QStringLiteral("OK")).hidden().on(&QAbstractButton::clicked, &W::CloseButton_Pressed),
        ctl(&W::Timer1, "Timer1")
            .with([](QTimer* timer) { timer->setSingleShot(true); })
            .forward(&QTimer::timeout, &W::Timer1_Action),
        ctl(&W::DownloadTimer, "DownloadTimer")
            .with([](QTimer* timer) { timer->setSingleShot(true); })
            .forward(&QTimer::timeout, &W::DownloadTimer_Action),
    });
    // clang-format on
}

void frmUpdate::Event_Opening()
{
    // Whatever goes wrong while the window opens is said, and the window opens all the
    // same on its searching page.
    ControlTable::guarded([this] {
        PagePanel1->setSelectedPanelIndex(Searching);
        setTexts();
        choosePictures();
        lblVersionLokal->setText(App::instance() ? App::instance()->ShortVersion : QString());
        startCheck();
    });
}

void frmUpdate::setTexts()
{
    Label5->setText(tr("Nach neuer Version wird gesucht..."));
    Label3->setText(tr("Neue Version gefunden. 🥳"));
    Label2->setText(tr("Verwendete Version:"));
    Label1->setText(tr("Neue Version 🚀:"));
    lblFortschritt->setText(tr("Downloadfortschritt"));
    PushButton1->setText(tr("Abbrechen"));
    pbInstall->setText(tr("Installieren"));
    pbDownload->setText(tr("Download"));
    Label6->setText(tr("Keine Aktualisierung vorhanden."));
    Label4->setText(
        paragraphs(tr("Sie verwenden die aktuellste Version."), tr("Es gibt momentan keine Aktualisierung.")));
}

void frmUpdate::choosePictures()
{
    Platform& platform = Platform::instance();
    canUpdateOK->setBackdrop(picture(kNoUpdatePictures[platform.randomInt(0, 4)]));
    canUpdateVorhanden->setBackdrop(picture(kNewVersionPictures[platform.randomInt(0, 4)]));
}

void frmUpdate::CloseButton_Pressed(CustomButton*)
{
    close();
}

void frmUpdate::closeEvent(QCloseEvent* event)
{
    // A transfer ends with its window; a download that did not finish leaves no file.
    m_closing = true;
    abortTransfers();
    CommandWindow::closeEvent(event);
}
