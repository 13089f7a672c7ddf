// The ready-made web tools: the links of every tool (personal and plain, with values that
// would cut a query), the scrambled secret message byte for byte, and the window driven as a
// user drives it: menu and tool pages, consent, personalisation, the message limit, the
// palette colour, the test icons and the hand-over into the main window's link page, whose
// code must read back as the link.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QUrlQuery>

#include <array>

#include "app/Language.h"
#include "mainwindow/pages/LinkPage.h"
#include "settings/ServiceAddresses.h"
#include "support/CaptionFit.h"
#include "support/FormKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "tools/webtools/SecretText.h"
#include "tools/webtools/WebToolLinks.h"
#include "tools/webtools/frmFertigeTools.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PagePanel.h"
#include "widgets/RaziduzoHTMLLabel.h"
#include "widgets/TabPanel.h"

using namespace FormKit;
using WebToolLinks::Tool;

// Registers the enum with Qt's meta-type system, so that the data tables can hold a Tool in a
// QVariant column and QFETCH can take it out again.
Q_DECLARE_METATYPE(WebToolLinks::Tool)

namespace {

// Base address of the expected links. siteBase() also expects it back for each refused
// configuration, so it has to equal the program's built-in default.
const QString Site = QStringLiteral("https://www.veltrano.example");
// The length is given explicitly because the first byte is zero: read as a C string, the literal
// would end at once and the array would be empty.
const QByteArray FixedPrefix("\x00\x01\x02\x03\x04\x05\x06\x07", 8);
// "Treffen um 8 & # danach" under "geheim" behind the prefix 0..7.
const QString MeetingScrambled = QStringLiteral("AAKYMrBFOavgXb6GEcnFQW1XANCVE4nJKRjBAcoMLL==");
// The same Base64 text as a query value. Only the two padding signs change, each "=" becoming %3D.
const QString MeetingInLink = QStringLiteral("AAKYMrBFOavgXb6GEcnFQW1XANCVE4nJKRjBAcoMLL%3D%3D");

// Expected help text of the main window's link page after a hand-over. It is the German wording
// because init() applies DE before each test.
const QString GermanHelp = QStringLiteral(
    "Geben Sie nach dem <b>https://</b> eine URL ein, welche direkt nach dem Scannen des Codes geöffnet werden "
    "soll. <br><br>Beispiel:<br><b>https://www.example.com </b>");

// What the web site does with a secret: drop the prefix and undo the combination.
QByteArray unscrambled(const QString& base64, const QByteArray& password)
{
    // Longer secrets are broken into lines with CR LF, so the line ends are taken out before
    // decoding.
    QByteArray text = base64.toLatin1();
    text.replace("\r\n", "");
    // The decoded record is the prefix followed by the combined message bytes. The prefix takes no
    // part in the combination and is simply skipped.
    const QByteArray record = QByteArray::fromBase64(text).mid(SecretText::PrefixSize);
    QByteArray message(record.size(), '\0');
    // XOR undoes itself, with the password repeated over the message. For "Hallo" under "ab" the
    // first stored byte is 0x29, and 0x29 ^ 0x61 ('a') gives 0x48, 'H'. The password must not be
    // empty if the record holds message bytes, because the modulo would divide by zero.
    for (qsizetype i = 0; i < record.size(); ++i)
        message[i] = char(record[i] ^ password[i % password.size()]);
    return message;
}

frmFertigeTools* tools()
{
    // Asked for afresh at each call, because closing deletes the window and the next opening makes
    // a new one. The result is null while no window exists.
    return frmFertigeTools::instance();
}

// The window as the tools template opens it.
frmFertigeTools* openTools()
{
    // A failure here ends the whole run: the tests would otherwise go on to use a window that does
    // not exist.
    if (!App::OpenWindow(QStringLiteral("frmFertigeTools")))
        qFatal("the web tools window is not registered");
    return tools();
}

// Goes the user's way, through the menu's list and the GO button. It relies on one numbering for
// three things: the enum value, the row in the list and the page. SecretText, for example, is row
// 3 and page 3, while row 0 is the "Bitte wählen" prompt.
void goTo(Tool tool)
{
    tools()->popMenuTools->setCurrentIndex(int(tool));
    press(tools()->btnGO);
}

// Finds a tool's consent box by object name. The enum value is the index, so the names must stand
// in enum order; slot 0 is the menu, which has no box. A renamed control gives null here and not a
// compile error.
CustomCheckBox* consentBox(Tool tool)
{
    return tools()->findChild<CustomCheckBox*>(QString::fromLatin1(
        std::array{"", "chkFreigabeFarben", "chkFreigabeWendlox", "chkFreigabeGeheimtext", "chkFreigabeBMI",
                   "chkFreigabeLorem", "chkFreigabePW", "chkFreigabeHochzeitstag"}[tool]));
}

// The tick box that switches personalisation on for a tool, looked up by enum value in the same
// way as consentBox().
CustomCheckBox* switchOf(Tool tool)
{
    return tools()->findChild<CustomCheckBox*>(QString::fromLatin1(
        std::array{"", "chkFSmod", "chkQRmod", "chkGTmod", "chkBMImod", "chkLImod", "chkPWmod", "chkHTmod"}[tool]));
}

// The name field of a tool, again indexed by enum value. The field can be found and filled while
// it is greyed, which handOver() makes use of.
QLineEdit* nameOf(Tool tool)
{
    return tools()->findChild<QLineEdit*>(
        QString::fromLatin1(std::array{"", "txtFSname", "txtWendlox_Name", "txtMurnelo_Name", "txtBMI_Name",
                                       "txtLorem_Name", "txtPW_Name", "txtHochzeitstag_Name"}[tool]));
}

// The point is in the icon's own coordinates, so the icon has to be more than 8 pixels wide and
// high for the click to land on it.
void clickIcon(QWidget* icon)
{
    QTest::mouseClick(icon, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
}

// The scale list belongs to the main window, not to the tools window. A hand-over may move it to
// another row, depending on the tool.
QComboBox* scalePopup()
{
    return windowControl<QComboBox>("PopupMenu1");
}

// Closes the window if it is open and then carries out its deletion. Deferred deletes normally
// wait for the event loop, so without the explicit call the old instance could live on into the
// next test with its old entries.
void closeTools()
{
    if (frmFertigeTools::instance() && frmFertigeTools::instance()->isVisible())
        frmFertigeTools::instance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// One main window serves the whole run, while the tools window is opened by the tests that need it
// and closed again after each. The platform member stands in for dialogs, messages, the colour
// picker and the browser: tests set its answers beforehand and read afterwards what it recorded.
class TestWebtools : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();

    // Gives consent on the shown tool page.
    void consent(Tool tool)
    {
        // Action stands for the notice's "Verstanden" button. The answer stays set until init()
        // puts Cancel back, so later notices in the same test are accepted too. A failed check
        // leaves only this helper; the calling test runs on.
        platform.dialogAnswer = Platform::Answer::Action;
        consentBox(tool)->click();
        QVERIFY(consentBox(tool)->isChecked());
        QVERIFY(tools()->btnUebernehmen->isEnabled());
    }

private slots:
    void initTestCase()
    {
        // Installed before the main window opens, so that whatever the window asks of the platform
        // already reaches the test's own object.
        Platform::setInstance(&platform);
        open();
    }

    void cleanupTestCase()
    {
        // The tools window goes first, while the platform is still in place. The pointer is then
        // withdrawn because it refers to a member of this test object.
        closeTools();
        Platform::setInstance(nullptr);
    }

    // Puts back what single tests change: english() leaves the language on EN, handOver() may turn
    // the scale override off, and others fix the random numbers or the dialog answer. With Cancel
    // as the default, a consent click outside consent() is refused.
    void init()
    {
        QVERIFY(Language::apply(QStringLiteral("DE")));
        App::instance()->settScaleUeberschreiben = true;
        platform.forget();
        platform.intWhenEmpty = nullptr;
        platform.dialogAnswer = Platform::Answer::Cancel;
        // An invalid colour stands for a picker closed without a choice.
        platform.colourAnswer = QColor();
    }

    void cleanup()
    {
        // Runs after a failed test as well, so a check that leaves a test early does not leave its
        // modal window open for the next one.
        closeTools();
        settle();
    }

    // --- the scrambled secret: the bytes the web site decodes ---

    void secretText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        QTest::newRow("password shorter than the message")
            << QStringLiteral("Hallo") << QStringLiteral("ab") << QStringLiteral("AAECAwQFBgcpAw0ODg==");
        // Eight prefix bytes give twelve Base64 characters. An empty password is accepted here
        // because there is no message byte to combine; with a message it is refused, see
        // secretWithoutPassword().
        QTest::newRow("empty message: the prefix alone") << QString() << QString() << QStringLiteral("AAECAwQFBgc=");
        QTest::newRow("3 bytes, one-byte password")
            << QStringLiteral("abc") << QStringLiteral("x") << QStringLiteral("AAECAwQFBgcZGhs=");
        // 8 + 49 = 57 bytes make exactly 76 Base64 characters, a full line, and no line end may
        // follow it.
        QTest::newRow("49 bytes fill one line")
            << QString(49, QLatin1Char('A')) << QStringLiteral("pw")
            << QStringLiteral("AAECAwQFBgcxNjE2MTYxNjE2MTYxNjE2MTYxNjE2MTYxNjE2MTYxNjE2MTYxNjE2MTYxNjE2MTYx");
        // One byte more, 58, starts a second line. The last 'B' (0x42) meets 'w' (0x77), giving
        // 0x35, which stands alone after the CR LF as "NQ==".
        QTest::newRow("50 bytes break the line with CR LF")
            << QString(50, QLatin1Char('B')) << QStringLiteral("pw")
            << QStringLiteral("AAECAwQFBgcyNTI1MjUyNTI1MjUyNTI1MjUyNTI1MjUyNTI1MjUyNTI1MjUyNTI1MjUyNTI1MjUy\r\nNQ==");
        // The combination works on UTF-8 bytes, not on characters: the 13 characters become 15
        // bytes and the password "Kö" is three bytes long. The line end stays a single LF byte.
        QTest::newRow("umlauts and a line end, umlaut in the password")
            << QStringLiteral("Grüße\nzeile 2") << QStringLiteral("Kö")
            << QStringLiteral("AAECAwQFBgcMsXX3ACkuycwuqtou44Q=");
        // Ties the constant used by the link tests to the real scrambling, so those expectations
        // rest on a value checked here.
        QTest::newRow("query characters")
            << QStringLiteral("Treffen um 8 & # danach") << QStringLiteral("geheim") << MeetingScrambled;
    }
    void secretText()
    {
        QFETCH(QString, message);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        // The prefix is passed in, which makes the result repeatable. An empty optional would mean
        // that the input was refused.
        const std::optional<QString> scrambled = SecretText::scramble(message, password, FixedPrefix);
        QVERIFY(scrambled);
        QCOMPARE(*scrambled, expected);
        // The way back is checked as well as the expected text. The empty message is left out
        // because its row has an empty password too.
        if (!message.isEmpty())
            QCOMPARE(unscrambled(*scrambled, password.toUtf8()), message.toUtf8());
    }

    // A message without a password to combine it with is refused, not divided by zero.
    void secretWithoutPassword()
    {
        QVERIFY(!SecretText::scramble(QStringLiteral("x"), QString(), FixedPrefix));
        QVERIFY(!SecretText::record(QByteArray("abc"), QByteArray(), FixedPrefix));
        // The prefix length is fixed: five bytes are refused, since the reader drops a set number
        // of bytes and would otherwise cut into the message.
        QVERIFY(!SecretText::record(QByteArray("abc"), QByteArray("k"), QByteArray("short")));
    }

    // The prefix comes from the system's secure source, not from the program's everyday
    // chance (colours, pictures): with that chance fixed, two secrets still differ.
    void secretPrefixIsUnpredictable()
    {
        frmFertigeTools* w = openTools();
        goTo(WebToolLinks::SecretText);
        w->txtPasswort->setText(QStringLiteral("geheim"));
        w->txtPlaintext->setPlainText(QStringLiteral("Treffen um 8 & # danach"));
        // Fixes the everyday random numbers at their lowest value. A prefix drawn from them would
        // come out the same in both rounds and fail the last check.
        platform.intWhenEmpty = TestPlatform::lowest;
        QList<QByteArray> prefixes;
        for (int n = 0; n < 2; ++n) {
            // QRencrypt() reads the password and message fields and leaves the Base64 text in
            // QRcryptisch. Its return value tells whether there was something to scramble.
            QVERIFY(w->QRencrypt());
            const QByteArray record = QByteArray::fromBase64(w->QRcryptisch.toLatin1());
            QCOMPARE(unscrambled(w->QRcryptisch, "geheim"), QByteArray("Treffen um 8 & # danach"));
            prefixes << record.left(SecretText::PrefixSize);
        }
        // The length is checked before the difference, so that a shortened prefix cannot pass. Two
        // random prefixes of eight bytes being equal by chance is 1 in 2^64.
        QCOMPARE(prefixes.at(0).size(), SecretText::PrefixSize);
        QVERIFY(prefixes.at(0) != prefixes.at(1));
    }

    // --- the links ---

    void links_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<bool>("personal");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* label, Tool tool, bool personal, const QString& name, const char* tail) {
            QTest::newRow(label) << tool << personal << name << Site + QString::fromUtf8(tail);
        };
        // The characters of this name would break a bare query: "&" would begin a new parameter
        // and "#" the fragment. They must arrive as %26 and %23, and the blanks as %20.
        row("palette personal", WebToolLinks::ColourPalette, true, QStringLiteral("Anna & Ben #1"),
            "/tools/tirvel2.html?hex=3C72A5&count=5&mode=11&P=Anna%20%26%20Ben%20%231");
        row("palette plain", WebToolLinks::ColourPalette, false, QStringLiteral("Anna"), "/tools/tirvel2.html");
        row("snake, umlaut", WebToolLinks::SnakeGame, true, QStringLiteral("Jörg"), "/tools/wendlox.html?P=J%C3%B6rg");
        row("snake plain", WebToolLinks::SnakeGame, false, QStringLiteral("Jörg"), "/tools/wendlox.html");
        row("secret personal", WebToolLinks::SecretText, true, QStringLiteral("Müller"),
            "/tools/murnelo.html?P=M%C3%BCller&secret=AAKYMrBFOavgXb6GEcnFQW1XANCVE4nJKRjBAcoMLL%3D%3D");
        // Leaving out personalisation drops the name but not the secret, which is the content of
        // this tool and not an extra.
        row("secret plain keeps the secret", WebToolLinks::SecretText, false, QStringLiteral("Müller"),
            "/tools/murnelo.html?secret=AAKYMrBFOavgXb6GEcnFQW1XANCVE4nJKRjBAcoMLL%3D%3D");
        // At this level an empty name still gives "P=". Leaving the key out for a blank name is
        // the window's decision, as the rows of handOver() show.
        row("secret, empty name", WebToolLinks::SecretText, true, QString(),
            "/tools/murnelo.html?P=&secret=AAKYMrBFOavgXb6GEcnFQW1XANCVE4nJKRjBAcoMLL%3D%3D");
        // The name is passed on untrimmed, so the blanks at both ends become %20.
        row("BMI, blanks kept", WebToolLinks::Bmi, true, QStringLiteral(" Eva "), "/tools/gandro2.html?P=%20Eva%20");
        row("lorem, = and ? stay inside", WebToolLinks::LoremIpsum, true, QStringLiteral("a=b?c&P=x"),
            "/tools/sibble.html?P=a%3Db%3Fc%26P%3Dx");
        // Percent-encoding goes by UTF-8 byte: "ë" takes two groups and the emoji four.
        row("password, emoji", WebToolLinks::PasswordGenerator, true, QStringLiteral("Zoë 😀"),
            "/tools/quorvat.html?P=Zo%C3%AB%20%F0%9F%98%80");
        // The order of the keys is part of the comparison. Here the name comes before H, whereas
        // the palette puts its name after its own values.
        row("anniversary", WebToolLinks::WeddingAnniversaries, true, QStringLiteral("Lea"),
            "/tools/felmarin.html?P=Lea&H=25");
        row("anniversary plain", WebToolLinks::WeddingAnniversaries, false, QStringLiteral("Lea"),
            "/tools/felmarin.html");
    }
    void links()
    {
        QFETCH(Tool, tool);
        QFETCH(bool, personal);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // All inputs are filled for each tool, including those it has no use for. A key taken from
        // another tool would therefore show up in the exact comparison.
        WebToolLinks::Inputs inputs;
        inputs.name = name;
        inputs.hex = QStringLiteral("3C72A5");
        inputs.count = QStringLiteral("5");
        inputs.mode = QStringLiteral("11");
        inputs.secret = MeetingScrambled;
        inputs.anniversary = QStringLiteral("25");
        const QString link = WebToolLinks::link(Site, tool, inputs, personal);
        QCOMPARE(link, expected);
        // The query has exactly the tool's keys, and each value arrives whole.
        const QUrl url(link, QUrl::StrictMode);
        // Strict mode does not repair a faulty address as Qt's tolerant parser would, so a
        // character left unescaped is noticed.
        QVERIFY(url.isValid());
        // Decodes the value again and compares it with the name as typed. The palette and the
        // secret are covered by the exact comparison above alone.
        if (personal && tool != WebToolLinks::ColourPalette && tool != WebToolLinks::SecretText)
            QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("P"), QUrl::FullyDecoded), name);
    }

    // Only a plain https site is taken from the settings; anything else falls back.
    void siteBase_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("expected");
        QTest::newRow("host") << "https://tools.example.org"
                              << "https://tools.example.org";
        // The slash at the end goes, because the link paths start with one of their own and would
        // otherwise follow a double slash. The port stays.
        QTest::newRow("trailing slash and port") << "https://127.0.0.1:8443/"
                                                 << "https://127.0.0.1:8443";
        // Without its brackets the colons of the address could not be told from the one before a
        // port.
        QTest::newRow("IPv6 address keeps its brackets") << "https://[::1]"
                                                         << "https://[::1]";
        QTest::newRow("IPv6 address and port") << "https://[2001:db8::1]:8443/"
                                               << "https://[2001:db8::1]:8443";
        QTest::newRow("http refused") << "http://tools.example.org" << Site;
        // A base has to end at the host or port. With this one, the appended "/tools/..." would
        // become part of the value of x instead of the path.
        QTest::newRow("path refused") << "https://tools.example.org/evil?x=" << Site;
        QTest::newRow("user refused") << "https://me@tools.example.org" << Site;
        QTest::newRow("no scheme") << "tools.example.org" << Site;
        QTest::newRow("empty") << "" << Site;
    }
    void siteBase()
    {
        // Checks the chosen base and then a link built on it, since a base that looks right on its
        // own could still give an invalid address or another host.
        QFETCH(QString, configured);
        QFETCH(QString, expected);
        QCOMPARE(WebToolLinks::siteBase(configured), expected);
        // Every link built on it is a valid address on that host.
        const QUrl link(WebToolLinks::link(expected, WebToolLinks::SnakeGame, {}, false), QUrl::StrictMode);
        QVERIFY2(link.isValid(), qPrintable(link.errorString()));
        QCOMPARE(link.host(), QUrl(expected).host());
    }

    // --- the window ---

    void opensOnTheMenu()
    {
        frmFertigeTools* w = openTools();
        QVERIFY(w->isVisible());
        // The window is modal: while it is open, the main window takes no input from the user.
        QCOMPARE(QApplication::activeModalWidget(), w);
        QCOMPARE(w->size(), QSize(676, 442));
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 0);
        QCOMPARE(w->popMenuTools->currentText(), QStringLiteral("Bitte wählen Sie hier..."));
        QVERIFY(!w->btnHauptmenue->isEnabled());
        QVERIFY(!w->btnUebernehmen->isEnabled());
        QVERIFY(w->chkFensterClose->isChecked());
        QCOMPARE(w->txtFSfarbe->text(), QStringLiteral("3C72A5"));
        QCOMPARE(w->popFSanzahl->currentText(), QStringLiteral("5"));
        QCOMPARE(w->popFSmodus->currentText(), QStringLiteral("11"));
        // No anniversary is chosen at first, so a link made before a choice carries an empty H
        // value, as testIcons() shows.
        QCOMPARE(w->cmbHochzeitstag->currentText(), QString());
        QCOMPARE(w->cmbHochzeitstag->count(), 29);
        QCOMPARE(w->lblZeichen->text(), QStringLiteral("Zeichen: 0"));
        // Consent and personalisation start switched off for every tool, and with the switch off
        // the name field is greyed.
        for (int n = WebToolLinks::FirstTool; n <= WebToolLinks::LastTool; ++n) {
            QVERIFY(!consentBox(Tool(n))->isChecked());
            QVERIFY(!switchOf(Tool(n))->isChecked());
            QVERIFY(!nameOf(Tool(n))->isEnabled());
        }
        // The helper reports captions that do not fit as text, so comparing with an empty string
        // puts them into the failure message.
        QCOMPARE(CaptionFit::windowMisfits(w), QString());
        saveScreenshot(*w, QStringLiteral("webtools_menu"));
        for (int n = WebToolLinks::FirstTool; n <= WebToolLinks::LastTool; ++n) {
            // Sets the page directly, past the GO button, because only the look of each page is
            // wanted here.
            w->PagePanel1->setSelectedPanelIndex(n);
            saveScreenshot(*w, QStringLiteral("webtools_tool%1").arg(n));
        }
    }

    void navigation()
    {
        frmFertigeTools* w = openTools();
        // The list still stands on its prompt, row 0, so GO has nowhere to go and the menu stays.
        press(w->btnGO);
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 0);
        QVERIFY(!w->btnHauptmenue->isEnabled());
        goTo(WebToolLinks::SecretText);
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 3);
        QVERIFY(w->btnHauptmenue->isEnabled());
        // Typed text has to survive the way to the menu and back. Only closing the window discards
        // it.
        w->txtPlaintext->setPlainText(QStringLiteral("bleibt"));
        press(w->btnHauptmenue);
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 0);
        QVERIFY(!w->btnHauptmenue->isEnabled());
        QCOMPARE(w->popMenuTools->currentText(), QStringLiteral("Geheimtext"));
        press(w->btnGO);
        QCOMPARE(w->txtPlaintext->toPlainText(), QStringLiteral("bleibt"));
        // Esc closes, and the next opening starts afresh.
        QPointer<frmFertigeTools> first = w;
        // The guarded pointer turns null once the window is really deleted. From here until the
        // next opening, w points to a deleted object and must not be used.
        QTest::keyClick(w, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        w = openTools();
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), 0);
        QVERIFY(w->txtPlaintext->toPlainText().isEmpty());
        QVERIFY(w->QRcryptisch.isEmpty());
    }

    void consentGatesTheApplyButton()
    {
        frmFertigeTools* w = openTools();
        goTo(WebToolLinks::SnakeGame);
        CustomCheckBox* box = consentBox(WebToolLinks::SnakeGame);
        // Refused: unticked again, the notice shown once.
        box->click();
        QVERIFY(!box->isChecked());
        QCOMPARE(platform.dialogs.size(), 1);
        QVERIFY(!w->btnUebernehmen->isEnabled());
        const TestPlatform::Dialog notice = platform.dialogs.first();
        QCOMPARE(notice.title, QStringLiteral("Datenschutzerklärung"));
        QCOMPARE(notice.action, QStringLiteral("Verstanden"));
        QCOMPARE(notice.cancel, QStringLiteral("Abbrechen"));
        QVERIFY(notice.alternate.isEmpty());
        // The notice is made of six paragraphs separated by blank lines; a paragraph lost from the
        // text would show here.
        QCOMPARE(notice.message.split(QStringLiteral("\n\n")).size(), 6);
        QVERIFY(notice.message.endsWith(QStringLiteral("unter den oben genannten Bedingungen.")));
        // Accepted, then kept across pages; unticking needs no notice.
        consent(WebToolLinks::SnakeGame);
        QCOMPARE(platform.dialogs.size(), 2);
        press(w->btnHauptmenue);
        goTo(WebToolLinks::Bmi);
        // The button follows the consent given on the snake page, even though the BMI page with
        // its own unticked box is now showing.
        QVERIFY(w->btnUebernehmen->isEnabled());
        // The tick box for closing the window has no say in the button's state, so toggling it
        // must change nothing.
        press(w->chkFensterClose);
        QVERIFY(w->btnUebernehmen->isEnabled());
        box->setChecked(false);
        QVERIFY(!w->btnUebernehmen->isEnabled());
        QCOMPARE(platform.dialogs.size(), 2);
    }

    void switchesEnableTheirInputs()
    {
        frmFertigeTools* w = openTools();
        w->chkFSmod->setChecked(true);
        // The casts are needed because a braced list in a range loop must have one element type,
        // and these are pointers to different widget classes.
        for (QWidget* input : {static_cast<QWidget*>(w->txtFSfarbe), static_cast<QWidget*>(w->btnFarbe),
                               static_cast<QWidget*>(w->popFSanzahl), static_cast<QWidget*>(w->popFSmodus),
                               static_cast<QWidget*>(w->txtFSname)})
            QVERIFY(input->isEnabled());
        QVERIFY(!w->txtBMI_Name->isEnabled());
        w->txtFSname->setText(QStringLiteral("Ida"));
        // Switching off greys the fields but keeps what was typed, so switching on again brings it
        // back.
        w->chkFSmod->setChecked(false);
        QVERIFY(!w->btnFarbe->isEnabled());
        QCOMPARE(w->txtFSname->text(), QStringLiteral("Ida"));
        w->chkHTmod->setChecked(true);
        QVERIFY(w->cmbHochzeitstag->isEnabled());
        QVERIFY(w->txtHochzeitstag_Name->isEnabled());
        // Password and message are what the secret tool works on, so they stay open with
        // personalisation off.
        w->chkGTmod->setChecked(false);
        QVERIFY(w->txtPasswort->isEnabled());
        QVERIFY(w->txtPlaintext->isEnabled());
    }

    // Every tool's link, handed over: the main window shows it on its link page and its
    // code reads back as the link.
    void handOver_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<bool>("personalise");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("scaleRow"); // -1: the user's row stays
        QTest::addColumn<bool>("shortens");
        QTest::addColumn<bool>("overrideScale");
        // The last column defaults to true, so only the row about keeping the user's scale has to
        // name it.
        const auto row = [](const char* label, Tool tool, bool personalise, const QString& name, const QString& tail,
                            int scaleRow, bool shortens, bool overrideScale = true) {
            QTest::newRow(label) << tool << personalise << name << Site + tail << scaleRow << shortens << overrideScale;
        };
        // The colour, count and mode are the ones handOver() types in, not the defaults 3C72A5, 5
        // and 11. The row therefore shows that the fields are really read.
        row("palette personal", WebToolLinks::ColourPalette, true, QStringLiteral("Anna & Ben #1"),
            QStringLiteral("/tools/tirvel2.html?hex=0A0B0C&count=7&mode=3&P=Anna%20%26%20Ben%20%231"), 4, true);
        // For the palette the switch decides: with it off, the name in the field is ignored.
        row("palette plain", WebToolLinks::ColourPalette, false, QStringLiteral("Anna"),
            QStringLiteral("/tools/tirvel2.html"), 4, true);
        row("snake", WebToolLinks::SnakeGame, true, QStringLiteral("Jörg"),
            QStringLiteral("/tools/wendlox.html?P=J%C3%B6rg"), -1, true);
        // For the secret tool the name field decides and not the switch: it is off here and the
        // name still goes into the link.
        row("secret with name", WebToolLinks::SecretText, false, QStringLiteral("Müller"),
            QStringLiteral("/tools/murnelo.html?P=M%C3%BCller&secret=") + MeetingInLink, 2, false);
        row("secret without name", WebToolLinks::SecretText, false, QString(),
            QStringLiteral("/tools/murnelo.html?secret=") + MeetingInLink, 2, false);
        // Three blanks count as no name, so even with the switch on the P key is left out
        // altogether.
        row("BMI, blank name with the switch on", WebToolLinks::Bmi, true, QStringLiteral("   "),
            QStringLiteral("/tools/gandro2.html"), 4, false);
        row("BMI, name in the greyed field", WebToolLinks::Bmi, false, QStringLiteral("Eva"),
            QStringLiteral("/tools/gandro2.html?P=Eva"), 4, false);
        row("lorem", WebToolLinks::LoremIpsum, true, QStringLiteral("a=b?c"),
            QStringLiteral("/tools/sibble.html?P=a%3Db%3Fc"), 4, false);
        row("password", WebToolLinks::PasswordGenerator, true, QStringLiteral("Zoë"),
            QStringLiteral("/tools/quorvat.html?P=Zo%C3%AB"), 4, false);
        // With the override turned off in the settings, the row chosen by the user stays, where
        // the same tool would otherwise set row 4.
        row("password, the user's scale kept", WebToolLinks::PasswordGenerator, true, QStringLiteral("Zoë"),
            QStringLiteral("/tools/quorvat.html?P=Zo%C3%AB"), -1, false, false);
        row("anniversary", WebToolLinks::WeddingAnniversaries, true, QStringLiteral("Lea"),
            QStringLiteral("/tools/felmarin.html?P=Lea&H=25"), 4, false);
        // Without a name the plain link is handed over: the chosen 25 is dropped together with P.
        row("anniversary without name", WebToolLinks::WeddingAnniversaries, true, QString(),
            QStringLiteral("/tools/felmarin.html"), 4, false);
    }
    void handOver()
    {
        QFETCH(Tool, tool);
        QFETCH(bool, personalise);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QFETCH(int, scaleRow);
        QFETCH(bool, shortens);
        QFETCH(bool, overrideScale);
        App::instance()->settScaleUeberschreiben = overrideScale;
        // Row 7 differs from the rows 2 and 4 that the tools set, so a change and an untouched
        // list can be told apart.
        scalePopup()->setCurrentIndex(7);
        // Starts on another tab and with another last content type, so the checks below cannot
        // pass unless the hand-over changes both.
        window()->TabPanel1->setSelectedPanelIndex(1);
        App::instance()->Zuletzt = QStringLiteral("Text");

        QPointer<frmFertigeTools> w = openTools();
        goTo(tool);
        switchOf(tool)->setChecked(personalise);
        nameOf(tool)->setText(name);
        // The inputs of all tools are filled whichever one is tested. Setting them from code works
        // on greyed fields too, which the rows with the switch off depend on.
        w->txtFSfarbe->setText(QStringLiteral("0A0B0C"));
        w->popFSanzahl->setCurrentText(QStringLiteral("7"));
        w->popFSmodus->setCurrentText(QStringLiteral("3"));
        w->cmbHochzeitstag->setCurrentText(QStringLiteral("25"));
        w->txtPasswort->setText(QStringLiteral("geheim"));
        w->txtPlaintext->setPlainText(QStringLiteral("Treffen um 8 & # danach"));
        consent(tool);
        // Set just before the press, so that the secret is scrambled with the prefix 0..7 and the
        // link can be compared exactly.
        platform.secureBytes = FixedPrefix;
        press(w->btnUebernehmen);

        auto* field = windowControl<QLineEdit>("txtLinks");
        QCOMPARE(field->text(), expected);
        QCOMPARE(field->cursorPosition(), int(expected.size()));
        QCOMPARE(scalePopup()->currentIndex(), scaleRow < 0 ? 7 : scaleRow);
        QCOMPARE(window()->TabPanel1->SelectedPanelIndex(), 0);
        QCOMPARE(window()->TabPanel1->TabCaption(0), QStringLiteral("Links"));
        QCOMPARE(windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex(), 1);
        QCOMPARE(windowControl<QComboBox>("cmbLinks")->currentText(), QStringLiteral("Internet"));
        QCOMPARE(windowControl<RaziduzoHTMLLabel>("lblHilfstextLink")->Text(), GermanHelp);
        // isHidden() asks for the icon's own state, whereas isVisible() would also depend on its
        // parents being shown.
        QVERIFY(!windowControl<Canvas>("pbLinktest")->isHidden());
        QCOMPARE(!windowControl<Canvas>("pbKuerzen")->isHidden(), shortens);
        QCOMPARE(App::instance()->Zuletzt, QStringLiteral("Link"));
        // Carries out the window's pending deletion, without which the guarded pointer could still
        // be set at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w); // "Fenster direkt schließen" was ticked
        verifyPreviewReads(expected);
    }

    // The secret's checks run before the main window changes at all, scale included.
    void secretChecksComeFirst_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no password") << QString() << QStringLiteral("Hallo");
        QTest::newRow("no message") << QStringLiteral("pw") << QString();
        // The message is judged without its white space, so text made of blanks and line ends
        // counts as missing.
        QTest::newRow("blanks and line ends only") << QStringLiteral("pw") << QStringLiteral("  \n ");
    }
    void secretChecksComeFirst()
    {
        QFETCH(QString, password);
        QFETCH(QString, message);
        scalePopup()->setCurrentIndex(7);
        window()->TabPanel1->setSelectedPanelIndex(1);
        App::instance()->Zuletzt = QStringLiteral("Text");
        // Remembers what the main window's code holds, to show afterwards that the refused
        // hand-over left it alone.
        const QString before = payload();

        frmFertigeTools* w = openTools();
        // With the box ticked, a successful hand-over would close the window. Finding it still
        // open below shows that the refusal came before that step.
        w->chkFensterClose->setChecked(true);
        goTo(WebToolLinks::SecretText);
        w->txtPasswort->setText(password);
        w->txtPlaintext->setPlainText(message);
        consent(WebToolLinks::SecretText);
        press(w->btnUebernehmen);

        QCOMPARE(platform.messages, QStringList{QStringLiteral("Bitte Passwort und Klartext eingeben.")});
        QCOMPARE(scalePopup()->currentIndex(), 7);
        QCOMPARE(window()->TabPanel1->SelectedPanelIndex(), 1);
        QCOMPARE(payload(), before);
        QCOMPARE(App::instance()->Zuletzt, QStringLiteral("Text"));
        QVERIFY(w->isVisible());
        QVERIFY(w->QRcryptisch.isEmpty());
    }

    // The menu page hands nothing over, even with the button enabled.
    void applyOnTheMenuDoesNothing()
    {
        frmFertigeTools* w = openTools();
        goTo(WebToolLinks::Bmi);
        consent(WebToolLinks::Bmi);
        // The consent given on the BMI page keeps the button enabled on the menu too, so the press
        // really arrives and it is the page that stops it.
        press(w->btnHauptmenue);
        const QString before = windowControl<QLineEdit>("txtLinks")->text();
        press(w->btnUebernehmen);
        QCOMPARE(windowControl<QLineEdit>("txtLinks")->text(), before);
        QVERIFY(w->isVisible());
    }

    // The test icons open the link of the switch's choice, consent or not.
    void testIcons()
    {
        frmFertigeTools* w = openTools();
        w->chkHTmod->setChecked(true);
        w->txtHochzeitstag_Name->setText(QStringLiteral("Lea & Tom"));
        goTo(WebToolLinks::WeddingAnniversaries);
        // No consent has been given in this test: the icons do not depend on it, unlike the apply
        // button.
        clickIcon(w->pbHTtest);
        goTo(WebToolLinks::ColourPalette);
        press(w->btnHauptmenue);
        goTo(WebToolLinks::ColourPalette);
        clickIcon(w->pbFStest);
        QCOMPARE(platform.opened.size(), 2);
        // No anniversary was chosen, so H is sent without a value. The palette's switch is off, so
        // its link is the bare page.
        QCOMPARE(platform.opened.at(0).toEncoded(),
                 (Site + QStringLiteral("/tools/felmarin.html?P=Lea%20%26%20Tom&H=")).toLatin1());
        QCOMPARE(platform.opened.at(1).toEncoded(), (Site + QStringLiteral("/tools/tirvel2.html")).toLatin1());
        // The secret is scrambled afresh at every press.
        press(w->btnHauptmenue);
        goTo(WebToolLinks::SecretText);
        w->txtPasswort->setText(QStringLiteral("geheim"));
        w->txtPlaintext->setPlainText(QStringLiteral("Treffen um 8 & # danach"));
        // Sixteen bytes serve two presses: the first takes 0 to 7 and gives the known link, the
        // second takes the eight nines, so its link must differ.
        platform.secureBytes = FixedPrefix + QByteArray(8, '\x09');
        clickIcon(w->pbGTtest);
        QCOMPARE(platform.opened.at(2).toEncoded(),
                 (Site + QStringLiteral("/tools/murnelo.html?secret=") + MeetingInLink).toLatin1());
        clickIcon(w->pbGTtest);
        QVERIFY(platform.opened.at(3) != platform.opened.at(2));
        // Without a password nothing can be scrambled: a message, no link.
        w->txtPasswort->clear();
        clickIcon(w->pbGTtest);
        // Still four links, so the press without a password opened nothing.
        QCOMPARE(platform.opened.size(), 4);
        QCOMPARE(platform.messages, QStringList{QStringLiteral("Bitte Passwort und Klartext eingeben.")});
        // Hover texts.
        QEvent enter(QEvent::Enter);
        // The hover text is read only after an Enter event, as the mouse would cause by moving
        // onto the icon.
        QCoreApplication::sendEvent(w->pbGTtest, &enter);
        QCOMPARE(w->pbGTtest->toolTip(), QStringLiteral("Link im Browser testen."));
        QCoreApplication::sendEvent(w->canHelpPrompt3, &enter);
        QCOMPARE(w->canHelpPrompt3->toolTip(), QStringLiteral("Hilfe zu den fertigen Tools."));
        clickIcon(w->canHelpPrompt3);
        QCOMPARE(platform.opened.last().toString(),
                 QString::fromLatin1(ServiceAddresses::WebToolsHelpURL.defaultValue));
    }

    void messageLimit()
    {
        frmFertigeTools* w = openTools();
        goTo(WebToolLinks::SecretText);
        // Exactly at the limit: 1000 characters are accepted without a message.
        w->txtPlaintext->setPlainText(QString(1000, QLatin1Char('x')));
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(w->lblZeichen->text(), QStringLiteral("Zeichen: 1000  (max. 1.000 Zeichen erlaubt)"));
        // 1500 characters outside the basic plane: 1000 kept, none cut in half.
        QString emoji;
        for (int n = 0; n < 1500; ++n)
            emoji += QStringLiteral("😀");
        w->txtPlaintext->setPlainText(emoji);
        // Each emoji takes two UTF-16 units, so 1500 of them are 3000 units and the 1000 that are
        // kept are 2000. A limit counted in units would have kept only 500.
        QCOMPARE(w->txtPlaintext->toPlainText(), emoji.left(2000));
        QCOMPARE(w->txtPlaintext->textCursor().position(), 2000);
        QCOMPARE(platform.messages, QStringList{QStringLiteral("Maximal 1000 Zeichen erlaubt.")});
        // The counter shows characters as the user sees them, 1000, and not the 2000 units in the
        // field.
        QCOMPARE(w->lblZeichen->text(), QStringLiteral("Zeichen: 1000  (max. 1.000 Zeichen erlaubt)"));
    }

    void hexToColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        // 3C, 72 and A5 in decimal. Black is the fallback passed in by the test, so a black result
        // means that the text was refused.
        const QColor blue(60, 114, 165);
        const QColor black(0, 0, 0);
        QTest::newRow("stored") << "3C72A5" << blue;
        QTest::newRow("# and lower case") << "#3c72a5" << blue;
        QTest::newRow("blanks around") << "  3C72A5 " << blue;
        QTest::newRow("five digits") << "3C72A" << black;
        QTest::newRow("seven digits") << "3C72A55" << black;
        // One leading "#" is allowed, a second makes the text invalid. Likewise blanks are ignored
        // around the digits but not between them.
        QTest::newRow("two #") << "##3C72A5" << black;
        QTest::newRow("blank inside") << "3C7 2A5" << black;
        QTest::newRow("G") << "3C72AG" << black;
        QTest::newRow("empty") << "" << black;
    }
    void hexToColor()
    {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        QCOMPARE(frmFertigeTools::HexToColor(text, QColor(0, 0, 0)), expected);
    }

    void colourChoice()
    {
        frmFertigeTools* w = openTools();
        w->chkFSmod->setChecked(true);
        goTo(WebToolLinks::ColourPalette);
        // 5, 10 and 255 become 05, 0A and FF, each padded to two digits. The alpha value 128 has
        // no place in the six digits and is dropped.
        platform.colourAnswer = QColor(5, 10, 255, 128);
        press(w->btnFarbe);
        QCOMPARE(w->txtFSfarbe->text(), QStringLiteral("050AFF"));
        QCOMPARE(platform.colourTitles, QStringList{QStringLiteral("Farbe wählen…")});
        // The picker must also cope with text that is not a colour, and closing it without a
        // choice must leave that text as it was.
        w->txtFSfarbe->setText(QStringLiteral("kein"));
        platform.colourAnswer = QColor();
        press(w->btnFarbe);
        QCOMPARE(w->txtFSfarbe->text(), QStringLiteral("kein"));
        clickIcon(w->canHelpModus);
        QCOMPARE(platform.messages.size(), 1);
        const QStringList lines = platform.messages.first().split(QLatin1Char('\n'));
        // 37 lines: two for the heading, then twelve groups of three, the last of them without its
        // closing line.
        QCOMPARE(lines.size(), 2 + 12 * 3 - 1);
        QCOMPARE(lines.first(), QStringLiteral("Farbpaletten – Erklärung:"));
        QCOMPARE(lines.last(), QStringLiteral("Eine Farbe wird mit Schwarz abgedunkelt – kräftige, tiefere Wirkung."));
    }

    void english()
    {
        // Applied before the window opens, so the texts are built in English from the start. The
        // change while it is open is tested further down.
        QVERIFY(Language::apply(QStringLiteral("EN")));
        frmFertigeTools* w = openTools();
        QCOMPARE(w->windowTitle(), QStringLiteral("Predefined Web Tools"));
        QCOMPARE(w->btnUebernehmen->text(), QStringLiteral("Apply"));
        QCOMPARE(w->lblKIPEingabe3->text(), QStringLiteral("Encrypted secret messages"));
        QCOMPARE(w->lblKIPEingabe2->text(), QStringLiteral("Wendlox"));
        QCOMPARE(w->chkFSmod->text(), QStringLiteral("I want to customize the tool."));
        QCOMPARE(w->lblZeichen->text(), QStringLiteral("Characters: 0"));
        // The entries of the tool list and the placeholder of the password field keep their German
        // wording in the English window.
        QCOMPARE(w->popMenuTools->itemText(2), QStringLiteral("Spiel -> Wendlox"));
        QCOMPARE(w->txtPasswort->placeholderText(), QStringLiteral("Passwort zum Entschlüsseln"));
        QCOMPARE(CaptionFit::windowMisfits(w), QString());
        goTo(WebToolLinks::Bmi);
        // Clicked directly and not through consent(), because only the texts of the notice matter
        // here and the refusal does no harm.
        consentBox(WebToolLinks::Bmi)->click();
        QCOMPARE(platform.dialogs.last().title, QStringLiteral("Privacy Notice"));
        QCOMPARE(platform.dialogs.last().action, QStringLiteral("Understood"));
        QCOMPARE(platform.dialogs.last().cancel, QStringLiteral("Cancel"));
        // A switch of language while open rebuilds the texts.
        QVERIFY(Language::apply(QStringLiteral("DE")));
        QCOMPARE(w->btnUebernehmen->text(), QStringLiteral("Übernehmen"));
        // Gives the counter something to show, so the next change of language has to rebuild the
        // label with the current count and not with the starting text.
        w->txtPlaintext->setPlainText(QStringLiteral("ab"));
        QVERIFY(Language::apply(QStringLiteral("EN")));
        QCOMPARE(w->lblZeichen->text(), QStringLiteral("Characters: 2  (max. 1.000 Characters allowed)"));
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so its moc output has
// to be included below it.
VELTRANO_TEST_MAIN(TestWebtools)
#include "tst_webtools.moc"
