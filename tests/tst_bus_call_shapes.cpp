// No call on the accessibility bus ends the program. A call whose arguments are not those of
// its member (none, too few, another type, one more) gets an error and changes nothing, on
// every interface the program answers, to a control on show or under a modal window; the
// program answers the next call, and a well-formed press, text set and read work after them.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusError>
#include <QDBusVariant>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "support/AccessibilityBus.h"
#include "support/BusRequests.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/TabPanel.h"

namespace {

// Derives malformed calls from a table of well-formed ones and sends them over the bus to the
// program that runs in this same test process. The first test gives each malformed call a row of
// its own: pathOf() finds the object, the state of the main window is taken before and after, and
// the name of the error is compared. The second test sends all derived calls in one go and then
// makes good calls of its own. Both rely on init() having put the first page on show, since the
// targets are looked up among the controls visible at that moment.
const QString Payload = QStringLiteral("https://example.org/nur-was-passt");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString Accessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString Action = QStringLiteral("org.a11y.atspi.Action");
const QString Component = QStringLiteral("org.a11y.atspi.Component");
const QString Text = QStringLiteral("org.a11y.atspi.Text");
const QString Editable = QStringLiteral("org.a11y.atspi.EditableText");
const QString Value = QStringLiteral("org.a11y.atspi.Value");
const QString Table = QStringLiteral("org.a11y.atspi.Table");
const QString Application = QStringLiteral("org.a11y.atspi.Application");
// Expected for each shape that wrongShapes() derives. The two errors below belong only to rows
// written out by hand in wrongShapeRows().
const QString InvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
const QString NotSupported = QStringLiteral("org.freedesktop.DBus.Error.NotSupported");
const QString UnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");

// What a call is sent to.
const QString PageTab = QStringLiteral("tab Farben und Größe");
// These names serve twice: pathOf() compares them to find the control, and they begin the row
// names in the test's output.
const QString CheckBox = QStringLiteral("check box");
const QString MainText = QStringLiteral("main text");
const QString ValueControl = QStringLiteral("value");
const QString TableControl = QStringLiteral("table");
const QString Program = QStringLiteral("program");

// init() selects panel 0, so a press on this tab that got through would have a selection to
// change.
constexpr int StyleTab = 1;

Window1* window()
{
    return Window1::instance();
}

// Wraps a value so that it travels as the D-Bus type VARIANT, which Properties.Set takes as its
// third argument. Without the wrapper, 1.0 would be sent as a plain DOUBLE and the call would
// already have the wrong signature.
QVariant variant(const QVariant& inner)
{
    return QVariant::fromValue(QDBusVariant(inner));
}

// A well-formed call of each member, to a control that has its interface.
struct Call
{
    QString target;
    QString interface;
    QString member;
    QVariantList arguments;
};

// The C++ type of each literal decides the D-Bus type sent: 0 is an INT32, 0u a UINT32, 1.0 a
// DOUBLE. Changing 0u to 0 would make the entry itself malformed, and the shapes derived from it
// would then differ from the member in more than the one intended way. The entries are never sent
// as they stand; they are only the input of wrongShapes().
QList<Call> wellFormedCalls()
{
    return {
        {PageTab, Action, QStringLiteral("DoAction"), {0}},
        {PageTab, Action, QStringLiteral("GetName"), {0}},
        {PageTab, Accessible, QStringLiteral("GetChildAtIndex"), {0}},
        {PageTab, Accessible, QStringLiteral("GetRole"), {}},
        {PageTab, Component, QStringLiteral("Contains"), {1, 1, 0u}},
        {PageTab, Component, QStringLiteral("GetExtents"), {0u}},
        {PageTab, Component, QStringLiteral("GrabFocus"), {}},
        {PageTab, QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"), {}},
        {PageTab, Properties, QStringLiteral("Get"), {Accessible, QStringLiteral("Name")}},
        {CheckBox, Action, QStringLiteral("DoAction"), {0}},
        {CheckBox, Properties, QStringLiteral("Get"), {Action, QStringLiteral("NActions")}},
        {MainText, Editable, QStringLiteral("SetTextContents"), {QStringLiteral("falsch")}},
        {MainText, Editable, QStringLiteral("InsertText"), {0, QStringLiteral("falsch"), 6}},
        {MainText, Editable, QStringLiteral("DeleteText"), {0, 4}},
        {MainText, Editable, QStringLiteral("CutText"), {0, 4}},
        {MainText, Editable, QStringLiteral("CopyText"), {0, 4}},
        {MainText, Editable, QStringLiteral("PasteText"), {0}},
        {MainText, Text, QStringLiteral("GetText"), {0, -1}},
        {MainText, Text, QStringLiteral("GetTextAtOffset"), {0, 1u}},
        {MainText, Text, QStringLiteral("SetCaretOffset"), {3}},
        {MainText, Text, QStringLiteral("SetSelection"), {0, 0, 4}},
        {MainText, Properties, QStringLiteral("Get"), {Text, QStringLiteral("CaretOffset")}},
        {ValueControl, Properties, QStringLiteral("Set"), {Value, QStringLiteral("CurrentValue"), variant(1.0)}},
        {ValueControl, Properties, QStringLiteral("Get"), {Value, QStringLiteral("CurrentValue")}},
        {TableControl, Table, QStringLiteral("GetAccessibleAt"), {0, 0}},
        {TableControl, Table, QStringLiteral("IsRowSelected"), {0}},
        {TableControl, Table, QStringLiteral("AddRowSelection"), {0}},
        {Program, Application, QStringLiteral("GetLocale"), {0u}},
        {Program, Properties, QStringLiteral("Set"), {Application, QStringLiteral("Id"), variant(4711)}},
    };
}

// The same argument as another D-Bus type.
QVariant ofAnotherType(const QVariant& argument)
{
    // A string becomes the number 1 and anything else the string "1", so the type always differs
    // from the good one. A wrapped variant also becomes a bare string here; a variant with the
    // wrong type inside needs the extra rows in wrongShapeRows().
    if (argument.metaType() == QMetaType::fromType<QString>())
        return 1;
    return QStringLiteral("1");
}

// The wrong shapes of a call: none, each shorter run, each argument of another type, one more.
QList<QPair<QString, QVariantList>> wrongShapes(const QVariantList& good)
{
    // A call of n arguments gives 2n + 1 shapes. InsertText with {0, "falsch", 6} gives seven:
    // none, only 1 of 3, only 2 of 3, three with one argument swapped, and one with a fourth
    // argument. GetRole takes nothing and gives just the last.
    QList<QPair<QString, QVariantList>> shapes;
    // For a member without arguments the empty list is the correct call, so it must not be listed
    // as a wrong one.
    if (!good.isEmpty())
        shapes.append({QStringLiteral("no arguments"), {}});
    // Starts at 1 because the empty list is already in, and stops before the full size, which
    // would be the good call.
    for (qsizetype kept = 1; kept < good.size(); ++kept)
        shapes.append({QStringLiteral("only %1 of %2").arg(kept).arg(good.size()), good.mid(0, kept)});
    for (qsizetype at = 0; at < good.size(); ++at) {
        // A fresh copy for each position keeps all other arguments right, so a row tests one wrong
        // type at a time.
        QVariantList wrong = good;
        wrong[at] = ofAnotherType(good.at(at));
        shapes.append({QStringLiteral("argument %1 of another type").arg(at + 1), wrong});
    }
    shapes.append({QStringLiteral("one more"), good + QVariantList{0}});
    return shapes;
}

} // namespace

class TestBusCallShapes : public QObject
{
    Q_OBJECT

private:
    TestPlatform fake;
    std::unique_ptr<AccessibilityBus::Presser> presser;

