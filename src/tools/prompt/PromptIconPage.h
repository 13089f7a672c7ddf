#pragma once

#include "tools/prompt/PromptPage.h"
#include "tools/prompt/PromptTemplates.h"

class CustomCheckBox;
class PictureButton;
class QComboBox;
class QLabel;

// The icon page: style, colour and form of the background and a symbol or an emoji for an
// icon to place inside the code.
class PromptIconPage : public PromptPage
{
    Q_OBJECT

public:
    explicit PromptIconPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

    QPlainTextEdit* promptArea() const override { return txtPrompt; }
    void buildPrompt() override;
    PromptTemplates::IconChoices choices() const;

    Canvas* canHelpPrompt = nullptr;
    QLabel* lblSymbol = nullptr;
    QComboBox* popSymbol = nullptr;
    QLabel* lblEmoji = nullptr;
    QComboBox* popSmiley = nullptr;
    QPlainTextEdit* txtPrompt = nullptr;
    QComboBox* popFarbe = nullptr;
    QComboBox* popStil = nullptr;
    QLabel* lblStilrichtung = nullptr;
    QLabel* lblForm = nullptr;
    QComboBox* popForm = nullptr;
    QLabel* lblFarbe = nullptr;
    CustomCheckBox* chkHGtransparent = nullptr;
    CustomCheckBox* chkEmoji = nullptr;
    PictureButton* btnPrompt = nullptr;
    Canvas* canPromptKopieren = nullptr;
    CustomCheckBox* chkNutzungsvereinbarung = nullptr;

    void popSmiley_SelectionChanged(QComboBox* popup);
    void chkEmoji_ValueChanged(CustomCheckBox* box);
    void btnPrompt_Pressed(PictureButton* button);

protected:
    void retranslateUi() override;
};
