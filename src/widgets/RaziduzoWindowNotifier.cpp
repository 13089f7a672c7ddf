/*
 * Runs the life of notification cards stacked at an edge of a window. Add lists a record and
 * starts the slide in; showComplete then starts the display and countdown timers; onTimer, reached
 * by timeout or by closing, starts the slide out; hideComplete reports the card hidden and
 * destroyNote frees what belongs to it. The records in notes are the shared state, and timers and
 * animators are matched to them by pointer, so a late callback whose record has gone does nothing.
 * positionNotes restacks the cards whenever one comes, settles or goes, and leaves a moving card's
 * slide direction to its animator.
 */
#include "widgets/RaziduzoWindowNotifier.h"

#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/Platform.h"
#include "widgets/RaziduzoNote.h"

int RaziduzoWindowNotifier::mNotificationCount = 0;

namespace {
// The countdown is a slim line inside the card, clear of its border and its colour bar, so
// it leaves the card's text readable.
constexpr int BarGap = 3;
constexpr int BarHeight = 3;

// The countdown, drawn in the card's own colour: a faint track and the time still left.
class CountdownBar : public QProgressBar
{
public:
    // The card is the parent, so the bar is deleted with it. Mouse events pass through the bar to
    // the card beneath.
    explicit CountdownBar(RaziduzoNote* card)
        : QProgressBar(card)
        , m_card(card)
    {
        setTextVisible(false);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Replaces the stock painting entirely. The filled length follows the value's share of the
    // range: 40 of 0..100 on a bar 200 wide fills 80. An empty range draws the track alone.
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        const QColor ink = m_card ? m_card->AccentColor() : palette().color(QPalette::Highlight);
        QColor track = ink;
        track.setAlphaF(0.2);
        const QRectF whole(0, 0, width(), height());
        const double radius = height() / 2.0;
        g.setPen(Qt::NoPen);
        g.setBrush(track);
        g.drawRoundedRect(whole, radius, radius);
        const int span = maximum() - minimum();
        const double share = span > 0 ? double(value() - minimum()) / span : 0.0;
        if (share > 0) {
            g.setBrush(ink);
            g.drawRoundedRect(QRectF(0, 0, width() * share, height()), radius, radius);
        }
    }

private:
    QPointer<RaziduzoNote> m_card;
};
} // namespace

RaziduzoWindowNotifier::RaziduzoWindowNotifier(QWidget* window)
    : QObject(window)
{
}

RaziduzoWindowNotifier::~RaziduzoWindowNotifier()
{
    // A slide that is still running holds itself alive; it is told to let go, or it would
    // outlive its notifier.
    for (const NoteRecordPtr& record : std::as_const(notes)) {
        if (record->a)
            record->a->Destructor();
    }
}

// Null when the parent is not a widget, which is why callers test the result.
QWidget* RaziduzoWindowNotifier::window() const
{
    return qobject_cast<QWidget*>(parent());
}

// ---------------------------------------------------------------- properties

void RaziduzoWindowNotifier::setPosition(int position)
{
    // Any other value would stack the cards above the window, out of sight.
    if (position < TopLeft || position > BottomRight)
        return;
    mPosition = position;
    positionNotes();
}

int RaziduzoWindowNotifier::NotificationCount()
{
    return mNotificationCount;
}

void RaziduzoWindowNotifier::setNotificationCount(int count)
{
    // Taking one from 0 leaves 0.
    mNotificationCount = count < 0 ? 0 : count;
    updateNotificationBadge(mNotificationCount);
}

void RaziduzoWindowNotifier::updateNotificationBadge(int) {}

// ---------------------------------------------------------------- list

int RaziduzoWindowNotifier::IndexOf(const RaziduzoNote* card) const
{
    for (int i = 0; i < notes.size(); ++i) {
        if (notes[i]->n == card)
            return i;
    }
    return -1;
}

// Null for an index outside the list, and also for a record whose card was deleted elsewhere,
// since the QPointer has then cleared itself.
RaziduzoNote* RaziduzoWindowNotifier::NoteAt(int index) const
{
    if (index < 0 || index > LastIndex())
        return nullptr;
    return notes[index]->n;
}

