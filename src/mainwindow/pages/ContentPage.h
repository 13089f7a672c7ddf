#pragma once

#include <QPointer>
#include <QWidget>

class PagePanel;
class RaziduzoTooltip;

// What every content page of the input tab shares: its place as one page of the page
// panel, and the hover help that many of its controls bind.
class ContentPage : public QWidget
{
    Q_OBJECT

public:
    explicit ContentPage(QWidget* parent = nullptr);

    // Takes the place of page `index` (from 0) of `panel`; the controls are made after.
    void takePlace(PagePanel* panel, int index);
    // The hover help shows the items of this tooltip controller (made after the pages).
    void setTooltips(RaziduzoTooltip* tooltips);

protected:
    // Hover help shared by many controls; each body works on its sender. A control
    // without a tooltip item gets no tooltip.
    void txtName_MouseMove(QWidget* sender, int x, int y);
    void txtName_MouseEnter(QWidget* sender);
    void txtName_MouseExit(QWidget* sender);
    // The pointing hand is the control's own cursor, so only the tooltip needs hiding.
    void canHelpTweet_MouseExit(QWidget* sender);
    // Slot for later work: the arrow cursor back after an icon.
    void canEinfLinks_MouseExit(QWidget* sender);
    // Slot for later work: the opening of the page's address and file controls.
    void txtName_Opening(QWidget* sender);

private:
    QPointer<RaziduzoTooltip> m_tooltips;
};
