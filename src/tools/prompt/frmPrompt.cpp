/*
 * Builds the prompt window (header, four panels, bottom bar) and carries a finished prompt from a
 * page to the clipboard or to an AI chat page in the browser. The openers pick the panel on the
 * shared window and then show it. The prompt pages know nothing of the frame's buttons: they send
 * signals, which connectPage ties to the chat buttons, the clipboard and the help link. Both chat
 * buttons run through handOff, which reads the shown page's prompt, copies it, asks for consent
 * and leaves the opening to openOrReport.
 */
#include "tools/prompt/frmPrompt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include "app/App.h"
#include "assets/Assets.h"
#include "forms/ControlTable.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "settings/ServiceAddresses.h"
#include "tools/editor/SingleWindow.h"
#include "tools/prompt/PromptCanvasPage.h"
#include "tools/prompt/PromptHookPage.h"
#include "tools/prompt/PromptIconPage.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/InsertAtCaret.h"
#include "widgets/PagePanel.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;

namespace {

const QColor kHeaderText(204, 204, 204);
const QString kHelpPath = QStringLiteral("/VLNR/Künstliche-Intelligenz-\u2013-ganz-ohne-A");

void picture(Canvas* canvas, const char* name)
{
    canvas->setBackdrop(Assets::picture(QString::fromLatin1(name)).image());
}

void headerLabel(QLabel* label)
{
    // By default a QLabel guesses whether its text is rich text; with PlainText a "<" in a
    // translated caption is shown as typed.
    label->setTextFormat(Qt::PlainText);
}

void startLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
}

void pushButton(CustomButton* button)
{
    // Push buttons in a Qt dialog are auto-default, so Enter could press one while the user is in
    // another control.
    button->setAutoDefault(false);
}

// The kinds of prompt read like list entries: picture and caption at the left.
void kindButton(PictureButton* button, const char* icon)
{
    button->setIconImage(Assets::picture(QString::fromLatin1(icon)).image());
    button->setAutoDefault(false);
    button->setSideLayout(10, 10);
}

} // namespace

frmPrompt::frmPrompt(RaziduzoSettings* settings)
    : UrlToolDialog("frmPrompt", QSize(676, 400))
    , m_settings(settings)
{
    // The controls come first: retranslateUi writes through their pointers, which are null until
    // CreateControls has run.
    CreateControls();
    retranslateUi();
}

frmPrompt* frmPrompt::instance(RaziduzoSettings* settings)
{
    return SingleWindow<frmPrompt>::instance(settings);
}

frmPrompt* frmPrompt::openOnIcons(RaziduzoSettings* settings)
{
    frmPrompt* window = instance(settings);
    window->PagePanel1->setSelectedPanelIndex(IconPage);
    window->showModal();
    return window;
}

frmPrompt* frmPrompt::openOnHook(RaziduzoSettings* settings, const QString& textLine)
{
    frmPrompt* window = instance(settings);
    window->PagePanel1->setSelectedPanelIndex(HookPage);
    // Replaces what a window that is already open has in the field; a line of blanks leaves it
    // empty.
    window->m_hook->txtHook->setText(textLine.trimmed());
    window->showModal();
    // This reaches the visible window because showModal returns at once instead of waiting for the
    // window to close.
    window->m_hook->txtHook->setFocus();
    return window;
}

frmPrompt* frmPrompt::openOnStart(RaziduzoSettings* settings)
{
    frmPrompt* window = instance(settings);
    // The button leads to the start page, so it is off there; showPromptPage turns it on again
    // when the user picks a kind of prompt.
    window->btnGenerator->setEnabled(false);
    window->PagePanel1->setSelectedPanelIndex(StartPage);
    window->showModal();
    return window;
}

QUrl frmPrompt::helpPage() const
{
    return ServiceAddresses::httpsPage(m_settings, ServiceAddresses::HelpHost, kHelpPath);
}

// Maps the panel index to the page that CreateControls placed there: index 1 gives m_hook, index 3
// (StartPage) gives nullptr. A further prompt page needs a case here too, or handOff would find no
// prompt on it.
PromptPage* frmPrompt::shownPromptPage() const
{
    switch (PagePanel1->SelectedPanelIndex()) {
    case IconPage:
        return m_icon;
    case HookPage:
        return m_hook;
    case CanvasPage:
        return m_canvas;
    default:
        return nullptr;
    }
}

void frmPrompt::InsertAtCursorTXTAREA(QPlainTextEdit* area, const QString& text)
{
    InsertAtCaret::intoArea(area, text);
}

void frmPrompt::InsertAtCursorTXT(QLineEdit* field, const QString& text)
{
    InsertAtCaret::intoField(field, text);
}

