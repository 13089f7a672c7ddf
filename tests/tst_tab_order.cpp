// Tab and Shift+Tab walk the controls that take the focus in the order each window gives
// them, one stop after the other; the controls the keyboard reaches as well (icons, custom
// buttons and check boxes) come only after them. Keys go to the window, as the keyboard
// sends them, and each step waits for the focus to move.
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

        QTest::newRow("link list") << "frmLinksverwaltung" << QStringList{}
                                   << QStringList{"ListBox1", "txtURL", "txtBemerkung"};
        QTest::newRow("text list") << "frmWerbetextsammlung" << QStringList{}
                                   << QStringList{"ListBox1", "txtWerbetext", "txtBemerkung"};
        QTest::newRow("Word export") << "frmWord" << QStringList{}
                                     << QStringList{"txtKeywords",     "txtSubtitle", "txtTitel",
                                                    "txtBeschreibung", "txtAutor",    "cmbFormat"};
        QTest::newRow("Word page settings")
            << "frmWordSettings" << QStringList{}
            << QStringList{"txtOben", "txtUnten", "txtLinks", "txtRechts", "cmbSprache"};
        QTest::newRow("checker") << "frmChecker" << QStringList{} << QStringList{"TextArea1", "List", "RadioGroup1"};
        QTest::newRow("extra contact fields")
            << "frmMehrFelder" << QStringList{}
            << QStringList{"txtName",    "txtStrasse", "txtPLZ",       "txtWohnort",  "txtLand",
                           "txtTelefon", "txtFax",     "txtMobil",     "txtEMail",    "txtHTTP",
                           "txtFirma",   "txtBeruf",   "txtAbteilung", "txtNotiz",    "popTel",
                           "popFax",     "popEmail",   "popAdr",       "DateControl1"};
        QTest::newRow("name format") << "frmNameHilfe" << QStringList{}
                                     << QStringList{"txtPraefix", "txtVorname", "txtVorname2", "txtNachname",
                                                    "txtSuffix"};
        QTest::newRow("quit question") << "Window1" << QStringList{"quit"}
                                       << QStringList{"buttonAction[0]", "buttonAction[1]"};
        QTest::newRow("code editor search")
            << "frmProgrammieren" << QStringList{"key:Ctrl+Shift+E"} << QStringList{"txtSuchbegriff", "txtErsetzung"};
        QTest::newRow("Base64 export") << "frmBase64" << QStringList{}
                                       << QStringList{"PopupMenu1", "TabPanel1", "TextArea1"};
        QTest::newRow("web tools colour palette")
            << "frmFertigeTools" << QStringList{"row:popMenuTools:1", "click:btnGO", "click:chkFSmod"}
            << QStringList{"txtFSfarbe", "popFSanzahl", "popFSmodus", "txtFSname"};
        QTest::newRow("web tools secret text")
            << "frmFertigeTools" << QStringList{"row:popMenuTools:3", "click:btnGO", "click:chkGTmod"}
            << QStringList{"txtPlaintext", "txtPasswort", "txtMurnelo_Name"};
        QTest::newRow("web tools wedding anniversaries")
            << "frmFertigeTools" << QStringList{"row:popMenuTools:7", "click:btnGO", "click:chkHTmod"}
            << QStringList{"cmbHochzeitstag", "txtHochzeitstag_Name"};
        QTest::newRow("prompt icon page") << "frmPrompt" << QStringList{"click:btnGenerator", "click:btnPGlogo"}
                                          << QStringList{"popSymbol", "txtPrompt", "popFarbe", "popStil", "popForm"};
        QTest::newRow("prompt hook-text page")
            << "frmPrompt" << QStringList{"click:btnGenerator", "click:btnPGtext"}
            << QStringList{"txtPrompt1", "txtHook", "popSprache", "popZahlORWort", "popAnzahl"};
        QTest::newRow("prompt canvas page")
            << "frmPrompt" << QStringList{"click:btnGenerator", "click:btnPGleinwand"}
            << QStringList{"popFarbe2", "popStil2", "txtBeschLeinwand", "txtPrompt2", "popFarbkonzept"};

        // The main window's content pages, each with the order of its own fields.
        const auto page = [](const char* name, int index, const QStringList& order) {
            QTest::newRow(name) << "Window1" << QStringList{QStringLiteral("page:%1").arg(index)} << order;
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

        for (qsizetype i = 1; i < order.size(); ++i) {
            pressTab(w, false);
            QTRY_COMPARE(focusedOr(QStringLiteral("(none)")), order.at(i));
        }
        for (qsizetype i = order.size() - 2; i >= 0; --i) {
            pressTab(w, true);
            QTRY_COMPARE(focusedOr(QStringLiteral("(none)")), order.at(i));
        }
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