RaziduzoWindowNotifier::NoteRecordPtr RaziduzoWindowNotifier::findTarget(const RaziduzoNote* card) const
{
    for (const NoteRecordPtr& r : notes) {
        // Without the test on card, a null argument would match a record whose card has been
        // deleted. The other lookups guard against null in the same way.
        if (card && r->n == card)
            return r;
    }
    return nullptr;
}

RaziduzoWindowNotifier::NoteRecordPtr RaziduzoWindowNotifier::findTargetByAnimator(
    const RaziduzoAnimatorControl* animator) const
{
    for (const NoteRecordPtr& r : notes) {
        if (animator && r->a.get() == animator)
            return r;
    }
    return nullptr;
}

RaziduzoWindowNotifier::NoteRecordPtr RaziduzoWindowNotifier::findTargetByProgressTimer(const QTimer* timer) const
{
    for (const NoteRecordPtr& r : notes) {
        if (timer && r->pt == timer)
            return r;
    }
    return nullptr;
}

RaziduzoWindowNotifier::NoteRecordPtr RaziduzoWindowNotifier::findTargetByTimer(const QTimer* timer) const
{
    for (const NoteRecordPtr& r : notes) {
        if (timer && r->t == timer)
            return r;
    }
    return nullptr;
}

// ---------------------------------------------------------------- placement

void RaziduzoWindowNotifier::placeBar(const NoteRecord& record)
{
    // Cards without a display time have no bar.
    if (!record.n || !record.p)
        return;
    const RaziduzoNote& card = *record.n;
    const int border = std::max(card.BorderSize(), 0);
    const int colourBar = std::max(card.BarSize(), 0);
    // The result is in the card's own coordinates. A 300 by 80 card with border 1 and a left
    // colour bar of 5 gives left 9, right 296 and bottom 76, so the countdown sits at y 73 and is
    // 287 wide.
    int left = border + BarGap;
    int right = card.width() - border - BarGap;
    int bottom = card.height() - border - BarGap;
    switch (card.Style()) {
    case RaziduzoNote::BarLeft:
        left += colourBar;
        break;
    case RaziduzoNote::BarRight:
        right -= colourBar;
        break;
    case RaziduzoNote::BarBottom:
        bottom -= colourBar;
        break;
    default:
        break;
    }
    // A card too narrow for its margins gets a bar of width 0 instead of a negative one.
    record.p->setGeometry(left, bottom - BarHeight, std::max(right - left, 0), BarHeight);
}

void RaziduzoWindowNotifier::Resize()
{
    positionNotes();
}

void RaziduzoWindowNotifier::positionNotes()
{
    QWidget* win = window();
    if (notes.isEmpty() || !win)
        return;
    const int M = Margin;
    const int WW = win->width();
    const int WH = win->height();
    const bool bottomStack = mPosition >= BottomLeft && mPosition <= BottomRight;
    const bool centred = mPosition == TopCenter || mPosition == BottomCenter;

    // The stack's full height, one margin per card. Oldest first, cards of 80 and 60 with margin
    // 10 make 160. At the top y starts at 170 and the cards land at 80 and 10; at the bottom of a
    // 600 high window they land at 440 and 530, ending 10 above the edge.
    int extent = 0;
    for (const NoteRecordPtr& r : notes) {
        if (r->n)
            extent += r->n->height() + M;
    }
    int y = 0;
    if (mPosition >= TopLeft && mPosition <= TopRight)
        y = M + extent;
    else if (bottomStack)
        y = WH - extent;

    // The newest card lies nearest the edge; older ones further in.
    const QList<NoteRecordPtr> records = notes;
    // Works on a copy of the list, because moving a card can run event code that changes notes.
    for (const NoteRecordPtr& r : records) {
        RaziduzoNote* card = r->n;
        if (!card)
            continue;
        const int W = card->width();
        const int H = card->height();
        // Top stacks step up before placing a card, bottom stacks step down after it; both
        // therefore run from the oldest card to the newest.
        if (!bottomStack)
            y -= H + M;
        const bool sliding = r->isAnimating;
        // A sliding card in a centre position is moved up or down by its slide.
        if (!(sliding && centred)) {
            card->move(card->x(), y);
            if (!centred)
                r->startTop = y;
        }
        if (bottomStack)
            y += H + M;
        // Only a resting card gets its x set, as a moving one would jump to the end of its slide.
        // The start fields are refreshed too, because onTimer slides the card out to them: at the
        // top right of a 1000 wide window, a 300 wide card rests at 690 and leaves to 1300.
        if (!sliding) {
            switch (mPosition) {
            case TopLeft:
            case BottomLeft:
                card->move(M, card->y());
                r->startLeft = -W;
                r->startTop = card->y();
                break;
            case TopCenter:
                card->move(int((WW - W) / 2.0), card->y());
                r->startLeft = card->x();
                r->startTop = -H;
                break;
            case BottomCenter:
                card->move(int((WW - W) / 2.0), card->y());
                r->startLeft = card->x();
                r->startTop = WH + H;
                break;
            case TopRight:
            case BottomRight:
                card->move(WW - W - M, card->y());
                r->startLeft = WW + W;
                r->startTop = card->y();
                break;
            default:
                break;
            }
        }
        placeBar(*r);
    }
    win->update();
}

