// Tooltips on a desktop of two displays side by side: a tooltip goes where the pointer is,
// whatever display the control's window stands on.
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "support/TestMain.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"
#include "widgets/tooltip/RaziduzoTooltipWindow.h"

namespace {

// Both rectangles repeat the numbers of the JSON below and must change together with it. The
// displays touch at x = 800: the left one covers x 0 to 799, the right one 800 to 1823.
const QRect kLeftDisplay(0, 0, 800, 600);
const QRect kRightDisplay(800, 0, 1024, 768);

// The offscreen platform reads its displays from a file named on the platform's option;
// this runs before the application object is made.
const QString kDisplaysFile = QDir::temp().filePath(
    QStringLiteral("veltrano_two_displays_%1.json").arg(QCoreApplication::applicationPid()));
// Runs while the file's constants are initialised, after kDisplaysFile because that is defined
// above it. A file that cannot be opened gives false, which initTestCase() turns into a failure.
const bool kTwoDisplays = [] {
    QFile file(kDisplaysFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "right", "x": 800, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    // Closing writes out what is still buffered, so the JSON is complete when the platform plugin
    // reads it.
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(kDisplaysFile));
    return true;
}();

} // namespace

// The host window stands on the left display in each test, so a tooltip on the right one can only
// have followed the pointer or the given point.
class TestTooltipScreens : public QObject
{
    Q_OBJECT

    QWidget* host = nullptr;
    QPushButton* control = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(kTwoDisplays);
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens().at(1)->geometry(), kRightDisplay);
    }
    void cleanupTestCase() { QFile::remove(kDisplaysFile); }
    void init()
    {
        // The button is a child of the host, so deleting the host in cleanup() deletes both.
        host = new QWidget;
        host->setGeometry(100, 100, 400, 300); // on the left display
        control = new QPushButton(QStringLiteral("?"), host);
        control->setGeometry(10, 10, 40, 30);
        host->show();
    }
    void cleanup()
    {
        delete host;
        host = nullptr;
    }

    void followsThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("display");
        QTest::newRow("left display") << QPoint(100, 120) << kLeftDisplay;
        QTest::newRow("left display, corner") << QPoint(790, 590) << kLeftDisplay;
        QTest::newRow("right display") << QPoint(1000, 200) << kRightDisplay;
        QTest::newRow("right display, corner") << QPoint(1810, 760) << kRightDisplay;
        // Five pixels inside the right display: a tooltip centred on the pointer or placed to its
        // left would reach over the border at 800.
        QTest::newRow("right display, left edge") << QPoint(805, 300) << kRightDisplay;
    }
    void followsThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QRect, display);
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Hilfe"), 200);
        // The pointer has to be in place before Show(), as the test expects the tooltip on the
        // display where the pointer then is.
        QCursor::setPos(pointer);
        item->Show();
        RaziduzoTooltipWindow* window = item->Window();
        QVERIFY(window->isVisible());
        // QRect::contains() wants the whole window inside, so a tooltip that hangs over an edge by
        // one pixel fails; the message then gives its position and size.
        QVERIFY2(display.contains(window->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(window->x())
                                                                      .arg(window->y())
                                                                      .arg(window->width())
                                                                      .arg(window->height())));
        item->Hide();
    }

    void showAtKeepsToThePointsDisplay()
    {
        auto item = std::make_shared<RaziduzoTooltipItem>(control, QStringLiteral("Hilfe"), 200);
        RaziduzoTooltipWindow* window = item->Window();
        // QRect::right() and bottom() name the last pixel inside, here 1823 and 767. Nothing fits
        // to the right of or below that point, so the window has to be moved back to stay on the
        // display.
        window->ShowAt(kRightDisplay.right(), kRightDisplay.bottom());
        QVERIFY(kRightDisplay.contains(window->geometry()));
        window->Hide(false);
    }
};

VELTRANO_TEST_MAIN(TestTooltipScreens)
#include "tst_tooltip_screens.moc"
