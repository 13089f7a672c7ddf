// Declarations of the main window's item accessors, one per item of the menu bar's table
// (MenuBar1_Items.h), named after the item. Included inside the class Window1; the two
// items of an indexed set take their index.
#define VL_MENU(menu, Name, Caption) QAction* Name();
#define VL_SUBMENU(menu, Name, Parent, Caption, Icon) QAction* Name();
#define VL_SEPARATOR(menu, Name, Parent) QAction* Name();
#define VL_EDIT(menu, Name, Parent, Caption, Shortcut) QAction* Name();
#define VL_COMMAND(menu, Name, Parent, Caption, Shortcut, Icon, Handler) QAction* Name();
#define VL_INDEXED(menu, Name, Parent, Caption, Shortcut, Icon, Handler, Index) QAction* Name(qint64 index);
#include "mainwindow/MenuBar1_Items.h"
