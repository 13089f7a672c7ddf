// A window that deletes itself when it closes, with a dialog of its own on its handler's
// stack, as the program's dialog entries run theirs: whatever asks the window to go while
// the dialog runs (its close, a dialog's reject or done, which hide without a close event, a
// deferred delete, the close of the window it belongs to), the window and the dialog on the
// stack stay until the dialog has returned and the handler is done; then the window goes.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

#include "platform/NestedLoopScope.h"
#include "support/TestMain.h"

namespace {

enum class Ask { Close, Reject, Done, DeleteLater, CloseWindowAbove, Nothing };

void ask(Ask how, QDialog* window, QWidget* above)
{
    switch (how) {
    case Ask::Close:
        window->close();
        break;
    case Ask::Reject:
        window->reject();
        break;
    case Ask::Done:
        window->done(QDialog::Accepted);
        break;
    case Ask::DeleteLater:
        window->deleteLater();
        break;
    case Ask::CloseWindowAbove:
        above->close();
        break;
    case Ask::Nothing:
        break;
    }
}

// A dialog on the caller's stack, parented to the window, run until `during` has run in it.
int runDialog(QWidget* window, const std::function<void()>& during)
{
    const NestedLoopScope scope(window);
    QDialog dialog(window);
    QTimer::singleShot(0, &dialog, [&dialog, during] {
        during();
        QTimer::singleShot(0, &dialog, &QDialog::reject);
    });
    return dialog.exec();
}

} // namespace

class TestNestedLoopScope : public QObject
{
    Q_OBJECT

private slots:
    void heldUntilTheHandlerReturns_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("shownMeanwhile"); // still on screen while the dialog runs
        QTest::addColumn<bool>("goes");
        QTest::newRow("close") << int(Ask::Close) << true << true;
        // Qt hides a dialog on reject and done without a close event.
        QTest::newRow("reject") << int(Ask::Reject) << false << true;
        QTest::newRow("done") << int(Ask::Done) << false << true;
        QTest::newRow("deferred delete") << int(Ask::DeleteLater) << true << true;
        QTest::newRow("the window above closes") << int(Ask::CloseWindowAbove) << true << true;
        QTest::newRow("nothing asked") << int(Ask::Nothing) << true << false;
    }

    void heldUntilTheHandlerReturns()
    {
        QFETCH(int, how);
        QFETCH(bool, shownMeanwhile);
        QFETCH(bool, goes);
        QPointer<QWidget> above = new QWidget;
        above->setAttribute(Qt::WA_DeleteOnClose);
        above->show();
        QPointer<QDialog> window = new QDialog(above);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();

        bool heldInside = false;
        runDialog(window, [&] {
            ask(Ask(how), window, above);
            heldInside = NestedLoopScope::holds(window) && NestedLoopScope::holds(above);
        });
        // The handler goes on after its dialog: its window is there.
        QVERIFY(heldInside);
        QVERIFY(window);
        QVERIFY(above);
        QVERIFY(!NestedLoopScope::holds(window));
        QCOMPARE(window->isVisible(), shownMeanwhile);
        if (!goes) {
            QCoreApplication::processEvents();
            QVERIFY(window);
            QVERIFY(window->isVisible());
            delete above;
            return;
        }
        QTRY_VERIFY(window.isNull());
        if (Ask(how) == Ask::CloseWindowAbove)
            QVERIFY(above.isNull());
        delete above;
    }

    // A handler that opens a second dialog after the first: the window stays through both.
    void heldThroughTheHandlersNextDialog()
    {
        QPointer<QDialog> window = new QDialog;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        runDialog(window, [&] { window->close(); });
        QVERIFY(window);
        bool shownInSecond = false;
        runDialog(window, [&] { shownInSecond = window && window->isVisible(); });
        QVERIFY(shownInSecond);
        QVERIFY(window);
        QTRY_VERIFY(window.isNull());
    }
};

VELTRANO_PLAIN_TEST_MAIN(TestNestedLoopScope, QApplication)
#include "tst_nested_loop_scope.moc"
