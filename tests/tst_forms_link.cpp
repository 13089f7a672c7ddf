// The link page's icons, driven as a user drives them: paste a link (which becomes the
// code), open the saved links, shorten, and test the link in the browser.
#include <QClipboard>
#include <QComboBox>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

#include "app/App.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "support/FormKit.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

using namespace FormKit;

namespace {

constexpr int kLinkPage = 1;

// Gives no position, so the click lands in the middle of the icon.
void click(const char* icon)
{
    QTest::mouseClick(find<Canvas>(icon), Qt::LeftButton);
}

void hover(const char* icon)
{
    QWidget* w = find<Canvas>(icon);
    // A hand-made enter event spares the test from moving the real pointer. It carries the same
    // point in local, scene and global coordinates.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
    // sendEvent() runs the handlers before it returns and does not take ownership, so the event
    // may live on the stack.
    QCoreApplication::sendEvent(w, &enter);
}

} // namespace

class TestFormsLink : public QObject
{
    Q_OBJECT

private:
    TestPlatform fake;
    // Filled by the callbacks registered in initTestCase(), in the order in which windows are
    // requested.
    QStringList windowsOpened;

private slots:
    void initTestCase()
    {
        Platform::setInstance(&fake);
        // Stand-ins for the shortener and the saved-links window.
        for (const QString& name : {QStringLiteral("frmShorter"), QStringLiteral("frmLinksverwaltungMitLink")})
            App::RegisterWindow(name, [this, name] { windowsOpened << name; });
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        settle();
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // The paste icon gives the field the focus, which only an active window has.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // Toasts are found by title and counted, so one left over from an earlier row would
        // falsify the result.
        for (QFrame* note : window()->NotificationProvider1->Notes())
            delete note;
        useLanguage(QStringLiteral("DE"));
        fake.opened.clear();
        fake.sounds.clear();
        windowsOpened.clear();
        showPage(kLinkPage);
    }

