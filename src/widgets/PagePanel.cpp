/*
 * Keeps the page list, the selected index and the pages' visibility in step.
 */
#include "widgets/PagePanel.h"

#include "widgets/PanelPages.h"

PagePanel::PagePanel(QWidget* parent)
    : QWidget(parent)
{
}

void PagePanel::setPanelCount(int count)
{
    while (m_pages.size() > count)
        delete m_pages.takeLast();
    while (m_pages.size() < count) {
        auto* page = new QWidget(this);
        // The panel's name is read here, so it must be set beforehand: the third page of "Tabs"
        // becomes "Tabs_Page2".
        page->setObjectName(QStringLiteral("%1_Page%2").arg(objectName()).arg(m_pages.size()));
        page->setGeometry(rect());
        page->hide();
        m_pages << page;
    }
    // Clearing the selection gets index 0 past the unchanged-index check below, so page 0 is shown
    // and PanelChanged emitted even if it was selected before. With no pages the index stays -1.
    m_selected = -1;
    setSelectedPanelIndex(0);
}

QWidget* PagePanel::page(int index) const
{
    return m_pages.value(index, nullptr);
}

void PagePanel::setPage(int index, QWidget* page)
{
    replacePanelPage(this, m_pages, index, page);
}

void PagePanel::setSelectedPanelIndex(int index)
{
    if (index < 0 || index >= m_pages.size() || index == m_selected)
        return;
    m_selected = index;
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == index);
    emit PanelChanged();
}

void PagePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout does this, and hidden pages must fit too when they are shown later.
    for (QWidget* page : std::as_const(m_pages))
        page->setGeometry(rect());
}
