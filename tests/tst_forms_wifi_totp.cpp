// The Wi-Fi and one-time-password pages of the main window, driven as a user drives them:
// fill the form, press "Generieren", and both decoders read the new code back to the
// payload, which a reader then takes apart field by field.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include "app/App.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "support/FormKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/WindowControls.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

using namespace FormKit;

namespace {

constexpr int kWifiPage = 3;
constexpr int kTotpPage = 12;

// The fields of a "WIFI:" record as a scanner splits them: a backslash makes the next
// character plain, an unescaped ";" ends a field.
QHash<QString, QString> wifiFields(const QString& record)
{
    // A record without the "WIFI:" prefix gives an empty hash, so the callers' field checks fail
    // on it. value() also answers an empty string for a field that is not there, which is why
    // wifiCode counts the fields as well.
    QHash<QString, QString> fields;
    if (!record.startsWith(QLatin1String("WIFI:")))
        return fields;
    QString current;
    bool escaped = false;
    // The five characters of "WIFI:" are skipped. "WIFI:T:WPA;S:a\;b;" then gives T = "WPA" and S
    // = "a;b": the backslash itself is dropped, and the ";" after it joins the text instead of
    // ending the field.
    for (const QChar c : record.mid(5)) {
        if (escaped) {
            current += c;
            escaped = false;
        } else if (c == QLatin1Char('\\')) {
            escaped = true;
        } else if (c == QLatin1Char(';')) {
            // Only the first colon parts name and value, so "S:d:e" gives S = "d:e". The
            // backslashes are gone by now, so an escaped colon in a value looks like a plain one,
            // which does no harm because the name stands before it.
            const qsizetype colon = current.indexOf(QLatin1Char(':'));
            // An empty piece, such as the one between two closing ";", has no colon (-1), and a
            // piece that starts with a colon has no name (0). Neither becomes a field.
            if (colon > 0)
                fields.insert(current.left(colon), current.mid(colon + 1));
            current.clear();
        } else {
            current += c;
        }
    }
    // Text after the last unescaped ";" is dropped: a record that lacks its closing ";" comes back
    // one field short.
    return fields;
}

} // namespace

