#pragma once

#include <QString>

#include <functional>

class RaziduzoSettings;

// What the program gives its windows besides their own inputs: the settings store (which
// also holds the outside services' addresses) and the few operations that only the main
// window can carry out. Startup makes it and binds the operations; a window keeps a copy
// and calls them through the functions at the end, which do nothing for an operation left
// empty (a test binds only what its window uses).
struct AppServices
{
    RaziduzoSettings* settings = nullptr;

    // Writes the program's settings into the store, as the main window shows them; nothing
    // while there is no main window.
    std::function<void()> saveSettings;
    // Puts every window into "DE" or "EN"; the main window starts over with its sample text.
    std::function<void(const QString& code)> switchLanguage;
    // The address of the published version file.
    std::function<QString()> updateAddress;

    // The main window takes a text as its code's payload, at a row of the scale popup first
    // (-1 keeps the scale).
    std::function<void(const QString& payload, int scaleRow)> takePayload;
    // The main window shows its link page as the link template prepares it and takes the
    // link there, offering to shorten it; at a row of the scale popup first (-1 keeps it).
    std::function<void(const QString& link, bool offerShortening, int scaleRow)> takeLink;
    // The main window starts over with a new code and names its input tab (a null caption
    // keeps the tab's caption).
    std::function<void(const QString& inputCaption)> startNewCode;
    // Closes the main window, which ends the program; without one the program quits.
    std::function<void()> closeMainWindow;

    void SaveSettings() const;
    void SwitchLanguage(const QString& code) const;
    QString UpdateAddress() const;
    void TakePayload(const QString& payload, int scaleRow) const;
    void TakeLink(const QString& link, bool offerShortening, int scaleRow) const;
    void StartNewCode(const QString& inputCaption) const;
    void CloseMainWindow() const;
};
