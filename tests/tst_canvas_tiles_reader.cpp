// The canvas designer's thumbnails as a screen reader finds them on the desktop's
// accessibility bus (the test runs under tests/support/with-accessibility-bus.sh): each is a
// button named after its background, in the language on show, and its press action puts
// that background behind the code exactly as a click on the thumbnail does; a gradient
// direction's toggle chooses it as a click does.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QPointer>
#include <QTest>

#include <functional>

#include "app/App.h"
#include "canvas/frmLeinwand.h"
#include "mainwindow/Window1.h"
#include "support/AccessibilityBus.h"
#include "support/DialogTestKit.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "widgets/Canvas.h"

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kAction = QStringLiteral("org.a11y.atspi.Action");

// An object's address on the bus takes both parts, since paths are unique only within one service.
// A default-constructed value, with no path, is what the searches return for "not found".
struct BusObject
{
    QString service;
    QString path;
    bool isNull() const { return path.isEmpty(); }
};

// A client on the accessibility bus. The program answers from its own event loop, so every
// call waits with the loop running.
class Reader
{
public:
    // Must succeed before any other method here is used. It opens a connection of its own, named
    // "reader", so requests travel over the bus as those of another program would.
    bool connect()
    {
        m_bus = QDBusConnection::connectToBus(AccessibilityBus::address(), QStringLiteral("reader"));
        return m_bus.isConnected();
    }

    QDBusMessage call(const BusObject& object, const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        return AccessibilityBus::waitedCall(
            m_bus, AccessibilityBus::method(object.service, object.path, interface, method, arguments));
    }

    // A failed call gives an empty name, so an object that vanishes during a search just doesn't
    // match and the search goes on.
    QString name(const BusObject& object)
    {
        const QDBusMessage reply = call(object, QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        // Properties.Get wraps its result in a D-Bus variant, so the QDBusVariant has to be opened
        // before the text can be read.
        return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
    }

    QString roleName(const BusObject& object)
    {
        const QDBusMessage reply = call(object, kAccessible, QStringLiteral("GetRoleName"));
        return reply.arguments().isEmpty() ? QString() : reply.arguments().constFirst().toString();
    }

    // Each child keeps its own service, because a walk that starts at the registry crosses into
    // the applications' connections.
    QList<BusObject> children(const BusObject& object)
    {
        QList<BusObject> found;
        for (const auto& [service, path] :
             AccessibilityBus::childrenIn(call(object, kAccessible, QStringLiteral("GetChildren"))))
            found.append({service, path});
        return found;
    }

    // The first object below `from` (itself included) that `wanted` takes.
    BusObject find(const BusObject& from, const std::function<bool(const BusObject&)>& wanted, int depth = 0)
    {
        // The start has depth 0, so objects down to depth 16 are looked at. The bound ends the
        // walk even if the tree leads back into itself.
        if (depth > 16)
            return {};
        // The parent is tested before its children are fetched: it wins over a descendant that
        // also matches, and a hit saves the further round trips.
        if (wanted(from))
            return from;
        for (const BusObject& child : children(from)) {
            const BusObject hit = find(child, wanted, depth + 1);
            if (!hit.isNull())
                return hit;
        }
        return {};
    }

    // The names of the object's actions, in the bus's order.
    QStringList actions(const BusObject& object)
    {
        QStringList names;
        const QDBusMessage reply = call(object, kAction, QStringLiteral("GetActions"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return names;
        // a(sss): name, description, key binding.
        const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString name, description, keys;
            list.beginStructure();
            list >> name >> description >> keys;
            list.endStructure();
            // One entry is added per structure, so a name's position in the list is the index
            // doAction() expects.
            names << name;
        }
        list.endArray();
        return names;
    }

    // The index is a position in the list from actions(). True means the program accepted the
    // action; its effect may come after the reply, so callers poll for that.
    bool doAction(const BusObject& object, int index)
    {
        const QDBusMessage reply = call(object, kAction, QStringLiteral("DoAction"), {index});
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               && reply.arguments().constFirst().toBool();
    }

    // The window of this program with that title.
    BusObject window(const QString& title)
    {
        // The registry's root lists the applications, and their children are the top-level
        // windows, so two levels are enough. The first window whose accessible name equals the
        // title is taken.
        const BusObject root{QStringLiteral("org.a11y.atspi.Registry"),
                             QStringLiteral("/org/a11y/atspi/accessible/root")};
        for (const BusObject& application : children(root)) {
            for (const BusObject& top : children(application)) {
                if (name(top) == title)
                    return top;
            }
        }
        return {};
    }

private:
    // QDBusConnection has no default constructor, so the member starts as a placeholder that
    // connect() replaces.
    QDBusConnection m_bus{QString()};
};

// Gives a null image if the canvas isn't found. Callers compare the results with QImage's
// operators, which go by content, so equal pictures from different designers count as equal.
QImage background(QWidget* designer)
{
    auto* canvas = designer->findChild<Canvas*>(QStringLiteral("canHintergrund"));
    return canvas ? canvas->Backdrop() : QImage();
}

} // namespace

class TestCanvasTilesReader : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    Reader m_reader;
    // A closed designer is deleted by the program, not by this test; the QPointer then turns null
    // instead of dangling.
    QPointer<frmLeinwand> m_designer;

private slots:
    void initTestCase()
    {
        // Polled, because Qt learns from the bus, a little after the start, that accessibility is
        // wanted.
        QTRY_VERIFY2(QAccessible::isActive(),
                     "no accessibility bus: run under tests/support/with-accessibility-bus.sh");
        // Set before the main window is first asked for, so code that runs from its creation on
        // already finds the test's platform.
        Platform::setInstance(&m_platform);
        Window1* main = Window1::instance();
        // The waits for bus replies keep the event loop running, so this timer would otherwise
        // tick in the middle of a test.
        main->Timer1->stop();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QVERIFY(m_reader.connect());
    }

