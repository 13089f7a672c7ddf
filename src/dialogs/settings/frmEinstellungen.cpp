#include "dialogs/settings/frmEinstellungen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <memory>

#include "dialogs/settings/conEinstellungen1.h"
#include "dialogs/settings/conEinstellungen2.h"
#include "forms/ControlTable.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/ColorHelpers.h"
#include "widgets/RaziduzoAccordion.h"
#include "widgets/RaziduzoAccordionItem.h"

namespace {

const QColor kHeaderAtRest(148, 156, 171);
const QColor kHeaderOpen(55, 72, 104);
const QColor kHeaderUnderPointer(40, 40, 56);

// A section in the window's header colours, with the caption in a colour that reads on
// each of them.
RaziduzoAccordionItemPtr section(const QString& caption, QWidget* page, bool expanded)
{
    auto item = std::make_shared<RaziduzoAccordionItem>(caption, page);
    item->setCustomColors(true);
    item->setBackgroundColor(kHeaderAtRest);
    item->setBackgroundColorExpanded(kHeaderOpen);
    item->setBackgroundColorOver(kHeaderUnderPointer);
    item->setTextColor(ContrastColor(kHeaderAtRest));
    item->setTextColorExpanded(ContrastColor(kHeaderOpen));
    item->setTextColorOver(ContrastColor(kHeaderUnderPointer));
    // Marks the sections whose arrow stands beside the caption rather than before it.
    item->Tag = QColor(0, 255, 0);
    item->setExpanded(expanded);
    return item;
}

} // namespace

frmEinstellungen::frmEinstellungen(const AppServices& services, QWidget* parent)
    : CommandWindow(parent)
    , m_services(services)
{
    Layout();
    CreateControls();
    Event_Opening();
}

frmEinstellungen::~frmEinstellungen() = default;

frmEinstellungen* frmEinstellungen::instance(const AppServices& services)
{
    return SingleWindow<frmEinstellungen>::instance(services);
}

void frmEinstellungen::openModal(const AppServices& services)
{
    showModal(instance(services));
}

