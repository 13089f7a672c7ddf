// Every way the program saves a file, driven from the main window as a user drives it, with
// a name typed without its extension: the save dialog completes the name itself, so its
// question whether to replace an existing file is about the file that is really written.
// The desktop's own dialog is driven too, as a user answers it.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/App.h"
#include "app/Language.h"
#include "canvas/frmLeinwand.h"
#include "export/embed/frmBase64.h"
#include "export/embed/frmMD.h"
#include "export/embed/frmSVG2.h"
#include "export/pdf/frmPDF.h"
#include "export/pdf/frmPDF2.h"
#include "export/word/frmWord.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/KontaktPage.h"
#include "platform/Platform.h"
#include "support/DialogTestKit.h"
#include "support/FormKit.h"
#include "support/Shots.h"
#include "support/StrayCopies.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "tools/editor/MenuBarProgrammieren.h"
#include "widgets/CustomButton.h"
#include "widgets/PictureButton.h"

using namespace FormKit;

namespace {

// Page numbers in the form showPage takes them; the routes that start at a button on a page pass
// them on.
constexpr int kKontaktPage = 2;
constexpr int kEpcPage = 11;
// Marks a file as untouched: tests compare a file with these bytes after a route to tell a kept
// file from a replaced one, so no save may produce exactly this content.
const QByteArray OldBytes("the file that was there before");

// A file that cannot be opened gives the same empty result as an empty one, so a caller that needs
// the file to exist must also check that the bytes are not empty.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as failure because the number of bytes written is compared with the size
// asked for. The file is closed when the function returns, so a reader that follows sees the full
// content.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Finds the row by object name, not by its visible text, so the interface language does not
// matter. A failed check here returns only from this helper: the test is marked as failed, but its
// caller goes on running.
void trigger(QMenu* menu, const QString& name)
{
    QVERIFY(menu);
    for (QAction* action : menu->actions()) {
        if (action->objectName() == name) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu row ") + name));
}

// Opens an export window as its menu item does and presses what saves there.
template <typename W>
void inExportWindow(const QString& kind, const std::function<void(W&)>& save)
{
    window()->MenExport(kind);
    W* opened = nullptr;
    // Polls until the window is there, since it need not exist when MenExport returns. On a
    // timeout the macro returns from here, so the null pointer is not dereferenced below.
    QTRY_VERIFY((opened = openedWindow<W>()));
    save(*opened);
}

void pressSave(QAbstractButton* button)
{
    // A click on a disabled button does nothing, and the test would then only see that no dialog
    // came. Checking first puts the failure where its cause is.
    QVERIFY(button->isEnabled());
    button->click();
}

// A save route: what the user does up to the save dialog.
using Route = std::function<void()>;

// Returns a closure to be run later. The kind is captured by value because the argument is gone by
// then, and the main window is looked up at the time of the run.
Route pictureExport(const QString& kind)
{
    return [kind] { window()->MenExport(kind); };
}

Route mainMenu(const QString& item)
{
    return [item] { QVERIFY(App::instance()->HandleMenu(item)); };
}

// The closure keeps only the pointer to the button name, not a copy of the text, so callers must
// pass a string literal. The item is the object name that trigger looks for, and the page is shown
// before its button is searched for.
Route pageMenu(int page, const char* button, const QString& item)
{
    return [page, button, item] {
        showPage(page);
        trigger(find<CustomButton>(button)->DropDownMenu(), item);
    };
}

// Opens the canvas window, waits until it is found, and then triggers the row of its menu whose
// object name is the kind. The window stays open afterwards; cleanup closes it.
Route canvasSave(const QString& kind)
{
    return [kind] {
        QVERIFY(App::OpenWindow(QStringLiteral("frmLeinwand")));
        frmLeinwand* canvas = nullptr;
        QTRY_VERIFY((canvas = openedWindow<frmLeinwand>()));
        trigger(canvas->findChild<QMenu*>(QStringLiteral("PictureButton4Menu")), kind);
    };
}

} // namespace

class TestSaveRoutes : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();
    // Parent of the folders that the tests create for their rows. It is deleted with its content
    // when the test object is destroyed.
    QTemporaryDir folder;
    // Test data carries a route as its name, and the test looks the closure up here. A name that
    // was not added yields an empty function, and calling that throws.
    QHash<QString, Route> routes;

