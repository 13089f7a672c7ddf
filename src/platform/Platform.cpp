#include "platform/Platform.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "platform/MediaModule.h"
#include "platform/NestedLoopScope.h"

namespace {
Platform* g_override = nullptr;
bool g_interactive = true;

// What to say when no program took a link: which program was missing, and the address to copy.
QString notOpenedText(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const QString address = url.toString(QUrl::FullyEncoded);
    if (scheme == QLatin1String("mailto"))
        return QCoreApplication::translate("Platform", "Das E-Mail-Programm ließ sich nicht öffnen. Sie können die "
                                                       "Adresse kopieren:\n\n%1")
            .arg(url.path());
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return QCoreApplication::translate("Platform", "Die Seite konnte nicht im Browser geöffnet werden. Sie können "
                                                       "die Adresse kopieren und selbst im Browser öffnen:\n\n%1")
            .arg(address);
    return QCoreApplication::translate("Platform", "Kein Programm dieses Systems hat den Link geöffnet. Sie können "
                                                   "ihn kopieren:\n\n%1")
        .arg(address);
}

// The message for a file whose folder did not open, with the path to copy.
QString folderNotOpenedText(const QString& path)
{
    return QCoreApplication::translate("Platform", "Der Ordner der Datei ließ sich nicht öffnen. Die "
                                                   "Datei liegt hier, Sie können den Pfad kopieren:\n\n%1")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

std::chrono::milliseconds g_launcherAnswerTime = Platform::DefaultLauncherAnswerTime;

// Hands target to the desktop's launcher (xdg-open) where there is one, and learns from its
// exit status whether anything took it: the launcher exists on nearly every desktop, so
// Qt's own call reports success even when no browser or file manager is there. Nothing
// waits for the launcher. A launcher that finds no program for the target gives up within
// moments; one that is still running after the answer time has handed the target on (some
// wait until the browser closes), and how it ends later is that program's end, not a
// failure to open. Empty when there is no launcher; otherwise whether it started. Once it
// started, `opened` runs when it ends well or is still running after the answer time.
std::optional<bool> launch(const QString& target, const Platform::LateFailure& failedLater,
                           const Platform::Opened& opened = {})
{
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty())
        return std::nullopt;
    // Not owned by anything: a launcher still running when the program ends is left to run
    // (deleting its QProcess would kill it, and the browser it waits for with it).
    auto* process = new QProcess;
    process->setProgram(launcher);
    process->setArguments({target});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto running = std::make_shared<QElapsedTimer>();
    running->start();
    // The launcher answers once: by its end, or by still running after the answer time.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failedLater, opened, running, answered,
                      answerTime = g_launcherAnswerTime](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (std::exchange(*answered, true))
                             return;
                         const bool failed = status != QProcess::NormalExit || exitCode != 0;
                         if (failed && !running->hasExpired(answerTime.count())) {
                             if (failedLater)
                                 failedLater();
                         } else if (opened) {
                             opened();
                         }
                     });
    process->start();
    // Only the start is awaited (fork and exec), so a missing or broken launcher fails at once.
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (opened) {
        QTimer::singleShot(g_launcherAnswerTime, process, [answered, opened] {
            if (!std::exchange(*answered, true))
                opened();
        });
    }
    return true;
}

// The parent a late message belongs to: the window, or none once the window is gone (the
// user still learns that nothing opened).
Platform::LateFailure tellLater(QWidget* parent, const QString& text)
{
    return [guard = QPointer<QWidget>(parent), text] {
        Platform::instance().messageBox(guard.data(), QString(), text, Platform::Icon::Warning);
    };
}

