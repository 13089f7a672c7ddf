// Toasts of the main window: width, colour per kind, place, stacking, display time.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowSplitter.h"
#include "mainwindow/panels/InputPanel.h"
#include "support/TestMain.h"
#include "support/Toasts.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

class TestMainWindowToast : public QObject
{
    Q_OBJECT

private:
    ToastControl* toasts() const { return Window1::instance()->NotificationProvider1; }
    void closeAll()
    {
        for (QFrame* note : toasts()->Notes())
            QTest::mouseClick(note, Qt::LeftButton);
        QTRY_VERIFY(toasts()->Notes().isEmpty());
    }

private slots:
    void initTestCase()
    {
        Window1* w = Window1::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup()
    {
        closeAll();
        App::instance()->settNotifiFull = false;
    }

    void providerSettings()
    {
        QCOMPARE(toasts()->NotificationWidth, 300);
        QCOMPARE(toasts()->Placement, 0);
    }

    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("background");
        QTest::newRow("information") << 0 << QColor(179, 230, 245);
        QTest::newRow("warning") << 1 << QColor(248, 231, 198);
        QTest::newRow("error") << 2 << QColor(255, 183, 182);
        QTest::newRow("success") << 3 << QColor(183, 247, 196);
    }
    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QColor, background);
        Window1::instance()->Toast(kind, QStringLiteral("Zwischenablage"),
                                   QStringLiteral("QR-Code befindet sich in der Zwischenablage."));
        const QList<QFrame*> notes = toasts()->Notes();
        QCOMPARE(notes.size(), 1);
        QFrame* note = notes.first();
        QCOMPARE(note->palette().color(QPalette::Window), background);
        QVERIFY(note->palette().color(QPalette::WindowText).lightness() < 80); // dark text
        QCOMPARE(note->findChild<QLabel*>(QStringLiteral("Title"))->text(), QStringLiteral("Zwischenablage"));
        QCOMPARE(note->findChild<QLabel*>(QStringLiteral("Message"))->text(),
                 QStringLiteral("QR-Code befindet sich in der Zwischenablage."));
        // Bottom right of the room above the splitter, off the tabs' controls, 300 pixels
        // wide, for 10 seconds.
        const QWidget* content = Window1::instance()->centralWidget();
        QCOMPARE(note->parentWidget(), content);
        QCOMPARE(note->width(), 300);
        QCOMPARE(note->geometry().right(), content->width() - 10 - 1);
        QCOMPARE(note->geometry().bottom(), Window1::instance()->WindowSplitter1->y() - 10 - 1);
        auto* expiry = note->findChild<QTimer*>(QStringLiteral("Expiry"));
        QVERIFY(expiry->isActive());
        QVERIFY(expiry->isSingleShot());
        QCOMPARE(expiry->interval(), 10000);
    }

    void fullWidthWhenAsked()
    {
        App::instance()->settNotifiFull = true;
        Window1::instance()->Toast(1, QStringLiteral("Titel"), QStringLiteral("Text"));
        QCOMPARE(toasts()->NotificationWidth, 0);
        QCOMPARE(toasts()->Notes().first()->width(), Window1::instance()->centralWidget()->width() - 20);
    }

    void widerForLongerMessages()
    {
        Window1::instance()->Toast(1, QStringLiteral("Titel"), QStringLiteral("Text"), 500);
        QCOMPARE(toasts()->Notes().first()->width(), 500);
    }

    void growsForItsMessage()
    {
        Window1::instance()->Toast(0, QStringLiteral("Kurz"), QStringLiteral("Ein Satz."));
        Window1::instance()->Toast(0, QStringLiteral("Lang"),
                                   QString(QStringLiteral("Ein langer Satz, der umbrechen muss. ")).repeated(8));
        const QList<QFrame*> notes = toasts()->Notes();
        QCOMPARE(notes.size(), 2);
        QVERIFY(notes.at(1)->height() > notes.at(0)->height());
        // The newer note sits in the corner, the older one above it.
        QVERIFY(notes.at(0)->geometry().bottom() < notes.at(1)->geometry().top());
    }

    void endsAfterItsTime()
    {
        Window1::instance()->Toast(3, QStringLiteral("Titel"), QStringLiteral("Text"));
        QFrame* note = toasts()->Notes().first();
        auto* expiry = note->findChild<QTimer*>(QStringLiteral("Expiry"));
        // Run out the display time without waiting for it.
        expiry->setInterval(0);
        expiry->start();
        QTRY_VERIFY(toasts()->Notes().isEmpty());
    }

    void followsTheWindowSize()
    {
        Window1* w = Window1::instance();
        w->Toast(0, QStringLiteral("Titel"), QStringLiteral("Text"));
        QFrame* note = toasts()->Notes().first();
        w->resize(w->width() + 100, w->height() + 50);
        QTRY_COMPARE(note->geometry().right(), w->centralWidget()->width() - 10 - 1);
        QCOMPARE(note->geometry().bottom(), w->WindowSplitter1->y() - 10 - 1);
        w->resize(w->width() - 100, w->height() - 50);
        QTRY_COMPARE(note->geometry().bottom(), w->WindowSplitter1->y() - 10 - 1);
        // The splitter dragged up takes the notes with it; with the tabs hidden they use the
        // whole window.
        w->WindowSplitter1->setPosition(300);
        QCOMPARE(note->geometry().bottom(), 300 - 10 - 1);
        w->ToggleLowerControls();
        QCOMPARE(note->geometry().bottom(), w->centralWidget()->height() - 10 - 1);
        w->ToggleLowerControls();
        QCOMPARE(note->geometry().bottom(), 300 - 10 - 1);
        w->WindowSplitter1->setPosition(425);
        QCOMPARE(note->geometry().bottom(), 425 - 10 - 1);
        // The preview's room has followed the bar all the way.
        const auto* room = w->findChild<QWidget*>(QStringLiteral("PreviewArea"));
        QCOMPARE(room->geometry(), QRect(0, 0, w->centralWidget()->width(), 425));
    }

    // A failed action pressed again says the same once; its button stays within reach.
    void repeatedWarningsLeaveTheirButtonsFree_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("title");
        QTest::newRow("shortening a short link")
            << 1 << QString() << "https://a.de" << QStringList{"pbKuerzen"} << "URL zu kurz";
        QTest::newRow("coordinates out of range")
            << 5 << "123" << QString() << QStringList{"pbGeoTest", "pbGeoGEN"} << "Koordinaten prüfen";
    }
    void repeatedWarningsLeaveTheirButtonsFree()
    {
        QFETCH(int, page);
        QFETCH(QString, latitude);
        QFETCH(QString, link);
        QFETCH(QStringList, buttons);
        QFETCH(QString, title);
        Window1* w = Window1::instance();
        w->TabPanel1->setSelectedPanelIndex(0);
        w->inputPanel()->showPage(page);
        if (page == 1)
            w->findChild<QLineEdit*>(QStringLiteral("txtLinks"))->setText(link);
        else {
            w->findChild<QLineEdit*>(QStringLiteral("txtBreitengrad"))->setText(latitude);
            w->findChild<QLineEdit*>(QStringLiteral("txtLaengengrad"))->setText(QStringLiteral("11.5"));
        }
        QCoreApplication::processEvents();
        for (int press = 0; press < 3; ++press) {
            for (const QString& name : buttons) {
                QWidget* button = w->findChild<QWidget*>(name);
                QVERIFY(button && button->isVisible());
                const QPoint centre = button->mapTo(w, button->rect().center());
                // The press lands on the button, not on a note lying over it.
                QCOMPARE(w->childAt(centre), button);
                QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, centre);
            }
        }
        QCOMPARE(toastsTitled(title), 1);
        w->inputPanel()->showPage(0);
    }
};

VELTRANO_TEST_MAIN(TestMainWindowToast)
#include "tst_mainwindow_toast.moc"