    // A route, the name the user types there and the extension the dialog completes it with.
    struct RouteRow
    {
        QString name;
        QString typed;
        QString extension;
    };
    // Keeps the routes in the order they were added, which the hash does not. Being non-empty also
    // tells allRoutes that its work is done.
    QList<RouteRow> routeRows;

    // Fills the hash and the list together. Names must be unique: a second route of the same name
    // would replace the first closure while both rows stay in the list, so one closure would run
    // for both.
    void addRoute(const QString& name, const QString& typed, const QString& extension, Route route)
    {
        routes.insert(name, std::move(route));
        routeRows.append({name, typed, extension});
    }

    // Every way to a save dialog, made once.
    const QList<RouteRow>& allRoutes()
    {
        // The data functions call this and the first call fills both containers; later calls
        // return the same list. A test function can rely on the routes because Qt Test runs its
        // data function before it.
        if (!routeRows.isEmpty())
            return routeRows;
        // The extensions of the names the picture dialogs propose.
        const QList<QPair<QString, QString>> pictures = {
            {"JPEG", "jpeg"}, {"PNG", "png"},   {"TIFF", "tiff"}, {"BMP", "bmp"}, {"GIF", "gif"},
            {"HDR", "hdr"},   {"WebP", "webp"}, {"TGA", "tga"},   {"SVG", "svg"}, {"EPS", "eps"},
        };
        // Ten routes, one for each format, with the same typed name: for JPEG, "Mein QR Code" must
        // end up as "Mein QR Code.jpeg".
        for (const auto& [kind, extension] : pictures)
            addRoute(QStringLiteral("export ") + kind, QStringLiteral("Mein QR Code"), extension, pictureExport(kind));
        // Another format's extension, and a point inside the name.
        addRoute(QStringLiteral("export JPEG, named .png"), QStringLiteral("x.png"), QStringLiteral("jpeg"),
                 pictureExport(QStringLiteral("JPEG")));
        // The file expected here is "Bericht v1.2.png". QFileInfo would call the "2" a suffix, so
        // completing only names that have no suffix would leave this one as typed.
        addRoute(QStringLiteral("export PNG, point in the name"), QStringLiteral("Bericht v1.2"), QStringLiteral("png"),
                 pictureExport(QStringLiteral("PNG")));
        addRoute(QStringLiteral("document"), QStringLiteral("Projekt"), QStringLiteral("vlnr"),
                 mainMenu(QStringLiteral("BetaSpeichernunter")));
        addRoute(QStringLiteral("text document"), QStringLiteral("Projekt"), QStringLiteral("vln"),
                 mainMenu(QStringLiteral("DateiSpeichernunter")));
        // The order of the two presses matters: pressSave demands that BevelButton1 is enabled,
        // and it looks only after Button2 was clicked.
        addRoute(QStringLiteral("HTML page"), QStringLiteral("Meine Website"), QStringLiteral("html"), [] {
            inExportWindow<frmBase64>(QStringLiteral("Base64"), [](frmBase64& w) {
                w.Button2->click();
                pressSave(w.BevelButton1);
            });
        });
        addRoute(QStringLiteral("SVG with picture"), QStringLiteral("Mein QR Code"), QStringLiteral("svg"), [] {
            inExportWindow<frmSVG2>(QStringLiteral("SVGgerastert"), [](frmSVG2& w) { pressSave(w.Button2); });
        });
        addRoute(QStringLiteral("Markdown"), QStringLiteral("Mein QR Code"), QStringLiteral("md"),
                 [] { inExportWindow<frmMD>(QStringLiteral("MarkDown"), [](frmMD& w) { pressSave(w.Button2); }); });
        addRoute(QStringLiteral("PDF"), QStringLiteral("Mein QR Code"), QStringLiteral("pdf"),
                 [] { inExportWindow<frmPDF>(QStringLiteral("PDF"), [](frmPDF& w) { pressSave(w.Button2); }); });
        addRoute(QStringLiteral("PDF with texts"), QStringLiteral("Mein QR Code"), QStringLiteral("pdf"),
                 [] { inExportWindow<frmPDF2>(QStringLiteral("PDF2"), [](frmPDF2& w) { pressSave(w.Button2); }); });
        addRoute(QStringLiteral("Word"), QStringLiteral("Mein QR Code"), QStringLiteral("docx"),
                 [] { inExportWindow<frmWord>(QStringLiteral("Word"), [](frmWord& w) { pressSave(w.Button2); }); });
        addRoute(QStringLiteral("canvas JPEG"), QStringLiteral("Mein QR Code"), QStringLiteral("jpeg"),
                 canvasSave(QStringLiteral("JPEG")));
        addRoute(QStringLiteral("canvas PNG"), QStringLiteral("Mein QR Code"), QStringLiteral("png"),
                 canvasSave(QStringLiteral("PNG")));
        // The editor window is opened before its menu bar is asked for, as the instance is used
        // without a null check.
        addRoute(QStringLiteral("code editor"), QStringLiteral("Mein Code"), QStringLiteral("vln"), [] {
            QVERIFY(App::OpenWindow(QStringLiteral("frmProgrammierenMitCode")));
            QVERIFY(MenuBarProgrammieren::instance()->Choose(QStringLiteral("DateiSpeichernunter")));
        });
        addRoute(QStringLiteral("EPC data"), QStringLiteral("Meine EPC-Bankdaten"), QStringLiteral("xml"), [] {
            showPage(kEpcPage);
            // Takes the second entry by position instead of by object name, so a change in the
            // menu's order must be followed here. With fewer than two entries value() gives null,
            // which the next check reports.
            QAction* save = find<CustomButton>("pbEPCDatei")->DropDownMenu()->actions().value(1);
            QVERIFY(save);
            save->trigger();
        });
        addRoute(QStringLiteral("contact data"), QStringLiteral("Meine vCard"), QStringLiteral("xml"),
                 pageMenu(kKontaktPage, "pbVCDatei", QString::fromLatin1(KontaktPage::SaveAction)));
        // Same page, same button and same typed name as the route before it; only the menu row and
        // the extension differ, so the file is "Meine vCard.vcf" instead of "Meine vCard.xml".
        addRoute(QStringLiteral("vCard"), QStringLiteral("Meine vCard"), QStringLiteral("vcf"),
                 pageMenu(kKontaktPage, "pbVCDatei", QString::fromLatin1(KontaktPage::ExportAction)));
        return routeRows;
    }

private slots:
    // Installs the test platform before the main window is opened, so the program already talks to
    // it at that point. The text is entered once and serves all routes; none of them enters one
    // itself.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        Platform::setInstance(&platform);
        open();
        payloadArea()->setPlainText(QStringLiteral("Gespeichert wird dieser Text"));
        settle();
    }

    // The platform is a member of this object, so the pointer handed over in initTestCase must not
    // stay in use after the object is gone.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // Runs before each data row. The counts and lists of the platform must start afresh, since
    // tests expect exactly one save dialog, and "Yes" is the default answer that
    // saveRemovesOnlyItsOwnStrayCopies depends on.
    void init()
    {
        platform.forget();
        platform.replaceAnswer = true;
    }

    // Runs after each row, also after a failed one. Routes leave the windows they opened standing,
    // and these must not reach the next row.
    void cleanup() { QVERIFY(closeModalWindows()); }

    // A name typed without its extension (or with a point, or with another format's), "name.ext"
    // there or not: the dialog asks about
    // name.ext, "No" leaves it as it was and writes nothing else, "Yes" replaces it.
    void bareNameIsCompletedBeforeTheQuestion_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("answer");
        // Each of the 26 routes is run with three answers, which makes 78 rows.
        for (const RouteRow& row : allRoutes()) {
            for (const char* answer : {"replace: no", "replace: yes", "no file there"})
                QTest::newRow(qPrintable(row.name + QStringLiteral(", ") + QLatin1String(answer)))
                    << row.name << row.typed << row.extension << QString::fromLatin1(answer);
        }
    }

    void bareNameIsCompletedBeforeTheQuestion()
    {
        QFETCH(QString, route);
        QFETCH(QString, typed);
        QFETCH(QString, extension);
        QFETCH(QString, answer);

        // Each row gets a folder of its own, with the X's replaced by random characters. The
        // listing at the end of the test therefore shows only what this row left behind.
        QTemporaryDir here(folder.filePath(QStringLiteral("XXXXXX")));
        QVERIFY(here.isValid());
        const QString bare = here.filePath(typed);
        // The extension is appended to whatever was typed and replaces nothing: "x.png" on the
        // JPEG route gives "x.png.jpeg".
        const QString written = bare + QLatin1Char('.') + extension;
        const bool existed = answer != QLatin1String("no file there");
        if (existed)
            QVERIFY(writeFile(written, OldBytes));
        // Also false when there is no file, which has no effect there: the check of the questions
        // below proves that none was asked.
        platform.replaceAnswer = answer == QLatin1String("replace: yes");
        platform.fileAnswer = bare;

        // If a check inside the route fails, only the route returns. The count of dialogs then
        // ends this test too when the save dialog was not reached.
        routes.value(route)();
        QCOMPARE(platform.saveDialogs, 1);

        // Compares the full path, so a question about the bare name fails just as a missing or a
        // second question does.
        QCOMPARE(platform.replaceQuestions, existed ? QStringList{written} : QStringList());
        QVERIFY2(!QFileInfo::exists(bare), "the bare name is never written");
        QVERIFY2(platform.messages.isEmpty(), qPrintable(platform.messages.join(QLatin1Char('\n'))));
        if (answer == QLatin1String("replace: no")) {
            // Cancelled: the old file stays, and nothing is shown or opened as if saved.
            QCOMPARE(fileBytes(written), OldBytes);
            QVERIFY(platform.revealed.isEmpty());
            QVERIFY(platform.opened.isEmpty());
        } else {
            // Covers both "Yes" and a folder without the file. The check for emptiness also
            // catches a file that was never created, because fileBytes returns nothing for it.
            const QByteArray bytes = fileBytes(written);
            QVERIFY(!bytes.isEmpty());
            QVERIFY(bytes != OldBytes);
        }
        // In all three cases exactly one file may be left: the old one after "No", the new one
        // otherwise. Hidden files are listed too, so a forgotten temporary copy fails the test.
        QCOMPARE(QDir(here.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(written).fileName()});
    }

    // A save over a file removes the copies that an earlier save of that same file left when
    // it was killed; everything else beside it stays, whatever its name or kind.
    void saveRemovesOnlyItsOwnStrayCopies_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("extension");
        for (const RouteRow& row : allRoutes())
            QTest::newRow(qPrintable(row.name)) << row.name << row.typed << row.extension;
    }
    void saveRemovesOnlyItsOwnStrayCopies()
    {
        QFETCH(QString, route);
        QFETCH(QString, typed);
        QFETCH(QString, extension);

        QTemporaryDir here(folder.filePath(QStringLiteral("XXXXXX")));
        QVERIFY(here.isValid());
        const QString written = here.filePath(typed) + QLatin1Char('.') + extension;
        QVERIFY(writeFile(written, OldBytes));
        // The copies are placed before the save that has to deal with them. An empty list would
        // let the test pass without testing anything, hence the check after it.
        const QList<StrayCopies::Placed> placed = StrayCopies::placeBeside(written);
        QVERIFY(!placed.isEmpty());
        platform.fileAnswer = here.filePath(typed);

        routes.value(route)();
        QCOMPARE(platform.saveDialogs, 1);
        QVERIFY2(platform.messages.isEmpty(), qPrintable(platform.messages.join(QLatin1Char('\n'))));
        QVERIFY(fileBytes(written) != OldBytes);
        // Gives one text for each file that was wrongly kept or removed, and these texts become
        // the failure message.
        const QStringList wrong = StrayCopies::misjudged(placed, written);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Every save dialog has a title in the interface's language; the picture and PDF exports
    // keep their German titles in English, as they keep their German suggested names.
    void everySaveDialogHasItsTitle_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        const QString saveAs = QStringLiteral("Speichern unter");
        // Keyed by the names given to addRoute, with the German title first and the English one
        // second. The picture exports are added below.
        QHash<QString, QPair<QString, QString>> titles = {
            {"document", {saveAs, "Save as"}},
            {"text document", {saveAs, "Save as"}},
            {"HTML page", {saveAs, "Save as"}},
            {"SVG with picture", {saveAs, "Save as"}},
            {"Markdown", {saveAs, "Save as"}},
            {"PDF", {"Speichern als PDF-Datei", "Speichern als PDF-Datei"}},
            {"PDF with texts", {"Speichern als PDF-Datei", "Speichern als PDF-Datei"}},
            {"Word", {saveAs, "Save as"}},
            {"canvas JPEG", {"Speichern als JPEG-Datei", "Speichern als JPEG-Datei"}},
            {"canvas PNG", {"Speichern als PNG-Datei", "Speichern als PNG-Datei"}},
            {"code editor", {saveAs, "Save as"}},
            {"EPC data", {"EPC-Daten speichern unter...", "Save EPC data as..."}},
            {"contact data", {saveAs, "Save as"}},
            {"vCard", {saveAs, "Save as"}},
        };
        // Builds the titles of the ten picture exports from their format, for example "Speichern
        // als TIFF-Datei", and uses the same text for both languages.
        for (const char* kind : {"JPEG", "PNG", "TIFF", "BMP", "GIF", "HDR", "WebP", "TGA", "SVG", "EPS"}) {
            const QString title = QStringLiteral("Speichern als %1-Datei").arg(QLatin1String(kind));
            titles.insert(QStringLiteral("export ") + QLatin1String(kind), {title, title});
        }
        // The two extra picture routes share the titles of their format. They are copied from the
        // table, so this has to follow the loop that fills it; before it, the lookup would give
        // empty titles.
        titles.insert(QStringLiteral("export JPEG, named .png"), titles.value(QStringLiteral("export JPEG")));
        titles.insert(QStringLiteral("export PNG, point in the name"), titles.value(QStringLiteral("export PNG")));
        for (const RouteRow& row : allRoutes()) {
            // A route added without its titles here fails on the empty title.
            const QPair<QString, QString> title = titles.value(row.name);
            QTest::newRow(qPrintable(row.name + QStringLiteral(", German"))) << row.name << "DE" << title.first;
            QTest::newRow(qPrintable(row.name + QStringLiteral(", English"))) << row.name << "EN" << title.second;
        }
    }

    void everySaveDialogHasItsTitle()
    {
        QFETCH(QString, route);
        QFETCH(QString, language);
        QFETCH(QString, title);
        // Set before the route runs, because the title is fixed when the dialog opens.
        QVERIFY(Language::apply(language));
        platform.fileAnswer.clear(); // the user cancels
        routes.value(route)();
        // The titles are copied first and compared last. A failed comparison returns at once, so
        // German is restored before it to keep the tests that follow from running in English.
        const QStringList captions = platform.fileCaptions;
        QVERIFY(closeModalWindows());
        QVERIFY(Language::apply(QStringLiteral("DE")));
        QVERIFY(!title.isEmpty());
        QCOMPARE(captions, QStringList{title});
    }

    // The desktop's dialog, Enter pressed on the proposed name: the completed file is what
    // the dialog asks about and returns; "No" keeps the dialog open, and the user cancels.
    // The extension is added unless the name already ends with one of the dialog's own:
    // a point in the name or another format's extension does not stop it.
    void desktopDialogAsksAboutTheCompletedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<bool>("existed");
        QTest::addColumn<bool>("replace");
        // The first three names gain ".html". The last two already match a pattern of the filter
        // "*.htm *.html" and stay as they are, ".HTM" in spite of its capitals.
        const QList<QPair<QString, QString>> names = {
            {"Meine Website", "Meine Website.html"},
            {"Bericht v1.2", "Bericht v1.2.html"},
            {"Bild.png", "Bild.png.html"},
            {"Seite.html", "Seite.html"},
            {"Seite.HTM", "Seite.HTM"},
        };
        for (const auto& [typed, completed] : names) {
            QTest::addRow("%s, replace: no", qPrintable(typed)) << typed << completed << true << false;
            QTest::addRow("%s, replace: yes", qPrintable(typed)) << typed << completed << true << true;
            QTest::addRow("%s, no file there", qPrintable(typed)) << typed << completed << false << false;
        }
    }

    void desktopDialogAsksAboutTheCompletedName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, completed);
        QFETCH(bool, existed);
        QFETCH(bool, replace);
        QTemporaryDir here(folder.filePath(QStringLiteral("XXXXXX")));
        QVERIFY(here.isValid());
        const QString written = here.filePath(completed);
        if (existed)
            QVERIFY(writeFile(written, OldBytes));

        // The user, acting whenever a dialog of the desktop is in front.
        QStringList questions;
        // Starts with PressEnter and goes to Wait once Enter is queued. The question then leads to
        // Cancel after "No" and back to Wait after "Yes", where the dialog closes by itself.
        enum class Step { PressEnter, Wait, Cancel } step = Step::PressEnter;
        // Counts the ticks on which the file dialog is in front while nothing more is to be done.
        // At 5 ms each, 2000 of them give it at least ten seconds before it is rejected.
        int stuck = 0;
        QTimer user;
        user.setInterval(5);
        // The dialog blocks the call that opens it and runs an event loop, so a timer has to play
        // the user. The locals captured by reference outlive the timer's use, since it is stopped
        // right after that call.
        connect(&user, &QTimer::timeout, this, [&] {
            // Null while no dialog is open; both casts then give null and the tick does nothing.
            // While the question is open it is in front of the file dialog, so it is the one
            // handled.
            QWidget* front = QApplication::activeModalWidget();
            if (auto* question = qobject_cast<QMessageBox*>(front)) {
                saveScreenshot(*question, QStringLiteral("save dialog question"));
                questions << question->text();
                // Set before the click that closes the question, so the next tick that finds the
                // file dialog in front already knows whether to cancel it.
                step = replace ? Step::Wait : Step::Cancel;
                question->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(front)) {
                // A dialog that never takes the Enter is given up, as QTRY gives up.
                if (step == Step::Cancel || (step == Step::Wait && ++stuck > 2000)) {
                    dialog->reject();
                } else if (step == Step::PressEnter) {
                    saveScreenshot(*dialog, QStringLiteral("save dialog"));
                    // Moved on before Enter is sent, so that later ticks do not send it a second
                    // time.
                    step = Step::Wait;
                    // Queued: the question opens a loop of its own, in which this timer must run.
                    QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    QVERIFY(name);
                    QMetaObject::invokeMethod(
                        dialog, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
                }
            }
        });
        // Without an instance set, the platform's own dialog is used instead of the test's
        // recorded answers. No check stands between here and the restoring below, because a
        // failing one would return and leave the later tests with the desktop's dialog.
        const bool wasInteractive = Platform::interactive();
        Platform::setInstance(nullptr);
        Platform::setInteractive(true);
        user.start();
        // Returns only when the dialog is closed. The typed name goes in as the proposal, so the
        // simulated user needs nothing but Enter.
        const QString chosen = Platform::instance().saveFileName(nullptr, QString(), here.filePath(typed),
                                                                 QStringLiteral("text/html (*.htm *.html)"),
                                                                 QStringLiteral("html"));
        user.stop();
        Platform::setInteractive(wasInteractive);
        Platform::setInstance(&platform);

        QCOMPARE(questions.size(), existed ? 1 : 0);
        if (existed)
            QVERIFY2(questions.first().contains(completed), qPrintable(questions.first()));
        // Cancelling after "No" gives an empty string. In the other cases the completed path is
        // returned, for example one ending in "Bild.png.html" for "Bild.png".
        QCOMPARE(chosen, existed && !replace ? QString() : written);
        // Holds after "Yes" as well: the dialog only settles the name, and writing is up to its
        // caller.
        if (existed)
            QCOMPARE(fileBytes(written), OldBytes);
        // For "Seite.html" both names are the same file, which may well exist, so the check
        // applies only where something was appended.
        if (completed != typed)
            QVERIFY(!QFileInfo::exists(here.filePath(typed)));
    }

    // The desktop's dialog in the interface's language, opened from the File menu: its title,
    // its buttons and its question whether to replace a file, read off the widgets.
    void desktopDialogSpeaksTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("answers");
        // The question is compared as a whole and names "Projekt.vlnr", although the simulated
        // user types only "Projekt".
        QTest::newRow("German") << QStringLiteral("DE") << QStringLiteral("Speichern unter")
                                << QStringList{QStringLiteral("Speichern"), QStringLiteral("Abbrechen")}
                                << QStringLiteral(
                                       "Die Datei Projekt.vlnr existiert bereits.\nSoll sie überschrieben werden?")
                                << QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")};
        QTest::newRow("English") << QStringLiteral("EN") << QStringLiteral("Save as")
                                 << QStringList{QStringLiteral("Save"), QStringLiteral("Cancel")}
                                 << QStringLiteral("Projekt.vlnr already exists.\nDo you want to replace it?")
                                 << QStringList{QStringLiteral("Yes"), QStringLiteral("No")};
    }

    void desktopDialogSpeaksTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QString, question);
        QFETCH(QStringList, answers);
        QVERIFY(Language::apply(language));
        QTemporaryDir here(folder.filePath(QStringLiteral("XXXXXX")));
        QVERIFY(here.isValid());
        const QString existing = here.filePath(QStringLiteral("Projekt.vlnr"));
        QVERIFY(writeFile(existing, OldBytes));

        // What a button says, without its access-key mark.
        const auto caption = [](const QAbstractButton* button) { return button->text().remove(QLatin1Char('&')); };
        // Filled while the dialogs are open, because their widgets cannot be relied on once they
        // have closed. The comparisons follow after everything is restored.
        QString shownTitle;
        QStringList shownButtons;
        QString questionTitle;
        QString shownQuestion;
        QStringList shownAnswers;
        // Goes from TypeName through Wait to Cancel. The question is answered with "No" here in
        // every case, which brings the file dialog back, and the next tick rejects it.
        enum class Step { TypeName, Wait, Cancel } step = Step::TypeName;
        QTimer user;
        user.setInterval(5);
        connect(&user, &QTimer::timeout, this, [&] {
            QWidget* front = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(front)) {
                questionTitle = box->windowTitle();
                shownQuestion = box->text();
                for (QAbstractButton* button : box->buttons())
                    shownAnswers << caption(button);
                step = Step::Cancel;
                box->button(QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(front)) {
                if (step == Step::Cancel) {
                    dialog->reject();
                } else if (step == Step::TypeName) {
                    // Moved on first, so the title and the buttons are read once; a second pass
                    // would append the captions again.
                    step = Step::Wait;
                    shownTitle = dialog->windowTitle();
                    auto* buttonBox = dialog->findChild<QDialogButtonBox*>();
                    QVERIFY(buttonBox);
                    for (QAbstractButton* button : buttonBox->buttons())
                        shownButtons << caption(button);
                    QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    QVERIFY(name);
                    // A full path, so the folder in which the dialog happens to open does not
                    // matter.
                    name->setText(here.filePath(QStringLiteral("Projekt")));
                    // Queued: the question opens a loop of its own, in which this timer must run.
                    QMetaObject::invokeMethod(
                        dialog, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
                }
            }
        });
        // As in the test before, the real dialog replaces the recorded answers for a while, and
        // the platform, the interactive setting and the language are put back before anything is
        // checked.
        const bool wasInteractive = Platform::interactive();
        Platform::setInstance(nullptr);
        Platform::setInteractive(true);
        user.start();
        QAction* saveAs = MenuBar1::instance()->Item(QStringLiteral("BetaSpeichernunter"));
        // A missing menu item is only skipped here. A check at this place would return before the
        // settings are restored, so it is made further down.
        if (saveAs)
            saveAs->trigger();
        user.stop();
        Platform::setInteractive(wasInteractive);
        Platform::setInstance(&platform);
        QVERIFY(Language::apply(QStringLiteral("DE")));

        QVERIFY(saveAs);
        QCOMPARE(shownTitle, title);
        // The order of the buttons depends on the desktop's layout rules, so both lists are sorted
        // and only their texts are compared.
        shownButtons.sort();
        buttons.sort();
        QCOMPARE(shownButtons, buttons);
        // The question carries the title of the save dialog it belongs to, not one of its own.
        QCOMPARE(questionTitle, title);
        QCOMPARE(shownQuestion, question);
        shownAnswers.sort();
        answers.sort();
        QCOMPARE(shownAnswers, answers);
        // After "No" and the cancelled dialog the menu item must not have written anything.
        QCOMPARE(fileBytes(existing), OldBytes);
    }
};

// The include after this line brings in the code that moc generates, which is needed because the
// Q_OBJECT class is declared in a source file and not in a header.
VELTRANO_TEST_MAIN(TestSaveRoutes)
#include "tst_save_routes.moc"
