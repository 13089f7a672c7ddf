// What a screen reader hears of a drop-down over the desktop's accessibility bus: the label
// as its name and the current value as its text when the focus lands on it, and the new
// value, with the events a reader listens for, when a key changes it.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "forms/AccessibleControls.h"
#include "mainwindow/Window1.h"
#include "support/AccessibilityBus.h"
#include "support/QuietWindow.h"
#include "support/QuitTestPlatform.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "widgets/TabPanel.h"

namespace {

const QString kListener = QStringLiteral("box-listener");
const QString kObjectEvents = QStringLiteral("org.a11y.atspi.Event.Object");

struct Heard
{
    QString member; // the event's signal: PropertyChange, TextChanged, SelectionChanged, ...
    QString detail; // accessible-name, insert, focused, ...
    QString path;
    QString text; // what a text or name event carries
};

} // namespace

class TestBoxValueReader : public QObject
{
    Q_OBJECT

    TestPlatform m_platform = quitTestPlatform();
    Window1* m_window = nullptr;
    QDBusConnection m_bus{QString()};
    QString m_program;
    QList<Heard> m_heard;

    static QString pathOf(QWidget* control)
    {
        return QStringLiteral("/org/a11y/atspi/accessible/")
               + QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
    }

    QDBusMessage ask(QWidget* control, const QString& interface, const QString& name, const QVariantList& arguments)
    {
        return AccessibilityBus::waitedCall(
            m_bus, AccessibilityBus::method(m_program, pathOf(control), interface, name, arguments));
    }

    // What a reader reads of the box: its name and the text it shows.
    QString busName(QWidget* control)
    {
        const QDBusMessage answer = ask(control, QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"),
                                        {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
        return answer.arguments().isEmpty()
                   ? QStringLiteral("(no answer)")
                   : answer.arguments().constFirst().value<QDBusVariant>().variant().toString();
    }
    QString busText(QWidget* control)
    {
        const QDBusMessage answer = ask(control, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"),
                                        {0, -1});
        return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
                   ? answer.arguments().constFirst().toString()
                   : QStringLiteral("(no text: %1)").arg(answer.errorMessage());
    }

    // The rows the box's list has selected, as a reader asks for the selected child.
    QString busSelectedRows(QComboBox* box)
    {
        const QDBusMessage answer = ask(box->view(), QStringLiteral("org.a11y.atspi.Table"),
                                        QStringLiteral("GetSelectedRows"), {});
        if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
            return QStringLiteral("(no rows: %1)").arg(answer.errorMessage());
        QStringList rows;
        const QDBusArgument list = answer.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            int row = -1;
            list >> row;
            rows << QString::number(row);
        }
        list.endArray();
        return rows.join(QLatin1Char(' '));
    }

    // The row a reader should find selected: none while the box shows no value.
    static QString rowOf(QComboBox* box)
    {
        return box->currentIndex() < 0 ? QString() : QString::number(box->currentIndex());
    }

    bool heard(const QString& path, const QString& member, const QString& detail, const QString& text = {}) const
    {
        for (const Heard& h : m_heard) {
            if (h.path == path && h.member == member && h.detail == detail && (text.isEmpty() || h.text == text))
                return true;
        }
        return false;
    }
    QString heardOn(const QString& path) const
    {
        QStringList said;
        for (const Heard& h : m_heard) {
            if (h.path == path)
                said << QStringLiteral("%1:%2 \"%3\"").arg(h.member, h.detail, h.text);
        }
        return said.join(QStringLiteral(", "));
    }

    QComboBox* box(const QString& name)
    {
        auto* found = windowControl<QComboBox>(name.toLatin1().constData());
        QWidget* panel = found;
        while (panel && !qobject_cast<TabPanel*>(panel->parentWidget()))
            panel = panel->parentWidget();
        auto* tabs = m_window->findChild<TabPanel*>();
        for (int tab = 0; panel && tab < 5; ++tab) {
            tabs->setSelectedPanelIndex(tab);
            if (found->isVisible())
                break;
        }
        return found;
    }

    // The user tabs from the control before the box onto it.
    bool tabOnto(QComboBox* target)
    {
        QWidget* before = target;
        do
            before = before->previousInFocusChain();
        while (before != target
               && !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)));
        before->setFocus(Qt::TabFocusReason);
        if (!QTest::qWaitFor([before] { return QApplication::focusWidget() == before; }))
            return false;
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Tab);
        return QTest::qWaitFor([target] { return QApplication::focusWidget() == target; });
    }

    // Where keys meant for the box went instead: a failed row says it.
    static QString whereTheKeysWent()
    {
        const auto named = [](const QWidget* w) {
            return w ? QStringLiteral("%1 \"%2\"")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                     : QStringLiteral("none");
        };
        return QStringLiteral("focus: %1, pop-up: %2, modal: %3, active window: %4")
            .arg(named(QApplication::focusWidget()), named(QApplication::activePopupWidget()),
                 named(QApplication::activeModalWidget()), named(QApplication::activeWindow()));
    }

