#include "app/App.h"

#include "generation/QrCodeModel.h"

#include <malloc.h>

#include <exception>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QIcon>
#include <QMenuBar>
#include <QPrinter>
#include <QUrl>

#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "platform/ResourceFolder.h"

namespace {
App* g_app = nullptr;

// The windows' boxes were laid out for a compact user-interface face at 9 points. Measured
// against them, Liberation Sans Narrow (fonts-liberation) keeps captions, cue texts and
// popup rows inside their boxes where Liberation Sans, DejaVu Sans (Condensed) and Carlito
// cut some. Sizes given in points elsewhere keep this face.
QFont userInterfaceFont()
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPointSize(9);
    return font;
}

// Every size the resources hold, so the window manager and the task bar pick a sharp one.
QIcon programIcon()
{
    QIcon icon;
    const QString folder = ResourceFolder::filePath(QStringLiteral("appicon"));
    if (folder.isEmpty())
        return icon;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("veltrano-*.png")}, QDir::Files))
        icon.addFile(dir.filePath(file));
    return icon;
}

QHash<QString, App::WindowOpener>& windowOpeners()
{
    static QHash<QString, App::WindowOpener> openers;
    return openers;
}
} // namespace

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Every preview allocates picture buffers of about a megabyte; by default glibc hands
    // them back to the kernel after each key press and faults them in again, which costs
    // more than encoding the code itself.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);

    setApplicationName(QStringLiteral("Veltrano"));
    setOrganizationName(QStringLiteral("Veltrano"));
    // Ties the windows to the installed desktop entry (its name and icon in the task bar).
    setDesktopFileName(QStringLiteral("veltrano"));
    setFont(userInterfaceFont());
    setWindowIcon(programIcon());

    m_code = new QrCodeModel(this);
    QrStyle style = m_code->style();
    style.scale = int(Scalefaktor);
    style.level = int(QRfehlerkorrektur);
    m_code->setStyle(style);
    connect(m_code, &QrCodeModel::styleSet, this, [this](const QrStyle& now) {
        Scalefaktor = now.scale;
        QRfehlerkorrektur = now.level;
    });
}

App::~App()
{
    if (g_app == this)
        g_app = nullptr;
}

App* App::instance()
{
    return g_app;
}

void App::Register()
{
    MajorVersion = 7;
    MinorVersion = 8;
    BugVersion = 1;
    NonReleaseVersion = 1;
    StageCode = 3;
    ShortVersion = QStringLiteral("7.8.1.1");
    LongVersion = QStringLiteral("Veltrano Software");
    PackageInfo = QStringLiteral("Erstellen Sie QR-Codes.");
    setApplicationVersion(ShortVersion);

    m_menuBar = MenuBar1::instance();
    g_app = this;
}

QDateTime App::Erstellungsdatum() const
{
    // 3872682966 seconds after 1 January 1904, 00:00, read as local time.
    return QDateTime(QDate(1904, 1, 1).addDays(3872682966LL / 86400),
                     QTime(0, 0).addSecs(int(3872682966LL % 86400)), Qt::LocalTime);
}

QString App::ExecutableFile() const
{
    return QCoreApplication::applicationFilePath();
}

void App::DoEvents(int milliseconds)
{
    if (milliseconds < 0)
        processEvents(QEventLoop::AllEvents);
    else
        processEvents(QEventLoop::AllEvents, milliseconds);
}

void App::AddMenuHandler(const QString& name, MenuHandler handler)
{
    m_handlers.insert(name, std::move(handler));
}

bool App::HasMenuHandler(const QString& name) const
{
    return m_handlers.contains(name);
}

bool App::HandleMenu(const QString& name)
{
    const auto it = m_handlers.constFind(name);
    if (it == m_handlers.constEnd())
        return false;
    // The handlers pass on what the work behind them throws; the menu bar calls this from
    // the event loop, which an exception must not reach.
    QString failure;
    try {
        return (*it)();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("?");
    }
    const bool english = Sprache == QLatin1String("EN");
    Platform::instance().messageBox(
        nullptr, QString(),
        (english ? QStringLiteral("The command could not be carried out: ")
                 : QStringLiteral("Der Befehl konnte nicht ausgeführt werden: "))
            + failure,
        Platform::Icon::Critical);
    return false;
}

