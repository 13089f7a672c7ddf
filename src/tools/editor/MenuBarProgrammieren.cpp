/*
 * Builds one shared menu bar from a static table and routes a chosen command by its item name.
 * MenuRows creates the entries and calls back into run(), which prefers a handler bound by a
 * living window and otherwise asks the application. Handlers sit in a single hash for the whole
 * bar, so an editor has to bind its own each time it is constructed.
 */
#include "tools/editor/MenuBarProgrammieren.h"

#include <QAction>
#include <QEvent>

#include <iterator>

#include "app/App.h"
#include "forms/MenuRows.h"

namespace {

// Becomes null when a window destroys the bar along with itself. The bar built next starts with no
// window handlers.
QPointer<MenuBarProgrammieren> g_instance;

// Must equal the context literal in the table's QT_TRANSLATE_NOOP entries, or the runtime lookup
// misses the translations extracted under that literal.
constexpr const char* kContext = "MenuBarProgrammieren";

// clang-format off
const MenuRow kItems[] = {
    {0, MenuRow::Menu, "DateiMenu", "", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "&Datei"), "", "", -1},
    {0, MenuRow::Command, "DateiNeu", "DateiMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "&Neu"), "", "FileSpark", -1},
    {0, MenuRow::Separator, "UntitledSeparator", "DateiMenu", "-", "", "", -1},
    {0, MenuRow::Command, "DateiÖffnen", "DateiMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "Ö&ffnen..."), "", "FolderOpen", -1},
    {0, MenuRow::Command, "DateiSpeichernunter", "DateiMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "&Speichern unter..."), "", "DeviceFloppy", -1},
    {0, MenuRow::Separator, "UntitledSeparator0", "DateiMenu", "-", "", "", -1},
    {0, MenuRow::Command, "DateiDrucken", "DateiMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "&Drucken"), "", "print2x", -1},
    {0, MenuRow::Separator, "UntitledSeparator1", "DateiMenu", "-", "", "", -1},
    {0, MenuRow::Command, "DateiFensterschließen", "DateiMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "Fens&ter schließen"), "", "DoorExit", -1},
    {1, MenuRow::Menu, "EditMenu", "", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "&Bearbeiten"), "", "", -1},
    {1, MenuRow::Edit, "EditUndo", "EditMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "&Rückgängig"), "Ctrl+Z", "", -1},
    {1, MenuRow::Separator, "EditSeparator1", "EditMenu", "-", "", "", -1},
    {1, MenuRow::Edit, "EditCut", "EditMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "Aus&schneiden"), "Ctrl+X", "", -1},
    {1, MenuRow::Edit, "EditCopy", "EditMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "&Kopieren"), "Ctrl+C", "", -1},
    {1, MenuRow::Edit, "EditPaste", "EditMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "&Einfügen"), "Ctrl+V", "", -1},
    {1, MenuRow::Edit, "EditClear", "EditMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "&Löschen"), "", "", -1},
    {1, MenuRow::Separator, "EditSeparator2", "EditMenu", "-", "", "", -1},
    {1, MenuRow::Edit, "EditSelectAll", "EditMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "&Alles auswählen"), "Ctrl+A", "", -1},
    {1, MenuRow::Separator, "UntitledSeparator2", "EditMenu", "-", "", "", -1},
    {1, MenuRow::Command, "BearbeitenSuchenundersetzen", "EditMenu", QT_TRANSLATE_NOOP("MenuBarProgrammieren", "Suchen &und ersetzen"), "Ctrl+Shift+E", "FilterSearch", -1},
};
// clang-format on

} // namespace

// Creates the bar without a parent on the first request; the layout that takes it in becomes
// responsible for handing it back.
MenuBarProgrammieren* MenuBarProgrammieren::instance()
{
    if (!g_instance)
        g_instance = new MenuBarProgrammieren;
    return g_instance;
}

MenuBarProgrammieren::MenuBarProgrammieren()
{
    setObjectName(QStringLiteral("MenuBarProgrammieren"));
    // Keeps the bar inside the editor window on platforms that would otherwise move it to the
    // system's global menu bar.
    setNativeMenuBar(false);
    Untitled0();
    Untitled1();
}

// Passes the whole table; the group number 0 in a row's first column selects the file menu, as 1
// does for the edit menu below.
void MenuBarProgrammieren::Untitled0()
{
    MenuRows::build(this, kItems, std::size(kItems), 0, kContext, [this](const QString& name) { run(name); });
}

void MenuBarProgrammieren::Untitled1()
{
    MenuRows::build(this, kItems, std::size(kItems), 1, kContext, [this](const QString& name) { run(name); });
}

void MenuBarProgrammieren::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        MenuRows::retranslate(this, kItems, std::size(kItems), kContext);
        // Has to follow the retranslation, or the bar's texts would overwrite the editor's.
        // EditUndo, for example, gets "&Rückgängig" from this table and then "&Widerrufen" from
        // the editor.
        emit Retranslated();
    }
    QMenuBar::changeEvent(event);
}

QAction* MenuBarProgrammieren::Item(const QString& name) const
{
    return MenuRows::item(this, name);
}

QMenu* MenuBarProgrammieren::Menu(const QString& name) const
{
    return MenuRows::menu(this, name);
}

// A second binding for the same name replaces the first, so the editor constructed last wins.
// Entries of a destroyed window stay in the hash, but their null pointer makes run() pass over
// them.
void MenuBarProgrammieren::AddMenuHandler(QObject* window, const QString& name, Handler handler)
{
    m_handlers.insert(name, WindowHandler{window, std::move(handler)});
}

bool MenuBarProgrammieren::Choose(const QString& name)
{
    return MenuRows::choose(this, name);
}

bool MenuBarProgrammieren::run(const QString& name)
{
    // The editor window's own handler when it has one (its items never reach the
    // application's handlers of the same names); a window that has gone leaves the item
    // to the application.
    const auto it = m_handlers.constFind(name);
    if (it != m_handlers.constEnd() && it->window) {
        // A copy, because the handler may open dialogs or cause a new binding under this name,
        // which would destroy the stored function while it is still running.
        const Handler call = it->call;
        // The window's result is final: even a false does not send the command on to the
        // application.
        return App::RunReported(call);
    }
    App* app = App::instance();
    return app && app->HandleMenu(name);
}
