// Named access to the items of the window's menu bar. Each call looks the item up again
// in the live menu tree, so what a caller changes on it shows in the menu at once.
#include "mainwindow/Window1.h"

#include <QAction>
#include <QMenuBar>

#include "mainwindow/MenuBar1.h"

QAction* Window1::MenuItem(const QString& name, qint64 index) const
{
    QWidget* bar = menuWidget();
    if (!bar)
        return nullptr;
    // Only the two items of an indexed set have an index (always 1); a plain item has none.
    if (MenuBar1::ItemIndex(name) != index)
        return nullptr;
    // Item names are unique within the bar, so the first match at any depth is the item.
    const auto found = bar->findChildren<QAction*>(name);
    return found.isEmpty() ? nullptr : found.first();
}

#define VL_MENU(menu, Name, Caption) VELTRANO_WINDOW1_MENU_ITEM(Name)
#define VL_SUBMENU(menu, Name, Parent, Caption, Icon) VELTRANO_WINDOW1_MENU_ITEM(Name)
#define VL_SEPARATOR(menu, Name, Parent) VELTRANO_WINDOW1_MENU_ITEM(Name)
#define VL_EDIT(menu, Name, Parent, Caption, Shortcut) VELTRANO_WINDOW1_MENU_ITEM(Name)
#define VL_COMMAND(menu, Name, Parent, Caption, Shortcut, Icon, Handler) VELTRANO_WINDOW1_MENU_ITEM(Name)
#define VL_INDEXED(menu, Name, Parent, Caption, Shortcut, Icon, Handler, Index) \
    QAction* Window1::Name(qint64 index)                                        \
    {                                                                           \
        return MenuItem(QStringLiteral(#Name), index);                          \
    }
#define VELTRANO_WINDOW1_MENU_ITEM(Name)        \
    QAction* Window1::Name()                    \
    {                                           \
        return MenuItem(QStringLiteral(#Name)); \
    }
#include "mainwindow/MenuBar1_Items.h"
#undef VELTRANO_WINDOW1_MENU_ITEM
