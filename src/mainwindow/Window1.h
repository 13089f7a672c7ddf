#pragma once

#include <QMainWindow>
#include <QPointer>

#include "mainwindow/Window1_MenuItems.h"

class QAction;
class QCloseEvent;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QTextEdit;
class QTimer;
class Canvas;
class PagePanel;
class RaziduzoSettings;
class TabPanel;

// The main window. One instance for the whole run, made on first use by instance(),
// which builds its controls and runs its opening.
//
// Every control is a member named after it; the members are filled once, from the tables
// of the Window1_*Controls*.cpp files (see ControlTable.h), and never change afterwards.
// Positions in those tables are window coordinates inside the content area (the central
// widget, 850 x 698 when the window opens).
//
// The class is split by concern over several files (Window1_*.cpp); this header keeps
// each concern's members in a block of its own.
class Window1 : public QMainWindow
{
    Q_OBJECT

public:
    static Window1* instance();
    // True while the main window exists; does not create it.
    static bool exists();

    // --- opening and closing ---
    void Event_Opening();
    void Event_Closing();

    // --- operations the menus and the other windows call ---
    void MenExport(const QString& kind);
    void VorlageQR(const QString& name);
    void Updatecheck();
    void SettingsStoreCreate();
    void SettingsLaden();
    void SettingsSpeichern();
    void QuitRequest();
    void ToggleLowerControls();
    void ToggleStayOnTop();
    RaziduzoSettings* mySettings = nullptr; // the settings store, made by SettingsStoreCreate

    // ===== frame, preview and styling controls =====
    Canvas* Canvas1 = nullptr;
    TabPanel* TabPanel1 = nullptr;
    PagePanel* PagePanel1 = nullptr;
    QPlainTextEdit* TextArea1 = nullptr;

    // ===== end of frame, preview and styling controls =====

    // ===== content pages =====

    // ===== end of content pages =====

    // ===== window services (update check, rating prompt, quit, view, insert) =====

    // Update check: Updatecheck fetches the published version file into the private
    // temporary folder; the poll timer Timer1 (every 3 s from the window's creation)
    // evaluates it once it has arrived and announces a newer version.
    QString UpdateURL = QStringLiteral("https://update.veltrano.example/vlnr_version.txt");
    QTimer* Timer1 = CreateTimer1();
    void Timer1_Action();
    // True while a version download started by Updatecheck is still under way.
    bool UpdatecheckRunning() const { return m_updateDownloads > 0; }
    // Where the downloaded version file lies; empty without a temporary folder.
    static QString VersionFilePath();

    // The random thank-you prompt of the opening (about one start in ten).
    void Bewertung_zufall(bool unused);

    // Put a text in place of the selection, or at the caret.
    void InsertAtCursorTXTAREA(QPlainTextEdit* area, const QString& text);
    void InsertAtCursorTXTAREA(QTextEdit* area, const QString& text);
    void InsertAtCursorTXT(QLineEdit* field, const QString& text);

    // One accessor per item of the window's menu bar, named after the item; nullptr
    // when the window has no menu bar. The two indexed items answer to index 1 only.
#define VELTRANO_WINDOW1_MENU_ITEM(name) QAction* name();
#define VELTRANO_WINDOW1_MENU_INDEXED(name) QAction* name(qint64 index);
    VELTRANO_WINDOW1_MENU_ITEMS(VELTRANO_WINDOW1_MENU_ITEM, VELTRANO_WINDOW1_MENU_INDEXED)
#undef VELTRANO_WINDOW1_MENU_ITEM
#undef VELTRANO_WINDOW1_MENU_INDEXED

    // ===== end of window services =====

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Window1();
    ~Window1() override;

    // Builds every control, in the fixed order of the nine creation steps. Steps 1 to 5
    // make the content pages (Window1_Pages*.cpp); the others the frame, preview and
    // styling panels and the window's services.
    void CreateControls();
    void CreateControls0();
    void CreateControls1();
    void CreateControls2();
    void CreateControls3();
    void CreateControls4();
    void CreateControls5();
    void CreateControls6();
    void CreateControls7();
    void CreateControls8();

    // Gives the content area (below the menu bar and the toolbar) that size.
    void resizeContent(const QSize& size);

    bool m_closing = false;
    // While all settings are loaded or saved at once, a store that cannot write reports
    // the same fault for every key: the user is told once per batch.
    bool m_settingsBatch = false;
    bool m_settingsErrorShown = false;

    // ===== private: frame, preview and styling =====
    void TextArea1_TextChanged(QPlainTextEdit* sender);

    // ===== private: content pages =====

    // ===== private: window services =====
    QTimer* CreateTimer1();
    void UpdateDownload_Finished(QNetworkReply* reply, const QString& target);
    QAction* MenuItem(const QString& name, qint64 index = -1) const;
    QNetworkAccessManager* m_updateNetwork = nullptr;
    int m_updateDownloads = 0;

};
