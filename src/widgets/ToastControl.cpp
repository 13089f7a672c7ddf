/*
 * Shows timed notes as child frames of a host widget and lays them out so that they avoid buttons,
 * caller-supplied areas and one another. TimedNotify builds a note, adds it to m_notes and calls
 * arrange, which places the whole list afresh from newest to oldest. A note ends by its timer, by
 * a click or by an identical note replacing it; close then removes it and arranges the rest.
 * Positions are all in the host's coordinates, and a resize of the host triggers a new
 * arrangement.
 */
#include "widgets/ToastControl.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kMargin = 10;
constexpr int kMinimumHeight = 60;
// Narrower than this, a note's words stand one to a line.
constexpr int kMinimumWidth = 150;
} // namespace

ToastControl::ToastControl(QObject* parent)
    : QObject(parent)
{
}

// For a main window with a central widget the notes lie over that widget, so menus, toolbars and
// the status bar stay outside their room. A parent that is not a widget gives null, and the
// callers then do nothing.
QWidget* ToastControl::host() const
{
    auto* widget = qobject_cast<QWidget*>(parent());
    if (auto* main = qobject_cast<QMainWindow*>(widget); main && main->centralWidget())
        return main->centralWidget();
    return widget;
}

QList<QFrame*> ToastControl::Notes() const
{
    // Builds a separate list, so callers can close notes while looping over it although closing
    // changes m_notes. Entries whose frame is already deleted are left out.
    QList<QFrame*> notes;
    for (const QPointer<QFrame>& note : m_notes) {
        if (note)
            notes << note;
    }
    return notes;
}

void ToastControl::TimedNotify(NotifyType type, const QString& title, const QString& message, bool allowVerticalGrow,
                               int seconds)
{
    QWidget* over = host();
    if (!over)
        return;
    // The list empties whenever the last note closes, so this can run many times on one host. Qt
    // keeps a filter object installed just once per watched object, so resizes are not handled
    // twice.
    if (m_notes.isEmpty())
        over->installEventFilter(this);

    QColor back = InformationColor;
    bool light = InformationLightForeground;
    switch (type) {
    case Warning:
        back = WarningColor;
        light = WarningLightForeground;
        break;
    case Error:
        back = ErrorColor;
        light = ErrorLightForeground;
        break;
    case Success:
        back = SuccessColor;
        light = SuccessLightForeground;
        break;
    case Information:
        break;
    }
    const QColor text = light ? QColor(Qt::white) : QColor(33, 33, 33);

    // The same note again (a button pressed again, an action failing again) replaces the
    // one on show rather than piling up over the window.
    for (QFrame* shown : Notes()) {
        auto* shownTitle = shown->findChild<QLabel*>(QStringLiteral("Title"));
        auto* shownMessage = shown->findChild<QLabel*>(QStringLiteral("Message"));
        if (shown->property("notifyType").toInt() == int(type) && shownTitle && shownTitle->text() == title
            && shownMessage && shownMessage->text() == message)
            close(shown);
    }

    auto* note = new QFrame(over);
    note->setObjectName(QStringLiteral("Toast"));
    // The type stored here and the object names of the two labels are what the search for an
    // identical note reads; renaming one means changing both places.
    note->setProperty("notifyType", int(type));
    note->setAutoFillBackground(true);
    note->setFrameShape(QFrame::StyledPanel);
    QPalette palette = note->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    note->setPalette(palette);

    auto* layout = new QVBoxLayout(note);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    auto* titleLabel = new QLabel(title, note);
    titleLabel->setObjectName(QStringLiteral("Title"));
    // Titles and messages often carry what the user typed: never read as markup.
    titleLabel->setTextFormat(Qt::PlainText);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    auto* messageLabel = new QLabel(message, note);
    messageLabel->setObjectName(QStringLiteral("Message"));
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(true);
    layout->addWidget(titleLabel);
    layout->addWidget(messageLabel);
    layout->addStretch();

    // Its width and height are set where it is placed; 0 spans the room.
    note->setProperty("wantedWidth", std::max(0, NotificationWidth));
    note->setProperty("grows", allowVerticalGrow);
    // Measured with the note's own font and frame.
    note->ensurePolished();
    titleLabel->ensurePolished();
    messageLabel->ensurePolished();
    note->installEventFilter(this);

    // As a child of the note the timer is destroyed with it, so the lambda cannot fire with a
    // deleted pointer.
    auto* expiry = new QTimer(note);
    expiry->setObjectName(QStringLiteral("Expiry"));
    expiry->setSingleShot(true);
    connect(expiry, &QTimer::timeout, this, [this, note] { close(note); });
    expiry->start(seconds * 1000);

    m_notes << note;
    // Placed before it is shown, so the note does not flash at the host's top-left corner first.
    arrange();
    note->show();
    note->raise();
}

