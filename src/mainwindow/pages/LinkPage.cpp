#include "mainwindow/pages/LinkPage.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "app/App.h"
#include "app/Language.h"
#include "forms/PageRows.h"
#include "generation/LocalText.h"
#include "generation/content/LinkCheck.h"
#include "generation/content/LinkTemplates.h"
#include "mainwindow/Window1_PagesData.h"
#include "platform/Platform.h"
#include "widgets/ActionBox.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/RaziduzoHTMLLabel.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;
using namespace PageRows;

LinkPage::LinkPage(QWidget* parent)
    : ContentPage(parent)
{
}

void LinkPage::CreateControls(QWidget* root)
{
    using P = LinkPage;
    // clang-format off
    build(*this, root, {
        ctl(&P::cmbLinks, "cmbLinks", here, 43, 510, 185, 22, L | T)
            .name(QT_TR_NOOP("Linkvorlage"))
            .editable().rows(LinkTemplates::rows(), LinkTemplates::internetRow()).tabIndex(0)
            .with([](QComboBox* c) { c->setCompleter(nullptr); })
            // A template replaces the link: only a row taken from the list writes it.
            .with(ActionBox::make)
            .on(&QComboBox::currentIndexChanged, &P::cmbLinks_SelectionChanged),
        ctl(&P::txtLinks, "txtLinks", here, 240, 510, 462, 22, L | T | R)
            .name(QT_TR_NOOP("Link"))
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
            .text(QStringLiteral("x Vorlagen verfügbar"))
            .font(8)
            .align(Qt::AlignHCenter)
            .onOpening(&P::lblLinkanzahl_Opening),
        icon(&P::canEinfLinks, "canEinfLinks", here, 714, 512, T | R, 7, "ClipboardCheck")
            .tooltip(QT_TR_NOOP("URL/Link aus der Zwischenablage einfügen."))
            .name(QT_TR_NOOP("Link aus der Zwischenablage einfügen."))
            .onMouseDown(&P::canEinfLinks_MouseDown)
            .onMouseEnter(&P::canEinfLinks_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
        icon(&P::canLinkliste, "canLinkliste", here, 740, 512, T | R, 8, "gpt_linkliste")
            .tooltip(QT_TR_NOOP("URL/Link speichern"))
            .name(QT_TR_NOOP("Linkliste speichern/öffnen."))
            .onMouseDown(&P::canLinkliste_MouseDown)
            .onMouseEnter(&P::canLinkliste_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
        icon(&P::pbKuerzen, "pbKuerzen", here, 766, 512, T | R, 9, "gpt_linkkurz")
            .tooltip(QT_TR_NOOP("Link kürzen"))
            .onMouseDown(&P::pbKuerzen_MouseDown)
            .onMouseEnter(&P::pbKuerzen_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
        icon(&P::pbLinktest, "pbLinktest", here, 792, 512, T | R, 10, "externallink2x")
            .tooltip(QT_TR_NOOP("Testen"))
            .onMouseDown(&P::pbLinktest_MouseDown)
            .onMouseEnter(&P::pbLinktest_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
    });
    // clang-format on
    connect(cmbLinks, &QComboBox::activated, this,
            [this](int row) { ControlTable::guarded([&] { cmbLinks_Activated(row); }); });
    describeIcons();
}

void LinkPage::describeIcons()
{
    // Their tooltips keep the German design text until the pointer comes; a screen reader
    // hears what it says in the language on show.
    canEinfLinks->setAccessibleDescription(tr("URL/Link aus der Zwischenablage einfügen.", "description"));
    canLinkliste->setAccessibleDescription(tr("URL/Link speichern", "description"));
}

void LinkPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && lblLinkanzahl) {
        showTemplateCount();
        describeIcons();
    }
    ContentPage::changeEvent(event);
}

void LinkPage::cmbLinks_SelectionChanged(QComboBox* sender, int row)
{
    m_appliedRow = row;
    QTimer::singleShot(0, this, [this] { m_appliedRow = -1; });
    applyTemplate(sender->currentText());
}

void LinkPage::cmbLinks_Activated(int row)
{
    if (row == m_appliedRow)
        return;
    applyTemplate(cmbLinks->itemText(row));
}

void LinkPage::applyTemplate(const QString& row)
{
    const LinkTemplate* chosen = LinkTemplates::find(row);
    if (!chosen)
        return;
    pbLinktest->setVisible(chosen->test);
    pbKuerzen->setVisible(chosen->shorten);
    canLinkliste->setVisible(chosen->save);
    txtLinks->setFocus();
    if (chosen->writesLink()) {
        // The write counts as a change also when the field holds the template already, so
        // the payload follows the field in any case.
        if (txtLinks->text() == chosen->link)
            txtLinks_TextChanged(txtLinks);
        else
            ActionBox::replaceText(txtLinks, chosen->link);
        txtLinks->setCursorPosition(int(txtLinks->text().size()));
    }
    const QString help = LinkTemplates::helpText(*chosen, Language::current());
    if (!help.isNull())
        lblHilfstextLink->setText(help);
    if (chosen->row == QLatin1String("WhatsApp Benutzername")) {
        const QStringList notice = {
            tr("Diese Funktion ist im Veltrano bereits implementiert und kann verwendet werden."),
            tr("Da WhatsApp die Unterstützung von Benutzernamen schrittweise bereitstellt, kann es derzeit noch "
               "vorkommen, dass einzelne Benutzernamen nicht wie erwartet reagieren oder noch nicht unterstützt "
               "werden."),
            tr("Bitte testen Sie den erstellten QR-Code daher vor der Verwendung. Sobald Ihr Benutzername von "
               "WhatsApp unterstützt wird, kann die Funktion entsprechend genutzt werden."),
            tr("Verfügbarkeit, Funktionsweise und technische Umsetzung können sich durch Änderungen seitens "
               "WhatsApp jederzeit ändern."),
            tr("(Stand: 15.08.2026)"),
        };
        if (!notice.first().isNull())
            Platform::instance().messageBox(this, QString(), notice.join(QStringLiteral("\n\n")),
                                            Platform::Icon::Information);
    }
}

void LinkPage::takeLink(const QString& link, bool offerShortening)
{
    pbKuerzen->setVisible(offerShortening);
    txtLinks->setFocus();
    txtLinks->setText(link);
    txtLinks->setCursorPosition(int(link.size()));
    resetLongLinkTip();
}

// The link is the payload, at every change; the first long one brings a tip to shorten it.
void LinkPage::txtLinks_TextChanged(QLineEdit* sender)
{
    const QString link = sender->text();
    setPayload(link);
    const qsizetype length = link.size();
    if (!LinkCheck::worthShortening(link) || msgSchonGezeigt)
        return;
    Platform::instance().playSound(QStringLiteral("vlnr_hinweis.mp3"));
    // The English tip has always come as a warning.
    const bool english = Language::current() == QLatin1String("EN");
    toast(english ? ToastControl::Warning : ToastControl::Information, tr("TIPP: Link kürzen"),
          tr("Ihre eingegebene Adresse umfasst min. %1 Zeichen. Sie könnten diese zur besseren Darstellung "
             "kürzen über den Link-Kürzer im Programm.")
              .arg(length));
    msgSchonGezeigt = true;
}

QString LinkPage::link() const
{
    return txtLinks->text();
}

void LinkPage::setLink(const QString& link)
{
    txtLinks->setText(link);
    resetLongLinkTip();
}

void LinkPage::startAddress(const QString& language)
{
    // Any neutral host serves as the example.
    const QString host = QStringLiteral("www.example.com");
    txtLinks->setFocus();
    LocalText{QStringLiteral("Geben Sie nach dem <b>https://</b> eine URL ein, welche direkt nach dem Scannen des "
                             "Codes geöffnet werden soll. <br><br>Beispiel:<br><b>https://")
                  + host + QStringLiteral(" </b>"),
              QStringLiteral("After <b>https://</b>, enter a URL that should be opened directly after scanning the "
                             "code. <br><br>Example:<br><b>https://")
                  + host + QStringLiteral(" </b>")}
        .writeIn(language, [this](const QString& help) { lblHilfstextLink->setText(help); });
    // Row 22 is the plain web address ("Internet").
    if (cmbLinks->count() > 22)
        cmbLinks->setCurrentIndex(22);
    pbLinktest->setVisible(true);
    pbKuerzen->setVisible(true);
    txtLinks->setFocus();
    txtLinks->setText(QStringLiteral("https://"));
    txtLinks->setCursorPosition(int(txtLinks->text().size()));
    resetLongLinkTip();
}

void LinkPage::lblLinkanzahl_Opening(QLabel*)
{
    showTemplateCount();
}

void LinkPage::showTemplateCount()
{
    lblLinkanzahl->setText(tr("%1 Vorlagen verfügbar").arg(cmbLinks->count()));
}

bool LinkPage::canEinfLinks_MouseDown(Canvas*, int, int)
{
    Platform::instance().playSound(QStringLiteral("vlnr_slowswoosh.mp3"));
    // A clipboard without text empties the field, and so the payload.
    txtLinks->setText(QGuiApplication::clipboard()->text());
    txtLinks->setCursorPosition(int(txtLinks->text().size()));
    txtLinks->setFocus();
    resetLongLinkTip();
    return true;
}

void LinkPage::canEinfLinks_MouseEnter(Canvas* sender)
{
    pointWithTip(sender, tr("Link aus der Zwischenablage einfügen."));
}

bool LinkPage::canLinkliste_MouseDown(Canvas*, int, int)
{
    // The saved-links window takes the link from the link field when it opens.
    App::OpenWindow(QStringLiteral("frmLinksverwaltungMitLink"));
    return true;
}

void LinkPage::canLinkliste_MouseEnter(Canvas* sender)
{
    pointWithTip(sender, tr("Linkliste speichern/öffnen."));
}

bool LinkPage::pbKuerzen_MouseDown(Canvas*, int, int)
{
    const QString link = txtLinks->text();
    if (!LinkCheck::worthShortening(link)) {
        toast(ToastControl::Warning, LinkCheck::tooShortTitle(), LinkCheck::tooShortMessage(link.size()));
        return true;
    }
    // The shortener takes the link from the link field and writes the short one back there.
    App::OpenWindow(QStringLiteral("frmShorter"));
    return true;
}

void LinkPage::pbKuerzen_MouseEnter(Canvas* sender)
{
    pointWithTip(sender, tr("Link kürzen."));
}

bool LinkPage::pbLinktest_MouseDown(Canvas*, int, int)
{
    const QUrl url = LinkTemplates::openable(txtLinks->text());
    if (!url.isValid()) {
        toast(ToastControl::Warning, tr("Link nicht geöffnet"),
              tr("Geöffnet werden nur Web- und E-Mail-Adressen (http, https, mailto) und die Adressen der "
                 "Vorlagen (tel, SMSTO, facetime, market, viber, whatsapp)."));
        return true;
    }
    Platform::openLink(url, Platform::LinkSchemes::LinkTemplates, this);
    return true;
}

void LinkPage::pbLinktest_MouseEnter(Canvas* sender)
{
    pointWithTip(sender, tr("Link im Browser öffnen."));
}
