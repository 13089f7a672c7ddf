#pragma once

#include <QString>

#include <cstddef>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

// One item of a menu bar as its table gives it. The menu bars of the program are built
// from such tables; every item is found again by its name (its object name).
struct MenuRow
{
    enum Kind { Menu, SubMenu, Separator, Edit, Command };
    int menu; // which top-level menu the row belongs to, from 0
    Kind kind;
    const char* name;
    const char* parent;  // "" for a top-level menu
    const char* caption; // German source text
    const char* shortcut;
    const char* icon; // resource picture, "" for none
    int index;        // place in an indexed set, -1 for none
};

namespace MenuRows {

// Appends the rows of one top-level menu to the bar, in table order. A command runs
// `command` with its item's name; an edit entry acts on the focused text field.
void build(QMenuBar* bar, const MenuRow* rows, std::size_t count, int menu, const char* context,
           const std::function<void(const QString&)>& command);

// Sets every caption again in the current language (the table's German when no
// translation is installed).
void retranslate(QMenuBar* bar, const MenuRow* rows, std::size_t count, const char* context);

// The standard edit commands on the focused text field or area: "EditUndo", "EditCut",
// "EditCopy", "EditPaste", "EditClear" (the selection only) and "EditSelectAll".
void editFocusedField(const QString& item);

// The item of that name anywhere in the bar (command, separator or menu head).
QAction* item(const QMenuBar* bar, const QString& name);
QMenu* menu(const QMenuBar* bar, const QString& name);
// Chooses a command or edit entry the way a click does; false for a separator, a menu head
// or an unknown name.
bool choose(const QMenuBar* bar, const QString& name);

} // namespace MenuRows
