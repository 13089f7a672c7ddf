/*
 * Guides the user from a menu page to one of two web services, PDF upload or PDF compression, that
 * run in the browser; no PDF is read or sent here. A menu button turns to a service's page, where
 * ticking the consent box asks for agreement and only then enables the launch button. Launching
 * builds the address from the settings, hands it to the browser and may close the window.
 * CreateControls builds the controls as a table whose handlers feed a few shared steps: showPage
 * for navigation, consentChanged for agreement, and launch and openPage for addresses.
 */
#include "tools/pdftools/frmPDFtools.h"

#include <QLabel>
#include <QPainter>

#include "assets/Assets.h"
#include "forms/ControlTable.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "settings/ServiceAddresses.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PagePanel.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

namespace {

const QColor kHeaderText(204, 204, 204);

// Paths only: the page functions below join them to a host from the settings and, for the two
// tools, to a query.
const QString kUploadPath = QStringLiteral("/tools/zarnik/index.php");
const QString kCompressPath = QStringLiteral("/tools/velmora/index.php");
const QString kHelpPath = QStringLiteral("/VLNR/b/BDBB17A1-05B5-4114-AA51-52450C8EC757/PDF-Upload-und-Komprimierung");
const QString kTermsPath = QStringLiteral(
    "/VLNR/b/2A5D6741-F9B6-4C10-A3FD-33504B9B6400/Nutzungsvereinbarung-PDF-Upload-Die");

// Shared by the titles and the texts of all three pages. A title spans x 20 to 656 and y 89 to
// 118, while the picture begins at x 426 and y 105, so the two overlap in a strip 13 pixels high.
// Plain text keeps Qt from guessing whether a translation is rich text.
void pageLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    // Opaque, so the title band covers the top of the picture beside it.
    label->setAutoFillBackground(true);
}

// Unlike pageLabel this sets no opaque background, because these labels lie on the header that
// canHeader_Paint draws and a filled label would hide part of it.
void headerLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
}

void pictureOf(Canvas* canvas, const char* picture)
{
    canvas->setBackdrop(Assets::picture(QString::fromLatin1(picture)).image());
}

void toolButton(PictureButton* button, const char* icon)
{
    button->setIconImage(Assets::picture(QString::fromLatin1(icon)).image());
    // Qt lets Enter press an auto-default button in a dialog; with this off, Enter elsewhere in
    // the window doesn't turn the page or start a tool.
    button->setAutoDefault(false);
    // The menu and tool buttons read like list entries: icon and caption at the left.
    button->setSideLayout(10, 10);
}

void helpButton(PictureButton* button)
{
    button->setIconImage(Assets::picture(QStringLiteral("questionmark2x")).image());
    button->setAutoDefault(false);
    button->setSideLayout(5, 5, Qt::AlignRight);
}

void pushButton(CustomButton* button)
{
    button->setAutoDefault(false);
}

} // namespace

// The size fits the coordinates in CreateControls: btnClose ends at x 541 + 115 = 656 and y 400 +
// 22 = 422, which leaves 20 pixels to the right and bottom edges. Change both together.
frmPDFtools::frmPDFtools(RaziduzoSettings* settings)
    : UrlToolDialog("frmPDFtools", QSize(676, 442))
    , m_settings(settings)
{
    CreateControls();
    // Must follow CreateControls, since it writes through the control pointers that the table
    // fills.
    retranslateUi();
}

frmPDFtools* frmPDFtools::instance(RaziduzoSettings* settings)
{
    return SingleWindow<frmPDFtools>::instance(settings);
}

// The window may already exist and stand on another page, so it is put back to the menu before it
// shows.
void frmPDFtools::open(RaziduzoSettings* settings)
{
    frmPDFtools* window = instance(settings);
    // The table creates this button enabled, and the menu page has nothing to go back to.
    window->btnHauptmenue->setEnabled(false);
    window->PagePanel1->setSelectedPanelIndex(MenuPage);
    window->showModal();
}

// The tools are on the product web host, help and terms on the help host. Each of the four page
// functions builds its address anew from m_settings when called; this class keeps no copy.
QUrl frmPDFtools::uploadPage() const
{
    return ServiceAddresses::httpsPage(m_settings, ServiceAddresses::ProductWebHost, kUploadPath,
                                       QStringLiteral("f=2"));
}

