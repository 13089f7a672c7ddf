#include <QPlainTextEdit>
#include <QTest>

#include "mainwindow/ControlTable.h"
#include "mainwindow/Window1.h"
#include "support/TestMain.h"
#include "widgets/Canvas.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Window1* w = Window1::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void contentArea()
    {
        QCOMPARE(Window1::instance()->centralWidget()->size(), QSize(850, 698));
    }

    void tablePlaces()
    {
        Window1* w = Window1::instance();
        QCOMPARE(ControlTable::windowGeometry(w->TabPanel1), QRect(20, 452, 810, 227));
        QCOMPARE(ControlTable::windowGeometry(w->PagePanel1), QRect(23, 490, 805, 189));
        QCOMPARE(ControlTable::windowGeometry(w->TextArea1), QRect(32, 497, 788, 151));
    }
};

VELTRANO_TEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindow_layout.moc"