// Order matters: PagePanel1 must exist before the pages and the start page's controls can go into
// it, and canHeader before the labels inside it. Connections and tab order follow once everything
// is built.
void frmPrompt::CreateControls()
{
    using W = frmPrompt;
    // clang-format off
    build(*this, this, {
        ctl(&W::btnClose, "btnClose", content, 20, 358, 139, 22, L | B)
            .tabIndex(0)
            .with(pushButton)
            .on(&QAbstractButton::clicked, &W::btnClose_Pressed)
            .onKeyDown(&W::closesOnEsc),
        ctl(&W::NotificationProvider1, "NotificationProvider1"),
        ctl(&W::PagePanel1, "PagePanel1", content, 0, 85, 676, 261, L | T | R | B)
            .tabIndex(13)
            .with([](PagePanel* panel) {
                // Page and setSelectedPanelIndex count panels from 0, the control rows below from
                // 1: StartPage is 3, and its controls are placed with in(&W::PagePanel1, 4).
                panel->setPanelCount(4);
                panel->setSelectedPanelIndex(IconPage);
                // The panel is only a container; Tab passes over it to the controls inside.
                panel->setFocusPolicy(Qt::NoFocus);
            })
            .onKeyDown(&W::closesOnEsc),
    });
    // clang-format on

    m_icon = new PromptIconPage(PagePanel1);
    m_icon->takePlace(PagePanel1, IconPage);
    m_icon->CreateControls(this);
    m_hook = new PromptHookPage(PagePanel1);
    m_hook->takePlace(PagePanel1, HookPage);
    m_hook->CreateControls(this);

    // clang-format off
    build(*this, this, {
        ctl(&W::lblTextMenu, "lblTextMenu", in(&W::PagePanel1, 4), 20, 89, 636, 20, L | T)
            .tabIndex(0)
            .with(startLabel)
            .textColor(Qt::black),
        ctl(&W::btnPGlogo, "btnPGlogo", in(&W::PagePanel1, 4), 20, 129, 413, 60, L | T)
            .tabIndex(1)
            .with([](PictureButton* button) { kindButton(button, "prompt1_ai"); })
            .on(&QAbstractButton::clicked, &W::btnPGlogo_Pressed)
            .onMouseEnter(&W::btnPGlogo_MouseEnter)
            .onMouseExit(&W::btnPGlogo_MouseExit)
            .onKeyDown(&W::closesOnEsc),
        ctl(&W::btnPGtext, "btnPGtext", in(&W::PagePanel1, 4), 20, 201, 413, 60, L | T)
            .tabIndex(2)
            .with([](PictureButton* button) { kindButton(button, "prompt2_ai"); })
            .on(&QAbstractButton::clicked, &W::btnPGtext_Pressed)
            .onMouseEnter(&W::btnPGlogo_MouseEnter)
            .onMouseExit(&W::btnPGlogo_MouseExit)
            .onKeyDown(&W::closesOnEsc),
        ctl(&W::btnPGleinwand, "btnPGleinwand", in(&W::PagePanel1, 4), 20, 273, 413, 60, L | T)
            .tabIndex(3)
            .with([](PictureButton* button) { kindButton(button, "prompt3_ai"); })
            .on(&QAbstractButton::clicked, &W::btnPGleinwand_Pressed)
            .onMouseEnter(&W::btnPGlogo_MouseEnter)
            .onMouseExit(&W::btnPGlogo_MouseExit)
            .onKeyDown(&W::closesOnEsc),
        ctl(&W::Canvas1, "Canvas1", in(&W::PagePanel1, 4), 456, 129, 200, 200, L | T)
            .tabIndex(4)
            .with([](Canvas* canvas) { picture(canvas, "pg_dialog_ai"); }),
    });
    // clang-format on

    m_canvas = new PromptCanvasPage(PagePanel1);
    m_canvas->takePlace(PagePanel1, CanvasPage);
    m_canvas->CreateControls(this);

    // clang-format off
    build(*this, this, {
        ctl(&W::canHeader, "canHeader", content, 0, 0, 676, 85, L | T | R).tabIndex(14),
        ctl(&W::canHeaderIcon, "canHeaderIcon", in(&W::canHeader), 10, 7, 70, 70, L | T)
            .tabIndex(0)
            .with([](Canvas* canvas) { picture(canvas, "prompt_ki"); }),
        ctl(&W::lblHeaderTitel, "lblHeaderTitel", in(&W::canHeader), 92, 5, 564, 20, L | T | R)
            .tabIndex(1)
            .with(headerLabel)
            .font(0, Bold)
            .textColor(kHeaderText),
        ctl(&W::lblHeaderText, "lblHeaderText", in(&W::canHeader), 92, 26, 564, 55, L | T | R)
            .tabIndex(2)
            .with(headerLabel)
            .multiline()
            .textColor(kHeaderText),
        ctl(&W::btnChatGPT, "btnChatGPT", content, 546, 358, 110, 22, R | B)
            .tabIndex(15)
            .with(pushButton)
            .text(QStringLiteral("ChatGPT"))
            .disabled()
            .on(&QAbstractButton::clicked, &W::btnChatGPT_Pressed)
            .onKeyDown(&W::closesOnEsc),
        ctl(&W::btnCopilot, "btnCopilot", content, 424, 358, 110, 22, R | B)
            .tabIndex(16)
            .with(pushButton)
            .text(QStringLiteral("Copilot"))
            .disabled()
            .on(&QAbstractButton::clicked, &W::btnCopilot_Pressed)
            .onKeyDown(&W::closesOnEsc),
        ctl(&W::btnGenerator, "btnGenerator", content, 171, 358, 139, 22, L | B)
            .tabIndex(17)
            .with(pushButton)
            .on(&QAbstractButton::clicked, &W::btnGenerator_Pressed)
            .onKeyDown(&W::closesOnEsc),
    });
    // clang-format on
    connect(canHeader, &Canvas::Paint, this, &frmPrompt::canHeader_Paint);
    // The casts give the braced list one element type; the three pages are of different classes,
    // and the loop could not deduce a common one.
    for (PromptPage* page :
         {static_cast<PromptPage*>(m_icon), static_cast<PromptPage*>(m_hook), static_cast<PromptPage*>(m_canvas)})
        connectPage(page);
    // The rows are not written in tab order (canHeader has 14 but is built after the start page),
    // so this runs when all of them and the prompt pages exist.
    applyTabOrder(this);
}