// ---------------------------------------------------------------- adding

RaziduzoAnimatorControl::AnimationProgress RaziduzoWindowNotifier::progressCallback()
{
    // The callback may outlive the notifier, so it holds a QPointer and does nothing once that is
    // null.
    return [self = QPointer<RaziduzoWindowNotifier>(this)](RaziduzoAnimatorControl& animator,
                                                           const RaziduzoAnimatorOperationPtr&, double) {
        if (RaziduzoWindowNotifier* notifier = self.data())
            notifier->onAnimationProgress(animator);
    };
}

// One builder serves both ends of a card's stay: showComplete after the slide in, hideComplete
// after the slide out.
RaziduzoAnimatorControl::AnimationComplete RaziduzoWindowNotifier::completeCallback(
    void (RaziduzoWindowNotifier::*handler)(RaziduzoAnimatorControl&))
{
    return [self = QPointer<RaziduzoWindowNotifier>(this), handler](RaziduzoAnimatorControl& animator) {
        // A handler may replace this very callback; nothing of it is read after the call.
        RaziduzoWindowNotifier* notifier = self.data();
        const auto call = handler;
        if (notifier)
            (notifier->*call)(animator);
    };
}

void RaziduzoWindowNotifier::Add(RaziduzoNote* card, int displayTime)
{
    QWidget* win = window();
    if (!card || !win)
        return;

    connect(card, &RaziduzoNote::Click, this, [this, card](int x, int y) { onClick(card, x, y); });
    // The answer goes back through a reference, so the slot has to run directly, while the card is
    // still waiting in its signal.
    connect(card, &RaziduzoNote::CloseClick, this, [this, card](bool& handled) { handled = onCloseClick(card); });
    connect(card, &RaziduzoNote::ButtonPressed, this, [this, card] { onButtonPress(card); });

    auto record = std::make_shared<NoteRecord>();
    record->n = card;
    record->a = std::make_shared<RaziduzoAnimatorControl>(card);
    // Started in showComplete and not here, so the slide does not eat into the display time. Cards
    // that stay until closed get this timer as well: onCloseClick uses it to find their record.
    auto* hideTimer = new QTimer(this);
    hideTimer->setSingleShot(true);
    hideTimer->setInterval(std::max(displayTime, 0));
    connect(hideTimer, &QTimer::timeout, this, [this, hideTimer] { onTimer(hideTimer); });
    record->t = hideTimer;
    record->v = displayTime;

    // Sizes never assigned become 12 points.
    card->setTitleSize(card->TitleSize());
    card->setContentSize(card->ContentSize());

    // setParent hides the card and resets its position, so moving and showing must come after it.
    // The window now owns the card.
    if (card->parentWidget() != win)
        card->setParent(win);
    const int M = Margin;
    const int W = card->width();
    const int H = card->height();
    const int WW = win->width();
    const int WH = win->height();
    // -1 means that this axis does not move: corner positions slide sideways, centre positions up
    // or down. The card starts just outside the window, so at the top right of a 1000 wide window
    // a 300 wide card goes from 1000 to 690.
    int targetLeft = -1;
    int targetTop = -1;
    switch (mPosition) {
    case TopLeft:
        card->move(-W, M);
        targetLeft = M;
        break;
    case TopCenter:
        card->move(int((WW - W) / 2.0), -H);
        targetTop = M;
        break;
    case TopRight:
        card->move(WW, M);
        targetLeft = WW - W - M;
        break;
    case BottomLeft:
        card->move(-W, WH - H - M);
        targetLeft = M;
        break;
    case BottomCenter:
        card->move(int((WW - W) / 2.0), WH);
        targetTop = WH - H - M;
        break;
    case BottomRight:
        card->move(WW, WH - H - M);
        targetLeft = WW - W - M;
        break;
    default:
        break;
    }
    record->startLeft = card->x();
    record->startTop = card->y();
    card->show();
    card->raise();
    card->setFocus();

    if (displayTime > 0) {
        auto* bar = new CountdownBar(card);
        bar->setRange(0, 100);
        // Stays full during the slide in; the timer that runs it down starts in showComplete.
        bar->setValue(100);
        record->p = bar;
        placeBar(*record);
        bar->show();
        auto* progressTimer = new QTimer(this);
        // The interval is at least 10 ms: a display time of 5000 gives 0.083 and is raised to 10.
        progressTimer->setInterval(int(std::max(displayTime / 1000.0 / 60.0, 10.0)));
        connect(progressTimer, &QTimer::timeout, this, [this, progressTimer] { onProgressTimer(progressTimer); });
        record->pt = progressTimer;
    }

    // The record must be listed before the slide plays, because the callbacks find it through
    // notes. isAnimating must be set before positionNotes runs, or the card would be put at its
    // resting place at once.
    notes.append(record);
    record->isAnimating = true;
    record->a
        ->Move(targetLeft == -1 ? card->x() : targetLeft, targetTop == -1 ? card->y() : targetTop, AnimationTime,
               Easing)
        .OnProgress(progressCallback())
        .OnComplete(completeCallback(&RaziduzoWindowNotifier::showComplete))
        .Play(true);
    // Makes room for the new card by shifting those already listed.
    positionNotes();
    if (ShowCountInDock)
        setNotificationCount(NotificationCount() + 1);
}

