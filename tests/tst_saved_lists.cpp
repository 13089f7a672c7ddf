// The saved lists of links and advertising texts: their file format and how a save or a read
// fails, and both windows as the user drives them, up to the main window's fields.
#include "support/FileSizeLimit.h"
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/LinkPage.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "settings/RaziduzoSettings.h"
#include "support/FormKit.h"
#include "support/LocalHttpServer.h"
#include "support/Shots.h"
#include "support/StrayCopies.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "support/WidgetTestKit.h"
#include "tools/lists/SavedListFile.h"
#include "tools/lists/SavedListWindow.h"
#include "tools/lists/frmLinksverwaltung.h"
#include "tools/lists/frmWerbetextsammlung.h"
#include "tools/url/frmShorter.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"

using Row = SavedListFile::Row;
using Rows = QList<Row>;

namespace {

// These names serve both as the command given to App::OpenWindow and as the objectName the opened
// window must carry, so a change here affects opening, identification and the choice of file in
// listPath.
const char* const Links = "frmLinksverwaltung";
const char* const Texts = "frmWerbetextsammlung";

// Gives the path a window's list has in SavedListFile::dataFolder(). Any name other than Links
// yields the text list's file, so a misspelt name does not fail here but points at the wrong list.
QString listPath(const char* window)
{
    // The comparison is by content, not by pointer: data-driven tests pass the bytes of a
    // QByteArray, whose address differs from that of the constant.
    const char* name = QLatin1String(window) == QLatin1String(Links) ? "vlnr_links.csv" : "vlnr_texte.csv";
    return QDir(SavedListFile::dataFolder()).filePath(QLatin1String(name));
}

// A file that cannot be opened gives the marker "<unreadable>" instead of empty bytes. A
// comparison with QByteArray() therefore passes only when the file exists and has no content,
// which the tests of clearing a list depend on.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed check in here marks the test as failed but leaves only this helper; the calling test
// runs on with whatever is on the disk.
void putFile(const QString& path, const QByteArray& bytes)
{
    // init() removes the whole data folder, so a window test that lays down a list file has to
    // create the folder again first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Clicks the centre of a control through its top-level window, so the event takes the usual way
// through hit testing and modality. A control that is covered or disabled does not react, unlike
// with a direct call of its slot. The window has to be on show already, because windowHandle() is
// null before the native window exists.
void clickOn(QWidget* control)
{
    QWidget* top = control->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, control->mapTo(top, control->rect().center()));
}

// Collects the titles of the notes the window holds at this moment. Notes of earlier steps can
// still be among them, which is why the tests ask with contains() or count() and not for an exact
// list.
QStringList toastTitles(SavedListWindow* window)
{
    QStringList titles;
    for (QFrame* note : window->NotificationProvider1->Notes())
        titles << note->findChild<QLabel*>(QStringLiteral("Title"))->text();
    return titles;
}

// Gives the message of the first note with this title, or an empty string when there is none. A
// check that some words are absent would pass on that empty string, so pair it with one that words
// are present.
QString toastMessage(SavedListWindow* window, const QString& title)
{
    for (QFrame* note : window->NotificationProvider1->Notes()) {
        if (note->findChild<QLabel*>(QStringLiteral("Title"))->text() == title)
            return note->findChild<QLabel*>(QStringLiteral("Message"))->text();
    }
    return QString();
}

// A double click on a row, as the system delivers it: press, release, double click, release.
void doubleClick(QTreeWidget* list, int row)
{
    // An item view gets its mouse events on the viewport, and visualItemRect() answers in viewport
    // coordinates, so no further mapping is needed for the local position.
    QWidget* viewport = list->viewport();
    const QPointF at = list->visualItemRect(list->topLevelItem(row)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        // A mouse event's buttons() tells what is held after the event, so a release of the only
        // button carries none while button() still names the left one.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
}

// What a tooltip shows of its text: the tooltip reads a text that looks like markup as markup.
QString shownTooltip(const QString& tip)
{
    // Qt decides with this same test whether a tooltip is markup. An unescaped "<b>fett</b>" would
    // come out of here as "fett" and so differ from the saved cell, while properly escaped text
    // comes back as typed.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Making an item current also selects it. The reverse does not hold: clearSelection() leaves the
// current item in place, and some tests use that to get a list with a current row but no selected
// one.
void selectRow(SavedListWindow* window, int row)
{
    window->ListBox1->setCurrentItem(window->ListBox1->topLevelItem(row));
}

// A table of the two lists, for cases that hold for both.
void bothLists()
{
    // The column name and type have to match the QFETCH(QByteArray, list) in each test whose _data
    // slot calls this.
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("links") << QByteArray(Links);
    QTest::newRow("texts") << QByteArray(Texts);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and once per row where a slot
// with the suffix _data exists. The file tests work on a SavedListFile in a temporary folder of
// their own. The window tests share the data folder, the App and Window1 singletons and the
// recording m_platform, which init() resets before each run as far as it lists them. The main
// window lives on between tests, so a test that checks one of its fields sets that field first.
class TestSavedLists : public QObject
{
    Q_OBJECT

    ScopedTestPlatform m_platform;
    // The fixed time that init() hands to the platform. The third cell of a new row comes from it,
    // so entered() can state the expected text exactly, whenever the test runs.
    const QDateTime m_clock{QDate(2025, 3, 14), QTime(9, 5, 7)};

    // Formats with the default locale at the time of the call. The result matches a cell written
    // by the window only while both were made under the same default locale.
    QString entered() const { return QLocale().toString(m_clock, QLocale::ShortFormat); }

    // Opens a list the way a command does and gives the window on show.
    SavedListWindow* open(const char* name)
    {
        // OpenWindow has to return while the window is still on show, since the window is then
        // picked up as the active modal widget. The result is null when the command is refused,
        // when another kind of window is on top or when the window never appears, so callers check
        // it before use.
        if (!App::OpenWindow(QString::fromLatin1(name)))
            return nullptr;
        auto* window = qobject_cast<SavedListWindow*>(QApplication::activeModalWidget());
        // Waiting for exposure matters for what follows: clickOn needs the native window and the
        // final positions of the controls.
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

    // Looks the page up by its type in the one main window, where the transfer tests set and read
    // the link field.
    static LinkPage* linkPage() { return Window1::instance()->findChild<LinkPage*>(); }

private slots:
    void initTestCase()
    {
        // Once for the whole run: the main window is brought up, then its timer is stopped so that
        // nothing the timer triggers can fall between the steps of a test.
        FormKit::open();
        Window1::instance()->Timer1->stop();
    }

    // Runs before each test function and before each row of a data-driven one, so no row sees the
    // files, messages or answers of the one before.
    void init()
    {
        // Removes the folder itself and not just the lists. showTheListFile() counts on the folder
        // being absent, and this also clears away the directory that failedReadLosesNoRows() puts
        // in the place of a list file.
        QDir(SavedListFile::dataFolder()).removeRecursively();
        m_platform.messages.clear();
        m_platform.dialogs.clear();
        m_platform.revealed.clear();
        m_platform.opened.clear();
        // Questions are declined unless a test says otherwise, so a deletion goes through only
        // where the test has set Answer::Action beforehand.
        m_platform.dialogAnswer = Platform::Answer::Cancel;
        m_platform.clock = m_clock;
        App::instance()->settNotifiFull = false;
        // The expected texts are German for the most part. Setting the language here also undoes a
        // switch to English made by an earlier test.
        useLanguage(QStringLiteral("DE"));
    }

    // Runs after a failed test too. A failed check returns from the test at once and may leave its
    // window open, and a modal window left over would block the clicks of the next test.
    void cleanup()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Only the windows the tests open are closed. The main window is a top-level widget as
            // well and has to stay, because all tests share it.
            if (top->isVisible() && (qobject_cast<SavedListWindow*>(top) || qobject_cast<frmShorter*>(top)))
                top->close();
        }
        // The check is repeated while events are processed, so the next test starts only once no
        // modal window is left, even where the shortener and a list were open together.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // --- the file ---

    void roundTrip_data()
    {
        // Each row holds something that also has a meaning in the file format, so that a cell's
        // content and the format's own signs cannot be mixed up unnoticed.
        QTest::addColumn<Rows>("rows");
        QTest::newRow("plain") << Rows{{"https://example.org/a", "Notiz", "14.03.25, 09:05"}};
        QTest::newRow("semicolons") << Rows{{"a;b", "c;", ";"}};
        // The cell that consists of quote, semicolon, quote holds exactly the three bytes that
        // stand between two cells in the file. It comes back as one cell only if quotes inside a
        // cell are marked when written.
        QTest::newRow("quotes") << Rows{{"sag \"hallo\"", "\"", "\"\""}, {"\";\"", "x", "y"}};
        QTest::newRow("umlauts and emoji") << Rows{{"Grüße aus Köln ÄÖÜß", "📝 ➡️ €", "1.2.25"}};
        // Inside a quoted cell CR, LF and CR LF are content and must come back unchanged, although
        // outside quotes each of them ends a row, as oldLines() shows.
        QTest::newRow("line breaks") << Rows{{"eins\nzwei", "drei\r\nvier", "\r"}, {"a", "b", "c"}};
        // A row of empty cells is still a row: it comes back with its three cells and is not taken
        // for an empty line or dropped at the end of the file.
        QTest::newRow("empty cells") << Rows{{"", "", ""}, {"x", "", ""}, {"", "", "z"}};
        QTest::newRow("blanks kept") << Rows{{" a ", "  ", "b "}};
        QTest::newRow("no rows") << Rows{};
    }
    void roundTrip()
    {
        QFETCH(Rows, rows);
        // The conversion is checked in memory first, so a failure in the second half of the test
        // points to the reading or writing of the file and not to the format.
        QCOMPARE(SavedListFile::parse(SavedListFile::serialise(rows)), rows);
        QTemporaryDir folder;
        // The subfolder does not exist yet, so the save has to succeed without a folder prepared
        // for it, as on the first save of a new user.
        SavedListFile file(QStringLiteral("liste.csv"), folder.filePath(QStringLiteral("VLNR")));
        QString error;
        QVERIFY2(file.write(rows, &error), qPrintable(error));
        // A second object reads the file, so the rows can only come from the disk and not from
        // anything the writing object remembers.
        const SavedListFile::ReadResult read = SavedListFile(QStringLiteral("liste.csv"), file.folder()).read();
        QCOMPARE(read.status, SavedListFile::ReadResult::Status::Read);
        QCOMPARE(read.rows, rows);
    }

    // Rows without ";" or quotes are written byte for byte as before, so both versions read
    // each other's files; an empty list is an empty file.
    void oldFormKept()
    {
        const Rows rows{{"a", "b", "c"}, {"Köln", "", "14.03.25"}};
        // Pins the format down: every cell is quoted, even an empty one, cells are parted by ";",
        // each row including the last ends in CR LF, the text is UTF-8 (ö is C3 B6) and no
        // byte-order mark comes first. A row of three one-letter cells takes 13 bytes, the number
        // other tests use to work out file sizes.
        QCOMPARE(SavedListFile::serialise(rows),
                 QByteArray("\"a\";\"b\";\"c\"\r\n\"K\xc3\xb6ln\";\"\";\"14.03.25\"\r\n"));
        QCOMPARE(SavedListFile::serialise({}), QByteArray());
    }

    // Lines as older versions and hand edits left them.
    void oldLines_data()
    {
        // The reader has to take more forms than the writer produces. parse() gives the cells as
        // they stand in the file, so rows here may have fewer than three; filling them up is left
        // to the window.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Rows>("rows");
        // CR LF counts as one line end, and the one after the last row does not add an empty row.
        QTest::newRow("quoted, CR LF") << QByteArray("\"a\";\"b\";\"c\"\r\n\"d\";\"e\";\"f\"\r\n")
                                       << Rows{{"a", "b", "c"}, {"d", "e", "f"}};
        QTest::newRow("no quotes") << QByteArray("a;b;c") << Rows{{"a", "b", "c"}};
        QTest::newRow("one cell") << QByteArray("\"x\"\n") << Rows{{"x"}};
        // An empty line is kept as a row with one empty cell; it is not skipped.
        QTest::newRow("empty line") << QByteArray("\"a\"\n\n\"b\"\n") << Rows{{"a"}, {""}, {"b"}};
        QTest::newRow("LF and CR") << QByteArray("a;b\rc;d\ne") << Rows{{"a", "b"}, {"c", "d"}, {"e"}};
        // The quote after the 5 is followed by neither a semicolon nor a line end, so it does not
        // close the cell. The reader drops it and carries on, which gives "5 Zoll" and leaves the
        // next cells in their columns.
        QTest::newRow("lone quote inside") << QByteArray("\"5\" Zoll\";\"b\";\"c\"\r\n") << Rows{{"5 Zoll", "b", "c"}};
        // A forgotten closing quote must not swallow the rest of the file. The row ends at its
        // line break and its semicolon parts two cells, although a cell that is closed properly
        // may contain both.
        QTest::newRow("quote never closed")
            << QByteArray("\"offen;b\r\n\"x\";\"y\"\r\n") << Rows{{"offen", "b"}, {"x", "y"}};
        // The three bytes of the mark are removed and do not become part of the first cell, where
        // they would also keep its opening quote from being seen as the first character.
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf\"a\";\"b\"") << Rows{{"a", "b"}};
        QTest::newRow("empty file") << QByteArray() << Rows{};
    }
    void oldLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Rows, rows);
        QCOMPARE(SavedListFile::parse(bytes), rows);
    }

    // A write that fails half-way leaves the old file as it was, and nothing beside it.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir folder;
        SavedListFile file(QStringLiteral("liste.csv"), folder.path());
        QString error;
        // The old content is 13 bytes long, which fits under the limit of 20 set below; the new
        // row is longer than that, so only the second save can fail.
        QVERIFY(file.write({{"alt", "", ""}}, &error));
        const QByteArray before = bytesOf(file.path());
        {
            // The limit lasts as long as this object, so the braces confine it to the one save
            // that is meant to fail.
            FileSizeLimit limit(20);
            QVERIFY(!file.write({{"https://example.org/ein-neuer-langer-link", "Notiz", "heute"}}, &error));
        }
        QVERIFY(!error.isEmpty());
        // Comparing the bytes shows that the old file was neither emptied nor partly overwritten;
        // the folder listing after it shows that no half-written copy was left.
        QCOMPARE(bytesOf(file.path()), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("liste.csv")});
    }

    // A file that does not read as text is moved aside whole before anything is saved.
    void unreadableFileIsKept()
    {
        QTemporaryDir folder;
        SavedListFile file(QStringLiteral("liste.csv"), folder.path());
        // The byte F6 is ö in Latin-1 but is not valid in UTF-8, so this is a list that can be
        // split into rows but does not decode without error.
        const QByteArray latin1("\"K\xf6ln\";\"b\";\"c\"\r\n\"d\";\"e\";\"f\"\r\n");
        putFile(file.path(), latin1);
        const SavedListFile::ReadResult read = file.read();
        QCOMPARE(read.status, SavedListFile::ReadResult::Status::Failed);
        // A failed status does not mean an empty result: both rows are delivered, the one with the
        // invalid byte as well as the one after it.
        QCOMPARE(read.rows.size(), 2);
        // keptAs is a path for showing to the user, hence the native separators; it stays empty
        // when nothing was set aside.
        QCOMPARE(read.keptAs, QDir::toNativeSeparators(file.path() + QStringLiteral(".bad")));
        QCOMPARE(bytesOf(file.path() + QStringLiteral(".bad")), latin1);
        QString error;
        // Saving is allowed here because the original bytes are already secured in the .bad file.
        // The check after it makes sure the save leaves that copy alone.
        QVERIFY(file.write({{"neu", "", ""}}, &error));
        QCOMPARE(bytesOf(file.path() + QStringLiteral(".bad")), latin1);
    }

    // A file far larger than any list is not read, and kept aside whole.
    // A file over the limit is not the program's own: it stays where it is, unread and
    // unchanged, and nothing is saved over it.
    void oversizedFileIsKept()
    {
        QTemporaryDir folder;
        SavedListFile file(QStringLiteral("liste.csv"), folder.path());
        // One row is 13 bytes. The division rounds down and the added row makes up for it, so the
        // file is at least one and at most 13 bytes over the limit, whatever the limit is.
        const QByteArray rows = QByteArray("\"a\";\"b\";\"c\"\r\n").repeated(SavedListFile::MaximumFileBytes / 13 + 1);
        QVERIFY(rows.size() > SavedListFile::MaximumFileBytes);
        putFile(file.path(), rows);
        const SavedListFile::ReadResult read = file.read();
        QCOMPARE(read.status, SavedListFile::ReadResult::Status::Failed);
        QCOMPARE(read.error, QStringLiteral("Die Datei ist größer als 32 MB und wird nicht gelesen."));
        QVERIFY(read.rows.isEmpty());
        QVERIFY(read.keptAs.isEmpty());
        QString error;
        // The same object that refused to read must refuse to save too, and its error has to name
        // the file, so the user can find what is in the way.
        QVERIFY(!file.write({{"neu", "", ""}}, &error));
        QVERIFY(error.contains(QDir::toNativeSeparators(file.path())));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("liste.csv")});
        QCOMPARE(bytesOf(file.path()), rows);
    }

    // The largest list the writer allows reads back whole; one row more is refused and the
    // file stays as it was.
    void largestListReadsWhole()
    {
        QTemporaryDir folder;
        SavedListFile file(QStringLiteral("liste.csv"), folder.path());
        // The longest cells the fields take, in the characters that cost the most bytes.
        const QString longest = QString(32767, QChar(0x20AC));
        const Row longestRow{longest, longest, QStringLiteral("14.03.25, 09:05")};
        // The euro sign takes three bytes in UTF-8, so each long cell is 3 * 32767 = 98301 bytes
        // plus two quotes. With the 17 bytes of the quoted time, two semicolons and CR LF the row
        // comes to 196627 bytes.
        const qint64 longestBytes = SavedListFile::serialise({longestRow}).size();
        // The fixed cost of a row without content: three pairs of quotes, two semicolons and CR
        // LF, 10 bytes in all.
        const qint64 emptyBytes = SavedListFile::serialise({{QString(), QString(), QString()}}).size();
        Rows rows;
        qint64 size = 0;
        // The condition keeps space for one more empty row, so the room worked out after the loop
        // cannot be negative.
        for (; size + longestBytes + emptyBytes <= SavedListFile::MaximumFileBytes; size += longestBytes)
            rows << longestRow;
        // The last row fills the file to the limit byte for byte: a quote takes two bytes.
        const qint64 room = SavedListFile::MaximumFileBytes - size - emptyBytes;
        // Quotes fill the room two bytes at a time and a single x takes the odd byte. With a room
        // of 7, three quotes give 6 bytes and the x gives the seventh.
        rows << Row{QString(room / 2, QLatin1Char('"')), QString(room % 2, QLatin1Char('x')), QString()};
        // The rest of the test depends on this: the file is exactly as large as the limit, so the
        // save below proves that the limit itself is still allowed.
        QCOMPARE(SavedListFile::serialise(rows).size(), SavedListFile::MaximumFileBytes);

        QString error;
        QVERIFY2(file.write(rows, &error), qPrintable(error));
        const SavedListFile::ReadResult read = SavedListFile(QStringLiteral("liste.csv"), folder.path()).read();
        QCOMPARE(read.status, SavedListFile::ReadResult::Status::Read);
        QVERIFY(read.rows == rows);

        const QByteArray written = bytesOf(file.path());
        // The added row takes 11 bytes and the file has none to spare, so the refusal has to come
        // from the size of the whole list and not from a single row being too long.
        QVERIFY(!file.write(rows + Rows{{"x", "", ""}}, &error));
        QCOMPARE(error, QStringLiteral("Die Liste wäre größer als 32 MB und könnte nicht wieder gelesen werden; sie "
                                       "wird nicht gespeichert. Bitte entfernen oder kürzen Sie Einträge."));
        QVERIFY(bytesOf(file.path()) == written);
    }

    // Each failed read keeps a copy of its own; an earlier copy is never replaced.
    void backupsAreNeverReplaced()
    {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("liste.csv"));
        const QByteArray older("eine \xe4ltere Kopie");
        // The plain .bad name is taken from the start, so the first failed read has to move on to
        // .bad1 and the second to .bad2.
        putFile(path + QStringLiteral(".bad"), older);
        const QByteArray first("\"K\xf6ln\";\"b\";\"c\"\r\n");
        putFile(path, first);
        QCOMPARE(SavedListFile(QStringLiteral("liste.csv"), folder.path()).read().keptAs,
                 QDir::toNativeSeparators(path + QStringLiteral(".bad1")));
        const QByteArray second("\"M\xfcnchen\"\r\n");
        // Replaces the list that the first read wrote back, so that the second read meets a
        // damaged file again and needs a further name.
        putFile(path, second);
        const SavedListFile::ReadResult read = SavedListFile(QStringLiteral("liste.csv"), folder.path()).read();
        QCOMPARE(read.status, SavedListFile::ReadResult::Status::Failed);
        QCOMPARE(read.keptAs, QDir::toNativeSeparators(path + QStringLiteral(".bad2")));
        // All three copies are compared at the end, since a later backup could have overwritten an
        // earlier one without the returned names showing it.
        QCOMPARE(bytesOf(path + QStringLiteral(".bad")), older);
        QCOMPARE(bytesOf(path + QStringLiteral(".bad1")), first);
        QCOMPARE(bytesOf(path + QStringLiteral(".bad2")), second);
    }

    // The rows read before the failure go back into the list file at once, so a later
    // opening shows them even when nothing was changed in between.
    void readRowsAreWrittenBack()
    {
        QTemporaryDir folder;
        SavedListFile file(QStringLiteral("liste.csv"), folder.path());
        putFile(file.path(), "\"K\xf6ln\";\"b\";\"c\"\r\n\"d\";\"e\";\"f\"\r\n");
        const SavedListFile::ReadResult failed = file.read();
        QCOMPARE(failed.status, SavedListFile::ReadResult::Status::Failed);
        // The second object finds a file in proper UTF-8 and reports success. Whatever the first
        // read put in place of the invalid byte is now saved as ordinary text, so the rows are
        // equal to those of the failed read.
        const SavedListFile::ReadResult again = SavedListFile(QStringLiteral("liste.csv"), folder.path()).read();
        QCOMPARE(again.status, SavedListFile::ReadResult::Status::Read);
        QCOMPARE(again.rows, failed.rows);
        QCOMPARE(again.rows.size(), 2);
    }

    // Where the rows read cannot be written back, the file returns to its place untouched and
    // nothing is saved over it, so the next opening reports it again.
    void unwritableRowsLeaveTheFileInPlace()
    {
        QTemporaryDir folder;
        SavedListFile file(QStringLiteral("liste.csv"), folder.path());
        const QByteArray latin1("\"K\xf6ln\";\"b\";\"c\"\r\n\"d\";\"e\";\"f\"\r\n");
        putFile(file.path(), latin1);
        SavedListFile::ReadResult read;
        {
            // Eight bytes are less than a single row needs, so writing the rows back fails, while
            // moving the file aside writes no content and is not held up by the limit. This brings
            // about the state in between, where the file is already moved but has no replacement.
            FileSizeLimit limit(8);
            read = file.read();
        }
        QCOMPARE(read.status, SavedListFile::ReadResult::Status::Failed);
        QCOMPARE(read.rows.size(), 2);
        // Empty, because the copy was moved back to its old name; a path here would send the user
        // to a file that does not exist.
        QVERIFY(read.keptAs.isEmpty());
        QCOMPARE(bytesOf(file.path()), latin1);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("liste.csv")});
        QString error;
        // The size limit is lifted by now, so this refusal comes from the object itself, which
        // must not save over a file it could not secure.
        QVERIFY(!file.write({{"neu", "", ""}}, &error));
        QCOMPARE(bytesOf(file.path()), latin1);
        QCOMPARE(SavedListFile(QStringLiteral("liste.csv"), folder.path()).read().status,
                 SavedListFile::ReadResult::Status::Failed);
    }

    // Where the file cannot be moved aside, nothing is saved over it.
    void unmovableFileIsNotOverwritten()
    {
        QTemporaryDir folder;
        SavedListFile file(QStringLiteral("liste.csv"), folder.path());
        // A directory under the list's name takes the place of a file that can be neither read nor
        // replaced, without any change to access rights.
        QVERIFY(QDir().mkpath(file.path()));
        QCOMPARE(file.read().status, SavedListFile::ReadResult::Status::Failed);
        QString error;
        QVERIFY(!file.write({{"neu", "", ""}}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(file.path()).isDir());
    }

    // --- the windows ---

    void opensWithTheSavedRows()
    {
        SavedListWindow* window = open(Links);
        QVERIFY(window);
        QCOMPARE(window->objectName(), QString::fromLatin1(Links));
        QCOMPARE(window->ListBox1->topLevelItemCount(), 0);
        QCOMPARE(window->lblEintraege->text(), QStringLiteral("Einträge: 0"));
        QVERIFY(toastTitles(window).isEmpty());
        // Nothing can be taken over without a selected row, so the button becomes usable only once
        // a row is selected, as the end of this test shows.
        QVERIFY(!window->btnUebernehmen->isEnabled());
        // The control for showing a link belongs to the link list alone. In the text list the
        // member is null, so code that handles both windows has to check it before use.
        QVERIFY(window->canShow);
        window->close();

        putFile(listPath(Texts), "\"HIER SCANNEN\";\"Tür\";\"1.1.25\"\r\na;b\r\n");
        // The language is switched before the window opens, as the window is expected to come up
        // with its texts in that language.
        useLanguage(QStringLiteral("EN"));
        window = open(Texts);
        QVERIFY(window);
        // The second line in the file has two cells only. The window fills the row up to its three
        // columns with an empty cell, so rows() always compares against three.
        QCOMPARE(window->rows(), (Rows{{"HIER SCANNEN", "Tür", "1.1.25"}, {"a", "b", ""}}));
        QCOMPARE(window->lblEintraege->text(), QStringLiteral("Entries: 2"));
        QVERIFY(!window->canShow);
        QVERIFY(!window->findChild<Canvas*>(QStringLiteral("canShow")));
        selectRow(window, 1);
        QVERIFY(window->btnUebernehmen->isEnabled());
    }

    void addDeleteAndClear()
    {
        SavedListWindow* window = open(Texts);
        QVERIFY(window);
        // The entries cover a text with the format's own signs, a wholly empty entry, which is
        // accepted as a row, and a plain one. The third cell stays empty because the window fills
        // in the time.
        const QList<Row> typed{{"Jetzt \"scannen\"; bitte", "Verein ÄÖÜ", ""}, {"", "", ""}, {"Drei", "3", ""}};
        for (const Row& row : typed) {
            FormKit::type(window->txtValue, row.at(0));
            FormKit::type(window->txtBemerkung, row.at(1));
            clickOn(window->btnEintragen);
        }
        Rows expected;
        for (Row row : typed) {
            row[2] = entered();
            expected << row;
        }
        QCOMPARE(window->rows(), expected);
        // Reading the file shows that the entries were saved as they were added; there is no
        // separate save step before the window closes.
        QCOMPARE(SavedListFile::parse(bytesOf(listPath(Texts))), expected);
        QCOMPARE(window->lblEintraege->text(), QStringLiteral("Einträge: 3"));
        QVERIFY(window->txtValue->text().isEmpty() && window->txtBemerkung->text().isEmpty());
        QVERIFY(toastTitles(window).contains(QStringLiteral("Erfolgreich gespeichert")));
        QCOMPARE(window->NotificationProvider1->Placement, 1);

        // Refused: nothing changes.
        selectRow(window, 0);
        // init() has set the answer to Cancel, so the question is asked and declined. One dialog
        // recorded together with unchanged rows proves both.
        clickOn(window->canTrash);
        QCOMPARE(m_platform.dialogs.size(), 1);
        QCOMPARE(m_platform.dialogs.first().icon, Platform::Icon::Critical);
        QCOMPARE(m_platform.dialogs.first().action, QStringLiteral("JA"));
        QCOMPARE(m_platform.dialogs.first().cancel, QStringLiteral("NEIN"));
        QVERIFY(m_platform.dialogs.first().message.startsWith(
            QStringLiteral("Möchten Sie den ausgewählten Text wirklich löschen?")));
        QCOMPARE(window->rows(), expected);

        // Confirmed: the row below moves up and is selected; the file follows.
        m_platform.dialogAnswer = Platform::Answer::Action;
        clickOn(window->canTrash);
        expected.removeFirst();
        QCOMPARE(window->rows(), expected);
        // After the first row is deleted, its successor takes over position 0 and the selection,
        // so the user can go on deleting.
        QCOMPARE(window->ListBox1->indexOfTopLevelItem(window->ListBox1->currentItem()), 0);
        QCOMPARE(SavedListFile::parse(bytesOf(listPath(Texts))), expected);
        QCOMPARE(window->lblEintraege->text(), QStringLiteral("Einträge: 2"));
        // Now the last of two rows goes. No row follows it, so the selection falls back to the one
        // above, position 0.
        selectRow(window, 1);
        clickOn(window->canTrash);
        QCOMPARE(window->ListBox1->indexOfTopLevelItem(window->ListBox1->currentItem()), 0);

        // Nothing selected: a message and no question.
        window->ListBox1->clearSelection();
        m_platform.dialogs.clear();
        clickOn(window->canTrash);
        QCOMPARE(m_platform.messages, QStringList{QStringLiteral("Bitte wählen Sie eine Zeile aus.")});
        QVERIFY(m_platform.dialogs.isEmpty());

        clickOn(window->canClear);
        QCOMPARE(window->ListBox1->topLevelItemCount(), 0);
        // Clearing leaves a file of zero bytes rather than removing it: bytesOf() would give its
        // marker for a missing file.
        QCOMPARE(bytesOf(listPath(Texts)), QByteArray());
        QCOMPARE(window->lblEintraege->text(), QStringLiteral("Einträge: 0"));
    }

    // The enter button writes into the row the edit icon loaded, whatever is selected then.
    void editWritesTheLoadedRow()
    {
        // Each row has its own time text, so the test can tell that a change keeps the row's
        // original time instead of putting in the current one.
        putFile(listPath(Links), SavedListFile::serialise({{"https://a.example", "A", "t1"},
                                                           {"https://b.example", "B", "t2"},
                                                           {"https://c.example", "C", "t3"},
                                                           {"https://d.example", "D", "t4"},
                                                           {"https://e.example", "E", "t5"}}));
        SavedListWindow* window = open(Links);
        QVERIFY(window);
        selectRow(window, 1);
        clickOn(window->canEdit);
        QVERIFY(window->Bearbeiten);
        QCOMPARE(window->txtValue->text(), QStringLiteral("https://b.example"));
        QCOMPARE(window->txtBemerkung->text(), QStringLiteral("B"));
        // The selection moves to another row while the edit is open. Were the change written to
        // the selected row, the last row would be overwritten and the second one left as it was.
        selectRow(window, 4);
        FormKit::type(window->txtValue, QStringLiteral("https://b.example/neu"));
        clickOn(window->btnEintragen);
        const Rows expected{{"https://a.example", "A", "t1"},
                            {"https://b.example/neu", "B", "t2"},
                            {"https://c.example", "C", "t3"},
                            {"https://d.example", "D", "t4"},
                            {"https://e.example", "E", "t5"}};
        QCOMPARE(window->rows(), expected);
        QCOMPARE(SavedListFile::parse(bytesOf(listPath(Links))), expected);
        QVERIFY(!window->Bearbeiten);
        QVERIFY(toastTitles(window).contains(QStringLiteral("Änderung gespeichert")));
        // A change and a new entry are reported differently, and only one of the two may appear,
        // although both start from the same button.
        QVERIFY(!toastTitles(window).contains(QStringLiteral("Erfolgreich gespeichert")));

        // The loaded row deleted meanwhile: said so, and the next press adds the texts anew.
        selectRow(window, 2);
        clickOn(window->canEdit);
        m_platform.dialogAnswer = Platform::Answer::Action;
        clickOn(window->canTrash);
        // The row being edited no longer exists. This press ends the edit with a message and
        // writes nothing, so the count stays at 4; the fields keep their texts, and the next press
        // can add them as a new row with the current time.
        clickOn(window->btnEintragen);
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY(!window->Bearbeiten);
        QCOMPARE(window->ListBox1->topLevelItemCount(), 4);
        clickOn(window->btnEintragen);
        QCOMPARE(window->rows().last(), (Row{"https://c.example", "C", entered()}));
    }

    // A save that fails says so, and never that it succeeded; the file stays whole.
    void failedSaveIsNoSuccess()
    {
        putFile(listPath(Links), SavedListFile::serialise({{"https://a.example/alt", "alt", "t1"}}));
        const QByteArray before = bytesOf(listPath(Links));
        SavedListWindow* window = open(Links);
        QVERIFY(window);
        {
            // Both saves in this block need more than 16 bytes: one adds a second row, the other
            // changes the note of the first. That gives the two failure notes counted below.
            FileSizeLimit limit(16);
            FormKit::type(window->txtValue, QStringLiteral("https://example.org/neu"));
            clickOn(window->btnEintragen);
            selectRow(window, 0);
            clickOn(window->canEdit);
            FormKit::type(window->txtBemerkung, QStringLiteral("geändert"));
            clickOn(window->btnEintragen);
        }
        QCOMPARE(bytesOf(listPath(Links)), before);
        const QStringList titles = toastTitles(window);
        QCOMPARE(titles.count(QStringLiteral("Fehler beim Speichern")), 2);
        QVERIFY(!titles.contains(QStringLiteral("Erfolgreich gespeichert")));
        QVERIFY(!titles.contains(QStringLiteral("Änderung gespeichert")));
        QVERIFY(toastMessage(window, QStringLiteral("Fehler beim Speichern")).startsWith(QStringLiteral("Fehler: ")));
        // The list keeps what the user did; the next save that works writes it all.
        QCOMPARE(window->ListBox1->topLevelItemCount(), 2);
        m_platform.dialogAnswer = Platform::Answer::Action;
        // The limit is gone and the cleared list needs no bytes at all, so this save works and
        // shows that the earlier failures have not locked the file.
        clickOn(window->canClear);
        QCOMPARE(bytesOf(listPath(Links)), QByteArray());
    }

    // A list file that did not read whole is kept aside before the first change is saved.
    void failedReadLosesNoRows()
    {
        const QByteArray latin1("\"https://k\xf6ln.example\";\"a\";\"b\"\r\n\"https://x.example\";\"c\";\"d\"\r\n");
        putFile(listPath(Links), latin1);
        SavedListWindow* window = open(Links);
        QVERIFY(window);
        QCOMPARE(window->ListBox1->topLevelItemCount(), 2);
        QVERIFY(toastTitles(window).contains(QStringLiteral("Fehler beim Lesen")));
        const QString bad = listPath(Links) + QStringLiteral(".bad");
        QVERIFY(toastMessage(window, QStringLiteral("Fehler beim Lesen")).contains(QDir::toNativeSeparators(bad)));
        // Taken before the window closes, because the window is deleted once it is closed and the
        // pointer is then no longer valid.
        const Rows shown = window->rows();
        window->close();

        // Closed without a change, the list opens again with the rows it showed.
        window = open(Links);
        QVERIFY(window);
        QCOMPARE(window->rows(), shown);
        QVERIFY(!toastTitles(window).contains(QStringLiteral("Fehler beim Lesen")));
        FormKit::type(window->txtValue, QStringLiteral("https://neu.example"));
        clickOn(window->btnEintragen);
        QCOMPARE(bytesOf(bad), latin1);
        QCOMPARE(SavedListFile::parse(bytesOf(listPath(Links))).size(), 3);
        window->close();

        // A file that cannot be moved aside is never saved over.
        QFile::remove(listPath(Texts));
        QVERIFY(QDir().mkpath(listPath(Texts)));
        window = open(Texts);
        QVERIFY(window);
        QVERIFY(toastTitles(window).contains(QStringLiteral("Fehler beim Lesen")));
        // Empty fields make a valid entry, so pressing the button is enough to cause a save.
        clickOn(window->btnEintragen);
        QVERIFY(toastTitles(window).contains(QStringLiteral("Fehler beim Speichern")));
        QVERIFY(!toastTitles(window).contains(QStringLiteral("Erfolgreich gespeichert")));
        QVERIFY(QFileInfo(listPath(Texts)).isDir());
    }

    // Copies of the list file that a killed save left go when the list opens and again with
    // its next save; the user's own copies, folders and links under any name stay.
    void strayCopiesGoAndNothingElse_data() { bothLists(); }
    void strayCopiesGoAndNothingElse()
    {
        QFETCH(QByteArray, list);
        const QString path = listPath(list);
        putFile(path, "\"a\";\"b\";\"c\"\r\n");
        // Puts down copies that have to go and others that have to stay; misjudged() then names
        // those for which the outcome was the wrong one. An empty set would let the test pass
        // without testing anything, hence the check that follows.
        QList<StrayCopies::Placed> placed = StrayCopies::placeBeside(path);
        QVERIFY(!placed.isEmpty());
        SavedListWindow* window = open(list);
        QVERIFY(window);
        QCOMPARE(window->rows(), (Rows{{"a", "b", "c"}}));
        QStringList wrong = StrayCopies::misjudged(placed, path);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

        // The opening has dealt with the first set already, so a fresh one is placed to see what
        // the save does by itself.
        StrayCopies::clearBeside(placed, path);
        placed = StrayCopies::placeBeside(path);
        QVERIFY(!placed.isEmpty());
        FormKit::type(window->txtValue, QStringLiteral("neu"));
        clickOn(window->btnEintragen);
        QVERIFY(toastTitles(window).contains(QStringLiteral("Erfolgreich gespeichert")));
        QCOMPARE(SavedListFile::parse(bytesOf(path)).size(), 2);
        wrong = StrayCopies::misjudged(placed, path);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // A long list that the window wrote itself opens whole: rows with long notes past 16 MB,
    // and one more with a note pasted in at the field's length.
    void longListOpensWhole_data() { bothLists(); }
    void longListOpensWhole()
    {
        QFETCH(QByteArray, list);
        const QString note(32000, QLatin1Char('n'));
        Rows rows;
        // 540 notes of 32000 characters come to 17.28 million bytes even without the links and
        // times, which is past 16 MB and still well under the 32 MB limit.
        for (int i = 0; i < 540; ++i)
            rows << Row{QStringLiteral("https://example.org/%1").arg(i), note, entered()};
        // The list is written through SavedListFile directly, under the file name the window's own
        // kind carries, so the window finds it without 540 entries being typed.
        const SavedListKind& kind = list == Links ? SavedListKind::links() : SavedListKind::texts();
        QString error;
        QVERIFY2(SavedListFile(QString::fromLatin1(kind.fileName)).write(rows, &error), qPrintable(error));
        QVERIFY(QFileInfo(listPath(list)).size() > 17 * 1000 * 1000);

        SavedListWindow* window = open(list);
        QVERIFY(window);
        QCOMPARE(window->lblEintraege->text(), QStringLiteral("Einträge: 540"));
        QVERIFY(toastTitles(window).isEmpty());
        FormKit::type(window->txtValue, QStringLiteral("https://example.org/neu"));
        // The note goes in through the clipboard, the way a user would bring in so long a text,
        // and the field has to take it uncut; the comparison below would otherwise be made against
        // a shortened row.
        QGuiApplication::clipboard()->setText(note);
        window->txtBemerkung->setFocus();
        QTest::keyClick(window->txtBemerkung, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window->txtBemerkung->text(), note);
        clickOn(window->btnEintragen);
        QVERIFY(toastTitles(window).contains(QStringLiteral("Erfolgreich gespeichert")));
        window->close();

        window = open(list);
        QVERIFY(window);
        QCOMPARE(window->lblEintraege->text(), QStringLiteral("Einträge: 541"));
        rows << Row{QStringLiteral("https://example.org/neu"), note, entered()};
        QVERIFY(window->rows() == rows);
        // After a large save and a second opening the folder holds only the list itself: no
        // backup, since nothing failed to read, and no leftover of the save.
        QCOMPARE(QDir(SavedListFile::dataFolder()).entryList(QDir::Files),
                 QStringList{QFileInfo(listPath(list)).fileName()});
    }

    // A list file over the limit stays where it is, byte for byte: the window says so, shows
    // no rows and saves nothing over it.
    void oversizedListStaysInPlace_data() { bothLists(); }
    void oversizedListStaysInPlace()
    {
        QFETCH(QByteArray, list);
        const QByteArray rows = QByteArray("\"a\";\"b\";\"c\"\r\n").repeated(SavedListFile::MaximumFileBytes / 13 + 1);
        putFile(listPath(list), rows);
        SavedListWindow* window = open(list);
        QVERIFY(window);
        QCOMPARE(window->lblEintraege->text(), QStringLiteral("Einträge: 0"));
        QCOMPARE(toastMessage(window, QStringLiteral("Fehler beim Lesen")),
                 QStringLiteral("Fehler: Die Datei ist größer als 32 MB und wird nicht gelesen. Die Datei bleibt, wie "
                                "sie ist; die Liste wird nicht gespeichert, solange sie nicht gelesen werden kann."));
        FormKit::type(window->txtValue, QStringLiteral("https://example.org/neu"));
        clickOn(window->btnEintragen);
        // The row is kept nowhere, so it is not shown; what was typed stays for another try.
        // The refusal names the file as too large, not as unreadable.
        QCOMPARE(window->lblEintraege->text(), QStringLiteral("Einträge: 0"));
        QVERIFY(window->rows().isEmpty());
        QCOMPARE(window->txtValue->text(), QStringLiteral("https://example.org/neu"));
        const QString refusal = toastMessage(window, QStringLiteral("Fehler beim Speichern"));
        // This check has to come first: toastMessage() gives an empty string when there is no such
        // note, and the next check alone would accept that.
        QVERIFY2(refusal.contains(QStringLiteral("größer als 32 MB")), qPrintable(refusal));
        QVERIFY2(!refusal.contains(QStringLiteral("nicht lesbar")), qPrintable(refusal));
        m_platform.dialogAnswer = Platform::Answer::Action;
        clickOn(window->canClear);
        QVERIFY(toastTitles(window).contains(QStringLiteral("Fehler beim Speichern")));
        QVERIFY(!toastTitles(window).contains(QStringLiteral("Erfolgreich gespeichert")));
        QVERIFY(bytesOf(listPath(list)) == rows);
        QCOMPARE(QDir(SavedListFile::dataFolder()).entryList(QDir::Files),
                 QStringList{QFileInfo(listPath(list)).fileName()});
    }

    // Only supported links go to the link field, trimmed and with their letters as saved.
    void transferLink_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("taken"); // empty: refused
        QTest::newRow("https") << "https://example.org/a"
                               << "https://example.org/a";
        // Blanks around the link are cut off and the scheme is recognised in capitals too, but the
        // letters are passed on unchanged.
        QTest::newRow("capitals and blanks") << "  HTTPS://Example.org/Gross  "
                                             << "HTTPS://Example.org/Gross";
        QTest::newRow("facetime") << "facetime://+49301234567"
                                  << "facetime://+49301234567";
        QTest::newRow("mail") << "mailto:info@example.org"
                              << "mailto:info@example.org";
        QTest::newRow("phone") << "tel:+49301234567"
                               << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
    }
    void transferLink()
    {
        QFETCH(QString, saved);
        QFETCH(QString, taken);
        // A known link stands in the field beforehand, so a refused transfer can be told from one
        // that emptied or replaced it.
        linkPage()->setLink(QStringLiteral("https://vorher.example"));
        FormKit::settle();
        putFile(listPath(Links), SavedListFile::serialise({{saved, "Notiz", "t"}}));
        // A guarded pointer, because a transfer that succeeds closes and deletes the window; it
        // then becomes null, and that is what the test waits for.
        QPointer<SavedListWindow> window = open(Links);
        QVERIFY(window);
        doubleClick(window->ListBox1, 0);
        // For a refused link the window has to stay open with a message, so the user can choose
        // another row. The checks below the return apply to accepted links only.
        if (taken.isEmpty()) {
            QCOMPARE(m_platform.messages, QStringList{QStringLiteral("Keine unterstützte URL in der ersten Spalte.")});
            QVERIFY(window && window->isVisible());
            QCOMPARE(linkPage()->link(), QStringLiteral("https://vorher.example"));
            return;
        }
        QTRY_VERIFY(!window);
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(linkPage()->link(), taken);
        FormKit::verifyPreviewReads(taken);
    }

    void transferNeedsARow()
    {
        putFile(listPath(Links), SavedListFile::serialise({{"https://example.org", "", ""}}));
        SavedListWindow* window = open(Links);
        QVERIFY(window);
        selectRow(window, 0);
        // The row was selected once, which enables the button, and it remains the current one. The
        // press must still be answered with the request to select a row.
        window->ListBox1->clearSelection();
        clickOn(window->btnUebernehmen);
        QCOMPARE(m_platform.messages, QStringList{QStringLiteral("Bitte wählen Sie eine Zeile aus.")});
        QVERIFY(window->isVisible());
    }

    // Any text goes to the text line as saved, an empty one too.
    void transferText_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::newRow("text") << "HIER SCANNEN; \"Verein\"";
        // An empty text is a valid choice, unlike an empty link; the text "vorher" set below makes
        // the replacement visible.
        QTest::newRow("empty") << "";
    }
    void transferText()
    {
        QFETCH(QString, saved);
        TextLinePanel* panel = Window1::instance()->textLinePanel();
        panel->setLineText(QStringLiteral("vorher"));
        putFile(listPath(Texts), SavedListFile::serialise({{saved, "", ""}}));
        QPointer<SavedListWindow> window = open(Texts);
        QVERIFY(window);
        selectRow(window, 0);
        clickOn(window->btnUebernehmen);
        QTRY_VERIFY(!window);
        QCOMPARE(panel->lineText(), saved.trimmed());
        // The line over the code shows it as the field's own text.
        QCOMPARE(App::instance()->Werbetext1, saved.trimmed());
        QCOMPARE(App::instance()->Code().textLine().text, saved.trimmed());
    }

    // The list icons open the lists with their field's text; the toolbar with empty fields.
    void openers()
    {
        linkPage()->setLink(QStringLiteral("https://example.org/seite"));
        SavedListWindow* window = open("frmLinksverwaltungMitLink");
        QVERIFY(window);
        QCOMPARE(window->objectName(), QString::fromLatin1(Links));
        QCOMPARE(window->txtValue->text(), QStringLiteral("https://example.org/seite"));
        // The value is already filled in, so the cursor waits in the note field, the next thing to
        // type.
        QCOMPARE(window->focusWidget(), window->txtBemerkung);
        window->close();

        Window1::instance()->textLinePanel()->setLineText(QStringLiteral("Willkommen"));
        window = open("frmWerbetextsammlungMitText");
        QVERIFY(window);
        QCOMPARE(window->objectName(), QString::fromLatin1(Texts));
        // The value field has a different object name in each list, txtWerbetext here and txtURL
        // in the link list, so a lookup by name has to know which window it is in.
        QCOMPARE(window->txtValue->objectName(), QStringLiteral("txtWerbetext"));
        QCOMPARE(window->txtValue->text(), QStringLiteral("Willkommen"));
        window->close();

        // The main window's link field still holds the link set above, so an empty value here
        // shows that the plain command does not pass it on.
        window = open(Links);
        QVERIFY(window);
        QVERIFY(window->txtValue->text().isEmpty());
        QVERIFY(!window->Bearbeiten);
    }

    // The shortener's list icon opens the link list with the short link and a note.
    void shortenerHandsOver()
    {
        LocalHttpServer server;
        // Any request gets the short link as its answer, so the test does not depend on the
        // network or on the exact form of the request.
        server.route("*", HttpAnswer{200, "https://s.example/r"});
        RaziduzoSettings* settings = Window1::instance()->mySettings;
        settings->SetValue(QStringLiteral("settShortenerBaseURL"), server.base());
        settings->SetValue(QStringLiteral("settShortenerSignature"), QStringLiteral("geheim"));
        const QString link = QStringLiteral("https://www.example.com/ein/sehr/langer/link");
        linkPage()->setLink(link);
        QVERIFY(App::OpenWindow(QStringLiteral("frmShorter")));
        QPointer<frmShorter> shorter = qobject_cast<frmShorter*>(QApplication::activeModalWidget());
        QVERIFY(shorter);
        QVERIFY(QTest::qWaitForWindowExposed(shorter));
        clickOn(shorter->Button3);
        // The answer comes in later through the event loop, so the result is awaited for up to 20
        // seconds instead of being read at once.
        QTRY_COMPARE_WITH_TIMEOUT(shorter->shortUrl(), QStringLiteral("https://s.example/r"), 20000);
        // The list opens on top of the shortener, which stays open beneath it, so the active modal
        // widget is now the list. cleanup() closes both.
        clickOn(shorter->canLinkliste);
        auto* list = qobject_cast<SavedListWindow*>(QApplication::activeModalWidget());
        QVERIFY(list);
        QCOMPARE(list->objectName(), QString::fromLatin1(Links));
        QCOMPARE(list->txtValue->text(), QStringLiteral("https://s.example/r"));
        QCOMPARE(list->txtBemerkung->text(), QStringLiteral("VLNR gekürzte URL (") + link + QLatin1Char(')'));
        clickOn(list->btnEintragen);
        // The data folder was empty at the start, so the new entry is the first row and the short
        // link is its first cell.
        QCOMPARE(SavedListFile::parse(bytesOf(listPath(Links))).first().first(), QStringLiteral("https://s.example/r"));
    }

    void showTheListFile()
    {
        SavedListWindow* window = open(Links);
        QVERIFY(window);
        // init() removed the data folder and opening a list does not create it, so the message is
        // about the folder and not about the file.
        clickOn(window->canFolderOpen);
        QCOMPARE(m_platform.messages, QStringList{QStringLiteral("Der Ordner VLNR wurde nicht gefunden.")});
        // Saving an empty entry creates the folder and the file, after which the file can be
        // shown.
        clickOn(window->btnEintragen);
        clickOn(window->canFolderOpen);
        QCOMPARE(m_platform.revealed, QStringList{QFileInfo(listPath(Links)).absoluteFilePath()});
        window->close();

        m_platform.messages.clear();
        window = open(Texts);
        QVERIFY(window);
        // The folder exists now because of the link list, but the text list has never been saved.
        // The message is therefore the one about the file, and nothing further is revealed.
        clickOn(window->canFolderOpen);
        QCOMPARE(m_platform.messages, QStringList{QStringLiteral("Datei wurde nicht gefunden.")});
        QCOMPARE(m_platform.revealed.size(), 1);
    }

    void showLinkAndHelp()
    {
        // The first link has blanks around it, which must be gone when it is opened; the second
        // has a scheme that is not supported.
        putFile(listPath(Links), SavedListFile::serialise({{" https://example.org/x ", "", ""}, {"tel:123", "", ""}}));
        SavedListWindow* window = open(Links);
        QVERIFY(window);
        selectRow(window, 0);
        clickOn(window->canShow);
        selectRow(window, 1);
        clickOn(window->canShow);
        QCOMPARE(m_platform.messages, QStringList{QStringLiteral("Keine unterstützte URL in der ersten Spalte.")});
        QVERIFY(window->isVisible());
        clickOn(window->canHelp);
        // Exactly two addresses in this order: the trimmed link and the help page. The refused
        // tel: row has opened nothing.
        QCOMPARE(m_platform.opened,
                 (QList<QUrl>{QUrl(QStringLiteral("https://example.org/x")),
                              QUrl(QStringLiteral("https://help.veltrano.example/VLNR/Linkliste"))}));
        window->close();

        // An address in the settings takes the place of the built-in help page, and it is set
        // before the window opens.
        Window1::instance()->mySettings->SetValue(QStringLiteral("settTextListHelpURL"),
                                                  QStringLiteral("https://hilfe.example/texte"));
        window = open(Texts);
        QVERIFY(window);
        clickOn(window->canHelp);
        QCOMPARE(m_platform.opened.last(), QUrl(QStringLiteral("https://hilfe.example/texte")));
    }

    // Moving over a cell gives it its text behind the column's sign, shown as it was typed:
    // what looks like markup is neither formatted nor loads a picture.
    void cellTooltips_data()
    {
        QTest::addColumn<Row>("row");
        QTest::newRow("plain") << Row{"https://example.org", "", "t"};
        // Each cell fails in its own way if it is passed on unescaped: &amp; would shrink to &,
        // the tags would vanish from the text, and &lt;t&gt; would turn into <t>.
        QTest::newRow("markup") << Row{"https://example.org/?a=1&amp;b=2",
                                       "<b>fett</b> <img src=\"file:///tmp/x.png\">", "&lt;t&gt;"};
        // Markup folds runs of blanks into one, so escaping the special signs alone is not enough
        // to keep these cells as typed.
        QTest::newRow("blanks") << Row{"  https://example.org", "zwei  Leerzeichen", "t "};
    }
    void cellTooltips()
    {
        QFETCH(Row, row);
        putFile(listPath(Links), SavedListFile::serialise({row}));
        SavedListWindow* window = open(Links);
        QVERIFY(window);
        QTreeWidget* list = window->ListBox1;
        QTreeWidgetItem* item = list->topLevelItem(0);
        const QRect rect = list->visualItemRect(item);
        for (int column = 0; column < 3; ++column) {
            // Four pixels into the section lies within the column even when it is narrow, and the
            // header gives the position in the coordinates the viewport uses.
            const int x = list->header()->sectionViewportPosition(column) + 4;
            const QPointF at(x, rect.center().y());
            // A move without any button held, as in plain hovering. The tooltips are set in
            // response to it, so each column has to be passed over before they are read.
            QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &move);
        }
        QCOMPARE(shownTooltip(item->toolTip(0)), QStringLiteral("🔗 ") + row.at(0));
        QCOMPARE(shownTooltip(item->toolTip(1)), QStringLiteral("➡️ ") + row.at(1));
        QCOMPARE(shownTooltip(item->toolTip(2)), QStringLiteral("📅 ") + row.at(2));
    }

    void escCloses_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("list") << "ListBox1";
        QTest::newRow("value field") << "txtURL";
        QTest::newRow("note field") << "txtBemerkung";
    }
    void escCloses()
    {
        QFETCH(QString, control);
        QPointer<SavedListWindow> window = open(Links);
        QVERIFY(window);
        QWidget* target = window->findChild<QWidget*>(control);
        QVERIFY(target);
        target->setFocus();
        // An ordinary key must not close the window from any of these controls; only then does the
        // Escape press below prove something about that key.
        QTest::keyClick(target, Qt::Key_A);
        QVERIFY(window->isVisible());
        QTest::keyClick(target, Qt::Key_Escape);
        QTRY_VERIFY(!window);
    }

    // Both windows with a few rows, in both languages, for a person to look at.
    void shots()
    {
        // The screenshots are for looking at and check nothing about their content, so the test is
        // skipped unless a folder for them is given.
        if (shotFolder().isEmpty())
            QSKIP("VELTRANO_SHOTS is not set");
        putFile(listPath(Links),
                SavedListFile::serialise({{"https://example.org/angebote", "Sommeraktion", "14.03.25, 09:05"},
                                          {"mailto:info@example.org", "", "15.03.25, 10:00"}}));
        putFile(listPath(Texts), SavedListFile::serialise({{"HIER SCANNEN", "Tür", "14.03.25, 09:05"}}));
        for (const char* language : {"DE", "EN"}) {
            useLanguage(QString::fromLatin1(language));
            for (const char* name : {Links, Texts}) {
                SavedListWindow* window = open(name);
                QVERIFY(window);
                selectRow(window, 0);
                // The name is made of window and language, such as frmLinksverwaltung_DE, so the
                // four pictures do not overwrite one another.
                saveScreenshot(*window, QStringLiteral("%1_%2").arg(QLatin1String(name), QLatin1String(language)));
                window->close();
            }
        }
    }

    // The window grows with its list; the text list's list moves down instead.
    void resizing()
    {
        SavedListWindow* links = open(Links);
        QVERIFY(links);
        links->resize(754, 574);
        // With a width of 754 the list keeps 20 pixels on either side, 20 + 714 + 20, and ends at
        // 194 + 326 = 520. The check is repeated because the layout may follow the resize later.
        QTRY_COMPARE(links->ListBox1->geometry(), QRect(20, 194, 714, 326));
        QCOMPARE(links->canHelp->geometry(), QRect(718, 166, 16, 16));
        links->close();
        SavedListWindow* texts = open(Texts);
        QVERIFY(texts);
        texts->resize(754, 574);
        // The list starts 100 pixels lower than in the link window and is 100 pixels shorter, so
        // both end at 520. The help sign moves along and stays 28 pixels above the list, its right
        // edge level with the list's at 734.
        QTRY_COMPARE(texts->ListBox1->geometry(), QRect(20, 294, 714, 226));
        QCOMPARE(texts->canHelp->geometry(), QRect(718, 266, 16, 16));
        QCOMPARE(texts->minimumSize(), QSize(64, 64));
    }
};

// The class is declared in a source file and not in a header, so the moc output has to be included
// here, after the class, for its slots to be known to Qt Test.
VELTRANO_TEST_MAIN(TestSavedLists)
#include "tst_saved_lists.moc"
