#include "platform/AccessibleActionGate.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <typeinfo>

#include "platform/NestedLoopScope.h"

namespace {

// Where Qt's bridge answers for every object of the program, on the connection it names so.
const QString BusConnection = QStringLiteral("a11y");
const QString ObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString ActionInterface = QStringLiteral("org.a11y.atspi.Action");
const QString EditableTextInterface = QStringLiteral("org.a11y.atspi.EditableText");

// What only reads, by interface and the function the bridge runs for it. Anything else, a
// call added to the bridge later too, is refused to a covered object.
bool reads(const QString& interface, const QString& function)
{
    static const QHash<QString, QSet<QString>> known = {
        {QStringLiteral("org.freedesktop.DBus.Introspectable"), {QStringLiteral("Introspect")}},
        {QStringLiteral("org.freedesktop.DBus.Peer"), {QStringLiteral("Ping"), QStringLiteral("GetMachineId")}},
        {QStringLiteral("org.a11y.atspi.Accessible"),
         {QStringLiteral("GetChildAtIndex"), QStringLiteral("GetChildren"), QStringLiteral("GetIndexInParent"),
          QStringLiteral("GetRelationSet"), QStringLiteral("GetRole"), QStringLiteral("GetRoleName"),
          QStringLiteral("GetLocalizedRoleName"), QStringLiteral("GetState"), QStringLiteral("GetAttributes"),
          QStringLiteral("GetApplication"), QStringLiteral("GetInterfaces"), QStringLiteral("GetName"),
          QStringLiteral("GetDescription"), QStringLiteral("GetParent"), QStringLiteral("GetChildCount"),
          QStringLiteral("GetLocale"), QStringLiteral("GetAccessibleId"), QStringLiteral("GetHelpText"),
          QStringLiteral("GetAll")}},
        {QStringLiteral("org.a11y.atspi.Application"),
         {QStringLiteral("GetToolkitName"), QStringLiteral("GetVersion"), QStringLiteral("GetToolkitVersion"),
          QStringLiteral("GetAtspiVersion"), QStringLiteral("GetInterfaceVersion"), QStringLiteral("GetId"),
          QStringLiteral("GetLocale"), QStringLiteral("GetApplicationBusAddress"), QStringLiteral("GetAll")}},
        {QStringLiteral("org.a11y.atspi.Component"),
         {QStringLiteral("Contains"), QStringLiteral("GetAccessibleAtPoint"), QStringLiteral("GetExtents"),
          QStringLiteral("GetPosition"), QStringLiteral("GetSize"), QStringLiteral("GetLayer"),
          QStringLiteral("GetMDIZOrder"), QStringLiteral("GetAlpha"), QStringLiteral("GetAll")}},
        {ActionInterface,
         {QStringLiteral("GetDescription"), QStringLiteral("GetName"), QStringLiteral("GetLocalizedName"),
          QStringLiteral("GetKeyBinding"), QStringLiteral("GetActions"), QStringLiteral("GetNActions"),
          QStringLiteral("GetAll")}},
        {QStringLiteral("org.a11y.atspi.Text"),
         {QStringLiteral("GetCaretOffset"),
          QStringLiteral("GetCharacterCount"),
          QStringLiteral("GetText"),
          QStringLiteral("GetTextBeforeOffset"),
          QStringLiteral("GetTextAtOffset"),
          QStringLiteral("GetTextAfterOffset"),
          QStringLiteral("GetStringAtOffset"),
          QStringLiteral("GetCharacterAtOffset"),
          QStringLiteral("GetAttributeValue"),
          QStringLiteral("GetAttributes"),
          QStringLiteral("GetAttributeRun"),
          QStringLiteral("GetDefaultAttributes"),
          QStringLiteral("GetDefaultAttributeSet"),
          QStringLiteral("GetCharacterExtents"),
          QStringLiteral("GetOffsetAtPoint"),
          QStringLiteral("GetNSelections"),
          QStringLiteral("GetSelection"),
          QStringLiteral("GetRangeExtents"),
          QStringLiteral("GetBoundedRanges"),
          QStringLiteral("GetAll")}},
        {QStringLiteral("org.a11y.atspi.Value"),
         {QStringLiteral("GetMinimumValue"), QStringLiteral("GetMaximumValue"), QStringLiteral("GetMinimumIncrement"),
          QStringLiteral("GetCurrentValue"), QStringLiteral("GetText"), QStringLiteral("GetAll")}},
        {QStringLiteral("org.a11y.atspi.Selection"),
         {QStringLiteral("GetSelectedChild"), QStringLiteral("IsChildSelected"), QStringLiteral("GetNSelectedChildren"),
          QStringLiteral("GetAll")}},
        {QStringLiteral("org.a11y.atspi.Table"),
         {QStringLiteral("GetAccessibleAt"),
          QStringLiteral("GetIndexAt"),
          QStringLiteral("GetRowAtIndex"),
          QStringLiteral("GetColumnAtIndex"),
          QStringLiteral("GetRowDescription"),
          QStringLiteral("GetColumnDescription"),
          QStringLiteral("GetRowExtentAt"),
          QStringLiteral("GetColumnExtentAt"),
          QStringLiteral("GetRowHeader"),
          QStringLiteral("GetColumnHeader"),
          QStringLiteral("GetSelectedRows"),
          QStringLiteral("GetSelectedColumns"),
          QStringLiteral("IsRowSelected"),
          QStringLiteral("IsColumnSelected"),
          QStringLiteral("IsSelected"),
          QStringLiteral("GetRowColumnExtentsAtIndex"),
          QStringLiteral("GetNRows"),
          QStringLiteral("GetNColumns"),
          QStringLiteral("GetCaption"),
          QStringLiteral("GetSummary"),
          QStringLiteral("GetNSelectedRows"),
          QStringLiteral("GetNSelectedColumns"),
          QStringLiteral("GetAll")}},
        {QStringLiteral("org.a11y.atspi.TableCell"),
         {QStringLiteral("GetColumnSpan"), QStringLiteral("GetRowSpan"), QStringLiteral("GetPosition"),
          QStringLiteral("GetRowColumnSpan"), QStringLiteral("GetRowHeaderCells"),
          QStringLiteral("GetColumnHeaderCells"), QStringLiteral("GetTable"), QStringLiteral("GetAll")}},
    };
    const auto functions = known.constFind(interface);
    return functions != known.cend() && functions->contains(function);
}

// What changes the text of a field. Copying it and moving its caret or selection do not:
// the keys do that in a read-only field too.
bool changesText(const QString& interface, const QString& function)
{
    static const QSet<QString> changing = {QStringLiteral("SetTextContents"), QStringLiteral("InsertText"),
                                           QStringLiteral("DeleteText"), QStringLiteral("CutText"),
                                           QStringLiteral("PasteText")};
    return interface == EditableTextInterface && changing.contains(function);
}

// The members Qt's bridge lists for each interface it serves, with the arguments each takes
// (its introspection reply, less the answers).
struct Member
{
    const char* interface;
    const char* name;
    const char* arguments;
};

constexpr Member Members[] = {
    {"org.freedesktop.DBus.Properties", "Get", "ss"},
    {"org.freedesktop.DBus.Properties", "Set", "ssv"},
    {"org.freedesktop.DBus.Properties", "GetAll", "s"},
    {"org.freedesktop.DBus.Introspectable", "Introspect", ""},
    {"org.freedesktop.DBus.Peer", "Ping", ""},
    {"org.freedesktop.DBus.Peer", "GetMachineId", ""},
    {"org.a11y.atspi.Accessible", "GetChildAtIndex", "i"},
    {"org.a11y.atspi.Accessible", "GetChildren", ""},
    {"org.a11y.atspi.Accessible", "GetIndexInParent", ""},
    {"org.a11y.atspi.Accessible", "GetRelationSet", ""},
    {"org.a11y.atspi.Accessible", "GetRole", ""},
    {"org.a11y.atspi.Accessible", "GetRoleName", ""},
    {"org.a11y.atspi.Accessible", "GetLocalizedRoleName", ""},
    {"org.a11y.atspi.Accessible", "GetState", ""},
    {"org.a11y.atspi.Accessible", "GetAttributes", ""},
    {"org.a11y.atspi.Accessible", "GetApplication", ""},
    {"org.a11y.atspi.Application", "GetLocale", "u"},
    {"org.a11y.atspi.Application", "GetApplicationBusAddress", ""},
    {"org.a11y.atspi.Action", "GetDescription", "i"},
    {"org.a11y.atspi.Action", "GetName", "i"},
    {"org.a11y.atspi.Action", "GetKeyBinding", "i"},
    {"org.a11y.atspi.Action", "GetActions", ""},
    {"org.a11y.atspi.Action", "DoAction", "i"},
    {"org.a11y.atspi.Component", "Contains", "iiu"},
    {"org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu"},
    {"org.a11y.atspi.Component", "GetExtents", "u"},
    {"org.a11y.atspi.Component", "GetPosition", "u"},
    {"org.a11y.atspi.Component", "GetSize", ""},
    {"org.a11y.atspi.Component", "GetLayer", ""},
    {"org.a11y.atspi.Component", "GetMDIZOrder", ""},
    {"org.a11y.atspi.Component", "GrabFocus", ""},
    {"org.a11y.atspi.Component", "GetAlpha", ""},
    {"org.a11y.atspi.Component", "SetExtents", "iiiiu"},
    {"org.a11y.atspi.Component", "SetPosition", "iiu"},
    {"org.a11y.atspi.Component", "SetSize", "ii"},
    {"org.a11y.atspi.EditableText", "SetTextContents", "s"},
    {"org.a11y.atspi.EditableText", "InsertText", "isi"},
    {"org.a11y.atspi.EditableText", "CopyText", "ii"},
    {"org.a11y.atspi.EditableText", "CutText", "ii"},
    {"org.a11y.atspi.EditableText", "DeleteText", "ii"},
    {"org.a11y.atspi.EditableText", "PasteText", "i"},
    {"org.a11y.atspi.Text", "GetText", "ii"},
    {"org.a11y.atspi.Text", "SetCaretOffset", "i"},
    {"org.a11y.atspi.Text", "GetTextBeforeOffset", "iu"},
    {"org.a11y.atspi.Text", "GetTextAtOffset", "iu"},
    {"org.a11y.atspi.Text", "GetTextAfterOffset", "iu"},
    {"org.a11y.atspi.Text", "GetCharacterAtOffset", "i"},
    {"org.a11y.atspi.Text", "GetAttributeValue", "is"},
    {"org.a11y.atspi.Text", "GetAttributes", "i"},
    {"org.a11y.atspi.Text", "GetDefaultAttributes", ""},
    {"org.a11y.atspi.Text", "GetCharacterExtents", "iu"},
    {"org.a11y.atspi.Text", "GetOffsetAtPoint", "iiu"},
    {"org.a11y.atspi.Text", "GetNSelections", ""},
    {"org.a11y.atspi.Text", "GetSelection", "i"},
    {"org.a11y.atspi.Text", "AddSelection", "ii"},
    {"org.a11y.atspi.Text", "RemoveSelection", "i"},
    {"org.a11y.atspi.Text", "SetSelection", "iii"},
    {"org.a11y.atspi.Text", "GetRangeExtents", "iiu"},
    {"org.a11y.atspi.Text", "GetBoundedRanges", "iiiiuuu"},
    {"org.a11y.atspi.Text", "GetAttributeRun", "ib"},
    {"org.a11y.atspi.Text", "GetDefaultAttributeSet", ""},
    // Listed so, but the bridge reads the value where the properties' Set carries it.
    {"org.a11y.atspi.Value", "SetCurrentValue", "d"},
    {"org.a11y.atspi.Table", "GetAccessibleAt", "ii"},
    {"org.a11y.atspi.Table", "GetIndexAt", "ii"},
    {"org.a11y.atspi.Table", "GetRowAtIndex", "i"},
    {"org.a11y.atspi.Table", "GetColumnAtIndex", "i"},
    {"org.a11y.atspi.Table", "GetRowDescription", "i"},
    {"org.a11y.atspi.Table", "GetColumnDescription", "i"},
    {"org.a11y.atspi.Table", "GetRowExtentAt", "ii"},
    {"org.a11y.atspi.Table", "GetColumnExtentAt", "ii"},
    {"org.a11y.atspi.Table", "GetRowHeader", "i"},
    {"org.a11y.atspi.Table", "GetColumnHeader", "i"},
    {"org.a11y.atspi.Table", "GetSelectedRows", ""},
    {"org.a11y.atspi.Table", "GetSelectedColumns", ""},
    {"org.a11y.atspi.Table", "IsRowSelected", "i"},
    {"org.a11y.atspi.Table", "IsColumnSelected", "i"},
    {"org.a11y.atspi.Table", "IsSelected", "ii"},
    {"org.a11y.atspi.Table", "AddRowSelection", "i"},
    {"org.a11y.atspi.Table", "AddColumnSelection", "i"},
    {"org.a11y.atspi.Table", "RemoveRowSelection", "i"},
    {"org.a11y.atspi.Table", "RemoveColumnSelection", "i"},
    {"org.a11y.atspi.Table", "GetRowColumnExtentsAtIndex", "i"},
};

// The properties a call may write through the properties interface, with their type. The
// bridge takes the new value from the third argument.
struct Writable
{
    const char* interface;
    const char* name;
    const char* type;
};

constexpr Writable WritableProperties[] = {
    {"org.a11y.atspi.Application", "Id", "i"},
    {"org.a11y.atspi.Value", "CurrentValue", "d"},
};

QString keyOf(const QString& interface, const QString& name)
{
    return interface + QLatin1Char(' ') + name;
}

// The arguments the member takes, none if the bridge does not list it.
std::optional<QString> argumentsOf(const QString& interface, const QString& member)
{
    static const QHash<QString, QString> known = [] {
        QHash<QString, QString> all;
        for (const Member& each : Members)
            all.insert(keyOf(QString::fromLatin1(each.interface), QString::fromLatin1(each.name)),
                       QString::fromLatin1(each.arguments));
        return all;
    }();
    const auto found = known.constFind(keyOf(interface, member));
    return found == known.cend() ? std::nullopt : std::optional<QString>(*found);
}

std::optional<QString> typeOfWritable(const QString& interface, const QString& property)
{
    for (const Writable& each : WritableProperties) {
        if (interface == QLatin1String(each.interface) && property == QLatin1String(each.name))
            return QString::fromLatin1(each.type);
    }
    return std::nullopt;
}

// The D-Bus type of an argument as it arrived; "?" for what D-Bus cannot carry.
QString typeOf(const QVariant& argument)
{
    if (argument.metaType() == QMetaType::fromType<QDBusArgument>())
        return argument.value<QDBusArgument>().currentSignature();
    const char* type = QDBusMetaType::typeToSignature(argument.metaType());
    return type ? QString::fromLatin1(type) : QStringLiteral("?");
}

QString typesOf(const QVariantList& arguments)
{
    QString types;
    for (const QVariant& argument : arguments)
        types += typeOf(argument);
    return types;
}

// How many arguments the bridge reads by position: the properties interface's dispatch
// reads two, a write of a property its value as the third, a listed member its own.
qsizetype readByBridge(const QString& interface, const QString& member, const QVariantList& arguments)
{
    qsizetype reads = 0;
    if (interface == Properties) {
        if (arguments.size() < 2)
            return 2;
        reads = 2;
    }
    const AccessibleActionGate::Dispatch to = AccessibleActionGate::dispatchOf(interface, member, arguments);
    if (to.function.startsWith(QLatin1String("Set")) && typeOfWritable(to.interface, to.function.mid(3)))
        return 3;
    // Each argument the table lists is of one basic type, one letter.
    if (const std::optional<QString> own = argumentsOf(to.interface, to.function))
        reads = qMax(reads, own->size());
    return reads;
}

// A text field the keys cannot change; Qt's bridge would write into it all the same.
bool readOnlyText(const QWidget* widget)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->isReadOnly();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(widget))
        return area->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->isReadOnly();
    return false;
}

