// Toasts of the main window: width, colour per kind, place, stacking, display time.
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "support/TestMain.h"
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
        // Bottom right of the content area, 300 pixels wide, for 10 seconds.
        const QWidget* content = Window1::instance()->centralWidget();
        QCOMPARE(note->parentWidget(), content);
        QCOMPARE(note->width(), 300);
        QCOMPARE(note->geometry().right(), content->width() - 10 - 1);
        QCOMPARE(note->geometry().bottom(), content->height() - 10 - 1);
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
        Window1::instance()->Toast(0, QStringLiteral("Lang"), QString(QStringLiteral("Ein langer Satz, der umbrechen muss. ")).repeated(8));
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
        QCOMPARE(note->geometry().bottom(), w->centralWidget()->height() - 10 - 1);
        w->resize(w->width() - 100, w->height() - 50);
    }
};

VELTRANO_TEST_MAIN(TestMainWindowToast)
#include "tst_mainwindow_toast.moc"
