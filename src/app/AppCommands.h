#pragma once

#include <QString>

#include <functional>

class QWidget;

// The work behind the application menu that only the windows can do. The application
// object knows no window: the start-up binds these to the main window, and a command left
// empty does nothing (its handler reports it as not handled where it has a result).
struct AppCommands
{
    // The main window's export dispatch and content templates, by kind or name.
    std::function<void(const QString& kind)> exportCode;
    std::function<void(const QString& name)> showTemplate;
    std::function<void()> updateCheck;
    // Asks whether to quit; the answer ends the program or not.
    std::function<void()> quitRequest;
    std::function<void()> toggleLowerControls;
    std::function<void()> toggleStayOnTop;
    std::function<void()> savePayloadText;
    std::function<void()> openPayloadText;
    std::function<void()> saveDocument;
    std::function<void()> openDocument;
    std::function<bool()> printCode;
    std::function<bool()> pageSetup;
    std::function<void()> copyCode;
    // The window that the commands' own messages belong to; nullptr where there is none.
    std::function<QWidget*()> mainWidget;
};
