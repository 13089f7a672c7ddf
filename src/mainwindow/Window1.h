#pragma once

#include <QImage>
#include <QMainWindow>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "generation/PreviewCheck.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/PreviewParts.h"
#include "mainwindow/Toolbar_QR.h"

class QAction;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QScrollArea;
class QTextEdit;
class QTimer;
class Canvas;
class CheckPanel;
class InputPanel;
class HandOutGate;
class LogoPanel;
class PreviewLayout;
class PreviewRunner;
class RaziduzoModal;
class RaziduzoModalInstance;
class RaziduzoNote;
class RaziduzoSettings;
class RaziduzoTooltip;
class RaziduzoTooltipItem;
class RaziduzoWindowNotifier;
class StylePanel;
class TabPanel;
class TextLinePanel;
class TextPage;
class ToastControl;
class WindowSplitter;
class tooltipContainerVC3;

// The main window. One instance for the whole run, made on first use by instance(),
// which builds its controls and runs its opening.
//
// The window is the frame (menu bar, toolbar, preview, splitter, tab panel, toasts) and the
// composition of its tabs: each tab is a panel class that owns its controls, and the input
// tab holds the 14 content pages (src/mainwindow/README.md says which control lives where).
// The frame's controls are members named after them, made once from the rows of
// Window1_Controls.cpp (see ControlTable.h). Positions in those rows are window coordinates
// inside the content area (the central widget, 850 x 698 when the window opens).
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
    // Deletes the window without closing it (nothing is saved, the program goes on); the
    // next instance() opens a new one. The program keeps its one window: tests that need
    // the window as it opens use this.
    static void discard();

    // The text page of the input tab, whose payload area holds the code's text.
    TextPage* textPage() const;
    // The input tab: the page panel and its 14 content pages.
    InputPanel* inputPanel() const { return m_input; }
    // The check tab, which shows the verdict on the preview.
    CheckPanel* checkPanel() const { return m_check; }
    // The logo tab.
    LogoPanel* logoPanel() const { return m_logo; }
    // The colours-and-size tab.
    StylePanel* stylePanel() const { return m_style; }
    // The text-line tab.
    TextLinePanel* textLinePanel() const { return m_textLine; }
    // Any page or panel: each is one of a kind in the window, so its class finds it.
    template <typename Part>
    Part* part() const
    {
        return findChild<Part*>();
    }

    // --- opening and closing ---
    void Event_Opening();
    void Event_Resizing();
    void Event_Resized();
    void Event_Closing();

    // --- operations the menus and the other windows call ---
    void MenExport(const QString& kind);
    // Puts the window into German ("DE") or English ("EN"): every text of its controls,
    // menus and toolbar, and the sample payload of that language in the payload area. Any
    // other code changes nothing.
    void Sprache(const QString& code);
    void VorlageQR(const QString& name);
    void Updatecheck();
    void SettingsStoreCreate();
    void SettingsLaden();
    void SettingsSpeichern();
    void QuitRequest();
    void ToggleLowerControls();
    void ToggleStayOnTop();
    // Puts the code back to a new one: level L, border 2, scale 7, black on white, no logo,
    // no text line, the sample payload on the Text page with the caret at its end.
    void ResetToNewCode();
    // The program's settings store, which Startup made; SettingsStoreCreate binds it to the
    // window and loads it.
    RaziduzoSettings* mySettings = nullptr;

    // --- the state of the current code that lives outside the controls ---
    QString LogoIcon;                        // name of the built-in logo template last put on the code
    tooltipContainerVC3* ttQRinfo = nullptr; // information tooltip of the preview

    // ===== frame and preview controls =====
    // Preview and tab panel.
    Canvas* Canvas1 = nullptr;    // the code preview
    QLabel* lblQRtext = nullptr;  // text line over the code (inside Canvas1)
    Canvas* Canvas2 = nullptr;    // logo over the code (inside Canvas1)
    QLabel* ImageWell1 = nullptr; // hidden holder of the latest preview snapshot
    TabPanel* TabPanel1 = nullptr;
    // The window's services.
    RaziduzoWindowNotifier* controller = nullptr;
    Toolbar_QR* Toolbar_QR1 = nullptr;
    RaziduzoTooltip* tooltipController = nullptr;
    RaziduzoModal* modalAppBeenden = nullptr; // the quit confirmation
    WindowSplitter* WindowSplitter1 = nullptr;
    ToastControl* NotificationProvider1 = nullptr;

    // Shows a toast at the width the settings ask for (the whole window or 300 pixels,
    // `width` pixels where a message needs more room) for 10 seconds, letting it grow in
    // height to fit its message.
    void Toast(int kind, const QString& title, const QString& message, int width = 300);
    // ===== end of frame and preview controls =====

    // ===== window services (update check, rating prompt, quit, view, insert) =====

    // Update check: Updatecheck fetches the published version file into the private
    // temporary folder; the poll timer Timer1 (every 3 s from the window's creation)
    // evaluates it once it has arrived and announces a newer version.
    QTimer* Timer1 = CreateTimer1();
    // The version file's address: the setting "settUpdateURL", by default the product's
    // update server (test programs point the default at this machine).
    QString UpdateURL();
    static inline QString UpdateURLDefault = QStringLiteral("https://update.veltrano.example/vlnr_version.txt");
    void Timer1_Action();
    // True while a version download started by Updatecheck is still under way.
    bool UpdatecheckRunning() const;
    // Where the downloaded version file lies; empty without a temporary folder.
    static QString VersionFilePath();

    // The random thank-you prompt of the opening (about one start in ten).
    void Bewertung_zufall(bool unused);

    // Put a text in place of the selection, or at the caret.
    static void InsertAtCursorTXTAREA(QPlainTextEdit* area, const QString& text);
    static void InsertAtCursorTXTAREA(QTextEdit* area, const QString& text);
    static void InsertAtCursorTXT(QLineEdit* field, const QString& text);

    // True while the view menu keeps the splitter and the tab panel hidden.
    bool LowerControlsHidden();

    // One accessor per item of the window's menu bar, named after the item; nullptr
    // when the window has no menu bar. The two indexed items answer to index 1 only.
