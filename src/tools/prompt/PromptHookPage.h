#pragma once

#include "tools/prompt/PromptPage.h"
#include "tools/prompt/PromptTemplates.h"

class CustomCheckBox;
class PictureButton;
class QComboBox;
class QLabel;
class QLineEdit;

// The hook-text page: a short text of the user's becomes a request for an advertising line
// (or several) to print above or below the code, with its length, language and style rules.
class PromptHookPage : public PromptPage
{
    Q_OBJECT

public:
    explicit PromptHookPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

    QPlainTextEdit* promptArea() const override { return txtPrompt1; }
    void buildPrompt() override;
    PromptTemplates::HookChoices choices() const;

    CustomCheckBox* chkNoEmoji = nullptr;
    Canvas* canPromptKopieren1 = nullptr;
    PictureButton* btnPrompt1 = nullptr;
    QPlainTextEdit* txtPrompt1 = nullptr;
    Canvas* canHelpPrompt1 = nullptr;
    CustomCheckBox* chkNoSonderzeichen = nullptr;
    CustomCheckBox* chkNoAbk = nullptr;
    CustomCheckBox* chkAussprache = nullptr;
    CustomCheckBox* chkNoHashtag = nullptr;
    QLineEdit* txtHook = nullptr;
    QLabel* lblKIPEingabe = nullptr;
    QLabel* lblKIPSprache = nullptr;
    QComboBox* popSprache = nullptr;
    QComboBox* popZahlORWort = nullptr;
    QComboBox* popAnzahl = nullptr;
    QLabel* lblKIPverwende = nullptr;
    CustomCheckBox* chkWortwahl = nullptr;
    CustomCheckBox* chkVarianten = nullptr;
    QComboBox* popAnzahlVariationen = nullptr;

    void btnPrompt1_Pressed(PictureButton* button);
    void chkVarianten_ValueChanged(CustomCheckBox* box);

protected:
    void retranslateUi() override;
};
