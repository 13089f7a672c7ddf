/*
 * Tests the URL tools at two levels: table rows compare the encoder's output character by
 * character, and widget tests drive the URL edit dialog and the URL encoder window through clicks
 * and keys. Links, messages and sounds that the windows send out are read back from a recording
 * platform object, which is emptied before each row along with the language and clipboard being
 * reset. The windows come from instance accessors and are deleted late, so a test that wants a new
 * window must first flush the pending deletions. Table functions ending in _data feed the test
 * function of the same name, and their column names and types must match what that function
 * fetches.
 */
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "app/App.h"
#include "app/Language.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "settings/ServiceAddresses.h"
#include "support/CaptionFit.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WidgetTestKit.h"
#include "tools/url/UrlEncoding.h"
#include "tools/url/frmShorterURL.h"
#include "tools/url/frmWerkzeuge.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/PagePanel.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

namespace {

// Links with the characters that trouble an address: & = # + %, blanks, umlauts, emoji.
void linkTable()
{
    // Shared by encoderRoundTrip and dialogRoundTrip, which both fetch this column as "link".
    // Adding a row here therefore tests both windows.
    QTest::addColumn<QString>("link");
    QTest::newRow("query with & and = in the values")
        << QStringLiteral("https://www.example.com/suche?q=Müller & Söhne&sort=preis#Ergebnis 2");
    QTest::newRow("plus and a bare percent sign") << QStringLiteral("https://shop.example/korb?artikel=a+b&rabatt=10%");
    QTest::newRow("umlauts, emoji, two = in a value")
        << QStringLiteral("https://example.org/Grüße/😀?text=Hallo Welt 👋&x=1=2#a+b");
    QTest::newRow("escapes already in the text")
        << QStringLiteral("http://example.net/pfad mit blanks/?a=%20b&c=%26d&p=%2F");
    QTest::newRow("flags and sharp s") << QStringLiteral("https://example.com/?emoji=🎉🇩🇪&name=Ärger Öl Übel ß");
    QTest::newRow("user info and port") << QStringLiteral("https://user:pw@example.org:8080/Größe ä?x=ü");
}

// What the browser makes of an address: its text with every escape decoded.
QString meaning(const QByteArray& encoded)
{
    // Both sides of a comparison go through here, so a typed blank and its %20 count as equal. The
    // price is that %26 and a bare & also look the same afterwards, so this check alone can't
    // notice a lost escape. The exact rows in encoding_data pin that difference.
    return QUrl::fromPercentEncoding(encoded);
}

// Sends press and release straight to the control at the same point, two pixels in from its
// corner. Used mainly for the picture controls, whereas the plain buttons are often triggered with
// their own click().
void click(QWidget* control)
{
    Send(control, QEvent::MouseButtonPress, QPoint(2, 2));
    Send(control, QEvent::MouseButtonRelease, QPoint(2, 2));
}

// Typed key by key as a keyboard sends it, letters beyond ASCII included.
void typeText(QWidget* control, const QString& text)
{
    // One key event is sent per UTF-16 unit, with the character carried as the event's text. A
    // character outside the basic plane, such as an emoji, would arrive as two halves, so the
    // links typed through here stay within that plane.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The key goes to the widget named by the caller and not to whichever has the focus. That lets the
// Esc tests tell a key in a field from a key in the window.
void pressKey(QWidget* control, Qt::Key key)
{
    QTest::keyClick(control, key);
}

// Here part is the object name of a label inside the note, "Title" or "Message" in this test. The
// label must exist, because the search result is used at once.
QString toastText(QFrame* note, const char* part)
{
    return note->findChild<QLabel*>(QLatin1String(part))->text();
}

} // namespace

// Qt Test runs the private slots one by one, with init before and cleanup after each row. The
// platform object is a member, so one recorder serves the whole run and its lists would grow from
// row to row if init did not clear them. A failed check leaves the test function early, so closing
// windows belongs in cleanup and not at the end of a test.
class TestUrl : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