#include "mainwindow/Window1_MenuItems.h"
    // ===== end of window services =====

    // ===== live preview =====
    // The code's model (App::Code()) is what the preview shows: the controls write it, and
    // each turn of the event loop in which it changed makes one new picture and checks it.
    //
    // Regenerates the preview from the model's payload and style; never checks it itself,
    // but each new picture it lays out is checked at once. Encoding runs off the
    // user-interface thread, so the picture arrives on a later turn of the event loop.
    void QR();
    // Decodes the preview as drawn (code, logo, text line) and shows the verdict on the
    // checker tab. The picture is taken at once; the decoding runs off the user-interface
    // thread and only the verdict on the latest picture is shown.
    void CheckQR();
    // True while the preview or its verdict is not yet that of the model's latest state.
    bool CheckPending() const;
    // True when the latest check read the preview as its payload.
    bool CheckReadable() const
    {
        return m_checkReadable;
    }
    // The content area's text: the decoded text exactly as read (CR LF included).
    QString CheckedText() const;
    // Lays the picture of a built-in logo template on the logo canvas ("---": nothing).
    void Icon(const QString& name);
    // The preview as the user sees it, logo and text line included; null when the picture
    // cannot be made (a text line that fits nowhere, beyond the picture limit, no memory).
    QImage PreviewSnapshot() const;
    // The place nearest to `place` (on the code) at which the text line lies within its
    // bound around the code on show (PreviewLayout keeps the line there).
    QPoint BoundedLinePlace(const QPoint& place) const;
    // True while the text line is on and larger than its bound around the code on show.
    bool LineFitsNowhere() const;
    // The preview with the logo left out, for the logo's test at other sizes.
    PreviewParts PreviewWithoutLogo() const;
    // The code's top left on the preview in window coordinates as laid out, however far the
    // user has scrolled the preview area, and where it lies without room for the text line
    // (so a place counted from it does not depend on the line's own place).
    QPoint previewCorner() const;
    // ===== end of live preview =====

    // ===== export, printing, clipboard, templates =====
    // Every way the code leaves the window passes this gate (HandOutGate.h).
    HandOutGate& handOutGate() const;
    // A new preview snapshot, kept as the image of ImageWell1 as well (Window1_Export.cpp).
    QImage CapturePreview();
    // Opens the checker on the preview with test 0 or 1 through the gate, or (`withPicture`
    // false) on its placeholder.
    void OpenChecker(bool withPicture, int testProcedure);
    // Page setup and printing of the code on one page; false after a failed or refused print
    // (reported), and while the print waits for the latest picture, to run by itself then.
    bool PageSetup();
    bool PrintCode();
    // The preview snapshot on the clipboard, as the only thing there (Window1_Export.cpp).
    void CopyCode();
    // Reopens the content page or tab of a name that VorlageQR or the tab panel stored in
    // App::Zuletzt; any other name changes nothing (Window1_Templates.cpp).
    void ZuletztAufgerufen(const QString& name);
    // ===== end of export, printing, clipboard, templates =====

    // ===== documents (Window1_Documents.cpp) =====
    // The whole work as a .vlnr document, the payload alone as a .vln text; each asks for the
    // file and says a failure in a box. A document not opened whole changes nothing, and a
    // failed save leaves no file behind.
    void SaveDocument();
    void OpenDocument();
    void SavePayloadText();
    void OpenPayloadText();