void frmEinstellungen::Layout()
{
    setObjectName(QStringLiteral("frmEinstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ControlTable::setContentRoot(this, QSize(DesignWidth, DesignHeight));
    setMinimumSize(DesignWidth, DesignHeight);
    setMaximumSize(32000, 32000);
}

void frmEinstellungen::CreateControls()
{
    using namespace ControlTable;
    using W = frmEinstellungen;
    // clang-format off
    build(*this, this, {
        ctl(&W::RaziduzoAccordion1, "RaziduzoAccordion1", content, 0, 0, 672, 432, L | T | R | B)
            .with([](RaziduzoAccordion* accordion) {
                accordion->setHeaderHeight(40);
                accordion->setAnimated(true);
                accordion->setAnimationTime(250);
                accordion->setTextFont(QString()); // the user-interface font
                accordion->setTextSize(0);
                accordion->setBold(true);
                accordion->setItalic(false);
                accordion->setUnderline(false);
                accordion->setUseCustomColors(false);
                accordion->setFocusPolicy(Qt::NoFocus);
            })
            .tabIndex(1),
        ctl(&W::scroller, "scroller", content, 673, 0, 17, 432, T | R | B)
            .with([](QScrollBar* bar) {
                bar->setOrientation(Qt::Vertical);
                bar->setRange(0, 100);
                bar->setValue(0);
                bar->setSingleStep(20);
                bar->setPageStep(50);
                bar->setTracking(true);
                bar->setFocusPolicy(Qt::ClickFocus);
            })
            .tabIndex(2),
    });
    // clang-format on
    RaziduzoAccordion* accordion = RaziduzoAccordion1;
    connect(accordion, &RaziduzoAccordion::ScrollUpdate, this, &W::RaziduzoAccordion1_ScrollUpdate);
    connect(accordion, &RaziduzoAccordion::Opening, this, &W::RaziduzoAccordion1_Opening);
    connect(accordion, &RaziduzoAccordion::ItemClick, this, &W::RaziduzoAccordion1_ItemClick);
    connect(accordion, &RaziduzoAccordion::DrawItemText, this, &W::RaziduzoAccordion1_DrawItemText);
    connect(accordion, &RaziduzoAccordion::DrawItemExpander, this, &W::RaziduzoAccordion1_DrawItemExpander);
    connect(accordion, &RaziduzoAccordion::DrawItemBackground, this, &W::RaziduzoAccordion1_DrawItemText);
    connect(scroller, &QScrollBar::valueChanged, this, &W::scroller_ValueChanged);
}

SettingsPage* frmEinstellungen::page(int index) const
{
    RaziduzoAccordionItem* item = RaziduzoAccordion1->Item(index);
    return item ? qobject_cast<SettingsPage*>(item->ChildContainer()) : nullptr;
}

void frmEinstellungen::RaziduzoAccordion1_Opening()
{
    const auto general = section(tr("Allgemein"), new conEinstellungen1(m_services), true);
    const auto file = section(tr("Settings-Datei"), new conEinstellungen2(m_services), false);
    RaziduzoAccordion1->AddItem(general);
    RaziduzoAccordion1->AddItem(file);
}

bool frmEinstellungen::RaziduzoAccordion1_DrawItemText(QPainter*, RaziduzoAccordionItem*, QRect*)
{
    // The accordion draws header and caption itself, in the section's colours.
    return false;
}

bool frmEinstellungen::RaziduzoAccordion1_DrawItemExpander(QPainter* g, RaziduzoAccordionItem* item, QRect* r)
{
    // The arrow stands a quarter of the way across, to the right of the caption.
    if (item && item->Tag.isValid() && g && g->device())
        r->moveLeft(g->device()->width() / 4);
    return false;
}

bool frmEinstellungen::RaziduzoAccordion1_ItemClick(RaziduzoAccordionItem*, int, int)
{
    // The accordion opens or closes the section that was clicked.
    return false;
}

void frmEinstellungen::RaziduzoAccordion1_ScrollUpdate()
{
    // At the end of an animation the accordion has not yet laid its sections out at their
    // final heights: the first pass brings the range up to date, the second keeps the
    // position within it (a page that closed while the view was scrolled down).
    RaziduzoAccordion1->setScrollPosition(RaziduzoAccordion1->ScrollPosition());
    RaziduzoAccordion1->setScrollPosition(RaziduzoAccordion1->ScrollPosition());
    // The bar never reaches below 0: while everything fits its range is 0 to 0.
    scroller->setRange(0, std::max(0, RaziduzoAccordion1->ScrollMax()));
    scroller->setValue(RaziduzoAccordion1->ScrollPosition());
}

void frmEinstellungen::scroller_ValueChanged(int value)
{
    RaziduzoAccordion1->setScrollPosition(value);
}

void frmEinstellungen::resizeEvent(QResizeEvent* event)
{
    CommandWindow::resizeEvent(event);
    if (!RaziduzoAccordion1 || !scroller)
        return;
    // A new height changes how far there is to scroll: the bar learns the new range.
    RaziduzoAccordion1_ScrollUpdate();
}

void frmEinstellungen::Event_Opening()
{
    setWindowTitle(tr("Einstellungen"));
}

void frmEinstellungen::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        m_closed = true;
        ControlTable::guarded([this] {
            // The pages first, so the last save holds what the boxes showed.
            for (int i = 0; i < RaziduzoAccordion1->ItemCount(); ++i) {
                if (SettingsPage* settingsPage = page(i))
                    settingsPage->Event_Closing();
            }
            Event_Closing();
        });
    }
    event->accept();
}

void frmEinstellungen::Event_Closing()
{
    m_services.SaveSettings();
}
