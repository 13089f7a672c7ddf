// The three PayPal pages of the main window, driven as a user drives them: the amount
// fields keep only what an amount can hold, "Generieren" writes the link that both
// decoders read back from the new code, and "Testen" opens that very link.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include "app/App.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"
#include "generation/content/AmountFilter.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "support/FormKit.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "widgets/CustomButton.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

using namespace FormKit;

namespace {

// Page numbers as showPage takes them; they are unrelated to the PopupMenu1 indexes 2, 3, 5 and 6
// used further down.
constexpr int kPaymentPage = 7;
constexpr int kDonationPage = 8;
constexpr int kPayPalMePage = 9;

// Gives one decoded parameter of the link, so %40 comes back as @. A missing key and an empty
// value both give an empty string, and so does a link that strict parsing rejects, so callers also
// check the number of parameters. A plus sign is not turned into a blank, so an item name encoded
// as Blue+mug would not compare equal.
QString query(const QString& link, const char* key)
{
    return QUrlQuery(QUrl(link, QUrl::StrictMode)).queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

} // namespace

// Qt Test runs initTestCase once, then init before every test row, and cleanupTestCase last; a
// slot ending in _data supplies the rows for the slot of the same name. One window serves all the
// tests and init does not empty its form fields, so a test must type each value it relies on.
class TestFormsPayPal : public QObject
{
    Q_OBJECT

private:
    // Stands in for the platform and records the addresses handed to the browser in opened. It is
    // registered by address, so it must outlive that registration.
    TestPlatform fake;

private slots:
    void initTestCase()
    {
        // Registered before the window is shown, so that whatever the window asks of the platform
        // while showing already reaches the fake.
        Platform::setInstance(&fake);
        window()->show();
        // A failure here ends initTestCase, and Qt Test then skips the test functions instead of
        // running them against a window that never appeared.
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        settle();
    }

    // Drops the pointer while the fake still exists; it is destroyed together with this object.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // Puts back what scaleLeftAloneWhenSwitchedOff turns off.
        App::instance()->settScaleUeberschreiben = true;
        // None of the three generate buttons selects index 6; they select 3, 2 and 5. A change
        // away from 6 therefore shows that the preset was applied, and a remaining 6 that it was
        // not.
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(6);
        // The tests expect exactly one opened address, so those of earlier rows must be gone.
        fake.opened.clear();
    }

