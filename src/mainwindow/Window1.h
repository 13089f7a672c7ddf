#pragma once

#include <QMainWindow>
#include <QPointer>

class QCloseEvent;
class RaziduzoSettings;
class QPlainTextEdit;
class Canvas;
class PagePanel;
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

};
