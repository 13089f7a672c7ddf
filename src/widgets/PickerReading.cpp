#include "widgets/PickerReading.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {

const QString NoteName = QStringLiteral("pickerNote");
constexpr int NoteMilliseconds = 8000;
// Room left between a note and the controls around it.
constexpr int NoteGap = 2;
// Widths a note narrows to, in more lines, where its one line finds no free room.
constexpr int NoteNarrow = 220;
constexpr int NoteNarrowest = 150;

} // namespace

int PickerReading::fullYear(int twoDigits, const QDate& today)
{
    const int first = today.year() - 80;
    // The one year from `first` on whose last two digits are `twoDigits`.
    const int offset = ((twoDigits - first) % 100 + 100) % 100;
    return first + offset;
}

QStringList PickerReading::digitGroups(const QString& text)
{
    QStringList groups;
    QString group;
    for (const QChar c : text) {
        if (c.isDigit()) {
            group += c;
        } else {
            groups.append(group);
            group.clear();
        }
    }
    groups.append(group);
    return groups;
}

int PickerReading::fullWidth(QDateTimeEdit::Section section)
{
    return section == QDateTimeEdit::YearSection ? 4 : 2;
}

PickerReading::Result PickerReading::read(const QList<QDateTimeEdit::Section>& sections, const QStringList& groups,
                                          const QStringList& separators, const QDateTime& current,
                                          const QDateTime& minimum, const QDateTime& maximum, const QString& kept,
                                          const QDate& today)
{
    bool hasDate = false;
    for (const QDateTimeEdit::Section section : sections)
        hasDate = hasDate || (section & QDateTimeEdit::DateSections_Mask);
    QString typed;
    for (int i = 0; i < groups.size(); ++i)
        typed += (i > 0 ? separators.value(i - 1) : QString()) + groups.at(i);
    const Result refused{QDateTime(), hasDate ? tr("„%1“ ist kein gültiges Datum. Es bleibt der %2.").arg(typed, kept)
                                              : tr("„%1“ ist keine gültige Uhrzeit. Es bleibt %2.").arg(typed, kept)};
    if (groups.size() != sections.size())
        return refused;
    const QDate date = current.date();
    const QTime time = current.time();
    int year = date.year(), month = date.month(), day = date.day();
    int hour = time.hour(), minute = time.minute(), second = time.second();
    for (int i = 0; i < groups.size(); ++i) {
        const QString& group = groups.at(i);
        const QDateTimeEdit::Section section = sections.at(i);
        const bool isYear = section == QDateTimeEdit::YearSection;
        // "199" or "9" is no year anyone means; a day, month or time part may lack its zero.
        const bool fits = isYear ? (group.size() == 2 || group.size() == 4) : (group.size() == 1 || group.size() == 2);
        if (!fits)
            return refused;
        const int value = group.toInt();
        switch (section) {
        case QDateTimeEdit::YearSection:
            year = group.size() == 2 ? fullYear(value, today) : value;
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
            return refused; // a part this reading does not know
        }
    }
    const QDate newDate(year, month, day);
    const QTime newTime(hour, minute, second);
    if (!newDate.isValid() || !newTime.isValid())
        return refused;
    const QDateTime value(newDate, newTime);
    if (value < minimum || value > maximum)
        return refused;
    return {value, QString()};
}

namespace {

// What a note keeps uncovered, in the window's coordinates: every control shown, that is
// whatever the user reads, types into or clicks, but not the pages and panels that merely
// hold other controls, nor what holds the picker.
QList<QRect> controlsAround(QWidget* window, const QWidget* picker, const QWidget* note)
{
    QList<QRect> places;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget == note || note->isAncestorOf(widget) || widget->isWindow() || !widget->isVisibleTo(window)
            || widget->isAncestorOf(picker))
            continue;
        bool holdsShown = false;
        for (QObject* child : widget->children()) {
            auto* shown = qobject_cast<QWidget*>(child);
            if (shown && !shown->isWindow() && shown->isVisibleTo(window)) {
                holdsShown = true;
                break;
            }
        }
        const bool control = !holdsShown || widget->focusPolicy() != Qt::NoFocus
                             || qobject_cast<QAbstractButton*>(widget);
        if (!control)
            continue;
        // What shows of it: a part that scrolls cuts it off.
        QRect shows(widget->mapTo(window, QPoint(0, 0)), widget->size());
        for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
            shows &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
        if (!shows.isEmpty())
            places << shows;
    }
    return places;
}

// The free place of `size` nearest below the picker: inside the window, a gap away from every
// control. Tried beside the picker and the controls' edges; an empty rectangle when there is
// none.
QRect freePlace(const QSize& size, const QRect& picker, const QRect& window, const QList<QRect>& controls)
{
    QList<int> xs{picker.left(), picker.right() + 1 - size.width(), window.left(), window.right() + 1 - size.width()};
    QList<int> ys{picker.bottom() + 1 + NoteGap, picker.top() - NoteGap - size.height()};
    for (const QRect& r : controls) {
        xs << r.left() - NoteGap - size.width() << r.right() + 1 + NoteGap;
        ys << r.top() - NoteGap - size.height() << r.bottom() + 1 + NoteGap;
    }
    const QPoint wanted(picker.left(), picker.bottom() + 1 + NoteGap);
    QRect best;
    int bestDistance = 0;
    for (const int x : std::as_const(xs)) {
        for (const int y : std::as_const(ys)) {
            const QRect place(QPoint(x, y), size);
            const int distance = std::abs(x - wanted.x()) + std::abs(y - wanted.y());
            if ((!best.isNull() && distance >= bestDistance) || !window.contains(place))
                continue;
            const QRect withGap = place.adjusted(-NoteGap, -NoteGap, NoteGap, NoteGap);
            if (withGap.intersects(picker)
                || std::any_of(controls.begin(), controls.end(), [&](const QRect& r) { return r.intersects(withGap); }))
                continue;
            best = place;
            bestDistance = distance;
        }
    }
    return best;
}

