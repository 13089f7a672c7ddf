// The date and time pickers from the keyboard: a date typed with its separators lands in
// day, month and year; the separator steps inside the picker and never moves the focus to a
// neighbour; Tab and Backtab leave it; after a click into any section the typed digits land;
// a value typed in part is taken or refused when the picker is left, never shown beside
// another value; a two-digit year follows one rule.
#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <span>

#include "support/PickerClicks.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/DateControl.h"
#include "widgets/PickerReading.h"
#include "widgets/TimeControl.h"

namespace {

// The caret places a click at the start, in the middle and at the end of each section of
// "05.03.2024" and of "10:30".
struct SectionPlaces
{
    const char* section;
    int places[3];
};
const SectionPlaces DatePlaces[] = {{"day", {0, 1, 2}}, {"month", {3, 4, 5}}, {"year", {6, 8, 10}}};
const SectionPlaces TimePlaces[] = {{"hour", {0, 1, 2}}, {"minute", {3, 4, 5}}};
const char* const PlaceNames[] = {"start", "middle", "end"};

} // namespace

class TestPickers : public QObject
{
    Q_OBJECT

    QWidget* m_window = nullptr;
    QLineEdit* m_before = nullptr;
    DateControl* m_date = nullptr;
    TimeControl* m_time = nullptr;
    QLineEdit* m_after = nullptr;

    // "Today" for the two-digit years: 2026.
    TestPlatform m_platform;

    QDateTimeEdit* picker(bool date) const { return date ? static_cast<QDateTimeEdit*>(m_date) : m_time; }