// The tests share one window, and what a test leaves in a form is still there for the next one.
// init() therefore sets the two values that the scale checks rest on, and a test sets the form
// fields its expected payload depends on.
class TestFormsWifiTotp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        settle();
    }

    void init()
    {
        // QTest runs init() before each test function and each data row. With this flag true a
        // successful one-time-password press moves PopupMenu1 to row 4 (otpCode); with it false
        // the row stays where it was (otpEmptyFormIsTheFixedParts).
        App::instance()->settScaleUeberschreiben = true;
        // Row 6 differs from the row 4 that otpCode expects, so a scale that was changed and one
        // that was left alone can be told apart.
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(6);
    }

    // --- Wi-Fi ---

    void wifiCode_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("encryption"); // typed into the box
        QTest::addColumn<bool>("hidden");
        // What the T field has to hold: "KEINE" becomes "nopass", "WPA/WPA2" becomes "WPA" in
        // either letter case, and other text goes into the record as it was typed.
        QTest::addColumn<QString>("type");
        QTest::newRow("open network") << "Gast"
                                      << ""
                                      << "KEINE" << false << "nopass";
        QTest::newRow("WPA, hidden") << "Home"
                                     << "secret12"
                                     << "WPA/WPA2" << true << "WPA";
        QTest::newRow("rows typed in lower case") << "Home"
                                                  << "x"
                                                  << "wpa/wpa2" << false << "WPA";
        QTest::newRow("WEP") << "Net"
                             << "k"
                             << "WEP" << false << "WEP";
        QTest::newRow("typed type stays") << "Net"
                                          << "k"
                                          << "WPA2" << false << "WPA2";
        QTest::newRow("umlauts, sharp s, euro") << "Straße € Café"
                                                << "Ärger ß"
                                                << "WPA/WPA2" << false << "WPA";
        // These rows need the escaping: a bare ";" would end the S field after "Büro", and a bare
        // backslash in the password would vanish in wifiFields.
        QTest::newRow("separators and quotes") << "Büro;2,OG: \"A\""
                                               << "a;b,c:d\\e\"f"
                                               << "WPA/WPA2" << true << "WPA";
        QTest::newRow("blanks kept") << " Net "
                                     << " k "
                                     << "WEP" << false << "WEP";
    }
    void wifiCode()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, password);
        QFETCH(QString, encryption);
        QFETCH(bool, hidden);
        QFETCH(QString, type);
        showPage(kWifiPage);
        typeInto(find<QLineEdit>("txtSSID"), ssid);
        typeInto(find<QLineEdit>("txtPasswortWIFI"), password);
        auto* box = find<QComboBox>("cbVerschlWIFI");
        // The text goes into the box's own line edit rather than through setCurrentIndex, so
        // values that are not among its three rows, such as "WPA2", can be tried too.
        typeInto(box->lineEdit(), encryption);
        find<CustomCheckBox>("chkSSIDversteckt")->setChecked(hidden);
        press("pbWIFIgen");

        const QString record = payload();
        verifyPreviewReads(record);
        const QHash<QString, QString> fields = wifiFields(record);
        QCOMPARE(fields.value(QStringLiteral("T")), type);
        QCOMPARE(fields.value(QStringLiteral("S")), ssid);
        QCOMPARE(fields.value(QStringLiteral("P")), password);
        QCOMPARE(fields.value(QStringLiteral("H")), hidden ? QStringLiteral("True") : QStringLiteral("False"));
        // For the open network a missing P field would also compare equal to the empty password;
        // the count of T, S, P and H catches that, and any extra field.
        QCOMPARE(fields.size(), 4);
        // The Wi-Fi button keeps the scale the user chose.
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 6);
    }

    // wifiCode would accept the fields in any order, as it looks them up by name. Here the whole
    // string is compared: the order T, S, P, H, the empty P that stays in, and the single ";" at
    // the end.
    void wifiPlainRecordIsExact()
    {
        showPage(kWifiPage);
        typeInto(find<QLineEdit>("txtSSID"), QStringLiteral("Gast"));
        typeInto(find<QLineEdit>("txtPasswortWIFI"), QString());
        // Row 2 is "KEINE", which wifiEncryptionRows pins, and it is written as "nopass".
        find<QComboBox>("cbVerschlWIFI")->setCurrentIndex(2);
        find<CustomCheckBox>("chkSSIDversteckt")->setChecked(false);
        press("pbWIFIgen");
        verifyPreviewReads(QStringLiteral("WIFI:T:nopass;S:Gast;P:;H:False;"));
        saveScreenshot(*window(), QStringLiteral("forms_wifi"));
        // A second press with the same fields writes the same record.
        press("pbWIFIgen");
        verifyPreviewReads(QStringLiteral("WIFI:T:nopass;S:Gast;P:;H:False;"));
    }

    void wifiButtonFollowsTheName()
    {
        showPage(kWifiPage);
        auto* ssid = find<QLineEdit>("txtSSID");
        auto* button = find<CustomButton>("pbWIFIgen");
        typeInto(ssid, QString());
        QVERIFY(!button->isEnabled());
        typeInto(ssid, QStringLiteral("N"));
        QVERIFY(button->isEnabled());
        // A real key press that empties the field has to disable the button again, just as setting
        // an empty text does.
        QTest::keyClick(ssid, Qt::Key_Backspace);
        QVERIFY(!button->isEnabled());
        // Blanks count as a name and are not trimmed away, in line with the "blanks kept" row of
        // wifiCode.
        typeInto(ssid, QStringLiteral("  "));
        QVERIFY(button->isEnabled());
    }

    void wifiEncryptionRows()
    {
        auto* box = find<QComboBox>("cbVerschlWIFI");
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QStringLiteral("WPA/WPA2"));
        QCOMPARE(box->itemText(1), QStringLiteral("WEP"));
        QCOMPARE(box->itemText(2), QStringLiteral("KEINE"));
    }

    void wifiShowPassword()
    {
        showPage(kWifiPage);
        auto* password = find<QLineEdit>("txtPasswortWIFI");
        auto* show = find<CustomCheckBox>("CheckBox4");
        auto* hidden = find<CustomCheckBox>("chkSSIDversteckt");
        // The test needs the password masked at its start and leaves it masked at its end, so it
        // can run before or after the other tests.
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QTest::mouseClick(show, Qt::LeftButton);
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        // The hidden-network box leaves the password as it is shown.
        QTest::mouseClick(hidden, Qt::LeftButton);
        // The second click puts the hidden-network box back to the state it had.
        QTest::mouseClick(hidden, Qt::LeftButton);
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QTest::mouseClick(show, Qt::LeftButton);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
    }

    // --- one-time password ---

    void otpCode_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("issuer");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("key"); // as an authenticator reads it
        QTest::newRow("plain") << "alice@example.com"
                               << "ACME Co"
                               << "JBSWY3DPEHPK3PXP"
                               << "JBSWY3DPEHPK3PXP";
        QTest::newRow("umlauts, sharp s, euro") << "jörg.weiß@example.com"
                                                << "Bäcker € GmbH"
                                                << "JBSWY3DP"
                                                << "JBSWY3DP";
        // Left unencoded, the "&" in the issuer would start a third query item and the "#" would
        // cut the rest off as a fragment. The blank in the key is grouping and has to disappear.
        QTest::newRow("separators and quotes") << "a;b,c:d@x"
                                               << "\"Q\" & Söhne \\ #1 ?x=y"
                                               << "AB CD"
                                               << "ABCD";
        QTest::newRow("key as services show it") << "a@x"
                                                 << "X"
                                                 << "jbsw y3dp ehpk 3pxp"
                                                 << "JBSWY3DPEHPK3PXP";
        // Ten letters and digits plus six "=" fill two Base32 groups of eight. Hyphens and padding
        // are dropped and the letters become capitals.
        QTest::newRow("key with hyphens and padding") << "a@x"
                                                      << "X"
                                                      << "jbsw-y3dp-ee======"
                                                      << "JBSWY3DPEE";
    }
    void otpCode()
    {
        QFETCH(QString, account);
        QFETCH(QString, issuer);
        QFETCH(QString, secret);
        QFETCH(QString, key);
        showPage(kTotpPage);
        typeInto(find<QLineEdit>("txtTOTPmail"), account);
        typeInto(find<QLineEdit>("txtTOTPherausgeber"), issuer);
        typeInto(find<QLineEdit>("txtTOTPschluessel"), secret);
        press("pbTOTPgen");

        const QString uri = payload();
        verifyPreviewReads(uri);
        // StrictMode makes the address invalid when it holds characters that should have been
        // percent-encoded, where the default mode would quietly repair them.
        const QUrl url(uri, QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("otpauth"));
        QCOMPARE(url.host(), QStringLiteral("totp"));
        // The label starts with the constant "Vault:" whatever the issuer is; the issuer appears
        // only in the query.
        QCOMPARE(url.path(QUrl::FullyDecoded), QStringLiteral("/Vault:") + account);
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(query.queryItemValue(QStringLiteral("secret"), QUrl::FullyDecoded), key);
        QCOMPARE(query.queryItemValue(QStringLiteral("issuer"), QUrl::FullyDecoded), issuer);
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 4);
    }

    // A key that no authenticator takes is refused before it becomes a code: a warning
    // toast, and the payload and the scale stay as they were.
    void otpKeyNotBase32IsRefused_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::newRow("word, digits 0 1 8 and a mark") << "not-base32-018!";
        QTest::newRow("umlaut") << "JBSWÄY3DP";
        // One Base32 character carries five bits, less than a byte. A key whose last group has
        // one, three or six characters cannot come from whole bytes.
        QTest::newRow("one letter") << "A";
        // Without hyphen and blank this is "abcdef", six characters, so the length has to be
        // judged after the grouping is removed.
        QTest::newRow("six characters in groups") << "ab-cd ef";
        // Eight characters are a complete group, which takes no padding.
        QTest::newRow("padding after a whole group") << "JBSWY3DP==";
        // Ten characters need six "=" to fill the second group; three are not enough.
        QTest::newRow("padding too short") << "jbsw y3dp ee===";
    }
    void otpKeyNotBase32IsRefused()
    {
        QFETCH(QString, secret);
        showPage(kTotpPage);
        // A toast left from an earlier row could otherwise satisfy the "Base32" check below.
        clearToasts();
        // A known text in the payload area shows whether the refused press wrote anything there.
        payloadArea()->setPlainText(QStringLiteral("vorher"));
        typeInto(find<QLineEdit>("txtTOTPmail"), QStringLiteral("a@x"));
        typeInto(find<QLineEdit>("txtTOTPschluessel"), secret);
        press("pbTOTPgen");
        QCOMPARE(payload(), QStringLiteral("vorher"));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 6);
        const QString toasts = toastTexts().join(QLatin1Char('|'));
        QVERIFY2(toasts.contains(QStringLiteral("Base32")), qPrintable(toasts));
        settle();
    }

    // An empty key is not refused, unlike the single letter "A": the form then gives the bare
    // address with both query names and no values.
    void otpEmptyFormIsTheFixedParts()
    {
        showPage(kTotpPage);
        for (const char* field : {"txtTOTPmail", "txtTOTPherausgeber", "txtTOTPschluessel"})
            typeInto(find<QLineEdit>(field), QString());
        App::instance()->settScaleUeberschreiben = false;
        press("pbTOTPgen");
        verifyPreviewReads(QStringLiteral("otpauth://totp/Vault:?secret=&issuer="));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 6);
    }

    void otpShowKey()
    {
        showPage(kTotpPage);
        auto* key = find<QLineEdit>("txtTOTPschluessel");
        auto* show = find<CustomCheckBox>("CheckBox3");
        QCOMPARE(key->echoMode(), QLineEdit::Password);
        QTest::mouseClick(show, Qt::LeftButton);
        QCOMPARE(key->echoMode(), QLineEdit::Normal);
        QTest::mouseClick(show, Qt::LeftButton);
        QCOMPARE(key->echoMode(), QLineEdit::Password);
    }
};

VELTRANO_TEST_MAIN(TestFormsWifiTotp)
#include "tst_forms_wifi_totp.moc"