// The chat buttons start disabled and are shared by the three pages. promptBuilt can only switch
// them on, while promptPresent passes its own state on and can also switch them off.
void frmPrompt::connectPage(PromptPage* page)
{
    connect(page, &PromptPage::promptBuilt, this, [this] { setChatButtonsEnabled(true); });
    connect(page, &PromptPage::promptPresent, this, &frmPrompt::setChatButtonsEnabled);
    connect(page, &PromptPage::copyRequested, this,
            [this](const QString& prompt) { guarded([&] { copyPrompt(prompt); }); });
    // helpPage is called at each click, not once when the signal is connected.
    connect(page, &PromptPage::helpRequested, this,
            [this] { Platform::openLink(helpPage(), Platform::LinkSchemes::WebPages, this); });
}

// The captions of btnChatGPT and btnCopilot are missing here on purpose: they are names, the same
// in every language, and are set where the buttons are built.
void frmPrompt::retranslateUi()
{
    setWindowTitle(tr("KI Prompt-Generator"));
    btnClose->setText(tr("Schließen"));
    btnGenerator->setText(tr("Prompt-Generator"));
    lblHeaderTitel->setText(tr("KI Prompt-Generator"));
    lblHeaderText->setText(tr("Erstellen Sie hier einen professionellen Prompt, welchen Sie an Ihre bevorzugte KI "
                              "zur Generierung eines Logos/Icons, Hooks oder einer Leinwand übergeben können. Es "
                              "werden keine Daten aus Ihrem QR-Code übertragen!"));
    lblTextMenu->setText(tr("Bitte wählen Sie hier aus, welchen Prompt-Generator Sie benötigen."));
    btnPGlogo->setText(tr("Logos od. Symbole innerhalb des QR-Codes"));
    btnPGtext->setText(tr("Werbetext (Hook), ober- od. unterhalb des QR-Codes"));
    btnPGleinwand->setText(tr("Leinwände für kreative Köpfe"));
}

// The way between pages inside the window. Page values double as panel indexes, so the enum and
// the panels must keep the same order.
void frmPrompt::showPromptPage(Page page)
{
    btnGenerator->setEnabled(page != StartPage);
    PagePanel1->setSelectedPanelIndex(page);
}

void frmPrompt::setChatButtonsEnabled(bool enabled)
{
    btnChatGPT->setEnabled(enabled);
    btnCopilot->setEnabled(enabled);
}

void frmPrompt::btnClose_Pressed(CustomButton*)
{
    close();
}

void frmPrompt::btnPGlogo_Pressed(PictureButton*)
{
    showPromptPage(IconPage);
}

void frmPrompt::btnPGtext_Pressed(PictureButton*)
{
    showPromptPage(HookPage);
}

void frmPrompt::btnPGleinwand_Pressed(PictureButton*)
{
    showPromptPage(CanvasPage);
}

void frmPrompt::btnGenerator_Pressed(CustomButton*)
{
    showPromptPage(StartPage);
}

