/*
 * Turns the rows of MenuBar1_Items.h into a constant table and builds the six menus from it, with
 * MenuRows doing the work on the actions. A chosen command travels back as its name, through the
 * callback given in build(), to App::HandleMenu. The same table serves a language change and the
 * index lookup. Whatever writes the captions must be followed by nameTheSystem(), since the source
 * text of the about item holds a placeholder.
 */
#include "mainwindow/MenuBar1.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPointer>

#include <iterator>

#include "app/App.h"
#include "forms/MenuRows.h"

namespace {

// A QPointer turns null when the bar is destroyed, for example by its parent widget, so exists()
// then says false and instance() builds a new bar.
QPointer<MenuBar1> g_instance;

// Must equal the context in the QT_TRANSLATE_NOOP rows, or no translation is found.
constexpr const char* kContext = "MenuBar1";

// clang-format off
const MenuRow kItems[] = {
#define VL_MENU(menu, Name, Caption) {menu, MenuRow::Menu, #Name, "", Caption, "", "", -1},
#define VL_SUBMENU(menu, Name, Parent, Caption, Icon) {menu, MenuRow::SubMenu, #Name, #Parent, Caption, "", Icon, -1},
#define VL_SEPARATOR(menu, Name, Parent) {menu, MenuRow::Separator, #Name, #Parent, "-", "", "", -1},
#define VL_EDIT(menu, Name, Parent, Caption, Shortcut) {menu, MenuRow::Edit, #Name, #Parent, Caption, Shortcut, "", -1},
#define VL_COMMAND(menu, Name, Parent, Caption, Shortcut, Icon, Handler)                     \
    {menu, MenuRow::Command, #Name, #Parent, Caption, Shortcut, Icon, -1},
#define VL_INDEXED(menu, Name, Parent, Caption, Shortcut, Icon, Handler, Index)              \
    {menu, MenuRow::Command, #Name, #Parent, Caption, Shortcut, Icon, Index},
#include "mainwindow/MenuBar1_Items.h"
};
// clang-format on

} // namespace

MenuBar1* MenuBar1::instance()
{
    if (!g_instance)
        g_instance = new MenuBar1;
    return g_instance;
}

bool MenuBar1::exists()
{
    return !g_instance.isNull();
}

MenuBar1::MenuBar1()
{
    setObjectName(QStringLiteral("MenuBar1"));
    // Linux desktops would otherwise move a native menu bar out of the window.
    setNativeMenuBar(false);
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

MenuBar1::~MenuBar1() = default;

void MenuBar1::Untitled0()
{
    build(0);
}
void MenuBar1::Untitled1()
{
    build(1);
}
void MenuBar1::Untitled2()
{
    build(2);
}
void MenuBar1::Untitled3()
{
    build(3);
}
void MenuBar1::Untitled4()
{
    build(4);
}
void MenuBar1::Untitled5()
{
    build(5);
}

void MenuBar1::build(int menuIndex)
{
    // clang-format off
    MenuRows::build(this, kItems, std::size(kItems), menuIndex, kContext, [](const QString& name) {
        if (App* app = App::instance())
            app->HandleMenu(name);
    });
    // clang-format on
    nameTheSystem();
}

// build() calls this after each of the six menus. Cop belongs to menu 5, so the first five calls
// find no item and the sixth fills in %1.
void MenuBar1::nameTheSystem()
{
    // The about item names the system the program runs on.
    if (QAction* about = Item(QStringLiteral("Cop")))
        about->setText(about->text().arg(App::SystemName()));
}

void MenuBar1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Brings back captions with a fresh %1, hence the second naming.
        MenuRows::retranslate(this, kItems, std::size(kItems), kContext);
        nameTheSystem();
    }
    QMenuBar::changeEvent(event);
}

QAction* MenuBar1::Item(const QString& name) const
{
    return MenuRows::item(this, name);
}

QMenu* MenuBar1::Menu(const QString& name) const
{
    return MenuRows::menu(this, name);
}

// Reads the table alone, so it works without a bar; an unknown name gives -1 just like an item
// without an index.
qint64 MenuBar1::ItemIndex(const QString& name)
{
    for (const MenuRow& row : kItems) {
        if (name == QString::fromUtf8(row.name))
            return row.index;
    }
    return -1;
}

bool MenuBar1::Choose(const QString& name)
{
    return MenuRows::choose(this, name);
}