    // The pasted link becomes the payload whole, and the code holds it.
    void pastedLinkIsTheCode_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("plain") << "https://example.com/";
        QTest::newRow("umlauts, sharp s, euro") << "https://example.com/straße/ä?preis=5€";
        // These characters are escaped in a contact payload; a link has to reach the code without
        // any added backslash.
        QTest::newRow("separators and quotes") << "https://example.com/a;b,c:d?x=\"y\"&z=\\w";
        QTest::newRow("no link at all") << "Nur ein Text";
    }
    void pastedLinkIsTheCode()
    {
        QFETCH(QString, clipboard);
        auto* field = find<QLineEdit>("txtLinks");
        // Old text in the field shows that pasting replaces the content and does not insert into
        // it.
        field->setText(QStringLiteral("alt"));
        QGuiApplication::clipboard()->setText(clipboard);
        click("canEinfLinks");
        QCOMPARE(field->text(), clipboard);
        // The cursor stands after the last character, so the user can go on typing at the end of
        // the link.
        QCOMPARE(field->cursorPosition(), int(clipboard.size()));
        QVERIFY(field->hasFocus());
        // The press is the icon's: it does not fall through to the tab panel below.
        QCOMPARE(windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex(), kLinkPage);
        // A long link adds the shortening tip's sound after it.
        QCOMPARE(fake.sounds.first(), QStringLiteral("vlnr_slowswoosh.mp3"));
        verifyPreviewReads(clipboard);
    }

    // Every payload that the code cannot hold is warned of, also right after another one:
    // a pasted link after a payload of the text page that the level could not hold either.
    void tooLongLinkAfterAnotherTooLongPayloadIsWarnedOf()
    {
        auto* level = find<QComboBox>("puFehlerkorrektur");
        // Remembered because init() does not reset the error correction level.
        const int levelBefore = level->currentIndex();
        level->setCurrentIndex(3); // H holds the least
        // Even the largest QR symbol holds only 1273 bytes at level H, and lower-case letters need
        // a byte each, so 2000 of them cannot fit.
        fill(payloadArea(), QString(2000, QLatin1Char('x')));
        settle();
        QCOMPARE(toastsTitled(QStringLiteral("Zu viele Daten")), 1);
        // Removes the first warning, so the count after the paste covers the second one alone.
        clearToasts();

        QGuiApplication::clipboard()->setText(QStringLiteral("https://example.com/?q=")
                                              + QString(2000, QLatin1Char('y')));
        click("canEinfLinks");
        settle();
        // The count is stored first and compared only after the level is back: a failing QCOMPARE
        // returns at once and would leave level H to the tests that follow.
        const int warnings = toastsTitled(QStringLiteral("Zu viele Daten"));
        level->setCurrentIndex(levelBefore);
        settle();
        QCOMPARE(warnings, 1);
    }

    void pasteWithoutTextEmptiesTheLink()
    {
        auto* field = find<QLineEdit>("txtLinks");
        field->setText(QStringLiteral("https://example.com/"));
        settle();
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // Replaces the clipboard's content with a picture alone, so there is no text to paste. The
        // link and the payload both end up empty instead of keeping the old link.
        QGuiApplication::clipboard()->setImage(picture);
        click("canEinfLinks");
        QCOMPARE(field->text(), QString());
        QCOMPARE(payload(), QString());
        settle();
    }

    void shorten_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString german = QStringLiteral(
            "Die von Ihnen eingegebene Adresse ist noch zu kurz, um diese effektiv zu kürzen (%1 Zeichen von "
            "min. 25 Zeichen).");
        const QString english = QStringLiteral(
            "The address you entered is still too short to shorten it effectively (%1 Characters of at least 25 "
            "characters).");
        // The limit is tested from both sides: 24 characters are refused with the count in the
        // message, 25 open the shortener.
        QTest::newRow("empty") << "DE" << 0 << false << "URL zu kurz" << german.arg(0);
        QTest::newRow("24 characters") << "DE" << 24 << false << "URL zu kurz" << german.arg(24);
        // The title is given for accepted rows too, because the test checks that no such toast
        // appears; the message is not used there and stays empty.
        QTest::newRow("25 characters") << "DE" << 25 << true << "URL zu kurz" << QString();
        QTest::newRow("English, 24 characters") << "EN" << 24 << false << "URL too short" << english.arg(24);
        QTest::newRow("English, 25 characters") << "EN" << 25 << true << "URL too short" << QString();
    }
    void shorten()
    {
        QFETCH(QString, language);
        QFETCH(int, length);
        QFETCH(bool, opens);
        QFETCH(QString, title);
        QFETCH(QString, message);
        useLanguage(language);
        // A run of "x" is no link, yet 25 of them are accepted: the length alone decides.
        find<QLineEdit>("txtLinks")->setText(QString(length, QLatin1Char('x')));
        click("pbKuerzen");
        // Back to German before the first comparison that could end the function early.
        useLanguage(QStringLiteral("DE"));
        QCOMPARE(windowsOpened, opens ? QStringList{QStringLiteral("frmShorter")} : QStringList());
        const QStringList texts = toastTexts();
        QCOMPARE(texts.contains(title), !opens);
        if (!opens)
            QVERIFY2(texts.contains(message), qPrintable(texts.join(QLatin1Char('|'))));
        settle();
    }

    void savedLinksOpen()
    {
        // Unlike shortening, the saved links open with an empty field as well.
        find<QLineEdit>("txtLinks")->setText(QString());
        click("canLinkliste");
        QCOMPARE(windowsOpened, QStringList{QStringLiteral("frmLinksverwaltungMitLink")});
        settle();
    }

    // Only web and mail links reach the browser; any other text gets a warning.
    void testLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.com/straße?x=1" << true;
        QTest::newRow("http") << "http://example.com/" << true;
        QTest::newRow("mail") << "mailto:info@example.com" << true;
        // This row and the two after it are addresses with a scheme of their own, so having a
        // scheme is not enough to be opened.
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("program handler") << "ms-settings:privacy" << false;
        QTest::newRow("no link") << "Nur ein Text" << false;
        QTest::newRow("empty") << "" << false;
    }
    void testLink()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        find<QLineEdit>("txtLinks")->setText(link);
        click("pbLinktest");
        QCOMPARE(fake.opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(fake.opened.first(), QUrl(link));
        // Exactly one of the two happens: the link is opened or the warning is shown.
        QCOMPARE(toastTexts().contains(QStringLiteral("Link nicht geöffnet")), !opened);
        settle();
    }

    void helpTags_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("paste") << "canEinfLinks"
                               << "Link aus der Zwischenablage einfügen."
                               << "Paste link from the clipboard.";
        QTest::newRow("list") << "canLinkliste"
                              << "Linkliste speichern/öffnen."
                              << "Save/open link list.";
        QTest::newRow("shorten") << "pbKuerzen"
                                 << "Link kürzen."
                                 << "Shorten link.";
        QTest::newRow("test") << "pbLinktest"
                              << "Link im Browser öffnen."
                              << "Open link in browser.";
    }
    void helpTags()
    {
        QFETCH(QString, icon);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // Kept in a variable because constData() points into it for the rest of the function.
        const QByteArray name = icon.toLatin1();
        useLanguage(QStringLiteral("EN"));
        // The tag is read after an enter event in the new language, so each switch is followed by
        // a hover.
        hover(name.constData());
        QCOMPARE(find<Canvas>(name.constData())->toolTip(), english);
        QCOMPARE(find<Canvas>(name.constData())->cursor().shape(), Qt::PointingHandCursor);
        useLanguage(QStringLiteral("DE"));
        hover(name.constData());
        QCOMPARE(find<Canvas>(name.constData())->toolTip(), german);
        // Another language code leaves the tag as it was.
        useLanguage(QStringLiteral("FR"));
        // The hover before this one was in German, so German is the text that has to remain.
        hover(name.constData());
        QCOMPARE(find<Canvas>(name.constData())->toolTip(), german);
    }
};

// As the Q_OBJECT class is defined in this .cpp file, its .moc file has to be included after it.
VELTRANO_TEST_MAIN(TestFormsLink)
#include "tst_forms_link.moc"