void ToastControl::close(QFrame* note)
{
    discard(note);
    arrange();
}

void ToastControl::discard(QFrame* note)
{
    // Leaves the list at once, so the next arrange gives its space away, but deletion waits for
    // the event loop: this may be running inside the note's own timer signal or mouse event.
    m_notes.removeAll(note);
    note->hide();
    note->deleteLater();
}

QRect ToastControl::area() const
{
    QWidget* over = host();
    if (!over)
        return {};
    // Area is optional and is cut to the host's rectangle; if nothing is left of it, the whole
    // host is used.
    const QRect given = Area ? Area() & over->rect() : QRect();
    return given.isEmpty() ? over->rect() : given;
}

void ToastControl::Rearrange()
{
    arrange();
}

void ToastControl::CloseAll()
{
    // Uses discard rather than close, since arranging notes that are about to go as well would be
    // wasted work.
    for (QFrame* note : Notes())
        discard(note);
}

int ToastControl::heightAt(QFrame* note, int width)
{
    if (!note->property("grows").toBool() || !note->layout())
        return kMinimumHeight;
    // The word-wrapped message makes the height depend on the width, so the height must be asked
    // for again at each width tried.
    return std::max(kMinimumHeight, note->layout()->totalHeightForWidth(width));
}

QList<QRect> ToastControl::buttonsIn(const QRect& room) const
{
    QList<QRect> buttons;
    QWidget* over = host();
    for (QAbstractButton* button : over->findChildren<QAbstractButton*>()) {
        // Tested relative to the host, so a button on a hidden page blocks nothing, while one in a
        // host not yet shown still counts.
        if (!button->isVisibleTo(over))
            continue;
        const QRect place(button->mapTo(over, QPoint(0, 0)), button->size());
        if (place.intersects(room))
            buttons << place;
    }
    return buttons;
}

QRect ToastControl::cornerPlace(int width, int height, const QRect& room) const
{
    // QRect::right() is the last pixel inside, hence the + 1. With a room from x 10 to 789, a note
    // 300 wide starts at 790 - 300 = 490. Placement 3 and above sits at the top, lower values at
    // the bottom.
    int x = room.right() + 1 - width; // right
    if (Placement == 1 || Placement == 4)
        x = room.left();
    else if (Placement == 2 || Placement == 5)
        x = room.left() + (room.width() - width) / 2;
    const int y = Placement >= 3 ? room.top() : room.bottom() + 1 - height;
    return QRect(x, y, width, height);
}