// The widget an object of the bridge belongs to: itself, or the nearest widget above it (a
// menu's item, a list's row). None for the application.
QAccessibleInterface* interfaceOf(const QString& path)
{
    const QString id = path.section(QLatin1Char('/'), -1);
    bool number = false;
    const uint unique = id.toUInt(&number);
    return number ? QAccessible::accessibleInterface(unique) : nullptr;
}

QWidget* widgetOf(const QString& path)
{
    QAccessibleInterface* iface = interfaceOf(path);
    for (int depth = 0; iface && iface->isValid() && depth < 64; ++depth, iface = iface->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(iface->object()))
            return widget;
    }
    return nullptr;
}

// The windows a modal window blocks now, as Qt tells each of them.
QHash<const QObject*, QMetaObject::Connection>& blockedWindows()
{
    static QHash<const QObject*, QMetaObject::Connection> windows;
    return windows;
}

QList<QPointer<QWidget>>& covers()
{
    static QList<QPointer<QWidget>> all;
    return all;
}

class BlockWatch : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false;
        if (event->type() == QEvent::WindowBlocked && !blockedWindows().contains(watched)) {
            blockedWindows().insert(
                watched, connect(watched, &QObject::destroyed, this, [watched] { blockedWindows().remove(watched); }));
        } else if (event->type() == QEvent::WindowUnblocked) {
            disconnect(blockedWindows().take(watched));
        }
        return false;
    }
};

