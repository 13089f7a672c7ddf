#pragma once

// What a screen reader does with the program over the desktop's accessibility bus (the test
// runs under tests/support/with-accessibility-bus.sh): read every object it is told about,
// walk the trees, ask again by id for objects that may be gone, and press a control through
// its action interface, as a screen reader or a switch-access tool presses it.
#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <atomic>

namespace AccessibilityBus {

inline QSet<QAccessible::Id>& seen()
{
    static QSet<QAccessible::Id> ids;
    return ids;
}

// What a bridge reads of an object it is told about or walks to.
inline void read(QAccessibleInterface* iface)
{
    if (!iface || !iface->isValid())
        return;
    seen().insert(QAccessible::uniqueId(iface));
    (void)iface->role();
    (void)iface->state();
    (void)iface->rect();
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        (void)iface->text(kind);
    if (QAccessibleTextInterface* text = iface->textInterface()) {
        const int count = text->characterCount();
        (void)text->text(0, qMin(count, 80));
        (void)text->cursorPosition();
    }
    if (QAccessibleValueInterface* value = iface->valueInterface())
        (void)value->currentValue();
    if (QAccessibleActionInterface* action = iface->actionInterface())
        (void)action->actionNames();
    if (QAccessibleInterface* parent = iface->parent())
        (void)parent->indexOfChild(iface);
}

inline int walk(QAccessibleInterface* iface, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 64)
        return 0;
    read(iface);
    int nodes = 1;
    for (int i = 0; i < iface->childCount(); ++i)
        nodes += walk(iface->child(i), depth + 1);
    return nodes;
}

inline int walkWidget(QWidget* widget)
{
    return walk(QAccessible::queryAccessibleInterface(widget));
}

// Every object seen, asked for again by its id: those that are gone answer nothing.
inline void askAgain()
{
    for (const QAccessible::Id id : std::as_const(seen()))
        read(QAccessible::accessibleInterface(id));
}

// The address of the desktop's accessibility bus, from the session bus.
inline QString address()
{
    const QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress"));
    const QDBusMessage answer = QDBusConnection::sessionBus().call(ask, QDBus::Block, 5000);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return {};
    return answer.arguments().constFirst().toString();
}

// The objects an object's GetChildren answers with: each child's bus name and object path.
inline QList<QPair<QString, QString>> childrenIn(const QDBusMessage& answer)
{
    QList<QPair<QString, QString>> found;
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return found;
    const QDBusArgument list = answer.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString owner;
        QDBusObjectPath child;
        list.beginStructure();
        list >> owner >> child;
        list.endStructure();
        found.append({owner, child.path()});
    }
    list.endArray();
    return found;
}

inline QDBusMessage method(const QString& service, const QString& path, const QString& interface, const QString& name,
                           const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, name);
    message.setArguments(arguments);
    return message;
}

// A call to this program's own bridge from its own thread. The bridge answers from the event
// loop, so the answer is awaited with that loop running freely rather than in a blocking
// call's loop; an empty message when none came.
inline QDBusMessage waitedCall(const QDBusConnection& bus, const QDBusMessage& message, int timeoutMs = 10000)
{
    QDBusPendingCall pending = bus.asyncCall(message, timeoutMs);
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, timeoutMs + 5000))
        return {};
    return pending.reply();
}

