// What the accessibility gate lets through to Qt's bridge, call by call, in the shape the
// bridge dispatches it: everything to a reachable object; to a covered one only what reads;
// to none a call without the arguments the bridge reads.

#include <QCoreApplication>
#include <QDBusVariant>
#include <QTest>

#include "platform/AccessibleActionGate.h"
#include "support/TestMain.h"

namespace {
// Interface names shared by the rows of the three tables. Properties stands apart from the others:
// its calls carry the interface they are really about as their first argument, so a row under it
// has to be read together with its arguments.
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString Accessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString Action = QStringLiteral("org.a11y.atspi.Action");
const QString Component = QStringLiteral("org.a11y.atspi.Component");
const QString Text = QStringLiteral("org.a11y.atspi.Text");
const QString Editable = QStringLiteral("org.a11y.atspi.EditableText");
const QString Value = QStringLiteral("org.a11y.atspi.Value");
const QString Selection = QStringLiteral("org.a11y.atspi.Selection");
const QString Table = QStringLiteral("org.a11y.atspi.Table");

// Puts a value into the D-Bus variant type, as the third argument of a property Set arrives. The
// outer QVariant is only there to make it an element of a QVariantList. The wrapping matters to
// the result: CurrentValue with variant(3.0) is expected to fit, with a bare 3.0 it is malformed.
QVariant variant(const QVariant& inner)
{
    return QVariant::fromValue(QDBusVariant(inner));
}
} // namespace

