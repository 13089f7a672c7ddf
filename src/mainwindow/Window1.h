#pragma once

#include <QColor>
#include <QMainWindow>
#include <QImage>
#include <QVariantMap>
#include <QPointer>
#include <functional>
#include <optional>

// kinds of control that only the content pages use
class BoundedTextArea;
class DateControl;
class QAction;
class TimeControl;

#include "generation/PreviewCheck.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/ReadBackArea.h"
#include "mainwindow/Toolbar_QR.h"

class QAction;
class QCloseEvent;
class QKeyEvent;
class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPainter;
class QPlainTextEdit;
class QSlider;
class PreviewRunner;

class QTextEdit;
class QTimer;
class Canvas;
class ColorPicker;
class CustomButton;
class CustomCheckBox;
class CustomRadioButton;
class LinkLabel;
class Oval;
class PagePanel;
class PictureButton;
class RaziduzoModal;
class RaziduzoModalInstance;
class RaziduzoSettings;
class TabPanel;
class ToastControl;
class tooltipContainerVC3;
class UpDownArrows;
class WindowSplitter;
class RaziduzoHTMLLabel;
class GeodatenPage;
class GiroCodePage;
class IbanPage;
class CheckPanel;
class KontaktPage;
class LogoPanel;
class LinkPage;
class TextPage;
class WifiPage;
class OrtungNavigationPage;
class PPMePage;
class PPSpendePage;
class PPZahlungPage;
class TerminPage;
class TotpPage;
class TweetPage;
class RaziduzoNote;
class RaziduzoTooltip;
class RaziduzoTooltipItem;
class RaziduzoWindowNotifier;