// ---------------------------------------------------------------- slides and timers

void RaziduzoWindowNotifier::onAnimationProgress(RaziduzoAnimatorControl& animator)
{
    if (const NoteRecordPtr record = findTargetByAnimator(&animator))
        placeBar(*record);
    if (QWidget* win = window())
        win->update();
}

void RaziduzoWindowNotifier::showComplete(RaziduzoAnimatorControl& animator)
{
    // Holding the shared pointer keeps the record alive even if a slot of NoteShown takes it off
    // the list.
    const NoteRecordPtr record = findTarget(qobject_cast<RaziduzoNote*>(animator.Target.data()));
    if (!record)
        return;
    record->isAnimating = false;
    emit NoteShown(this, record->n);
    if (record->pt) {
        // The start time is taken before the first tick, which measures from it.
        record->progressStart = Platform::instance().microseconds();
        record->pt->start();
    }
    // A display time of 0 or less never starts the timer, so the card waits to be closed.
    if (record->v > 0 && record->t)
        record->t->start();
    // The card no longer counts as sliding, so this call settles its x and works out where it will
    // leave to.
    positionNotes();
}

void RaziduzoWindowNotifier::onProgressTimer(QTimer* timer)
{
    const NoteRecordPtr record = findTargetByProgressTimer(timer);
    if (!record || record->v <= 0 || !record->p)
        return;
    const double now = Platform::instance().microseconds();
    // Without a start time the share is 0 and the bar stays full.
    const double start = record->progressStart.value_or(now);
    // Microseconds become milliseconds, then percent: 2,000,000 of a 5000 ms display is 40,
    // leaving the bar at 60. Ticks go on during the slide out, where the clamp holds the bar at 0
    // once the time is up.
    const double share = (now - start) / 1000.0 / double(record->v) * 100.0;
    // The bar runs down from full to empty over the display time.
    record->p->setValue(int(std::clamp(100.0 - share, 0.0, 100.0)));
}

