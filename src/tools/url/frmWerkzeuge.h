#pragma once

#include <QPointer>

#include "tools/url/UrlToolDialog.h"

class Canvas;
class CustomButton;
class PagePanel;
class PictureButton;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class RaziduzoSettings;
class ToastControl;

// The tools window with the URL encoder: a web address typed or pasted into txtURL comes
// out percent-encoded in txtURLencoded, with the characters that give it its structure
// left readable. The result leaves the window only through the clipboard or the browser.
class frmWerkzeuge : public UrlToolDialog
{
    Q_OBJECT

public:
    // The open window, or a new one when none is open. The settings store gives the address
    // of the help page (its default without a store).
    static frmWerkzeuge* instance(RaziduzoSettings* settings = nullptr);

    CustomButton* Button1 = nullptr; // Übernehmen: never enabled
    CustomButton* Button2 = nullptr; // Abbrechen
    PagePanel* PagePanel1 = nullptr;
    QLabel* lblBeschreibungURLencoder = nullptr;
    QLineEdit* txtURL = nullptr;
    QPlainTextEdit* txtURLencoded = nullptr;
    Canvas* canShowCodierteURL = nullptr;
    Canvas* canHelpURLencoder = nullptr;
    Canvas* canEinfURL = nullptr;
    Canvas* canCodierungKopieren = nullptr;
    PictureButton* btnEncoder = nullptr;
    QLabel* Label1 = nullptr;
    ToastControl* NotificationProvider1 = nullptr;
    Canvas* canHeader = nullptr;
    QLabel* lblHeaderText = nullptr;
    QLabel* lblHeaderTitel = nullptr;
    Canvas* canHeaderIcon = nullptr;

    void Button2_Pressed(CustomButton* control);
    bool txtURL_KeyDown(QLineEdit* control, QKeyEvent* key);
    void txtURL_TextChanged(QLineEdit* control);
    bool txtURLencoded_KeyDown(QPlainTextEdit* control, QKeyEvent* key);
    bool canShowCodierteURL_MouseDown(Canvas* control, int x, int y);
    bool canHelpURLencoder_MouseDown(Canvas* control, int x, int y);
    bool canEinfURL_MouseDown(Canvas* control, int x, int y);
    bool canCodierungKopieren_MouseDown(Canvas* control, int x, int y);
    void btnEncoder_Pressed(PictureButton* control);
    void canHeader_Paint(QPainter* g);

    // The example address in the description.
    static QString exampleAddress();

protected:
    void retranslateUi() override;

private:
    explicit frmWerkzeuge(RaziduzoSettings* settings);
    template <typename>
    friend class SingleWindow;
    void CreateControls();

    QPointer<RaziduzoSettings> m_settings;
};
