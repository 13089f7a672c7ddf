/*
 * Follows a link from a call or a click to the program that should open it. Platform::openLink()
 * checks the scheme and hands the address over; a failure, at once or after a launcher has taken
 * the link, must end in one message or one call to the caller's own function. Apart from one case,
 * the tests use a platform that records what was opened and said, and they compare counts in
 * m_desktop, which init() empties before each row. The exception runs the real desktop hand-off
 * with a fake launcher.
 */
#include <QTest>

#include <QPointer>
#include <QScopeGuard>

#include "platform/Platform.h"
#include "support/DesktopLaunchers.h"
#include "support/FakeLauncher.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WidgetTestKit.h"
#include "widgets/LinkLabel.h"

class TestPlatformLinks : public QObject
{
    Q_OBJECT

    TestPlatform m_desktop;

private slots:
    // Also called in the middle of onlyWebAndMailLinksOpen(). Emptying launchersRunning keeps a
    // launcher of an earlier row from failing into this one. openUrlWorks is not reset, so a test
    // that changes it has to put it back.
    void init()
    {
        m_desktop.opened.clear();
        m_desktop.messages.clear();
        m_desktop.launchersRunning.clear();
        Platform::setInstance(&m_desktop);
    }
    void cleanup() { Platform::setInstance(nullptr); }

    void onlyWebAndMailLinksOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("web");       // opens where any link is accepted
        QTest::addColumn<bool>("templates"); // opens where the link page's templates are accepted
        QTest::newRow("https") << "https://example.org/hilfe?x=1" << true << true;
        QTest::newRow("http") << "http://example.org/" << true << true;
        QTest::newRow("mail") << "mailto:info@example.org" << true << true;
        QTest::newRow("upper-case scheme") << "HTTPS://example.org/" << true << true;
        // From here to the "whatsapp" row the default call refuses the link and only LinkTemplates
        // lets it pass.
        QTest::newRow("phone") << "tel:0123456789" << false << true;
        QTest::newRow("sms") << "SMSTO:0123456789:Hallo" << false << true;
        QTest::newRow("facetime") << "facetime://name@example.org" << false << true;
        QTest::newRow("app store") << "market://details?id=org.example" << false << true;
        QTest::newRow("viber") << "viber://pa?chatURI=NAME" << false << true;
        QTest::newRow("whatsapp") << "whatsapp://send?text=Hallo" << false << true;
        // From here on both calls refuse. An address without a scheme is among them: it is not
        // taken for a web page by guess.
        QTest::newRow("local file") << "file:///etc/passwd" << false << false;
        QTest::newRow("script") << "javascript:alert(1)" << false << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false << false;
        QTest::newRow("other handler") << "ssh://example.org" << false << false;
        QTest::newRow("smb share") << "smb://server/share" << false << false;
        QTest::newRow("no scheme") << "example.org/hilfe" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void onlyWebAndMailLinksOpen()
    {
        QFETCH(QString, link);
        QFETCH(bool, web);
        QFETCH(bool, templates);
        const QUrl url(link);

        // Either one link is recorded as opened or one message is shown, and the return value has
        // to agree with that.
        QCOMPARE(Platform::openLink(url), web);
        QCOMPARE(m_desktop.opened.size(), web ? 1 : 0);
        QCOMPARE(m_desktop.messages.size(), web ? 0 : 1);

        // Empties the lists, so that the second call is counted from 0 and not on top of the
        // first.
        init();
        QCOMPARE(Platform::openLink(url, Platform::LinkSchemes::LinkTemplates), templates);
        QCOMPARE(m_desktop.opened.size(), templates ? 1 : 0);
        QCOMPARE(m_desktop.messages.size(), templates ? 0 : 1);
        if (templates)
            QCOMPARE(m_desktop.opened.first(), url);
    }

