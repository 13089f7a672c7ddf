// The program from the keyboard alone: the menus' access keys in both languages (and an
// Alt+letter that no command takes, which types nothing), Tab through every control in
// reading order, Space and Return on the self-drawn buttons, and Return and Escape in the
// dialogs. Every key goes to the window or the focused control, as the keyboard sends it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QWindow>

#include "app/App.h"
#include "app/Language.h"
#include "checker/frmChecker.h"
#include "export/word/frmWord.h"
#include "export/word/frmWordSettings.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "support/DialogTestKit.h"
#include "support/FormKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WindowControls.h"
#include "tools/editor/MenuBarProgrammieren.h"
#include "widgets/TabPanel.h"

using namespace FormKit;

namespace {

const QString kSample = QStringLiteral("Mein erster QR-Code!");

QString focusedName()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    // A part without a name of its own (a combo box's field, a panel's tabs, a group's
    // option) stands for the control it belongs to.
    if (focus->objectName().isEmpty() && focus->parentWidget())
        return focus->parentWidget()->objectName();
    return focus->objectName();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

// Waits until `window` is the active window with the focus on `control`, asking for both
// again while they are not: under a window system the activation comes a moment after it
// is asked for, or a window closed just before hands it on late, and a key sent meanwhile
// would go to another window.
void waitForFocus(QWidget* window, QWidget* control)
{
    QVERIFY(control);
    const auto focused = [window, control] {
        if (!window->isActiveWindow())
            window->activateWindow();
        else if (QApplication::focusWidget() != control)
            control->setFocus(Qt::TabFocusReason);
        return window->isActiveWindow() && QApplication::focusWidget() == control;
    };
    QTRY_VERIFY(focused());
}

// A click where the user clicks: the middle of the control, through the window system, so
// the press lands on whatever lies under the pointer.
void clickOn(QWidget* control)
{
    QWidget* top = control->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(top, control->rect().center()));
}

// Closes every open menu as the user does, with Escape, until the focus is back in the
// field.
void closeMenus()
{
    for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The bar keeps its keyboard mode after the menu closes; a further Escape leaves it.
    if (qobject_cast<QMenuBar*>(QApplication::focusWidget()))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

// The letters that choose the entries of one menu (or the bar's menus), with the entries
// that have none or share one.
QStringList accessKeyFaults(const QList<QAction*>& actions, const QString& where)
{
    QStringList faults;
    QSet<QString> seen;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString key = QKeySequence::mnemonic(action->text()).toString().toLower();
        if (key.isEmpty())
            faults << QStringLiteral("%1: '%2' has no access key").arg(where, action->text());
        else if (seen.contains(key))
            faults << QStringLiteral("%1: '%2' repeats %3").arg(where, action->text(), key);
        seen.insert(key);
    }
    return faults;
}

QStringList menuBarFaults(const QMenuBar* bar)
{
    QStringList faults = accessKeyFaults(bar->actions(), bar->objectName());
    for (const QMenu* menu : bar->findChildren<QMenu*>())
        faults << accessKeyFaults(menu->actions(), menu->objectName());
    return faults;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    ScopedTestPlatform* m_platform = nullptr;
    Window1* m_window = nullptr;

    void useLanguage(const QString& code)
    {
        if (Language::current() != code)
            m_window->Sprache(code);
    }

    // The focus where the user types: a click into the payload area, the caret at the end.
    void typeInPayload()
    {
        clickOn(payloadArea());
        payloadArea()->moveCursor(QTextCursor::End);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(payloadArea()));
    }

    // Tab from the focused control until `name` holds the focus; the names passed on the way.
    QStringList tabTo(const QString& name, int most = 40)
    {
        QStringList passed;
        for (int i = 0; i < most && focusedName() != name; ++i) {
            pressKey(Qt::Key_Tab);
            passed << focusedName();
        }
        return passed;
    }

