#include "mainwindow/pages/LinkPage.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "app/App.h"
#include "generation/content/LinkCheck.h"
#include "mainwindow/pages/FormActions.h"
#include "mainwindow/pages/PageRows.h"
#include "platform/Platform.h"
#include "widgets/ToastControl.h"
#include "widgets/BoundedTextArea.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/DateControl.h"
#include "widgets/PictureButton.h"
#include "widgets/RaziduzoHTMLLabel.h"
#include "widgets/TimeControl.h"

using namespace ControlTable;
using namespace PageRows;

namespace {

// The link templates; rows 1 and 26 are services named by their own web host.
const QStringList kLinkTemplates = {
    "about.me", "Amazon Wunschliste", "App im Google Play™ Store", "Bluesky mit eigener Domain",
    "Bluesky Profil-Link", "DHL Sendungsverfolgung", "DPD Tracking", "E-Mail", "Einzeiliger Text",
    "Entwicklerprofil Google Play™", "Facebook", "Facebook Messenger", "Facetime", "Flickr Profil",
    "GitHub", "GitLab Profil", "GLS Sendungsverfolgung", "Google Bewertung (Direktlink)",
    "HERMES Sendungsverfolgung", "imgbb Profil", "imgur Profil", "Instagram", "Internet",
    "Koordinaten (Latitude/Longitude)", "LinkedIn Profil", "Listed.to Blog", "Mastodon",
    "Microsoft Teams (Link zu einem Chat)", "Mixcloud", "Pinterest Profil",
    "Signal Messenger Nachricht an", "SMS", "SoundCloud", "Telefonnummer", "Telegram Messenger",
    "Threads Profil", "Threema-ID", "TikTok Profil", "Tumblr", "Viber Chatbot", "Vimeo",
    "WhatsApp an Nummer", "WhatsApp Benutzername", "WhatsApp Channel", "WhatsApp Nachrichtentext",
    "X ehemals Twitter", "YouTube Channel", "YouTube User", "YouTube Video"};
constexpr int kLinkTemplateInternet = 22;

} // namespace

LinkPage::LinkPage(QWidget* parent)
    : ContentPage(parent)
{
}

void LinkPage::createControls(QWidget* root)
{
    using P = LinkPage;
    build(*this, root, {
        ctl(&P::cmbLinks, "cmbLinks", here, 43, 510, 185, 22, L | T)
            .editable().rows(kLinkTemplates, kLinkTemplateInternet).tabIndex(0)
            .with([](QComboBox* c) { c->setCompleter(nullptr); })
            .on(&QComboBox::currentIndexChanged, &P::cmbLinks_SelectionChanged),
        ctl(&P::txtLinks, "txtLinks", here, 240, 510, 462, 22, L | T | R)
            .background(kWhite).textColor(kBlack).tabIndex(1)
            .on(&QLineEdit::textChanged, &P::txtLinks_TextChanged),
        ctl(&P::lblHilfstextLink, "lblHilfstextLink", here, 43, 544, 765, 115, L | T | R | B)
            .with([](RaziduzoHTMLLabel* l) {
                l->setText(QStringLiteral("<b>Hilfstext</b>"));
                l->setTextAlign(RaziduzoHTMLLabel::AlignLeft);
                l->setTextAlignVertical(RaziduzoHTMLLabel::Top);
                l->setLineSpacing(1.25);
                l->setCharacterSpacing(1.0);
                l->setLinkColor(QColor(0, 0, 255));
            }),
        label(&P::lblLinkanzahl, "lblLinkanzahl", here, 43, 494, 185, 15, L | T, 4,
              PagesData::CounterGrey)
            .text("x Vorlagen verfügbar")
            .font(8)
            .align(Qt::AlignHCenter)
            .onOpening(&P::lblLinkanzahl_Opening),
        icon(&P::canEinfLinks, "canEinfLinks", here, 714, 512, T | R, 7, "ClipboardCheck")
            .tooltip("URL/Link aus der Zwischenablage einfügen.")
            .onMouseDown(&P::canEinfLinks_MouseDown)
            .onMouseEnter(&P::canEinfLinks_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
        icon(&P::canLinkliste, "canLinkliste", here, 740, 512, T | R, 8, "gpt_linkliste")
            .tooltip("URL/Link speichern")
            .onMouseDown(&P::canLinkliste_MouseDown)
            .onMouseEnter(&P::canLinkliste_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
        icon(&P::pbKuerzen, "pbKuerzen", here, 766, 512, T | R, 9, "gpt_linkkurz")
            .onMouseDown(&P::pbKuerzen_MouseDown)
            .onMouseEnter(&P::pbKuerzen_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
        icon(&P::pbLinktest, "pbLinktest", here, 792, 512, T | R, 10, "externallink2x")
            .onMouseDown(&P::pbLinktest_MouseDown)
            .onMouseEnter(&P::pbLinktest_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
    });
}

void LinkPage::cmbLinks_SelectionChanged(QComboBox*, int) {}

// The link is the payload, at every change.
void LinkPage::txtLinks_TextChanged(QLineEdit* sender)
{
    FormActions::writePayload(sender->text());
}

void LinkPage::lblLinkanzahl_Opening(QLabel*) {}

bool LinkPage::canEinfLinks_MouseDown(Canvas*, int, int)
{
    Platform::instance().playSound(QStringLiteral("vlnr_slowswoosh.mp3"));
    // A clipboard without text empties the field, and so the payload.
    txtLinks->setText(QGuiApplication::clipboard()->text());
    txtLinks->setCursorPosition(int(txtLinks->text().size()));
    txtLinks->setFocus();
    return true;
}

void LinkPage::canEinfLinks_MouseEnter(Canvas* sender)
{
    FormActions::pointWithTip(sender, {tr("Link aus der Zwischenablage einfügen."),
                                       QStringLiteral("Paste link from the clipboard.")});
}

bool LinkPage::canLinkliste_MouseDown(Canvas*, int, int)
{
    // The saved-links window takes the link from the link field when it opens.
    App::OpenWindow(QStringLiteral("frmLinksverwaltung"));
    return true;
}

void LinkPage::canLinkliste_MouseEnter(Canvas* sender)
{
    FormActions::pointWithTip(sender, {tr("Linkliste speichern/öffnen."), QStringLiteral("Save/open link list.")});
}

bool LinkPage::pbKuerzen_MouseDown(Canvas*, int, int)
{
    const QString link = txtLinks->text();
    if (!LinkCheck::worthShortening(link)) {
        FormActions::toast(ToastControl::Warning, LinkCheck::tooShortTitle(), LinkCheck::tooShortMessage(link.size()));
        return true;
    }
    // The shortener takes the link from the link field and writes the short one back there.
    App::OpenWindow(QStringLiteral("frmShorter"));
    return true;
}

void LinkPage::pbKuerzen_MouseEnter(Canvas* sender)
{
    FormActions::pointWithTip(sender, {tr("Link kürzen."), QStringLiteral("Shorten link.")});
}

bool LinkPage::pbLinktest_MouseDown(Canvas*, int, int)
{
    FormActions::openTestLink(txtLinks->text());
    return true;
}

void LinkPage::pbLinktest_MouseEnter(Canvas* sender)
{
    FormActions::pointWithTip(sender, {tr("Link im Browser öffnen."), QStringLiteral("Open link in browser.")});
}