// Serves all three kind buttons, not only btnPGlogo; the button under the mouse comes in as the
// argument.
void frmPrompt::btnPGlogo_MouseEnter(PictureButton* button)
{
    button->setCursor(Qt::PointingHandCursor);
}

void frmPrompt::btnPGlogo_MouseExit(PictureButton* button)
{
    button->setCursor(Qt::ArrowCursor);
}

void frmPrompt::canHeader_Paint(QPainter* g)
{
    // The size is read at each paint because canHeader is anchored left and right and changes its
    // width with the window.
    paintHeader(*g, canHeader->size());
}

// The kind travels as an int because the header only forward-declares ToastControl, so its nested
// NotifyType cannot be named there; it is cast back below.
void frmPrompt::toast(int kind, const QString& title, const QString& message)
{
    NotificationProvider1->Placement = 1; // bottom left
    const App* app = App::instance();
    // The condition groups as (app && app->settNotifiFull) ? 0 : 300, so the width is also 300
    // when there is no App.
    NotificationProvider1->NotificationWidth = app && app->settNotifiFull ? 0 : 300;
    NotificationProvider1->TimedNotify(ToastControl::NotifyType(kind), title, message, true, 10);
}

// Answers a page's copyRequested. handOff does not come through here: it writes to the clipboard
// itself, without sound or toast, as its own dialog follows.
void frmPrompt::copyPrompt(const QString& prompt)
{
    // An empty prompt would only wipe out what the user has on the clipboard.
    if (prompt.isEmpty()) {
        toast(ToastControl::Warning, tr("Zwischenablage"),
              tr("Es gibt noch keinen Prompt: bitte zuerst einen "
                 "Prompt erstellen."));
        return;
    }
    QGuiApplication::clipboard()->setText(prompt);
    Platform::instance().playSound(QStringLiteral("notification-1.mp3"));
    toast(ToastControl::Success, tr("Zwischenablage"),
          tr("Der generierte Prompt wurde an die Zwischenablage übergeben."));
}

void frmPrompt::btnChatGPT_Pressed(CustomButton*)
{
    handOff(AiChatServices::Service::ChatGPT);
}

void frmPrompt::btnCopilot_Pressed(CustomButton*)
{
    handOff(AiChatServices::Service::Copilot);
}

void frmPrompt::handOff(AiChatServices::Service service)
{
    // The start page has no prompt page, so the pointer may be null; that case and an empty prompt
    // both end in the same refusal, before the clipboard is touched.
    const PromptPage* page = shownPromptPage();
    const QString prompt = page ? page->prompt() : QString();
    if (prompt.isEmpty()) {
        Platform::instance().messageBox(this, windowTitle(), AiChatServices::refusal());
        return;
    }
    // Built from the same string that goes on the clipboard, and before the question, so nothing
    // is read from the page again after the dialog.
    const QUrl address = AiChatServices::chatAddress(service, prompt, m_settings);
    // On the clipboard before the question, so the user can paste it whatever the answer.
    QGuiApplication::clipboard()->setText(prompt);
    const AiChatServices::Consent consent = AiChatServices::consent(service);
    // Only Action opens the chat address. Alternate opens the policy page and ends there, so the
    // user has to press the chat button again to go on; Cancel opens nothing. In each case the
    // prompt is already on the clipboard.
    switch (Platform::instance().messageDialog(this, Platform::Icon::Warning, consent.title, consent.message,
                                               consent.openCaption, consent.policyCaption,
                                               AiChatServices::cancelCaption())) {
    case Platform::Answer::Action:
        openOrReport(address);
        break;
    case Platform::Answer::Alternate:
        openOrReport(AiChatServices::policyPage(service, m_settings));
        break;
    case Platform::Answer::Cancel:
        break;
    }
}

// Used for the chat address and the policy page alike. FullyEncoded keeps the escapes in the text
// shown, so a blank in the query reads "%20" and the address can be pasted as one piece.
void frmPrompt::openOrReport(const QUrl& address)
{
    // The address comes with the message, at once or when the launcher gives up, so the
    // user can open the page by hand.
    Platform::openLink(
        address, Platform::LinkSchemes::WebPages, this,
        [title = windowTitle(), shown = address.toString(QUrl::FullyEncoded)](QWidget* parent) {
            // This may run after openOrReport has returned, so title and address are captured as
            // copies and the window is not captured at all; the parent for the message comes in as
            // the argument.
            Platform::instance().messageBox(
                parent, title,
                AiChatServices::failurePrefix()
                    + QCoreApplication::translate("frmPrompt", "Der Standardbrowser konnte nicht gestartet werden.")
                    + QStringLiteral("\n\n") + shown,
                Platform::Icon::Warning);
        });
}
