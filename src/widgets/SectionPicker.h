#pragma once

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

// The keyboard of the date and time pickers. Tab and Backtab leave the picker, so it is one
// stop of the keyboard order. A separator typed inside it ("." in a date, ":" in a time)
// steps to the next section, as in any date field. When a full section has just moved on by
// itself, the separator the user types next is that same step and is taken in silently, so
// "21.03.1990" puts day, month and year each in place instead of skipping the month.
template <class Edit>
class SectionPicker : public Edit
{
public:
    using Edit::Edit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool separator = isSeparator(event);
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
        m_movedOn = isDigit(event) && this->currentSectionIndex() != before;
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
        Edit::focusInEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        m_movedOn = false;
        Edit::mousePressEvent(event);
    }

private:
    static bool isTab(const QKeyEvent* event) { return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab; }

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

    bool m_typing = false;
    bool m_movedOn = false; // the last digit filled a section and the edit moved on
};