QUrl frmPDFtools::compressPage() const
{
    return ServiceAddresses::httpsPage(m_settings, ServiceAddresses::ProductWebHost, kCompressPath,
                                       QStringLiteral("k=1"));
}

QUrl frmPDFtools::helpPage() const
{
    return ServiceAddresses::httpsPage(m_settings, ServiceAddresses::HelpHost, kHelpPath);
}

QUrl frmPDFtools::termsPage() const
{
    return ServiceAddresses::httpsPage(m_settings, ServiceAddresses::HelpHost, kTermsPath);
}

// Each row names the member to fill, its object name, its parent, position, size and anchors, then
// its setup and handlers. Rows placed in PagePanel1 or canHeader refer to a control listed before
// them, so keep that order. Both launch buttons start disabled to match their unticked consent
// boxes, and chkFensterClose starts ticked but hidden until a tool page is shown.
void frmPDFtools::CreateControls()
{
    using namespace ControlTable;
    using W = frmPDFtools;
    // clang-format off
    build(*this, this, {
        ctl(&W::btnClose, "btnClose", content, 541, 400, 115, 22, L | B)
            .with(pushButton)
            .on(&QAbstractButton::clicked, &W::btnClose_Pressed)
            .onKeyDown(&W::closesOnEsc),
        ctl(&W::NotificationProvider1, "NotificationProvider1"),
        ctl(&W::PagePanel1, "PagePanel1", content, 0, 85, 676, 303, L | T | R | B)
            .with([](PagePanel* panel) {
                // The rows below put controls on panels 1 to 3, so a further page needs a higher
                // count here as well as a Page value.
                panel->setPanelCount(3);
                panel->setSelectedPanelIndex(MenuPage);
                // Tab passes over the panel itself and goes to the controls on it.
                panel->setFocusPolicy(Qt::NoFocus);
            })
            .onKeyDown(&W::closesOnEsc),
        ctl(&W::lblTextMenu, "lblTextMenu", in(&W::PagePanel1, 1), 20, 122, 394, 163, L | T)
            .with(pageLabel)
            .multiline()
            .textColor(Qt::black),
        ctl(&W::Canvas1, "Canvas1", in(&W::PagePanel1, 1), 426, 105, 230, 230, L | T)
            .with([](Canvas* canvas) { pictureOf(canvas, "webtools_pdf_ai"); }),
        ctl(&W::lblKIPEingabe1, "lblKIPEingabe1", in(&W::PagePanel1, 1), 20, 89, 636, 29, L | T)
            .with(pageLabel)
            .font(0, Bold)
            .textColor(Qt::black),
        ctl(&W::btnPDFupload, "btnPDFupload", in(&W::PagePanel1, 1), 20, 285, 394, 33, L | T)
            .with([](PictureButton* button) { toolButton(button, "gpt_pdf_upload"); })
            .font(0, Bold)
            .on(&QAbstractButton::clicked, &W::btnPDFupload_Pressed),
        ctl(&W::btnPDFkomprimieren, "btnPDFkomprimieren", in(&W::PagePanel1, 1), 20, 330, 394, 33, L | T)
            .with([](PictureButton* button) { toolButton(button, "gpt_pdf_komp"); })
            .font(0, Bold)
            .on(&QAbstractButton::clicked, &W::btnPDFkomprimieren_Pressed),
        ctl(&W::lblTextMenu1, "lblTextMenu1", in(&W::PagePanel1, 2), 20, 122, 394, 183, L | T)
            .with(pageLabel)
            .multiline()
            .textColor(Qt::black),
        ctl(&W::Canvas2, "Canvas2", in(&W::PagePanel1, 2), 426, 105, 230, 230, L | T)
            .with([](Canvas* canvas) { pictureOf(canvas, "webtools_pdf_upload_ai"); }),
        ctl(&W::lblKIPEingabe2, "lblKIPEingabe2", in(&W::PagePanel1, 2), 20, 89, 636, 29, L | T)
            .with(pageLabel)
            .font(0, Bold)
            .textColor(Qt::black),
        ctl(&W::btnPDFupTool, "btnPDFupTool", in(&W::PagePanel1, 2), 20, 330, 394, 33, L | T)
            .with([](PictureButton* button) { toolButton(button, "gpt_pdf_upload"); })
            .font(0, Bold)
            .disabled()
            .on(&QAbstractButton::clicked, &W::btnPDFupTool_Pressed),
        ctl(&W::lblTextMenu2, "lblTextMenu2", in(&W::PagePanel1, 3), 20, 122, 394, 183, L | T)
            .with(pageLabel)
            .multiline()
            .textColor(Qt::black),
        ctl(&W::Canvas3, "Canvas3", in(&W::PagePanel1, 3), 426, 105, 230, 230, L | T)
            .with([](Canvas* canvas) { pictureOf(canvas, "webtools_pdf_komp_ai"); }),
        ctl(&W::lblKIPEingabe3, "lblKIPEingabe3", in(&W::PagePanel1, 3), 20, 89, 636, 29, L | T)
            .with(pageLabel)
            .font(0, Bold)
            .textColor(Qt::black),
        ctl(&W::btnPDkompTool, "btnPDkompTool", in(&W::PagePanel1, 3), 20, 330, 394, 33, L | T)
            .with([](PictureButton* button) { toolButton(button, "gpt_pdf_komp"); })
            .font(0, Bold)
            .disabled()
            .on(&QAbstractButton::clicked, &W::btnPDkompTool_Pressed),
        ctl(&W::chkPDFakzeptiert, "chkPDFakzeptiert", in(&W::PagePanel1, 2), 20, 300, 394, 22, L | B)
            .font(0, Bold)
            .on(&CustomCheckBox::ValueChanged, &W::chkPDFakzeptiert_ValueChanged),
        ctl(&W::chkPDFakzeptiert2, "chkPDFakzeptiert2", in(&W::PagePanel1, 3), 20, 300, 394, 22, L | B)
            .font(0, Bold)
            .on(&CustomCheckBox::ValueChanged, &W::chkPDFakzeptiert2_ValueChanged),
        ctl(&W::canHeader, "canHeader", content, 0, 0, 676, 85, L | T | R),
        ctl(&W::canHeaderIcon, "canHeaderIcon", in(&W::canHeader), 10, 7, 70, 70, L | T)
            .with([](Canvas* canvas) { pictureOf(canvas, "PDFupload_Header"); }),
        ctl(&W::lblHeaderTitel, "lblHeaderTitel", in(&W::canHeader), 92, 5, 564, 20, L | T | R)
            .with(headerLabel)
            .font(0, Bold)
            .textColor(kHeaderText),
        ctl(&W::lblHeaderText, "lblHeaderText", in(&W::canHeader), 92, 26, 564, 55, L | T | R)
            .with(headerLabel)
            .multiline()
            .textColor(kHeaderText),
        ctl(&W::btnHauptmenue, "btnHauptmenue", content, 20, 400, 115, 22, L | B)
            .with(pushButton)
            .on(&QAbstractButton::clicked, &W::btnHauptmenue_Pressed)
            .onKeyDown(&W::closesOnEsc),
        ctl(&W::chkFensterClose, "chkFensterClose", content, 321, 400, 208, 22, L | B)
            .checked()
            .hidden(),
        ctl(&W::PictureButton1, "PictureButton1", content, 147, 400, 162, 22, L | T)
            .with(helpButton)
            .on(&QAbstractButton::clicked, &W::PictureButton1_Pressed),
    });
    // clang-format on
    connect(canHeader, &Canvas::Paint, this, &frmPDFtools::canHeader_Paint);
}