void App::AddMenuHandlers()
{
    // Every command of the menu bar, bound by the item's name. Handlers that take the
    // item's index get it from the dispatch; they ignore it.
    struct Binding {
        const char* name;
        bool (App::*handler)();
    };
    static const Binding plain[] = {
        {"ExportQRJPEG", &App::ExportQRJPEG_Action},
        {"ExportQRPNG", &App::ExportQRPNG_Action},
        {"ExportQRTIFF", &App::ExportQRTIFF_Action},
        {"ExportQRBMP", &App::ExportQRBMP_Action},
        {"ExportQRCodeGIF", &App::ExportQRCodeGIF_Action},
        {"ExportQRCodeHDR", &App::ExportQRCodeHDR_Action},
        {"ExportQRwebp", &App::ExportQRwebp_Action},
        {"ExportQRtga", &App::ExportQRtga_Action},
        {"ExportQRSVG", &App::ExportQRSVG_Action},
        {"ExportQRCodeSVGgerastert", &App::ExportQRCodeSVGgerastert_Action},
        {"ExportQRCodeEPS", &App::ExportQRCodeEPS_Action},
        {"ExportQRCodeBase64", &App::ExportQRCodeBase64_Action},
        {"ExportQRCodeMarkDown", &App::ExportQRCodeMarkDown_Action},
        {"ExportQRCodeWord", &App::ExportQRCodeWord_Action},
        {"PDFPDFmitBeschreibung", &App::PDFPDFmitBeschreibung_Action},
        {"ExportQRCodePDFnurQR", &App::ExportQRCodePDFnurQR_Action},
        {"PDFPDFnurQR", &App::ExportQRCodePDFnurQR_Action},
        {"QRVorlagenText", &App::QRVorlagenText_Action},
        {"QRVorlagenLink", &App::QRVorlagenLink_Action},
        {"QRVorlagenTwitterTweet", &App::QRVorlagenTwitterTweet_Action},
        {"QRVorlagenKontaktvCard", &App::QRVorlagenKontaktvCard_Action},
        {"QRVorlagenWiFiWLAN", &App::QRVorlagenWiFiWLAN_Action},
        {"QRVorlagenTermin", &App::QRVorlagenTermin_Action},
        {"MapsGeodatenKarten", &App::MapsGeodatenKarten_Action},
        {"QRVorlagenOrtungundNavigation", &App::QRVorlagenOrtungundNavigation_Action},
        {"MapsOrtungundNavigation", &App::QRVorlagenOrtungundNavigation_Action},
        {"PayPalZahlung", &App::PayPalZahlung_Action},
        {"PayPalSpende", &App::PayPalSpende_Action},
        {"PayPalMe", &App::PayPalMe_Action},
        {"QRVorlagenIBAN", &App::QRVorlagenIBAN_Action},
        {"QRVorlagenPDFUploadKomprimierung", &App::QRVorlagenPDFUploadKomprimierung_Action},
        {"QRVorlagenVorgefertigteWerkzeuge", &App::QRVorlagenVorgefertigteWerkzeuge_Action},
        {"QRVorlagenQRCodeprogrammieren", &App::QRVorlagenQRCodeprogrammieren_Action},
        {"Update", &App::Update_Action},
        {"EinstellungenEinstellungen", &App::EinstellungenEinstellungen_Action},
        {"DateiNeu", &App::DateiNeu_Action},
        {"Betatester", &App::Betatester_Action},
        {"Cop", &App::Cop_Action},
        {"Bewertung", &App::Bewertung_Action},
        {"Website", &App::Website_Action},
        {"Hilfe", &App::Hilfe_Action},
        {"Wasistneu", &App::Wasistneu_Action},
        {"Kaffeespende", &App::Kaffeespende_Action},
        {"Supportforum", &App::Supportforum_Action},
        {"Videoanleitungen", &App::Videoanleitungen_Action},
        {"KostenlosenNewsletter", &App::KostenlosenNewsletter_Action},
        {"FacebookSeite", &App::FacebookSeite_Action},
        {"InstagramSeite", &App::InstagramSeite_Action},
        {"DateiBeenden", &App::DateiBeenden_Action},
        {"AnsichtBedienelemneeunteneinausblenden", &App::AnsichtBedienelemneeunteneinausblenden_Action},
        {"AnsichtFensterimmerimVordergrundhalten", &App::AnsichtFensterimmerimVordergrundhalten_Action},
        {"DateiSpeichernunter", &App::DateiSpeichernunter_Action},
        {"DateiÖffnen", &App::DateiÖffnen_Action},
        {"BetaSpeichernunter", &App::BetaSpeichernunter_Action},
        {"BetaÖffnen", &App::BetaÖffnen_Action},
        {"BetaWarumBeta", &App::BetaWarumBeta_Action},
        {"DateiDrucken", &App::DateiDrucken_Action},
        {"DateiSeiteneinrichtung", &App::DateiSeiteneinrichtung_Action},
        {"QRVorlagenKopieren", &App::QRVorlagenKopieren_Action},
    };
    for (const Binding& b : plain) {
        const auto handler = b.handler;
        AddMenuHandler(QString::fromUtf8(b.name), [this, handler] { return (this->*handler)(); });
    }

    struct IndexedBinding {
        const char* name;
        bool (App::*handler)(qint64);
    };
    static const IndexedBinding indexed[] = {
        {"QRVorlagenGiroCodeEPCQRCode", &App::QRVorlagenGiroCodeEPCQRCode_Action},
        {"QRVorlagenTOTPCode", &App::QRVorlagenTOTPCode_Action},
    };
    for (const IndexedBinding& b : indexed) {
        const auto handler = b.handler;
        const QString name = QString::fromUtf8(b.name);
        AddMenuHandler(name, [this, handler, name] {
            return (this->*handler)(MenuBar1::ItemIndex(name));
        });
    }
}

