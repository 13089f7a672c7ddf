/*
 * Tests the main window's text insertion, its random rating prompt, the content of its quit
 * confirmation and its menu-item accessors. The tests share one Window1 and one TestPlatform,
 * which supplies the random draws and dialog answers and records what was asked, shown or opened.
 * The prompt tests go through prompt(), which clears those records, queues the draws and reads
 * back the dialog's message. The platform has to be installed before the window is created, and
 * the opening checks have to finish before the first test. Tests that change the language set it
 * back to German, because it is shared as well.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "mainwindow/modalContainerExit.h"
#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"

namespace {

// Five stars, each U+2B50 followed by the variation selector U+FE0F, which asks for the emoji
// form. Text without the selectors would not compare equal.
const QString kStars = QStringLiteral("\u2B50\uFE0F\u2B50\uFE0F\u2B50\uFE0F\u2B50\uFE0F\u2B50\uFE0F");

} // namespace

class TestServicesWindow : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    Window1* m_window = nullptr;
    // Counts calls of the opener registered for frmBewertung in initTestCase, so a test can see
    // that the rating window was asked for.
    int m_ratingWindows = 0;

    // Runs the prompt with the given draws; returns the message shown (empty if none).
    QString prompt(const QString& language, QList<int> draws, Platform::Answer answer = Platform::Answer::Cancel)
    {
        // Assigning a fresh value drops the records of the prompt before, yet the object keeps its
        // address, so the pointer given to Platform::setInstance stays valid. The assignment also
        // resets intWhenEmpty, which is why that is set again.
        m_platform = TestPlatform();
        m_platform.intWhenEmpty = TestPlatform::lowest;
        // The first draw decides whether the prompt appears and the second picks its text: {5, 2}
        // shows the prompt with text 2, while {4, 2} shows nothing and leaves the 2 unused.
        m_platform.ints = draws;
        m_platform.dialogAnswer = answer;
        m_ratingWindows = 0;
        useLanguage(language);
        m_window->Bewertung_zufall(true);
        // Back to German before the result is read, so that callers need not restore the language
        // themselves.
        useLanguage(QStringLiteral("DE"));
        return m_platform.dialogs.isEmpty() ? QString() : m_platform.dialogs.last().message;
    }

private slots:
    // The order matters: the test platform first, then the opener for the rating window, then the
    // window, so that the draw made on opening already meets both.
    void initTestCase()
    {
        m_platform.intWhenEmpty = TestPlatform::lowest;
        Platform::setInstance(&m_platform);
        App::RegisterWindow(QStringLiteral("frmBewertung"), [this] { ++m_ratingWindows; });
        m_window = Window1::instance();
        // The window's first frame waits for neither the update check nor the rating draw.
        QVERIFY(m_platform.intBounds.isEmpty());
        QVERIFY(!m_window->UpdatecheckRunning());
        // With the switches at their defaults, once the window has drawn itself, the opening
        // checks for updates, leaves the poll running and draws once for the rating prompt.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The queue is empty, so the draw yields its lowest value, 0. That is not the 5 which
        // brings up the prompt, so no dialog appears on opening.
        QTRY_COMPARE(m_platform.intBounds, (QList<QPair<int, int>>{{0, 9}}));
        QVERIFY(m_window->Timer1->isActive());
        QCOMPARE(m_window->Timer1->interval(), 3000);
        // Lets the opening's check end before the tests begin, then stops the poll so that no tick
        // falls into them.
        QTRY_VERIFY(!m_window->UpdatecheckRunning());
        m_window->Timer1->stop();
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // --- insert at the caret ---

    void insertIntoArea_data()
    {
        QTest::addColumn<QString>("text");
        // The selection runs from anchor to position, and equal values mean a bare caret. An
        // anchor behind the position is a selection made backwards.
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("expected");
        // The caret belongs behind the inserted text: the lower end of the selection plus the
        // inserted length in UTF-16 units. For the selection 2 to 4 and "XY" that is 2 + 2 = 4,
        // whichever way it was made.
        QTest::addColumn<int>("caret");
        QTest::newRow("caret inside") << "abcdef" << 3 << 3 << "XY"
                                      << "abcXYdef" << 5;
        QTest::newRow("selection") << "abcdef" << 2 << 4 << "XY"
                                   << "abXYef" << 4;
        QTest::newRow("selection made backwards") << "abcdef" << 4 << 2 << "XY"
                                                  << "abXYef" << 4;
        QTest::newRow("at the end") << "abc" << 3 << 3 << "XY"
                                    << "abcXY" << 5;
        QTest::newRow("at the start") << "abc" << 0 << 0 << "XY"
                                      << "XYabc" << 2;
        // Nothing is inserted, so the caret stays at the lower end: 2 + 0 = 2.
        QTest::newRow("empty text deletes the selection") << "abcdef" << 2 << 4 << ""
                                                          << "abef" << 2;
        QTest::newRow("empty area") << "" << 0 << 0 << "XY"
                                    << "XY" << 2;
        // A line end takes one position, so 4 lies between c and d.
        QTest::newRow("after a line end") << "ab\ncd" << 4 << 4 << "X"
                                          << "ab\ncXd" << 5;
        // Positions 1 to 4 cover b, the line end and c; replacing them joins the two lines into
        // "a-d".
        QTest::newRow("selection across lines") << "ab\ncd" << 1 << 4 << "-"
                                                << "a-d" << 2;
        // An emoji is two UTF-16 units: the text before the caret must stay whole.
        QTest::newRow("emoji before the caret")
            << QStringLiteral("a\U0001F31Fb") << 3 << 3 << QStringLiteral("\U0001F60A")
            << QStringLiteral("a\U0001F31F\U0001F60Ab") << 5;
        QTest::newRow("non-breaking space kept")
            << QStringLiteral("a\u00A0b") << 3 << 3 << "c" << QStringLiteral("a\u00A0bc") << 4;
    }
    void insertIntoArea()
    {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(QString, insert);
        QFETCH(QString, expected);
        QFETCH(int, caret);

        // QPlainTextEdit and QTextEdit offer the same functions but inherit them from no common
        // class, so a generic lambda serves both.
        auto check = [&](auto* area) {
            area->setPlainText(text);
            QTextCursor cursor = area->textCursor();
            cursor.setPosition(anchor);
            cursor.setPosition(position, QTextCursor::KeepAnchor);
            area->setTextCursor(cursor);
            // Created after the text and the selection are set up, so it counts only what the
            // insertion changes.
            QSignalSpy changes(area, &std::remove_pointer_t<decltype(area)>::textChanged);
            m_window->InsertAtCursorTXTAREA(area, insert);
            const auto shown = [area] {
                // toPlainText() would turn a non-breaking space into an ordinary one and hide its
                // loss. The raw text keeps it, but marks line ends with U+2029, which is turned
                // back into a newline here.
                return area->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
            };
            QCOMPARE(shown(), expected);
            QCOMPARE(area->textCursor().position(), caret);
            QVERIFY(!area->textCursor().hasSelection());
            // Removing the selection and inserting the text have to form one edit. Done as two,
            // they would signal twice and need two steps of undo.
            QCOMPARE(changes.size(), 1);
            // One step back brings the text before the insertion again.
            area->undo();
            QCOMPARE(shown(), text);
        };
        QPlainTextEdit plain;
        check(&plain);
        QTextEdit rich;
        check(&rich);
    }

    void insertIntoField_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at the caret") << 3 << 0 << "abcXYdef";
        QTest::newRow("over the selection") << 2 << 2 << "abXYef";
        QTest::newRow("at the start") << 0 << 0 << "XYabcdef";
    }
    void insertIntoField()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QLineEdit field(QStringLiteral("abcdef"));
        // A length of 0 stands for a bare caret at start.
        if (length)
            field.setSelection(start, length);
        else
            field.setCursorPosition(start);
        m_window->InsertAtCursorTXT(&field, QStringLiteral("XY"));
        QCOMPARE(field.text(), expected);
        QVERIFY(!field.hasSelectedText());
        // "XY" is two units long, so over the selection at 2 the caret ends at 2 + 2 = 4.
        QCOMPARE(field.cursorPosition(), start + 2);
    }

    // --- random rating prompt ---

    void promptOnlyOnFive_data()
    {
        QTest::addColumn<int>("draw");
        QTest::addColumn<bool>("shown");
        // One row for each value the draw can take, both bounds included.
        for (int draw = 0; draw <= 9; ++draw)
            QTest::addRow("draw %d", draw) << draw << (draw == 5);
    }
    void promptOnlyOnFive()
    {
        QFETCH(int, draw);
        QFETCH(bool, shown);
        // The answer is Action, so a prompt that is shown also asks for the rating window. The 0
        // is drawn only when the first draw is 5.
        prompt(QStringLiteral("DE"), {draw, 0}, Platform::Answer::Action);
        QCOMPARE(m_platform.dialogs.size(), shown ? 1 : 0);
        QCOMPARE(m_platform.intBounds.first(), qMakePair(0, 9));
        // A draw that shows no prompt must not go on to draw a text.
        QCOMPARE(m_platform.intBounds.size(), shown ? 2 : 1);
        QCOMPARE(m_ratingWindows, shown ? 1 : 0);
        QVERIFY(m_platform.opened.isEmpty());
    }

    void promptLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("opening");
        QTest::newRow("German") << "DE" << QStringLiteral("\u2B50\uFE0F Bewerten") << "Abbrechen"
                                << "Vielen Dank für die Nutzung des Veltranos.";
        QTest::newRow("English") << "EN" << QStringLiteral("\u2B50\uFE0F Rate") << "Cancel"
                                 << "Thank you for using the Veltrano.";
        // A code without texts of its own gets the English prompt, whereas the toasts of the view
        // menu fall back to German.
        QTest::newRow("other code") << "FR" << QStringLiteral("\u2B50\uFE0F Rate") << "Cancel"
                                    << "Thank you for using the Veltrano.";
    }
    void promptLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, action);
        QFETCH(QString, cancel);
        QFETCH(QString, opening);
        const QString message = prompt(language, {5, 2});
        // The bounds are inclusive, which makes seven texts, 0 to 6.
        QCOMPARE(m_platform.intBounds.last(), qMakePair(0, 6));
        QCOMPARE(m_platform.dialogs.last().title, kStars);
        QVERIFY(m_platform.dialogs.last().icon == Platform::Icon::Question);
        QCOMPARE(m_platform.dialogs.last().action, action);
        QCOMPARE(m_platform.dialogs.last().cancel, cancel);
        QCOMPARE(m_platform.dialogs.last().alternate, QStringLiteral("Newsletter"));
        // The greeting is a paragraph of its own, so a blank line has to follow it.
        QVERIFY2(message.startsWith(opening + QStringLiteral("\n\n")), qPrintable(message));
    }

    // Goes through all seven texts in both languages, since a piece wrongly joined in one of them
    // would not show in the others.
    void promptTexts()
    {
        for (int index = 0; index <= 6; ++index) {
            const QString german = prompt(QStringLiteral("DE"), {5, index});
            const QString english = prompt(QStringLiteral("EN"), {5, index});
            QVERIFY(!german.isEmpty() && !english.isEmpty());
            QVERIFY(german != english);
            for (const QString& text : {german, english}) {
                QVERIFY2(!text.endsWith(u'\n'), qPrintable(text));
                // Three line ends in a row would be an empty paragraph. Ruling them out also makes
                // the counts below exact, because QString::count counts overlapping matches:
                // "\n\n\n" would count as two blank lines.
                QVERIFY(!text.contains(QStringLiteral("\n\n\n")));
                QVERIFY(!text.contains(QStringLiteral("  "))); // two pieces meet in one space
            }
            // The same paragraph layout in both languages.
            QCOMPARE(german.count(QStringLiteral("\n\n")), english.count(QStringLiteral("\n\n")));
            // With equal numbers of blank lines, this also compares the single line breaks within
            // paragraphs.
            QCOMPARE(german.count(u'\n'), english.count(u'\n'));
            // Texts 0 and 1 have five paragraphs and so four blank lines; texts 2 to 6 have four
            // paragraphs and three.
            QCOMPARE(german.count(QStringLiteral("\n\n")), index == 0 ? 4 : index == 1 ? 4 : 3);
        }
        // The first text keeps its second and third paragraphs together.
        QVERIFY(
            prompt(QStringLiteral("DE"), {5, 0}).contains(QStringLiteral("auf Ihre Meinung.\nEine kleine Bewertung")));
        QVERIFY(prompt(QStringLiteral("EN"), {5, 0}).contains(QStringLiteral("in your opinion.\nA short review")));
        QVERIFY(prompt(QStringLiteral("EN"), {5, 0}).contains(QStringLiteral("lot of \u2764\uFE0F into")));
        // Here two sentences share a paragraph, joined by a space and not by a line break.
        QVERIFY(prompt(QStringLiteral("DE"), {5, 1}).contains(QStringLiteral("informiert zu bleiben. Eine Abmeldung")));
        // The apostrophes are the typographic U+2019, so a plain one in the text would fail.
        QVERIFY(prompt(QStringLiteral("EN"), {5, 3}).startsWith(QStringLiteral("We\u2019re glad you\u2019re")));
    }

    void promptAnswers_data()
    {
        // The enum value travels as an int and is cast back in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("ratingWindows");
        QTest::addColumn<bool>("newsletter");
        QTest::newRow("rate") << int(Platform::Answer::Action) << 1 << false;
        QTest::newRow("newsletter") << int(Platform::Answer::Alternate) << 0 << true;
        QTest::newRow("cancel") << int(Platform::Answer::Cancel) << 0 << false;
    }
    void promptAnswers()
    {
        QFETCH(int, answer);
        QFETCH(int, ratingWindows);
        QFETCH(bool, newsletter);
        const QString sprache = App::instance()->Sprache;
        prompt(QStringLiteral("DE"), {5, 4}, Platform::Answer(answer));
        QCOMPARE(m_ratingWindows, ratingWindows);
        QCOMPARE(m_platform.opened.size(), newsletter ? 1 : 0);
        // first() needs an entry in the list, so the address is read only in the row that opens
        // one.
        if (newsletter)
            QCOMPARE(m_platform.opened.first().toString(), App::WebAddress(QStringLiteral("KostenlosenNewsletter")));
        // The prompt stores nothing.
        QCOMPARE(App::instance()->Sprache, sprache);
        QVERIFY(!App::instance()->settBewertungszufall);
    }

    // Needs a plain Platform, since the installed TestPlatform answers from its own fields and
    // would never reach the desktop dialogs.
    void desktopDialogsDoNotWaitInATestRun()
    {
        // The test programs run without anyone to answer: a real dialog would wait for ever.
        QVERIFY(!Platform::interactive());
        Platform desktop;
        // Without anyone to ask, the answer has to be the one that changes nothing: Cancel here
        // and false from ask() below.
        QVERIFY(desktop.messageDialog(nullptr, Platform::Icon::Question, kStars, QStringLiteral("?"),
                                      QStringLiteral("OK"), QStringLiteral("Newsletter"), QStringLiteral("Abbrechen"))
                == Platform::Answer::Cancel);
        QVERIFY(!desktop.ask(nullptr, QStringLiteral("?"), QStringLiteral("?")));
        // There is no result to compare; the test is that the call returns.
        desktop.messageBox(nullptr, QString(), QStringLiteral("!"));
    }

    // --- the quit confirmation's content ---

    void exitContent_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("German") << "DE"
                                << "Programm beenden"
                                << "Wollen Sie das Programm komplett beenden?"
                                << "Ja"
                                << "Nein";
        QTest::newRow("English") << "EN"
                                 << "Exit programme"
                                 << "Do you want to close the programme completely?"
                                 << "Yes"
                                 << "No";
        // An empty language code gives the German texts.
        QTest::newRow("no language") << ""
                                     << "Programm beenden"
                                     << "Wollen Sie das Programm komplett beenden?"
                                     << "Ja"
                                     << "Nein";
    }
    // Checks the texts, then each way of answering, and then both again after a switch of language
    // on the same object.
    void exitContent()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, question);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        useLanguage(language);
        modalContainerExit content;
        QStringList sent;
        // The answer is sent as the caption of the chosen button, not as a fixed code, so whoever
        // receives it has to compare it with the caption in the current language.
        connect(&content, &RaziduzoModalContainer::Action, this, [&sent](QVariantMap& data) {
            QCOMPARE(data.size(), 1);
            sent << data.value(QStringLiteral("button")).toString();
        });
        content.show();
        QCOMPARE(content.Label2()->text(), title);
        QCOMPARE(content.Label1()->text(), question);
        QCOMPARE(content.buttonAction(0)->text(), yes);
        QCOMPARE(content.buttonAction(1)->text(), no);
        QVERIFY(content.Label2()->font().bold());
        // The confirmation has two buttons, so asking for a third gives null.
        QVERIFY(!content.buttonAction(2));

        // Hands the key release straight to the content, so the result does not depend on which
        // widget has the focus.
        const auto release = [&content](int key, Qt::KeyboardModifiers modifiers, const QString& text) {
            content.onKeyUp(QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
        };
        release(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        release(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        release(Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
        release(Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); // any other key answers nothing
        QTest::mouseClick(content.buttonAction(1), Qt::LeftButton);
        // In order: Escape sends No, Return and the keypad's Enter send Yes, X sends nothing, and
        // the click on the second button sends No. Five inputs thus give four answers.
        QCOMPARE(sent, QStringList({no, yes, yes, no}));

        // A later switch of language reaches the confirmation that was opened before it,
        // and the answer is sent in the new language.
        content.hide();
        // Each row switches to a language other than its own: German and the empty code go to
        // English, English goes to German.
        const bool toEnglish = language != QLatin1String("EN");
        useLanguage(toEnglish ? QStringLiteral("EN") : QStringLiteral("DE"));
        content.show();
        QCOMPARE(content.Label2()->text(),
                 toEnglish ? QStringLiteral("Exit programme") : QStringLiteral("Programm beenden"));
        QCOMPARE(content.buttonAction(0)->text(), toEnglish ? QStringLiteral("Yes") : QStringLiteral("Ja"));
        QCOMPARE(content.buttonAction(1)->text(), toEnglish ? QStringLiteral("No") : QStringLiteral("Nein"));
        // Drops the four answers from before the switch, so that only the next click is compared.
        sent.clear();
        QTest::mouseClick(content.buttonAction(1), Qt::LeftButton);
        QCOMPARE(sent, QStringList({toEnglish ? QStringLiteral("No") : QStringLiteral("Nein")}));
        useLanguage(QStringLiteral("DE"));
    }

    // --- menu-item accessors ---

    void everyMenuItemHasItsAccessor()
    {
        QStringList named;
// Calls the accessor and compares the item's object name with the accessor's own name, taken from
// the same macro argument. The braces keep each item variable local, so that the expansions can
// follow one another in one function.
#define VELTRANO_CHECK_ITEM(name)                            \
    {                                                        \
        QAction* item = m_window->name();                    \
        QVERIFY2(item, #name);                               \
        QCOMPARE(item->objectName(), QStringLiteral(#name)); \
        named << QStringLiteral(#name);                      \
    }
// The list of items included below expands one of these macros per entry. Each passes on just the
// name and ignores the parent, caption and the rest.
#define VL_MENU(menu, Name, Caption) VELTRANO_CHECK_ITEM(Name)
#define VL_SUBMENU(menu, Name, Parent, Caption, Icon) VELTRANO_CHECK_ITEM(Name)
#define VL_SEPARATOR(menu, Name, Parent) VELTRANO_CHECK_ITEM(Name)
#define VL_EDIT(menu, Name, Parent, Caption, Shortcut) VELTRANO_CHECK_ITEM(Name)
#define VL_COMMAND(menu, Name, Parent, Caption, Shortcut, Icon, Handler) VELTRANO_CHECK_ITEM(Name)
// These accessors take an index. Only 1 gives the item; its neighbours 0 and 2 have to give null.
#define VL_INDEXED(menu, Name, Parent, Caption, Shortcut, Icon, Handler, Index) \
    {                                                                           \
        QAction* item = m_window->Name(Index);                                  \
        QVERIFY2(item, #Name);                                                  \
        QCOMPARE(item->objectName(), QStringLiteral(#Name));                    \
        QVERIFY(!m_window->Name(0));                                            \
        QVERIFY(!m_window->Name(2));                                            \
        named << QStringLiteral(#Name);                                         \
    }
#include "mainwindow/MenuBar1_Items.h"
#undef VELTRANO_CHECK_ITEM
        // Adding an item to the list or removing one means changing this number too.
        QCOMPARE(named.size(), 99);
        // ... and no item of the bar is left without one.
        QStringList inBar;
        // findChildren also searches the submenus. Actions without an object name are passed over,
        // as they cannot be matched with an accessor.
        for (QAction* action : MenuBar1::instance()->findChildren<QAction*>()) {
            if (!action->objectName().isEmpty())
                inBar << action->objectName();
        }
        // The two lists are gathered in different orders, so both are sorted before they are
        // compared. Repeated names stay in, so an item that exists twice in the bar would show up
        // as well.
        inBar.sort();
        named.sort();
        QCOMPARE(inBar, named);
    }

    void accessorHandsOutTheLiveItem()
    {
        // The accessor and Item() have to give the same pointer, so that a changed caption is seen
        // through either of them.
        QAction* first = m_window->ExportQRPNG();
        QCOMPARE(m_window->ExportQRPNG(), first);
        QCOMPARE(MenuBar1::instance()->Item(QStringLiteral("ExportQRPNG")), first);
        const QString built = first->text();
        first->setText(QStringLiteral("PNG-Bild"));
        QCOMPARE(m_window->ExportQRPNG()->text(), QStringLiteral("PNG-Bild"));
        // The menu bar outlives this test, so the caption is put back.
        first->setText(built);
    }

    void menusSubMenusAndSeparators()
    {
        QVERIFY(m_window->Datei()->menu());
        QCOMPARE(m_window->Datei()->text(), QStringLiteral("&Datei"));
        QVERIFY(m_window->DateiExportQR()->menu());
        // The submenu's actions keep their order, with the JPEG export first.
        QCOMPARE(m_window->DateiExportQR()->menu()->actions().first(), m_window->ExportQRJPEG());
        QVERIFY(m_window->UntitledSeparator13()->isSeparator());
        QVERIFY(m_window->PDFPDFnurQR()); // three levels down
        QCOMPARE(m_window->QRVorlagenTOTPCode(1)->text(), QStringLiteral("TOTP &Code"));
        QCOMPARE(m_window->QRVorlagenGiroCodeEPCQRCode(1)->text(), QStringLiteral("GiroC&ode (EPC-QR-Code)"));
        // The & stands before the letter that serves as the keyboard mnemonic, here the first f.
        // The accessor's name itself contains an umlaut.
        QCOMPARE(m_window->DateiÖffnen()->text(), QStringLiteral("Ö&ffnen"));
    }
};

VELTRANO_TEST_MAIN(TestServicesWindow)
#include "tst_services_window.moc"
