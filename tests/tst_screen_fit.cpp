// Every window opens within the screen: the main window and each window the program opens by
// name, on the small screens of netbooks and older laptops. CTest runs this program under
// Xvfb at 1366 x 768 and at 1024 x 600 (VELTRANO_SCREEN names the size it expects). Xvfb has
// no window manager, so no frame is drawn there: each window's own rectangle, with the frame
// the program assumes for it around it, and every control it shows must lie in the screen's
// available area.
#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "app/App.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Window1.h"
#include "support/DialogTestKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/ScreenFit.h"

namespace {

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString describe(const QWidget* control, const QRect& r)
{
    return control->objectName() + QLatin1Char('/') + QString::fromLatin1(control->metaObject()->className())
           + QLatin1Char(' ') + describe(r);
}

// What of the window lies outside the area: the window itself, with the frame around it that
// the program assumes while no window manager draws one, then each shown control. A control
// in a part that scrolls may be scrolled out of its part's view; what shows of it lies
// within the window, and so within the area.
QStringList outside(QWidget* window, const QRect& area)
{
    QStringList found;
    if (!area.contains(window->frameGeometry()))
        found << QStringLiteral("frame ") + describe(window->frameGeometry());
    if (!area.contains(window->geometry().marginsAdded(ScreenFit::frameMargins(window))))
        found << QStringLiteral("window with a frame around it ") + describe(window->geometry());
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->isWindow())
            continue;
        QRect shows(control->mapTo(window, QPoint(0, 0)), control->size());
        for (const QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget())
            shows &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
        if (shows.isEmpty())
            continue;
        if (!window->rect().contains(shows))
            found << QStringLiteral("cut by the window: ") + describe(control, shows);
        else if (!area.contains(shows.translated(window->mapToGlobal(QPoint(0, 0)))))
            found << describe(control, shows.translated(window->mapToGlobal(QPoint(0, 0))));
    }
    return found;
}

