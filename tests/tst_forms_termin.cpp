// The calendar page: the event from the real form, read back from the regenerated code and
// field by field by a real iCalendar reader; pickers that were never touched; a value typed
// in part taken or refused when "Generieren" is clicked; the keyboard order of the pickers;
// the all-day switch.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "support/FormKit.h"
#include "support/PickerClicks.h"
#include "support/TestMain.h"
#include "support/WindowControls.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/DateControl.h"
#include "widgets/PickerReading.h"
#include "widgets/TimeControl.h"

using namespace FormKit;

namespace {

// Reads the calendar with icalendar and names the event's values.
const QString EventReader = QStringLiteral(R"PY(
import sys, json, icalendar
cal = icalendar.Calendar.from_ical(sys.stdin.buffer.read().decode('utf-8'))
events = list(cal.walk('VEVENT'))
e = events[0]
print(json.dumps({
    'events': str(len(events)),
    'summary': str(e.get('SUMMARY')),
    'location': str(e.get('LOCATION')),
    'description': str(e.get('DESCRIPTION')),
    'start': e.decoded('DTSTART').isoformat(),
    'end': e.decoded('DTEND').isoformat(),
}))
)PY");

QString lines(const QStringList& list)
{
    return list.join(QStringLiteral("\r\n"));
}

} // namespace

