// The keys while the quit question asks: the window's own shortcuts and menu keys wait, and
// Ctrl+Q with the answer typed straight after it, while the question still fades in, counts
// at once. Keys go in through the window, to whatever has the keyboard, as a user's keyboard
// sends them. A program of its own, since "Ja" ends the event loop for good.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/App.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "support/HeldKeys.h"
#include "support/OverlayAnimation.h"
#include "support/QuietWindow.h"
#include "support/QuitTestPlatform.h"
#include "support/TestMain.h"
#include "widgets/TabPanel.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"

class TestServicesQuitKeys : public QObject
{
    Q_OBJECT

    TestPlatform m_platform = quitTestPlatform();
    Window1* m_window = nullptr;

    RaziduzoModalInstance* overlay() const
    {
        return m_window->modalAppBeenden->ModalWithName(QStringLiteral("okcancel"));
    }
    void runAnimation() { OverlayAnimation::run(overlay(), m_platform); }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&m_platform);
        m_window = Window1::instance();
        m_window->Timer1->stop();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // While the question asks, the window's shortcuts, the menu bar's access letters and its
    // keys (F10, Alt alone) open nothing and leave the question asking; its own key still
    // answers. "held": the keys come late, as a screen reader's bridge sends them again.
    void windowKeysWaitWhileItAsks_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("held");
        QStringList keys = {QStringLiteral("Ctrl+N"), QStringLiteral("F12"), QStringLiteral("Ctrl+,"),
                            QStringLiteral("F10"), QStringLiteral("Alt")};
        for (QAction* title : MenuBar1::instance()->actions()) {
            if (title->menu())
                keys << QKeySequence::mnemonic(title->text()).toString();
        }
        for (const QString& key : std::as_const(keys)) {
            QTest::addRow("%s", qPrintable(key)) << key << false;
            QTest::addRow("%s, held", qPrintable(key)) << key << true;
        }
    }
    void windowKeysWaitWhileItAsks()
    {
        QFETCH(QString, keys);
        QFETCH(bool, held);
        QVERIFY(quietWindow(m_window));
        // The windows these keys would open only say that they were asked for.
        QStringList opened;
        const QStringList windows = {QStringLiteral("frmNeu"), QStringLiteral("frmUpdate"),
                                     QStringLiteral("frmEinstellungen")};
        QList<App::WindowOpener> real;
        for (const QString& name : windows)
            real << App::RegisterWindow(name, [&opened, name] { opened << name; });
        const auto putBack = qScopeGuard([&] {
            for (int i = 0; i < windows.size(); ++i)
                App::RegisterWindow(windows[i], real[i]);
        });

        std::unique_ptr<HeldKeys> bridge(held ? new HeldKeys : nullptr);
        RaziduzoModalInstance* question = askToQuitNow(m_platform, m_window);
        QVERIFY(question);
        QVERIFY(question->Container()->isVisible());
        QWindow* keyboard = m_window->windowHandle();
        if (keys == QLatin1String("Alt")) {
            // The keyboard reports the modifiers held before the key.
            QTest::simulateEvent(keyboard, true, Qt::Key_Alt, Qt::NoModifier, QString(), false);
            QTest::simulateEvent(keyboard, false, Qt::Key_Alt, Qt::AltModifier, QString(), false);
        } else {
            const QKeyCombination key = QKeySequence(keys)[0];
            QTest::keyClick(keyboard, key.key(), key.keyboardModifiers());
        }
        if (bridge)
            bridge->send();
        QCoreApplication::processEvents();

        MenuBar1* bar = MenuBar1::instance();
        QCOMPARE(opened, QStringList());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!bar->activeAction());
        QVERIFY(!bar->hasFocus());
        QVERIFY(question->isVisible());
        QVERIFY(question->Container()->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == question || question->isAncestorOf(focus));

        QTest::keyClick(keyboard, Qt::Key_Escape);
        if (bridge)
            bridge->send();
        QTRY_VERIFY(!question->Container()->isVisible());
        runAnimation();
        QVERIFY(!question->isVisible());
        QVERIFY(m_window->TabPanel1->isEnabled());
    }

    // Quitting comes last: the program ends there.
    void answerTypedAtOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("quits");
        QTest::newRow("Escape stays") << int(Qt::Key_Escape) << false;
        QTest::newRow("Return quits") << int(Qt::Key_Return) << true;
    }
    void answerTypedAtOnce()
    {
        QFETCH(int, key);
        QFETCH(bool, quits);
        // Each answer is typed to a window with no question on show.
        QVERIFY(!overlay() || !overlay()->isVisible());
        QWindow* keyboard = m_window->windowHandle();
        const auto askAndAnswer = [keyboard, key] {
            QTest::keyClick(keyboard, Qt::Key_Q, Qt::ControlModifier);
            QTest::keyClick(keyboard, Qt::Key(key));
        };
        if (quits) {
            const int exitCode = runUntilQuit(this, askAndAnswer);
            QCOMPARE(exitCode, 0);
            QVERIFY(!m_window->isVisible());
            return;
        }
        askAndAnswer();
        QVERIFY(overlay());
        // The question was answered: it leaves, and the window is the user's again.
        runAnimation();
        QVERIFY(!overlay()->isVisible());
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->TabPanel1->isEnabled());
        QVERIFY(App::instance()->settToolTippQR);
    }
};

VELTRANO_TEST_MAIN(TestServicesQuitKeys)
#include "tst_services_quit_keys.moc"
