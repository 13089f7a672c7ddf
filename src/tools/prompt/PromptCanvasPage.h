#pragma once

#include "tools/prompt/PromptPage.h"
#include "tools/prompt/PromptTemplates.h"

class CustomCheckBox;
class PictureButton;
class QComboBox;
class QLabel;
class QLineEdit;

// The canvas page: a square background picture whose middle stays free for the code, in a
// style, a main colour and a colour harmony, with what the picture shows.
class PromptCanvasPage : public PromptPage
{
    Q_OBJECT

public:
    explicit PromptCanvasPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

    QPlainTextEdit* promptArea() const override { return txtPrompt2; }
    void buildPrompt() override;
    PromptTemplates::CanvasChoices choices() const;

    QLabel* lblHinweisLeinwand = nullptr;
    QComboBox* popFarbe2 = nullptr;
    QComboBox* popStil2 = nullptr;
    QLabel* lblStilrichtung1 = nullptr;
    QLabel* lblFarbe1 = nullptr;
    QLineEdit* txtBeschLeinwand = nullptr;
    QLabel* lblKIPEingabe1 = nullptr;
    CustomCheckBox* chkNutzungsver_Leinwand = nullptr;
    PictureButton* btnPrompt2 = nullptr;
    Canvas* canLeinwandKopieren = nullptr;
    Canvas* canHelpPrompt2 = nullptr;
    QPlainTextEdit* txtPrompt2 = nullptr;
    QComboBox* popFarbkonzept = nullptr;
    QLabel* lblFarbe2 = nullptr;

    void btnPrompt2_Pressed(PictureButton* button);

protected:
    void retranslateUi() override;
};
