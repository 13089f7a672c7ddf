// The code editor window: opening, search and replace, hand-over, file and print commands.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "support/CaptionFit.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "tools/editor/MenuBarProgrammieren.h"
#include "tools/editor/frmProgrammieren.h"
#include "widgets/CustomButton.h"
#include "widgets/PagePanel.h"

// Drives the editor window through real clicks, key presses and menu commands and checks what
// comes out in the editor, the main window, files and the printed page. Each test gets a fresh
// window from init(), and cleanup() closes it and waits until Qt has deleted it. A scripted
// platform object stands in for the system dialogs: a test sets its answer first, triggers the
// command, then reads the recorded messages, captions and suggested names. Tests that close or
// replace the window themselves must store the new one in m_window, because cleanup() works on
// that pointer alone.
class TestEditor : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // Turns null by itself once Qt deletes the window, which is how cleanup() and several tests
    // tell a window that is merely closed from one that is gone.
    QPointer<frmProgrammieren> m_window;
    // Holds the files the tests write; the directory is removed together with the test object.
    QTemporaryDir m_dir;

    // Reads the main window's text area, the place where a handed over text arrives. Tests take it
    // before and after an action to see whether anything was passed on.
    QString payload() const { return Window1::instance()->textPage()->payloadArea()->toPlainText(); }
    QString file(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&m_platform);
        QVERIFY(m_dir.isValid());
    }
    // The registered pointer refers to a member of this object, so it is taken back before the
    // object goes away.
    void cleanupTestCase() { Platform::setInstance(nullptr); }
    void init()
    {
        // Assigns a default object in place, so the pointer registered in initTestCase() stays
        // valid while answers and recorded messages of the previous test disappear.
        m_platform = TestPlatform();
        m_window = frmProgrammieren::instance(&App::instance()->Services());
        m_window->show();
    }
    void cleanup()
    {
        // A test may already have closed the window, and Qt may have deleted it since, so the
        // pointer can be null here.
        if (m_window)
            m_window->close();
        // isOpen() has to turn false as soon as the window is closed, even though the object
        // itself lives on until its deletion is processed.
        QVERIFY(!frmProgrammieren::isOpen());
        // Closing deletes the window a moment later; the next test starts without it.
        QTRY_VERIFY(!m_window);
        // Puts German back after tests that switched the language, since the other tests compare
        // with German texts and use German menu keys.
        useLanguage(QStringLiteral("DE"));
    }

    void opensEmptyOnEditorPage()
    {
        // Leaves text in the first window, so that the empty editor checked below proves nothing
        // carries over to the next one.
        m_window->txtProgrammierung->setPlainText(QStringLiteral("Rest"));
        m_window->close();
        QTRY_VERIFY(!frmProgrammieren::isOpen());
        m_window = frmProgrammieren::instance();
        m_window->show();
        // Keyboard focus is settled only when the window is active, so the focus check below has
        // to come after this wait.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QVERIFY(m_window->txtProgrammierung->toPlainText().isEmpty());
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), m_window->txtProgrammierung);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("QR-Code programmieren"));
        QCOMPARE(m_window->pbGenerieren->text(), QStringLiteral("QR-Code generieren"));
        QCOMPARE(MenuBarProgrammieren::instance()->Item(QStringLiteral("DateiÖffnen"))->text(),
                 QStringLiteral("Ö&ffnen"));
        QCOMPARE(MenuBarProgrammieren::instance()->Item(QStringLiteral("EditUndo"))->text(),
                 QStringLiteral("&Widerrufen"));
    }

    // Enlarges the window and checks which edges each control keeps its distance to. Buttons move
    // with the right or bottom edge, while the text fields stretch.
    void controlsFollowTheEdges()
    {
        const QSize panel = m_window->PagePanel1->size();
        m_window->resize(m_window->width() + 400, m_window->height() + 200);
        // The panel must grow by exactly what the window grew. The check is repeated for a while
        // because the new layout may arrive only with later events.
        QTRY_COMPARE(m_window->PagePanel1->size(), panel + QSize(400, 200));
        const int right = m_window->PagePanel1->width();
        const int bottom = m_window->PagePanel1->height();
        // QRect::right() is left + width - 1, so 1 is added to get the true edge. The same holds
        // for bottom() below.
        QCOMPARE(m_window->pbGenerieren->geometry().right() + 1, right - 20);
        QCOMPARE(m_window->Button1->geometry().right() + 1, right - 20);
        QCOMPARE(m_window->pbTesten->geometry().right() + 1, right - 187);
        QCOMPARE(m_window->pbAbbrechen->geometry().left(), 20);
        QCOMPARE(m_window->pbAbbrechen->geometry().bottom() + 1, bottom - 20);
        // The editor fills the full panel width and leaves a strip of 59 pixels below it.
        QCOMPARE(m_window->txtProgrammierung->size(), QSize(right, bottom - 59));
        // The top stays at 221 and the lower edge stays 72 above the panel's bottom, so the height
        // is bottom - 72 - 221. With a panel 600 high that makes 307.
        QCOMPARE(m_window->txtErsetzung->geometry(), QRect(20, 221, right - 40, bottom - 72 - 221));
        // The search term grows in width only; its height stays 22 however tall the window gets.
        QCOMPARE(m_window->txtSuchbegriff->geometry(), QRect(20, 84, right - 40, 22));
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("placeholder") << "Hallo <NAME>, <NAME>!"
                                     << "<NAME>"
                                     << "Anna"
                                     << "Hallo Anna, Anna!";
        // Each of the three letters a in "banana" becomes "aa", giving b-aa-n-aa-n-aa. A search
        // that started again inside the inserted text would find a new "a" every time and never
        // finish.
        QTest::newRow("inserted text is not searched again") << "banana"
                                                             << "a"
                                                             << "aa"
                                                             << "baanaanaa";
        QTest::newRow("empty replacement removes") << "a-b-c"
                                                   << "-"
                                                   << ""
                                                   << "abc";
        // An empty term matches at every position, so it has to be treated as nothing to replace
        // rather than inserting "x" between the letters.
        QTest::newRow("empty term changes nothing") << "banana"
                                                    << ""
                                                    << "x"
                                                    << "banana";
        QTest::newRow("absent term changes nothing") << "banana"
                                                     << "kiwi"
                                                     << "x"
                                                     << "banana";
        QTest::newRow("line breaks in the replacement") << "Name: <N>"
                                                        << "<N>"
                                                        << "Anna\nBerg"
                                                        << "Name: Anna\nBerg";
    }
    // Runs the whole path for each row: the menu command switches to page 1, the fields are
    // filled, and Button1 replaces the text, empties both fields and returns to page 0.
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, term);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        m_window->txtProgrammierung->setPlainText(text);
        QVERIFY(MenuBarProgrammieren::instance()->Choose(QStringLiteral("BearbeitenSuchenundersetzen")));
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), 1);
        m_window->txtSuchbegriff->setText(term);
        m_window->txtErsetzung->setPlainText(replacement);
        QTest::mouseClick(m_window->Button1, Qt::LeftButton);
        QCOMPARE(m_window->txtProgrammierung->toPlainText(), expected);
        // The fields are emptied in every case, also when the term was empty or not found, so the
        // next search starts blank.
        QVERIFY(m_window->txtSuchbegriff->text().isEmpty());
        QVERIFY(m_window->txtErsetzung->toPlainText().isEmpty());
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), 0);
        // A term that is empty or absent is not reported either; the text just stays as it was.
        QVERIFY(m_platform.messages.isEmpty());
    }

    // Button2 leaves the search page without replacing, even though the term does occur in the
    // text, and drops the term that was typed.
    void cancelSearchKeepsText()
    {
        m_window->txtProgrammierung->setPlainText(QStringLiteral("Hallo <NAME>"));
        m_window->BearbeitenSuchenundersetzen_Action();
        m_window->txtSuchbegriff->setText(QStringLiteral("<NAME>"));
        QTest::mouseClick(m_window->Button2, Qt::LeftButton);
        QCOMPARE(m_window->txtProgrammierung->toPlainText(), QStringLiteral("Hallo <NAME>"));
        QVERIFY(m_window->txtSuchbegriff->text().isEmpty());
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), 0);
    }

    // Chosen from the keyboard, the search page takes the focus on its first field, so a
    // screen reader says where the user is rather than the unnamed menu bar.
    void searchFromTheKeysFocusesTheTerm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<QKeyCombination>>("keys");
        const QKeyCombination up(Qt::Key_Up);
        const QKeyCombination enter(Qt::Key_Return);
        // The letter after Alt is the menu's access key and differs by language: B in German, E in
        // English. Up then goes to the last entry of the opened menu, so these rows depend on the
        // search command standing there.
        QTest::newRow("DE menu") << "DE" << QList<QKeyCombination>{Qt::ALT | Qt::Key_B, up, enter};
        QTest::newRow("EN menu") << "EN" << QList<QKeyCombination>{Qt::ALT | Qt::Key_E, up, enter};
        QTest::newRow("shortcut") << "DE" << QList<QKeyCombination>{Qt::CTRL | Qt::SHIFT | Qt::Key_E};
    }
    void searchFromTheKeysFocusesTheTerm()
    {
        QFETCH(QString, language);
        QFETCH(QList<QKeyCombination>, keys);
        // The language changes while the window is open, and the access keys sent below must
        // already be those of the new language.
        QVERIFY(useLanguage(language));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        // Starts from a known focus in the editor, so that the later focus on the search term can
        // only come from the command.
        QTRY_COMPARE(QApplication::focusWidget(), m_window->txtProgrammierung);
        // The keys go to the window handle instead of a widget, so Qt routes them as it does real
        // input: once Alt has opened the menu, Up and Return reach the popup and not the editor.
        for (const QKeyCombination key : keys)
            QTest::keyClick(m_window->windowHandle(), key.key(), key.keyboardModifiers());
        QTRY_COMPARE(m_window->PagePanel1->SelectedPanelIndex(), 1);
        // The menu has to be closed by now, because an open popup would still take the keys.
        QVERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::focusWidget(), m_window->txtSuchbegriff);
        // Asks for the same information a screen reader gets. The focused field needs a non-empty
        // accessible name, otherwise nothing useful can be read out.
        QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QVERIFY(focus && !focus->text(QAccessible::Name).isEmpty());
    }

    // The command for a new text empties the editor only. The selected page and a half-typed
    // search term stay, as the command is also available from the search page.
    void newKeepsTheSearchPage()
    {
        m_window->txtProgrammierung->setPlainText(QStringLiteral("Text"));
        m_window->BearbeitenSuchenundersetzen_Action();
        m_window->txtSuchbegriff->setText(QStringLiteral("T"));
        QVERIFY(MenuBarProgrammieren::instance()->Choose(QStringLiteral("DateiNeu")));
        QVERIFY(m_window->txtProgrammierung->toPlainText().isEmpty());
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), 1);
        QCOMPARE(m_window->txtSuchbegriff->text(), QStringLiteral("T"));
    }

    // The rows hold object names, which findChild() looks up below, so renaming a widget means
    // changing its row too.
    void escapeClosesFromEveryField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("editor") << "txtProgrammierung";
        QTest::newRow("search term") << "txtSuchbegriff";
        QTest::newRow("replacement") << "txtErsetzung";
    }
    void escapeClosesFromEveryField()
    {
        QFETCH(QString, field);
        const QString before = payload();
        // This text must not turn up in the main window: Escape closes the editor without handing
        // anything over.
        m_window->txtProgrammierung->setPlainText(QStringLiteral("verloren"));
        // The two search fields lie on page 1 and can take the focus only while that page is
        // shown.
        if (field != QLatin1String("txtProgrammierung"))
            m_window->BearbeitenSuchenundersetzen_Action();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        auto* target = m_window->findChild<QWidget*>(field);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QTRY_VERIFY(!frmProgrammieren::isOpen());
        QCOMPARE(payload(), before);
    }

    // The test button always selects row 2 in PopupMenu1. Generating does so only with the
    // override on; with it off, the row the user had chosen stays.
    void handOver_data()
    {
        QTest::addColumn<bool>("test");
        QTest::addColumn<bool>("overrideScale");
        QTest::addColumn<int>("expectedRow");
        QTest::newRow("test, override off") << true << false << 2;
        QTest::newRow("test, override on") << true << true << 2;
        QTest::newRow("generate, override off") << false << false << 7;
        QTest::newRow("generate, override on") << false << true << 2;
    }
    void handOver()
    {
        QFETCH(bool, test);
        QFETCH(bool, overrideScale);
        QFETCH(int, expectedRow);
        // Starts on row 7, which differs from 2, so a changed selection can be told from an
        // untouched one.
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(7);
        App::instance()->settScaleUeberschreiben = overrideScale;
        int previews = 0;
        // RegisterWindow() returns the opener registered before. It is swapped for a counter, so
        // the test sees how often the preview is asked for without a real window opening.
        const App::WindowOpener preview = App::RegisterWindow(QStringLiteral("frmTesten"), [&previews] { ++previews; });
        m_window->txtProgrammierung->setPlainText(QStringLiteral("Zeile 1\nZeile 2 äöü"));
        QTest::mouseClick(test ? m_window->pbTesten : m_window->pbGenerieren, Qt::LeftButton);
        // The real opener goes back before the checks, because a failing QCOMPARE leaves the
        // function at once and the counter refers to a local variable.
        App::RegisterWindow(QStringLiteral("frmTesten"), preview);
        QCOMPARE(payload(), QStringLiteral("Zeile 1\nZeile 2 äöü"));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), expectedRow);
        QCOMPARE(previews, test ? 1 : 0);
        // Testing keeps the editor open with its text so the user can go on editing; generating
        // ends the work and closes it.
        if (test) {
            QVERIFY(frmProgrammieren::isOpen());
            QCOMPARE(m_window->txtProgrammierung->toPlainText(), QStringLiteral("Zeile 1\nZeile 2 äöü"));
        } else {
            QTRY_VERIFY(!frmProgrammieren::isOpen());
        }
        App::instance()->settScaleUeberschreiben = true;
    }

    // The Cancel button discards the text: the editor closes and the main window keeps the payload
    // it had.
    void cancelLeavesMainWindowAlone()
    {
        const QString before = payload();
        m_window->txtProgrammierung->setPlainText(QStringLiteral("nicht übergeben"));
        QTest::mouseClick(m_window->pbAbbrechen, Qt::LeftButton);
        QTRY_VERIFY(!frmProgrammieren::isOpen());
        QCOMPARE(payload(), before);
    }

    // What the editor saves, it opens again. A text file holds no NUL character: the
    // editor leaves it out when saving and says so, instead of writing a file that it then
    // refuses to open.
    void saveAndOpenRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reopened");
        QTest::addColumn<QString>("message");
        const QString umlauts = QStringLiteral("Grüße aus Köln\nZweite Zeile\n\nß€ Ende");
        // In the file every line break is CR LF and the characters are UTF-8, without a byte order
        // mark in front, since the bytes are compared exactly. Opening turns the breaks back into
        // single LF.
        QTest::newRow("umlauts and an empty line")
            << umlauts << QStringLiteral("Grüße aus Köln\r\nZweite Zeile\r\n\r\nß€ Ende").toUtf8() << umlauts
            << QString();
        // The text is a, NUL, b, line break, NUL. Without the two NULs the file holds "ab" and CR
        // LF, and it reopens as "ab" with one line break, so this row does not get back its
        // original text.
        QTest::newRow("NUL characters")
            << QStringLiteral("a") + QChar(0) + QStringLiteral("b\n") + QChar(0) << QByteArray("ab\r\n")
            << QStringLiteral("ab\n")
            << QStringLiteral("Der Text enthielt Nullzeichen (NUL), die eine Textdatei nicht enthalten kann. "
                              "Sie wurden beim Speichern weggelassen.");
    }
    void saveAndOpenRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reopened);
        QFETCH(QString, message);
        m_window->txtProgrammierung->setPlainText(text);
        // Makes sure the NUL characters really are in the editor, so that leaving them out is the
        // work of saving and not of setPlainText().
        QCOMPARE(m_window->text(), text);
        // The same answer serves both dialogs, so the file saved first is the one opened further
        // down.
        m_platform.fileAnswer = file("rund.vln");
        QVERIFY(MenuBarProgrammieren::instance()->Choose(QStringLiteral("DateiSpeichernunter")));
        QCOMPARE(m_platform.suggestedNames, QStringList{QStringLiteral("Mein Code.vln")});
        QVERIFY(m_platform.fileFilters.first().contains(QStringLiteral("*.vln")));
        QFile saved(m_platform.fileAnswer);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytes);
        // An empty message column stands for no message at all, not for an empty one.
        QCOMPARE(m_platform.messages, message.isEmpty() ? QStringList() : QStringList{message});
        // Forgets the note from saving, so the last check covers messages from opening only.
        m_platform.messages.clear();

        // Replaces the text first; otherwise an open command that does nothing would still pass.
        m_window->txtProgrammierung->setPlainText(QStringLiteral("etwas anderes"));
        QVERIFY(MenuBarProgrammieren::instance()->Choose(QStringLiteral("DateiÖffnen")));
        QCOMPARE(m_window->text(), reopened);
        QVERIFY(m_platform.messages.isEmpty());
    }

    // LF, CR and CR LF each end up as one LF in the editor, and a break at the end of the file is
    // kept: the last row's bytes become "a", "b" and two breaks.
    void openReadsEveryLineEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("LF") << QByteArray("a\nb") << "a\nb";
        QTest::newRow("CR") << QByteArray("a\rb") << "a\nb";
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\nb\n";
    }
    void openReadsEveryLineEnd()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFile out(file("ends.vln"));
        // Opened without the Text flag, so no line ends are translated and the bytes reach the
        // disk as given. Truncating matters because all rows use the same file name.
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        // Gives the empty file something to replace; opening it has to clear the editor, not leave
        // the old text.
        m_window->txtProgrammierung->setPlainText(QStringLiteral("vorher"));
        m_platform.fileAnswer = out.fileName();
        m_window->DateiOeffnen_Action();
        QCOMPARE(m_window->txtProgrammierung->toPlainText(), expected);
    }

    void cancelledOrFailedFileKeepsText()
    {
        m_window->txtProgrammierung->setPlainText(QStringLiteral("bleibt"));
        // No answer is set at this point, so all three dialogs count as cancelled. Cancelling
        // changes nothing and is not reported.
        QVERIFY(m_window->DateiOeffnen_Action());
        QVERIFY(m_window->DateiSpeichernunter_Action());
        QVERIFY(m_window->DateiDrucken_Action());
        QVERIFY(m_platform.messages.isEmpty());

        // The first path names a file that does not exist, the second a folder that does not
        // exist. Both commands still return true, so a failure shows only in the messages, one for
        // each, naming the file.
        m_platform.fileAnswer = file("fehlt.vln");
        QVERIFY(m_window->DateiOeffnen_Action());
        m_platform.fileAnswer = file("kein/Ordner/da.vln");
        QVERIFY(m_window->DateiSpeichernunter_Action());
        QCOMPARE(m_window->txtProgrammierung->toPlainText(), QStringLiteral("bleibt"));
        QCOMPARE(m_platform.messages.size(), 2);
        QVERIFY(m_platform.messages.at(0).contains(QStringLiteral("fehlt.vln")));
        QVERIFY(m_platform.messages.at(1).contains(QStringLiteral("da.vln")));
    }

    // The page setup dialog gives a page layout and a printer name, never a file: with no
    // printer to open, the user is told that nothing was printed.
    void printWithoutAPrinterSaysSo()
    {
        m_window->txtProgrammierung->setPlainText(QStringLiteral("Erste Zeile"));
        // What the real dialog hands back: the printer it offered and the chosen page.
        m_platform.pageSetupAnswer = [](QPrinter& printer) {
            const QPrinter offered(QPrinter::HighResolution);
            printer.setPrinterName(offered.printerName());
            printer.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)));
            // True stands for a dialog the user confirmed, so the command goes on to printing and
            // does not end as cancelled.
            return true;
        };
        // With a printer present the command would really print a page, so the test runs only
        // where none is set up.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this system has a printer");
        QVERIFY(MenuBarProgrammieren::instance()->Choose(QStringLiteral("DateiDrucken")));
        QCOMPARE(m_platform.messages,
                 QStringList{QStringLiteral("Der Text konnte nicht gedruckt werden: Es ist kein Drucker eingerichtet, "
                                            "oder der Drucker ist nicht bereit.")});
        QCOMPARE(m_window->text(), QStringLiteral("Erste Zeile"));
    }

    // The text on one page, lines as typed, and tabs as wide on paper as in the editor.
    void printsTheTextToOnePage()
    {
        m_window->txtProgrammierung->setPlainText(QStringLiteral("Erste Zeile äöü\nZweite Zeile\nA\tB\tC"));
        const QString pdf = file("druck.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Calls the printing step directly with a printer that writes a PDF, which leaves out the
        // dialog and gives a page that can be measured.
        QVERIFY(m_window->printText(printer));
        QProcess pdftotext;
        // With -bbox the tool writes each word with its position in points, and the final dash
        // sends the result to standard output.
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        // waitForFinished() also returns false when the program could not be started, so a system
        // without the tool skips the test instead of failing.
        if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
            QSKIP("pdftotext is not available");
        const QString page = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // The blank after "page" matters: it matches the opening tag of a page only.
        QCOMPARE(page.count(QStringLiteral("<page ")), 1);
        QMap<QString, double> left; // each word's left edge in points
        static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        for (const QRegularExpressionMatch& m : word.globalMatch(page))
            left.insert(m.captured(2), m.captured(1).toDouble());
        // QMap returns its keys sorted, and "Zeile" occurs on two lines but is one key, so the
        // text's eight words give seven entries.
        QCOMPARE(QStringList(left.keys()), (QStringList{"A", "B", "C", "Erste", "Zeile", "Zweite", "äöü"}));
        // The editor measures tabs in pixels, the PDF in points of 1/72 inch. A tab of 80 pixels
        // at 96 dpi, for example, is 80 * 72 / 96 = 60 points.
        const double tab = m_window->txtProgrammierung->tabStopDistance() * 72.0
                           / m_window->txtProgrammierung->logicalDpiX();
        QVERIFY2(qAbs(left.value("B") - left.value("A") - tab) < 1.0, qPrintable(page));
        // Tab stops count from the start of the line, not from the end of the previous word, so C
        // lies two full stops from A.
        QVERIFY2(qAbs(left.value("C") - left.value("A") - 2 * tab) < 1.0, qPrintable(page));
        // Both words begin a line, so they must share the same left margin.
        QVERIFY(qAbs(left.value("A") - left.value("Erste")) < 0.5);
    }

    // The editor hands over what the user typed: a no-break space stays one, in both
    // directions.
    void specialSpacesSurviveTheHandOver()
    {
        // Holds a no-break space and a thin space, both easily turned into ordinary spaces on the
        // way.
        const QString typed = QStringLiteral("10\u00a0km\u2009weit");
        m_window->txtProgrammierung->setPlainText(typed);
        QTest::mouseClick(m_window->pbGenerieren, Qt::LeftButton);
        // Compares with the code's own payload and not with payload(), because toPlainText()
        // returns a no-break space as an ordinary one. The editor's text() is used below for the
        // same reason.
        QCOMPARE(App::instance()->Code().payload(), typed);
        // Generating has closed the first editor, so the way back is checked in a new window
        // filled from the payload.
        m_window = frmProgrammieren::showWithPayload();
        QCOMPARE(m_window->text(), typed);
    }

    void textsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // title, three buttons, cue, paste, clear
        QTest::newRow("DE") << "DE"
                            << QStringList{"QR-Code programmieren",
                                           "Abbrechen",
                                           "QR-Code testen...",
                                           "QR-Code generieren",
                                           "Suchbegriff / Platzhalter <NAME>, Textpassage",
                                           "&Einfügen",
                                           "&Löschen"};
        QTest::newRow("EN") << "EN" << QStringList{"Program QR code",
                                                   "Cancel",
                                                   "Test QR-Code...",
                                                   "Generate QR-Code",
                                                   "Search term / placeholder <NAME>, text passage",
                                                   "&Insert",
                                                   "&Delete"};
        // A code the program has no texts for shows the German ones.
        QTest::newRow("other") << "FR"
                               << QStringList{"QR-Code programmieren",
                                              "Abbrechen",
                                              "QR-Code testen...",
                                              "QR-Code generieren",
                                              "Suchbegriff / Platzhalter <NAME>, Textpassage",
                                              "&Einfügen",
                                              "&Löschen"};
    }
    void textsInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        // The old window is closed and gone before the language changes, so the texts compared
        // below are those a newly opened window sets.
        m_window->close();
        QTRY_VERIFY(!m_window);
        // The bar is shared: it shows what the table gives until a window sets its own.
        MenuBarProgrammieren* bar = MenuBarProgrammieren::instance();
        // Sets both items to texts without an access key. The expected texts contain one, so they
        // can only come from the new window and not from an earlier test.
        bar->Item(QStringLiteral("EditPaste"))->setText(QStringLiteral("Einfügen"));
        bar->Item(QStringLiteral("EditClear"))->setText(QStringLiteral("Löschen"));
        useLanguage(language);
        m_window = frmProgrammieren::showEmpty();
        const QStringList shown{m_window->windowTitle(),
                                m_window->pbAbbrechen->text(),
                                m_window->pbTesten->text(),
                                m_window->pbGenerieren->text(),
                                m_window->txtSuchbegriff->placeholderText(),
                                bar->Item(QStringLiteral("EditPaste"))->text(),
                                bar->Item(QStringLiteral("EditClear"))->text()};
        QCOMPARE(shown, texts);
    }

    // The file dialogs' titles: the menu's texts without their access keys, in the language.
    void fileDialogsInTheUsersLanguage_data()
    {
        // Item names stay German in every language because they are identifiers; only the caption
        // changes. The menu text "Ö&ffnen" becomes the title "Öffnen" once the access key mark is
        // removed.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("DE open") << "DE"
                                 << "DateiÖffnen"
                                 << "Öffnen";
        QTest::newRow("DE save") << "DE"
                                 << "DateiSpeichernunter"
                                 << "Speichern unter";
        QTest::newRow("EN open") << "EN"
                                 << "DateiÖffnen"
                                 << "Open";
        QTest::newRow("EN save") << "EN"
                                 << "DateiSpeichernunter"
                                 << "Save as";
    }
    void fileDialogsInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        m_window->close();
        QTRY_VERIFY(!m_window);
        useLanguage(language);
        m_window = frmProgrammieren::showEmpty();
        // No file answer is set, so the dialog ends as cancelled, but its title has been recorded
        // by then.
        QVERIFY(MenuBarProgrammieren::instance()->Choose(item));
        QCOMPARE(m_platform.lastCaption(), caption);
    }

    // Every caption and label fits its box on both pages, in both languages.
    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("DE") << "DE";
        QTest::newRow("EN") << "EN";
    }
    void captionsFit()
    {
        QFETCH(QString, language);
        m_window->close();
        QTRY_VERIFY(!m_window);
        useLanguage(language);
        m_window = frmProgrammieren::showEmpty();
        // Both pages are measured one after the other, since the page has to be selected before
        // its controls are.
        for (int page : {0, 1}) {
            m_window->PagePanel1->setSelectedPanelIndex(page);
            const QString misfits = CaptionFit::windowMisfits(m_window);
            QVERIFY2(misfits.isEmpty(), qPrintable(misfits));
        }
        m_window->show(); // the walk hides it; closed as a shown window in cleanup()
    }

    // The openers show the editor and return at once; it stays modal over the program
    // until it is closed.
    void openersDoNotWait_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("withPayload");
        // Only the second kind takes over the main window's text; the first starts with an empty
        // editor.
        QTest::newRow("program a code") << "QR Proggen" << false;
        QTest::newRow("edit the code") << "QR Proggen2" << true;
    }
    void openersDoNotWait()
    {
        QFETCH(QString, kind);
        QFETCH(bool, withPayload);
        // Old text that must show up in neither row: the editor opens either empty or with the
        // main window's payload.
        m_window->txtProgrammierung->setPlainText(QStringLiteral("vom letzten Mal"));
        m_window->close();
        // Set for both rows, so the first one proves that an existing payload is ignored, not just
        // missing.
        Window1::instance()->textPage()->payloadArea()->setPlainText(QStringLiteral("Hallo <NAME>"));
        Window1::instance()->VorlageQR(kind);
        // Checked without waiting: the call has returned and the editor is already open, which a
        // dialog that blocks until closed would not allow.
        QVERIFY(frmProgrammieren::isOpen());
        m_window = frmProgrammieren::instance();
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), m_window.data());
        QCOMPARE(m_window->text(), withPayload ? QStringLiteral("Hallo <NAME>") : QString());
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), 0);
    }

    // An editor that was closed is not handed out again while Qt has yet to delete it:
    // the next opener gets a new, empty one.
    void reopenedAtOnceIsANewWindow()
    {
        // Keeps hold of the closed window, as m_window is about to point to its successor.
        QPointer<frmProgrammieren> first = m_window;
        m_window->txtProgrammierung->setPlainText(QStringLiteral("alt"));
        QTest::mouseClick(m_window->pbAbbrechen, Qt::LeftButton);
        m_window = frmProgrammieren::showEmpty();
        QVERIFY(m_window != first);
        QVERIFY(m_window->text().isEmpty());
        // Waits for the late deletion of the old window and then checks that the new one is still
        // there, so the old one's end must not reset or close its successor.
        QTRY_VERIFY(!first);
        QVERIFY(m_window->isVisible());
        // The new window answers the shared menu bar.
        m_window->txtProgrammierung->setPlainText(QStringLiteral("neu"));
        // The command has to reach the new window. If the bar still belonged to the closed one,
        // the text "neu" would stay.
        QVERIFY(MenuBarProgrammieren::instance()->Choose(QStringLiteral("DateiNeu")));
        QVERIFY(m_window->text().isEmpty());
    }
};

VELTRANO_TEST_MAIN(TestEditor)
#include "tst_editor.moc"
