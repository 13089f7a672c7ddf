// The secondary windows that commands of the menu bar and the toolbar open: each comes up
// modal over the program while the command returns at once (no nested event loop), and
// deletes itself when it closes.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Toolbar_QR.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"

namespace {

// The entry of a toolbar drop-down that shows that caption, sub-menus included.
QAction* toolbarEntry(QAction* dropDown, const QString& caption)
{
    // findChildren() searches recursively by object ownership, so an entry of a sub-menu is found
    // when that sub-menu is a child of the drop-down's menu. The button must have a menu, because
    // menu() is dereferenced without a check.
    const QList<QAction*> entries = dropDown->menu()->findChildren<QAction*>();
    for (QAction* entry : entries) {
        // The text carries "&" shortcut marks, so "&Base64" has to match the caption "Base64".
        // Every ampersand goes, and the first match wins.
        if (QString(entry->text()).remove(QLatin1Char('&')) == caption && !entry->isSeparator())
            return entry;
    }
    // A null result makes run() return false, and the row then fails with its source string as the
    // message.
    return nullptr;
}

} // namespace

// One main window and one test platform serve all rows. The data table names a command and the
// window it should open, run() triggers the command, and the test inspects the active modal widget
// and then closes it, so that the next row starts with none open.
class TestWindowsOpen : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    Window1* m_window = nullptr;

    // Runs a command by its source: "menu:<item>", "toolbar:<button>" or
    // "toolbar:<button>/<entry caption>".
    bool run(const QString& source)
    {
        // Takes everything after the first colon: "toolbar:tbQR/QR-Code programmieren" gives
        // "tbQR/QR-Code programmieren", and "menu:Cop" gives "Cop".
        const QString what = source.section(QLatin1Char(':'), 1);
        if (source.startsWith(QLatin1String("menu:")))
            return MenuBar1::instance()->Choose(what);
        Toolbar_QR* toolbar = m_window->Toolbar_QR1;
        QAction* button = toolbar->item(what.section(QLatin1Char('/'), 0, 0));
        if (!button)
            return false;
        // Empty when there is no slash. "tbLeinwand" therefore triggers the button itself, while
        // "tbExport/Base64" looks for "Base64" in the menu of tbExport.
        const QString caption = what.section(QLatin1Char('/'), 1);
        QAction* action = caption.isEmpty() ? button : toolbarEntry(button, caption);
        if (!action)
            return false;
        // A disabled action ignores trigger(), yet run() still returns true. Such a case shows up
        // in the caller, which finds no modal window.
        action->trigger();
        return true;
    }