// Keeps a picker's note: a label on the picker's window, where it lies over nothing the user
// needs and lets every click through. It follows the picker when the window's layout moves
// it, and goes when the picker's value changes or the picker goes.
class NoteKeeper : public QObject
{
public:
    explicit NoteKeeper(QWidget* picker)
        : QObject(picker)
        , m_picker(picker)
    {
        setObjectName(NoteName);
        picker->installEventFilter(this);
        if (auto* edit = qobject_cast<QDateTimeEdit*>(picker)) {
            // A value set by the wheel, the arrows, the calendar or the program makes the note
            // stale; Enter that only confirms the value shown again keeps it.
            connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
                if (value != m_spokenOf)
                    hide();
            });
        }
        m_timer.setSingleShot(true);
        m_timer.setInterval(NoteMilliseconds);
        connect(&m_timer, &QTimer::timeout, this, &NoteKeeper::hide);
    }

    ~NoteKeeper() override { delete m_label; }

    QLabel* label() const { return m_label; }

    void show(const QString& text)
    {
        QWidget* window = m_picker->window();
        if (m_label && m_label->parentWidget() != window) {
            delete m_label;
            m_window = nullptr;
        }
        if (!m_label) {
            m_label = new QLabel(window);
            m_label->setObjectName(NoteName);
            m_label->setForegroundRole(QPalette::ToolTipText);
            m_label->setBackgroundRole(QPalette::ToolTipBase);
            m_label->setAutoFillBackground(true);
            m_label->setFrameShape(QFrame::Box);
            m_label->setMargin(3);
            m_label->setTextFormat(Qt::PlainText);
            m_label->setFocusPolicy(Qt::NoFocus);
            // Said, never clicked: a click where the note lies reaches what lies below.
            m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_label->hide();
        }
        if (m_window != window) {
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = window;
            window->installEventFilter(this);
        }
        if (auto* edit = qobject_cast<QDateTimeEdit*>(m_picker))
            m_spokenOf = edit->dateTime();
        m_label->setText(text);
        place();
        m_label->show();
        m_label->raise();
        m_timer.start();
    }

    void hide()
    {
        m_timer.stop();
        if (m_label)
            m_label->hide();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (m_label && m_label->isVisible() && !m_placing
            && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::LayoutRequest)) {
            // Once the window has moved its controls to their new places.
            m_placing = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_placing = false;
                    if (m_label && m_label->isVisible())
                        place();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Below the picker where that is free, else in the free room nearest to it; narrowed to
    // more lines where its one line finds no room.
    void place()
    {
        QWidget* window = m_label->parentWidget();
        const QRect picker(m_picker->mapTo(window, QPoint(0, 0)), m_picker->size());
        const QList<QRect> controls = controlsAround(window, m_picker, m_label);
        m_label->setWordWrap(false);
        QSize size = m_label->sizeHint();
        QRect place = freePlace(size, picker, window->rect(), controls);
        for (const int width : {NoteNarrow, NoteNarrowest}) {
            if (!place.isNull() || width >= size.width())
                break;
            m_label->setWordWrap(true);
            const QSize narrow(width, m_label->heightForWidth(width));
            place = freePlace(narrow, picker, window->rect(), controls);
            if (!place.isNull())
                size = narrow;
            else
                m_label->setWordWrap(false);
        }
        // A window with no free room at all: the note lies below the picker, and still takes
        // no click.
        if (place.isNull())
            place = QRect(QPoint(picker.left(), picker.bottom() + 1 + NoteGap), size);
        m_label->setGeometry(place);
    }

    QWidget* m_picker;
    QPointer<QWidget> m_window;
    QPointer<QLabel> m_label;
    QTimer m_timer;
    QDateTime m_spokenOf; // the value the note names
    bool m_placing = false;
};

NoteKeeper* keeper(const QWidget* picker)
{
    return dynamic_cast<NoteKeeper*>(picker->findChild<QObject*>(NoteName, Qt::FindDirectChildrenOnly));
}

} // namespace

QLabel* PickerReading::note(const QWidget* picker)
{
    NoteKeeper* found = keeper(picker);
    return found ? found->label() : nullptr;
}

void PickerReading::showNote(QWidget* picker, const QString& text)
{
    NoteKeeper* found = keeper(picker);
    if (!found)
        found = new NoteKeeper(picker);
    found->show(text);
}

void PickerReading::hideNote(QWidget* picker)
{
    if (NoteKeeper* found = keeper(picker))
        found->hide();
}