    // A link no program takes (no browser, no mail program) says so with what to copy,
    // unless the caller tells that itself.
    void linkNoProgramTakesIsShownToCopy_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("shown");
        QTest::newRow("web page") << "https://example.org/hilfe?x=1"
                                  << "https://example.org/hilfe?x=1";
        QTest::newRow("mail") << "mailto:info@example.org"
                              << "info@example.org";
        QTest::newRow("phone") << "tel:0123456789"
                               << "tel:0123456789";
    }
    void linkNoProgramTakesIsShownToCopy()
    {
        QFETCH(QString, link);
        QFETCH(QString, shown);
        // The scheme is accepted, but the platform reports that nothing took the link. The attempt
        // is still recorded in opened, while openLink() returns false.
        m_desktop.openUrlWorks = false;
        QVERIFY(!Platform::openLink(QUrl(link), Platform::LinkSchemes::LinkTemplates));
        QCOMPARE(m_desktop.opened.size(), 1);
        QCOMPARE(m_desktop.messages.size(), 1);
        QVERIFY2(m_desktop.messages.constFirst().contains(shown), qPrintable(m_desktop.messages.constFirst()));

        int told = 0;
        // The caller's function replaces the message: told goes to 1 and the message count stays
        // at the 1 of the first call.
        QVERIFY(!Platform::openLink(QUrl(link), Platform::LinkSchemes::LinkTemplates, nullptr,
                                    [&told](QWidget*) { ++told; }));
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(told, 1);
        // init() leaves this flag alone, so the next row would otherwise start with a platform
        // that cannot open anything.
        m_desktop.openUrlWorks = true;
    }

    // The launcher took the link and gave up afterwards (no browser behind it): the same
    // message, or the caller's own word.
    void linkTheLauncherGivesUpOnIsShownToCopy_data() { linkNoProgramTakesIsShownToCopy_data(); }
    void linkTheLauncherGivesUpOnIsShownToCopy()
    {
        QFETCH(QString, link);
        QFETCH(QString, shown);
        // True means only that a launcher took the link. The failure follows later, in
        // launchersFail(), so the result cannot tell the caller of it.
        QVERIFY(Platform::openLink(QUrl(link), Platform::LinkSchemes::LinkTemplates));
        QVERIFY(m_desktop.messages.isEmpty());
        m_desktop.launchersFail();
        QCOMPARE(m_desktop.messages.size(), 1);
        QVERIFY2(m_desktop.messages.constFirst().contains(shown), qPrintable(m_desktop.messages.constFirst()));

        // QPointer entries turn null when their window dies, so the list can still be read after
        // the deletion below.
        QList<QPointer<QWidget>> toldOver;
        const auto tell = [&toldOver](QWidget* parent) { toldOver << parent; };
        QVERIFY(Platform::openLink(QUrl(link), Platform::LinkSchemes::LinkTemplates, nullptr, tell));
        m_desktop.launchersFail();
        QCOMPARE(toldOver.size(), 1);
        QCOMPARE(m_desktop.messages.size(), 1);

        // Over the window while it is open; on its own once the window has gone, for what
        // the user typed there is lost otherwise.
        auto* window = new QWidget;
        QVERIFY(Platform::openLink(QUrl(link), Platform::LinkSchemes::LinkTemplates, window, tell));
        m_desktop.launchersFail();
        QCOMPARE(toldOver.size(), 2);
        QCOMPARE(toldOver.last().data(), window);
        // The window dies between the hand-off and the failure. The function must still be called,
        // with null in place of the deleted parent.
        QVERIFY(Platform::openLink(QUrl(link), Platform::LinkSchemes::LinkTemplates, window, tell));
        delete window;
        m_desktop.launchersFail();
        QCOMPARE(toldOver.size(), 3);
        QCOMPARE(toldOver.last().data(), nullptr);
    }

    // The real desktop hand-off with a launcher first on PATH: a help link clicked, and the
    // launcher ends well, ends with the status of "no browser" at once or later, cannot start
    // at all, or waits for the browser and ends with its error long after.
    void desktopLauncherFailureIsShownToCopy_data() { launcherEndings(); }
    void desktopLauncherFailureIsShownToCopy()
    {
        QFETCH(int, exitStatus);
        QFETCH(int, seconds);
        QFETCH(int, answerTime);
        QFETCH(bool, told);
        FakeLauncher launcher(exitStatus, seconds);
        QVERIFY(launcher.isValid());
        DesktopNotingMessages desktop;
        Platform::setInstance(&desktop);
        Platform::setLauncherAnswerTime(std::chrono::milliseconds(answerTime));
        // Restores the shared answer time on each way out, including the early return of a failed
        // check; otherwise it would carry over to later cases.
        const auto usualTime = qScopeGuard(
            [] { Platform::setLauncherAnswerTime(Platform::DefaultLauncherAnswerTime); });
        // The ampersand and the percent-encoded letter would reveal splitting or re-encoding on
        // the way; the launcher must receive this one string unchanged.
        const QString address = QStringLiteral("https://example.org/hilfe?x=1&y=%C3%A4");

        LinkLabel label("Hilfe");
        label.URL = address;
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(3, 3));

        // The click returns before the launcher ends; its end is waited for, not a time.
        QTRY_COMPARE_WITH_TIMEOUT(FakeLauncher::running(), 0, 20000);
        // Lets the notice of the launcher's end be handled. Without it, a row that expects silence
        // could pass before a message had its chance to appear.
        QCoreApplication::processEvents();
        if (exitStatus >= 0)
            QCOMPARE(launcher.targets(), QStringList{address});
        if (!told) {
            QCOMPARE(desktop.messages, QStringList());
            return;
        }
        QTRY_COMPARE(desktop.messages.size(), 1);
        QVERIFY2(desktop.messages.constFirst().contains(address), qPrintable(desktop.messages.constFirst()));
        QVERIFY(desktop.messages.constFirst().startsWith(QStringLiteral("Die Seite konnte nicht im Browser")));
    }

    void refusalShowsNoMarkupOfTheLink()
    {
        // The message quotes the refused link, and tags taken over as they are could be rendered
        // as markup. The scheme has to stay readable while the bold tag must not appear.
        QVERIFY(!Platform::openLink(QUrl("javascript:<b>alert(1)</b>")));
        QCOMPARE(m_desktop.messages.size(), 1);
        QVERIFY2(m_desktop.messages.first().contains("javascript:"), qPrintable(m_desktop.messages.first()));
        QVERIFY(!m_desktop.messages.first().contains("<b>"));
    }

    void linkLabelOpensOnlyWebLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("web page") << "https://example.org/help" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
    }
    void linkLabelOpensOnlyWebLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        LinkLabel label("Hilfe");
        label.URL = link;
        label.show();
        Enter(&label);
        // Press and release at the same point inside the label make up the click.
        Send(&label, QEvent::MouseButtonPress, {3, 3});
        Send(&label, QEvent::MouseButtonRelease, {3, 3});
        QCOMPARE(m_desktop.opened.size(), opens ? 1 : 0);
        QCOMPARE(m_desktop.messages.size(), opens ? 0 : 1);
    }
};

VELTRANO_TEST_MAIN(TestPlatformLinks)
#include "tst_platform_links.moc"