    static QTabBar* tabBar() { return window()->TabPanel1->tabBar(); }
    static QPlainTextEdit* mainText() { return window()->textPage()->payloadArea(); }

    // The first control of the kind on show in the main window.
    template <typename Kind>
    static Kind* firstOnShow(const std::function<bool(Kind*)>& fits = {})
    {
        // Searches all descendants of the main window and takes the first that is visible, enabled
        // and accepted by `fits`; an empty `fits` accepts any. The result depends on the page on
        // show and is null if nothing matches.
        for (Kind* each : window()->findChildren<Kind*>()) {
            if (each->isVisible() && each->isEnabled() && (!fits || fits(each)))
                return each;
        }
        return nullptr;
    }

    static QCheckBox* checkBox() { return firstOnShow<QCheckBox>(); }

    // A control that the bridge gives a value: a slider, a scroll bar, a spin box.
    static QWidget* valueControl()
    {
        // The kind is QWidget, so every visible widget is asked for its accessible interface until
        // one has a value interface.
        return firstOnShow<QWidget>([](QWidget* each) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(each);
            return iface && iface->valueInterface();
        });
    }

    // A list the bridge serves as a table: a drop-down box's rows, on show while it is open.
    static QWidget* tableControl()
    {
        // Unlike the other lookups this takes the first drop-down box whether or not it is on
        // show, and nothing here opens it.
        auto* box = window()->findChild<QComboBox*>();
        return box ? box->view() : nullptr;
    }

