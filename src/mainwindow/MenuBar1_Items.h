// Every item of the main menu bar, in display order, and the application handler each
// command is bound to. This file is the one list of the bar: the bar is built from it, the
// application binds its handlers from it and the main window's item accessors come from it.
//
// No include guard: a reader defines the row kinds it needs, includes this file, and gets
// one expansion per row. Rows it leaves undefined expand to nothing.
//
// clang-format off
//   VL_MENU(menu, Name, Caption)                                   a top-level menu
//   VL_SUBMENU(menu, Name, Parent, Caption, Icon)                  a sub-menu head
//   VL_SEPARATOR(menu, Name, Parent)                               a separator
//   VL_EDIT(menu, Name, Parent, Caption, Shortcut)                 a standard edit command
//   VL_COMMAND(menu, Name, Parent, Caption, Shortcut, Icon, Handler)
//   VL_INDEXED(menu, Name, Parent, Caption, Shortcut, Icon, Handler, Index)
//   VL_UNSHOWN(Name, Handler)                                      bound, but no item bears it
//
// `menu` counts the six top-level menus from 0; Handler names App::<Handler>_Action. The
// captions are the German source texts.

#ifndef VL_MENU
#define VL_MENU(menu, Name, Caption)
#endif
#ifndef VL_SUBMENU
// Five rows use this kind, and a head must keep the exact Name its children give as Parent:
// UntitledItem2 hangs in DateiExportQR, which hangs in Datei, and the two PDF commands name
// UntitledItem2. Every head stands above its children, so a reader walking the rows in order meets
// the parent first; keep that order when moving rows. There is no Shortcut argument, so the bar's
// table puts an empty string there: the DateiExportQR row gives menu 0, kind SubMenu, parent
// "Datei", no shortcut, icon "image2x" and index -1.
#define VL_SUBMENU(menu, Name, Parent, Caption, Icon)
#endif
#ifndef VL_SEPARATOR
// A separator carries no caption of its own; the bar's table gives it "-". Its Parent says which
// menu it belongs to, not the row above it: UntitledSeparator18 follows two commands of
// DateialteVersion but names Datei, so it divides the File menu after that sub-menu. The names are
// unique across all six menus, so a lookup by name can tell them apart, yet their numbers follow
// no display order: File starts with UntitledSeparator, then 16, then 18. The numbers 0 to 22 are
// all taken, so a new separator needs another name.
#define VL_SEPARATOR(menu, Name, Parent)
#endif
#ifndef VL_EDIT
// With no Handler argument, these rows give a reader that binds handlers nothing to bind, and the
// bar's table marks them as kind Edit, apart from Command, with an empty icon. EditClear shows
// that the shortcut may be empty too. A shortcut must stay unique over the whole bar, because Qt
// triggers neither action when two enabled ones in a window share a key: Ctrl+C belongs to
// EditCopy here, so copying the code sits on Ctrl+Shift+C, and Ctrl+V to EditPaste, so keeping the
// window on top uses Ctrl+Alt+V.
#define VL_EDIT(menu, Name, Parent, Caption, Shortcut)
#endif
#ifndef VL_COMMAND
// Name is what the item is found and chosen by, Handler the function it reaches. They are the same
// word except in two rows: PDFPDFnurQR runs ExportQRCodePDFnurQR, and MapsOrtungundNavigation runs
// QRVorlagenOrtungundNavigation. The bar's table drops Handler and keeps Name as a string, so
// renaming an item also breaks every lookup that spells the old name, and the compiler does not
// notice. Names such as DateiÖffnen are compared after QString::fromUtf8, so this file has to stay
// UTF-8. The caption of Cop must keep its %1, in translations as well, for the system's name.
#define VL_COMMAND(menu, Name, Parent, Caption, Shortcut, Icon, Handler)
#endif
#ifndef VL_INDEXED
// This is a command with a number added, and the bar's table gives it the kind Command all the
// same. The number lands in the last field, where the other kinds have -1: MenuBar1::ItemIndex
// with "QRVorlagenTOTPCode" walks the table to that row and returns 1, while "QRVorlagenText"
// returns -1. A reader that defines VL_COMMAND but forgets this kind gets no error, because the
// empty fallback swallows the rows; it would merely lose the GiroCode and TOTP templates. An index
// of -1 in a new row could not be told from having none.
#define VL_INDEXED(menu, Name, Parent, Caption, Shortcut, Icon, Handler, Index)
#endif
#ifndef VL_UNSHOWN
// The bar leaves this kind undefined, so its three rows add nothing to the table and a lookup such
// as ItemIndex returns -1 for them. A reader that binds handlers has to define it, or
// BetaWarumBeta, which stands in no other row, stays unbound. The other two handlers also stand in
// a VL_COMMAND row, so code that declares one member per Handler would meet them twice. All seven
// kinds are undefined again at the end of the file, whoever defined them, so each reader must set
// up its own just before every inclusion.
#define VL_UNSHOWN(Name, Handler)
#endif

