#include "app/Startup.h"

#include <QImageReader>
#include <QPointer>
#include <QTimer>
#include <csignal>
#include <exception>

#include "app/App.h"
#include "app/FileSizeLimitSignal.h"
#include "app/FileTypes.h"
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
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/LinkPage.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "platform/Platform.h"
#include "tools/editor/frmProgrammieren.h"
#include "tools/editor/frmTesten.h"
#include "tools/lists/frmLinksverwaltung.h"
#include "tools/lists/frmWerbetextsammlung.h"
#include "tools/pdftools/frmPDFtools.h"
#include "tools/prompt/frmPrompt.h"
#include "tools/url/frmShorter.h"
#include "tools/url/frmWerkzeuge.h"
#include "tools/webtools/frmFertigeTools.h"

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
    return Window1::instance()->CapturePreview();
}

template <typename Window, typename Input>
void openExport()
{
    Input input;
    input.capturePreview = capturePreview;
    Window::exportCode(Window1::instance(), input);
}

// The saved-links window, whose chosen link goes into the link field (and so the payload).
frmLinksverwaltung* linkList()
{
    Window1* main = Window1::instance();
    QPointer<LinkPage> page = main->findChild<LinkPage*>();
    SavedListInput input;
    input.settings = main->mySettings;
    input.transfer = [page](const QString& link) {
        if (page)
            page->setLink(link);
    };
    return frmLinksverwaltung::instance(input);
}

// The saved-texts window, whose chosen text goes into the text-line field.
frmWerbetextsammlung* textList()
{
    Window1* main = Window1::instance();
    QPointer<TextLinePanel> panel = main->textLinePanel();
    SavedListInput input;
    input.settings = main->mySettings;
    input.transfer = [panel](const QString& text) {
        if (panel)
            panel->setLineText(text);
    };
    return frmWerbetextsammlung::instance(input);
}

