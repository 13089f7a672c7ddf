#pragma once

#include <QMainWindow>
#include <QPointer>

class QCloseEvent;
class QPlainTextEdit;
class Canvas;
class PagePanel;
class TabPanel;
// kinds of control of the content pages
class BoundedTextArea;
class QAction;
class CustomButton;
class CustomCheckBox;
class CustomRadioButton;
class DateControl;
class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QWidget;
class TimeControl;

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
    void SettingsLaden();
    void SettingsSpeichern();
    void QuitRequest();
    void ToggleLowerControls();
    void ToggleStayOnTop();

    // ===== frame, preview and styling controls =====
    Canvas* Canvas1 = nullptr;
    TabPanel* TabPanel1 = nullptr;
    PagePanel* PagePanel1 = nullptr;
    QPlainTextEdit* TextArea1 = nullptr;

    // ===== end of frame, preview and styling controls =====

    // ===== content pages =====
    // The controls of the 14 pages of PagePanel1 that creation steps 1 to 5 make
    // (Window1_Pages.cpp), with the text line's font and position controls and the logo-size
    // slider that the same steps put on the "Text im QR" and "Logo im QR" tabs. Grouped by
    // page; pages are named by their template.

    // "Text"
    CustomCheckBox* chkWerbetextUebernehmen = nullptr;
    CustomButton* pbVorlesen1 = nullptr; // imports a text file
    CustomButton* pbVorlesen = nullptr;
    CustomButton* PushButton1 = nullptr; // empties the payload

    // "Link"
    QLabel* lblLinkanzahl = nullptr;
    Canvas* canEinfLinks = nullptr;
    Canvas* canLinkliste = nullptr;
    Canvas* pbKuerzen = nullptr;  // an icon, despite its name
    Canvas* pbLinktest = nullptr; // an icon, despite its name

    // "Kontakt"
    QLineEdit* txtPLZ = nullptr;
    QLineEdit* txtMobil = nullptr;
    QLineEdit* txtHTTP = nullptr;
    QLineEdit* txtEMail = nullptr;
    QLineEdit* txtTelefon = nullptr;
    CustomCheckBox* chkSaveKontakte = nullptr;
    CustomButton* pbKontaktMehr = nullptr;
    CustomButton* pbKontaktGEN = nullptr;
    CustomRadioButton* RadioButton1 = nullptr; // MECARD
    CustomRadioButton* RadioButton2 = nullptr; // vCard 3.0
    CustomRadioButton* RadioButton3 = nullptr; // vCard 4.0
    CustomButton* pbVCDatei = nullptr;

    // "WIFI"
    CustomCheckBox* CheckBox4 = nullptr; // shows the password
    CustomCheckBox* chkSSIDversteckt = nullptr;
    CustomButton* pbWIFIgen = nullptr;

    // "Termin" (its title, place and description fields are private)
    QLabel* Label13 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* engBeginn = nullptr;     // never shown: start date as yyyyMMdd
    QLabel* engBeginnZeit = nullptr; // never shown: start time as HHmm00
    QLabel* engEnd = nullptr;
    QLabel* engEndZeit = nullptr;
    TimeControl* TimeStart = nullptr;
    DateControl* DateStart = nullptr;
    DateControl* DateEnde = nullptr;
    TimeControl* TimeEnde = nullptr;
    CustomButton* pbTerminGen = nullptr;
    CustomCheckBox* chkFullDay = nullptr;

    // "Geodaten"
    QLabel* lblGeoText = nullptr;
    QLabel* lblGeoTitel = nullptr;
    QLineEdit* txtBreitengrad = nullptr;
    QLineEdit* txtLaengengrad = nullptr;
    QComboBox* popZoomfaktor = nullptr;
    QLabel* Label28 = nullptr;
    QComboBox* popAnbieter = nullptr;
    Canvas* canHelpGeodaten = nullptr;
    CustomButton* pbGeoTest = nullptr;
    CustomButton* pbGeoGEN = nullptr;
    QComboBox* chkOptIn = nullptr; // a popup menu, despite its name
    QLabel* Label29 = nullptr;
    QLineEdit* txtTitel = nullptr;
    QLineEdit* txtUntertitel = nullptr;
    QComboBox* popKartenstil = nullptr;
    QLabel* Label34 = nullptr;

    // "OrtungNavigation"
    QLabel* lblOrtungText = nullptr;
    QLabel* lblOrtungTitel = nullptr;
    QLineEdit* txtOrtungStrasse = nullptr;
    QLineEdit* txtOrtungPLZ = nullptr;
    QLineEdit* txtOrtungOrt = nullptr;
    QLineEdit* txtOrtungLand = nullptr;
    QComboBox* popOrtungAnbieter = nullptr;
    CustomButton* pbOrtungGEN = nullptr;
    CustomButton* pbOrtungTest = nullptr;
    CustomRadioButton* RGortung1 = nullptr; // place link
    CustomRadioButton* RGortung2 = nullptr; // route from the current location

    // "PP Zahlung"
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* txtArtikelnr = nullptr;
    QLineEdit* txtPPArtikel = nullptr;
    QLineEdit* txtPPBetrag = nullptr;
    QComboBox* cbWaehrung = nullptr;
    QLineEdit* txtPPEMail = nullptr;
    CustomCheckBox* chkSavePPZahlung = nullptr;
    CustomButton* pbPPZahlungGEN = nullptr;
    CustomButton* pbPPZahlungTest = nullptr;

    // "PP Spende"
    QLabel* Label9 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtPPSpBeschreibung = nullptr;
    QLineEdit* txtPPSpVerwendungszweck = nullptr;
    QComboBox* cbWaehrung2 = nullptr;
    QLineEdit* txtPPEMail2 = nullptr;
    CustomButton* pbPPSpendeTest = nullptr;
    CustomButton* pbPPSpendeGEN = nullptr;
    CustomCheckBox* chkSavePPSpende = nullptr;

    // "PP Me"
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* txtPPMEname = nullptr;
    QLineEdit* txtPPMEBetrag = nullptr;
    QLabel* Label30 = nullptr;
    CustomButton* pbPPMEGEN = nullptr;
    CustomButton* pbPPMETest = nullptr;

    // "IBAN"
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* txtKtoInhaber = nullptr;
    QLineEdit* txtVerwendungszweck = nullptr;
    QLineEdit* txtIBAN = nullptr;
    QLineEdit* txtBIC = nullptr;
    QLineEdit* txtIBANbetrag = nullptr;
    QComboBox* cbWaehrungIBAN = nullptr;
    CustomCheckBox* chkSaveIBAN = nullptr;
    CustomButton* pbPPSpendeGEN1 = nullptr; // generates the bank-transfer text

    // "GiroCode"
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* txtKtoInhaberGC = nullptr;
    QLineEdit* txtVerwendungszweckGC = nullptr;
    QLineEdit* txtIBANGC = nullptr;
    QLineEdit* txtBICGC = nullptr;
    QLineEdit* txtIBANbetragGC = nullptr;
    QLineEdit* txtKtoReferenzGC = nullptr;
    QLineEdit* txtHinweisGC = nullptr;
    CustomButton* pbGiroCodeGEN = nullptr;
    QComboBox* comZweckcodeGC = nullptr;
    QLabel* lblEPCverwendungsschl = nullptr;
    Canvas* canHelpEPC = nullptr;
    CustomButton* pbEPCDatei = nullptr;
    CustomCheckBox* chkSaveEPC = nullptr;
    Canvas* canEinfIBAN = nullptr;

    // "TOTP"
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLineEdit* txtTOTPmail = nullptr;
    QLineEdit* txtTOTPherausgeber = nullptr;
    QLineEdit* txtTOTPschluessel = nullptr;
    CustomButton* pbTOTPgen = nullptr;
    CustomCheckBox* CheckBox3 = nullptr; // shows the key

    // "Tweet"
    QLabel* Label32 = nullptr;
    QLabel* Label31 = nullptr;
    BoundedTextArea* txtTweet = nullptr;
    QLabel* txtZeichenTweet = nullptr; // the character counter, a label
    Canvas* canHelpTweet = nullptr;
    CustomButton* pbTweetGEN = nullptr;
    CustomButton* pbTweetTest = nullptr;
    CustomButton* pbVorlesenTweet = nullptr;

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

    // tab "Logo im QR": logo size
    QSlider* sliderPixelCanvas2 = nullptr;
    QLabel* lblPixelCanvas2 = nullptr;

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

    // ===== private: frame, preview and styling =====
    void TextArea1_TextChanged(QPlainTextEdit* sender);

    // ===== private: content pages =====
    // Controls that only the window's own routines use.
    QLineEdit* txtTerminZusammen = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QPlainTextEdit* txtTerminBeschreibung = nullptr;
    QLineEdit* txtTerminWo = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lblSchriftart = nullptr;

    // Puts the page controls in the keyboard order of their tab indexes, page by page.
    void OrderPageTabs();

    // Event handlers of the page controls, named after control and event. One routine
    // serves every control whose handler does the same work; it is named after the first
    // of them and acts on the control it is given. Their work comes with the content
    // forms, link templates, maps and styling; until then they are bound and do nothing.

    // shared hover routines (also meant for the styling icons of the other tabs)
    void txtName_MouseMove(QWidget* sender, int x, int y);  // shows the tooltip again
    void txtName_MouseEnter(QWidget* sender);               // shows the tooltip
    void txtName_MouseExit(QWidget* sender);                // hides the tooltip
    void canHelpTweet_MouseExit(QWidget* sender);  // standard cursor, hides the tooltip
    void canEinfLinks_MouseExit(QWidget* sender);  // standard cursor

    // "Text"
    void chkWerbetextUebernehmen_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void pbVorlesen1_MouseEnter(CustomButton* sender);
    void pbVorlesen1_Pressed(CustomButton* sender);
    void pbVorlesen_Pressed(CustomButton* sender);
    void PushButton1_Pressed(CustomButton* sender);

    // "Link"
    void lblLinkanzahl_Opening(QLabel* sender);
    bool canEinfLinks_MouseDown(Canvas* sender, int x, int y);
    void canEinfLinks_MouseEnter(Canvas* sender);
    bool canLinkliste_MouseDown(Canvas* sender, int x, int y);
    void canLinkliste_MouseEnter(Canvas* sender);
    bool pbKuerzen_MouseDown(Canvas* sender, int x, int y);
    void pbKuerzen_MouseEnter(Canvas* sender);
    bool pbLinktest_MouseDown(Canvas* sender, int x, int y);
    void pbLinktest_MouseEnter(Canvas* sender);

    // "Kontakt"
    void pbKontaktMehr_Pressed(CustomButton* sender);
    void pbKontaktGEN_Pressed(CustomButton* sender);
    void RadioButton1_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void RadioButton2_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void RadioButton3_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void pbVCDatei_MenuAction(CustomButton* sender, QAction* item);

    // "WIFI"
    void CheckBox4_ValueChanged(CustomCheckBox* sender, bool invokedByUser); // + chkSSIDversteckt
    void pbWIFIgen_Pressed(CustomButton* sender);

    // "Termin"
    void TimeStart_ValueChanged(TimeControl* sender);
    void DateStart_ValueChanged(DateControl* sender);
    void DateEnde_ValueChanged(DateControl* sender);
    void TimeEnde_ValueChanged(TimeControl* sender);
    void pbTerminGen_Pressed(CustomButton* sender);
    void chkFullDay_ValueChanged(CustomCheckBox* sender, bool invokedByUser);

    // "Geodaten"
    void txtBreitengrad_TextChanged(QLineEdit* sender);
    void txtLaengengrad_TextChanged(QLineEdit* sender); // + txtTitel, txtUntertitel
    void popAnbieter_SelectionChanged(QComboBox* sender, int row);
    bool canHelpTweet_MouseDown(Canvas* sender, int x, int y); // + canHelpGeodaten
    void canHelpGeodaten_MouseEnter(Canvas* sender);
    void pbGeoTest_Pressed(CustomButton* sender);
    void pbGeoGEN_Pressed(CustomButton* sender);
    void chkOptIn_SelectionChanged(QComboBox* sender, int row);

    // "OrtungNavigation" (the address fields have no handlers: typing there does nothing)
    void popOrtungAnbieter_SelectionChanged(QComboBox* sender, int row);
    void pbOrtungGEN_Pressed(CustomButton* sender);
    void pbOrtungTest_Pressed(CustomButton* sender);
    void RGortung1_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void RGortung2_ValueChanged(CustomRadioButton* sender, bool invokedByUser);

    // PayPal pages (txtArtikelnr_TextChanged also serves the fields of "TOTP")
    void txtArtikelnr_TextChanged(QLineEdit* sender);
    void txtPPBetrag_TextChanged(QLineEdit* sender); // + txtPPMEBetrag
    void pbPPZahlungGEN_Pressed(CustomButton* sender);
    void pbPPZahlungTest_Pressed(CustomButton* sender);
    void pbPPSpendeGEN_Pressed(CustomButton* sender);
    void pbPPSpendeTest_Pressed(CustomButton* sender);
    void pbPPMEGEN_Pressed(CustomButton* sender);
    void pbPPMETest_Pressed(CustomButton* sender);

    // "IBAN" and "GiroCode"
    void txtIBAN_TextChanged(QLineEdit* sender);       // + txtBIC, txtIBANGC, txtBICGC
    void txtIBANbetrag_TextChanged(QLineEdit* sender); // + txtIBANbetragGC
    void pbPPSpendeGEN1_Pressed(CustomButton* sender);
    bool txtIBANbetragGC_KeyDown(QLineEdit* sender, const QString& key);
    void txtVerwendungszweckGC_TextChanged(QLineEdit* sender);
    void txtKtoReferenzGC_TextChanged(QLineEdit* sender);
    void txtHinweisGC_TextChanged(QLineEdit* sender);
    void pbGiroCodeGEN_Pressed(CustomButton* sender);
    void comZweckcodeGC_Opening(QComboBox* sender);
    void comZweckcodeGC_SelectionChanged(QComboBox* sender, int row);
    bool canHelpEPC_MouseDown(Canvas* sender, int x, int y);
    void canHelpEPC_MouseEnter(Canvas* sender);
    void pbEPCDatei_MenuAction(CustomButton* sender, QAction* item);
    bool canEinfIBAN_MouseDown(Canvas* sender, int x, int y);
    void canEinfIBAN_MouseEnter(Canvas* sender);

    // "TOTP"
    void pbTOTPgen_Pressed(CustomButton* sender);
    void CheckBox3_ValueChanged(CustomCheckBox* sender, bool invokedByUser);

    // "Tweet"
    void txtTweet_TextChanged(BoundedTextArea* sender);
    void txtTweet_Opening(BoundedTextArea* sender);
    void canHelpTweet_MouseEnter(Canvas* sender);
    void pbTweetGEN_Pressed(CustomButton* sender);
    void pbTweetTest_Pressed(CustomButton* sender);
    void pbVorlesenTweet_Pressed(CustomButton* sender);

    // text-line font and position, logo size
    void PopupMenu3_Opening(QComboBox* sender);
    void PopupMenu3_SelectionChanged(QComboBox* sender, int row);
    void sliderPixelText_ValueChanged(QSlider* sender);
    void PushButton14_Pressed(PictureButton* sender);
    void PushButton15_Pressed(PictureButton* sender);
    void PushButton16_Pressed(PictureButton* sender);
    void PushButton17_Pressed(PictureButton* sender);
    void PushButton18_Pressed(PictureButton* sender);
    void sliderPixelCanvas2_ValueChanged(QSlider* sender);

    // ===== private: window services =====

};
