// The calendar page under a real display (CTest runs this program under Xvfb), where a window
// lies in the window system's stack as the user sees it: a click goes to whatever lies on top
// at that place of the screen. After a refused entry, the picker's note leaves every control
// of the page uncovered, the click meant for a control reaches it, and the code is made from
// what the pickers show.
#include <QApplication>
#include <QCalendarWidget>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include "support/FormKit.h"
#include "support/PickerClicks.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/WindowControls.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/DateControl.h"
#include "widgets/PickerReading.h"
#include "widgets/TimeControl.h"

using namespace FormKit;

namespace {

QRect onScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestFormsTerminClicks : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();

    // A click in the middle of `target`'s place on the screen, taken by the window that lies
    // on top there, at that window's own point.
    void clickOnScreen(QWidget* target)
    {
        const QPoint global = target->mapToGlobal(target->rect().center());
        QWidget* top = QApplication::topLevelAt(global);
        QVERIFY(top);
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, top->mapFromGlobal(global));
    }

    // A mouse click at that caret place of the picker, coming from the title field, then the
    // keys typed.
    void clickAndType(QDateTimeEdit* edit, int place, const QString& typed)
    {
        // The window system gives the window the keyboard, as a click on it does.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        find<QLineEdit>("txtTerminZusammen")->setFocus();
        QVERIFY(clickIntoPicker(edit, place));
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(QApplication::focusWidget(), typed);
    }

    // The note on show lies inside the window and over none of the page's controls.
    void verifyNoteCoversNothing(QDateTimeEdit* edit)
    {
        QLabel* note = PickerReading::note(edit);
        QVERIFY(note && note->isVisible());
        const QRect shown = onScreen(note);
        QVERIFY2(onScreen(window()).contains(shown), qPrintable(describe(shown)));
        for (QWidget* control : edit->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible() && !control->isWindow())
                QVERIFY2(!shown.intersects(onScreen(control)),
                         qPrintable(control->objectName() + QLatin1Char(' ') + describe(shown)));
        }
    }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&platform);
        open();
        App::instance()->settScaleUeberschreiben = true;
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        showPage(4);
        find<CustomCheckBox>("chkFullDay")->setChecked(false);
        find<DateControl>("DateStart")->setDate(QDate(2024, 3, 5));
        find<DateControl>("DateEnde")->setDate(QDate(2024, 3, 6));
        find<TimeControl>("TimeStart")->setTime(QTime(9, 5));
        find<TimeControl>("TimeEnde")->setTime(QTime(10, 30));
        type(find<QLineEdit>("txtTerminZusammen"), QStringLiteral("Treffen"));
    }

    void cleanup()
    {
        for (QDateTimeEdit* edit : window()->findChildren<QDateTimeEdit*>())
            PickerReading::hideNote(edit);
        settle();
    }

    // The end time typed and taken, then a time that does not exist typed into it: the note
    // says the picker keeps 11:52, and "Generieren" clicked where it is makes the event with
    // 11:52, as the picker shows.
    void refusedEndThenGenerate()
    {
        auto* generate = find<CustomButton>("pbTerminGen");
        auto* end = find<TimeControl>("TimeEnde");
        clickOnScreen(generate);
        settle();
        QVERIFY2(payload().contains(QStringLiteral("\nDTEND:20240306T103000\n")), qPrintable(payload()));
        clickAndType(end, 1, QStringLiteral("11:52"));
        QTest::keyClick(end, Qt::Key_Tab);
        QCOMPARE(end->text(), QStringLiteral("11:52"));
        QVERIFY(clickIntoPicker(end, 1));
        QTest::keyClicks(end, QStringLiteral("25:99"));
        QLabel* note = PickerReading::note(end);
        QVERIFY(note && note->isVisible());
        QVERIFY2(note->text().contains(QStringLiteral("Es bleibt 11:52.")), qPrintable(note->text()));
        verifyNoteCoversNothing(end);
        if (QTest::currentTestFailed())
            return;
        saveShot(window()->grab().toImage(), QStringLiteral("termin_note"));
        clickOnScreen(generate);
        settle();
        QCOMPARE(end->text(), QStringLiteral("11:52"));
        QVERIFY2(payload().contains(QStringLiteral("\nDTEND:20240306T115200\n")), qPrintable(payload()));
    }

    // The end date's calendar opened by a click on the picker's arrow, a date typed while it
    // is open, then "Generieren" clicked where it is: the click makes the event, with the
    // date the picker took by its own rules, or the picker says why it keeps its date and the
    // code stays as it was.
    void calendarThenGenerate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("end"); // the DTEND line after the click, empty when refused
        QTest::addColumn<QString>("note");
        QTest::newRow("nothing typed") << ""
                                       << "06.03.2024"
                                       << "DTEND:20240306T103000"
                                       << "";
        QTest::newRow("two-digit year") << "210390"
                                        << "21.03.1990"
                                        << "DTEND:19900321T103000"
                                        << "";
        QTest::newRow("two-digit year with dots") << "21.3.90"
                                                  << "21.03.1990"
                                                  << "DTEND:19900321T103000"
                                                  << "";
        QTest::newRow("a day that does not exist") << "310290"
                                                   << "06.03.2024"
                                                   << ""
                                                   << "„31.02.90“ ist kein gültiges Datum. Es bleibt der 06.03.2024.";
    }

    void calendarThenGenerate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, end);
        QFETCH(QString, note);
        auto* generate = find<CustomButton>("pbTerminGen");
        auto* picker = find<DateControl>("DateEnde");
        clickOnScreen(generate);
        settle();
        const QString before = payload();
        QVERIFY2(before.contains(QStringLiteral("\nSUMMARY:Treffen\n")), qPrintable(before));
        type(find<QLineEdit>("txtTerminZusammen"), QStringLiteral("Später"));

        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        const QPoint arrow = picker->mapToGlobal(QPoint(picker->width() * 87 / 100, picker->height() / 2));
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, window()->mapFromGlobal(arrow));
        QWidget* calendar = picker->calendarWidget()->window();
        QTRY_VERIFY(calendar->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(calendar));
        for (const QChar c : typed)
            QTest::keyClick(window()->windowHandle(), c.toLatin1());
        clickOnScreen(generate);
        settle();
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(picker->text(), shown);
        QLabel* said = PickerReading::note(picker);
        if (end.isEmpty()) {
            QCOMPARE(payload(), before);
            QVERIFY(said && said->isVisible());
            QCOMPARE(said->text(), note);
            return;
        }
        QVERIFY(!said || !said->isVisible());
        QVERIFY2(payload().contains(QStringLiteral("\nSUMMARY:Später\n")), qPrintable(payload()));
        QVERIFY2(payload().contains(QLatin1Char('\n') + end + QLatin1Char('\n')), qPrintable(payload()));
        const QJsonObject read = python(QStringLiteral(R"PY(
import sys, json, icalendar
cal = icalendar.Calendar.from_ical(sys.stdin.buffer.read().decode('utf-8'))
print(json.dumps({'end': list(cal.walk('VEVENT'))[0].decoded('DTEND').isoformat()}))
)PY"),
                                        payload());
        QCOMPARE(read.value("end").toString(),
                 QDateTime::fromString(end.mid(6), QStringLiteral("yyyyMMdd'T'HHmmss")).toString(Qt::ISODate));
    }

    // A refusal in any picker, then a click on the control next to it: the click lands there.
    void clickBesideANoteLands_data()
    {
        QTest::addColumn<QByteArray>("picker");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("start date, then the end date")
            << QByteArray("DateStart") << "31.02.1990" << QByteArray("DateEnde");
        QTest::newRow("start time, then the end time") << QByteArray("TimeStart") << "25:99" << QByteArray("TimeEnde");
        QTest::newRow("end date, then the place")
            << QByteArray("DateEnde") << "31.02.1990" << QByteArray("txtTerminWo");
        QTest::newRow("end time, then the place") << QByteArray("TimeEnde") << "25:99" << QByteArray("txtTerminWo");
    }

    void clickBesideANoteLands()
    {
        QFETCH(QByteArray, picker);
        QFETCH(QString, typed);
        QFETCH(QByteArray, target);
        QDateTimeEdit* edit = find<QDateTimeEdit>(picker.constData());
        const QString kept = edit->text();
        clickAndType(edit, 1, typed);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(edit->text(), kept);
        verifyNoteCoversNothing(edit);
        if (QTest::currentTestFailed())
            return;
        QWidget* aim = find<QWidget>(target.constData());
        clickOnScreen(aim);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus == aim || aim->isAncestorOf(focus), focus ? focus->metaObject()->className() : "no focus");
    }
};

VELTRANO_TEST_MAIN(TestFormsTerminClicks)
#include "tst_forms_termin_clicks.moc"
