#include "app/App.h"

#include "generation/QrCodeModel.h"

#include <malloc.h>

#include <exception>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QIcon>
#include <QMenuBar>
#include <QPrinter>
#include <QSysInfo>
#include <QUrl>

#include "platform/NestedLoopScope.h"
#include "platform/Platform.h"
#include "platform/ResourceFolder.h"
#include "widgets/CrispFrameStyle.h"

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
    // Matched by hand: a name filter compiles a regular expression, which alone costs the start
    // half a megabyte of resident memory.
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(QLatin1String("veltrano-")) && file.endsWith(QLatin1String(".png")))
            icon.addFile(dir.filePath(file));
    }
    return icon;
}

QHash<QString, App::WindowOpener>& windowOpeners()
{
    static QHash<QString, App::WindowOpener> openers;
    return openers;
}

// The allocator's settings, made before the application object starts its first thread.
int& tuneAllocator(int& argc)
{
    // Every preview allocates picture buffers of about a megabyte; by default glibc hands
    // them back to the kernel after each key press and faults them in again, which costs
    // more than encoding the code itself.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // One heap for all threads: the encoder and the checks run on worker threads, and a heap
    // of their own for each kept the memory of their last pictures besides the main one's.
    mallopt(M_ARENA_MAX, 1);
    return argc;
}
} // namespace

App::App(int& argc, char** argv)
    : QApplication(tuneAllocator(argc), argv)
{
    setApplicationName(QStringLiteral("Veltrano"));
    setOrganizationName(QStringLiteral("Veltrano"));
    // Ties the windows to the installed desktop entry (its name and icon in the task bar).
    setDesktopFileName(QStringLiteral("veltrano"));
    setFont(userInterfaceFont());
    setStyle(new CrispFrameStyle); // thin frames whole at fractional screen scales
    setWindowIcon(programIcon());

    m_code = new QrCodeModel(this);
}

bool App::event(QEvent* event)
{
    // Qt carries out a quit by closing every window: under a running dialog that would tear
    // the dialog away from the user and, with the windows below it held open until its
    // handler returns, leave the program running. The quit waits for the dialog instead and
    // then closes the windows as always, which saves the settings.
    if (event->type() == QEvent::Quit && NestedLoopScope::anyOpen()) {
        event->ignore();
        if (!std::exchange(m_quitWaiting, true)) {
            NestedLoopScope::whenAllEnded(this, [this] {
                m_quitWaiting = false;
                quit();
            });
        }
        return true;
    }
    return QApplication::event(event);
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

    g_app = this;
}

QString App::VersionNumbers() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(MajorVersion).arg(MinorVersion).arg(BugVersion).arg(NonReleaseVersion);
}

QString App::SystemName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::kernelType();
#endif
}

QDateTime App::Erstellungsdatum() const
{
    // 3872682966 seconds after 1 January 1904, 00:00, read as local time.
    return QDateTime(QDate(1904, 1, 1).addDays(3872682966LL / 86400), QTime(0, 0).addSecs(int(3872682966LL % 86400)),
                     Qt::LocalTime);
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
    AddMenuHandler(name, name + QStringLiteral("_Action"), std::move(handler));
}

void App::AddMenuHandler(const QString& name, const QString& handler, MenuHandler call)
{
    m_handlers.insert(name, BoundHandler{handler, std::move(call)});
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
    emit menuHandlerRunning(name, it->handler);
    // Copied: a handler may bind anew while it runs.
    const MenuHandler call = it->call;
    return RunReported(call);
}

bool App::RunReported(const MenuHandler& command)
{
    // The handlers pass on what the work behind them throws; menus and the toolbar call
    // them from the event loop, which an exception must not reach.
    QString failure;
    try {
        return command();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("?");
    }
    Platform::instance().messageBox(nullptr, QString(), tr("Der Befehl konnte nicht ausgeführt werden: ") + failure,
                                    Platform::Icon::Critical);
    return false;
}

App::WindowOpener App::RegisterWindow(const QString& name, WindowOpener opener)
{
    WindowOpener before = windowOpeners().value(name);
    windowOpeners().insert(name, std::move(opener));
    return before;
}

QStringList App::RegisteredWindows()
{
    QStringList names;
    for (auto it = windowOpeners().cbegin(); it != windowOpeners().cend(); ++it)
        if (*it)
            names.append(it.key());
    names.sort();
    return names;
}

