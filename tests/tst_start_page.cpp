// The page used last comes back at start, from the settings file: the first tab names it,
// and a press on another tab and then on the first leads back to it, also after the user has
// switched the language.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

#include "app/App.h"
#include "dialogs/small/frmSprache.h"
#include "mainwindow/Toolbar_QR.h"
#include "mainwindow/Window1.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WindowControls.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

namespace {

// The settings file is named after the program file and lies in the data folder.
void writeSettings(const QString& last, const QString& language)
{
    // mkpath also succeeds when the folder is already there, so the first row and the later ones
    // go the same way.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(QDir().mkpath(folder));
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QFile file(QDir(folder).filePath(program + QStringLiteral(".xml")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<settings>\r\n"
                                       "<setting namestring=\"settLetztePosition\" valuestring=\"True\"/>\r\n"
                                       "<setting namestring=\"settZuletzt\" valuestring=\"%1\"/>\r\n"
                                       "<setting namestring=\"settSprache\" valuestring=\"%2\"/>\r\n"
                                       "</settings>\r\n")
                            .arg(last, language);
    // The text may still sit in the buffer here; the QFile closes on return and flushes it, so the
    // file is complete before the caller creates the window.
    QVERIFY(file.write(xml.toUtf8()) > 0);
}

void pressTab(TabPanel* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    // tabRect() counts in the tab bar's own coordinates, so the click must go to the bar and not
    // to the panel around it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QTRY_COMPARE(tabs->SelectedPanelIndex(), index);
}

// The language window from the tool bar: the language ticked, then "Übernehmen".
void switchLanguage(Window1* window, const QString& code)
{
    // trigger() has to come back while the language window is still open, since the clicks on it
    // follow from here.
    window->Toolbar_QR1->item(QStringLiteral("tbSprache"))->trigger();
    // Becomes null if the window is deleted on closing, which lets the wait after the clicks test
    // it without touching a dead object.
    QPointer<frmSprache> chosen;
    // The assignment is repeated on every try; the cast gives null while no window, or one of
    // another type, is the active modal one.
    QTRY_VERIFY((chosen = qobject_cast<frmSprache*>(QApplication::activeModalWidget())));
    CustomRadioButton* radio = code == QLatin1String("EN") ? chosen->Radio2 : chosen->Radio1;
    QTest::mouseClick(radio, Qt::LeftButton, {}, radio->rect().center());
    QTest::mouseClick(chosen->Button1, Qt::LeftButton, {}, chosen->Button1->rect().center());
    QTRY_VERIFY(!chosen || !chosen->isVisible());
    QCOMPARE(App::instance()->Sprache, code);
}

} // namespace

// Each data row gets its own settings file and a newly created main window, then goes through the
// tabs twice, before and after the language switch.
class TestStartPage : public QObject
{
    Q_OBJECT

private:
    ScopedTestPlatform fake;

private slots:
    void restoredPageNamesTheFirstTab_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        // The index in PagePanel1, not that of a tab: "TOTP" is page 12 while tab 0 is the one
        // selected.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("switchedCaption"); // after a switch to the other language
        QTest::newRow("WIFI") << "WIFI"
                              << "DE"
                              << "WiFi" << 3 << "WiFi";
        QTest::newRow("Kontakt") << "Kontakt"
                                 << "DE"
                                 << "Kontakt" << 2 << "Contact";
        QTest::newRow("link") << "link"
                              << "DE"
                              << "Links" << 1 << "Links";
        QTest::newRow("TOTP in English") << "TOTP"
                                         << "EN"
                                         << "TOTP" << 12 << "TOTP";
        // The stored name does not depend on the language: "Termin" is captioned "Date" under EN
        // and "Termin" after the switch to DE, with page 4 showing both times.
        QTest::newRow("Termin in English") << "Termin"
                                           << "EN"
                                           << "Date" << 4 << "Termin";
        QTest::newRow("Text") << "Text"
                              << "DE"
                              << "Eingabe" << 0 << "Input";
    }

    void restoredPageNamesTheFirstTab()
    {
        QFETCH(QString, last);
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(int, page);
        QFETCH(QString, switchedCaption);
        // The window of the row before has to go first, or instance() would hand it out again with
        // its old state. Closing the main window saves the settings, so discarding it after the
        // write could replace this row's file.
        if (Window1::exists())
            Window1::discard();
        writeSettings(last, language);

        Window1* window = Window1::instance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The page and caption are compared only once CheckPending() has turned false, for which
        // up to 30 seconds are allowed.
        QTRY_VERIFY_WITH_TIMEOUT(!window->CheckPending(), 30000);
        auto* pages = windowControl<PagePanel>("PagePanel1");
        QCOMPARE(window->TabPanel1->SelectedPanelIndex(), 0);
        QCOMPARE(pages->SelectedPanelIndex(), page);
        QCOMPARE(window->TabPanel1->TabCaption(0), caption);

        // Tab 0 is already selected, so only leaving it first makes the second press a real change
        // that has to bring the page back.
        pressTab(window->TabPanel1, 1);
        pressTab(window->TabPanel1, 0);
        QCOMPARE(pages->SelectedPanelIndex(), page);
        QCOMPARE(window->TabPanel1->TabCaption(0), caption);

        switchLanguage(window, language == QLatin1String("DE") ? QStringLiteral("EN") : QStringLiteral("DE"));
        QCOMPARE(pages->SelectedPanelIndex(), page);
        QCOMPARE(window->TabPanel1->TabCaption(0), switchedCaption);
        // The same round again, because the new caption and the page must also outlast a tab
        // change made after the switch.
        pressTab(window->TabPanel1, 1);
        pressTab(window->TabPanel1, 0);
        QCOMPARE(pages->SelectedPanelIndex(), page);
        QCOMPARE(window->TabPanel1->TabCaption(0), switchedCaption);
        QVERIFY(fake.messages.isEmpty());
    }
};

// Q_OBJECT stands in a .cpp here, so the moc output is included below, after the complete class.
VELTRANO_TEST_MAIN(TestStartPage)
#include "tst_start_page.moc"
