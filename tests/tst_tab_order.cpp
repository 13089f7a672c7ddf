// Tab and Shift+Tab walk the controls that take the focus in the order each window's control
// table gives them (among the controls of one parent by their tab indexes, a container's
// controls where the container stands), one stop after the other and round the whole window.
// Keys go to the window, as the keyboard sends them, and each step waits for the focus to move.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "mainwindow/Window1.h"
#include "mainwindow/panels/InputPanel.h"
#include "support/OverlayAnimation.h"
#include "support/QuitTestPlatform.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/WindowsByName.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"

namespace {

// The control that holds the focus, by the name the window gives it: the field of a combo
// box or date control, the tabs of a tab panel and the unnamed parts of a group speak as
// the control they belong to.
QString focusedName()
{
    QWidget* w = QApplication::focusWidget();
    while (w && w->parentWidget() && !w->isWindow()
           && (w->objectName().isEmpty() || qobject_cast<QTabBar*>(w) || qobject_cast<QComboBox*>(w->parentWidget())
               || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
        w = w->parentWidget();
    if (!w)
        return {};
    // Members of a control array share their name: each is told by its place among them.
    if (QWidget* parent = w->parentWidget()) {
        const QList<QWidget*> same = parent->findChildren<QWidget*>(w->objectName(), Qt::FindDirectChildrenOnly);
        if (same.size() > 1)
            return QStringLiteral("%1[%2]").arg(w->objectName()).arg(same.indexOf(w));
    }
    return w->objectName();
}

QString focusedOr(const QString& missing)
{
    const QString name = focusedName();
    return name.isEmpty() ? missing : name;
}

} // namespace

class TestTabOrder : public QObject
{
    Q_OBJECT

    TestPlatform m_platform = quitTestPlatform();
    Window1* m_main = nullptr;
    WindowsByName m_windows;
    QPointer<QWidget> m_open;

    RaziduzoModalInstance* quitQuestion() const
    {
        return m_main->modalAppBeenden->ModalWithName(QStringLiteral("okcancel"));
    }

    // Steps that bring the page of a row in front the way the user gets there: "page:N"
    // shows content page N of the main window, "click:NAME" presses a button of the window,
    // "row:NAME:N" picks row N of a list box, "key:SEQUENCE" types a shortcut to the window,
    // "quit" asks the quit question.
    bool prepare(QWidget* window, const QStringList& steps)
    {
        for (const QString& step : steps) {
            const QStringList part = step.split(QLatin1Char(':'));
            if (part.first() == QLatin1String("key")) {
                const QKeyCombination key = QKeySequence::fromString(part.at(1))[0];
                QTest::keyClick(window->windowHandle(), key.key(), key.keyboardModifiers());
            } else if (part.first() == QLatin1String("quit")) {
                QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
                if (!quitQuestion())
                    return false;
                OverlayAnimation::run(quitQuestion(), m_platform);
            } else if (part.first() == QLatin1String("page")) {
                m_main->inputPanel()->showPage(part.at(1).toInt());
            } else if (part.first() == QLatin1String("click")) {
                auto* button = window->findChild<QAbstractButton*>(part.at(1));
                if (!button)
                    return false;
                button->click();
            } else if (part.first() == QLatin1String("row")) {
                auto* box = window->findChild<QComboBox*>(part.at(1));
                if (!box)
                    return false;
                box->setCurrentIndex(part.at(2).toInt());
            }
            QCoreApplication::processEvents();
        }
        return true;
    }

    static void pressTab(QWidget* window, bool back)
    {
        if (back)
            QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&m_platform);
        m_main = Window1::instance();
        m_main->Timer1->stop();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

    void cleanup()
    {
        if (quitQuestion() && quitQuestion()->isVisible()) {
            QTest::keyClick(m_main->windowHandle(), Qt::Key_Escape);
            OverlayAnimation::run(quitQuestion(), m_platform);
        }
        if (m_open && m_open != m_main)
            QVERIFY(m_windows.close(m_open));
        m_open = nullptr;
        for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i)
            m_windows.close(QApplication::activeModalWidget());
        m_main->inputPanel()->showPage(0);
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void walk_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("whole");

        // A dialog is walked whole: Tab after its last stop comes back to the first, so no
        // stop is missing from the row and none lies elsewhere. Disabled and hidden controls
        // are left out where they stand.
        const auto window = [](const char* row, const char* name, const QStringList& steps, const QStringList& order) {
            QTest::newRow(row) << name << steps << order << true;
        };
        window("link list", "frmLinksverwaltung", {},
               {"Button1", "ListBox1", "txtURL", "txtBemerkung", "btnEintragen", "canFolderOpen", "canTrash", "canEdit",
                "canClear", "canShow", "canHelpLinkliste"});
        window("text list", "frmWerbetextsammlung", {},
               {"Button1", "ListBox1", "txtWerbetext", "txtBemerkung", "btnEintragen", "canFolderOpen", "canTrash",
                "canEdit", "canClear", "canHelpWerbetextverw"});
        window("Word export", "frmWord", {},
               {"txtKeywords", "txtSubtitle", "txtTitel", "txtBeschreibung", "txtAutor", "cmbFormat", "lblSeitenränder",
                "Button2", "Button1", "chkKeineAngaben", "chkAnzeigen"});
        window("Word page settings", "frmWordSettings", {},
               {"txtOben", "txtUnten", "txtLinks", "txtRechts", "cmbSprache", "Button1", "Button2"});
        window("checker", "frmChecker", {},
               {"TextArea1", "List", "RadioGroup1", "Button2", "Button3", "Button4", "canHelpQRchecker",
                "chkQRuebernehmen"});
        window("extra contact fields", "frmMehrFelder", {},
               {"txtName",      "txtStrasse", "txtPLZ",   "txtWohnort",    "txtLand",       "txtTelefon",
                "txtFax",       "txtMobil",   "txtEMail", "txtHTTP",       "txtFirma",      "txtBeruf",
                "txtAbteilung", "txtNotiz",   "popTel",   "popFax",        "popEmail",      "popAdr",
                "DateControl1", "Button1",    "Button2",  "chkGeburtstag", "btnKOVvorlage", "btnMoreName"});
        window("name format", "frmNameHilfe", {},
               {"txtPraefix", "txtVorname", "txtVorname2", "txtNachname", "txtSuffix", "Button1", "Button2"});
        window("code editor search", "frmProgrammieren", {"key:Ctrl+Shift+E"},
               {"txtSuchbegriff", "txtErsetzung", "Button2", "Button1"});
        window("Base64 export, own size", "frmBase64", {"click:CheckBox1", "click:CheckBox2"},
               {"TextField1", "PopupMenu1", "TabPanel1", "TextArea1", "CheckBox1", "CheckBox2", "CheckBox3", "Button2",
                "Button1", "btnHilfeExportB64"});
        window("Base64 export, made", "frmBase64", {"click:CheckBox1", "click:Button2"},
               {"PopupMenu1", "TabPanel1", "TextArea1", "btnKopierenBase64", "CheckBox1", "CheckBox2", "CheckBox3",
                "Button2", "BevelButton1", "Button1", "btnHilfeExportB64"});

        const QStringList toolsBefore{"btnClose"};
        const QStringList toolsAfter{"btnHauptmenue", "chkFensterClose"};
        const auto tool = [&](const char* row, int number, const char* personalise, const QStringList& page) {
            QStringList steps{QStringLiteral("row:popMenuTools:%1").arg(number), QStringLiteral("click:btnGO")};
            if (personalise)
                steps << QStringLiteral("click:%1").arg(QLatin1String(personalise));
            QTest::newRow(row) << "frmFertigeTools" << steps << (toolsBefore + page + toolsAfter) << true;
        };
        QTest::newRow("web tools menu") << "frmFertigeTools" << QStringList{}
                                        << QStringList{"btnClose", "popMenuTools", "btnGO", "chkFensterClose"} << true;
        tool("web tools colour palette", 1, "chkFSmod",
             {"canHelpPrompt1", "chkFreigabeFarben", "txtFSfarbe", "popFSanzahl", "popFSmodus", "txtFSname", "pbFStest",
              "chkFSmod", "canHelpModus", "btnFarbe"});
        tool("web tools snake game", 2, "chkQRmod",
             {"chkFreigabeWendlox", "txtWendlox_Name", "chkQRmod", "pbQRtest", "canHelpPrompt2"});
        tool("web tools secret text", 3, "chkGTmod",
             {"txtPlaintext", "txtPasswort", "chkFreigabeGeheimtext", "txtMurnelo_Name", "canHelpPrompt3", "pbGTtest",
              "chkGTmod"});
        tool("web tools body-mass index", 4, "chkBMImod",
             {"chkFreigabeBMI", "pbBMItest", "canHelpPrompt4", "txtBMI_Name", "chkBMImod"});
        tool("web tools placeholder text", 5, "chkLImod",
             {"chkFreigabeLorem", "txtLorem_Name", "chkLImod", "canHelpPrompt5", "pbLItest"});
        tool("web tools passwords", 6, "chkPWmod",
             {"chkFreigabePW", "canHelpPrompt6", "pbPWtest", "txtPW_Name", "chkPWmod"});
        tool("web tools wedding anniversaries", 7, "chkHTmod",
             {"chkFreigabeHochzeitstag", "pbHTtest", "canHelpPrompt7", "cmbHochzeitstag", "txtHochzeitstag_Name",
              "chkHTmod"});
        tool("web tools wedding anniversaries, as opened", 7, nullptr,
             {"chkFreigabeHochzeitstag", "pbHTtest", "canHelpPrompt7", "chkHTmod"});

        // The prompt builder: its close button, the page shown, then the buttons of its bar
        // that apply (the chat buttons wait for a prompt, the generator button for a page).
        const auto prompt = [](const char* row, const QStringList& steps, const QStringList& page, bool generator) {
            QStringList order = QStringList{"btnClose"} + page;
            if (generator)
                order << "btnGenerator";
            QTest::newRow(row) << "frmPrompt" << steps << order << true;
        };
        prompt("prompt start page", {"click:btnGenerator"}, {"btnPGlogo", "btnPGtext", "btnPGleinwand"}, false);
        prompt("prompt icon page", {"click:btnGenerator", "click:btnPGlogo"},
               {"canHelpPrompt", "popSymbol", "txtPrompt", "popFarbe", "popStil", "popForm", "chkHGtransparent",
                "chkEmoji", "btnPrompt", "canPromptKopieren", "chkNutzungsvereinbarung"},
               true);
        prompt("prompt icon page with an emoji", {"click:btnGenerator", "click:btnPGlogo", "click:chkEmoji"},
               {"canHelpPrompt", "popSmiley", "txtPrompt", "popFarbe", "popStil", "popForm", "chkHGtransparent",
                "chkEmoji", "btnPrompt", "canPromptKopieren", "chkNutzungsvereinbarung"},
               true);
        prompt("prompt hook-text page", {"click:btnGenerator", "click:btnPGtext"},
               {"chkNoEmoji", "canPromptKopieren1", "btnPrompt1", "txtPrompt1", "canHelpPrompt1", "chkNoSonderzeichen",
                "chkNoAbk", "chkAussprache", "chkNoHashtag", "txtHook", "popSprache", "popZahlORWort", "popAnzahl",
                "chkWortwahl", "chkVarianten"},
               true);
        prompt("prompt hook-text page with variants", {"click:btnGenerator", "click:btnPGtext", "click:chkVarianten"},
               {"chkNoEmoji", "canPromptKopieren1", "btnPrompt1", "txtPrompt1", "canHelpPrompt1", "chkNoSonderzeichen",
                "chkNoAbk", "chkAussprache", "chkNoHashtag", "txtHook", "popSprache", "popZahlORWort", "popAnzahl",
                "chkWortwahl", "chkVarianten", "popAnzahlVariationen"},
               true);
        prompt("prompt canvas page", {"click:btnGenerator", "click:btnPGleinwand"},
               {"popFarbe2", "popStil2", "txtBeschLeinwand", "chkNutzungsver_Leinwand", "btnPrompt2",
                "canLeinwandKopieren", "canHelpPrompt2", "txtPrompt2", "popFarbkonzept"},
               true);

        // Within the main window, the quit question and each content page are walked as the
        // run of their own stops.
        QTest::newRow("quit question") << "Window1" << QStringList{"quit"}
                                       << QStringList{"buttonAction[0]", "buttonAction[1]"} << false;
        const auto page = [](const char* name, int index, const QStringList& order) {
            QTest::newRow(name) << "Window1" << QStringList{QStringLiteral("page:%1").arg(index)} << order << false;
        };
        page("main window link page", 1, {"cmbLinks", "txtLinks"});
        page("main window contact page", 2,
             {"txtName", "txtStrasse", "txtPLZ", "txtWohnort", "txtLand", "txtTelefon", "txtMobil", "txtEMail",
              "txtHTTP"});
        page("main window Wi-Fi page", 3, {"txtSSID", "txtPasswortWIFI", "cbVerschlWIFI"});
        page("main window event page", 4,
             {"txtTerminZusammen", "txtTerminBeschreibung", "txtTerminWo", "DateStart", "TimeStart", "DateEnde",
              "TimeEnde"});
        page("main window geo page", 5, {"txtBreitengrad", "txtLaengengrad", "popZoomfaktor", "popAnbieter"});
        page("main window route page", 6,
             {"txtOrtungStrasse", "txtOrtungPLZ", "txtOrtungOrt", "txtOrtungLand", "popOrtungAnbieter"});
        page("main window PayPal payment page", 7,
             {"txtArtikelnr", "txtPPArtikel", "txtPPBetrag", "cbWaehrung", "txtPPEMail"});
        page("main window PayPal donation page", 8,
             {"txtPPSpBeschreibung", "txtPPSpVerwendungszweck", "cbWaehrung2", "txtPPEMail2"});
        page("main window PayPal.Me page", 9, {"txtPPMEname", "txtPPMEBetrag"});
        page("main window transfer page", 10,
             {"txtKtoInhaber", "txtVerwendungszweck", "txtIBAN", "txtBIC", "txtIBANbetrag", "cbWaehrungIBAN"});
        page("main window GiroCode page", 11,
             {"txtKtoInhaberGC", "txtVerwendungszweckGC", "txtIBANGC", "txtBICGC", "txtIBANbetragGC",
              "txtKtoReferenzGC", "txtHinweisGC", "pbGiroCodeGEN", "comZweckcodeGC"});
        page("main window one-time-password page", 12, {"txtTOTPmail", "txtTOTPherausgeber", "txtTOTPschluessel"});
    }

    void walk()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, order);
        QFETCH(bool, whole);

