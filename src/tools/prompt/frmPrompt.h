#pragma once

#include <QPointer>
#include <QUrl>

#include "tools/prompt/AiChatServices.h"
#include "tools/url/UrlToolDialog.h"

class Canvas;
class CustomButton;
class PagePanel;
class PictureButton;
class PromptCanvasPage;
class PromptHookPage;
class PromptIconPage;
class PromptPage;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class RaziduzoSettings;
class ToastControl;

// The prompt builder: a start page that offers three kinds of prompt for an AI service (an
// icon for the middle of the code, an advertising line beside it, a background canvas) and a
// page for each. A prompt leaves the window only through the clipboard or, after the user's
// consent, in the address of an AI chat page that the browser opens. Nothing is kept when
// the window closes.
//
// The frame (header, start page, bottom bar) is this class; each prompt page is a class of
// its own that owns its controls: `txtHook` is hookPage()->txtHook, `txtPrompt2` is
// canvasPage()->txtPrompt2, and so on.
class frmPrompt : public UrlToolDialog
{
    Q_OBJECT

public:
    enum Page { IconPage = 0, HookPage = 1, CanvasPage = 2, StartPage = 3 };

    // The open window, or a new one in its design state (icon page) when none is open. The
    // settings store gives the hosts of the help site and of the AI chat pages.
    static frmPrompt* instance(RaziduzoSettings* settings = nullptr);
    // The openers of the main window; each shows the window modal and returns at once.
    // The logo tab: the icon page.
    static frmPrompt* openOnIcons(RaziduzoSettings* settings);
    // The text-line tab: the hook-text page with the text line, trimmed, as the user's text.
    static frmPrompt* openOnHook(RaziduzoSettings* settings, const QString& textLine);
    // The toolbar: the start page.
    static frmPrompt* openOnStart(RaziduzoSettings* settings);

    QUrl helpPage() const;

    PromptIconPage* iconPage() const { return m_icon; }
    PromptHookPage* hookPage() const { return m_hook; }
    PromptCanvasPage* canvasPage() const { return m_canvas; }
    // The prompt page shown; nullptr on the start page.
    PromptPage* shownPromptPage() const;

    // Put a text in place of the selection, or at the caret, and leave the caret after it.
    static void InsertAtCursorTXTAREA(QPlainTextEdit* area, const QString& text);
    static void InsertAtCursorTXT(QLineEdit* field, const QString& text);

    CustomButton* btnClose = nullptr;
    ToastControl* NotificationProvider1 = nullptr;
    PagePanel* PagePanel1 = nullptr;
    QLabel* lblTextMenu = nullptr;
    PictureButton* btnPGlogo = nullptr;
    PictureButton* btnPGtext = nullptr;
    PictureButton* btnPGleinwand = nullptr;
    Canvas* Canvas1 = nullptr;
    Canvas* canHeader = nullptr;
    Canvas* canHeaderIcon = nullptr;
    QLabel* lblHeaderTitel = nullptr;
    QLabel* lblHeaderText = nullptr;
    CustomButton* btnChatGPT = nullptr;
    CustomButton* btnCopilot = nullptr;
    CustomButton* btnGenerator = nullptr;

    void btnClose_Pressed(CustomButton* button);
    void btnPGlogo_Pressed(PictureButton* button);
    void btnPGtext_Pressed(PictureButton* button);
    void btnPGleinwand_Pressed(PictureButton* button);
    void btnPGlogo_MouseEnter(PictureButton* button);
    void btnPGlogo_MouseExit(PictureButton* button);
    void canHeader_Paint(QPainter* g);
    void btnChatGPT_Pressed(CustomButton* button);
    void btnCopilot_Pressed(CustomButton* button);
    void btnGenerator_Pressed(CustomButton* button);

protected:
    void retranslateUi() override;

private:
    explicit frmPrompt(RaziduzoSettings* settings);
    template <typename>
    friend class SingleWindow;

    void CreateControls();
    void connectPage(PromptPage* page);
    void showPromptPage(Page page);
    void setChatButtonsEnabled(bool enabled);
    void copyPrompt(const QString& prompt);
    void toast(int kind, const QString& title, const QString& message);
    void handOff(AiChatServices::Service service);
    void openOrReport(const QUrl& address);

    QPointer<RaziduzoSettings> m_settings;
    PromptIconPage* m_icon = nullptr;
    PromptHookPage* m_hook = nullptr;
    PromptCanvasPage* m_canvas = nullptr;
};