// An accepted link goes to the desktop, and failed runs when nothing takes it, at once or
// later; any other link is refused with a message.
bool handOverLink(const QUrl& url, Platform::LinkSchemes accepted, QWidget* parent, const Platform::LateFailure& failed)
{
    if (Platform::linkAllowed(url, accepted)) {
        if (Platform::instance().openUrl(url, failed))
            return true;
        failed();
        return false;
    }
    // Only the scheme is shown: it is plain letters, whereas the rest of the link may be
    // anything the user typed.
    const QString scheme = url.isValid() ? url.scheme().toLower() : QString();
    const QString message = scheme.isEmpty()
                                ? QCoreApplication::translate(
                                    "Platform", "Der Link wird nicht geöffnet: er ist keine vollständige Adresse.")
                                : QCoreApplication::translate(
                                      "Platform", "Der Link wird nicht geöffnet: Adressen der Art „%1:“ öffnet das "
                                                  "Programm nicht.")
                                      .arg(scheme);
    Platform::instance().messageBox(parent, QString(), message, Platform::Icon::Warning);
    return false;
}
} // namespace

Platform& Platform::instance()
{
    static Platform desktop;
    return g_override ? *g_override : desktop;
}

void Platform::setInstance(Platform* platform)
{
    g_override = platform;
}

void Platform::setInteractive(bool interactive)
{
    g_interactive = interactive;
}

bool Platform::interactive()
{
    return g_interactive;
}

bool Platform::linkAllowed(const QUrl& url, LinkSchemes accepted)
{
    static const QStringList pages = {QStringLiteral("http"), QStringLiteral("https")};
    static const QStringList web = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
    static const QStringList templates = {QStringLiteral("tel"),      QStringLiteral("smsto"),
                                          QStringLiteral("facetime"), QStringLiteral("market"),
                                          QStringLiteral("viber"),    QStringLiteral("whatsapp")};
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (accepted == LinkSchemes::WebPages)
        return pages.contains(scheme);
    if (web.contains(scheme))
        return true;
    return accepted == LinkSchemes::LinkTemplates && templates.contains(scheme);
}

bool Platform::openLink(const QUrl& url, LinkSchemes accepted, QWidget* parent)
{
    return handOverLink(url, accepted, parent, tellLater(parent, notOpenedText(url)));
}

bool Platform::openLink(const QUrl& url, LinkSchemes accepted, QWidget* parent,
                        std::function<void(QWidget* parent)> whenFailed)
{
    // A window that is gone when the launcher gives up still gets its word said, without a
    // parent: what the user typed or chose would otherwise be lost with it.
    return handOverLink(url, accepted, parent, [guard = QPointer<QWidget>(parent), whenFailed = std::move(whenFailed)] {
        if (whenFailed)
            whenFailed(guard.data());
    });
}

void Platform::setLauncherAnswerTime(std::chrono::milliseconds answerTime)
{
    g_launcherAnswerTime = answerTime;
}

bool Platform::revealFileOrTell(const QString& path, QWidget* parent)
{
    const QString text = folderNotOpenedText(path);
    if (instance().revealFile(path, tellLater(parent, text)))
        return true;
    instance().messageBox(parent, QString(), text, Icon::Warning);
    return false;
}

bool Platform::openUrl(const QUrl& url, const LateFailure& failedLater)
{
    // A file goes to the launcher as its path; a link as it is encoded.
    const QString target = url.isLocalFile() ? QFileInfo(url.toLocalFile()).absoluteFilePath()
                                             : url.toString(QUrl::FullyEncoded);
    if (const std::optional<bool> started = launch(target, failedLater))
        return *started;
    return QDesktopServices::openUrl(url);
}

bool Platform::revealFile(const QString& path, const LateFailure& failedLater, const Opened& opened)
{
    // Desktops with the freedesktop file-manager service open the folder with the file
    // selected; without a session bus or that service, or when the call fails, the folder
    // alone opens. The answer is awaited, without running other events, so that the caller
    // can tell the user what happened and show the path when nothing opened. A file manager
    // that the call starts answers within moments; one that never answers is given up.
    constexpr int AnswerMilliseconds = 5000;
    const QFileInfo info(path);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && QCoreApplication::instance()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)} << QString();
        if (bus.call(call, QDBus::Block, AnswerMilliseconds).type() == QDBusMessage::ReplyMessage) {
            if (opened)
                opened();
            return true;
        }
    }
    if (const std::optional<bool> started = launch(info.absolutePath(), failedLater, opened))
        return *started;
    const bool shown = QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
    if (shown && opened)
        opened();
    return shown;
}

void Platform::playSound(const QString& fileName)
{
    if (const MediaModule::Functions* media = MediaModule::functions())
        media->play(fileName);
}

