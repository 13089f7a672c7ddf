/*
 * Drives one shared main window along its two routes to a content page and checks where each ends
 * up. VorlageQR opens a page as a template and records its name in App's Zuletzt;
 * ZuletztAufgerufen goes back to a stored name without recording it. Window and App state outlive
 * each test, so init() puts language, tab, page, caption and remembered name into a known position
 * before every data row. The fake platform's clock and the stored settings have to be in place
 * before the window is first asked for, because initTestCase also checks the position it opens at.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimeEdit>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/PagePanel.h"
#include "widgets/RaziduzoHTMLLabel.h"
#include "widgets/TabPanel.h"

namespace {

Window1* window()
{
    return Window1::instance();
}

// Finds a control by object name and class, at any depth below the window. A control of another
// class counts as missing, while asking for QWidget accepts whatever widget bears the name. The
// result needs no null check, because a miss ends the whole test program and not just the current
// row.
template <typename T>
T* control(const char* name)
{
    T* found = window()->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// A snapshot by value of what a template may change, so it stays as taken while the window moves
// on.
struct Place
{
    int tab;
    // Independent of the selected tab: the page panel keeps its page while another tab is in
    // front.
    int page;
    // The caption of the first tab, whichever tab is selected.
    QString caption;
    QString zuletzt;
    QString payload;
};

Place place()
{
    Window1* w = window();
    // The values fill Place in field order. The two integers, and likewise the three strings,
    // could be swapped without the compiler noticing.
    return {w->TabPanel1->SelectedPanelIndex(), windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex(),
            w->TabPanel1->TabCaption(0), App::instance()->Zuletzt, w->textPage()->payloadArea()->toPlainText()};
}

// Compares field by field, so that a failure names the value that differs. A failing QCOMPARE
// returns from this helper only; the calling test carries on, which is why its caller has nothing
// left to do afterwards.
void compare(const Place& a, const Place& b)
{
    QCOMPARE(a.tab, b.tab);
    QCOMPARE(a.page, b.page);
    QCOMPARE(a.caption, b.caption);
    QCOMPARE(a.zuletzt, b.zuletzt);
    QCOMPARE(a.payload, b.payload);
}

// Somewhere else than any template leads: the logo tab, the Wi-Fi page, a caption of
// the test's own.
void elsewhere()
{
    Window1* w = window();
    // Going to the first tab makes the later choice of tab 2 a real change, even when the previous
    // test ended on tab 2.
    w->TabPanel1->setSelectedPanelIndex(0);
    windowControl<PagePanel>("PagePanel1")->setSelectedPanelIndex(3);
    w->TabPanel1->setTabCaption(0, QStringLiteral("vorher"));
    w->TabPanel1->setSelectedPanelIndex(2);
    // Written last, because choosing a tab can store that tab's own name here.
    App::instance()->Zuletzt = QStringLiteral("vorher");
}

} // namespace

class TestWindowTemplates : public QObject
{
    Q_OBJECT

private:
    // Platform holds only a pointer to this member, so it must stay alive until cleanupTestCase
    // takes the pointer back. Tests may move its clock but have to return it to the starting time.
    TestPlatform fake;

private slots:
    // The window opens where the last run left off, when the settings ask for it; the
    // input tab names the page it shows.
    void initTestCase()
    {
        // The 41 seconds are there to be dropped: the pickers are compared as 09:05 and the
        // compact labels as 090500.
        fake.clock = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 41));
        Platform::setInstance(&fake);
        {
            // The inner block ends the life of the settings object before the window is asked for.
            RaziduzoSettings stored;
            stored.SetValue(QStringLiteral("settLetztePosition"), true);
            // Stored in lower case on purpose: the window still has to find page 5 and write the
            // caption with its own capitals.
            stored.SetValue(QStringLiteral("settZuletzt"), QStringLiteral("geodaten"));
        }
        window()->show();
        // Keeps the event loop running until the check of the QR code is finished, for at most 30
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 30000);
        QCOMPARE(window()->TabPanel1->SelectedPanelIndex(), 0);
        QCOMPARE(windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex(), 5);
        // init() has not run yet, so this caption is in the language the program starts with.
        QCOMPARE(window()->TabPanel1->TabCaption(0), QStringLiteral("Google Maps (Geodaten)"));
    }

    // Takes the fake out before the test object, and the fake with it, is destroyed.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // The language comes first, so that the test's own caption is written over whatever the
        // switch puts on the tab.
        useLanguage(QStringLiteral("DE"));
        elsewhere();
    }

    void contentKinds_data()
    {
        // Each row streams its values in the order of these columns, and their types have to
        // match; a plain literal is taken as a QString.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("Text") << "Text" << 0 << "Eingabe"
                              << "Input";
        QTest::newRow("Link") << "Link" << 1 << "Links"
                              << "Links";
        // The page number is the panel's index and does not follow the order of the rows: this
        // third kind lies on page 13.
        QTest::newRow("Tweet") << "Tweet" << 13 << "X (ehemals Twitter) Tweet"
                               << "X (formerly Twitter) Tweet";
        QTest::newRow("Kontakt") << "Kontakt" << 2 << "Kontakt"
                                 << "Contact";
        QTest::newRow("WIFI") << "WIFI" << 3 << "WiFi"
                              << "WiFi";
        QTest::newRow("Termin") << "Termin" << 4 << "Termin"
                                << "Date";
        QTest::newRow("Geodaten") << "Geodaten" << 5 << "Google Maps (Geodaten)"
                                  << "Google Maps (Geodata)";
        QTest::newRow("OrtungNavigation") << "OrtungNavigation" << 6 << "Ortung und Navigation"
                                          << "Localisation and navigation";
        QTest::newRow("PP Zahlung") << "PP Zahlung" << 7 << "PayPal Zahlungen"
                                    << "PayPal Payments";
        QTest::newRow("PP Spende") << "PP Spende" << 8 << "PayPal Spende"
                                   << "PayPal Donation";
        QTest::newRow("PP Me") << "PP Me" << 9 << "PayPal.Me"
                               << "PayPal.Me";
        QTest::newRow("IBAN") << "IBAN" << 10 << "IBAN"
                              << "IBAN";
        QTest::newRow("GiroCode") << "GiroCode" << 11 << "GiroCode"
                                  << "GiroCode";
        QTest::newRow("TOTP") << "TOTP" << 12 << "TOTP"
                              << "TOTP";
    }

    // Each content kind, in either language and in any letter case, opens its page under
    // the input tab with its caption and is remembered as written in the table.
    void contentKinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, page);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // Each pass checks two things at once. German uses the name as written and English uses it
        // in lower case, so "pp zahlung" must still be remembered as "PP Zahlung".
        for (const QString& language : {QStringLiteral("DE"), QStringLiteral("EN")}) {
            // Without this reset the English pass would start on the page the German pass opened
            // and could succeed by doing nothing.
            elsewhere();
            useLanguage(language);
            window()->VorlageQR(language == QLatin1String("DE") ? kind : kind.toLower());
            QCOMPARE(window()->TabPanel1->SelectedPanelIndex(), 0);
            QCOMPARE(windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex(), page);
            QCOMPARE(window()->TabPanel1->TabCaption(0), language == QLatin1String("DE") ? german : english);
            QCOMPARE(App::instance()->Zuletzt, kind);
        }
    }

    // With a language that is neither German nor English, the page opens and is
    // remembered, but only the captions that are the same in every language are written.
    void otherLanguageWritesNoTranslatedText()
    {
        useLanguage(QStringLiteral("FR"));
        // Taken before the call, since the Text template writes its sample only in a language it
        // has one for.
        const QString payload = window()->textPage()->payloadArea()->toPlainText();
        window()->VorlageQR(QStringLiteral("Text"));
        QCOMPARE(windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex(), 0);
        QCOMPARE(window()->TabPanel1->TabCaption(0), QStringLiteral("vorher"));
        QCOMPARE(window()->textPage()->payloadArea()->toPlainText(), payload);
        QCOMPARE(App::instance()->Zuletzt, QStringLiteral("Text"));
        // Having the same caption in German and English is not enough: "PayPal.Me" stays unwritten
        // here, while "IBAN" below is written.
        window()->VorlageQR(QStringLiteral("PP Me"));
        QCOMPARE(window()->TabPanel1->TabCaption(0), QStringLiteral("vorher"));
        window()->VorlageQR(QStringLiteral("IBAN"));
        QCOMPARE(window()->TabPanel1->TabCaption(0), QStringLiteral("IBAN"));
    }

    void textPutsTheSampleBack()
    {
        // Any text other than the sample would do; it shows that the template replaces what was
        // there.
        window()->textPage()->payloadArea()->setPlainText(QString(500, QLatin1Char('x')));
        useLanguage(QStringLiteral("EN"));
        window()->VorlageQR(QStringLiteral("Text"));
        QCOMPARE(window()->textPage()->payloadArea()->toPlainText(), QStringLiteral("My first QR code!"));
        QVERIFY(window()->textPage()->payloadArea()->hasFocus());
        // The new payload is checked asynchronously. Reading CheckedText before the check ends
        // could still give the result for an earlier text.
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 30000);
        QCOMPARE(window()->CheckedText(), QStringLiteral("My first QR code!"));
    }

    void linkStartsAnAddress()
    {
        auto* templates = control<QComboBox>("cmbLinks");
        // Moves the list away from the entry the template selects, so that the selection shows.
        templates->setCurrentIndex(3);
        window()->VorlageQR(QStringLiteral("Link"));
        // A shorter list has no entry 22, and then the selection is not compared.
        if (templates->count() > 22)
            QCOMPARE(templates->currentIndex(), 22);
        auto* field = control<QLineEdit>("txtLinks");
        QCOMPARE(field->text(), QStringLiteral("https://"));
        QCOMPARE(field->cursorPosition(), 8);
        // Asks whether the button would show if its page did, which does not depend on the page
        // really being on screen.
        QVERIFY(control<QWidget>("pbLinktest")->isVisibleTo(windowControl<PagePanel>("PagePanel1")->page(1)));
        QVERIFY(control<QWidget>("pbKuerzen")->isVisibleTo(windowControl<PagePanel>("PagePanel1")->page(1)));
    }

    void terminPickersShowNow()
    {
        window()->VorlageQR(QStringLiteral("Termin"));
        QCOMPARE(control<QDateEdit>("DateStart")->date(), fake.clock.date());
        QCOMPARE(control<QDateEdit>("DateEnde")->date(), fake.clock.date());
        QCOMPARE(control<QTimeEdit>("TimeStart")->time().toString(QStringLiteral("HH:mm")), QStringLiteral("09:05"));
        QCOMPARE(control<QTimeEdit>("TimeEnde")->time().toString(QStringLiteral("HH:mm")), QStringLiteral("09:05"));
        // One minute later the same call must show 09:06, which proves that the pickers read the
        // clock at every call and not only once.
        fake.clock = fake.clock.addSecs(60);
        window()->VorlageQR(QStringLiteral("Termin"));
        QCOMPARE(control<QTimeEdit>("TimeEnde")->time().toString(QStringLiteral("HH:mm")), QStringLiteral("09:06"));
        // Later tests expect the starting time, 09:05:41, on the shared clock.
        fake.clock = fake.clock.addSecs(-60);
    }

    void geodatenChoosesTheFirstProvider()
    {
        auto* provider = control<QComboBox>("popAnbieter");
        // Starts from the second provider where there is one, so that the return to the first is
        // visible.
        if (provider->count() > 1)
            provider->setCurrentIndex(1);
        window()->VorlageQR(QStringLiteral("Geodaten"));
        QCOMPARE(provider->currentIndex(), 0);
        QVERIFY(!control<QWidget>("popZoomfaktor")->isEnabled());
        QCOMPARE(control<QLabel>("lblGeoTitel")->text(), QStringLiteral("Geodaten: Google Maps"));
    }

    void ortungNamesTheFirstProvider()
    {
        auto* provider = control<QComboBox>("popOrtungAnbieter");
        if (provider->count() > 1)
            provider->setCurrentIndex(1);
        // The second option is chosen first, so that the template has to switch back to the first.
        control<CustomRadioButton>("RGortung2")->setValue(true);
        window()->VorlageQR(QStringLiteral("OrtungNavigation"));
        QCOMPARE(provider->currentIndex(), 0);
        QVERIFY(control<CustomRadioButton>("RGortung1")->Value());
        // The name comes from the list itself, so the expected texts follow the provider that
        // stands first there.
        const QString name = provider->itemText(0);
        QCOMPARE(control<QLabel>("lblOrtungTitel")->text(),
                 QStringLiteral("Ort in ") + name + QStringLiteral(" anzeigen"));
        // Only the ending is compared here; the whole sentence is a row of
        // templateTextsFollowTheLanguage.
        QVERIFY(
            control<QLabel>("lblOrtungText")->text().endsWith(QStringLiteral("(in ") + name + QStringLiteral(").")));
    }

    // The texts a template writes on its page are those of the program's language; the
    // provider a heading names is the page's first one.
    void templateTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text"); // %1: the first provider
        QTest::newRow("Link, German") << "Link"
                                      << "DE"
                                      << "lblHilfstextLink"
                                      << "Geben Sie nach dem <b>https://</b> eine URL ein, welche direkt nach dem "
                                         "Scannen des Codes geöffnet werden soll. <br><br>Beispiel:<br><b>https://"
                                         "www.example.com </b>";
        QTest::newRow("Link, English") << "Link"
                                       << "EN"
                                       << "lblHilfstextLink"
                                       << "After <b>https://</b>, enter a URL that should be opened directly after "
                                          "scanning the code. <br><br>Example:<br><b>https://www.example.com </b>";
        QTest::newRow("Geodaten, English title") << "Geodaten"
                                                 << "EN"
                                                 << "lblGeoTitel"
                                                 << "Geodata: Google Maps";
        QTest::newRow("Geodaten, English text")
            << "Geodaten"
            << "EN"
            << "lblGeoText"
            << "Create a QR-Code that displays an address directly in Google Maps. Please enter the latitude and "
               "longitude once.";
        QTest::newRow("OrtungNavigation, English title") << "OrtungNavigation"
                                                         << "EN"
                                                         << "lblOrtungTitel"
                                                         << "Place in %1 show";
        QTest::newRow("OrtungNavigation, German text")
            << "OrtungNavigation"
            << "DE"
            << "lblOrtungText"
            << "Erstellen Sie einen QR-Code, welcher direkt auf eine von Ihnen eingegebene Adresse verweist (in %1).";
        QTest::newRow("OrtungNavigation, English text")
            << "OrtungNavigation"
            << "EN"
            << "lblOrtungText"
            << "Create a QR-Code that links directly to an address you have entered (in %1).";
    }
    void templateTextsFollowTheLanguage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(QString, text);
        // The language has to be set before the template is called, as it is the call that writes
        // the texts.
        useLanguage(language);
        window()->VorlageQR(kind);
        // The link help is a label class of its own and is read through Text(); the other labels
        // in the table are plain QLabels.
        const QString shown = label == QLatin1String("lblHilfstextLink")
                                  ? control<RaziduzoHTMLLabel>("lblHilfstextLink")->Text()
                                  : control<QLabel>(qPrintable(label))->text();
        const QString provider = control<QComboBox>("popOrtungAnbieter")->itemText(0);
        // Only a text with the %1 marker gets the provider, since arg() warns about a text without
        // one.
        QCOMPARE(shown, text.contains(QLatin1String("%1")) ? text.arg(provider) : text);
    }

    void tweetTakesTheFocus()
    {
        window()->VorlageQR(QStringLiteral("Tweet"));
        QVERIFY(control<QWidget>("txtTweet")->hasFocus());
    }

    // Tool kinds open a window and leave the main window as it was; unknown kinds do nothing.
    void otherKindsLeaveTheWindow_data()
    {
        // "Wifi " keeps its trailing blank and so is no kind, although letter case alone would not
        // matter. "Eingabe" is a name that the restore knows but the template call does not.
        QTest::addColumn<QString>("kind");
        QTest::newRow("PDFtools") << "PDFtools";
        QTest::newRow("QR Proggen2") << "QR Proggen2";
        QTest::newRow("empty") << "";
        QTest::newRow("misspelt") << "Wifi ";
        QTest::newRow("tab caption") << "Eingabe";
    }

    void otherKindsLeaveTheWindow()
    {
        QFETCH(QString, kind);
        const Place before = place();
        window()->VorlageQR(kind);
        compare(place(), before);
    }

    // Every row starts from elsewhere(): tab 2, page 3, caption and remembered name "vorher". A
    // row that expects tab 2, page -1 and an empty caption therefore expects no change.
    void restore_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("page"); // -1: as it was
        // The restore stores nothing; the tab panel remembers tabs 1 to 3 when they are chosen.
        QTest::addColumn<QString>("remembered");
        // A content page names itself on the first tab, which leads back to it; a tab alone
        // leaves the caption (empty: as it was).
        QTest::addColumn<QString>("caption");
        QTest::newRow("Text") << "Text" << 0 << 0 << "vorher"
                              << "Eingabe";
        // A tab name without a page: the first tab comes to the front and still shows page 3.
        QTest::newRow("Eingabe") << "Eingabe" << 0 << -1 << "vorher"
                                 << "";
        QTest::newRow("Farben und Größe") << "Farben und Größe" << 1 << -1 << "Farben und Größe"
                                          << "";
        // Tab 2 is already selected, so there is no change of tab to remember and "vorher" stays.
        QTest::newRow("Logo im QR") << "Logo im QR" << 2 << -1 << "vorher"
                                    << "";
        // Found in lower case, but remembered as the tab panel itself spells it.
        QTest::newRow("text im qr") << "text im qr" << 3 << -1 << "Text im QR"
                                    << "";
        QTest::newRow("link") << "link" << 0 << 1 << "vorher"
                              << "Links";
        QTest::newRow("Tweet") << "Tweet" << 0 << 13 << "vorher"
                               << "X (ehemals Twitter) Tweet";
        QTest::newRow("Kontakt") << "Kontakt" << 0 << 2 << "vorher"
                                 << "Kontakt";
        QTest::newRow("WIFI") << "WIFI" << 0 << 3 << "vorher"
                              << "WiFi";
        QTest::newRow("Termin") << "Termin" << 0 << 4 << "vorher"
                                << "Termin";
        QTest::newRow("Geodaten") << "Geodaten" << 0 << 5 << "vorher"
                                  << "Google Maps (Geodaten)";
        QTest::newRow("OrtungNavigation") << "OrtungNavigation" << 0 << 6 << "vorher"
                                          << "Ortung und Navigation";
        QTest::newRow("PP Zahlung") << "PP Zahlung" << 0 << 7 << "vorher"
                                    << "PayPal Zahlungen";
        QTest::newRow("PP Spende") << "PP Spende" << 0 << 8 << "vorher"
                                   << "PayPal Spende";
        QTest::newRow("PP Me") << "PP Me" << 0 << 9 << "vorher"
                               << "PayPal.Me";
        QTest::newRow("IBAN") << "IBAN" << 0 << 10 << "vorher"
                              << "IBAN";
        QTest::newRow("GiroCode") << "GiroCode" << 0 << 11 << "vorher"
                                  << "GiroCode";
        QTest::newRow("TOTP") << "TOTP" << 0 << 12 << "vorher"
                              << "TOTP";
        QTest::newRow("empty") << "" << 2 << -1 << "vorher"
                               << "";
        // Stored names are the German ones; the English caption of the same tab is not found.
        QTest::newRow("English caption") << "Colours and size" << 2 << -1 << "vorher"
                                         << "";
        QTest::newRow("checker tab") << "Prüfung" << 2 << -1 << "vorher"
                                     << "";
        QTest::newRow("tool kind") << "QR Proggen" << 2 << -1 << "vorher"
                                   << "";
    }

    // The restore selects the tab and page of a stored name, names a content page on the
    // first tab, and writes nothing else: no payload, no remembered name.
    void restore()
    {
        QFETCH(QString, name);
        QFETCH(int, tab);
        QFETCH(int, page);
        QFETCH(QString, remembered);
        QFETCH(QString, caption);
        const Place before = place();
        window()->ZuletztAufgerufen(name);
        QCOMPARE(window()->TabPanel1->SelectedPanelIndex(), tab);
        // With -1 the page must be the one from before the call, and an empty caption below is
        // resolved in the same way.
        QCOMPARE(windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex(), page < 0 ? before.page : page);
        QCOMPARE(window()->TabPanel1->TabCaption(0), caption.isEmpty() ? before.caption : caption);
        QCOMPARE(App::instance()->Zuletzt, remembered);
        // Holds for the row "Text" too: going back to the text page keeps the user's text, where
        // the template would put the sample in.
        QCOMPARE(window()->textPage()->payloadArea()->toPlainText(), before.payload);
    }

    void restoreTextPutsTheCaretAtTheEnd()
    {
        QPlainTextEdit* payload = window()->textPage()->payloadArea();
        QTextCursor caret = payload->textCursor();
        // The caret goes to the start first, so that finding it at the end proves the restore
        // moved it.
        caret.setPosition(0);
        payload->setTextCursor(caret);
        window()->ZuletztAufgerufen(QStringLiteral("Text"));
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(payload->textCursor().position(), int(payload->toPlainText().size()));
        QVERIFY(payload->hasFocus());
    }

    void restoreTerminWritesTheCompactLabels()
    {
        window()->ZuletztAufgerufen(QStringLiteral("Termin"));
        QCOMPARE(control<QDateEdit>("DateStart")->date(), fake.clock.date());
        QCOMPARE(control<QLabel>("engBeginn")->text(), QStringLiteral("20260307"));
        QCOMPARE(control<QLabel>("engEnd")->text(), QStringLiteral("20260307"));
        // Hours, minutes and seconds without separators; 09:05:41 on the clock becomes 090500,
        // with the seconds set to zero.
        QCOMPARE(control<QLabel>("engBeginnZeit")->text(), QStringLiteral("090500"));
        QCOMPARE(control<QLabel>("engEndZeit")->text(), QStringLiteral("090500"));
    }
};

// A class with Q_OBJECT defined in a source file needs its generated .moc included after the
// class, as done below.
VELTRANO_TEST_MAIN(TestWindowTemplates)
#include "tst_window_export_templates.moc"
