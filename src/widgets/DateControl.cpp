#include "widgets/DateControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>

namespace {

// A window that a modal window of the program keeps from taking clicks.
bool blockedByModal(const QWidget* widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QWidget* up = widget->window(); up; up = up->parentWidget()) {
        if (up == modal)
            return false;
    }
    return true;
}

// The focus as a click gives it: to the first enabled widget from the one under the pointer
// up to its window that takes the focus by a click, unless one on the way has it already.
void giveClickFocus(QWidget* clicked)
{
    for (QWidget* widget = clicked; widget; widget = widget->parentWidget()) {
        QWidget* proxy = widget;
        while (proxy->focusProxy())
            proxy = proxy->focusProxy();
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus
            && (proxy->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            widget->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (widget->isWindow() || proxy->hasFocus())
            return;
    }
}

} // namespace

DateControl::DateControl(QWidget* parent)
    : SectionPicker<QDateEdit>(parent)
{
    setCalendarPopup(true);
}

void DateControl::mousePressEvent(QMouseEvent* event)
{
    SectionPicker<QDateEdit>::mousePressEvent(event);
    watchCalendar();
}

void DateControl::watchCalendar()
{
    if (m_calendar)
        return;
    m_calendar = findChild<QCalendarWidget*>();
    if (!m_calendar)
        return;
    // The calendar's own date editor reads a date by rules of its own ("90" as the year 90);
    // a date typed while the calendar is open goes to the picker instead.
    m_calendar->setDateEditEnabled(false);
    popup()->installEventFilter(this);
    if (QWidget* table = dayTable())
        table->installEventFilter(this);
}

QWidget* DateControl::popup() const
{
    return m_calendar->window();
}

QWidget* DateControl::dayTable() const
{
    return m_calendar->findChild<QAbstractItemView*>();
}

bool DateControl::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_calendar)
        return SectionPicker<QDateEdit>::eventFilter(watched, event);
    if (watched == popup() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!popup()->rect().contains(press->position().toPoint()) && passOnPress(press))
            return true;
    } else if ((watched == dayTable() || watched == popup()) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (typesValue(key)) {
            typeIntoPicker(key);
            return true;
        }
    }
    return SectionPicker<QDateEdit>::eventFilter(watched, event);
}

void DateControl::typeIntoPicker(const QKeyEvent* key)
{
    popup()->close();
    if (!hasFocus())
        setFocus(Qt::PopupFocusReason);
    typeFromFirstSection();
    QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), ushort(key->count()));
    QCoreApplication::sendEvent(this, &again);
}

bool DateControl::passOnPress(const QMouseEvent* press)
{
    const QPoint global = press->globalPosition().toPoint();
    // A press on the picker's own arrow only closes the calendar it opened.
    QStyleOptionComboBox arrow;
    arrow.initFrom(this);
    arrow.editable = true;
    arrow.subControls = QStyle::SC_All;
    if (style()->hitTestComplexControl(QStyle::CC_ComboBox, &arrow, mapFromGlobal(global), this)
        == QStyle::SC_ComboBoxArrow)
        return false;
    QWidget* target = QApplication::widgetAt(global);
    if (!target || target->window() == popup() || blockedByModal(target))
        return false;
    QWindow* handle = target->window()->windowHandle();
    if (!handle)
        return false;
    // Some platforms pass the press on by themselves, others drop it: it is passed on here,
    // once, on every platform.
    popup()->setAttribute(Qt::WA_NoMouseReplay);
    popup()->close();
    giveClickFocus(target);
    const QPointF local = handle->mapFromGlobal(press->globalPosition());
    QMouseEvent again(QEvent::MouseButtonPress, local, local, press->globalPosition(), press->button(),
                      press->buttons(), press->modifiers(), press->pointingDevice());
    QCoreApplication::sendEvent(handle, &again);
    return true;
}
