// A call from the accessibility bus as the gate in front of Qt's bridge sees it: any
// interface, member and arguments of any D-Bus type. Qt's bridge reads the arguments by
// position without looking, so what the gate lets through must carry what it reads.
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QStringList>
#include <QVariantList>

#include "FuzzSupport.h"
#include "platform/AccessibleActionGate.h"

namespace {

const char* const Interfaces[] = {"org.freedesktop.DBus.Properties",
                                  "org.a11y.atspi.Accessible",
                                  "org.a11y.atspi.Action",
                                  "org.a11y.atspi.Component",
                                  "org.a11y.atspi.EditableText",
                                  "org.a11y.atspi.Text",
                                  "org.a11y.atspi.Value",
                                  "org.a11y.atspi.Table",
                                  "org.a11y.atspi.Application",
                                  "org.freedesktop.DBus.Introspectable"};
const char* const Members[] = {"Get",        "Set",       "GetAll",           "DoAction",        "SetTextContents",
                               "InsertText", "GetText",   "Contains",         "SetCurrentValue", "GetName",
                               "SetId",      "GrabFocus", "Introspect",       "SetSelection",    "CurrentValue",
                               "Name",       "Id",        "AccessibleAtPoint"};

struct Reader
{
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool done() const { return at >= size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    QString text()
    {
        const size_t length = qMin<size_t>(byte() % 24, size - qMin(at, size));
        const QString said = QString::fromUtf8(reinterpret_cast<const char*>(data + at), qsizetype(length));
        at += length;
        return said;
    }
    // A name from the list, or now and then one of any text.
    template <size_t N>
    QString name(const char* const (&names)[N])
    {
        const uint8_t pick = byte();
        return pick < N * 8 ? QString::fromLatin1(names[pick % N]) : text();
    }
    QVariant basic(uint8_t kind)
    {
        switch (kind % 8) {
        case 0:
            return QVariant(qint32(byte() | byte() << 8) - 0x8000);
        case 1:
            return QVariant(quint32(byte()));
        case 2:
            return QVariant(name(Interfaces));
        case 3:
            return QVariant(name(Members));
        case 4:
            return QVariant(double(byte()) / 3.0);
        case 5:
            return QVariant(bool(byte() & 1));
        case 6:
            return QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/%1").arg(byte())));
        default:
            return QVariant(QStringList{text(), text()});
        }
    }
    QVariant argument()
    {
        const uint8_t kind = byte();
        if (kind % 9 == 8)
            return QVariant::fromValue(QDBusVariant(basic(byte())));
        return basic(kind);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const QString interface = in.name(Interfaces);
    const QString member = in.name(Members);
    QVariantList arguments;
    while (!in.done() && arguments.size() < 8)
        arguments << in.argument();

    const AccessibleActionGate::Shape shape = AccessibleActionGate::shapeOf(interface, member, arguments);
    const AccessibleActionGate::Dispatch to = AccessibleActionGate::dispatchOf(interface, member, arguments);
    const bool forwarded = AccessibleActionGate::forwards(interface, member, arguments, true);
    AccessibleActionGate::forwards(interface, member, arguments, false);
    if (shape != AccessibleActionGate::Shape::Fits)
        return 0;
    // The properties interface is dispatched by its first two arguments; a property write
    // takes its value from the third, in a variant.
    if (interface == QLatin1String("org.freedesktop.DBus.Properties")) {
        FuzzSupport::check(arguments.size() >= 2);
        if (member == QLatin1String("Set"))
            FuzzSupport::check(arguments.size() == 3 && arguments.at(2).canConvert<QDBusVariant>());
    }
    // A covered object is only read: however a call is dressed up, no press, text, value or
    // focus reaches it.
    static const QStringList changing = {QStringLiteral("DoAction"),        QStringLiteral("SetTextContents"),
                                         QStringLiteral("InsertText"),      QStringLiteral("DeleteText"),
                                         QStringLiteral("PasteText"),       QStringLiteral("CutText"),
                                         QStringLiteral("SetCurrentValue"), QStringLiteral("GrabFocus")};
    if (forwarded)
        FuzzSupport::check(!changing.contains(to.function));
    return 0;
}