// Three table-driven tests, one for each question put to the gate: forwards (may this call pass),
// shapeOf (do its arguments suit the member) and dispatchOf (which interface and function it ends
// up at). They hand the gate's functions plain values and set up no bus connection, and no state
// is kept between rows. QTest pairs a test with its table by the _data suffix, so the two must be
// renamed together.
class TestAccessGate : public QObject
{
    Q_OBJECT

private slots:
    void aCoveredObjectIsOnlyRead_data()
    {
        // The values of a row must follow in the order and types of these columns. String literals
        // fit the QString columns because QTest stores them as QString.
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariantList>("arguments");
        // The expected answer of forwards for a covered object: true lets the call through, false
        // holds it back.
        QTest::addColumn<bool>("readOnly");

        // Reads, whichever way they come.
        QTest::newRow("role") << Accessible << "GetRole" << QVariantList{} << true;
        QTest::newRow("children") << Accessible << "GetChildren" << QVariantList{} << true;
        QTest::newRow("state") << Accessible << "GetState" << QVariantList{} << true;
        // For Properties the arguments decide, not the member alone: Get with Accessible and Name
        // passes, while Get with Action and DoAction further down is refused.
        QTest::newRow("name as property") << Properties << "Get" << QVariantList{Accessible, "Name"} << true;
        // Passing here does not mean the call can be served: shapeOf is expected to report
        // NotServed for these same arguments. The two answers are independent.
        QTest::newRow("all properties") << Properties << "GetAll" << QVariantList{Accessible} << true;
        QTest::newRow("action names") << Action << "GetActions" << QVariantList{} << true;
        QTest::newRow("action count as property") << Properties << "Get" << QVariantList{Action, "NActions"} << true;
        QTest::newRow("extents") << Component << "GetExtents" << QVariantList{0u} << true;
        QTest::newRow("contains") << Component << "Contains" << QVariantList{1, 1, 0u} << true;
        QTest::newRow("text") << Text << "GetText" << QVariantList{0, -1} << true;
        QTest::newRow("caret as property") << Properties << "Get" << QVariantList{Text, "CaretOffset"} << true;
        QTest::newRow("current value as property")
            << Properties << "Get" << QVariantList{Value, "CurrentValue"} << true;
        QTest::newRow("child selected") << Selection << "IsChildSelected" << QVariantList{0} << true;
        QTest::newRow("row selected") << Table << "IsRowSelected" << QVariantList{0} << true;
        QTest::newRow("introspection") << "org.freedesktop.DBus.Introspectable"
                                       << "Introspect" << QVariantList{} << true;
        QTest::newRow("ping") << "org.freedesktop.DBus.Peer"
                              << "Ping" << QVariantList{} << true;

        // Changes, in the shapes the bridge takes them.
        QTest::newRow("press") << Action << "DoAction" << QVariantList{0} << false;
        // Refused because the bridge takes the interface from the first argument, so this ends as
        // DoAction on Action, just like the direct press above.
        QTest::newRow("press through the properties")
            << Properties << "DoAction" << QVariantList{Action, QString()} << false;
        QTest::newRow("press as a property read") << Properties << "Get" << QVariantList{Action, "DoAction"} << false;
        QTest::newRow("text through the properties")
            << Properties << "SetTextContents" << QVariantList{Editable, QString()} << false;
        QTest::newRow("text") << Editable << "SetTextContents" << QVariantList{"x"} << false;
        QTest::newRow("insert") << Editable << "InsertText" << QVariantList{0, "x", 1} << false;
        // Leaves the text as it is but replaces the clipboard's content, so it counts as a change.
        QTest::newRow("copy to the clipboard") << Editable << "CopyText" << QVariantList{0, 1} << false;
        QTest::newRow("value") << Properties << "Set" << QVariantList{Value, "CurrentValue", variant(3.0)} << false;
        QTest::newRow("value through the set method") << Value << "SetCurrentValue" << QVariantList{3.0} << false;
        QTest::newRow("caret") << Text << "SetCaretOffset" << QVariantList{1} << false;
        QTest::newRow("selection") << Text << "AddSelection" << QVariantList{0, 1} << false;
        QTest::newRow("focus") << Component << "GrabFocus" << QVariantList{} << false;
        QTest::newRow("select a child") << Selection << "SelectChild" << QVariantList{0} << false;
        // What the gate does not recognise is refused on a covered object, so a member added to
        // the list of reads needs its own row with true.
        QTest::newRow("a call it does not know") << Action << "DoSomethingNew" << QVariantList{} << false;
        // GetRole passes on the Accessible interface but not here: a reading name alone is not
        // enough, the interface has to be known too.
        QTest::newRow("an interface it does not know") << "org.a11y.atspi.Future"
                                                       << "GetRole" << QVariantList{} << false;
        // Without arguments there is no interface or property to judge by, and the call is refused
        // rather than taken for a read.
        QTest::newRow("properties naming nothing") << Properties << "Get" << QVariantList{} << false;
        QTest::newRow("no interface") << QString() << "DoAction" << QVariantList{0} << false;
    }

    void aCoveredObjectIsOnlyRead()
    {
        QFETCH(QString, interface);
        QFETCH(QString, member);
        QFETCH(QVariantList, arguments);
        QFETCH(bool, readOnly);
        // The last argument says whether the object is covered. The same row is then asked again
        // as reachable, where even the malformed ones, such as Get without arguments, must pass:
        // forwards leaves the arguments' shape to shapeOf.
        QCOMPARE(AccessibleActionGate::forwards(interface, member, arguments, true), readOnly);
        // A reachable object takes every call, the bridge answers as it knows.
        QVERIFY(AccessibleActionGate::forwards(interface, member, arguments, false));
    }

