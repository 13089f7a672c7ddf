#pragma once

#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStringList>

// The keyboard of the date and time pickers. Tab and Backtab leave the picker, so it is one
// stop of the keyboard order. A separator typed inside it ("." in a date, ":" in a time)
// steps to the next section, as in any date field. When a full section has just moved on by
// itself, the separator the user types next is that same step and is taken in silently, so
// "21.03.1990" puts day, month and year each in place instead of skipping the month.
//
// A click selects the section under the pointer, so the digits typed next replace it
// instead of landing beside its old ones. A whole date or time typed after a click or on
// entering ("21.03.1990", "21031990", "21:03") is taken whole, whichever section the
// click chose.
template <class Edit>
class SectionPicker : public Edit
{
public:
    explicit SectionPicker(QWidget* parent = nullptr)
        : Edit(parent)
    {
        // The text field inside the picker gets the clicks on the text, not the picker.
        this->lineEdit()->installEventFilter(this);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool separator = isSeparator(event);
        const bool digit = isDigit(event);
        if (digit || separator)
            m_typed += event->text();
        else if (!isModifier(event))
            m_typed.clear();
        if (separator && m_movedOn) {
            m_movedOn = false;
            event->accept();
            return;
        }
        const int before = this->currentSectionIndex();
        {
            const QScopedValueRollback typing(m_typing, !isTab(event));
            Edit::keyPressEvent(event);
        }
        m_movedOn = digit && this->currentSectionIndex() != before;
        if (digit)
            takeWholeValue();
    }

    bool focusNextPrevChild(bool next) override
    {
        // While a key is typed the edit moves between its own sections; otherwise (Tab,
        // Backtab) the focus leaves the picker.
        if (m_typing)
            return Edit::focusNextPrevChild(next);
        return QAbstractSpinBox::focusNextPrevChild(next);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        m_movedOn = false;
        m_typed.clear();
        Edit::focusInEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        m_movedOn = false;
        m_typed.clear();
        Edit::mousePressEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == this->lineEdit()) {
            if (event->type() == QEvent::MouseButtonPress) {
                m_movedOn = false;
                m_typed.clear();
            } else if (event->type() == QEvent::MouseButtonRelease) {
                const bool handled = Edit::eventFilter(watched, event);
                // A drag that selected text keeps its selection.
                const auto* release = static_cast<QMouseEvent*>(event);
                if (release->button() == Qt::LeftButton && !this->lineEdit()->hasSelectedText())
                    this->setSelectedSection(this->currentSection());
                return handled;
            }
        }
        return Edit::eventFilter(watched, event);
    }

private:
    static bool isTab(const QKeyEvent* event) { return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab; }

    static bool isModifier(const QKeyEvent* event)
    {
        const int key = event->key();
        return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr;
    }

    static bool typed(const QKeyEvent* event)
    {
        return event->text().size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    }

    static bool isDigit(const QKeyEvent* event) { return typed(event) && event->text().at(0).isDigit(); }

    static bool isSeparator(const QKeyEvent* event)
    {
        if (!typed(event) || isTab(event))
            return false;
        const QChar c = event->text().at(0);
        return c.isPrint() && !c.isLetterOrNumber() && !c.isSpace();
    }

    // When the keys typed since the click or the focus spell a whole value, the picker
    // shows that value: one group of digits per section with any separators between them
    // (the last section full), or all digits without separators.
    void takeWholeValue()
    {
        QList<int> widths;
        int total = 0;
        for (int i = 0; i < this->sectionCount(); ++i) {
            // Four digits for the year, two for every other section.
            const int width = this->sectionAt(i) == QDateTimeEdit::YearSection ? 4 : 2;
            widths.append(width);
            total += width;
        }
        QStringList groups;
        QString group;
        for (const QChar c : m_typed) {
            if (c.isDigit()) {
                group += c;
            } else {
                groups.append(group);
                group.clear();
            }
        }
        groups.append(group);
        if (groups.size() == 1 && groups.constFirst().size() == total && widths.size() > 1) {
            const QString digits = groups.takeFirst();
            int at = 0;
            for (const int width : widths) {
                groups.append(digits.mid(at, width));
                at += width;
            }
        }
        if (groups.size() != widths.size() || groups.constLast().size() != widths.constLast())
            return;
        QDate date = this->date();
        QTime time = this->time();
        int year = date.year(), month = date.month(), day = date.day();
        int hour = time.hour(), minute = time.minute(), second = time.second();
        for (int i = 0; i < groups.size(); ++i) {
            if (groups.at(i).isEmpty() || groups.at(i).size() > widths.at(i))
                return;
            const int value = groups.at(i).toInt();
            switch (this->sectionAt(i)) {
            case QDateTimeEdit::YearSection:
                year = value;
                break;
            case QDateTimeEdit::MonthSection:
                month = value;
                break;
            case QDateTimeEdit::DaySection:
                day = value;
                break;
            case QDateTimeEdit::HourSection:
                hour = value;
                break;
            case QDateTimeEdit::MinuteSection:
                minute = value;
                break;
            case QDateTimeEdit::SecondSection:
                second = value;
                break;
            default:
                return; // a section this reading does not know
            }
        }
        const QDateTime value(QDate(year, month, day), QTime(hour, minute, second));
        if (!value.isValid() || value < this->minimumDateTime() || value > this->maximumDateTime())
            return;
        this->setDateTime(value);
    }

    bool m_typing = false;
    bool m_movedOn = false; // the last digit filled a section and the edit moved on
    QString m_typed;        // the digits and separators typed since the click or the focus
};