QRect ToastControl::freePlace(QFrame* note, int wanted, const QRect& room, const QList<QRect>& blocked) const
{
    // The wanted width first, then the free columns between the edges of the room and of
    // what is kept clear, widest first.
    QList<int> widths{wanted};
    QList<int> lefts{room.left()};
    QList<int> rights{room.right() + 1};
    for (const QRect& r : blocked) {
        lefts << r.right() + 1 + kMargin;
        rights << r.left() - kMargin;
    }
    for (int left : std::as_const(lefts)) {
        for (int right : std::as_const(rights)) {
            // With a room from x 10 to 789 and a button from 600 to 699, the free columns run from
            // 10 to 590 and from 710 to 790. Wanting 780 adds 580 and drops 80 as too narrow. A
            // wanted width larger than the room gets the room's own width here.
            if (right - left >= kMinimumWidth && right - left < wanted)
                widths << right - left;
        }
    }
    // Sorting skips the first entry so the wanted width is still tried first, and it brings equal
    // widths together, which std::unique needs.
    std::sort(widths.begin() + 1, widths.end(), std::greater<int>());
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());

    for (int width : std::as_const(widths)) {
        const int height = heightAt(note, width);
        const QRect corner = cornerPlace(width, height, room);
        // Places that touch the room's edges, the corner or the margin around something
        // kept clear.
        QList<int> xs{corner.x(), room.left(), room.right() + 1 - width};
        QList<int> ys{corner.y(), room.top(), room.bottom() + 1 - height};
        for (const QRect& r : blocked) {
            xs << r.left() - kMargin - width << r.right() + 1 + kMargin;
            ys << r.top() - kMargin - height << r.bottom() + 1 + kMargin;
        }
        QRect best;
        int bestDistance = 0;
        for (int x : std::as_const(xs)) {
            for (int y : std::as_const(ys)) {
                const QRect place(x, y, width, height);
                if (!room.contains(place))
                    continue;
                // The grown rectangle enforces the gap. Left of something at x 600, a note 300
                // wide starts at 290 and ends at 589; grown by 10 it ends at 599 and just misses.
                const QRect withMargin = place.adjusted(-kMargin, -kMargin, kMargin, kMargin);
                if (std::any_of(blocked.begin(), blocked.end(),
                                [&](const QRect& r) { return r.intersects(withMargin); }))
                    continue;
                // Steps across plus steps down from the corner; on a tie the place found first
                // stays. Any place at this width wins over a narrower one nearer the corner.
                const int distance = std::abs(x - corner.x()) + std::abs(y - corner.y());
                if (best.isNull() || distance < bestDistance) {
                    best = place;
                    bestDistance = distance;
                }
            }
        }
        if (!best.isNull())
            return best;
    }
    return {};
}

void ToastControl::arrange()
{
    QWidget* over = host();
    if (!over)
        return;
    const QRect room = area().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (room.isEmpty())
        return;
    QList<QRect> keptClear = buttonsIn(room);
    // Buttons come first in keptClear, and this count marks where they end, so the click test
    // below looks at them and not at the KeepClear areas.
    const int buttons = int(keptClear.size());
    if (KeepClear) {
        for (const QRect& r : KeepClear()) {
            if (r.intersects(room))
                keptClear << r;
        }
    }
    // The newest note sits nearest to the corner; older ones move away from it.
    QList<QRect> notes;
    for (auto it = m_notes.crbegin(); it != m_notes.crend(); ++it) {
        QFrame* note = *it;
        if (!note)
            continue;
        const int wanted = note->property("wantedWidth").toInt() > 0 ? note->property("wantedWidth").toInt()
                                                                     : room.width();
        QRect place = freePlace(note, wanted, room, keptClear + notes);
        bool coversSomething = false;
        if (place.isNull()) {
            // No room beside what is kept clear: clear of the other notes at least.
            coversSomething = true;
            place = freePlace(note, wanted, room, notes);
            // Last resort: the corner itself, even on top of other notes, so a note is always
            // given a place.
            if (place.isNull())
                place = cornerPlace(wanted, heightAt(note, wanted), room);
        }
        note->setGeometry(place);
        // A note over a button never takes the click meant for it.
        const bool overButton = coversSomething
                                && std::any_of(keptClear.begin(), keptClear.begin() + buttons,
                                               [&](const QRect& r) { return r.intersects(place); });
        // Set on every pass, so a note that later moves off the button takes clicks again. While
        // it lets them through, a click cannot close it and its timer has to.
        note->setAttribute(Qt::WA_TransparentForMouseEvents, overButton);
        notes << place;
    }
}

bool ToastControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == host())
        arrange();
    else if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* note = qobject_cast<QFrame*>(watched); note && m_notes.contains(note))
            close(note);
    }
    // Nothing is consumed: the host still handles its resize, and the released note, whose
    // deletion is deferred, still receives its event.
    return false;
}
