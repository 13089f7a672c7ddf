#pragma once

#include <QPointer>

#include "app/AppServices.h"
#include "dialogs/CommandWindow.h"

class QPainter;
class QScrollBar;
class RaziduzoAccordion;
class RaziduzoAccordionItem;
class SettingsPage;

// The settings window: the general page and the settings-file page as two sections of an
// accordion, with a scroll bar at the right edge that scrolls it. Closing the window takes
// the pages' values over and saves every setting; there is no cancel.
class frmEinstellungen : public CommandWindow
{
    Q_OBJECT

public:
    static constexpr int DesignWidth = 690;
    static constexpr int DesignHeight = 432;

    explicit frmEinstellungen(const AppServices& services, QWidget* parent = nullptr);
    ~frmEinstellungen() override;

    // The open settings window, or a new one.
    static frmEinstellungen* instance(const AppServices& services);
    // Opens it modally (the settings menu command).
    static void openModal(const AppServices& services);

    RaziduzoAccordion* RaziduzoAccordion1 = nullptr;
    QScrollBar* scroller = nullptr;

    // The page of a section (0 general, 1 settings file); nullptr before the accordion
    // has opened.
    SettingsPage* page(int index) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppServices m_services;
    void Layout();
    void CreateControls();
    void Event_Opening();
    void Event_Closing();

    void RaziduzoAccordion1_Opening();
    void RaziduzoAccordion1_ScrollUpdate();
    bool RaziduzoAccordion1_ItemClick(RaziduzoAccordionItem* item, int x, int y);
    bool RaziduzoAccordion1_DrawItemText(QPainter* g, RaziduzoAccordionItem* item, QRect* r);
    bool RaziduzoAccordion1_DrawItemExpander(QPainter* g, RaziduzoAccordionItem* item, QRect* r);
    void scroller_ValueChanged(int value);

    bool m_closed = false;
};
