// Opening the main window: what the user finds when the program has started.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include "app/App.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "platform/Platform.h"
#include "support/MappedFiles.h"
#include "support/TestMain.h"
#include "support/WindowControls.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

class TestMainWindowOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!Window1::exists());
        Window1* w = Window1::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(w->isActiveWindow());
    }

    // The opening makes the page it shows and no other; a page is made when first shown,
    // once, and a template reaches its page the same way.
    void pagesAreMadeWhenFirstShown()
    {
        Window1* w = Window1::instance();
        InputPanel* input = w->inputPanel();
        QTRY_VERIFY_WITH_TIMEOUT(!w->CheckPending(), 30000);
        QCOMPARE(input->madePageCount(), 1);
        QVERIFY(input->textPage()->isVisible());
        QVERIFY(!w->findChild<QLineEdit*>(QStringLiteral("txtSSID")));
        input->showPage(3);
        QCOMPARE(input->madePageCount(), 2);
        QLineEdit* ssid = windowControl<QLineEdit>("txtSSID");
        QVERIFY(ssid->isVisible());
        input->showPage(0);
        input->showPage(3);
        QCOMPARE(windowControl<QLineEdit>("txtSSID"), ssid);
        w->VorlageQR(QStringLiteral("Tweet"));
        QCOMPARE(input->madePageCount(), 3);
        QVERIFY(windowControl<QWidget>("txtTweet")->isVisible());
        w->ResetToNewCode();
        QVERIFY(input->textPage()->isVisible());
    }

    // The Tab key meets the pages in the panel's order however late and in whatever order
    // they were made: the text page, then the link page, then the Wi-Fi page, and all of
    // them before the controls of the next tab.
    void pagesKeepTheirPlaceInTheTabOrder()
    {
        Window1* w = Window1::instance();
        w->inputPanel()->showPage(3);
        w->inputPanel()->showPage(1);
        w->inputPanel()->showPage(0);
        QStringList chain;
        QWidget* start = w;
        QWidget* step = start;
        do {
            chain << step->objectName();
            step = step->nextInFocusChain();
        } while (step && step != start);
        const qsizetype text = chain.indexOf(QStringLiteral("TextArea1"));
        const qsizetype link = chain.indexOf(QStringLiteral("txtLinks"));
        const qsizetype wifi = chain.indexOf(QStringLiteral("txtSSID"));
        const qsizetype scale = chain.indexOf(QStringLiteral("PopupMenu1"));
        QVERIFY(text >= 0 && link >= 0 && wifi >= 0 && scale >= 0);
        QVERIFY2(text < link && link < wifi && wifi < scale,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(text).arg(link).arg(wifi).arg(scale)));
        w->textPage()->focusAtEnd();
    }

    // Sound and speech are loaded when first used: the open window holds neither the
    // multimedia nor the speech libraries. A sound asked for brings them.
    void soundAndSpeechLoadOnFirstUse()
    {
        const QByteArray before = mappedFiles();
        QVERIFY(before.contains("libQt6Widgets"));
        QVERIFY(!before.contains("libQt6Multimedia"));
        QVERIFY(!before.contains("libQt6TextToSpeech"));
        Platform::instance().playSound(QStringLiteral("no-such-sound.mp3"));
        const QByteArray after = mappedFiles();
        QVERIFY(after.contains("libveltrano_media"));
        QVERIFY(after.contains("libQt6Multimedia"));
        QVERIFY(after.contains("libQt6TextToSpeech"));
    }

    void oneWindow()
    {
        QVERIFY(Window1::exists());
        QCOMPARE(Window1::instance(), Window1::instance());
        QCOMPARE(Window1::instance()->menuBar(), static_cast<QMenuBar*>(MenuBar1::instance()));
    }

    void titleAndBackground()
    {
        Window1* w = Window1::instance();
        QCOMPARE(w->windowTitle(), QStringLiteral("Veltrano V7.8.1.1  (Linux)"));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(208, 215, 226));
        QVERIFY(w->autoFillBackground());
        // What the user sees in an empty part of the window.
        const QImage shot = w->centralWidget()->grab().toImage();
        QCOMPARE(QColor(shot.pixel(800, 200)), QColor(208, 215, 226));
    }

    void firstPageWithTheSampleText()
    {
        Window1* w = Window1::instance();
        QCOMPARE(w->TabPanel1->SelectedPanelIndex(), 0);
        QCOMPARE(windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex(), 0);
        QVERIFY(w->textPage()->payloadArea()->isVisible());
        QCOMPARE(w->textPage()->payloadArea()->toPlainText(), QStringLiteral("Mein erster QR-Code!"));
        QTRY_VERIFY(w->textPage()->payloadArea()->hasFocus());
        QCOMPARE(w->textPage()->payloadArea()->textCursor().position(),
                 w->textPage()->payloadArea()->toPlainText().size());
    }

    void scaleChoices()
    {
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->count(), 20);
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->itemText(0), QStringLiteral("1"));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->itemText(19), QStringLiteral("20"));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentText(),
                 QString::number(App::instance()->Code().style().scale));
    }

    void captionsOfTheOpening()
    {
        QCOMPARE(windowControl<QLabel>("lblPixel")->text(), QStringLiteral("1 Pixel pro Klick"));
        // The first row of the logo templates is no template.
        QCOMPARE(windowControl<QLabel>("lblVorlagenzaehler")->text(), QStringLiteral("72 Vorlagen verfügbar"));
    }

    void rowsOfTheOpeningHandlers()
    {
        QCOMPARE(windowControl<QComboBox>("PopupMenu2")->currentText(), QStringLiteral("2"));
        QCOMPARE(windowControl<QComboBox>("puFehlerkorrektur")->currentText(), QStringLiteral("Niedrig (L)"));
        QCOMPARE(windowControl<QComboBox>("cbVerschlWIFI")->currentText(), QStringLiteral("WPA/WPA2"));
    }

    // A test that needs a window as the program opens it gets a new one.
    void freshWindowAfterTheOldOneIsGone()
    {
        QPointer<Window1> old = Window1::instance();
        QPointer<MenuBar1> oldMenu = MenuBar1::instance();
        old->textPage()->payloadArea()->setPlainText(QStringLiteral("geändert"));
        Window1::discard();
        QVERIFY(!Window1::exists());
        QVERIFY(oldMenu.isNull());
        Window1* w = Window1::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->textPage()->payloadArea()->toPlainText(), QStringLiteral("Mein erster QR-Code!"));
        QCOMPARE(w->menuBar(), static_cast<QMenuBar*>(MenuBar1::instance()));
        QTRY_VERIFY_WITH_TIMEOUT(!w->CheckPending(), 30000);
        QVERIFY(w->CheckReadable());
        QVERIFY(MenuBar1::instance()->Choose(QStringLiteral("AnsichtBedienelemneeunteneinausblenden")));
    }
};

VELTRANO_TEST_MAIN(TestMainWindowOpening)
#include "tst_mainwindow_opening.moc"