    // Expected verdicts: Fits when number and types of the arguments suit the member, Malformed
    // when they do not, NotServed for a well-formed call the bridge cannot answer, and Unknown for
    // a member the properties interface does not have.
    void aCallNeedsTheArgumentsOfItsMember_data()
    {
        using Shape = AccessibleActionGate::Shape;
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<Shape>("shape");

        QTest::newRow("press") << Action << "DoAction" << QVariantList{0} << Shape::Fits;
        QTest::newRow("press without its index") << Action << "DoAction" << QVariantList{} << Shape::Malformed;
        // QVariant could convert the text "0" to the number 0, yet the row expects Malformed: the
        // type itself has to match, being convertible is not enough.
        QTest::newRow("press with a text for the index")
            << Action << "DoAction" << QVariantList{"0"} << Shape::Malformed;
        QTest::newRow("press with one more") << Action << "DoAction" << QVariantList{0, 0} << Shape::Malformed;
        QTest::newRow("text set") << Editable << "SetTextContents" << QVariantList{"x"} << Shape::Fits;
        QTest::newRow("text set without its text")
            << Editable << "SetTextContents" << QVariantList{} << Shape::Malformed;
        QTest::newRow("text set with a number") << Editable << "SetTextContents" << QVariantList{1} << Shape::Malformed;
        QTest::newRow("insert") << Editable << "InsertText" << QVariantList{0, "x", 1} << Shape::Fits;
        QTest::newRow("insert with one argument") << Editable << "InsertText" << QVariantList{0} << Shape::Malformed;
        QTest::newRow("a point, unsigned where it is due")
            << Component << "Contains" << QVariantList{1, 1, 0u} << Shape::Fits;
        // Differs from the row before only in 0 instead of 0u. D-Bus keeps signed and unsigned
        // integers apart, so the suffix decides between Fits and Malformed.
        QTest::newRow("a point, signed coordinate kind")
            << Component << "Contains" << QVariantList{1, 1, 0} << Shape::Malformed;
        QTest::newRow("introspection with an argument") << "org.freedesktop.DBus.Introspectable"
                                                        << "Introspect" << QVariantList{"x"} << Shape::Malformed;

        QTest::newRow("property read") << Properties << "Get" << QVariantList{Accessible, "Name"} << Shape::Fits;
        QTest::newRow("property read, interface only")
            << Properties << "Get" << QVariantList{Accessible} << Shape::Malformed;
        QTest::newRow("property read, nothing") << Properties << "Get" << QVariantList{} << Shape::Malformed;
        // The check reaches into the variant: a double inside it fits CurrentValue, the text
        // "drei" in the same place does not.
        QTest::newRow("value write") << Properties << "Set" << QVariantList{Value, "CurrentValue", variant(3.0)}
                                     << Shape::Fits;
        QTest::newRow("value write, a text")
            << Properties << "Set" << QVariantList{Value, "CurrentValue", variant("drei")} << Shape::Malformed;
        QTest::newRow("value write, no value")
            << Properties << "Set" << QVariantList{Value, "CurrentValue"} << Shape::Malformed;
        QTest::newRow("value write, not in a variant")
            << Properties << "Set" << QVariantList{Value, "CurrentValue", 3.0} << Shape::Malformed;
        QTest::newRow("the registry's id")
            << Properties << "Set" << QVariantList{"org.a11y.atspi.Application", "Id", variant(7)} << Shape::Fits;
        // A property the bridge does not know is read in any type, as today.
        QTest::newRow("write of a property it does not know")
            << Properties << "Set" << QVariantList{Text, "CaretOffset", variant("x")} << Shape::Fits;

        // Well formed, but the bridge would read past what they carry.
        QTest::newRow("all properties") << Properties << "GetAll" << QVariantList{Accessible} << Shape::NotServed;
        // The number is of the right kind, so the call is not malformed; the write fits only in
        // the form of a Set on Properties.
        QTest::newRow("value through its own member")
            << Value << "SetCurrentValue" << QVariantList{3.0} << Shape::NotServed;
        QTest::newRow("a member read as a property")
            << Properties << "Get" << QVariantList{Component, "AccessibleAtPoint"} << Shape::NotServed;
        // Malformed comes before NotServed: with its interface argument GetAll is well formed but
        // not served, without it the missing argument decides.
        QTest::newRow("all properties, nothing") << Properties << "GetAll" << QVariantList{} << Shape::Malformed;

        // Members the bridge does not list keep what they do, unless it reads what is not there.
        QTest::newRow("a call it does not list") << Action << "DoSomethingNew" << QVariantList{"x"} << Shape::Fits;
        QTest::newRow("a read it does not list") << Accessible << "GetInterfaces" << QVariantList{} << Shape::Fits;
        // With no known signature to compare with, the extra argument is no fault. Fits is not a
        // permission either: forwards refuses this interface on a covered object.
        QTest::newRow("an interface it does not know") << "org.a11y.atspi.Future"
                                                       << "GetRole" << QVariantList{1} << Shape::Fits;
        QTest::newRow("no interface") << QString() << "DoAction" << QVariantList{} << Shape::Fits;
        // The properties interface has three members; the bridge would run any other as a
        // call of the interface its arguments name.
        QTest::newRow("press through the properties")
            << Properties << "DoAction" << QVariantList{Action, QString()} << Shape::Unknown;
        // With none, one or two arguments the verdict stays Unknown, so the member is judged
        // before its arguments. Get without arguments, a member that does exist, is Malformed
        // instead.
        QTest::newRow("press through the properties, nothing")
            << Properties << "DoAction" << QVariantList{} << Shape::Unknown;
        QTest::newRow("press through the properties, interface only")
            << Properties << "DoAction" << QVariantList{Action} << Shape::Unknown;
        QTest::newRow("text set through the properties")
            << Properties << "SetTextContents" << QVariantList{Editable, QString()} << Shape::Unknown;
        // The same variant(7) fits above as the third argument of a Set for Id. Sent directly to
        // SetId it is Malformed, so the verdict depends on the form in which the call arrives.
        QTest::newRow("a write of the id as a member") << "org.a11y.atspi.Application"
                                                       << "SetId" << QVariantList{variant(7)} << Shape::Malformed;
    }

