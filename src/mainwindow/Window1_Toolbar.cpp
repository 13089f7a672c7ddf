// The toolbar's handlers: its push buttons, and the three drop-down menus (content
// templates, export kinds, tool windows) with what each entry does.
#include "mainwindow/Window1.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>

#include <iterator>

#include "app/App.h"
#include "assets/MenuIcons.h"
#include "mainwindow/Toolbar_QR.h"

namespace {

// What choosing a row leads to. Nothing stands on separators and on rows that only head a
// sub-menu; the other three pick the call that receives the row's argument.
enum class Does { Nothing, Export, Template, Window };

// The property of an entry that names the drop-down button whose menu holds it.
constexpr const char* kMenuOf = "toolbarMenu";

// One row of a menu table. The tables are flat: nesting comes from level and the order of the rows
// alone, so a level 2 row has to follow directly on its heading or on another row of that heading.
struct MenuEntry
{
    int level;        // 1: in the menu, 2: in the sub-menu headed by the row above
    // Marked for translation in the Toolbar_QR context and translated in that same context by
    // buildMenu; the ampersand marks the access key.
    const char* text; // German source text; "-" for a separator
    // Icon name handed to MenuIcons; it may be empty, as in the three PayPal sub-entries.
    const char* icon;
    Does does;
    // Passed on exactly as written, never translated, so a change of caption or language leaves
    // the action alone. Empty where does is Nothing.
    const char* argument; // export kind, template kind or window name
    // Key sequence as text; an empty one gives the action no shortcut.
    const char* shortcut;
};

// clang-format off
const MenuEntry kExportMenu[] = {
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&JPEG"), "FileTypeJpg", Does::Export, "JPEG", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&PNG"), "FileTypePNG", Does::Export, "PNG", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&TIFF"), "File", Does::Export, "TIFF", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&BMP"), "FileTypeBmp", Does::Export, "BMP", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&GIF"), "GIF", Does::Export, "GIF", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&HDR"), "Hdr", Does::Export, "HDR", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&WebP"), "File", Does::Export, "WebP", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "TG&A"), "File", Does::Export, "TGA", ""},
    {1, "-", "", Does::Nothing, "", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&SVG (!)"), "FileTypeSVG", Does::Export, "SVG", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "SVG (ge&rastert)"), "FileTypeSVG", Does::Export, "SVGgerastert", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&EPS (!)"), "File", Does::Export, "EPS", ""},
    {1, "-", "", Does::Nothing, "", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "Base&64"), "filecode", Does::Export, "Base64", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&MarkDown"), "Markdown", Does::Export, "MarkDown", ""},
    {1, "-", "", Does::Nothing, "", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "W&ord"), "FileTypeDocx", Does::Export, "Word", ""},
    {1, "-", "", Does::Nothing, "", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "P&DF"), "FileTypePDF", Does::Nothing, "", ""},
    {2, QT_TRANSLATE_NOOP("Toolbar_QR", "&PDF mit Beschreibung"), "FileTypePDF", Does::Export, "PDF", ""},
    {2, QT_TRANSLATE_NOOP("Toolbar_QR", "PDF &nur QR"), "FileTypePDF", Does::Export, "PDF2", ""},
};
// clang-format on

