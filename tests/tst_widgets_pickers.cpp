// The date and time pickers from the keyboard: a date typed with its separators lands in
// day, month and year; the separator steps inside the picker and never moves the focus to a
// neighbour; Tab and Backtab leave it; after a click into any section the typed digits land.
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "support/PickerClicks.h"
#include "support/TestMain.h"
#include "widgets/DateControl.h"
#include "widgets/TimeControl.h"

class TestPickers : public QObject
{
    Q_OBJECT

    QWidget* m_window = nullptr;
    QLineEdit* m_before = nullptr;
    DateControl* m_date = nullptr;
    TimeControl* m_time = nullptr;
    QLineEdit* m_after = nullptr;

    QDateTimeEdit* picker(bool date) const { return date ? static_cast<QDateTimeEdit*>(m_date) : m_time; }

private slots:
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
};

VELTRANO_TEST_MAIN(TestPickers)
#include "tst_widgets_pickers.moc"
