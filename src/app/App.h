#pragma once

#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "app/AppCommands.h"
#include "app/AppServices.h"

class QPageSetupDialog;
class QPrinter;

// The application object: program-wide settings and state that outlive any window, the
// version data, and the handlers of the application menu. Menu items reach their handler
// by name: the start-up registers every handler under its item's name, and the menu
// bar asks HandleMenu with the name of the chosen item.
//
// The menu handlers are named after the item (or items) they serve, followed by "_Action",
// without the leading underscore their names carry elsewhere: one before a capital letter is
// reserved in C++. MenuBar1_Items.h says which handler serves which item.
class QrCodeModel;

class App : public QApplication
{
    Q_OBJECT

public:
    App(int& argc, char** argv);
    ~App() override;

    // The registered application object, or nullptr before start-up registered it.
    static App* instance();

    // The start-up step that belongs to the application object: version data and
    // registration. The start-up then hands it the menu bar, binds the menu and hands it the
    // commands that drive the windows.
    void Register();
    void SetMenuBar(QMenuBar* menuBar) { m_menuBar = menuBar; }
    // What the menu handlers call for the work that only the windows can do.
    void SetCommands(AppCommands commands) { m_commands = std::move(commands); }
    const AppCommands& Commands() const { return m_commands; }

    // The code as the user shapes it.
    QrCodeModel& Code() const { return *m_code; }

    // The settings store and the main window's operations, as Startup made and bound them;
    // Startup hands them on to every window it opens.
    AppServices& Services() { return m_services; }

    // --- program-wide settings and state (initial values are the defaults) ---
    std::unique_ptr<QPrinter> p;            // page setup for printing; none until set up
    double Bewertung = 0;                   // last rating given
    bool settBewertungszufall = false;      // false: the opening may ask for a rating
    bool settAutoUpdate = true;             // look for a new version at start
    bool settLoeschen = false;              // delete the settings file at the next save
    QString Werbetext1;                     // the line of text under the code
    bool settToolTippQR = true;             // information tooltip over the preview
    QString QRinfo;                         // text of that tooltip
    QString Sprache = QStringLiteral("DE"); // "DE" or "EN"
    bool settScaleUeberschreiben = true;    // generate buttons set a scale of their own
    QString Zuletzt;                        // last content template or tab
    bool settLetztePosition = false;        // reopen it at start
    bool settNotifiFull = false;            // toasts span the window width
    bool CheckerQRuebernehmen = false;      // checker button takes the preview picture

    // --- version data, set once at start-up ---
    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;
    int NonReleaseVersion = 0;
    int StageCode = 0;
    QString ShortVersion;
    QString LongVersion;
    QString PackageInfo;
    // "Major.Minor.Bug.NonRelease" ("7.8.1.1"), as the title, print-outs and exports show it.
    QString VersionNumbers() const;
    // The system the program is built for ("Linux", "Windows", "macOS"), where the program
    // names it: the title, the about item, the exports' credit line, the rating mail.
    static QString SystemName();

    // The program's build moment: 19 September 2026, 17:16:06 local time. A new object on
    // every call, so a caller may change it freely.
    QDateTime Erstellungsdatum() const;

    // The program file, whose name with ".xml" appended names the settings file.
    QString ExecutableFile() const;
    QMenuBar* MenuBar() const { return m_menuBar; }
    // Lets pending events run; milliseconds, -1 for the default.
    void DoEvents(int milliseconds = -1);

    // Binding of menu-item names to handlers.
    using MenuHandler = std::function<bool()>;
    void AddMenuHandler(const QString& name, MenuHandler handler);
    // Binds an item to a handler of another name (an item of an indexed set, or a second
    // item served by one handler); the name is what menuHandlerRunning reports.
    void AddMenuHandler(const QString& name, const QString& handler, MenuHandler call);
    bool HasMenuHandler(const QString& name) const;
    // Runs the handler bound to a menu item's name; false when none is bound. A handler that
    // throws is reported in a message box and gives false.
    bool HandleMenu(const QString& name);
    // Runs a command of a menu or the toolbar so that nothing it throws reaches the event
    // loop: the failure is shown in a message box and the command counts as not handled.
    static bool RunReported(const MenuHandler& command);