// The German literals are also the lookup keys for translations, so a changed word here shows
// untranslated until the translation files carry the new text. The texts of the consent dialog are
// absent because they are looked up each time it is shown.
void frmPDFtools::retranslateUi()
{
    setWindowTitle(tr("PDF Upload und Komprimierung"));
    lblHeaderTitel->setText(tr("Stellen Sie Ihre PDF-Dateien zur Verfügung"));
    lblHeaderText->setText(
        tr("Nutzen Sie die Möglichkeit, PDF-Dateien direkt auf den Server des Veltrano hochzuladen und Ihren "
           "Kunden oder Interessenten bereitzustellen – die Kontrolle bleibt dabei jederzeit bei Ihnen, inklusive "
           "Löschfunktion."));
    btnClose->setText(tr("Schließen"));
    btnHauptmenue->setText(tr("Zurück"));
    PictureButton1->setText(tr("Hilfe zur Funktion"));
    chkFensterClose->setText(tr("Fenster direkt schließen"));
    lblKIPEingabe1->setText(tr("Beschreibung"));
    lblTextMenu->setText(
        tr("Sie können Ihre PDF-Datei direkt auf unserem Server speichern und jederzeit wieder löschen – die "
           "Kontrolle bleibt bei Ihnen.\n\n"
           "Dieser Service ermöglicht Ihnen eine zentrale Lösung ohne zusätzliche Drittanbieter, sofern Sie keinen "
           "eigenen Webserver oder Cloud-Dienst nutzen.\n\n"
           "Bitte lesen Sie vorab kurz die Nutzungsbedingungen."));
    btnPDFupload->setText(tr("Eine PDF-Datei veröffentlichen"));
    btnPDFkomprimieren->setText(tr("Eine PDF-Datei komprimieren (Dateigröße)"));
    lblKIPEingabe2->setText(tr("PDF-Datei veröffentlichen"));
    lblTextMenu1->setText(
        tr("Um Ihre PDF-Datei auf unseren Server hochzuladen, klicken Sie bitte auf den untenstehenden Button. Ihr "
           "Browser öffnet sich und Sie können die Datei direkt hochladen.\n\n"
           "Nach erfolgreichem Upload erhalten Sie zwei Links: einen direkten Link zur PDF-Datei für Ihren QR-Code "
           "sowie einen separaten Link zum Löschen der Datei.\n\n"
           "Beide Links können Sie zur Archivierung als TXT- oder alternativ als HTML-Datei herunterladen."));
    chkPDFakzeptiert->setText(tr("PDF-Upload (separater Webdienst) öffnen"));
    btnPDFupTool->setText(tr("Eine PDF-Datei veröffentlichen"));
    lblKIPEingabe3->setText(tr("PDF-Datei verkleinern"));
    lblTextMenu2->setText(
        tr("Sollte Ihre PDF-Datei aufgrund einer zu großen Dateigröße nicht hochgeladen werden können, haben Sie "
           "hier die Möglichkeit, sie zu komprimieren. Klicken Sie dazu auf den untenstehenden Button. Ihr Browser "
           "öffnet sich und Sie können die Datei direkt an das Interface übergeben.\n\n"
           "Nach kurzer Verarbeitung erhalten Sie die komprimierte Version zurück. Die ursprüngliche Datei wird "
           "nach zwei Minuten vollständig von unserem Server gelöscht."));
    chkPDFakzeptiert2->setText(tr("PDF-Komprimierer (separater Webdienst) öffnen"));
    btnPDkompTool->setText(tr("Eine PDF-Datei komprimieren"));
}

