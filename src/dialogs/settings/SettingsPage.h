#pragma once

#include <QColor>
#include <QWidget>

#include "app/AppServices.h"

class QLabel;

// What the pages of the settings window share: a page of the window's accordion on a
// light grey background, built at its design size, that takes the program's values when
// it opens and gives them back (and saves) when the window closes.
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    // The page's design size; its controls are placed in the page's own coordinates.
    SettingsPage(const QSize& designSize, const AppServices& services, QWidget* parent = nullptr);

    // The window closes: the page hands its values back and saves.
    virtual void Event_Closing() = 0;

    // The colours the pages share.
    static inline const QColor TitleBarColor{198, 200, 196};
    static inline const QColor WarningColor{255, 38, 0};

    // Writes every setting into the settings file, as the main window shows them.
    void SaveSettings() const;

protected:
    const AppServices m_services;

    // Fills a title bar with its colour (no border, square corners).
    static void paintTitleBar(QWidget* bar);
};
