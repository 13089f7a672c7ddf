// The accessibility bus changes only what the mouse and the keys can change. A read-only
// field (what the check read from the code) takes no new text; a disabled field and a
// control on a tab page that is not on show take no request that changes them, and a press
// of an icon there opens nothing. An enabled field on show still takes its new text.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/Window1.h"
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

// The tabs of the main window, from 0.
constexpr int InputTab = 0;
constexpr int TextLineTab = 3;
constexpr int CheckTab = 4;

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
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        const QString interface = request.section(QLatin1Char('.'), 0, 0) == QLatin1String("Action") ? Action
                                                                                                     : Editable;
        QDBusPendingCall call = presser->call(iface, interface, request.section(QLatin1Char('.'), 1), arguments);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(call.isFinished(), 30000); }();
        return call.isFinished() && !call.isError() && call.reply().arguments().value(0).toBool();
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
};

VELTRANO_TEST_MAIN(TestBusOnlyWhatUsersChange)
#include "tst_bus_only_what_users_change.moc"