// The secondary windows that exist so far, opened by name from the menus and the toolbar.
// Each shows itself modal without a nested event loop and deletes itself when it closes.
void registerWindows()
{
    App::RegisterWindow(QStringLiteral("frmWerkzeuge"), [] {
        frmWerkzeuge::instance(Window1::instance()->mySettings)->showModal();
    });
    App::RegisterWindow(QStringLiteral("frmPDFtools"),
                        [] { frmPDFtools::open(Window1::instance()->mySettings); });
    App::RegisterWindow(QStringLiteral("frmFertigeTools"), [] {
        frmFertigeTools::openOnMenu(Window1::instance()->mySettings);
    });
    // The prompt builder opens on the page of its opener: the start page (toolbar), the icon
    // page (logo tab) or the hook-text page with the text line as the user's text (text-line tab).
    App::RegisterWindow(QStringLiteral("frmPrompt"),
                        [] { frmPrompt::openOnStart(Window1::instance()->mySettings); });
    App::RegisterWindow(QStringLiteral("frmPromptIcons"),
                        [] { frmPrompt::openOnIcons(Window1::instance()->mySettings); });
    App::RegisterWindow(QStringLiteral("frmPromptHook"), [] {
        Window1* main = Window1::instance();
        frmPrompt::openOnHook(main->mySettings, main->textLinePanel()->lineText());
    });
    App::RegisterWindow(QStringLiteral("frmShorter"), [] {
        Window1* main = Window1::instance();
        QPointer<LinkPage> page = main->findChild<LinkPage*>();
        ShortenerInput input;
        input.settings = main->mySettings;
        if (page) {
            input.link = page->link();
            input.takeOver = [page](const QString& shortUrl) {
                if (page)
                    page->setLink(shortUrl);
            };
        }
        input.saveToLinkList = [](const QString& shortUrl, const QString& note) {
            frmLinksverwaltung* list = linkList();
            list->fillEntry(shortUrl, note);
            list->showModal();
        };
        frmShorter::instance(input)->showModal();
    });
    // From the toolbar the lists open with empty fields; from the link page and the text-line
    // tab with that field's text ready to be entered.
    App::RegisterWindow(QStringLiteral("frmLinksverwaltung"), [] { linkList()->showModal(); });
    App::RegisterWindow(QStringLiteral("frmLinksverwaltungMitLink"), [] {
        LinkPage* page = Window1::instance()->findChild<LinkPage*>();
        frmLinksverwaltung* list = linkList();
        list->fillEntry(page ? page->link() : QString());
        list->showModal();
    });
    App::RegisterWindow(QStringLiteral("frmWerbetextsammlung"), [] { textList()->showModal(); });
    App::RegisterWindow(QStringLiteral("frmWerbetextsammlungMitText"), [] {
        frmWerbetextsammlung* list = textList();
        list->fillEntry(Window1::instance()->textLinePanel()->lineText());
        list->showModal();
    });
    App::RegisterWindow(QStringLiteral("frmEinstellungen"), [] { frmEinstellungen::openModal(); });
    App::RegisterWindow(QStringLiteral("frmUpdate"), [] { frmUpdate::openModal(); });
    App::RegisterWindow(QStringLiteral("frmProgrammieren"), frmProgrammieren::showEmpty);
    App::RegisterWindow(QStringLiteral("frmProgrammierenMitCode"), frmProgrammieren::showWithPayload);
    App::RegisterWindow(QStringLiteral("frmTesten"), frmTesten::openWindow);
    App::RegisterWindow(QStringLiteral("frmSVG2"), openExport<frmSVG2, EmbedExportInput>);
    App::RegisterWindow(QStringLiteral("frmBase64"), openExport<frmBase64, EmbedExportInput>);
    App::RegisterWindow(QStringLiteral("frmMD"), openExport<frmMD, EmbedExportInput>);
    App::RegisterWindow(QStringLiteral("frmPDF"), openExport<frmPDF, PdfExportInput>);
    App::RegisterWindow(QStringLiteral("frmPDF2"), openExport<frmPDF2, PdfExportInput>);
    App::RegisterWindow(QStringLiteral("frmSprache"), frmSprache::openWindow);
    App::RegisterWindow(QStringLiteral("frmNeu"), frmNeu::openModal);
    App::RegisterWindow(QStringLiteral("frmBetatester"), frmBetatester::openModal);
    App::RegisterWindow(QStringLiteral("frmAbout"), frmAbout::openModal);
    App::RegisterWindow(QStringLiteral("frmBewertung"), frmBewertung::openModal);
    App::RegisterWindow(QStringLiteral("frmLeinwand"), [] {
        Window1* main = Window1::instance();
        LeinwandInput input;
        input.capturePreview = capturePreview;
        input.settings = main->mySettings;
        frmLeinwand::open(main, input);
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
    // High-DPI drawing is always on in Qt 6; the plugin libraries are linked in.
    // The largest picture the program takes (a canvas background or logo of 64 Mi pixels)
    // must fit Qt's reader, at up to 8 bytes a pixel for 16 bits a channel; the readers
    // refuse anything larger themselves, in words.
    QImageReader::setAllocationLimit(64 * 8);
    step("FileTypes");
    FileTypes::DateiTypenAnlegen();
    step("App");
    app.Register();
    step("MenuHandlers");
    app.AddMenuHandlers();
    registerWindows();
}

void OpenMainWindow()
{
    step("Window1");
    // The opening loads the settings and applies the user-interface language they hold.
    Window1* window = Window1::instance();
    window->show();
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
        failure = QStringLiteral("unknown error");
    }
    Platform::instance().messageBox(nullptr, QStringLiteral("Veltrano"), failure,
                                    Platform::Icon::Critical);
    return false;
}

int Main(int argc, char** argv)
{
    step("Platform");
    App app(argc, argv);
    if (!RunReported([&app] { Initialise(app); }))
        return 1;
    // The platform completes its own start first, then opens the main window.
    QTimer::singleShot(0, &app, [&app] {
        if (!RunReported(OpenMainWindow))
            app.exit(1);
    });
    step("EventLoop");
    return app.exec();
}

} // namespace Startup
