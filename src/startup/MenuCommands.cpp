/*
 * Equips the application object with its menu bar, a handler for each command row of the item
 * table, and the main-window functions behind the commands.
 */
#include "startup/MenuCommands.h"

#include "app/App.h"
#include "app/AppCommands.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MenuBar1.h"

namespace MenuCommands {

void installMenuBar(App& app)
{
    app.SetMenuBar(MenuBar1::instance());
}

void bindHandlers(App& app)
{
    // The lambdas can run long after this function returns, so they copy this pointer; the App
    // must outlive them.
    App* a = &app;
// The include below expands each table row through these macros into one AddMenuHandler call. A
// row with handler Foo calls a->Foo_Action(), so a name App lacks stops the build.
#define VL_COMMAND(menu, Name, Parent, Caption, Shortcut, Icon, Handler) \
    a->AddMenuHandler(QStringLiteral(#Name), QStringLiteral(#Handler "_Action"), [a] { return a->Handler##_Action(); });
#define VL_INDEXED(menu, Name, Parent, Caption, Shortcut, Icon, Handler, Index)  \
    a->AddMenuHandler(QStringLiteral(#Name), QStringLiteral(#Handler "_Action"), \
                      [a] { return a->Handler##_Action(Index); });
// The dashes only fill parameters that VL_COMMAND's expansion never uses.
#define VL_UNSHOWN(Name, Handler) VL_COMMAND(-1, Name, -, -, -, -, Handler)
#include "mainwindow/MenuBar1_Items.h"
}

void bindMainWindow(App& app)
{
    AppCommands commands;
    commands.exportCode = MainWindow::MenExport;
    commands.showTemplate = MainWindow::VorlageQR;
    commands.updateCheck = MainWindow::Updatecheck;
    commands.quitRequest = MainWindow::QuitRequest;
    commands.toggleLowerControls = MainWindow::ToggleLowerControls;
    commands.toggleStayOnTop = MainWindow::ToggleStayOnTop;
    commands.savePayloadText = MainWindow::SavePayloadText;
    commands.openPayloadText = MainWindow::OpenPayloadText;
    commands.saveDocument = MainWindow::SaveDocument;
    commands.openDocument = MainWindow::OpenDocument;
    commands.printCode = MainWindow::PrintCode;
    commands.pageSetup = MainWindow::PageSetup;
    commands.copyCode = MainWindow::CopyCode;
    commands.mainWidget = MainWindow::widget;
    app.SetCommands(std::move(commands));
}

} // namespace MenuCommands