signals:
    // The verdict on the latest picture is on show.
    void CheckShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Window1();
    ~Window1() override;

    // The panels of TabPanel1 (Window1_Compose.cpp).
    void CreatePanels();
    InputPanel* m_input = nullptr;
    StylePanel* m_style = nullptr;
    LogoPanel* m_logo = nullptr;
    TextLinePanel* m_textLine = nullptr;
    CheckPanel* m_check = nullptr;

    // "Veltrano V" with the version numbers and the system the program runs on.
    static QString TitleText();

    // Where the toasts stack: the content area above the splitter while the tabs are shown.
    QRect toastArea() const;
    // The part of the code picture on screen, in the content area's coordinates: the toasts
    // leave it uncovered, so the code can be scanned from the screen while one is shown.
    QRect codeOnScreen() const;

    // The least size of the content area at which the anchored controls still fit.
    static QSize minimumContentSize();

    // Builds every control: the frame, the panels of the tabs, then the window's services.
    void CreateControls();
    void CreateFrame();
    void CreateServices();

    // The five tab captions in the current language, without a verdict; the first names the
    // content page on show.
    void showTabCaptions();

    // Gives the content area (below the menu bar and the toolbar) that size.
    void resizeContent(const QSize& size);
    // The window's background colour, RGB(208, 215, 226).
    void setBackground();

    // Raises Event_Resized once a change of size has come to rest.
    QTimer* m_resizeSettled = nullptr;

    bool m_closing = false;
    // While all settings are loaded or saved at once, a store that cannot write reports
    // the same fault for every key: the user is told once per batch.
    bool m_settingsBatch = false;
    bool m_settingsErrorShown = false;

    // ===== private: frame and preview =====
    // Steps of the opening that features built elsewhere carry out; each says what it
    // stands for where it is defined (Window1_Opening.cpp).
    void createSettingsStore();
    void stopUpdatePoll();
    void askForRating();
    void attachQuitOverlay();
    void restoreLastPlace();
    void regenerateCode();
    void checkCode();
    void layOutNotes();

    // Event handlers, named after control and event. The first argument is the control
    // that raised the event.
    void Canvas1_MouseMove(Canvas* sender, int x, int y);
    void Canvas1_MouseExit(Canvas* sender);
    void Canvas1_MouseEnter(Canvas* sender);
    void Canvas1_Paint(Canvas* sender, QPainter* g); // also Canvas2_Paint
    void Canvas1_Opening(Canvas* sender);
    bool Canvas1_MouseDown(Canvas* sender, int x, int y);
    // The preview's menu: copy, canvas window, and the design tabs.
    void showPreviewMenu(const QPoint& at);
    // Where the keys and a screen reader open it: the middle of the code on show.
    QPoint previewMenuPlace() const;
    void Canvas2_Opening(Canvas* sender);
    // Takes the preview's information tooltip off the screen, where a menu or the quit
    // confirmation comes up instead.
    void hidePreviewTooltip();
    void TabPanel1_PanelChanged(TabPanel* sender);
    void controller_NotePressed(RaziduzoWindowNotifier* sender, RaziduzoNote* note);
    void tooltipController_ItemHidden(RaziduzoTooltip* sender, RaziduzoTooltipItem* item);
    void modalAppBeenden_DataAvailable(RaziduzoModal* sender, RaziduzoModalInstance* instance, QVariantMap& data);
    void modalAppBeenden_Hidden(RaziduzoModal* sender, RaziduzoModalInstance* instance);
    void WindowSplitter1_Opening(WindowSplitter* sender);
    void WindowSplitter1_InitialPosition(WindowSplitter* sender);
    void WindowSplitter1_MouseUp(WindowSplitter* sender, int x, int y);
    // The toolbar (Window1_Toolbar.cpp): binds its events and lets it open.
    void composeToolbar();
    void Toolbar_QR1_Opening(Toolbar_QR* sender);
    void Toolbar_QR1_Pressed(Toolbar_QR* sender, QAction* item);
    void Toolbar_QR1_MenuItemSelected(Toolbar_QR* sender, QAction* dropDown, QAction* entry);

    // ===== private: export, printing, clipboard =====
    HandOutGate* m_gate = nullptr;
    void exportNow(const QString& kind);
    bool printNow();
    bool copyNow();

    // ===== private: window services =====
    QTimer* CreateTimer1();
    // The preview tooltip switch as the user had it before the quit confirmation turned
    // it off; given back when the confirmation is answered (the answer may quit at once,
    // and the closing saves the switch) and again when it has gone.
    std::optional<bool> m_toolTipBeforeQuit;
    void RestoreToolTipAfterQuit(bool hidden);
    QAction* MenuItem(const QString& name, qint64 index = -1) const;

    // ===== private: live preview =====
    // A payload that cannot be made leaves the older picture on show (HandOutGate::stale);
    // the check then never reports it as readable.
    void showEncodingFailure(const QString& title, const QString& message);
    void showUnreadable(const QString& content);
    // The model changed: one new picture, or one new check when only what lies on the code
    // changed. Without a payload a new look is shown on the sample text.
    void Code_Changed(QrCodeModel::Changes what);
    void Code_TextLineSet(const QrCodeModel::TextLine& line);
    void encodingFinished(const PreviewCheck::Outcome& outcome);
    void checkFinished(const PreviewCheck::Outcome& outcome);
    void showVerdict(const PreviewCheck::Outcome& outcome);
    void showChecking();
    // Centres the preview (and the logo, when asked) in the window's current width.
    void layOutPreview();
    // The preview lies on a sheet in a scrolling area above the splitter: a code taller or
    // wider than that room can be scrolled into view instead of hiding behind the tabs.
    QScrollArea* m_previewArea = nullptr;
    QWidget* m_previewSheet = nullptr;
    void createPreviewArea();
    // Gives the sheet room for the preview and its margins, and at least the area's size.
    void fitPreviewSheet();
    // The pictures that lie on the code as drawn now: the logo and the text line.
    QList<PreviewCheck::Layer> previewLayers() const;
    // Where the code, its room and the text line lie, and the line's one rule.
    std::unique_ptr<PreviewLayout> m_layout;
    // The line's rule after a change of the line (`lineMoved`: of its place) or of the code
    // under it; the preview grows around the code as far as the line reaches.
    void fitPreviewToLine(bool lineMoved = false);
    // What was said of the line as it stands: once, not at every step of a slider.
    bool m_lineBroughtInSaid = false;
    bool m_lineTooLargeSaid = false;
    // The picture's size as drawn, under the code and in its tooltip.
    void showPictureSize();
    void startEncoding(const QString& payload);
    void Code_LogoSet(const QrCodeModel::Logo& logo);
    // Creates the model's companions and hands it the look the controls start with.
    void connectCode();
    PreviewRunner* m_encoder = nullptr;
    PreviewRunner* m_checker = nullptr;
    QTimer* m_checkingDelay = nullptr;
    QString m_requestedPayload; // what the latest encoding was asked for
    QrStyle m_requestedStyle;
    quint64 m_layersRevision = 0;  // counts changes of what lies on the code
    quint64 m_requestedLayers = 0; // ... as the latest encoding saw it
    bool m_checkReadable = false;  // the verdict on show
    bool m_noInputShown = false;   // "Keine Eingabe" said for the present empty payload
    // ===== end of private: live preview =====
};