void Platform::speak(const QString& text, const QString& language)
{
    if (const MediaModule::Functions* media = MediaModule::functions())
        media->say(text, language);
}

bool Platform::speechAvailable()
{
    const MediaModule::Functions* media = MediaModule::functions();
    return media && media->speechAvailable();
}

// --- the dialog entries: each runs its dialog inside a scope of its parent ---

void Platform::messageBox(QWidget* parent, const QString& title, const QString& text, Icon icon)
{
    const NestedLoopScope scope(parent);
    showMessage(parent, title, text, icon);
}

bool Platform::ask(QWidget* parent, const QString& title, const QString& text)
{
    const NestedLoopScope scope(parent);
    return showQuestion(parent, title, text);
}

Platform::Answer Platform::messageDialog(QWidget* parent, Icon icon, const QString& title, const QString& message,
                                         const QString& actionCaption, const QString& alternateCaption,
                                         const QString& cancelCaption)
{
    const NestedLoopScope scope(parent);
    return showMessageDialog(parent, icon, title, message, actionCaption, alternateCaption, cancelCaption);
}

QString Platform::saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                               const QString& filter, const QString& defaultSuffix)
{
    const NestedLoopScope scope(parent);
    return showSaveDialog(parent, caption, suggestedName, filter, defaultSuffix);
}

QString Platform::openFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    const NestedLoopScope scope(parent);
    return showOpenDialog(parent, caption, filter);
}

bool Platform::pageSetup(QWidget* parent, QPrinter& printer)
{
    const NestedLoopScope scope(parent);
    return showPageSetup(parent, printer);
}

bool Platform::printDialog(QWidget* parent, QPrinter& printer)
{
    const NestedLoopScope scope(parent);
    return showPrintDialog(parent, printer);
}

QColor Platform::chooseColor(QWidget* parent, const QColor& initial, const QString& title, bool alpha)
{
    const NestedLoopScope scope(parent);
    return showColorDialog(parent, initial, title, alpha);
}

QAction* Platform::popUp(QMenu& menu, const QPoint& globalPosition)
{
    const NestedLoopScope scope(menu.parentWidget());
    return showPopUp(menu, globalPosition);
}

// --- the desktop's dialogs ---

