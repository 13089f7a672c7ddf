// The first tab names the content page on show and leads back to it, however the user comes
// back: a click on the tab, the arrow keys on the focused tab row, or a screen reader's press
// over the accessibility bus. Neither a language switch nor the preview menu's jump to a
// styling tab puts another form under the first tab.
#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTest>

#include "app/App.h"
#include "dialogs/small/frmSprache.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Toolbar_QR.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/ContentPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "support/AccessibilityBus.h"
#include "support/Keyboard.h"
#include "support/QuietWindow.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

// A helper's failed check ends the test function too.
#define CHECKED(call)                   \
    do {                                \
        call;                           \
        if (QTest::currentTestFailed()) \
            return;                     \
    } while (false)

namespace {

Window1* window()
{
    return Window1::instance();
}

TabPanel* tabs()
{
    return window()->TabPanel1;
}

int shownPage()
{
    return windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex();
}

enum class Way { Click, Keys, Bus };

const char* wayName(Way way)
{
    switch (way) {
    case Way::Click:
        return "click";
    case Way::Keys:
        return "keys";
    case Way::Bus:
        return "screen reader";
    }
    return "";
}

} // namespace

class TestMainWindowTabs : public QObject
{
    Q_OBJECT

private:
    TestPlatform fake;
    std::unique_ptr<AccessibilityBus::Presser> presser;

    // The language window from the tool bar, the language's button ticked, then "Übernehmen".
    static void switchLanguage(const QString& code)
    {
        QAction* button = window()->Toolbar_QR1->item(QStringLiteral("tbSprache"));
        QVERIFY(button);
        button->trigger();
        QPointer<frmSprache> chosen;
        QTRY_VERIFY((chosen = qobject_cast<frmSprache*>(QApplication::activeModalWidget())));
        QVERIFY(QTest::qWaitForWindowExposed(chosen));
        CustomRadioButton* radio = code == QLatin1String("EN") ? chosen->Radio2 : chosen->Radio1;
        QTest::mouseClick(radio, Qt::LeftButton, {}, radio->rect().center());
        QTest::mouseClick(chosen->Button1, Qt::LeftButton, {}, chosen->Button1->rect().center());
        QTRY_VERIFY(!chosen || !chosen->isVisible());
        QCOMPARE(App::instance()->Sprache, code);
    }

    // "Einstellungen ▸ <caption>" from the preview's context menu, opened by a right click.
    void jumpFromPreview(const QString& caption)
    {
        fake.menuChoice = caption;
        Canvas* preview = window()->Canvas1;
        QWidget* top = preview->window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, preview->mapTo(top, preview->rect().center()));
        fake.menuChoice.clear();
    }

    void leaveFirstTab(int tab)
    {
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QTRY_COMPARE(tabs()->SelectedPanelIndex(), tab);
    }

    void backToFirstTab(Way way)
    {
        QTabBar* bar = tabs()->tabBar();
        switch (way) {
        case Way::Click:
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
            break;
        case Way::Keys:
            // The tab row has the focus, as after Tab reached it; Left moves one tab each.
            window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window()));
            bar->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(bar->hasFocus());
            while (tabs()->SelectedPanelIndex() > 0) {
                const int before = tabs()->SelectedPanelIndex();
                keyboardClick(QApplication::focusWidget(), Qt::Key_Left);
                QCOMPARE(tabs()->SelectedPanelIndex(), before - 1);
            }
            break;
        case Way::Bus: {
            QAccessibleInterface* row = QAccessible::queryAccessibleInterface(bar);
            QVERIFY(row && row->childCount() > 0);
            QDBusPendingCall press = presser->call(row->child(0), QStringLiteral("org.a11y.atspi.Action"),
                                                   QStringLiteral("DoAction"), {0});
            QTRY_VERIFY_WITH_TIMEOUT(press.isFinished(), 30000);
            QVERIFY2(!press.isError(), qPrintable(press.error().message()));
            break;
        }
        }
        QTRY_COMPARE(tabs()->SelectedPanelIndex(), 0);
    }

    // The first tab shows `page` under `caption`, its form in view.
    static void firstTabShows(int page, const QString& caption)
    {
        QCOMPARE(tabs()->SelectedPanelIndex(), 0);
        QCOMPARE(shownPage(), page);
        QCOMPARE(tabs()->TabCaption(0), caption);
        QVERIFY(window()->inputPanel()->page(page)->isVisible());
    }