// File
VL_MENU(0, Datei, QT_TRANSLATE_NOOP("MenuBar1", "&Datei"))
VL_COMMAND(0, DateiNeu, Datei, QT_TRANSLATE_NOOP("MenuBar1", "&Neu"), "Ctrl+N", "FileSpark", DateiNeu)
VL_SEPARATOR(0, UntitledSeparator, Datei)
VL_COMMAND(0, BetaÖffnen, Datei, QT_TRANSLATE_NOOP("MenuBar1", "Ö&ffnen"), "", "FolderOpen", BetaÖffnen)
VL_COMMAND(0, BetaSpeichernunter, Datei, QT_TRANSLATE_NOOP("MenuBar1", "&Speichern unter..."), "", "DeviceFloppy", BetaSpeichernunter)
VL_SEPARATOR(0, UntitledSeparator16, Datei)
VL_SUBMENU(0, DateialteVersion, Datei, QT_TRANSLATE_NOOP("MenuBar1", "Mit &Version 6.x"), "Number6Small")
VL_COMMAND(0, DateiÖffnen, DateialteVersion, QT_TRANSLATE_NOOP("MenuBar1", "Ö&ffnen"), "", "FolderOpen", DateiÖffnen)
VL_COMMAND(0, DateiSpeichernunter, DateialteVersion, QT_TRANSLATE_NOOP("MenuBar1", "&Speichern unter..."), "", "DeviceFloppy", DateiSpeichernunter)
VL_SEPARATOR(0, UntitledSeparator18, Datei)
VL_SUBMENU(0, DateiExportQR, Datei, QT_TRANSLATE_NOOP("MenuBar1", "&Export QR-Code"), "image2x")
VL_COMMAND(0, ExportQRJPEG, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "&JPG"), "", "FileTypeJpg", ExportQRJPEG)
VL_COMMAND(0, ExportQRPNG, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "&PNG"), "", "FileTypePNG", ExportQRPNG)
VL_COMMAND(0, ExportQRTIFF, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "&TIFF"), "", "File", ExportQRTIFF)
VL_COMMAND(0, ExportQRBMP, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "&BMP"), "", "FileTypeBmp", ExportQRBMP)
VL_COMMAND(0, ExportQRCodeGIF, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "&GIF"), "", "GIF", ExportQRCodeGIF)
VL_COMMAND(0, ExportQRCodeHDR, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "&HDR"), "", "Hdr", ExportQRCodeHDR)
VL_COMMAND(0, ExportQRwebp, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "&WebP"), "", "File", ExportQRwebp)
VL_COMMAND(0, ExportQRtga, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "TG&A"), "", "File", ExportQRtga)
VL_SEPARATOR(0, UntitledSeparator1, DateiExportQR)
VL_COMMAND(0, ExportQRSVG, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "&SVG (!)"), "", "FileTypeSVG", ExportQRSVG)
VL_COMMAND(0, ExportQRCodeSVGgerastert, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "SVG (ge&rastert)"), "", "FileTypeSVG", ExportQRCodeSVGgerastert)
VL_COMMAND(0, ExportQRCodeEPS, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "&EPS (!)"), "", "File", ExportQRCodeEPS)
VL_SEPARATOR(0, UntitledSeparator9, DateiExportQR)
VL_COMMAND(0, ExportQRCodeBase64, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "Base&64"), "", "filecode", ExportQRCodeBase64)
VL_COMMAND(0, ExportQRCodeMarkDown, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "&MarkDown"), "", "Markdown", ExportQRCodeMarkDown)
VL_SEPARATOR(0, UntitledSeparator20, DateiExportQR)
VL_COMMAND(0, ExportQRCodeWord, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "W&ord"), "", "FileTypeDocx", ExportQRCodeWord)
VL_SEPARATOR(0, UntitledSeparator10, DateiExportQR)
VL_SUBMENU(0, UntitledItem2, DateiExportQR, QT_TRANSLATE_NOOP("MenuBar1", "P&DF"), "FileTypePDF")
VL_COMMAND(0, PDFPDFmitBeschreibung, UntitledItem2, QT_TRANSLATE_NOOP("MenuBar1", "&PDF mit Beschreibung"), "", "FileTypePDF", PDFPDFmitBeschreibung)
VL_COMMAND(0, PDFPDFnurQR, UntitledItem2, QT_TRANSLATE_NOOP("MenuBar1", "PDF &nur QR"), "", "FileTypePDF", ExportQRCodePDFnurQR)
VL_SEPARATOR(0, UntitledSeparator7, Datei)
VL_COMMAND(0, DateiSeiteneinrichtung, Datei, QT_TRANSLATE_NOOP("MenuBar1", "Seitenein&richtung"), "Ctrl+Shift+P", "AdjustmentsCog", DateiSeiteneinrichtung)
VL_COMMAND(0, DateiDrucken, Datei, QT_TRANSLATE_NOOP("MenuBar1", "&Drucken"), "Ctrl+P", "print2x", DateiDrucken)
VL_SEPARATOR(0, UntitledSeparator0, Datei)
VL_COMMAND(0, Update, Datei, QT_TRANSLATE_NOOP("MenuBar1", "&Update"), "F12", "clouddownload2x", Update)
VL_SEPARATOR(0, UntitledSeparator13, Datei)
VL_COMMAND(0, DateiBeenden, Datei, QT_TRANSLATE_NOOP("MenuBar1", "&Beenden"), "Ctrl+Q", "DoorExit", DateiBeenden)

