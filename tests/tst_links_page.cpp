// The link page driven as a user drives it: pick a template (the link field, the caret, the
// icons, the help text in the user's language, the notice of one row), complete the link,
// get the tip to shorten a long one once, see how many templates there are, and test the
// link in the browser.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "app/Language.h"
#include "generation/content/LinkTemplates.h"
#include "mainwindow/pages/LinkPage.h"
#include "support/FormKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "widgets/Canvas.h"
#include "widgets/RaziduzoHTMLLabel.h"
#include "widgets/TabPanel.h"

using namespace FormKit;

namespace {

constexpr int kLinkPage = 1;

QComboBox* combo()
{
    return find<QComboBox>("cmbLinks");
}

QLineEdit* field()
{
    return find<QLineEdit>("txtLinks");
}

LinkPage* page()
{
    return window()->findChild<LinkPage*>();
}

QString help()
{
    return find<RaziduzoHTMLLabel>("lblHilfstextLink")->Text();
}

// Picks the row as the list does; a row that is selected already is left first, so that
// the pick is a change.
void pick(const QString& row)
{
    const int index = combo()->findText(row, Qt::MatchFixedString);
    QVERIFY(index >= 0);
    if (combo()->currentIndex() == index)
        combo()->setCurrentIndex(-1);
    combo()->setCurrentIndex(index);
}

QString icons()
{
    QString shown;
    for (const char* icon : {"pbLinktest", "pbKuerzen", "canLinkliste", "canEinfLinks"})
        shown += find<Canvas>(icon)->isHidden() ? QLatin1Char('-') : QLatin1Char('+');
    return shown;
}

const QColor InformationColour(179, 230, 245);
const QColor WarningColour(248, 231, 198);

const QString GermanNotice = QStringLiteral(
    "Diese Funktion ist im Veltrano bereits implementiert und kann verwendet werden.\n\n"
    "Da WhatsApp die Unterstützung von Benutzernamen schrittweise bereitstellt, kann es derzeit noch vorkommen, dass "
    "einzelne Benutzernamen nicht wie erwartet reagieren oder noch nicht unterstützt werden.\n\n"
    "Bitte testen Sie den erstellten QR-Code daher vor der Verwendung. Sobald Ihr Benutzername von WhatsApp "
    "unterstützt wird, kann die Funktion entsprechend genutzt werden.\n\n"
    "Verfügbarkeit, Funktionsweise und technische Umsetzung können sich durch Änderungen seitens WhatsApp jederzeit "
    "ändern.\n\n"
    "(Stand: 15.08.2026)");
const QString EnglishNotice = QStringLiteral(
    "This feature is already implemented in Veltrano and can be used.\n\n"
    "As WhatsApp is rolling out support for usernames gradually, some usernames may currently not respond as "
    "expected or may not yet be supported.\n\n"
    "Please test the generated QR code before using it. Once your username is supported by WhatsApp, the feature "
    "can be used accordingly.\n\n"
    "Availability, functionality, and technical implementation may change at any time due to changes made by "
    "WhatsApp.\n\n"
    "(As of: 15.08.2026)");

} // namespace

class TestLinksPage : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();

