// The frame's controls: the preview area, the tab panel and the window's services. Each row
// gives the control's place in window coordinates (content area), its edge locks, its start
// texts and state, and its event handlers (see ControlTable.h). The tabs' own controls are
// made by their panels (panels/, and the content pages in pages/).
#include "mainwindow/PreviewLayout.h"
#include "mainwindow/Window1.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

#include "forms/ControlTable.h"
#include "mainwindow/WindowSplitter.h"
#include "mainwindow/pages/ContentPage.h"
#include "mainwindow/panels/DesignPanel.h"
#include "mainwindow/panels/InputPanel.h"
#include "mainwindow/panels/PanelRows.h"
#include "mainwindow/panels/PopupWidth.h"
#include "widgets/Canvas.h"
#include "widgets/Pressable.h"
#include "widgets/RaziduzoAnimator.h"
#include "widgets/RaziduzoNote.h"
#include "widgets/RaziduzoWindowNotifier.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/tooltip/RaziduzoTooltip.h"

using namespace ControlTable;
using PanelRows::plainText;

namespace {

const QColor kTextLine(255, 128, 255); // start colour of the text line

// Below the splitter the tab panel keeps the height its controls are laid out for (227),
// with its gap to the bar (12) and its margin to the window's edge (19): any lower, and the
// tabs' bottom rows are cut off.
constexpr int kTabsRoom = 12 + 227 + 19;
constexpr int kPreviewRoom = 35; // the least of the preview the splitter leaves
constexpr int kSplitterHeight = 15;

// The tab captions, from 0.
// clang-format off
const char* const kTabs[] = {
    QT_TRANSLATE_NOOP("Window1", "Eingabe"),    QT_TRANSLATE_NOOP("Window1", "Farben und Größe"),
    QT_TRANSLATE_NOOP("Window1", "Logo im QR"), QT_TRANSLATE_NOOP("Window1", "Text im QR"),
    QT_TRANSLATE_NOOP("Window1", "Überprüfung"),
};
// clang-format on

} // namespace

void Window1::showTabCaptions()
{
    for (int tab = 1; tab < int(std::size(kTabs)); ++tab)
        TabPanel1->setTabCaption(tab, tr(kTabs[tab]));
    if (m_input)
        m_input->nameTab();
}

QSize Window1::minimumContentSize()
{
    // Narrower than the width the tabs are laid out for, the controls locked to the right
    // slide over those locked to the left (the "Position" group over the text line's
    // controls); lower than this, the splitter has no room between its two limits.
    return QSize(850, kPreviewRoom + kSplitterHeight + kTabsRoom);
}

QRect Window1::toastArea() const
{
    if (!WindowSplitter1 || !WindowSplitter1->isVisibleTo(centralWidget()))
        return {}; // the tabs are hidden: the whole window
    // The preview's room less its scroll bars, which stay within reach.
    QRect room = m_previewArea->geometry();
    if (const QScrollBar* bar = m_previewArea->verticalScrollBar(); bar->isVisibleTo(m_previewArea))
        room.setRight(room.right() - bar->width());
    if (const QScrollBar* bar = m_previewArea->horizontalScrollBar(); bar->isVisibleTo(m_previewArea))
        room.setBottom(room.bottom() - bar->height());
    return room;
}

QRect Window1::codeOnScreen() const
{
    const QWidget* viewport = m_previewArea->viewport();
    const QRect shown(viewport->mapTo(centralWidget(), QPoint(0, 0)), viewport->size());
    return QRect(Canvas1->mapTo(centralWidget(), QPoint(0, 0)), Canvas1->size()) & shown;
}

void Window1::CreateControls()
{
    CreateFrame();
    CreatePanels();
    CreateServices();
    for (DesignPanel* panel : findChildren<DesignPanel*>())
        panel->setTooltips(tooltipController);
    // The keys and a screen reader open the preview's menu at the code, not at the pointer.
    Pressable::makeMenu(Canvas1, [this](const QPoint&) { showPreviewMenu(previewMenuPlace()); });
    applyTabOrder(centralWidget());
    for (QComboBox* combo : centralWidget()->findChildren<QComboBox*>())
        PopupWidth::follow(combo);
    // The content pages made later get the same.
    m_input->setPageSetup([this](ContentPage* page) {
        page->setTooltips(tooltipController);
        applyTabOrder(page);
        for (QComboBox* combo : page->findChildren<QComboBox*>())
            PopupWidth::follow(combo);
    });
}