namespace {

QMessageBox::Icon boxIcon(Platform::Icon icon)
{
    switch (icon) {
    case Platform::Icon::Information:
        return QMessageBox::Information;
    case Platform::Icon::Warning:
        return QMessageBox::Warning;
    case Platform::Icon::Critical:
        return QMessageBox::Critical;
    case Platform::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void Platform::showMessage(QWidget* parent, const QString& title, const QString& text, Icon icon)
{
    if (!g_interactive)
        return;
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setText(text);
    // A message may carry an address or a path the user wants to copy.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setIcon(boxIcon(icon));
    box.exec();
}

bool Platform::showQuestion(QWidget* parent, const QString& title, const QString& text)
{
    if (!g_interactive)
        return false;
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Platform::Answer Platform::showMessageDialog(QWidget* parent, Icon icon, const QString& title, const QString& message,
                                             const QString& actionCaption, const QString& alternateCaption,
                                             const QString& cancelCaption)
{
    if (!g_interactive)
        return Answer::Cancel;
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(message);
    box.setIcon(boxIcon(icon));
    QAbstractButton* action = box.addButton(actionCaption, QMessageBox::AcceptRole);
    QAbstractButton* alternate = alternateCaption.isEmpty() ? nullptr
                                                            : box.addButton(alternateCaption, QMessageBox::ActionRole);
    if (!cancelCaption.isEmpty())
        box.addButton(cancelCaption, QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == action)
        return Answer::Action;
    if (alternate && box.clickedButton() == alternate)
        return Answer::Alternate;
    return Answer::Cancel;
}

namespace {

// Qt's own default suffix is added only to a name without any point; this dialog completes
// the name by the program's rule before Qt's accept asks whether to replace the file.
class CompletingSaveDialog : public QFileDialog
{
public:
    CompletingSaveDialog(QWidget* parent, const QString& caption, const QString& name, const QString& filter,
                         const QString& suffix)
        : QFileDialog(parent, caption, name, filter)
        , m_filter(filter)
        , m_suffix(suffix)
    {
    }

    void accept() override
    {
        const QString chosen = selectedFiles().value(0);
        if (!chosen.isEmpty() && !QFileInfo(chosen).isDir()) {
            const QString completed = Platform::completeFileName(chosen, m_filter, m_suffix);
            // selectFile leaves the name field alone while it has the focus, as it has when
            // the user pressed Enter there; the field is Qt's own "fileNameEdit".
            auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The completion only appends, so the name typed keeps its folder part.
            if (completed != chosen && name && !name->text().isEmpty())
                name->setText(name->text() + completed.mid(chosen.size()));
            else if (completed != chosen)
                selectFile(completed);
        }
        QFileDialog::accept();
    }

private:
    QString m_filter;
    QString m_suffix;
};

} // namespace

QString Platform::completeFileName(const QString& name, const QString& filter, const QString& defaultSuffix)
{
    const QString suffix = defaultSuffix.startsWith(QLatin1Char('.')) ? defaultSuffix.mid(1) : defaultSuffix;
    if (suffix.isEmpty() || name.isEmpty())
        return name;
    QStringList extensions{suffix};
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*]+)"));
    for (auto it = pattern.globalMatch(filter); it.hasNext();)
        extensions << it.next().captured(1);
    const QString file = QFileInfo(name).fileName();
    for (const QString& extension : extensions) {
        if (file.size() > extension.size() + 1 && file.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
            return name;
    }
    return name + QLatin1Char('.') + suffix;
}

QString Platform::showSaveDialog(QWidget* parent, const QString& caption, const QString& suggestedName,
                                 const QString& filter, const QString& defaultSuffix)
{
    if (!g_interactive)
        return QString();
    // The suggested name in the working folder, as the static dialog function takes it.
    CompletingSaveDialog dialog(parent, caption, suggestedName, filter, defaultSuffix);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog asks whether to replace the file after the name is completed; a
    // native one asks about the name as typed, and the suffix would come after its question.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString Platform::showOpenDialog(QWidget* parent, const QString& caption, const QString& filter)
{
    if (!g_interactive)
        return QString();
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

bool Platform::showPageSetup(QWidget* parent, QPrinter& printer)
{
    if (!g_interactive)
        return false;
    // The dialog works on a copy, so that cancelling leaves the printer as it was.
    QPrinter choice(QPrinter::HighResolution);
    choice.setPrinterName(printer.printerName());
    choice.setPageLayout(printer.pageLayout());
    QPageSetupDialog dialog(&choice, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.setPrinterName(choice.printerName());
    printer.setPageLayout(choice.pageLayout());
    return true;
}

bool Platform::showPrintDialog(QWidget* parent, QPrinter& printer)
{
    if (!g_interactive)
        return false;
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QColor Platform::showColorDialog(QWidget* parent, const QColor& initial, const QString& title, bool alpha)
{
    if (!g_interactive)
        return QColor();
    QColorDialog::ColorDialogOptions options;
    if (alpha)
        options |= QColorDialog::ShowAlphaChannel;
    return QColorDialog::getColor(initial, parent, title, options);
}

int Platform::randomInt(int low, int high)
{
    if (high <= low)
        return low;
    return low + int(QRandomGenerator::global()->bounded(quint32(high - low + 1)));
}

double Platform::randomReal()
{
    return QRandomGenerator::global()->generateDouble();
}

QByteArray Platform::secureRandomBytes(int count)
{
    QByteArray bytes(qMax(count, 0), Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

QAction* Platform::showPopUp(QMenu& menu, const QPoint& globalPosition)
{
    if (!g_interactive)
        return nullptr;
    return menu.exec(globalPosition);
}

void Platform::beep()
{
    QApplication::beep();
}

QDateTime Platform::now()
{
    return QDateTime::currentDateTime();
}

double Platform::microseconds()
{
    // The steady clock counts from boot, so it is far from 0 (0 marks "not started").
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return double(std::chrono::duration_cast<std::chrono::microseconds>(since).count()) + 1.0;
}
