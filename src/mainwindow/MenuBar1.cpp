#include "mainwindow/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>

#include "app/App.h"
#include "assets/MenuIcons.h"

namespace {

QPointer<MenuBar1> g_instance;

enum class Kind { Menu, SubMenu, Command, Separator };

struct MenuRow {
    int menu;          // which of the six top-level menus the row belongs to
    const char* name;
    const char* parent; // "" for the bar
    Kind kind;
    const char* caption;
    const char* shortcut;
    const char* icon;   // resource picture, "" for none
};

// Every item of the bar, menu by menu, in display order.
const MenuRow kItems[] = {
    // File
    {0, "Datei", "", Kind::Menu, "&Datei", "", ""},
    {0, "DateiNeu", "Datei", Kind::Command, "&Neu", "Ctrl+N", "FileSpark"},
    {0, "UntitledSeparator", "Datei", Kind::Separator, "-", "", ""},
    {0, "BetaÖffnen", "Datei", Kind::Command, "Öffnen", "", "FolderOpen"},
    {0, "BetaSpeichernunter", "Datei", Kind::Command, "Speichern unter...", "", "DeviceFloppy"},
    {0, "UntitledSeparator16", "Datei", Kind::Separator, "-", "", ""},
    {0, "DateialteVersion", "Datei", Kind::SubMenu, "Mit Version 6.x", "", "Number6Small"},
    {0, "DateiÖffnen", "DateialteVersion", Kind::Command, "Ö&ffnen", "", "FolderOpen"},
    {0, "DateiSpeichernunter", "DateialteVersion", Kind::Command, "Speichern &unter...", "", "DeviceFloppy"},
    {0, "UntitledSeparator18", "Datei", Kind::Separator, "-", "", ""},
    {0, "DateiExportQR", "Datei", Kind::SubMenu, "&Export QR-Code", "", "image2x"},
    {0, "ExportQRJPEG", "DateiExportQR", Kind::Command, "&JPEG", "", "FileTypeJpg"},
    {0, "ExportQRPNG", "DateiExportQR", Kind::Command, "&PNG", "", "FileTypePNG"},
    {0, "ExportQRTIFF", "DateiExportQR", Kind::Command, "&TIFF", "", "File"},
    {0, "ExportQRBMP", "DateiExportQR", Kind::Command, "&BMP", "", "FileTypeBmp"},
    {0, "ExportQRCodeGIF", "DateiExportQR", Kind::Command, "GIF", "", "GIF"},
    {0, "ExportQRCodeHDR", "DateiExportQR", Kind::Command, "HDR", "", "Hdr"},
    {0, "ExportQRwebp", "DateiExportQR", Kind::Command, "WebP", "", "File"},
    {0, "ExportQRtga", "DateiExportQR", Kind::Command, "TGA", "", "File"},
    {0, "UntitledSeparator1", "DateiExportQR", Kind::Separator, "-", "", ""},
    {0, "ExportQRSVG", "DateiExportQR", Kind::Command, "&SVG (!)", "", "FileTypeSVG"},
    {0, "ExportQRCodeSVGgerastert", "DateiExportQR", Kind::Command, "SVG (gerastert)", "", "FileTypeSVG"},
    {0, "ExportQRCodeEPS", "DateiExportQR", Kind::Command, "&EPS (!)", "", "File"},
    {0, "UntitledSeparator9", "DateiExportQR", Kind::Separator, "-", "", ""},
    {0, "ExportQRCodeBase64", "DateiExportQR", Kind::Command, "B&ase64", "", "filecode"},
    {0, "ExportQRCodeMarkDown", "DateiExportQR", Kind::Command, "MarkDown", "", "Markdown"},
    {0, "UntitledSeparator20", "DateiExportQR", Kind::Separator, "-", "", ""},
    {0, "ExportQRCodeWord", "DateiExportQR", Kind::Command, "Word", "", "FileTypeDocx"},
    {0, "UntitledSeparator10", "DateiExportQR", Kind::Separator, "-", "", ""},
    {0, "UntitledItem2", "DateiExportQR", Kind::SubMenu, "PDF", "", "FileTypePDF"},
    {0, "PDFPDFmitBeschreibung", "UntitledItem2", Kind::Command, "&PDF mit Beschreibung", "", "FileTypePDF"},
    {0, "PDFPDFnurQR", "UntitledItem2", Kind::Command, "PDF &nur QR", "", "FileTypePDF"},
    {0, "UntitledSeparator7", "Datei", Kind::Separator, "-", "", ""},
    {0, "DateiSeiteneinrichtung", "Datei", Kind::Command, "&Seiteneinrichtung", "Ctrl+Shift+P", "AdjustmentsCog"},
    {0, "DateiDrucken", "Datei", Kind::Command, "&Drucken", "Ctrl+P", "print2x"},
    {0, "UntitledSeparator0", "Datei", Kind::Separator, "-", "", ""},
    {0, "Update", "Datei", Kind::Command, "&Update", "F12", "clouddownload2x"},
    {0, "UntitledSeparator13", "Datei", Kind::Separator, "-", "", ""},
    {0, "DateiBeenden", "Datei", Kind::Command, "&Beenden", "Ctrl+Q", "DoorExit"},
    // Edit: no handler is bound; the entries act on the focused text field. A text field
    // takes its own standard keys first, so the shortcuts reach the menu only elsewhere.
    {1, "EditMenu", "", Kind::Menu, "&Bearbeiten", "", ""},
    {1, "EditUndo", "EditMenu", Kind::Command, "&Rückgängig", "Ctrl+Z", ""},
    {1, "UntitledSeparator8", "EditMenu", Kind::Separator, "-", "", ""},
    {1, "EditCut", "EditMenu", Kind::Command, "Aus&schneiden", "Ctrl+X", ""},
    {1, "EditCopy", "EditMenu", Kind::Command, "&Kopieren", "Ctrl+C", ""},
    {1, "EditPaste", "EditMenu", Kind::Command, "&Einfügen", "Ctrl+V", ""},
    {1, "EditClear", "EditMenu", Kind::Command, "&Löschen", "", ""},
    {1, "UntitledSeparator12", "EditMenu", Kind::Separator, "-", "", ""},
    {1, "EditSelectAll", "EditMenu", Kind::Command, "&Alles auswählen", "Ctrl+A", ""},
    // Templates
    {2, "QRVorlagenMenu", "", Kind::Menu, "QR-&Vorlagen", "", ""},
    {2, "QRVorlagenKopieren", "QRVorlagenMenu", Kind::Command, "&Kopieren", "Ctrl+Shift+C", "clipboard2x"},
    {2, "UntitledSeparator2", "QRVorlagenMenu", Kind::Separator, "-", "", ""},
    {2, "QRVorlagenText", "QRVorlagenMenu", Kind::Command, "&Text", "", "Abc"},
    {2, "QRVorlagenLink", "QRVorlagenMenu", Kind::Command, "&Links", "", "Link"},
    {2, "QRVorlagenTwitterTweet", "QRVorlagenMenu", Kind::Command, "&X (ehemals Twitter) Tweet", "", "BrandTwitter"},
    {2, "QRVorlagenKontaktvCard", "QRVorlagenMenu", Kind::Command, "&Kontakt (vCard)", "", "UserSquareRounded"},
    {2, "QRVorlagenWiFiWLAN", "QRVorlagenMenu", Kind::Command, "&WiFi (WLAN)", "", "Wifi2"},
    {2, "QRVorlagenTermin", "QRVorlagenMenu", Kind::Command, "Term&in", "", "CalendarCheck"},
    {2, "UntitledSeparator14", "QRVorlagenMenu", Kind::Separator, "-", "", ""},
    {2, "QRVorlagenMaps", "QRVorlagenMenu", Kind::SubMenu, "Maps", "", "Map"},
    {2, "MapsGeodatenKarten", "QRVorlagenMaps", Kind::Command, "&Geodaten (Karten)", "", "MapPinCheck"},
    {2, "MapsOrtungundNavigation", "QRVorlagenMaps", Kind::Command, "Ortung und &Navigation", "", "Navigation"},
    {2, "UntitledSeparator15", "QRVorlagenMenu", Kind::Separator, "-", "", ""},
    {2, "UntitledItem1", "QRVorlagenMenu", Kind::SubMenu, "&PayPal", "", "BrandPaypal"},
    {2, "PayPalZahlung", "UntitledItem1", Kind::Command, "&Zahlung", "", ""},
    {2, "PayPalSpende", "UntitledItem1", Kind::Command, "&Spende", "", ""},
    {2, "PayPalMe", "UntitledItem1", Kind::Command, "&Me", "", ""},
    {2, "UntitledSeparator17", "QRVorlagenMenu", Kind::Separator, "-", "", ""},
    {2, "QRVorlagenIBAN", "QRVorlagenMenu", Kind::Command, "IBAN / BIC &Bankdaten", "", "BuildingBank"},
    {2, "QRVorlagenGiroCodeEPCQRCode", "QRVorlagenMenu", Kind::Command, "GiroC&ode (EPC-QR-Code)", "", "Barcode"},
    {2, "QRVorlagenTOTPCode", "QRVorlagenMenu", Kind::Command, "TOTP &Code", "", "ShieldCode"},
    {2, "UntitledSeparator3", "QRVorlagenMenu", Kind::Separator, "-", "", ""},
    {2, "QRVorlagenPDFUploadKomprimierung", "QRVorlagenMenu", Kind::Command, "PDF Upload und Komprimierung", "", "gpt_pdf_tool"},
    {2, "UntitledSeparator5", "QRVorlagenMenu", Kind::Separator, "-", "", ""},
    {2, "QRVorlagenVorgefertigteWerkzeuge", "QRVorlagenMenu", Kind::Command, "Vorgefertigte Werkzeuge", "", "gpt_webtools"},
    {2, "UntitledSeparator21", "QRVorlagenMenu", Kind::Separator, "-", "", ""},
    {2, "QRVorlagenQRCodeprogrammieren", "QRVorlagenMenu", Kind::Command, "QR-Code progra&mmieren", "Ctrl+Alt+P", "code2x"},
    // View
    {3, "AnsichtMenu", "", Kind::Menu, "&Ansicht", "", ""},
    {3, "AnsichtBedienelemneeunteneinausblenden", "AnsichtMenu", Kind::Command,
     "Untere &Bedienelemente ein-/ausblenden", "Ctrl+Alt+A", ""},
    {3, "AnsichtFensterimmerimVordergrundhalten", "AnsichtMenu", Kind::Command,
     "Fenster immer im Vordergrund halten", "Ctrl+Alt+V", ""},
    // Settings
    {4, "EinstellungenMenu", "", Kind::Menu, "&Einstellungen", "", ""},
    {4, "EinstellungenEinstellungen", "EinstellungenMenu", Kind::Command, "&Einstellungen", "Ctrl+,", "cog2x"},
    {4, "UntitledSeparator11", "EinstellungenMenu", Kind::Separator, "-", "", ""},
    // Help
    {5, "Menu", "", Kind::Menu, "&?", "", ""},
    {5, "Hilfe", "Menu", Kind::Command, "&Hilfe", "F1", "questionmark2x"},
    {5, "Wasistneu", "Menu", Kind::Command, "Was ist neu in dieser Version?", "", "Rocket"},
    {5, "Cop", "Menu", Kind::Command, "&Veltrano (Windows)", "Ctrl+I", "info2x"},
    {5, "UntitledSeparator19", "Menu", Kind::Separator, "-", "", ""},
    {5, "Betatester", "Menu", Kind::Command, "Zugriff für Betatester", "", "Beta"},
    {5, "Bewertung", "Menu", Kind::Command, "&Bewertung", "", "star2x"},
    {5, "UntitledSeparator4", "Menu", Kind::Separator, "-", "", ""},
    {5, "Supportforum", "Menu", Kind::Command, "Support&forum", "Ctrl+F1", "externallink2x"},
    {5, "Website", "Menu", Kind::Command, "&Website", "", "externallink2x"},
    {5, "Videoanleitungen", "Menu", Kind::Command, "Videoanleitungen", "", "gpt_video_ai"},
    {5, "UntitledSeparator22", "Menu", Kind::Separator, "-", "", ""},
    {5, "KostenlosenNewsletter", "Menu", Kind::Command, "Kostenloser Newsletter", "", "News"},
    {5, "FacebookSeite", "Menu", Kind::Command, "Facebook", "", "BrandFacebook"},
    {5, "InstagramSeite", "Menu", Kind::Command, "Instagram", "", "BrandInstagram"},
    {5, "UntitledSeparator6", "Menu", Kind::Separator, "-", "", ""},
    {5, "Kaffeespende", "Menu", Kind::Command, "&Kaffeespende", "", "heart2x"},
};

// The edit entries forward to the slot of the same meaning on the focused field.
void editFocusedField(const QString& item)
{
    static const QHash<QString, const char*> kSlots = {
        {QStringLiteral("EditUndo"), "undo"},   {QStringLiteral("EditCut"), "cut"},
        {QStringLiteral("EditCopy"), "copy"},   {QStringLiteral("EditPaste"), "paste"},
        {QStringLiteral("EditClear"), "clear"}, {QStringLiteral("EditSelectAll"), "selectAll"},
    };
    QWidget* focus = QApplication::focusWidget();
    const char* slot = kSlots.value(item, nullptr);
    if (!focus || !slot)
        return;
    if (item == QLatin1String("EditClear")) {
        // Deleting means removing the selection, not emptying the whole field.
        if (focus->metaObject()->indexOfMethod("del()") >= 0) {
            QMetaObject::invokeMethod(focus, "del");
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        return;
    }
    if (focus->metaObject()->indexOfMethod(QByteArray(slot) + "()") >= 0)
        QMetaObject::invokeMethod(focus, slot);
}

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

void MenuBar1::Untitled0() { build(0); }
void MenuBar1::Untitled1() { build(1); }
void MenuBar1::Untitled2() { build(2); }
void MenuBar1::Untitled3() { build(3); }
void MenuBar1::Untitled4() { build(4); }
void MenuBar1::Untitled5() { build(5); }

void MenuBar1::build(int menuIndex)
{
    for (const MenuRow& item : kItems) {
        if (item.menu != menuIndex)
            continue;
        const QString name = QString::fromUtf8(item.name);
        const QString caption = QString::fromUtf8(item.caption);
        if (item.kind == Kind::Menu) {
            QMenu* menu = addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            continue;
        }
        QMenu* parent = Menu(QString::fromUtf8(item.parent));
        Q_ASSERT(parent);
        if (!parent)
            continue;
        if (item.kind == Kind::SubMenu) {
            QMenu* sub = parent->addMenu(caption);
            sub->setObjectName(name);
            sub->menuAction()->setObjectName(name);
            MenuIcons::apply(sub->menuAction(), QString::fromUtf8(item.icon));
            continue;
        }
        if (item.kind == Kind::Separator) {
            QAction* sep = parent->addSeparator();
            sep->setObjectName(name);
            continue;
        }
        QAction* action = parent->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        MenuIcons::apply(action, QString::fromUtf8(item.icon));
        if (menuIndex == 1) {
            connect(action, &QAction::triggered, this, [name] { editFocusedField(name); });
            continue;
        }
        connect(action, &QAction::triggered, this, [action, name] {
            // The handler of a toggle sets its check mark itself; Qt has already flipped
            // a checkable item before this signal, so flip it back first.
            if (action->isCheckable()) {
                const QSignalBlocker block(action);
                action->setChecked(!action->isChecked());
            }
            if (App* app = App::instance())
                app->HandleMenu(name);
        });
    }
}

QAction* MenuBar1::Item(const QString& name) const
{
    return findChild<QAction*>(name);
}

QMenu* MenuBar1::Menu(const QString& name) const
{
    return findChild<QMenu*>(name);
}

qint64 MenuBar1::ItemIndex(const QString& name)
{
    if (name == QLatin1String("QRVorlagenGiroCodeEPCQRCode") || name == QLatin1String("QRVorlagenTOTPCode"))
        return 1;
    return -1;
}

bool MenuBar1::Choose(const QString& name)
{
    QAction* action = Item(name);
    if (!action || action->isSeparator() || action->menu())
        return false;
    action->trigger();
    return true;
}