bool blocked(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle(); handle && blockedWindows().contains(handle))
        return true;
    // A window without a place on the screen yet is held by any modal window but its own.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || window->isVisible())
        return false;
    for (const QWidget* inside = window; inside; inside = inside->parentWidget()) {
        if (inside == modal)
            return false;
    }
    return true;
}

// A closed pop-up (a menu, a combo box's list) is reached only through what it hangs from:
// the menu bar, the menu above it, the button or box whose pop-up it is.
const QWidget* reachedThrough(const QWidget* widget)
{
    for (int depth = 0; widget && depth < 16; ++depth) {
        const QWidget* window = widget->window();
        if (window->windowType() != Qt::Popup || window->isVisible())
            return widget;
        const QWidget* owner = window->parentWidget();
        if (const auto* menu = qobject_cast<const QMenu*>(window); menu && !owner) {
            for (QObject* shown : menu->menuAction()->associatedObjects()) {
                auto* candidate = qobject_cast<QWidget*>(shown);
                if (candidate && candidate != menu) {
                    owner = candidate;
                    break;
                }
            }
        }
        if (!owner)
            return widget;
        widget = owner;
    }
    return widget;
}

// While a scope is open, only the dialog or menu in front (the active modal window or
// popup) takes input, unless that window is itself held by a scope (a drag from it).
bool coveredByLoop(const QWidget* widget)
{
    if (!NestedLoopScope::anyOpen())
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

bool underCover(const QWidget* widget)
{
    for (const QPointer<QWidget>& cover : std::as_const(covers())) {
        if (cover && cover->isVisible() && cover->window() == widget->window() && cover != widget
            && !cover->isAncestorOf(widget))
            return true;
    }
    return false;
}

// Qt's own interface of a push button, check box or radio button: its press holds the
// button down and clicks it later, without asking whether it can still be reached then.
bool pressesLater(const QAccessibleInterface* iface)
{
    static const std::type_info& qtButton = []() -> const std::type_info& {
        QPushButton probe;
        const QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&probe);
        return own ? typeid(*own) : typeid(void);
    }();
    return typeid(*iface) == qtButton;
}

