#include "app/Startup.h"

#include <QTimer>
#include <exception>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Language.h"
#include "dialogs/settings/frmEinstellungen.h"
#include "dialogs/updater/frmUpdate.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "tools/url/frmWerkzeuge.h"

namespace Startup {

namespace {
QStringList g_trace;
void step(const char* name)
{
    g_trace << QString::fromLatin1(name);
}

// The secondary windows that exist so far, opened by name from the menus and the toolbar.
void registerWindows()
{
    App::RegisterWindow(QStringLiteral("frmWerkzeuge"), [] {
        frmWerkzeuge::instance(Window1::instance()->mySettings)->showModal();
    });
    App::RegisterWindow(QStringLiteral("frmEinstellungen"), [] { frmEinstellungen::openModal(); });
    App::RegisterWindow(QStringLiteral("frmUpdate"), [] { frmUpdate::openModal(); });
}
} // namespace

QStringList Trace()
{
    return g_trace;
}

void Initialise(App& app)
{
    // High-DPI drawing is always on in Qt 6; the plugin libraries are linked in.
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
    // The opening loads the settings, the user-interface language among them.
    Window1* window = Window1::instance();
    Language::apply(App::instance()->Sprache);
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
