#include "platform/AccessibleActionGate.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QSet>
#include <QWidget>

#include "platform/NestedLoopScope.h"

namespace {

// Where Qt's bridge answers for every object of the program, on the connection it names so.
const QString BusConnection = QStringLiteral("a11y");
const QString ObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");

// The requests that change something: an action, a value, a text, a caret or selection,
// the focus, a place or a scroll position. Reading is never held.
bool changes(const QString& interface, const QString& function)
{
    static const QSet<QString> requests = {
        QStringLiteral("org.a11y.atspi.Action.DoAction"),
        QStringLiteral("org.a11y.atspi.Component.GrabFocus"),
        QStringLiteral("org.a11y.atspi.Component.SetExtents"),
        QStringLiteral("org.a11y.atspi.Component.SetPosition"),
        QStringLiteral("org.a11y.atspi.Component.SetSize"),
        QStringLiteral("org.a11y.atspi.Component.ScrollTo"),
        QStringLiteral("org.a11y.atspi.Component.ScrollToPoint"),
        QStringLiteral("org.a11y.atspi.EditableText.SetTextContents"),
        QStringLiteral("org.a11y.atspi.EditableText.InsertText"),
        QStringLiteral("org.a11y.atspi.EditableText.CopyText"),
        QStringLiteral("org.a11y.atspi.EditableText.CutText"),
        QStringLiteral("org.a11y.atspi.EditableText.DeleteText"),
        QStringLiteral("org.a11y.atspi.EditableText.PasteText"),
        QStringLiteral("org.a11y.atspi.Text.SetCaretOffset"),
        QStringLiteral("org.a11y.atspi.Text.AddSelection"),
        QStringLiteral("org.a11y.atspi.Text.RemoveSelection"),
        QStringLiteral("org.a11y.atspi.Text.SetSelection"),
        QStringLiteral("org.a11y.atspi.Text.ScrollSubstringTo"),
        QStringLiteral("org.a11y.atspi.Text.ScrollSubstringToPoint"),
        QStringLiteral("org.a11y.atspi.Value.SetCurrentValue"),
        QStringLiteral("org.a11y.atspi.Selection.SelectChild"),
        QStringLiteral("org.a11y.atspi.Selection.DeselectSelectedChild"),
        QStringLiteral("org.a11y.atspi.Selection.DeselectChild"),
        QStringLiteral("org.a11y.atspi.Selection.SelectAll"),
        QStringLiteral("org.a11y.atspi.Selection.ClearSelection"),
        QStringLiteral("org.a11y.atspi.Table.AddRowSelection"),
        QStringLiteral("org.a11y.atspi.Table.AddColumnSelection"),
        QStringLiteral("org.a11y.atspi.Table.RemoveRowSelection"),
        QStringLiteral("org.a11y.atspi.Table.RemoveColumnSelection"),
    };
    return requests.contains(interface + QLatin1Char('.') + function);
}

// The widget an object of the bridge belongs to: itself, or the nearest widget above it (a
// menu's item, a list's row). None for the application.
QWidget* widgetOf(const QString& path)
{
    const QString id = path.section(QLatin1Char('/'), -1);
    bool number = false;
    const uint unique = id.toUInt(&number);
    QAccessibleInterface* iface = number ? QAccessible::accessibleInterface(unique) : nullptr;
    for (int depth = 0; iface && iface->isValid() && depth < 64; ++depth, iface = iface->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(iface->object()))
            return widget;
    }
    return nullptr;
}

// Forwards everything to the bridge except a request that would change a covered control,
// which gets the answer of a control that cannot do it.
class Gate : public QDBusVirtualObject
{
public:
    explicit Gate(QDBusVirtualObject* bridge)
        : QDBusVirtualObject(bridge)
        , m_bridge(bridge)
    {
    }

    QString introspect(const QString& path) const override { return m_bridge->introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (!refused(message))
            return m_bridge->handleMessage(message, connection);
        if (message.interface() == Properties)
            connection.send(message.createReply());
        else
            connection.send(message.createReply(QVariant(false)));
        return true;
    }

private:
    static bool refused(const QDBusMessage& message)
    {
        if (!NestedLoopScope::anyOpen() || message.type() != QDBusMessage::MethodCallMessage)
            return false;
        // A property set changes what it sets, whichever it is (the current value).
        if (message.interface() == Properties) {
            if (message.member() != QLatin1String("Set"))
                return false;
        } else if (!changes(message.interface(), message.member())) {
            return false;
        }
        const QWidget* widget = widgetOf(message.path());
        return widget && AccessibleActionGate::coveredByDialog(widget);
    }

    QDBusVirtualObject* m_bridge;
};

} // namespace

void AccessibleActionGate::install()
{
    QDBusConnection bus(BusConnection);
    if (!bus.isConnected())
        return;
    QObject* there = bus.objectRegisteredAt(ObjectsPath);
    auto* bridge = qobject_cast<QDBusVirtualObject*>(there);
    if (!bridge || dynamic_cast<Gate*>(bridge))
        return;
    bus.unregisterObject(ObjectsPath);
    // A child of the bridge: gone with it, and unregistered then.
    if (!bus.registerVirtualObject(ObjectsPath, new Gate(bridge), QDBusConnection::SubPath))
        bus.registerVirtualObject(ObjectsPath, bridge, QDBusConnection::SubPath);
}

bool AccessibleActionGate::coveredByDialog(const QWidget* widget)
{
    if (!widget || !NestedLoopScope::anyOpen())
        return false;
    for (const QWidget* front : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
        if (!front || NestedLoopScope::holds(front->window()))
            continue;
        // Across windows: a dialog's own pop-ups and message boxes belong to it.
        for (const QWidget* inside = widget; inside; inside = inside->parentWidget()) {
            if (inside == front)
                return false;
        }
    }
    return true;
}
