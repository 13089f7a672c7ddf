#include "startup/Startup.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>
#include <QTimer>
#include <csignal>
#include <exception>

#include "app/App.h"
#include "app/AppServices.h"
#include "app/FileSizeLimitSignal.h"
#include "app/FileTypes.h"
#include "app/Language.h"
#include "assets/PictureLimits.h"
#include "canvas/frmLeinwand.h"
#include "dialogs/about/frmAbout.h"
#include "dialogs/about/frmBewertung.h"
#include "dialogs/settings/frmEinstellungen.h"
#include "dialogs/small/frmBetatester.h"
#include "dialogs/small/frmNeu.h"
#include "dialogs/small/frmSprache.h"
#include "dialogs/updater/frmUpdate.h"
#include "export/embed/frmBase64.h"
#include "export/embed/frmMD.h"
#include "export/embed/frmSVG2.h"
#include "export/pdf/frmPDF.h"
#include "export/pdf/frmPDF2.h"
#include "forms/AccessibleControls.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/pages/LinkPage.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "platform/AccessibleActionGate.h"
#include "platform/Platform.h"
#include "platform/TempFolder.h"
#include "settings/RaziduzoSettings.h"
#include "startup/MenuCommands.h"
#include "tools/editor/frmProgrammieren.h"
#include "tools/editor/frmTesten.h"
#include "tools/lists/frmLinksverwaltung.h"
#include "tools/lists/frmWerbetextsammlung.h"
#include "tools/pdftools/frmPDFtools.h"
#include "tools/prompt/frmPrompt.h"
#include "tools/url/frmShorter.h"
#include "tools/url/frmWerkzeuge.h"
#include "tools/webtools/frmFertigeTools.h"
#include "widgets/FocusInView.h"
#include "widgets/MenuBarKeys.h"
#include "widgets/Pressable.h"

