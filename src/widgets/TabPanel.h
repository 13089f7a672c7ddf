#pragma once

#include <QStringList>
#include <QWidget>

class QTabBar;

// A panel of tabs: a row of tabs along the top and one page per tab below it. Unlike
// QTabWidget the pages lie at a fixed place inside the panel (directly under the tab
// row), so controls placed on a page in window coordinates land where the layout says,
// whatever style draws the tabs.
class TabPanel : public QWidget
{
    Q_OBJECT

public:
    // Height of the tab row; the pages begin right under it.
    static constexpr int TabRowHeight = 24;

    explicit TabPanel(QWidget* parent = nullptr);

    // Makes the panel's tabs, one page each, replacing any there were.
    void setTabs(const QStringList& captions);
    int count() const { return m_pages.size(); }
    QWidget* page(int index) const;
    // Puts a widget of the caller's own class in place of page `index` (which is deleted);
    // it takes the old page's name, place and visibility.
    void setPage(int index, QWidget* page);

    // The shown tab, counted from 0.
    int SelectedPanelIndex() const;
    void setSelectedPanelIndex(int index);

    QString TabCaption(int index) const;
    void setTabCaption(int index, const QString& caption);

    QTabBar* tabBar() const { return m_bar; }

signals:
    // The shown tab changed (by the user or by code).
    void PanelChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showPage(int index);

    QTabBar* m_bar;
    QList<QWidget*> m_pages;
};
