#pragma once

#include <QColor>
#include <QPushButton>

class QMenu;

// A flat push button drawn in the program's own colours: a rounded face in ButtonColor
// with white text, ButtonDownColor while pressed, the disabled colours when disabled.
// Tab reaches it, a click leaves the focus where it was (FocusRing). Pressed is QAbstractButton::clicked.
//
// ButtonType 4 makes it a menu button: pressing it opens its drop-down menu
// (DropDownMenu), and the chosen entry arrives as MenuAction.
class CustomButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CustomButton(QWidget* parent = nullptr);

    QColor ButtonColor{51, 106, 233};
    QColor DisabledButtonColor{176, 176, 176};
    QColor ButtonDownColor{30, 144, 255};
    QColor ButtonHoverColor{100, 149, 237};
    QColor TextColor{255, 255, 255};
    QColor DisabledTextColor{224, 224, 224};
    bool HasHoverColor = false;
    double ArcSize = 8.0;

    int ButtonType() const { return m_buttonType; }
    void setButtonType(int type);
    // The drop-down menu of a menu button (made on first use).
    QMenu* DropDownMenu();

signals:
    void MenuAction(QAction* item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_buttonType = 0;
    bool m_hover = false;
    QMenu* m_dropDownMenu = nullptr;
};
