/*
 * Keeps a tab bar and a list of pages in step by index: tab i shows page i and hides the others. A
 * change of the bar's current tab, by click or through setSelectedPanelIndex, runs the
 * constructor's lambda, which switches the page first and then emits PanelChanged. Geometry is set
 * by hand, without a layout, so resizeEvent must place the bar and the pages again.
 */
#include "widgets/TabPanel.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "widgets/PanelPages.h"

TabPanel::TabPanel(QWidget* parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setGeometry(0, 0, width(), TabRowHeight);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        showPage(index);
        emit PanelChanged();
    });
}

void TabPanel::setTabs(const QStringList& captions)
{
    // With the bar's signals blocked, removing and adding tabs neither calls showPage on a
    // half-built list nor emits PanelChanged. The lambda therefore does not run, and showPage has
    // to be called by hand at the end.
    const QSignalBlocker block(m_bar);
    while (m_bar->count() > 0)
        m_bar->removeTab(0);
    qDeleteAll(m_pages);
    m_pages.clear();
    for (const QString& caption : captions) {
        m_bar->addTab(caption);
        auto* page = new QWidget(this);
        // The size is read before the page is appended, so numbering starts at 0; the panel needs
        // its own object name before this call.
        page->setObjectName(QStringLiteral("%1_Tab%2").arg(objectName()).arg(m_pages.size()));
        page->setGeometry(0, TabRowHeight, width(), qMax(0, height() - TabRowHeight));
        m_pages << page;
    }
    m_bar->setCurrentIndex(captions.isEmpty() ? -1 : 0);
    showPage(m_bar->currentIndex());
}

QWidget* TabPanel::page(int index) const
{
    return m_pages.value(index, nullptr);
}

void TabPanel::setPage(int index, QWidget* page)
{
    replacePanelPage(this, m_pages, index, page);
}

int TabPanel::SelectedPanelIndex() const
{
    return m_bar->currentIndex();
}

void TabPanel::setSelectedPanelIndex(int index)
{
    if (index >= 0 && index < m_pages.size())
        m_bar->setCurrentIndex(index);
}

QString TabPanel::TabCaption(int index) const
{
    return m_bar->tabText(index);
}

void TabPanel::setTabCaption(int index, const QString& caption)
{
    m_bar->setTabText(index, caption);
}

void TabPanel::showPage(int index)
{
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == index);
}

void TabPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_bar->setGeometry(0, 0, width(), TabRowHeight);
    for (QWidget* page : std::as_const(m_pages))
        page->setGeometry(0, TabRowHeight, width(), qMax(0, height() - TabRowHeight));
}

void TabPanel::paintEvent(QPaintEvent*)
{
    // The frame around the page area, as the style draws a tab widget's frame.
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    // Starts one pixel above the pages: a panel 200 high gives y 23 and height 177, ending at 200.
    option.rect = QRect(0, TabRowHeight - 1, width(), height() - TabRowHeight + 1);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_bar->sizeHint();
    option.tabBarRect = m_bar->geometry();
    option.selectedTabRect = m_bar->tabRect(m_bar->currentIndex());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}