void RaziduzoWindowNotifier::onTimer(QTimer* timer)
{
    const NoteRecordPtr record = findTargetByTimer(timer);
    if (!record || !record->a)
        return;
    // Keeps positionNotes from pulling the card back to its resting x while it leaves.
    record->isAnimating = true;
    record->a->Move(record->startLeft, record->startTop, AnimationTime, Easing)
        .OnProgress(progressCallback())
        .OnComplete(completeCallback(&RaziduzoWindowNotifier::hideComplete))
        .Play(true);
}

bool RaziduzoWindowNotifier::onCloseClick(RaziduzoNote* card)
{
    const NoteRecordPtr record = findTarget(card);
    // The timer is stopped first so that a later timeout does not start the slide out again. An
    // unlisted card is left where it is, though the answer is still true.
    if (record && record->t) {
        record->t->stop();
        onTimer(record->t);
    }
    // The notifier slides the card out; the card never rolls itself up.
    return true;
}

void RaziduzoWindowNotifier::hideComplete(RaziduzoAnimatorControl& animator)
{
    // Looked up by animator and not by card, so the record is found even if the card has been
    // deleted in the meantime.
    const NoteRecordPtr record = findTargetByAnimator(&animator);
    if (!record)
        return;
    record->isAnimating = false;
    // Sent while the card still exists and its record is still listed, so slots can use both.
    emit NoteHidden(this, record->n);
    // Handlers may have added or removed cards: the record leaves by identity, not by
    // the index it had before the event.
    notes.removeOne(record);
    destroyNote(record);
    if (ShowCountInDock)
        setNotificationCount(NotificationCount() - 1);
}

void RaziduzoWindowNotifier::destroyNote(const NoteRecordPtr& record)
{
    if (!record)
        return;
    if (record->n) {
        // Hidden at once, because deleteLater acts only when control returns to the event loop.
        // Deferred deletion also lets code of the card that is still running finish first.
        record->n->hide();
        record->n->deleteLater();
    }
    if (record->t) {
        // Cuts the timer off from the notifier, as the object itself lives on until the event loop
        // deletes it.
        disconnect(record->t, nullptr, this, nullptr);
        record->t->stop();
        record->t->deleteLater();
    }
    if (record->pt) {
        disconnect(record->pt, nullptr, this, nullptr);
        record->pt->stop();
        record->pt->deleteLater();
    }
    if (record->a) {
        // Usually called from the slide's own completion callback: the animator is stopped
        // now and torn down once that callback has returned.
        record->a->Stop();
        // The lambda's own copy of the shared pointer keeps the animator alive past the reset
        // below.
        QMetaObject::invokeMethod(
            this, [animator = record->a] { animator->Destructor(); }, Qt::QueuedConnection);
        record->a.reset();
    }
    if (record->p)
        record->p->deleteLater();
    // hideComplete has already taken the record off, in which case nothing is found here.
    // Restacking then closes the gap.
    notes.removeOne(record);
    positionNotes();
}

// ---------------------------------------------------------------- card reports and removal

void RaziduzoWindowNotifier::onButtonPress(RaziduzoNote* card)
{
    emit NoteButtonPressed(this, card);
}

void RaziduzoWindowNotifier::onClick(RaziduzoNote* card, int, int)
{
    emit NotePressed(this, card);
}

void RaziduzoWindowNotifier::Remove(RaziduzoNote* card)
{
    if (card)
        onCloseClick(card);
}

void RaziduzoWindowNotifier::RemoveAll()
{
    // Closing a card only starts its slide, and the record leaves the list in hideComplete, so the
    // indexes are not shifted by onCloseClick itself.
    const int last = LastIndex();
    for (int i = 0; i <= last; ++i) {
        if (RaziduzoNote* card = NoteAt(i))
            onCloseClick(card);
    }
}

void RaziduzoWindowNotifier::RemoveAt(int index)
{
    // An index outside the list is ignored. Index 0 is the oldest card, as Add appends.
    if (index < 0 || index > LastIndex())
        return;
    if (RaziduzoNote* card = NoteAt(index))
        Remove(card);
}