// clang-format off
const MenuEntry kTemplateMenu[] = {
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&Text"), "Abc", Does::Template, "Text", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&Links"), "Link", Does::Template, "Link", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&X (ehemals Twitter) Tweet"), "BrandTwitter", Does::Template, "Tweet", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "Kont&akt (vCard)"), "UserSquareRounded", Does::Template, "Kontakt", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&WiFi (WLAN)"), "Wifi2", Does::Template, "WIFI", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "Ter&min"), "CalendarCheck", Does::Template, "Termin", ""},
    {1, "-", "", Does::Nothing, "", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "Ka&rten"), "Map", Does::Nothing, "", ""},
    {2, QT_TRANSLATE_NOOP("Toolbar_QR", "&Geodaten (Karten)"), "MapPinCheck", Does::Template, "Geodaten", ""},
    {2, QT_TRANSLATE_NOOP("Toolbar_QR", "&Ortung und Navigation"), "Navigation", Does::Template, "OrtungNavigation", ""},
    {1, "-", "", Does::Nothing, "", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&PayPal"), "BrandPaypal", Does::Nothing, "", ""},
    {2, QT_TRANSLATE_NOOP("Toolbar_QR", "PayPal: &Zahlung"), "", Does::Template, "PP Zahlung", ""},
    {2, QT_TRANSLATE_NOOP("Toolbar_QR", "PayPal: &Spende"), "", Does::Template, "PP Spende", ""},
    {2, QT_TRANSLATE_NOOP("Toolbar_QR", "PayPal: &Me"), "", Does::Template, "PP Me", ""},
    {1, "-", "", Does::Nothing, "", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&IBAN / BIC Bankdaten"), "BuildingBank", Does::Template, "IBAN", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "GiroC&ode (EPC-QR-Code)"), "Barcode", Does::Template, "GiroCode", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "TOTP &Code"), "ShieldCode", Does::Template, "TOTP", ""},
    {1, "-", "", Does::Nothing, "", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "P&DF Upload und Komprimierung"), "gpt_pdf_tool", Does::Template, "PDFtools", ""},
    {1, "-", "", Does::Nothing, "", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&Vorgefertigte Werkzeuge"), "gpt_webtools", Does::Template, "VorgefertigteTools", ""},
    {1, "-", "", Does::Nothing, "", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&QR-Code programmieren"), "code2x", Does::Template, "QR Proggen", ""},
};
// clang-format on

// The prompt builder's opener shows it on its start page, whatever page it showed last.
// clang-format off
const MenuEntry kToolsMenu[] = {
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "URL-&Kürzer"), "gpt_linkkurz", Does::Window, "frmShorter", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&Linkverwaltung"), "gpt_linkliste", Does::Window, "frmLinksverwaltung", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&Werbetextverwaltung"), "gpt_werbetext", Does::Window, "frmWerbetextsammlung", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "URL-&Encoder"), "gpt_urlencoder", Does::Window, "frmWerkzeuge", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "&Prompt-Generator"), "gpt_promptgenerator", Does::Window, "frmPrompt", "Ctrl+Shift+G"},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "Meine P&DFs (Cloud)"), "gpt_pdfliste", Does::Template, "PDFtools", ""},
    {1, "-", "", Does::Nothing, "", ""},
    {1, QT_TRANSLATE_NOOP("Toolbar_QR", "Code &bearbeiten"), "code2x", Does::Template, "QR Proggen2", ""},
};
// clang-format on

struct DropDownMenu
{
    // Object name of the toolbar button. It finds the button when the menu is attached, finds the
    // table again when an entry is chosen, and is stamped on each entry as its kMenuOf property.
    const char* button;
    const MenuEntry* entries;
    // Taken from the array's size, so a row can be added to a table without touching a number
    // here.
    int count;
};

// clang-format off
const DropDownMenu kMenus[] = {
    {"tbExport", kExportMenu, int(std::size(kExportMenu))},
    {"tbQR", kTemplateMenu, int(std::size(kTemplateMenu))},
    {"tbWerkzeuge", kToolsMenu, int(std::size(kToolsMenu))},
};
// clang-format on

const DropDownMenu* menuOf(const QString& button)
{
    // Exact, case-sensitive match. The tables are static, so the returned pointer stays valid for
    // the whole run.
    for (const DropDownMenu& menu : kMenus) {
        if (button == QLatin1String(menu.button))
            return &menu;
    }
    // A button without a drop-down table; callers have to test for null.
    return nullptr;
}

// Each entry keeps its row: the choice is told by the row, never by the caption.
QMenu* buildMenu(const DropDownMenu& table)
{
    // Made without a parent: the caller takes the menu over and passes it to the toolbar.
    auto* root = new QMenu;
    root->setObjectName(QString::fromUtf8(table.button) + QStringLiteral("Menu"));
    // The sub-menu now being filled, or null while rows go straight into the root menu.
    QMenu* sub = nullptr;
    for (int i = 0; i < table.count; ++i) {
        const MenuEntry& entry = table.entries[i];
        // Any level 1 row, a separator included, closes the open sub-menu. In kTemplateMenu row 7
        // (Karten) opens one, rows 8 and 9 fill it, and the separator in row 10 ends it.
        if (entry.level == 1)
            sub = nullptr;
        QMenu* into = entry.level == 2 && sub ? sub : root;
        // A separator gets neither row number nor menu name, yet it still counts as a row: in
        // kToolsMenu it is row 6, so the entry after it carries 7.
        if (QLatin1String(entry.text) == QLatin1String("-")) {
            into->addSeparator();
            continue;
        }
        const QString text = Toolbar_QR::tr(entry.text);
        QAction* action = nullptr;
        // A row becomes a heading only because the next one is level 2: in kExportMenu row 18
        // (PDF) does, as row 19 is level 2. The bound comes first, since the last row, 20 of 21,
        // has no successor to read.
        if (entry.level == 1 && i + 1 < table.count && table.entries[i + 1].level == 2) {
            sub = into->addMenu(text);
            // The heading is represented by the sub-menu's own action, so the lines below can give
            // it the same properties and icon as a plain entry.
            action = sub->menuAction();
        } else {
            action = into->addAction(text);
        }
        // The action's text is already translated, so the German source is kept beside it as the
        // key for looking up another language.
        action->setProperty(Toolbar_QR::kSourceText, QByteArray(entry.text));
        action->setProperty(kMenuOf, QByteArray(table.button));
        // The index into this table, which Toolbar_QR1_MenuItemSelected reads back to find the
        // row.
        action->setData(i);
        action->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut)));
        MenuIcons::apply(action, QString::fromUtf8(entry.icon));
    }
    return root;
}

} // namespace