// A Page value is used directly as a panel number, so it must match the table: menu 1, upload 2,
// compression 3. The back button and chkFensterClose lie outside the panel and don't change with
// it, which is why they are switched here. The consent boxes are left as they are: one ticked
// earlier is still ticked, with its launch button enabled, when its page returns.
void frmPDFtools::showPage(Page page)
{
    btnHauptmenue->setEnabled(page != MenuPage);
    chkFensterClose->setVisible(page != MenuPage);
    PagePanel1->setSelectedPanelIndex(page);
}

void frmPDFtools::btnClose_Pressed(CustomButton*)
{
    close();
}

void frmPDFtools::btnPDFupload_Pressed(PictureButton*)
{
    showPage(UploadPage);
}

void frmPDFtools::btnPDFkomprimieren_Pressed(PictureButton*)
{
    showPage(CompressPage);
}

void frmPDFtools::btnHauptmenue_Pressed(CustomButton*)
{
    showPage(MenuPage);
}

void frmPDFtools::PictureButton1_Pressed(PictureButton*)
{
    // Calls openPage and not launch, so reading the help needs no consent and leaves the window
    // open whatever chkFensterClose says.
    openPage(helpPage());
}

void frmPDFtools::btnPDFupTool_Pressed(PictureButton*)
{
    // Runs only after consent, because the button stays disabled until consentChanged enables it.
    launch(uploadPage());
}

void frmPDFtools::btnPDkompTool_Pressed(PictureButton*)
{
    launch(compressPage());
}

void frmPDFtools::chkPDFakzeptiert_ValueChanged(CustomCheckBox* control, bool)
{
    // The signal's value is ignored, as consentChanged reads the box itself. Each box must be
    // paired with the button on its own page.
    consentChanged(control, btnPDFupTool);
}

void frmPDFtools::chkPDFakzeptiert2_ValueChanged(CustomCheckBox* control, bool)
{
    consentChanged(control, btnPDkompTool);
}

