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

#define VELTRANO_WINDOW1_MENU_ITEM(name)                                                    \
    QAction* Window1::name() { return MenuItem(QStringLiteral(#name)); }
#define VELTRANO_WINDOW1_MENU_INDEXED(name)                                                 \
    QAction* Window1::name(qint64 index) { return MenuItem(QStringLiteral(#name), index); }
VELTRANO_WINDOW1_MENU_ITEMS(VELTRANO_WINDOW1_MENU_ITEM, VELTRANO_WINDOW1_MENU_INDEXED)
#undef VELTRANO_WINDOW1_MENU_ITEM
#undef VELTRANO_WINDOW1_MENU_INDEXED
