#pragma once

#include <QAction>
#include <QColor>
#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QPrinter>
#include <QQueue>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <utility>

#include "platform/Platform.h"

// The one platform of the tests: every hand-off to the desktop (links, files shown, sounds,
// speech, message boxes) is recorded, never carried out; every question is answered from what
// the test set, or cancelled. Chance, the clocks and the speech engine are the real ones
// until the test gives answers or sets them. A test makes one, sets what it needs and
// installs it with Platform::setInstance (or makes a ScopedTestPlatform).
class TestPlatform : public Platform
{
public:
    // --- what the program handed over ---
    QStringList messages;     // texts of the message boxes
    QList<QUrl> opened;       // links handed to the desktop
    bool openUrlWorks = true; // false: the desktop reports that it could not open a link
    QStringList revealed;     // files shown in the file manager
    bool revealWorks = true;  // false: neither the file manager nor the file's folder opens
    // The titles and icons of the message boxes, in the order of their texts.
    QStringList messageTitles;
    QList<Icon> messageIcons;
    // The hand-offs above that were taken and whose launcher has not ended: launchersFail()
    // ends them as a launcher ends that finds no browser or file manager, launchersOpen() as
    // one that handed the target on.
    struct RunningLauncher
    {
        LateFailure failed;
        Opened opened;
    };
    QList<RunningLauncher> launchersRunning;
    void launchersFail()
    {
        const QList<RunningLauncher> failing = std::exchange(launchersRunning, {});
        for (const RunningLauncher& launcher : failing)
            if (launcher.failed)
                launcher.failed();
    }
    void launchersOpen()
    {
        const QList<RunningLauncher> opening = std::exchange(launchersRunning, {});
        for (const RunningLauncher& launcher : opening)
            if (launcher.opened)
                launcher.opened();
    }
    QStringList sounds; // sound files played
    QStringList spoken; // texts read aloud
    int beeps = 0;

    // --- file dialogs ---
    // The names the user types, one for each dialog: the next of fileAnswers, then fileAnswer
    // (empty: cancelled). The save dialog then does what the desktop's does: a name without
    // an extension gets the dialog's default suffix, and when that file exists the dialog
    // asks whether to replace it; answered no, the user cancels and the dialog returns
    // nothing.
    QQueue<QString> fileAnswers;
    QString fileAnswer;
    bool replaceAnswer = true;    // the answer to "replace the existing file?"
    QStringList replaceQuestions; // the files the save dialogs asked about replacing
    QStringList fileCaptions;     // the dialogs' titles
    QStringList fileFilters;      // the filters the dialogs were shown with
    QStringList suggestedNames;   // the names the save dialogs proposed
    int saveDialogs = 0;
    QString lastFilter() const { return fileFilters.isEmpty() ? QString() : fileFilters.last(); }
    QString lastCaption() const { return fileCaptions.isEmpty() ? QString() : fileCaptions.last(); }
    QString lastSuggestedName() const { return suggestedNames.isEmpty() ? QString() : suggestedNames.last(); }

    // --- colour dialog ---
    QColor colourAnswer; // invalid: cancelled
    QStringList colourTitles;
    QList<QColor> colourStarts; // the colour each dialog opened at

    // --- questions ---
    struct Dialog
    {
        Icon icon;
        QString title, message, action, alternate, cancel;
    };
    QList<Dialog> dialogs;
    Answer dialogAnswer = Answer::Cancel;
    bool askAnswer = false;
    // Runs inside a message box, as the desktop's own loop would run (nullptr: nothing).
    std::function<void(QWidget* parent)> duringMessage;

    // --- chance ---
    QList<int> ints;                           // next answers of randomInt; then intWhenEmpty
    QList<QPair<int, int>> intBounds;          // the bounds randomInt was asked for
    std::function<int(int, int)> intWhenEmpty; // nullptr: real chance
    static int lowest(int low, int) { return low; }
    QByteArray secureBytes;              // next answers of secureRandomBytes; then the real source
    QList<double> reals;                 // next answers of randomReal; then realWhenEmpty
    std::optional<double> realWhenEmpty; // unset: real chance

    // --- context menus: the row whose caption or name is menuChoice; none when empty ---
    QString menuChoice;
    QStringList menuSeen; // captions of the last menu, sub-menus included

    // --- printing: the answers of the page setup and print dialogs ---
    std::function<bool(QPrinter&)> pageSetupAnswer = [](QPrinter&) { return false; };
    std::function<bool(QPrinter&)> printAnswer = [](QPrinter&) { return false; };

    // --- time ---
    QDateTime clock;  // invalid: the real clock
    double micro = 0; // the animations' clock; 0: the real one
    void advance(double ms) { micro += ms * 1000.0; }
    // A platform whose animation clock stands until the test advances it.
    static TestPlatform withStillClock()
    {
        TestPlatform platform;
        platform.micro = 1'000'000;
        return platform;
    }

    std::optional<bool> hasSpeech; // unset: whatever the system has