// The preview area and the tab panel.
void Window1::CreateFrame()
{
    // clang-format off
    build(*this, centralWidget(), {
        ctl(&Window1::Canvas1, "Canvas1", content, 20, 12, 280, 283, L | T)
            .name(QT_TR_NOOP("QR-Code-Vorschau"))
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
            .on(&TabPanel::PanelChanged, &Window1::TabPanel1_PanelChanged),
    });
    // clang-format on
    createPreviewArea();
    m_layout = std::make_unique<PreviewLayout>(centralWidget(), Canvas1, lblQRtext, Canvas2);
}

void Window1::createPreviewArea()
{
    // The room above the splitter; it keeps its bottom at the bar, as the bar keeps its
    // distance to the window's bottom edge.
    m_previewArea = new QScrollArea(centralWidget());
    m_previewArea->setObjectName(QStringLiteral("PreviewArea"));
    m_previewArea->setFrameShape(QFrame::NoFrame);
    m_previewArea->setFocusPolicy(Qt::NoFocus);
    m_previewArea->viewport()->setAutoFillBackground(false);
    m_previewSheet = new QWidget;
    m_previewSheet->setObjectName(QStringLiteral("PreviewSheet"));
    m_previewArea->setWidget(m_previewSheet);
    m_previewSheet->setAutoFillBackground(false); // the window's own background shows
    place(m_previewArea, QRect(0, 0, 850, 425));
    anchor(m_previewArea, L | T | R | B);
    m_previewArea->lower();
    // The preview keeps its window coordinates: the sheet starts where the content does.
    const QPoint at = Canvas1->pos();
    Canvas1->setParent(m_previewSheet);
    Canvas1->move(at);
    Canvas1->show();
    rememberGeometry(Canvas1);
    m_previewArea->installEventFilter(this);
    // Scrolling moves the code under the toasts.
    for (const QScrollBar* bar : {m_previewArea->horizontalScrollBar(), m_previewArea->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (NotificationProvider1)
                NotificationProvider1->Rearrange();
        });
    }
    fitPreviewSheet();
}

void Window1::fitPreviewSheet()
{
    if (!m_previewSheet)
        return;
    const QRect code = Canvas1->geometry();
    const int needWidth = code.right() + 1;
    const int needHeight = code.bottom() + 1;
    // The room without scroll bars; a bar that is needed takes its share of it.
    QSize room = m_previewArea->maximumViewportSize();
    if (needHeight > room.height())
        room.rwidth() -= m_previewArea->verticalScrollBar()->sizeHint().width();
    if (needWidth > room.width())
        room.rheight() -= m_previewArea->horizontalScrollBar()->sizeHint().height();
    const QSize sheet(std::max(room.width(), needWidth), std::max(room.height(), needHeight));
    if (sheet != m_previewSheet->size())
        m_previewSheet->resize(sheet);
    // Scroll bars that came or went change the toasts' room.
    if (NotificationProvider1)
        NotificationProvider1->Rearrange();
}

// The window's services: notes, toolbar, tooltips, the quit confirmation, the splitter and
// toasts.
void Window1::CreateServices()
{
    // clang-format off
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
        ctl(&Window1::WindowSplitter1, "WindowSplitter1", content, 0, 425, 850, kSplitterHeight, L | R | B)
            .with([](WindowSplitter* s) {
                s->MinBeforeArea = kPreviewRoom;
                s->MinAfterArea = kTabsRoom;
            })
            .onOpening(&Window1::WindowSplitter1_Opening)
            .on(&WindowSplitter::InitialPosition, &Window1::WindowSplitter1_InitialPosition)
            .on(&WindowSplitter::MouseUp, &Window1::WindowSplitter1_MouseUp),
        // Toasts appear at the bottom right of the preview area, above the splitter, so they
        // never lie over the tabs' buttons, and beside the code rather than over it; in a
        // colour per kind, with dark text.
        ctl(&Window1::NotificationProvider1, "NotificationProvider1")
            .with([this](ToastControl* t) {
                t->Area = [this] { return toastArea(); };
                t->KeepClear = [this] { return QList<QRect>{codeOnScreen()}; };
                t->NotificationWidth = 300;
                t->Placement = 0;
                t->InformationColor = QColor(179, 230, 245);
                t->WarningColor = QColor(248, 231, 198);
                t->ErrorColor = QColor(255, 183, 182);
                t->SuccessColor = QColor(183, 247, 196);
            }),
    });
    // clang-format on
    // The toasts follow the bar, and the tabs' buttons as they come and go.
    WindowSplitter1->installEventFilter(this);
    TabPanel1->installEventFilter(this);
}