// Edit: no handler; each entry acts on the focused text field.
VL_MENU(1, EditMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Bearbeiten"))
VL_EDIT(1, EditUndo, EditMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Widerrufen"), "Ctrl+Z")
VL_SEPARATOR(1, UntitledSeparator8, EditMenu)
VL_EDIT(1, EditCut, EditMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Ausschneiden"), "Ctrl+X")
VL_EDIT(1, EditCopy, EditMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Kopieren"), "Ctrl+C")
VL_EDIT(1, EditPaste, EditMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Einfügen"), "Ctrl+V")
VL_EDIT(1, EditClear, EditMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Löschen"), "")
VL_SEPARATOR(1, UntitledSeparator12, EditMenu)
VL_EDIT(1, EditSelectAll, EditMenu, QT_TRANSLATE_NOOP("MenuBar1", "Alle&s auswählen"), "Ctrl+A")

// Templates
VL_MENU(2, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "QR-&Vorlagen"))
VL_COMMAND(2, QRVorlagenKopieren, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Kopieren"), "Ctrl+Shift+C", "clipboard2x", QRVorlagenKopieren)
VL_SEPARATOR(2, UntitledSeparator2, QRVorlagenMenu)
VL_COMMAND(2, QRVorlagenText, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Text"), "", "Abc", QRVorlagenText)
VL_COMMAND(2, QRVorlagenLink, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Links"), "", "Link", QRVorlagenLink)
VL_COMMAND(2, QRVorlagenTwitterTweet, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "&X (ehemals Twitter) Tweet"), "", "BrandTwitter", QRVorlagenTwitterTweet)
VL_COMMAND(2, QRVorlagenKontaktvCard, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "Kont&akt (vCard)"), "", "UserSquareRounded", QRVorlagenKontaktvCard)
VL_COMMAND(2, QRVorlagenWiFiWLAN, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "&WiFi (WLAN)"), "", "Wifi2", QRVorlagenWiFiWLAN)
VL_COMMAND(2, QRVorlagenTermin, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "Ter&min"), "", "CalendarCheck", QRVorlagenTermin)
VL_SEPARATOR(2, UntitledSeparator14, QRVorlagenMenu)
VL_SUBMENU(2, QRVorlagenMaps, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "Ka&rten"), "Map")
VL_COMMAND(2, MapsGeodatenKarten, QRVorlagenMaps, QT_TRANSLATE_NOOP("MenuBar1", "&Geodaten (Karten)"), "", "MapPinCheck", MapsGeodatenKarten)
VL_COMMAND(2, MapsOrtungundNavigation, QRVorlagenMaps, QT_TRANSLATE_NOOP("MenuBar1", "&Ortung und Navigation"), "", "Navigation", QRVorlagenOrtungundNavigation)
VL_SEPARATOR(2, UntitledSeparator15, QRVorlagenMenu)
VL_SUBMENU(2, UntitledItem1, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "&PayPal"), "BrandPaypal")
VL_COMMAND(2, PayPalZahlung, UntitledItem1, QT_TRANSLATE_NOOP("MenuBar1", "&Zahlung"), "", "", PayPalZahlung)
VL_COMMAND(2, PayPalSpende, UntitledItem1, QT_TRANSLATE_NOOP("MenuBar1", "&Spende"), "", "", PayPalSpende)
VL_COMMAND(2, PayPalMe, UntitledItem1, QT_TRANSLATE_NOOP("MenuBar1", "&Me"), "", "", PayPalMe)
VL_SEPARATOR(2, UntitledSeparator17, QRVorlagenMenu)
VL_COMMAND(2, QRVorlagenIBAN, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "&IBAN / BIC Bankdaten"), "", "BuildingBank", QRVorlagenIBAN)
VL_INDEXED(2, QRVorlagenGiroCodeEPCQRCode, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "GiroC&ode (EPC-QR-Code)"), "", "Barcode", QRVorlagenGiroCodeEPCQRCode, 1)
VL_INDEXED(2, QRVorlagenTOTPCode, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "TOTP &Code"), "", "ShieldCode", QRVorlagenTOTPCode, 1)
VL_SEPARATOR(2, UntitledSeparator3, QRVorlagenMenu)
VL_COMMAND(2, QRVorlagenPDFUploadKomprimierung, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "P&DF Upload und Komprimierung"), "", "gpt_pdf_tool", QRVorlagenPDFUploadKomprimierung)
VL_SEPARATOR(2, UntitledSeparator5, QRVorlagenMenu)
VL_COMMAND(2, QRVorlagenVorgefertigteWerkzeuge, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Vorgefertigte Werkzeuge"), "", "gpt_webtools", QRVorlagenVorgefertigteWerkzeuge)
VL_SEPARATOR(2, UntitledSeparator21, QRVorlagenMenu)
VL_COMMAND(2, QRVorlagenQRCodeprogrammieren, QRVorlagenMenu, QT_TRANSLATE_NOOP("MenuBar1", "&QR-Code programmieren"), "Ctrl+Alt+P", "code2x", QRVorlagenQRCodeprogrammieren)

// View (the first item's name is spelled so)
VL_MENU(3, AnsichtMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Ansicht"))
VL_COMMAND(3, AnsichtBedienelemneeunteneinausblenden, AnsichtMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Untere Bedienelemente ein-/ausblenden"), "Ctrl+Alt+A", "", AnsichtBedienelemneeunteneinausblenden)
VL_COMMAND(3, AnsichtFensterimmerimVordergrundhalten, AnsichtMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Fenster immer im Vordergrund halten"), "Ctrl+Alt+V", "", AnsichtFensterimmerimVordergrundhalten)

// Settings
VL_MENU(4, EinstellungenMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Einstellungen"))
VL_COMMAND(4, EinstellungenEinstellungen, EinstellungenMenu, QT_TRANSLATE_NOOP("MenuBar1", "&Einstellungen"), "Ctrl+,", "cog2x", EinstellungenEinstellungen)
VL_SEPARATOR(4, UntitledSeparator11, EinstellungenMenu)

// Help
VL_MENU(5, Menu, QT_TRANSLATE_NOOP("MenuBar1", "&?"))
VL_COMMAND(5, Hilfe, Menu, QT_TRANSLATE_NOOP("MenuBar1", "&Hilfe"), "F1", "questionmark2x", Hilfe)
VL_COMMAND(5, Wasistneu, Menu, QT_TRANSLATE_NOOP("MenuBar1", "&Was ist neu in dieser Version?"), "", "Rocket", Wasistneu)
VL_COMMAND(5, Cop, Menu, QT_TRANSLATE_NOOP("MenuBar1", "&Veltrano (%1)"), "Ctrl+I", "info2x", Cop)
VL_SEPARATOR(5, UntitledSeparator19, Menu)
VL_COMMAND(5, Betatester, Menu, QT_TRANSLATE_NOOP("MenuBar1", "Zugriff für &Betatester"), "", "Beta", Betatester)
VL_COMMAND(5, Bewertung, Menu, QT_TRANSLATE_NOOP("MenuBar1", "Bewe&rtung"), "", "star2x", Bewertung)
VL_SEPARATOR(5, UntitledSeparator4, Menu)
VL_COMMAND(5, Supportforum, Menu, QT_TRANSLATE_NOOP("MenuBar1", "&Supportforum"), "Ctrl+F1", "externallink2x", Supportforum)
VL_COMMAND(5, Website, Menu, QT_TRANSLATE_NOOP("MenuBar1", "W&ebsite"), "", "externallink2x", Website)
VL_COMMAND(5, Videoanleitungen, Menu, QT_TRANSLATE_NOOP("MenuBar1", "Video&anleitungen"), "", "gpt_video_ai", Videoanleitungen)
VL_SEPARATOR(5, UntitledSeparator22, Menu)
VL_COMMAND(5, KostenlosenNewsletter, Menu, QT_TRANSLATE_NOOP("MenuBar1", "Kostenloser &Newsletter"), "", "News", KostenlosenNewsletter)
VL_COMMAND(5, FacebookSeite, Menu, QT_TRANSLATE_NOOP("MenuBar1", "&Facebook"), "", "BrandFacebook", FacebookSeite)
VL_COMMAND(5, InstagramSeite, Menu, QT_TRANSLATE_NOOP("MenuBar1", "&Instagram"), "", "BrandInstagram", InstagramSeite)
VL_SEPARATOR(5, UntitledSeparator6, Menu)
VL_COMMAND(5, Kaffeespende, Menu, QT_TRANSLATE_NOOP("MenuBar1", "&Kaffeespende"), "", "heart2x", Kaffeespende)

// Handlers bound under a name that no item bears: the note on the document format, and the
// first names of the PDF and route commands, kept so either name reaches its handler.
VL_UNSHOWN(BetaWarumBeta, BetaWarumBeta)
VL_UNSHOWN(ExportQRCodePDFnurQR, ExportQRCodePDFnurQR)
VL_UNSHOWN(QRVorlagenOrtungundNavigation, QRVorlagenOrtungundNavigation)
// clang-format on

#undef VL_MENU
#undef VL_SUBMENU
#undef VL_SEPARATOR
#undef VL_EDIT
#undef VL_COMMAND
#undef VL_INDEXED
#undef VL_UNSHOWN