private slots:
    void initTestCase()
    {
        m_platform = new ScopedTestPlatform;
        m_platform->intWhenEmpty = TestPlatform::lowest; // no rating prompt at the opening
        m_window = Window1::instance();
        m_window->Timer1->stop();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        settle();
    }

    void cleanupTestCase()
    {
        useLanguage(QStringLiteral("DE"));
        delete m_platform;
    }

    void init()
    {
        m_platform->forget();
        useLanguage(QStringLiteral("DE"));
        App::instance()->Sprache = QStringLiteral("DE");
        showPage(0);
        m_window->textPage()->setPayload(kSample);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void cleanup()
    {
        closeMenus();
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // --- access keys ---

    void accessKeyOpensItsMenu_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+D Datei") << "DE" << int(Qt::Key_D) << "Datei";
        QTest::newRow("Alt+B Bearbeiten") << "DE" << int(Qt::Key_B) << "EditMenu";
        QTest::newRow("Alt+V QR-Vorlagen") << "DE" << int(Qt::Key_V) << "QRVorlagenMenu";
        QTest::newRow("Alt+A Ansicht") << "DE" << int(Qt::Key_A) << "AnsichtMenu";
        QTest::newRow("Alt+E Einstellungen") << "DE" << int(Qt::Key_E) << "EinstellungenMenu";
        QTest::newRow("Alt+F File") << "EN" << int(Qt::Key_F) << "Datei";
        QTest::newRow("Alt+E Edit") << "EN" << int(Qt::Key_E) << "EditMenu";
        QTest::newRow("Alt+T QR-Templates") << "EN" << int(Qt::Key_T) << "QRVorlagenMenu";
        QTest::newRow("Alt+V View") << "EN" << int(Qt::Key_V) << "AnsichtMenu";
        QTest::newRow("Alt+S Settings") << "EN" << int(Qt::Key_S) << "EinstellungenMenu";
    }
    void accessKeyOpensItsMenu()
    {
        QFETCH(QString, language);
        QFETCH(int, key);
        QFETCH(QString, menu);
        useLanguage(language);
        typeInPayload();
        const QString before = payload();
        pressKey(Qt::Key(key), Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(MenuBar1::instance()->Menu(menu)));
        QCOMPARE(payload(), before);
        closeMenus();
        QCOMPARE(payload(), before);
    }

    // A letter in the open menu chooses its item: "Alles auswählen" selects the payload.
    void accessKeyChoosesAnItem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("itemKey");
        QTest::newRow("Alt+B, S") << "DE" << int(Qt::Key_B) << int(Qt::Key_S);
        QTest::newRow("Alt+E, A") << "EN" << int(Qt::Key_E) << int(Qt::Key_A);
    }
    void accessKeyChoosesAnItem()
    {
        QFETCH(QString, language);
        QFETCH(int, menuKey);
        QFETCH(int, itemKey);
        useLanguage(language);
        typeInPayload();
        const QString before = payload();
        pressKey(Qt::Key(menuKey), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        pressKey(Qt::Key(itemKey));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(payload(), before);
        QCOMPARE(payloadArea()->textCursor().selectedText(), before);
    }

    // Alt with a letter that no menu takes never reaches the field as a letter.
    void unusedAltLetterTypesNothing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("payload, Alt+J") << "DE" << 0 << "TextArea1" << int(Qt::Key_J) << int(Qt::AltModifier);
        QTest::newRow("payload, Alt+Shift+J")
            << "DE" << 0 << "TextArea1" << int(Qt::Key_J) << int(Qt::AltModifier | Qt::ShiftModifier);
        QTest::newRow("payload, English Alt+D") << "EN" << 0 << "TextArea1" << int(Qt::Key_D) << int(Qt::AltModifier);
        QTest::newRow("network name, Alt+Q") << "DE" << 3 << "txtSSID" << int(Qt::Key_Q) << int(Qt::AltModifier);
    }
    void unusedAltLetterTypesNothing()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        useLanguage(language);
        showPage(page);
        QWidget* control = windowControl<QWidget>(qPrintable(field));
        clickOn(control);
        QCOMPARE(focusedName(), field);
        const auto text = [control] {
            if (auto* line = qobject_cast<QLineEdit*>(control))
                return line->text();
            return qobject_cast<QPlainTextEdit*>(control)->toPlainText();
        };
        const QString before = text();
        pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(text(), before);
        QVERIFY(!QApplication::activePopupWidget());
        // The plain letter still types.
        pressKey(Qt::Key(key));
        QCOMPARE(text().size(), before.size() + 1);
    }

    // The code editor's menus answer Alt+D and Alt+B, and its text stays as typed.
    void editorAccessKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+D Datei") << "DE" << int(Qt::Key_D) << "DateiMenu";
        QTest::newRow("Alt+B Bearbeiten") << "DE" << int(Qt::Key_B) << "EditMenu";
        QTest::newRow("Alt+F File") << "EN" << int(Qt::Key_F) << "DateiMenu";
        QTest::newRow("Alt+E Edit") << "EN" << int(Qt::Key_E) << "EditMenu";
    }
    void editorAccessKeys()
    {
        QFETCH(QString, language);
        QFETCH(int, key);
        QFETCH(QString, menu);
        useLanguage(language);
        QVERIFY(App::OpenWindow(QStringLiteral("frmProgrammieren")));
        QPointer<QWidget> editor = QApplication::activeModalWidget();
        QVERIFY(editor);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        auto* area = editor->findChild<QPlainTextEdit*>(QStringLiteral("txtProgrammierung"));
        QVERIFY(area);
        clickOn(area);
        QTest::keyClicks(area, QStringLiteral("Mein Code"));
        pressKey(Qt::Key(key), Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(),
                     static_cast<QWidget*>(MenuBarProgrammieren::instance()->Menu(menu)));
        closeMenus();
        QCOMPARE(area->toPlainText(), QStringLiteral("Mein Code"));
    }

    // Each menu and each entry can be chosen by a letter of its own, in both languages.
    void everyEntryHasItsOwnAccessKey_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "DE";
        QTest::newRow("English") << "EN";
    }
    void everyEntryHasItsOwnAccessKey()
    {
        QFETCH(QString, language);
        useLanguage(language);
        QStringList faults = menuBarFaults(MenuBar1::instance());
        // The editor sets its bar's texts when it opens.
        QVERIFY(App::OpenWindow(QStringLiteral("frmProgrammieren")));
        QVERIFY(QApplication::activeModalWidget());
        faults << menuBarFaults(MenuBarProgrammieren::instance());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // --- the self-drawn buttons ---

    // Tab reaches a page's "Generieren", Space or Return presses it, and a click on it
    // leaves the focus in the field the user types in.
    void generateFromTheKeyboard_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("code");
        QTest::newRow("Wi-Fi, Space") << 3 << "txtSSID"
                                      << "Gast"
                                      << "pbWIFIgen" << int(Qt::Key_Space) << "WIFI:";
        QTest::newRow("Wi-Fi, Return") << 3 << "txtSSID"
                                       << "Gast"
                                       << "pbWIFIgen" << int(Qt::Key_Return) << "WIFI:";
        QTest::newRow("PayPal.Me, Space") << 9 << "txtPPMEname"
                                          << "shop"
                                          << "pbPPMEGEN" << int(Qt::Key_Space) << "https://www.paypal.me/shop";
        QTest::newRow("PayPal.Me, Return") << 9 << "txtPPMEname"
                                           << "shop"
                                           << "pbPPMEGEN" << int(Qt::Key_Return) << "https://www.paypal.me/shop";
    }
    void generateFromTheKeyboard()
    {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, code);
        showPage(page);
        auto* line = windowControl<QLineEdit>(qPrintable(field));
        clickOn(line);
        line->selectAll();
        QTest::keyClicks(line, typed);
        tabTo(button);
        QCOMPARE(focusedName(), button);
        saveScreenshot(*m_window, QStringLiteral("focus_") + button);
        pressKey(Qt::Key(key));
        QVERIFY2(payload().startsWith(code), qPrintable(payload()));
        settle();

        // The mouse: the code is made again, the focus stays in the field.
        m_window->textPage()->setPayload(kSample);
        clickOn(line);
        QCOMPARE(focusedName(), field);
        clickOn(windowControl<QAbstractButton>(qPrintable(button)));
        QVERIFY2(payload().startsWith(code), qPrintable(payload()));
        QCOMPARE(focusedName(), field);
        settle();
    }

    // --- the order of Tab ---

    // Top to bottom, left to right, or by the tab indexes a window's table gives, and round
    // again: the stops of a tab or window from its first control (in the main window round
    // past the tool bar, one stop, and the tabs).
    void tabRunsInReadingOrder_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("Farben und Größe")
            << "tab 1"
            << QStringList{"puFehlerkorrektur", "canHelpFehlerkorr", "PopupMenu2",       "PopupMenu1",
                           "canHelpScale",      "pbFarbeHG",         "lblFarbwert",      "pbFarbeVG",
                           "lblFarbwert2",      "canZufallsfarbe",   "canQRcolorSwitch", "chkFGsave",
                           "Toolbar_QR1",       "Canvas1",           "TabPanel1",        "puFehlerkorrektur"};
        // With the text line switched on; the place group keeps its own order (step first).
        QTest::newRow("Text im QR") << "tab 3"
                                    << QStringList{"CheckBox1",
                                                   "txtText",
                                                   "canHelpText",
                                                   "canEinfTXT",
                                                   "canTextListe",
                                                   "canPromptGen1",
                                                   "sliderPixelText",
                                                   "PushButton14",
                                                   "PushButton15",
                                                   "PushButton16",
                                                   "PushButton17",
                                                   "PushButton18",
                                                   "PopupMenu3",
                                                   "popTXTEmojis",
                                                   "optTXTtextfeld",
                                                   "chkAbstand",
                                                   "chkFett",
                                                   "chkKursiv",
                                                   "chkUnterstrichen",
                                                   "chkTXTsave",
                                                   "pbTextfarbe",
                                                   "lblFarbwertText",
                                                   "canZufallsfarbeTXT",
                                                   "canMatrix2Textcolor",
                                                   "sliderSchriftgroesse",
                                                   "Toolbar_QR1",
                                                   "Canvas1",
                                                   "TabPanel1",
                                                   "CheckBox1"};
        QTest::newRow("PDF nur QR") << "frmPDF2"
                                    << QStringList{"txtTitel",  "txtSubtitle", "txtKeywords", "chkKomprimierung",
                                                   "CheckBox2", "Button1",     "Button2",     "txtTitel"};
        QTest::newRow("checker") << "checker"
                                 << QStringList{"TextArea1", "List",    "RadioGroup1",      "Button2",
                                                "Button3",   "Button4", "canHelpQRchecker", "chkQRuebernehmen",
                                                "TextArea1"};
    }
    void tabRunsInReadingOrder()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, stops);
        QPointer<QWidget> window;
        if (where.startsWith(QLatin1String("tab "))) {
            m_window->TabPanel1->setSelectedPanelIndex(where.mid(4).toInt());
            QCoreApplication::processEvents();
            window = m_window;
        } else if (where == QLatin1String("checker")) {
            window = frmChecker::showPlain(m_window, CheckerInput());
        } else {
            QVERIFY(App::OpenWindow(where));
            window = QApplication::activeModalWidget();
        }
        QVERIFY(window);
        QWidget* first = window->findChild<QWidget*>(stops.first());
        QVERIFY(first);
        waitForFocus(window, first);
        if (QTest::currentTestFailed())
            return;
        if (where == QLatin1String("tab 3")) {
            // The text line goes on from the keyboard, and Tab starts at its switch again.
            pressKey(Qt::Key_Space);
            QTRY_VERIFY(windowControl<QWidget>("txtText")->isEnabled());
            waitForFocus(window, first);
            if (QTest::currentTestFailed())
                return;
        }
        QStringList seen{focusedName()};
        for (qsizetype i = 1; i < stops.size(); ++i) {
            // Each Tab goes to the window from where the last one left the focus in it.
            waitForFocus(window, window->focusWidget());
            if (QTest::currentTestFailed())
                return;
            pressKey(Qt::Key_Tab);
            seen << focusedName();
        }
        QCOMPARE(seen, stops);
        saveScreenshot(*window, QStringLiteral("tab_order_") + window->objectName());
        if (where == QLatin1String("checker")) {
            // The help icon, reached with Tab, opens its page as a click does.
            waitForFocus(window, window->findChild<QWidget*>(QStringLiteral("canHelpQRchecker")));
            if (QTest::currentTestFailed())
                return;
            m_platform->opened.clear();
            pressKey(Qt::Key_Space);
            QCOMPARE(m_platform->opened, QList<QUrl>{QUrl(App::WebAddress(QStringLiteral("Hilfe")))});
        }
        if (where == QLatin1String("tab 3")) {
            waitForFocus(window, first);
            if (QTest::currentTestFailed())
                return;
            pressKey(Qt::Key_Space);
        }
        if (window != m_window)
            window->close();
        m_window->TabPanel1->setSelectedPanelIndex(0);
    }

    // --- Return and Escape in the dialogs ---

    void dialogsAnswerReturnAndEscape_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");
        // clang-format off
        QTest::newRow("Neu, Return")           << "frmNeu"     << int(Qt::Key_Return) << "new code";
        QTest::newRow("Neu, Escape")           << "frmNeu"     << int(Qt::Key_Escape) << "closed";
        QTest::newRow("Sprache, Return")       << "frmSprache" << int(Qt::Key_Return) << "English";
        QTest::newRow("Sprache, Escape")       << "frmSprache" << int(Qt::Key_Escape) << "closed";
        QTest::newRow("About, Return")         << "frmAbout"   << int(Qt::Key_Return) << "closed";
        QTest::newRow("About, Escape")         << "frmAbout"   << int(Qt::Key_Escape) << "closed";
        QTest::newRow("SVG, Return")           << "frmSVG2"    << int(Qt::Key_Return) << "save dialog";
        QTest::newRow("SVG, Escape")           << "frmSVG2"    << int(Qt::Key_Escape) << "closed";
        QTest::newRow("PDF nur QR, Return")    << "frmPDF2"    << int(Qt::Key_Return) << "save dialog";
        QTest::newRow("PDF nur QR, Escape")    << "frmPDF2"    << int(Qt::Key_Escape) << "closed";
        // clang-format on
    }
    void dialogsAnswerReturnAndEscape()
    {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        m_window->textPage()->setPayload(QStringLiteral("Bleibt so"));
        settle();
        // The language window opens on the language of the program's setting.
        App::instance()->Sprache = outcome == QLatin1String("English") ? QStringLiteral("EN") : QStringLiteral("DE");
        QVERIFY(App::OpenWindow(window));
        QPointer<QWidget> shown = QApplication::activeModalWidget();
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), window);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QCoreApplication::processEvents();
        pressKey(Qt::Key(key));
        if (outcome == QLatin1String("closed")) {
            QTRY_VERIFY(!shown || !shown->isVisible());
            QCOMPARE(payload(), QStringLiteral("Bleibt so"));
            QCOMPARE(m_platform->saveDialogs, 0);
            QCOMPARE(Language::current(), QStringLiteral("DE"));
        } else if (outcome == QLatin1String("new code")) {
            QTRY_COMPARE_WITH_TIMEOUT(payload(), kSample, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!shown, 10000);
        } else if (outcome == QLatin1String("English")) {
            QTRY_COMPARE(Language::current(), QStringLiteral("EN"));
            QTRY_VERIFY(!shown || !shown->isVisible());
        } else {
            QTRY_COMPARE(m_platform->saveDialogs, 1);
            QVERIFY(shown && shown->isVisible());
        }
    }

    // The Word window and its page settings: Return presses the confirming button from a
    // field, Escape closes without it.
    void wordWindowsAnswerReturnAndEscape_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<int>("key");
        QTest::newRow("Word, Return") << false << int(Qt::Key_Return);
        QTest::newRow("Word, Escape") << false << int(Qt::Key_Escape);
        QTest::newRow("page settings, Return") << true << int(Qt::Key_Return);
        QTest::newRow("page settings, Escape") << true << int(Qt::Key_Escape);
    }
    void wordWindowsAnswerReturnAndEscape()
    {
        QFETCH(bool, settings);
        QFETCH(int, key);
        WordExportInput input;
        input.capturePreview = [] { return Window1::instance()->CapturePreview(); };
        frmWord word(input);
        frmWordSettings pageSettings(word);
        QWidget* shown = settings ? static_cast<QWidget*>(&pageSettings) : &word;
        shown->show();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        auto* field = shown->findChild<QLineEdit*>(QLatin1String(settings ? "txtOben" : "txtTitel"));
        QVERIFY(field);
        field->setFocus(Qt::TabFocusReason);
        if (settings) {
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("4"));
        }
        m_platform->saveDialogs = 0;
        pressKey(Qt::Key(key));
        const bool confirmed = key == Qt::Key_Return;
        if (settings) {
            QTRY_VERIFY(!pageSettings.isVisible());
            QCOMPARE(word.Oben, confirmed ? 4.0 : 2.5);
        } else if (confirmed) {
            QTRY_COMPARE(m_platform->saveDialogs, 1);
            QVERIFY(word.isVisible());
        } else {
            QTRY_VERIFY(!word.isVisible());
            QCOMPARE(m_platform->saveDialogs, 0);
        }
    }
};

VELTRANO_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
