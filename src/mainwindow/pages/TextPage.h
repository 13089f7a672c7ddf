#pragma once

#include "mainwindow/pages/ContentPage.h"

class CustomButton;
class CustomCheckBox;
class QLabel;
class QPlainTextEdit;

// "Text": the payload as free text, the first page of the input tab.
class TextPage : public ContentPage
{
    Q_OBJECT

public:
    explicit TextPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

    // The area that holds the code's payload.
    QPlainTextEdit* payloadArea() const { return TextArea1; }
    // The payload as typed: a no-break space or a line separator stays what it is.
    static QString rawPayload(const QPlainTextEdit* area);
    // What the payload area makes of `text` put into it: every kind of line end becomes LF.
    static QString asTyped(const QString& text);
    // The keyboard focus in the payload area, with the caret after its last character.
    void focusAtEnd();
    // True while the payload is taken over as the text line.
    bool takesOverPayload() const;

signals:
    // The user (or the program) changed the payload; the code's model has it already.
    void payloadChanged(const QString& payload);
    // The box that takes the payload over as the text line was switched.
    void takeOverSwitched(bool on);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool m_typing = false; // the area itself is handing the model its text
    QLabel* txtZeichen = nullptr;
    QPlainTextEdit* TextArea1 = nullptr; // the payload
    CustomButton* PushButton1 = nullptr; // empties the payload
    CustomButton* pbVorlesen = nullptr;
    CustomButton* pbVorlesen1 = nullptr; // imports a text file
    CustomCheckBox* chkWerbetextUebernehmen = nullptr;

    // Counts the payload, enables the clear and read-aloud buttons while there is one, and
    // hands it to the code's model.
    void TextArea1_TextChanged(QPlainTextEdit* sender);
    // The area shows the payload the code's model was given elsewhere.
    void Code_PayloadSet(const QString& payload);
    void showCount(const QString& payload);
    void enableButtons(bool any);
    void chkWerbetextUebernehmen_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void pbVorlesen1_MouseEnter(CustomButton* sender);
    void pbVorlesen1_Pressed(CustomButton* sender);
    void pbVorlesen_Pressed(CustomButton* sender);
    void PushButton1_Pressed(CustomButton* sender);
};
