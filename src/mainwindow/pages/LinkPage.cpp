#include "mainwindow/pages/LinkPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "mainwindow/pages/PageRows.h"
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
void LinkPage::txtLinks_TextChanged(QLineEdit*) {}
void LinkPage::lblLinkanzahl_Opening(QLabel*) {}
bool LinkPage::canEinfLinks_MouseDown(Canvas*, int, int) { return false; }
void LinkPage::canEinfLinks_MouseEnter(Canvas*) {}
bool LinkPage::canLinkliste_MouseDown(Canvas*, int, int) { return false; }
void LinkPage::canLinkliste_MouseEnter(Canvas*) {}
bool LinkPage::pbKuerzen_MouseDown(Canvas*, int, int) { return false; }
void LinkPage::pbKuerzen_MouseEnter(Canvas*) {}
bool LinkPage::pbLinktest_MouseDown(Canvas*, int, int) { return false; }
void LinkPage::pbLinktest_MouseEnter(Canvas*) {}