        QWidget* w = window == QLatin1String("Window1") ? m_main : m_windows.open(window, m_main, 30000);
        QVERIFY2(w, qPrintable(window));
        m_open = w;
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(prepare(w, steps));

        // Tab to the first stop of the row from wherever the window put the focus.
        QStringList seen;
        for (int i = 0; i < 400 && focusedName() != order.first(); ++i) {
            const QWidget* before = QApplication::focusWidget();
            pressTab(w, false);
            QTRY_VERIFY(QApplication::focusWidget() != before);
            seen << focusedOr(QStringLiteral("(none)"));
        }
        QVERIFY2(
            focusedName() == order.first(),
            qPrintable(QStringLiteral("Tab never reaches %1: %2").arg(order.first(), seen.join(QLatin1String(", ")))));

        // Where the keys go, written down as they go, so a wrong stop shows the whole walk.
        const auto step = [&](bool back, const QString& expected, QStringList& walked) {
            const QWidget* before = QApplication::focusWidget();
            pressTab(w, back);
            // Where the focus cannot move on, the wait runs out and the name below tells.
            static_cast<void>(QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }));
            walked << focusedOr(QStringLiteral("(none)"));
            return walked.last() == expected;
        };
        const QStringList cycle = whole ? order + QStringList{order.first()} : order;
        QStringList forward{order.first()};
        for (qsizetype i = 1; i < cycle.size(); ++i)
            QVERIFY2(step(false, cycle.at(i), forward),
                     qPrintable(QStringLiteral("Tab: %1").arg(forward.join(QLatin1String(" > ")))));
        QStringList backward{cycle.last()};
        for (qsizetype i = cycle.size() - 2; i >= 0; --i)
            QVERIFY2(step(true, cycle.at(i), backward),
                     qPrintable(QStringLiteral("Shift+Tab: %1").arg(backward.join(QLatin1String(" < ")))));
    }

    // In a saved list, a note typed after Tab from the value field lands in the note field:
    // its blank presses no icon (no question for a row, no link opened) and nothing else
    // takes the letters.
    void noteAfterValue_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("valueField");
        QTest::newRow("link list") << "frmLinksverwaltung"
                                   << "txtURL";
        QTest::newRow("text list") << "frmWerbetextsammlung"
                                   << "txtWerbetext";
    }
    void noteAfterValue()
    {
        QFETCH(QString, window);
        QFETCH(QString, valueField);
        QWidget* w = m_windows.open(window, m_main, 30000);
        QVERIFY(w);
        m_open = w;
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* value = w->findChild<QLineEdit*>(valueField);
        auto* note = w->findChild<QLineEdit*>(QStringLiteral("txtBemerkung"));
        QVERIFY(value && note);
        QTest::mouseClick(value, Qt::LeftButton);
        QTRY_VERIFY(value->hasFocus());
        const auto type = [w](const char* text) {
            for (const char* c = text; *c; ++c)
                QTest::keyClick(w->windowHandle(), *c);
        };
        m_platform.messages.clear();
        m_platform.opened.clear();
        type("example.org");
        QTRY_COMPARE(value->text(), QStringLiteral("example.org"));
        pressTab(w, false);
        type("kurzer Hinweis");
        QTRY_COMPARE(note->text(), QStringLiteral("kurzer Hinweis"));
        QCOMPARE(value->text(), QStringLiteral("example.org"));
        QCOMPARE(m_platform.messages, QStringList());
        QCOMPARE(m_platform.opened, QList<QUrl>());
        saveScreenshot(*w, QStringLiteral("tab_order_note_") + window);
    }
};

VELTRANO_TEST_MAIN(TestTabOrder)
#include "tst_tab_order.moc"
