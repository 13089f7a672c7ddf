#include "widgets/DateControl.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeySequence>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>

#include "widgets/PickerAccessible.h"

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

// The picker's arrow as the edit itself hit-tests it.
QStyleOptionComboBox arrowOption(const QWidget* picker)
{
    QStyleOptionComboBox arrow;
    arrow.initFrom(picker);
    arrow.editable = true;
    arrow.subControls = QStyle::SC_All;
    return arrow;
}

bool opensCalendar(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_F4 && modifiers == Qt::NoModifier)
           || (key->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

// A date picker to a screen reader, with an action that opens the calendar: Qt's own
// interface gives no way to open it.
class DateControlInterface : public PickerInterface
{
public:
    explicit DateControlInterface(DateControl* picker)
        : PickerInterface(picker, [picker](bool up) { return picker->canStep(up); })
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = PickerInterface::actionNames();
        if (opens())
            names.prepend(showMenuAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() && opens())
            date()->showCalendar();
        else
            PickerInterface::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == showMenuAction())
            return {QKeySequence(Qt::AltModifier | Qt::Key_Down).toString(QKeySequence::NativeText)};
        return PickerInterface::keyBindingsForAction(action);
    }

private:
    DateControl* date() const { return static_cast<DateControl*>(widget()); }
    bool opens() const { return date()->calendarPopup() && date()->isEnabled() && !date()->isReadOnly(); }
};

QAccessibleInterface* dateControlInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("DateControl") && object && object->isWidgetType())
        return new DateControlInterface(static_cast<DateControl*>(object));
    return nullptr;
}

} // namespace

DateControl::DateControl(QWidget* parent)
    : SectionPicker<QDateEdit>(parent)
{
    static const bool interfaceInstalled = [] {
        QAccessible::installFactory(dateControlInterface);
        return true;
    }();
    Q_UNUSED(interfaceInstalled);
    setCalendarPopup(true);
}

void DateControl::showCalendar()
{
    if (!calendarPopup() || !isEnabled() || isReadOnly())
        return;
    // The edit opens its calendar only from a press on its arrow.
    const QStyleOptionComboBox arrow = arrowOption(this);
    const QPointF at = style()->subControlRect(QStyle::CC_ComboBox, &arrow, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
}

void DateControl::keyPressEvent(QKeyEvent* event)
{
    if (calendarPopup() && opensCalendar(event)) {
        // The calendar opens at what the picker holds, so what was typed is taken first.
        takeTyped();
        showCalendar();
        event->accept();
        return;
    }
    SectionPicker<QDateEdit>::keyPressEvent(event);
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
    if (QSpinBox* year = yearField())
        year->installEventFilter(this);
}

QSpinBox* DateControl::yearField() const
{
    // The header's one spin box: the calendar shows it over the year while the user types one.
    return m_calendar ? m_calendar->findChild<QSpinBox*>() : nullptr;
}

void DateControl::takeTypedYear()
{
    QSpinBox* field = yearField();
    const QString typed = field->cleanText();
    if (typed.isEmpty())
        return;
    bool number = false;
    const int digits = typed.toInt(&number);
    int year = 0;
    if (number && typed.size() == 2)
        year = PickerReading::fullYear(digits, Platform::instance().now().date());
    else if (number && typed.size() == 4)
        year = digits;
    if (number && year == field->value())
        return;
    if (year >= minimumDate().year() && year <= maximumDate().year()) {
        field->setValue(year);
        return;
    }
    const int kept = field->value();
    field->setValue(kept);
    PickerReading::showNote(this, tr("„%1“ ist kein gültiges Jahr. Es bleibt %2.").arg(typed).arg(kept));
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
    QSpinBox* year = yearField();
    if (year && year->hasFocus() && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && !year->isAncestorOf(static_cast<QWidget*>(watched)))
        takeTypedYear();
    if (watched == year) {
        // The field's own reading falls back to the old year for anything but a full year
        // in range; the typed year is put in first, when Enter or leaving the field ends it.
        const bool enter = event->type() == QEvent::KeyPress
                           && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
                               || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        if (enter || event->type() == QEvent::FocusOut)
            takeTypedYear();
        // A press anywhere else ends the year too: the calendar watches the whole application
        // for it from the moment the field shows, so this watch starts after its own, when the
        // field gets the keys, and comes first.
        if (event->type() == QEvent::FocusIn)
            qApp->installEventFilter(this);
        else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
            qApp->removeEventFilter(this);
    } else if (watched == popup() && event->type() == QEvent::MouseButtonPress) {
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
    const QStyleOptionComboBox arrow = arrowOption(this);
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
