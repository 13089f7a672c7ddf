#pragma once

#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStringList>

#include "platform/Platform.h"
#include "widgets/PickerReading.h"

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
//
// What the picker shows is what it holds whenever anyone reads it: a value typed only in
// part ("21.03.90", "9:5") is taken by takeTyped() (Enter, leaving the picker, and every
// button that reads the picker call it), with a two-digit year read by
// PickerReading::fullYear. A day or time that does not exist ("31.02.1990", "25:99") is
// never bent into another one: the picker refuses it in a note beside itself and shows its
// last valid value again.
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

    // Takes what the picker shows, or refuses it in words and shows the last valid value
    // again. True when the shown value is the picker's value; false after a refusal, so a
    // button that reads the picker stops while the note is on show.
    bool takeTyped()
    {
        // A value set since the last key (by the calendar, a step, the program) replaced what
        // was typed.
        if (this->lineEdit()->text() != m_shownAfterTyping)
            m_entered.clear();
        if (!pending())
            return true;
        const QStringList whole = typedWhole();
        if (!whole.isEmpty())
            return take(whole);
        QStringList groups = PickerReading::digitGroups(this->lineEdit()->text());
        // A part whose digits the edit bent (a day 31 turned into 28 by the month typed
        // after it) counts as typed, not as shown.
        for (int i = 0; i < m_entered.size() && i < groups.size(); ++i) {
            if (!m_entered.at(i).isEmpty())
                groups[i] = m_entered.at(i);
        }
        return take(groups);
    }

    // Whether Up (true) or Down (false) would step the value in the section of the caret now.
    bool canStep(bool up) const
    {
        return this->stepEnabled() & (up ? QAbstractSpinBox::StepUpEnabled : QAbstractSpinBox::StepDownEnabled);
    }