private slots:
    void initTestCase()
    {
        Platform::setInstance(&platform);
        open();
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // The field takes the focus only in an active window.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        window()->TabPanel1->setSelectedPanelIndex(0);
        showPage(kLinkPage);
        useLanguage(QStringLiteral("DE"));
        platform.forget();
        clearToasts();
        page()->resetLongLinkTip();
    }

    void cleanup() { settle(); }

    // Every row of the combo applies its template: the link with the caret at the end, the
    // icons it asks for, its help text; the link is the payload at once.
    void everyTemplateApplies_data()
    {
        QTest::addColumn<QString>("row");
        for (const LinkTemplate& t : LinkTemplates::all())
            QTest::newRow(t.row.toUtf8().constData()) << t.row;
    }
    void everyTemplateApplies()
    {
        QFETCH(QString, row);
        const LinkTemplate* t = LinkTemplates::find(row);
        field()->setText(QStringLiteral("alt"));
        field()->setCursorPosition(1);
        page()->resetLongLinkTip();
        platform.forget();
        combo()->setFocus();
        pick(row);
        const QString expected = t->writesLink() ? t->link : QStringLiteral("alt");
        QCOMPARE(field()->text(), expected);
        QCOMPARE(field()->cursorPosition(), t->writesLink() ? int(expected.size()) : 1);
        QVERIFY(!field()->hasSelectedText());
        QVERIFY(field()->hasFocus());
        QCOMPARE(payload(), expected);
        QCOMPARE(icons(), QString(QLatin1Char(t->test ? '+' : '-')) + QLatin1Char(t->shorten ? '+' : '-')
                              + QLatin1Char(t->save ? '+' : '-') + QLatin1Char('+'));
        QCOMPARE(help(), LinkTemplates::helpText(*t, QStringLiteral("DE")));
        QCOMPARE(platform.messages,
                 row == QLatin1String("WhatsApp Benutzername") ? QStringList{GermanNotice} : QStringList());
        // A template of 25 characters or more brings the tip, as a typed link would.
        QCOMPARE(toastsTitled(QStringLiteral("TIPP: Link kürzen")), expected.size() >= 25 ? 1 : 0);
    }

    void languageOfHelpAndNotice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("notice"); // null: none shown
        QTest::newRow("German") << "DE" << GermanNotice;
        QTest::newRow("English") << "EN" << EnglishNotice;
        // A code without texts of its own shows the German ones.
        QTest::newRow("lower-case code") << "en" << GermanNotice;
        QTest::newRow("another code") << "FR" << GermanNotice;
    }
    void languageOfHelpAndNotice()
    {
        QFETCH(QString, language);
        QFETCH(QString, notice);
        pick(QStringLiteral("Internet"));
        useLanguage(language);
        pick(QStringLiteral("WhatsApp Benutzername"));
        QCOMPARE(field()->text(), QStringLiteral("https://wa.me/BENUTZERNAME"));
        const LinkTemplate* t = LinkTemplates::find(QStringLiteral("WhatsApp Benutzername"));
        QCOMPARE(help(), LinkTemplates::helpText(*t, Language::current()));
        QCOMPARE(platform.messages, notice.isNull() ? QStringList() : QStringList{notice});
        saveScreenshot(*window(), QStringLiteral("links_") + QString::fromUtf8(QTest::currentDataTag()));
    }

    // Picking the selected row again from the list puts the template back over an edit.
    void pickingTheSameRowAgainRestoresTheTemplate()
    {
        pick(QStringLiteral("Telefonnummer"));
        QTest::keyClicks(field(), QStringLiteral("0301234"));
        QCOMPARE(payload(), QStringLiteral("tel:0301234"));
        QCoreApplication::processEvents();
        emit combo()->activated(combo()->currentIndex());
        QCOMPARE(field()->text(), QStringLiteral("tel:"));
        QCOMPARE(field()->cursorPosition(), 4);
        QCOMPARE(payload(), QStringLiteral("tel:"));
        // A pick that changes the row applies its template once, not twice.
        pick(QStringLiteral("WhatsApp Benutzername"));
        emit combo()->activated(combo()->currentIndex());
        QCOMPARE(platform.messages.size(), 1);
    }

    // Text typed into the combo's own field applies nothing and adds no row.
    void typingIntoTheComboAppliesNothing()
    {
        pick(QStringLiteral("Internet"));
        field()->setText(QStringLiteral("https://example.com"));
        QTest::keyClicks(combo()->lineEdit(), QStringLiteral("Telefonnummer"));
        QTest::keyClicks(combo()->lineEdit(), QStringLiteral("x"));
        QTest::keyClick(combo()->lineEdit(), Qt::Key_Return);
        QCOMPARE(field()->text(), QStringLiteral("https://example.com"));
        QCOMPARE(combo()->count(), 49);
    }

    // The tip comes once, at the 25th character, in the user's language; the sound with it.
    void longLinkTip_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("German") << "DE"
                                << "TIPP: Link kürzen"
                                << "Ihre eingegebene Adresse umfasst min. 25 Zeichen. Sie könnten diese zur besseren "
                                   "Darstellung kürzen über den Link-Kürzer im Programm."
                                << InformationColour;
        QTest::newRow("English") << "EN"
                                 << "TIP: Shorten link"
                                 << "The address you entered includes min. 25 Characters. You can shorten these for "
                                    "better display using the Link shortener in the programme."
                                 << WarningColour;
        QTest::newRow("another code: German") << "IT"
                                              << "TIPP: Link kürzen"
                                              << "Ihre eingegebene Adresse umfasst min. 25 Zeichen. Sie könnten diese "
                                                 "zur besseren Darstellung kürzen über den Link-Kürzer im Programm."
                                              << InformationColour;
    }
    void longLinkTip()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QColor, colour);
        useLanguage(language);
        // 24 characters, umlauts counted once each: nothing yet.
        const QString link = QStringLiteral("https://ä.example/münchen");
        QCOMPARE(link.size(), 25);
        type(field(), link.left(24));
        QCOMPARE(toastCount(), 0);
        QVERIFY(platform.sounds.isEmpty());
        QTest::keyClick(field(), Qt::Key_N);
        QCOMPARE(payload(), link.left(24) + QLatin1Char('n'));
        QCOMPARE(platform.sounds, QStringList{QStringLiteral("vlnr_hinweis.mp3")});
        QCOMPARE(toastCount(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty()) {
            QColor background;
            QCOMPARE(toastMessage(title, &background), message);
            QCOMPARE(background, colour);
        }
        // Never again while the link is edited, also after deleting it down to nothing.
        QTest::keyClicks(field(), QStringLiteral("/mehr"));
        field()->clear();
        QCOMPARE(payload(), QString());
        type(field(), link + link);
        QCOMPARE(platform.sounds.size(), 1);
        QCOMPARE(toastCount(), title.isEmpty() ? 0 : 1);
    }

    // The paste icon and the link content template each start the tip afresh.
    void newLinksBringTheTipAgain()
    {
        type(field(), QString(30, QLatin1Char('a')));
        QCOMPARE(platform.sounds.size(), 1);
        clearToasts();
        const QString pasted = QStringLiteral("https://example.com/") + QString(60, QLatin1Char('x'));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::mouseClick(find<Canvas>("canEinfLinks"), Qt::LeftButton);
        QCOMPARE(field()->text(), pasted);
        QTest::keyClick(field(), Qt::Key_Z);
        QVERIFY2(toastMessage(QStringLiteral("TIPP: Link kürzen")).contains(QStringLiteral("min. 81 Zeichen")),
                 qPrintable(toastMessage(QStringLiteral("TIPP: Link kürzen"))));
        clearToasts();
        window()->VorlageQR(QStringLiteral("Link"));
        QCOMPARE(field()->text(), QStringLiteral("https://"));
        QCOMPARE(toastCount(), 0);
        QTest::keyClicks(field(), QStringLiteral("www.example.com/ab"));
        QCOMPARE(field()->text().size(), 26);
        QCOMPARE(toastsTitled(QStringLiteral("TIPP: Link kürzen")), 1);
        QVERIFY(toastMessage(QStringLiteral("TIPP: Link kürzen")).contains(QStringLiteral("min. 25 Zeichen")));
    }

    void templateCount()
    {
        auto* label = find<QLabel>("lblLinkanzahl");
        QCOMPARE(label->text(), QStringLiteral("49 Vorlagen verfügbar"));
        QEvent change(QEvent::LanguageChange);
        useLanguage(QStringLiteral("EN"));
        QCoreApplication::sendEvent(page(), &change);
        QCOMPARE(label->text(), QStringLiteral("49 Templates available"));
        useLanguage(QStringLiteral("XX"));
        QCoreApplication::sendEvent(page(), &change);
        QCOMPARE(label->text(), QStringLiteral("49 Vorlagen verfügbar"));
        useLanguage(QStringLiteral("DE"));
        QCoreApplication::sendEvent(page(), &change);
        QCOMPARE(label->text(), QStringLiteral("49 Vorlagen verfügbar"));
        // The program's language switch, both ways.
        QVERIFY(Language::apply(QStringLiteral("EN")));
        QCOMPARE(label->text(), QStringLiteral("49 Templates available"));
        QVERIFY(Language::apply(QStringLiteral("DE")));
        QCOMPARE(label->text(), QStringLiteral("49 Vorlagen verfügbar"));
    }

    // The test icon opens the templates' own links; a file or a bare path never.
    void testIcon_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("phone") << "tel:0123456789" << true;
        QTest::newRow("sms") << "SMSTO:0123456789:Hallo" << true;
        QTest::newRow("message text") << "whatsapp://send?text=Grüße" << true;
        QTest::newRow("app store") << "market://details?id=com.example.app" << true;
        QTest::newRow("web") << "https://www.example.com/straße" << true;
        QTest::newRow("template alone") << "tel:" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("bare path") << "/usr/bin/xterm" << false;
        QTest::newRow("windows path") << "C:\\Windows\\System32\\calc.exe" << false;
    }
    void testIcon()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        pick(QStringLiteral("Internet"));
        field()->setText(link);
        QTest::mouseClick(find<Canvas>("pbLinktest"), Qt::LeftButton);
        QCOMPARE(platform.opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(platform.opened.first(), QUrl(link));
        QCOMPARE(toastsTitled(QStringLiteral("Link nicht geöffnet")), opened ? 0 : 1);
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(payload(), link);
    }

    // A completed link is the code, and the code reads back as the link.
    void completedLinkIsTheCode_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("typed");
        QTest::newRow("web address with umlauts and query") << "Internet"
                                                            << "www.example.com/straße?a=1&b=ü#teil";
        QTest::newRow("phone") << "Telefonnummer"
                               << "+49 30 1234567";
        QTest::newRow("message text") << "WhatsApp Nachrichtentext"
                                      << "Hallo & tschüss";
    }
    void completedLinkIsTheCode()
    {
        QFETCH(QString, row);
        QFETCH(QString, typed);
        pick(row);
        const QString start = field()->text();
        for (const QChar c : typed) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(field(), c.toLatin1());
            } else {
                field()->insert(QString(c));
            }
        }
        QCOMPARE(field()->text(), start + typed);
        verifyPreviewReads(start + typed);
    }
};

VELTRANO_TEST_MAIN(TestLinksPage)
#include "tst_links_page.moc"
