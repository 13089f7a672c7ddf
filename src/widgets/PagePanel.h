#pragma once

#include <QList>
#include <QWidget>

// A stack of pages of which one is shown; each page fills the panel. The pages are plain
// children of the panel, so they keep their size whether shown or not.
class PagePanel : public QWidget
{
    Q_OBJECT

public:
    explicit PagePanel(QWidget* parent = nullptr);

    void setPanelCount(int count);
    int PanelCount() const { return m_pages.size(); }
    QWidget* page(int index) const;
    // Puts a widget of the caller's own class in place of page `index` (which is deleted);
    // it takes the old page's name, place and visibility.
    void setPage(int index, QWidget* page);

    // The shown page, counted from 0.
    int SelectedPanelIndex() const { return m_selected; }
    void setSelectedPanelIndex(int index);

signals:
    void PanelChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QWidget*> m_pages;
    int m_selected = -1;
};
