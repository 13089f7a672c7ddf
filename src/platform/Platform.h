#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>

class QAction;
class QMenu;
class QPrinter;
class QPoint;
class QWidget;

// Every hand-off to the outside world (browser, file manager, sound, speech, modal
// questions, colour and file choice, chance and the clock) passes through this one
// interface, so that tests can put a fake in its place.
class Platform
{
public:
    virtual ~Platform() = default;

    // The active implementation; a real desktop one unless a test installed another.
    static Platform& instance();
    // Installs a replacement (tests); nullptr restores the desktop implementation.
    // The caller keeps ownership.
    static void setInstance(Platform* platform);
    // Off in a run with nobody to answer (the test programs): the desktop's dialogs then
    // return at once as if cancelled instead of waiting for ever.
    static void setInteractive(bool interactive);
    static bool interactive();

    // The links a caller may open. Web: http, https and mailto. WebPages: http and https
    // only (windows whose links are meant for the browser). LinkTemplates adds to Web the
    // schemes of the link page's templates (phone, SMS, FaceTime, app store, messengers).
    enum class LinkSchemes { Web, WebPages, LinkTemplates };
    // Every link the program opens goes through here: a link of an accepted scheme is handed
    // to openUrl; any other (file:, javascript:, a custom handler, no scheme) is refused
    // with a message, so free text in a link field can never start an arbitrary handler.
    // When no program of the desktop takes an accepted link (no browser, no mail program),
    // at once or when the desktop's launcher gives up later, a message says so and shows
    // the address to copy. True when the link was handed over.
    static bool openLink(const QUrl& url, LinkSchemes accepted = LinkSchemes::Web, QWidget* parent = nullptr);
    // The same for a caller that tells the failure itself: instead of the message,
    // whenFailed runs, at once or later, with the parent to tell it over: the window while it
    // is open, nullptr once it is gone (the user still learns that nothing opened, so
    // whenFailed must not reach into the window). A refused link still gets its message.
    static bool openLink(const QUrl& url, LinkSchemes accepted, QWidget* parent,
                         std::function<void(QWidget* parent)> whenFailed);
    static bool linkAllowed(const QUrl& url, LinkSchemes accepted);

    // Runs when a hand-off that was started fails afterwards: the desktop's launcher ended
    // with an error (no browser, no file manager for it) within the answer time. A launcher
    // still running after it (some wait for the browser to close) has handed the target on:
    // whatever status it ends with later is the program's it waited for, not a failure.
    using LateFailure = std::function<void()>;
    static constexpr std::chrono::milliseconds DefaultLauncherAnswerTime{10000};
    // How long a launcher's error still counts (tests shorten it).
    static void setLauncherAnswerTime(std::chrono::milliseconds answerTime);
    // The bare hand-off to the desktop; callers go through openLink. False when it failed at
    // once; failedLater runs when it fails afterwards.
    virtual bool openUrl(const QUrl& url, const LateFailure& failedLater = {});
    // Shows a file in the file manager, selected where the desktop offers that, else opens
    // its folder. True when the file manager or the folder opened or is opening; false when
    // neither did, and the caller then shows the path for the user to copy (failedLater as
    // for openUrl). A caller that says it opened waits for `opened`: it runs once that is
    // known, before the call returns where the file manager or the desktop took it, else when
    // the launcher ends well or is still running after the answer time; never after
    // failedLater, never when the call returns false.
    using Opened = std::function<void()>;
    virtual bool revealFile(const QString& path, const LateFailure& failedLater = {}, const Opened& opened = {});
    // revealFile, and when nothing opened, at once or later, a message with the path to copy.
    static bool revealFileOrTell(const QString& path, QWidget* parent = nullptr);
    // Plays a sound file of the resources folder if it exists; silent otherwise.
    virtual void playSound(const QString& fileName);
    virtual void speak(const QString& text, const QString& language);
    // False when nothing can be read aloud on this system.
    virtual bool speechAvailable();