    void aCallNeedsTheArgumentsOfItsMember()
    {
        QFETCH(QString, interface);
        QFETCH(QString, member);
        QFETCH(QVariantList, arguments);
        QFETCH(AccessibleActionGate::Shape, shape);
        // shapeOf is not told whether the object is covered, so a verdict holds for covered and
        // reachable objects alike.
        QCOMPARE(AccessibleActionGate::shapeOf(interface, member, arguments), shape);
    }

    // Expected targets of dispatchOf, which explain the refusals in the other tables: a
    // harmless-looking properties call can end at a function that acts.
    void theBridgeDispatchesPropertiesByTheirArguments_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("toInterface");
        QTest::addColumn<QString>("toFunction");
        QTest::newRow("plain call") << Action << "DoAction" << QVariantList{0} << Action << "DoAction";
        // The first argument gives the interface, and member and second argument joined give the
        // function: Get and Name become GetName on Accessible.
        QTest::newRow("property read") << Properties << "Get" << QVariantList{Accessible, "Name"} << Accessible
                                       << "GetName";
        QTest::newRow("property set") << Properties << "Set" << QVariantList{Value, "CurrentValue", variant(1.0)}
                                      << Value << "SetCurrentValue";
        // Only Get and Set are joined with the second argument in these rows; DoAction keeps its
        // name and runs on the interface named first, its second argument being an empty text.
        QTest::newRow("any member") << Properties << "DoAction" << QVariantList{Action, QString()} << Action
                                    << "DoAction";
        // With no property name to join, the member stays GetAll and only the interface changes,
        // to Text.
        QTest::newRow("one argument") << Properties << "GetAll" << QVariantList{Text} << Text << "GetAll";
    }

    void theBridgeDispatchesPropertiesByTheirArguments()
    {
        QFETCH(QString, interface);
        QFETCH(QString, member);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, toInterface);
        QFETCH(QString, toFunction);
        const AccessibleActionGate::Dispatch to = AccessibleActionGate::dispatchOf(interface, member, arguments);
        // Interface and function are compared separately, so a failure shows which half is wrong;
        // the function is not looked at once the interface differs.
        QCOMPARE(to.interface, toInterface);
        QCOMPARE(to.function, toFunction);
    }
};

// A QCoreApplication is enough, as no widget is created. The moc include has to stay below the
// class, because Q_OBJECT is used in a source file here.
VELTRANO_PLAIN_TEST_MAIN(TestAccessGate, QCoreApplication)
#include "tst_access_gate.moc"