    // Looks the control up anew at each call and returns an empty path if it is not there. Callers
    // check for that first, so that a missing control is not mistaken for a refused call.
    static QString pathOf(const QString& target)
    {
        QAccessibleInterface* iface = nullptr;
        if (target == Program)
            return QStringLiteral("/org/a11y/atspi/accessible/root");
        if (target == PageTab) {
            // A tab is not a widget; it exists only as a child of the tab bar's accessible
            // interface. The child count is checked before the child is asked for.
            QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabBar());
            iface = bar && bar->childCount() > StyleTab ? bar->child(StyleTab) : nullptr;
        } else {
            // A name that matches none of the three falls through to the table control, so a new
            // target needs a branch of its own here.
            QWidget* control = target == CheckBox       ? static_cast<QWidget*>(checkBox())
                               : target == MainText     ? mainText()
                               : target == ValueControl ? valueControl()
                                                        : tableControl();
            iface = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
        }
        return iface ? AccessibilityBus::Presser::pathOf(iface) : QString();
    }

    // The order of the columns must match the order in which wrongShapeRows() streams its values.
    // Test rows are filled by position, and a value of another type than its column stops the
    // test.
    static void shapeColumns()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("covered"); // a modal window in front of the main window
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("error");
    }

    // Every wrong shape of every member, and the well-formed calls the bridge cannot take.
    static void wrongShapeRows(bool covered)
    {
        const QString under = covered ? QStringLiteral(", under a modal window") : QString();
        for (const Call& call : wellFormedCalls()) {
            // Under a modal window: what a user reaches there, the main text and the tabs.
            if (covered && call.target != MainText && call.target != PageTab)
                continue;
            for (const auto& [shape, arguments] : wrongShapes(call.arguments)) {
                // Only the last part of the interface name is shown, which gives for example "main
                // text: EditableText.DeleteText, only 1 of 2, under a modal window". The suffix
                // keeps the names of covered and uncovered rows apart.
                const QString row = QStringLiteral("%1: %2.%3, %4%5")
                                        .arg(call.target, call.interface.section(QLatin1Char('.'), -1), call.member,
                                             shape, under);
                QTest::newRow(qPrintable(row))
                    << call.target << covered << call.interface << call.member << arguments << InvalidArgs;
            }
        }
        // Adds a row for a call that cannot be derived from the table, with the error it must get.
        // It shares `covered` and `under` with the loop above.
        const auto row = [&](const QString& target, const QString& name, const QString& interface,
                             const QString& member, const QVariantList& arguments, const QString& error) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2%3").arg(target, name, under)))
                << target << covered << interface << member << arguments << error;
        };
        row(MainText, QStringLiteral("all properties"), Properties, QStringLiteral("GetAll"), {Accessible},
            NotSupported);
        row(MainText, QStringLiteral("all properties, no arguments"), Properties, QStringLiteral("GetAll"), {},
            InvalidArgs);
        // The members in this row and the next exist on other interfaces, but not on the
        // properties interface they are sent to, so the expected error speaks of the method and
        // not of its arguments.
        row(MainText, QStringLiteral("a press through the properties, no arguments"), Properties,
            QStringLiteral("DoAction"), {}, UnknownMethod);
        row(MainText, QStringLiteral("a text set through the properties"), Properties,
            QStringLiteral("SetTextContents"), {Editable, QString()}, UnknownMethod);
        // The remaining rows go to the value control and the program, which the loop above leaves
        // out under a modal window as well.
        if (covered)
            return;
        // The outer signature is right here, two strings and a variant; only the value inside the
        // variant is wrong. A check of the call's signature alone would let it pass.
        row(ValueControl, QStringLiteral("a value of another type"), Properties, QStringLiteral("Set"),
            {Value, QStringLiteral("CurrentValue"), variant(QStringLiteral("viel"))}, InvalidArgs);
        row(ValueControl, QStringLiteral("a value through its own member"), Value, QStringLiteral("SetCurrentValue"),
            {1.0}, NotSupported);
        row(Program, QStringLiteral("an id of another type"), Properties, QStringLiteral("Set"),
            {Application, QStringLiteral("Id"), variant(QStringLiteral("4711"))}, InvalidArgs);
        row(Program, QStringLiteral("an id through a member of its own"), Application, QStringLiteral("SetId"), {},
            InvalidArgs);
    }

    // Waits for the answer; the loop goes round once more, for what runs after an answer.
    static void awaitAnswer(const QDBusPendingCall& call)
    {
        // The wait has to process events: the program's windows live in this thread, so a blocking
        // wait would keep the program from answering.
        QTRY_VERIFY_WITH_TIMEOUT(call.isFinished(), 30000);
        // A call can be answered first and carried out from the event loop later. Without this
        // extra turn, a caller could compare the state before such a delayed change had happened
        // and miss it.
        bool turnCame = false;
        QTimer::singleShot(0, [&turnCame] { turnCame = true; });
        QTRY_VERIFY(turnCame);
    }