// The bus name the registry knows this program by: the one application that is not the
// caller itself.
inline QString programOn(const QDBusConnection& bus)
{
    const QDBusMessage known = waitedCall(
        bus, method(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"),
                    QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren")));
    for (const auto& [owner, path] : childrenIn(known)) {
        if (owner != bus.baseService())
            return owner;
    }
    return {};
}

// A client of the accessibility bus in the test's own thread, as a switch-access tool is:
// it finds the program among the applications the registry knows and presses its controls.
// Its calls are asynchronous, so they are answered while the program runs a dialog's loop.
class Presser
{
public:
    Presser()
        : m_bus(QDBusConnection::connectToBus(address(), QStringLiteral("presser")))
    {
    }
    ~Presser() { QDBusConnection::disconnectFromBus(QStringLiteral("presser")); }

    bool connected() const { return m_bus.isConnected(); }

    // Asks the registry for the applications on the bus; finished once the answer is in.
    QDBusPendingCall askForApplications()
    {
        return m_bus.asyncCall(method(QStringLiteral("org.a11y.atspi.Registry"),
                                      QStringLiteral("/org/a11y/atspi/accessible/root"),
                                      QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren")));
    }
    // The program's bus name from the registry's answer (the test's bus holds it alone).
    bool takeApplication(const QDBusPendingCall& answer)
    {
        const QList<QPair<QString, QString>> found = childrenIn(answer.reply());
        if (found.isEmpty())
            return false;
        m_application = found.constFirst().first;
        return true;
    }
    // Waits until the program has told the registry about itself.
    bool findApplication(int timeout = 30000)
    {
        return QTest::qWaitFor(
            [this] {
                QDBusPendingCall asked = askForApplications();
                asked.waitForFinished();
                return takeApplication(asked);
            },
            timeout);
    }

    // Presses the control through the bus: the action "Press" of its action interface, at
    // the place the bridge lists it.
    QDBusPendingCall press(QWidget* control)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        const int index = iface && iface->actionInterface() ? int(iface->actionInterface()->actionNames().indexOf(
                              QAccessibleActionInterface::pressAction()))
                                                            : -1;
        return call(iface, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {index});
    }

    // Any request of the bridge's interfaces to the object, as an assistive tool sends it.
    QDBusPendingCall call(QAccessibleInterface* iface, const QString& interface, const QString& name,
                          const QVariantList& arguments = {})
    {
        return callAt(pathOf(iface), interface, name, arguments);
    }

    // Any request to whatever the program has at the path (the application at ".../root").
    QDBusPendingCall callAt(const QString& path, const QString& interface, const QString& name,
                            const QVariantList& arguments = {})
    {
        return m_bus.asyncCall(method(m_application, path, interface, name, arguments));
    }

    static QString pathOf(QAccessibleInterface* iface)
    {
        return QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
    }

private:
    QDBusConnection m_bus;
    QString m_application;
};

// A screen reader on the accessibility bus: walks every application's tree over and over,
// asking each object for its children, role, state and name, until it is stopped. Objects
// that went meanwhile answer with an error, which it passes over. The window named
// `seldom` (the main window, large and unchanged) is walked only every tenth pass, so the
// windows that come and go are walked many times while they are open.
class Reader : public QThread
{
public:
    std::atomic<bool> stop{false};
    std::atomic<int> objects{0};
    std::atomic<int> passes{0};
    QString seldom;

protected:
    void run() override
    {
        const QString at = address();
        if (at.isEmpty())
            return;
        QDBusConnection bus = QDBusConnection::connectToBus(at, QStringLiteral("reader"));
        while (bus.isConnected() && !stop) {
            visit(bus, QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"), 0);
            ++passes;
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("reader"));
    }

private:
    static QDBusMessage call(QDBusConnection& bus, const QString& service, const QString& path,
                             const QString& interface, const QString& name, const QVariantList& arguments = {})
    {
        return bus.call(method(service, path, interface, name, arguments), QDBus::Block, 5000);
    }

    void visit(QDBusConnection& bus, const QString& service, const QString& path, int depth)
    {
        if (stop || depth > 64)
            return;
        const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
        call(bus, service, path, accessible, QStringLiteral("GetRole"));
        call(bus, service, path, accessible, QStringLiteral("GetState"));
        const QDBusMessage name = call(bus, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("Get"), {accessible, QStringLiteral("Name")});
        // The registry, the application, its windows.
        if (depth == 2 && passes % 10 != 0 && !name.arguments().isEmpty()
            && name.arguments().constFirst().value<QDBusVariant>().variant().toString() == seldom)
            return;
        const QDBusMessage answer = call(bus, service, path, accessible, QStringLiteral("GetChildren"));
        if (answer.type() != QDBusMessage::ReplyMessage)
            return;
        ++objects;
        for (const auto& [owner, child] : childrenIn(answer))
            visit(bus, owner, child, depth + 1);
    }
};

} // namespace AccessibilityBus
