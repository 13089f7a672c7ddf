#pragma once

#include <QColor>
#include <QPointer>
#include <QString>

#include "app/AppServices.h"
#include "tools/url/UrlToolDialog.h"
#include "tools/webtools/WebToolLinks.h"

class Canvas;
class ColorPicker;
class CustomButton;
class CustomCheckBox;
class PagePanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
#include "settings/RaziduzoSettings.h"
class ToastControl;

// The ready-made web tools: a menu page and one page per tool (see WebToolLinks for the
// numbering). A page builds its tool's link from its inputs; the link opens in the browser
// for a test, or, once the user has accepted the privacy notice, goes to the main window's
// link page and so becomes the code's payload. The window itself sends nothing anywhere.
class frmFertigeTools : public UrlToolDialog
{
    Q_OBJECT

public:
    // The open window, or a new one in its design state when none is open. Services given
    // replace the window's: their settings store gives the web site and the help page (their
    // defaults without a store), and the main window takes the tools' links.
    static frmFertigeTools* instance(const AppServices* services = nullptr);
    // Opens the window as the tools template does: on the menu page, modal, and the caller
    // goes on at once.
    static frmFertigeTools* openOnMenu(const AppServices& services);

    // Controls, in the order they are made.
    CustomButton* btnClose = nullptr;
    ToastControl* NotificationProvider1 = nullptr;
    PagePanel* PagePanel1 = nullptr;
    Canvas* canHelpPrompt1 = nullptr;
    QLabel* lblKIPEingabe = nullptr;
    QLabel* lblHinweis = nullptr;
    CustomCheckBox* chkFreigabeFarben = nullptr;
    QLabel* lblTextMenu = nullptr;
    Canvas* Canvas1 = nullptr;
    QComboBox* popMenuTools = nullptr;
    CustomButton* btnGO = nullptr;
    CustomCheckBox* chkFreigabeWendlox = nullptr;
    QLabel* lblHinweis1 = nullptr;
    QPlainTextEdit* txtPlaintext = nullptr;
    QLineEdit* txtPasswort = nullptr;
    QLabel* lblZeichen = nullptr;
    CustomCheckBox* chkFreigabeGeheimtext = nullptr;
    QLineEdit* txtMurnelo_Name = nullptr;
    QLabel* lblHinweis2 = nullptr;
    CustomCheckBox* chkFreigabeBMI = nullptr;
    CustomCheckBox* chkFreigabeLorem = nullptr;
    QLabel* lblHinweis3 = nullptr;
    CustomCheckBox* chkFreigabePW = nullptr;
    QLabel* lblHinweis4 = nullptr;
    CustomCheckBox* chkFreigabeHochzeitstag = nullptr;
    QLabel* lblHinweis5 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtFSfarbe = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* popFSanzahl = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* popFSmodus = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtFSname = nullptr;
    QLabel* Label7 = nullptr;
    Canvas* pbFStest = nullptr;
    CustomCheckBox* chkFSmod = nullptr;
    QLineEdit* txtWendlox_Name = nullptr;
    QLabel* Label8 = nullptr;
    CustomCheckBox* chkQRmod = nullptr;
    Canvas* pbQRtest = nullptr;
    Canvas* canHelpPrompt2 = nullptr;
    Canvas* canHelpPrompt3 = nullptr;
    Canvas* pbGTtest = nullptr;
    QLabel* Label9 = nullptr;
    CustomCheckBox* chkGTmod = nullptr;
    QLabel* Label10 = nullptr;
    Canvas* pbBMItest = nullptr;
    Canvas* canHelpPrompt4 = nullptr;
    QLineEdit* txtBMI_Name = nullptr;
    QLabel* Label11 = nullptr;
    CustomCheckBox* chkBMImod = nullptr;
    QLineEdit* txtLorem_Name = nullptr;
    QLabel* Label12 = nullptr;
    CustomCheckBox* chkLImod = nullptr;
    Canvas* canHelpPrompt5 = nullptr;
    Canvas* pbLItest = nullptr;
    Canvas* canHelpPrompt6 = nullptr;
    Canvas* pbPWtest = nullptr;
    QLineEdit* txtPW_Name = nullptr;
    QLabel* Label13 = nullptr;
    CustomCheckBox* chkPWmod = nullptr;
    Canvas* pbHTtest = nullptr;
    Canvas* canHelpPrompt7 = nullptr;
    QComboBox* cmbHochzeitstag = nullptr;
    QLineEdit* txtHochzeitstag_Name = nullptr;
    QLabel* Label14 = nullptr;
    CustomCheckBox* chkHTmod = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* lblKIPEingabe1 = nullptr;
    Canvas* canHelpModus = nullptr;
    CustomButton* btnFarbe = nullptr;
    QLabel* lblKIPEingabe2 = nullptr;
    QLabel* lblKIPEingabe3 = nullptr;
    QLabel* lblKIPEingabe4 = nullptr;
    QLabel* lblKIPEingabe5 = nullptr;
    QLabel* lblKIPEingabe6 = nullptr;
    QLabel* lblKIPEingabe7 = nullptr;
    QLabel* Label4 = nullptr;
    Canvas* canHeader = nullptr;
    Canvas* canHeaderIcon = nullptr;
    QLabel* lblHeaderTitel = nullptr;
    QLabel* lblHeaderText = nullptr;
    CustomButton* btnUebernehmen = nullptr;
    CustomButton* btnHauptmenue = nullptr;
    CustomCheckBox* chkFensterClose = nullptr;
    ColorPicker* ColorPicker1 = nullptr;

