#pragma once

#include "export/embed/EmbedDialog.h"

class Canvas;
class CustomButton;
class CustomCheckBox;
class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TabPanel;
class ToastControl;

// The export of the code as Base64 JPEG text and as HTML that embeds it: a single image
// tag, or a whole page with optional size and block style and, when the user wrote a
// description, detail blocks with it, the code's data and the program's version.
class frmBase64 : public EmbedDialog
{
    Q_OBJECT

public:
    explicit frmBase64(const EmbedExportInput& input, QWidget* parent = nullptr);

    // Opens the window modally for the current code and returns at once; the window
    // deletes itself when it closes.
    static frmBase64* exportCode(QWidget* parent, const EmbedExportInput& input = {});

    QGroupBox* GroupBox1 = nullptr;
    Canvas* Canvas1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* TextField1 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QLabel* Label5 = nullptr;
    TabPanel* TabPanel1 = nullptr;
    QPlainTextEdit* TextArea1 = nullptr;
    PictureButton* btnKopierenBase64 = nullptr;
    PictureButton* btnKopierenHTML = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblWarning = nullptr;
    CustomCheckBox* CheckBox1 = nullptr;
    CustomCheckBox* CheckBox2 = nullptr;
    CustomCheckBox* CheckBox3 = nullptr;
    PictureButton* Button2 = nullptr;
    PictureButton* BevelButton1 = nullptr;
    CustomButton* Button1 = nullptr;
    ToastControl* NotificationProvider1 = nullptr;
    CustomButton* btnHilfeExportB64 = nullptr;

    // The HTML code and the user's description (text areas that show HTML).
    QPlainTextEdit* TextArea2() const { return m_html; }
    QPlainTextEdit* HTMLbeschreibung() const { return m_description; }

    void TextField1_TextChanged();
    void CheckBox1_ValueChanged();
    void CheckBox2_ValueChanged(CustomCheckBox* sender);
    void btnKopierenBase64_Pressed();
    void btnKopierenHTML_Pressed();
    void Button2_Pressed();
    void BevelButton1_Pressed();
    void btnHilfeExportB64_Pressed();

protected:
    void snapshotTaken() override;

private:
    void CreateControls();
    void Event_Opening();
    // The warning that the size typed is larger than the picture: after every change of
    // the size and every new picture.
    void showSizeWarning();

    QPlainTextEdit* m_html = nullptr;
    QPlainTextEdit* m_description = nullptr;
    // The texts of the page last made that lost a character on the way in.
    QStringList m_htmlLeftOut;
};