// The press Qt's interface would run, but the click comes only if the button can still be
// reached then: a dialog opened meanwhile (by a press sent just before) holds it back. A
// second press while the button is held down makes no second click, as in Qt's.
void pressOnceReachable(QAbstractButton* button)
{
    if (button->isDown())
        return;
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus();
    button->setDown(true);
    button->repaint();
    QPointer<QAbstractButton> target(button);
    QTimer::singleShot(100, button, [target] {
        if (!target || !target->isDown())
            return;
        target->setDown(false);
        if (AccessibleActionGate::takesChanges(target))
            target->click();
    });
}

// Forwards everything to the bridge except what would change a covered object, which gets
// the answer of an object that cannot do it.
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
        if (message.type() != QDBusMessage::MethodCallMessage)
            return m_bridge->handleMessage(message, connection);
        if (answeredForItsShape(message, connection))
            return true;
        QWidget* widget = widgetOf(message.path());
        const bool covered = widget && !AccessibleActionGate::takesChanges(widget);
        const AccessibleActionGate::Dispatch to = AccessibleActionGate::dispatchOf(
            message.interface(), message.member(), message.arguments());
        const bool refused = widget && readOnlyText(widget) && changesText(to.interface, to.function);
        if (!refused
            && AccessibleActionGate::forwards(message.interface(), message.member(), message.arguments(), covered)) {
            if (widget && (pressedLater(widget, message, connection) || pressedInOpenMenu(message, connection)))
                return true;
            if (widget && answeredTextChange(message, connection))
                return true;
            return m_bridge->handleMessage(message, connection);
        }
        if (message.interface() == Properties)
            connection.send(message.createReply());
        else
            connection.send(message.createReply(QVariant(false)));
        return true;
    }