private slots:
    void initTestCase()
    {
        // Set before the main window is fetched, so that whatever the window does from here on
        // meets the test platform.
        Platform::setInstance(&m_platform);
        m_window = Window1::instance();
        // The waits below process events, during which a running timer would fire.
        m_window->Timer1->stop();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Keeps processing events for up to 30 seconds until no check is pending. A failure here
        // stops the test functions from running.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
    }

    // m_platform dies with this object, so the global pointer must not outlive it.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // Runs before each data row as well, so a message from one row cannot fail the next.
    void init() { m_platform.messages.clear(); }

    void commandOpensItsWindow_data()
    {
        // Column names and types must agree with the QFETCH lines of the test function.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("takesSnapshot"); // keeps the preview in the main window
        QTest::newRow("menu: program a code") << "menu:QRVorlagenQRCodeprogrammieren"
                                              << "frmProgrammieren" << false;
        QTest::newRow("toolbar: program a code") << "toolbar:tbQR/QR-Code programmieren"
                                                 << "frmProgrammieren" << false;
        QTest::newRow("toolbar: edit the code") << "toolbar:tbWerkzeuge/Code bearbeiten"
                                                << "frmProgrammieren" << false;
        QTest::newRow("menu: SVG rastered") << "menu:ExportQRCodeSVGgerastert"
                                            << "frmSVG2" << true;
        QTest::newRow("menu: Base64") << "menu:ExportQRCodeBase64"
                                      << "frmBase64" << true;
        QTest::newRow("menu: Markdown") << "menu:ExportQRCodeMarkDown"
                                        << "frmMD" << true;
        QTest::newRow("menu: PDF") << "menu:PDFPDFmitBeschreibung"
                                   << "frmPDF" << true;
        QTest::newRow("menu: PDF code only") << "menu:PDFPDFnurQR"
                                             << "frmPDF2" << true;
        QTest::newRow("toolbar: SVG rastered") << "toolbar:tbExport/SVG (gerastert)"
                                               << "frmSVG2" << true;
        QTest::newRow("toolbar: Base64") << "toolbar:tbExport/Base64"
                                         << "frmBase64" << true;
        QTest::newRow("toolbar: Markdown") << "toolbar:tbExport/MarkDown"
                                           << "frmMD" << true;
        QTest::newRow("toolbar: PDF") << "toolbar:tbExport/PDF mit Beschreibung"
                                      << "frmPDF" << true;
        QTest::newRow("toolbar: PDF code only") << "toolbar:tbExport/PDF nur QR"
                                                << "frmPDF2" << true;
        QTest::newRow("toolbar: canvases") << "toolbar:tbLeinwand"
                                           << "frmLeinwand" << true;
        QTest::newRow("menu: PDF tools") << "menu:QRVorlagenPDFUploadKomprimierung"
                                         << "frmPDFtools" << false;
        QTest::newRow("toolbar: PDF tools") << "toolbar:tbQR/PDF Upload und Komprimierung"
                                            << "frmPDFtools" << false;
        // Shares its expected window with the two rows above. Only the window's name is compared,
        // not what it displays.
        QTest::newRow("toolbar: my PDFs") << "toolbar:tbWerkzeuge/Meine PDFs (Cloud)"
                                          << "frmPDFtools" << false;
        QTest::newRow("menu: web tools") << "menu:QRVorlagenVorgefertigteWerkzeuge"
                                         << "frmFertigeTools" << false;
        QTest::newRow("toolbar: web tools") << "toolbar:tbQR/Vorgefertigte Werkzeuge"
                                            << "frmFertigeTools" << false;
        QTest::newRow("menu: new code") << "menu:DateiNeu"
                                        << "frmNeu" << false;
        QTest::newRow("menu: beta testers") << "menu:Betatester"
                                            << "frmBetatester" << false;
        QTest::newRow("menu: about") << "menu:Cop"
                                     << "frmAbout" << false;
        QTest::newRow("menu: rating") << "menu:Bewertung"
                                      << "frmBewertung" << false;
        QTest::newRow("toolbar: language") << "toolbar:tbSprache"
                                           << "frmSprache" << false;
        // The "ü" reaches the QString as UTF-8, so this source must stay saved in that encoding
        // for the caption to match.
        QTest::newRow("toolbar: URL shortener") << "toolbar:tbWerkzeuge/URL-Kürzer"
                                                << "frmShorter" << false;
        QTest::newRow("toolbar: saved links") << "toolbar:tbWerkzeuge/Linkverwaltung"
                                              << "frmLinksverwaltung" << false;
        QTest::newRow("toolbar: saved texts") << "toolbar:tbWerkzeuge/Werbetextverwaltung"
                                              << "frmWerbetextsammlung" << false;
        QTest::newRow("toolbar: prompt builder") << "toolbar:tbWerkzeuge/Prompt-Generator"
                                                 << "frmPrompt" << false;
    }
    void commandOpensItsWindow()
    {
        QFETCH(QString, source);
        QFETCH(QString, window);
        QFETCH(bool, takesSnapshot);
        // Emptied first, so that a pixmap found afterwards can only have come from this command.
        m_window->ImageWell1->clear();
        QVERIFY2(run(source), qPrintable(source));
        // The command has returned; its window is up and holds the program.
        QPointer<QWidget> shown = QApplication::activeModalWidget();
        // Checked without processing events in between: the window has to be up by the time the
        // command returns.
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), window);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->windowModality(), Qt::ApplicationModal);
        // Works both ways: rows marked false must leave the preview empty.
        QCOMPARE(!m_window->ImageWell1->pixmap().isNull(), takesSnapshot);
        QVERIFY2(m_platform.messages.isEmpty(), qPrintable(m_platform.messages.join(QLatin1Char('\n'))));
        shown->close();
        // The QPointer turns null only when the widget is destroyed, so a window that merely hides
        // fails here. Waiting lets a deferred deletion take place.
        QTRY_VERIFY(!shown);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Esc closes an export window as its close button does, and the same command opens a
    // new one afterwards.
    void closedWindowOpensAgain()
    {
        // The second round shows that closing the first window left nothing behind that blocks the
        // command.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(MenuBar1::instance()->Choose(QStringLiteral("ExportQRCodeBase64")));
            QPointer<QWidget> shown = QApplication::activeModalWidget();
            QVERIFY(shown);
            QCOMPARE(shown->objectName(), QStringLiteral("frmBase64"));
            QTest::keyClick(shown, Qt::Key_Escape);
            QTRY_VERIFY(!shown);
        }
    }
};

VELTRANO_TEST_MAIN(TestWindowsOpen)
#include "tst_windows_open.moc"
