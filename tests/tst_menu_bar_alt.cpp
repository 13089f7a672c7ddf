// Alt+Down on a drop-down opens its list, and Alt pressed and let go alone marks the menu
// bar's first title, however late the keys come: a screen reader's bridge holds each key and
// sends it again when the reader has let it pass, by which time the next keys may be down.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "support/HeldKeys.h"
#include "support/QuietWindow.h"
#include "support/TestMain.h"
#include "support/WindowControls.h"
#include "widgets/TabPanel.h"

class TestMenuBarAlt : public QObject
{
    Q_OBJECT

    Window1* m_window = nullptr;

    QComboBox* scaleBox()
    {
        auto* box = windowControl<QComboBox>("PopupMenu1");
        auto* tabs = m_window->findChild<TabPanel*>();
        for (int tab = 0; tab < 5 && !box->isVisible(); ++tab)
            tabs->setSelectedPanelIndex(tab);
        return box;
    }

    // One step of a row: "+Alt" presses a key, "-Alt" lets it go (Down while Alt is down
    // carries Alt, as the keyboard sends it), "sendN" lets the bridge send the first N keys
    // it holds, "send" all of them.
    void step(HeldKeys& bridge, const QString& what, Qt::KeyboardModifiers& down)
    {
        QWindow* window = m_window->windowHandle();
        if (what.startsWith(QLatin1String("send"))) {
            const QString count = what.mid(4);
            bridge.send(count.isEmpty() ? -1 : count.toInt());
            return;
        }
        const bool press = what.startsWith(QLatin1Char('+'));
        const Qt::Key key = what.mid(1) == QLatin1String("Alt") ? Qt::Key_Alt : Qt::Key_Down;
        // The keyboard reports the modifiers held before the key.
        QTest::simulateEvent(window, press, key, down, QString(), false);
        if (key == Qt::Key_Alt)
            down = press ? Qt::AltModifier : Qt::NoModifier;
    }

private slots:
    void initTestCase()
    {
        m_window = Window1::instance();
        m_window->Timer1->stop();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void cleanup() { QVERIFY(quietWindow(m_window)); }

    void keysComeLate_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("menuBar"); // Alt alone: the menu bar, else the box's list

        QTest::newRow("Alt+Down at once") << "+Alt +Down -Down -Alt send" << false;
        QTest::newRow("Alt+Down, Alt sent before Down") << "+Alt send1 +Down -Down -Alt send" << false;
        QTest::newRow("Alt+Down, Alt sent while Down is down") << "+Alt +Down send1 -Down -Alt send" << false;
        QTest::newRow("Alt+Down, Alt sent after Down") << "+Alt +Down -Down send1 -Alt send" << false;
        QTest::newRow("Alt+Down, each sent at once") << "+Alt send1 +Down send1 -Down send1 -Alt send1" << false;
        QTest::newRow("Alt alone at once") << "+Alt -Alt send" << true;
        QTest::newRow("Alt alone, press sent before the release") << "+Alt send1 -Alt send" << true;
        QTest::newRow("Alt alone, each sent at once") << "+Alt send1 -Alt send1" << true;
    }
    void keysComeLate()
    {
        QFETCH(QString, steps);
        QFETCH(bool, menuBar);
        QComboBox* box = scaleBox();
        box->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));

        HeldKeys bridge;
        Qt::KeyboardModifiers down;
        for (const QString& what : steps.split(QLatin1Char(' ')))
            step(bridge, what, down);
        QCOMPARE(bridge.held(), std::size_t(0));

        MenuBar1* bar = MenuBar1::instance();
        if (menuBar) {
            QTRY_COMPARE(bar->activeAction(), bar->Menu(QStringLiteral("Datei"))->menuAction());
            QVERIFY(!QApplication::activePopupWidget());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(bar));
        } else {
            QTRY_VERIFY2(
                box->view()->isVisible(),
                qPrintable(QStringLiteral("pop-up: %1, focus: %2")
                               .arg(QApplication::activePopupWidget() ? QApplication::activePopupWidget()->objectName()
                                                                      : QStringLiteral("none"),
                                    QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                : QStringLiteral("none"))));
            QVERIFY(!bar->activeAction());
        }
    }
};

VELTRANO_TEST_MAIN(TestMenuBarAlt)
#include "tst_menu_bar_alt.moc"
