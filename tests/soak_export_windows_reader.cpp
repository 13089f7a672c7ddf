// A long run by hand (scripts/soak-export-windows.sh), best under the sanitizers: the export
// windows opened, used and closed over a large picture while a screen reader follows them.
// The program's accessibility bridge is on (the run has the desktop's accessibility bus, see
// tests/support/with-accessibility-bus.sh), so every event goes out over the bus; a client on
// that bus walks the program's whole tree, again and again, from its own thread, as a screen
// reader does while the user works; and after each step the tree is walked in the program
// too, and the objects seen are asked for again by their ids once a window is gone. A
// control, picture or document used after it was freed shows here.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "forms/ControlTable.h"
#include "mainwindow/Toolbar_QR.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "support/AccessibilityBus.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/ToastControl.h"

namespace {

// The picture of the largest code with its text line moved far to the right.
const QSize LargePicture(5068, 2534);

using AccessibilityBus::askAgain;
using AccessibilityBus::walkWidget;

Window1* window()
{
    return Window1::instance();
}

void settle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 60000);
}

} // namespace

class SoakExportWindowsReader : public QObject
{
    Q_OBJECT

private:
    TestPlatform fake;
    QTemporaryDir folder;
    QSize m_shown;
    AccessibilityBus::Reader m_reader;

    // Waits until the reader has walked the tree once more from the start.
    void readerPass()
    {
        const int passes = m_reader.passes;
        QTRY_VERIFY_WITH_TIMEOUT(m_reader.passes > passes + 1, 120000);
    }

    // Opens the export window of the kind, walks it, presses its export button, walks it,
    // closes it with its close button and walks what is left; checks the file it wrote, if
    // any. With `follow`, the reader also walks the window whole after each step.
    void exportThroughWindow(const QString& kind, const char* exportButton, const QString& file, bool follow)
    {
        fake.fileAnswer = file.isEmpty() ? QString() : folder.filePath(file);
        window()->MenExport(kind);
        QPointer<QWidget> opened;
        QTRY_VERIFY((opened = QApplication::activeModalWidget()));
        QVERIFY(walkWidget(opened) > 10);
        if (follow)
            readerPass();
        auto* press = opened->findChild<QAbstractButton*>(QString::fromLatin1(exportButton));
        QVERIFY(press);
        QTest::mouseClick(press, Qt::LeftButton, {}, press->rect().center());
        QCoreApplication::processEvents();
        QVERIFY(opened);
        QVERIFY(walkWidget(opened) > 10);
        if (follow)
            readerPass();
        auto* close = opened->findChild<QAbstractButton*>(QStringLiteral("Button1"));
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        // Closed, not yet deleted: a reader still walks it.
        if (opened)
            walkWidget(opened);
        QTRY_VERIFY(opened.isNull());
        askAgain();
        QVERIFY(walkWidget(window()) > 10);
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
        if (!file.isEmpty()) {
            QFile written(fake.fileAnswer);
            QVERIFY2(written.size() > 1000, qPrintable(fake.fileAnswer));
            QVERIFY(written.remove());
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // The bridge switches itself on once the bus answers.
        QTRY_VERIFY2(QAccessible::isActive(),
                     "no accessibility bus: run under tests/support/with-accessibility-bus.sh");
        Platform::setInstance(&fake);
        Window1* w = window();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        settle();
        // The longest payload at the lowest level: the largest code.
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(0);
        w->textPage()->payloadArea()->setPlainText(QString(2900, QLatin1Char('x')));
        settle();
        QVERIFY(w->CheckReadable());
        m_shown = w->Canvas1->size();
        ControlTable::resizeAlone(w->Canvas1, LargePicture);
        QCOMPARE(w->PreviewSnapshot().size(), LargePicture);
        QVERIFY(walkWidget(w) > 10);
        m_reader.seldom = w->windowTitle();
        m_reader.start();
        // The reader has found the program and walked it once.
        QTRY_VERIFY_WITH_TIMEOUT(m_reader.passes > 0, 60000);
        QVERIFY(m_reader.objects > 10);
    }

    void cleanupTestCase()
    {
        // Still reading after all the windows came and went.
        const int passes = m_reader.passes;
        QTRY_VERIFY_WITH_TIMEOUT(m_reader.passes > passes, 60000);
        m_reader.stop = true;
        // Its last calls are answered while it finishes.
        QTRY_VERIFY_WITH_TIMEOUT(m_reader.isFinished(), 60000);
        qInfo("the reader walked the tree %d times, %d objects", int(m_reader.passes), int(m_reader.objects));
        ControlTable::resizeAlone(window()->Canvas1, m_shown);
        Platform::setInstance(nullptr);
    }

    void init() { fake.messages.clear(); }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::newRow("Word") << "Word"
                              << "Button2"
                              << "code.docx";
        QTest::newRow("SVG") << "SVGgerastert"
                             << "Button2"
                             << "code.svg";
        QTest::newRow("Base64") << "Base64"
                                << "Button2" << QString();
        QTest::newRow("Markdown") << "MarkDown"
                                  << "Button2"
                                  << "code.md";
        QTest::newRow("PDF") << "PDF"
                             << "Button2"
                             << "page.pdf";
        QTest::newRow("PDF, code only") << "PDF2"
                                        << "Button2"
                                        << "code.pdf";
    }

    void everyWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, button);
        QFETCH(QString, file);
        exportThroughWindow(kind, qPrintable(button), file, true);
    }

    // The code copied, then the two PDF windows one after the other, round after round,
    // while the copy's note runs its course and goes.
    void pdfWindowsInTurn()
    {
        QGuiApplication::clipboard()->clear();
        Toolbar_QR* toolbar = window()->Toolbar_QR1;
        QTest::mouseClick(toolbar->widgetForAction(toolbar->tbKopieren), Qt::LeftButton);
        QTRY_VERIFY(!window()->NotificationProvider1->Notes().isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->image().size(), LargePicture);
        for (int round = 0; round < 5; ++round) {
            exportThroughWindow(QStringLiteral("PDF"), "Button2", QStringLiteral("page.pdf"), false);
            if (QTest::currentTestFailed())
                return;
            exportThroughWindow(QStringLiteral("PDF2"), "Button2", QStringLiteral("code.pdf"), false);
            if (QTest::currentTestFailed())
                return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(window()->NotificationProvider1->Notes().isEmpty(), 120000);
        QVERIFY(walkWidget(window()) > 10);
    }
};

VELTRANO_TEST_MAIN(SoakExportWindowsReader)
#include "soak_export_windows_reader.moc"
