// The main window's frame: its size, how its controls follow a change of size by their
// edge locks, and the splitter between the preview and the tabs.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include "forms/ControlTable.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowSplitter.h"
#include "mainwindow/pages/WifiPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/Oval.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

namespace {

QRect placeOf(const char* name)
{
    return ControlTable::windowGeometry(windowControl<QWidget>(name));
}

// Gives the content area a new size and waits until the window has followed.
void resizeContent(const QSize& size)
{
    Window1* w = Window1::instance();
    const QSize frame = w->size() - w->centralWidget()->size();
    w->resize(size + frame);
    QTRY_COMPARE(w->centralWidget()->size(), size);
}

// Pairs of sibling controls on the tabs that overlap, by object name.
QSet<QString> overlappingControls()
{
    QSet<QString> pairs;
    const QList<QWidget*> all = Window1::instance()->TabPanel1->findChildren<QWidget*>();
    for (QWidget* a : all) {
        if (a->objectName().isEmpty() || a->isWindow())
            continue;
        for (QWidget* b : all) {
            if (b == a || b->parentWidget() != a->parentWidget() || b->objectName().isEmpty() || b->isWindow())
                continue;
            if (a->objectName() < b->objectName() && a->geometry().intersects(b->geometry()))
                pairs << a->objectName() + QLatin1String(" / ") + b->objectName();
        }
    }
    return pairs;
}

// Controls on the tabs that reach beyond the page or group they lie in.
QStringList cutOffControls()
{
    QStringList cut;
    for (QWidget* control : Window1::instance()->TabPanel1->findChildren<QWidget*>()) {
        QWidget* parent = control->parentWidget();
        // Qt's own parts (a scroll area's viewport, a spin box's field) are left out: in a tab
        // that is not on show they keep their old geometry until the tab is shown again.
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))
            || control->isWindow() || !parent || parent->objectName().isEmpty() || control->size().isEmpty())
            continue;
        if (!parent->rect().contains(control->geometry()))
            cut << control->objectName();
    }
    return cut;
}

// Drags the splitter's grip with the mouse, through the window as a user's pointer comes,
// to a point in window coordinates.
void dragBarTo(const QPoint& target)
{
    Window1* w = Window1::instance();
    WindowSplitter* bar = w->WindowSplitter1;
    const QPoint grip = bar->mapTo(w, bar->rect().center());
    QCOMPARE(w->childAt(grip), bar);
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(w->windowHandle(), QPoint(grip.x(), (grip.y() + target.y()) / 2));
    QTest::mouseMove(w->windowHandle(), target);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, target);
}

} // namespace

