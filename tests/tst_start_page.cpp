// The page used last comes back at start, from the settings file: the first tab names it,
// and a press on another tab and then on the first leads back to it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WindowControls.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

namespace {

// The settings file is named after the program file and lies in the data folder.
void writeSettings(const QString& last, const QString& language)
{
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
    QVERIFY(file.write(xml.toUtf8()) > 0);
}

void pressTab(TabPanel* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QTRY_COMPARE(tabs->SelectedPanelIndex(), index);
}

} // namespace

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
        QTest::addColumn<int>("page");
        QTest::newRow("WIFI") << "WIFI"
                              << "DE"
                              << "WiFi" << 3;
        QTest::newRow("Kontakt") << "Kontakt"
                                 << "DE"
                                 << "Kontakt" << 2;
        QTest::newRow("link") << "link"
                              << "DE"
                              << "Links" << 1;
        QTest::newRow("TOTP in English") << "TOTP"
                                         << "EN"
                                         << "TOTP" << 12;
        QTest::newRow("Text") << "Text"
                              << "DE"
                              << "Eingabe" << 0;
    }

    void restoredPageNamesTheFirstTab()
    {
        QFETCH(QString, last);
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(int, page);
        if (Window1::exists())
            Window1::discard();
        writeSettings(last, language);

        Window1* window = Window1::instance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(!window->CheckPending(), 30000);
        auto* pages = windowControl<PagePanel>("PagePanel1");
        QCOMPARE(window->TabPanel1->SelectedPanelIndex(), 0);
        QCOMPARE(pages->SelectedPanelIndex(), page);
        QCOMPARE(window->TabPanel1->TabCaption(0), caption);

        pressTab(window->TabPanel1, 1);
        pressTab(window->TabPanel1, 0);
        QCOMPARE(pages->SelectedPanelIndex(), page);
        QCOMPARE(window->TabPanel1->TabCaption(0), caption);
        QVERIFY(fake.messages.isEmpty());
    }
};

VELTRANO_TEST_MAIN(TestStartPage)
#include "tst_start_page.moc"