QString screenName()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private:
    ScopedTestPlatform* m_platform = nullptr;

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private slots:
    void initTestCase()
    {
        // The sizes of the screens are the point of this program: on any other it tests nothing.
        const QString expected = qEnvironmentVariable("VELTRANO_SCREEN");
        if (expected.isEmpty())
            QSKIP("VELTRANO_SCREEN names no screen size (CTest runs this program under Xvfb)");
        QCOMPARE(screenName(), expected);
        m_platform = new ScopedTestPlatform;
        m_platform->intWhenEmpty = TestPlatform::lowest; // no rating prompt at the opening
        MainWindow::show();
        Window1* window = Window1::instance();
        window->Timer1->stop();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(!window->CheckPending(), 30000);
    }
    void cleanupTestCase() { delete m_platform; }
    void cleanup() { QVERIFY(closeModalWindows()); }

    // The frame's place and size in an area: moved first, shrunk where moving is not enough,
    // never below the minimum, and a window larger than the area at its top-left.
    void framePlaces_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        const QRect bar(0, 0, 1366, 728); // a task bar along the bottom
        QTest::newRow("inside stays") << QRect(100, 50, 600, 400) << QSize(100, 100) << bar << QRect(100, 50, 600, 400);
        QTest::newRow("past the right edge moves left")
            << QRect(1000, 50, 600, 400) << QSize(100, 100) << bar << QRect(766, 50, 600, 400);
        QTest::newRow("past the bottom moves up")
            << QRect(100, 500, 600, 400) << QSize(100, 100) << bar << QRect(100, 328, 600, 400);
        QTest::newRow("above and left of the area moves in")
            << QRect(-300, -20, 600, 400) << QSize(100, 100) << bar << QRect(0, 0, 600, 400);
        QTest::newRow("taller than the area shrinks")
            << QRect(258, -3, 850, 774) << QSize(850, 400) << bar << QRect(258, 0, 850, 728);
        QTest::newRow("shrinks no further than its minimum, at the top")
            << QRect(200, 100, 920, 773) << QSize(300, 700) << QRect(0, 0, 1024, 600) << QRect(104, 0, 920, 700);
        QTest::newRow("wider minimum than the area, top-left")
            << QRect(300, 100, 850, 500) << QSize(1100, 300) << QRect(0, 0, 1024, 600) << QRect(0, 100, 1100, 500);
        QTest::newRow("area beside a panel on the left and at the top")
            << QRect(0, 0, 600, 400) << QSize(100, 100) << QRect(64, 27, 960, 573) << QRect(64, 27, 600, 400);
        QTest::newRow("a second screen to the right")
            << QRect(1300, 700, 600, 400) << QSize(100, 100) << QRect(1366, 0, 1024, 600) << QRect(1366, 200, 600, 400);
    }
    void framePlaces()
    {
        QFETCH(QRect, frame);
        QFETCH(QSize, minimum);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        QCOMPARE(ScreenFit::fitted(frame, minimum, area), expected);
    }

    // The main window as the program opens it, and again after the user moved it off the
    // screen and it was shown anew (as turning "always on top" on and off shows it).
    void mainWindowOpensWithin()
    {
        Window1* window = Window1::instance();
        const QStringList opened = outside(window, available());
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                 QStringLiteral("screen_fit_%1_Window1").arg(screenName()));
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QStringLiteral("; "))));
        window->hide();
        window->move(available().right() - 100, available().bottom() - 50);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList reshown = outside(window, available());
        QVERIFY2(reshown.isEmpty(), qPrintable(reshown.join(QStringLiteral("; "))));
    }

    // A dialog that fits is still centred over the window it belongs to, where Qt places it:
    // the fitting moves a window only as far as it must.
    void dialogStaysCentredOverItsWindow()
    {
        Window1* main = Window1::instance();
        main->move(available().center().x() - main->width() / 2, main->y());
        QVERIFY(App::OpenWindow(QStringLiteral("frmLeinwand")));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget(), 30000);
        QWidget* designer = QApplication::activeModalWidget();
        QVERIFY(QTest::qWaitForWindowExposed(designer));
        QVERIFY(designer->width() < available().width());
        const int centre = designer->geometry().center().x();
        // Qt sets a dialog off by the side of the frame it assumes (10 pixels) where no window
        // manager has drawn one.
        QVERIFY2(qAbs(centre - main->geometry().center().x()) <= 12, qPrintable(QString::number(centre)));
    }

    // The canvas designer's seasonal note, on show from the opening, has room of its own: it
    // lies over no part of the design preview, which scrolls in what is left, nor over the
    // status line below it.
    void canvasNoteLeavesThePreview()
    {
        QVERIFY(App::OpenWindow(QStringLiteral("frmLeinwand")));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget(), 30000);
        QWidget* designer = QApplication::activeModalWidget();
        QVERIFY(QTest::qWaitForWindowExposed(designer));
        const auto inWindow = [designer](const QWidget* w) {
            return QRect(w->mapTo(designer, QPoint(0, 0)), w->size());
        };
        auto* scene = designer->findChild<QWidget*>(QStringLiteral("sceneArea"));
        auto* preview = designer->findChild<QWidget*>(QStringLiteral("canHintergrund"));
        auto* status = designer->findChild<QWidget*>(QStringLiteral("lblLesbarkeit"));
        QVERIFY(scene && preview && status);
        // What shows of the preview: the part inside the scrolled scene.
        const QRect shown = inWindow(preview) & inWindow(scene);
        QVERIFY(!shown.isEmpty());
        QList<QFrame*> notes;
        for (QFrame* frame : designer->findChildren<QFrame*>(QStringLiteral("Toast")))
            if (frame->isVisible())
                notes << frame;
        QCOMPARE(notes.size(), 1);
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                 QStringLiteral("screen_fit_%1_canvas_note").arg(screenName()));
        const QRect note = inWindow(notes.constFirst());
        QVERIFY2(designer->rect().contains(note), qPrintable(describe(note)));
        QVERIFY2(!note.intersects(inWindow(scene)),
                 qPrintable(describe(note) + QStringLiteral(" over ") + describe(shown)));
        QVERIFY2(!note.intersects(inWindow(status)), qPrintable(describe(note)));
        // A click closes the note; the preview has its room back down to the status line.
        QTest::mouseClick(notes.constFirst(), Qt::LeftButton);
        QTRY_VERIFY(inWindow(scene).bottom() >= inWindow(status).top() - 3);
    }

    // The fitting leaves the window's show event alone: a filter installed after it sees one
    // show event for each showing, and the window still opens within the screen.
    void laterFilterSeesOneShow()
    {
        class ShowCounter : public QObject
        {
        public:
            int shows = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Show)
                    ++shows;
                return false;
            }
        };
        QWidget window;
        window.resize(300, 200);
        window.move(available().right() - 100, available().bottom() - 50);
        ScreenFit::fitWhenShown(&window);
        ShowCounter counter;
        window.installEventFilter(&counter);
        for (int showing = 1; showing <= 2; ++showing) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(counter.shows, showing);
            const QStringList opened = outside(&window, available());
            QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QStringLiteral("; "))));
            window.hide();
            window.move(available().right() - 100, available().bottom() - 50);
        }
    }

    // Each window the menus and the toolbar open by name, opened as they open it.
    void everyWindowOpensWithin_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = App::RegisteredWindows();
        QVERIFY(names.contains(QStringLiteral("frmLeinwand")));
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowOpensWithin()
    {
        QFETCH(QString, name);
        QVERIFY(App::OpenWindow(name));
        // The canvas designer opens once the code on show is the input's.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget(), 30000);
        QPointer<QWidget> window = QApplication::activeModalWidget();
        QVERIFY(window != Window1::instance());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                 QStringLiteral("screen_fit_%1_%2").arg(screenName(), name));
        const QStringList found = outside(window, available());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }
};

VELTRANO_TEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