    // The scrambled secret message of the last QRencrypt, as Base64 text.
    QString QRcryptisch;
    // Set while the consent handler unticks a box itself, so that change does nothing.
    bool mBlockCheckboxEvent = false;

    // Handlers.
    void btnClose_Pressed(CustomButton* control);
    void btnGO_Pressed(CustomButton* control);
    void btnHauptmenue_Pressed(CustomButton* control);
    void btnUebernehmen_Pressed(CustomButton* control);
    void btnFarbe_Pressed(CustomButton* control);
    void chkFreigabe_ValueChanged(CustomCheckBox* box, bool invokedByUser);
    void chkFSmod_ValueChanged(CustomCheckBox* box);
    void chkQRmod_ValueChanged(CustomCheckBox* box);
    void chkGTmod_ValueChanged(CustomCheckBox* box);
    void chkBMImod_ValueChanged(CustomCheckBox* box);
    void chkLImod_ValueChanged(CustomCheckBox* box);
    void chkPWmod_ValueChanged(CustomCheckBox* box);
    void chkHTmod_ValueChanged(CustomCheckBox* box);
    void txtPlaintext_TextChanged(QPlainTextEdit* area);
    // The test icons: each opens its tool's link in the browser.
    bool pbTest_MouseDown(Canvas* icon, int x, int y);
    void pbTest_MouseEnter(Canvas* icon);
    bool canHelpPrompt_MouseDown(Canvas* icon, int x, int y);
    void canHelpPrompt_MouseEnter(Canvas* icon);
    bool canHelpModus_MouseDown(Canvas* icon, int x, int y);
    void canHelpModus_MouseEnter(Canvas* icon);
    void icon_MouseExit(Canvas* icon);
    void canHeader_Paint(QPainter* g);
    void ColorPicker1_ColorSelected(const QColor& color);

    // Scrambles the message with the password into QRcryptisch. False (and QRcryptisch
    // untouched) when there is a message but no password to scramble it with.
    bool QRencrypt();
    // The privacy notice; true when the user accepted it.
    bool ConfirmWebtoolPrivacy();
    // A colour from its hexadecimal text ("3C72A5", "#3c72a5", blanks around); the
    // fallback for anything else.
    static QColor HexToColor(const QString& text, const QColor& fallback);
    // The explanation of the twelve palette modes.
    static QString paletteModesText();
    static QStringList toolMenuRows();

    // The tool's link as its test icon opens it (personal while its switch is ticked).
    QString testLink(WebToolLinks::Tool tool) const;

protected:
    void retranslateUi() override;

private:
    frmFertigeTools();
    template <typename>
    friend class SingleWindow;

    void Layout();
    void CreateControls();
    void Event_Opening();
    void showCharacterCount();
    // The pointing hand and the tooltip of the test and help icons, in the language on show.
    void showIconHints();

    // The page of a tool and what it holds.
    struct ToolPage
    {
        CustomCheckBox* consent;
        CustomCheckBox* personal;
        QLineEdit* name;
        Canvas* test;
    };
    ToolPage page(WebToolLinks::Tool tool) const;
    WebToolLinks::Inputs inputs(WebToolLinks::Tool tool) const;
    QString siteBase() const;
    // The form a hand-over sends: personal when the page's name says so (the palette: its
    // switch).
    bool handsOverPersonal(WebToolLinks::Tool tool) const;
    // Checks the secret text's inputs before anything else changes; false after telling
    // the user what is missing.
    bool secretInputsComplete();
    void handOver(WebToolLinks::Tool tool, const QString& link);

    AppServices m_services;
    bool m_countShown = false; // the counter has shown its long form
};