    // The modal dialogs. Each runs a loop of its own inside the caller's handler, so each
    // runs inside a NestedLoopScope of its parent: the window that opened it is not deleted
    // under it, whatever the loop delivers (platform/NestedLoopScope.h). These entries open the
    // scope and call the show… functions below, which a test's platform replaces.
    enum class Icon { Information, Warning, Critical, Question };
    void messageBox(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::Information);
    // Yes/no question; true for yes.
    bool ask(QWidget* parent, const QString& title, const QString& text);
    // A message with up to three buttons: the action, an alternate action and cancel (an
    // empty caption leaves that button out). Closing the dialog otherwise counts as Cancel.
    enum class Answer { Action, Alternate, Cancel };
    Answer messageDialog(QWidget* parent, Icon icon, const QString& title, const QString& message,
                         const QString& actionCaption, const QString& alternateCaption, const QString& cancelCaption);

    // Empty string when the user cancels. The dialog completes the name (completeFileName)
    // before it asks whether to replace an existing file: the question is about the file
    // the caller then writes, and the caller adds nothing to the name.
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter,
                         const QString& defaultSuffix);
    // The name with defaultSuffix ("png", without its point) added unless it already ends
    // with that extension or another of the filter's ("*.jpg *.jpeg"), in any case: "x.png"
    // in a JPEG dialog becomes "x.png.jpeg" and "Bericht v1.2" becomes "Bericht v1.2.jpeg",
    // so the file's extension always says what it holds. An empty suffix leaves the name.
    static QString completeFileName(const QString& name, const QString& filter, const QString& defaultSuffix);
    QString openFileName(QWidget* parent, const QString& caption, const QString& filter);
    // Page setup and print dialogs on the given printer; true when the user confirms, and
    // only then does the printer hold what was chosen.
    bool pageSetup(QWidget* parent, QPrinter& printer);
    bool printDialog(QWidget* parent, QPrinter& printer);
    // Invalid colour when the user cancels. With alpha the dialog offers the opacity too.
    QColor chooseColor(QWidget* parent, const QColor& initial, const QString& title, bool alpha);
    // Shows a context menu at a screen position and waits; the chosen action, or nullptr
    // when the menu was dismissed.
    QAction* popUp(QMenu& menu, const QPoint& globalPosition);

    // Uniform whole number in [low, high], both ends included.
    virtual int randomInt(int low, int high);
    // Uniform real number in [0, 1).
    virtual double randomReal();
    // count bytes from the system's cryptographically secure source, for anything a
    // stranger must not be able to predict.
    virtual QByteArray secureRandomBytes(int count);
    // The system's alert sound.
    virtual void beep();
    virtual QDateTime now();
    // Monotonic clock in microseconds, never 0; animations measure their progress on it.
    virtual double microseconds();

protected:
    // The desktop's dialogs behind the entries above, each with the same meaning.
    virtual void showMessage(QWidget* parent, const QString& title, const QString& text, Icon icon);
    virtual bool showQuestion(QWidget* parent, const QString& title, const QString& text);
    virtual Answer showMessageDialog(QWidget* parent, Icon icon, const QString& title, const QString& message,
                                     const QString& actionCaption, const QString& alternateCaption,
                                     const QString& cancelCaption);
    virtual QString showSaveDialog(QWidget* parent, const QString& caption, const QString& suggestedName,
                                   const QString& filter, const QString& defaultSuffix);
    virtual QString showOpenDialog(QWidget* parent, const QString& caption, const QString& filter);
    virtual bool showPageSetup(QWidget* parent, QPrinter& printer);
    virtual bool showPrintDialog(QWidget* parent, QPrinter& printer);
    virtual QColor showColorDialog(QWidget* parent, const QColor& initial, const QString& title, bool alpha);
    virtual QAction* showPopUp(QMenu& menu, const QPoint& globalPosition);
};
