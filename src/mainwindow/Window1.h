#pragma once

#include <QMainWindow>
#include <QPointer>

class QCloseEvent;
class RaziduzoSettings;

// The main window. One instance for the whole run, made on first use by instance(),
// which builds its controls and runs its opening.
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

    bool m_closing = false;
    // While all settings are loaded or saved at once, a store that cannot write reports
    // the same fault for every key: the user is told once per batch.
    bool m_settingsBatch = false;
    bool m_settingsErrorShown = false;

    // ===== private: frame, preview and styling =====

    // ===== private: content pages =====

    // ===== private: window services =====

};
