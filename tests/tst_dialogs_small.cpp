// The language window, the "Neu" window with its reset of the main window, and the beta-tester
// window, opened through their commands and driven as a user drives them.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "app/Language.h"
#include "assets/Assets.h"
#include "dialogs/small/BetaCode.h"
#include "dialogs/small/frmBetatester.h"
#include "dialogs/small/frmNeu.h"
#include "dialogs/small/frmSprache.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/LineEnd.h"
#include "settings/RaziduzoSettings.h"
#include "support/DialogTestKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/TabPanel.h"

namespace {

// Read afresh from the main window's text page at each call, so a test can compare the payload
// before and after a step without keeping a copy.
QString payload()
{
    return Window1::instance()->textPage()->payloadArea()->toPlainText();
}

} // namespace

// Qt Test runs the private slots in the order of declaration, with init() and cleanup() around
// each test and around each data row. They share one main window and one App object, and what a
// test leaves in the controls of the main window is still there for the next one. Only the
// platform records, the language and the open windows are put back in between, so a test that
// depends on a payload or a combo box setting has to set it itself.
class TestDialogsSmall : public QObject
{
    Q_OBJECT

    ScopedTestPlatform* m_platform = nullptr;
    // Borrowed from Window1::instance() and not deleted here, unlike m_platform, which belongs to
    // this class.
    Window1* m_window = nullptr;

    // QVERIFY returns only from this helper when it fails. The test is then marked as failed, but
    // the caller goes on with its next line.
    void setLanguage(const QString& code) { QVERIFY(Language::apply(code)); }

private slots:
    void initTestCase()
    {
        // The test platform has to exist, with its answer for empty integers set, before
        // Window1::instance() is first called, because the opening of the main window already asks
        // for such a value.
        m_platform = new ScopedTestPlatform;
        m_platform->intWhenEmpty = TestPlatform::lowest; // no rating prompt at the opening
        m_window = Window1::instance();
        m_window->Timer1->stop();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The check of the first code runs on after the window is shown. Waiting for it here, with
        // the event loop running, keeps its result from arriving in the middle of the first test.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
    }

    void cleanupTestCase() { delete m_platform; }

    void init()
    {
        // Tests count messages and sounds from zero, for instance exactly one message after the
        // first press in betaCodeIsTested, so the records of the previous row must be gone.
        m_platform->forget();
        // Tests that name no language, such as tickingEnglishRelabelsOnlyTheWindow, start from
        // German texts and the code DE.
        setLanguage(QStringLiteral("DE"));
    }

    void cleanup()
    {
        // Several tests end with their window still open, and a failed check leaves a test at
        // once. Closing here keeps such a window from being found by openedWindow() in the next
        // test.
        QVERIFY(closeModalWindows());
        // Set separately because this code can differ from the applied language: after a cancelled
        // choice it holds EN, or FR and XX in the tests of unknown codes, while the main window is
        // still German.
        App::instance()->Sprache = QStringLiteral("DE");
    }

    // ---------------------------------------------------------------- language window

