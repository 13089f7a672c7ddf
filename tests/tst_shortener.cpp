// The link shortener against a service on this machine: the request carries the link whole
// as one percent-encoded value; only a 2xx answer that is one web address becomes the short
// URL, every other answer, a silent service and a missing service end with a message and
// let the user try again; the short URL goes back into the link field; the window's header,
// hover help, result actions and privacy notice.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QUrlQuery>

#include "app/App.h"
#include "app/Language.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "support/CaptionFit.h"
#include "support/LocalHttpServer.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "support/WidgetTestKit.h"
#include "support/WindowControls.h"
#include "tools/url/ShortenerService.h"
#include "tools/url/frmShorter.h"
#include "tools/url/frmShorterURL.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/LinkLabel.h"

// QTest data columns carry values in a QVariant, so the type needs this declaration before
// serviceAnswers_data can add an HttpAnswer column and QFETCH can read it back. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(HttpAnswer)

namespace {

// Plain letters and digits look the same before and after percent-encoding, so the tests can
// compare this value byte for byte in a request and search for it in log lines.
const QString kToken = QStringLiteral("a1b2c3d4e5");
// This is the German wording. Comparisons with it hold because init() switches to German before
// each test row; the English row of languages() spells out its own text.
const QString kPlaceholder = QStringLiteral("--- Noch nicht gekürzt! ---");

// A press and release of the button over the middle of the control, as the user clicks.
void clickOn(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    // The event goes to the native window at the control's mapped centre, not to the control
    // itself. Qt then picks whatever lies on top at that point, so a toast covering a button would
    // swallow the click and the test would notice. The window must have been shown, since there is
    // no window handle before that.
    QWidget* top = control->window();
    QTest::mouseClick(top->windowHandle(), button, {}, control->mapTo(top, control->rect().center()));
}

// The toasts of the window, each as "title: message".
QStringList toasts(frmShorter* window)
{
    QStringList shown;
    for (QFrame* note : window->NotificationProvider1->Notes())
        shown << note->findChild<QLabel*>(QStringLiteral("Title"))->text() + QStringLiteral(": ")
                     + note->findChild<QLabel*>(QStringLiteral("Message"))->text();
    return shown;
}

// A Qt message handler is a plain function pointer and cannot capture the test object, so the
// collected lines need a global. tokenNeverLogged() clears it before each use.
QStringList g_logged;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_logged << text;
}

} // namespace

// Each test row gets its own server, recorded calls and shortener window, while the main window,
// its settings, the language and the timeout are shared by the whole program. init() and cleanup()
// therefore set the shared values again, and a test may change them without restoring them itself.
class TestShortener : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // It is replaced in init() for every row, so the list of requests starts empty and a count
    // such as 1 refers to the current row alone.
    std::unique_ptr<LocalHttpServer> m_server;
    // The pointer turns null once the window object is deleted. Tests wait for that as proof that
    // closing has really finished, not merely that the window is hidden.
    QPointer<frmShorter> m_window;
    // Filled by the callback that open() passes in. takeOverIntoTheLinkField() opens the window
    // through the program instead and so checks the link field, not this list.
    QStringList m_takenOver;
    // Pairs of address and note, in the order the save icon handed them on.
    QList<QPair<QString, QString>> m_saved;

    RaziduzoSettings* settings() { return Window1::instance()->mySettings; }
    void setSetting(const char* key, const QString& value) { settings()->SetValue(QString::fromLatin1(key), value); }

    // Returns null when the window does not appear in time, which is why callers wrap the call in
    // QVERIFY. m_window is set before the wait, so cleanup() still closes a window that failed to
    // show up.
    frmShorter* open(const QString& link)
    {
        ShortenerInput input;
        input.link = link;
        input.settings = settings();
        input.takeOver = [this](const QString& url) { m_takenOver << url; };
        input.saveToLinkList = [this](const QString& url, const QString& note) { m_saved << qMakePair(url, note); };
        m_window = frmShorter::instance(input);
        // This has to return while the window is still open: the wait for exposure and all later
        // clicks run after it in the same function.
        m_window->showModal();
        if (!QTest::qWaitForWindowExposed(m_window))
            return nullptr;
        return m_window;
    }
    // Presses "Kürzen" and waits until the request is over.
    bool shorten()
    {
        // The click starts the request synchronously, as serviceAnswers() checks, so the wait
        // cannot end before the request has begun. True means that the request is over, not that
        // it succeeded. If the click sends nothing, the wait ends at once with true.
        clickOn(m_window->Button3);
        return QTest::qWaitFor([this] { return !m_window->sending(); }, 20000);
    }

