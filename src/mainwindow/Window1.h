#pragma once

#include <QMainWindow>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <functional>

class QCloseEvent;
class QLabel;
class tooltipContainerVC3;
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

    // ===== live preview =====
    // Regenerates the preview from the payload and the style controls; never checks it.
    void QR();
    // Decodes the preview as drawn (code, logo, text line) and shows the verdict on the
    // checker tab.
    void CheckQR();
    // Lays the picture of a built-in logo template on the logo canvas ("---": nothing).
    void Icon(const QString& name);
    // Applies the letter case to App::Werbetext1 and shows the text line, spaced or not.
    void Textabstand(bool spacing);
    // The preview as the user sees it, logo and text line included.
    QImage PreviewSnapshot() const;

    QColor QRhg{255, 255, 255};        // background of the code; caption lblFarbwert
    QColor QRvg{0, 0, 0};              // modules; caption lblFarbwert2
    QColor TextFarbe{0, 0, 0};         // text line; caption lblFarbwertText
    tooltipContainerVC3* ttQRinfo = nullptr; // content of the preview's information tooltip
    QString LogoIcon;                  // the template last laid on the logo canvas
    // ===== end of live preview =====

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


    // ===== private: live preview =====
    // True while the preview shows an older payload than the text area holds, because the
    // last encoding failed; the check then never reports the old picture as readable.
    bool m_previewStale = false;
    QString m_encodingFailure;         // what the user was told about it
    void showEncodingFailure(const QString& title, const QString& message);
    void showUnreadable(const QString& content);
    // Runs `apply` and regenerates; with an empty payload it does so with the sample text
    // and empties the payload again.
    void regenerateWithSample(const std::function<void()>& apply);
    void setCodeColours(const QColor& background, const QColor& foreground);
    void setTextColour(const QColor& colour);
    bool colourCopyMenu(QLabel* label, const QColor& colour);
    void hoverTooltip(QWidget* control, const QString& german, const QString& english, int maximumWidth);
    void openHelpPage(const QString& path);
    int letterCaseOption() const;
    void showTextLine();
    bool textLineFits(const QString& text) const;
    void moveTextLine(int dx, int dy);
    // ===== end of private: live preview =====

};