    // Typed amounts keep digits and one point with at most two decimals.
    void amountFields_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma becomes the point") << "12,5"
                                                 << "12.5";
        // The comma becomes the point, 3 and 4 fill the two decimals, and the 5 is refused.
        QTest::newRow("third decimal refused") << "12,345"
                                               << "12.34";
        QTest::newRow("letters refused") << "1a2b"
                                         << "12";
        // The first comma becomes the point and the second is dropped, while the digits around it
        // stay: 1, then .2, then 3 gives 1.23.
        QTest::newRow("first separator is the point") << "1,2,3"
                                                      << "1.23";
        // Grouping is not recognised: the first point counts as the decimal point, two zeros fill
        // the decimals, and the third zero, the comma and 50 are refused.
        QTest::newRow("thousands point") << "1.000,50"
                                         << "1.00";
        QTest::newRow("sign dropped") << "-5"
                                      << "5";
        QTest::newRow("letters only") << "abc"
                                      << "";
        QTest::newRow("leading point") << ".5"
                                       << ".5";
        // The bare point has to survive, because while typing 5.25 the field passes through this
        // very state.
        QTest::newRow("trailing point") << "5."
                                        << "5.";
        QTest::newRow("euro sign and blanks") << " 5 € "
                                              << "5";
    }
    void amountFields()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Both amount fields must follow the same rule, so each row runs on the payment page and
        // on the PayPal.Me page.
        for (const auto& [page, name] :
             {std::pair{kPaymentPage, "txtPPBetrag"}, std::pair{kPayPalMePage, "txtPPMEBetrag"}}) {
            showPage(page);
            auto* field = find<QLineEdit>(name);
            typeInto(field, typed);
            QCOMPARE(field->text(), shown);
            // The caret must end up behind the filtered text, not where the longer typed text
            // would have put it. The cast is there because QCOMPARE wants both sides to have the
            // same type.
            QCOMPARE(field->cursorPosition(), int(shown.size()));
        }
    }

    void letterInsideTheAmountPutsTheCaretAtTheEnd()
    {
        showPage(kPaymentPage);
        auto* field = find<QLineEdit>("txtPPBetrag");
        typeInto(field, QStringLiteral("12.50"));
        // Places the caret between the 2 and the point, so that a caret left where it was would
        // read 2 and not 5.
        field->setCursorPosition(2);
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QStringLiteral("x"), Qt::NoModifier);
        QCOMPARE(field->text(), QStringLiteral("12.50"));
        QCOMPARE(field->cursorPosition(), 5);
    }

    void paymentCode_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("currency");
        // Only the amount has an expected value of its own, since the field filters it; e-mail,
        // item and currency must come back exactly as typed.
        QTest::addColumn<QString>("amountInLink");
        QTest::newRow("plain") << "shop@example.com"
                               << "9.99"
                               << "Blue mug"
                               << "EUR"
                               << "9.99";
        // Empty fields still appear as keys with empty values, so the count of six parameters
        // holds here too.
        QTest::newRow("empty fields") << ""
                                      << ""
                                      << ""
                                      << "EUR"
                                      << "";
        QTest::newRow("umlauts, sharp s, euro") << "jörg@bäckerei.de"
                                                << "12,5"
                                                << "Brötchen für 5 € (groß)"
                                                << "CHF"
                                                << "12.5";
        // An unescaped & in the e-mail or item would add parameters and a # would cut the link
        // short. The currency "eur " keeps its lower case and its trailing blank.
        QTest::newRow("separators and quotes") << "a&b=c@x.de"
                                               << "1a2b"
                                               << "Tasse; \"rot\", 0,5 l: A\\B #1 ?x=y&z"
                                               << "eur "
                                               << "12";
    }
    void paymentCode()
    {
        QFETCH(QString, email);
        QFETCH(QString, amount);
        QFETCH(QString, item);
        QFETCH(QString, currency);
        QFETCH(QString, amountInLink);
        showPage(kPaymentPage);
        typeInto(find<QLineEdit>("txtPPEMail"), email);
        typeInto(find<QLineEdit>("txtPPBetrag"), amount);
        typeInto(find<QLineEdit>("txtPPArtikel"), item);
        // Typed only so that its absence from the link can be checked below.
        typeInto(find<QLineEdit>("txtArtikelnr"), QStringLiteral("A-17"));
        // Typing into the combo box's line edit allows currencies that its list need not contain.
        typeInto(find<QComboBox>("cbWaehrung")->lineEdit(), currency);
        press("pbPPZahlungGEN");

        const QString link = payload();
        verifyPreviewReads(link);
        QVERIFY(link.startsWith(QLatin1String("https://www.paypal.com/cgi-bin/webscr?business=")));
        QVERIFY(link.endsWith(QLatin1String("&add=1")));
        const QUrlQuery items(QUrl(link, QUrl::StrictMode));
        QCOMPARE(items.queryItems().size(), 6); // business, cmd, amount, item_name, currency_code, add
        QCOMPARE(query(link, "business"), email);
        QCOMPARE(query(link, "cmd"), QStringLiteral("_xclick"));
        QCOMPARE(query(link, "amount"), amountInLink);
        QCOMPARE(query(link, "item_name"), item);
        QCOMPARE(query(link, "currency_code"), currency);
        QVERIFY(!link.contains(QLatin1String("A-17"))); // the item number is never part of it
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 3);

        // The test button opens the very link the code holds and changes nothing.
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(6);
        // The scale was set back to 6 just before, so a test button that applied the preset again
        // would be noticed.
        press("pbPPZahlungTest");
        QCOMPARE(fake.opened.size(), 1);
        QCOMPARE(fake.opened.last(), QUrl(link, QUrl::StrictMode));
        QCOMPARE(payload(), link);
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 6);
    }

    // Compares the whole link literally. The row-driven test looks at decoded values and would
    // miss a change in parameter order or escaping, such as a blank written as + instead of %20.
    void paymentExample()
    {
        showPage(kPaymentPage);
        typeInto(find<QLineEdit>("txtPPEMail"), QStringLiteral("shop@example.com"));
        typeInto(find<QLineEdit>("txtPPBetrag"), QStringLiteral("9.99"));
        typeInto(find<QLineEdit>("txtPPArtikel"), QStringLiteral("Blue mug"));
        // Picks the first list entry instead of typing it; the expected link requires that entry
        // to be EUR.
        find<QComboBox>("cbWaehrung")->setCurrentIndex(0);
        press("pbPPZahlungGEN");
        verifyPreviewReads(QStringLiteral("https://www.paypal.com/cgi-bin/webscr?business=shop%40example.com"
                                          "&cmd=_xclick&amount=9.99&item_name=Blue%20mug&currency_code=EUR&add=1"));
    }

    void donationCode_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("currency");
        QTest::newRow("plain") << "verein@example.org"
                               << "Spende"
                               << "Projekt 7"
                               << "EUR";
        QTest::newRow("empty fields") << ""
                                      << ""
                                      << ""
                                      << "EUR";
        QTest::newRow("umlauts, sharp s, euro") << "grün@straße.de"
                                                << "Bäume für 100 €"
                                                << "Süd"
                                                << "USD";
        // Left unescaped, the purpose would bring in a second lc parameter and end the query at
        // the #; the count of eight and the comparison of item_number both guard against that.
        QTest::newRow("separators and quotes") << "x&y@z.de"
                                               << "\"Wald\"; Nord, Süd: 1\\2"
                                               << "a=b&lc=EN#x"
                                               << "GBP";
    }
    void donationCode()
    {
        QFETCH(QString, email);
        QFETCH(QString, description);
        QFETCH(QString, purpose);
        QFETCH(QString, currency);
        showPage(kDonationPage);
        typeInto(find<QLineEdit>("txtPPEMail2"), email);
        typeInto(find<QLineEdit>("txtPPSpBeschreibung"), description);
        typeInto(find<QLineEdit>("txtPPSpVerwendungszweck"), purpose);
        typeInto(find<QComboBox>("cbWaehrung2")->lineEdit(), currency);
        useLanguage(QStringLiteral("EN"));
        press("pbPPSpendeGEN");
        // Switched back before any check, because a failing check leaves the function at once and
        // would carry English into the following tests.
        useLanguage(QStringLiteral("DE"));

        const QString link = payload();
        verifyPreviewReads(link);
        QVERIFY(link.startsWith(QLatin1String("https://www.paypal.com/cgi-bin/webscr?cmd=_donations&business=")));
        // This tail is compared in its raw form, including the lower-case escapes; the check of bn
        // below compares its decoded form.
        QVERIFY(link.endsWith(QLatin1String("&bn=PP%2dDonationsBF%3abtn_donateCC_LG%2egif%3aNonHostedGuest")));
        const QUrlQuery items(QUrl(link, QUrl::StrictMode));
        QCOMPARE(items.queryItems().size(), 8);
        QCOMPARE(query(link, "business"), email);
        QCOMPARE(query(link, "lc"), QStringLiteral("DE")); // whatever the language
        QCOMPARE(query(link, "item_name"), description);
        QCOMPARE(query(link, "item_number"), purpose);
        QCOMPARE(query(link, "no_note"), QStringLiteral("0"));
        QCOMPARE(query(link, "currency_code"), currency);
        QCOMPARE(query(link, "bn"), QStringLiteral("PP-DonationsBF:btn_donateCC_LG.gif:NonHostedGuest"));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 2);

        press("pbPPSpendeTest");
        QCOMPARE(fake.opened.size(), 1);
        QCOMPARE(fake.opened.last(), QUrl(link, QUrl::StrictMode));
        QCOMPARE(payload(), link);
    }

    void payPalMeCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("link");
        QTest::newRow("name with a blank") << "my shop"
                                           << "5"
                                           << "https://www.paypal.me/my%20shop/5";
        // Without an amount the slash after the name stays.
        QTest::newRow("no amount") << "shop"
                                   << ""
                                   << "https://www.paypal.me/shop/";
        // Non-ASCII letters are escaped as their UTF-8 bytes: ö becomes %C3%B6 and ß becomes
        // %C3%9F.
        QTest::newRow("umlauts, sharp s, comma amount") << "Jörg Weiß"
                                                        << "12,50"
                                                        << "https://www.paypal.me/J%C3%B6rg%20Wei%C3%9F/12.50";
        QTest::newRow("separators cannot add a path or query")
            << "a/b?c=\"d\";e,f:g\\h€"
            << "7"
            << "https://www.paypal.me/a%2Fb%3Fc%3D%22d%22%3Be%2Cf%3Ag%5Ch%E2%82%AC/7";
    }
    void payPalMeCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, amount);
        QFETCH(QString, link);
        showPage(kPayPalMePage);
        typeInto(find<QLineEdit>("txtPPMEname"), name);
        typeInto(find<QLineEdit>("txtPPMEBetrag"), amount);
        press("pbPPMEGEN");
        verifyPreviewReads(link);
        // Decoding the path must give back the typed name and the filtered amount, so 12,50 is
        // expected as 12.50. An unescaped ? in the name would end the path early and fail here.
        QCOMPARE(QUrl(link, QUrl::StrictMode).path(QUrl::FullyDecoded),
                 QLatin1Char('/') + name + QLatin1Char('/') + AmountFilter::payPal(amount));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 5);

        // The browser gets the address the code holds, not a differently encoded one.
        press("pbPPMETest");
        QCOMPARE(fake.opened.size(), 1);
        // Compares the encoded text, so a different escaping of the same address counts as a
        // difference.
        QCOMPARE(QString::fromUtf8(fake.opened.last().toEncoded()), link);
    }

    // The fields keep whatever earlier tests left in them, since only the scale matters. One start
    // at 6 is enough for all three buttons, as none of them may move it.
    void scaleLeftAloneWhenSwitchedOff()
    {
        App::instance()->settScaleUeberschreiben = false;
        for (const auto& [page, button] :
             {std::pair{kPaymentPage, "pbPPZahlungGEN"}, std::pair{kDonationPage, "pbPPSpendeGEN"},
              std::pair{kPayPalMePage, "pbPPMEGEN"}}) {
            showPage(page);
            press(button);
            QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 6);
        }
        settle();
    }

    // The service addresses are settings; one that is no https origin is not used.
    void serviceAddressFromTheSettings_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("link");
        // The slash at the end of the setting must not be doubled in the link.
        QTest::newRow("another https host") << "https://pay.example.test/"
                                            << "https://pay.example.test/shop/";
        // A refused setting falls back to the built-in address; no error is expected.
        QTest::newRow("not https") << "http://pay.example.test"
                                   << "https://www.paypal.me/shop/";
        QTest::newRow("another scheme") << "javascript:alert(1)"
                                        << "https://www.paypal.me/shop/";
        // The scheme is right here, but a path or query makes it more than an origin, so it is
        // refused as well.
        QTest::newRow("with a path") << "https://pay.example.test/x?y"
                                     << "https://www.paypal.me/shop/";
    }
    void serviceAddressFromTheSettings()
    {
        QFETCH(QString, setting);
        QFETCH(QString, link);
        QVERIFY(window()->mySettings);
        // Set while the window is already running: the next press must use the new value without a
        // restart.
        window()->mySettings->SetValue(QStringLiteral("settPayPalMeURL"), setting);
        showPage(kPayPalMePage);
        typeInto(find<QLineEdit>("txtPPMEname"), QStringLiteral("shop"));
        typeInto(find<QLineEdit>("txtPPMEBetrag"), QString());
        press("pbPPMEGEN");
        // Restored before the check, so that a failed comparison does not leave the changed
        // address to later rows.
        window()->mySettings->SetValue(QStringLiteral("settPayPalMeURL"), QStringLiteral("https://www.paypal.me"));
        verifyPreviewReads(link);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file
// rather than in a header.
VELTRANO_TEST_MAIN(TestFormsPayPal)
#include "tst_forms_paypal.moc"