class TestFormsTermin : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();

    // The event page with a known event, as the picker tests start from it.
    void fillEvent()
    {
        showPage(4);
        find<DateControl>("DateStart")->setDate(QDate(2024, 3, 5));
        find<DateControl>("DateEnde")->setDate(QDate(2024, 3, 6));
        find<TimeControl>("TimeStart")->setTime(QTime(9, 5));
        find<TimeControl>("TimeEnde")->setTime(QTime(10, 30));
        type(find<QLineEdit>("txtTerminZusammen"), QStringLiteral("Treffen"));
    }

    // A mouse click at that caret place of the picker, coming from another field, then the
    // keys typed.
    void clickAndType(QDateTimeEdit* edit, int place, const QString& typed)
    {
        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
        find<QLineEdit>("txtTerminZusammen")->setFocus();
        QVERIFY(clickIntoPicker(edit, place));
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(QApplication::focusWidget(), typed);
    }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&platform);
        open();
        // Pickers nobody touched give their own values, never the labels' placeholders.
        for (const char* label : {"engBeginn", "engBeginnZeit", "engEnd", "engEndZeit"})
            QVERIFY(find<QLabel>(label)->text().front().isDigit());
        showPage(4);
        press(find<CustomButton>("pbTerminGen"));
        const QString untouched = payload();
        const QString start = find<DateControl>("DateStart")->date().toString(QStringLiteral("yyyyMMdd"))
                              + QLatin1Char('T')
                              + find<TimeControl>("TimeStart")->time().toString(QStringLiteral("HHmm"))
                              + QStringLiteral("00");
        QVERIFY2(untouched.contains(QStringLiteral("\nDTSTART:") + start + QStringLiteral("\n")),
                 qPrintable(untouched));
        settle();
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        platform.forget();
        App::instance()->settScaleUeberschreiben = true;
        find<CustomCheckBox>("chkFullDay")->setChecked(false);
    }

    void eventFromTheForm_data()
    {
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QStringList>("middle"); // lines 6 to 10
        QTest::addColumn<QString>("start");      // as the reader gives them
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("readDescription");

        QTest::newRow("timed, plain") << "Treffen"
                                      << "Büro"
                                      << "" << false
                                      << QStringList{"DTSTART:20240305T090500", "DTEND:20240305T103000",
                                                     "SUMMARY:Treffen", "LOCATION:Büro", "DESCRIPTION:"}
                                      << "2024-03-05T09:05:00"
                                      << "2024-03-05T10:30:00"
                                      << "";
        QTest::newRow("separators escaped")
            << "Essen, Trinken; Feiern"
            << "Straße 1\\2: Köln"
            << "Preis: 5 € \"p.P.\"" << false
            << QStringList{"DTSTART:20240305T090500", "DTEND:20240305T103000", "SUMMARY:Essen\\, Trinken\\; Feiern",
                           "LOCATION:Straße 1\\\\2: Köln", "DESCRIPTION:Preis: 5 € \"p.P.\""}
            << "2024-03-05T09:05:00"
            << "2024-03-05T10:30:00"
            << "Preis: 5 € \"p.P.\"";
        QTest::newRow("description lines") << "Ü"
                                           << "ß"
                                           << "a\nb\r\nc\n"
                                           << false
                                           << QStringList{"DTSTART:20240305T090500", "DTEND:20240305T103000",
                                                          "SUMMARY:Ü", "LOCATION:ß", "DESCRIPTION:a\\nb\\nc\\n"}
                                           << "2024-03-05T09:05:00"
                                           << "2024-03-05T10:30:00"
                                           << "a\nb\nc\n";
        QTest::newRow("all day") << "Urlaub"
                                 << ""
                                 << "" << true
                                 << QStringList{"DTSTART:20240305", "DTEND:20240305", "SUMMARY:Urlaub",
                                                "LOCATION:", "DESCRIPTION:"}
                                 << "2024-03-05"
                                 << "2024-03-05"
                                 << "";
    }

    void eventFromTheForm()
    {
        QFETCH(QString, summary);
        QFETCH(QString, location);
        QFETCH(QString, description);
        QFETCH(bool, allDay);
        QFETCH(QStringList, middle);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, readDescription);

        find<DateControl>("DateStart")->setDate(QDate(2024, 3, 5));
        find<DateControl>("DateEnde")->setDate(QDate(2024, 3, 5));
        find<TimeControl>("TimeStart")->setTime(QTime(9, 5));
        find<TimeControl>("TimeEnde")->setTime(QTime(10, 30));
        find<CustomCheckBox>("chkFullDay")->setChecked(allDay);
        type(find<QLineEdit>("txtTerminZusammen"), summary);
        type(find<QLineEdit>("txtTerminWo"), location);
        fill(find<QPlainTextEdit>("txtTerminBeschreibung"), description);
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(8);
        press(find<CustomButton>("pbTerminGen"));

        const QString expected = lines(
            QStringList{"BEGIN:VCALENDAR", "PRODID:-//Veltrano/", "VERSION:2.0", "METHOD:PUBLISH", "BEGIN:VEVENT"}
            + middle + QStringList{"TZID:Europe/Berlin", "PRIORITY:3", "End:VEVENT", "End:VCALENDAR"});
        QCOMPARE(payload(), asTyped(expected));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 2);
        verifyPreviewReads(expected);

        const QJsonObject read = python(EventReader, payload());
        QCOMPARE(read.value("events").toString(), QStringLiteral("1"));
        QCOMPARE(read.value("summary").toString(), summary);
        QCOMPARE(read.value("location").toString(), location);
        QCOMPARE(read.value("description").toString(), readDescription);
        QCOMPARE(read.value("start").toString(), start);
        QCOMPARE(read.value("end").toString(), end);
    }

    // A date typed with its dots stays in the picker it was typed into: the picker takes
    // it, the focus stays, and no other picker or field of the page changes.
    void typedDateStaysInItsPicker_data()
    {
        QTest::addColumn<QByteArray>("picker");
        QTest::addColumn<QString>("shown");
        QTest::newRow("start date") << QByteArray("DateStart") << "21.03.2027";
        QTest::newRow("end date") << QByteArray("DateEnde") << "21.03.2027";
        QTest::newRow("start time") << QByteArray("TimeStart") << "21:03";
        QTest::newRow("end time") << QByteArray("TimeEnde") << "21:03";
    }

    void typedDateStaysInItsPicker()
    {
        QFETCH(QByteArray, picker);
        QFETCH(QString, shown);
        showPage(4);
        find<DateControl>("DateStart")->setDate(QDate(2024, 3, 5));
        find<DateControl>("DateEnde")->setDate(QDate(2024, 3, 6));
        find<TimeControl>("TimeStart")->setTime(QTime(9, 5));
        find<TimeControl>("TimeEnde")->setTime(QTime(10, 30));
        type(find<QLineEdit>("txtTerminZusammen"), QStringLiteral("Treffen"));
        type(find<QLineEdit>("txtTerminWo"), QStringLiteral("Büro"));
        QDateTimeEdit* edit = find<QDateTimeEdit>(picker.constData());
        QWidget* page = edit->parentWidget();
        const auto neighbours = [&] {
            QStringList texts;
            for (QDateTimeEdit* other : page->findChildren<QDateTimeEdit*>())
                texts << (other == edit ? QString() : other->text());
            for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
                if (!edit->isAncestorOf(field))
                    texts << field->text();
            }
            return texts;
        };
        const QStringList before = neighbours();

        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
        edit->setFocus(Qt::TabFocusReason); // reached with Tab: its first section is chosen
        for (const QChar c : QStringLiteral("21.03.2027"))
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(neighbours(), before);
    }

    // A click into any section of a picker, then the whole date or time typed: the
    // picker takes it as typed, and so does the event in the code.
    void clickedThenTypedReachesTheCode_data()
    {
        QTest::addColumn<QByteArray>("picker");
        QTest::addColumn<int>("place"); // caret place of the click in the shown text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line"); // of the event in the payload
        struct Picker
        {
            const char* name;
            QString typed;
            QString line;
        };
        // The pickers show 05.03.2024, 06.03.2024, 09:05 and 10:30 before the click.
        const Picker pickers[] = {
            {"DateStart", QStringLiteral("21.03.2027"), QStringLiteral("DTSTART:20270321T090500")},
            {"DateEnde", QStringLiteral("21.03.2027"), QStringLiteral("DTEND:20270321T103000")},
            {"TimeStart", QStringLiteral("21:03"), QStringLiteral("DTSTART:20240305T210300")},
            {"TimeEnde", QStringLiteral("21:03"), QStringLiteral("DTEND:20240306T210300")},
        };
        const QList<QPair<const char*, int>> dateSections = {{"day", 1}, {"month", 4}, {"year", 8}};
        const QList<QPair<const char*, int>> timeSections = {{"hour", 1}, {"minute", 4}};
        for (const Picker& picker : pickers) {
            const bool date = QByteArray(picker.name).startsWith("Date");
            for (const auto& [section, place] : date ? dateSections : timeSections)
                QTest::addRow("%s, %s", picker.name, section)
                    << QByteArray(picker.name) << place << picker.typed << picker.line;
        }
    }

    void clickedThenTypedReachesTheCode()
    {
        QFETCH(QByteArray, picker);
        QFETCH(int, place);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        fillEvent();
        QDateTimeEdit* edit = find<QDateTimeEdit>(picker.constData());
        clickAndType(edit, place, typed);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(edit->text(), typed);
        press(find<CustomButton>("pbTerminGen"));
        QVERIFY2(payload().contains(QLatin1Char('\n') + line + QLatin1Char('\n')), qPrintable(payload()));
        settle();
    }

    // A picker's calendar opened from the keyboard, a day chosen there with the arrow keys
    // and Enter, then "Generieren": the keys are back in the picker and the code holds the
    // day chosen.
    void calendarFromTheKeyboardReachesTheCode_data()
    {
        QTest::addColumn<QByteArray>("picker");
        QTest::addColumn<int>("opener");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("step"); // the arrow key in the calendar
        QTest::addColumn<QString>("line");
        QTest::newRow("Beginn, Alt+Down, a day back")
            << QByteArray("DateStart") << int(Qt::Key_Down) << int(Qt::AltModifier) << int(Qt::Key_Left)
            << "DTSTART:20240304T090500";
        QTest::newRow("Ende, F4, a week on") << QByteArray("DateEnde") << int(Qt::Key_F4) << int(Qt::NoModifier)
                                             << int(Qt::Key_Down) << "DTEND:20240313T103000";
    }

    void calendarFromTheKeyboardReachesTheCode()
    {
        QFETCH(QByteArray, picker);
        QFETCH(int, opener);
        QFETCH(int, modifiers);
        QFETCH(int, step);
        QFETCH(QString, line);
        fillEvent();
        auto* edit = find<DateControl>(picker.constData());
        clickAndType(edit, 1, QString());
        if (QTest::currentTestFailed())
            return;
        QWidget* calendar = edit->calendarWidget()->window();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(opener), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(calendar->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(step));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!calendar->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        press(find<CustomButton>("pbTerminGen"));
        QVERIFY2(payload().contains(QLatin1Char('\n') + line + QLatin1Char('\n')), qPrintable(payload()));
        settle();
    }

    // A value typed in part after a click at the start, in the middle or at the end of any
    // section, then "Generieren" clicked: the picker shows what the code holds. A day or
    // time that does not exist is refused in a note and the picker shows its last valid
    // value: refused as it is typed, the code is made from that value; refused only when
    // the button reads it, the code stays as it was while the note is on show.
    void partlyTypedReachesTheCode_data()
    {
        QTest::addColumn<QByteArray>("picker");
        QTest::addColumn<int>("place"); // caret place of the click in the shown text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // afterwards
        QTest::addColumn<QString>("line");  // of the event in the code; empty: the code stays
        QTest::addColumn<bool>("refused");
        struct Case
        {
            const char* picker;
            const char* typed;
            const char* shown;
            const char* line;
            bool refused;
        };
        // The pickers show 05.03.2024, 06.03.2024, 09:05 and 10:30 before the click; the
        // test clock says 2025.
        const Case cases[] = {
            {"DateStart", "21.03.90", "21.03.1990", "DTSTART:19900321T090500", false},
            {"DateStart", "1.3.90", "01.03.1990", "DTSTART:19900301T090500", false},
            {"DateStart", "21.03.27", "21.03.2027", "DTSTART:20270321T090500", false},
            {"DateStart", "21.3.199", "05.03.2024", "", true},
            {"DateStart", "31.02.1990", "05.03.2024", "DTSTART:20240305T090500", true},
            {"DateStart", "30.02.2024", "05.03.2024", "DTSTART:20240305T090500", true},
            {"DateEnde", "21.03.90", "21.03.1990", "DTEND:19900321T103000", false},
            {"DateEnde", "21.03.27", "21.03.2027", "DTEND:20270321T103000", false},
            {"DateEnde", "31.02.90", "06.03.2024", "", true},
            {"TimeStart", "7:4", "07:04", "DTSTART:20240305T070400", false},
            {"TimeStart", "25:99", "09:05", "DTSTART:20240305T090500", true},
            {"TimeEnde", "9:5", "09:05", "DTEND:20240306T090500", false},
            {"TimeEnde", "25:9", "10:30", "", true},
        };
        const QList<QPair<const char*, QList<int>>> dateSections = {{"day", {0, 1, 2}},
                                                                    {"month", {3, 4, 5}},
                                                                    {"year", {6, 8, 10}}};
        const QList<QPair<const char*, QList<int>>> timeSections = {{"hour", {0, 1, 2}}, {"minute", {3, 4, 5}}};
        const char* const placeNames[] = {"start", "middle", "end"};
        for (const Case& c : cases) {
            const bool date = QByteArray(c.picker).startsWith("Date");
            for (const auto& [section, places] : date ? dateSections : timeSections) {
                for (int i = 0; i < 3; ++i)
                    QTest::addRow("%s, %s, %s %s", c.picker, c.typed, section, placeNames[i])
                        << QByteArray(c.picker) << places.at(i) << QString::fromLatin1(c.typed)
                        << QString::fromLatin1(c.shown) << QString::fromLatin1(c.line) << c.refused;
            }
        }
    }

    void partlyTypedReachesTheCode()
    {
        QFETCH(QByteArray, picker);
        QFETCH(int, place);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        QFETCH(bool, refused);
        fillEvent();
        payloadArea()->setPlainText(QStringLiteral("bleibt"));
        QDateTimeEdit* edit = find<QDateTimeEdit>(picker.constData());
        clickAndType(edit, place, typed);
        if (QTest::currentTestFailed())
            return;
        press(find<CustomButton>("pbTerminGen"));
        QCOMPARE(edit->text(), shown);
        QLabel* note = PickerReading::note(edit);
        QCOMPARE(note && note->isVisible(), refused);
        if (refused)
            QVERIFY2(note->text().contains(shown), qPrintable(note->text()));
        if (line.isEmpty()) {
            QCOMPARE(payload(), QStringLiteral("bleibt"));
        } else {
            QVERIFY2(payload().contains(QLatin1Char('\n') + line + QLatin1Char('\n')), qPrintable(payload()));
        }
        settle();
    }

    void scalePresetOff()
    {
        App::instance()->settScaleUeberschreiben = false;
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(8);
        press(find<CustomButton>("pbTerminGen"));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 8);
        settle();
    }

    // All day rests the time pickers; switched off, both show the time now.
    void allDaySwitch()
    {
        CustomCheckBox* allDay = find<CustomCheckBox>("chkFullDay");
        TimeControl* start = find<TimeControl>("TimeStart");
        TimeControl* end = find<TimeControl>("TimeEnde");
        start->setTime(QTime(1, 2));
        allDay->setChecked(true);
        QVERIFY(!start->isEnabled());
        QVERIFY(!end->isEnabled());
        QCOMPARE(find<QLabel>("engBeginnZeit")->text(), QStringLiteral("010200"));
        platform.clock = QDateTime(QDate(2025, 6, 1), QTime(14, 7, 59));
        allDay->setChecked(false);
        QVERIFY(start->isEnabled());
        QVERIFY(end->isEnabled());
        QCOMPARE(find<QLabel>("engBeginnZeit")->text(), QStringLiteral("140700"));
        QCOMPARE(find<QLabel>("engEndZeit")->text(), QStringLiteral("140700"));
    }
};

VELTRANO_TEST_MAIN(TestFormsTermin)
#include "tst_forms_termin.moc"