private slots:
    void initTestCase()
    {
        // Fills `presser` and returns what is missing, or an empty string once all is ready. A
        // failure here keeps Qt Test from running the test functions.
        const QString missing = BusRequests::showOnTheBus(presser, &fake);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    // `fake` is a member and goes with this object, so the platform pointer is cleared while it
    // still exists.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // The order matters: the text is set with the first page on show, the check is left to finish
    // so that it cannot change the window between two snapshots, and forget() comes last to drop
    // whatever the reset itself left in `fake`.
    void init()
    {
        window()->TabPanel1->setSelectedPanelIndex(0);
        window()->inputPanel()->showPage(0);
        mainText()->setPlainText(Payload);
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 60000);
        fake.forget();
    }

    // Also runs after a failed row, where a check has returned early and a window may still be
    // open. The next row must not start under a modal window it did not ask for.
    void cleanup()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window() && top->isVisible())
                top->close();
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void aCallOfTheWrongShapeGetsAnError_data()
    {
        shapeColumns();
        wrongShapeRows(false);
        wrongShapeRows(true);
    }

    void aCallOfTheWrongShapeGetsAnError()
    {
        QFETCH(QString, target);
        QFETCH(bool, covered);
        QFETCH(QString, interface);
        QFETCH(QString, member);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, error);

        const QString path = pathOf(target);
        QVERIFY2(!path.isEmpty(), qPrintable(QStringLiteral("no %1 found").arg(target)));
        // Created in every row but shown only in covered ones. Being a local, it is destroyed on
        // each way out, also when a check fails. show() returns at once where exec() would hold
        // the test in the dialog's own loop.
        QDialog front(window());
        if (covered) {
            front.setModal(true);
            front.show();
            QVERIFY(QTest::qWaitForWindowExposed(&front));
        }
        const QList<QPointer<QWidget>> windows{window()};
        // Taken after the dialog is on show, so that the dialog's arrival is part of both
        // snapshots and does not count as a change.
        const QStringList before = BusRequests::stateOfAll(windows);
        BusRequests::OpenedWindows opened;

        QDBusPendingCall call = presser->callAt(path, interface, member, arguments);
        awaitAnswer(call);
        QVERIFY2(call.isError(), "the call was taken");
        // The name tells a proper refusal from other failures: a call that got no reply would be
        // an error too, but under another name.
        QCOMPARE(call.error().name(), error);

        // The program answers the next call, to the same object.
        QDBusPendingCall next = presser->callAt(path, Properties, QStringLiteral("Get"),
                                                {Accessible, QStringLiteral("Name")});
        awaitAnswer(next);
        QVERIFY2(!next.isError(), qPrintable(next.error().message()));
        QVERIFY(opened.opened.isEmpty());
        // A text that was wrongly accepted could start a check of its own. Waiting for it lets the
        // window settle before the second snapshot.
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 60000);
        const QStringList after = BusRequests::stateOfAll(windows);
        QVERIFY2(after == before, qPrintable(BusRequests::difference(before, after)));
    }

    void wellFormedCallsWorkAfterWrongOnes()
    {
        // Every wrong shape first, all at once.
        QList<QDBusPendingCall> wrong;
        // All calls are sent before the first answer is awaited, so the program finds many
        // malformed ones queued at once. Only their being answered matters here; the first test
        // compares the errors.
        for (const Call& call : wellFormedCalls()) {
            const QString path = pathOf(call.target);
            QVERIFY2(!path.isEmpty(), qPrintable(QStringLiteral("no %1 found").arg(call.target)));
            for (const auto& shape : wrongShapes(call.arguments))
                wrong.append(presser->callAt(path, call.interface, call.member, shape.second));
        }
        for (const QDBusPendingCall& call : std::as_const(wrong))
            awaitAnswer(call);

        // A press: the check box changes as a click changes it.
        QCheckBox* box = checkBox();
        QVERIFY(box);
        const bool wasChecked = box->isChecked();
        QAccessibleInterface* boxFace = QAccessible::queryAccessibleInterface(box);
        // DoAction takes the position of an action in the object's list, not its name. The toggle
        // action is preferred; a negative index means it is not listed, and the press action is
        // used.
        QDBusPendingCall press = presser->call(
            boxFace, Action, QStringLiteral("DoAction"),
            {BusRequests::actionIndex(boxFace, QAccessibleActionInterface::toggleAction()) >= 0
                 ? BusRequests::actionIndex(boxFace, QAccessibleActionInterface::toggleAction())
                 : BusRequests::actionIndex(boxFace, QAccessibleActionInterface::pressAction())});
        awaitAnswer(press);
        // A call can succeed on the bus and still return false for a press that was not taken, so
        // both are checked.
        QVERIFY2(!press.isError() && press.reply().arguments().value(0).toBool(), "the press was refused");
        // The box is given time to change, since the press may be carried out after its answer.
        QTRY_COMPARE(box->isChecked(), !wasChecked);

        // A text set, and a read of it.
        const QString newText = QStringLiteral("https://example.org/wohlgeformt");
        QAccessibleInterface* textFace = QAccessible::queryAccessibleInterface(mainText());
        QDBusPendingCall set = presser->call(textFace, Editable, QStringLiteral("SetTextContents"), {newText});
        awaitAnswer(set);
        QVERIFY2(!set.isError() && set.reply().arguments().value(0).toBool(), "the text set was refused");
        // Compared without waiting, unlike the press: the new text must be in place once the
        // answer has come and the loop has gone round.
        QCOMPARE(mainText()->toPlainText(), newText);
        // An end offset of -1 asks for the text up to its end, so the reply must equal the whole
        // of `newText`.
        QDBusPendingCall read = presser->call(textFace, Text, QStringLiteral("GetText"), {0, -1});
        awaitAnswer(read);
        QVERIFY2(!read.isError(), qPrintable(read.error().message()));
        QCOMPARE(read.reply().arguments().value(0).toString(), newText);

        // A read through the properties: the tab's caption.
        QDBusPendingCall name = presser->callAt(pathOf(PageTab), Properties, QStringLiteral("Get"),
                                                {Accessible, QStringLiteral("Name")});
        awaitAnswer(name);
        QVERIFY2(!name.isError(), qPrintable(name.error().message()));
        const QString caption = QAccessible::queryAccessibleInterface(tabBar())->child(StyleTab)->text(
            QAccessible::Name);
        // An empty caption has to be ruled out first: a reply that could not be converted gives an
        // empty string too, and the two would compare equal.
        QVERIFY(!caption.isEmpty());
        // Properties.Get returns its value inside a variant, which has to be unwrapped before the
        // string can be read.
        QCOMPARE(name.reply().arguments().value(0).value<QDBusVariant>().variant().toString(), caption);

        // A real click turns the box back, which shows that the mouse still works on it and leaves
        // it as it was found. The text needs no such step, as init() sets it.
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTRY_COMPARE(box->isChecked(), wasChecked);
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
VELTRANO_TEST_MAIN(TestBusCallShapes)
#include "tst_bus_call_shapes.moc"
