#pragma once

#include "tools/url/UrlToolDialog.h"

class Canvas;
class CustomButton;
class QKeyEvent;
class QLabel;
class QLineEdit;

// The small dialog in which the link that the URL shortener is about to shorten is typed
// or edited. Its opener takes it from instance(), puts the link into txtURL and shows it
// (showModal). "Übernehmen" hands the field's text, unchanged, to whoever listens to
// Applied and closes the dialog; "Abbrechen", Esc and the close box close it and hand
// nothing over. The icon beside the field tries the link in the browser.
class frmShorterURL : public UrlToolDialog
{
    Q_OBJECT

public:
    // The open dialog, or a new one when none is open.
    static frmShorterURL* instance();

    QLineEdit* txtURL = nullptr;
    Canvas* canShow = nullptr;
    QLabel* Label1 = nullptr;
    CustomButton* Button1 = nullptr; // Abbrechen
    CustomButton* Button2 = nullptr; // Übernehmen

    bool txtURL_KeyDown(QLineEdit* control, QKeyEvent* key);
    bool canShow_MouseDown(Canvas* control, int x, int y);
    void Button1_Pressed(CustomButton* control);
    void Button2_Pressed(CustomButton* control);

signals:
    // The text of txtURL as it stands, at Apply.
    void Applied(const QString& url);

protected:
    void retranslateUi() override;

private:
    frmShorterURL();
    template <typename>
    friend class SingleWindow;
    void CreateControls();
};