// The main window. One instance for the whole run, made on first use by instance(),
// which builds its controls and runs its opening.
//
// The content pages and the check tab are classes of their own that own their controls
// (src/mainwindow/README.md says which control lives where). Every other control is a
// member named after it, filled once from the rows of Window1_Controls.cpp and
// Window1_Pages.cpp (see ControlTable.h), and never changed afterwards.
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

    // The pages of the input tab that other parts of the program ask.
    TextPage* textPage() const { return m_text; }
    // The check tab, which shows the verdict on the preview.
    CheckPanel* checkPanel() const { return m_check; }
    // The logo tab.
    LogoPanel* logoPanel() const { return m_logo; }

    // --- opening and closing ---
    void Event_Opening();
    void Event_Resizing();
    void Event_Resized();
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

    // --- the state of the current code that lives outside the controls ---
    // Colours of the text line, the code's background and its modules. The code's colours
    // start as their captions and swatches show them (white on black modules); the text
    // line's starts black (the zero colour value, which its colour button reads as "not
    // chosen yet") until the line is switched on, the settings or the picker set it.
    QColor TextFarbe{0, 0, 0};
    QColor QRhg{255, 255, 255};
    QColor QRvg{0, 0, 0};
    QString LogoIcon;        // name of the built-in logo template last put on the code
    tooltipContainerVC3* ttQRinfo = nullptr; // information tooltip of the preview

    // ===== frame, preview and styling controls =====
    // Preview, tab panel and the first controls of the logo and text-line tabs.
    Canvas* Canvas1 = nullptr;                // the code preview
    QLabel* lblQRtext = nullptr;              // text line over the code (inside Canvas1)
    Canvas* Canvas2 = nullptr;                // logo over the code (inside Canvas1)
    ColorPicker* ColorPicker1 = nullptr;      // background colour
    ColorPicker* ColorPicker2 = nullptr;      // foreground colour
    QLabel* ImageWell1 = nullptr;             // hidden holder of the latest preview snapshot
    TabPanel* TabPanel1 = nullptr;
    QLineEdit* txtText = nullptr;
    QSlider* sliderSchriftgroesse = nullptr;
    QLabel* lblFarbwertText = nullptr;
    Oval* ovalTextfarbe = nullptr;
    // The page panel of the input tab and the first fields of its pages.
    PagePanel* PagePanel1 = nullptr;
    // Code colour group (tab "Farben und Größe").
    Oval* ovalVG = nullptr;
    QLabel* lblFarbwert2 = nullptr;           // foreground colour text, read by the generator
    QLabel* lblFarbwert = nullptr;            // background colour text, read by the generator
    Oval* ovalHG = nullptr;
    CustomButton* pbFarbeHG = nullptr;
    CustomButton* pbFarbeVG = nullptr;
    Canvas* canQRcolorSwitch = nullptr;
    Canvas* canZufallsfarbe = nullptr;
    QLabel* lblHinweisZufFarben = nullptr;
    // Matrix group (tab "Farben und Größe").
    QLabel* lblScale = nullptr;
    QComboBox* PopupMenu1 = nullptr;          // scale factor, rows "1" to "20"
    QComboBox* PopupMenu2 = nullptr;          // border, rows "0" to "10"
    QLabel* lblRand = nullptr;
    QComboBox* puFehlerkorrektur = nullptr;   // error correction L, M, Q, H
    QLabel* lblRand1 = nullptr;
    Canvas* canHelpFehlerkorr = nullptr;
    Canvas* canHelpScale = nullptr;
    QLabel* lblPix = nullptr;
    QLabel* lblScale1 = nullptr;
    CustomCheckBox* chkFGsave = nullptr;      // lies on tab "Farben und Größe"
    // Text-line tab.
    CustomCheckBox* CheckBox1 = nullptr;      // text line on/off
    CustomCheckBox* chkTXTsave = nullptr;
    CustomButton* pbTextfarbe = nullptr;
    CustomCheckBox* chkAbstand = nullptr;
    CustomCheckBox* chkFett = nullptr;
    CustomCheckBox* chkKursiv = nullptr;
    CustomCheckBox* chkUnterstrichen = nullptr;
    CustomRadioButton* optTXTtextfeld = nullptr;
    CustomRadioButton* optTXTklein = nullptr;
    CustomRadioButton* optTXTgross = nullptr;
    // Icons of the logo and text-line tabs, the emoji choice.
    Canvas* canHelpText = nullptr;
    Canvas* canZufallsfarbeTXT = nullptr;
    QComboBox* popTXTEmojis = nullptr;
    Canvas* canTextListe = nullptr;
    Canvas* canMatrix2Textcolor = nullptr;
    Canvas* canPromptGen1 = nullptr;
    Canvas* canEinfTXT = nullptr;
    // The window's services.
    ColorPicker* ColorPicker3 = nullptr;      // text-line colour
    RaziduzoWindowNotifier* controller = nullptr;
    Toolbar_QR* Toolbar_QR1 = nullptr;
    RaziduzoTooltip* tooltipController = nullptr;
    RaziduzoModal* modalAppBeenden = nullptr;  // the quit confirmation
    WindowSplitter* WindowSplitter1 = nullptr;
    ToastControl* NotificationProvider1 = nullptr;

    // Shows a toast at the width the settings ask for (the whole window or 300 pixels,
    // `width` pixels where a message needs more room) for 10 seconds, letting it grow in
    // height to fit its message.
    void Toast(int kind, const QString& title, const QString& message, int width = 300);

    // ===== end of frame, preview and styling controls =====

    // ===== content pages =====
    // The controls of the 14 pages of PagePanel1 that creation steps 1 to 5 make
    // (Window1_Pages.cpp), with the text line's font and position controls and the logo-size
    // slider that the same steps put on the "Text im QR" and "Logo im QR" tabs. Grouped by
    // page; pages are named by their template.

    // "Text"

    // "Link"

    // "Kontakt"

    // "WIFI"

    // "Termin" (its title, place and description fields are private)

    // "Geodaten"

    // "OrtungNavigation"

    // "PP Zahlung"

    // "PP Spende"

    // "PP Me"

    // "IBAN"

    // "GiroCode"

    // "TOTP"

    // "Tweet"

    // tab "Text im QR": font and position of the text line (GroupBox1 and lblSchriftart are
    // private)
    QComboBox* PopupMenu3 = nullptr;
    QSlider* sliderPixelText = nullptr;
    QLabel* lblPixelText = nullptr;
    PictureButton* PushButton14 = nullptr; // up
    PictureButton* PushButton15 = nullptr; // down
    PictureButton* PushButton16 = nullptr; // right
    PictureButton* PushButton17 = nullptr; // left
    PictureButton* PushButton18 = nullptr; // centre
    QLabel* lblSchriftgroesse = nullptr;

    // ===== end of content pages =====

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
    bool UpdatecheckRunning() const { return m_updateDownloads > 0; }
    // Where the downloaded version file lies; empty without a temporary folder.
    static QString VersionFilePath();

    // The random thank-you prompt of the opening (about one start in ten).
    void Bewertung_zufall(bool unused);

    // Put a text in place of the selection, or at the caret.
    void InsertAtCursorTXTAREA(QPlainTextEdit* area, const QString& text);
    void InsertAtCursorTXTAREA(QTextEdit* area, const QString& text);
    void InsertAtCursorTXT(QLineEdit* field, const QString& text);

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
    bool CheckReadable() const { return m_checkReadable; }
    // The content area's text: the decoded text exactly as read (CR LF included).
    QString CheckedText() const;
    // Lays the picture of a built-in logo template on the logo canvas ("---": nothing).
    void Icon(const QString& name);
    // Applies the letter case to App::Werbetext1 and shows the text line, spaced or not.
    void Textabstand(bool spacing);
    // The preview as the user sees it, logo and text line included.
    QImage PreviewSnapshot() const;

    // (The code's colours, LogoIcon and ttQRinfo are members of the window's state above.)
    // ===== end of live preview =====

    // ===== export, printing, clipboard, templates =====
    // A new preview snapshot, kept as the image of ImageWell1 as well (Window1_Export.cpp).
    QImage CapturePreview();
    // Page setup and printing of the code on one page; false after a failed print, which
    // was reported (Window1_Print.cpp).
    bool PageSetup();
    bool PrintCode();
    // The preview snapshot on the clipboard, as the only thing there (Window1_Export.cpp).
    void CopyCode();
    // Reopens the content page or tab of a name that VorlageQR or the tab panel stored in
    // App::Zuletzt; any other name changes nothing (Window1_Templates.cpp).
    void ZuletztAufgerufen(const QString& name);
    // ===== end of export, printing, clipboard, templates =====