    QString held(bool date) const
    {
        return date ? m_date->date().toString(QStringLiteral("dd.MM.yyyy"))
                    : m_time->time().toString(QStringLiteral("HH:mm"));
    }

private slots:
    void initTestCase()
    {
        m_platform.clock = QDateTime(QDate(2026, 6, 15), QTime(12, 0));
        Platform::setInstance(&m_platform);
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        m_window = new QWidget;
        auto* column = new QVBoxLayout(m_window);
        m_before = new QLineEdit(QStringLiteral("Berg;Anna"), m_window);
        m_date = new DateControl(m_window);
        m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        m_date->setDate(QDate(2024, 3, 5));
        m_time = new TimeControl(m_window);
        m_time->setTime(QTime(0, 0));
        m_after = new QLineEdit(QStringLiteral("danach"), m_window);
        for (QWidget* control : {static_cast<QWidget*>(m_before), static_cast<QWidget*>(m_date),
                                 static_cast<QWidget*>(m_time), static_cast<QWidget*>(m_after)})
            column->addWidget(control);
        m_window->show();
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    void typedKeepsFocusAndNeighbours_data()
    {
        QTest::addColumn<bool>("date"); // else the time picker
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date with dots") << true << "21.03.1990"
                                        << "21.03.1990";
        QTest::newRow("date with short day and month") << true << "1.3.1990"
                                                       << "01.03.1990";
        QTest::newRow("day that moves on by itself") << true << "5.11.2027"
                                                     << "05.11.2027";
        QTest::newRow("date without separators") << true << "21031990"
                                                 << "21.03.1990";
        QTest::newRow("time with a colon") << false << "21:03"
                                           << "21:03";
        QTest::newRow("time without separator") << false << "0905"
                                                << "09:05";
        QTest::newRow("date typed into the time") << false << "21.03.1990"
                                                  << "21:03";
    }

    void typedKeepsFocusAndNeighbours()
    {
        QFETCH(bool, date);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QDateTimeEdit* edit = picker(date);
        QDateTimeEdit* other = picker(!date);
        const QString otherShown = other->text();
        edit->setFocus(Qt::TabFocusReason); // reached with Tab: the first section is chosen
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(m_before->text(), QStringLiteral("Berg;Anna"));
        QCOMPARE(m_after->text(), QStringLiteral("danach"));
        QCOMPARE(other->text(), otherShown);
    }

    // A click puts the caret into a section (shown "05.03.2024" and "00:00"); what is
    // typed next is what the picker shows, and the focus stays.
    void clickedThenTyped_data()
    {
        QTest::addColumn<bool>("date"); // else the time picker
        QTest::addColumn<int>("place"); // caret place of the click in the shown text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("day, inside") << true << 1 << "21.03.1990" << "21.03.1990";
        QTest::newRow("day, before it") << true << 0 << "21.03.1990" << "21.03.1990";
        QTest::newRow("day, after it") << true << 2 << "21.03.1990" << "21.03.1990";
        QTest::newRow("month, inside") << true << 4 << "21.03.1990" << "21.03.1990";
        QTest::newRow("year, inside") << true << 8 << "21.03.1990" << "21.03.1990";
        QTest::newRow("year, after it") << true << 10 << "21.03.1990" << "21.03.1990";
        QTest::newRow("month, without separators") << true << 4 << "21031990" << "21.03.1990";
        QTest::newRow("year, short day and month") << true << 8 << "1.3.1990" << "01.03.1990";
        QTest::newRow("month alone") << true << 4 << "11" << "05.11.2024";
        QTest::newRow("year alone") << true << 7 << "1990" << "05.03.1990";
        QTest::newRow("hour, inside") << false << 1 << "21:03" << "21:03";
        QTest::newRow("hour, before it") << false << 0 << "21:03" << "21:03";
        QTest::newRow("minute, inside") << false << 4 << "21:03" << "21:03";
        QTest::newRow("minute, after it") << false << 5 << "21:03" << "21:03";
        QTest::newRow("minute, without separator") << false << 4 << "2103" << "21:03";
        QTest::newRow("minute alone") << false << 4 << "45" << "00:45";
        // clang-format on
    }

    void clickedThenTyped()
    {
        QFETCH(bool, date);
        QFETCH(int, place);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QDateTimeEdit* edit = picker(date);
        m_before->setFocus();
        QVERIFY(clickIntoPicker(edit, place));
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), shown);
        const QString format = date ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("HH:mm");
        QCOMPARE(date ? m_date->date().toString(format) : m_time->time().toString(format), shown);
        QCOMPARE(m_before->text(), QStringLiteral("Berg;Anna"));
        QCOMPARE(m_after->text(), QStringLiteral("danach"));
    }

    void tabLeavesThePicker_data()
    {
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("forward");
        QTest::newRow("Tab from the date") << true << true;
        QTest::newRow("Backtab from the date") << true << false;
        QTest::newRow("Tab from the time") << false << true;
        QTest::newRow("Backtab from the time") << false << false;
    }

    void tabLeavesThePicker()
    {
        QFETCH(bool, date);
        QFETCH(bool, forward);
        QDateTimeEdit* edit = picker(date);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QWidget* next = date ? (forward ? static_cast<QWidget*>(m_time) : m_before)
                             : (forward ? m_after : static_cast<QWidget*>(m_date));
        QCOMPARE(QApplication::focusWidget(), next);
    }

    // A two-digit year is the year with those last digits from 80 years back to 19 ahead.
    void twoDigitYear_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("year");
        const QDate today(2026, 6, 15);
        QTest::newRow("90 is the past") << today << 90 << 1990;
        QTest::newRow("27 is next year") << today << 27 << 2027;
        QTest::newRow("26 is this year") << today << 26 << 2026;
        QTest::newRow("45, the last one ahead") << today << 45 << 2045;
        QTest::newRow("46, the first one back") << today << 46 << 1946;
        QTest::newRow("00") << today << 0 << 2000;
        QTest::newRow("another today") << QDate(2090, 1, 1) << 9 << 2109;
        QTest::newRow("another today, back") << QDate(2090, 1, 1) << 10 << 2010;
    }

    void twoDigitYear()
    {
        QFETCH(QDate, today);
        QFETCH(int, digits);
        QFETCH(int, year);
        QCOMPARE(PickerReading::fullYear(digits, today), year);
    }

    // A value typed after a click at the start, in the middle or at the end of any section
    // is, once the user clicks elsewhere, either what the picker shows and holds, or refused
    // in a note at the picker, which shows its last valid value again.
    void typedThenLeft_data()
    {
        QTest::addColumn<bool>("date"); // else the time picker
        QTest::addColumn<int>("place"); // caret place of the click in the shown text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // afterwards, and held
        QTest::addColumn<bool>("refused");
        struct Case
        {
            bool date;
            const char* typed;
            const char* shown;
            bool refused;
        };
        // The pickers hold 05.03.2024 and 10:30; today is in 2026.
        const Case cases[] = {
            {true, "21.03.90", "21.03.1990", false},  {true, "1.3.90", "01.03.1990", false},
            {true, "21.03.27", "21.03.2027", false},  {true, "21.03.1990", "21.03.1990", false},
            {true, "210390", "21.03.1990", false},    {true, "21.3.199", "05.03.2024", true},
            {true, "31.02.1990", "05.03.2024", true}, {true, "30.02.2024", "05.03.2024", true},
            {true, "31.02.90", "05.03.2024", true},   {false, "9:5", "09:05", false},
            {false, "21:03", "21:03", false},         {false, "25:99", "10:30", true},
            {false, "9:75", "10:30", true},
        };
        for (const Case& c : cases) {
            for (const SectionPlaces& section :
                 c.date ? std::span<const SectionPlaces>(DatePlaces) : std::span<const SectionPlaces>(TimePlaces)) {
                for (int i = 0; i < 3; ++i)
                    QTest::addRow("%s, %s %s", c.typed, section.section, PlaceNames[i])
                        << c.date << section.places[i] << QString::fromLatin1(c.typed) << QString::fromLatin1(c.shown)
                        << c.refused;
            }
        }
    }

    void typedThenLeft()
    {
        QFETCH(bool, date);
        QFETCH(int, place);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        m_time->setTime(QTime(10, 30));
        QDateTimeEdit* edit = picker(date);
        m_before->setFocus();
        QVERIFY(clickIntoPicker(edit, place));
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, typed);
        QTest::mouseClick(m_after, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), m_after);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(held(date), shown);
        QLabel* note = PickerReading::note(edit);
        QCOMPARE(note && note->isVisible(), refused);
        if (refused) {
            QVERIFY2(note->text().contains(shown), qPrintable(note->text()));
            QVERIFY2(note->text().contains(QStringLiteral("ist kein")), qPrintable(note->text()));
        }
    }

    // One section typed alone after a click at its start, middle or end changes that
    // section only, also when the click lands on the first pixel column of the section.
    void sectionTypedAlone_data()
    {
        QTest::addColumn<bool>("date"); // else the time picker
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("firstColumn"); // the click lands on the section's first pixel
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        struct Case
        {
            bool date;
            int section;
            const char* typed;
            const char* shown;
        };
        const Case cases[] = {
            {true, 0, "21", "21.03.2024"}, {true, 1, "11", "05.11.2024"}, {true, 2, "1990", "05.03.1990"},
            {true, 2, "90", "05.03.1990"}, {false, 0, "9", "09:30"},      {false, 1, "5", "10:05"},
        };
        for (const Case& c : cases) {
            const SectionPlaces& section = c.date ? DatePlaces[c.section] : TimePlaces[c.section];
            for (int i = 0; i < 3; ++i)
                QTest::addRow("%s into the %s, %s", c.typed, section.section, PlaceNames[i])
                    << c.date << section.places[i] << false << QString::fromLatin1(c.typed)
                    << QString::fromLatin1(c.shown);
            QTest::addRow("%s into the %s, first pixel column", c.typed, section.section)
                << c.date << section.places[0] << true << QString::fromLatin1(c.typed) << QString::fromLatin1(c.shown);
        }
    }

    void sectionTypedAlone()
    {
        QFETCH(bool, date);
        QFETCH(int, place);
        QFETCH(bool, firstColumn);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        m_time->setTime(QTime(10, 30));
        QDateTimeEdit* edit = picker(date);
        m_before->setFocus();
        QVERIFY(firstColumn ? clickFirstColumnOf(edit, place) : clickIntoPicker(edit, place));
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, typed);
        QTest::mouseClick(m_after, Qt::LeftButton);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(held(date), shown);
    }

    // A refused entry's note lies in free room of the window, over none of its controls, and
    // a click where a control is, delivered through the window, reaches that control.
    void noteCoversNoControl_data()
    {
        QTest::addColumn<bool>("date"); // else the time picker
        QTest::addColumn<QString>("typed");
        QTest::newRow("date") << true << "31.02.1990";
        QTest::newRow("time") << false << "25:99";
    }

    void noteCoversNoControl()
    {
        QFETCH(bool, date);
        QFETCH(QString, typed);
        // As tight as a form: a field right below the pickers, a button below it, room to the right.
        QWidget form;
        form.resize(640, 200);
        auto* day = new DateControl(&form);
        day->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        day->setDate(QDate(2024, 3, 5));
        day->setGeometry(10, 10, 110, 23);
        auto* clock = new TimeControl(&form);
        clock->setTime(QTime(10, 30));
        clock->setGeometry(130, 10, 72, 23);
        auto* below = new QLineEdit(&form);
        below->setGeometry(10, 36, 200, 22);
        auto* button = new QPushButton(QStringLiteral("OK"), &form);
        button->setGeometry(10, 62, 90, 22);
        int pressed = 0;
        connect(button, &QPushButton::clicked, this, [&pressed] { ++pressed; });
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QDateTimeEdit* edit = date ? static_cast<QDateTimeEdit*>(day) : clock;
        QVERIFY(clickIntoPicker(edit, 1));
        QTest::keyClicks(edit, typed);
        QLabel* note = PickerReading::note(edit);
        QVERIFY(note && note->isVisible());
        const auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        QVERIFY(onScreen(&form).contains(onScreen(note)));
        for (QWidget* control : {static_cast<QWidget*>(day), static_cast<QWidget*>(clock), static_cast<QWidget*>(below),
                                 static_cast<QWidget*>(button)})
            QVERIFY2(!onScreen(note).intersects(onScreen(control)), control->metaObject()->className());

        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, button->geometry().center());
        QCOMPARE(pressed, 1);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, below->geometry().center());
        QCOMPARE(QApplication::focusWidget(), below);
        QVERIFY(note->isVisible());
    }

    // A note speaks of the value the picker kept: any change of that value takes it away,
    // however it comes.
    void noteGoesWithItsValue_data()
    {
        QTest::addColumn<bool>("date"); // else the time picker
        QTest::addColumn<QString>("change");
        QTest::newRow("date, wheel") << true << "wheel";
        QTest::newRow("date, calendar") << true << "calendar";
        QTest::newRow("date, set by the program") << true << "program";
        QTest::newRow("time, wheel") << false << "wheel";
        QTest::newRow("time, set by the program") << false << "program";
    }

    void noteGoesWithItsValue()
    {
        QFETCH(bool, date);
        QFETCH(QString, change);
        m_time->setTime(QTime(10, 30));
        QDateTimeEdit* edit = picker(date);
        const QString kept = edit->text();
        QVERIFY(clickIntoPicker(edit, 1));
        QTest::keyClicks(edit, date ? QStringLiteral("31.02.1990") : QStringLiteral("25:99"));
        QLabel* note = PickerReading::note(edit);
        QVERIFY(note && note->isVisible());
        if (change == QLatin1String("wheel")) {
            const QPointF at = edit->rect().center();
            QWheelEvent wheel(at, edit->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(edit, &wheel);
        } else if (change == QLatin1String("calendar")) {
            // A day chosen in the drop-down calendar.
            m_date->calendarWidget()->setSelectedDate(QDate(2024, 3, 9));
        } else {
            edit->setDateTime(edit->dateTime().addDays(1).addSecs(60));
        }
        QVERIFY(edit->text() != kept);
        QVERIFY(!note->isVisible());
    }

    // A refusal stays on show when the user ends the entry with Enter, as with Tab.
    void refusalStaysAfterEnter_data()
    {
        QTest::addColumn<bool>("date"); // else the time picker
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::newRow("date refused as typed, Enter") << true << "31.02.1990" << int(Qt::Key_Return);
        QTest::newRow("date refused as typed, keypad Enter") << true << "31.02.1990" << int(Qt::Key_Enter);
        QTest::newRow("date refused on Enter") << true << "31.02.19" << int(Qt::Key_Return);
        QTest::newRow("time refused as typed, Enter") << false << "25:99" << int(Qt::Key_Return);
        QTest::newRow("time refused as typed, Tab") << false << "25:99" << int(Qt::Key_Tab);
    }

    void refusalStaysAfterEnter()
    {
        QFETCH(bool, date);
        QFETCH(QString, typed);
        QFETCH(int, key);
        m_time->setTime(QTime(10, 30));
        QDateTimeEdit* edit = picker(date);
        const QString kept = edit->text();
        QVERIFY(clickIntoPicker(edit, 1));
        QTest::keyClicks(edit, typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(edit->text(), kept);
        QLabel* note = PickerReading::note(edit);
        QVERIFY(note && note->isVisible());
        QVERIFY2(note->text().contains(kept), qPrintable(note->text()));
    }

    // The note keeps its place on the window when the window moves.
    void noteMovesWithItsWindow()
    {
        QVERIFY(clickIntoPicker(m_date, 1));
        QTest::keyClicks(m_date, QStringLiteral("31.02.1990"));
        QLabel* note = PickerReading::note(m_date);
        QVERIFY(note && note->isVisible());
        const QPoint offset = note->mapToGlobal(QPoint(0, 0)) - m_window->mapToGlobal(QPoint(0, 0));
        const QPoint before = m_window->mapToGlobal(QPoint(0, 0));
        m_window->move(m_window->pos() + QPoint(40, 25));
        QTRY_VERIFY(m_window->mapToGlobal(QPoint(0, 0)) != before);
        QCOMPARE(note->mapToGlobal(QPoint(0, 0)) - m_window->mapToGlobal(QPoint(0, 0)), offset);
        QVERIFY(note->isVisible());
    }

    // A date typed while the drop-down calendar is open goes into the picker, under its
    // rules: the calendar closes, the picker shows the keys, takes a two-digit year as the
    // picker reads one, and refuses a day that does not exist in words. The calendar's own
    // keys still choose a day.
    void typedIntoTheOpenCalendar_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("last"); // the key that ends the entry, 0 for none
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("note"); // empty when the picker takes the date
        QTest::newRow("two-digit year, Enter") << "210390" << int(Qt::Key_Return) << "21.03.1990"
                                               << "";
        QTest::newRow("two-digit year with dots, Tab") << "21.3.90" << int(Qt::Key_Tab) << "21.03.1990"
                                                       << "";
        QTest::newRow("four-digit year") << "21031990" << 0 << "21.03.1990"
                                         << "";
        QTest::newRow("a day that does not exist") << "310290" << int(Qt::Key_Return) << "05.03.2024"
                                                   << "„31.02.90“ ist kein gültiges Datum. Es bleibt der 05.03.2024.";
        QTest::newRow("the calendar's arrow key and Enter") << "" << int(Qt::Key_Right) << "06.03.2024"
                                                            << "";
    }

    void typedIntoTheOpenCalendar()
    {
        QFETCH(QString, typed);
        QFETCH(int, last);
        QFETCH(QString, shown);
        QFETCH(QString, note);
        QWidget* calendar = m_date->calendarWidget()->window();
        // A click on the picker's arrow at its right end opens the calendar.
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          m_date->mapTo(m_window, QPoint(m_date->width() - 8, m_date->height() / 2)));
        QTRY_VERIFY(calendar->isVisible());
        for (const QChar c : typed)
            QTest::keyClick(m_window->windowHandle(), c.toLatin1());
        if (last == Qt::Key_Right) {
            QTest::keyClick(m_window->windowHandle(), Qt::Key_Right);
            QTest::keyClick(m_window->windowHandle(), Qt::Key_Return);
        } else if (last != 0) {
            QCOMPARE(QApplication::focusWidget(), m_date);
            QTest::keyClick(m_window->windowHandle(), Qt::Key(last));
        }
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(m_date->text(), shown);
        QCOMPARE(m_date->date(), QDate::fromString(shown, QStringLiteral("dd.MM.yyyy")));
        QLabel* said = PickerReading::note(m_date);
        if (note.isEmpty()) {
            QVERIFY(!said || !said->isVisible());
        } else {
            QVERIFY(said && said->isVisible());
            QCOMPARE(said->text(), note);
        }
    }

    // The calendar from the keyboard, as in any desktop date picker: F4 or Alt+Down opens it
    // at what the picker holds (what was typed taken first), the arrow keys and Enter choose
    // a day, Escape closes it; either way the keys go back to the picker, which holds the
    // day chosen and keeps it when it is left.
    void calendarFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("typed"); // before the calendar opens
        QTest::addColumn<int>("opener");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("keys"); // in the open calendar
        QTest::addColumn<QDate>("opensAt");
        QTest::addColumn<QString>("shown");
        QTest::newRow("F4, a day to the right, Enter")
            << "" << int(Qt::Key_F4) << int(Qt::NoModifier) << "Right,Return" << QDate(2024, 3, 5) << "06.03.2024";
        QTest::newRow("Alt+Down, a week down, Enter")
            << "" << int(Qt::Key_Down) << int(Qt::AltModifier) << "Down,Return" << QDate(2024, 3, 5) << "12.03.2024";
        QTest::newRow("Alt+Down, Escape")
            << "" << int(Qt::Key_Down) << int(Qt::AltModifier) << "Escape" << QDate(2024, 3, 5) << "05.03.2024";
        QTest::newRow("typed with a two-digit year, F4, Enter") << "21.03.90" << int(Qt::Key_F4) << int(Qt::NoModifier)
                                                                << "Left,Return" << QDate(1990, 3, 21) << "20.03.1990";
    }

    void calendarFromTheKeyboard()
    {
        QFETCH(QString, typed);
        QFETCH(int, opener);
        QFETCH(int, modifiers);
        QFETCH(QString, keys);
        QFETCH(QDate, opensAt);
        QFETCH(QString, shown);
        QWidget* calendar = m_date->calendarWidget()->window();
        QTest::mouseClick(m_before, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_date);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(opener), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(calendar->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(calendar));
        QCOMPARE(m_date->calendarWidget()->selectedDate(), opensAt);
        for (const QString& key : keys.split(QLatin1Char(','))) {
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->window(), calendar);
            QTest::keyClick(QApplication::focusWidget(), QKeySequence::fromString(key)[0].key());
        }
        QTRY_VERIFY(!calendar->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), m_date);
        QCOMPARE(m_date->text(), shown);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_time);
        QCOMPARE(m_date->date(), QDate::fromString(shown, QStringLiteral("dd.MM.yyyy")));
    }

    // A screen reader opens the calendar by the picker's action, and still reads the
    // picker's text; Enter in the calendar then chooses the day.
    void calendarByAccessibleAction()
    {
        QWidget* calendar = m_date->calendarWidget()->window();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(m_date);
        QVERIFY(face && face->actionInterface());
        const QStringList actions = face->actionInterface()->actionNames();
        QVERIFY2(actions.contains(QAccessibleActionInterface::showMenuAction()), qPrintable(actions.join(u',')));
        QCOMPARE(face->role(), QAccessible::SpinBox);
        QVERIFY(face->textInterface());
        QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()), QStringLiteral("05.03.2024"));
        face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(calendar->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(calendar));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(m_date->date(), QDate(2024, 3, 6));
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("06.03.2024"));
    }

    // The year typed into the calendar's header, after a click on the year there, is read as
    // the picker reads a year; a year the picker would not take is refused in words.
    void yearTypedIntoTheCalendar_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("end"); // "Return", or "click" on the day table
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("note"); // empty when the year is taken
        QTest::newRow("two digits, Enter") << "90"
                                           << "Return" << 1990 << "";
        QTest::newRow("two digits ahead, keypad Enter") << "27"
                                                        << "Enter" << 2027 << "";
        QTest::newRow("two digits, a click on the days") << "90"
                                                         << "click" << 1990 << "";
        QTest::newRow("four digits") << "1990"
                                     << "Return" << 1990 << "";
        QTest::newRow("four digits, a click on the days") << "1990"
                                                          << "click" << 1990 << "";
        QTest::newRow("three digits") << "990"
                                      << "Return" << 2024 << "„990“ ist kein gültiges Jahr. Es bleibt 2024.";
        QTest::newRow("before the earliest") << "1700"
                                             << "Return" << 2024 << "„1700“ ist kein gültiges Jahr. Es bleibt 2024.";
    }

    void yearTypedIntoTheCalendar()
    {
        QFETCH(QString, typed);
        QFETCH(QString, end);
        QFETCH(int, year);
        QFETCH(QString, note);
        QCalendarWidget* days = m_date->calendarWidget();
        QWidget* calendar = days->window();
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          m_date->mapTo(m_window, QPoint(m_date->width() - 8, m_date->height() / 2)));
        QTRY_VERIFY(calendar->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(calendar));
        QToolButton* yearButton = nullptr;
        for (QToolButton* button : days->findChildren<QToolButton*>()) {
            if (button->isVisible() && button->text() == QLatin1String("2024"))
                yearButton = button;
        }
        QVERIFY(yearButton);
        QTest::mouseClick(yearButton, Qt::LeftButton);
        auto* field = qobject_cast<QSpinBox*>(QApplication::focusWidget());
        QVERIFY(field);
        QTest::keyClicks(field, typed);
        if (end == QLatin1String("click")) {
            auto* table = days->findChild<QAbstractItemView*>();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        } else {
            QTest::keyClick(field, end == QLatin1String("Enter") ? Qt::Key_Enter : Qt::Key_Return);
        }
        QTRY_VERIFY(!field->isVisible());
        QCOMPARE(days->yearShown(), year);
        QCOMPARE(yearButton->text(), QString::number(year));
        QLabel* said = PickerReading::note(m_date);
        if (note.isEmpty()) {
            QVERIFY(!said || !said->isVisible());
        } else {
            QVERIFY(said && said->isVisible());
            QCOMPARE(said->text(), note);
        }
    }

    // Enter takes what is typed, as leaving the picker does.
    void enterTakesTyped()
    {
        QVERIFY(clickIntoPicker(m_date, 1));
        QTest::keyClicks(m_date, QStringLiteral("21.03.90"));
        QTest::keyClick(m_date, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_date);
        QCOMPARE(m_date->text(), QStringLiteral("21.03.1990"));
        QCOMPARE(m_date->date(), QDate(1990, 3, 21));
    }
};

VELTRANO_TEST_MAIN(TestPickers)
#include "tst_widgets_pickers.moc"
