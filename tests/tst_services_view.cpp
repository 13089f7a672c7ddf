// The view menu's toggles, driven through the menu as a user drives them.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowSplitter.h"
#include "platform/Platform.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "widgets/Canvas.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

namespace {
// The key for both Item() and Choose(), so its spelling has to match the menu's own name for the
// item letter for letter.
const QString kLower = QStringLiteral("AnsichtBedienelemneeunteneinausblenden");
const QString kOnTop = QStringLiteral("AnsichtFensterimmerimVordergrundhalten");
} // namespace

// One window and one menu bar serve the whole run, so a toggle left on would show in the next
// test. Each test that switches a toggle on therefore switches it off again before it ends.
class TestServicesView : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    Window1* m_window = nullptr;

    QAction* item(const QString& name) const { return MenuBar1::instance()->Item(name); }
    // Gives the titles in the order of Notes(). Each toast has to contain a QLabel with the object
    // name Title, since findChild returns null otherwise.
    QStringList toastTitles() const
    {
        QStringList titles;
        for (QFrame* note : m_window->NotificationProvider1->Notes())
            titles << note->findChild<QLabel*>(QStringLiteral("Title"))->text();
        return titles;
    }
    void closeToasts()
    {
        for (QFrame* note : m_window->NotificationProvider1->Notes())
            QTest::mouseClick(note, Qt::LeftButton);
        // Waits instead of checking once, because a clicked toast may leave the list only after
        // the event loop has run.
        QTRY_VERIFY(m_window->NotificationProvider1->Notes().isEmpty());
    }

private slots:
    void initTestCase()
    {
        m_platform.intWhenEmpty = TestPlatform::lowest;
        // The test platform goes in before the window is asked for, so that anything the window
        // wants from the platform while it is being built already arrives there.
        Platform::setInstance(&m_platform);
        m_window = Window1::instance();
        // No tick may change the title or look for a version file while the toggles are being
        // tested.
        m_window->Timer1->stop();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    // m_platform dies with this object, so the global pointer to it is taken back first.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // Qt Test runs this before each data row as well. The count of sounds starts afresh, and the
    // toast width setting is narrow again even if the row before failed halfway.
    void init()
    {
        m_platform.forget();
        useLanguage(QStringLiteral("DE"));
        App::instance()->settNotifiFull = false;
    }

    // Runs after a failed test too. stayOnTop compares the whole list of titles, so a toast left
    // over from an earlier row would break it.
    void cleanup() { closeToasts(); }

    // Qt Test runs the slots in the order of their declaration, so this one has to stay ahead of
    // the tests that toggle.
    void bothTogglesStartUnchecked()
    {
        QVERIFY(!item(kLower)->isChecked());
        QVERIFY(!item(kOnTop)->isChecked());
        QCOMPARE(item(kLower)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+A")));
        QCOMPARE(item(kOnTop)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+V")));
    }

    void lowerControlsHideAndReturnUnchanged()
    {
        // Any tab but the first will do: a fall back to index 0 on the return would otherwise go
        // unnoticed.
        m_window->TabPanel1->setSelectedPanelIndex(2);
        const QRect splitterPlace = m_window->WindowSplitter1->geometry();
        const QRect tabsPlace = m_window->TabPanel1->geometry();
        const QSize windowSize = m_window->size();

        QVERIFY(MenuBar1::instance()->Choose(kLower));
        QVERIFY(item(kLower)->isCheckable() && item(kLower)->isChecked());
        QVERIFY(!m_window->WindowSplitter1->isVisible());
        QVERIFY(!m_window->TabPanel1->isVisible());
        QVERIFY(m_window->Canvas1->isVisible());
        QVERIFY(m_window->LowerControlsHidden());
        QCOMPARE(m_window->size(), windowSize);
        saveScreenshot(*m_window, QStringLiteral("lower_controls_hidden"));

        QVERIFY(MenuBar1::instance()->Choose(kLower));
        QVERIFY(!item(kLower)->isChecked());
        QVERIFY(m_window->WindowSplitter1->isVisible());
        QVERIFY(m_window->TabPanel1->isVisible());
        QCOMPARE(m_window->WindowSplitter1->geometry(), splitterPlace);
        QCOMPARE(m_window->TabPanel1->geometry(), tabsPlace);
        QCOMPARE(m_window->TabPanel1->SelectedPanelIndex(), 2);
        // One sound for hiding and one for showing.
        QCOMPARE(m_platform.sounds, QStringList({"vlnr_menuchange.mp3", "vlnr_menuchange.mp3"}));
        m_window->TabPanel1->setSelectedPanelIndex(0);
    }

    void handlerCalledDirectlyTogglesOnce()
    {
        // The shortcut, the menu and a direct call all switch exactly once.
        QVERIFY(App::instance()->AnsichtBedienelemneeunteneinausblenden_Action());
        // Nothing was chosen in the menu here, so the check mark has to follow from the handler
        // itself.
        QVERIFY(item(kLower)->isChecked());
        QVERIFY(!m_window->TabPanel1->isVisible());
        QVERIFY(MenuBar1::instance()->Choose(kLower));
        QVERIFY(!item(kLower)->isChecked());
        QVERIFY(m_window->TabPanel1->isVisible());
    }

    void stayOnTop_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("German") << "DE" << QStringList({"Vordergrund aktiviert", "Vordergrund deaktiviert"});
        QTest::newRow("English") << "EN" << QStringList({"Foreground activated", "Foreground deactivated"});
        // A code without texts of its own shows the German ones.
        QTest::newRow("other code") << "FR" << QStringList({"Vordergrund aktiviert", "Vordergrund deaktiviert"});
    }
    void stayOnTop()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        useLanguage(language);

        QVERIFY(MenuBar1::instance()->Choose(kOnTop));
        QVERIFY(item(kOnTop)->isChecked());
        QVERIFY(m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Qt hides a window when its flags are changed, so this fails unless the program shows it
        // again.
        QVERIFY(m_window->isVisible());
        // Only the first title is due yet; the second comes with the switch back.
        QCOMPARE(toastTitles(), titles.mid(0, 1));

        QVERIFY(MenuBar1::instance()->Choose(kOnTop));
        QVERIFY(!item(kOnTop)->isChecked());
        QVERIFY(!m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(m_window->isVisible());
        // The first toast is still open, so both titles are listed, the older one first.
        QCOMPARE(toastTitles(), titles);
        QCOMPARE(m_platform.sounds.size(), 2);
    }

    void stayOnTopToastWidth_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<int>("width");
        QTest::newRow("300 pixels") << false << 300;
        // A NotificationWidth of 0 means the full width of the window.
        QTest::newRow("window width") << true << 0;
    }
    void stayOnTopToastWidth()
    {
        QFETCH(bool, full);
        QFETCH(int, width);
        App::instance()->settNotifiFull = full;
        QVERIFY(MenuBar1::instance()->Choose(kOnTop));
        QCOMPARE(m_window->NotificationProvider1->NotificationWidth, width);
        QFrame* note = m_window->NotificationProvider1->Notes().last();
        QCOMPARE(note->findChild<QLabel*>(QStringLiteral("Message"))->text(),
                 QStringLiteral("Fenster wird gezwungen im Vordergrund zu bleiben."));
        QVERIFY(MenuBar1::instance()->Choose(kOnTop));
    }
};

VELTRANO_TEST_MAIN(TestServicesView)
#include "tst_services_view.moc"