signals:
    // The verdict on the latest picture is on show.
    void CheckShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Window1();
    ~Window1() override;

    // The content pages of PagePanel1 and the panels of TabPanel1 (Window1_Compose.cpp).
    void CreatePages();
    CheckPanel* m_check = nullptr;
    LogoPanel* m_logo = nullptr;
    TextPage* m_text = nullptr;
    LinkPage* m_link = nullptr;
    KontaktPage* m_kontakt = nullptr;
    WifiPage* m_wifi = nullptr;
    TerminPage* m_termin = nullptr;
    GeodatenPage* m_geodaten = nullptr;
    OrtungNavigationPage* m_ortungNavigation = nullptr;
    PPZahlungPage* m_ppZahlung = nullptr;
    PPSpendePage* m_ppSpende = nullptr;
    PPMePage* m_ppMe = nullptr;
    IbanPage* m_iban = nullptr;
    GiroCodePage* m_giroCode = nullptr;
    TotpPage* m_totp = nullptr;
    TweetPage* m_tweet = nullptr;

    // Builds every control: the frame (step 0), the content pages and the check panel
    // (CreatePages), then the styling tabs and the window's services (steps 5 to 8).
    void CreateControls();
    void CreateControls0();
    void CreateControls5();
    void CreateControls6();
    void CreateControls7();
    void CreateControls8();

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

    // ===== private: frame, preview and styling =====
    // Controls that only the window's own routines reach.
    QGroupBox* GroupBox3 = nullptr;           // code colour group
    QGroupBox* GroupBox4 = nullptr;           // matrix group
    QLabel* lblBuchstaben = nullptr;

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
    // that raised the event. Handlers whose body serves several controls are declared
    // once under the first name and bound to every control they serve (the content pages
    // bind the hover bodies txtName_MouseMove, txtName_MouseEnter, txtName_MouseExit,
    // canHelpTweet_MouseExit, canEinfLinks_MouseExit and txtName_Opening as well).
    void Canvas1_MouseMove(Canvas* sender, int x, int y);
    void Canvas1_MouseExit(Canvas* sender);
    void Canvas1_MouseEnter(Canvas* sender);
    void Canvas1_Paint(Canvas* sender, QPainter* g);  // also Canvas2_Paint
    void Canvas1_Opening(Canvas* sender);
    bool Canvas1_MouseDown(Canvas* sender, int x, int y);
    void Canvas2_Opening(Canvas* sender);
    void ColorPicker1_ColorSelected(ColorPicker* sender, const QColor& color);
    void ColorPicker1_Closed(ColorPicker* sender);    // also ColorPicker2_Closed, ColorPicker3_Closed
    void ColorPicker2_ColorSelected(ColorPicker* sender, const QColor& color);
    void TabPanel1_PanelChanged(TabPanel* sender);
    bool TabPanel1_MouseDown(TabPanel* sender, int x, int y);
    void txtText_TextChanged(QLineEdit* sender);
    bool txtText_KeyDown(QLineEdit* sender, QKeyEvent* key);
    void sliderSchriftgroesse_ValueChanged(QSlider* sender);
    bool lblFarbwertText_MouseDown(QLabel* sender, int x, int y);
    void TextPage_PayloadChanged(const QString& payload);
    void txtName_MouseMove(QWidget* sender, int x, int y);   // shared hover body: show the tooltip item
    void txtName_MouseExit(QWidget* sender);                 // shared hover body: hide it
    void txtName_MouseEnter(QWidget* sender);                // shared hover body: show it
    void txtName_Opening(QWidget* sender);                   // shared empty body (also PopupMenu1_Opening)
    void canHelpTweet_MouseExit(QWidget* sender);            // shared: arrow cursor, hide the tooltip item
    void canEinfLinks_MouseExit(QWidget* sender);            // shared: arrow cursor
    bool lblFarbwert2_MouseDown(QLabel* sender, int x, int y);
    bool lblFarbwert_MouseDown(QLabel* sender, int x, int y);
    void pbFarbeHG_Pressed(CustomButton* sender);
    void pbFarbeVG_Pressed(CustomButton* sender);
    bool canQRcolorSwitch_MouseDown(Canvas* sender, int x, int y);
    void canQRcolorSwitch_MouseEnter(Canvas* sender);
    bool canZufallsfarbe_MouseDown(Canvas* sender, int x, int y);
    void canZufallsfarbe_MouseEnter(Canvas* sender);
    void PopupMenu1_SelectionChanged(QComboBox* sender, int row);
    void PopupMenu2_Opening(QComboBox* sender);
    void PopupMenu2_SelectionChanged(QComboBox* sender, int row);
    void puFehlerkorrektur_Opening(QComboBox* sender);
    void puFehlerkorrektur_SelectionChanged(QComboBox* sender, int row);
    bool canHelpFehlerkorr_MouseDown(Canvas* sender, int x, int y);
    void canHelpFehlerkorr_MouseEnter(Canvas* sender);
    bool canHelpScale_MouseDown(Canvas* sender, int x, int y);
    void canHelpScale_MouseEnter(Canvas* sender);
    void chkFGsave_MouseEnter(CustomCheckBox* sender);
    void chkFGsave_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void CheckBox1_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void chkTXTsave_MouseEnter(CustomCheckBox* sender);
    void pbTextfarbe_Pressed(CustomButton* sender);
    void chkAbstand_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void chkFett_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void chkKursiv_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void chkUnterstrichen_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void optTXTtextfeld_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void optTXTklein_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void optTXTgross_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    bool canHelpText_MouseDown(Canvas* sender, int x, int y);
    void canHelpText_MouseEnter(Canvas* sender);
    bool canZufallsfarbeTXT_MouseDown(Canvas* sender, int x, int y);
    void canZufallsfarbeTXT_MouseEnter(Canvas* sender);
    void popTXTEmojis_SelectionChanged(QComboBox* sender, int row);
    bool canTextListe_MouseDown(Canvas* sender, int x, int y);
    void canTextListe_MouseEnter(Canvas* sender);
    void canPromptGen_MouseEnter(Canvas* sender);     // also canPromptGen1_MouseEnter
    bool canMatrix2Textcolor_MouseDown(Canvas* sender, int x, int y);
    void canMatrix2Textcolor_MouseEnter(Canvas* sender);
    bool canPromptGen1_MouseDown(Canvas* sender, int x, int y);
    bool canEinfTXT_MouseDown(Canvas* sender, int x, int y);
    void canEinfTXT_MouseEnter(Canvas* sender);
    void ColorPicker3_ColorSelected(ColorPicker* sender, const QColor& color);
    void controller_NotePressed(RaziduzoWindowNotifier* sender, RaziduzoNote* note);
    void tooltipController_ItemHidden(RaziduzoTooltip* sender, RaziduzoTooltipItem* item);
    void modalAppBeenden_DataAvailable(RaziduzoModal* sender, RaziduzoModalInstance* instance,
                                       QVariantMap& data);
    void modalAppBeenden_Hidden(RaziduzoModal* sender, RaziduzoModalInstance* instance);
    void WindowSplitter1_Opening(WindowSplitter* sender);
    void WindowSplitter1_InitialPosition(WindowSplitter* sender);
    void WindowSplitter1_MouseUp(WindowSplitter* sender, int x, int y);
    // The toolbar (Window1_Toolbar.cpp): binds its events and lets it open.
    void composeToolbar();
    void Toolbar_QR1_Opening(Toolbar_QR* sender);
    void Toolbar_QR1_Pressed(Toolbar_QR* sender, QAction* item);
    void Toolbar_QR1_MenuItemSelected(Toolbar_QR* sender, QAction* dropDown, QAction* entry);

    // ===== private: content pages =====
    // Controls that only the window's own routines use.
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lblSchriftart = nullptr;

    // Event handlers of the page controls, named after control and event. One routine
    // serves every control whose handler does the same work; it is named after the first
    // of them and acts on the control it is given. Their work comes with the content
    // forms, link templates, maps and styling; until then they are bound and do nothing.

    // (the shared hover bodies txtName_MouseMove, txtName_MouseEnter, txtName_MouseExit,
    // canHelpTweet_MouseExit, canEinfLinks_MouseExit and the empty txtName_Opening are
    // declared with the frame's handlers)

    // "Text"
    void TextPage_TakeOverSwitched(bool on);

    // "Link"

    // "Kontakt"

    // "WIFI"

    // "Termin"

    // "Geodaten"

    // "OrtungNavigation" (the address fields are bound to the empty txtName_Opening)

    // PayPal pages (txtArtikelnr_TextChanged also serves the fields of "TOTP")

    // "IBAN" and "GiroCode"

    // "TOTP"

    // "Tweet"

    // text-line font and position, logo size
    void PopupMenu3_Opening(QComboBox* sender);
    void PopupMenu3_SelectionChanged(QComboBox* sender, int row);
    void sliderPixelText_ValueChanged(QSlider* sender);
    void PushButton14_Pressed(PictureButton* sender);
    void PushButton15_Pressed(PictureButton* sender);
    void PushButton16_Pressed(PictureButton* sender);
    void PushButton17_Pressed(PictureButton* sender);
    void PushButton18_Pressed(PictureButton* sender);

    // ===== private: window services =====
    QTimer* CreateTimer1();
    // The preview tooltip switch as the user had it before the quit confirmation turned
    // it off; given back when the confirmation is answered (the answer may quit at once,
    // and the closing saves the switch) and again when it has gone.
    std::optional<bool> m_toolTipBeforeQuit;
    void RestoreToolTipAfterQuit(bool hidden);
    void UpdateDownload_Finished(QNetworkReply* reply, const QString& target);
    QAction* MenuItem(const QString& name, qint64 index = -1) const;
    QNetworkAccessManager* m_updateNetwork = nullptr;
    int m_updateDownloads = 0;


    // ===== private: live preview =====
    // True while the preview shows an older payload than the text area holds, because the
    // last encoding failed; the check then never reports the old picture as readable.
    bool m_previewStale = false;
    QString m_encodingFailure;         // what the user was told about it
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
    // The pictures that lie on the code as drawn now: the logo and the text line.
    QList<PreviewCheck::Layer> previewLayers() const;
    void startEncoding(const QString& payload);
    void editTextLine(const std::function<void(QrCodeModel::TextLine&)>& edit);
    void setTextLineText(const QString& text);
    void Code_LogoSet(const QrCodeModel::Logo& logo);
    // Creates the model's companions and hands it the look the controls start with.
    void connectCode();
    PreviewRunner* m_encoder = nullptr;
    PreviewRunner* m_checker = nullptr;
    QTimer* m_checkingDelay = nullptr;
    QString m_requestedPayload;   // what the latest encoding was asked for
    QrStyle m_requestedStyle;
    quint64 m_layersRevision = 0;   // counts changes of what lies on the code
    quint64 m_requestedLayers = 0;  // ... as the latest encoding saw it
    QString m_shownPayload;       // what the picture on show holds
    QrStyle m_shownStyle;
    bool m_checkReadable = false; // the verdict on show
    bool m_noInputShown = false;  // "Keine Eingabe" said for the present empty payload
    bool m_lineRefusalShown = false; // "Textlänge!" said for the present text line
    // Writes the code's colours to the model and to their captions and swatches.
    void setCodeColours(QColor background, QColor foreground); // by value: callers pass the members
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