    void init()
    {
        QVERIFY(App::OpenWindow(QStringLiteral("frmLeinwand")));
        // The inner parentheses make the assignment itself the condition: it is repeated until the
        // opened window is found, which then stays in m_designer.
        QTRY_VERIFY((m_designer = openedWindow<frmLeinwand>()));
        QVERIFY(QTest::qWaitForWindowExposed(m_designer));
    }

    // Runs after every row, failed ones too, so an English row leaves neither its window nor its
    // language to the next.
    void cleanup()
    {
        QVERIFY(closeModalWindows());
        useLanguage(QStringLiteral("DE"));
    }

    // The platform is a member of this object, so the global pointer to it is cleared before the
    // object goes.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // A picture, a free and a plain background, each pressed through the bus and then clicked.
    void pressPutsTheBackgroundBehindTheCode_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("name");
        QTest::newRow("picture") << "DE"
                                 << "canMF5"
                                 << "Leinwand 5";
        QTest::newRow("free") << "DE"
                              << "canFW2"
                              << "Leinwand Free 2";
        QTest::newRow("plain") << "DE"
                               << "canEF3"
                               << "Leinwand einfarbig 3";
        QTest::newRow("picture in English") << "EN"
                                            << "canMF44"
                                            << "Canvas 44";
    }
    void pressPutsTheBackgroundBehindTheCode()
    {
        QFETCH(QString, language);
        QFETCH(QString, tile);
        QFETCH(QString, name);
        // The designer is already open from init(), so the switch has to reach a window on show;
        // its title is read only afterwards.
        QVERIFY(useLanguage(language));
        auto* thumbnail = m_designer->findChild<Canvas*>(tile);
        QVERIFY(thumbnail);
        const QImage before = background(m_designer);

        const BusObject window = m_reader.window(m_designer->windowTitle());
        QVERIFY2(!window.isNull(), qPrintable(m_designer->windowTitle()));
        const BusObject found = m_reader.find(window,
                                              [this, &name](const BusObject& o) { return m_reader.name(o) == name; });
        QVERIFY2(!found.isNull(), qPrintable(name));
        // Only part of the role name is compared, so both "button" and "push button" pass.
        QVERIFY2(m_reader.roleName(found).contains(QStringLiteral("button")), qPrintable(m_reader.roleName(found)));
        const QStringList actions = m_reader.actions(found);
        const qsizetype press = actions.indexOf(QAccessibleActionInterface::pressAction());
        QVERIFY2(press >= 0, qPrintable(actions.join(QLatin1Char(','))));
        QVERIFY(m_reader.doAction(found, int(press)));
        // Polled, since the press may take effect after the bus call has been answered.
        QTRY_VERIFY(background(m_designer) != before);
        const QImage pressed = background(m_designer);

        // Another background, then the same thumbnail clicked as the mouse does.
        auto* other = m_designer->findChild<Canvas*>(QStringLiteral("canMF1"));
        QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
        QVERIFY(background(m_designer) != pressed);
        QTest::mouseClick(thumbnail, Qt::LeftButton, {}, thumbnail->rect().center());
        QCOMPARE(background(m_designer), pressed);
    }

    // A gradient direction toggled through the bus does what a click on it does: it alone is
    // checked, and the gradient runs its way.
    void toggleChoosesTheDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::newRow("right to left") << "DE"
                                       << "pbR3"
                                       << "Verlauf von rechts nach links."
                                       << "R";
        QTest::newRow("bottom to top in English") << "EN"
                                                  << "pbR4"
                                                  << "Gradient from bottom to top."
                                                  << "U";
    }
    void toggleChoosesTheDirection()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QVERIFY(useLanguage(language));
        auto* gradient = m_designer->findChild<QAbstractButton*>(QStringLiteral("chkUNIverlauf"));
        QVERIFY(gradient);
        // The directions belong to the gradient, so it is switched on first; it starts from the
        // top, with pbR1 checked.
        gradient->click();
        QTRY_VERIFY(m_designer->model().Leinwand_verlauf);
        const QImage fromTop = m_designer->composedPicture();
        // Writes the four buttons as one text, "x---" when only pbR1 is checked. The buttons are
        // looked up through m_designer on each call, so it also serves the second designer below.
        const auto checked = [this] {
            QString marks;
            for (int i = 1; i <= 4; ++i) {
                auto* direction = m_designer->findChild<QAbstractButton*>(QStringLiteral("pbR%1").arg(i));
                marks += direction && direction->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
            }
            return marks;
        };
        QCOMPARE(checked(), QStringLiteral("x---"));

        const BusObject window = m_reader.window(m_designer->windowTitle());
        QVERIFY2(!window.isNull(), qPrintable(m_designer->windowTitle()));
        const BusObject found = m_reader.find(window,
                                              [this, &name](const BusObject& o) { return m_reader.name(o) == name; });
        QVERIFY2(!found.isNull(), qPrintable(name));
        const QStringList actions = m_reader.actions(found);
        const qsizetype toggle = actions.indexOf(QAccessibleActionInterface::toggleAction());
        QVERIFY2(toggle >= 0, qPrintable(actions.join(QLatin1Char(','))));
        QVERIFY(m_reader.doAction(found, int(toggle)));
        // A letter's place in "OLRU" is its button's number less one: "R" is at 2, so pbR3 and
        // "--x-" are expected; "U" is at 3, giving pbR4 and "---x".
        const int index = QStringLiteral("OLRU").indexOf(letter);
        QString expected = QStringLiteral("----");
        expected[index] = QLatin1Char('x');
        QTRY_COMPARE(checked(), expected);
        QCOMPARE(m_designer->model().Ausrichtung, letter);
        QVERIFY(m_designer->composedPicture() != fromTop);
        const QImage toggled = m_designer->composedPicture();

        // The same direction clicked, from the same start, in a fresh designer.
        QVERIFY(closeModalWindows());
        init();
        // A failed check inside init() returns only from init(), so the test must stop here itself
        // before it uses m_designer.
        if (QTest::currentTestFailed())
            return;
        // The earlier pointer belongs to the closed designer, so the switch is looked up again in
        // the new one.
        gradient = m_designer->findChild<QAbstractButton*>(QStringLiteral("chkUNIverlauf"));
        QVERIFY(gradient);
        gradient->click();
        QTRY_VERIFY(m_designer->model().Leinwand_verlauf);
        auto* clicked = m_designer->findChild<QWidget*>(button);
        QTest::mouseClick(clicked, Qt::LeftButton);
        QCOMPARE(checked(), expected);
        // Both designers started from the same state, so equal pictures show that the bus toggle
        // and the click have the same result.
        QCOMPARE(m_designer->composedPicture(), toggled);
    }
};

VELTRANO_TEST_MAIN(TestCanvasTilesReader)
#include "tst_canvas_tiles_reader.moc"
