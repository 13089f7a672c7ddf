#pragma once

#include <QMainWindow>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <functional>

class QCloseEvent;
class tooltipContainerVC3;
class RaziduzoSettings;
class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QSlider;
class QTimer;
class QToolBar;
class Canvas;
class ColorPicker;
class CustomButton;
class CustomCheckBox;
class CustomRadioButton;
class Oval;
class PagePanel;
class PictureButton;
class TabPanel;
class ToastControl;
class UpDownArrows;
class WindowSplitter;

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
    QLabel* lblPfad = nullptr;
    QLabel* lblFarbwertText = nullptr;
    Oval* ovalTextfarbe = nullptr;
    // The page panel of the input tab and the first fields of its pages.
    PagePanel* PagePanel1 = nullptr;
    QLabel* txtZeichen = nullptr;
    QPlainTextEdit* TextArea1 = nullptr;      // the payload
    QComboBox* cmbLinks = nullptr;
    QLineEdit* txtLinks = nullptr;
    QLabel* lblHilfstextLink = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtPasswortWIFI = nullptr;
    QLineEdit* txtSSID = nullptr;
    QComboBox* cbVerschlWIFI = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtStrasse = nullptr;
    QLineEdit* txtWohnort = nullptr;
    QLineEdit* txtLand = nullptr;
    // Logo position group (tab "Logo im QR").
    QGroupBox* GroupBox2 = nullptr;
    QLabel* lblPixel = nullptr;
    QSlider* sliderPixel = nullptr;
    PictureButton* PushButton9 = nullptr;     // up
    PictureButton* PushButton10 = nullptr;    // down
    PictureButton* PushButton11 = nullptr;    // right
    PictureButton* PushButton12 = nullptr;    // left
    PictureButton* PushButton13 = nullptr;    // centre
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
    // Logo tab.
    Canvas* canHelpLogo = nullptr;
    QComboBox* popIcon = nullptr;             // built-in logo templates
    QLabel* lblLogovorlagen = nullptr;
    QLabel* lblVorlagenzaehler = nullptr;
    UpDownArrows* UpDownPixelCanvas2 = nullptr;
    CustomCheckBox* chkFGsave = nullptr;      // lies on tab "Farben und Größe"
    CustomCheckBox* CheckBox2 = nullptr;      // logo on/off
    CustomCheckBox* chkCenter = nullptr;
    CustomButton* pbBildauswaehlen = nullptr;
    CustomButton* pbBildloeschen = nullptr;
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
    CustomCheckBox* chkChecker = nullptr;     // logo tab: re-check on every logo size change
    // Check tab.
    QGroupBox* GroupBox5 = nullptr;
    QPlainTextEdit* txtQRInhalt = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* lblCodeType = nullptr;
    CustomButton* pbQRmanuell_check = nullptr;
    QLabel* lilblHinweiPruefung = nullptr;
    CustomButton* pbQRmanuell_check1 = nullptr;
    CustomButton* btnAutoCheck = nullptr;     // logo tab
    // Icons of the logo and text-line tabs, the emoji choice.
    Canvas* canHelpLogo1 = nullptr;
    Canvas* canHelpText = nullptr;
    Canvas* canZufallsfarbeTXT = nullptr;
    QComboBox* popTXTEmojis = nullptr;
    Canvas* canTextListe = nullptr;
    Canvas* canPromptGen = nullptr;
    Canvas* canMatrix2Textcolor = nullptr;
    Canvas* canPromptGen1 = nullptr;
    Canvas* canEinfTXT = nullptr;
    // The window's services.
    ColorPicker* ColorPicker3 = nullptr;      // text-line colour
    QToolBar* Toolbar_QR1 = nullptr;
    WindowSplitter* WindowSplitter1 = nullptr;
    ToastControl* NotificationProvider1 = nullptr;

    // Shows a toast at the width the settings ask for (the whole window or 300 pixels,
    // `width` pixels where a message needs more room) for 10 seconds, letting it grow in
    // height to fit its message.
    void Toast(int kind, const QString& title, const QString& message, int width = 300);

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
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    bool txtText_KeyDown(QLineEdit* sender, const QString& key);
    void sliderSchriftgroesse_ValueChanged(QSlider* sender);
    void lblPfad_MouseEnter(QLabel* sender);          // also lblVorlagenzaehler_MouseEnter
    bool lblFarbwertText_MouseDown(QLabel* sender, int x, int y);
    void TextArea1_TextChanged(QPlainTextEdit* sender);
    void cmbLinks_SelectionChanged(QComboBox* sender, int row);
    void txtLinks_TextChanged(QLineEdit* sender);
    void txtSSID_TextChanged(QLineEdit* sender);
    void cbVerschlWIFI_Opening(QComboBox* sender);
    void txtName_TextChanged(QLineEdit* sender);
    void txtName_MouseMove(QWidget* sender, int x, int y);   // shared hover body: show the tooltip item
    void txtName_MouseExit(QWidget* sender);                 // shared hover body: hide it
    void txtName_MouseEnter(QWidget* sender);                // shared hover body: show it
    bool txtName_MouseDown(QLineEdit* sender, int x, int y);
    void txtName_Opening(QWidget* sender);                   // shared empty body (also PopupMenu1_Opening)
    void canHelpTweet_MouseExit(QWidget* sender);            // shared: arrow cursor, hide the tooltip item
    void canEinfLinks_MouseExit(QWidget* sender);            // shared: arrow cursor
    void sliderPixel_ValueChanged(QSlider* sender);
    void PushButton9_Pressed(PictureButton* sender);
    void PushButton10_Pressed(PictureButton* sender);
    void PushButton11_Pressed(PictureButton* sender);
    void PushButton12_Pressed(PictureButton* sender);
    void PushButton13_Pressed(PictureButton* sender);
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
    bool canHelpLogo_MouseDown(Canvas* sender, int x, int y);
    void canHelpLogo_MouseEnter(Canvas* sender);
    void popIcon_SelectionChanged(QComboBox* sender, int row);
    void UpDownPixelCanvas2_DownPressed(UpDownArrows* sender);
    void UpDownPixelCanvas2_UpPressed(UpDownArrows* sender);
    void chkFGsave_MouseEnter(CustomCheckBox* sender);
    void chkFGsave_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void CheckBox2_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void chkCenter_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void pbBildauswaehlen_Pressed(CustomButton* sender);
    void pbBildloeschen_Pressed(CustomButton* sender);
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
    void pbQRmanuell_check_Pressed(CustomButton* sender);
    void pbQRmanuell_check1_Pressed(CustomButton* sender);
    void btnAutoCheck_Pressed(CustomButton* sender);
    bool canHelpLogo1_MouseDown(Canvas* sender, int x, int y);
    void canHelpLogo1_MouseEnter(Canvas* sender);
    bool canHelpText_MouseDown(Canvas* sender, int x, int y);
    void canHelpText_MouseEnter(Canvas* sender);
    bool canZufallsfarbeTXT_MouseDown(Canvas* sender, int x, int y);
    void canZufallsfarbeTXT_MouseEnter(Canvas* sender);
    void popTXTEmojis_SelectionChanged(QComboBox* sender, int row);
    bool canTextListe_MouseDown(Canvas* sender, int x, int y);
    void canTextListe_MouseEnter(Canvas* sender);
    bool canPromptGen_MouseDown(Canvas* sender, int x, int y);
    void canPromptGen_MouseEnter(Canvas* sender);     // also canPromptGen1_MouseEnter
    bool canMatrix2Textcolor_MouseDown(Canvas* sender, int x, int y);
    void canMatrix2Textcolor_MouseEnter(Canvas* sender);
    bool canPromptGen1_MouseDown(Canvas* sender, int x, int y);
    bool canEinfTXT_MouseDown(Canvas* sender, int x, int y);
    void canEinfTXT_MouseEnter(Canvas* sender);
    void ColorPicker3_ColorSelected(ColorPicker* sender, const QColor& color);
    void WindowSplitter1_Opening(WindowSplitter* sender);
    void WindowSplitter1_InitialPosition(WindowSplitter* sender);
    void WindowSplitter1_MouseUp(WindowSplitter* sender, int x, int y);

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
    void setCodeColours(QColor background, QColor foreground); // by value: callers pass the members
    void setTextColour(const QColor& colour);
    bool colourCopyMenu(QLabel* label, const QColor& colour);
    void hoverTooltip(QWidget* control, const QString& german, const QString& english, int maximumWidth);
    void openHelpPage(const QString& path);
    int letterCaseOption() const;
    void showTextLine();
    bool textLineFits(const QString& text) const;
    void moveTextLine(int dx, int dy);
    // A control of another feature's table, found by its name; nullptr while it is not built.
    QWidget* named(const char* name) const;
    // ===== end of private: live preview =====

};