private slots:
    void initTestCase()
    {
        QTRY_VERIFY2(QAccessible::isActive(),
                     "no accessibility bus: run under tests/support/with-accessibility-bus.sh");
        presser = std::make_unique<AccessibilityBus::Presser>();
        QVERIFY(presser->connected());
        Platform::setInstance(&fake);
        window()->Timer1->stop();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 30000);
        QVERIFY(presser->findApplication());
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        fake.forget();
        if (App::instance()->Sprache != QLatin1String("DE"))
            CHECKED(switchLanguage(QStringLiteral("DE")));
    }

    void cleanup()
    {
        QVERIFY(quietWindow(window()));
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
    }

    // A page chosen from the template menu, then the other language: the first tab names the
    // page in that language and, left and come back to in each way, still shows it.
    void languageSwitchKeepsThePage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("language");
        QTest::newRow("Wi-Fi, to English") << "QRVorlagenWiFiWLAN" << 3 << "WiFi"
                                           << "WiFi"
                                           << "EN";
        QTest::newRow("links, to English") << "QRVorlagenLink" << 1 << "Links"
                                           << "Links"
                                           << "EN";
        QTest::newRow("contact, to English") << "QRVorlagenKontaktvCard" << 2 << "Kontakt"
                                             << "Contact"
                                             << "EN";
        QTest::newRow("map, to English") << "MapsGeodatenKarten" << 5 << "Google Maps (Geodaten)"
                                         << "Google Maps (Geodata)"
                                         << "EN";
        QTest::newRow("event, English and back") << "QRVorlagenTermin" << 4 << "Date"
                                                 << "Termin"
                                                 << "DE";
        QTest::newRow("Wi-Fi, German again") << "QRVorlagenWiFiWLAN" << 3 << "WiFi"
                                             << "WiFi"
                                             << "DE";
    }
    void languageSwitchKeepsThePage()
    {
        QFETCH(QString, command);
        QFETCH(int, page);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, language);
        // A switch back to German starts from English.
        if (language == QLatin1String("DE") && before != after)
            CHECKED(switchLanguage(QStringLiteral("EN")));
        QVERIFY(MenuBar1::instance()->Choose(command));
        CHECKED(firstTabShows(page, before));

        CHECKED(switchLanguage(language));
        CHECKED(firstTabShows(page, after));
        for (const Way way : {Way::Click, Way::Keys, Way::Bus}) {
            CHECKED(leaveFirstTab(1));
            CHECKED(backToFirstTab(way));
            QVERIFY2(shownPage() == page, wayName(way));
            CHECKED(firstTabShows(page, after));
        }
    }

    // The jump selects the styling tab alone: the first tab still names and shows the page
    // that was there, however the user comes back to it.
    void jumpToAStylingTabKeepsThePage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("tab");
        QTest::newRow("Wi-Fi, colours") << "QRVorlagenWiFiWLAN" << 3 << "WiFi"
                                        << "Farben und Größe" << 1;
        QTest::newRow("text, logo") << "QRVorlagenText" << 0 << "Eingabe"
                                    << "Logo im QR-Code" << 2;
        QTest::newRow("one-time password, text line") << "QRVorlagenTOTPCode" << 12 << "TOTP"
                                                      << "Text im QR-Code" << 3;
    }
    void jumpToAStylingTabKeepsThePage()
    {
        QFETCH(QString, command);
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QString, entry);
        QFETCH(int, tab);
        QVERIFY(MenuBar1::instance()->Choose(command));
        CHECKED(firstTabShows(page, caption));
        for (const Way way : {Way::Click, Way::Keys, Way::Bus}) {
            CHECKED(jumpFromPreview(entry));
            QCOMPARE(tabs()->SelectedPanelIndex(), tab);
            QVERIFY2(shownPage() == page, wayName(way));
            CHECKED(backToFirstTab(way));
            QVERIFY2(shownPage() == page, wayName(way));
            CHECKED(firstTabShows(page, caption));
        }
    }
};

VELTRANO_TEST_MAIN(TestMainWindowTabs)
#include "tst_mainwindow_tabs.moc"