    void languageWindowOpensInTheChosenLanguage_data()
    {
        // The column english gives the expected state of Radio2, and its opposite that of Radio1.
        // The column flag names the picture expected on the canvas.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("apply");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("chosen"); // the code once the window is open
        QTest::newRow("German") << "DE" << false << "Sprache im Programm"
                                << "Übernehmen"
                                << "german"
                                << "DE";
        QTest::newRow("English") << "EN" << true << "Language in the programme"
                                 << "Apply"
                                 << "english"
                                 << "EN";
        // Its radio button is ticked, which chooses English as a click would.
        QTest::newRow("English in small letters") << "en" << true << "Language in the programme"
                                                  << "Apply"
                                                  << "english"
                                                  << "EN";
        // An unknown code gets German texts, the German flag and the German radio button, yet the
        // code itself stays FR. Compare the row before, where en is turned into EN.
        QTest::newRow("unknown code keeps German") << "FR" << false << "Sprache im Programm"
                                                   << "Übernehmen"
                                                   << "german"
                                                   << "FR";
    }
    void languageWindowOpensInTheChosenLanguage()
    {
        QFETCH(QString, code);
        QFETCH(bool, english);
        QFETCH(QString, title);
        QFETCH(QString, apply);
        QFETCH(QString, flag);
        QFETCH(QString, chosen);
        // Written directly, without Language::apply, so the window under test has to take its
        // language from this field and not from the language of the main window.
        App::instance()->Sprache = code;
        QVERIFY(App::OpenWindow(QStringLiteral("frmSprache")));
        frmSprache* w = openedWindow<frmSprache>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->Button1->text(), apply);
        QCOMPARE(w->Radio2->Value(), english);
        QCOMPARE(w->Radio1->Value(), !english);
        // Compares the image contents, so the flag may be loaded anew and still match.
        QCOMPARE(w->Canvas1->Backdrop(), Assets::picture(flag).image());
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        // An empty string means no misfit was reported. Comparing strings instead of testing for
        // emptiness makes a failure print the report.
        QCOMPARE(visibleMisfits(w), QString());
        saveScreenshot(*w, QStringLiteral("frmSprache_") + code);
        // Opening it again while it is open shows the same window.
        QVERIFY(App::OpenWindow(QStringLiteral("frmSprache")));
        QCOMPARE(openedWindow<frmSprache>(), w);
        // Checked after the second opening, so it also covers that showing the window again does
        // not alter the code.
        QCOMPARE(App::instance()->Sprache, chosen);
    }

    // Two states are kept apart here: App's Sprache, which windows read when they open, and
    // Language::current(), which the main window shows. A tick changes the first at once, while
    // the second waits for Button1.
    void tickingEnglishRelabelsOnlyTheWindow()
    {
        QVERIFY(App::OpenWindow(QStringLiteral("frmSprache")));
        frmSprache* w = openedWindow<frmSprache>();
        QTest::mouseClick(w->Radio2, Qt::LeftButton);
        QCOMPARE(App::instance()->Sprache, QStringLiteral("EN"));
        QCOMPARE(w->Label1->text(), QStringLiteral("Select the desired language to be used throughout the programme."));
        QCOMPARE(w->Radio1->text(), QStringLiteral("German"));
        QCOMPARE(w->Button2->text(), QStringLiteral("Cancel"));
        QCOMPARE(w->Canvas1->Backdrop(), Assets::picture(u"english").image());
        // The main window keeps its German texts until the choice is applied.
        QCOMPARE(Language::current(), QStringLiteral("DE"));
        QCOMPARE(m_window->TabPanel1->TabCaption(0), QStringLiteral("Eingabe"));

        // Cancelling keeps the choice: windows opened from now on speak English.
        QPointer<frmSprache> closing = w;
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        // The QPointer turns null when the window object is destroyed, so this waits for the
        // deletion and not just for the hiding. The plain pointer w must not be used from here on.
        QTRY_VERIFY(!closing);
        QCOMPARE(App::instance()->Sprache, QStringLiteral("EN"));
        QCOMPARE(Language::current(), QStringLiteral("DE"));
        // A second kind of window shows that the kept choice takes effect outside the language
        // window, although the main window is still German.
        QVERIFY(App::OpenWindow(QStringLiteral("frmBetatester")));
        QCOMPARE(openedWindow<frmBetatester>()->Button2->text(), QStringLiteral("Cancel"));
    }

    // The column sample is the payload expected afterwards. Applying replaces the text in the main
    // window with the sample text of the target language.
    void applyingSwitchesTheMainWindowAndSaves_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("sample");
        QTest::newRow("to English") << "DE"
                                    << "EN"
                                    << "My first QR code!";
        QTest::newRow("back to German") << "EN"
                                        << "DE"
                                        << "Mein erster QR-Code!";
        // Applying is not skipped when the language stays the same: from DE to DE the payload
        // still goes from "etwas anderes" back to the German sample.
        QTest::newRow("same language again") << "DE"
                                             << "DE"
                                             << "Mein erster QR-Code!";
    }
    void applyingSwitchesTheMainWindowAndSaves()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, sample);
        setLanguage(from);
        // A text that is neither of the two samples, so a match at the end can only come from
        // applying.
        m_window->textPage()->payloadArea()->setPlainText(QStringLiteral("etwas anderes"));
        QVERIFY(App::OpenWindow(QStringLiteral("frmSprache")));
        QPointer<frmSprache> w = openedWindow<frmSprache>();
        // In the last row this button is already ticked, and the click leaves it so.
        QTest::mouseClick(to == QLatin1String("EN") ? w->Radio2 : w->Radio1, Qt::LeftButton);
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QTRY_VERIFY(!w);
        QCOMPARE(Language::current(), to);
        QCOMPARE(App::instance()->Sprache, to);
        QCOMPARE(payload(), sample);
        // A second settings object reads the file from disk, which proves that the language was
        // written there and not only held in the main window's own object.
        RaziduzoSettings reread(QFileInfo(m_window->mySettings->FilePath()));
        reread.Load();
        QCOMPARE(reread.GetValue(QStringLiteral("settSprache")).toString(), to);
    }

    // Return confirms (tst_keyboard); any other key leaves the window open.
    void onlyEscAndTheButtonsClose()
    {
        QVERIFY(App::OpenWindow(QStringLiteral("frmSprache")));
        QPointer<frmSprache> w = openedWindow<frmSprache>();
        QTest::keyClick(w, Qt::Key_A);
        // The pointer is tested first, because a window that had closed could already be deleted
        // and isVisible() would then be called on null.
        QVERIFY(w && w->isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!w);
    }

    // Button1 closes the window for an unknown code too, but nothing is applied: the main window
    // stays German and keeps its payload, whereas applying a known code would put the sample text
    // there.
    void unknownCodeIsPassedOnUnchanged()
    {
        App::instance()->Sprache = QStringLiteral("FR");
        m_window->textPage()->payloadArea()->setPlainText(QStringLiteral("bleibt"));
        QVERIFY(App::OpenWindow(QStringLiteral("frmSprache")));
        QPointer<frmSprache> w = openedWindow<frmSprache>();
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QTRY_VERIFY(!w);
        QCOMPARE(App::instance()->Sprache, QStringLiteral("FR"));
        QCOMPARE(payload(), QStringLiteral("bleibt"));
        QCOMPARE(Language::current(), QStringLiteral("DE"));
    }

    // ---------------------------------------------------------------- new code

    void resetRestoresTheSampleCode_data()
    {
        // The column starts holds the text shown right after the click, before the animation names
        // its first step. The column tab is the caption of the first tab in the applied language.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("tab");
        QTest::newRow("German") << "DE"
                                << "Neu"
                                << "Bereinigung startet..."
                                << "Eingabe";
        QTest::newRow("English") << "EN"
                                 << "New"
                                 << "Cleanup starts..."
                                 << "Input";
    }
    void resetRestoresTheSampleCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, starts);
        QFETCH(QString, tab);
        setLanguage(code);
        // Another code in another look, on another tab.
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(3);
        windowControl<QComboBox>("PopupMenu2")->setCurrentIndex(5);
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(2);
        m_window->textPage()->payloadArea()->setPlainText(QStringLiteral("Ein anderer Code"));
        // Ticked beforehand, so that finding it unticked later shows the work of the reset.
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        m_window->TabPanel1->setSelectedPanelIndex(3);
        // Lets the check of the altered code end first. Otherwise its result could still be under
        // way when the reset asks for a check of its own.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);

        // Goes through the menu command, while the other tests of this window open it by name.
        QVERIFY(MenuBar1::instance()->Choose(QStringLiteral("DateiNeu")));
        QPointer<frmNeu> w = openedWindow<frmNeu>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        QVERIFY(!w->ProgressBar1->isVisible());
        QVERIFY(!w->lblPGB->isVisible());
        QCOMPARE(visibleMisfits(w), QString());
        saveScreenshot(*w, QStringLiteral("frmNeu_") + code);

        QTest::mouseClick(w->Button1, Qt::LeftButton);
        // Everything is reset before the first tick.
        QCOMPARE(w->lblPGB->text(), starts);
        QVERIFY(w->ProgressBar1->isVisible());
        // Both buttons are locked while the animation runs, so the reset cannot be started twice.
        // Esc still works, as escDuringTheAnimationClosesWithoutSound shows.
        QVERIFY(!w->Button1->isEnabled());
        QVERIFY(!w->Button2->isEnabled());
        QCOMPARE(w->Progress(), 0.0);
        QCOMPARE(windowControl<QComboBox>("puFehlerkorrektur")->currentIndex(), 0);
        QCOMPARE(App::instance()->Code().style().level, 0);
        // For the size, the control and the model are both compared, since a control could show 7
        // while the model still held the old scale.
        QCOMPARE(windowControl<QComboBox>("PopupMenu2")->currentText(), QStringLiteral("2"));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentText(), QStringLiteral("7"));
        QCOMPARE(App::instance()->Code().style().scale, 7);
        QCOMPARE(windowControl<QLabel>("lblFarbwert")->text(), QStringLiteral("&h00FFFFFF"));
        QCOMPARE(windowControl<QLabel>("lblFarbwert2")->text(), QStringLiteral("&h00000000"));
        QVERIFY(!windowControl<CustomCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!windowControl<CustomCheckBox>("CheckBox2")->isChecked());
        // The German sample is expected in the English row as well, unlike in the language window,
        // where applying English brings "My first QR code!".
        QCOMPARE(payload(), QStringLiteral("Mein erster QR-Code!"));
        QCOMPARE(m_window->TabPanel1->SelectedPanelIndex(), 0);
        QCOMPARE(m_window->TabPanel1->TabCaption(0), tab);
        // The cursor stands behind the last character, here at position 20 for the 20 characters
        // of the sample, ready for typing on.
        QCOMPARE(m_window->textPage()->payloadArea()->textCursor().position(), payload().size());
        const QrCodeModel& model = App::instance()->Code();
        QCOMPARE(model.style().background, QColor(Qt::white));
        QCOMPARE(model.style().foreground, QColor(Qt::black));
        QCOMPARE(model.style().border, 2);
        // The check runs on after the click, so the verdict may only be read once nothing is
        // pending.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
        QVERIFY(m_window->CheckReadable());
        // Ties the verdict to its text: a readable result left over from "Ein anderer Code" would
        // not pass.
        QCOMPARE(m_window->CheckedText(), QStringLiteral("Mein erster QR-Code!"));
    }

    // The step texts follow one another every half second; the last tick plays the sound
    // and closes the window.
    void animationNamesTheStepsAndCloses_data()
    {
        // One entry for each tick, eight in all. The last two are equal because the final tick
        // keeps the text of the seventh.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("German") << "DE"
                                << QStringList{"Korrektur-Level wird zurückgesetzt",
                                               "Rand wird zurückgesetzt",
                                               "Größe wird zurückgesetzt",
                                               "Hintergrundfarbe wird zurückgesetzt",
                                               "Vordergrundfarbe wird zurückgesetzt",
                                               "Logo wird deaktiviert",
                                               "Werbetext wird deaktiviert",
                                               "Werbetext wird deaktiviert"};
        QTest::newRow("English") << "EN"
                                 << QStringList{"Correction level is reset",
                                                "Border is reset",
                                                "Size is reset",
                                                "Background color is reset",
                                                "Foreground color is reset",
                                                "Logo is deactivated",
                                                "Advertising text is deactivated",
                                                "Advertising text is deactivated"};
    }
    void animationNamesTheStepsAndCloses()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, steps);
        setLanguage(code);
        QVERIFY(App::OpenWindow(QStringLiteral("frmNeu")));
        QPointer<frmNeu> w = openedWindow<frmNeu>();
        QStringList seen;
        QList<double> values;
        // Qt calls the slots of a signal in the order they were connected. The window connected
        // its own handler earlier, so this one sees the label and the progress as that tick has
        // left them.
        connect(w->Timer1, &QTimer::timeout, w, [&seen, &values, w] {
            seen << w->lblPGB->text();
            values << w->Progress();
        });
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        // Eight ticks of half a second take about four seconds, so the limit of ten leaves room
        // for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!w, 10000);
        QCOMPARE(seen, steps);
        // Each of the eight ticks adds 100 / 8 = 12.5.
        QCOMPARE(values, (QList<double>{12.5, 25, 37.5, 50, 62.5, 75, 87.5, 100}));
        // Comparing the whole list also shows that the sound was played once and not at each step.
        QCOMPARE(m_platform->sounds, QStringList{QStringLiteral("announcement-sound.mp3")});
    }

    void escDuringTheAnimationClosesWithoutSound()
    {
        QVERIFY(App::OpenWindow(QStringLiteral("frmNeu")));
        QPointer<frmNeu> w = openedWindow<frmNeu>();
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!w);
        // Longer than the half second between two ticks, so a timer that survived the closing
        // would fire within this wait.
        QTest::qWait(700);
        QVERIFY(m_platform->sounds.isEmpty());
        // Esc ends only the animation. The reset was complete at the click and is not undone.
        QCOMPARE(payload(), QStringLiteral("Mein erster QR-Code!"));
    }

    void cancelLeavesTheCodeAlone_data()
    {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelLeavesTheCodeAlone()
    {
        QFETCH(bool, byEsc);
        // Level 2 and the text below both differ from what a reset would leave, level 0 and the
        // German sample, so an unwanted reset would show in either.
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(2);
        m_window->textPage()->payloadArea()->setPlainText(QStringLiteral("Bleibt so"));
        QVERIFY(App::OpenWindow(QStringLiteral("frmNeu")));
        QPointer<frmNeu> w = openedWindow<frmNeu>();
        if (byEsc)
            QTest::keyClick(w, Qt::Key_Escape);
        else
            QTest::mouseClick(w->Button2, Qt::LeftButton);
        QTRY_VERIFY(!w);
        QCOMPARE(payload(), QStringLiteral("Bleibt so"));
        QCOMPARE(App::instance()->Code().style().level, 2);
        // A new window starts asking again.
        QVERIFY(App::OpenWindow(QStringLiteral("frmNeu")));
        // Progress, buttons and timer belong to the single window, so a newly opened one starts
        // idle at zero.
        frmNeu* again = openedWindow<frmNeu>();
        QVERIFY(again->Button1->isEnabled());
        QVERIFY(!again->Timer1->isActive());
        QCOMPARE(again->Progress(), 0.0);
    }

    // A code that already looks new is checked again all the same: the user asked for a
    // fresh start and sees the verdict come anew.
    void resetChecksEvenWhenNothingChanged()
    {
        QVERIFY(App::OpenWindow(QStringLiteral("frmNeu")));
        QPointer<frmNeu> first = openedWindow<frmNeu>();
        // The first round brings the main window into the state of a new code, which leaves the
        // second round nothing to change. Closing at once is enough, as the reset is done within
        // the click.
        QTest::mouseClick(first->Button1, Qt::LeftButton);
        first->close();
        QTRY_VERIFY(!first);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);

        // Created only after the check of the first round has ended, so that a count of one or
        // more can only come from the second.
        QSignalSpy checks(m_window, &Window1::CheckShown);
        QVERIFY(App::OpenWindow(QStringLiteral("frmNeu")));
        QPointer<frmNeu> second = openedWindow<frmNeu>();
        QTest::mouseClick(second->Button1, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(checks.count() >= 1, 30000);
        QVERIFY(m_window->CheckReadable());
    }

    // ---------------------------------------------------------------- beta testers

    void betaCodeIsTested_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("answer");
        // Written with plain line feeds; the test turns them into the line ends of the platform
        // before comparing.
        const QString valid = QStringLiteral("Sehr gut, Sie testen die neue eCard-Funktion.\n"
                                             "Diese ist noch nicht implementiert. Die ersten Fenster kommen mit "
                                             "den nächsten Updates.\n\n"
                                             "Vielen Dank für Ihre Unterstützung \u2764\uFE0F");
        const QString validEn = QStringLiteral("Very good, you are testing the new eCard function.\n"
                                               "This has not yet been implemented. The first windows will come "
                                               "with the next updates.\n\n"
                                               "Thank you for your support \u2764\uFE0F");
        const QString invalid = QStringLiteral("Sie haben keinen gültigen Testcode eingegeben.");
        // The rows show the rule for an entry: capitals and small letters count as equal, but the
        // rest must match in full, with no blanks trimmed and no letter missing.
        QTest::newRow("as delivered") << "DE"
                                      << "Kilo4wPost" << valid;
        QTest::newRow("small letters") << "DE"
                                       << "kilo4wpost" << valid;
        QTest::newRow("capitals") << "DE"
                                  << "KILO4WPOST" << valid;
        QTest::newRow("English") << "EN"
                                 << "Kilo4wPost" << validEn;
        QTest::newRow("empty") << "DE"
                               << "" << invalid;
        QTest::newRow("empty, English") << "EN"
                                        << ""
                                        << "You have not entered a valid test code.";
        QTest::newRow("blank before") << "DE"
                                      << " Kilo4wPost" << invalid;
        QTest::newRow("blank after") << "DE"
                                     << "Kilo4wPost " << invalid;
        QTest::newRow("one letter short") << "DE"
                                          << "Kilo4wPos" << invalid;
        // The stored form serves to test an entry and is not accepted as one.
        QTest::newRow("the stored form itself") << "DE" << BetaCode::defaultValue() << invalid;
    }
    void betaCodeIsTested()
    {
        QFETCH(QString, code);
        QFETCH(QString, entry);
        QFETCH(QString, answer);
        setLanguage(code);
        QVERIFY(MenuBar1::instance()->Choose(QStringLiteral("Betatester")));
        QPointer<frmBetatester> w = openedWindow<frmBetatester>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Betatester"));
        QCOMPARE(visibleMisfits(w), QString());
        saveScreenshot(*w, QStringLiteral("frmBetatester_") + code);
        w->TextField1->setText(entry);
        QString expected = answer;
        // The long answers contain three line feeds, each replaced by kNativeEol. The short ones
        // contain none and stay as they are.
        expected.replace(QLatin1Char('\n'), kNativeEol);
        // The second press shows that the button goes on working and that each press brings
        // exactly one message: one after the first, two after the second.
        for (int press = 1; press <= 2; ++press) {
            QTest::mouseClick(w->Button3, Qt::LeftButton);
            QCOMPARE(m_platform->messages.size(), press);
            QCOMPARE(m_platform->messages.last(), expected);
        }
        // The window stays, with the entry as typed.
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->TextField1->text(), entry);
    }

    void betaCodeIsNeverHeldInClear()
    {
        // Searched without regard to case, because matches() ignores case too and another spelling
        // would be just as valid.
        QVERIFY(!BetaCode::defaultValue().contains(QStringLiteral("kilo4wpost"), Qt::CaseInsensitive));
        QVERIFY(BetaCode::matches(QStringLiteral("Kilo4wPost"), BetaCode::defaultValue()));
        // Another salt gives another stored form of the same code.
        const QString stored = BetaCode::stored(QStringLiteral("Neu7Code"), QStringLiteral("abc"));
        QVERIFY(stored != BetaCode::stored(QStringLiteral("Neu7Code"), QStringLiteral("abd")));
        // matches() is given no salt, only the entry and the stored form, so the stored form has
        // to carry the salt with it.
        QVERIFY(BetaCode::matches(QStringLiteral("neu7code"), stored));
        QVERIFY(!BetaCode::matches(QStringLiteral("Kilo4wPost"), stored));
        // Broken stored forms accept nothing, not even an empty entry.
        for (const QString& broken : {QString(), QStringLiteral("nohash"), QStringLiteral("abc$1234")})
            QVERIFY(!BetaCode::matches(QString(), broken));
    }

    void betaCodeComesFromTheSettings()
    {
        RaziduzoSettings* settings = m_window->mySettings;
        // Put into the values in memory before the window opens, and not saved to the settings
        // file by this test.
        settings->Values.insert(BetaCode::settingsKey(),
                                BetaCode::stored(QStringLiteral("Neu7Code"), QStringLiteral("s1")));
        QVERIFY(App::OpenWindow(QStringLiteral("frmBetatester")));
        frmBetatester* w = openedWindow<frmBetatester>();
        w->TextField1->setText(QStringLiteral("NEU7CODE"));
        QTest::mouseClick(w->Button3, Qt::LeftButton);
        // The built-in code is refused while the settings hold one: the setting replaces the
        // default and does not add to it.
        w->TextField1->setText(QStringLiteral("Kilo4wPost"));
        QTest::mouseClick(w->Button3, Qt::LeftButton);
        // Removed before the first check, because a failing QCOMPARE leaves the function at once
        // and the entry would then stay for the tests that follow.
        settings->Values.remove(BetaCode::settingsKey());
        QCOMPARE(m_platform->messages.size(), 2);
        QVERIFY(m_platform->messages[0].startsWith(QStringLiteral("Sehr gut")));
        QCOMPARE(m_platform->messages[1], QStringLiteral("Sie haben keinen gültigen Testcode eingegeben."));
    }

    void betaWindowKeys()
    {
        // Return in the field tests nothing; Esc in the field closes without a message.
        QVERIFY(App::OpenWindow(QStringLiteral("frmBetatester")));
        QPointer<frmBetatester> w = openedWindow<frmBetatester>();
        w->TextField1->setFocus();
        // A valid code is typed on purpose. If Return did test it, a message would have to appear.
        QTest::keyClicks(w->TextField1, QStringLiteral("Kilo4wPost"));
        QTest::keyClick(w->TextField1, Qt::Key_Return);
        QVERIFY(m_platform->messages.isEmpty());
        QVERIFY(w);
        // Sent to the field and not to the window, so the field has to let Esc through for the
        // window to close.
        QTest::keyClick(w->TextField1, Qt::Key_Escape);
        QTRY_VERIFY(!w);
        QVERIFY(m_platform->messages.isEmpty());
    }

    // With an unknown code the labels fall back to German, but the answer does not: even a valid
    // entry, which brings a message under DE or EN, is met with silence.
    void unknownLanguageGetsNoAnswer()
    {
        App::instance()->Sprache = QStringLiteral("XX");
        QVERIFY(App::OpenWindow(QStringLiteral("frmBetatester")));
        frmBetatester* w = openedWindow<frmBetatester>();
        QCOMPARE(w->Label3->text(), QStringLiteral("Zugriff für Betatester"));
        w->TextField1->setText(QStringLiteral("Kilo4wPost"));
        QTest::mouseClick(w->Button3, Qt::LeftButton);
        QVERIFY(m_platform->messages.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included at the
// end, after the class. Without it the meta-object code would be missing when linking.
VELTRANO_TEST_MAIN(TestDialogsSmall)
#include "tst_dialogs_small.moc"