protected:
    // A digit or a separator, the keys that type a value into the picker.
    static bool typesValue(const QKeyEvent* event) { return isDigit(event) || isSeparator(event); }

    // The keys typed next begin a new value in the first section, as after a click there.
    void typeFromFirstSection()
    {
        forget();
        this->setCurrentSectionIndex(0);
        this->setSelectedSection(this->sectionAt(0));
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool confirm = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Typing again makes a note stale; Enter confirms what is shown, and a refusal stays
        // on show as after Tab.
        if (!confirm && !isModifier(event))
            PickerReading::hideNote(this);
        const bool separator = isSeparator(event);
        const bool digit = isDigit(event);
        if ((digit || separator) && !m_kept.isValid())
            m_kept = this->dateTime();
        if (confirm) {
            takeTyped();
            forget();
        } else if (digit || separator) {
            m_typed += event->text();
        } else if (!isModifier(event) && !isTab(event)) {
            // Tab and Backtab leave the picker, which takes what was typed.
            forget();
        }
        if (separator && m_movedOn) {
            m_movedOn = false;
            event->accept();
            return;
        }
        const int before = this->currentSectionIndex();
        const QString textBefore = this->lineEdit()->text();
        {
            const QScopedValueRollback typing(m_typing, !isTab(event));
            Edit::keyPressEvent(event);
        }
        m_movedOn = digit && this->currentSectionIndex() != before;
        if (digit && before >= 0 && this->lineEdit()->text() != textBefore)
            enter(before, event->text());
        if (digit)
            takeWholeValue();
        m_shownAfterTyping = this->lineEdit()->text();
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
        forget();
        Edit::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        takeTyped();
        forget();
        Edit::focusOutEvent(event);
    }

    void hideEvent(QHideEvent* event) override
    {
        PickerReading::hideNote(this);
        Edit::hideEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        restartTyping();
        Edit::mousePressEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == this->lineEdit()) {
            if (event->type() == QEvent::MouseButtonPress) {
                // The parts typed so far stay typed: a click into the year after "29.02"
                // may still make that day exist.
                restartTyping();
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

    QList<QDateTimeEdit::Section> sections() const
    {
        QList<QDateTimeEdit::Section> list;
        for (int i = 0; i < this->sectionCount(); ++i)
            list.append(this->sectionAt(i));
        return list;
    }

    // The texts between the sections of the display format, such as "." and ":".
    QStringList separators() const
    {
        QStringList list;
        QString between;
        bool inSection = false;
        for (const QChar c : this->displayFormat()) {
            if (c.isLetter()) {
                if (!inSection && !between.isEmpty() && list.size() < this->sectionCount())
                    list.append(between);
                between.clear();
                inSection = true;
            } else {
                between += c;
                inSection = false;
            }
        }
        return list;
    }

    // Something typed that the value does not hold yet.
    bool pending() const
    {
        for (const QString& digits : m_entered) {
            if (!digits.isEmpty())
                return true;
        }
        return this->lineEdit()->text() != this->textFromDateTime(this->dateTime());
    }

    // Notes a digit the edit took into section `index`; a full section begins anew.
    void enter(int index, const QString& digit)
    {
        while (m_entered.size() <= index)
            m_entered.append(QString());
        QString& digits = m_entered[index];
        if (digits.size() >= PickerReading::fullWidth(this->sectionAt(index)))
            digits.clear();
        digits += digit;
    }

    // The keys typed next are read as a new whole value.
    void restartTyping()
    {
        m_movedOn = false;
        m_typed.clear();
    }

    void forget()
    {
        restartTyping();
        m_entered.clear();
        m_kept = QDateTime();
    }

    // Shows the value the groups give, or refuses them and shows the last valid value.
    bool take(const QStringList& groups)
    {
        const QDateTime kept = m_kept.isValid() ? m_kept : this->dateTime();
        const PickerReading::Result result = PickerReading::read(
            sections(), groups, separators(), this->dateTime(), this->minimumDateTime(), this->maximumDateTime(),
            this->textFromDateTime(kept), Platform::instance().now().date());
        forget();
        if (!result.taken()) {
            this->setDateTime(kept);
            // The edit keeps a text it finds unfinished; the kept value is shown in full.
            this->lineEdit()->setText(this->textFromDateTime(kept));
            PickerReading::showNote(this, result.refusal);
            return false;
        }
        PickerReading::hideNote(this);
        this->setDateTime(result.value);
        this->lineEdit()->setText(this->textFromDateTime(result.value));
        return true;
    }

    // The parts of a whole value when the keys typed since the click or the focus spell
    // one, else nothing: one group of digits for each section with any separators between
    // them, or all digits without separators (a year of two digits or four).
    QStringList typedWhole() const
    {
        const QList<QDateTimeEdit::Section> parts = sections();
        QList<int> widths;
        int total = 0;
        for (const QDateTimeEdit::Section section : parts) {
            widths.append(PickerReading::fullWidth(section));
            total += widths.constLast();
        }
        QStringList groups = PickerReading::digitGroups(m_typed);
        const bool shortYear = parts.size() > 1 && parts.constLast() == QDateTimeEdit::YearSection;
        if (groups.size() == 1 && parts.size() > 1
            && (groups.constFirst().size() == total || (shortYear && groups.constFirst().size() == total - 2))) {
            const QString digits = groups.takeFirst();
            int at = 0;
            for (const int width : widths) {
                groups.append(digits.mid(at, width));
                at += width;
            }
        }
        if (groups.size() != parts.size())
            return {};
        for (const QString& group : groups) {
            if (group.isEmpty())
                return {}; // an unfinished value: what the edit shows is read instead
        }
        return groups;
    }

    // A whole value typed is shown as soon as its last section is full; a day or time
    // that does not exist is refused there and then.
    void takeWholeValue()
    {
        const QStringList groups = typedWhole();
        if (!groups.isEmpty() && groups.constLast().size() == PickerReading::fullWidth(sections().constLast()))
            take(groups);
    }

    bool m_typing = false;
    bool m_movedOn = false; // the last digit filled a section and the edit moved on
    QString m_typed;        // the digits and separators typed since the click or the focus
    QStringList m_entered;  // per section, the digits the edit took into it since then
    QDateTime m_kept;       // the value before that typing: what a refusal shows again
    QString m_shownAfterTyping;
};