// The signals are connected before open(): an Opening emitted from there would otherwise meet no
// handler, and the drop-down buttons would be left without menus.
void Window1::composeToolbar()
{
    connect(Toolbar_QR1, &Toolbar_QR::Opening, this, &Window1::Toolbar_QR1_Opening);
    connect(Toolbar_QR1, &Toolbar_QR::Pressed, this, &Window1::Toolbar_QR1_Pressed);
    connect(Toolbar_QR1, &Toolbar_QR::MenuItemSelected, this, &Window1::Toolbar_QR1_MenuItemSelected);
    Toolbar_QR1->open();
}

// Builds the menus from the tables and hangs each on the button its table names. It builds new
// menus and adds their shortcuts again at each signal.
void Window1::Toolbar_QR1_Opening(Toolbar_QR* sender)
{
    for (const DropDownMenu& table : kMenus) {
        QMenu* menu = buildMenu(table);
        sender->setMenu(sender->item(QString::fromUtf8(table.button)), menu);
        // An entry's shortcut works while its menu is closed too.
        for (QAction* entry : menu->actions()) {
            // Only the menu's direct actions are visited, not those inside a sub-menu, so a
            // shortcut in a level 2 row would not be added to the window here.
            if (!entry->shortcut().isEmpty())
                addAction(entry);
        }
    }
}

// Buttons are told apart by object name, which language changes do not touch. Three names go to
// HandleMenu and return early; the rest run inside one RunReported call.
void Window1::Toolbar_QR1_Pressed(Toolbar_QR*, QAction* item)
{
    const QString name = item->objectName();
    App* app = App::instance();
    // The same work as the menu commands of those names, each with its own error trap.
    if (name == QLatin1String("tbKopieren")) {
        app->HandleMenu(QStringLiteral("QRVorlagenKopieren"));
        return;
    }
    if (name == QLatin1String("tbForum")) {
        app->HandleMenu(QStringLiteral("Supportforum"));
        return;
    }
    if (name == QLatin1String("tbHilfe")) {
        app->HandleMenu(QStringLiteral("Hilfe"));
        return;
    }
    App::RunReported([this, app, &name] {
        if (name == QLatin1String("tbRefresh")) {
            QR();
        } else if (name == QLatin1String("tbLeinwand")) {
            // The opener's own result is returned, so RunReported learns whether the window
            // opened; the branches without a return end in the common true.
            return App::OpenWindow(QStringLiteral("frmLeinwand"));
        } else if (name == QLatin1String("tbDropper")) {
            // The first test procedure is chosen again, whatever the user chose last time.
            OpenChecker(app->CheckerQRuebernehmen, 0);
        } else if (name == QLatin1String("tbSprache")) {
            // The language window's opener shows it without waiting.
            return App::OpenWindow(QStringLiteral("frmSprache"));
        }
        // Also reached for a name that no branch knows, which therefore counts as done and not as
        // a failure.
        return true;
    });
}

// Goes back from the chosen action to its table row: the button's name gives the table, the
// action's data gives the row, and the row says what to do.
void Window1::Toolbar_QR1_MenuItemSelected(Toolbar_QR*, QAction* dropDown, QAction* entry)
{
    const DropDownMenu* table = menuOf(dropDown->objectName());
    bool known = false;
    // The flag matters because data without a number also converts to 0, which would pass for the
    // first row. The menu name is compared as well, since row numbers repeat: row 4 is GIF in the
    // export menu but the prompt generator in the tools menu.
    const int row = entry->data().toInt(&known);
    // An entry counts only in the menu it was made for.
    if (!table || entry->property(kMenuOf).toByteArray() != table->button || !known || row < 0 || row >= table->count)
        return;
    const MenuEntry& chosen = table->entries[row];
    const QString argument = QString::fromUtf8(chosen.argument);
    App* app = App::instance();
    App::RunReported([&] {
        // Each branch returns the result of its call to RunReported. A new value of Does needs its
        // own case here, or its entries fall through to the false below.
        switch (chosen.does) {
        case Does::Export:
            return app->forwardExport(argument);
        case Does::Template:
            return app->forwardTemplate(argument);
        case Does::Window:
            return App::OpenWindow(argument);
        // A heading does no work of its own; it leaves the switch and reports false.
        case Does::Nothing:
            break;
        }
        return false;
    });
}