void App::RegisterWindow(const QString& name, WindowOpener opener)
{
    windowOpeners().insert(name, std::move(opener));
}

bool App::OpenWindow(const QString& name)
{
    const auto it = windowOpeners().constFind(name);
    if (it == windowOpeners().constEnd())
        return false;
    (*it)();
    return true;
}

QString App::WebAddress(const QString& key)
{
    // One fixed address per page; the donation path is percent-encoded already.
    static const QHash<QString, QString> defaults = {
        {QStringLiteral("Website"), QStringLiteral("http://www.veltrano.example")},
        {QStringLiteral("Hilfe"), QStringLiteral("https://help.veltrano.example/VLNR")},
        {QStringLiteral("Wasistneu"),
         QStringLiteral("https://help.veltrano.example/VLNR/x/C3D52159-812C-4B16-A4CB-80541433DA6A")},
        {QStringLiteral("Kaffeespende"),
         QStringLiteral("https://help.veltrano.example/VLNR/b/CF21960B-F545-41AA-A1A9-261558F1A04D/"
                        "%E2%98%95%EF%B8%8F-Kaffeespende")},
        {QStringLiteral("Supportforum"),
         QStringLiteral("https://forum.veltrano.example/forum/index.php?board/1-veltrano/")},
        {QStringLiteral("Videoanleitungen"), QStringLiteral("https://vimeo.com/showcase/10000001")},
        {QStringLiteral("KostenlosenNewsletter"), QStringLiteral("https://newsletter.veltrano.example/f/0a1b2c3d")},
        {QStringLiteral("FacebookSeite"), QStringLiteral("https://www.facebook.com/veltrano")},
        {QStringLiteral("InstagramSeite"), QStringLiteral("https://www.instagram.com/veltrano")},
    };
    return defaults.value(key);
}

bool App::forwardExport(const char* kind)
{
    Window1::instance()->MenExport(QString::fromUtf8(kind));
    return true;
}

bool App::forwardTemplate(const char* name)
{
    Window1::instance()->VorlageQR(QString::fromUtf8(name));
    return true;
}

bool App::openPage(const char* key)
{
    // The address is taken as it stands: the donation path is already percent-encoded.
    Platform::openLink(QUrl::fromEncoded(WebAddress(QString::fromUtf8(key)).toUtf8()));
    return true;
}

bool App::showWindow(const char* name, bool result)
{
    // A window this program does not have yet leaves its command unhandled.
    if (!OpenWindow(QString::fromUtf8(name)))
        return false;
    return result;
}

