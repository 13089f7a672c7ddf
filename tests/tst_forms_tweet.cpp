// The tweet page: its counter and limit signal, the buttons that follow the text, the
// compose link that the code holds and the test button opens, the scale by length, and the
// help icon.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QTest>
#include <QTextCursor>

#include "settings/RaziduzoSettings.h"
#include "support/FormKit.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "support/WidgetTestKit.h"
#include "support/WindowControls.h"
#include "widgets/BoundedTextArea.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/tooltip/RaziduzoTooltip.h"

using namespace FormKit;

namespace {

// The expected links are this prefix plus an encoded text written out by hand, so an encoding
// mistake in the program cannot also slip into the expectation.
const QString Compose = QStringLiteral("https://x.com/intent/tweet?text=");

BoundedTextArea* tweet()
{
    return find<BoundedTextArea>("txtTweet");
}

QLabel* counter()
{
    return find<QLabel>("txtZeichenTweet");
}

} // namespace

// All tests work on the one window opened on page 13. init() empties the tweet and resets the
// records, the language and the scale setting, so each data row starts from the same state. The
// payload is not reset; a test that compares it first generates a link or sets a text of its own.
class TestFormsTweet : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();

private slots:
    void initTestCase()
    {
        Platform::setInstance(&platform);
        open();
        showPage(13);
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        platform.forget();
        useLanguage(QStringLiteral("DE"));
        // The "preset off" row of scaleFollowsTheLength switches this off, so it is set again for
        // every row.
        App::instance()->settScaleUeberschreiben = true;
        tweet()->clear();
    }

    // `query` is the percent-encoded UTF-8 of the text. A blank becomes %20 and not "+", and CR LF
    // becomes a single %0A. "ü" takes two bytes, C3 BC, and the euro sign three, E2 82 AC.
    void generateWritesTheComposeLink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::newRow("blank and line break") << QStringLiteral("a b\nc") << QStringLiteral("a%20b%0Ac");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a%0Ab");
        QTest::newRow("umlauts") << QStringLiteral("Grüße aus Köln")
                                 << QStringLiteral("Gr%C3%BC%C3%9Fe%20aus%20K%C3%B6ln");
        QTest::newRow("euro") << QStringLiteral("5 €") << QStringLiteral("5%20%E2%82%AC");
        // Characters that would end or change the query stay part of the text.
        QTest::newRow("query characters")
            << QStringLiteral("a&b=c#d+e%f?") << QStringLiteral("a%26b%3Dc%23d%2Be%25f%3F");
        QTest::newRow("separators") << QStringLiteral(";,:\\\"") << QStringLiteral("%3B%2C%3A%5C%22");
    }

    void generateWritesTheComposeLink()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        fill(tweet(), text);
        press(find<CustomButton>("pbTweetGEN"));
        QCOMPARE(payload(), Compose + query);
        // The payload is checked first, then what the drawn code really says.
        verifyPreviewReads(Compose + query);
        // The row's name is part of the file name, so the rows do not overwrite each other's
        // picture.
        saveScreenshot(*window(), QStringLiteral("forms_tweet_") + QString::fromUtf8(QTest::currentDataTag()));
    }

    // An emoji pasted at the limit stays whole in the area, the counter and the code.
    void emojiAtTheLimitReachesTheCode()
    {
        // One code point but two QString units. With 279 letters before it the string is 281 units
        // long, yet the counter must say 280, so the limit is counted in code points. A cut at 280
        // units would leave half an emoji.
        const QString smile = QString::fromUtf8("\U0001F600");
        fill(tweet(), QString(279, QLatin1Char('x')));
        // The paste goes in at the cursor, which has to stand behind the 279 letters.
        tweet()->moveCursor(QTextCursor::End);
        tweet()->setFocus();
        QGuiApplication::clipboard()->setText(smile + QStringLiteral("z"));
        // Pasted by key, so the text passes through the area's own handling of input. The emoji
        // fills the last free place and the "z" is dropped.
        QTest::keyClick(tweet(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(tweet()->toPlainText(), QString(279, QLatin1Char('x')) + smile);
        QCOMPARE(counter()->text(), QStringLiteral("280 Zeichen"));
        press(find<CustomButton>("pbTweetGEN"));
        const QString link = Compose + QString(279, QLatin1Char('x')) + QStringLiteral("%F0%9F%98%80");
        QCOMPARE(payload(), link);
        verifyPreviewReads(link);
    }

    // The service's address is a setting; only a bare https origin is taken from it.
    void composeAddressFromTheSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("origin");
        QTest::newRow("other host") << QStringLiteral("https://twitter.example")
                                    << QStringLiteral("https://twitter.example");
        QTest::newRow("trailing slash") << QStringLiteral("https://twitter.example/")
                                        << QStringLiteral("https://twitter.example");
        QTest::newRow("plain http") << QStringLiteral("http://twitter.example") << QStringLiteral("https://x.com");
        QTest::newRow("with a path") << QStringLiteral("https://twitter.example/a") << QStringLiteral("https://x.com");
        QTest::newRow("other scheme") << QStringLiteral("javascript:alert(1)") << QStringLiteral("https://x.com");
        QTest::newRow("empty") << QString() << QStringLiteral("https://x.com");
    }

    void composeAddressFromTheSetting()
    {
        QFETCH(QString, setting);
        QFETCH(QString, origin);
        RaziduzoSettings* store = window()->mySettings;
        QVERIFY(store);
        store->SetValue(QStringLiteral("settTweetURL"), setting);
        fill(tweet(), QStringLiteral("Hallo"));
        press(find<CustomButton>("pbTweetGEN"));
        // Removed before the comparison, because a failing QCOMPARE leaves the function at once
        // and the setting would stay for the tests that follow.
        store->RemoveSetting(QStringLiteral("settTweetURL"));
        QCOMPARE(payload(), origin + QStringLiteral("/intent/tweet?text=Hallo"));
    }

    // The test button opens exactly what the code holds and touches nothing else.
    void testOpensTheSameLink()
    {
        fill(tweet(), QStringLiteral("Hallo & Tschüss #1\nZeile 2"));
        // A text the tweet page would not produce, so a press that wrote the link into the payload
        // would show.
        payloadArea()->setPlainText(QStringLiteral("unverändert"));
        const int row = windowControl<QComboBox>("PopupMenu1")->currentIndex();
        press(find<CustomButton>("pbTweetTest"));
        QCOMPARE(platform.opened.size(), 1);
        // FullyEncoded keeps the escapes as they are. The default form of toString() decodes some
        // of them for display, and the comparison would then not show the link as it is sent.
        QCOMPARE(platform.opened.first().toString(QUrl::FullyEncoded),
                 Compose + QStringLiteral("Hallo%20%26%20Tsch%C3%BCss%20%231%0AZeile%202"));
        QCOMPARE(payload(), QStringLiteral("unverändert"));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), row);
    }

    void counterAndButtonsFollowTheText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("atLimit");
        QTest::newRow("empty") << "DE" << 0 << "0 Zeichen" << false;
        QTest::newRow("one") << "DE" << 1 << "1 Zeichen" << false;
        QTest::newRow("English") << "EN" << 12 << "12 Chars" << false;
        QTest::newRow("below the limit") << "DE" << 279 << "279 Zeichen" << false;
        // The signal belongs to reaching 280, not to exceeding it; at 279 the counter is still
        // grey and silent.
        QTest::newRow("at the limit") << "DE" << 280 << "280 Zeichen" << true;
    }

    void counterAndButtonsFollowTheText()
    {
        QFETCH(QString, language);
        QFETCH(int, length);
        QFETCH(QString, caption);
        QFETCH(bool, atLimit);
        useLanguage(language);
        // init() has already emptied the area. This letter makes the next fill a real change even
        // for length 0, so the caption is written anew in the row's language.
        fill(tweet(), QStringLiteral("x"));
        // "ä" is one character but two bytes in UTF-8, so 280 of them would be 560 if bytes were
        // counted.
        fill(tweet(), QString(length, QChar(0x00E4)));
        QCOMPARE(counter()->text(), caption);
        const QColor colour = counter()->palette().color(QPalette::WindowText);
        QCOMPARE(colour, atLimit ? QColor(255, 45, 0) : QColor(139, 139, 139));
        // The list must match exactly: one sound on reaching the limit, none below it.
        QCOMPARE(platform.sounds, atLimit ? QStringList{QStringLiteral("scale-e6.mp3")} : QStringList{});
        // The buttons depend only on whether there is text, so they stay enabled at the limit too.
        for (const char* name : {"pbTweetGEN", "pbTweetTest", "pbVorlesenTweet"})
            QCOMPARE(find<CustomButton>(name)->isEnabled(), length > 0);
    }

    // Going back below the limit turns the counter grey again, silently.
    void leavingTheLimitIsSilent()
    {
        fill(tweet(), QString(280, QLatin1Char('a')));
        // Drops the sound made on reaching 280, so that the last check speaks for the backspace
        // alone.
        platform.forget();
        // At the start of the text a backspace would delete nothing.
        tweet()->moveCursor(QTextCursor::End);
        QTest::keyClick(tweet(), Qt::Key_Backspace);
        QCOMPARE(counter()->text(), QStringLiteral("279 Zeichen"));
        QCOMPARE(counter()->palette().color(QPalette::WindowText), QColor(139, 139, 139));
        QVERIFY(platform.sounds.isEmpty());
    }

    // `row` counts from 0 and the scale is one more. Up to 99 characters give row 5, 100 to 199
    // row 4, 200 to 249 row 3, and 250 row 2. The tweet is measured, not the link: 99 letters make
    // a link of 131 characters and still expect row 5.
    void scaleFollowsTheLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("preset");
        QTest::addColumn<int>("row");
        QTest::newRow("99") << 99 << true << 5;
        QTest::newRow("100") << 100 << true << 4;
        QTest::newRow("199") << 199 << true << 4;
        QTest::newRow("200") << 200 << true << 3;
        QTest::newRow("249") << 249 << true << 3;
        QTest::newRow("250") << 250 << true << 2;
        QTest::newRow("preset off") << 250 << false << 9;
    }

    void scaleFollowsTheLength()
    {
        QFETCH(int, length);
        QFETCH(bool, preset);
        QFETCH(int, row);
        // Row 9 is none of the rows the preset chooses, so a choice that was not made cannot pass
        // for one. With the preset off it must survive the press.
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(9);
        App::instance()->settScaleUeberschreiben = preset;
        fill(tweet(), QString(length, QLatin1Char('w')));
        press(find<CustomButton>("pbTweetGEN"));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), row);
        // The list and the code could disagree, so both are checked: row 5 must mean scale 6.
        QCOMPARE(App::instance()->Code().style().scale, row + 1);
        settle();
    }

    void readAloudSpeaksTheTweet()
    {
        fill(tweet(), QStringLiteral("Guten Morgen"));
        press(find<CustomButton>("pbVorlesenTweet"));
        QCOMPARE(platform.spoken, QStringList{QStringLiteral("Guten Morgen")});
        // The second press has no speech engine: it adds one message, and the spoken list keeps
        // its single entry.
        platform.hasSpeech = false;
        press(find<CustomButton>("pbVorlesenTweet"));
        QCOMPARE(platform.spoken.size(), 1);
        QCOMPARE(platform.messages.size(), 1);
        platform.hasSpeech = true;
    }

    // One tooltip item for the icon, in the language of each hover; a press opens help.
    void helpIcon()
    {
        Canvas* icon = find<Canvas>("canHelpTweet");
        RaziduzoTooltip* tooltips = window()->tooltipController;
        Enter(icon);
        // Held through the change of language: the second hover must give the same item with a new
        // text.
        RaziduzoTooltip::ItemPtr item = tooltips->Item(icon);
        QVERIFY(item);
        // Wrapped at 200 pixels.
        QCOMPARE(item->Text(), QStringLiteral("Hilfe und Beispiel für einen X (ehemals Twitter)\r\nTweet"));
        QCOMPARE(icon->cursor().shape(), Qt::PointingHandCursor);
        Leave(icon);
        useLanguage(QStringLiteral("EN"));
        Enter(icon);
        QCOMPARE(tooltips->Item(icon), item);
        // Line breaks are turned into blanks, so this checks the English wording wherever it
        // wraps; the German text above fixes the wrapping.
        QCOMPARE(item->Text().replace(QStringLiteral("\r\n"), QStringLiteral(" ")),
                 QStringLiteral("Help and example for an X (formerly Twitter) tweet"));
        int items = 0;
        // LastIndex() is itself a valid index, hence the <=. Each comparison adds 1 for an item
        // that belongs to the icon and 0 otherwise.
        for (int i = 0; i <= tooltips->LastIndex(); ++i)
            items += tooltips->Item(i)->ParentControl() == icon;
        QCOMPARE(items, 1);
        Leave(icon);
        Send(icon, QEvent::MouseButtonPress, QPoint(4, 4));
        // Press and release together must open one page, not two.
        Send(icon, QEvent::MouseButtonRelease, QPoint(4, 4));
        QCOMPARE(platform.opened.size(), 1);
        QCOMPARE(platform.opened.first().path(),
                 QStringLiteral("/VLNR/b/E678B082-9A37-4470-A78F-0E6EAAB7F7EC/Eingabe"));
    }
};

VELTRANO_TEST_MAIN(TestFormsTweet)
#include "tst_forms_tweet.moc"