bool App::OpenWindow(const QString& name)
{
    const auto it = windowOpeners().constFind(name);
    if (it == windowOpeners().constEnd() || !*it)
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

bool App::forwardExport(const QString& kind)
{
    emit commandForwarded(QStringLiteral("MenExport"), kind);
    if (m_commands.exportCode)
        m_commands.exportCode(kind);
    return true;
}

bool App::forwardTemplate(const QString& kind)
{
    emit commandForwarded(QStringLiteral("VorlageQR"), kind);
    if (m_commands.showTemplate)
        m_commands.showTemplate(kind);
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

bool App::ExportQRJPEG_Action()
{
    return forwardExport(QStringLiteral("JPEG"));
}
bool App::ExportQRPNG_Action()
{
    return forwardExport(QStringLiteral("PNG"));
}
bool App::ExportQRTIFF_Action()
{
    return forwardExport(QStringLiteral("TIFF"));
}
bool App::ExportQRBMP_Action()
{
    return forwardExport(QStringLiteral("BMP"));
}
bool App::ExportQRCodeGIF_Action()
{
    return forwardExport(QStringLiteral("GIF"));
}
bool App::ExportQRCodeHDR_Action()
{
    return forwardExport(QStringLiteral("HDR"));
}
bool App::ExportQRwebp_Action()
{
    return forwardExport(QStringLiteral("WebP"));
}
bool App::ExportQRtga_Action()
{
    return forwardExport(QStringLiteral("TGA"));
}
bool App::ExportQRSVG_Action()
{
    return forwardExport(QStringLiteral("SVG"));
}
bool App::ExportQRCodeSVGgerastert_Action()
{
    return forwardExport(QStringLiteral("SVGgerastert"));
}
bool App::ExportQRCodeEPS_Action()
{
    return forwardExport(QStringLiteral("EPS"));
}
bool App::ExportQRCodeBase64_Action()
{
    return forwardExport(QStringLiteral("Base64"));
}
bool App::ExportQRCodeMarkDown_Action()
{
    return forwardExport(QStringLiteral("MarkDown"));
}
bool App::ExportQRCodeWord_Action()
{
    return forwardExport(QStringLiteral("Word"));
}
bool App::PDFPDFmitBeschreibung_Action()
{
    return forwardExport(QStringLiteral("PDF"));
}
bool App::ExportQRCodePDFnurQR_Action()
{
    return forwardExport(QStringLiteral("PDF2"));
}

bool App::QRVorlagenText_Action()
{
    return forwardTemplate(QStringLiteral("Text"));
}
bool App::QRVorlagenLink_Action()
{
    return forwardTemplate(QStringLiteral("Link"));
}
bool App::QRVorlagenTwitterTweet_Action()
{
    return forwardTemplate(QStringLiteral("Tweet"));
}
bool App::QRVorlagenKontaktvCard_Action()
{
    return forwardTemplate(QStringLiteral("Kontakt"));
}
bool App::QRVorlagenWiFiWLAN_Action()
{
    return forwardTemplate(QStringLiteral("WIFI"));
}
bool App::QRVorlagenTermin_Action()
{
    return forwardTemplate(QStringLiteral("Termin"));
}
bool App::MapsGeodatenKarten_Action()
{
    return forwardTemplate(QStringLiteral("Geodaten"));
}
bool App::QRVorlagenOrtungundNavigation_Action()
{
    return forwardTemplate(QStringLiteral("OrtungNavigation"));
}
bool App::PayPalZahlung_Action()
{
    return forwardTemplate(QStringLiteral("PP Zahlung"));
}
bool App::PayPalSpende_Action()
{
    return forwardTemplate(QStringLiteral("PP Spende"));
}
bool App::PayPalMe_Action()
{
    return forwardTemplate(QStringLiteral("PP Me"));
}
bool App::QRVorlagenIBAN_Action()
{
    return forwardTemplate(QStringLiteral("IBAN"));
}
bool App::QRVorlagenGiroCodeEPCQRCode_Action(qint64)
{
    return forwardTemplate(QStringLiteral("GiroCode"));
}
bool App::QRVorlagenTOTPCode_Action(qint64)
{
    return forwardTemplate(QStringLiteral("TOTP"));
}
bool App::QRVorlagenPDFUploadKomprimierung_Action()
{
    return forwardTemplate(QStringLiteral("PDFtools"));
}
bool App::QRVorlagenVorgefertigteWerkzeuge_Action()
{
    return forwardTemplate(QStringLiteral("VorgefertigteTools"));
}
bool App::QRVorlagenQRCodeprogrammieren_Action()
{
    return forwardTemplate(QStringLiteral("QR Proggen"));
}

bool App::Update_Action()
{
    if (m_commands.updateCheck)
        m_commands.updateCheck();
    return showWindow("frmUpdate", true);
}
bool App::EinstellungenEinstellungen_Action()
{
    return showWindow("frmEinstellungen", true);
}
bool App::DateiNeu_Action()
{
    return showWindow("frmNeu", true);
}
bool App::Betatester_Action()
{
    return showWindow("frmBetatester", true);
}
bool App::Cop_Action()
{
    return showWindow("frmAbout", true);
}
bool App::Bewertung_Action()
{
    return showWindow("frmBewertung", true);
}

bool App::Website_Action()
{
    return openPage("Website");
}
bool App::Hilfe_Action()
{
    return openPage("Hilfe");
}
bool App::Wasistneu_Action()
{
    return openPage("Wasistneu");
}
bool App::Kaffeespende_Action()
{
    return openPage("Kaffeespende");
}
bool App::Supportforum_Action()
{
    return openPage("Supportforum");
}
bool App::Videoanleitungen_Action()
{
    return openPage("Videoanleitungen");
}
bool App::KostenlosenNewsletter_Action()
{
    return openPage("KostenlosenNewsletter");
}
bool App::FacebookSeite_Action()
{
    return openPage("FacebookSeite");
}
bool App::InstagramSeite_Action()
{
    return openPage("InstagramSeite");
}