class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Window1* w = Window1::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The first code is made and checked off the user-interface thread.
        QTRY_VERIFY_WITH_TIMEOUT(!w->CheckPending(), 30000);
    }

    void contentArea()
    {
        Window1* w = Window1::instance();
        QCOMPARE(w->centralWidget()->size(), QSize(850, 698));
        // The menu bar lies above the content area, not in it.
        QVERIFY(w->menuWidget()->geometry().bottom() < w->centralWidget()->geometry().top());
        QCOMPARE(w->centralWidget()->minimumSize(), QSize(850, 35 + 15 + 258));
    }

    // A page first shown after the window has grown fits the window it appears in, and
    // follows it back.
    void pageMadeInALargerWindowFits()
    {
        InputPanel* input = Window1::instance()->inputPanel();
        QVERIFY(!input->madePage<WifiPage>());
        resizeContent(QSize(950, 798));
        input->showPage(3);
        QVERIFY(input->madePage<WifiPage>());
        QCOMPARE(placeOf("txtSSID"), QRect(43, 682, 432, 22));
        QCOMPARE(placeOf("cbVerschlWIFI"), QRect(636, 682, 142, 22));
        resizeContent(QSize(850, 698));
        QCOMPARE(placeOf("txtSSID"), QRect(43, 582, 332, 22));
        QCOMPARE(placeOf("cbVerschlWIFI"), QRect(536, 582, 142, 22));
        input->showPage(0);
    }

    // Each control's window geometry after the content area has grown by 100 pixels in
    // width and in height.
    void followsTheWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("before");
        QTest::addColumn<QRect>("after");
        auto row = [](const char* name, QRect before, QRect after) {
            QTest::newRow(name) << QString::fromLatin1(name) << before << after;
        };
        // Locked left and top: stays.
        // The preview is centred again in the wider window; the text line goes with it.
        row("Canvas1", {222, 12, 406, 406}, {272, 12, 406, 406});
        row("lblQRtext", {222, 398, 406, 20}, {272, 398, 406, 20});
        row("ImageWell1", {366, 28, 150, 150}, {366, 28, 150, 150});
        // Locked left, right and bottom: wider and lower, same height.
        row("TabPanel1", {20, 452, 810, 227}, {20, 552, 910, 227});
        row("WindowSplitter1", {0, 425, 850, 15}, {0, 525, 950, 15});
        // On the tabs: down with the tab panel; wider where locked left and right.
        row("sliderSchriftgroesse", {309, 650, 222, 24}, {309, 750, 322, 24});
        row("lblPfad", {143, 515, 388, 20}, {143, 615, 488, 20});
        row("txtText", {138, 490, 222, 22}, {138, 590, 222, 22});
        row("lblFarbwertText", {165, 649, 76, 20}, {165, 749, 76, 20});
        row("ovalTextfarbe", {138, 649, 18, 18}, {138, 749, 18, 18});
        row("popTXTEmojis", {366, 524, 164, 22}, {366, 624, 264, 22});
        row("canHelpText", {366, 493, 16, 16}, {366, 593, 16, 16});
        // The page panel and its pages, also pages that are not shown.
        row("PagePanel1", {23, 490, 805, 189}, {23, 590, 905, 189});
        row("TextArea1", {32, 497, 788, 151}, {32, 597, 888, 151});
        row("txtZeichen", {32, 653, 162, 20}, {32, 753, 162, 20});
        row("txtLinks", {240, 510, 462, 22}, {240, 610, 562, 22});
        row("lblHilfstextLink", {43, 544, 765, 115}, {43, 644, 865, 115});
        row("cmbLinks", {43, 510, 185, 22}, {43, 610, 185, 22});
        row("txtSSID", {43, 582, 332, 22}, {43, 682, 432, 22});
        row("txtPasswortWIFI", {43, 624, 332, 22}, {43, 724, 432, 22});
        row("Label3", {43, 532, 765, 38}, {43, 632, 865, 38});
        row("cbVerschlWIFI", {536, 582, 142, 22}, {636, 682, 142, 22});
        row("Label2", {402, 583, 122, 20}, {502, 683, 122, 20});
        row("Label1", {43, 500, 233, 20}, {43, 600, 233, 20});
        row("Label5", {43, 532, 765, 36}, {43, 632, 865, 36});
        row("txtName", {43, 596, 212, 22}, {43, 696, 212, 22});
        row("txtStrasse", {43, 630, 212, 22}, {43, 730, 212, 22});
        row("txtWohnort", {333, 597, 174, 22}, {333, 697, 274, 22});
        row("txtLand", {267, 630, 240, 22}, {267, 730, 340, 22});
        // Colour and logo-step groups move right with the tab panel; the matrix group stays.
        row("GroupBox3", {543, 490, 267, 179}, {643, 590, 267, 179});
        row("GroupBox2", {543, 490, 267, 179}, {643, 590, 267, 179});
        row("lblFarbwert", {709, 547, 81, 20}, {809, 647, 81, 20});
        row("PushButton12", {552, 514, 80, 67}, {652, 614, 80, 67});
        row("GroupBox4", {40, 490, 267, 179}, {40, 590, 267, 179});
        row("PopupMenu1", {168, 597, 80, 22}, {168, 697, 80, 22});
        // Check tab: the check group widens, the content group keeps its size.
        row("GroupBox5", {40, 490, 352, 176}, {40, 590, 352, 176});
        row("GroupBox6", {448, 490, 362, 176}, {448, 590, 462, 176});
        row("lblCodeType", {580, 526, 210, 20}, {580, 626, 310, 20});
        row("lilblHinweiPruefung", {468, 642, 322, 17}, {468, 742, 422, 17});
    }
    void followsTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(QRect, before);
        QFETCH(QRect, after);
        const QByteArray latin = name.toLatin1();
        QCOMPARE(placeOf(latin.constData()), before);
        resizeContent(QSize(950, 798));
        QCOMPARE(placeOf(latin.constData()), after);
        resizeContent(QSize(850, 698));
        QCOMPARE(placeOf(latin.constData()), before);
    }

    void manyResizesDoNotDrift()
    {
        for (int step = 1; step <= 12; ++step)
            resizeContent(QSize(850 + 37 * step % 200, 698 + 23 * step % 150));
        resizeContent(Window1::instance()->centralWidget()->minimumSize());
        resizeContent(QSize(850, 698));
        QCOMPARE(placeOf("TextArea1"), QRect(32, 497, 788, 151));
        QCOMPARE(placeOf("cbVerschlWIFI"), QRect(536, 582, 142, 22));
        QCOMPARE(placeOf("TabPanel1"), QRect(20, 452, 810, 227));
    }

    // Made as small as it goes, the window keeps its controls apart and whole.
    void smallestWindowKeepsItsControls()
    {
        Window1* w = Window1::instance();
        const QSet<QString> designed = overlappingControls();
        const QStringList designedCut = cutOffControls();
        const QSize frame = w->size() - w->centralWidget()->size();
        w->resize(QSize(400, 200) + frame);
        QTRY_COMPARE(w->centralWidget()->size(), w->centralWidget()->minimumSize());
        const QSet<QString> overlapping = overlappingControls() - designed;
        QVERIFY2(overlapping.isEmpty(), qPrintable(QStringList(overlapping.values()).join(QLatin1String(", "))));
        QCOMPARE(cutOffControls(), designedCut);
        QVERIFY(w->WindowSplitter1->Position() >= 35);
        resizeContent(QSize(850, 698));
        QCOMPARE(placeOf("GroupBox1"), QRect(543, 490, 267, 179));
    }

    void splitterStartsAt425()
    {
        Window1* w = Window1::instance();
        QCOMPARE(w->WindowSplitter1->Position(), 425);
    }

    // Dragging the bar to a height; the bar stays within its limits and the preview and
    // the tab panel take up its movement.
    void splitterDrag_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("position");
        QTest::newRow("up") << 300 << 300;
        // Below its start the tabs would lose their bottom rows: the bar stays.
        QTest::newRow("down") << 430 << 425;
        QTest::newRow("past the top") << 5 << 35;
        QTest::newRow("past the bottom") << 690 << 698 - 258 - 15;
    }
    void splitterDrag()
    {
        QFETCH(int, target);
        QFETCH(int, position);
        Window1* w = Window1::instance();
        WindowSplitter* bar = w->WindowSplitter1;
        QSignalSpy released(bar, &WindowSplitter::MouseUp);
        const int canvasHeight = w->Canvas1->height();
        const int start = bar->Position();
        const int gapBelow = w->TabPanel1->geometry().top() - (start + bar->height());
        const int tabsBottom = w->TabPanel1->geometry().bottom();
        const QStringList designedCut = cutOffControls();

        const QPoint grip(400, 7);
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        QMouseEvent move(QEvent::MouseMove, QPointF(grip.x(), target - bar->y() + grip.y()),
                         bar->mapToGlobal(QPointF(grip.x(), target - bar->y() + grip.y())), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(grip.x(), 7));

        QCOMPARE(bar->Position(), position);
        QCOMPARE(released.count(), 1);
        // The release regenerates the code, which gives the preview its picture's size.
        Q_UNUSED(canvasHeight);
        QTRY_VERIFY_WITH_TIMEOUT(!w->CheckPending(), 30000);
        QCOMPARE(w->Canvas1->height(), w->Canvas1->Backdrop().height());
        QCOMPARE(w->TabPanel1->geometry().top(), position + bar->height() + gapBelow);
        QCOMPARE(w->TabPanel1->geometry().bottom(), tabsBottom);
        QCOMPARE(cutOffControls(), designedCut);

        bar->setPosition(425);
        w->QR();
    }
    // A bar dragged up to the toolbar in a large window, then the window made smaller: the
    // tabs shrink with the window, and the tab row, the bar and the preview stay in it.
    void shrinkingAfterTheBarWasPulledUp_data()
    {
        QTest::addColumn<QSize>("large");
        QTest::addColumn<QSize>("small");
        QTest::newRow("back to the start size") << QSize(1590, 894) << QSize(850, 698);
        QTest::newRow("as small as it goes") << QSize(1590, 894) << QSize(850, 308);
        QTest::newRow("lower only") << QSize(850, 980) << QSize(850, 560);
        QTest::newRow("wider and lower") << QSize(1200, 1000) << QSize(1300, 450);
    }
    void shrinkingAfterTheBarWasPulledUp()
    {
        QFETCH(QSize, large);
        QFETCH(QSize, small);
        Window1* w = Window1::instance();
        WindowSplitter* bar = w->WindowSplitter1;
        const QWidget* content = w->centralWidget();
        const QWidget* preview = w->findChild<QWidget*>(QStringLiteral("PreviewArea"));
        const QStringList designedCut = cutOffControls();

        resizeContent(large);
        const QWidget* toolbar = w->findChild<QToolBar*>();
        dragBarTo(toolbar->mapTo(w, toolbar->rect().center()));
        QCOMPARE(bar->Position(), 35);
        resizeContent(small);
        saveScreenshot(*w, QStringLiteral("layout_shrunk_%1x%2").arg(small.width()).arg(small.height()));

        const QRect room = content->rect();
        QVERIFY2(room.contains(bar->geometry()), qPrintable(QStringLiteral("bar at %1").arg(bar->y())));
        QVERIFY(room.contains(w->TabPanel1->geometry()));
        QVERIFY(room.contains(preview->geometry()));
        QVERIFY(bar->Position() >= 35);
        // The preview ends at the bar, the tabs start below it and end at their margin.
        QCOMPARE(preview->geometry().bottom() + 1, bar->y());
        QCOMPARE(w->TabPanel1->y(), bar->geometry().bottom() + 1 + 12);
        QCOMPARE(w->TabPanel1->geometry().bottom(), room.bottom() - 19);
        QVERIFY(w->TabPanel1->height() >= 227);
        // No control on the tabs is cut off that was whole at the start.
        const QStringList cut = cutOffControls();
        for (const QString& name : cut)
            QVERIFY2(designedCut.contains(name), qPrintable(name));
        // Each tab is there to be clicked, and the bar to be dragged again.
        TabPanel* tabs = w->TabPanel1;
        const QPoint onTab = tabs->mapTo(w, QPoint(tabs->width() / 2, TabPanel::TabRowHeight / 2));
        QVERIFY(w->TabPanel1->isAncestorOf(w->childAt(onTab)) || w->childAt(onTab) == tabs);
        dragBarTo(QPoint(bar->mapTo(w, bar->rect().center()).x(), w->height() - 1));
        QCOMPARE(bar->Position(), small.height() - 258 - 15);

        resizeContent(QSize(850, 698));
        bar->setPosition(425);
        QCOMPARE(placeOf("TabPanel1"), QRect(20, 452, 810, 227));
        QCOMPARE(preview->geometry(), QRect(0, 0, 850, 425));
    }
};

VELTRANO_TEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindow_layout.moc"