public slots:
    void hear(const QDBusMessage& message)
    {
        const QVariantList arguments = message.arguments();
        Heard h{message.member(), arguments.value(0).toString(), message.path(), {}};
        if (arguments.size() > 3) {
            const QVariant carried = arguments.at(3).value<QDBusVariant>().variant();
            h.text = carried.toString();
        }
        m_heard << h;
    }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&m_platform);
        m_window = Window1::instance();
        m_window->Timer1->stop();
        // A pointer resting where a list opens would choose the row under it.
        const QPoint away = QGuiApplication::primaryScreen()->geometry().bottomRight();
        QCursor::setPos(away);
        QTRY_COMPARE(QCursor::pos(), away);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));

        m_bus = QDBusConnection::connectToBus(AccessibilityBus::address(), kListener);
        QVERIFY(m_bus.isConnected());
        m_program = AccessibilityBus::programOn(m_bus);
        QVERIFY(!m_program.isEmpty());
        for (const char* member : {"PropertyChange", "TextChanged", "SelectionChanged", "StateChanged"})
            QVERIFY(m_bus.connect(QString(), QString(), kObjectEvents, QString::fromLatin1(member), this,
                                  SLOT(hear(QDBusMessage))));
        // A bridge sends only the events that a listener has asked the registry for.
        const QDBusMessage registered = AccessibilityBus::waitedCall(
            m_bus, AccessibilityBus::method(QStringLiteral("org.a11y.atspi.Registry"),
                                            QStringLiteral("/org/a11y/atspi/registry"),
                                            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"),
                                            {QStringLiteral("object:"), QStringList(), QString()}));
        QCOMPARE(registered.type(), QDBusMessage::ReplyMessage);
        // The program hears of the listener a moment later: until then a change goes unsaid.
        QComboBox* border = box(QStringLiteral("PopupMenu2"));
        const QString path = pathOf(border);
        QVERIFY(QTest::qWaitFor([&] {
            border->setCurrentIndex(border->currentIndex() == 0 ? 1 : 0);
            return heard(path, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"));
        }));
    }

    void cleanup()
    {
        // A list or menu left open by a failed row would take the next row's keys.
        QVERIFY(quietWindow(m_window));
        useLanguage(QStringLiteral("DE"));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(kListener);
        Platform::setInstance(nullptr);
    }

    // The boxes of the styling tabs, each in both languages.
    void keysChangeWhatTheReaderHears_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("enabler"); // the switch that enables the box, if any
        struct Row
        {
            const char* box;
            const char* label;
            const char* enabler;
        };
        const Row rows[] = {
            {"PopupMenu1", "lblScale", ""},
            {"PopupMenu2", "lblRand", ""},
            {"puFehlerkorrektur", "lblRand1", ""},
            {"popIcon", "lblLogovorlagen", "CheckBox2"},
            {"PopupMenu3", "lblSchriftart", "CheckBox1"},
        };
        for (const char* language : {"DE", "EN"}) {
            for (const Row& row : rows)
                QTest::addRow("%s %s", language, row.box)
                    << QString::fromLatin1(language) << QString::fromLatin1(row.box) << QString::fromLatin1(row.label)
                    << QString::fromLatin1(row.enabler);
        }
    }
    void keysChangeWhatTheReaderHears()
    {
        QFETCH(QString, language);
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(QString, enabler);
        QVERIFY(useLanguage(language));
        QComboBox* target = this->box(box);
        if (!enabler.isEmpty() && !target->isEnabled()) {
            auto* toggle = windowControl<QWidget>(enabler.toLatin1().constData());
            QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(8, toggle->height() / 2));
            QTRY_VERIFY(target->isEnabled());
        }
        // The switch redraws and checks the code; on a loaded machine that work may still be
        // under way when the keys come.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->CheckPending(), 30000);
        QVERIFY(target->isVisible() && target->isEnabled());
        if (target->currentIndex() == target->count() - 1)
            target->setCurrentIndex(0);
        const QString path = pathOf(target);
        auto* caption = m_window->findChild<QLabel*>(label);
        QVERIFY(caption);
        const QString name = AccessibleControls::labelName(caption->text());

        m_heard.clear();
        QVERIFY(tabOnto(target));
        QTRY_VERIFY2(heard(path, QStringLiteral("StateChanged"), QStringLiteral("focused")), qPrintable(heardOn(path)));
        QCOMPARE(busName(target), name);
        QCOMPARE(busText(target), target->currentText());
        QCOMPARE(busSelectedRows(target), rowOf(target));

        // The list opens from the keys, the next row is chosen, and the list closes.
        m_heard.clear();
        const QString before = target->currentText();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Down, Qt::AltModifier);
        // Keys go to the list once its window is shown and the list has the focus.
        QTRY_VERIFY2(target->view()->isVisible(), qPrintable(whereTheKeysWent()));
        QVERIFY(QTest::qWaitForWindowExposed(target->view()->window()));
        QTRY_VERIFY(target->view()->hasFocus());
        // The list moves its row once it has laid its rows out.
        QAbstractItemView* list = target->view();
        const int opened = list->currentIndex().row();
        QTRY_VERIFY(!list->visualRect(list->currentIndex()).isEmpty());
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Down);
        QTRY_COMPARE(list->currentIndex().row(), opened + 1);
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!target->view()->isVisible());
        QVERIFY(target->currentText() != before);
        QTRY_VERIFY2(heard(path, QStringLiteral("TextChanged"), QStringLiteral("insert"), target->currentText()),
                     qPrintable(heardOn(path)));
        QTRY_VERIFY2(heard(path, QStringLiteral("SelectionChanged"), QString()), qPrintable(heardOn(path)));
        QCOMPARE(busName(target), name);
        QCOMPARE(busText(target), target->currentText());
        QCOMPARE(busSelectedRows(target), rowOf(target));
    }
};

VELTRANO_TEST_MAIN(TestBoxValueReader)
#include "tst_box_value_reader.moc"