namespace Startup {

namespace {
QStringList g_trace;
void step(const char* name)
{
    g_trace << QString::fromLatin1(name);
}

// The exports take the preview as the user sees it and keep it in the main window.
QImage capturePreview()
{
    return MainWindow::CapturePreview();
}

// Registers an export window that opens only on the input's own code, through the main
// window's one gate, however it is asked for; its name is its route there.
template <typename Window, typename Input>
void registerExport(const QString& name)
{
    App::RegisterWindow(name, [name] {
        MainWindow::HandOutCode(name, [] {
            Input input;
            input.capturePreview = capturePreview;
            Window::exportCode(MainWindow::widget(), input);
            return true;
        });
    });
}

// The saved-links window, whose chosen link goes into the link field (and so the payload).
frmLinksverwaltung* linkList(const AppServices& services)
{
    QPointer<LinkPage> page = MainWindow::linkPage();
    SavedListInput input;
    input.settings = services.settings;
    input.transfer = [page](const QString& link) {
        if (page)
            page->setLink(link);
    };
    return frmLinksverwaltung::instance(input);
}

// The saved-texts window, whose chosen text goes into the text-line field.
frmWerbetextsammlung* textList(const AppServices& services)
{
    QPointer<TextLinePanel> panel = MainWindow::textLinePanel();
    SavedListInput input;
    input.settings = services.settings;
    input.transfer = [panel](const QString& text) {
        if (panel)
            panel->setLineText(text);
    };
    return frmWerbetextsammlung::instance(input);
}

// The settings store belongs to the application object, so it outlives every window; its
// first load runs now, and the main window's opening loads it again once it listens.
void createServices(App& app)
{
    AppServices& services = app.Services();
    services.settings = new RaziduzoSettings(&app);
    MainWindow::bindServices(services);
}

// The secondary windows that exist so far, opened by name from the menus and the toolbar.
// Each shows itself modal without a nested event loop and deletes itself when it closes.
// The services live as long as the application object, so the openers keep a reference.
void registerWindows(const AppServices& services)
{
    const AppServices* s = &services;
    App::RegisterWindow(QStringLiteral("frmWerkzeuge"), [s] { frmWerkzeuge::instance(s->settings)->showModal(); });
    App::RegisterWindow(QStringLiteral("frmPDFtools"), [s] { frmPDFtools::open(s->settings); });
    App::RegisterWindow(QStringLiteral("frmFertigeTools"), [s] { frmFertigeTools::openOnMenu(*s); });
    // The prompt builder opens on the page of its opener: the start page (toolbar), the icon
    // page (logo tab) or the hook-text page with the text line as the user's text (text-line tab).
    App::RegisterWindow(QStringLiteral("frmPrompt"), [s] { frmPrompt::openOnStart(s->settings); });
    App::RegisterWindow(QStringLiteral("frmPromptIcons"), [s] { frmPrompt::openOnIcons(s->settings); });
    App::RegisterWindow(QStringLiteral("frmPromptHook"),
                        [s] { frmPrompt::openOnHook(s->settings, MainWindow::textLinePanel()->lineText()); });
    App::RegisterWindow(QStringLiteral("frmShorter"), [s] {
        QPointer<LinkPage> page = MainWindow::linkPage();
        ShortenerInput input;
        input.settings = s->settings;
        if (page) {
            input.link = page->link();
            input.takeOver = [page](const QString& shortUrl) {
                if (page)
                    page->setLink(shortUrl);
            };
        }
        input.saveToLinkList = [s](const QString& shortUrl, const QString& note) {
            frmLinksverwaltung* list = linkList(*s);
            list->fillEntry(shortUrl, note);
            list->showModal();
        };
        frmShorter::instance(input)->showModal();
    });
    // From the toolbar the lists open with empty fields; from the link page and the text-line
    // tab with that field's text ready to be entered.
    App::RegisterWindow(QStringLiteral("frmLinksverwaltung"), [s] { linkList(*s)->showModal(); });
    App::RegisterWindow(QStringLiteral("frmLinksverwaltungMitLink"), [s] {
        LinkPage* page = MainWindow::linkPage();
        frmLinksverwaltung* list = linkList(*s);
        list->fillEntry(page ? page->link() : QString());
        list->showModal();
    });
    App::RegisterWindow(QStringLiteral("frmWerbetextsammlung"), [s] { textList(*s)->showModal(); });
    App::RegisterWindow(QStringLiteral("frmWerbetextsammlungMitText"), [s] {
        frmWerbetextsammlung* list = textList(*s);
        list->fillEntry(MainWindow::textLinePanel()->lineText());
        list->showModal();
    });
    App::RegisterWindow(QStringLiteral("frmEinstellungen"), [s] { frmEinstellungen::openModal(*s); });
    App::RegisterWindow(QStringLiteral("frmUpdate"), [s] { frmUpdate::openModal(*s); });
    App::RegisterWindow(QStringLiteral("frmProgrammieren"), [s] { frmProgrammieren::showEmpty(s); });
    App::RegisterWindow(QStringLiteral("frmProgrammierenMitCode"), [s] { frmProgrammieren::showWithPayload(s); });
    App::RegisterWindow(QStringLiteral("frmTesten"), frmTesten::openWindow);
    registerExport<frmSVG2, EmbedExportInput>(QStringLiteral("frmSVG2"));
    registerExport<frmBase64, EmbedExportInput>(QStringLiteral("frmBase64"));
    registerExport<frmMD, EmbedExportInput>(QStringLiteral("frmMD"));
    registerExport<frmPDF, PdfExportInput>(QStringLiteral("frmPDF"));
    registerExport<frmPDF2, PdfExportInput>(QStringLiteral("frmPDF2"));
    App::RegisterWindow(QStringLiteral("frmSprache"), [s] { frmSprache::openWindow(*s); });
    App::RegisterWindow(QStringLiteral("frmNeu"), [s] { frmNeu::openModal(*s); });
    App::RegisterWindow(QStringLiteral("frmBetatester"), [s] { frmBetatester::openModal(s->settings); });
    App::RegisterWindow(QStringLiteral("frmAbout"), frmAbout::openModal);
    App::RegisterWindow(QStringLiteral("frmBewertung"), [s] { frmBewertung::openModal(*s); });
    // The designer works on the code on show, so it opens only on the input's own code.
    App::RegisterWindow(QStringLiteral("frmLeinwand"), [s] {
        MainWindow::HandOutCode(QStringLiteral("frmLeinwand"), [s] {
            LeinwandInput input;
            input.capturePreview = capturePreview;
            input.handOutGate = [](const QString& route, const std::function<bool()>& handOut, QWidget* asker) {
                MainWindow::HandOutCode(route, handOut, asker);
            };
            input.settings = s->settings;
            frmLeinwand::open(MainWindow::widget(), input);
            return true;
        });
    });
}
} // namespace

QStringList Trace()
{
    return g_trace;
}

void SurviveFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void Initialise(App& app)
{
    SurviveFileSizeLimit();
    // From the first window on, and in front of the bridge as soon as it is on the bus.
    AccessibleActionGate::install();
    // Before any window is made, so that each control is named as it is first polished.
    AccessibleControls::install();
    // After the names, so that a control the kit makes pressable is asked for its press first.
    Pressable::install();
    FocusInView::install();
    MenuBarKeys::install();
    // High-DPI drawing is always on in Qt 6; the plugin libraries are linked in.
    // The largest picture the program takes must fit Qt's reader; the readers refuse
    // anything larger themselves, in words.
    QImageReader::setAllocationLimit(PictureLimits::AllocationLimitMB);
    step("FileTypes");
    FileTypes::DateiTypenAnlegen();
    step("App");
    app.Register();
    MenuCommands::installMenuBar(app);
    // Qt's own dialogs and messages speak the interface's language from the start; the
    // main window's opening applies the language its settings hold.
    Language::apply(app.Sprache);
    step("MenuHandlers");
    MenuCommands::bindHandlers(app);
    MenuCommands::bindMainWindow(app);
    createServices(app);
    SavedListKind::removeKilledSaves();
    registerWindows(app.Services());
}

void OpenMainWindow()
{
    step("Window1");
    // The opening loads the settings and applies the user-interface language they hold.
    MainWindow::show();
}

bool RunReported(const std::function<void()>& work)
{
    QString failure;
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QCoreApplication::translate("Startup", "unbekannter Fehler");
    }
    Platform::instance().messageBox(nullptr, QStringLiteral("Veltrano"), failure, Platform::Icon::Critical);
    return false;
}

int Main(int argc, char** argv)
{
    step("Platform");
    App app(argc, argv);
    if (!RunReported([&app] { Initialise(app); }))
        return 1;
    // The temporary folders of runs that were killed or crashed, with what they downloaded.
    TempFolder::removeLeftovers();
    // The platform completes its own start first, then opens the main window.
    QTimer::singleShot(0, &app, [&app] {
        if (!RunReported(OpenMainWindow))
            app.exit(1);
    });
    step("EventLoop");
    return app.exec();
}

} // namespace Startup