private:
    // A call without the arguments its member takes is answered here, before it reaches
    // the bridge.
    static bool answeredForItsShape(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QString call = message.interface() + QLatin1Char('.') + message.member();
        switch (AccessibleActionGate::shapeOf(message.interface(), message.member(), message.arguments())) {
        case AccessibleActionGate::Shape::Fits:
            return false;
        case AccessibleActionGate::Shape::Malformed: {
            const std::optional<QString> takes = argumentsOf(message.interface(), message.member());
            QString why = QStringLiteral("%1 is short of arguments").arg(call);
            if (takes && *takes == message.signature())
                why = QStringLiteral("%1: the value is not of the property's type").arg(call);
            else if (takes)
                why = QStringLiteral("%1 takes (%2), not (%3)").arg(call, *takes, message.signature());
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, why));
            return true;
        }
        case AccessibleActionGate::Shape::Unknown:
            connection.send(
                message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("%1 is no member").arg(call)));
            return true;
        case AccessibleActionGate::Shape::NotServed:
            connection.send(
                message.createErrorReply(QDBusError::NotSupported, QStringLiteral("%1 is not served here").arg(call)));
            return true;
        }
        return false;
    }

    // Qt's bridge answers a text set, insertion or deletion with success whatever the field
    // did with it. The change goes through the same interface here, and the answer says
    // whether the field took it: one its rule refused whole is no success; one it cut, as
    // typing cuts, is.
    static bool answeredTextChange(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QString member = message.member();
        const bool sets = member == QLatin1String("SetTextContents");
        const bool inserts = member == QLatin1String("InsertText");
        if (message.interface() != EditableTextInterface || !(sets || inserts || member == QLatin1String("DeleteText")))
            return false;
        QAccessibleInterface* iface = interfaceOf(message.path());
        QAccessibleEditableTextInterface* edit = iface && iface->isValid() ? iface->editableTextInterface() : nullptr;
        QAccessibleTextInterface* text = edit ? iface->textInterface() : nullptr;
        if (!text)
            return false;
        const QVariantList arguments = message.arguments();
        const QString before = text->text(0, text->characterCount());
        bool asked = false;
        if (sets) {
            const QString wanted = arguments.at(0).toString();
            asked = wanted != before;
            edit->replaceText(0, text->characterCount(), wanted);
        } else if (inserts) {
            // As the bridge reads it: the text cut to the length given, a negative one none.
            const QString wanted = arguments.at(1).toString().left(arguments.at(2).toInt());
            asked = !wanted.isEmpty();
            edit->insertText(arguments.at(0).toInt(), wanted);
        } else {
            const int start = qBound(0, arguments.at(0).toInt(), int(before.size()));
            asked = qBound(start, arguments.at(1).toInt(), int(before.size())) > start;
            edit->deleteText(arguments.at(0).toInt(), arguments.at(1).toInt());
        }
        const bool took = !asked || text->text(0, text->characterCount()) != before;
        connection.send(message.createReply(QVariant(took)));
        return true;
    }

    // A press of Qt's own button interface, run here so that its click asks again.
    static bool pressedLater(QWidget* widget, const QDBusMessage& message, const QDBusConnection& connection)
    {
        const AccessibleActionGate::Dispatch to = AccessibleActionGate::dispatchOf(
            message.interface(), message.member(), message.arguments());
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (to.interface != ActionInterface || to.function != QLatin1String("DoAction") || !button)
            return false;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        if (!iface || !iface->actionInterface() || !pressesLater(iface))
            return false;
        // The bridge reads the action's number from the first argument, whatever it is.
        const QString action = iface->actionInterface()->actionNames().value(message.arguments().value(0).toInt());
        const auto* push = qobject_cast<QPushButton*>(button);
        if (action != QAccessibleActionInterface::pressAction() || (push && push->menu()) || !button->isEnabled())
            return false;
        pressOnceReachable(button);
        connection.send(message.createReply(QVariant(true)));
        return true;
    }

    // A row of an open menu, pressed as the keyboard presses it: the menu and those above it
    // close, and whoever opened the menu hears which row, as after a click. Qt's own press
    // only triggers the row and leaves the menu open, holding every window below it.
    static bool pressedInOpenMenu(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const AccessibleActionGate::Dispatch to = AccessibleActionGate::dispatchOf(
            message.interface(), message.member(), message.arguments());
        if (to.interface != ActionInterface || to.function != QLatin1String("DoAction"))
            return false;
        QAccessibleInterface* iface = interfaceOf(message.path());
        if (!iface || !iface->isValid() || !iface->actionInterface() || !iface->parent())
            return false;
        auto* row = qobject_cast<QAction*>(iface->object());
        auto* menu = qobject_cast<QMenu*>(iface->parent()->object());
        if (!row || !menu || !menu->isVisible() || row->menu())
            return false;
        const QString action = iface->actionInterface()->actionNames().value(message.arguments().value(0).toInt());
        if (action != QAccessibleActionInterface::pressAction())
            return false;
        // After the answer: the row may open a window with a loop of its own.
        QPointer<QMenu> open(menu);
        QPointer<QAction> chosen(row);
        QTimer::singleShot(0, menu, [open, chosen] {
            if (!open || !chosen || !open->isVisible() || !open->actions().contains(chosen) || !chosen->isEnabled()
                || !AccessibleActionGate::reachable(open))
                return;
            open->setActiveAction(chosen);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(open, &enter);
        });
        connection.send(message.createReply(QVariant(true)));
        return true;
    }

    QDBusVirtualObject* m_bridge;
};

