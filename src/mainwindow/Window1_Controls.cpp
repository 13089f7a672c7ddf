// The frame's controls: the preview area, the tab panel and the window's services. Each row
// gives the control's place in window coordinates (content area), its edge locks, its start
// texts and state, and its event handlers (see ControlTable.h). The tabs' own controls are
// made by their panels (panels/, and the content pages in pages/).
#include "mainwindow/Window1.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QToolBar>

#include "mainwindow/ControlTable.h"
#include "mainwindow/WindowSplitter.h"
#include "mainwindow/pages/ContentPage.h"
#include "mainwindow/panels/DesignPanel.h"
#include "mainwindow/panels/PanelRows.h"
#include "mainwindow/panels/PopupWidth.h"
#include "widgets/Canvas.h"
#include "widgets/RaziduzoAnimator.h"
#include "widgets/RaziduzoNote.h"
#include "widgets/RaziduzoWindowNotifier.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;
using PanelRows::plainText;

namespace {

const QColor kTextLine(255, 128, 255); // start colour of the text line

// The tab captions, from 0.
const char* const kTabs[] = {
    QT_TRANSLATE_NOOP("Window1", "Eingabe"),    QT_TRANSLATE_NOOP("Window1", "Farben und Größe"),
    QT_TRANSLATE_NOOP("Window1", "Logo im QR"), QT_TRANSLATE_NOOP("Window1", "Text im QR"),
    QT_TRANSLATE_NOOP("Window1", "Überprüfung"),
};

} // namespace

void Window1::showTabCaptions()
{
    for (int tab = 0; tab < int(std::size(kTabs)); ++tab)
        TabPanel1->setTabCaption(tab, tr(kTabs[tab]));
}

void Window1::CreateControls()
{
    CreateFrame();
    CreatePanels();
    CreateServices();
    for (ContentPage* page : findChildren<ContentPage*>())
        page->setTooltips(tooltipController);
    for (DesignPanel* panel : findChildren<DesignPanel*>())
        panel->setTooltips(tooltipController);
    applyTabOrder(centralWidget());
    for (QComboBox* combo : centralWidget()->findChildren<QComboBox*>())
        PopupWidth::follow(combo);
}

// The preview area and the tab panel.
void Window1::CreateFrame()
{
    build(*this, centralWidget(), {
        ctl(&Window1::Canvas1, "Canvas1", content, 20, 12, 280, 283, L | T)
            .onMouseMove(&Window1::Canvas1_MouseMove)
            .onMouseExit(&Window1::Canvas1_MouseExit)
            .onMouseEnter(&Window1::Canvas1_MouseEnter)
            .on(&Canvas::Paint, &Window1::Canvas1_Paint)
            .onOpening(&Window1::Canvas1_Opening)
            .onMouseDown(&Window1::Canvas1_MouseDown),
        ctl(&Window1::lblQRtext, "lblQRtext", in(&Window1::Canvas1), 20, 275, 280, 20, L | R | B)
            .textColor(kTextLine).text(QStringLiteral("Beispieltext")).font(16, Bold).hidden().selectable()
            .align(Qt::AlignHCenter).with(plainText),
        ctl(&Window1::Canvas2, "Canvas2", in(&Window1::Canvas1), 110, 103, 100, 100, T | R)
            .hidden()
            .onOpening(&Window1::Canvas2_Opening)
            .on(&Canvas::Paint, &Window1::Canvas1_Paint),
        ctl(&Window1::ImageWell1, "ImageWell1", content, 366, 28, 150, 150, L | T)
            .hidden(),
        ctl(&Window1::TabPanel1, "TabPanel1", content, 20, 452, 810, 227, L | R | B)
            .with([](TabPanel* t) {
                QStringList captions;
                for (const char* caption : kTabs)
                    captions << tr(caption);
                t->setTabs(captions);
            })
            .on(&TabPanel::PanelChanged, &Window1::TabPanel1_PanelChanged)
            .onMouseDown(&Window1::TabPanel1_MouseDown),
    });
}

// The window's services: notes, toolbar, tooltips, the quit confirmation, the splitter and
// toasts.
void Window1::CreateServices()
{
    build(*this, centralWidget(), {
        // Timer1, the update poll, belongs to the update check (window services).
        // The notifier's notes slide in at the top left; no part of the program adds one,
        // so it only follows the window's size.
        ctl(&Window1::controller, "controller")
            .with([](RaziduzoWindowNotifier* n) {
                n->setPosition(RaziduzoWindowNotifier::TopLeft);
                n->Margin = 10;
                n->AnimationTime = 1000;
                n->Easing = RaziduzoAnimator::QuadIn;
                n->ShowCountInDock = true;
            })
            .forward(&RaziduzoWindowNotifier::NotePressed, &Window1::controller_NotePressed),
        ctl(&Window1::Toolbar_QR1, "Toolbar_QR1")
            .with([this](QToolBar* bar) {
                bar->setMovable(false);
                addToolBar(Qt::TopToolBarArea, bar);
            }),
        ctl(&Window1::tooltipController, "tooltipController")
            .on(&RaziduzoTooltip::ItemHidden, &Window1::tooltipController_ItemHidden),
        ctl(&Window1::modalAppBeenden, "modalAppBeenden")
            .on(&RaziduzoModal::DataAvailable, &Window1::modalAppBeenden_DataAvailable)
            .on(&RaziduzoModal::Hidden, &Window1::modalAppBeenden_Hidden),
        ctl(&Window1::WindowSplitter1, "WindowSplitter1", content, 0, 425, 850, 15, L | R | B)
            .with([](WindowSplitter* s) {
                s->MinBeforeArea = 35;
                s->MinAfterArea = 242;
            })
            .onOpening(&Window1::WindowSplitter1_Opening)
            .on(&WindowSplitter::InitialPosition, &Window1::WindowSplitter1_InitialPosition)
            .on(&WindowSplitter::MouseUp, &Window1::WindowSplitter1_MouseUp),
        // Toasts appear at the bottom right, in a colour per kind, with dark text.
        ctl(&Window1::NotificationProvider1, "NotificationProvider1")
            .with([](ToastControl* t) {
                t->NotificationWidth = 300;
                t->Placement = 0;
                t->InformationColor = QColor(179, 230, 245);
                t->WarningColor = QColor(248, 231, 198);
                t->ErrorColor = QColor(255, 183, 182);
                t->SuccessColor = QColor(183, 247, 196);
            }),
    });
}
