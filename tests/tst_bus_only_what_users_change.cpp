// The accessibility bus changes only what the mouse and the keys can change. A read-only
// field (what the check read from the code) takes no new text, but is read, copied and
// walked with the caret as the keys do; a disabled field, on show or not, and a control on a
// tab page that is not on show take no request that changes them, and a press of an icon
// there opens nothing. An enabled field on show still takes its new text, and a row of the
// menu bar that opens no window closes its menu, so the window takes the next request.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDBusVariant>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/ReadBackArea.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/ContentPage.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "support/AccessibilityBus.h"
#include "support/BusRequests.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/TabPanel.h"

namespace {

const QString Payload = QStringLiteral("https://example.org/nur-was-man-selbst-aendern-kann");
const QString Editable = QStringLiteral("org.a11y.atspi.EditableText");
const QString Action = QStringLiteral("org.a11y.atspi.Action");
const QString InClipboard = QStringLiteral("aus der Zwischenablage");

// The tabs of the main window, from 0.
constexpr int InputTab = 0;
constexpr int TextLineTab = 3;
constexpr int CheckTab = 4;
// The input tab's page that the template "Termin" shows.
constexpr int AppointmentPage = 4;

Window1* window()
{
    return Window1::instance();
}

QString textOf(const QWidget* control)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(control))
        return area->toPlainText();
    return {};
}

QString selectedTextOf(const QWidget* control)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->selectedText();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(control))
        return area->textCursor().selectedText();
    return {};
}

int caretOf(const QWidget* control)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->cursorPosition();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(control))
        return area->textCursor().position();
    return -1;
}

} // namespace

class TestBusOnlyWhatUsersChange : public QObject
{
    Q_OBJECT

private:
    TestPlatform fake;
    std::unique_ptr<AccessibilityBus::Presser> presser;

    static void showTab(int tab)
    {
        window()->TabPanel1->setSelectedPanelIndex(tab);
        QCoreApplication::processEvents();
    }

    // Switches the line of text in the code on or off as a user does, by its box on its tab.
    static void switchLine(bool on)
    {
        showTab(TextLineTab);
        auto* box = window()->findChild<QAbstractButton*>(QStringLiteral("CheckBox1"));
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTRY_COMPARE(box->isChecked(), on);
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 60000);
    }

    // A request sent over the bus, and its answer; false when it was refused or none came.
    bool requested(QWidget* control, const QString& request, const QVariantList& arguments)
    {
        QDBusPendingCall call = sent(control, request, arguments);
        return call.isFinished() && !call.isError() && call.reply().arguments().value(0).toBool();
    }

    // A request as "Interface.Member" sent over the bus, once it is answered.
    QDBusPendingCall sent(QWidget* control, const QString& request, const QVariantList& arguments)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        const QString interface = QStringLiteral("org.a11y.atspi.") + request.section(QLatin1Char('.'), 0, 0);
        QDBusPendingCall call = presser->call(iface, interface, request.section(QLatin1Char('.'), 1), arguments);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(call.isFinished(), 30000); }();
        return call;
    }

    // What the check read, on show on its tab.
    static ReadBackArea* readBack()
    {
        showTab(CheckTab);
        auto* area = window()->findChild<ReadBackArea*>(QStringLiteral("txtQRInhalt"));
        return area && area->isVisible() ? area : nullptr;
    }

    // The loop goes round once more, for what runs after an answer.
    void awaitTurn()
    {
        bool turnCame = false;
        QTimer::singleShot(0, this, [&turnCame] { turnCame = true; });
        QTRY_VERIFY(turnCame);
    }