// Puts the gate in front of the bridge if the bridge is there and has none yet.
void putInFront()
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

// The bridge registers its object right after it has told that accessibility is on.
class BridgeWatch : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(qApp, &putInFront, Qt::QueuedConnection);
    }
};

} // namespace

void AccessibleActionGate::install()
{
    // The watch goes with the application object; the observer is Qt's for good.
    static QPointer<BlockWatch> blockWatch;
    if (!blockWatch && qApp) {
        blockWatch = new BlockWatch;
        blockWatch->setParent(qApp);
        qApp->installEventFilter(blockWatch);
        static BridgeWatch bridgeWatch;
        static const bool observing = (QAccessible::installActivationObserver(&bridgeWatch), true);
        Q_UNUSED(observing);
    }
    putInFront();
}

AccessibleActionGate::Dispatch AccessibleActionGate::dispatchOf(const QString& interface, const QString& member,
                                                                const QVariantList& arguments)
{
    if (interface != Properties)
        return {interface, member};
    // The bridge takes the interface from the first argument and adds the second to the
    // member, whatever the member is.
    return {arguments.value(0).toString(), member + arguments.value(1).toString()};
}

AccessibleActionGate::Shape AccessibleActionGate::shapeOf(const QString& interface, const QString& member,
                                                          const QVariantList& arguments)
{
    const std::optional<QString> takes = argumentsOf(interface, member);
    // The bridge turns any member of the properties interface into a call of the interface
    // its arguments name (a press, a text set); only Get, Set and GetAll are its members.
    if (interface == Properties && !takes)
        return Shape::Unknown;
    if (takes && *takes != typesOf(arguments))
        return Shape::Malformed;
    // A property is written with a value of its own type.
    if (interface == Properties && member == QLatin1String("Set") && takes) {
        const std::optional<QString> type = typeOfWritable(arguments.at(0).toString(), arguments.at(1).toString());
        if (type && *type != typeOf(arguments.at(2).value<QDBusVariant>().variant()))
            return Shape::Malformed;
    }
    if (arguments.size() >= readByBridge(interface, member, arguments))
        return Shape::Fits;
    return takes ? Shape::NotServed : Shape::Malformed;
}

bool AccessibleActionGate::forwards(const QString& interface, const QString& member, const QVariantList& arguments,
                                    bool covered)
{
    if (!covered)
        return true;
    const Dispatch to = dispatchOf(interface, member, arguments);
    return reads(to.interface, to.function);
}

bool AccessibleActionGate::reachable(const QWidget* widget)
{
    widget = reachedThrough(widget);
    if (!widget)
        return true;
    if (coveredByLoop(widget))
        return false;
    // Below an open pop-up only the pop-ups take input (the parent menu of a submenu too).
    if (QApplication::activePopupWidget()) {
        const QWidget* window = widget->window();
        return window->isVisible() && window->windowType() == Qt::Popup;
    }
    return !blocked(widget->window()) && !underCover(widget);
}

bool AccessibleActionGate::takesChanges(const QWidget* widget)
{
    if (!reachable(widget))
        return false;
    // A closed menu's items are on show and enabled as what the menu hangs from is.
    const QWidget* shown = reachedThrough(widget);
    return !shown || (shown->isEnabled() && shown->isVisible());
}

void AccessibleActionGate::markCover(QWidget* cover)
{
    covers().removeAll(nullptr);
    if (!covers().contains(cover))
        covers().append(cover);
}
