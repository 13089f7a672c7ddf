#pragma once

#include "widgets/CustomButton.h"

class QMenu;

// A push button with a menu part at its right end: a press on the main part is Pressed
// (clicked), a press on the arrow pops up Menu() and reports the chosen item as MenuAction.
// A menu button's keys (the Menu key, Shift+F10, Down, Alt+Down) and a screen reader's
// show-menu action open the same menu; Space, Return and the press action press the main part.
class SplitButton : public CustomButton
{
    Q_OBJECT

public:
    explicit SplitButton(QWidget* parent = nullptr);

    QMenu* Menu() const { return m_menu; }
    // Width of the menu part at the right end.
    static constexpr int ArrowWidth = 16;
    QColor SplitLineColor{0, 0, 205};

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void popUpMenu(const QPoint& at);

    QMenu* m_menu;
};
