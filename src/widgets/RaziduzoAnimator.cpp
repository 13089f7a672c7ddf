/*
 * Runs named value animations on a queue that keyframes divide into segments. Each timer tick
 * handles a keyframe at the head, then advances all operations in front of the first remaining
 * keyframe together, reporting their values through signals. An operation that ends leaves the
 * queue, and once a segment is empty its keyframe reaches the head and lets the next segment
 * begin. Cancelling and stopping just set flags, which the tick acts on. Handlers may change the
 * queue or destroy the animator while a tick runs, so the tick rechecks both.
 */
#include "widgets/RaziduzoAnimator.h"

#include <QTimer>

#include <cmath>
#include <iterator>

#include "platform/Platform.h"

namespace {
constexpr int TickMilliseconds = 10;

// Microseconds; the callers divide differences by 1000 to compare them with lengths and wait times
// in milliseconds.
double Clock()
{
    return Platform::instance().microseconds();
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The piecewise bounce of the Bounce curves. The breakpoints are rounded to four decimals,
// so neighbouring pieces meet only approximately; the curves are defined with them as is.
double Bounce(double u)
{
    // Each piece is a parabola of the same steepness, shifted to its own low point. For u = 0.5
    // the second piece gives 7.5625 * 0.0454 * 0.0454 + 0.75, about 0.766.
    constexpr double k = 7.5625;
    if (u < 0.3636)
        return k * u * u;
    if (u < 0.7272)
        return k * (u - 0.5454) * (u - 0.5454) + 0.75;
    if (u < 0.909)
        return k * (u - 0.8181) * (u - 0.8181) + 0.9375;
    // At u = 1 this gives about 1.00003 because of the rounding; the tick reports ValueEnd itself
    // at the end, so the surplus does not reach the final value.
    return k * (u - 0.9545) * (u - 0.9545) + 0.984375;
}

constexpr double HalfPi = 1.5707963267948966;
} // namespace

// clang-format off
const RaziduzoAnimator::CurveEntry RaziduzoAnimator::easingFunctions[31] = {
    {Linear, &RaziduzoAnimator::easeLinear},
    {QuadIn, &RaziduzoAnimator::easeQuadIn},
    {QuadOut, &RaziduzoAnimator::easeQuadOut},
    {QuadInOut, &RaziduzoAnimator::easeQuadInOut},
    {CubicIn, &RaziduzoAnimator::easeCubicIn},
    {CubicOut, &RaziduzoAnimator::easeCubicOut},
    {CubicInOut, &RaziduzoAnimator::easeCubicInOut},
    {QuartIn, &RaziduzoAnimator::easeQuartIn},
    {QuartOut, &RaziduzoAnimator::easeQuartOut},
    {QuartInOut, &RaziduzoAnimator::easeQuartInOut},
    {QuintIn, &RaziduzoAnimator::easeQuintIn},
    {QuintOut, &RaziduzoAnimator::easeQuintOut},
    {QuintInOut, &RaziduzoAnimator::easeQuintInOut},
    {SineIn, &RaziduzoAnimator::easeSineIn},
    {SineOut, &RaziduzoAnimator::easeSineOut},
    {SineInOut, &RaziduzoAnimator::easeSineInOut},
    {ExpoIn, &RaziduzoAnimator::easeExpoIn},
    {ExpoOut, &RaziduzoAnimator::easeExpoOut},
    {ExpoInOut, &RaziduzoAnimator::easeExpoInOut},
    {CircIn, &RaziduzoAnimator::easeCircIn},
    {CircOut, &RaziduzoAnimator::easeCircOut},
    {CircInOut, &RaziduzoAnimator::easeCircInOut},
    {ElasticIn, &RaziduzoAnimator::easeElasticIn},
    {ElasticOut, &RaziduzoAnimator::easeElasticOut},
    {ElasticInOut, &RaziduzoAnimator::easeElasticInOut},
    {BackIn, &RaziduzoAnimator::easeBackIn},
    {BackOut, &RaziduzoAnimator::easeBackOut},
    {BackInOut, &RaziduzoAnimator::easeBackInOut},
    {BounceIn, &RaziduzoAnimator::easeBounceIn},
    {BounceOut, &RaziduzoAnimator::easeBounceOut},
    {BounceInOut, &RaziduzoAnimator::easeBounceInOut},
};
// clang-format on

RaziduzoAnimator::RaziduzoAnimator(QObject* parent)
    : QObject(parent)
    , animTimer(new QTimer(this))
{
    // Each tick arms the next one when it is done, so slow handlers delay the ticks instead of
    // piling them up.
    animTimer->setSingleShot(true);
    animTimer->setInterval(TickMilliseconds);
    connect(animTimer, &QTimer::timeout, this, &RaziduzoAnimator::animTimer_Action);
}

// A tick that is still running holds its own share of the flag, sees it turn false and returns
// without touching a member.
RaziduzoAnimator::~RaziduzoAnimator()
{
    *alive = false;
    animTimer->stop();
    animQueue.clear();
}

RaziduzoAnimator::States RaziduzoAnimator::State() const
{
    return animTimer->isActive() ? Running : Stopped;
}

RaziduzoAnimator::EasingFunction RaziduzoAnimator::Easing(int easing)
{
    // The table is indexed by position, not searched by its first field, so each curve must stand
    // at the index equal to its enumeration value. Out of range gives null, which the tick
    // replaces with the linear curve.
    if (easing < 0 || easing >= int(std::size(easingFunctions)))
        return nullptr;
    return easingFunctions[easing].curve;
}

void RaziduzoAnimator::AddAnimation(const RaziduzoAnimatorOperationPtr& operation)
{
    if (!operation)
        return;
    // A match is an operation of the same name behind the last keyframe. It is replaced in place,
    // so a name occurs at most once per segment when queued this way, but may occur again in
    // another segment.
    const int d = animQueue_IndexOf(operation);
    if (d < 0) {
        animQueue.append(operation);
        return;
    }
    if (PreserveTimes) {
        const auto queued = std::static_pointer_cast<RaziduzoAnimatorOperation>(animQueue[d]);
        // A start time of 0 means not started, so nothing has elapsed. If the queued operation has
        // run for 120 ms and the new one has length 300, the new one is left with 180 and ends
        // when a 300 ms run begun at the old start would have.
        const double elapsed = queued->StartTime() == 0 ? 0.0 : (Clock() - queued->StartTime()) / 1000.0;
        operation->setLength(RaziduzoAnimatorOperation::WholeMilliseconds(operation->Length() - elapsed));
    }
    // No signal is emitted here for the replaced operation.
    animQueue[d] = operation;
}

void RaziduzoAnimator::AddKeyframe(const RaziduzoAnimatorKeyframePtr& keyframe)
{
    animQueue.append(keyframe ? keyframe : std::make_shared<RaziduzoAnimatorKeyframe>());
}

void RaziduzoAnimator::Cancel(const RaziduzoAnimatorOperationPtr& operation)
{
    // The operation stays queued until a tick reaches its segment; there it jumps to its end value
    // and completes like any other.
    if (operation)
        operation->Cancel = true;
}

void RaziduzoAnimator::Cancel(const QString& name, bool currentSegmentOnly)
{
    if (name.isEmpty())
        return;
    const int keyframe = animQueue_IndexOfKeyframe(QString());
    // For a queue of A, B, a keyframe and A again, the end is 2 with currentSegmentOnly, marking
    // the first A, and 4 without it, marking both.
    const int end = (currentSegmentOnly && keyframe >= 0) ? keyframe : int(animQueue.size());
    for (int i = 0; i < end; ++i) {
        if (auto op = std::dynamic_pointer_cast<RaziduzoAnimatorOperation>(animQueue[i]))
            if (SameName(op->Name, name))
                op->Cancel = true;
    }
}

void RaziduzoAnimator::NextKeyframe()
{
    for (const auto& entry : animQueue) {
        const auto op = std::dynamic_pointer_cast<RaziduzoAnimatorOperation>(entry);
        if (!op)
            break; // the first keyframe ends the current segment
        // The operations still finish through the tick, and a keyframe with a wait time still
        // waits.
        op->Cancel = true;
    }
}

RaziduzoAnimatorObjectPtr RaziduzoAnimator::Operation(int index) const
{
    if (index < 0 || index >= animQueue.size())
        return nullptr;
    return animQueue[index];
}

int RaziduzoAnimator::OperationCount(bool currentSegmentOnly) const
{
    const int keyframe = animQueue_IndexOfKeyframe(QString());
    if (currentSegmentOnly && keyframe > 0)
        return keyframe;
    return int(animQueue.size());
}

void RaziduzoAnimator::Play()
{
    animTimer->start(TickMilliseconds);
}

void RaziduzoAnimator::Stop()
{
    // The timer goes on: each operation the ticks reach ends at once with its end value, while
    // keyframes keep their wait. The flag stays set until a tick finds the queue empty.
    doCancel = true;
}

int RaziduzoAnimator::animQueue_IndexOf(const RaziduzoAnimatorOperationPtr& operation) const
{
    if (!operation)
        return -1;
    // Searching from the back finds the segment that new entries are appended to.
    for (int i = int(animQueue.size()) - 1; i >= 0; --i) {
        const auto op = std::dynamic_pointer_cast<RaziduzoAnimatorOperation>(animQueue[i]);
        if (!op)
            break; // only the tail behind the last keyframe is searched
        if (SameName(op->Name, operation->Name))
            return i;
    }
    return -1;
}

int RaziduzoAnimator::animQueue_IndexOfKeyframe(const QString& name) const
{
    for (int i = 0; i < animQueue.size(); ++i) {
        const auto keyframe = std::dynamic_pointer_cast<RaziduzoAnimatorKeyframe>(animQueue[i]);
        // An empty name matches the first keyframe whatever it is called, which is how the callers
        // here find the end of the current segment.
        if (keyframe && (name.isEmpty() || SameName(keyframe->Name, name)))
            return i;
    }
    return -1;
}

void RaziduzoAnimator::animTimer_Action()
{
    // A handler may destroy the timeline; after every event the tick checks that it still
    // exists before it touches a member again.
    const std::shared_ptr<bool> stillAlive = alive;
    // Looks the entry up by pointer, since a handler may have moved or removed it during the
    // signal.
    const auto removeEntry = [this](const RaziduzoAnimatorObjectPtr& entry) {
        const auto i = animQueue.indexOf(entry);
        if (i >= 0)
            animQueue.removeAt(i);
    };

    try {
        // 1. A keyframe at the head.
        if (!animQueue.isEmpty()) {
            if (auto keyframe = std::dynamic_pointer_cast<RaziduzoAnimatorKeyframe>(animQueue[0])) {
                // Without a wait the keyframe goes at once, and the operations behind it start in
                // this same tick.
                if (keyframe->WaitTime <= 0) {
                    emit AtKeyframe(keyframe);
                    if (!*stillAlive)
                        return;
                    removeEntry(keyframe);
                    keyframeStart = -1;
                } else if (keyframeStart == -1) {
                    emit AtKeyframe(keyframe);
                    if (!*stillAlive)
                        return;
                    // The wait counts from after the handlers have returned. keyframeStart is -1
                    // while no wait is running, so AtKeyframe is emitted once, on the first tick
                    // that sees the keyframe.
                    keyframeStart = Clock();
                } else if ((Clock() - keyframeStart) / 1000.0 >= keyframe->WaitTime) {
                    removeEntry(keyframe);
                    keyframeStart = -1;
                }
            }
        }

        // 2. The operations in front of the first keyframe, from the back to the head, so
        // that removing one keeps the positions of those not yet visited.
        const int keyframe = animQueue_IndexOfKeyframe(QString());
        int n = (keyframe >= 0 ? keyframe : int(animQueue.size())) - 1;
        for (; n >= 0; --n) {
            // A handler may have shortened the queue since n was set.
            if (n >= animQueue.size())
                continue;
            const auto op = std::dynamic_pointer_cast<RaziduzoAnimatorOperation>(animQueue[n]);
            if (!op)
                continue;
            // Stamped on the first tick that reaches the operation, so time spent queued behind a
            // keyframe does not count towards its length.
            if (op->StartTime() == 0)
                op->setStartTime(Clock());
            const double s = op->StartTime();
            const double length = op->Length();
            const double c = Clock();
            // 50 ms into a length of 200, t is 0.25; QuadIn from 0 to 100 then yields 6.25,
            // reported with a progress of 25 percent.
            const double t = ((c - s) / 1000.0) / length;

            if (!op->hasStarted) {
                op->hasStarted = true;
                emit AnimationStart(op);
                if (!*stillAlive)
                    return;
            }

            // A value outside the enumeration has no curve of its own; it moves linearly.
            const EasingFunction curve = Easing(op->Easing());
            const double value = (curve ? curve : &easeLinear)(op->ValueStart(), op->ValueEnd(), t);

            // t falls below 0 if the clock reads earlier than the start time; the operation then
            // ends rather than running outside its curve.
            const bool ended = value == op->ValueEnd() || t >= 1 || t < 0 || doCancel || op->Cancel;
            if (ended) {
                // The last report carries the exact end value, not the curve's. Ticks seldom land
                // on the end, so the percentage can exceed 100: 206 ms into 200 gives 103.
                emit AnimationProgress(op, 100.0 * t, op->ValueEnd());
                if (!*stillAlive)
                    return;
                // Removed before AnimationComplete, so a handler that adds an operation of the
                // same name queues a new one instead of replacing this one.
                removeEntry(op);
                emit AnimationComplete(op);
                if (!*stillAlive)
                    return;
            } else {
                emit AnimationProgress(op, 100.0 * t, value);
                if (!*stillAlive)
                    return;
            }
        }
    } catch (...) {
        // A failing handler ends this tick only; the timeline keeps running.
        if (!*stillAlive)
            return;
    }

    // 3. Re-arm or stop.
    if (animQueue.isEmpty()) {
        // Clearing the flag here lets operations added after a stop run normally.
        animTimer->stop();
        doCancel = false;
    } else {
        animTimer->start(TickMilliseconds);
    }
}

// --- curves ---------------------------------------------------------------------------

double RaziduzoAnimator::easeLinear(double s, double e, double t)
{
    // The curves share this form: s and e are the end values, t the elapsed share of the length
    // from 0 to 1.
    return s * (1 - t) + e * t;
}

double RaziduzoAnimator::easeQuadIn(double s, double e, double t)
{
    return s + (e - s) * (t * t);
}

double RaziduzoAnimator::easeQuadOut(double s, double e, double t)
{
    // Equals 1 - (1 - t) squared, QuadIn mirrored: t = 0.25 gives 0.4375 of the way.
    return s + (e - s) * (-t * (t - 2));
}

double RaziduzoAnimator::easeCubicIn(double s, double e, double t)
{
    return s + (e - s) * std::pow(t, 3);
}

double RaziduzoAnimator::easeCubicOut(double s, double e, double t)
{
    // t - 1 runs from -1 to 0, so the cube needs + 1, while the even power in QuartOut is
    // subtracted from 1.
    return s + (e - s) * (std::pow(t - 1, 3) + 1);
}

double RaziduzoAnimator::easeQuartIn(double s, double e, double t)
{
    return s + (e - s) * std::pow(t, 4);
}

double RaziduzoAnimator::easeQuartOut(double s, double e, double t)
{
    return s + (e - s) * (1 - std::pow(t - 1, 4));
}

double RaziduzoAnimator::easeQuintIn(double s, double e, double t)
{
    return s + (e - s) * std::pow(t, 5);
}

double RaziduzoAnimator::easeQuintOut(double s, double e, double t)
{
    return s + (e - s) * (std::pow(t - 1, 5) + 1);
}

double RaziduzoAnimator::easeSineIn(double s, double e, double t)
{
    // The sine runs from -90 degrees to 0, rising from -1 to 0, and the 1 lifts it to 0 to 1.
    return s + (e - s) * (1 + std::sin(HalfPi * t - HalfPi));
}

double RaziduzoAnimator::easeSineOut(double s, double e, double t)
{
    return s + (e - s) * std::sin(HalfPi * t);
}

double RaziduzoAnimator::easeExpoIn(double s, double e, double t)
{
    // At t = 0 this is 2 to the power -10, about 0.001, so the curve starts slightly off s;
    // ExpoOut likewise stops just short of e.
    return s + (e - s) * std::pow(2.0, 10 * (t - 1));
}

double RaziduzoAnimator::easeExpoOut(double s, double e, double t)
{
    return s + (e - s) * (1 - std::pow(2.0, -10 * t));
}

double RaziduzoAnimator::easeCircIn(double s, double e, double t)
{
    // The root is not a number for t beyond 1; the tick ends such an operation through its test on
    // t and reports the end value.
    return s + (e - s) * (1 - std::sqrt(1 - t * t));
}

double RaziduzoAnimator::easeCircOut(double s, double e, double t)
{
    return s + (e - s) * std::sqrt(1 - (t - 1) * (t - 1));
}

double RaziduzoAnimator::easeElasticIn(double s, double e, double t)
{
    if (t == 1)
        return e; // the formula is 0/0 there; this is its limit
    return s + (e - s) * (0.04 * t / (t - 1) * std::sin(25 * (t - 1)));
}

double RaziduzoAnimator::easeElasticOut(double s, double e, double t)
{
    if (t == 0)
        return s; // the formula is 0/0 there; this is its limit
    return s + (e - s) * ((0.04 - 0.04 / t) * std::sin(25 * t) + 1);
}

double RaziduzoAnimator::easeBackIn(double s, double e, double t)
{
    // Swings back past the start before moving on: from 0 to 100, t = 0.5 gives about -8.8.
    // Handlers must cope with values outside the range; BackOut overshoots to about 108.8 in the
    // same way.
    return s + (e - s) * (t * t * (2.70158 * t - 1.70158));
}

double RaziduzoAnimator::easeBackOut(double s, double e, double t)
{
    const double u = t - 1;
    return s + (e - s) * (u * u * (2.70158 * u + 1.70158) + 1);
}

double RaziduzoAnimator::easeBounceIn(double s, double e, double t)
{
    // BounceOut run backwards and upside down, so both share the one set of pieces.
    return s + (e - s) * (1 - Bounce(1 - t));
}

double RaziduzoAnimator::easeBounceOut(double s, double e, double t)
{
    return s + (e - s) * Bounce(t);
}

// The InOut curves run the In curve to the midpoint and the Out curve from there.
#define VELTRANO_IN_OUT(Family)                                                               \
    double RaziduzoAnimator::ease##Family##InOut(double s, double e, double t)                \
    {                                                                                         \
        const double m = s + (e - s) / 2;                                                     \
        return t <= 0.5 ? ease##Family##In(s, m, 2 * t) : ease##Family##Out(m, e, 2 * t - 1); \
    }
// Quad from 0 to 100 has its midpoint at 50: t = 0.25 runs QuadIn from 0 to 50 at 0.5, giving
// 12.5, and t = 0.75 runs QuadOut from 50 to 100 at 0.5, giving 87.5.
VELTRANO_IN_OUT(Quad)
VELTRANO_IN_OUT(Cubic)
VELTRANO_IN_OUT(Quart)
VELTRANO_IN_OUT(Quint)
VELTRANO_IN_OUT(Sine)
VELTRANO_IN_OUT(Expo)
VELTRANO_IN_OUT(Circ)
VELTRANO_IN_OUT(Elastic)
VELTRANO_IN_OUT(Back)
VELTRANO_IN_OUT(Bounce)
#undef VELTRANO_IN_OUT
