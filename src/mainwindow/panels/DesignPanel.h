#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class Canvas;
class QColor;
class QLabel;
class QPoint;
class RaziduzoTooltip;
class TabPanel;

// What the tabs that shape the code's look (colours and size, logo, text line) share: their
// place as one tab of the tab panel, hover help, the help site, and notes for the user,
// which the window shows as toasts.
class DesignPanel : public QWidget
{
    Q_OBJECT

public:
    explicit DesignPanel(QWidget* parent = nullptr);

    // Takes the place of tab `index` (from 0) of `panel`; the controls are made after.
    void takePlace(TabPanel* panel, int index);
    // The hover help shows the items of this tooltip controller (made after the panels).
    void setTooltips(RaziduzoTooltip* tooltips);

signals:
    // A note for the user, `width` pixels wide where the settings do not ask for the whole window.
    void toastRequested(int kind, const QString& title, const QString& message, int width);

protected:
    // Hover help shared by many controls; each body works on its sender. A control
    // without a tooltip item gets no tooltip.
    void txtName_MouseMove(QWidget* sender, int x, int y);
    // The pointing hand is the control's own cursor, so only the tooltip needs hiding.
    void canHelpTweet_MouseExit(QWidget* sender);
    // Slot for later work: the arrow cursor back after an icon.
    void canEinfLinks_MouseExit(QWidget* sender);
    // Slot for later work: the opening of a popup that fills itself elsewhere.
    void txtName_Opening(QWidget* sender);
    // The prompt generator's icon, on the logo and on the text-line tab.
    void canPromptGen_MouseEnter(Canvas* sender);

    // Shows the pointing hand and the control's tooltip item, made on first use, with the
    // text in the program's language (none for another language code).
    void hoverTooltip(QWidget* control, const QString& text, int maximumWidth);
    // Opens a page of the help site, on the host of the help menu's address.
    void openHelpPage(const QString& path);
    void toast(int kind, const QString& title, const QString& message, int width = 300);
    // The copy menu of a colour caption, on a right click: the colour in the notation the
    // user picks goes to the clipboard. True when the press was taken.
    bool colourCopyMenu(QLabel* label, const QColor& colour);
    // The same menu from the keyboard and a screen reader, opened at the caption; `name`
    // says which colour the caption shows, with its value.
    void colourCopyMenuByKeys(QLabel* label, std::function<QColor()> colour, std::function<QString()> name);

private:
    void showColourCopyMenu(QLabel* label, const QColor& colour, const QPoint& at);

    QPointer<RaziduzoTooltip> m_tooltips;
};