private slots:
    void initTestCase()
    {
        // The platform object records opened addresses, messages and dialogs, so the tests can
        // inspect them. It must be installed before the main window is first created in the next
        // line's call.
        Platform::setInstance(&m_platform);
        Window1::instance()->Timer1->stop();
    }

    // The platform object is a member of this test, so the global pointer is withdrawn before the
    // member is destroyed.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // The server comes first because its address, including the port, is known only once it
        // exists, and the setting below needs that address.
        m_server = std::make_unique<LocalHttpServer>();
        setSetting("settShortenerBaseURL", m_server->base());
        setSetting("settShortenerSignature", kToken);
        useLanguage(QStringLiteral("DE"));
        App::instance()->settNotifiFull = false;
        // Assigning a fresh object empties the recorded calls but keeps the member's address, so
        // the pointer installed in initTestCase() stays valid.
        m_platform = TestPlatform();
        m_takenOver.clear();
        m_saved.clear();
    }

    void cleanup()
    {
        // A test may have closed the window already, in which case the pointer is null and there
        // is nothing to close.
        if (m_window)
            m_window->close();
        // Deletion takes place in the event loop, so the check has to be repeated while events are
        // processed. Waiting here keeps one row's window from reaching into the next row.
        QTRY_VERIFY(m_window.isNull());
        // An edit dialog a failed test left open.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* edit = qobject_cast<frmShorterURL*>(top); edit && edit->isVisible())
                edit->close();
        }
        // The server goes after the window, so no request is still running against it when it
        // disappears.
        m_server.reset();
        // The timeout is static and outlives the window. serviceAnswers() lowers it to 400, and
        // without this line later tests would run with that short limit.
        frmShorter::TimeoutMs = 60000;
        Language::apply(QStringLiteral("DE"));
    }

    // --- the request ---

    // Characters that separate parameters reach the service inside the one value of `url`;
    // the other three parameters keep their values and their order.
    void linkTravelsWhole_data()
    {
        QTest::addColumn<QString>("link");
        // Sent unencoded, this link would add a fifth parameter: "b=2" would be cut off at the
        // ampersand. Encoded, its "&" becomes "%26" and the query still splits into four parts.
        QTest::newRow("ampersand and equals") << QStringLiteral("https://example.com/?a=1&b=2");
        // A bare "#" would start the URL fragment, which is never sent to a server, so everything
        // from "#teil" on would be lost.
        QTest::newRow("number sign") << QStringLiteral("https://example.com/seite#teil&format=json");
        // The decoder used in the check leaves "+" as it is. A blank written as "+" would thus
        // come back as "a+b+c" and fail, so the blank has to travel as "%20" and the plus stays
        // distinguishable.
        QTest::newRow("plus and blank") << QStringLiteral("https://example.com/suche?q=a+b c");
        // The link already contains "%26" and a lone percent sign. The percent signs themselves
        // must be encoded, giving "%2526", so that decoding once yields "%26" again and not "&".
        // The capitals of the scheme must survive too.
        QTest::newRow("umlauts and percent") << QStringLiteral("HTTPS://example.com/Grüße?rabatt=10%&x=%26");
    }
    void linkTravelsWhole()
    {
        QFETCH(QString, link);
        m_server->route("*", HttpAnswer{200, "https://s.example/x"});
        QVERIFY(open(link));
        QVERIFY(shorten());
        // The exact count makes first() below valid and also rules out a second request for the
        // same click.
        QCOMPARE(m_server->requested.size(), 1);
        const QByteArray path = m_server->requested.first();
        QVERIFY2(path.startsWith("/st/yourls-api.php?"), path.constData());
        // Splitting at the raw ampersand before decoding is what tells separators from ampersands
        // that belong to the link.
        const QList<QByteArray> pairs = path.mid(path.indexOf('?') + 1).split('&');
        QCOMPARE(pairs.size(), 4);
        QCOMPARE(pairs[0], QByteArray("signature=") + kToken.toLatin1());
        QCOMPARE(pairs[1], QByteArray("action=shorturl"));
        QVERIFY(pairs[2].startsWith("url="));
        // mid(4) drops "url=". The value is decoded exactly once, so a link encoded twice would
        // not match.
        QCOMPARE(QUrl::fromPercentEncoding(pairs[2].mid(4)), link);
        QCOMPARE(pairs[3], QByteArray("format=message"));
    }

    // --- the answers ---

    void answerEvaluation_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The outcome travels as an int because the enum would need its own metatype declaration
        // to be a column. The rows need neither a window nor a server, since evaluate() is static
        // and takes just status and body.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("shortUrl");
        using O = ShortenerService::Reply::Outcome;
        QTest::newRow("short URL") << 200 << QByteArray("https://s.example/abc") << int(O::Shortened)
                                   << "https://s.example/abc";
        QTest::newRow("with line end") << 200 << QByteArray("http://s.example/abc\r\n") << int(O::Shortened)
                                       << "http://s.example/abc";
        // Any 2xx status may carry the result, not just 200, and blanks around the address are
        // trimmed away.
        QTest::newRow("created") << 201 << QByteArray(" https://s.example/q ") << int(O::Shortened)
                                 << "https://s.example/q";
        // The body is a perfectly good address, so this row shows that the status is decisive and
        // that no short URL is reported with a bad one.
        QTest::newRow("not found") << 404 << QByteArray("https://s.example/abc") << int(O::BadStatus) << "";
        QTest::newRow("error text") << 200 << QByteArray("Please log in") << int(O::NotUrl) << "";
        // Trimming works at the ends alone. The line break between the two addresses remains and
        // makes the whole body invalid, instead of the first address being taken.
        QTest::newRow("two addresses") << 200 << QByteArray("https://a.example/1\nhttps://b.example/2")
                                       << int(O::NotUrl) << "";
        QTest::newRow("blank inside") << 200 << QByteArray("https://s.example/a b") << int(O::NotUrl) << "";
        QTest::newRow("script") << 200 << QByteArray("javascript:alert(1)") << int(O::NotUrl) << "";
        QTest::newRow("file") << 200 << QByteArray("file:///etc/passwd") << int(O::NotUrl) << "";
        // With three slashes the host part is empty, so a correct scheme alone is not enough.
        QTest::newRow("no host") << 200 << QByteArray("https:///abc") << int(O::NotUrl) << "";
        // After trimming nothing is left, which counts as an empty answer and not as a wrong
        // address.
        QTest::newRow("blanks only") << 200 << QByteArray(" \r\n\t") << int(O::Empty) << "";
        // The length 4 is given explicitly because the third byte is zero; without it the array
        // would end after two bytes and the row would test less than it shows.
        QTest::newRow("binary") << 200 << QByteArray("\xff\xfe\x00h", 4) << int(O::NotUrl) << "";
        QTest::newRow("too large") << 200 << QByteArray(3000, 'h') << int(O::TooLarge) << "";
    }
    void answerEvaluation()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        QFETCH(QString, shortUrl);
        // The short URL is compared in the failing rows as well, where it must be empty, so a
        // caller cannot pick up a rejected body by mistake.
        const ShortenerService::Reply reply = ShortenerService::evaluate(status, body);
        QCOMPARE(int(reply.outcome), outcome);
        QCOMPARE(reply.shortUrl, shortUrl);
    }

    // What the user sees after each kind of answer: the short URL and "Übernehmen", or an
    // error toast with "Kürzen" ready again and the placeholder still in place.
    void serviceAnswers_data()
    {
        QTest::addColumn<HttpAnswer>("answer");
        QTest::addColumn<QString>("shown"); // lblShort afterwards
        QTest::addColumn<QString>("toast"); // part of the one toast; empty: none
        QTest::newRow("short URL") << HttpAnswer{200, "https://s.example/Ab3\n"} << "https://s.example/Ab3"
                                   << "";
        // This text covers title and message from the start, including the status and the quoted
        // body, while the rows below check just a part of the toast.
        QTest::newRow("404") << HttpAnswer{404, "not here"} << kPlaceholder
                             << "URL nicht gekürzt: Der Kürzungsdienst hat die Anfrage abgelehnt (HTTP-Status 404). "
                                "Antwort: not here";
        // The control character \x01 must be gone from the quoted text. The expected part ends
        // before the line break, so the row says nothing about how the second line is shown.
        QTest::newRow("500 with a body") << HttpAnswer{500, "Datenbank\x01 nicht erreichbar\nZeile 2"} << kPlaceholder
                                         << "(HTTP-Status 500). Antwort: Datenbank nicht erreichbar";
        QTest::newRow("empty body") << HttpAnswer{200, ""} << kPlaceholder
                                    << "URL nicht gekürzt: Der Kürzungsdienst hat eine leere Antwort geschickt.";
        QTest::newRow("garbage") << HttpAnswer{200, "<html>Fehler</html>"} << kPlaceholder
                                 << "ist keine kurze URL: <html>Fehler</html>";
        // The sentence ends with a full stop here instead of a colon and a quotation: an answer of
        // 5000 bytes is not repeated to the user.
        QTest::newRow("too large") << HttpAnswer{200, QByteArray(5000, 'x')} << kPlaceholder << "ist keine kurze URL.";
        QTest::newRow("hang past the timeout") << HttpAnswer{200, "", true, -1, false} << kPlaceholder
                                               << "URL nicht gekürzt: Der Kürzungsdienst hat nicht rechtzeitig "
                                                  "geantwortet.";
    }
    void serviceAnswers()
    {
        QFETCH(HttpAnswer, answer);
        QFETCH(QString, shown);
        QFETCH(QString, toast);
        // It has to be lowered before the click that starts the request. With 400 ms the hanging
        // row ends long before the 20000 ms the test is willing to wait.
        frmShorter::TimeoutMs = 400;
        m_server->route("*", answer);
        QVERIFY(open(QStringLiteral("https://www.example.com/ein/sehr/langer/pfad?mit=parametern")));
        QCOMPARE(m_window->lblShort->text(), kPlaceholder);
        QVERIFY(m_window->Button3->isEnabled());
        QVERIFY(!m_window->Button1->isEnabled());

        clickOn(m_window->Button3);
        // No event has been processed since the click, so the window must already be in its
        // sending state when the click handler returns. That also locks the button against a
        // second request.
        QVERIFY(m_window->sending());
        QVERIFY(!m_window->Button3->isEnabled());
        QVERIFY(!m_window->Button1->isEnabled()); // nothing to take over yet
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->sending(), 20000);

        QCOMPARE(m_window->lblShort->text(), shown);
        // An empty expected toast marks the one successful row, so no separate column is needed.
        const bool good = toast.isEmpty();
        // After the request the two buttons are opposites: success enables taking over and
        // disables shortening, failure does the reverse.
        QCOMPARE(m_window->Button1->isEnabled(), good);
        QCOMPARE(m_window->Button3->isEnabled(), !good);
        const QStringList notes = toasts(m_window);
        QCOMPARE(notes.size(), good ? 0 : 1);
        if (!good)
            QVERIFY2(notes.first().contains(toast), qPrintable(notes.first()));
        // A failure must not lead to an automatic repeat; a new try needs a new click.
        QCOMPARE(m_server->requested.size(), 1);
    }

    // Nothing listens: the user is told, without Qt's text, which names the whole request.
    void noService()
    {
        // Listening without a port lets the system choose a free one. After close() nothing
        // answers there, so the connection is refused quickly and the test need not wait for a
        // timeout. The port is read before closing because it is reported as 0 afterwards.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const QString dead = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        setSetting("settShortenerBaseURL", dead);
        QVERIFY(open(QStringLiteral("https://example.com/lang")));
        QVERIFY(shorten());
        const QStringList notes = toasts(m_window);
        // Compared as a whole and not with contains(), so any extra text appended to the message
        // would fail the test.
        QCOMPARE(notes, QStringList{QStringLiteral("URL nicht gekürzt: Keine Verbindung zum Kürzungsdienst.")});
        QVERIFY(m_window->Button3->isEnabled());
        QVERIFY(!m_window->Button1->isEnabled());
    }

    // A failed answer leaves "Kürzen" ready: the second try may bring the short URL. The
    // failure's note lies over nothing the user clicks, and the success takes it away, so
    // the first click on "Übernehmen" takes the short URL over.
    void tryAgainAfterFailure()
    {
        m_server->route("*", HttpAnswer{503, "busy"});
        QVERIFY(open(QStringLiteral("https://example.com/lang")));
        QVERIFY(shorten());
        QCOMPARE(toasts(m_window).size(), 1);
        // Button1 takes the short URL over and Button3 starts the request. The rest are the labels
        // and icons that the user can press while a note is showing.
        const QList<QWidget*> clickable{m_window->Button1,        m_window->Button2,
                                        m_window->Button3,        m_window->lblShort,
                                        m_window->lblOriginal1,   m_window->LinkLabel1,
                                        m_window->canLinkliste,   m_window->canEdit,
                                        m_window->canHelpShorter, m_window->lblDatenschutzhinweis};
        // childAt() returns the topmost visible child at a point, so a note over the control would
        // be returned in its place. geometry() is relative to the parent, so a control listed here
        // must be a direct child of the window.
        for (QWidget* control : clickable)
            QCOMPARE(m_window->childAt(control->geometry().center()), control);
        saveScreenshot(*m_window, QStringLiteral("shortener_failure_note"));
        // The new answer replaces the one for the same pattern, so the same window meets a working
        // service on its second try.
        m_server->route("*", HttpAnswer{200, "https://s.example/2"});
        QVERIFY(shorten());
        QCOMPARE(m_window->lblShort->text(), QStringLiteral("https://s.example/2"));
        QVERIFY(m_window->Button1->isEnabled());
        QCOMPARE(m_server->requested.size(), 2);
        QCOMPARE(toasts(m_window), QStringList());
        // This is a single click at the window's position: if the old note still covered the
        // button, nothing would be taken over and the window would stay open.
        clickOn(m_window->Button1);
        QTRY_VERIFY(m_window.isNull());
        QCOMPARE(m_takenOver, QStringList{QStringLiteral("https://s.example/2")});
    }

    // Links the service is never asked about, a missing token and an address that would send
    // the link in clear: a message, nothing sent, "Kürzen" still ready.
    void nothingSent_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("base"); // empty: the local service
        QTest::addColumn<QString>("toast");
        const QString correction = QStringLiteral("Korrektur notwendig: Keine korrekte URL erkannt. Es fehlt am "
                                                  "Anfang ein http:// oder https://.");
        QTest::newRow("host without scheme") << "www.example.com/lang" << kToken << "" << correction;
        // Unlike the blanks around an answer, a blank before the link is not trimmed silently; the
        // user is asked to correct it.
        QTest::newRow("blank before the scheme") << " https://example.com" << kToken << "" << correction;
        QTest::newRow("other scheme") << "ftp://example.com/datei" << kToken << "" << correction;
        QTest::newRow("empty link") << "" << kToken << "" << correction;
        QTest::newRow("no token") << "https://example.com/lang"
                                  << ""
                                  << ""
                                  << "URL-Kürzer nicht eingerichtet: Für den Kürzungsdienst ist noch kein "
                                     "Zugangsschlüssel eingetragen";
        // The local test service also uses plain http and is accepted, so the scheme alone does
        // not decide: unencrypted http is refused once the host is not this machine.
        QTest::newRow("plain http elsewhere") << "https://example.com/lang" << kToken << "http://example.com"
                                              << "Die Adresse des Kürzungsdienstes ist nicht erlaubt";
    }
    void nothingSent()
    {
        QFETCH(QString, link);
        QFETCH(QString, token);
        QFETCH(QString, base);
        QFETCH(QString, toast);
        setSetting("settShortenerSignature", token);
        if (!base.isEmpty())
            setSetting("settShortenerBaseURL", base);
        // The service would give a good answer, so a request sent by mistake would show up as an
        // enabled button as well as in the request list.
        m_server->route("*", HttpAnswer{200, "https://s.example/x"});
        QVERIFY(open(link));
        clickOn(m_window->Button3);
        QVERIFY(!m_window->sending());
        const QStringList notes = toasts(m_window);
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.first().contains(toast), qPrintable(notes.first()));
        QVERIFY(m_window->Button3->isEnabled());
        QVERIFY(!m_window->Button1->isEnabled());
        // A request started late would reach the server only through the event loop. The short
        // wait gives it the chance to arrive before the list is checked.
        QTest::qWait(50);
        QVERIFY(m_server->requested.isEmpty());
    }

    // The request carries the token, so a redirect is followed only to the service's own
    // origin: neither another machine (0.0.0.0 is no loopback address, yet Linux connects it to
    // this machine, so the test sees what would leak) nor another address or port of this one.
    void redirectKeepsToItsOrigin_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("samePort");
        QTest::addColumn<bool>("followed");
        QTest::newRow("plain http off this machine") << "0.0.0.0" << false << false;
        QTest::newRow("another loopback address") << "127.0.0.2" << false << false;
        QTest::newRow("another port") << "127.0.0.1" << false << false;
        QTest::newRow("its own origin") << "127.0.0.1" << true << true;
    }
    void redirectKeepsToItsOrigin()
    {
        QFETCH(QString, host);
        QFETCH(bool, samePort);
        QFETCH(bool, followed);
        LocalHttpServer other{QHostAddress(host == QLatin1String("127.0.0.2") ? host : QStringLiteral("127.0.0.1"))};
        LocalHttpServer& target = samePort ? *m_server : other;
        QVERIFY(target.port() != 0);
        const QByteArray moved = "/moved?signature=" + kToken.toLatin1();
        const QByteArray location = "http://" + host.toLatin1() + ':' + QByteArray::number(target.port()) + moved;
        // Every request to the service is answered with the redirect. The header line brings its
        // own line end because it is inserted as raw text.
        m_server->route("*", HttpAnswer{302, "moved", true, -1, true, "Location: " + location + "\r\n"});
        // In the last row this route and the "*" route are on the same server. The exact path has
        // to win over the pattern, or the redirected request would get the redirect again.
        target.route(moved, HttpAnswer{200, "https://s.example/weiter"});
        QVERIFY(open(QStringLiteral("https://example.com/lang")));
        QVERIFY(shorten());
        QCOMPARE(target.requested.contains(moved), followed);
        // Stronger than the check above: no request under any path may reach the other server, not
        // just none to the redirect's path.
        if (!samePort)
            QVERIFY(other.requested.isEmpty());
        QCOMPARE(m_window->Button1->isEnabled(), followed);
        const QStringList notes = toasts(m_window);
        if (followed) {
            QCOMPARE(m_window->lblShort->text(), QStringLiteral("https://s.example/weiter"));
            QVERIFY(notes.isEmpty());
        } else {
            QCOMPARE(m_window->lblShort->text(), kPlaceholder);
            QCOMPARE(notes, QStringList{QStringLiteral("URL nicht gekürzt: Der Kürzungsdienst leitet an eine andere "
                                                       "Adresse weiter (erlaubt ist nur seine eigene). Dorthin wurde "
                                                       "nichts gesendet.")});
            QVERIFY(m_window->Button3->isEnabled());
        }
    }

    void toastWidthFollowsTheSetting_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("300 pixels") << false;
        QTest::newRow("full width") << true;
    }
    void toastWidthFollowsTheSetting()
    {
        QFETCH(bool, full);
        App::instance()->settNotifiFull = full;
        // A link without a scheme brings up the correction toast directly on the click, so no
        // request or waiting is needed to get a note to measure.
        QVERIFY(open(QStringLiteral("example.com")));
        clickOn(m_window->Button3);
        const QList<QFrame*> notes = m_window->NotificationProvider1->Notes();
        QCOMPARE(notes.size(), 1);
        // The comparison works both ways: exactly 300 pixels without the setting, any other width
        // with it. The next line then requires that other width to be larger, so a narrower note
        // fails too.
        QCOMPARE(notes.first()->width() == 300, !full);
        QVERIFY(full ? notes.first()->width() > 300 : true);
    }

    // The token never reaches the log, not even when the connection fails.
    void tokenNeverLogged()
    {
        g_logged.clear();
        const QtMessageHandler before = qInstallMessageHandler(keepMessage);
        // An error page that repeats the request it got.
        m_server->route("*", HttpAnswer{500, "Fehler bei /st/yourls-api.php?signature=" + kToken.toLatin1()});
        // Results are kept in variables instead of being checked at once, because a failing
        // QVERIFY returns from the function and would leave the collecting handler installed for
        // the tests that follow.
        const bool opened = open(QStringLiteral("https://example.com/lang"));
        const bool done = opened && shorten();
        // The previous handler must be back before the first check, so that failures are printed
        // normally.
        qInstallMessageHandler(before);
        QVERIFY(done);
        for (const QString& line : std::as_const(g_logged))
            QVERIFY2(!line.contains(kToken), qPrintable(line));
        const QStringList notes = toasts(m_window);
        QCOMPARE(notes.size(), 1);
        // The answer quoted in the toast contained the token, and the user must see the ellipsis
        // in its place.
        QVERIFY2(notes.first().contains(QStringLiteral("signature=…")), qPrintable(notes.first()));
    }

    // Closing with a request out breaks the line off; no late answer reaches anything.
    void closingAbortsTheRequest()
    {
        m_server->route("*", HttpAnswer{200, "", true, -1, false});
        QVERIFY(open(QStringLiteral("https://example.com/lang")));
        clickOn(m_window->Button3);
        // The window may be closed only after the request has arrived. Closed earlier, there might
        // be no connection whose end the server could count.
        QTRY_COMPARE(m_server->requested.size(), 1);
        QCOMPARE(m_server->closed, 0);
        m_window->close();
        QTRY_VERIFY(m_window.isNull());
        // The server learns of the broken connection through the event loop, hence the repeated
        // check. The count was 0 before closing, so the 1 stems from the close.
        QTRY_COMPARE(m_server->closed, 1);
        QVERIFY(m_takenOver.isEmpty());
    }

    // --- taking the short URL over ---

    // Through the program's own opener: the link field's link goes out, the short URL comes
    // back into the field and so becomes the payload; "Abbrechen" and Esc change nothing.
    void takeOverIntoTheLinkField_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("taken");
        QTest::newRow("Übernehmen") << "apply" << true;
        QTest::newRow("Abbrechen") << "cancel" << false;
        QTest::newRow("Esc") << "esc" << false;
    }
    void takeOverIntoTheLinkField()
    {
        QFETCH(QString, how);
        QFETCH(bool, taken);
        const QString link = QStringLiteral("https://www.example.com/ein/langer/link?mit=allem&und=mehr");
        m_server->route("*", HttpAnswer{200, "https://s.example/k"});
        auto* field = windowControl<QLineEdit>("txtLinks");
        // Setting the text also fills the payload area, which the last check relies on when the
        // window is cancelled.
        field->setText(link);
        QVERIFY(App::OpenWindow(QStringLiteral("frmShorter")));
        // OpenWindow() reports just success, so the new window is found as the active modal one.
        // Storing it in m_window lets shorten() and cleanup() work as they do after open().
        m_window = qobject_cast<frmShorter*>(QApplication::activeModalWidget());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(m_window->lblOriginal->text(), link);
        QVERIFY(shorten());
        if (how == QLatin1String("apply"))
            clickOn(m_window->Button1);
        else if (how == QLatin1String("cancel"))
            clickOn(m_window->Button2);
        else
            QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(m_window.isNull());
        const QString expected = taken ? QStringLiteral("https://s.example/k") : link;
        QCOMPARE(field->text(), expected);
        QCOMPARE(Window1::instance()->textPage()->payloadArea()->toPlainText(), expected);
    }

    // --- the window's labels and header ---

    void abbreviation_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("cut");
        QTest::newRow("German, 53") << 53 << 53 << false;
        QTest::newRow("German, 54") << 54 << 53 << true;
        QTest::newRow("English, 55") << 55 << 55 << false;
        QTest::newRow("English, 56") << 56 << 55 << true;
    }
    void abbreviation()
    {
        QFETCH(int, length);
        QFETCH(int, maximum);
        QFETCH(bool, cut);
        // The limit depends on the language, 55 characters in English and 53 in German, so the
        // row's maximum also selects the language. It must be set before the window opens.
        useLanguage(maximum == 55 ? QStringLiteral("EN") : QStringLiteral("DE"));
        const QString prefix = QStringLiteral("https://example.com/");
        // The prefix has 20 characters, so a length of 54 adds 34 times "a".
        const QString link = prefix + QString(length - prefix.size(), QLatin1Char('a'));
        QVERIFY(open(link));
        QLabel* shown = m_window->lblOriginal1;
        // The dots count towards the limit: at 54 characters in German, 50 of the link plus three
        // dots give 53. At exactly 53 the link stays whole.
        QCOMPARE(shown->text(), cut ? link.left(maximum - 3) + QStringLiteral("...") : link);
        QCOMPARE(shown->text().size(), std::min(length, maximum));
        // The tooltip holds the full link when it was cut and is empty otherwise, as it would
        // repeat the label.
        QCOMPARE(shown->toolTip(), cut ? link : QString());
        // The hidden label keeps the unshortened link, which is what the other tests read to learn
        // the current original.
        QVERIFY(!m_window->lblOriginal->isVisible());
        // The visible label opens the whole link.
        clickOn(shown);
        QCOMPARE(m_platform.opened, QList<QUrl>{QUrl(link)});
    }

    void headerGradient()
    {
        QVERIFY(open(QStringLiteral("https://example.com")));
        Canvas* header = m_window->canHeader;
        QCOMPARE(header->size(), QSize(530, 85));
        QImage band(header->size(), QImage::Format_RGB32);
        // The white ground shows up wherever the header paints nothing, so a missing gradient
        // cannot pass by chance.
        band.fill(Qt::white);
        // The flags leave out child widgets, so the image holds what the header itself paints.
        header->render(&band, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        struct Row
        {
            int y;
            QRgb colour;
        };
        // The colours fall in a straight line from row 0 to row 84, the last of 85 rows, with
        // fractions dropped. Red goes from 55 to 34, so row 42 gives 55 - 10.5 = 44.5, stored as
        // 44, and row 1 gives 54.75, stored as 54.
        for (const Row& row : {Row{0, qRgb(55, 72, 104)}, Row{1, qRgb(54, 71, 103)}, Row{42, qRgb(44, 58, 85)},
                               Row{84, qRgb(34, 45, 67)}}) {
            // Sampled at the right end, where the header's picture and texts do not reach.
            QCOMPARE(QColor(band.pixel(529, row.y)), QColor(row.colour));
            QCOMPARE(QColor(band.pixel(0, row.y)), QColor(row.colour));
        }
    }

    // --- result actions ---

    // Before a short URL arrived its label and the save icon only say so; afterwards the
    // label opens it and the icon hands it, with a note naming the whole original, on.
    void resultActions()
    {
        // At 84 characters the link is longer than the label shows, so the note checked at the end
        // must come from the full link and not from the visible text.
        const QString link = QStringLiteral("https://www.example.com/") + QString(60, QLatin1Char('z'));
        m_server->route("*", HttpAnswer{200, "https://s.example/r"});
        QVERIFY(open(link));
        clickOn(m_window->lblShort);
        clickOn(m_window->canLinkliste);
        QVERIFY(m_platform.opened.isEmpty());
        QVERIFY(m_saved.isEmpty());
        // Both say the same: the second note takes the first one's place.
        QCOMPARE(toasts(m_window).size(), 1);
        QVERIFY(toasts(m_window).first().startsWith(QStringLiteral("Noch keine kurze URL")));

        QVERIFY(shorten());
        clickOn(m_window->lblShort);
        // The list holds exactly one address, which also confirms that the click on the
        // placeholder opened nothing.
        QCOMPARE(m_platform.opened, QList<QUrl>{QUrl(QStringLiteral("https://s.example/r"))});
        clickOn(m_window->canLinkliste);
        QCOMPARE(m_saved.size(), 1);
        QCOMPARE(m_saved.first().first, QStringLiteral("https://s.example/r"));
        QCOMPARE(m_saved.first().second, QStringLiteral("VLNR gekürzte URL (") + link + QStringLiteral(")"));
    }

    // An original that is no web address is not handed to the desktop.
    void originalOpensOnlyWebPages()
    {
        QVERIFY(open(QStringLiteral("javascript:alert(1)")));
        clickOn(m_window->lblOriginal1);
        QVERIFY(m_platform.opened.isEmpty());
        // The refusal is reported as a message through the platform, not as a toast in the window.
        QCOMPARE(m_platform.messages.size(), 1);
    }

    // The edit icon opens the edit dialog with the whole link; what it applies is shown and is
    // what "Kürzen" sends; a cancelled edit changes nothing.
    void editTheOriginal()
    {
        // The missing scheme does not stop the user from editing: the link is judged when it is
        // sent, not when the window or dialog opens.
        const QString link = QStringLiteral("example.com/ohne/schema");
        m_server->route("*", HttpAnswer{200, "https://s.example/e"});
        QVERIFY(open(link));
        clickOn(m_window->canEdit);
        // The dialog is open without blocking the click, so its instance can be fetched right
        // away. The QPointer shows later that it has been deleted.
        QPointer<frmShorterURL> dialog = frmShorterURL::instance();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->txtURL->text(), link);
        dialog->Button1_Pressed(dialog->Button1); // Abbrechen
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_window->lblOriginal->text(), link);

        clickOn(m_window->canEdit);
        // The first dialog is gone, so the instance must be fetched again instead of reusing the
        // earlier pointer.
        dialog = frmShorterURL::instance();
        const QString fixed = QStringLiteral("https://example.com/mit/schema");
        dialog->txtURL->setText(fixed);
        dialog->Button2_Pressed(dialog->Button2); // Übernehmen
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_window->lblOriginal->text(), fixed);
        // With 30 characters the new link is below the limit and appears uncut in the visible
        // label as well.
        QCOMPARE(m_window->lblOriginal1->text(), fixed);
        QVERIFY(shorten());
        // value() yields an empty array for a missing entry instead of failing hard. The first
        // piece holds the path and the signature, so index 2 is the "url=" pair, and mid(4)
        // removes its name.
        QCOMPARE(QUrl::fromPercentEncoding(m_server->requested.value(0).split('&').value(2).mid(4)), fixed);
        QCOMPARE(m_window->shortUrl(), QStringLiteral("https://s.example/e"));
    }

    // --- hover help, help page, privacy notice ---

    void hoverHelp()
    {
        const QString privacy = QStringLiteral("Hinweis zum Datenschutz.");
        QVERIFY(open(QStringLiteral("https://example.com")));
        Enter(m_window->canHelpShorter);
        QCOMPARE(m_window->canHelpShorter->toolTip(), QStringLiteral("Hilfe und Informationen zum URL-Kürzer."));
        QCOMPARE(m_window->canHelpShorter->cursor().shape(), Qt::PointingHandCursor);
        Enter(m_window->canEdit);
        QCOMPARE(m_window->canEdit->toolTip(), QStringLiteral("URL/Link bearbeiten."));
        Enter(m_window->canLinkliste);
        QCOMPARE(m_window->canLinkliste->toolTip(), QStringLiteral("Linkliste speichern/öffnen."));

        QLabel* notice = m_window->lblDatenschutzhinweis;
        QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(4, 51, 255));
        Enter(notice);
        QCOMPARE(notice->toolTip(), privacy);
        QVERIFY(notice->font().underline());
        QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(0, 102, 204));
        QCOMPARE(notice->cursor().shape(), Qt::PointingHandCursor);
        Leave(notice);
        QVERIFY(!notice->font().underline());
        // Leaving does not bring back the first colour: the link starts as (4, 51, 255), turns to
        // (0, 102, 204) under the pointer and then settles on (0, 150, 255).
        QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(0, 150, 255));
        QCOMPARE(notice->toolTip(), privacy);
    }

    void helpIconOpensTheHelpPage()
    {
        QVERIFY(open(QStringLiteral("https://example.com")));
        clickOn(m_window->canHelpShorter);
        QCOMPARE(m_platform.opened.size(), 1);
        // Fully encoded output is needed to compare the "ü" as its UTF-8 bytes "%C3%BC"; the
        // default form would show the letter itself.
        QCOMPARE(m_platform.opened.first().toString(QUrl::FullyEncoded),
                 QStringLiteral("https://help.veltrano.example/VLNR/b/CFBCA657-A488-4F90-A72E-24CA033E9691/"
                                "URL-K%C3%BCrzer"));
    }

    void privacyNotice()
    {
        QVERIFY(open(QStringLiteral("https://example.com")));
        clickOn(m_window->lblDatenschutzhinweis, Qt::RightButton);
        QVERIFY(m_platform.dialogs.isEmpty());
        // Two rounds show that the notice comes up on every click and is not remembered as already
        // read.
        for (int round = 1; round <= 2; ++round) {
            clickOn(m_window->lblDatenschutzhinweis);
            QCOMPARE(m_platform.dialogs.size(), round);
        }
        const TestPlatform::Dialog& shown = m_platform.dialogs.last();
        QCOMPARE(shown.title, QStringLiteral("Hinweis zur URL-Kürzung"));
        QCOMPARE(shown.action, QStringLiteral("OK"));
        // Without an alternate and a cancel text the dialog offers nothing but "OK".
        QVERIFY(shown.alternate.isEmpty());
        QVERIFY(shown.cancel.isEmpty());
        QCOMPARE(int(shown.icon), int(Platform::Icon::Information));
        const QStringList paragraphs = shown.message.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 5);
        QVERIFY(paragraphs.first().startsWith(QStringLiteral("Die Software Veltrano bietet optional")));
        QCOMPARE(
            paragraphs.last(),
            QStringLiteral("Es findet keine Analyse, kein Tracking und keine Weitergabe der Daten an Dritte statt."));
        QCOMPARE(m_window->lblShort->text(), kPlaceholder);
    }

    // Every caption fits its box in both languages; the window shows the language chosen
    // when it opens, and follows a change while it is open.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // title, Kürzen, placeholder, header title, privacy link
        QTest::newRow("German") << "DE"
                                << QStringList{"Adresse kürzen", "Kürzen", kPlaceholder, "URL-Kürzer",
                                               "Datenschutzhinweis"};
        QTest::newRow("English") << "EN"
                                 << QStringList{"Shorten address", "Shorten", "--- Not yet shortened! ---",
                                                "URL shortener", "Privacy Notice"};
    }
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        // The language is applied before the window is created, so the first comparison covers the
        // texts chosen at opening.
        QVERIFY(Language::apply(language));
        // With 64 characters the link exceeds the limit of both languages, so the caption check
        // runs with the address label filled to its maximum.
        QVERIFY(open(QStringLiteral("https://www.example.com/") + QString(40, QLatin1Char('q'))));
        // A lambda reads the labels afresh at each call, so the same list can be taken before and
        // after the language change.
        const auto shown = [this] {
            return QStringList{m_window->windowTitle(), m_window->Button3->text(), m_window->lblShort->text(),
                               m_window->lblHeaderTitel->text(), m_window->lblDatenschutzhinweis->text()};
        };
        QCOMPARE(shown(), texts);
        QCOMPARE(CaptionFit::windowMisfits(m_window), QString());
        saveScreenshot(*m_window, QStringLiteral("shortener_") + language);
        QVERIFY(Language::apply(language == QLatin1String("DE") ? QStringLiteral("EN") : QStringLiteral("DE")));
        // This requires that the list as a whole changed; it does not prove that each single text
        // did. cleanup() returns to German afterwards.
        QVERIFY(shown() != texts);
    }

    // The terms-of-use link opens the page the settings hold.
    void termsOfUse()
    {
        QVERIFY(open(QStringLiteral("https://example.com")));
        QCOMPARE(m_window->LinkLabel1->URL, QStringLiteral("https://www.veltrano.example/st/nutzungsbedingungen"));
        QCOMPARE(m_window->LinkLabel1->toolTip(), QStringLiteral("Öffnet die Online-Hilfe"));
        clickOn(m_window->LinkLabel1);
        // Here the number of opened pages is checked; the address itself was compared on the label
        // above.
        QCOMPARE(m_platform.opened.size(), 1);
    }
};

VELTRANO_TEST_MAIN(TestShortener)
#include "tst_shortener.moc"