void frmPDFtools::canHeader_Paint(QPainter* g)
{
    // Takes the canvas size at each paint, because the header is anchored left and right and its
    // width can follow the window.
    paintHeader(*g, canHeader->size());
}

// Keeps a launch button enabled only while its box is ticked and the tick was agreed to. When a
// tick is refused, the box is cleared and the button is not touched: it was already disabled, by
// the table or by the last untick.
void frmPDFtools::consentChanged(CustomCheckBox* box, PictureButton* launchButton)
{
    if (mBlockCheckboxEvent)
        return;
    // Consent is never remembered: every tick asks again, an untick never asks.
    if (box->isChecked() && !ConfirmPDFtoolPrivacy()) {
        // Clearing the box changes its value and can call this handler again. The flag, shared by
        // both boxes, makes that nested call return at once, so only changes by the user are
        // handled; it must be reset right after.
        mBlockCheckboxEvent = true;
        box->setChecked(false);
        mBlockCheckboxEvent = false;
        return;
    }
    // Reached by an agreed tick, which enables the button, and by an untick, which disables it.
    launchButton->setEnabled(box->isChecked());
}

bool frmPDFtools::ConfirmPDFtoolPrivacy()
{
    // The periods and conditions are only told to the user; nothing in this class checks or
    // enforces them.
    const QString message = tr(
        "Die ausgewählten Tools sowie der PDF-Upload werden von unseren Servern innerhalb der Europäischen Union "
        "bereitgestellt.\n\n"
        "Beim PDF-Upload wird die Datei verschlüsselt (SSL) übertragen und gespeichert. Der Dateiname wird "
        "technisch angepasst (z.B. Ersetzung von Leerzeichen, Umlauten und Sonderzeichen) und mit einer eindeutigen "
        "ID versehen.\n\n"
        "Nach dem Upload erhalten Sie einen Direktlink zur Datei sowie einen separaten Löschlink. Die sichere "
        "Aufbewahrung des Löschlinks liegt in Ihrer Verantwortung.\n\n"
        "Es werden ausschließlich technisch notwendige Cookies verwendet. Eine weitergehende Speicherung "
        "personenbezogener Daten erfolgt durch uns nicht.\n\n"
        "Eine dauerhafte Verfügbarkeit des Dienstes wird nicht garantiert. Die Nutzung erfolgt auf eigene "
        "Verantwortung. Eine Haftung für Schäden, Datenverluste oder fehlerhafte Verlinkungen ist – soweit "
        "gesetzlich zulässig – ausgeschlossen.\n\n"
        "Zulässig sind ausschließlich PDF-Dateien innerhalb der angegebenen Uploadgröße und im Rahmen geltenden "
        "Rechts. Missbrauch kann zur Löschung und Sperrung führen.\n\n"
        "PDFs werden standardmäßig 30 Tage gespeichert und danach zur Löschung freigegeben. Beim Upload können Sie "
        "den Zeitraum anpassen.\n\n"
        "Details entnehmen Sie bitte der vollständigen Nutzungsvereinbarung.");
    const Platform::Answer answer = Platform::instance().messageDialog(
        this, Platform::Icon::Information, tr("Datenschutzhinweis & Nutzungsbedingungen"), message, tr("Verstanden"),
        tr("Nutzungsvereinbarung"), tr("Abbrechen"));
    // Opening the terms counts as not agreeing: the result is false, the box is cleared, and the
    // user has to tick it again after reading.
    if (answer == Platform::Answer::Alternate)
        openPage(termsPage());
    // Only the agreeing button gives true, so any other answer is a refusal.
    return answer == Platform::Answer::Action;
}

// The order of the condition matters: openPage has to run first, since with the checkbox tested
// first an unticked box would keep the page from opening at all. As chkFensterClose starts ticked,
// a successful launch closes the window unless the user unticks it.
void frmPDFtools::launch(const QUrl& page)
{
    // A page that did not reach the browser keeps the window open with its address shown.
    if (openPage(page) && chkFensterClose->isChecked())
        close();
}

// Tools, help and terms all open through here, so the limit to web page schemes holds for each of
// them. The result tells launch whether the window may close; the help and terms callers ignore
// it.
bool frmPDFtools::openPage(const QUrl& page)
{
    return Platform::openLink(page, Platform::LinkSchemes::WebPages, this);
}
