#include "app/Startup.h"

#include <QMessageBox>
#include <QTimer>
#include <exception>

#include "app/App.h"
#include "app/FileTypes.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"

namespace Startup {

namespace {
QStringList g_trace;
void step(const char* name)
{
    g_trace << QString::fromLatin1(name);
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
}

void OpenMainWindow()
{
    step("Window1");
    Window1* window = Window1::instance();
    window->show();
}

int Main(int argc, char** argv)
{
    step("Platform");
    App app(argc, argv);
    try {
        Initialise(app);
        // The platform completes its own start first, then opens the main window.
        QTimer::singleShot(0, &app, [] {
            try {
                OpenMainWindow();
            } catch (const std::exception& e) {
                QMessageBox::critical(nullptr, QStringLiteral("Veltrano"),
                                      QString::fromUtf8(e.what()));
                App::instance()->exit(1);
            }
        });
        step("EventLoop");
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Veltrano"), QString::fromUtf8(e.what()));
        return 1;
    }
}

} // namespace Startup