private slots:
    void initTestCase()
    {
        const QString missing = BusRequests::showOnTheBus(presser, &fake);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        showTab(InputTab);
        window()->inputPanel()->showPage(0);
        window()->textPage()->payloadArea()->setPlainText(Payload);
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 60000);
        // Something to paste, so that a paste shows.
        QGuiApplication::clipboard()->setText(InClipboard);
        fake.forget();
    }

    void cleanup()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window() && top->isVisible())
                top->close();
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void aRequestChangesOnlyWhatAUserCould_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("lineOn"); // the line of text in the code switched on first
        QTest::addColumn<int>("tab");     // the tab on show
        QTest::addColumn<QString>("request");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<bool>("taken");

        const QVariantList newText{QStringLiteral("Das steht gar nicht im Code")};
        QTest::newRow("Ausgelesener Inhalt, read-only: SetTextContents")
            << "txtQRInhalt" << false << CheckTab << "EditableText.SetTextContents" << newText << false;
        QTest::newRow("Ausgelesener Inhalt, read-only: InsertText")
            << "txtQRInhalt" << false << CheckTab << "EditableText.InsertText"
            << QVariantList{0, QStringLiteral("falsch "), 7} << false;
        QTest::newRow("Ausgelesener Inhalt, read-only: DeleteText")
            << "txtQRInhalt" << false << CheckTab << "EditableText.DeleteText" << QVariantList{0, 8} << false;
        QTest::newRow("Ausgelesener Inhalt, read-only: CutText")
            << "txtQRInhalt" << false << CheckTab << "EditableText.CutText" << QVariantList{0, 8} << false;
        QTest::newRow("Ausgelesener Inhalt, read-only: PasteText")
            << "txtQRInhalt" << false << CheckTab << "EditableText.PasteText" << QVariantList{0} << false;
        QTest::newRow("Text im QR-Code, disabled on its tab on show: SetTextContents")
            << "txtText" << false << TextLineTab << "EditableText.SetTextContents" << newText << false;
        QTest::newRow("Text im QR-Code, disabled on its tab on show: InsertText")
            << "txtText" << false << TextLineTab << "EditableText.InsertText"
            << QVariantList{0, QStringLiteral("falsch "), 7} << false;
        QTest::newRow("Text im QR-Code, disabled, its tab not on show: SetTextContents")
            << "txtText" << false << InputTab << "EditableText.SetTextContents" << newText << false;
        QTest::newRow("KI-Prompt-Generator öffnen, its tab not on show: DoAction")
            << "canPromptGen1" << true << InputTab << "Action.DoAction" << QVariantList{0} << false;
        // What a user can change takes the request.
        QTest::newRow("Text im QR-Code, on and on show: SetTextContents")
            << "txtText" << true << TextLineTab << "EditableText.SetTextContents" << newText << true;
        QTest::newRow("the main text on show: SetTextContents")
            << "TextArea1" << false << InputTab << "EditableText.SetTextContents" << newText << true;
    }

    void aRequestChangesOnlyWhatAUserCould()
    {
        QFETCH(QString, control);
        QFETCH(bool, lineOn);
        QFETCH(int, tab);
        QFETCH(QString, request);
        QFETCH(QVariantList, arguments);
        QFETCH(bool, taken);

        switchLine(lineOn);
        showTab(tab);
        QWidget* target = nullptr;
        for (QWidget* candidate : window()->findChildren<QWidget*>(control)) {
            if (candidate->isVisibleTo(candidate->window()) || !target)
                target = candidate;
        }
        QVERIFY(target);
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 60000);
        const QList<QPointer<QWidget>> windows{window()};
        const QStringList before = BusRequests::stateOfAll(windows);
        const QStringList windowsBefore = BusRequests::shownWindows();
        BusRequests::OpenedWindows opened;

        const bool answer = requested(target, request, arguments);
        // A press runs after the answer; its turn has come once the loop has gone round.
        bool turnCame = false;
        QTimer::singleShot(0, this, [&turnCame] { turnCame = true; });
        QTRY_VERIFY(turnCame);
        QVERIFY2(opened.opened.isEmpty(), qPrintable(opened.opened.join(QLatin1String("; "))));

        if (taken) {
            QVERIFY2(answer, "a control a user can change refused the request");
            QCOMPARE(textOf(target), arguments.constFirst().toString());
            return;
        }
        QVERIFY2(!answer, "the request was taken");
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 60000);
        const QStringList after = BusRequests::stateOfAll(windows);
        QVERIFY2(after == before, qPrintable(BusRequests::difference(before, after)));
        QCOMPARE(BusRequests::shownWindows(), windowsBefore);
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
    }

    // What the keys do in a read-only field the bus does too: read it, copy from it, move the
    // caret and select.
    void aReadOnlyFieldIsReadCopiedAndWalked_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("effect"); // what shows that it was done
        QTest::newRow("GetText") << "Text.GetText" << QVariantList{0, -1} << "answer is the text";
        QTest::newRow("GetTextAtOffset, a word")
            << "Text.GetTextAtOffset" << QVariantList{0, 1u} << "answer is the first word";
        QTest::newRow("CopyText") << "EditableText.CopyText" << QVariantList{0, 8} << "clipboard holds the start";
        QTest::newRow("SetCaretOffset") << "Text.SetCaretOffset" << QVariantList{5} << "caret at 5";
        QTest::newRow("SetSelection") << "Text.SetSelection" << QVariantList{0, 0, 8} << "start selected";
        QTest::newRow("AddSelection") << "Text.AddSelection" << QVariantList{0, 8} << "start selected";
    }

    void aReadOnlyFieldIsReadCopiedAndWalked()
    {
        QFETCH(QString, request);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, effect);
        ReadBackArea* area = readBack();
        QVERIFY(area);
        const QString shown = area->toPlainText();
        QVERIFY2(shown.size() > 8, qPrintable(shown));
        // Nothing selected yet: the field holds one selection at a time.
        area->moveCursor(QTextCursor::Start);

        const QDBusPendingCall call = sent(area, request, arguments);
        awaitTurn();
        QVERIFY2(!call.isError(), qPrintable(call.error().message()));
        const QVariant answer = call.reply().arguments().value(0);
        if (effect == QLatin1String("answer is the text")) {
            QCOMPARE(answer.toString(), shown);
        } else if (effect == QLatin1String("answer is the first word")) {
            QVERIFY2(!answer.toString().trimmed().isEmpty() && shown.startsWith(answer.toString().trimmed()),
                     qPrintable(answer.toString()));
        } else {
            QVERIFY2(answer.toBool(), "the request was refused");
            if (effect == QLatin1String("clipboard holds the start"))
                QTRY_COMPARE(QGuiApplication::clipboard()->text(), shown.left(8));
            else if (effect == QLatin1String("caret at 5"))
                QTRY_COMPARE(caretOf(area), 5);
            else
                QTRY_COMPARE(selectedTextOf(area), shown.left(8));
        }
        QCOMPARE(area->toPlainText(), shown);
    }

    // "QR-Vorlagen" > "Termin" shows a page of the main window and opens no window of its own.
    void aMenuBarRowThatOpensNoWindowClosesItsMenu()
    {
        QMenuBar* bar = window()->menuBar();
        auto* row = bar->findChild<QAction*>(QStringLiteral("QRVorlagenTermin"));
        QVERIFY(row);
        QAction* title = nullptr;
        for (QAction* each : bar->actions()) {
            if (each->menu() && each->menu()->actions().contains(row))
                title = each;
        }
        QVERIFY(title);
        QPointer<QMenu> menu = title->menu();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        QTRY_COMPARE(QApplication::activePopupWidget(), menu.data());
        BusRequests::OpenedWindows opened;

        QAccessibleInterface* rowFace = QAccessible::queryAccessibleInterface(menu)->child(
            int(menu->actions().indexOf(row)));
        QVERIFY(rowFace && rowFace->object() == row);
        QDBusPendingCall press = presser->call(rowFace, Action, QStringLiteral("DoAction"), {0});
        QTRY_VERIFY_WITH_TIMEOUT(press.isFinished(), 30000);
        awaitTurn();
        QVERIFY2(!press.isError() && press.reply().arguments().value(0).toBool(), "the row was refused");
        QTRY_VERIFY2(window()->inputPanel()->page(AppointmentPage)->isVisible(), "the row showed not its page");
        const bool openAfterPress = menu && menu->isVisible();
        if (openAfterPress)
            menu->close();
        QVERIFY2(!openAfterPress, "the menu stayed open after its row was pressed");
        QVERIFY2(opened.opened.isEmpty(), qPrintable(opened.opened.join(QLatin1String("; "))));

        // The window takes the next request: the focus on one of its controls.
        QWidget* control = BusRequests::firstTabStop(window());
        QVERIFY(control);
        QDBusPendingCall next = presser->call(QAccessible::queryAccessibleInterface(control),
                                              QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"));
        QTRY_VERIFY_WITH_TIMEOUT(next.isFinished(), 30000);
        QVERIFY2(!next.isError() && next.reply().arguments().value(0).toBool(),
                 qPrintable(QStringLiteral("the window refused the next request, to %1").arg(control->objectName())));
        QTRY_COMPARE(window()->focusWidget(), control);
    }
};

VELTRANO_TEST_MAIN(TestBusOnlyWhatUsersChange)
#include "tst_bus_only_what_users_change.moc"