    bool openUrl(const QUrl& url, const LateFailure& failedLater = {}) override
    {
        opened << url;
        if (openUrlWorks)
            launchersRunning << RunningLauncher{failedLater, {}};
        return openUrlWorks;
    }
    bool revealFile(const QString& path, const LateFailure& failedLater = {}, const Opened& whenOpened = {}) override
    {
        revealed << path;
        if (revealWorks)
            launchersRunning << RunningLauncher{failedLater, whenOpened};
        return revealWorks;
    }
    void playSound(const QString& fileName) override { sounds << fileName; }
    void speak(const QString& text, const QString&) override { spoken << text; }
    bool speechAvailable() override { return hasSpeech ? *hasSpeech : Platform::speechAvailable(); }
    void showMessage(QWidget* parent, const QString& title, const QString& text, Icon icon) override
    {
        messages << text;
        messageTitles << title;
        messageIcons << icon;
        if (duringMessage)
            duringMessage(parent);
    }
    bool showQuestion(QWidget*, const QString&, const QString&) override { return askAnswer; }
    Answer showMessageDialog(QWidget*, Icon icon, const QString& title, const QString& message, const QString& action,
                             const QString& alternate, const QString& cancel) override
    {
        dialogs << Dialog{icon, title, message, action, alternate, cancel};
        return dialogAnswer;
    }
    QString showSaveDialog(QWidget*, const QString& caption, const QString& suggested, const QString& filter,
                           const QString& defaultSuffix) override
    {
        ++saveDialogs;
        fileCaptions << caption;
        suggestedNames << suggested;
        fileFilters << filter;
        QString name = fileAnswers.isEmpty() ? fileAnswer : fileAnswers.dequeue();
        if (name.isEmpty())
            return name;
        // The dialog completes the name by the program's rule before it asks.
        name = Platform::completeFileName(name, filter, defaultSuffix);
        if (QFileInfo::exists(name) && !QFileInfo(name).isDir()) {
            replaceQuestions << name;
            if (!replaceAnswer)
                return QString();
        }
        return name;
    }
    QString showOpenDialog(QWidget*, const QString& caption, const QString& filter) override
    {
        fileCaptions << caption;
        fileFilters << filter;
        return fileAnswers.isEmpty() ? fileAnswer : fileAnswers.dequeue();
    }
    bool showPageSetup(QWidget*, QPrinter& printer) override { return pageSetupAnswer(printer); }
    bool showPrintDialog(QWidget*, QPrinter& printer) override { return printAnswer(printer); }
    QColor showColorDialog(QWidget*, const QColor& initial, const QString& title, bool) override
    {
        colourTitles << title;
        colourStarts << initial;
        return colourAnswer;
    }
    int randomInt(int low, int high) override
    {
        intBounds << qMakePair(low, high);
        if (!ints.isEmpty())
            return ints.takeFirst();
        return intWhenEmpty ? intWhenEmpty(low, high) : Platform::randomInt(low, high);
    }
    QByteArray secureRandomBytes(int count) override
    {
        if (secureBytes.isEmpty())
            return Platform::secureRandomBytes(count);
        const QByteArray bytes = secureBytes.left(count);
        secureBytes.remove(0, bytes.size());
        return bytes;
    }
    double randomReal() override
    {
        if (!reals.isEmpty())
            return reals.takeFirst();
        return realWhenEmpty ? *realWhenEmpty : Platform::randomReal();
    }
    QAction* showPopUp(QMenu& menu, const QPoint&) override
    {
        menuSeen.clear();
        QAction* chosen = nullptr;
        const std::function<void(QMenu&)> walk = [&](QMenu& m) {
            for (QAction* action : m.actions()) {
                menuSeen << action->text();
                if (action->menu())
                    walk(*action->menu());
                else if (!chosen && !menuChoice.isEmpty()
                         && (action->text() == menuChoice || action->objectName() == menuChoice))
                    chosen = action;
            }
        };
        walk(menu);
        return chosen;
    }
    void beep() override { ++beeps; }
    QDateTime now() override { return clock.isValid() ? clock : Platform::now(); }
    double microseconds() override { return micro > 0 ? micro : Platform::microseconds(); }

    // Forgets what was recorded and the answers not used yet.
    void forget()
    {
        messages.clear();
        messageTitles.clear();
        messageIcons.clear();
        opened.clear();
        revealed.clear();
        launchersRunning.clear();
        sounds.clear();
        spoken.clear();
        beeps = 0;
        fileAnswers.clear();
        fileAnswer.clear();
        fileCaptions.clear();
        fileFilters.clear();
        suggestedNames.clear();
        replaceQuestions.clear();
        saveDialogs = 0;
        colourTitles.clear();
        colourStarts.clear();
        dialogs.clear();
        ints.clear();
        secureBytes.clear();
        intBounds.clear();
        reals.clear();
        menuSeen.clear();
    }
};

// A test platform installed for as long as it lives.
class ScopedTestPlatform : public TestPlatform
{
public:
    ScopedTestPlatform() { Platform::setInstance(this); }
    ~ScopedTestPlatform() override { Platform::setInstance(nullptr); }
    ScopedTestPlatform(const ScopedTestPlatform&) = delete;
    ScopedTestPlatform& operator=(const ScopedTestPlatform&) = delete;
};