    // Both windows as the menus open them: through their accessor, then shown.
    frmShorterURL* openDialog(const QString& url = QString())
    {
        // While a dialog is open this returns that same dialog, so calling openDialog twice
        // without closing in between changes the text of the first one.
        frmShorterURL* dialog = frmShorterURL::instance();
        dialog->txtURL->setText(url);
        dialog->showModal();
        return dialog;
    }
    // The settings go to the accessor together with the request for a window. To be sure they
    // reach a newly built window, close the earlier one and flush its deletion first, as
    // helpOpensItsPage does.
    frmWerkzeuge* openEncoder(RaziduzoSettings* settings = nullptr)
    {
        frmWerkzeuge* window = frmWerkzeuge::instance(settings);
        window->showModal();
        return window;
    }
    // A closed window is deleted (its next opening is a new one).
    template <typename W>
    static bool gone(QPointer<W>& window)
    {
        // Deferred deletion normally waits until control returns to an event loop, which doesn't
        // happen in the middle of a test function. Sending the posted delete events by hand, with
        // a null receiver meaning all objects, carries it out now. The caller must have taken its
        // QPointer before the window closed, since that pointer turns null on deletion and is the
        // evidence.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

private slots:
    // Installed before the first test so that links, messages and sounds end up in lists instead
    // of on the desktop.
    void initTestCase() { Platform::setInstance(&m_platform); }
    // The recorder dies with the test object, so the global pointer to it is taken back first.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // Puts the shared state back to a known start before each row: German captions, narrow toasts,
    // empty records. Tests that switch language or toast width therefore need not undo it.
    void init()
    {
        QVERIFY(Language::apply(QStringLiteral("DE")));
        App::instance()->settNotifiFull = false;
        m_platform.opened.clear();
        m_platform.messages.clear();
        m_platform.sounds.clear();
        // A known text, so that copyOfNothingCopiesNothing can prove the clipboard was left
        // untouched.
        QGuiApplication::clipboard()->setText(QStringLiteral("clipboard before"));
    }

    // Runs after failing rows too. Without it a window left open would be handed to the next row
    // by its accessor, with the old text still in it.
    void cleanup()
    {
        // topLevelWidgets returns a list of its own, so closing windows inside the loop doesn't
        // disturb the iteration. The cast limits the closing to the URL tool windows.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<UrlToolDialog*>(w))
                w->close();
        }
        // Closing only schedules the deletion, so it is carried out here, before the next row asks
        // for a window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // --- the encoding ---

    void encoding_data()
    {
        // Each row gives the exact output, because here the escapes themselves matter and not only
        // their decoded meaning. Many rows come in pairs that differ in one detail and get
        // opposite treatment, so read them together before changing a rule.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const QString& input, const QString& expected) {
            QTest::newRow(name) << input << expected;
        };
        row("structure only: unchanged", QStringLiteral("https://www.example.com/a-b_c.d~e/f?x=1&y=2#top"),
            QStringLiteral("https://www.example.com/a-b_c.d~e/f?x=1&y=2#top"));
        row("space in the path", QStringLiteral("https://www.example.com/mein bereich"),
            QStringLiteral("https://www.example.com/mein%20bereich"));
        // A colon is structure in some places and text in others. It stays before a port, inside
        // user info and inside a bracketed IPv6 host, but it is escaped once the path has begun,
        // as the row with x:y@z shows.
        row("port stays", QStringLiteral("http://localhost:8080/x"), QStringLiteral("http://localhost:8080/x"));
        row("port stays, path encoded", QStringLiteral("https://example.org:8080/ä"),
            QStringLiteral("https://example.org:8080/%C3%A4"));
        row("user info stays", QStringLiteral("https://user:pw@example.org/"),
            QStringLiteral("https://user:pw@example.org/"));
        row("IPv6 host stays", QStringLiteral("http://[::1]:8080/a b"), QStringLiteral("http://[::1]:8080/a%20b"));
        row("authority without a path", QStringLiteral("https://user@example.org:443"),
            QStringLiteral("https://user@example.org:443"));
        // The first slash after the host ends the part where : and @ have a meaning, so here they
        // become %3A and %40.
        row("colon after the path is escaped", QStringLiteral("https://a.example/x:y@z"),
            QStringLiteral("https://a.example/x%3Ay%40z"));
        // Compare with the next row. A second address with the same scheme as the first gets its
        // colon escaped, while an http address inside an https one keeps it.
        row("second http address under http", QStringLiteral("http://a.example/?u=http://b.example/"),
            QStringLiteral("http://a.example/?u=http%3A//b.example/"));
        row("second http address under https", QStringLiteral("https://a.example/?u=http://b.example/"),
            QStringLiteral("https://a.example/?u=http://b.example/"));
        // A percent sign followed by two hex digits is taken as an escape already made and is left
        // alone. Escaping it again would give a%2520b, which decodes to the text a%20b and not to
        // a blank.
        row("%20 typed stays", QStringLiteral("https://a.example/a%20b"), QStringLiteral("https://a.example/a%20b"));
        // Decoding first and encoding again would turn %26 into a bare &, and the value would fall
        // apart into two query fields.
        row("%26 typed stays a value", QStringLiteral("https://a.example/?c=%26d"),
            QStringLiteral("https://a.example/?c=%26d"));
        row("%2F and %3D typed stay", QStringLiteral("https://a.example/a%2Fb?k=%3D"),
            QStringLiteral("https://a.example/a%2Fb?k=%3D"));
        // Many servers read a bare + in a query as a blank, so a typed plus has to leave as %2B to
        // arrive as a plus.
        row("plus is escaped", QStringLiteral("https://a.example/?q=a+b"),
            QStringLiteral("https://a.example/?q=a%2Bb"));
        // Escapes are made per UTF-8 byte, not per character: ü is the two bytes C3 BC and so
        // gives two escapes, and the emoji in the next row gives four.
        row("umlaut as UTF-8", QStringLiteral("https://www.example.com/Müller"),
            QStringLiteral("https://www.example.com/M%C3%BCller"));
        row("emoji as UTF-8", QStringLiteral("https://a.example/?e=😀"),
            QStringLiteral("https://a.example/?e=%F0%9F%98%80"));
        // The encoder does not trim, so outer blanks turn into %20. The scheme is still recognised
        // after the leading one and keeps its colon.
        row("blanks around", QStringLiteral(" https://a.example "), QStringLiteral("%20https://a.example%20"));
        row("scheme in capitals", QStringLiteral("HTTPS://A.example/x"), QStringLiteral("HTTPS://A.example/x"));
        // Traced through: the % after 100 is followed by a blank and becomes %25, the blank
        // becomes %20, %zz has no hex digits and becomes %25zz, and %2 at the end is one digit
        // short and becomes %252.
        row("lone percent signs stay escaped", QStringLiteral("100% %zz %2"), QStringLiteral("100%25%20%25zz%20%252"));
        row("%25 typed stays", QStringLiteral("a%25b"), QStringLiteral("a%25b"));
        // DNS knows no percent escapes, so a host beyond ASCII is written in its xn-- form, while
        // the same letters elsewhere in the address are percent-encoded.
        row("host beyond ASCII in its ASCII form", QStringLiteral("https://bücher.example/"),
            QStringLiteral("https://xn--bcher-kva.example/"));
        // The ü occurs in both roles here: in the host it goes into the xn-- form, in the query it
        // becomes %C3%BC. User info and port around the host must survive the conversion.
        row("host beyond ASCII with user info, port and path",
            QStringLiteral("https://user:pw@bücher.example:8080/ä?x=ü#ö"),
            QStringLiteral("https://user:pw@xn--bcher-kva.example:8080/%C3%A4?x=%C3%BC#%C3%B6"));
        // The host may end at the end of the text, or at a question mark as in the next row, and
        // not only at a slash.
        row("host beyond ASCII without a path", QStringLiteral("http://münchen.example"),
            QStringLiteral("http://xn--mnchen-3ya.example"));
        row("host beyond ASCII before a query", QStringLiteral("http://münchen.example?a=b"),
            QStringLiteral("http://xn--mnchen-3ya.example?a=b"));
        // Only the address at the front has its host converted. This one sits inside a query
        // value, so its ü is escaped like other text and its repeated https loses the bare colon.
        row("second host beyond ASCII is text", QStringLiteral("https://a.example/?u=https://bücher.example/"),
            QStringLiteral("https://a.example/?u=https%3A//b%C3%BCcher.example/"));
        // Without a scheme the part before the first slash, question mark or port can still be a
        // host. The row with "Grüße. Bis bald/später" is the counterpart: its part before the
        // slash contains blanks, so it is escaped as plain text.
        row("web address without a scheme, host beyond ASCII", QStringLiteral("bücher.example/ohne schema"),
            QStringLiteral("xn--bcher-kva.example/ohne%20schema"));
        row("without a scheme, port and query", QStringLiteral("münchen.example:8080?a=ä"),
            QStringLiteral("xn--mnchen-3ya.example:8080?a=%C3%A4"));
        row("without a scheme, host alone", QStringLiteral("www.bücher.example"),
            QStringLiteral("www.xn--bcher-kva.example"));
        row("text that names no host stays text", QStringLiteral("Grüße. Bis bald/später"),
            QStringLiteral("Gr%C3%BC%C3%9Fe.%20Bis%20bald/sp%C3%A4ter"));
        // The two halves of a mail address follow different rules: the name before the @ is
        // percent-encoded, the domain after it takes its xn-- form.
        row("mail link keeps its scheme", QStringLiteral("mailto:ä@bücher.example"),
            QStringLiteral("mailto:%C3%A4@xn--bcher-kva.example"));
        row("mail link with fields", QStringLiteral("mailto:info@example.org?subject=Grüße aus Köln&body=a b"),
            QStringLiteral("mailto:info@example.org?subject=Gr%C3%BC%C3%9Fe%20aus%20K%C3%B6ln&body=a%20b"));
        // In a mail link # and & would start a fragment or look like a field separator, so inside
        // a name they become %23 and %26. The comma separates the two addresses and stays, and
        // each domain is converted on its own.
        row("mail link with two addresses", QStringLiteral("MAILTO:a#b@x.example,c&d@bücher.example"),
            QStringLiteral("MAILTO:a%23b@x.example,c%26d@xn--bcher-kva.example"));
        // In a phone number the plus belongs to the country prefix, so it stays here although a
        // web query has it escaped.
        row("phone link keeps its scheme and plus", QStringLiteral("tel:+49 123"), QStringLiteral("tel:+49%20123"));
        row("phone link with a parameter", QStringLiteral("TEL:+49-30-1234;ext=5"),
            QStringLiteral("TEL:+49-30-1234;ext=5"));
        row("place link keeps its commas", QStringLiteral("geo:52.52,13.40;u=35"),
            QStringLiteral("geo:52.52,13.40;u=35"));
        row("message link with a body", QStringLiteral("sms:+49123?body=Grüße aus Köln"),
            QStringLiteral("sms:+49123?body=Gr%C3%BC%C3%9Fe%20aus%20K%C3%B6ln"));
        // Later colons are separators in this kind of name and stay, unlike the colon in a web
        // path.
        row("name with colons", QStringLiteral("urn:isbn:978-3-16"), QStringLiteral("urn:isbn:978-3-16"));
        row("file transfer address like a web one", QStringLiteral("ftp://ich:pw@bücher.example:21/a b"),
            QStringLiteral("ftp://ich:pw@xn--bcher-kva.example:21/a%20b"));
        row("app link with a query", QStringLiteral("whatsapp://send?text=Hallo Welt"),
            QStringLiteral("whatsapp://send?text=Hallo%20Welt"));
        // A web address further on doesn't take over the text: the tel scheme at the front still
        // decides that the plus stays.
        row("other scheme, web address later", QStringLiteral("tel:+49 https://a.example"),
            QStringLiteral("tel:+49%20https://a.example"));
        // A word and a colon look like a scheme, but here a blank follows the colon, so this is a
        // sentence and the colon is escaped. Compare "tel:+49 123", where the blank comes later.
        row("word before a blank is no scheme", QStringLiteral("Achtung: a b"), QStringLiteral("Achtung%3A%20a%20b"));
        row("empty", QString(), QString());
    }
    void encoding()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // Calls the encoding function directly without a window, so a failure here points at the
        // rules and not at the widgets.
        QCOMPARE(UrlEncoding::encode(input), expected);
    }

    // The encoded address means what the typed one meant, and is made of
    // ASCII without blanks.
    void encoderRoundTrip_data() { linkTable(); }
    void encoderRoundTrip()
    {
        QFETCH(QString, link);
        frmWerkzeuge* window = openEncoder();
        window->txtURL->setText(link);
        window->btnEncoder->click();
        const QString encoded = window->txtURLencoded->toPlainText();
        // The window must show just what the encoding function returns, which ties the exact rows
        // of encoding_data to what the user sees.
        QCOMPARE(encoded, UrlEncoding::encode(link));
        QCOMPARE(meaning(encoded.toUtf8()), meaning(link.toUtf8()));
        // The accepted range is 33 to 126: printable ASCII without the blank at 32 and without the
        // delete character at 127.
        for (QChar c : encoded)
            QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(encoded));
        // It still names the same server.
        const QUrl typed(link);
        // The typed link is parsed leniently because it may hold blanks and bare percent signs.
        // The result is parsed strictly, since lenient parsing would quietly repair faults that
        // this test is meant to find.
        const QUrl result(encoded, QUrl::StrictMode);
        QVERIFY2(result.isValid(), qPrintable(result.errorString()));
        QCOMPARE(result.userInfo(), typed.userInfo());
        QCOMPARE(result.host(), typed.host());
        QCOMPARE(result.port(), typed.port());
        QCOMPARE(window->txtURL->text(), link); // the input stays

        // The result leaves through the clipboard and the browser unchanged.
        click(window->canCodierungKopieren);
        QCOMPARE(QGuiApplication::clipboard()->text(), encoded);
        click(window->canShowCodierteURL);
        QCOMPARE(m_platform.opened.size(), 1);
        // QUrl may write an address with its own choice of escapes, so the opened link is compared
        // by its decoded text and not character by character.
        QCOMPARE(meaning(m_platform.opened.constFirst().toEncoded()), meaning(encoded.toUtf8()));
        QVERIFY(m_platform.messages.isEmpty());
    }

    // A host name beyond ASCII stays a host: the result, typed and encoded in the window,
    // is a valid address in ASCII for the same server, and its path means what was typed.
    void internationalHostStaysAHost_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("path");
        QTest::newRow("umlaut") << QStringLiteral("https://bücher.example/") << QStringLiteral("/");
        // QUrl gives host names in lower case, so the capital B doesn't matter in the host
        // comparison, while the path must come back with its capital G.
        QTest::newRow("capital umlaut, port, path")
            << QStringLiteral("https://Bücher.example:8443/Größe ä") << QStringLiteral("/Größe ä");
        QTest::newRow("user info") << QStringLiteral("http://ich@münchen.example/") << QStringLiteral("/");
        // Here the ß has to be kept in the host. Mapped to ss, the name would be plain ASCII,
        // strasse.example, a different host, and the check for xn-- below would fail.
        QTest::newRow("sharp s") << QStringLiteral("https://straße.example/a") << QStringLiteral("/a");
        QTest::newRow("non-Latin script") << QStringLiteral("https://пример.example/?q=1") << QStringLiteral("/");
    }
    void internationalHostStaysAHost()
    {
        QFETCH(QString, link);
        QFETCH(QString, path);
        frmWerkzeuge* window = openEncoder();
        typeText(window->txtURL, link);
        // Confirms that the simulated typing arrived complete. Otherwise a key lost on the way
        // would look like an encoding error.
        QCOMPARE(window->txtURL->text(), link);
        click(window->btnEncoder);
        const QString encoded = window->txtURLencoded->toPlainText();
        for (QChar c : encoded)
            QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(encoded));
        const QUrl typed(link);
        const QUrl result(encoded, QUrl::StrictMode);
        QVERIFY2(result.isValid(), qPrintable(result.errorString()));
        // EncodeUnicode gives both hosts in their ASCII form, so the comparison doesn't depend on
        // how QUrl displays such names. The next check then makes sure that this form is really an
        // xn-- name.
        QCOMPARE(result.host(QUrl::EncodeUnicode), typed.host(QUrl::EncodeUnicode));
        QVERIFY2(result.host(QUrl::EncodeUnicode).startsWith(QLatin1String("xn--")), qPrintable(encoded));
        QCOMPARE(result.userInfo(), typed.userInfo());
        QCOMPARE(result.port(), typed.port());
        // QUrl returns the path decoded by default, so %C3%A4 comes back as ä and can be compared
        // with what was typed.
        QCOMPARE(result.path(), path);
    }

    // A mail link typed in the window stays a link that the program opens, its domain a host.
    void mailLinkStaysALink()
    {
        frmWerkzeuge* window = openEncoder();
        typeText(window->txtURL, QStringLiteral("mailto:ä@bücher.example"));
        click(window->btnEncoder);
        const QString encoded = window->txtURLencoded->toPlainText();
        for (QChar c : encoded)
            QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(encoded));
        const QUrl result(encoded, QUrl::StrictMode);
        QVERIFY2(result.isValid(), qPrintable(result.errorString()));
        QCOMPARE(result.scheme(), QStringLiteral("mailto"));
        // For a mail link QUrl has no host and treats the whole address as path. The ä is
        // therefore decoded again, while the domain stays in its xn-- form.
        QCOMPARE(result.path(), QStringLiteral("ä@xn--bcher-kva.example"));
        // The scheme list named Web lets mail links pass. The browser buttons of the two windows
        // are stricter and refuse them, see onlyWebPagesAreOpened.
        QVERIFY(Platform::linkAllowed(result, Platform::LinkSchemes::Web));
    }

    // Every scheme typed in the window stays as typed: the result is a valid link of that
    // scheme, in ASCII without blanks, and means what was typed.
    void everySchemeStaysALink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("phone") << QStringLiteral("tel:+49 123") << QStringLiteral("tel");
        QTest::newRow("message") << QStringLiteral("sms:+49 123,+49 456?body=Bis gleich") << QStringLiteral("sms");
        QTest::newRow("place") << QStringLiteral("geo:52.52,13.40") << QStringLiteral("geo");
        QTest::newRow("file transfer") << QStringLiteral("ftp://münchen.example/Größe") << QStringLiteral("ftp");
        // The expected scheme is in lower case because QUrl reports it that way. The capital T is
        // checked on the text itself, before parsing.
        QTest::newRow("scheme in capitals") << QStringLiteral("Tel:+49 (0)30 1234") << QStringLiteral("tel");
    }
    void everySchemeStaysALink()
    {
        QFETCH(QString, link);
        QFETCH(QString, scheme);
        frmWerkzeuge* window = openEncoder();
        typeText(window->txtURL, link);
        click(window->btnEncoder);
        const QString encoded = window->txtURLencoded->toPlainText();
        for (QChar c : encoded)
            QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(encoded));
        // The extra character is the colon: for tel the first four characters are compared, so
        // "Tel:" must come out as typed and not as "tel:" or "Tel%3A".
        QVERIFY2(encoded.startsWith(link.left(scheme.size() + 1)), qPrintable(encoded));
        const QUrl result(encoded, QUrl::StrictMode);
        QVERIFY2(result.isValid(), qPrintable(result.errorString()));
        QCOMPARE(result.scheme(), scheme);
        // Phone, message and place links have no host, so both sides are empty there. The
        // comparison carries weight for the ftp row, whose umlaut host is converted.
        QCOMPARE(result.host(QUrl::EncodeUnicode), QUrl(link).host(QUrl::EncodeUnicode));
        QCOMPARE(result.path(), QUrl(link).path());
        QCOMPARE(result.query(QUrl::FullyDecoded), QUrl(link).query(QUrl::FullyDecoded));
    }

    void dialogRoundTrip_data() { linkTable(); }
    void dialogRoundTrip()
    {
        QFETCH(QString, link);
        frmShorterURL* dialog = openDialog(link);
        QCOMPARE(dialog->txtURL->text(), link);
        click(dialog->canShow);
        QCOMPARE(m_platform.opened.size(), 1);
        // None of the shared links has outer blanks, so trimming changes nothing for them. It
        // states the rule that the "blanks around" row of onlyWebPagesAreOpened puts to use.
        QCOMPARE(meaning(m_platform.opened.constFirst().toEncoded()), meaning(link.trimmed().toUtf8()));
        QVERIFY(dialog->isVisible()); // trying the link leaves the dialog open

        // The spy and the guarded pointer must exist before the click, because applying emits the
        // signal and closes the dialog in one go.
        QSignalSpy applied(dialog, &frmShorterURL::Applied);
        QPointer<frmShorterURL> watch(dialog);
        dialog->Button2->click();
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.constFirst().constFirst().toString(), link); // not trimmed, not cut
        QVERIFY(gone(watch));
    }

    // --- the texts in both languages ---

    void captions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        // An empty control name stands for the window itself, and what selects the property to
        // read. The printf-style row name joins the three parts, so a failing caption can be found
        // by name.
        const auto row = [](const char* window, const char* control, const char* what, const QString& german,
                            const QString& english) {
            QTest::addRow("%s %s %s", window, control, what)
                << QString::fromLatin1(window) << QString::fromLatin1(control) << QString::fromLatin1(what) << german
                << english;
        };
        row("frmShorterURL", "", "title", QStringLiteral("URL einfügen / bearbeiten"),
            QStringLiteral("Insert / edit URL"));
        row("frmShorterURL", "Label1", "text", QStringLiteral("Neue URL eingeben oder bestehende URL bearbeiten."),
            QStringLiteral("Enter a new URL or edit an existing URL."));
        row("frmShorterURL", "Button1", "text", QStringLiteral("Abbrechen"), QStringLiteral("Cancel"));
        row("frmShorterURL", "Button2", "text", QStringLiteral("Übernehmen"), QStringLiteral("Apply"));
        row("frmShorterURL", "canShow", "tooltip", QStringLiteral("URL/Link im Browser öffnen."),
            QStringLiteral("Open URL/link in browser."));

        row("frmWerkzeuge", "", "title", QStringLiteral("Werkzeuge: URL-Encoder"),
            QStringLiteral("Tools: URL Encoder"));
        row("frmWerkzeuge", "lblHeaderTitel", "text", QStringLiteral("URL-Encoder"), QStringLiteral("URL Encoder"));
        const QString example = QStringLiteral("https://www.example.com/mein bereich");
        // Captions are compared character by character. The German text holds a narrow no-break
        // space in its abbreviation and an en dash, while the English one has a plain hyphen, so
        // an edit that normalises them fails here.
        row("frmWerkzeuge", "lblBeschreibungURLencoder", "text",
            QStringLiteral("Fügen Sie hier eine Internetadresse (URL) ein, zum Beispiel: ") + example
                + QStringLiteral("\n\nDer URL-Encoder prüft Ihre Eingabe auf ungültige oder problematische Zeichen "
                                 "(z.\u202FB. Leerzeichen) und ersetzt diese automatisch durch technisch korrekte "
                                 "Zeichen. So stellen Sie sicher, dass Ihre URL auf allen Geräten und in allen "
                                 "Browsern richtig funktioniert \u2013 besonders hilfreich bei langen oder komplexen "
                                 "Webadressen."),
            QStringLiteral("Insert an Internet address (URL) here, for example: ") + example
                + QStringLiteral("\n\nThe URL encoder checks your input for invalid or problematic characters (e.g. "
                                 "spaces) and automatically replaces them with technically correct characters. This "
                                 "ensures that your URL works correctly on all devices and in all browsers - "
                                 "particularly helpful for long or complex web addresses."));
        row("frmWerkzeuge", "txtURL", "cue", QStringLiteral("Fügen Sie hier eine URL ein..."),
            QStringLiteral("Insert a URL here..."));
        row("frmWerkzeuge", "Label1", "text", QStringLiteral("Hier erscheint die gültige URL:"),
            QStringLiteral("The valid URL appears here:"));
        row("frmWerkzeuge", "Button1", "text", QStringLiteral("Übernehmen"), QStringLiteral("Apply"));
        row("frmWerkzeuge", "Button2", "text", QStringLiteral("Abbrechen"), QStringLiteral("Cancel"));
        row("frmWerkzeuge", "lblHeaderText", "text",
            QStringLiteral("Ein URL-Encoder überprüft eine Webadresse auf ungültige Zeichen. Diese werden automatisch "
                           "durch sichere, standardisierte Zeichen ersetzt, um eine fehlerfreie Übertragung zu "
                           "gewährleisten."),
            QStringLiteral("A URL encoder checks a web address for invalid characters. These are automatically "
                           "replaced with safe, standardized characters to ensure error-free transmission."));
        // This caption is the same in both languages, so the row checks that a language switch
        // leaves it alone.
        row("frmWerkzeuge", "btnEncoder", "text", QStringLiteral("Encoden"), QStringLiteral("Encoden"));
        row("frmWerkzeuge", "canShowCodierteURL", "tooltip", QStringLiteral("Gültige URL im Browser öffnen."),
            QStringLiteral("Open a valid URL in the browser."));
        row("frmWerkzeuge", "canHelpURLencoder", "tooltip", QStringLiteral("Hilfe zum URL-Encoder."),
            QStringLiteral("Help for URL-Encoder."));
        row("frmWerkzeuge", "canEinfURL", "tooltip", QStringLiteral("Link aus der Zwischenablage einfügen."),
            QStringLiteral("Paste link from the clipboard."));
        row("frmWerkzeuge", "canCodierungKopieren", "tooltip",
            QStringLiteral("Die gültige URL wird an die Zwischenablage übergeben."),
            QStringLiteral("The valid URL is transferred to the clipboard."));
    }
    void captions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, what);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // Reads the caption from the live window on each call, so the same lambda serves before
        // and after a language switch. The "cue" rows must name a line edit, and "text" rows must
        // name a label or a button, because the casts for line edit and button are unchecked.
        const auto read = [&](QWidget* w) -> QString {
            QWidget* target = control.isEmpty() ? w : w->findChild<QWidget*>(control);
            // A control that can't be found yields a text that matches no caption, so the row
            // fails with a readable message instead of crashing.
            if (!target)
                return QStringLiteral("<no control>");
            if (what == QLatin1String("title"))
                return target->windowTitle();
            if (what == QLatin1String("tooltip"))
                return target->toolTip();
            if (what == QLatin1String("cue"))
                return static_cast<QLineEdit*>(target)->placeholderText();
            if (auto* label = qobject_cast<QLabel*>(target))
                return label->text();
            return static_cast<QAbstractButton*>(target)->text();
        };
        const auto open = [&]() -> QWidget* {
            if (window == QLatin1String("frmShorterURL"))
                return openDialog();
            return openEncoder();
        };

        // A window opened in German follows the switches while it is open.
        QPointer<QWidget> w = open();
        QCOMPARE(read(w), german);
        // The switch must reach windows that are already open. Going back to German afterwards
        // shows that it works in both directions.
        QVERIFY(Language::apply(QStringLiteral("EN")));
        QCOMPARE(read(w), english);
        QVERIFY(Language::apply(QStringLiteral("DE")));
        QCOMPARE(read(w), german);
        w->close();
        // The window has to be gone before the second half. The accessor returns an open window
        // again, and then the old one would be checked and not one that starts in English.
        QVERIFY(gone(w));

        // A window opened in English starts in English.
        QVERIFY(Language::apply(QStringLiteral("EN")));
        w = open();
        QCOMPARE(read(w), english);
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "DE";
        QTest::newRow("English") << "EN";
    }
    void captionsFit()
    {
        QFETCH(QString, language);
        QVERIFY(Language::apply(language));
        QWidget* dialog = openDialog();
        QWidget* encoder = openEncoder();
        // windowMisfits answers with text, empty when the captions fit. Comparing with an empty
        // string prints that text when the check fails, which a plain true or false would not.
        QCOMPARE(CaptionFit::windowMisfits(dialog), QString());
        QCOMPARE(CaptionFit::windowMisfits(encoder), QString());
    }

    // --- the URL edit dialog ---

    void dialogIsOneModalWindow()
    {
        frmShorterURL* dialog = openDialog(QStringLiteral("https://example.com"));
        // showModal returned at once: no nested event loop.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        // Asking again while the dialog is open must give the same object and not a second dialog.
        QCOMPARE(frmShorterURL::instance(), dialog);
        QCOMPARE(dialog->size(), QSize(492, 126));
        // Equal minimum and maximum mean that the user can't resize the dialog.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        saveScreenshot(*dialog, QStringLiteral("url_edit_dialog"));
    }

    void dialogClosesWithoutApplying_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Abbrechen") << "cancel";
        QTest::newRow("Esc in the field") << "esc field";
        QTest::newRow("Esc in the window") << "esc window";
        QTest::newRow("close box") << "close";
    }
    void dialogClosesWithoutApplying()
    {
        QFETCH(QString, how);
        // The guarded pointer is needed here since the dialog is deleted in the middle of the
        // test.
        QPointer<frmShorterURL> dialog = openDialog(QStringLiteral("https://example.com/alt"));
        QSignalSpy applied(dialog.data(), &frmShorterURL::Applied);
        // The text is changed first, so there is an edit to discard. Each way out must drop it
        // without emitting Applied.
        dialog->txtURL->setText(QStringLiteral("https://example.com/neu"));
        if (how == QLatin1String("cancel"))
            dialog->Button1->click();
        else if (how == QLatin1String("esc field"))
            pressKey(dialog->txtURL, Qt::Key_Escape);
        else if (how == QLatin1String("esc window"))
            pressKey(dialog, Qt::Key_Escape);
        else
            dialog->close();
        QVERIFY(gone(dialog));
        // Counted after the deletion, so a signal sent late, while the dialog is being torn down,
        // would be caught as well. The spy outlives the object it watches.
        QCOMPARE(applied.size(), 0);
        // The next opening is a new dialog that holds what its opener puts there.
        frmShorterURL* again = openDialog(QStringLiteral("https://example.com/alt"));
        QCOMPARE(again->txtURL->text(), QStringLiteral("https://example.com/alt"));
    }

    void dialogReturnNeitherAppliesNorCloses()
    {
        frmShorterURL* dialog = openDialog(QStringLiteral("https://example.com"));
        QSignalSpy applied(dialog, &frmShorterURL::Applied);
        pressKey(dialog->txtURL, Qt::Key_Return);
        // Key_Return is the main key and Key_Enter the one on the number pad. Dialogs commonly
        // pass either on to a default button, which must not happen here.
        pressKey(dialog->txtURL, Qt::Key_Enter);
        QVERIFY(dialog->isVisible());
        QCOMPARE(applied.size(), 0);
    }

    void dialogAppliesAnyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks kept") << QStringLiteral("  https://example.com  ");
        QTest::newRow("no link at all") << QStringLiteral("kein Link");
        QTest::newRow("longer than 55 characters")
            << QStringLiteral("https://www.example.com/ein/sehr/langer/pfad/der/nicht/abgekuerzt/wird");
    }
    void dialogAppliesAnyText()
    {
        QFETCH(QString, text);
        frmShorterURL* dialog = openDialog(QStringLiteral("https://example.com/alt"));
        QSignalSpy applied(dialog, &frmShorterURL::Applied);
        // The field starts with another address, so the "empty" row shows that clearing a link is
        // applied as an empty text and not ignored.
        dialog->txtURL->setText(text);
        dialog->Button2->click();
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.constFirst().constFirst().toString(), text);
    }

    // Only web pages go to the browser; anything else is refused with a message.
    void onlyWebPagesAreOpened_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << QStringLiteral("https://example.com/a") << true;
        QTest::newRow("http") << QStringLiteral("http://example.com/a") << true;
        QTest::newRow("blanks around") << QStringLiteral("  https://example.com/a  ") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("mail") << QStringLiteral("mailto:someone@example.com") << false;
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << false;
        // The scheme isn't guessed: a bare www address is refused, although the encoder does treat
        // such text as a host.
        QTest::newRow("no scheme") << QStringLiteral("www.example.com") << false;
    }
    void onlyWebPagesAreOpened()
    {
        QFETCH(QString, text);
        QFETCH(bool, opened);
        frmShorterURL* dialog = openDialog(text);
        click(dialog->canShow);
        frmWerkzeuge* encoder = openEncoder();
        encoder->txtURLencoded->setPlainText(text); // typed by hand into the result
        click(encoder->canShowCodierteURL);
        // The same text goes through both windows, so the counts come in pairs: two opened links
        // and no message, or no link and two messages.
        QCOMPARE(m_platform.opened.size(), opened ? 2 : 0);
        QCOMPARE(m_platform.messages.size(), opened ? 0 : 2);
        QVERIFY(dialog->isVisible());
        QVERIFY(encoder->isVisible());
    }

    // --- the URL encoder window ---

    void encoderOpensFresh()
    {
        QPointer<frmWerkzeuge> window = openEncoder();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(window->size(), QSize(720, 440));
        QVERIFY(window->txtURL->text().isEmpty());
        QVERIFY(window->txtURLencoded->toPlainText().isEmpty());
        // With nothing typed there is nothing to encode or to apply, so both buttons start
        // disabled.
        QVERIFY(!window->btnEncoder->isEnabled());
        QVERIFY(!window->Button1->isEnabled());
        QCOMPARE(window->PagePanel1->SelectedPanelIndex(), 0);
        QCOMPARE(window->PagePanel1->PanelCount(), 2);
        QCOMPARE(frmWerkzeuge::instance(), window.data());
        saveScreenshot(*window, QStringLiteral("url_encoder"));

        // Leaves text in both fields before closing. If the window were hidden and reused instead
        // of deleted, the new opening would show it again.
        window->txtURL->setText(QStringLiteral("https://example.com"));
        window->btnEncoder->click();
        window->close();
        QVERIFY(gone(window));
        window = openEncoder();
        QVERIFY(window->txtURL->text().isEmpty());
        QVERIFY(window->txtURLencoded->toPlainText().isEmpty());
    }

    void encodeButtonWantsAVisibleCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blanks") << QStringLiteral("   ") << false;
        QTest::newRow("tab and line end") << QStringLiteral("\t\n") << false;
        QTest::newRow("one character") << QStringLiteral("  a ") << true;
    }
    void encodeButtonWantsAVisibleCharacter()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        frmWerkzeuge* window = openEncoder();
        // Fills the field first so that the button is enabled and the next call is a real change.
        // A line edit sends no change signal when it is given the text it already holds, so the
        // "empty" row would otherwise test nothing but the initial state.
        window->txtURL->setText(QStringLiteral("x"));
        window->txtURL->setText(text);
        QCOMPARE(window->btnEncoder->isEnabled(), enabled);
    }

    void pasteTakesTheClipboard_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("a link") << QStringLiteral("https://example.com/aus der Zwischenablage");
        QTest::newRow("no text") << QString();
    }
    void pasteTakesTheClipboard()
    {
        QFETCH(QString, clipboard);
        frmWerkzeuge* window = openEncoder();
        window->txtURL->setText(QStringLiteral("vorher"));
        // An empty row clears the clipboard altogether, so the control meets a clipboard without
        // text and not one that holds an empty string.
        if (clipboard.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(clipboard);
        click(window->canEinfURL);
        // The old text is replaced and not added to, even when the clipboard has nothing to offer
        // and the field ends up empty.
        QCOMPARE(window->txtURL->text(), clipboard);
        QCOMPARE(window->txtURL->cursorPosition(), clipboard.size());
        QCOMPARE(window->btnEncoder->isEnabled(), !clipboard.isEmpty());
        // The sound is expected for both rows, so it belongs to the click and doesn't depend on
        // whether a text was found.
        QCOMPARE(m_platform.sounds, QStringList{QStringLiteral("vlnr_slowswoosh.mp3")});
    }

    void copyConfirmsWithAToast_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("fullWidth");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("German, 300 wide") << "DE" << false << QStringLiteral("Zwischenablage")
                                          << QStringLiteral("Die gültige URL wurde an die Zwischenablage übergeben.");
        QTest::newRow("English, full width") << "EN" << true << QStringLiteral("Clipboard")
                                             << QStringLiteral("The valid URL was transferred to the clipboard.");
    }
    void copyConfirmsWithAToast()
    {
        QFETCH(QString, language);
        QFETCH(bool, fullWidth);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QVERIFY(Language::apply(language));
        App::instance()->settNotifiFull = fullWidth;
        frmWerkzeuge* window = openEncoder();
        // Written into the result field without encoding. The copy must take what the field shows,
        // so a correction made by hand counts and is not encoded again.
        window->txtURLencoded->setPlainText(QStringLiteral("von Hand getippt"));
        click(window->canCodierungKopieren);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("von Hand getippt"));
        QCOMPARE(m_platform.sounds, QStringList{QStringLiteral("notification-1.mp3")});
        const QList<QFrame*> notes = window->NotificationProvider1->Notes();
        QCOMPARE(notes.size(), 1);
        QFrame* note = notes.constFirst();
        QCOMPARE(note->property("notifyType").toInt(), int(ToastControl::Success));
        QCOMPARE(toastText(note, "Title"), title);
        QCOMPARE(toastText(note, "Message"), message);
        // In full width the note leaves its left margin free on the right as well: in a window 720
        // wide, a note at x = 10 would be 700 wide. Otherwise its width is fixed at 300.
        QCOMPARE(note->width(), fullWidth ? window->width() - 2 * note->x() : 300);
        QVERIFY(note->x() < window->width() / 2); // bottom left
        QVERIFY(note->y() > window->height() / 2);
    }

    // An empty result leaves the clipboard alone and claims no success.
    void copyOfNothingCopiesNothing_data()
    {
        QTest::addColumn<QString>("result");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("  \n ");
    }
    void copyOfNothingCopiesNothing()
    {
        QFETCH(QString, result);
        frmWerkzeuge* window = openEncoder();
        window->txtURLencoded->setPlainText(result);
        click(window->canCodierungKopieren);
        // This is the text that init put there, so the copy has not overwritten it with blanks.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clipboard before"));
        QVERIFY(m_platform.sounds.isEmpty());
        const QList<QFrame*> notes = window->NotificationProvider1->Notes();
        QCOMPARE(notes.size(), 1);
        // The user still gets a note, but of the information kind and without the sound that goes
        // with a copy.
        QCOMPARE(notes.constFirst()->property("notifyType").toInt(), int(ToastControl::Information));
    }

    void helpOpensItsPage()
    {
        frmWerkzeuge* window = openEncoder();
        click(window->canHelpURLencoder);
        QCOMPARE(m_platform.opened.size(), 1);
        // A window opened without settings must fall back to the default address of the service
        // entry.
        QCOMPARE(m_platform.opened.constFirst().toString(),
                 QString::fromLatin1(ServiceAddresses::UrlEncoderHelpURL.defaultValue));
        window->close();

        // The address is a setting.
        RaziduzoSettings store(QStringLiteral("url-test-settings.xml"));
        store.AlwaysSave = false;
        // Stored under the same key that the window looks up, with a value that differs from the
        // default so the two can't be confused.
        store.SetValue(QString::fromLatin1(ServiceAddresses::UrlEncoderHelpURL.key),
                       QStringLiteral("http://127.0.0.1:9/hilfe"));
        // Removes the window closed above. Otherwise the accessor could hand it out again, and it
        // was opened without this store.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = openEncoder(&store);
        click(window->canHelpURLencoder);
        // The record isn't cleared within a test, so the first help page still counts and the new
        // one is the last entry.
        QCOMPARE(m_platform.opened.size(), 2);
        QCOMPARE(m_platform.opened.constLast(), QUrl(QStringLiteral("http://127.0.0.1:9/hilfe")));
        window->close();
    }

    void encoderClosesBy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Abbrechen") << "cancel";
        QTest::newRow("Esc in the URL field") << "esc url";
        QTest::newRow("Esc in the result") << "esc result";
        QTest::newRow("Esc in the window") << "esc window";
    }
    void encoderClosesBy()
    {
        QFETCH(QString, how);
        QPointer<frmWerkzeuge> window = openEncoder();
        if (how == QLatin1String("cancel"))
            window->Button2->click();
        else if (how == QLatin1String("esc url"))
            pressKey(window->txtURL, Qt::Key_Escape);
        else if (how == QLatin1String("esc result"))
            pressKey(window->txtURLencoded, Qt::Key_Escape);
        else
            pressKey(window, Qt::Key_Escape);
        // Closing isn't enough, the window must also be deleted, since encoderOpensFresh relies on
        // the next opening being a new one. The multi-line result field gets a row of its own
        // because it is a different kind of widget with its own key handling.
        QVERIFY(gone(window));
    }

    // The tools menu reaches the window by name.
    void commandOpensTheEncoder()
    {
        QVERIFY(App::OpenWindow(QStringLiteral("frmWerkzeuge")));
        // The accessor returns the window that the command has just opened. The visibility check
        // proves that, since this test never shows the window itself.
        QPointer<frmWerkzeuge> window = frmWerkzeuge::instance();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), window.data());
    }
};

// Supplies the program's entry point for this test class. The class is declared in a .cpp, so the
// output of moc has to be included after it, as the next line does, or its meta-object would be
// missing at link time.
VELTRANO_TEST_MAIN(TestUrl)
#include "tst_url.moc"
