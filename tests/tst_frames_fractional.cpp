// At a fractional screen scale (CTest runs this program with QT_SCALE_FACTOR=1.25) the thin
// frames of the text areas and lists keep all four edges: the payload area, the event
// description and the checker's table, read from a picture of their window.
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <cmath>

#include "app/App.h"
#include "checker/frmChecker.h"
#include "mainwindow/Window1.h"
#include "support/DialogTestKit.h"
#include "support/FormKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WindowControls.h"

using namespace FormKit;

namespace {

// Whether a line of frame pixels runs along the edge: within two device pixels of it, a row
// or column whose middle part is all darker than the white inside.
QStringList missingEdges(const QImage& shot, const QRect& area)
{
    const auto dark = [&shot](int x, int y) { return shot.rect().contains(x, y) && qGray(shot.pixel(x, y)) < 235; };
    const auto lineAt = [&](bool vertical, int at) {
        const int from = vertical ? area.top() + area.height() / 4 : area.left() + area.width() / 4;
        const int to = vertical ? area.bottom() - area.height() / 4 : area.right() - area.width() / 4;
        for (int i = from; i <= to; ++i) {
            if (!(vertical ? dark(at, i) : dark(i, at)))
                return false;
        }
        return true;
    };
    const auto found = [&](bool vertical, int edge, int inward) {
        for (int step = 0; step <= 2; ++step) {
            if (lineAt(vertical, edge + inward * step))
                return true;
        }
        return false;
    };
    QStringList missing;
    if (!found(false, area.top(), 1))
        missing << QStringLiteral("top");
    if (!found(false, area.bottom(), -1))
        missing << QStringLiteral("bottom");
    if (!found(true, area.left(), 1))
        missing << QStringLiteral("left");
    if (!found(true, area.right(), -1))
        missing << QStringLiteral("right");
    return missing;
}

// The control's pixels in a picture of its window.
QStringList framesOf(QWidget* control, const QString& shotName)
{
    QWidget* top = control->window();
    const QImage shot = top->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    saveScreenshot(*top, shotName);
    const QRectF logical(control->mapTo(top, QPoint(0, 0)), control->size());
    // The device pixels whose middles lie inside the control.
    const auto first = [ratio](qreal at) { return int(std::ceil(at * ratio - 0.5)); };
    const QRect device(QPoint(first(logical.left()), first(logical.top())),
                       QPoint(first(logical.right()) - 1, first(logical.bottom()) - 1));
    return missingEdges(shot, device);
}

} // namespace

class TestFramesFractional : public QObject
{
    Q_OBJECT

    ScopedTestPlatform* m_platform = nullptr;

private slots:
    void initTestCase()
    {
        m_platform = new ScopedTestPlatform;
        m_platform->intWhenEmpty = TestPlatform::lowest;
        window()->Timer1->stop();
        open();
        if (qEnvironmentVariableIsEmpty("VELTRANO_ANY_SCALE"))
            QVERIFY(window()->devicePixelRatio() > 1.2 && window()->devicePixelRatio() < 1.3);
    }
    void cleanupTestCase() { delete m_platform; }

    void mainWindowAreas_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("area");
        QTest::newRow("payload") << 0 << "TextArea1";
        QTest::newRow("event description") << 4 << "txtTerminBeschreibung";
    }
    void mainWindowAreas()
    {
        QFETCH(int, page);
        QFETCH(QString, area);
        showPage(page);
        auto* control = windowControl<QPlainTextEdit>(qPrintable(area));
        QVERIFY(control->isVisible());
        const QStringList missing = framesOf(control, QStringLiteral("frames_") + area);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
        showPage(0);
    }

    void checkerTable()
    {
        QPointer<QWidget> checker = frmChecker::showPlain(window(), CheckerInput());
        QVERIFY(checker);
        QVERIFY(QTest::qWaitForWindowExposed(checker));
        auto* list = checker->findChild<QTreeWidget*>(QStringLiteral("List"));
        QVERIFY(list && list->isVisible());
        const QStringList missing = framesOf(list, QStringLiteral("frames_checker"));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
        checker->close();
    }
};

VELTRANO_TEST_MAIN(TestFramesFractional)
#include "tst_frames_fractional.moc"
