#pragma once

#include "app/AppServices.h"
#include "dialogs/CommandWindow.h"

class Canvas;
class CustomButton;
class CustomSwitch;
class QLabel;
class QPainter;
class QPlainTextEdit;
class RaziduzoRating;

// The rating window: stars, an optional message and two wishes (anonymous publication, the
// newsletter). Sending hands a prepared mail to the user's mail program; closing keeps the
// stars in the settings, whether sent or not.
class frmBewertung : public CommandWindow
{
    Q_OBJECT

public:
    explicit frmBewertung(const AppServices& services);

    static frmBewertung* instance(const AppServices& services);
    static void openModal(const AppServices& services);

    RaziduzoRating* RaziduzoRating1 = nullptr;
    QPlainTextEdit* TextArea1 = nullptr;
    CustomButton* Button2 = nullptr;
    CustomButton* Button1 = nullptr;
    CustomSwitch* CheckBox1 = nullptr;
    QLabel* Label1 = nullptr;
    CustomSwitch* chkVeroeffentlicht = nullptr;
    QLabel* Label2 = nullptr;
    CustomSwitch* chkNewsletter = nullptr;
    QLabel* lblNewsletter = nullptr;
    Canvas* canHeader = nullptr;
    Canvas* canHeaderIcon = nullptr;
    QLabel* lblHeaderTitel = nullptr;
    QLabel* lblHeaderText = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppServices m_services;
    void Layout();
    void CreateControls();
    void Event_Opening();
    void Event_Closing();

    void RaziduzoRating1_ValueChange(RaziduzoRating* sender);
    bool TextArea1_KeyDown(QPlainTextEdit* sender, QKeyEvent* key);
    void Button2_Pressed(CustomButton* sender);
    void Button1_Pressed(CustomButton* sender);
    void CheckBox1_ValueChanged(CustomSwitch* sender, bool value);
    void chkVeroeffentlicht_ValueChanged(CustomSwitch* sender, bool value);
    void canHeader_Paint(Canvas* sender, QPainter* g);

    // The stars' name for screen readers, with their value, in the user's language.
    void nameStars();
    // A switch turned on opens the message for writing; either switch turned off closes it.
    void openForWriting(bool open);
    // A text of the window in the user's language.
    static QString said(const char* german);
    // Says why a hand-off failed and shows what the user can copy instead, over the window
    // while it is open, on its own once it has closed.
    static void showToCopy(QWidget* parent, const QString& why, const QString& text);

    bool m_closed = false;
};