    // The secondary windows register how to open them (modally, through their single
    // instance, without a nested event loop). A command whose window is not registered yet
    // (or has an empty opener) does nothing and is not handled; the README lists those
    // windows. Returns the opener registered before, so a test can put it back.
    using WindowOpener = std::function<void()>;
    static WindowOpener RegisterWindow(const QString& name, WindowOpener opener);
    static bool OpenWindow(const QString& name);
    // The names registered, in alphabetical order.
    static QStringList RegisteredWindows();

    // The one way from a menu or the toolbar to the main window's export dispatch and
    // content templates.
    bool forwardExport(const QString& kind);
    bool forwardTemplate(const QString& kind);

    // Addresses of the web pages of the help menu, by handler name ("Hilfe"); empty for
    // any other name.
    static QString WebAddress(const QString& key);

    // --- menu handlers ---
    // export commands
    bool ExportQRJPEG_Action();
    bool ExportQRPNG_Action();
    bool ExportQRTIFF_Action();
    bool ExportQRBMP_Action();
    bool ExportQRCodeGIF_Action();
    bool ExportQRCodeHDR_Action();
    bool ExportQRwebp_Action();
    bool ExportQRtga_Action();
    bool ExportQRSVG_Action();
    bool ExportQRCodeSVGgerastert_Action();
    bool ExportQRCodeEPS_Action();
    bool ExportQRCodeBase64_Action();
    bool ExportQRCodeMarkDown_Action();
    bool ExportQRCodeWord_Action();
    bool PDFPDFmitBeschreibung_Action();
    bool ExportQRCodePDFnurQR_Action(); // also bound as PDFPDFnurQR
    // template commands
    bool QRVorlagenText_Action();
    bool QRVorlagenLink_Action();
    bool QRVorlagenTwitterTweet_Action();
    bool QRVorlagenKontaktvCard_Action();
    bool QRVorlagenWiFiWLAN_Action();
    bool QRVorlagenTermin_Action();
    bool MapsGeodatenKarten_Action();
    bool QRVorlagenOrtungundNavigation_Action(); // also bound as MapsOrtungundNavigation
    bool PayPalZahlung_Action();
    bool PayPalSpende_Action();
    bool PayPalMe_Action();
    bool QRVorlagenIBAN_Action();
    bool QRVorlagenGiroCodeEPCQRCode_Action(qint64 ignored);
    bool QRVorlagenTOTPCode_Action(qint64 ignored);
    bool QRVorlagenPDFUploadKomprimierung_Action();
    bool QRVorlagenVorgefertigteWerkzeuge_Action();
    bool QRVorlagenQRCodeprogrammieren_Action();
    // window commands
    bool Update_Action();
    bool EinstellungenEinstellungen_Action();
    bool DateiNeu_Action();
    bool Betatester_Action();
    bool Cop_Action();
    bool Bewertung_Action();
    // web pages
    bool Website_Action();
    bool Hilfe_Action();
    bool Wasistneu_Action();
    bool Kaffeespende_Action();
    bool Supportforum_Action();
    bool Videoanleitungen_Action();
    bool KostenlosenNewsletter_Action();
    bool FacebookSeite_Action();
    bool InstagramSeite_Action();
    // commands with behaviour of their own
    bool DateiBeenden_Action();
    bool AnsichtBedienelemneeunteneinausblenden_Action();
    bool AnsichtFensterimmerimVordergrundhalten_Action();
    // documents, printing, clipboard
    bool DateiSpeichernunter_Action();
    bool DateiÖffnen_Action();
    bool BetaSpeichernunter_Action();
    bool BetaÖffnen_Action();
    bool BetaWarumBeta_Action();
    bool DateiDrucken_Action();
    bool DateiSeiteneinrichtung_Action();
    bool QRVorlagenKopieren_Action();

signals:
    // A menu item's handler is about to run.
    void menuHandlerRunning(const QString& item, const QString& handler);
    // A command is handed to the main window: `target` is "MenExport" or "VorlageQR".
    void commandForwarded(const QString& target, const QString& kind);

protected:
    // A quit that comes while a dialog runs waits until it has ended (see event()).
    bool event(QEvent* event) override;

private:
    bool m_quitWaiting = false;
    QrCodeModel* m_code = nullptr;
    AppServices m_services;
    AppCommands m_commands;
    bool openPage(const char* key);
    bool showWindow(const char* name, bool result);

    QPointer<QMenuBar> m_menuBar;
    struct BoundHandler
    {
        QString handler;
        MenuHandler call;
    };
    QHash<QString, BoundHandler> m_handlers;
};
