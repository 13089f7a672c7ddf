#pragma once

#include <QToolBar>

class QAction;
class QMenu;
class QToolButton;

// The main window's toolbar: seven push buttons, three drop-down buttons, three separators
// and a flexible space that pushes the last three buttons to the right end. Each item is
// an action whose object name is the item's name, kept in the member of that name. The
// window answers the presses and the choices in the drop-down menus, and gives the three
// drop-down buttons their menus (setMenu).
//
// From the keyboard the bar is one Tab stop, as on any desktop: Tab reaches the button last
// used, the arrow keys (Home, End) move along the bar, Space or Return press a button, and a
// drop-down opens its menu with Space, Return or the down arrow; its entries are chosen by
// their access keys. A click never takes the focus from where the user types.
class Toolbar_QR : public QToolBar
{
    Q_OBJECT

public:
    explicit Toolbar_QR(QWidget* parent = nullptr);

    QAction* tbRefresh = nullptr;
    QAction* ToolItem2 = nullptr; // separator
    QAction* tbQR = nullptr;      // drop-down: content templates
    QAction* tbKopieren = nullptr;
    QAction* tbDropper = nullptr;
    QAction* ToolItem3 = nullptr;   // separator
    QAction* tbExport = nullptr;    // drop-down: export kinds
    QAction* tbWerkzeuge = nullptr; // drop-down: tool windows
    QAction* tbLeinwand = nullptr;
    QAction* ToolItem4 = nullptr; // separator
    QAction* ToolItem1 = nullptr; // flexible space
    QAction* tbSprache = nullptr;
    QAction* tbForum = nullptr;
    QAction* tbHilfe = nullptr;

    // Gives a drop-down button its menu, replacing (and deleting) the one it had.
    void setMenu(QAction* dropDown, QMenu* menu);
    // The button of that name, nullptr for any other name.
    QAction* item(const QString& name) const;
    // Raises Opening, once: the window calls it when it has bound its handlers.
    void open();
    // The buttons in bar order, and the one Tab reaches.
    QList<QToolButton*> buttons() const;
    QToolButton* tabStop() const;

    // The property of a drop-down entry that holds its German source text, so that the
    // entry follows a change of language.
    static constexpr const char* kSourceText = "sourceText";

signals:
    // The toolbar opens with its window.
    void Opening(Toolbar_QR* sender);
    // A push button was pressed.
    void Pressed(Toolbar_QR* sender, QAction* item);
    // An entry of a drop-down button's menu was chosen.
    void MenuItemSelected(Toolbar_QR* sender, QAction* dropDown, QAction* entry);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setCaptions();
    // Makes `button` the bar's Tab stop and, with `focus`, gives it the focus.
    void rove(QToolButton* button, bool focus);
    bool m_opened = false;
};