bool App::ExportQRJPEG_Action() { return forwardExport("JPEG"); }
bool App::ExportQRPNG_Action() { return forwardExport("PNG"); }
bool App::ExportQRTIFF_Action() { return forwardExport("TIFF"); }
bool App::ExportQRBMP_Action() { return forwardExport("BMP"); }
bool App::ExportQRCodeGIF_Action() { return forwardExport("GIF"); }
bool App::ExportQRCodeHDR_Action() { return forwardExport("HDR"); }
bool App::ExportQRwebp_Action() { return forwardExport("WebP"); }
bool App::ExportQRtga_Action() { return forwardExport("TGA"); }
bool App::ExportQRSVG_Action() { return forwardExport("SVG"); }
bool App::ExportQRCodeSVGgerastert_Action() { return forwardExport("SVGgerastert"); }
bool App::ExportQRCodeEPS_Action() { return forwardExport("EPS"); }
bool App::ExportQRCodeBase64_Action() { return forwardExport("Base64"); }
bool App::ExportQRCodeMarkDown_Action() { return forwardExport("MarkDown"); }
bool App::ExportQRCodeWord_Action() { return forwardExport("Word"); }
bool App::PDFPDFmitBeschreibung_Action() { return forwardExport("PDF"); }
bool App::ExportQRCodePDFnurQR_Action() { return forwardExport("PDF2"); }

bool App::QRVorlagenText_Action() { return forwardTemplate("Text"); }
bool App::QRVorlagenLink_Action() { return forwardTemplate("Link"); }
bool App::QRVorlagenTwitterTweet_Action() { return forwardTemplate("Tweet"); }
bool App::QRVorlagenKontaktvCard_Action() { return forwardTemplate("Kontakt"); }
bool App::QRVorlagenWiFiWLAN_Action() { return forwardTemplate("WIFI"); }
bool App::QRVorlagenTermin_Action() { return forwardTemplate("Termin"); }
bool App::MapsGeodatenKarten_Action() { return forwardTemplate("Geodaten"); }
bool App::QRVorlagenOrtungundNavigation_Action() { return forwardTemplate("OrtungNavigation"); }
bool App::PayPalZahlung_Action() { return forwardTemplate("PP Zahlung"); }
bool App::PayPalSpende_Action() { return forwardTemplate("PP Spende"); }
bool App::PayPalMe_Action() { return forwardTemplate("PP Me"); }
bool App::QRVorlagenIBAN_Action() { return forwardTemplate("IBAN"); }
bool App::QRVorlagenGiroCodeEPCQRCode_Action(qint64) { return forwardTemplate("GiroCode"); }
bool App::QRVorlagenTOTPCode_Action(qint64) { return forwardTemplate("TOTP"); }
bool App::QRVorlagenPDFUploadKomprimierung_Action() { return forwardTemplate("PDFtools"); }
bool App::QRVorlagenVorgefertigteWerkzeuge_Action() { return forwardTemplate("VorgefertigteTools"); }
bool App::QRVorlagenQRCodeprogrammieren_Action() { return forwardTemplate("QR Proggen"); }

bool App::Update_Action()
{
    Window1::instance()->Updatecheck();
    return showWindow("frmUpdate", false);
}
bool App::EinstellungenEinstellungen_Action() { return showWindow("frmEinstellungen", true); }
bool App::DateiNeu_Action() { return showWindow("frmNeu", true); }
bool App::Betatester_Action() { return showWindow("frmBetatester", true); }
bool App::Cop_Action() { return showWindow("frmAbout", true); }
bool App::Bewertung_Action() { return showWindow("frmBewertung", true); }

bool App::Website_Action() { return openPage("Website"); }
bool App::Hilfe_Action() { return openPage("Hilfe"); }
bool App::Wasistneu_Action() { return openPage("Wasistneu"); }
bool App::Kaffeespende_Action() { return openPage("Kaffeespende"); }
bool App::Supportforum_Action() { return openPage("Supportforum"); }
bool App::Videoanleitungen_Action() { return openPage("Videoanleitungen"); }
bool App::KostenlosenNewsletter_Action() { return openPage("KostenlosenNewsletter"); }
bool App::FacebookSeite_Action() { return openPage("FacebookSeite"); }
bool App::InstagramSeite_Action() { return openPage("InstagramSeite"); }
