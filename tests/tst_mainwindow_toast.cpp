// Toasts of the main window: width, colour per kind, place, stacking, display time.
#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "app/App.h"
#include "mainwindow/Toolbar_QR.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowSplitter.h"
#include "mainwindow/panels/InputPanel.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/Toasts.h"
#include "widgets/Canvas.h"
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
    // The code at another scale, once the preview shows it (7 makes a 406 pixel code).
    static void showCodeAtScale(int scale)
    {
        Window1* w = Window1::instance();
        if (App::instance()->Code().style().scale == scale)
            return;
        App::instance()->Code().setScale(scale);
        QTRY_VERIFY_WITH_TIMEOUT(!w->CheckPending(), 30000);
        QCOMPARE(w->Canvas1->size(), w->Canvas1->Backdrop().size());
    }
    // The code as it lies on the screen, in the content area's coordinates.
    static QRect codeOnScreen()
    {
        Window1* w = Window1::instance();
        return QRect(w->Canvas1->mapTo(w->centralWidget(), QPoint(0, 0)), w->Canvas1->size());
    }
    // The buttons of the window that a note lies over.
    static QStringList buttonsUnder(const QFrame* note)
    {
        QStringList under;
        const QWidget* content = Window1::instance()->centralWidget();
        for (const QAbstractButton* button : content->findChildren<QAbstractButton*>()) {
            if (button->isVisible()
                && QRect(button->mapTo(content, QPoint(0, 0)), button->size()).intersects(note->geometry()))
                under << button->objectName();
        }
        return under;
    }

private slots:
    void initTestCase()
    {
        Window1* w = Window1::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY_WITH_TIMEOUT(!w->CheckPending(), 30000);
    }
    void cleanup()
    {
        closeAll();
        App::instance()->settNotifiFull = false;
        showCodeAtScale(7);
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
        // Bottom right of the room above the splitter, off the tabs' controls, for 10
        // seconds. (Its width is the room beside the code; see below.)
        const QWidget* content = Window1::instance()->centralWidget();
        QCOMPARE(note->parentWidget(), content);
        QCOMPARE(note->geometry().right(), content->width() - 10 - 1);
        QCOMPARE(note->geometry().bottom(), Window1::instance()->WindowSplitter1->y() - 10 - 1);
        auto* expiry = note->findChild<QTimer*>(QStringLiteral("Expiry"));
        QVERIFY(expiry->isActive());
        QVERIFY(expiry->isSingleShot());
        QCOMPARE(expiry->interval(), 10000);
    }

    // Beside a small code, each note has the width it asks for.
    void fullWidthWhenAsked()
    {
        showCodeAtScale(1);
        App::instance()->settNotifiFull = true;
        Window1::instance()->Toast(1, QStringLiteral("Titel"), QStringLiteral("Text"));
        QCOMPARE(toasts()->NotificationWidth, 0);
        QCOMPARE(toasts()->Notes().first()->width(), Window1::instance()->centralWidget()->width() - 20);
    }

    void widerForLongerMessages()
    {
        showCodeAtScale(1);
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

    // Notes leave the code whole, so that it can be scanned from the screen while they are
    // on show, and lie over no button. Where the room beside the code is narrower than the
    // note, the note narrows to it.
    void notesLeaveTheCodeFree_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("width"); // 0: the full width
        QTest::addColumn<bool>("fits"); // the room beside or below the code takes that width
        QTest::newRow("small code") << 1 << QSize(850, 698) << 300 << true;
        QTest::newRow("350 pixel code") << 6 << QSize(850, 698) << 300 << false;
        QTest::newRow("start code") << 7 << QSize(850, 698) << 300 << false;
        QTest::newRow("start code, wide window") << 7 << QSize(1400, 698) << 300 << true;
        QTest::newRow("text line warning, 350 pixel code") << 6 << QSize(850, 698) << 500 << false;
        QTest::newRow("full width, small code") << 1 << QSize(850, 698) << 0 << true;
        QTest::newRow("full width, 350 pixel code") << 6 << QSize(850, 698) << 0 << false;
        QTest::newRow("350 pixel code, low window") << 6 << QSize(850, 560) << 300 << false;
    }
    void notesLeaveTheCodeFree()
    {
        QFETCH(int, scale);
        QFETCH(QSize, window);
        QFETCH(int, width);
        QFETCH(bool, fits);
        Window1* w = Window1::instance();
        QWidget* content = w->centralWidget();
        const QSize frame = w->size() - content->size();
        w->resize(window + frame);
        QTRY_COMPARE(content->size(), window);
        showCodeAtScale(scale);
        App::instance()->settNotifiFull = width == 0;
        // Two notes: the second must find room beside the first as well.
        w->Toast(ToastControl::Warning, QStringLiteral("Erste"), QStringLiteral("Eine ältere Meldung."),
                 width ? width : 300);
        w->Toast(ToastControl::Success, QStringLiteral("Zwischenablage"),
                 QStringLiteral("QR-Code befindet sich in der Zwischenablage."), width ? width : 300);
        const QList<QFrame*> notes = toasts()->Notes();
        QCOMPARE(notes.size(), 2);
        const QRect code = codeOnScreen();
        const QRect room(0, 0, content->width(), w->WindowSplitter1->y());
        for (const QFrame* note : notes) {
            QVERIFY2(!note->geometry().intersects(code), qPrintable(QStringLiteral("note at %1,%2 %3x%4")
                                                                        .arg(note->x())
                                                                        .arg(note->y())
                                                                        .arg(note->width())
                                                                        .arg(note->height())));
            QVERIFY(room.contains(note->geometry()));
            QCOMPARE(buttonsUnder(note), QStringList());
            const int asked = width ? width : content->width() - 20;
            if (fits)
                QCOMPARE(note->width(), asked);
            else
                QVERIFY(note->width() < asked && note->width() >= 150);
        }
        QVERIFY(!notes.at(0)->geometry().intersects(notes.at(1)->geometry()));
        w->resize(QSize(850, 698) + frame);
        QTRY_COMPARE(content->size(), QSize(850, 698));
    }

    // The copy button's note beside a 350 pixel code, as the user sees it.
    void copyNoteBesideTheCode()
    {
        Window1* w = Window1::instance();
        showCodeAtScale(6);
        QCOMPARE(codeOnScreen().width(), 348);
        QWidget* copy = w->Toolbar_QR1->widgetForAction(w->Toolbar_QR1->tbKopieren);
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        QTRY_COMPARE(toastsTitled(QStringLiteral("Zwischenablage")), 1);
        const QFrame* note = toasts()->Notes().last();
        saveScreenshot(*w, QStringLiteral("toast_beside_350_code"));
        QVERIFY(!note->geometry().intersects(codeOnScreen()));
        QCOMPARE(note->geometry().right(), w->centralWidget()->width() - 10 - 1);
        QCOMPARE(note->geometry().bottom(), w->WindowSplitter1->y() - 10 - 1);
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
